#!/usr/bin/env bash
# Starts the built program under Xvfb with the accessibility bus on, walks its
# accessibility tree over AT-SPI (tools/accessibility-walk.py) and prints it. Run by
# hand; needs xvfb, at-spi2-core, dbus-x11, python3-pyatspi and xdotool.
#     bash tools/accessibility-walk.sh [language-file]
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$scratch"' EXIT
cp build/vintoral build/*.vtl build/*.txt "$scratch"/
if [ $# -gt 0 ]; then
    printf '[Configuracion]\r\nIdioma=%s\r\n' "$1" > "$scratch/Vintoral.ini"
fi
export DISPLAY=:97
Xvfb :97 -screen 0 1024x768x24 >/dev/null 2>&1 &
sleep 1
exec dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    sleep 1
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb
    "'"$scratch"'/vintoral" &
    sleep 3
    /usr/bin/python3 tools/accessibility-walk.py
    kill %2 2>/dev/null || true
'

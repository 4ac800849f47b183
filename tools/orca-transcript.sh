#!/usr/bin/env bash
# What Orca speaks while a user does the usual tasks at the keyboard: under Xvfb, on an
# AT-SPI bus of its own, with speech-dispatcher's dummy output, it starts Orca and the
# program (build/vintoral, Spanish), performs the tasks below, and prints Orca's speech
# from its debug log, task by task. Needs orca, xvfb, xdotool, at-spi2-core and
# dbus-x11 (apt-get install orca xvfb xdotool at-spi2-core dbus-x11); the test orca runs it
# and compares the results Orca spoke with those shown (tests/orca_check.sh).
#   tools/orca-transcript.sh [PROGRAM]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build/vintoral}
for tool in orca Xvfb xdotool dbus-run-session; do
    command -v "$tool" > /dev/null || { echo "needs $tool" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'kill "$xvfb" 2> /dev/null; rm -rf "$work"' EXIT
# a copy of the program's folder with the shipped languages, so no settings file is touched
mkdir "$work/program"
cp -r "$(dirname "$program")"/. "$work/program/" 2> /dev/null || true
rm -f "$work/program/Vintoral.ini"
display=:$((RANDOM % 400 + 100))
# no autorepeat: a key whose release comes late must not type itself again
Xvfb "$display" -screen 0 1024x768x24 -r > /dev/null 2>&1 &
xvfb=$!
sleep 1

cat > "$work/tasks.sh" << 'TASKS'
set -u
work=$1
export XDG_RUNTIME_DIR=$work/run HOME=$work/home
mkdir -p -m700 "$XDG_RUNTIME_DIR" "$HOME"
/usr/libexec/at-spi-bus-launcher --launch-immediately > /dev/null 2>&1 &
for i in $(seq 50); do
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
        > /dev/null 2>&1 && break
    sleep 0.2
done
orca --replace --debug-file="$work/orca.log" > /dev/null 2>&1 &
for i in $(seq 150); do grep -q "SPEECH OUTPUT" "$work/orca.log" 2> /dev/null && break; sleep 0.2; done
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$work/program/vintoral" > /dev/null 2>&1 &
w=$(xdotool search --sync --name '^Vintoral$' | head -n1)
xdotool windowfocus --sync "$w"
sleep 2
mark() { echo "$(date +%H:%M:%S.%N | cut -c1-15) - TASK: $*" >> "$work/marks.log"; }
key() { for k in "$@"; do xdotool key --window "$w" "$k"; sleep 1.5; done; }
# Xvfb has no window manager to give the window back its focus when a dialog closes, and
# the menu's shortcuts work only in the active window: given back by hand
front() { xdotool windowfocus --sync "$w"; sleep 1; }
palette() { xdotool search --onlyvisible --name '^Colores$' > /dev/null 2>&1; }
# The next band, a colour by its letters (none: the colour the palette starts on, the
# band's own, or black for a band with none). The letters wait for the palette to show,
# and the next band for it to close. Without a window manager a Return now and then goes
# nowhere after a change of band mode (seen without Orca too): pressed again, with the
# window given its focus back, when no palette shows within five seconds.
pick() {
    key Tab
    for attempt in 1 2 3; do
        key Return
        for i in $(seq 25); do palette && break; sleep 0.2; done
        palette && break
        echo "$(date +%H:%M:%S.%N | cut -c1-15) - NOTE: no palette, Return again" >> "$work/marks.log"
        front
    done
    key "$@" Return
    for i in $(seq 100); do palette || break; sleep 0.2; done
}
click() { xdotool mousemove --window "$w" "$1" "$2" click 1; sleep 1.5; }

entry() { click 100 201; } # back in the entry, where Tab starts
mark "read red violet orange gold"
pick r; pick v v; pick n; pick d
mark "five bands: yellow violet black brown brown"
front; key ctrl+5; sleep 4; entry
pick a; pick v v; pick; pick c; pick c
mark "six bands: yellow violet black brown brown, coefficient red"
front; key ctrl+6; sleep 4; entry
pick a; pick v v; pick; pick c; pick c; pick r
mark "type 4,7 K with 5 % and compute"
front; key ctrl+4; sleep 4; click 100 226; entry
xdotool type --window "$w" --delay 600 "4,7"; sleep 1.5
key ctrl+c
mark "Page Up twice"
key Prior Prior
mark "Limpiar todo"
key ctrl+i
mark "compute again, then change the language to English"
key ctrl+c ctrl+v Tab Down Down Return # to the list, from español past frances to ingles
sleep 2
mark "end"
TASKS

DISPLAY=$display timeout 300 dbus-run-session -- bash "$work/tasks.sh" "$work" > /dev/null 2>&1 || true
# ORCA_LOG=FILE keeps Orca's whole debug log there
[ -n "${ORCA_LOG:-}" ] && cp "$work/orca.log" "$ORCA_LOG"
# the speech and the task marks, in the order of their times
{ grep -a "SPEECH OUTPUT" "$work/orca.log"; cat "$work/marks.log"; } | sort -s -k1,1 |
    sed -E "s/^[0-9:.]+ - //; s/\{'established'.*//"

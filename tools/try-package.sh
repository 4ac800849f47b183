#!/usr/bin/env bash
# Installs the Debian package into a clean Debian root made by mmdebstrap, as a user
# would with "apt install ./vintoral_....deb", and starts it there as an ordinary user
# on the offscreen platform. With the closer built by the tests
# (build/tests/libclose_main_window.so) the window is closed as the user would close it,
# and the settings must then be in that user's configuration folder, not beside the
# program; without it the program must still be running after five seconds.
# Run by hand (needs root and the network); CI does not run it.
#   tools/try-package.sh [PACKAGE.deb] [SUITE]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
deb=${1:-$(ls "$here"/build/vintoral_*.deb 2> /dev/null | head -n1)}
suite=${2:-bookworm}
[ -f "$deb" ] || { echo "no package: run 'cd build && cpack -G DEB' first" >&2; exit 1; }
command -v mmdebstrap > /dev/null || { echo "needs mmdebstrap (apt-get install mmdebstrap)" >&2; exit 1; }
closer="$here/build/tests/libclose_main_window.so"
name=$(basename "$deb")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ -f "$closer" ]; then
    start='LD_PRELOAD=/tmp/close.so vintoral'
    check='test -f "$1/home/tester/.config/Vintoral/Vintoral.ini" && ! test -e "$1/usr/lib/vintoral/Vintoral.ini" && echo "settings kept in /home/tester/.config/Vintoral: $(od -c "$1/home/tester/.config/Vintoral/Vintoral.ini" | head -n2 | tr -s " ")"'
else
    start='timeout 5 vintoral; test $? -eq 124'
    check='! test -e "$1/usr/lib/vintoral/Vintoral.ini" && echo "ran for five seconds, wrote nothing beside itself"'
    closer=/dev/null
fi

mmdebstrap --variant=apt --mode=root \
    --customize-hook="copy-in '$deb' /tmp" \
    --customize-hook="upload '$closer' /tmp/close.so" \
    --customize-hook="chroot \"\$1\" sh -c 'apt-get install -y /tmp/$name'" \
    --customize-hook='chroot "$1" useradd --create-home tester' \
    --customize-hook='chroot "$1" dpkg -L vintoral | grep -c / | sed "s/^/files installed: /"' \
    --customize-hook="chroot \"\$1\" runuser -u tester -- env HOME=/home/tester QT_QPA_PLATFORM=offscreen sh -c '$start'" \
    --customize-hook="$check" \
    --customize-hook='chroot "$1" vintoral --bands yellow violet red gold' \
    "$suite" "$work/root"
echo "installed and started in a clean $suite root: done"

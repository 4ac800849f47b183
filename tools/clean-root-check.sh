#!/usr/bin/env bash
# The README's two set-up commands on a fresh Debian machine: makes a clean Debian root
# with mmdebstrap, copies the committed tree in, runs "bash scripts/run.sh" there on the
# offscreen platform until the main window shows (a small preload of our own, built in
# the root from what the run command installed, closes it), then "bash scripts/test.sh",
# and prints how long each took. Run by hand as root (needs the network); CI does not.
#   tools/clean-root-check.sh [--run-only] [SUITE]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
run_only=false
if [ "${1:-}" = --run-only ]; then
    run_only=true
    shift
fi
suite=${1:-bookworm}
command -v mmdebstrap > /dev/null || { echo "needs mmdebstrap (apt-get install mmdebstrap)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/src"
git -C "$here" archive HEAD | tar -x -C "$work/src"

# what runs inside the root, as root, as on a fresh machine
cat > "$work/src/.clean-root-steps.sh" << 'STEPS'
set -euo pipefail
cd /src
export DEBIAN_FRONTEND=noninteractive
started=$(date +%s)
bash scripts/deps.sh run
arch=$(gcc -print-multiarch)
qt=/usr/include/$arch/qt6
g++ -std=c++20 -shared -fPIC -o /tmp/close.so tools/close_when_shown.cpp \
    -I"$qt" -I"$qt/QtCore" -I"$qt/QtGui" -I"$qt/QtWidgets" -lQt6Widgets -lQt6Gui -lQt6Core
out=$(LD_PRELOAD=/tmp/close.so QT_QPA_PLATFORM=offscreen bash scripts/run.sh 2>&1 | tail -n 20)
echo "$out" | grep -q '^caption: Vintoral$' || { echo "the window did not show:"; echo "$out"; exit 1; }
echo "run command: the window showed after $(( $(date +%s) - started )) s"
if [ "${RUN_ONLY:-false}" = true ]; then
    exit 0
fi
started=$(date +%s)
CI=true bash scripts/test.sh > /tmp/test.log 2>&1 || { tail -n 60 /tmp/test.log; exit 1; }
grep -E 'tests passed' /tmp/test.log
echo "test command: passed after $(( $(date +%s) - started )) s"
STEPS

mmdebstrap --variant=apt --mode=root \
    --customize-hook='mkdir -p "$1/src"' \
    --customize-hook="sync-in '$work/src' /src" \
    --customize-hook="chroot \"\$1\" env RUN_ONLY=$run_only bash /src/.clean-root-steps.sh" \
    "$suite" "$work/root"
echo "the set-up commands in a clean $suite root: done"

#!/usr/bin/env bash
# What Orca speaks while a user does the usual tasks at the keyboard: under Xvfb with the
# openbox window manager, on an AT-SPI bus of its own, with speech-dispatcher's dummy
# output, it starts Orca and the program (build/vintoral, Spanish), performs the tasks
# below at a person's pace (a combination's modifiers held down first), each key going
# to the window that has the focus as a keyboard's would, and prints Orca's speech from
# its debug log, task by task. Needs orca, xvfb, openbox, xdotool, xprop, at-spi2-core
# and dbus-x11 (apt-get install orca xvfb openbox xdotool x11-utils at-spi2-core
# dbus-x11); the test orca runs it and compares what Orca spoke with what the program
# shows (tests/orca_check.sh).
#   tools/orca-transcript.sh [PROGRAM]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build/vintoral}
for tool in orca Xvfb openbox xdotool xprop dbus-run-session; do
    command -v "$tool" > /dev/null || { echo "needs $tool" >&2; exit 1; }
done
work=$(mktemp -d)
# Everything this run starts is its own: Xvfb on a display it picks, and a session of its
# own (its own home, runtime folder and bus) for Orca and the program. At the end it ends
# only the processes it started, never another user's or another run's Orca.
ours() { # the processes of this run's session, by the runtime folder they were given
    local p
    for p in /proc/[0-9]*; do
        { tr '\0' '\n' < "$p/environ"; } 2> /dev/null | grep -qxF "XDG_RUNTIME_DIR=$work/run" &&
            echo "${p#/proc/}"
    done
    return 0
}
end_ours() {
    local pids
    pids=$(ours)
    [ -n "$pids" ] && kill $pids 2> /dev/null
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2> /dev/null
    return 0
}
trap 'end_ours; rm -rf "$work"' EXIT
# a copy of the program's folder with the shipped languages, so no settings file is touched
mkdir "$work/program"
cp -r "$(dirname "$program")"/. "$work/program/" 2> /dev/null || true
rm -f "$work/program/Vintoral.ini"
# no autorepeat: a key whose release comes late must not type itself again; the display
# is the first free one, which Xvfb names once it listens
Xvfb -displayfd 3 -screen 0 1024x768x24 -r 3> "$work/display" > /dev/null 2>&1 &
xvfb=$!
for i in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(head -n1 "$work/display")
for i in $(seq 50); do DISPLAY=$display xprop -root > /dev/null 2>&1 && break; sleep 0.2; done
# Orca refuses to start beside another Orca of the same user (it asks pgrep), and
# "--replace" would kill that one: its pgrep here answers for this session alone
mkdir "$work/bin"
cat > "$work/bin/pgrep" << PGREP
#!/bin/sh
for pid in \$(/usr/bin/pgrep "\$@"); do
    { tr '\\0' '\\n' < /proc/\$pid/environ; } 2> /dev/null | grep -qxF "XDG_RUNTIME_DIR=$work/run" &&
        echo \$pid
done
exit 0
PGREP
chmod +x "$work/bin/pgrep"

cat > "$work/tasks.sh" << 'TASKS'
set -u
work=$1
export XDG_RUNTIME_DIR=$work/run HOME=$work/home
mkdir -p -m700 "$XDG_RUNTIME_DIR" "$HOME"
# the window manager gives the focus back to the window under a dialog that closes
openbox --sm-disable > /dev/null 2>&1 &
for i in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && break
    sleep 0.2
done
/usr/libexec/at-spi-bus-launcher --launch-immediately > /dev/null 2>&1 &
for i in $(seq 50); do
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
        > /dev/null 2>&1 && break
    sleep 0.2
done
PATH=$work/bin:$PATH orca --debug-file="$work/orca.log" > /dev/null 2>&1 &
for i in $(seq 150); do grep -q "SPEECH OUTPUT" "$work/orca.log" 2> /dev/null && break; sleep 0.2; done
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$work/program/vintoral" > /dev/null 2>&1 &
w=$(xdotool search --sync --onlyvisible --name '^Vintoral$' | head -n1)
xdotool windowactivate --sync "$w"
# Orca has read the window that opened
for i in $(seq 50); do grep -q "Valor Resistencia" "$work/orca.log" && break; sleep 0.2; done
sleep 1
mark() { echo "$(date +%H:%M:%S.%N | cut -c1-15) - TASK: $*" >> "$work/marks.log"; }
# Keys as a person presses them, 1.5 s apart, each held down for a moment: "alt+a" goes
# down as Alt then A, and comes up as A then Alt
key() {
    local k
    for k in "$@"; do
        xdotool keydown "$k"
        sleep 0.3
        xdotool keyup "$k"
        sleep 1.5
    done
}
type_slowly() { xdotool type --delay 600 "$1"; sleep 1.5; }
shown() { xdotool search --onlyvisible --name "$1" > /dev/null 2>&1; }
until_shown() { for i in $(seq 50); do shown "$1" && return; sleep 0.2; done; }
until_closed() { for i in $(seq 100); do shown "$1" || return; sleep 0.2; done; }
# The next band, a colour by its letters (none: the colour the palette starts on, the
# band's own, or black for a band with none). The letters wait for the palette to show,
# and the next band for it to close.
pick() {
    key Tab Return
    until_shown '^Colores$'
    key "$@" Return
    until_closed '^Colores$'
}
click() { xdotool mousemove --window "$w" "$1" "$2" click 1; sleep 1.5; }
entry() { click 100 201; } # back in the entry, where Tab starts

mark "read red violet orange gold"
pick r; pick v v; pick n; pick d
mark "five bands: yellow violet black brown brown"
key ctrl+5; sleep 3; entry
pick a; pick v v; pick; pick c; pick c
mark "six bands: yellow violet black brown brown, coefficient red"
key ctrl+6; sleep 3; entry
pick a; pick v v; pick; pick c; pick c; pick r
mark "type 4,7 K with 5 % and compute"
key ctrl+4; sleep 3; click 100 226; entry
type_slowly "4,7"
key ctrl+c
mark "Page Up twice"
key Prior Prior
mark "Limpiar todo"
key ctrl+i
mark "type 4,1 K, compute, and Tab past the bands to the series mark"
entry
key End shift+Home
type_slowly "4,1"
key ctrl+c Tab Tab Tab Tab Tab
mark "the labels window from the File menu"
key alt+a e
until_shown '^Etiquetas$'
sleep 2
mark "the labels from 100, from 100x, from 100 again, each after a pause"
key Tab Tab
type_slowly "100"
sleep 3
type_slowly "x"
sleep 3
key BackSpace
sleep 3
mark "Tab from the range through the list of values to the page"
key Tab Tab Tab Tab Tab Tab Tab Tab Tab
mark "close the labels window; the readme from the Help menu, by lines and words"
key Escape
until_closed '^Etiquetas$'
key alt+y Return
until_shown '^Leeme$'
sleep 2
key Tab Down Down ctrl+Right ctrl+Right
key Escape
until_closed '^Leeme$'
mark "the information window from the Help menu"
key alt+y Down Return
until_shown '^Info$'
sleep 2
key Escape
until_closed '^Info$'
mark "the combinations window from the File menu, a value, its count after a pause"
key alt+a o
until_shown '^Combinaciones$'
sleep 2
type_slowly "4k7"
sleep 3
mark "Tab through the window to the answers, the first heard with its parts, then Down"
key Tab Tab Tab Tab Tab Tab Tab Tab Tab
sleep 1
key Down
mark "back to the exclusions, a value of zero, told after a pause"
key shift+Tab
type_slowly "0"
sleep 3
mark "close the combinations window"
key Escape
until_closed '^Combinaciones$'
mark "type 5,6 K again, compute, then change the language to English"
entry
key End shift+Home
type_slowly "5,6"
key ctrl+c ctrl+v Tab Down Down Return # to the list, from español past frances to ingles
sleep 2
mark "end"
TASKS

DISPLAY=$display timeout 420 dbus-run-session -- bash "$work/tasks.sh" "$work" > /dev/null 2>&1 || true
# ORCA_LOG=FILE keeps Orca's whole debug log there
[ -n "${ORCA_LOG:-}" ] && cp "$work/orca.log" "$ORCA_LOG"
# the speech and the task marks, in the order of their times
{ grep -a "SPEECH OUTPUT" "$work/orca.log"; cat "$work/marks.log"; } | sort -s -k1,1 |
    sed -E "s/^[0-9:.]+ - //; s/\{'established'.*//"

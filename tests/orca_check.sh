#!/usr/bin/env bash
# Orca, the screen reader, hears each result of the usual keyboard tasks once, in the
# language shown: tools/orca-transcript.sh performs them and this compares the
# notifications Orca spoke, task by task, with what the program shows. Skipped (77)
# where Orca, Xvfb or xdotool is not installed.
#   orca_check.sh SOURCE_DIR PROGRAM [TRANSCRIPT]
# With TRANSCRIPT (the tool's output, docs/orca-transcript.txt) it checks that instead.
set -euo pipefail
source_dir=$1
program=$2
# What Orca heard of a transcript: the notifications, under their tasks.
heard_in() {
    sed -nE "s/^TASK: (.*)/\1:/p; s/^SPEECH OUTPUT: 'notification (.*)\.'.*/  \1/p"
}
expected=$(cat << 'HEARD'
read red violet orange gold:
  20 ohms, E24
  27 ohms, E12
  27 Kohms, E12
  27 Kohms ±5%, E12
five bands: yellow violet black brown brown:
  5 bandas
  400 ohms, no E
  470 ohms, E3
  4.7 Kohms, E3
  4.7 Kohms ±1%, E3
six bands: yellow violet black brown brown, coefficient red:
  6 bandas
  400 ohms, no E
  470 ohms, E3
  4.7 Kohms, E3
  4.7 Kohms ±1%, E3
  4.7 Kohms ±1% 50 ppm/K, E3
type 4,7 K with 5 % and compute:
  4 bandas
  4,7 Khms ±5%, E3
Page Up twice:
  5,1 Khms ±5%, E24
  5,6 Khms ±5%, E12
Limpiar todo:
  Limpiar todo
compute again, then change the language to English:
  5,6 Khms ±5%, E12
  5,6 Khms ±5%, E12
end:
HEARD
)
# The chooser picks as its arrow keys move: Down, Down passes French on the way to
# English, and the line is said again for each language it was shown in, or for English
# alone where Orca dropped the French one in the flood of renamed captions.
one_language_change() {
    awk '
        /^compute again/ { last = 1; print; next }
        last && /^  / { said[++n] = $0; next }
        last { same = n >= 2 && n <= 3
               for (i = 2; i <= n; ++i) same = same && said[i] == said[1]
               for (i = 1; i <= (same ? 2 : n); ++i) print said[i]
               last = 0 }
        { print }'
}
check() {
    heard=$(echo "$1" | heard_in | one_language_change)
    [ "$heard" = "$expected" ] && return 0
    echo "Orca heard:"
    echo "$heard"
    echo "instead of (diff):"
    diff <(echo "$expected") <(echo "$heard") || true
    return 1
}
if [ $# -ge 3 ]; then
    check "$(cat "$3")" || exit 1
else
    for tool in orca Xvfb xdotool dbus-run-session; do
        command -v "$tool" > /dev/null || { echo "skipped: no $tool"; exit 77; }
    done
    # The keys go through Orca, which takes them late when it is busy: a run that lost
    # one (the transcript then stops making sense) is run once more.
    if ! check "$(bash "$source_dir/tools/orca-transcript.sh" "$program")"; then
        echo "once more:"
        check "$(bash "$source_dir/tools/orca-transcript.sh" "$program")" || exit 1
    fi
fi
echo "every result heard once"

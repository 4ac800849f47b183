#!/usr/bin/env bash
# The install rule puts the program and its files in lib/vintoral/ with a bin/vintoral
# link to it and the desktop entry naming that link; the packaged archive holds the
# same tree. Installed where the user may write, the program keeps its files beside
# itself.
#   install_check.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" > /dev/null
app="$work/prefix/lib/vintoral"
for f in vintoral lib/vintoral-commandline.so lib/vintoral-window.so "español.vtl" ingles.vtl \
    leeme.txt readme.txt; do
    [ -f "$app/$f" ] || { echo "missing from the folder: $f"; exit 1; }
done
entry="$work/prefix/share/applications/org.example.Vintoral.desktop"
grep -qx "Exec=\"$work/prefix/bin/vintoral\"" "$entry" || { echo "desktop entry does not start the installed program"; exit 1; }
[ "$(readlink "$work/prefix/bin/vintoral")" = ../lib/vintoral/vintoral ] || { echo "bin/vintoral is no link to the program"; exit 1; }
[ -f "$work/prefix/share/metainfo/org.example.Vintoral.metainfo.xml" ]
[ -f "$work/prefix/share/icons/hicolor/256x256/apps/org.example.Vintoral.png" ]

# it starts from there, from any current folder, and keeps running until told to end
cd "$work"
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$work/prefix/bin/vintoral" > "$work/out.txt" 2>&1 || status=$?
[ "$status" -eq 124 ] || { echo "the installed program ended with $status"; cat "$work/out.txt"; exit 1; }
# nothing is written before the window is closed
[ ! -e "$app/Vintoral.ini" ]

(cd "$build" && cpack -G TGZ -B "$work/pkg" > /dev/null)
listing=$(tar tzf "$work/pkg/vintoral-1.0-linux.tar.gz")
for f in lib/vintoral/vintoral "lib/vintoral/español.vtl" bin/vintoral share/applications/org.example.Vintoral.desktop; do
    grep -q "/$f\$" <<< "$listing" || { echo "missing from the archive: $f"; exit 1; }
done
echo "install layout and archive: 1 passed, 0 failed"

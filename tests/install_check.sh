#!/usr/bin/env bash
# The install rule lays out a portable folder the program runs from, with the desktop
# entry beside it, and the packaged archive holds the same folder.
#   install_check.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" > /dev/null
app="$work/prefix/vintoral"
for f in vintoral "español.vtl" ingles.vtl leeme.txt readme.txt vintoral.png; do
    [ -f "$app/$f" ] || { echo "missing from the folder: $f"; exit 1; }
done
entry="$work/prefix/share/applications/org.example.Vintoral.desktop"
grep -qx "Exec=\"$app/vintoral\"" "$entry" || { echo "desktop entry does not start the folder's program"; exit 1; }
[ -f "$work/prefix/share/metainfo/org.example.Vintoral.metainfo.xml" ]
[ -f "$work/prefix/share/icons/hicolor/256x256/apps/org.example.Vintoral.png" ]

# it starts from there, from any current folder, and keeps running until told to end
cd "$work"
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$app/vintoral" > "$work/out.txt" 2>&1 || status=$?
[ "$status" -eq 124 ] || { echo "the installed program ended with $status"; cat "$work/out.txt"; exit 1; }
# nothing is written before the window is closed
[ ! -e "$app/Vintoral.ini" ]

(cd "$build" && cpack -G TGZ -B "$work/pkg" > /dev/null)
listing=$(tar tzf "$work/pkg/vintoral-1.0-linux.tar.gz")
for f in vintoral/vintoral "vintoral/español.vtl" share/applications/org.example.Vintoral.desktop; do
    grep -q "/$f\$" <<< "$listing" || { echo "missing from the archive: $f"; exit 1; }
done
echo "install layout and archive: 1 passed, 0 failed"

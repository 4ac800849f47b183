#!/usr/bin/env bash
# The install rules: the program in bin/, its libraries in lib*/vintoral/, its language
# and readme files in share/vintoral/, with the desktop entry naming the program. Such a
# copy is installed: started by whoever may write its prefix (root included) and closed
# as a user would, it keeps the settings in the user's configuration folder, reads its
# languages from share/vintoral, and writes nothing below the prefix.
#   install_check.sh BUILD_DIR CLOSE_PRELOAD
set -euo pipefail
build=$1
preload=$2
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" > /dev/null
libraries=$(cd "$prefix" && ls -d lib*/vintoral)
for f in bin/vintoral "$libraries/vintoral-commandline" "$libraries/vintoral-window" "$libraries/vintoral-printing.so" \
    "share/vintoral/español.vtl" share/vintoral/ingles.vtl share/vintoral/leeme.txt \
    share/vintoral/readme.txt share/man/man1/vintoral.1 \
    share/metainfo/org.example.Vintoral.metainfo.xml \
    share/icons/hicolor/256x256/apps/org.example.Vintoral.png; do
    [ -f "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
[ ! -L "$prefix/bin/vintoral" ] || { echo "bin/vintoral is a link, not the program"; exit 1; }
entry="$prefix/share/applications/org.example.Vintoral.desktop"
grep -qx "Exec=\"$prefix/bin/vintoral\" %f" "$entry" || { echo "desktop entry does not start the installed program"; exit 1; }

cp "$preload" "$work/close.so"
chmod 755 "$work/close.so"
# start ONE AS: runs the installed window with a home of its own and closes it
start() {
    local who=$1 home="$work/home-$1"
    mkdir "$home"
    local run=(env -i PATH=/usr/bin:/bin HOME="$home" QT_QPA_PLATFORM=offscreen
               LD_PRELOAD="$work/close.so")
    if [ "$who" = nobody ]; then
        chown 65534:65534 "$home"
        run=(setpriv --reuid=65534 --regid=65534 --clear-groups "${run[@]}")
    fi
    touch "$work/before"
    status=0
    (cd "$work" && timeout 60 "${run[@]}" "$prefix/bin/vintoral" > "$work/out.txt" 2>&1) || status=$?
    [ "$status" -eq 0 ] || { echo "the installed program ended with $status"; cat "$work/out.txt"; exit 1; }
    grep -qx 'caption: Vintoral' "$work/out.txt" ||
        { echo "the window did not show in Spanish"; cat "$work/out.txt"; exit 1; }
    printf '[configuracion]\r\ntop=152\r\nleft=263\r\n\r\n' | cmp - "$home/.config/Vintoral/Vintoral.ini" ||
        { echo "no designed settings in the configuration folder ($who)"; ls -laR "$home"; exit 1; }
    written=$(find "$prefix" -newer "$work/before" -print)
    [ -z "$written" ] || { echo "written below the prefix ($who):"; echo "$written"; exit 1; }
}
start "$(id -un)"
if [ "$(id -u)" -eq 0 ]; then
    start nobody
fi

# the command line finds the installed languages: a colour named in German
(cd "$work" && "$prefix/bin/vintoral" --bands gelb violett rot gold) | grep -q '^4.7 kΩ ±5%$' ||
    { echo "the installed command line did not read the languages in share/vintoral"; exit 1; }
echo "install layout: 1 passed, 0 failed"

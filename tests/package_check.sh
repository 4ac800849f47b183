#!/usr/bin/env bash
# The Debian package: built with cpack, its file list and computed dependencies
# checked, lintian run on it when installed, then unpacked into a temporary root and
# started from there as a user who cannot write the program's folder, with a home of
# its own. Closing the window must leave Vintoral.ini in that home's configuration
# folder and nothing beside the program.
#   package_check.sh BUILD_DIR CLOSE_PRELOAD
set -euo pipefail
build=$1
preload=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"

if ! command -v dpkg-deb > /dev/null; then
    echo "dpkg-deb is not installed: no package to check"
    exit 0
fi

(cd "$build" && cpack -G DEB -B "$work/pkg" > "$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/pkg/vintoral_*_*.deb)
[[ $(basename "$deb") =~ ^vintoral_1\.0_[a-z0-9]+\.deb$ ]] ||
    { echo "unexpected package name: $deb"; exit 1; }

contents=$(dpkg-deb -c "$deb")
listing=$(awk '{print $6}' <<< "$contents")
for f in ./usr/bin/vintoral ./usr/lib/vintoral/vintoral "./usr/lib/vintoral/español.vtl" \
    ./usr/lib/vintoral/ingles.vtl ./usr/lib/vintoral/leeme.txt ./usr/lib/vintoral/readme.txt \
    ./usr/lib/vintoral/lib/vintoral-commandline.so ./usr/lib/vintoral/lib/vintoral-window.so \
    ./usr/share/applications/org.example.Vintoral.desktop \
    ./usr/share/metainfo/org.example.Vintoral.metainfo.xml \
    ./usr/share/doc/vintoral/copyright ./usr/share/doc/vintoral/changelog.gz \
    ./usr/share/man/man1/vintoral.1.gz; do
    grep -qxF "$f" <<< "$listing" || { echo "missing from the package: $f"; exit 1; }
done
for size in 16 22 24 32 48 64 128 256; do
    f=./usr/share/icons/hicolor/${size}x${size}/apps/org.example.Vintoral.png
    grep -qxF "$f" <<< "$listing" || { echo "missing from the package: $f"; exit 1; }
done
grep -q ' ./usr/bin/vintoral -> ../lib/vintoral/vintoral$' <<< "$contents" ||
    { echo "/usr/bin/vintoral is not a link to the program"; exit 1; }
# nothing outside /usr, nothing the build left behind
if grep -v '^\./usr/' <<< "$listing" | grep -vqx '\./'; then
    echo "files outside /usr:"; grep -v '^\./usr/' <<< "$listing"; exit 1
fi

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libc6; do
    grep -q "$lib" <<< "$depends" || { echo "Depends lacks $lib: $depends"; exit 1; }
done

if command -v lintian > /dev/null; then
    # errors and warnings fail; what is left at the info level is explained in Packaging.cmake
    lintian "$deb" > "$work/lintian.log" 2>&1 || true
    if grep -q '^[EW]:' "$work/lintian.log"; then cat "$work/lintian.log"; exit 1; fi
fi
if command -v desktop-file-validate > /dev/null; then
    mkdir "$work/entry" && dpkg-deb -x "$deb" "$work/entry"
    desktop-file-validate "$work/entry/usr/share/applications/org.example.Vintoral.desktop"
fi
if command -v appstreamcli > /dev/null; then
    appstreamcli validate --no-net "$(dirname "$0")/../packaging/org.example.Vintoral.metainfo.xml" \
        > "$work/appstream.log" 2>&1 || { cat "$work/appstream.log"; exit 1; }
    if grep -q '^[WE]:' "$work/appstream.log"; then cat "$work/appstream.log"; exit 1; fi
fi

# Unpacked and started as someone who cannot write /usr/lib/vintoral.
root="$work/root"
mkdir "$root" && dpkg-deb -x "$deb" "$root"
home="$work/home"
mkdir "$home"
cp "$preload" "$work/close.so" && chmod 755 "$work/close.so"
run=(env -i PATH=/usr/bin:/bin HOME="$home" QT_QPA_PLATFORM=offscreen
     LD_PRELOAD="$work/close.so")
if [ "$(id -u)" -eq 0 ]; then
    chown 65534:65534 "$home"
    run=(setpriv --reuid=65534 --regid=65534 --clear-groups "${run[@]}")
else
    chmod -R a-w "$root/usr/lib/vintoral"
fi
before=$(ls -A "$root/usr/lib/vintoral")
status=0
(cd "$work" && timeout 20 "${run[@]}" "$root/usr/bin/vintoral" > "$work/out.txt" 2>&1) || status=$?
[ "$status" -eq 0 ] || { echo "the unpacked program ended with $status"; cat "$work/out.txt"; exit 1; }
grep -qx 'caption: Vintoral' "$work/out.txt" ||
    { echo "the window did not show in Spanish"; cat "$work/out.txt"; exit 1; }
ini="$home/.config/Vintoral/Vintoral.ini"
[ -f "$ini" ] || { echo "no settings in the configuration folder"; ls -laR "$home"; exit 1; }
printf '[configuracion]\r\ntop=152\r\nleft=263\r\n\r\n' | cmp - "$ini" ||
    { echo "unexpected settings bytes"; exit 1; }
[ "$(ls -A "$root/usr/lib/vintoral")" = "$before" ] ||
    { echo "something was written beside the program"; exit 1; }
[ -z "$(find "$root" -newer "$deb" -type f)" ] ||
    { echo "files changed in the unpacked root:"; find "$root" -newer "$deb" -type f; exit 1; }
chmod -R u+w "$root"
echo "package: 1 passed, 0 failed"

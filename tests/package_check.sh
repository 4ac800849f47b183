#!/usr/bin/env bash
# The Debian package, built from a copy of the sources as the archive would build it
# (dpkg-buildpackage, source and binary; the rules need no root): lintian finds no tag
# in the source or the binary package (the info tags it would show are overridden with
# their reasons in debian/vintoral.lintian-overrides), the files lie where the install
# rules put them, and the computed dependencies name Qt.
#   package_check.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/vintoral"
# the committed files when in a checkout, else the tree without its build folders
if git -C "$source_dir" rev-parse --show-toplevel > /dev/null 2>&1; then
    git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
        (cd "$source_dir" && xargs -0 cp --parents -t "$work/vintoral" 2> /dev/null || true)
else
    tar -C "$source_dir" --exclude='./build*' --exclude=./.git -c . | tar -C "$work/vintoral" -x
fi
(cd "$work/vintoral" && dpkg-buildpackage -us -uc -j"$(nproc)" > "$work/build.log" 2>&1) ||
    { tail -n 60 "$work/build.log"; exit 1; }
deb=$(ls "$work"/vintoral_1.0_*.deb)

listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for f in ./usr/bin/vintoral "./usr/lib/$multiarch/vintoral/vintoral-commandline" \
    "./usr/lib/$multiarch/vintoral/vintoral-window" \
    "./usr/lib/$multiarch/vintoral/vintoral-printing.so" "./usr/share/vintoral/español.vtl" \
    ./usr/share/vintoral/ingles.vtl ./usr/share/vintoral/leeme.txt \
    ./usr/share/vintoral/readme.txt ./usr/share/applications/org.example.Vintoral.desktop \
    ./usr/share/metainfo/org.example.Vintoral.metainfo.xml \
    ./usr/share/doc/vintoral/copyright ./usr/share/doc/vintoral/changelog.gz \
    ./usr/share/man/man1/vintoral.1.gz; do
    grep -qxF "$f" <<< "$listing" || { echo "missing from the package: $f"; exit 1; }
done
for size in 16 22 24 32 48 64 128 256; do
    f=./usr/share/icons/hicolor/${size}x${size}/apps/org.example.Vintoral.png
    grep -qxF "$f" <<< "$listing" || { echo "missing from the package: $f"; exit 1; }
done
if grep -v '^\./usr/' <<< "$listing" | grep -vqx '\./'; then
    echo "files outside /usr:"; grep -v '^\./usr/' <<< "$listing"; exit 1
fi
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libc6 fonts-liberation; do
    grep -q "$lib" <<< "$depends" || { echo "Depends lacks $lib: $depends"; exit 1; }
done

# the source package and the binary one
lintian --pedantic --info "$work"/vintoral_1.0_*.changes > "$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
if grep -q '^[EWI]:' "$work/lintian.log"; then exit 1; fi
mkdir "$work/entry" && dpkg-deb -x "$deb" "$work/entry"
desktop-file-validate "$work/entry/usr/share/applications/org.example.Vintoral.desktop"
appstreamcli validate --no-net "$work/entry/usr/share/metainfo/org.example.Vintoral.metainfo.xml" \
    > "$work/appstream.log" 2>&1 || { cat "$work/appstream.log"; exit 1; }
if grep -q '^[WE]:' "$work/appstream.log"; then cat "$work/appstream.log"; exit 1; fi
echo "package: 1 passed, 0 failed"

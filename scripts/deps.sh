#!/usr/bin/env bash
# Installs the Debian packages that are missing for "run" or "test".
set -euo pipefail
mode=${1:-run}
pkgs=(cmake make g++ qt6-base-dev qt6-base-dev-tools libqt6gui6 fonts-liberation
    qt6-translations-l10n)
# the photo reader: OpenCV's network and image modules alone, not all of OpenCV
pkgs+=(libopencv-dnn-dev libopencv-imgproc-dev)
if [ "$mode" = test ]; then
    # the private Gui headers let a test switch accessibility on without a screen reader
    pkgs+=(clang libclang-rt-dev qt6-base-private-dev)
    # the format check is one of the tests: it must never drop out for a missing tool
    pkgs+=(clang-format)
    # the Debian package is built from the sources and checked by the package test
    pkgs+=(build-essential dpkg-dev debhelper file lintian appstream desktop-file-utils)
    # the labels and the chart are checked in their PDFs, rendered and read as text
    pkgs+=(poppler-utils)
    # costs are counted in instructions, the same on every run
    pkgs+=(valgrind)
fi
missing=()
for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them with: sudo apt-get install ${missing[*]}" >&2
    exit 1
fi

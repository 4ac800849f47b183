#!/usr/bin/env bash
# The Debian source package from nothing: makes a clean Debian root with mmdebstrap,
# copies the committed tree in twice (two checkouts at two paths), installs only the
# Build-Depends, builds each checkout with dpkg-buildpackage as an ordinary user and
# compares the binary packages byte for byte, runs lintian --pedantic on the source and binary
# packages, runs the autopkgtests (the command line, and the window as a user and as
# root) with autopkgtest on the root itself, then purges the package and checks that
# nothing is left. Prints how long each step took. Run by hand as root (needs the
# network); CI does not.
#   tools/try-package.sh [SUITE]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
suite=${1:-bookworm}
command -v mmdebstrap > /dev/null || { echo "needs mmdebstrap (apt-get install mmdebstrap)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/src"
git -C "$here" archive HEAD | tar -x -C "$work/src"

cat > "$work/steps.sh" << 'STEPS'
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
step() { echo "== $1 ($(( $(date +%s) - started )) s)"; }
started=$(date +%s)
useradd --create-home builder
for checkout in one/vintoral two/elsewhere; do
    mkdir -p "/home/builder/$checkout" && cp -a /src/. "/home/builder/$checkout"
done
chown -R builder: /home/builder
apt-get update -qq
step "installing the Build-Depends"
apt-get build-dep -y -qq /home/builder/one/vintoral > /dev/null
for checkout in one/vintoral two/elsewhere; do
    step "building /home/builder/$checkout"
    runuser -u builder -- sh -c "cd /home/builder/$checkout && dpkg-buildpackage -us -uc" \
        > /tmp/build.log 2>&1 || { tail -n 40 /tmp/build.log; exit 1; }
done
step "comparing the two builds"
cd /home/builder
for f in one/*.deb; do
    cmp "$f" "two/${f#one/}" && echo "identical: ${f#one/} ($(sha256sum < "$f" | cut -c1-16))"
done
step "lintian"
apt-get install -y -qq --no-install-recommends lintian > /dev/null
runuser -u builder -- lintian --pedantic --info --display-experimental one/vintoral_*.changes
echo "lintian: done (no line above: no tag)"
step "autopkgtest"
apt-get install -y -qq --no-install-recommends autopkgtest > /dev/null
status=0
autopkgtest --user=builder one/vintoral_1.0_*.deb one/vintoral -- null > /tmp/autopkgtest.log 2>&1 ||
    status=$?
sed -n '/^command-line\|^window\|passed/p' /tmp/autopkgtest.log
[ "$status" -eq 0 ] || { tail -n 60 /tmp/autopkgtest.log; exit 1; }
[ ! -e /usr/lib/vintoral ] || { echo "/usr/lib/vintoral exists"; exit 1; }
step "purging"
files=$(dpkg -L vintoral)
# a settings file that earlier packages let root write beside the program
mkdir -p /usr/lib/vintoral && printf '[configuracion]\r\ntop=1\r\nleft=1\r\n\r\n' > /usr/lib/vintoral/Vintoral.ini
apt-get purge -y -qq vintoral > /dev/null
left=$(for f in $files /usr/lib/vintoral; do [ ! -e "$f" ] || [ -d "$f" -a "$f" != /usr/lib/vintoral ] || echo "$f"; done)
[ -z "$left" ] || { echo "left after purge:"; echo "$left"; exit 1; }
for d in /usr/share/vintoral /usr/lib/*/vintoral /usr/share/doc/vintoral; do
    [ ! -e "$d" ] || { echo "left after purge: $d"; exit 1; }
done
echo "purged: nothing left"
step "done"
STEPS

started=$(date +%s)
mmdebstrap --variant=apt --mode=root \
    --customize-hook='mkdir -p "$1/src"' \
    --customize-hook="sync-in '$work/src' /src" \
    --customize-hook="upload '$work/steps.sh' /steps.sh" \
    --customize-hook='chroot "$1" bash /steps.sh' \
    "$suite" "$work/root"
echo "the source package in a clean $suite root: done after $(( $(date +%s) - started )) s"

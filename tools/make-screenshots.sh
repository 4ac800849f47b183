#!/usr/bin/env bash
# Pictures of the real windows in Spanish and in English for the README:
# docs/screenshots/<language>/<window>.png. Needs a built tree (scripts/run.sh or
# scripts/test.sh); no display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target screenshots
export QT_QPA_PLATFORM=offscreen
build/screenshots docs/screenshots/es "español.vtl"
build/screenshots docs/screenshots/en ingles.vtl

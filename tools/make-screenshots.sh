#!/usr/bin/env bash
# Pictures of the real windows in every shipped language for the README:
# docs/screenshots/<language>/<window>.png. Needs a built tree (scripts/run.sh or
# scripts/test.sh); no display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target screenshots
export QT_QPA_PLATFORM=offscreen
for pair in "es español.vtl" "en ingles.vtl" "de aleman.vtl" "fr frances.vtl" \
            "it italiano.vtl" "pt portugues.vtl" "ca catalan.vtl"; do
    build/screenshots "docs/screenshots/${pair%% *}" "${pair#* }"
done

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
# Every language also at 200 %, as screens of two device pixels to a pixel show it, and
# Spanish and English with a dark palette, as desktop themes show them.
for pair in "es español.vtl" "en ingles.vtl" "de aleman.vtl" "fr frances.vtl" \
            "it italiano.vtl" "pt portugues.vtl" "ca catalan.vtl"; do
    QT_SCALE_FACTOR=2 build/screenshots "docs/screenshots/${pair%% *}/200" "${pair#* }"
done
for pair in "es español.vtl" "en ingles.vtl"; do
    build/screenshots "docs/screenshots/${pair%% *}/dark" "${pair#* }" dark
done
# A sheet of labels and the colour-code chart, as the PDFs the program writes, rendered
# by poppler (pdftoppm, one of the test packages).
paper=$(mktemp -d)
trap 'rm -rf "$paper"' EXIT
build/vintoral --labels --series E12 --from 10 --to 1M --pdf "$paper/labels.pdf" > /dev/null
build/vintoral --chart --pdf "$paper/chart.pdf" > /dev/null
pdftoppm -r 100 -png -singlefile "$paper/labels.pdf" docs/screenshots/labels-sheet
pdftoppm -r 100 -png -singlefile "$paper/chart.pdf" docs/screenshots/chart

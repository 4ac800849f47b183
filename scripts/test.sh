#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the suites on the offscreen
# platform, then the logic again under AddressSanitizer and UndefinedBehaviorSanitizer
# with short libFuzzer runs (clang).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DVINTORAL_GUI=OFF -DVINTORAL_FUZZ=ON -DVINTORAL_SANITIZE=address,undefined
cmake --build build-fuzz -j"$jobs"
ctest --test-dir build-fuzz --output-on-failure -j"$jobs"

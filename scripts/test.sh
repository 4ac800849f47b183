#!/usr/bin/env bash
# Installs what is missing, builds and runs every test on the offscreen platform with the
# asserts kept, then builds everything again with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test there too, with short libFuzzer runs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

checks=(-DBUILD_TESTING=ON -DVINTORAL_ASSERTS=ON)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${checks[@]}"
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-san -DCMAKE_BUILD_TYPE=RelWithDebInfo "${checks[@]}" -DCMAKE_CXX_COMPILER=clang++ \
    -DVINTORAL_FUZZ=ON -DVINTORAL_SANITIZE=address,undefined
cmake --build build-san -j"$jobs"
ctest --test-dir build-san --output-on-failure -j"$jobs"

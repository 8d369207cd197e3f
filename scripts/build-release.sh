#!/usr/bin/env bash
# Builds the release game in build/run, as ./run starts it and CI checks it. The folder is also
# where the benchmarks and the tools build in release (`cmake --build build/run`), sharing the
# game's objects. Warnings are shown but do not stop the build: a player's newer compiler may
# warn where ours does not (CI fails on any warning of this build instead).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/run -DCMAKE_BUILD_TYPE=Release -DBINGO_TESTS=OFF -DBINGO_BENCH=ON \
    -DBINGO_WERROR=OFF >/dev/null
cmake --build build/run -j"$(nproc)" --target bingo

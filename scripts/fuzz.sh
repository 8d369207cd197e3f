#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz, replays each target's corpus and then
# fuzzes each for a few seconds (FUZZ_SECONDS, default 5). New inputs go to a temporary folder,
# never into fuzz/corpus; a crash, a leak or a hang (FUZZ_TIMEOUT seconds for one input) fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-5}
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBINGO_FUZZ=ON \
    -DBINGO_TESTS=OFF -DBINGO_BENCH=OFF >/dev/null
cmake --build build/fuzz -j"$(nproc)" --target fuzzers
found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT
status=0
for target in build/fuzz/fuzz/fuzz_*; do
    name=${target##*/fuzz_}
    corpus=fuzz/corpus/$name
    mkdir -p "$found/$name"
    log=$found/$name.log
    if ! "$target" -runs=0 -timeout="${FUZZ_TIMEOUT:-10}" "$corpus" >"$log" 2>&1 ||
        ! "$target" -max_total_time="$seconds" -timeout="${FUZZ_TIMEOUT:-10}" \
            -artifact_prefix="$found/$name-" "$found/$name" "$corpus" >>"$log" 2>&1; then
        echo "fuzz: $name failed:" >&2
        tail -n 40 "$log" >&2
        mkdir -p build/fuzz/artifacts
        cp "$found/$name"-* build/fuzz/artifacts/ 2>/dev/null || true
        status=1
        continue
    fi
    echo "fuzz: $name: $(grep -c . <(ls "$corpus")) inputs replayed, $(grep -o 'Done [0-9]* runs' "$log" | tail -n 1)"
done
exit "$status"

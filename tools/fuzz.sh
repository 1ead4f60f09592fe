#!/usr/bin/env bash
# Runs the fuzz targets with libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer (clang; installed when
# missing). Targets: database, numbers, ini, replies, testitem.
# Usage: bash tools/fuzz.sh [target|all] [seconds per target]   (default: all, 600 seconds each)
# Each run grows its corpus in build-fuzz/corpus/<target>, seeded from tests/fuzz/corpus/<target>; a failing input
# is saved as build-fuzz/<target>-crash-... and replays with build-fuzz/tests/fuzz/<target>_fuzzer FILE. Inputs
# worth keeping go into tests/fuzz/corpus/<target>, which the tests replay.
set -euo pipefail
cd "$(dirname "$0")/.."
which="${1:-all}"
seconds="${2:-600}"
targets=(database numbers ini replies testitem)
if [ "$which" != all ]; then
    [[ " ${targets[*]} " == *" $which "* ]] || { echo "No fuzz target '$which' (${targets[*]})" >&2; exit 2; }
    targets=("$which")
fi

bash scripts/install-deps.sh fuzz
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DVELMORA_SANITIZE=address,undefined -DVELMORA_FUZZ=ON -DVELMORA_BUILD_TESTS=ON >/dev/null
cmake --build build-fuzz --parallel --target "${targets[@]/%/_fuzzer}"

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
for target in "${targets[@]}"; do
    echo "== $target: $seconds s"
    mkdir -p "build-fuzz/corpus/$target"
    "build-fuzz/tests/fuzz/${target}_fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="build-fuzz/$target-" "build-fuzz/corpus/$target" "tests/fuzz/corpus/$target"
done

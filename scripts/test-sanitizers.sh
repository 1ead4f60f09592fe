#!/usr/bin/env bash
# Builds everything under AddressSanitizer and UndefinedBehaviorSanitizer and runs every test, the replays of the
# fuzz corpora included. The first finding ends the test that made it, and the test fails.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh build
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DVELMORA_SANITIZE=address,undefined -DVELMORA_BUILD_TESTS=ON >/dev/null
cmake --build build-sanitize --parallel
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)"

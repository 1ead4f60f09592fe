#!/usr/bin/env bash
# Builds everything under ThreadSanitizer and runs every test. Qt and cpp-httplib are not built with it: what they
# do inside themselves is kept out by scripts/sanitizers/tsan.supp, and nothing else is. A report fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh build
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DVELMORA_SANITIZE=thread -DVELMORA_BUILD_TESTS=ON >/dev/null
cmake --build build-tsan --parallel
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/scripts/sanitizers/tsan.supp"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-tsan --output-on-failure --parallel "$(nproc)"

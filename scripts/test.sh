#!/usr/bin/env bash
# Builds everything and runs every test, then does both again under AddressSanitizer and UndefinedBehaviorSanitizer
# (scripts/test-sanitizers.sh). Window tests use Qt's offscreen platform: no display is needed. Each build replays
# the fuzz corpora as tests.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh build
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_BUILD_TESTS=ON >/dev/null
cmake --build build-test --parallel
QT_QPA_PLATFORM=offscreen ctest --test-dir build-test --output-on-failure --parallel "$(nproc)"
bash scripts/test-sanitizers.sh

#!/usr/bin/env bash
# Fuzzes the database file reader (plain and protected variants) with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer. Installs clang when it is missing.
# Usage: bash tools/fuzz-database.sh [seconds]   (default 600)
# The run's corpus grows in build-fuzz/corpus, seeded from tests/platform/db/fuzz-corpus; a failing input is
# saved in build-fuzz/ and can be replayed with build-fuzz/database-reader-fuzzer FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"

missing=()
for package in clang libclang-rt-dev libssl-dev; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

out=build-fuzz
mkdir -p "$out/corpus"
cp -n tests/platform/db/fuzz-corpus/* "$out/corpus/"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I. \
    tests/platform/db/DatabaseReaderFuzzTarget.cpp platform/db/PlainFormat.cpp platform/db/ProtectedFormat.cpp \
    platform/db/TableImage.cpp platform/text/Text.cpp -lcrypto -o "$out/database-reader-fuzzer"
"$out/database-reader-fuzzer" -max_total_time="$seconds" -max_len=4096 -artifact_prefix="$out/" "$out/corpus"

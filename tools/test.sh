#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UBSan and runs them through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ZV_TEST_BUILD:-build/test}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZV_TESTS=ON -DZV_SANITIZE=ON >/dev/null
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

#!/usr/bin/env bash
# Installs what is missing, checks the format of every source, builds the optimised program and
# the tests (AddressSanitizer + UBSan) with warnings as errors, and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh

# Format drift fails the run: every tracked source follows .clang-format.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t sources < <(git ls-files '*.cpp' '*.h')
    clang-format --dry-run --Werror "${sources[@]}"
fi

release=${ZV_MAIN_BUILD:-build/release}
cmake -S . -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_WERROR=ON >/dev/null
cmake --build "$release"

build=${ZV_TEST_BUILD:-build/test}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZV_TESTS=ON -DZV_SANITIZE=ON -DZV_WERROR=ON >/dev/null
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

# The optimised program as it is shipped: the statically linked refresh gives
# the reviewed reports byte for byte, and its window runs in the twin program
# (skipped, exit 77, only without Xvfb).
bash tests/positions/compare.sh "$release/bin/zugverb"
bash tests/window/e2e.sh "$release/bin/zugverb" "$build/bin/xwd_check" "$PWD" || [ $? = 77 ]

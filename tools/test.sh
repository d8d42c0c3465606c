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
summary="$build/ctest-output.txt"
status=0
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" 2>&1 | tee "$summary" || status=$?

# CTest names a test it skipped only by its name ("(Skipped)"); why shows only with -V. Each is
# named here with the reason its output gives: the line after GoogleTest's "Skipped", else the
# last line a script wrote (a window script without Xvfb, exit 77).
mapfile -t skipped < <(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' "$summary")
if [ "${#skipped[@]}" -gt 0 ]; then
    echo "Skipped by CTest (${#skipped[@]}):"
    for name in "${skipped[@]}"; do
        reason=$(awk -v name="$name" '
            !inside && $0 ~ /^[0-9]+\/[0-9]+ Test: / && substr($0, index($0, "Test: ") + 6) == name {
                inside = 1; next
            }
            !inside { next }
            /^<end of output>$/ { print (reason != "" ? reason : last); exit }
            after_skip { reason = $0; after_skip = 0 }
            /: Skipped$/ { after_skip = 1; next }
            NF && !/^(\[|-+$|Output:|Command:|Directory:|Running main|Note: Google)/ && !/start time:/ { last = $0 }
        ' "$build/Testing/Temporary/LastTest.log")
        echo "  $name: ${reason:-(no reason in its output)}"
    done
fi
[ "$status" -eq 0 ] || exit "$status"

# The optimised program as it is shipped: the statically linked refresh gives
# the reviewed reports byte for byte, and its window runs in the twin program
# (skipped, exit 77, only without Xvfb).
bash tests/positions/compare.sh "$release/bin/zugverb"
bash tests/window/e2e.sh "$release/bin/zugverb" "$build/bin/xwd_check" "$PWD" || [ $? = 77 ]

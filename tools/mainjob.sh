#!/usr/bin/env bash
# Builds the program optimised and runs it in refresh mode on the example positions of data/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ZV_MAIN_BUILD:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build"
prog="$PWD/$build/bin/zugverb"
"$prog" || true

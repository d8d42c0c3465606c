#!/usr/bin/env bash
# Builds the program optimised and runs it in refresh mode on the example
# positions of data/beispiel; the output documents are written beside them.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ZV_MAIN_BUILD:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build"
prog="$PWD/$build/bin/zugverb"
export EXEC="$PWD/data" DATA="$PWD/data"
export TEMP="${TMPDIR:-/tmp}"
for title in data/beispiel/*_[0-9][0-9].TXT; do
    base=${title%_*}
    file_id=${title##*_}; file_id=${file_id%.TXT}
    rc=0
    "$prog" "$PWD/$base" 0 "$((10#$file_id))" 1 -refresh || rc=$?
    if [ "$rc" -ne 1 ]; then
        echo "refresh of $base failed (exit code $rc)" >&2
        exit 1
    fi
    echo "written: ${base}_${file_id}.OLI"
done

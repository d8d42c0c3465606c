#!/usr/bin/env bash
# Builds the program optimised, runs it in refresh mode on the example
# positions of data/beispiel (the output documents ZV01_nn.OLI are written
# beside them) and renders each document to HTML (ZV01_nn.html) for viewing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
build=${ZV_MAIN_BUILD:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_WERROR=ON >/dev/null
cmake --build "$build"
prog="$PWD/$build/bin/zugverb"
render="$PWD/$build/bin/olirender"

# The desktop's folders: the program's own data, the shared data with the
# annex files, a fresh user parameter folder and the temporary folder.
dram=$(mktemp -d)
trap 'rm -rf "$dram"' EXIT
export EXEC="$PWD/data" DATA="$PWD/data" DRAM="$dram"
export TEMP="${TMPDIR:-/tmp}"

shopt -s nullglob
titles=(data/beispiel/*_[0-9][0-9].TXT)
if [ ${#titles[@]} -eq 0 ]; then
    echo "no example positions in data/beispiel" >&2
    exit 1
fi
for title in "${titles[@]}"; do
    base=${title%_*}
    file_id=${title##*_}; file_id=${file_id%.TXT}
    rc=0
    "$prog" "$PWD/$base" 0 "$((10#$file_id))" "$((10#$file_id))" -refresh || rc=$?
    if [ "$rc" -ne 1 ]; then
        echo "refresh of ${base}_${file_id} failed (exit code $rc)" >&2
        exit 1
    fi
    doc="${base}_${file_id}.OLI"
    if [ -x "$render" ]; then
        "$render" "$doc" "${base}_${file_id}.html"
        echo "written: $doc, ${base}_${file_id}.html"
    else
        echo "written: $doc"
    fi
done

#!/usr/bin/env bash
# Refreshes every reviewed position (the examples of data/beispiel and the positions of this
# folder) in a scratch folder and compares each output document byte for byte with the
# reviewed one here (KEY_NN.OLI). A change of a report shows up as a diff for the reviewer.
#   compare.sh PROGRAM            compare; exit 1 on any difference
#   compare.sh PROGRAM --update   write the documents anew (then review the git diff)
set -uo pipefail
prog=$1
update=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/dram" "$scratch/pos"
export EXEC="$top/data" DATA="$top/data" DRAM="$scratch/dram" TEMP="$scratch"

passed=0
failed=0
shopt -s nullglob
for inp in "$top"/data/beispiel/*_[0-9][0-9].INP "$here"/*_[0-9][0-9].INP; do
    name=$(basename "$inp" .INP)
    key=${name%_*}
    id=$((10#${name##*_}))
    cp "$inp" "$scratch/pos/$name.INP"
    cp "${inp%.INP}.TXT" "$scratch/pos/$name.TXT" 2>/dev/null || true
    rc=0
    "$prog" "$scratch/pos/$key" 0 "$id" "$id" -refresh 2>"$scratch/err" || rc=$?
    doc="$scratch/pos/$name.OLI"
    expected="$here/$name.OLI"
    if [ "$rc" -ne 1 ] || [ ! -f "$doc" ]; then
        echo "FAILED $name: refresh ended with $rc: $(head -c 300 "$scratch/err")"
        failed=$((failed + 1))
        continue
    fi
    if [ "$update" = "--update" ]; then
        cp "$doc" "$expected"
        echo "written $expected"
        passed=$((passed + 1))
    elif cmp -s "$doc" "$expected"; then
        passed=$((passed + 1))
    else
        echo "FAILED $name: the report differs from the reviewed one"
        diff <(iconv -f CP850 -t UTF-8 "$expected" 2>/dev/null || cat "$expected") \
             <(iconv -f CP850 -t UTF-8 "$doc" 2>/dev/null || cat "$doc") | head -40
        failed=$((failed + 1))
    fi
done
echo "positions: $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]

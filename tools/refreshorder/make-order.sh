#!/usr/bin/env bash
# make-order.sh BUILD: writes src/stahl_ec3/zugverb/refresh.order, the list of
# the code sections a refresh runs through, for the linker to lay them side by
# side in the static program (a refresh then touches fewer pages of code).
# BUILD is an optimised build folder (build/release). Needs valgrind.
#
# A refresh of the benchmark's position of 100 combinations runs under
# callgrind; every function it enters is looked up in the symbol tables of the
# build's object files, and the section holding it is written out, in the
# order the run first entered them. Then the same refresh runs under lackey,
# and the writable data sections of every variable it touched follow: the
# linker puts them side by side as well, so that they share a few pages
# instead of one page each. A list that has grown old only costs
# speed: sections it does not name are laid out as before.
set -euo pipefail
build=${1:?usage: make-order.sh BUILD}
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/zugverb_bench" --write "$work" 100 >/dev/null
export EXEC=${EXEC:-$here/data} DATA=${DATA:-$here/data} DRAM=${DRAM:-$work} TEMP=${TEMP:-$work}
valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/cg.out" \
    "$build/bin/zugverb" "$work/BNCH" 0 1 1 -refresh >/dev/null 2>&1 || true
valgrind --tool=lackey --trace-mem=yes --log-file="$work/lackey.txt" \
    "$build/bin/zugverb" "$work/BNCH" 0 1 1 -refresh >/dev/null 2>&1 || true
awk '$1 == "S" || $1 == "L" || $1 == "M" { split($2, a, ","); print a[1] }' "$work/lackey.txt" | sort -u > "$work/addresses"
python3 "$here/tools/refreshorder/sections.py" "$work/cg.out" "$build" "$build/bin/zugverb" "$work/addresses" \
    > "$here/src/stahl_ec3/zugverb/refresh.order"
wc -l "$here/src/stahl_ec3/zugverb/refresh.order"

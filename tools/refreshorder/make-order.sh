#!/usr/bin/env bash
# make-order.sh BUILD [LIST]: writes src/stahl_ec3/zugverb/refresh.order (or
# LIST), the list of the functions and variables a refresh runs through, for
# the linker to lay them side by side in the static program (a refresh then
# touches fewer pages). BUILD is an optimised build folder configured with
# -DZV_ORDERED_LINK=ON (the list is used only then, and lld writes the map
# read below). Needs valgrind. A list written elsewhere is tried with a build
# configured with -DZV_ORDERED_LINK=ON -DZV_REFRESH_ORDER=LIST.
#
# A refresh of the benchmark's position of 100 combinations runs under
# callgrind; every function it enters is written out, in the order the run
# first entered them, with the start-up's resolvers of the C library's
# processor-dependent functions. Then the same refresh runs under lackey, and
# every variable it touched follows, those in small sections first: the
# linker puts them side by side as well, so that they share a few pages
# instead of one page each. A list that has grown old only costs speed: what
# it does not name is laid out as before.
set -euo pipefail
build=${1:?usage: make-order.sh BUILD [LIST]}
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/zugverb_bench" --write "$work" 100 >/dev/null
export EXEC=${EXEC:-$here/data} DATA=${DATA:-$here/data} DRAM=${DRAM:-$work} TEMP=${TEMP:-$work}
# A refresh that wrote its document ends with 1; any other end would leave a
# list of what a failing run went through.
refresh() {
    local rc=0
    valgrind "$@" "$build/bin/zugverb" "$work/BNCH" 0 1 1 -refresh >/dev/null 2>&1 || rc=$?
    if [ "$rc" -ne 1 ]; then
        echo "make-order.sh: the refresh under valgrind $1 ended with $rc" >&2
        exit 1
    fi
}
refresh --tool=callgrind --demangle=no --callgrind-out-file="$work/cg.out"
refresh --tool=lackey --trace-mem=yes --log-file="$work/lackey.txt"
awk '$1 == "S" || $1 == "L" || $1 == "M" { split($2, a, ","); print a[1] }' "$work/lackey.txt" | sort -u > "$work/addresses"
# Written aside and renamed over the list only when whole: a failed run keeps
# the list the program is linked with.
order=${2:-$here/src/stahl_ec3/zugverb/refresh.order}
# The linker's map (lld writes it beside the program) gives the size of the
# section each variable lies in; without it the variables' own sizes count.
map=()
if [ -f "$build/src/stahl_ec3/zugverb/zugverb.map" ]; then
    map=("$build/src/stahl_ec3/zugverb/zugverb.map")
fi
python3 "$here/tools/refreshorder/symbols.py" "$work/cg.out" "$build/bin/zugverb" "$work/addresses" \
    "${map[@]}" > "$work/refresh.order"
test -s "$work/refresh.order"
mv "$work/refresh.order" "$order.new"
mv "$order.new" "$order"
wc -l "$order"

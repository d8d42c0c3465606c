#!/usr/bin/env bash
# Reads the symbols of every static library built from src/ and fails when the libraries
# reach each other in a cycle (one needs a symbol another defines, which needs one of the
# first, directly or round about), when two libraries define the same symbol, or when a
# source under src/ declares a weak symbol. src/README.md's order promises none of these.
#   libcycle.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
top=$2
mapfile -t libs < <(find "$build/src" -name 'libzv_*.a' | sort)
if [ "${#libs[@]}" -lt 10 ]; then
    echo "only ${#libs[@]} libraries under $build/src: nothing to check"
    exit 1
fi

# A weak definition would let a library stand in for a later one unseen.
if grep -rn --include='*.cpp' --include='*.h' '__attribute__((weak))\|#pragma weak' "$top/src"; then
    echo "weak symbols in src/ (above): reach a later library through a setter or a hook table"
    exit 1
fi

for lib in "${libs[@]}"; do
    name=$(basename "$lib" .a)
    name=${name#lib}
    # Strong definitions only: inline functions and templates are weak in every library
    # that uses them and say nothing of the order.
    nm -g "$lib" | awk -v n="$name" '
        NF >= 3 && $2 ~ /^[TDBRGS]$/ { print "D", n, $3 }
        NF == 2 && $1 == "U" { print "U", n, $2 }'
done | awk '
    $1 == "D" {
        if (($3 in owner) && owner[$3] != $2) { dup[$3] = owner[$3] " and " $2 }
        owner[$3] = $2
        next
    }
    { need[$2, $3] = 1; libs[$2] = 1 }
    function visit(a, path,    i, n, next_libs, b) {
        state[a] = 1
        n = split(adj[a], next_libs, " ")
        for (i = 1; i <= n; i++) {
            b = next_libs[i]
            if (state[b] == 1) { print "cycle: " path " -> " b " (" edge[a, b] ")"; found = 1 }
            else if (state[b] == 0) visit(b, path " -> " b)
        }
        state[a] = 2
    }
    END {
        for (key in need) {
            split(key, parts, SUBSEP)
            b = owner[parts[2]]
            if (b == "" || b == parts[1]) continue
            if (!((parts[1], b) in edge)) adj[parts[1]] = adj[parts[1]] " " b
            edge[parts[1], b] = parts[2]
        }
        for (s in dup) { print "defined in two libraries: " s " (" dup[s] ")"; found = 1 }
        for (a in libs) state[a] = 0
        for (a in libs) if (state[a] == 0) visit(a, a)
        if (found) exit 1
        n = 0
        for (a in libs) n++
        print n " libraries, no cycle"
    }'

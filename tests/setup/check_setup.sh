#!/usr/bin/env bash
# Checks that tools/setup.sh knows every package the build and the tests use: every listed
# package is installed (so a second run does nothing), and every outside header the sources
# include and every program the scripts call comes from a listed package or from one of
# their dependencies. A package missing from the list would break the first run on a fresh
# machine even where this machine happens to have it.
set -uo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
cd "$top"
fail=0
passed=0

missing=$(bash tools/setup.sh --list-missing)
if [ "$missing" != "nothing missing" ]; then
    echo "FAILED: setup.sh would install: $missing"
    fail=$((fail + 1))
else
    passed=$((passed + 1))
fi

# The packages of the list and everything they depend on.
mapfile -t listed < <(sed -n '/^packages=(/,/^)/p' tools/setup.sh | sed '1d;$d' | tr ' ' '\n' | grep -v '^$')
closure=$(apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
    --no-breaks --no-replaces --no-enhances "${listed[@]}" 2>/dev/null |
    sed -n 's/^ *\(Pre\)\?Depends: <\?\([^>]*\)>\?$/\2/p; s/^\([a-z0-9][^ ]*\)$/\1/p' | sed 's/:.*//' | sort -u)
# Every Debian system has these; they need not be listed.
essential="libc6-dev libstdc++-12-dev linux-libc-dev bash coreutils"

owned() { # FILE -> 0 when its package is in the closure
    local pkg
    pkg=$(dpkg -S "$1" 2>/dev/null | head -1 | cut -d: -f1)
    [ -n "$pkg" ] || return 1
    grep -qx "$pkg" <<<"$closure" || grep -qw "$pkg" <<<"$essential"
}

flags=$(pkg-config --cflags cairo fontconfig sdl2 2>/dev/null)
mapfile -t headers < <(git ls-files 'src/*' 'tests/*' 'tools/*' | grep -E '\.(cpp|h)$' |
    xargs grep -hoE '^#include <[^>]+>' | sed 's/#include <\(.*\)>/\1/' | sort -u)
for h in "${headers[@]}"; do
    path=$(printf '#include <%s>\n' "$h" | g++ -std=c++20 $flags -x c++ -E -M - 2>/dev/null |
        tr ' \\' '\n\n' | grep -F "/$h" | head -1)
    if [ -z "$path" ]; then
        echo "FAILED: header <$h> is not found"
        fail=$((fail + 1))
    elif owned "$(readlink -f "$path")" || owned "$path"; then
        passed=$((passed + 1))
    else
        echo "FAILED: header <$h> ($path) comes from no package of tools/setup.sh"
        fail=$((fail + 1))
    fi
done

for tool in g++ cmake ninja pkg-config clang-format chromium Xvfb xdotool; do
    path=$(command -v "$tool")
    if [ -n "$path" ] && { owned "$(readlink -f "$path")" || owned "$path"; }; then
        passed=$((passed + 1))
    else
        echo "FAILED: the program $tool comes from no package of tools/setup.sh"
        fail=$((fail + 1))
    fi
done

echo "setup: $passed passed, $fail failed"
[ "$fail" -eq 0 ]

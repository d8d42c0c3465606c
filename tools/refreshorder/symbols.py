"""symbols.py CALLGRIND_OUT PROGRAM ADDRESSES [MAP]: the symbols a refresh runs
through and touches, one a line, for the linker to lay out their sections side
by side in the static program.

First the functions the callgrind run entered, in the order it first entered
them; then the start-up's resolvers of the C library's processor-dependent
functions (the program runs every one of them before main) and the variants a
newer processor picks where the run under valgrind picked an older one; then
the variables behind the data addresses the same run touched (hexadecimal, one
a line), those in small sections first (the section sizes from the linker's
MAP of the program, else the variables' own sizes): a large buffer or table of
which only a little is used then ends the run of touched variables instead of
parting them."""
import bisect
import re
import subprocess
import sys

# Names the symbol table does not hold as they stand.
UNNAMED = re.compile(r'^(0x[0-9a-f]+|\(below main\))$')
# The processor-dependent variants of the C library's string functions: a
# variant for an older processor (what valgrind offers) names its siblings.
VARIANT = re.compile(r'^(__\w+?)_(sse2|ssse3|sse4_1|sse4_2|avx|avx2)(_\w+)?$')
NEWER = re.compile(r'_(evex|avx512|rtm)')
# What the C library runs on a processor with transactional memory, where
# valgrind's has none.
NATIVE = ['__pthread_mutex_lock', '__pthread_mutex_unlock_usercnt', '__lll_lock_elision',
          '__lll_unlock_elision']


def functions(path):
    names, seen = [], set()
    pattern = re.compile(r'^c?fn=\(\d+\) (.+)$')
    with open(path, encoding='utf-8', errors='replace') as f:
        for line in f:
            m = pattern.match(line.rstrip('\n'))
            if not m:
                continue
            name = re.sub(r"'\d+$", '', m.group(1))
            if not UNNAMED.match(name) and name not in seen:
                seen.add(name)
                names.append(name)
    return names


def symbol_table(program):
    """(address, size, type, name) of every defined symbol of the program."""
    out = subprocess.run(['nm', '-S', '--defined-only', program], capture_output=True, text=True,
                         check=True).stdout
    table = []
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 4:
            table.append((int(parts[0], 16), int(parts[1], 16), parts[2], parts[3]))
    table.sort()
    return table


def resolvers(program, table):
    """The functions the start-up calls for each processor-dependent function."""
    out = subprocess.run(['readelf', '-rW', program], capture_output=True, text=True,
                         check=True).stdout
    at = {}
    for address, _, kind, name in table:
        if kind in 'tTi':
            at.setdefault(address, name)
    names = []
    for line in out.splitlines():
        parts = line.split()
        if len(parts) >= 4 and parts[2] == 'R_X86_64_IRELATIVE':
            name = at.get(int(parts[3], 16))
            if name:
                names.append(name)
    return names


def siblings(names, table):
    known = sorted({name for _, _, kind, name in table if kind in 'tTwW' and NEWER.search(name)})
    out = []
    for name in names:
        m = VARIANT.match(name)
        if m:
            base, tail = m.group(1) + '_', m.group(3) or ''
            out += [k for k in known if k.startswith(base) and k.endswith((tail, tail + '_rtm'))]
    return out


def section_sizes(path):
    """(start, size) of every input section of the linker's map, sorted."""
    spans = []
    line_pattern = re.compile(r'^\s*([0-9a-f]+)\s+[0-9a-f]+\s+([0-9a-f]+)\s+\d+\s+\S.*:\(')
    with open(path, encoding='utf-8', errors='replace') as f:
        for line in f:
            m = line_pattern.match(line)
            if m:
                spans.append((int(m.group(1), 16), int(m.group(2), 16)))
    spans.sort()
    return spans


def touched_variables(table, addresses, sections):
    """The variables holding an address of the file, those in small sections
    first."""
    spans = [s for s in table if s[2] in 'bBdDrRvVu' and s[1] > 0]
    starts = [s[0] for s in spans]
    section_starts = [s[0] for s in sections]

    def size(span):
        i = bisect.bisect_right(section_starts, span[0]) - 1
        if i >= 0 and span[0] < sections[i][0] + sections[i][1]:
            return sections[i][1]
        return span[1]

    found = {}
    with open(addresses) as f:
        for line in f:
            a = int(line, 16)
            i = bisect.bisect_right(starts, a) - 1
            if i >= 0 and a < spans[i][0] + spans[i][1]:
                found.setdefault(spans[i][3], (size(spans[i]), len(found)))
    return sorted(found, key=lambda n: found[n])


def main():
    table = symbol_table(sys.argv[2])
    # The resolvers last, side by side: the start-up runs each once, and the
    # file of each holds the older variants of its function too.
    starting = resolvers(sys.argv[2], table)
    code = [name for name in functions(sys.argv[1]) if name not in starting]
    code += siblings(code, table) + NATIVE + starting
    written = set()
    sections = section_sizes(sys.argv[4]) if len(sys.argv) > 4 else []
    for name in code + touched_variables(table, sys.argv[3], sections):
        if name not in written:
            written.add(name)
            print(name)


main()

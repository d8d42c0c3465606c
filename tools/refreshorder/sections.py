"""sections.py CALLGRIND_OUT BUILD [PROGRAM ADDRESSES]: the code sections of
the functions a callgrind run entered, in the order it first entered them, one
a line; with PROGRAM and a file of the data addresses the same run touched
(hexadecimal, one a line), then the writable data sections of the variables
behind them, so that the few variables a refresh touches share pages."""
import bisect
import os
import re
import subprocess
import sys


def functions(path):
    names, seen = [], set()
    pattern = re.compile(r'^c?fn=\(\d+\) (.+)$')
    with open(path, encoding='utf-8', errors='replace') as f:
        for line in f:
            m = pattern.match(line.rstrip('\n'))
            if m and m.group(1) not in seen:
                seen.add(m.group(1))
                names.append(m.group(1))
    return names


def sections_by_symbol(build):
    """Symbol -> section names, code and writable data, from the object files
    of the build (a local name can stand in several files)."""
    table = {}
    for root, _, files in os.walk(build):
        for name in files:
            if not name.endswith('.o'):
                continue
            out = subprocess.run(['objdump', '-t', os.path.join(root, name)], capture_output=True,
                                 text=True).stdout
            for line in out.splitlines():
                # "0000000000000000 g     F .text._Z3fooi	0000000000000012 _Z3fooi"
                parts = line.split()
                if len(parts) < 5:
                    continue
                section, symbol = parts[-3], parts[-1]
                code = 'F' in parts[1:-3] and section.startswith('.text.')
                data = 'O' in parts[1:-3] and section.startswith(('.data.', '.bss.'))
                if code or data:
                    table.setdefault(symbol, [])
                    if section not in table[symbol]:
                        table[symbol].append(section)
    return table


def touched_variables(program, addresses):
    """The names of the program's variables that hold an address of the file."""
    out = subprocess.run(['nm', '-S', '--defined-only', program], capture_output=True, text=True).stdout
    spans = []
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 4 and parts[2] in 'bBdD':
            spans.append((int(parts[0], 16), int(parts[1], 16), parts[3]))
    spans.sort()
    starts = [s[0] for s in spans]
    names, seen = [], set()
    with open(addresses) as f:
        for line in f:
            a = int(line, 16)
            i = bisect.bisect_right(starts, a) - 1
            if i >= 0 and a < spans[i][0] + max(spans[i][1], 1) and spans[i][2] not in seen:
                seen.add(spans[i][2])
                names.append(spans[i][2])
    return names


def main():
    names = functions(sys.argv[1])
    if len(sys.argv) > 4:
        names += touched_variables(sys.argv[3], sys.argv[4])
    table = sections_by_symbol(sys.argv[2])
    written = set()
    for n in names:
        for section in table.get(n, []):
            if section not in written:
                written.add(section)
                print(section)


main()

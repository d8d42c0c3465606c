#!/usr/bin/env python3
"""Refreshes every example and reviewed position at the five result levels with auto_calc on and
off with two programs (an earlier build and the new one) and lists every position and variant
whose report, exit code or standard error differs; both reports of each are kept in OUTDIR.
usage: levels.py OLD_PROGRAM NEW_PROGRAM TOP [OUTDIR]   (TOP: the checkout's top folder)"""
import glob, os, re, subprocess, sys, tempfile, shutil
old, new, top = sys.argv[1:4]
out = sys.argv[4] if len(sys.argv) > 4 else tempfile.mkdtemp()
inps = sorted(glob.glob(f"{top}/data/beispiel/*_[0-9][0-9].INP")) + sorted(glob.glob(f"{top}/tests/positions/*_[0-9][0-9].INP"))
def variants(data):
    lines = data.split(b"\n")
    idx = None
    for i, l in enumerate(lines):
        f = l.split()
        if len(f) == 15 and b"." in f[5] and b"." in f[14] and all(re.fullmatch(rb"-?\d+", x) for x in f[:5]):
            idx = i
    if idx is None:
        return [("asis", data)]
    res = []
    for lvl in range(5):
        for auto in (0, 1):
            ls = list(lines)
            f = ls[idx].split()
            f[4] = str(lvl).encode()
            ls[idx] = b" " + b" ".join(f)
            a = idx + 2
            if a < len(ls) and re.fullmatch(rb"\s*[01]\s*", ls[a]):
                ls[a] = b" " + str(auto).encode()
            res.append((f"L{lvl}A{auto}", b"\n".join(ls)))
    return res
def run(prog, d, name, data):
    os.makedirs(d, exist_ok=True)
    key = name.rsplit("_", 1)[0]; nid = int(name.rsplit("_", 1)[1])
    for f in glob.glob(f"{d}/*"): os.remove(f)
    open(f"{d}/{name}.INP", "wb").write(data)
    txt = inp_path[:-4] + ".TXT"
    if os.path.exists(txt): shutil.copy(txt, f"{d}/{name}.TXT")
    env = dict(os.environ, EXEC=f"{top}/data", DATA=f"{top}/data", DRAM=f"{out}/dram", TEMP=out)
    os.makedirs(f"{out}/dram", exist_ok=True)
    p = subprocess.run([prog, f"{d}/{key}", "0", str(nid), str(nid), "-refresh"], env=env, capture_output=True)
    rep = open(f"{d}/{name}.OLI", "rb").read() if os.path.exists(f"{d}/{name}.OLI") else b""
    return p.returncode, p.stderr, rep
diffs = []; count = 0
for inp_path in inps:
    name = os.path.basename(inp_path)[:-4]
    for tag, data in variants(open(inp_path, "rb").read()):
        r1 = run(old, f"{out}/old", name, data)
        r2 = run(new, f"{out}/new", name, data)
        count += 1
        if r1 != r2:
            diffs.append(f"{name} {tag}")
            open(f"{out}/{name}_{tag}.old.OLI", "wb").write(r1[2]); open(f"{out}/{name}_{tag}.new.OLI", "wb").write(r2[2])
print(f"{count} runs, {len(diffs)} differ; reports kept in {out}")
by = {}
for d in diffs:
    n, t = d.split(); by.setdefault(n, []).append(t)
for n, ts in by.items(): print(n, " ".join(ts))

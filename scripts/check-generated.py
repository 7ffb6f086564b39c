#!/usr/bin/env python3
"""Fails when a generator no longer writes the files committed from it.

Runs the generator (a python script taking its output folder) into a private
temporary folder and compares every file it writes with the committed file of
the same path, byte for byte. With --every EXT, each committed file ending in
EXT under the folder must also be one the generator writes (so a form edited
by hand, or one left over after the generator dropped it, is caught too).

    check-generated.py --every .jfm platform/reports/tools/make_anchor_forms.py data/DividoDova/Form

A generator that reads what stands in its output folder (pictures it names in
the forms it writes) runs with --seed on a copy of the committed folder; only
the files it writes are compared then.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile


def files_under(folder, ext=None):
    out = set()
    for root, _, names in os.walk(folder):
        for name in names:
            if ext is None or name.endswith(ext):
                out.add(os.path.relpath(os.path.join(root, name), folder))
    return out


def first_difference(a, b):
    """The 1-based line where two texts part, with both lines."""
    left, right = a.split(b"\n"), b.split(b"\n")
    for i, (x, y) in enumerate(zip(left, right), 1):
        if x != y:
            return i, x, y
    n = min(len(left), len(right)) + 1
    return n, b"\n".join(left[n - 1:n]), b"\n".join(right[n - 1:n])


def modified_since(folder, start):
    return {rel for rel in files_under(folder) if os.stat(os.path.join(folder, rel)).st_mtime_ns >= start}


def check(generator, committed, every, seed=False):
    faults = []
    with tempfile.TemporaryDirectory(prefix="check-generated-") as scratch:
        if seed:
            shutil.copytree(committed, scratch, dirs_exist_ok=True)
            for rel in files_under(scratch):
                os.utime(os.path.join(scratch, rel), ns=(0, 0))
        start = 1
        run = subprocess.run([sys.executable, generator, scratch], capture_output=True, text=True)
        if run.returncode != 0:
            return [f"{generator} failed ({run.returncode}): {run.stderr.strip()}"]
        written = modified_since(scratch, start) if seed else files_under(scratch)
        for rel in sorted(written):
            mine = os.path.join(committed, rel)
            if not os.path.exists(mine):
                faults.append(f"{mine}: written by the generator but not committed")
                continue
            with open(os.path.join(scratch, rel), "rb") as f:
                fresh = f.read()
            with open(mine, "rb") as f:
                kept = f.read()
            if fresh != kept:
                line, new, old = first_difference(fresh, kept)
                faults.append(f"{mine}:{line}: differs from the generator's output\n"
                              f"  generator: {new.decode('utf-8', 'replace').strip()}\n"
                              f"  committed: {old.decode('utf-8', 'replace').strip()}")
        for ext in every:
            for rel in sorted(files_under(committed, ext) - written):
                faults.append(f"{os.path.join(committed, rel)}: committed but not written by the generator")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--every", action="append", default=[], metavar="EXT",
                        help="every committed file ending in EXT must come from the generator")
    parser.add_argument("--seed", action="store_true",
                        help="run the generator on a copy of the committed folder")
    parser.add_argument("generator")
    parser.add_argument("committed")
    args = parser.parse_args()
    faults = check(args.generator, args.committed, args.every, args.seed)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} file(s) out of step with {args.generator}: change the generator and run it "
              f"into {args.committed}, never edit its output by hand")
        return 1
    print(f"{args.committed} is what {args.generator} writes")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Fails when the files of the given folders include each other in a circle.

A component is a header together with the source file of the same name
(Foo.h and Foo.cpp): what either of them includes is what the component needs.
Components must form layers, so the check looks for circles among components,
not only among headers: Foo.cpp including Bar.h while Bar.h includes Foo.h is a
circle although no header includes itself. Only quoted includes are followed,
resolved from the repository root first and then from the including file's
folder; includes that leave the given folders are not followed.

Circles named in a known-circles file (--known FILE: one circle per line,
its components separated by blanks, "#" starts a comment) are accepted as
they stand; a circle that is not listed, a listed circle that has grown and a
listed circle that no longer exists all fail the check, so the list only
ever shrinks.

usage: check-include-cycles.py [--known FILE] ROOT FOLDER...   (folders relative to ROOT)
       check-include-cycles.py --self-test
"""

import os
import re
import sys
import tempfile

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def strip_comments(text):
    # Block comments may hide an #include; line comments cannot, since the
    # pattern is anchored at the start of the line.
    return re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)


def component_of(relative_path):
    return os.path.splitext(relative_path)[0]


def collect_files(root, folders):
    files = []
    for folder in folders:
        top = os.path.join(root, folder)
        if not os.path.isdir(top):
            raise SystemExit(f"check-include-cycles: no folder {folder} under {root}")
        for directory, subdirs, names in os.walk(top):
            subdirs[:] = sorted(d for d in subdirs if not d.startswith("."))
            for name in sorted(names):
                if name.endswith(SOURCE_SUFFIXES):
                    files.append(os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/"))
    return files


def build_graph(root, files):
    """Component -> {component it needs: (including file, included file)}."""
    known = set(files)
    graph = {component_of(f): {} for f in files}
    for f in files:
        with open(os.path.join(root, f), encoding="utf-8", errors="replace") as handle:
            text = strip_comments(handle.read())
        for line in text.splitlines():
            match = INCLUDE.match(line)
            if not match:
                continue
            name = match.group(1)
            beside = os.path.normpath(os.path.join(os.path.dirname(f), name)).replace(os.sep, "/")
            target = name if name in known else beside if beside in known else None
            if target is None:
                continue
            source, needed = component_of(f), component_of(target)
            if needed != source:
                graph[source].setdefault(needed, (f, target))
    return graph


def strongly_connected(graph):
    """Tarjan's algorithm, iterative; returns the components of size > 1."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, successors = work[-1]
            advanced = False
            for succ in successors:
                if succ not in index:
                    index[succ] = low[succ] = counter
                    counter += 1
                    stack.append(succ)
                    on_stack.add(succ)
                    work.append((succ, iter(sorted(graph[succ]))))
                    advanced = True
                    break
                if succ in on_stack:
                    low[node] = min(low[node], index[succ])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                members = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    members.append(member)
                    if member == node:
                        break
                if len(members) > 1:
                    found.append(sorted(members))
    return found


def one_circle(graph, members):
    """A shortest circle through the first member, as a list of components."""
    inside = set(members)
    start = members[0]
    previous = {start: None}
    queue = [start]
    while queue:
        node = queue.pop(0)
        for succ in sorted(graph[node]):
            if succ not in inside:
                continue
            if succ == start:
                path = [node]
                while previous[path[-1]] is not None:
                    path.append(previous[path[-1]])
                return list(reversed(path)) + [start]
            if succ not in previous:
                previous[succ] = node
                queue.append(succ)
    return members + [start]


def find_circles(root, folders, known=()):
    """Reports of the circles not in `known` (a collection of frozensets)."""
    graph = build_graph(root, collect_files(root, folders))
    reports = []
    for members in strongly_connected(graph):
        if frozenset(members) in known:
            continue
        circle = one_circle(graph, members)
        steps = [f"    {graph[a][b][0]} includes {graph[a][b][1]}" for a, b in zip(circle, circle[1:])]
        reports.append(f"  {' -> '.join(circle)} (all of: {' '.join(members)})\n" + "\n".join(steps))
    return reports


def stale_known(root, folders, known):
    graph = build_graph(root, collect_files(root, folders))
    present = {frozenset(members) for members in strongly_connected(graph)}
    return [circle for circle in known if circle not in present]


def read_known(path):
    known = []
    with open(path, encoding="utf-8") as handle:
        for line in handle:
            members = line.split("#", 1)[0].split()
            if members:
                known.append(frozenset(members))
    return known


def self_test():
    trees = {
        # A.cpp needs B, B.h needs A: a circle no header shows on its own.
        "circle": {"lib/A.h": "", "lib/A.cpp": '#include "lib/B.h"\n', "lib/B.h": '#include "lib/A.h"\n'},
        # The same through the including file's folder and three components.
        "long": {
            "lib/A.h": '#include "B.h"\n',
            "lib/B.h": "",
            "lib/B.cpp": '#include "lib/C.h"\n',
            "lib/C.h": '#include "A.h"\n',
        },
        # Layers, a commented-out include and an include that leaves the tree.
        "clean": {
            "lib/A.h": '#include "lib/B.h"\n#include "other/Z.h"\n',
            "lib/A.cpp": '#include "lib/A.h"\n',
            "lib/B.h": '/*\n#include "lib/A.h"\n*/\n// #include "lib/A.h"\n',
            "lib/B.cpp": '#include "lib/B.h"\n',
        },
    }
    expected = {"circle": 1, "long": 1, "clean": 0}
    failed = False
    for name, files in trees.items():
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as handle:
                    handle.write(text)
            got = len(find_circles(root, ["lib"]))
            listed = find_circles(root, ["lib"], [frozenset({"lib/A", "lib/B"})])
            stale = stale_known(root, ["lib"], [frozenset({"lib/A", "lib/B"})])
        if name == "circle" and (listed or stale):
            print("self-test circle: a listed circle was not accepted")
            failed = True
        if name == "long" and len(listed) != 1:
            print("self-test long: a listed part of a longer circle hid the circle")
            failed = True
        if name == "clean" and len(stale) != 1:
            print("self-test clean: a listed circle that is gone was not reported")
            failed = True
        if got != expected[name]:
            print(f"self-test {name}: {got} circles found, {expected[name]} expected")
            failed = True
    print("check-include-cycles self-test: " + ("FAILED" if failed else "passed"))
    return 1 if failed else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    args = argv[1:]
    known = []
    if args[:1] == ["--known"] and len(args) >= 2:
        known = read_known(args[1])
        args = args[2:]
    if len(args) < 2:
        print(__doc__)
        return 2
    root, folders = args[0], args[1:]
    reports = find_circles(root, folders, known)
    stale = stale_known(root, folders, known)
    if reports:
        print("check-include-cycles: these components include each other in a circle:")
        print("\n".join(reports))
    if stale:
        print("check-include-cycles: these listed circles are gone; remove them from the list:")
        print("\n".join("  " + " ".join(sorted(circle)) for circle in stale))
    if reports or stale:
        return 1
    print(f"check-include-cycles: no circles in {', '.join(folders)}.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

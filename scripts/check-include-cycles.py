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

With --layers FILE the check looks one level up, at folders: FILE gives the
order of the trees (a tree includes only the trees before it) and, per tree,
its folders from the bottom up. A file may include the files of its own folder
and of the folders below it; an include that runs to a folder above, to a
folder on the same line or from an engine folder to a forms folder fails the
check, named with its file and include. Files in tests folders may include
anything; a file in a folder the list does not place fails too, so a new folder
has to take its place. Exceptions are "allow FILE INCLUDED" lines, each with
its reason after "#"; one whose include is gone fails the check.

usage: check-include-cycles.py [--known FILE] ROOT FOLDER...   (folders relative to ROOT)
       check-include-cycles.py --layers FILE ROOT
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


class Layers:
    """The folder order of one layers file (see the module text)."""

    def __init__(self):
        self.trees = []  # tree names, bottom first
        self.rank = {}  # folder entry -> (tree, line number within the tree)
        self.exact = set()  # entries written "folder/.": their own files only
        self.allowed = {}  # (file, included) -> reason


def read_layers(path):
    layers = Layers()
    tree = None
    with open(path, encoding="utf-8") as handle:
        for number, line in enumerate(handle, 1):
            text, _, comment = line.partition("#")
            words = text.split()
            if not words:
                continue
            if words[0] == "trees":
                layers.trees = words[1:]
            elif words[0] == "tree" and len(words) == 2:
                tree = words[1]
                if tree not in layers.trees:
                    raise SystemExit(f"{path}:{number}: tree {tree} is not in the trees line")
                line_in_tree = 0
            elif words[0] == "allow" and len(words) == 3:
                if not comment.strip():
                    raise SystemExit(f"{path}:{number}: an allowed include needs its reason after #")
                layers.allowed[(words[1], words[2])] = comment.strip()
            else:
                if tree is None:
                    raise SystemExit(f"{path}:{number}: folders before the first tree line")
                line_in_tree += 1
                for entry in words:
                    folder = entry[:-2] if entry.endswith("/.") else entry
                    if folder != tree and not folder.startswith(tree + "/"):
                        raise SystemExit(f"{path}:{number}: {entry} is not in tree {tree}")
                    if entry.endswith("/."):
                        layers.exact.add(folder)
                    layers.rank[folder] = (tree, line_in_tree)
    return layers


def place_of(layers, relative_path):
    """The listed folder that holds a file, or None."""
    directory = os.path.dirname(relative_path)
    if directory in layers.rank:
        return directory
    parts = directory.split("/")
    for cut in range(len(parts) - 1, 0, -1):
        folder = "/".join(parts[:cut])
        if folder in layers.rank and folder not in layers.exact:
            return folder
    return None


def is_test(relative_path):
    return "tests" in relative_path.split("/")[:-1]


def check_layers(root, layers):
    """Reports of the back arrows, unplaced folders and stale exceptions."""
    files = collect_files(root, [t for t in layers.trees if os.path.isdir(os.path.join(root, t))])
    known = set(files)
    reports, unplaced, used = [], set(), set()
    for f in files:
        if is_test(f):
            continue
        source = place_of(layers, f)
        if source is None:
            unplaced.add(os.path.dirname(f))
            continue
        with open(os.path.join(root, f), encoding="utf-8", errors="replace") as handle:
            text = strip_comments(handle.read())
        for line in text.splitlines():
            match = INCLUDE.match(line)
            if not match:
                continue
            name = match.group(1)
            beside = os.path.normpath(os.path.join(os.path.dirname(f), name)).replace(os.sep, "/")
            target = name if name in known else beside if beside in known else None
            if target is None or is_test(target):
                continue
            needed = place_of(layers, target)
            if needed is None or needed == source:
                continue
            (tree, level), (needed_tree, needed_level) = layers.rank[source], layers.rank[needed]
            why = None
            if tree != needed_tree:
                if layers.trees.index(needed_tree) > layers.trees.index(tree):
                    why = f"tree {tree} stands below tree {needed_tree}"
            elif needed_level > level:
                why = f"{source} (layer {level} of {tree}) stands below {needed} (layer {needed_level})"
            elif needed_level == level:
                why = f"{source} and {needed} stand side by side (layer {level} of {tree})"
            if why is None and "engine" in f.split("/") and "forms" in target.split("/"):
                why = "an engine never includes forms"
            if why is None:
                continue
            if (f, target) in layers.allowed:
                used.add((f, target))
                continue
            reports.append(f"  {f} includes {target}: {why}")
    for folder in sorted(unplaced):
        reports.append(f"  {folder} has no place in the folder order")
    for f, target in sorted(set(layers.allowed) - used):
        reports.append(f"  allow {f} {target}: no such back arrow any more; remove the line")
    return reports


def layers_self_test():
    order = (
        "trees lib app\n"
        "tree lib\nlib/engine\nlib/forms\n"
        "tree app\napp/data\napp/a/engine app/b/engine\napp/a/forms\napp/shell\napp/.\n"
    )
    cases = {
        # Every include runs downwards or stays in its folder; tests reach up.
        "clean": ({"app/a/forms/F.h": '#include "app/a/engine/E.h"\n#include "lib/forms/W.h"\n',
                   "app/a/engine/E.h": '#include "app/data/D.h"\n#include "Near.h"\n',
                   "app/a/engine/Near.h": "", "app/data/D.h": '#include "lib/engine/L.h"\n',
                   "lib/forms/W.h": "", "lib/engine/L.h": "", "app/a/engine/tests/T.cpp":
                   '#include "app/shell/S.h"\n', "app/shell/S.h": "", "app/main.cpp": '#include "app/shell/S.h"\n'},
                  0),
        # A back arrow inside a tree, one between trees and one side by side.
        "back": ({"app/data/D.h": '#include "app/shell/S.h"\n', "app/shell/S.h": "",
                  "lib/engine/L.h": '#include "app/data/D.h"\n',
                  "app/a/engine/E.h": '#include "app/b/engine/G.h"\n', "app/b/engine/G.h": ""}, 3),
        # An engine reaching another tree's forms; a folder with no place.
        "kinds": ({"app/a/engine/E.h": '#include "lib/forms/W.h"\n', "lib/forms/W.h": "",
                   "app/reports/R.h": ""}, 2),
    }
    failed = False
    for name, (files, expected) in cases.items():
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as handle:
                    handle.write(text)
            order_file = os.path.join(root, "order.txt")
            with open(order_file, "w", encoding="utf-8") as handle:
                handle.write(order)
            got = check_layers(root, read_layers(order_file))
            if name == "back":
                # An allowed arrow passes; an allowed arrow that is gone fails.
                with open(order_file, "a", encoding="utf-8") as handle:
                    handle.write("allow app/data/D.h app/shell/S.h # waiting\n")
                    handle.write("allow app/data/D.h app/a/engine/E.h # gone\n")
                allowed = check_layers(root, read_layers(order_file))
                if len(allowed) != 3 or not any("remove the line" in r for r in allowed):
                    print("self-test layers back: allowed arrows were not handled")
                    failed = True
        if len(got) != expected:
            print(f"self-test layers {name}: {len(got)} reports, {expected} expected:\n" + "\n".join(got))
            failed = True
    return failed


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
    failed = layers_self_test() or failed
    print("check-include-cycles self-test: " + ("FAILED" if failed else "passed"))
    return 1 if failed else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    args = argv[1:]
    if args[:1] == ["--layers"] and len(args) == 3:
        reports = check_layers(args[2], read_layers(args[1]))
        if reports:
            print("check-include-cycles: these includes run against the folder order of " + args[1] + ":")
            print("\n".join(reports))
            return 1
        print(f"check-include-cycles: every include follows the folder order of {args[1]}.")
        return 0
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

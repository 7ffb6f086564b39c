#!/usr/bin/env python3
"""Writes the page forms of the anchor-works printed report (data/DividoDova/Form).

Every form is described by a builder function in one of the modules of the
anchor_forms package, registered under its file name (without ".jfm"); a
builder gets the unit system (0 gravitational, 1 SI) and returns the form's
page. Each form is written twice under the same name: "<name>.jfm" in
gravitational units and "SI/<name>.jfm" in SI; the report reads the folder of
its unit system, so a chapter names one form for both.
Run it after changing or adding a form and commit the forms it writes:

    python3 platform/reports/tools/make_anchor_forms.py data/DividoDova/Form

Never mend a written form by hand: the next run would undo it. The test
anchor_forms_generated fails when a committed form is not what this writes.
"""
import importlib
import os
import pkgutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import anchor_forms  # noqa: E402
from anchor_forms.base import FORMS  # noqa: E402


def load_builders():
    for module in sorted(m.name for m in pkgutil.iter_modules(anchor_forms.__path__)):
        importlib.import_module("anchor_forms." + module)


def write(folder, name, lines):
    path = os.path.join(folder, name + ".jfm")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_anchor_forms.py <form folder>")
    folder = sys.argv[1]
    load_builders()
    si_folder = os.path.join(folder, "SI")
    os.makedirs(si_folder, exist_ok=True)
    for name, builder in FORMS.items():
        write(folder, name, builder(0).lines())
        write(si_folder, name, builder(1).lines())


if __name__ == "__main__":
    main()

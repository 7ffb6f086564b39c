#!/usr/bin/env python3
"""Writes the readable sources of the anchor-works Word report's templates
(data/DividoDova/form-src/*.xml), built into DividoDova/Form/*.docx when the
program is built (platform/docx/tools/build_templates; markup in
platform/docx/TemplateSource.h).

Every template is described by a builder in one of the modules of the
anchor_templates package, registered under the template's name (without
".xml"; the report asks for "<name>.doc" and reads "<name>.docx"). Names
are the report's own: a template with an SI variant is registered twice,
"X" and "X_SI" (see `both` in base.py). Run it after changing or adding a
template and commit the sources it writes:

    python3 anchorcalc/tools/make_anchor_templates.py data/DividoDova/form-src

Never mend a written source by hand: the next run would undo it. The test
anchor_templates_generated fails when a committed source is not what this
writes.
"""
import importlib
import os
import pkgutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import anchor_templates  # noqa: E402
from anchor_templates.base import TEMPLATES  # noqa: E402


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_anchor_templates.py <form-src folder>")
    folder = sys.argv[1]
    for module in sorted(m.name for m in pkgutil.iter_modules(anchor_templates.__path__)):
        importlib.import_module("anchor_templates." + module)
    os.makedirs(folder, exist_ok=True)
    for name, builder in sorted(TEMPLATES.items()):
        with open(os.path.join(folder, name + ".xml"), "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(builder().lines()) + "\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the page form and the Word template sources of the anchor selection
conditions (アンカー選定条件) of the automatic design.

The page form data/DedezoVovi/Form/選定条件.jfm is one form of named parts
that the builder draws one below the other: "ヘッダー", then each filter
group's part ("1", "2", "3", "5") or, when none of its marks is on, its "なし"
part, then the method list "一覧17" (up to 17 methods) or "一覧30" (18 to 33).
The Word report is the same page cut into templates, one per part:
data/DedezoVovi/form-src/選定条件<part>.xml, built into
DedezoVovi/Form/選定条件<part>.docx by the target factory_templates. Run it
after changing a page and commit what it writes:

    python3 main/tools/make_selection_report_forms.py data/DedezoVovi

Field and placeholder names are those the builders fill: "Check<n>" for
mark n of a group ("#Check<n>#" in Word), "Anc<n>" for method n ("#Anc<n>#").
The captions of the marks are those of the anchor-method search filter of
the anchor conditions (frmSelectAnchorList). Each part must fit the step the
builder moves down before the next one.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "reaction", "tools"))

import report_forms_common as common  # noqa: E402
from xml.sax.saxutils import escape  # noqa: E402

TOOL = "main/tools/make_selection_report_forms.py"
REPORT = "the anchor selection conditions"
MINCHO = common.MINCHO
GOTHIC = common.GOTHIC

LEFT = 2000
RIGHT = 19000
ROW = 600
HEADING = 700  # a group heading and the gap under it

# The builder's steps down from one part to the next (hundredths of a mm).
STEPS = {"ヘッダー": 4000, "1": 3000, "2": 3600, "3": 3000, "5": 2500}
LIST_TOP = sum(STEPS.values())
SHEET_FOOT = 28700

# The mark groups in the order of the page: part, heading, the caption rows
# (cells of (text, column, span, row, row span) over the mark columns) and
# the number of marks.
GROUPS = [
    ("1", "１．引張材の構成", 3, [
        ("PC鋼材", 0, 2, 0, 1), ("連続繊維補強材", 2, 1, 0, 2),
        ("合成樹脂被覆", 0, 1, 1, 1), ("シース材主体", 1, 1, 1, 1),
    ]),
    ("2", "２．応力の伝達方式", 4, [
        ("摩擦型", 0, 3, 0, 1), ("拡孔支圧型", 3, 1, 0, 2),
        ("引張力", 0, 1, 1, 1), ("圧縮力", 1, 1, 1, 1), ("圧縮力(荷重分散型)", 2, 1, 1, 1),
    ]),
    ("3", "３．定着機構", 3, [
        ("くさび", 0, 1, 0, 1), ("ナット", 1, 1, 0, 1), ("くさびナット", 2, 1, 0, 1),
    ]),
    ("5", "４．評定・審査機関", 2, [
        ("(財)砂防・地すべり技術センター", 0, 1, 0, 1), ("(財)土木研究センター", 1, 1, 0, 1),
    ]),
]

NONE_TEXT = "指定なし（すべてを検討の対象とする）"
LIST_HEADING = "５．選定したアンカー工法・テンドン"
LIST_NOTE = "工法名 [テンドンの種類]"
MARK_TEXT = "○"
LIST_ROWS = 17  # methods in a column
METHODS = 33


def box(x1, y1, x2, y2):
    return f'box="{x1} {y1} {x2} {y2}"'


def text(x1, y1, x2, y2, value, size=105, font=MINCHO, bold=False, align="left"):
    style = ' style="bold"' if bold else ""
    return (f'    <text {box(x1, y1, x2, y2)} font="{font}" size="{size}"{style} align="{align}">'
            f'{escape(value)}</text>')


def field(name, x1, y1, x2, y2, size=105, align="left"):
    return f'    <field name="{escape(name)}" {box(x1, y1, x2, y2)} font="{MINCHO}" size="{size}" align="{align}"/>'


def frame(x1, y1, x2, y2, width=10):
    return f'    <box {box(x1, y1, x2, y2)} width="{width}"/>'


def heading(value):
    return text(LEFT, 0, RIGHT, ROW, value, 120, GOTHIC, True)


def fits(value, size, width):
    if common.width_of(value, size) > width:
        raise SystemExit(f"{value!r} is wider than its cell")


def group_part(part, title, marks, captions):
    """The part of a group with at least one mark on: the captions over one
    mark cell per mark."""
    caption_rows = max(row + span for _, _, _, row, span in captions)
    column = (RIGHT - LEFT) // marks
    out = [heading(title)]
    top = HEADING
    for caption, col, span, row, rows in captions:
        x1 = LEFT + col * column
        x2 = LEFT + (col + span) * column
        y1 = top + row * ROW
        y2 = top + (row + rows) * ROW
        fits(caption, 105, x2 - x1 - 100)
        out.append(frame(x1, y1, x2, y2))
        out.append(text(x1 + 50, y1, x2 - 50, y2, caption, align="center"))
    y1 = top + caption_rows * ROW
    for n in range(1, marks + 1):
        x1 = LEFT + (n - 1) * column
        out.append(frame(x1, y1, x1 + column, y1 + ROW))
        out.append(field(f"Check{n}", x1 + 50, y1, x1 + column - 50, y1 + ROW, align="center"))
    bottom = y1 + ROW
    out.append(frame(LEFT, top, RIGHT, bottom, 20))
    if bottom > STEPS[part]:
        raise SystemExit(f"part {part} is taller than its step")
    return out


def none_part(part, title):
    out = [heading(title), frame(LEFT, HEADING, RIGHT, HEADING + ROW, 20),
           text(LEFT + 200, HEADING, RIGHT - 200, HEADING + ROW, NONE_TEXT)]
    if HEADING + ROW > STEPS[part]:
        raise SystemExit(f"part {part}なし is taller than its step")
    return out


def list_part(columns, size):
    """The method list: `columns` columns of LIST_ROWS places, "Anc1" down
    the first column, then on in the next."""
    out = [heading(LIST_HEADING), text(LEFT + 200, HEADING, RIGHT, HEADING + ROW, LIST_NOTE, 90)]
    top = HEADING + ROW
    width = (RIGHT - LEFT) // columns
    count = min(METHODS, columns * LIST_ROWS)
    for n in range(1, count + 1):
        col, row = divmod(n - 1, LIST_ROWS)
        x1 = LEFT + col * width
        y1 = top + row * ROW
        out.append(field(f"Anc{n}", x1 + 200, y1, x1 + width - 100, y1 + ROW, size))
    bottom = top + LIST_ROWS * ROW
    for col in range(1, columns):
        x = LEFT + col * width
        out.append(f'    <line from="{x} {top}" to="{x} {bottom}" width="10"/>')
    out.append(frame(LEFT, top, RIGHT, bottom, 20))
    if LIST_TOP + bottom > SHEET_FOOT:
        raise SystemExit("the method list runs past the foot of the sheet")
    return out


def header_part():
    return [
        text(LEFT, 1000, RIGHT, 1900, "アンカー選定条件", 180, GOTHIC, True, "center"),
        f'    <line from="{LEFT} 2100" to="{RIGHT} 2100" width="20"/>',
        text(LEFT, 2400, RIGHT, 3000, "自動設計で検討の対象としたアンカー工法の条件（○：指定した条件）"),
    ]


def write_form(folder):
    parts = [("ヘッダー", header_part())]
    for part, title, marks, captions in GROUPS:
        parts.append((part, group_part(part, title, marks, captions)))
        parts.append((part + "なし", none_part(part, title)))
    parts.append(("一覧17", list_part(1, 105)))
    parts.append(("一覧30", list_part(2, 90)))
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<!-- Page form of {REPORT}, written by {TOOL}. -->',
           '<pageform version="1" paper="A4" orientation="portrait">']
    for number, (name, items) in enumerate(parts, 1):
        out.append(f'  <page number="{number}" name="{escape(name)}">')
        out += items
        out.append("  </page>")
    out.append("</pageform>")
    common.write(os.path.join(folder, "選定条件.jfm"), out)


# ---------------------------------------------------------------------------
# Word templates: the same parts, each a template of its own.

def template(folder, name, lines):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<!-- Word template source of {REPORT}, written by {TOOL}. -->',
           '<template font="mincho" size="10.5">']
    out += lines
    out.append("</template>")
    common.write(os.path.join(folder, name + ".xml"), out)


def word_heading(title):
    return f'  <p font="gothic" bold="1" size="12" before="12" after="4">{escape(title)}</p>'


def word_group(title, marks, captions):
    width = 170 // marks
    caption_rows = max(row + span for _, _, _, row, span in captions)
    out = [word_heading(title),
           f'  <table widths="{",".join([str(width)] * marks)}" align="center" border="single" line="6">']
    for row in range(caption_rows):
        cells = []
        col = 0
        while col < marks:
            cell = None
            for caption, c, span, r, rows in captions:
                if c == col and r <= row < r + rows:
                    cell = (caption if r == row else "", span, r, rows)
            if cell is None:
                raise SystemExit(f"{title}: no caption at column {col}, row {row}")
            caption, span, r, rows = cell
            edges = ""
            if rows > 1 and row < r + rows - 1:
                edges += ' bottom="none"'
            if rows > 1 and row > r:
                edges += ' top="none"'
            spanned = f' span="{span}"' if span > 1 else ""
            cells.append(f'<c{spanned} align="center" valign="center" shade="E6E6E6"{edges}>{escape(caption)}</c>')
            col += span
        out.append(f'    <row height="7">{"".join(cells)}</row>')
    marks_row = "".join(f'<c align="center" valign="center">#Check{n}#</c>' for n in range(1, marks + 1))
    out.append(f'    <row height="7">{marks_row}</row>')
    out.append("  </table>")
    return out


def word_none(title):
    return [word_heading(title),
            '  <table widths="170" align="center" border="single" line="6">',
            f'    <row height="7"><c valign="center">{escape(NONE_TEXT)}</c></row>',
            "  </table>"]


def word_list():
    """One list of every method the case can hold, in two columns as on the
    page form's "一覧30": places the run leaves empty are cleared at its end."""
    out = [word_heading(LIST_HEADING), f'  <p indent="5" size="9">{escape(LIST_NOTE)}</p>',
           '  <table widths="85,85" align="center" border="single" line="6">']
    for row in range(1, LIST_ROWS + 1):
        cells = []
        for col in range(2):
            n = row + col * LIST_ROWS
            cells.append(f'<c valign="center">#Anc{n}#</c>' if n <= METHODS else '<c valign="center"></c>')
        out.append(f'    <row height="6">{"".join(cells)}</row>')
    out.append("  </table>")
    return out


def write_templates(folder):
    template(folder, "選定条件ヘッダー", [
        '  <p align="center" size="16" bold="1" font="gothic" after="6">アンカー選定条件</p>',
        f'  <p after="6">{escape("自動設計で検討の対象としたアンカー工法の条件（○：指定した条件）")}</p>',
    ])
    for part, title, marks, captions in GROUPS:
        template(folder, "選定条件" + part, word_group(title, marks, captions))
        template(folder, "選定条件" + part + "なし", word_none(title))
    template(folder, "選定条件一覧", word_list())


def main(argv):
    data = argv[1] if len(argv) > 1 else "data/DedezoVovi"
    form_folder = os.path.join(data, "Form")
    sources = os.path.join(data, "form-src")
    os.makedirs(form_folder, exist_ok=True)
    os.makedirs(sources, exist_ok=True)
    write_form(form_folder)
    write_templates(sources)


if __name__ == "__main__":
    main(sys.argv)

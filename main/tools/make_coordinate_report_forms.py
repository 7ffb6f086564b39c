#!/usr/bin/env python3
"""Writes the page form and the Word template sources of the coordinate
tables (座標一覧表) of the slope section.

    python3 main/tools/make_coordinate_report_forms.py [data/DedezoVovi]

writes Form/Zahyou2.jfm (one page form with eight named parts) and the seven
template sources form-src/Zahyou2_*.xml, which the build turns into
Form/Zahyou2_*.docx.

Both targets print the same page: A4 landscape, a two-line header, then the
tables on a grid of 37 lines a page. A table's title block takes three lines
(the title and a two-line row of column heads), every row one line. The
report builder places each part by its first line (main/reports/engine/
basZahyou.cpp: kLinePitch, kFirstLineTop); here every part is drawn from its
own top edge, one line being LINE high. In Word the rows have exactly that
height, so 37 lines never spill over a page and the page breaks the builder
makes are the only ones.

Every table is TABLE_WIDTH wide and centred, so one closing rule
("UnderLine") fits them all.
"""
import os
import sys
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "reaction", "tools"))
from report_forms_common import GOTHIC, MINCHO, write  # noqa: E402

TOOL = "main/tools/make_coordinate_report_forms.py"
REPORT = "the coordinate tables"

# Page-form units: hundredths of a millimetre; sizes tenths of a point.
SHEET_WIDTH = 29700
LINE = 430                 # one line of the 37-line page (4.3 mm)
TABLE_WIDTH = 24600
LEFT = (SHEET_WIDTH - TABLE_WIDTH) // 2
PAD = 60
SIZE = 90

# The columns of one cell group (hundredths of a millimetre); each table has
# its groups side by side.
PLAIN = [("No.", "No", 1400, "center"), ("X (m)", "X", 3400, "right"), ("Y (m)", "Y", 3400, "right")]
SHAPED = [("No.", "No", 1200, "center"), ("X (m)", "X", 2800, "right"), ("Y (m)", "Y", 2800, "right"),
          ("形状", "Keijyou", 1400, "center")]
STRATA = [("No.", "No", 1150, "center"), ("地層名", "Tisou", 5000, "left")]

TABLES = [
    # (title part, row part, group columns, groups, template stem of the title and the row)
    ("Title", "Gyou", PLAIN, 3, ("Zahyou2_Title", "Zahyou2_Gyou")),
    ("TitleEnko", "GyouEnko", SHAPED, 3, ("Zahyou2_TitleEnko", "Zahyou2_GyouEnko")),
    ("TitleTisou", "GyouTisou", STRATA, 4, ("Zahyou2_TitleTisou", "Zahyou2_GyouTisou")),
]

HEADER_TEXT = "座　標　一　覧　表"
STRATA_TITLE = "地層名一覧"
# What the shape names of the slip surface and the anchorage ground say (the
# part of the line from the point on), beside the title of their tables.
SHAPE_LEGEND = ("形状：直線＝次の点まで直線、円E＝3点を通る円弧、円A＝点→接線の円弧、円B＝接線→点の円弧、"
                "円C・円D＝接線→接線の円弧")
LEGEND_LEFT = 2600  # after the longest title, "地層線⑳"
LEGEND_SIZE = 80


def columns(group, groups):
    """(x from, x to, head, field stem, align, group number) of every column."""
    out = []
    x = LEFT
    for g in range(1, groups + 1):
        for head, stem, width, align in group:
            out.append((x, x + width, head, stem, align, g))
            x += width
    if x != LEFT + TABLE_WIDTH:
        raise SystemExit(f"columns of {group[0][1]} add up to {x - LEFT}, not {TABLE_WIDTH}")
    return out


def box(x1, y1, x2, y2):
    return f'box="{x1} {y1} {x2} {y2}"'


def line(x1, y1, x2, y2, width):
    return f'    <line from="{x1} {y1}" to="{x2} {y2}" width="{width}"/>'


def grid_lines(cols, top, bottom, outer=15, inner=5):
    out = []
    edges = [c[0] for c in cols] + [cols[-1][1]]
    for i, x in enumerate(edges):
        # a heavier line between the cell groups and round the table
        first_of_group = i == len(edges) - 1 or cols[i][3] == "No"
        out.append(line(x, top, x, bottom, outer if i in (0, len(edges) - 1) or first_of_group else inner))
    return out


def title_part(name, cols, titled):
    out = [f'  <page number="{len(PARTS) + 1}" name="{name}">']
    if titled:
        out.append(f'    <field name="ZahyouTitle" {box(LEFT, 0, LEFT + LEGEND_LEFT, LINE)} font="{GOTHIC}" size="100" '
                   f'style="bold" align="left"/>')
        if any(c[3] == "Keijyou" for c in cols):
            out.append(f'    <text {box(LEFT + LEGEND_LEFT, 0, LEFT + TABLE_WIDTH, LINE)} font="{MINCHO}" '
                       f'size="{LEGEND_SIZE}" align="left">{escape(SHAPE_LEGEND)}</text>')
    else:
        out.append(f'    <text {box(LEFT, 0, LEFT + 12000, LINE)} font="{GOTHIC}" size="100" style="bold">'
                   f'{escape(STRATA_TITLE)}</text>')
    top, bottom = LINE, 3 * LINE
    out.append(line(LEFT, top, LEFT + TABLE_WIDTH, top, 15))
    out.append(line(LEFT, bottom, LEFT + TABLE_WIDTH, bottom, 10))
    out += grid_lines(cols, top, bottom)
    for x1, x2, head, _stem, _align, _g in cols:
        out.append(f'    <text {box(x1 + PAD, top + PAD, x2 - PAD, bottom - PAD)} font="{MINCHO}" size="{SIZE}" '
                   f'align="center">{escape(head)}</text>')
    out.append("  </page>")
    return out


def row_part(name, cols):
    out = [f'  <page number="{len(PARTS) + 1}" name="{name}">']
    out += grid_lines(cols, 0, LINE)
    out.append(line(LEFT, LINE, LEFT + TABLE_WIDTH, LINE, 5))
    for x1, x2, _head, stem, align, g in cols:
        out.append(f'    <field name="{stem}{g}" {box(x1 + PAD, 20, x2 - PAD, LINE - 20)} font="{MINCHO}" '
                   f'size="{SIZE}" align="{align}"/>')
    out.append("  </page>")
    return out


PARTS = []


def page_form(folder):
    PARTS.clear()
    header = [f'  <page number="1" name="Header">',
              f'    <text {box(LEFT, 0, LEFT + TABLE_WIDTH, 2 * LINE)} font="{GOTHIC}" size="140" style="bold" '
              f'align="center">{escape(HEADER_TEXT)}</text>',
              "  </page>"]
    PARTS.append(header)
    for title, row, group, groups, _stems in TABLES:
        cols = columns(group, groups)
        PARTS.append(title_part(title, cols, title != "TitleTisou"))
        PARTS.append(row_part(row, cols))
    PARTS.append([f'  <page number="{len(PARTS) + 1}" name="UnderLine">',
                  line(LEFT, 0, LEFT + TABLE_WIDTH, 0, 20),
                  "  </page>"])
    # Each part in the order the builder's callers name them.
    order = ["Header", "Title", "TitleEnko", "Gyou", "GyouEnko", "UnderLine", "TitleTisou", "GyouTisou"]
    by_name = {p[0].split('name="')[1].split('"')[0]: p for p in PARTS}
    if sorted(order) != sorted(by_name):
        raise SystemExit(f"parts {sorted(by_name)} are not {sorted(order)}")
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f"<!-- Page form of {REPORT}, written by {TOOL}. -->",
           '<pageform version="1" paper="A4" orientation="landscape">']
    for number, name in enumerate(order, start=1):
        part = list(by_name[name])
        part[0] = f'  <page number="{number}" name="{name}">'
        out += part
    out.append("</pageform>")
    write(os.path.join(folder, "Zahyou2.jfm"), out)


# ---------------------------------------------------------------------------
# Word templates: the same widths in millimetres.

def mm(hundredths):
    text = f"{hundredths / 100:.2f}".rstrip("0").rstrip(".")
    return text


def points(hundredths):
    return f"{hundredths / 100 / 25.4 * 72:.2f}"


INDENT = mm(LEFT - 1500)  # the Word page's left margin is 15 mm


def template(name, body):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f"<!-- Word template source of {REPORT}, written by {TOOL}. -->",
           f'<template font="mincho" size="{SIZE / 10:g}">']
    out += body
    out.append("</template>")
    return name, out


def table_open(cols):
    widths = ",".join(mm(x2 - x1) for x1, x2, *_ in cols)
    return f'  <table widths="{widths}" align="center" size="{SIZE / 10:g}" border="single" line="4">'


def title_template(stem, cols, titled):
    text = escape("#ZahyouTitle#" if titled else STRATA_TITLE)
    if titled and any(c[3] == "Keijyou" for c in cols):
        text += f'<r font="mincho" bold="0" size="{LEGEND_SIZE / 10:g}">　　{escape(SHAPE_LEGEND)}</r>'
    body = [f'  <p font="gothic" bold="1" size="10" indent="{INDENT}" line="{points(LINE)}" before="0" after="0">'
            f"{text}</p>",
            table_open(cols),
            f'    <row height="{mm(2 * LINE)}" exact="1">'
            + "".join(f'<c align="center" valign="center">{escape(head)}</c>' for _x1, _x2, head, *_ in cols)
            + "</row>",
            "  </table>"]
    return template(stem, body)


def row_template(stem, cols):
    body = [table_open(cols),
            f'    <row height="{mm(LINE)}" exact="1">'
            + "".join(f'<c align="{align}" valign="center">#{field}{g}#</c>'
                      for _x1, _x2, _head, field, align, g in cols)
            + "</row>",
            "  </table>"]
    return template(stem, body)


def templates(folder):
    out = [template("Zahyou2_Header",
                    [f'  <p align="center" font="gothic" bold="1" size="14" line="{points(2 * LINE)}" '
                     f'before="0" after="0">{escape(HEADER_TEXT)}</p>'])]
    for title, _row, group, groups, (title_stem, row_stem) in TABLES:
        cols = columns(group, groups)
        out.append(title_template(title_stem, cols, title != "TitleTisou"))
        out.append(row_template(row_stem, cols))
    for name, lines in out:
        write(os.path.join(folder, name + ".xml"), lines)


def main(argv):
    data = argv[1] if len(argv) > 1 else os.path.join("data", "DedezoVovi")
    form_folder = os.path.join(data, "Form")
    sources = os.path.join(data, "form-src")
    os.makedirs(form_folder, exist_ok=True)
    os.makedirs(sources, exist_ok=True)
    page_form(form_folder)
    templates(sources)


if __name__ == "__main__":
    main(sys.argv)

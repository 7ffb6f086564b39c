#!/usr/bin/env python3
"""Writes the page forms of the printed estimate tables (data/DirOrov/Form).

The 32 row forms differ only in a few sizes and fields, so they are made
here from one description rather than kept by hand. Run it after changing a
layout and commit the forms it writes:

    python3 platform/reports/tools/make_estimate_forms.py data/DirOrov/Form

Units are those of the forms: hundredths of a millimetre, sizes in tenths of
a point. The sheet is A4 portrait; the tables run from x 1000 to 20000.
"""
import os
import sys
from xml.sax.saxutils import escape, quoteattr

LEFT, RIGHT = 1000, 20000
ROW_HEIGHT = 700
HEADING_HEIGHT = 800
PAD = 50
MINCHO = "ＭＳ 明朝"
GOTHIC = "ＭＳ ゴシック"

# Column widths of the two table layouts (they add up to 19000).
COST_COLUMNS = [("name", 4400), ("spec", 3400), ("unit", 1000), ("qty", 1900), ("tanka", 2000), ("price1", 2400),
                ("memo", 3900)]
DAY_COLUMNS = [("name", 5000), ("spec", 3300), ("unit", 900), ("qty", 1700), ("tanka", 1500), ("price1", 1500),
               ("price2", 1500), ("memo", 3600)]

COST_HEADINGS = {"name": "名　　称", "spec": "規　　格", "unit": "単位", "qty": "数　量", "tanka": "単　価",
                 "price1": "金　額", "memo": "摘　　要"}
DAY_BREAKDOWN_HEADINGS = dict(COST_HEADINGS, tanka="単位当り日数", price1="施工日数")
CALENDAR_HEADINGS = {"name": "名　　称", "spec": "規　　格", "unit": "単位", "qty": "数　量", "tanka": "単位当り日数",
                     "price1": "施工日数", "price2": "暦日数", "memo": "摘　　要"}


def header(out, orientation="portrait"):
    out.append('<?xml version="1.0" encoding="UTF-8"?>')
    out.append(f'<pageform version="1" paper="A4" orientation="{orientation}">')


def columns_x(columns):
    x = LEFT
    spans = {}
    for key, width in columns:
        spans[key] = (x, x + width)
        x += width
    assert x == RIGHT, x
    return spans


def box(x1, y1, x2, y2):
    return f'box="{x1} {y1} {x2} {y2}"'


def grid_lines(out, columns, top, bottom, width=10):
    spans = columns_x(columns)
    xs = [spans[key][0] for key, _ in columns] + [RIGHT]
    for x in xs:
        lw = 20 if x in (LEFT, RIGHT) else width
        out.append(f'    <line from="{x} {top}" to="{x} {bottom}" width="{lw}"/>')


def write(folder, name, lines):
    with open(os.path.join(folder, name), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def row_form(day, ruby, long_name, long_spec, long_memo):
    columns = DAY_COLUMNS if day else COST_COLUMNS
    size = 90 if day else 105
    small = 65 if day else 70
    spans = columns_x(columns)
    out = []
    header(out)
    out.append('  <page number="1">')
    grid_lines(out, columns, 0, ROW_HEIGHT)
    out.append(f'    <line from="{LEFT} {ROW_HEIGHT}" to="{RIGHT} {ROW_HEIGHT}" width="10"/>')

    def field(name, key, font_size, align="left", x_from=None, x_to=None, y1=PAD, y2=ROW_HEIGHT - PAD, extra=""):
        x1, x2 = spans[key]
        x1 = x_from if x_from is not None else x1 + PAD
        x2 = x_to if x_to is not None else x2 - PAD
        out.append(f'    <field name="{name}" {box(x1, y1, x2, y2)} font="{MINCHO}" size="{font_size}" '
                   f'align="{align}"{extra}/>')

    field("NAME_1", "name", small if long_name else size)
    field("KIKAKU_1", "spec", small if long_spec else size)
    ux1, ux2 = spans["unit"]
    if ruby:
        # The unit's base letters and its superscript beside them ("m" "3").
        field("TAN_1", "unit", size, "right", ux1 + PAD, ux1 + (ux2 - ux1) * 6 // 10)
        field("RUBI_1", "unit", 60, "left", ux1 + (ux2 - ux1) * 6 // 10, ux2 - PAD, 80, 380)
    else:
        field("TAN_1", "unit", size, "center")
    field("RYO_1", "qty", size, "right")
    field("TANKA_1", "tanka", size, "right")
    field("PRICE_1", "price1", size, "right")
    if day:
        field("PRICE_2", "price2", size, "right")
    field("MEMO_1", "memo", small if long_memo else size)
    out.append("  </page>")
    out.append("</pageform>")
    return out


def heading_form(columns, captions):
    spans = columns_x(columns)
    out = []
    header(out)
    out.append('  <page number="1">')
    out.append(f'    <line from="{LEFT} 0" to="{RIGHT} 0" width="20"/>')
    out.append(f'    <line from="{LEFT} {HEADING_HEIGHT}" to="{RIGHT} {HEADING_HEIGHT}" width="10"/>')
    grid_lines(out, columns, 0, HEADING_HEIGHT)
    for key, _ in columns:
        x1, x2 = spans[key]
        caption = captions[key]
        size = 90 if len(caption.encode("cp932")) * 90 * 2540 / 1440 <= (x2 - x1 - 2 * PAD) else 75
        out.append(f'    <text {box(x1 + PAD, 100, x2 - PAD, HEADING_HEIGHT - 100)} font="{GOTHIC}" size="{size}" '
                   f'align="center">{escape(caption)}</text>')
    out.append("  </page>")
    out.append("</pageform>")
    return out


def title_form():
    out = []
    header(out)
    out.append('  <page number="1">')
    out.append(f'    <field name="TITLE" {box(LEFT, 0, RIGHT, 700)} font="{GOTHIC}" size="160" style="bold" '
               f'align="center"/>')
    out.append(f'    <field name="SUBTITLE" {box(LEFT, 700, RIGHT, 1200)} font="{MINCHO}" size="105" align="center"/>')
    out.append(f'    <field name="UtiwakeTitle" {box(LEFT, 1300, 12000, 1900)} font="{GOTHIC}" size="120" '
               f'style="bold" align="left"/>')
    out.append(f'    <field name="ATARI" {box(12000, 1300, RIGHT, 1900)} font="{MINCHO}" size="105" align="right"/>')
    out.append("  </page>")
    out.append("</pageform>")
    return out


def page_form():
    out = []
    header(out)
    out.append('  <page number="1">')
    out.append(f'    <field name="Page" {box(9500, 28400, 11500, 28900)} font="{MINCHO}" size="100" '
               f'align="center" format="- 0 -"/>')
    out.append("  </page>")
    out.append("</pageform>")
    return out


def closing_form():
    out = []
    header(out)
    out.append('  <page number="1">')
    out.append(f'    <line from="{LEFT} 0" to="{RIGHT} 0" width="20"/>')
    out.append(f'    <field name="Comment" {box(LEFT, 100, 12000, 600)} font="{MINCHO}" size="105" align="left"/>')
    out.append("  </page>")
    out.append("</pageform>")
    return out


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "data/DirOrov/Form"
    os.makedirs(folder, exist_ok=True)
    write(folder, "Title.jfm", title_form())
    write(folder, "Page.jfm", page_form())
    write(folder, "Sen.jfm", closing_form())
    write(folder, "RowTitle.jfm", heading_form(COST_COLUMNS, COST_HEADINGS))
    write(folder, "RowTitleDay.jfm", heading_form(COST_COLUMNS, DAY_BREAKDOWN_HEADINGS))
    write(folder, "RowTitleCalenderDay.jfm", heading_form(DAY_COLUMNS, CALENDAR_HEADINGS))
    for day in (False, True):
        for ruby in (False, True):
            for n in (1, 2):
                for s in (1, 2):
                    for m in (1, 2):
                        name = ("Day" if day else "") + ("R" if ruby else "") + f"{n}_{s}_{m}.jfm"
                        write(folder, name, row_form(day, ruby, n == 2, s == 2, m == 2))


if __name__ == "__main__":
    main()

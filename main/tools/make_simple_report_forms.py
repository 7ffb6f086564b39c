#!/usr/bin/env python3
"""Writes the page forms and Word template sources of the simple report
(簡易報告書) of the automatic design: its own pages, the head of page 1 with
the site names and the section picture, and the table of the pattern's
anchor rows on page 2 and after. The design-calculation sections of page 1
are the anchor report's own forms and templates (DividoDova/Form), shared,
not written here.

    python3 main/tools/make_simple_report_forms.py data/DedezoVovi

writes data/DedezoVovi/Form/<name>.jfm and data/DedezoVovi/form-src/<name>.xml
(built into DedezoVovi/Form/<name>.docx by the target factory_templates).
Commit what it writes.

The row pages stack forms down the sheet: after the page-number stamp (top
margin 0) the title form, then one row form per anchor row, each 600 below
the last (the first at 600), then the totals 2540 + 600 below the last
row. So the row form's cells lie 2540 below its origin, the title's column
heads end where row 1 begins (3140) and the totals form starts at its
origin, right under the last row. Page 1 stacks the anchor report's section
forms from 16500 on, so the head of page 1 ends above that; between them it
draws the headings and the sentence the anchor report's Word templates carry
and its page forms leave to the report (the heading form, one line high).

Field names are exactly those the report's builders fill.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "reaction", "tools"))
from report_forms_common import GOTHIC, MINCHO, escape, write  # noqa: E402

TOOL = "main/tools/make_simple_report_forms.py"
REPORT = "the simple report"
LEFT, RIGHT = 1500, 19500

# The row table's columns: left edges, then the right edge.
COLUMNS = [1500, 3500, 7500, 11500, 15500, 19500]
ROW_TOP, ROW_HEIGHT = 2540, 600       # the row form's cells
HEAD_TOP = 1940                       # the column heads, down to ROW_TOP + ROW_HEIGHT
TOTAL_HEIGHT = 650


def box(x1, y1, x2, y2):
    return f'box="{x1} {y1} {x2} {y2}"'


def text(x1, y1, x2, y2, value, size=105, font=MINCHO, align="center", bold=False):
    style = ' style="bold"' if bold else ""
    return (f'    <text {box(x1, y1, x2, y2)} font="{font}" size="{size}"{style} align="{align}" '
            f'valign="middle">{escape(value)}</text>')


def field(name, x1, y1, x2, y2, size=105, align="right", fmt=None, lines=1):
    extra = f' format="{fmt}"' if fmt else ""
    if lines > 1:
        extra += f' lines="{lines}"'
    return (f'    <field name="{escape(name)}" {box(x1, y1, x2, y2)} font="{MINCHO}" size="{size}" '
            f'align="{align}" valign="middle"{extra}/>')


def line(x1, y1, x2, y2, width=10):
    return f'    <line from="{x1} {y1}" to="{x2} {y2}" width="{width}"/>'


def form(folder, name, body):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<!-- Page form of {REPORT}, written by {TOOL}. -->',
           '<pageform version="1" paper="A4" orientation="portrait">',
           '  <page number="1">']
    out += body
    out += ['  </page>', '</pageform>']
    write(os.path.join(folder, name + ".jfm"), out)


def template(folder, name, body):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<!-- Word template source of {REPORT}, written by {TOOL}. -->',
           '<template font="mincho" size="10.5">']
    out += body
    out.append('</template>')
    write(os.path.join(folder, name + ".xml"), out)


# ---------------------------------------------------------------------------
# Page 1: the title, the site and the section picture.

TITLE = "簡　易　報　告　書"
SITE_ROWS = [("地区名", 2200), ("測線名", 2900), ("備考", 3600)]
SITE_LABEL_RIGHT = 4500
PICTURE_TOP, PICTURE_BOTTOM = 5300, 16300


def page1_form():
    body = [text(LEFT, 1000, RIGHT, 1900, TITLE, size=180, font=GOTHIC, bold=True)]
    top, bottom = SITE_ROWS[0][1], SITE_ROWS[-1][1] + 700
    body.append(f'    <box {box(LEFT, top, RIGHT, bottom)} width="15"/>')
    body.append(line(SITE_LABEL_RIGHT, top, SITE_LABEL_RIGHT, bottom))
    for label, y in SITE_ROWS:
        if y != top:
            body.append(line(LEFT, y, RIGHT, y))
        body.append(text(LEFT, y, SITE_LABEL_RIGHT, y + 700, label))
        # one line each, in the middle of its row: the longest remark the
        # anchor record holds (70 bytes, 12347 wide at 10.5 pt) fits the
        # field (a field of two rows set a short remark on the row's top edge)
        body.append(field(label, SITE_LABEL_RIGHT + 200, y + 50, RIGHT - 200, y + 650, size=105, align="left"))
    body.append(text(LEFT, 4500, RIGHT, 5100, "■ 地形図（アンカー配置）", size=110, font=GOTHIC, align="left",
                     bold=True))
    body.append(f'    <box {box(LEFT, PICTURE_TOP, RIGHT, PICTURE_BOTTOM)} width="10"/>')
    body.append(f'    <imagefield name="IMAGE" {box(LEFT + 100, PICTURE_TOP + 100, RIGHT - 100, PICTURE_BOTTOM - 100)}/>')
    return body


def page1_template():
    # Spacing kept tight: page 1 holds the longest method (the repeated
    # injection's criteria and its legend) with the section picture.
    body = [f'  <p align="center" size="16" bold="1" font="gothic" after="2">{TITLE}</p>',
            '  <table widths="30,150" border="single" line="6">']
    for label, _ in SITE_ROWS:
        body.append(f'    <row height="5.5"><c align="center" valign="center" shade="F2F2F2">{label}</c>'
                    f'<c valign="center">#{label}#</c></row>')
    body.append('  </table>')
    body.append('  <p font="gothic" bold="1" size="11" before="3" after="1">■ 地形図（アンカー配置）</p>')
    body.append('  <p align="center" after="0">#IMAGE#</p>')
    return body


# The heading over a section of page 1 as the anchor report's own headings
# stand ("■ 計算結果"), or a sentence under a section's values as they stand.
HEADING_HEIGHT = 500


def heading_form():
    return [f'    <field name="見出し" {box(1000, 0, 20000, HEADING_HEIGHT)} font="{GOTHIC}" size="105" '
            f'align="left" valign="middle"/>',
            field("文", LEFT, 0, 20000, HEADING_HEIGHT - 50, size=100, align="left")]


# ---------------------------------------------------------------------------
# Page 2 and after: the anchor rows of the pattern.

ROW_TITLE = "アンカー長一覧表"
HEADS = [("段", ""), ("自由長", "lf (m)"), ("アンカー体長", "La (m)"), ("アンカー長", "L (m)"),
         ("すべり面勾配", "θ (°)")]
# (field, picture) per column; the builders hand the rounded numbers.
ROW_FIELDS = [("dansu", "0"), ("jiyuutyou", "0.00"), ("teityakutyou", "0.0"), ("Anc_tyou", "0.00"),
              ("suberi_koubai", "0.00")]
TOTAL_FIELDS = [("jiyuutyou_kei", "0.00"), ("teityakutyou_kei", "0.0"), ("Anc_tyou_kei", "0.00")]
# The rows a table page holds.
PAGE_ROWS = 37


def row_title_form():
    top, bottom = HEAD_TOP, ROW_TOP + ROW_HEIGHT
    body = [text(LEFT, 800, RIGHT, 1600, ROW_TITLE, size=160, font=GOTHIC, bold=True),
            f'    <box {box(LEFT, top, RIGHT, bottom)} width="15"/>']
    for x in COLUMNS[1:-1]:
        body.append(line(x, top, x, bottom))
    middle = (top + bottom) // 2
    for i, (head, unit) in enumerate(HEADS):
        x1, x2 = COLUMNS[i], COLUMNS[i + 1]
        if unit:
            body.append(text(x1, top + 50, x2, middle, head, size=95))
            body.append(text(x1, middle, x2, bottom - 50, unit, size=95))
        else:
            body.append(text(x1, top, x2, bottom, head, size=95))
    return body


def row_form():
    top, bottom = ROW_TOP, ROW_TOP + ROW_HEIGHT
    body = [line(x, top, x, bottom, 15 if x in (COLUMNS[0], COLUMNS[-1]) else 10) for x in COLUMNS]
    body.append(line(LEFT, bottom, RIGHT, bottom, 5))
    for i, (name, picture) in enumerate(ROW_FIELDS):
        x1, x2 = COLUMNS[i], COLUMNS[i + 1]
        align = "center" if name == "dansu" else "right"
        body.append(field(name, x1 + 150, top + 50, x2 - 300, bottom - 50, size=100, align=align, fmt=picture))
    return body


def total_form():
    body = [f'    <box {box(LEFT, 0, RIGHT, 2 * TOTAL_HEIGHT)} width="15"/>',
            line(LEFT, 0, RIGHT, 0, 30),
            line(LEFT, TOTAL_HEIGHT, RIGHT, TOTAL_HEIGHT)]
    for x in COLUMNS[1:-1]:
        body.append(line(x, 0, x, TOTAL_HEIGHT))
    body.append(line(COLUMNS[-2], TOTAL_HEIGHT, COLUMNS[-2], 2 * TOTAL_HEIGHT))
    body.append(text(COLUMNS[0], 0, COLUMNS[1], TOTAL_HEIGHT, "合計", size=100))
    for i, (name, picture) in enumerate(TOTAL_FIELDS, start=1):
        body.append(field(name, COLUMNS[i] + 100, 50, COLUMNS[i + 1] - 300, TOTAL_HEIGHT - 50, size=100,
                          fmt=picture))
    # the mean slip-surface gradient as the section window's grid shows it
    body.append(field("suberi_koubai_kei", COLUMNS[4] + 100, 50, COLUMNS[5] - 300, TOTAL_HEIGHT - 50, size=100))
    body.append(text(COLUMNS[0], TOTAL_HEIGHT, COLUMNS[4] - 200, 2 * TOTAL_HEIGHT, "平均すべり面勾配の算出方法",
                     size=95, align="right"))
    body.append(field("koubai_moji", COLUMNS[4] + 100, TOTAL_HEIGHT + 50, COLUMNS[5] - 700,
                      2 * TOTAL_HEIGHT - 50, size=95, align="center"))
    body.append(field("※", COLUMNS[5] - 650, TOTAL_HEIGHT + 50, COLUMNS[5] - 150, 2 * TOTAL_HEIGHT - 50, size=95,
                      align="left"))
    body.append(field("setumei", LEFT, 2 * TOTAL_HEIGHT + 150, RIGHT, 2 * TOTAL_HEIGHT + 750, size=95,
                      align="left"))
    return body


def rows_template():
    widths = ",".join(str((COLUMNS[i + 1] - COLUMNS[i]) // 100) for i in range(len(COLUMNS) - 1))
    body = [f'  <p align="center" size="16" bold="1" font="gothic" after="8">{ROW_TITLE}</p>',
            f'  <table widths="{widths}" align="center" border="single" line="6" size="10">']
    heads = []
    for head, unit in HEADS:
        if unit:
            heads.append(f'<c align="center" valign="center" shade="F2F2F2"><p align="center">{escape(head)}</p>'
                         f'<p align="center">{escape(unit)}</p></c>')
        else:
            heads.append(f'<c align="center" valign="center" shade="F2F2F2">{escape(head)}</c>')
    body.append(f'    <row height="10" header="1">{"".join(heads)}</row>')
    # The data rows from row 2 on, one per anchor row of the page; the two
    # rows after them are the totals and the mean gradient's method, which a
    # page that continues removes; the page with the totals drops the data
    # rows it leaves empty.
    empty = '<c align="center" valign="center"></c>' + '<c align="right" valign="center"></c>' * 4
    for _ in range(PAGE_ROWS):
        body.append(f'    <row height="5.5" exact="1">{empty}</row>')
    body.append('    <row height="6"><c align="center" valign="center">合計</c>'
                '<c align="right" valign="center">#jiyuutyou_kei#</c>'
                '<c align="right" valign="center">#teityakutyou_kei#</c>'
                '<c align="right" valign="center">#Anc_tyou_kei#</c>'
                '<c align="right" valign="center">#suberi_koubai_kei#</c></row>')
    body.append('    <row height="6"><c span="4" align="right" valign="center">平均すべり面勾配の算出方法</c>'
                '<c align="center" valign="center">#koubai_moji##※#</c></row>')
    body.append('  </table>')
    body.append('  <p size="9" before="3">#setumei#</p>')
    return body


def main(argv):
    data = argv[1] if len(argv) > 1 else "data/DedezoVovi"
    form_folder = os.path.join(data, "Form")
    sources = os.path.join(data, "form-src")
    os.makedirs(form_folder, exist_ok=True)
    os.makedirs(sources, exist_ok=True)
    form(form_folder, "簡易報告書1", page1_form())
    form(form_folder, "簡易報告書見出し", heading_form())
    form(form_folder, "簡易報告書2タイトル", row_title_form())
    form(form_folder, "簡易報告書2枠", row_form())
    form(form_folder, "簡易報告書2合計", total_form())
    template(sources, "簡易報告書1", page1_template())
    template(sources, "簡易報告書2", rows_template())


if __name__ == "__main__":
    main(sys.argv)

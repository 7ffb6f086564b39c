#!/usr/bin/env python3
"""Writes the placement-range sheets of the reaction bodies (設置範囲): the
page forms data/DedezoVovi/Form/設置範囲1.jfm ... 設置範囲4.jfm with the
maintenance-cost column and 設置範囲1_1.jfm ... 設置範囲4_1.jfm without it
(A4 landscape), and the sources of their Word templates
data/DedezoVovi/form-src/<the same names>.xml (built into
DedezoVovi/Form/<name>.docx by the build; A4 landscape as the printed
sheets, which the Word run gives the document).

Each sheet is described once here, as its table's columns, and written both
ways. Sheet 1 is the crib frames and the continuous plate, 2 the blocks, 3
the precast products, 4 GRASP. Every range field is its label followed by
the range number 1 .. 10; the totals row carries the cost fields numbered 11.
Run it after changing a sheet and commit what it writes:

    python3 main/tools/make_range_report_forms.py data/DedezoVovi
"""
import os
import sys
from xml.sax.saxutils import escape

MINCHO = "ＭＳ 明朝"
GOTHIC = "ＭＳ ゴシック"
TOOL = "main/tools/make_range_report_forms.py"
RANGES = 10
TOTALS = 11

# A column: the field label (None for the range number), the upper and the
# lower heading (equal: one heading over both rows), its weight in the
# table's width and how its value stands.
class Col:
    def __init__(self, label, upper, lower, weight, align="right"):
        self.label = label
        self.upper = upper
        self.lower = lower
        self.weight = weight
        self.align = align


def spans():
    return Col("縦スパン数", "縦スパン数", "縦スパン数", 15, "center")


def costs(maintenance):
    group = "概算工事費（円）"
    cols = [Col("アンカー概算工費", group, "アンカー", 24), Col("反力体概算工費", group, "反力体", 24)]
    if maintenance:
        cols.append(Col("維持概算工費", group, "維持管理", 24))
    cols.append(Col("概算工費合計", group, "合計", 26))
    return cols


def angles():
    return [Col("のり面勾配", "のり面勾配（°）", "のり面勾配（°）", 15),
            Col("取付角", "アンカー取付角（°）", "アンカー取付角（°）", 17)]


def rebar(upper="主鉄筋"):
    return [Col("主鉄筋", upper, "呼び径", 14, "center"), Col("本数", upper, "本数", 11)]


def stirrups():
    return [Col("スターラップ", "スターラップ", "呼び径", 14, "center"),
            Col("間隔", "スターラップ", "間隔（mm）", 14)]


def sheet_columns(sheet, maintenance):
    number = [Col(None, "範囲", "範囲", 9, "center")]
    if sheet == 1:
        body = [spans(), Col("上張出長", "上張出長（m）", "上張出長（m）", 16),
                Col("下張出長", "下張出長（m）", "下張出長（m）", 16), Col("梁幅", "梁幅（mm）", "梁幅（mm）", 14),
                Col("部材高", "梁高（mm）", "梁高（mm）", 14)] + rebar() + stirrups()
    elif sheet == 2:
        body = [spans(), Col("縦長", "縦長（m）", "縦長（m）", 16), Col("横幅", "横幅（m）", "横幅（m）", 16),
                Col("梁幅", "梁幅（mm）", "梁幅（mm）", 14), Col("部材高", "部材高（mm）", "部材高（mm）", 14)] \
            + rebar() + stirrups()
    elif sheet == 3:
        body = [spans(), Col("縦長", "縦長（m）", "縦長（m）", 16), Col("横幅", "横幅（m）", "横幅（m）", 16),
                Col("規格名", "規格名", "規格名", 62, "left")]
    else:
        body = [spans(), Col("上張出長", "RC受圧板", "辺長（m）", 16), Col("下張出長", "RC受圧板", "厚さ（m）", 16),
                Col("梁幅", "ベースプレート", "辺長（mm）", 16), Col("部材高", "ベースプレート", "厚さ（mm）", 16)] \
            + rebar("鉄筋")
    return number + body + angles() + costs(maintenance)


def form_name(sheet, maintenance):
    return f"設置範囲{sheet}" if maintenance else f"設置範囲{sheet}_1"


KIND = {1: "のり枠・連続板", 2: "ブロック", 3: "プレキャスト製品", 4: "GRASP"}


def groups(cols):
    """Runs of neighbouring columns under one upper heading: (first, last)."""
    out = []
    i = 0
    while i < len(cols):
        j = i
        while j + 1 < len(cols) and cols[j + 1].upper == cols[i].upper and cols[i].upper != cols[i].lower:
            j += 1
        out.append((i, j))
        i = j + 1
    return out


def first_cost(cols):
    return next(i for i, c in enumerate(cols) if c.label == "アンカー概算工費")


# ---------------------------------------------------------------------------
# Page forms: hundredths of a millimetre on A4 landscape (29700 x 21000).

LEFT, RIGHT = 1300, 28400
TABLE_TOP = 5000
HEAD_ROW = 650
ROW = 1000
SIZE = 90


def b(x1, y1, x2, y2):
    return f'box="{x1} {y1} {x2} {y2}"'


def text(x1, y1, x2, y2, t, size=SIZE, font=MINCHO, align="center", bold=False, valign="middle"):
    style = ' style="bold"' if bold else ""
    v = f' valign="{valign}"' if valign != "middle" else ""
    return (f'    <text {b(x1, y1, x2, y2)} font="{font}" size="{size}"{style} align="{align}"{v}>'
            f'{escape(t)}</text>')


def width_of(t, size):
    return -(-len(t.encode("cp932")) * size * 2540 // 1440)


def field(name, x1, y1, x2, y2, size=SIZE, align="right"):
    return f'    <field name="{escape(name)}" {b(x1, y1, x2, y2)} font="{MINCHO}" size="{size}" align="{align}"/>'


def line(x1, y1, x2, y2, width=10):
    return f'    <line from="{x1} {y1}" to="{x2} {y2}" width="{width}"/>'


def edges(cols):
    total = sum(c.weight for c in cols)
    xs = [LEFT]
    run = 0
    for c in cols:
        run += c.weight
        xs.append(LEFT + round((RIGHT - LEFT) * run / total))
    return xs


def form(sheet, maintenance):
    cols = sheet_columns(sheet, maintenance)
    xs = edges(cols)
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<!-- Page form of the placement-range sheet {sheet} ({KIND[sheet]}), '
           f'{"with" if maintenance else "without"} the maintenance cost; written by {TOOL}. -->',
           '<pageform version="1" paper="A4" orientation="landscape">',
           '  <page number="1">']
    out.append(text(LEFT, 900, RIGHT, 1700, "反力体設置範囲別一覧表", 180, GOTHIC, bold=True))
    out.append(field("タイトル", 8000, 1800, 21700, 2500, 120, "center"))
    # the anchor's design values
    y = 3000
    x = LEFT
    for label, name, unit in (("アンカー水平間隔", "アンカー水平間隔", "(m)"), ("縦間隔", "縦間隔", "(m)"),
                              ("設計アンカー力", "設計アンカー力", "(kN/本)"), ("アンカー傾角", "アンカー傾角", "(°)")):
        w = 370 + 185 * len(label.encode("cp932"))
        out.append(text(x, y, x + w, y + 600, label, 105, align="left"))
        x += w
        out.append(field(name, x, y, x + 1700, y + 600, 105))
        x += 1800
        out.append(text(x, y, x + 1500, y + 600, unit, 105, align="left"))
        x += 1900
    out.append(line(LEFT, y + 650, x - 400, y + 650, 5))
    y = 3900
    out.append(field("取付制限値", LEFT, y, LEFT + 12000, y + 600, 105, "left"))
    if sheet == 3:
        out.append(field("SemiSquerComment", LEFT + 13000, y, RIGHT, y + 600, 105, "left"))

    # the table: two heading rows, ten ranges, the totals
    head_mid = TABLE_TOP + HEAD_ROW
    body_top = TABLE_TOP + 2 * HEAD_ROW
    totals_top = body_top + RANGES * ROW
    bottom = totals_top + ROW
    cost = first_cost(cols)
    out.append(f'    <box {b(LEFT, TABLE_TOP, RIGHT, bottom)} width="20"/>')
    for first, last in groups(cols):
        c = cols[first]
        if first == last and c.upper == c.lower:
            x1, x2 = xs[first] + 30, xs[first + 1] - 30
            # a heading too wide for its column puts its unit on the second row
            if width_of(c.upper, 80) > x2 - x1 and "（" in c.upper:
                cut = c.upper.index("（")
                out.append(text(x1, TABLE_TOP, x2, head_mid, c.upper[:cut], 80, valign="bottom"))
                out.append(text(x1, head_mid, x2, body_top, c.upper[cut:], 80, valign="top"))
            else:
                out.append(text(x1, TABLE_TOP, x2, body_top, c.upper, 80))
            continue
        out.append(text(xs[first] + 30, TABLE_TOP, xs[last + 1] - 30, head_mid, c.upper, 80))
        out.append(line(xs[first], head_mid, xs[last + 1], head_mid))
        for i in range(first, last + 1):
            out.append(text(xs[i] + 30, head_mid, xs[i + 1] - 30, body_top, cols[i].lower, 80))
            if i > first:
                out.append(line(xs[i], head_mid, xs[i], bottom if i >= cost else totals_top))
        if first > 0:
            out.append(line(xs[first], TABLE_TOP, xs[first], bottom if first >= cost else totals_top))
    for first, last in groups(cols):
        if first > 0 and first == last and cols[first].upper == cols[first].lower:
            out.append(line(xs[first], TABLE_TOP, xs[first], bottom if first >= cost else totals_top))
    out.append(line(LEFT, body_top, RIGHT, body_top, 15))
    for r in range(1, RANGES + 1):
        top = body_top + (r - 1) * ROW
        if r > 1:
            out.append(line(LEFT, top, RIGHT, top, 5))
        for i, c in enumerate(cols):
            x1, x2 = xs[i] + 150, xs[i + 1] - 150
            if c.label is None:
                out.append(text(x1, top, x2, top + ROW, str(r)))
            else:
                out.append(field(f"{c.label}{r}", x1, top + 100, x2, top + ROW - 100, SIZE, c.align))
    out.append(line(LEFT, totals_top, RIGHT, totals_top, 15))
    out.append(text(LEFT, totals_top, xs[cost], totals_top + ROW, "合　　計", 105))
    for i in range(cost, len(cols)):
        out.append(field(f"{cols[i].label}{TOTALS}", xs[i] + 150, totals_top + 100, xs[i + 1] - 150,
                         totals_top + ROW - 100))
    out.append("  </page>")
    out.append("</pageform>")
    return out


# ---------------------------------------------------------------------------
# Word template sources: millimetres on A4 landscape, the printed table's
# 271 mm between the margins.

WORD_WIDTH = 271
WORD_SIZE = 7            # the table's points
WORD_MARGIN_MM = 1.0     # the templates' cell margin on either side
WORD_SLACK_MM = 0.4      # what the word processors add beside a line
WORD_BREAKS = ("（", "取付")  # where a heading too wide for its cell goes on


def word_width_mm(t):
    return len(t.encode("cp932")) * WORD_SIZE * 25.4 / 72 / 2


def word_lines(t, cell_mm):
    """The heading's lines in a cell of `cell_mm`: whole when it fits, else
    broken before its unit and then before the next mark of WORD_BREAKS, so
    that no word is cut ("アン" / "カー取" / "付角")."""
    room = cell_mm - 2 * WORD_MARGIN_MM - WORD_SLACK_MM
    lines = [t]
    for mark in WORD_BREAKS:
        broken = []
        for line in lines:
            if word_width_mm(line) > room and mark in line[1:]:
                cut = line.index(mark, 1)
                broken += [line[:cut], line[cut:]]
            else:
                broken.append(line)
        lines = broken
    for line in lines:
        if word_width_mm(line) > room:
            raise SystemExit(f"heading {t}: '{line}' does not fit its Word cell of {cell_mm} mm")
    return lines


def word_heading(t, cell_mm):
    return "<br/>".join(escape(line) for line in word_lines(t, cell_mm))


def template(sheet, maintenance):
    cols = sheet_columns(sheet, maintenance)
    total = sum(c.weight for c in cols)
    widths = [round(WORD_WIDTH * c.weight / total, 1) for c in cols]
    cost = first_cost(cols)
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<!-- Word template source of the placement-range sheet {sheet} ({KIND[sheet]}), '
           f'{"with" if maintenance else "without"} the maintenance cost; written by {TOOL}. -->',
           '<template font="mincho" size="10.5">',
           '  <p align="center" size="16" bold="1" font="gothic" after="2">反力体設置範囲別一覧表</p>',
           '  <p align="center" size="12" after="8">#タイトル#</p>',
           '  <p size="10">アンカー水平間隔 #アンカー水平間隔# (m)　縦間隔 #縦間隔# (m)　'
           '設計アンカー力 #設計アンカー力# (kN/本)　アンカー傾角 #アンカー傾角# (°)</p>',
           '  <p size="10">#取付制限値#</p>']
    if sheet == 3:
        out.append('  <p size="10">#SemiSquerComment#</p>')
    out.append('  <p size="6"></p>')
    out.append(f'  <table widths="{",".join(f"{w:g}" for w in widths)}" align="center" size="7" '
               f'border="single" line="6">')
    upper = []
    lower = []
    for first, last in groups(cols):
        c = cols[first]
        if first == last and c.upper == c.lower:
            upper.append(f'<c align="center" valign="bottom" bottom="none">{word_heading(c.upper, widths[first])}</c>')
            lower.append('<c align="center" top="none"></c>')
            continue
        span = f' span="{last - first + 1}"' if last > first else ""
        upper.append(f'<c{span} align="center">{word_heading(c.upper, sum(widths[first:last + 1]))}</c>')
        for i in range(first, last + 1):
            lower.append(f'<c align="center">{word_heading(cols[i].lower, widths[i])}</c>')
    out.append(f'    <row height="5" header="1">{"".join(upper)}</row>')
    out.append(f'    <row height="5" header="1">{"".join(lower)}</row>')
    for r in range(1, RANGES + 1):
        cells = []
        for c in cols:
            if c.label is None:
                cells.append(f'<c align="center" valign="center">{r}</c>')
            else:
                cells.append(f'<c align="{c.align}" valign="center">#{escape(c.label)}{r}#</c>')
        out.append(f'    <row height="7">{"".join(cells)}</row>')
    cells = [f'<c span="{cost}" align="center" valign="center">合　　計</c>']
    for c in cols[cost:]:
        cells.append(f'<c align="right" valign="center">#{escape(c.label)}{TOTALS}#</c>')
    out.append(f'    <row height="7">{"".join(cells)}</row>')
    out.append('  </table>')
    out.append('</template>')
    return out


def write(path, lines):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def main(argv):
    data = argv[1] if len(argv) > 1 else "data/DedezoVovi"
    forms = os.path.join(data, "Form")
    sources = os.path.join(data, "form-src")
    os.makedirs(forms, exist_ok=True)
    os.makedirs(sources, exist_ok=True)
    for sheet in (1, 2, 3, 4):
        for maintenance in (True, False):
            name = form_name(sheet, maintenance)
            write(os.path.join(forms, name + ".jfm"), form(sheet, maintenance))
            write(os.path.join(sources, name + ".xml"), template(sheet, maintenance))


if __name__ == "__main__":
    main(sys.argv)

"""The page forms and Word templates of the cost list (工事費一覧表).

Writes into the data folder the command line names (data/DedezoVovi by
default):
    Form/List_Header.jfm            the header list of page 1
    Form/List_Title_<f>[0][_Day].jfm   the table headings, per family f
                                    (Genba, GRASP, Niji), without maintenance
                                    works ("0") and with construction days
    Form/List_Row_<f>[0][_Day].jfm  one line of the table
    Form/List_EndLine_Genba.jfm, Form/List_EndLine_Niji.jfm
                                    the rule that closes the table
    Form/ページ.jfm, Form/PageNo.jfm the page-number stamps
    form-src/List_Header.xml, form-src/List_Title_*.xml
                                    the Word templates' sources (built into
                                    Form/*.docx by the build)

The forms are A4 landscape. The pages are stacked as the builder draws
them: the title at its top margin, each row one step of 520 below the one
before (the first one step below the title), the end line at the last row.
So the title's headings end where the first row's line begins: every row
form draws its line ROW_OFFSET below its own top. Page-form units are
hundredths of a millimetre, sizes tenths of a point.

One column model per family and option gives both the page forms and the
Word title templates, so the printed and the Word list show the same
headings; the Word title's table has five heading rows and its data row at
row 6.
"""
import math
import os
import sys
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "reaction", "tools"))
import report_forms_common as common  # noqa: E402

TOOL = "main/tools/make_cost_report_forms.py"
REPORT = "the cost list"
MINCHO = common.MINCHO
GOTHIC = common.GOTHIC

SHEET_W, SHEET_H = 29700, 21000
LEFT, RIGHT = 1000, 28700
HEAD_TOP = 1000          # the headings' top inside the title form
HEAD_ROW = 480           # one heading row
HEAD_ROWS = 5            # the Word table's data row is row 6
ROW_STEP = 520           # the builder's step from one row to the next
ROW_OFFSET = HEAD_TOP + HEAD_ROWS * HEAD_ROW - ROW_STEP
HEAD_SIZE = 70
ROW_SIZE = 80
TABLE_MM = 277.0         # the Word page's width inside its 10 mm margins
WORD_CELL_MARGIN_MM = 1.0  # the templates' cell margin on either side
WORD_SLACK_MM = 0.4        # what LibreOffice and Word add beside a line


def width_of(text, size):
    return math.ceil(len(text.encode("cp932")) * size * 2540 / 1440)


# ---------------------------------------------------------------------------
# The column model.

class Col:
    """One column: its weight, its heading lines (rows below its group
    labels), the fields of its row form and, for a column without a value, a
    fixed text in every row."""

    def __init__(self, key, weight, lines, fields=(), fixed=None, align="right"):
        self.key = key
        self.weight = weight
        self.lines = lines
        self.fields = list(fields)
        self.fixed = fixed
        self.align = align


def fld(name):
    return ("field", name)


UNIT = ("unit",)


def form_only(item):
    return ("formonly", item)


def first_columns():
    return [
        Col("no", 6, ["番号"], ["番号"], align="center"),
        Col("dan", 6, ["段数", "(段)"], ["DAN"], align="center"),
        Col("sui", 8, ["水平間隔", "a", "(m)"], ["SUI"]),
        Col("kaku", 7, ["傾角", "α", "(°)"], ["kaku"]),
        Col("td", 10, ["設計", "アンカー力", "Td", "(kN/本)"], ["Td_SI"]),
        Col("anchor8", 14, ["テンドン", "規格"], ["ANCHOR8"], align="center"),
        Col("kettei", 8, ["アンカー", "体長", "La", "(m)"], ["kettei"]),
    ]


def section_columns():
    return [
        Col("jiyuu", 8, ["自由長", "lf", "(m)"], ["danmen_jiyuu"]),
        Col("teityaku", 9, ["アンカー", "体長", "La", "(m)"], ["danmen_teityaku"]),
        Col("anchor", 10, ["アンカー長", "L", "(m)"], ["danmen_anchor"]),
    ]


def body_columns(family):
    if family == "Genba":
        return [
            Col("tate", 8, [fld("TateTitle"), "(m)"], ["han_Tate"]),
            Col("yoko", 8, [fld("YokoTitle"), "(m)"], ["han_Yoko"]),
            Col("section", 16, ["断面", "(mm)"], ["han_Atusa", "ba", "Haba", "han_suu_2"], align="center"),
            Col("suu", 13, ["数量", UNIT], ["han_suu", "ba2"]),
        ]
    if family == "GRASP":
        return [
            Col("rc", 15, ["RC受圧板"], ["RC"], align="center"),
            Col("bp", 15, ["ベース", "プレート"], ["BP"], align="center"),
            Col("suu", 13, ["数量", "(基)"], ["han_suu", "ba2"]),
        ]
    return [
        Col("kikaku", 28, ["呼び名", form_only(fld("TateTitle")), form_only(fld("YokoTitle"))], ["KikakuName"],
            align="center"),
        Col("suu", 13, ["数量", UNIT], ["han_suu", "ba2"]),
    ]


class Layout:
    """The columns of one family and option, with the heading blocks."""

    def __init__(self, family, maintenance, days):
        self.family = family
        self.maintenance = maintenance
        self.days = days
        suffix = ("" if maintenance else "0") + ("_Day" if days else "")
        self.name = family + suffix
        cols = first_columns()
        # blocks: (first row, last row, first column, last column, lines)
        blocks = [(0, HEAD_ROWS - 1, i, i, c.lines) for i, c in enumerate(cols)]

        def add(columns, r0):
            start = len(cols)
            for c in columns:
                blocks.append((r0, HEAD_ROWS - 1, len(cols), len(cols), c.lines))
                cols.append(c)
            return start, len(cols) - 1

        if not days:
            a, b = add(section_columns(), 1)
            blocks.append((0, 0, a, b, ["1断面当り"]))
        cost_start = len(cols)
        anchor = [Col("an_anchor", 10, ["アンカー長", "(m)"], ["an_anchor"]),
                  Col("an_kingaku", 9, ["金額", "(千円)"], ["an_kingaku"])]
        if days:
            anchor.append(Col("ancday", 8, ["施工日数", "(日)"], ["AncDay"]))
        a, b = add(anchor, 2)
        blocks.append((1, 1, a, b, ["アンカー工"]))
        body = body_columns(family) + [Col("han_kingaku", 9, ["金額", "(千円)"], ["han_kingaku"])]
        if days:
            body.append(Col("handay", 8, ["施工日数", "(日)"], ["HanDay"]))
        a, b = add(body, 2)
        blocks.append((1, 1, a, b, ["反力体工"]))
        if maintenance:
            add([Col("iji", 10, ["維持管理", "金額", "(千円)"], ["Iji_kingaku"])], 1)
        else:
            add([Col("iji", 10, ["維持管理", "(含まない)"], fixed="－", align="center")], 1)
        if days:
            a, b = add([Col("goukei", 11, ["金額", "(千円)"], ["goukei"]),
                        Col("totalday", 8, ["施工日数", "(日)"], ["TotalDay"])], 2)
            blocks.append((1, 1, a, b, ["合計"]))
        else:
            add([Col("goukei", 11, ["合計", "金額", "(千円)"], ["goukei"])], 1)
        blocks.append((0, 0, cost_start, len(cols) - 1, ["参考工事費（10.0m当り）"]))
        self.cols = cols
        self.blocks = blocks
        total = sum(c.weight for c in cols)
        # column edges on the page (hundredths of a mm) and widths in Word (mm)
        self.edges = [LEFT]
        run = 0
        for c in cols:
            run += c.weight
            self.edges.append(LEFT + round((RIGHT - LEFT) * run / total))
        self.mm = [round((self.edges[i + 1] - self.edges[i]) / 100, 2) for i in range(len(cols))]
        self.check_blocks()
        self.check_word_headings()

    def check_blocks(self):
        cover = {}
        for r0, r1, c0, c1, lines in self.blocks:
            if len(lines) > r1 - r0 + 1:
                raise SystemExit(f"{self.name}: heading block {lines} has more lines than rows")
            for r in range(r0, r1 + 1):
                for c in range(c0, c1 + 1):
                    if (r, c) in cover:
                        raise SystemExit(f"{self.name}: heading cell {r},{c} covered twice")
                    cover[(r, c)] = True
        if len(cover) != HEAD_ROWS * len(self.cols):
            raise SystemExit(f"{self.name}: heading cells left uncovered")

    def check_word_headings(self):
        # Word keeps 1 mm on either side of a cell's text: a heading line
        # wider than what is left breaks inside its word ("アンカー" / "長").
        for r0, r1, c0, c1, lines in self.blocks:
            room = sum(self.mm[c0:c1 + 1]) - 2 * WORD_CELL_MARGIN_MM - WORD_SLACK_MM
            for item in lines:
                if isinstance(item, str) and width_of(item, HEAD_SIZE) / 100 > room:
                    raise SystemExit(f"{self.name}: heading {item} does not fit its Word cell")

    @staticmethod
    def placed(r0, r1, lines):
        """(row, line) pairs: the lines centred in the block's rows."""
        pad = (r1 - r0 + 1 - len(lines)) // 2
        return [(r0 + pad + j, line) for j, line in enumerate(lines)]


LAYOUTS = [Layout(f, m, d) for f in ("Niji", "GRASP", "Genba") for m in (True, False) for d in (False, True)]


# ---------------------------------------------------------------------------
# Page forms.

def box(x1, y1, x2, y2):
    return f'box="{x1} {y1} {x2} {y2}"'


def form_file(name, pages):
    """`pages`: (part name or "", lines) of each part."""
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<!-- Page form of {REPORT}, written by {TOOL}. -->',
           '<pageform version="1" paper="A4" orientation="landscape">']
    for number, (part, lines) in enumerate(pages, start=1):
        named = f' name="{escape(part)}"' if part else ""
        out.append(f'  <page number="{number}"{named}>')
        out += lines
        out.append("  </page>")
    out.append("</pageform>")
    return out


def text(x1, y1, x2, y2, value, size=HEAD_SIZE, align="center", font=MINCHO, bold=False):
    if width_of(value, size) > x2 - x1:
        raise SystemExit(f"text too wide for its box: {value}")
    style = ' style="bold"' if bold else ""
    return (f'    <text {box(x1, y1, x2, y2)} font="{font}" size="{size}"{style} align="{align}">'
            f'{escape(value)}</text>')


def field(name, x1, y1, x2, y2, size=ROW_SIZE, align="right", fmt=None):
    extra = f' format="{escape(fmt)}"' if fmt else ""
    return (f'    <field name="{escape(name)}" {box(x1, y1, x2, y2)} font="{MINCHO}" size="{size}" '
            f'align="{align}"{extra}/>')


def line(x1, y1, x2, y2, w=10):
    return f'    <line from="{x1} {y1}" to="{x2} {y2}" width="{w}"/>'


def title_form(layout):
    out = []
    bottom = HEAD_TOP + HEAD_ROWS * HEAD_ROW
    for r0, r1, c0, c1, lines in layout.blocks:
        x1, x2 = layout.edges[c0], layout.edges[c1 + 1]
        y1, y2 = HEAD_TOP + r0 * HEAD_ROW, HEAD_TOP + (r1 + 1) * HEAD_ROW
        out.append(f'    <box {box(x1, y1, x2, y2)} width="10"/>')
        for r, item in Layout.placed(r0, r1, lines):
            ty1, ty2 = HEAD_TOP + r * HEAD_ROW, HEAD_TOP + (r + 1) * HEAD_ROW
            if isinstance(item, tuple) and item[0] == "formonly":
                item = item[1]
            if isinstance(item, str):
                out.append(text(x1 + 20, ty1, x2 - 20, ty2, item))
            elif item == UNIT:
                out.append(field("suuryou_tani", x1 + 20, ty1, x2 - 20, ty2, size=HEAD_SIZE, align="center"))
            else:
                out.append(field(item[1], x1 + 20, ty1, x2 - 20, ty2, size=HEAD_SIZE, align="center"))
    # the frame and the rule under the headings, heavier than the cells'
    out.append(line(LEFT, HEAD_TOP, RIGHT, HEAD_TOP, 20))
    out.append(line(LEFT, HEAD_TOP, LEFT, bottom, 20))
    out.append(line(RIGHT, HEAD_TOP, RIGHT, bottom, 20))
    out.append(line(LEFT, bottom, RIGHT, bottom, 20))
    return out


def without_fields(lines):
    """GRASP's headings carry no fields: they are all fixed."""
    return [x for x in lines if "<field " not in x]


def row_form(layout):
    y1, y2 = ROW_OFFSET, ROW_OFFSET + ROW_STEP
    out = []
    for i, c in enumerate(layout.cols):
        x1, x2 = layout.edges[i], layout.edges[i + 1]
        if i > 0:
            out.append(line(x1, y1, x1, y2, 10))
        if c.fixed is not None:
            out.append(text(x1 + 40, y1, x2 - 40, y2, c.fixed, size=ROW_SIZE))
            continue
        if c.key == "section":
            mid = (x1 + x2) // 2
            out.append(field("han_Atusa", x1 + 40, y1, mid - 150, y2, align="right"))
            out.append(field("ba", mid - 150, y1, mid + 150, y2, align="center"))
            out.append(field("Haba", mid + 150, y1, x2 - 40, y2, align="left"))
            out.append(field("han_suu_2", x1 + 40, y1, x2 - 40, y2, align="center"))
        elif c.key == "suu":
            out.append(field("han_suu", x1 + 40, y1, x2 - 40, y2, align="right"))
            out.append(field("ba2", x1 + 60, y1, x2 - 60, y2, align="center"))
        else:
            for name in c.fields:
                out.append(field(name, x1 + 40, y1, x2 - 40, y2, align=c.align))
    out.append(line(LEFT, y1, LEFT, y2, 20))
    out.append(line(RIGHT, y1, RIGHT, y2, 20))
    # a fine rule under each line; the end line closes the table
    out.append(line(LEFT, y2, RIGHT, y2, 5))
    return out


def end_line_form():
    y = ROW_OFFSET + ROW_STEP
    return [line(LEFT, y, RIGHT, y, 20)]


# The header list of page 1: label, value fields (a pair of alternatives at
# one place), unit.
HEADER_ROWS_LEFT = [
    ("地区名", [("地区名", None, "left")], ""),
    ("測線名", [("測線名", None, "left")], ""),
    ("備考", [("備考", None, "left")], ""),
    ("抑止力 Pr", [("抑止SI", "###0.0", "right")], "kN/m"),
    ("テンドンの許容付着応力度 τb", [("許容付着ＳＩ", "0.00", "right"), ("なし４", None, "right")], "N/mm^2"),
    (None, [("摩擦抵抗ＳＩ", "0.00", "right")], "N/mm^2"),
    ("平均すべり面角度 θ", [("平均角度", "#0.00", "right"), ("なし３", None, "right")], "°"),
]
HEADER_ROWS_RIGHT = [
    ("すべり面の tanφ", [("tanφ", "#0.00000", "right"), ("なし２", None, "right")]),
    ("アンカー効果", [("アンカー効果", None, "left")]),
    ("計画安全率 PFs", [("計画安全率", "0.00", "right"), ("なし", None, "right")]),
    ("設計安全率 Fs", [("設計安全率", "#0.0", "right"), ("なし5", None, "right")]),
    ("テンドンタイプ", [("テンドンタイプ", None, "left")]),
    ("アンカーランク", [("アンカーランク", None, "left")]),
    ("反力体名", [("反力体名", None, "left")]),
]
HEADER_TOP = 2200
HEADER_ROW = 800
HEADER_SIZE = 90


def header_form():
    out = [text(LEFT, 1000, RIGHT, 1800, "工事費一覧表", size=180, font=GOTHIC, bold=True)]
    n = len(HEADER_ROWS_LEFT)
    bottom = HEADER_TOP + n * HEADER_ROW
    # left block: label 1000-7000, value 7000-12600, unit 12600-14400
    lx = (LEFT, 7000, 12600, 14400)
    # right block: label 15200-20400, value 20400-28700
    rx = (15200, 20400, RIGHT)
    for i, (label, fields, unit) in enumerate(HEADER_ROWS_LEFT):
        y1, y2 = HEADER_TOP + i * HEADER_ROW, HEADER_TOP + (i + 1) * HEADER_ROW
        if label is None:
            # the label of the friction row names itself: τ of the anchor
            # body or τa of the anchorage ground
            out.append(field("τTitle", lx[0] + 100, y1, lx[1] - 800, y2, size=HEADER_SIZE, align="left"))
            out.append(text(lx[1] - 800, y1, lx[1] - 400, y2, "τ", size=HEADER_SIZE, align="left"))
            out.append(field("τa", lx[1] - 400, (y1 + y2) // 2, lx[1] - 100, y2, size=60, align="left"))
        else:
            out.append(text(lx[0] + 100, y1, lx[1] - 100, y2, label, size=HEADER_SIZE, align="left"))
        wide = not unit and len(fields) == 1 and fields[0][2] == "left"
        vx2 = lx[3] - 100 if wide else lx[2] - 100
        for k, (name, fmt, align) in enumerate(fields):
            # the "-" of a value that does not apply stands in the middle
            inset = 0 if k == 0 else 400
            out.append(field(name, lx[1] + 100 + inset, y1, vx2 - inset, y2, size=HEADER_SIZE,
                             align=align if k == 0 else "center", fmt=fmt))
        if unit.endswith("^2"):
            # the square as a raised small figure
            base = unit[:-2]
            w = width_of(base, HEADER_SIZE)
            out.append(text(lx[2] + 100, y1, lx[2] + 100 + w, y2, base, size=HEADER_SIZE, align="left"))
            out.append(text(lx[2] + 100 + w, y1, lx[2] + 250 + w, (y1 + y2) // 2, "2", size=60, align="left"))
        elif unit:
            out.append(text(lx[2] + 100, y1, lx[3] - 100, y2, unit, size=HEADER_SIZE, align="left"))
        if unit:
            out.append(line(lx[2], y1, lx[2], y2, 10))
        out.append(line(lx[0], y2, lx[3], y2, 10))
    for i, (label, fields) in enumerate(HEADER_ROWS_RIGHT):
        y1, y2 = HEADER_TOP + i * HEADER_ROW, HEADER_TOP + (i + 1) * HEADER_ROW
        out.append(text(rx[0] + 100, y1, rx[1] - 100, y2, label, size=HEADER_SIZE, align="left"))
        for k, (name, fmt, align) in enumerate(fields):
            inset = 0 if k == 0 else 400
            out.append(field(name, rx[1] + 100 + inset, y1, rx[2] - 100 - inset, y2, size=HEADER_SIZE,
                             align=align if k == 0 else "center", fmt=fmt))
        out.append(line(rx[0], y2, rx[2], y2, 10))
    for x1, x2, xs in ((lx[0], lx[3], lx[1:2]), (rx[0], rx[2], rx[1:2])):
        out.append(f'    <box {box(x1, HEADER_TOP, x2, bottom)} width="20"/>')
        for x in xs:
            out.append(line(x, HEADER_TOP, x, bottom, 10))
    return out


def stamp_form(field_name):
    # the page number at the foot of the landscape sheet, centred
    return [field(field_name, 13850, 19900, 15850, 20500, size=105, align="center")]


def stamp_form_portrait(field_name):
    return [field(field_name, 9500, 28500, 11500, 29100, size=105, align="center")]


def portrait(out):
    return [x.replace('orientation="landscape"', 'orientation="portrait"') for x in out]


# ---------------------------------------------------------------------------
# Word template sources.

def word_item(item):
    if isinstance(item, tuple) and item[0] == "formonly":
        return None
    if isinstance(item, str):
        return escape(item)
    if item == UNIT:
        return '(#suuryou_tani#<r sup="1">#uetuki#</r>)'
    return f"#{escape(item[1])}#"


def title_template(layout):
    widths = ",".join(f"{w:g}" for w in layout.mm)
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<!-- Word template source of {REPORT}, written by {TOOL}. -->',
           '<template font="mincho" size="8">',
           '  <p size="9" after="2">反力体名：#反力体名#</p>',
           f'  <table widths="{widths}" align="center" size="7" border="single" line="4">']
    grid = {}
    for block in layout.blocks:
        r0, r1, c0, c1, lines = block
        for r in range(r0, r1 + 1):
            grid[(r, c0)] = block
    for r in range(HEAD_ROWS):
        cells = []
        for c in range(len(layout.cols)):
            block = grid.get((r, c))
            if block is None:
                continue
            r0, r1, c0, c1, lines = block
            texts = [word_item(item) for row, item in Layout.placed(r0, r1, lines) if row == r]
            content = "".join(t for t in texts if t)
            attrs = ' align="center" valign="center"'
            if c1 > c0:
                attrs = f' span="{c1 - c0 + 1}"' + attrs
            if r > r0:
                attrs += ' top="none"'
            if r < r1:
                attrs += ' bottom="none"'
            cells.append(f"<c{attrs}>{content}</c>")
        out.append(f'    <row height="4.8" exact="1" header="1">{"".join(cells)}</row>')
    cells = []
    for c in layout.cols:
        value = escape(c.fixed) if c.fixed is not None else ""
        cells.append(f'<c align="{c.align}" size="8">{value}</c>')
    out.append(f'    <row height="5.2">{"".join(cells)}</row>')
    out.append("  </table>")
    out.append("</template>")
    return out


def header_template():
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<!-- Word template source of {REPORT}, written by {TOOL}. -->',
           '<template font="mincho" size="9">',
           '  <p align="center" size="16" bold="1" font="gothic" after="6">工事費一覧表</p>',
           '  <table widths="53,47,18,8,45,106" align="center" size="9" border="single" line="6">']
    # Word's placeholders of the header, beside the page form's field names
    # (the design safety factor's "-" goes into its own placeholder in Word)
    word_names = {"許容付着ＳＩ": "許容付着SI", "なし４": "なし4", "なし３": "なし3", "なし２": "なし2",
                  "摩擦抵抗ＳＩ": "摩擦抵抗SI", "なし5": None}
    rows = max(len(HEADER_ROWS_LEFT), len(HEADER_ROWS_RIGHT))
    for i in range(rows):
        label, fields, unit = HEADER_ROWS_LEFT[i]
        if label is None:
            label_cell = '<c>#τTitle# τ<r sub="1">#τa#</r></c>'
        else:
            label_cell = f"<c>{escape(label)}</c>"
        values = "".join(f"#{escape(word_names.get(n, n))}#" for n, _, _ in fields if word_names.get(n, n))
        align = fields[0][2]
        if unit:
            shown = escape(unit[:-2]) + '<r sup="1">2</r>' if unit.endswith("^2") else escape(unit)
            value_cells = f'<c align="{align}">{values}</c><c>{shown}</c>'
        else:
            value_cells = f'<c span="2" align="{align}">{values}</c>'
        rlabel, rfields = HEADER_ROWS_RIGHT[i]
        rvalues = "".join(f"#{escape(word_names.get(n, n))}#" for n, _, _ in rfields if word_names.get(n, n))
        if rfields[0][0] == "反力体名":
            # Word writes the body's name on every page, over its table (the
            # name goes into the template inserted last): the right-hand box
            # ends a row higher
            right = '<c left="none" right="none" bottom="none"></c><c left="none" right="none" bottom="none"></c>'
        else:
            right = f'<c>{escape(rlabel)}</c><c align="{rfields[0][2]}">{rvalues}</c>'
        out.append(f'    <row height="6">{label_cell}{value_cells}<c top="none" bottom="none"></c>{right}</row>')
    out.append("  </table>")
    out.append('  <p size="4"> </p>')
    out.append("</template>")
    return out


# ---------------------------------------------------------------------------

def main(argv):
    data = argv[1] if len(argv) > 1 else "data/DedezoVovi"
    forms = os.path.join(data, "Form")
    sources = os.path.join(data, "form-src")
    os.makedirs(forms, exist_ok=True)
    os.makedirs(sources, exist_ok=True)

    def write_form(name, pages):
        common.write(os.path.join(forms, name + ".jfm"), form_file(name, pages))

    write_form("List_Header", [("", header_form())])
    for layout in LAYOUTS:
        title = title_form(layout)
        if layout.family == "GRASP":
            title = without_fields(title)
        write_form("List_Title_" + layout.name, [("", title)])
        write_form("List_Row_" + layout.name, [("", row_form(layout))])
        common.write(os.path.join(sources, "List_Title_" + layout.name + ".xml"), title_template(layout))
    write_form("List_EndLine_Genba", [("", end_line_form())])
    write_form("List_EndLine_Niji", [("", end_line_form())])
    write_form("ページ", [("", stamp_form("ページ"))])
    # the simple report's stamp: its pages are portrait
    common.write(os.path.join(forms, "PageNo.jfm"), portrait(form_file("PageNo", [("", stamp_form_portrait("Page"))])))
    common.write(os.path.join(sources, "List_Header.xml"), header_template())


if __name__ == "__main__":
    main(sys.argv)

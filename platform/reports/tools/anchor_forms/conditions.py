"""The forms of the design conditions at the head of the report and the list,
of the required restraint force chapter and of the design anchor force
chapter.

The chapters draw these forms by their plain names in both unit systems and
write the values that differ by unit system into fields whose names end in
"_SI": a form carries both fields in one box, so that whichever is written
shows. Units that follow the unit system come through fields ("単位",
"記号1", ...). A stress unit of the conditions' lines comes whole through its
field ("N/mm²"), so that a value that does not apply ("－") stands without
one; the tables' unit fields end before their "²", which the form adds.

Every form ends above the step its chapter makes after it (the heights at
100 % noted with each builder).
"""
from xml.sax.saxutils import escape

from .base import GOTHIC, LEFT, MINCHO, PAD, RIGHT, Page, form

ROW = 450          # height of one line of values
FORCE = "0.00"     # tf
FORCE_SI = "0.0"   # kN
STRESS = "0.00"    # kgf/cm2 and N/mm2 alike, as every page of the report prints a stress
# The stresses of the forms the main program's simple report draws too (共通B):
# it writes numbers and takes the form's format, to 0.01 as the design report
# and both Word reports print them.
SHARED_STRESS = STRESS
LENGTH = "0.00"    # m
ANGLE = "0.0"      # degrees
NUMBER_WIDTH = 1200  # "（7）" at 10 pt is 1058 wide


# --- Drawing helpers of this module -----------------------------------------

def caption(p, x1, y1, x2, y2, s, size=100, align="left", bold=False, font=MINCHO):
    style = ' style="bold"' if bold else ""
    p.items.append(f'    <text box="{x1} {y1} {x2} {y2}" font="{font}" size="{size}"{style} align="{align}" '
                   f'valign="middle">{escape(s)}</text>')


def frame(p, x1, y1, x2, y2, width=10):
    p.items.append(f'    <box box="{x1} {y1} {x2} {y2}" width="{width}"/>')


def heading(p, y, field, title, level):
    """A numbered heading: the number field, then the title, indented by
    level (0 chapter, 1 section, 2 subsection)."""
    size = (140, 120, 105)[level]
    x = LEFT + level * 300
    number_width = (800, 1200, 1600)[level]
    p.field(field, x, y, x + number_width, y + 600, size=size, align="left", font=GOTHIC)
    caption(p, x + number_width + 100, y, RIGHT, y + 600, title, size=size, bold=True, font=GOTHIC)


def entry(p, y, title, symbol, fields, unit="", x=1500, number=None, title_width=4400, value_width=2200,
          unit_width=1800, squared=False):
    # squared: a stress unit ("kgf/cm²", "N/mm²") that comes whole through
    # its field, blank where the value does not apply.
    if squared:
        unit_width = 1500
    """One line "（n）title  symbol ＝ value unit". fields: (name, format)
    pairs sharing the value box (a number field, its SI twin and the text
    that stands in for it). unit: a caption, or ("field", name) for a unit
    that comes through a field. Returns the right end of the line."""
    if number:
        caption(p, x, y, x + NUMBER_WIDTH, y + ROW, number)
        x += NUMBER_WIDTH
    caption(p, x, y, x + title_width, y + ROW, title)
    x += title_width
    if symbol:
        caption(p, x, y, x + 1200, y + ROW, symbol, align="center")
        x += 1200
        caption(p, x, y, x + 400, y + ROW, "＝", align="center")
        x += 400
    for name, number_format in fields:
        p.field(name, x, y, x + value_width, y + ROW, size=100, align="center" if name.endswith("なし") else "right",
                number_format=number_format)
    x += value_width + 150
    if isinstance(unit, tuple):
        p.field(unit[1], x, y, x + unit_width, y + ROW, size=100, align="left")
        x += unit_width
    elif unit:
        caption(p, x, y, x + unit_width, y + ROW, unit)
        x += unit_width
    return x


def force_fields(name):
    return [(name, FORCE), (name + "_SI", FORCE_SI)]


def stress_fields(name, stand_in=None, number_format=STRESS):
    fields = [(name, number_format), (name + "_SI", number_format)]
    if stand_in:
        fields.append((stand_in, None))
    return fields


# --- Design conditions (head of the report and the list) ----------------------

@form("共通A")
def cover(si):
    # 4000 high: the title, the three site lines and the heading of the
    # design conditions that follow.
    p = Page()
    p.field("TITLE", LEFT, 200, RIGHT, 1200, size=200, font=GOTHIC)
    for i, name in enumerate(("地区名", "測線名", "備考")):
        y = 1400 + i * 650
        caption(p, 1500, y, 4000, y + 550, name, size=110, font=GOTHIC)
        # 70 bytes of 10 pt: 12347 wide.
        p.field(name, 4000, y, 17000, y + 550, size=100, align="left")
        p.line(4000, y + 550, 17000, y + 550, 5)
    caption(p, LEFT, 3450, RIGHT, 3950, "■ 設計条件", size=105, font=GOTHIC)
    return p


def horizontal_force_basis(per_anchor):
    def build(si):
        # 3000 high.
        p = Page()
        caption(p, LEFT, 0, RIGHT, 500, "■ 設計外力（不足水平力）", size=105, font=GOTHIC)
        entry(p, 600, "不足水平力", "Po", force_fields("Po"), ("field", "単位"))
        row = 1200
        if not per_anchor:
            entry(p, row, "水平間隔", "a", [("a", LENGTH)], "m")
            row += 600
        entry(p, row, "アンカー傾角", "α", [("α", ANGLE), ("α_なし", None)], "°")
        return p
    return build


form("不足水平力1-1")(horizontal_force_basis(per_anchor=False))
form("不足水平力1-2")(horizontal_force_basis(per_anchor=True))


def landslide_force_basis(friction):
    def build(si):
        # 2000 high, 2500 with the friction of the slip surface.
        p = Page()
        caption(p, LEFT, 0, RIGHT, 500, "■ 設計外力（地すべり力）", size=105, font=GOTHIC)
        entry(p, 600, "地すべり力", "Pr", force_fields("Pr"), ("field", "単位"))
        entry(p, 1100, "すべり面の傾斜角", "θ", [("θ", None)], "°")
        if friction:
            right = entry(p, 1600, "すべり面の内部摩擦角", "tanφ", [("tanφ", "0.000##")], "")
            p.field("φ", right, 1600, right + 3000, 1600 + ROW, size=100, align="left")
        return p
    return build


form("地すべり1-1")(landslide_force_basis(friction=False))
form("地すべり1-2")(landslide_force_basis(friction=True))


def layout_basis(safety_factor, shared, effect=True):
    def build(si):
        # 地すべり2-1 2500, 2-1_n 3000, 2-2 2000, 2-2_n 2500, 2-3 2500 high.
        p = Page()
        y = 0
        entry(p, y, "水平間隔", "a", [("a", LENGTH)], "m", title_width=2600)
        entry(p, y, "段数", "m", [("m", "0")], "段", x=11000, title_width=2600)
        y += 550
        if shared:
            entry(p, y, "アンカー本数", "n", [("n", "0.0##")], "本", title_width=2600)
            y += 550
        entry(p, y, "アンカー傾角", "α", [("α", ANGLE), ("α_なし", None)], "°", title_width=2600)
        if effect:
            caption(p, 11000, y, 13600, y + ROW, "抑止効果")
            p.field("効果", 13600, y, RIGHT, y + ROW, size=100, align="left")
        y += 550
        if safety_factor:
            entry(p, y, "計画安全率", "PFs", [("PFs", "0.00")], "", title_width=2600)
        return p
    return build


form("地すべり2-1")(layout_basis(safety_factor=True, shared=False))
form("地すべり2-1_n")(layout_basis(safety_factor=True, shared=True))
form("地すべり2-2")(layout_basis(safety_factor=False, shared=False))
form("地すべり2-2_n")(layout_basis(safety_factor=False, shared=True))
form("地すべり2-3")(layout_basis(safety_factor=False, shared=False, effect=False))


def tendon_line(p, y):
    caption(p, 1500, y, 5900, y + ROW, "テンドンの種類")
    # The tendon text is cut to 50 bytes: 7938 wide at 9 pt.
    p.field("テンドンタイプ", 5900, y, 15500, y + ROW, size=90, align="left")
    p.field("テンドンなし", 5900, y, 7500, y + ROW, size=100)


def friction_basis(ultimate, rsi):
    def build(si):
        # 共通B-1 2500, 共通B-2 2000, 共通B-RSI1 4000, 共通B-RSI2 3500 high.
        p = Page()
        pitch = 600 if rsi else 480
        y = 0
        tendon_line(p, y)
        y += pitch
        if ultimate:
            caption(p, 1500, y, 5900, y + ROW, "アンカーランク")
            p.field("アンカーランク", 5900, y, 12000, y + ROW, size=100, align="left")
            y += pitch
        if rsi:
            entry(p, y, "テンドンの許容付着応力度", "τb", [("τb", SHARED_STRESS)], ("field", "記号1"), squared=True)
            y += pitch
            entry(p, y, "注入管の許容付着応力度", "τta", [("τta", SHARED_STRESS)], ("field", "記号2"), squared=True)
            y += pitch
            if ultimate:
                right = entry(p, y, "周面摩擦抵抗", "τ", [("τ", None)], ("field", "記号3"), squared=True)
            else:
                right = entry(p, y, "許容摩擦応力度", "τa", [("τa", SHARED_STRESS)], ("field", "記号3"), squared=True)
            p.field("τR", right + 100, y, right + 3300, y + ROW, size=100, align="left")
            y += pitch
        else:
            entry(p, y, "テンドンの許容付着応力度", "τb", stress_fields("τb", "τb_なし", SHARED_STRESS), ("field", "記号1"),
                  squared=True)
            y += pitch
            if ultimate:
                entry(p, y, "周面摩擦抵抗", "τ", stress_fields("τ", number_format=SHARED_STRESS), ("field", "記号2"), squared=True)
            else:
                entry(p, y, "許容摩擦応力度", "τa", stress_fields("τa", number_format=SHARED_STRESS), ("field", "記号2"), squared=True)
            y += pitch
        if ultimate:
            entry(p, y, "引抜きに対する安全率", "Fs", [("Fs", "0.0#")], "")
            y += pitch
        if rsi:
            what = "周面摩擦抵抗" if ultimate else "許容摩擦応力度"
            caption(p, 1500, y, RIGHT, y + ROW, "　※ " + what + "は、地盤の種類によって求められる数値に、"
                    "繰り返し注入による増加率を乗じた数値である。", size=90)
        return p
    return build


@form("共通B見出し")
def criteria_heading(si):
    # 600 high: the heading over the tendon and the design criteria, naming
    # the standard the case follows (a field: the chapter writes it).
    p = Page()
    p.field("見出し", LEFT, 0, RIGHT, 500, size=105, align="left", font=GOTHIC)
    return p


form("共通B-1")(friction_basis(ultimate=True, rsi=False))
form("共通B-2")(friction_basis(ultimate=False, rsi=False))
form("共通B-RSI1")(friction_basis(ultimate=True, rsi=True))
form("共通B-RSI2")(friction_basis(ultimate=False, rsi=True))


@form("共通C")
def results_heading(si):
    # 510 high: the heading of the result tables.
    p = Page()
    caption(p, LEFT, 0, RIGHT, 450, "■ 計算結果", size=105, font=GOTHIC)
    return p


# --- Required restraint force ---------------------------------------------------

def chapter_headings(p, third):
    heading(p, 0, "IND1", "設計条件", 0)
    heading(p, 800, "IND2", "設計外力", 1)
    heading(p, 1600, "IND3", third, 2)


@form("不足水平力2")
def horizontal_force(si):
    # 3800 high.
    p = Page()
    chapter_headings(p, "不足水平力")
    entry(p, 2600, "不足水平力", "Po", force_fields("Po"), ("field", "単位"), number="（1）")
    return p


@form("不足水平力3-1")
def horizontal_layout_per_metre(si):
    # 2200 high.
    p = Page()
    entry(p, 0, "水平間隔", "a", [("a", LENGTH)], "m", number="（2）")
    entry(p, 600, "アンカー傾角", "α", [("α", ANGLE)], "°", number="（3）")
    return p


@form("不足水平力3-2")
def horizontal_layout_per_anchor(si):
    # 1400 high.
    p = Page()
    entry(p, 0, "アンカー傾角", "α", [("α", ANGLE)], "°", number="（2）")
    return p


@form("地すべり4_Td指定")
def fixed_td_layout(si):
    # 6000 high.
    p = Page()
    chapter_headings(p, "アンカーの配置")
    entry(p, 2600, "水平間隔", "a", [("a", LENGTH)], "m", number="（1）")
    entry(p, 3300, "段数", "m", [("m", "0")], "段", number="（2）")
    entry(p, 4000, "アンカー傾角", "α", [("α", ANGLE)], "°", number="（3）")
    return p


def optional_line(p, y, suffix, value_field, value_format, after_field=None):
    """A numbered line whose number, title, symbol and sign come through
    fields: written only when the case needs it."""
    p.field("番号" + suffix, 1500, y, 2700, y + ROW, size=100, align="left")
    p.field("タイトル" + suffix, 2700, y, 7100, y + ROW, size=100, align="left")
    p.field("記号" + suffix, 7100, y, 8300, y + ROW, size=100)
    p.field("等号" + suffix, 8300, y, 8700, y + ROW, size=100)
    p.field(value_field, 8700, y, 10900, y + ROW, size=100, align="right", number_format=value_format)
    if after_field:
        p.field(after_field, 11050, y, 14400, y + ROW, size=100, align="left")


@form("地すべり3")
def landslide_force(si):
    # 5000 high, 5800 with the planned safety factor.
    p = Page()
    chapter_headings(p, "地すべり力")
    entry(p, 2600, "地すべり力", "Pr", force_fields("Pr"), ("field", "単位1"), number="（1）")
    entry(p, 3400, "すべり面の傾斜角", "θ", [("θ", None)], "°", number="（2）")
    optional_line(p, 4200, "1", "PFs", "0.00")
    return p


def landslide_layout(shared):
    def build(si):
        # 地すべり4 5500 (6300 with the friction line), 地すべり4_n 6300 (7100).
        p = Page()
        heading(p, 0, "IND4", "アンカーの配置と抑止機能", 2)
        lines = [("水平間隔", "a", [("a", LENGTH)], "m"),
                 ("段数", "m", [("m", "0")], "段")]
        lines.append(("アンカー傾角", "α", [("α", ANGLE)], "°"))
        if shared:
            lines.append(("アンカー本数", "n", [("n", "0.0##")], "本"))
        lines.append(("β ＝ α＋θ", "β", [("β", "0.00")], "°"))
        y = 900
        for i, (title, symbol, fields, unit) in enumerate(lines):
            entry(p, y, title, symbol, fields, unit, number=f"（{i + 1}）")
            y += 800
        caption(p, 1500, y, 2700, y + ROW, f"（{len(lines) + 1}）")
        caption(p, 2700, y, 7100, y + ROW, "抑止機能")
        p.field("抑止機能", 7100, y, 13000, y + ROW, size=100, align="left")
        y += 800
        optional_line(p, y, "2", "tanφ", "0.000##", after_field="φ")
        return p
    return build


form("地すべり4")(landslide_layout(shared=False))
form("地すべり4_n")(landslide_layout(shared=True))


@form("共通D")
def anchor_conditions(si):
    # 3800 high with the anchor rank line, 3400 without.
    p = Page()
    heading(p, 0, "IND", "アンカーの設計条件", 2)
    for i, (title, name) in enumerate((("適用基準", "適用基準"), ("支持方式", "支持方式"),
                                       ("アンカーの種別", "種別1"))):
        y = 900 + i * 600
        caption(p, 1500, y, 2700, y + ROW, f"（{i + 1}）")
        caption(p, 2700, y, 7100, y + ROW, title)
        p.field(name, 7100, y, 17000, y + ROW, size=90 if name == "種別1" else 100, align="left")
    p.field("種別2", 7100, 2700, 12000, 2700 + ROW, size=100, align="left")
    return p


@form("共通E")
def tendon_bond_stress(si):
    # 800 high.
    p = Page()
    p.field("番号", 1500, 0, 2700, ROW, size=100, align="left")
    caption(p, 2700, 0, 7100, ROW, "テンドンの許容付着応力度")
    caption(p, 7100, 0, 8300, ROW, "τb", align="center")
    caption(p, 8300, 0, 8700, ROW, "＝", align="center")
    for name, number_format in stress_fields("τb"):
        p.field(name, 8700, 0, 10900, ROW, size=100, align="right", number_format=number_format)
    p.field("単位1", 11050, 0, 12650, ROW, size=100, align="right")
    caption(p, 12650, 0, 13200, ROW, "²)")
    return p


# --- Reference tables of the allowable bond stress -------------------------------

TABLE_LEFT, TABLE_RIGHT = 2300, 18000


def table_title(p, title, unit_field=None, unit_text=None):
    caption(p, 1500, 0, 14000, ROW, title, size=100)
    if unit_field:
        p.field(unit_field, 14000, 0, 15800, ROW, size=100, align="right")
        caption(p, 15800, 0, 16400, ROW, "²)")
    elif unit_text:
        caption(p, 14000, 0, 16400, ROW, unit_text, align="right")


def table_grid(p, top, rows, columns, row_height=500):
    """Cell boxes: columns are (x1, x2) pairs; returns the rows' tops."""
    tops = [top + i * row_height for i in range(rows)]
    for y in tops:
        for x1, x2 in columns:
            frame(p, x1, y, x2, y + row_height)
    return tops


def sources(p, top, first, second):
    p.field(first, 1500, top, RIGHT, top + ROW, size=90, align="left")
    p.field(second, 1500, top + 500, RIGHT, top + 500 + ROW, size=90, align="left")


def strength_table(rows, title):
    def build(si):
        # A title line, a head, one line per grout strength and two source
        # lines: at most 4300 high.
        p = Page()
        table_title(p, title, unit_field="単位2")
        columns = [(TABLE_LEFT, 10000), (10000, TABLE_RIGHT)]
        tops = table_grid(p, 600, rows + 1, columns)
        caption(p, TABLE_LEFT, tops[0], 10000, tops[0] + 500, "グラウトの設計基準強度", align="center")
        caption(p, 10000, tops[0], TABLE_RIGHT, tops[0] + 500, "許容付着応力度", align="center")
        for i in range(rows):
            y = tops[i + 1]
            p.field(f"TITLE{i}", TABLE_LEFT + PAD, y, 10000 - PAD, y + 500, size=100)
            p.field(f"VAL{i}", 10000 + PAD, y, TABLE_RIGHT - 600, y + 500, size=100, align="right",
                    number_format=STRESS)
        sources(p, tops[-1] + 700, "文献1", "文献2")
        return p
    return build


form("SEEE1SI")(strength_table(4, "定着体とグラウトの許容付着応力度"))
form("SSL1SI")(strength_table(5, "テンドンとグラウトの付着応力度"))
form("QSATaub")(strength_table(5, "テンドンとグラウトの許容付着応力度"))


@form("共通E-1SI")
def tendon_bond_table(si):
    # 4 grout strengths by 4 cases: 5100 high.
    p = Page()
    table_title(p, "テンドンとグラウトの許容付着応力度", unit_field="単位2")
    columns = [(TABLE_LEFT, 6300), (6300, 9225), (9225, 12150), (12150, 15075), (15075, TABLE_RIGHT)]
    frame(p, TABLE_LEFT, 600, 6300, 1600)
    caption(p, TABLE_LEFT, 600, 6300, 1600, "グラウトの設計基準強度", size=90, align="center")
    for x1, x2, text in ((6300, 12150, "仮設アンカー"), (12150, TABLE_RIGHT, "永久アンカー")):
        frame(p, x1, 600, x2, 1100)
        caption(p, x1, 600, x2, 1100, text, size=90, align="center")
    for (x1, x2), text in zip(columns[1:], ("PC鋼材", "異形PC鋼棒", "PC鋼材", "異形PC鋼棒")):
        frame(p, x1, 1100, x2, 1600)
        caption(p, x1, 1100, x2, 1600, text, size=90, align="center")
    tops = table_grid(p, 1600, 4, columns)
    for i, y in enumerate(tops):
        p.field(f"TITLE{i}", TABLE_LEFT + PAD, y, 6300 - PAD, y + 500, size=100)
        for j, (x1, x2) in enumerate(columns[1:]):
            p.field(f"VAL{i}{j}", x1 + PAD, y, x2 - 400, y + 500, size=100, align="right", number_format=STRESS)
    sources(p, tops[-1] + 700, "参考1", "参考2")
    return p


@form("SHS付着表")
def shs_table(si):
    # 3300 high.
    p = Page()
    table_title(p, "テンドンとグラウトの許容付着応力度", unit_field="単位")
    columns = [(TABLE_LEFT, 6300), (6300, 10200), (10200, 14100), (14100, TABLE_RIGHT)]
    tops = table_grid(p, 600, 3, columns)
    for (x1, x2), text in zip(columns, ("シースの種類", "ステンレス", "ポリエチレン", "補強ポリエチレン")):
        caption(p, x1, tops[0], x2, tops[0] + 500, text, size=90, align="center")
    for row, ground in enumerate(("土砂", "岩盤")):
        y = tops[row + 1]
        caption(p, TABLE_LEFT, y, 6300, y + 500, ground, align="center")
        # To 0.1 as the Word report's table prints the association's values.
        for j, (x1, x2) in enumerate(columns[1:]):
            p.field(f"VAL{row * 3 + j}", x1 + PAD, y, x2 - 400, y + 500, size=100, align="right",
                    number_format="0.0")
    p.field("参考", 1500, tops[-1] + 700, RIGHT, tops[-1] + 700 + ROW, size=90, align="left")
    p.field("参考日付", 1500, tops[-1] + 1200, RIGHT, tops[-1] + 1200 + ROW, size=90, align="left")
    return p


@form("RSI付着表")
def rsi_table(si):
    # The method's values are one set in N/mm2: 2800 high.
    p = Page()
    # The tendon's values (the pipe's τta is a chapter item of its own).
    table_title(p, "テンドンとグラウトの許容付着応力度", unit_text="(N/mm²)")
    columns = [(TABLE_LEFT, 9000), (9000, 13500), (13500, TABLE_RIGHT)]
    tops = table_grid(p, 600, 2, columns)
    for (x1, x2), text in zip(columns, ("", "仮設アンカー", "永久アンカー")):
        caption(p, x1, tops[0], x2, tops[0] + 500, text, size=90, align="center")
    caption(p, TABLE_LEFT, tops[1], 9000, tops[1] + 500, "許容付着応力度", align="center")
    for name, (x1, x2) in zip(("VAL1", "VAL2"), columns[1:]):
        p.field(name, x1 + PAD, tops[1], x2 - 400, tops[1] + 500, size=100, align="right", number_format=STRESS)
    sources(p, tops[-1] + 700, "文献1", "文献2")
    return p


@form("KP付着表")
def kp_table(si):
    # 2800 high.
    p = Page()
    table_title(p, "テンドンとグラウトの許容付着応力度", unit_text="(N/mm²)")
    columns = [(TABLE_LEFT, 9000), (9000, 13500)]
    tops = table_grid(p, 600, 2, columns)
    caption(p, 9000, tops[0], 13500, tops[0] + 500, "永久アンカー", size=90, align="center")
    caption(p, TABLE_LEFT, tops[1], 9000, tops[1] + 500, "許容付着応力度", align="center")
    p.field("VAL1", 9000 + PAD, tops[1], 13500 - 400, tops[1] + 500, size=100, align="right", number_format=STRESS)
    sources(p, tops[-1] + 700, "文献1", "文献2")
    return p


# --- Design anchor force ---------------------------------------------------------

def slope_figure(p, top):
    """A schematic section: the slope, the slip surface and one anchor
    through it, with the angles the formulas name (5500 high)."""
    # Ground surface and the slope.
    p.line(2000, top + 1000, 6000, top + 1000, 15)
    p.line(6000, top + 1000, 13000, top + 4500, 15)
    p.line(13000, top + 4500, 18000, top + 4500, 15)
    # Slip surface, dashed by short segments, inclined at θ.
    for i in range(12):
        x1 = 4500 + i * 1000
        p.line(x1, top + 2200 + i * 270, x1 + 600, top + 2200 + i * 270 + 160, 10)
    caption(p, 15000, top + 4900, 18500, top + 5400, "すべり面", size=90)
    caption(p, 7000, top + 4200, 8000, top + 4700, "θ", size=100)
    p.line(6400, top + 4650, 9000, top + 4650, 5)
    # The anchor from the slope face down into the ground, inclined at α.
    p.line(9500, top + 2750, 6500, top + 5200, 25)
    caption(p, 4300, top + 5000, 6500, top + 5500, "アンカー", size=90)
    p.line(9500, top + 2750, 12000, top + 2750, 5)
    caption(p, 10000, top + 2800, 11000, top + 3300, "α", size=100)
    # Forces: the landslide force along the slip surface, the anchor force.
    p.line(14500, top + 1500, 12500, top + 1000, 20)
    caption(p, 14600, top + 1200, 16500, top + 1700, "Pr（地すべり力）", size=90)
    caption(p, 9600, top + 2000, 12500, top + 2500, "Po（抑止力）", size=90)


def mechanism(with_safety_factor):
    def build(si):
        # 地すべり7 11000, 地すべり7-1 10500 high.
        p = Page()
        heading(p, 0, "IND1", "設計アンカー力", 1)
        heading(p, 800, "IND2", "必要抑止力", 2)
        caption(p, 1500, 1600, RIGHT, 2100,
                "　アンカーの抑止力 Po は、地すべり力 Pr に対して次式を満たすように定める。")
        slope_figure(p, 2200)
        if with_safety_factor:
            caption(p, 2500, 8000, RIGHT, 8500, "計画安全率 PFs を見込んで、次式による。")
            caption(p, 2500, 8500, RIGHT, 9000, "Po ＝ Pr ／ {PFs・cos(α＋θ) ＋ sin(α＋θ)・tanφ}")
            caption(p, 1500, 9300, RIGHT, 9800,
                    "ここに、PFs：計画安全率、α：アンカー傾角、θ：すべり面の傾斜角、φ：すべり面の内部摩擦角",
                    size=90)
        else:
            caption(p, 2500, 8000, RIGHT, 8500, "引き止め効果：Po・cos(α＋θ)　締め付け効果：Po・sin(α＋θ)・tanφ")
            caption(p, 2500, 8500, RIGHT, 9000, "Po ＝ Pr ／ {cos(α＋θ) ＋ sin(α＋θ)・tanφ}（見込む効果の項のみ）")
            caption(p, 1500, 9300, RIGHT, 9800,
                    "ここに、α：アンカー傾角、θ：すべり面の傾斜角、φ：すべり面の内部摩擦角", size=90)
        return p
    return build


form("地すべり7")(mechanism(with_safety_factor=False))
form("地すべり7-1")(mechanism(with_safety_factor=True))


def fraction(p, y, numerator, denominator, x1=3100, x2=13000):
    """"＝" and a fraction: the numerator fields over a rule, the
    denominator field under it (1000 high from y)."""
    caption(p, 2500, y, x1, y + 1000, "＝")
    for name, number_format in numerator:
        p.field(name, x1, y, x2, y + ROW, size=100, number_format=number_format)
    p.line(x1 + 200, y + 500, x2 - 200, y + 500, 8)
    p.field(denominator[0], x1, y + 550, x2, y + 550 + ROW, size=100, number_format=denominator[1])


def result_line(p, y, prefix, unit_field):
    caption(p, 2500, y, 3100, y + ROW, "＝")
    for name, number_format in force_fields(prefix):
        p.field(name, 3100, y, 4900, y + ROW, size=100, align="right", number_format=number_format)
    p.field(unit_field, 5050, y, 7500, y + ROW, size=100, align="left")


def rounding_note(p, y):
    """Beside Td's result: how the calculation took the formula's value up."""
    p.field("切り上げ", 7600, y, RIGHT, y + ROW, size=90, align="left")


def restraint_formula(symbolic):
    def build(si):
        # 5000 high: the formula, its numbers as a fraction, then Po.
        p = Page()
        caption(p, 2500, 0, RIGHT, ROW, "Po ＝ Pr ／ " + symbolic)
        fraction(p, 700, [("Pr", None), ("Pr_SI", None)], ("分母", None))
        result_line(p, 1900, "結果", "単位")
        caption(p, 2500, 2600, RIGHT, 2600 + ROW, "（β ＝ α＋θ）", size=90)
        return p
    return build


form("地すべり8-1")(restraint_formula("(sin β・tanφ)"))
form("地すべり8-21")(restraint_formula("(PFs・cos β)"))
form("地すべり8-22")(restraint_formula("cos β"))
form("地すべり8-31")(restraint_formula("(PFs・cos β ＋ sin β・tanφ)"))
form("地すべり8-32")(restraint_formula("(cos β ＋ sin β・tanφ)"))


def anchor_force(shared):
    def build(si):
        # 5000 high.
        p = Page()
        heading(p, 0, "IND", "設計アンカー力", 2)
        formula = "Td ＝ Po ／ n" if shared else "Td ＝ Po × a ／ m"
        caption(p, 2500, 900, RIGHT, 900 + ROW, formula)
        fraction(p, 1500, [("分子", None)], ("施工段数", None if shared else "0"), x2=9000)
        result_line(p, 2700, "Td1", "単位1")
        rounding_note(p, 2700)
        legend = "ここに、n：地すべり力を分担するアンカー本数" if shared else "ここに、a：水平間隔(m)、m：段数"
        caption(p, 1500, 3400, RIGHT, 3400 + ROW, legend, size=90)
        return p
    return build


form("地すべり10")(anchor_force(shared=False))
form("地すべり10_n")(anchor_force(shared=True))


@form("不足水平力4")
def horizontal_anchor_force(si):
    # 6500 high.
    p = Page()
    heading(p, 0, "IND", "設計アンカー力", 2)
    caption(p, 2500, 900, 4000, 900 + ROW, "Td ＝")
    p.field("式", 4000, 900, 5500, 900 + ROW, size=100)
    caption(p, 5500, 900, RIGHT, 900 + ROW, "／ cos α")
    fraction(p, 1500, [("分子", None)], ("分母", None), x2=9000)
    result_line(p, 2700, "Td1", "単位1")
    rounding_note(p, 2700)
    # The symbols of the formula (the interval only for a force per metre).
    p.field("凡例", 1500, 3400, RIGHT, 3400 + ROW, size=90, align="left")
    caption(p, 1500, 4100, 10500, 4100 + ROW, "　以上より、１本当たりの設計アンカー力（Td）は、")
    for name, number_format in force_fields("Td2"):
        p.field(name, 10500, 4100, 12300, 4100 + ROW, size=100, align="right", number_format=number_format)
    p.field("単位2", 12450, 4100, 14500, 4100 + ROW, size=100, align="left")
    caption(p, 14500, 4100, RIGHT, 4100 + ROW, "となる。")
    return p

"""The design report's result tables under the design conditions (the 共通C
and KTB1 forms) and the skin friction and allowable bond chapter (共通F, G,
H and the RSI bond stress).

A table is a head form (1000 high) and a row form (500) closed by "共通C-3",
or one form holding both (KTB1). The plain form serves both unit systems: a
unit that differs comes from a field ("単位", "単位2") or is left out of the
caption; Td has a field per unit system where the report writes it so.
"""
from .base import CELL_INSET, LEFT, LIST_HEAD_HEIGHT, LIST_ROW_HEIGHT, PAD, RIGHT, Page, form, unit_texts
from .list_forms import list_columns

HEAD = LIST_HEAD_HEIGHT
ROW = LIST_ROW_HEIGHT
MID = HEAD // 2

# Number formats of the fields that take plain numbers.
ANGLE = "0.0"
LENGTH = "0.00"
TD_GRAVITY, TD_SI = "0.00", "0.0"
TD_EITHER = "0.0#"  # a "Td" field written in both unit systems (the simple report's)
DRILL = "0"


# --- Head cells: each draws the caption of one column into (x1, x2) --------

def caption(top, bottom=None):
    def draw(p, x1, x2):
        if bottom is None:
            p.text(x1 + PAD, PAD, x2 - PAD, HEAD - PAD, top)
        else:
            p.text(x1 + PAD, PAD, x2 - PAD, MID, top)
            p.text(x1 + PAD, MID, x2 - PAD, HEAD - PAD, bottom)
    return draw


def ell(field, rest, bottom="(m)"):
    """A script l (field) followed by its subscript text, over a unit."""
    def draw(p, x1, x2):
        mid = (x1 + x2) // 2
        p.field(field, mid - 350, PAD, mid - 100, MID, size=90)
        p.text(mid - 100, PAD, x2 - PAD, MID, rest, align="left")
        p.text(x1 + PAD, MID, x2 - PAD, HEAD - PAD, bottom)
    return draw


def force_unit(p, x1, x2):
    # "Td (tf/本)" or "Td (kN/本)" comes in the field 単位.
    p.text(x1 + PAD, PAD, x2 - PAD, MID, "設計アンカー力")
    p.field("単位", x1 + PAD, MID, x2 - PAD, HEAD - PAD, size=90)


def field_over_unit(name, bottom="(m)"):
    def draw(p, x1, x2):
        p.field(name, x1 + PAD, PAD, x2 - PAD, MID, size=90)
        p.text(x1 + PAD, MID, x2 - PAD, HEAD - PAD, bottom)
    return draw


# --- Columns: (width, head cell, row fields) ---------------------------------
# A row field is (name, format or None, align); the fields of one column
# share its box (a number and the text that stands in for it).

def angle_col(width=1400):
    return (width, caption("傾角", "(°)"), [("傾角", ANGLE, "right")])


def td_col(width=2400, unit_field=True, si=0):
    if unit_field:
        return (width, force_unit, [("Td", TD_GRAVITY, "right"), ("Td_SI", TD_SI, "right")])
    # One field for both unit systems: the unit comes from the form's folder.
    # The design report writes Td as a text, as every page prints it.
    force, _ = unit_texts(si)
    return (width, caption("設計アンカー力", f"Td ({force}/本)"), [("Td", TD_EITHER, "right")])


def spec_col(width=2800):
    return (width, caption("規格"), [("規格", None, "left")])


def length_col(head, name, width=1600, err=True):
    fields = [(name, LENGTH, "right")]
    if err:
        fields.append((name + "Err", None, "center"))
    return (width, head, fields)


def da_col(width=1300):
    return (width, caption("dA", "(mm)"), [("dA", DRILL, "right")])


def la_col(width=1600):
    # La takes the main program's simple report's numbers; the design report
    # writes LaText: La to 0.1 m, marked "OUT" for a row whose design a
    # check of the report fails. La is decided to 0.1 m, and both reports
    # print it so, as their Word reports and length lists do.
    return (width, caption("La", "(m)"), [("La", "0.0", "right"), ("LaText", None, "right")])


def lf_cols():
    return [(1600, caption("Lf", "(m)"), [("Lf", LENGTH, "right")]),
            (1600, caption("L", "(m)"), [("L", LENGTH, "right")])]


def fit(cols):
    """Widens the columns in proportion to fill the body's width."""
    total = sum(c[0] for c in cols)
    assert total <= RIGHT - LEFT, total
    out = []
    used = 0
    for i, (width, head, fields) in enumerate(cols):
        w = RIGHT - LEFT - used if i == len(cols) - 1 else width * (RIGHT - LEFT) // total
        out.append((w, head, fields))
        used += w
    return out


def spans(cols):
    x = LEFT
    out = []
    for col in cols:
        out.append((x, x + col[0]))
        x += col[0]
    assert x == RIGHT, x
    return out


def draw_head(p, cols):
    p.line(LEFT, 0, RIGHT, 0, 20)
    p.line(LEFT, HEAD, RIGHT, HEAD, 10)
    for (_, head, _), (x1, x2) in zip(cols, spans(cols)):
        p.line(x1, 0, x1, HEAD, 20 if x1 == LEFT else 10)
        head(p, x1, x2)
    p.line(RIGHT, 0, RIGHT, HEAD, 20)


def draw_row(p, cols, top=0, closed=False):
    h = ROW
    for (_, _, fields), (x1, x2) in zip(cols, spans(cols)):
        p.line(x1, top, x1, top + h, 20 if x1 == LEFT else 10)
        for name, number_format, align in fields:
            inset = PAD if align == "center" else CELL_INSET
            p.field(name, x1 + inset, top + PAD, x2 - inset, top + h - PAD, size=90, align=align,
                    number_format=number_format)
    p.line(RIGHT, top, RIGHT, top + h, 20)
    p.line(LEFT, top + h, RIGHT, top + h, 20 if closed else 10)


def head_form(cols):
    def build(si):
        p = Page()
        draw_head(p, fit(cols(si)))
        return p
    return build


def row_form(cols, closed=False):
    """closed: no "共通C-3" follows, the row closes the table itself."""
    def build(si):
        p = Page()
        draw_row(p, fit(cols(si)), closed=closed)
        return p
    return build


def whole_form(cols):
    """Head and one row in one form, the table closed under the row."""
    def build(si):
        p = Page()
        c = fit(cols(si))
        draw_head(p, c)
        draw_row(p, c, top=HEAD, closed=True)
        return p
    return build


# --- The seven layouts ---------------------------------------------------------

def general_lf_cols(si):
    # 共通C-11 / 共通C-12: general methods with the free length on the page.
    return [angle_col(), td_col(), spec_col(3400),
            length_col(ell("エル_1", "sa"), "lsa"), length_col(ell("エル_2", "a"), "la"),
            la_col()] + lf_cols()


def general_cols(si):
    # 共通C-21 / 共通C-22, the forms the one-tendon list shares: their columns.
    return [(width, None, fields) for _, _, width, fields in list_columns(False, False, si)]


def bearing_head(p, x1, x2):
    # The bearing-body length's symbol (LM1, Lp or la) comes in a field.
    p.text(x1 + PAD, PAD, x2 - PAD, MID, "支圧体長")
    p.field("支圧体長", x1 + PAD, MID, (x1 + x2) // 2 + 100, HEAD - PAD, size=90, align="right")
    p.text((x1 + x2) // 2 + 100, MID, x2 - PAD, HEAD - PAD, "(m)", align="left")


def ssl_lf_cols(si):
    # 共通C-31 / 共通C-32: SSL-M and SSL-P with the free length.
    return [angle_col(), td_col(), spec_col(3400),
            (1600, caption("hr", "(m)"), [("hr", "0.0", "right")]),
            (1700, bearing_head, [("Shiatu", None, "right")]),
            la_col()] + lf_cols()


def ssl_cols(si):
    # 共通C-41 / 共通C-42: SSL-M, SSL-P and the wedge type.
    return [angle_col(), td_col(unit_field=False, si=si), spec_col(3400), da_col(1500),
            (1800, caption("hr", "(m)"), [("hr", "0.0", "right")]),
            (2000, bearing_head, [("Shiatu", None, "right")]),
            la_col()]


def rsi_cols(si):
    # 共通C-RSI1 / 共通C-RSI2: the repeated-injection method.
    return [angle_col(), td_col(unit_field=False, si=si), spec_col(2800),
            (1300, caption("ds", "(mm)"), [("ds", "0.0", "right")]), da_col(1200),
            length_col(ell("エル_1", "sa"), "lsa", 1600), length_col(ell("エル_2", "sa'"), "lsaDash", 1600),
            length_col(ell("エル_3", "a"), "la", 1600), la_col()]


def ktb_cols(free_length):
    # KTB1-1 (with Lf) / KTB1-2: the load-bearing-body methods, one form.
    cols = [angle_col(1300), td_col(2300), spec_col(2800 if free_length else 2600)]
    if not free_length:
        cols += [(1100, caption("n", "(個)"), [("n", "0", "right")]), da_col(1200)]
    cols += [length_col(ell("エル", "a"), "la", 1500), la_col(1500),
             length_col(ell("エル_2", "ab"), "lab", 1500, err=False)]
    if free_length:
        cols += lf_cols()
    return cols


# --- What the report states around each table -----------------------------------
# As the Word report's tables state it (anchorcalc/tools/anchor_templates/
# conditions.py): how the lengths are found and what the table covers, over
# the table; under its head, the number of each column and the chapter its
# value comes from; under the table, the symbols.

BODY_RULE = "La は テンドン拘束長 ℓsa と地盤拘束長 ℓa の大きい方を、丸め単位に切り上げた長さとする。"
FREE_RULE = "アンカー長 L は La に自由長 Lf を加えた長さとする。"
SSL_RULE = "La は 支圧体長と孔閉塞長 hr の和を、丸め単位に切り上げた長さとする。"
LEGEND_FORCE = "α：アンカー傾角（水平からの角度）　Td：1本当りの設計アンカー力　dA：削孔径"
FREE_LEGEND = "　Lf：自由長　L：アンカー長"
CIRCLED = "①②③④⑤⑥⑦⑧⑨⑩"

LAYOUTS = {
    "共通C-11": dict(
        rule=BODY_RULE + FREE_RULE,
        covers="自由長を示すアンカー（KTB・SuperMC・SSL-M・SSL-P を除く）",
        sources=["設計条件", "設計アンカー力", "テンドンの選定", "付着の検討", "周面摩擦の検討", "アンカー体長",
                 "自由長", "La＋Lf"],
        legend=[LEGEND_FORCE,
                "ℓsa：テンドン拘束長（テンドンとグラウトの付着から求める長さ）",
                "ℓa：地盤拘束長（グラウトと地盤の周面摩擦から求める長さ）　La：アンカー体長" + FREE_LEGEND]),
    "共通C-21": dict(
        rule=BODY_RULE,
        covers="一般のアンカー（SSL-CE は L2＋L3、QSA は L2 をテンドン拘束長とする）",
        sources=["設計条件", "設計アンカー力", "テンドンの選定", "テンドン規格", "削孔径", "付着の検討",
                 "周面摩擦の検討", "アンカー体長"],
        legend=[LEGEND_FORCE + "　ds：テンドンの周長（または見かけの周長）",
                "ℓsa：テンドン拘束長（テンドンとグラウトの付着から求める長さ）",
                "ℓa：地盤拘束長（グラウトと地盤の周面摩擦から求める長さ）　La：アンカー体長"]),
    "共通C-31": dict(
        rule=SSL_RULE + FREE_RULE,
        covers="SSL-M・SSL-P（拡孔支圧型）",
        sources=["設計条件", "設計アンカー力", "テンドンの選定", "孔閉塞長", "テンドン規格", "アンカー体長", "自由長",
                 "La＋Lf"],
        legend=[LEGEND_FORCE,
                "hr：孔閉塞長（規定の長さから、計算した長さ以上のもの）",
                "LM1, Lp：支圧体長　La：アンカー体長" + FREE_LEGEND]),
    "共通C-41": dict(
        rule="SSL-M・SSL-P：La は支圧体長と孔閉塞長 hr の和。くさび型：La は拘束長 ℓa と埋込み長 hr の和。"
             "いずれも丸め単位に切り上げる。",
        covers="SSL-M・SSL-P（拡孔支圧型）、くさび型アンカー",
        sources=["設計条件", "設計アンカー力", "テンドンの選定", "削孔径", "孔閉塞長・埋込み長", "規格・拘束長",
                 "アンカー体長"],
        legend=[LEGEND_FORCE,
                "hr：孔閉塞長（SSL）、埋込み長（くさび型）",
                "LM1, Lp：支圧体長（SSL）　ℓa：拘束長（くさび型）　La：アンカー体長"]),
    "共通C-RSI1": dict(
        rule="La は テンドン拘束長 ℓsa、注入管の拘束長 ℓsa' と地盤拘束長 ℓa の最も大きいものを、"
             "丸め単位に切り上げた長さとする。",
        covers="RSI（繰り返し注入）アンカー",
        sources=["設計条件", "設計アンカー力", "テンドンの選定", "テンドン規格", "削孔径", "付着の検討", "付着の検討",
                 "周面摩擦の検討", "アンカー体長"],
        legend=[LEGEND_FORCE + "　ds：テンドンの周長",
                "ℓsa：テンドン拘束長　ℓsa'：注入管の拘束長（注入管とグラウトの付着から求める長さ）",
                "ℓa：地盤拘束長（繰り返し注入で増した周面摩擦から求める長さ）　La：アンカー体長"]),
}


def ktb_layout(free_length):
    sources = ["設計条件", "設計アンカー力", "テンドンの選定"]
    if not free_length:
        sources += ["テンドン規格", "削孔径"]
    sources += ["周面摩擦の検討", "アンカー体長", "La／n"]
    if free_length:
        sources += ["自由長", "La＋Lf"]
    return dict(
        rule="La は 地盤拘束長 ℓa を丸め単位に切り上げ、耐荷体 n 個に等分した長さ ℓab が上下限の間にあることを確かめる。"
             + (FREE_RULE if free_length else ""),
        covers="KTB・SuperMC（荷重分散型）",
        sources=sources,
        legend=[LEGEND_FORCE,
                "n：耐荷体の数　ℓa：地盤拘束長（グラウトと地盤の周面摩擦から求める長さ）",
                "La：アンカー体長　ℓab：耐荷体1個当りのアンカー体長" + (FREE_LEGEND if free_length else "")])


LAYOUTS["KTB1-1"] = ktb_layout(True)
LAYOUTS["KTB1-2"] = ktb_layout(False)

STATE_ROW = 450     # a line of the boxes over and under the table
SOURCE_ROW = 400    # a line of the column numbers and sources
# Heights the report steps by (at 100 %).
RULE_HEIGHT = 2 * STATE_ROW + 150
SOURCE_HEIGHT = 2 * SOURCE_ROW
LEGEND_HEIGHT = 300 + 4 * STATE_ROW + 100 + 2 * STATE_ROW


def draw_sources(p, cols, sources, top):
    """The row of column numbers and the row of the chapters the values come
    from, under the head."""
    assert len(sources) == len(cols), sources
    for row, texts in enumerate(([CIRCLED[i] for i in range(len(cols))], sources)):
        y = top + row * SOURCE_ROW
        for (x1, x2), t in zip(spans(cols), texts):
            p.line(x1, y, x1, y + SOURCE_ROW, 20 if x1 == LEFT else 10)
            p.text(x1 + PAD, y, x2 - PAD, y + SOURCE_ROW, t, size=80 if row == 0 else 65)
        p.line(RIGHT, y, RIGHT, y + SOURCE_ROW, 20)
        p.line(LEFT, y + SOURCE_ROW, RIGHT, y + SOURCE_ROW, 10)


def statement_form(name):
    """The two boxes over a table: how its lengths are found, what it covers."""
    def build(si):
        p = Page()
        layout = LAYOUTS[name]
        for i, (title, t) in enumerate((("アンカー体長の決定", layout["rule"]), ("対象", layout["covers"]))):
            y = i * STATE_ROW
            p.line(LEFT, y, RIGHT, y, 10)
            p.line(LEFT, y + STATE_ROW, RIGHT, y + STATE_ROW, 10)
            for x in (LEFT, LEFT + 3400, RIGHT):
                p.line(x, y, x, y + STATE_ROW, 10)
            p.text(LEFT + PAD, y, LEFT + 3400 - PAD, y + STATE_ROW, title, size=80, align="left")
            p.text(LEFT + 3400 + PAD, y, RIGHT - PAD, y + STATE_ROW, t, size=75, align="left")
        return p
    return build


def sources_form(name, cols):
    def build(si):
        p = Page()
        draw_sources(p, fit(cols(si)), LAYOUTS[name]["sources"], 0)
        return p
    return build


def legend_form(name):
    """Under the table (from where its closing rule is): the symbols, then
    the notes of the row (a row without a specification, a check that
    fails), written by the report."""
    def build(si):
        p = Page()
        top = 300
        rows = ["記号の説明"] + LAYOUTS[name]["legend"]
        for i, t in enumerate(rows):
            y = top + i * STATE_ROW
            p.text(LEFT + PAD, y, RIGHT - PAD, y + STATE_ROW, t, size=80 if i == 0 else 75, align="left")
        bottom = top + len(rows) * STATE_ROW
        p.line(LEFT, top, RIGHT, top, 10)
        p.line(LEFT, top + STATE_ROW, RIGHT, top + STATE_ROW, 10)
        p.line(LEFT, bottom, RIGHT, bottom, 10)
        for x in (LEFT, RIGHT):
            p.line(x, top, x, bottom, 10)
        p.field("注記", LEFT, bottom + 100, RIGHT, bottom + 100 + 2 * STATE_ROW, size=85, align="left", lines=2)
        assert bottom + 100 + 2 * STATE_ROW <= LEGEND_HEIGHT
        return p
    return build


def whole_form_with_sources(name, cols):
    """Head, the column numbers and sources, and one row in one form."""
    def build(si):
        p = Page()
        c = fit(cols(si))
        draw_head(p, c)
        draw_sources(p, c, LAYOUTS[name]["sources"], HEAD)
        draw_row(p, c, top=HEAD + SOURCE_HEIGHT, closed=True)
        return p
    return build


form("共通C-11")(head_form(general_lf_cols))
form("共通C-12")(row_form(general_lf_cols))
form("共通C-31")(head_form(ssl_lf_cols))
form("共通C-32")(row_form(ssl_lf_cols))
form("共通C-41")(head_form(ssl_cols))
form("共通C-42")(row_form(ssl_cols))
form("共通C-RSI1")(head_form(rsi_cols))
form("共通C-RSI2")(row_form(rsi_cols, closed=True))
form("KTB1-1")(whole_form_with_sources("KTB1-1", lambda si: ktb_cols(True)))
form("KTB1-2")(whole_form_with_sources("KTB1-2", lambda si: ktb_cols(False)))
for _name, _cols in (("共通C-11", general_lf_cols), ("共通C-21", general_cols), ("共通C-31", ssl_lf_cols),
                     ("共通C-41", ssl_cols), ("共通C-RSI1", rsi_cols)):
    form(_name + "説明")(statement_form(_name))
    form(_name + "出典")(sources_form(_name, _cols))
    form(_name + "記号")(legend_form(_name))
for _name in ("KTB1-1", "KTB1-2"):
    form(_name + "説明")(statement_form(_name))
    form(_name + "記号")(legend_form(_name))


@form("共通C-3")
def table_close(si):
    # Drawn where the next row would start: the table's closing rule.
    p = Page()
    p.line(LEFT, 0, RIGHT, 0, 20)
    return p


# --- Skin friction and allowable bond ----------------------------------------

NUMBER_X = LEFT + 300   # the table number "（5）"
TITLE_X = LEFT + 1300   # the title after it
VALUE_X = 11000         # where a stated value stands


def numbered(p, title, h):
    p.field("番号", NUMBER_X, 0, TITLE_X, h, size=100, align="left")
    p.text(TITLE_X, 0, VALUE_X - 2000, h, title, size=100, align="left")


@form("共通F-1")
def skin_friction(si):
    # The ground's skin friction resistance, its unit in the field 単位 after
    # it; for RSI the raised value and its increase rate, in a box that
    # reaches 5 mm into the right margin.
    h = 600
    p = Page()
    numbered(p, "周面摩擦抵抗", h)
    p.text(VALUE_X - 2000, 0, VALUE_X, h, "τ ＝", size=100, align="right")
    p.field("τ", VALUE_X, 0, VALUE_X + 1800, h, size=100, align="right", number_format="0.00")
    p.field("単位", VALUE_X + 2000, 0, VALUE_X + 4000, h, size=100, align="left")
    p.field("τR", VALUE_X + 4000, 0, RIGHT + 500, h, size=100, align="left")
    return p


@form("共通F-2")
def allowable_friction(si):
    h = 600
    p = Page()
    numbered(p, "許容摩擦応力度", h)
    p.text(VALUE_X - 2000, 0, VALUE_X, h, "τa ＝", size=100, align="right")
    p.field("τa", VALUE_X, 0, VALUE_X + 1800, h, size=100, align="right", number_format="0.00")
    p.field("τR", VALUE_X + 2000, 0, RIGHT, h, size=100, align="left")
    return p


ROCKS = ("硬岩", "軟岩", "風化岩", "土丹")
TABLE_LEFT, TABLE_RIGHT = LEFT + 1500, RIGHT - 1500
KIND_W, CLASS_W = 2500, 3500
ROW_H = 500
FRICTION_FORMAT = "0.00"  # as every page prints a stress


@form("共通F-1表SI")
def skin_friction_table(si):
    # The standard skin friction values of the criteria (SK_1.ini), all in
    # fields: the N-value classes, lower and upper values per ground, the
    # clay factor and the table's source.
    p = Page()
    x0, x1, x2, x3 = TABLE_LEFT, TABLE_LEFT + KIND_W, TABLE_LEFT + KIND_W + CLASS_W, TABLE_RIGHT
    p.text(TITLE_X, 0, RIGHT, 450, "周面摩擦抵抗は、地盤の種類に応じて下表を参考に定める。", size=90, align="left")
    # The unit field ends where "²)" begins: it follows "(kgf/cm" and "(N/mm" alike.
    p.text(x0, 500, x0 + 4700, 950, "アンカーの周面摩擦抵抗", size=90, align="left")
    p.field("単位2", x0 + 4700, 500, x0 + 6000, 950, size=90, align="right")
    p.text(x0 + 6000, 500, x0 + 6600, 950, "²)", size=90, align="left")
    y = 1000
    head_h = 700
    p.line(x0, y, x3, y, 20)
    p.text(x0, y, x2, y + head_h, "地盤の種類", size=90)
    p.text(x2, y, x3, y + head_h, "周面摩擦抵抗", size=90)
    top = y
    y += head_h
    p.line(x0, y, x3, y, 10)

    def value_row(y, key):
        mid = (x2 + x3) // 2
        p.field(key + "L", x2 + PAD, y, mid - 300, y + ROW_H, size=90, align="right", number_format=FRICTION_FORMAT)
        p.text(mid - 300, y, mid + 300, y + ROW_H, "～", size=90)
        p.field(key + "U", mid + 300, y, x3 - PAD, y + ROW_H, size=90, align="left",
                number_format=FRICTION_FORMAT)

    def group(y, title, labels):
        top = y
        for i, label in enumerate(labels):
            label(y, i)
            p.line(x1, y + ROW_H, x3, y + ROW_H, 10)
            y += ROW_H
        p.text(x0, top, x1, y, title, size=90)
        p.line(x0, y, x1, y, 10)
        return y

    def rock(y, i):
        p.text(x1, y, x2, y + ROW_H, ROCKS[i], size=90)
        value_row(y, f"VAL0{i}")

    def n_class(h, v):
        def label(y, i):
            p.text(x1, y, x1 + 1500, y + ROW_H, "Ｎ値", size=90, align="right")
            p.field(f"N{h}{i}", x1 + 1600, y, x2 - PAD, y + ROW_H, size=90, align="left", number_format="0")
            value_row(y, f"VAL{v}{i}")
        return label

    y = group(y, "岩盤", [rock] * 4)
    y = group(y, "砂礫", [n_class(0, 1)] * 5)
    y = group(y, "砂", [n_class(1, 2)] * 5)
    p.text(x0, y, x1, y + ROW_H, "粘性土", size=90)
    p.field("VAL30", x2 + PAD, y, (x2 + x3) // 2 + 300, y + ROW_H, size=90, align="right",
            number_format="0.0#")
    p.text((x2 + x3) // 2 + 300, y, x3 - PAD, y + ROW_H, "c", size=90, align="left")
    y += ROW_H
    p.line(x0, y, x3, y, 20)
    for x in (x0, x3):
        p.line(x, top, x, y, 20)
    p.line(x1, top + head_h, x1, y - ROW_H, 10)
    p.line(x2, top, x2, y, 10)
    p.text(x0, y, x3, y + ROW_H, "（c：粘着力）", size=80, align="left")
    y += ROW_H
    p.field("Bunken", x0, y, RIGHT, y + ROW_H, size=80, align="left")
    assert y + ROW_H <= 10500, y
    return p


@form("共通G")
def safety_factor(si):
    h = 600
    p = Page()
    numbered(p, "引抜きに対する設計安全率", h)
    p.text(VALUE_X - 2000, 0, VALUE_X, h, "Fs ＝", size=100, align="right")
    p.field("Fs", VALUE_X, 0, VALUE_X + 1800, h, size=100, align="right", number_format="0.0#")
    return p


@form("共通G'")
def safety_factor_table(si):
    # The pull-out safety factors of the criteria (SK_3.ini), in fields.
    p = Page()
    x0, x3 = TABLE_LEFT, TABLE_RIGHT
    x1, x2 = x0 + 3000, x0 + 6500
    rows = [("仮設アンカー", "", "VAL0"), ("永久アンカー", "常時", "VAL1"), ("", "地震時", None)]
    h = 600
    p.text(x0, 0, x3, 450, "アンカーの極限引抜き力に対する設計安全率", size=90, align="left")
    top = 500
    p.line(x0, top, x3, top, 20)
    p.text(x0, top, x2, top + h, "アンカーの種類", size=90)
    p.text(x2, top, x3, top + h, "設計安全率", size=90)
    p.line(x0, top + h, x3, top + h, 10)
    y = top + h
    for kind, case, key in rows:
        if kind:
            span = h if kind == "仮設アンカー" else 2 * h
            p.text(x0, y, x1, y + span, kind, size=90)
        if case:
            p.text(x1, y, x2, y + h, case, size=90)
        mid = (x2 + x3) // 2
        if key:
            p.field(key, x2 + PAD, y, x3 - PAD, y + h, size=90, align="center", number_format="0.0")
        else:
            p.field("VAL20", x2 + PAD, y, mid - 250, y + h, size=90, align="right", number_format="0.0")
            p.text(mid - 250, y, mid + 250, y + h, "～", size=90)
            p.field("VAL21", mid + 250, y, x3 - PAD, y + h, size=90, align="left", number_format="0.0")
        y += h
        # The permanent anchors' cell spans their two cases.
        p.line(x1 if kind == "永久アンカー" else x0, y, x3, y, 10)
    p.line(x0, y, x3, y, 20)
    for x in (x0, x3):
        p.line(x, top, x, y, 20)
    p.line(x2, top, x2, y, 10)
    p.line(x1, top + 2 * h, x1, y, 10)
    p.field("Bunken", x0, y + 200, RIGHT, y + 800, size=80, align="left")
    assert y + 800 <= 4500
    return p


@form("共通H")
def drilling_diameter(si):
    h = 600
    p = Page()
    numbered(p, "削孔径", h)
    p.text(VALUE_X - 2000, 0, VALUE_X, h, "dA ＝", size=100, align="right")
    p.field("dA", VALUE_X, 0, VALUE_X + 1800, h, size=100, align="right", number_format="0")
    # The unit, or for a row without a specification (no diameter: a dash
    # stands in the value's place) why there is none.
    p.field("dA単位", VALUE_X + 1900, 0, RIGHT, h, size=100, align="left")
    return p


@form("共通RSITauta")
def rsi_bond(si):
    # τta is handed over as a text with two decimals; it is worked in N/mm²
    # in both unit systems, as the RSI body length page uses it.
    h = 600
    p = Page()
    p.field("番号", NUMBER_X, 0, TITLE_X, h, size=100, align="left")
    p.text(TITLE_X, 0, VALUE_X - 1500, h, "注入管とグラウトの許容付着応力度", size=100, align="left")
    p.text(VALUE_X - 1500, 0, VALUE_X, h, "τta ＝", size=100, align="right")
    p.field("τta", VALUE_X, 0, VALUE_X + 1800, h, size=100, align="right")
    p.text(VALUE_X + 2000, 0, VALUE_X + 4000, h, "N/mm²", size=100, align="left")
    return p

"""The design report's result tables under the design conditions (the 共通C
and KTB1 forms) and the skin friction and allowable bond chapter (共通F, G,
H and the RSI bond stress).

A table is a head form (1000 high) and a row form (500) closed by "共通C-3",
or one form holding both (KTB1). The plain form serves both unit systems: a
unit that differs comes from a field ("単位", "単位2") or is left out of the
caption; Td has a field per unit system where the report writes it so.
"""
from .base import LEFT, LIST_HEAD_HEIGHT, LIST_ROW_HEIGHT, PAD, RIGHT, Page, form, unit_texts

HEAD = LIST_HEAD_HEIGHT
ROW = LIST_ROW_HEIGHT
MID = HEAD // 2

# Number formats of the fields that take plain numbers.
ANGLE = "0.0"
LENGTH = "0.00"
TD_GRAVITY, TD_SI = "0.00", "0.0"
TD_EITHER = "0.0#"  # a "Td" field written in both unit systems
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
    return (width, caption("La", "(m)"), [("La", LENGTH, "right")])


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
            p.field(name, x1 + PAD, top + PAD, x2 - PAD, top + h - PAD, size=90, align=align,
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
        cols += [(1100, caption("n", "(本)"), [("n", "0", "right")]), da_col(1200)]
    cols += [length_col(ell("エル", "a"), "la", 1500), la_col(1500),
             length_col(ell("エル_2", "ab"), "lab", 1500, err=False)]
    if free_length:
        cols += lf_cols()
    return cols


form("共通C-11")(head_form(general_lf_cols))
form("共通C-12")(row_form(general_lf_cols))
form("共通C-31")(head_form(ssl_lf_cols))
form("共通C-32")(row_form(ssl_lf_cols))
form("共通C-41")(head_form(ssl_cols))
form("共通C-42")(row_form(ssl_cols))
form("共通C-RSI1")(head_form(rsi_cols))
form("共通C-RSI2")(row_form(rsi_cols, closed=True))
form("KTB1-1")(whole_form(lambda si: ktb_cols(True)))
form("KTB1-2")(whole_form(lambda si: ktb_cols(False)))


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
ROW_H = 550
FRICTION_FORMAT = "0.0#"


@form("共通F-1表SI")
def skin_friction_table(si):
    # The standard skin friction values of the criteria (SK_1.ini), all in
    # fields: the N-value classes, lower and upper values per ground, the
    # clay factor and the table's source.
    p = Page()
    x0, x1, x2, x3 = TABLE_LEFT, TABLE_LEFT + KIND_W, TABLE_LEFT + KIND_W + CLASS_W, TABLE_RIGHT
    y = 0
    head_h = 800
    p.line(x0, y, x3, y, 20)
    p.text(x0, y, x2, y + head_h, "地盤の種類", size=90)
    # The unit field ends where "²)" begins: it follows "(kgf/cm" and "(N/mm" alike.
    mid = (x2 + x3) // 2
    p.text(x2, y, mid, y + head_h, "摩擦抵抗", size=90, align="right")
    p.field("単位2", mid + 100, y, mid + 1400, y + head_h, size=90, align="right")
    p.text(mid + 1400, y, x3 - PAD, y + head_h, "²)", size=90, align="left")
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
            number_format=FRICTION_FORMAT)
    p.text((x2 + x3) // 2 + 300, y, x3 - PAD, y + ROW_H, "c", size=90, align="left")
    y += ROW_H
    p.line(x0, y, x3, y, 20)
    for x in (x0, x3):
        p.line(x, 0, x, y, 20)
    p.line(x1, head_h, x1, y - ROW_H, 10)
    p.line(x2, 0, x2, y, 10)
    p.text(x0, y, x3, y + ROW_H, "（c：粘着力）", size=80, align="left")
    y += ROW_H
    p.field("Bunken", x0, y, RIGHT, y + ROW_H, size=80, align="left")
    assert y + ROW_H <= 10500, y
    return p


@form("共通G")
def safety_factor(si):
    h = 600
    p = Page()
    numbered(p, "安全率", h)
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
    p.line(x0, 0, x3, 0, 20)
    p.text(x0, 0, x2, h, "アンカーの種類", size=90)
    p.text(x2, 0, x3, h, "安全率", size=90)
    p.line(x0, h, x3, h, 10)
    y = h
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
        p.line(x, 0, x, y, 20)
    p.line(x2, 0, x2, y, 10)
    p.line(x1, 2 * h, x1, y, 10)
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
    p.text(VALUE_X + 1900, 0, VALUE_X + 3500, h, "mm", size=100, align="left")
    return p


@form("共通RSITauta")
def rsi_bond(si):
    # τta is handed over as a text with two decimals; it is worked in N/mm²
    # in both unit systems, as the RSI body length page uses it.
    h = 600
    p = Page()
    p.field("番号", NUMBER_X, 0, TITLE_X, h, size=100, align="left")
    p.text(TITLE_X, 0, VALUE_X - 1500, h, "注入パイプとグラウトの許容付着応力度", size=100, align="left")
    p.text(VALUE_X - 1500, 0, VALUE_X, h, "τta ＝", size=100, align="right")
    p.field("τta", VALUE_X, 0, VALUE_X + 1800, h, size=100, align="right")
    p.text(VALUE_X + 2000, 0, VALUE_X + 4000, h, "N/mm²", size=100, align="left")
    return p

"""The forms of the wedge and RSI anchor body lengths and of the tendon bond
length (with the SEEE minimum lengths and the KTB page).

The chapters draw these forms under their plain names in both unit systems:
where a value differs by unit system the form carries both fields ("τ" and
"τ_SI") in one box, and units that differ come from the chapter's texts.
"""
from .base import GOTHIC, LEFT, MINCHO, RIGHT, PAD, Page, form, unit_texts

SIZE = 100
HEAD = 120
SUB_HEAD = 105  # as the design conditions' subsections (conditions.py)
LINE = 600      # pitch of the formula lines
ELL_W = 220     # box of a script letter l
NUMBER_W = 2100  # box of a chapter number ("12．10．10" at 12 pt)


def text_width(text, size=SIZE):
    """The width a text takes at its size (as the report control counts it)."""
    def width(ch):
        try:
            return len(ch.encode("cp932"))
        except UnicodeEncodeError:
            return 2
    return sum(width(ch) for ch in text) * size * 2540 // 1440 + 2 * PAD


class UpTo:
    """A text of a line whose box runs on to x: the unit after a value, set
    off to a round edge rather than to the width of its letters."""

    def __init__(self, text, x):
        self.text, self.x = text, x


def flow(p, y, parts, x=LEFT, h=500, size=SIZE, font=MINCHO):
    """Lays one line out from left to right. A part is a text, an UpTo text,
    ("l", field) for a script letter l, or (field, width[, format[, align]])
    for a field; a list of field names shares one box (the plain and the SI
    field)."""
    for part in parts:
        if isinstance(part, str):
            w = text_width(part, size)
            p.text(x, y, x + w, y + h, part, size=size, align="left", font=font)
        elif isinstance(part, UpTo):
            w = part.x - x
            assert w > 0, part.text
            p.text(x, y, part.x, y + h, part.text, size=size, align="left", font=font)
        elif part[0] == "l":
            w = ELL_W
            p.field(part[1], x, y, x + w, y + h, size=size)
        else:
            names, w = part[0], part[1]
            number_format = part[2] if len(part) > 2 else None
            align = part[3] if len(part) > 3 else "center"
            for name, fmt in (names if isinstance(names, list) else [(names, number_format)]):
                p.field(name, x, y, x + w, y + h, size=size, align=align, number_format=fmt)
        x += w
    return x


def heading(p, y, number_field, title, size=None, ell=None, after=""):
    """A numbered heading: the number's field, then the title (a script l and
    the text after it when given). A section ("IND1") in the size of the
    report's sections, a subsection in that of its subsections."""
    if size is None:
        size = HEAD if number_field == "IND1" else SUB_HEAD
    # In the face of the report's other headings.
    p.field(number_field, LEFT, y, LEFT + NUMBER_W, y + 600, size=size, align="left", font=GOTHIC)
    parts = [title]
    if ell:
        parts += [("l", ell), after]
    flow(p, y, parts, x=LEFT + NUMBER_W, h=600, size=size, font=GOTHIC)


def note(p, y, x=LEFT + 600):
    """The note "換算" of a page whose formulas take Td and a stress in SI:
    a gravitational case's own values and the factors (empty in SI)."""
    p.field("換算", x, y, RIGHT, y + 500, size=80, align="left")


def both(name, plain_format, si_format):
    """The plain and the SI field of one value in one box."""
    return [(name, plain_format), (name + "_SI", si_format)]


# ---- Wedge anchor body length ----------------------------------------------------

# The hr block follows the sentence that announces it, a line below it.
WEDGE_STEP = 15500


@form("KUSABI_La")
def wedge_body_length(si):
    p = Page()
    heading(p, 0, "IND1", "アンカー体長の算出（くさび型アンカー）")
    heading(p, 700, "IND2", "アンカー体拘束具長（", ell="エル_1", after="a）の算出")
    x = LEFT + 600
    y = 1500
    flow(p, y, ["(1) 周面摩擦抵抗から求まる拘束具長"], x=LEFT + 300)
    y += LINE
    # la1 and la2 are worked in kN and N/mm² in both unit systems.
    flow(p, y, ["周面摩擦抵抗  τ = ", ("τ", 1200), " (N/mm²)     一軸圧縮強度  qu = 10 × τ = ", ("qu_1", 1200), " (N/mm²)"], x=x)
    y += LINE
    flow(p, y, ["拘束圧係数  k = ", ("k", 1400, "0.00")], x=x)
    # The next line is left to KUSABI_La_k: how k follows from qu when it is computed.
    y += 2 * LINE
    flow(p, y, ["q = r × k = ", ("r", 900, "0.000"), " × k = ", ("q", 1200, "0.0"),
                "     τw = q / a / 100 = q / ", ("a", 700, "0.0"), " / 100 = ", ("τw_1", 1200),
                UpTo(" (N/mm²)", 18300)], x=x)
    y += LINE
    flow(p, y, ["安全率  Fs = ", ("Fs_1", 900, "0.0#"), "     削孔径  dA = ", ("dA_1", 900, "0"), " (mm)",
                "     設計アンカー力  Td = ", ("Td_3", 1400), " (kN)"], x=x)
    y += LINE
    note(p, y, x)
    y += LINE
    flow(p, y, [("l", "エル_2"), "a1 = 1000 × Td × Fs / (τw × dA × π)"], x=x)
    y += LINE
    flow(p, y, ["     = 1000 × ", ("Td_1", 1400), " × ", ("Fs_2", 900, "0.0#"), " / (",
                ("τw_2", 1200), " × ", ("dA_2", 900, "0"), " × π)"], x=x)
    y += LINE
    flow(p, y, ["     = ", ("Res_la1", 9000, None, "left")], x=x)
    y += LINE + 200
    flow(p, y, ["(2) 一軸圧縮強度から求まる拘束具長"], x=LEFT + 300)
    y += LINE
    flow(p, y, [("l", "エル_3"), "a2 = 1000 × Td × 3 / (qu × dA × π)"], x=x)
    y += LINE
    flow(p, y, ["     = 1000 × ", ("Td_2", 1400), " × 3 / (", ("qu_2", 1200), " × ", ("dA_3", 900, "0"),
                " × π)"], x=x)
    y += LINE
    flow(p, y, ["     = ", ("Res_la2", 9000, None, "left")], x=x)
    y += LINE + 200
    heading(p, y, "IND3", "拘束具長の決定とアンカー体長（La）")
    y += LINE + 200
    flow(p, y, [("l", "エル_4"), "a = max(", ("l", "エル_5"), "a1 , ", ("l", "エル_6"), "a2) = max(",
                ("la1", 1100, "0.00"), " , ", ("la2", 1100, "0.00"), ") = ", ("Res_Max", 2400, None, "left")], x=x)
    y += LINE
    flow(p, y, ["よって  ", ("l", "エル_7"), "a = ", ("la", 1100, "0.00"), " ",
                ("laCommentRange", 8500, None, "left")], x=x)
    y += LINE
    flow(p, y, ["      ", ("laCommentMarume", 5000, None, "left"), ("laComment", 3500, None, "left")], x=x)
    y += LINE + 200
    flow(p, y, ["アンカー体長  La = ", ("l", "エル_8"), "a + hr"], x=x)
    y += LINE
    flow(p, y, ["                = ", ("Res_La", 6000, None, "left")], x=x)
    y += LINE
    flow(p, y, ["※ 拘束具埋設区間長 hr は次のとおり。"], x=x)
    assert y + 500 <= WEDGE_STEP
    return p


@form("KUSABI_La_k")
def wedge_k(si):
    # Laid over KUSABI_La at the same place, in the gap it leaves under k.
    p = Page()
    x = LEFT + 600
    y = 1500 + 3 * LINE
    flow(p, y, ["k は qu から次式で求める。  k = 253.95 × ln(qu) + 508.38"], x=x)
    return p


@form("KUSABI_La_hr1")
def wedge_hr_computed(si):
    p = Page()
    x = LEFT + 600
    flow(p, 0, ["拘束具埋設区間長（hr）"], x=LEFT + 300)
    flow(p, LINE, ["hr = 3.0 - ", ("l", "エル_1"), "a"], x=x)
    flow(p, 2 * LINE, ["    = ", ("Res_hr", 6000, None, "left")], x=x)
    p.field("kome", x, 3 * LINE, RIGHT, 3 * LINE + 500, size=SIZE, align="left")
    return p


@form("KUSABI_La_hr2")
def wedge_hr_fixed(si):
    p = Page()
    flow(p, 0, ["拘束具埋設区間長（hr）"], x=LEFT + 300)
    p.field("Res_hr", LEFT + 600, LINE, RIGHT, LINE + 500, size=SIZE, align="left")
    return p


# ---- RSI anchor body length ------------------------------------------------------

@form("RSI_La")
def rsi_body_length(si):
    # lsa and lsa' are worked in kN and N/mm² in both unit systems; la in the
    # case's own units, with dA in cm in gravitational units.
    force, stress = unit_texts(si)
    diameter = "mm" if si else "cm"
    p = Page()
    x = LEFT + 600
    heading(p, 0, "IND1", "アンカー体長の算出（RSI）")
    heading(p, 700, "IND2", "テンドン及び注入管とグラウトの付着長")
    y = 1500
    flow(p, y, ["(1) テンドンとグラウトの付着長"], x=LEFT + 300)
    y += LINE
    flow(p, y, [("l", "エル_1"), "sa = 1000 × Td / (U × τb)"], x=x)
    y += LINE
    flow(p, y, ["     = 1000 × ", ("Td_1", 1400), " / (", ("U_1", 1200), " × ", ("τb_1", 1300), ")"], x=x)
    y += LINE
    flow(p, y, ["     = ", ("Res_lsa", 8000, None, "left")], x=x)
    y += LINE
    flow(p, y, ["ここに  Td：設計アンカー力 (kN)   U：テンドンの周長 ", ("U_2", 1200), " (mm)"], x=x)
    y += LINE
    flow(p, y, ["        τb：テンドンの許容付着応力度 ", ("τb_2", 1300), " (N/mm²)"], x=x)
    y += LINE
    note(p, y, x)
    y += LINE + 200
    flow(p, y, ["(2) 注入管とグラウトの付着長"], x=LEFT + 300)
    y += LINE
    flow(p, y, [("l", "エル_2"), "sa' = 1000 × Td / (dt × π × τta)"], x=x)
    y += LINE
    flow(p, y, ["      = 1000 × ", ("Td_2", 1400), " / (", ("dt_1", 1000, "0.0#"), " × π × ",
                ("τta_1", 1000, "0.00"), ")"], x=x)
    y += LINE
    flow(p, y, ["      = ", ("Res_lsaDash", 8000, None, "left")], x=x)
    y += LINE
    flow(p, y, ["ここに  dt：注入管の内径 ", ("dt_2", 1000, "0.0#"), " (mm)   τta：注入管とグラウトの許容付着応力度 ",
                ("τta_2", 1000, "0.00"), " (N/mm²)"], x=x)
    y += LINE + 200
    heading(p, y, "IND3", "地盤とグラウトの周面摩擦から求まる定着長")
    y += LINE + 200
    flow(p, y, ["τ = τR × (地盤の周面摩擦抵抗) = ", ("τR_1", 900, "0.0#"), " × ", ("周面摩擦抵抗", 1200), " = ",
                ("τ_1", 1200), UpTo(f" ({stress})", 14500)], x=x)
    y += LINE
    flow(p, y, [("l", "エル_3"), "a = 1000 × Td × Fs / (π × dA × τ)"], x=x)
    y += LINE
    flow(p, y, ["     = 1000 × ", ("Td_3", 1400), " × ", ("Fs_1", 900, "0.0#"), " / (π × ",
                ("dA", 900), " × ", ("τ_2", 1200), ")"], x=x)
    y += LINE
    flow(p, y, ["     = ", ("Res_la", 8000, None, "left")], x=x)
    y += LINE
    flow(p, y, [f"ここに  Td：設計アンカー力 ({force})   Fs：安全率 ", ("Fs_2", 900, "0.0#"), "   dA：削孔径 ",
                ("dA_2", 900), f" ({diameter})"], x=x)
    y += LINE
    flow(p, y, [f"        τ：地盤とグラウトの周面摩擦抵抗 ({stress})   τR：繰返し注入による周面摩擦の増加率"], x=x)
    y += LINE + 200
    # The decision is a subsection of its own, as the lengths it takes are.
    heading(p, y, "IND4", "アンカー体長の決定")
    y += LINE + 200
    flow(p, y, ["La = max(", ("l", "エル_4"), "sa , ", ("l", "エル_5"), "sa' , ", ("l", "エル_6"), "a) = max(",
                ("Res_Maxla", 4200), ") = ", ("Res_Max", 2200, None, "left")], x=x)
    y += LINE
    p.field("KekkaLa", x, y, RIGHT, y + 500, size=SIZE, align="left")
    return p


# ---- Tendon bond length ----------------------------------------------------------

def stress_line(p, y, caption, symbol, unit_field, plain_format, si_format):
    flow(p, y, [caption + "  " + symbol + " = ", (both(symbol, plain_format, si_format), 1200), " ",
                (unit_field, 1300, None, "right"), "²)"], x=LEFT + 600)


def allowable_stresses(geotechnical):
    def build(si):
        p = Page()
        heading(p, 0, "IND1", "アンカー体長の算出")
        heading(p, 700, "IND2", "設計に用いる周面摩擦抵抗と付着応力度")
        y = 1500
        if geotechnical:
            stress_line(p, y, "地盤とグラウトの周面摩擦抵抗", "τ", "単位2", "0.00", "0.00")
            y += LINE
            flow(p, y, ["安全率  Fs = ", ("Fs", 900, "0.0#")], x=LEFT + 600)
        else:
            stress_line(p, y, "地盤とグラウトの許容周面摩擦応力度", "τa", "単位2", "0.00", "0.00")
        y += LINE
        stress_line(p, y, "テンドンとグラウトの許容付着応力度", "τb", "単位1", "0.00", "0.00")
        return p
    return build


form("共通M-1")(allowable_stresses(geotechnical=True))
form("共通M-2")(allowable_stresses(geotechnical=False))


@form("共通O")
def perimeter(si):
    p = Page()
    p.field("TITLE", LEFT + 300, 0, LEFT + 8000, 500, size=SIZE, align="left")
    flow(p, LINE, ["U = ", ("ds", 1200, "0.0#"), " (mm)        削孔径  dA = ", ("dA", 900, "0"), " (mm)"], x=LEFT + 600)
    return p


def bond_length(deduction):
    def build(si):
        p = Page()
        x = LEFT + 600
        heading(p, 0, "IND", "テンドンとグラウトの付着長")
        y = 800
        twice = "2 × " if deduction else ""
        line = [("l", "エル"), ("lsa", 650, None, "left"), "= " + twice + "1000 × Td / (U × τb)"]
        if deduction:
            line.append(("minus", 1300, None, "left"))
        flow(p, y, line, x=x)
        y += LINE
        # The result follows the values: with the deduction it begins with it
        # (" - 300 = ..."), else the equals sign stands here.
        line = ["     = " + twice + "1000 × ", (both("Td", "0.00", "0.0"), 1300), " / (", ("分母", 2600), ")"]
        if not deduction:
            line.append(" = ")
        line.append(("Res", 7000, None, "left"))
        flow(p, y, line, x=x)
        y += LINE
        # The units of the formula: tf, cm and kgf/cm² under gravitational
        # units (U written in cm), kN, mm and N/mm² in SI.
        force, length, stress = ("kN", "mm", "N/mm²") if si else ("tf", "cm", "kgf/cm²")
        flow(p, y, [f"ここに  Td：設計アンカー力 ({force})   U：テンドンの周長 ({length})"], x=x)
        y += LINE
        flow(p, y, [f"        τb：テンドンとグラウトの許容付着応力度 ({stress})"], x=x)
        if deduction:
            y += LINE
            flow(p, y, ["※ 付着長が 3 m を超えるため、3 m を超える部分の付着応力度を 1/2 として求める。"], x=x)
        return p
    return build


form("共通P-1")(bond_length(deduction=False))
form("共通P-2")(bond_length(deduction=True))


@form("文seee1")
def seee_longer_1(si):
    p = Page()
    flow(p, 0, [("文", 2000, None, "left"), "のアンカー体最低長 ", ("l", "エル_1"), " と比較すると、 ",
                ("l", "エル_2"), "sa' ≧ ", ("l", "エル_3"), " であるから、"], x=LEFT)
    return p


@form("文seee2")
def seee_longer_2(si):
    p = Page()
    flow(p, 0, ["アンカー体長は ", ("l", "エル_1"), "sa' = ", ("文_1", 1500), " （≧ ", ("l", "エル_2"), " = ",
                ("文_2", 1500), "）"], x=LEFT)
    return p


@form("文seee3")
def seee_shorter_1(si):
    p = Page()
    flow(p, 0, [("文", 2000, None, "left"), "のアンカー体最低長 ", ("l", "エル_1"), " を下回るため、"], x=LEFT)
    return p


@form("文seee4")
def seee_shorter_2(si):
    p = Page()
    flow(p, 0, ["アンカー体長は ", ("l", "エル_1"), " = ", ("文_1", 1500), " （", ("l", "エル_2"), "sa' = ",
                ("文_2", 1500), " ＜ ", ("l", "エル_3"), "）"], x=LEFT)
    return p


# The SEEE minimum length table: (caption, width, row field, format).
SEEE_COLUMNS = [("", 600, "Mark", None), ("規格", 3400, "規格", None), ("a", 2800, "a", "0"),
                ("定着体\nb (mm)", 2800, "b", "0"), ("支圧リング部\nc (mm)", 2800, "c", "0"),
                ("= a + b + c (mm)", 2800, "l", "0")]
SEEE_LEFT = LEFT + 600


def seee_spans():
    x = SEEE_LEFT
    spans = []
    for col in SEEE_COLUMNS:
        spans.append((x, x + col[1]))
        x += col[1]
    return spans, x


@form("SEEE2")
def seee_table_head(si):
    p = Page()
    spans, right = seee_spans()
    p.field("TITLE1", SEEE_LEFT, 200, right - 1600, 800, size=SIZE, align="right")
    p.field("TITLE2", right - 1600, 200, right, 800, size=SIZE, align="left")
    top, h = 1000, 1000
    p.line(SEEE_LEFT, top, right, top, 20)
    p.line(SEEE_LEFT, top + h, right, top + h, 10)
    for (caption, _, name, _), (x1, x2) in zip(SEEE_COLUMNS, spans):
        p.line(x1, top, x1, top + h, 20 if x1 == SEEE_LEFT else 10)
        if name == "a":
            # The name of part a differs by type (field "a"), its symbol stays.
            p.field("a", x1 + PAD, top, x2 - PAD, top + h // 2, size=90)
            p.text(x1 + PAD, top + h // 2, x2 - PAD, top + h, "a (mm)", size=90)
        elif name == "l":
            p.text(x1 + PAD, top, x2 - PAD, top + h // 2, "最低長", size=90)
            mid = (x1 + x2) // 2
            p.field("エル_2", mid - 1150, top + h // 2, mid - 1150 + ELL_W, top + h, size=90)
            p.text(mid - 1150 + ELL_W, top + h // 2, x2 - PAD, top + h, caption, size=90, align="left")
        else:
            lines = caption.split("\n")
            if len(lines) == 1:
                p.text(x1 + PAD, top, x2 - PAD, top + h, lines[0], size=90)
            else:
                p.text(x1 + PAD, top, x2 - PAD, top + h // 2, lines[0], size=90)
                p.text(x1 + PAD, top + h // 2, x2 - PAD, top + h, lines[1], size=90)
    p.line(right, top, right, top + h, 20)
    return p


@form("SEEE2-1")
def seee_table_row(si):
    p = Page()
    spans, right = seee_spans()
    h = 500
    for (_, _, name, fmt), (x1, x2) in zip(SEEE_COLUMNS, spans):
        p.line(x1, 0, x1, h, 20 if x1 == SEEE_LEFT else 10)
        align = "left" if name == "規格" else ("center" if name == "Mark" else "right")
        p.field(name, x1 + PAD, PAD, x2 - PAD, h - PAD, size=90, align=align, number_format=fmt)
    p.line(right, 0, right, h, 20)
    p.line(SEEE_LEFT, h, right, h, 10)
    return p


@form("SEEE2-2")
def seee_table_foot(si):
    # Drawn under the last row: the table's closing rule.
    p = Page()
    _, right = seee_spans()
    p.line(SEEE_LEFT, 0, right, 0, 20)
    return p


# ---- KTB family --------------------------------------------------------------------

def ktb_values(geotechnical):
    def build(si):
        p = Page()
        heading(p, 0, "IND1", "アンカー体長の算出")
        heading(p, 700, "IND2", "設計に用いる値")
        y = 1500
        if geotechnical:
            stress_line(p, y, "地盤とグラウトの周面摩擦抵抗", "τ", "単位2", "0.00", "0.00")
            y += LINE
            flow(p, y, ["安全率  Fs = ", ("Fs", 900, "0.0#")], x=LEFT + 600)
        else:
            stress_line(p, y, "地盤とグラウトの許容周面摩擦応力度", "τa", "単位2", "0.00", "0.00")
        y += LINE
        flow(p, y, ["削孔径  dA = ", ("dA", 900, "0"), " (mm)"], x=LEFT + 600)
        y += LINE + 400
        heading(p, y, "IND3", "アンカー体長と耐荷体の検討")
        return p
    return build


form("KTB2-1")(ktb_values(geotechnical=True))
form("KTB2-2")(ktb_values(geotechnical=False))

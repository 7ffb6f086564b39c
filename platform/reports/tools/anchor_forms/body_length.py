"""The anchor body length chapter's forms: the headings, the ground-bond
formula of each formula form (0 the bare result when the form is none of
the three), the decision sentence with and without the comparison of the
two lengths, and the load-bearing body pages of KTB and SuperMC.

The formula forms are drawn in both unit systems under their plain names:
their captions carry no units (la comes in the length unit of the case and
the report writes that unit into "Res"), and they hold "Td" and "Td_SI"
in one place. A formula form is drawn either 1000 below its heading with
"TITLE2" filled, or over the heading with "TITLE2" empty, so that its first
1000 hold nothing but that title.
"""
from .base import GOTHIC, LEFT, RIGHT, Page, form

# Heights the chapter steps by (at 100 %).
HEADING_HEIGHT = 1000
FORMULA_HEIGHT = 4200
DECISION_HEIGHT = 1000
UNIT_LENGTHS_HEIGHT = 4200  # 4500 after the page break
LIMIT_HEIGHT = 2500         # 4000 with the lengthening formula

ROW = 500  # one line of text


@form("共通Q")
def heading(si):
    p = Page()
    # The number: "（2）" or a subsection's "1．3．3".
    p.field("No", LEFT, 200, LEFT + 1700, 200 + ROW + 100, size=105, align="left", font=GOTHIC)
    p.field("TITLE1", LEFT + 1700, 200, RIGHT, 200 + ROW + 100, size=105, align="left", font=GOTHIC)
    return p


# The formula forms: (symbolic formula, numerator pieces, legend with the
# slots of its units, note). A numerator piece is a caption or a field name;
# "Td" stands for the pair "Td"/"Td_SI". As the Word report's (anchorcalc/
# tools/anchor_templates/body_length.py).
FORMULAS = {
    1: ("1000・Td・Fs ／ (π・dA・τ)", ["1000 ×", "Td", "×", "Fs"],
        "Td：設計アンカー力 ({t})　Fs：安全率　dA：削孔径 ({d})　τ：グラウトと地盤の周面摩擦抵抗 ({s})", None),
    2: ("1000・Td ／ (π・dA・τa)", ["1000 ×", "Td"],
        "Td：設計アンカー力 ({t})　dA：削孔径 ({d})　τa：グラウトと地盤の許容摩擦応力度 ({s})", None),
    3: ("5・1000・Td ／ (3・π・dA・τa)", ["5 × 1000 ×", "Td"],
        "Td：設計アンカー力 ({t})　dA：削孔径 ({d})　τa：グラウトと地盤の許容摩擦応力度 ({s})",
        "（アンカー体長が 3 m を超えるため、3 m を超える部分の摩擦抵抗を 60 % として求める。）"),
}
# Units by unit system: Td, D and la, τ. la comes in whole centimetres under
# gravitational units, in millimetres in SI.
UNITS = {0: ("tf/本", "cm", "kgf/cm²"), 1: ("kN/本", "mm", "N/mm²")}

# Where the parts of a formula sit (x from LEFT, y from the form's top).
SYMBOL_TOP = 1100
FRACTION_TOP = 1800
BAR = 2300
RESULT_TOP = 2050
LEGEND_TOP = 3100
EQUALS_X = LEFT + 1900
FRACTION_X1, FRACTION_X2 = LEFT + 2400, LEFT + 8400
PIECE_WIDTHS = {"1000 ×": 1200, "5 × 1000 ×": 1900, "Td": 1800, "×": 400, "Fs": 1200}


def title2(p):
    p.field("TITLE2", LEFT + 600, 200, RIGHT, 200 + ROW + 100, size=100, align="left")


def ell_a(p, top):
    """The script l of "la" (field "エル") followed by "a =" ."""
    p.field("エル", LEFT + 1000, top, LEFT + 1250, top + ROW, size=100)
    p.text(LEFT + 1250, top, EQUALS_X, top + ROW, "a =", size=100, align="left")


def td_fields(p, x1, y1, x2, y2):
    p.field("Td", x1, y1, x2, y2, size=100, number_format="0.00")
    p.field("Td_SI", x1, y1, x2, y2, size=100, number_format="0.0")


def formula_form(n):
    def build(si):
        p = Page()
        title2(p)
        symbolic, numerator, legend, note = FORMULAS[n]
        t, d, stress = UNITS[si]
        ell_a(p, SYMBOL_TOP)
        p.text(EQUALS_X, SYMBOL_TOP, LEFT + 7500, SYMBOL_TOP + ROW, symbolic, size=100, align="left")
        if n == 3:
            # The deduction of 2 m in the length unit la comes in.
            p.field("minus", LEFT + 7500, SYMBOL_TOP, LEFT + 9000, SYMBOL_TOP + ROW, size=100, align="left")

        # The values put in: a fraction, then the result.
        p.text(EQUALS_X, RESULT_TOP, FRACTION_X1, RESULT_TOP + ROW, "=", size=100)
        x = FRACTION_X1
        for piece in numerator:
            width = PIECE_WIDTHS[piece]
            box = (x, FRACTION_TOP, x + width, BAR - 50)
            if piece == "Td":
                td_fields(p, *box)
            elif piece == "Fs":
                p.field("Fs", *box, size=100, number_format="0.0#")
            else:
                p.text(*box, piece, size=100)
            x += width
        assert x <= FRACTION_X2, n
        p.line(FRACTION_X1, BAR, FRACTION_X2, BAR, 10)
        p.field("分母", FRACTION_X1, BAR + 50, FRACTION_X2, BAR + 50 + ROW - 50, size=100)
        if n == 3:
            # "Res" begins with the deduction and its equals sign.
            p.field("Res", FRACTION_X2, RESULT_TOP, RIGHT, RESULT_TOP + ROW, size=100, align="left")
        else:
            p.text(FRACTION_X2, RESULT_TOP, FRACTION_X2 + 500, RESULT_TOP + ROW, "=", size=100)
            p.field("Res", FRACTION_X2 + 500, RESULT_TOP, RIGHT, RESULT_TOP + ROW, size=100, align="left")
        p.text(LEFT + 1000, LEGEND_TOP, RIGHT, LEGEND_TOP + ROW,
               f"ここに、ℓa：グラウトと地盤の摩擦から求まるアンカー体長 ({d})", size=90, align="left")
        p.text(LEFT + 1500, LEGEND_TOP + ROW, RIGHT, LEGEND_TOP + 2 * ROW, legend.format(t=t, d=d, s=stress),
               size=90, align="left")
        bottom = LEGEND_TOP + 2 * ROW
        if note:
            p.text(LEFT + 1000, bottom, RIGHT, bottom + ROW, note, size=90, align="left")
            bottom += ROW
        assert bottom <= FORMULA_HEIGHT + (500 if note else 0)
        return p
    return build


for _n in FORMULAS:
    form(f"共通Q-{_n}")(formula_form(_n))


@form("共通Q-0")
def formula_none(si):
    # A formula form the calculation does not know: Td and the result only.
    p = Page()
    title2(p)
    p.text(LEFT + 1000, SYMBOL_TOP, LEFT + 3800, SYMBOL_TOP + ROW, "設計アンカー力 Td =", size=100, align="left")
    td_fields(p, LEFT + 3800, SYMBOL_TOP, LEFT + 5600, SYMBOL_TOP + ROW)
    ell_a(p, RESULT_TOP)
    p.field("Res", EQUALS_X, RESULT_TOP, RIGHT, RESULT_TOP + ROW, size=100, align="left")
    return p


@form("文l")
def decision(si):
    p = Page()
    p.field("文", LEFT, 100, RIGHT, 100 + ROW + 100, size=100, align="left")
    return p


@form("文l2")
def decision_compared(si):
    # The two lengths compared on the first line, the sentence below.
    p = Page()
    p.field("エル1", LEFT + 400, 0, LEFT + 650, ROW, size=100)
    p.text(LEFT + 650, 0, LEFT + 1400, ROW, "sa =", size=100, align="left")
    p.field("lsa", LEFT + 1400, 0, LEFT + 2500, ROW, size=100, align="right")
    p.text(LEFT + 2550, 0, LEFT + 3000, ROW, "m", size=100, align="left")
    p.field("符号", LEFT + 3000, 0, LEFT + 3800, ROW, size=100)
    p.field("エル2", LEFT + 3800, 0, LEFT + 4050, ROW, size=100)
    p.text(LEFT + 4050, 0, LEFT + 4700, ROW, "a =", size=100, align="left")
    p.field("la", LEFT + 4700, 0, LEFT + 5800, ROW, size=100, align="right")
    p.text(LEFT + 5850, 0, LEFT + 6300, ROW, "m", size=100, align="left")
    p.text(LEFT + 6500, 0, RIGHT, ROW, "（アンカー体長はテンドンの付着長 ℓsa と地盤の摩擦から求まる長さ ℓa の大きい方とする）",
           size=85, align="left")
    p.field("文", LEFT, ROW, RIGHT, 2 * ROW, size=100, align="left")
    assert 2 * ROW <= DECISION_HEIGHT
    return p


@form("KTB6")
def unit_lengths(si):
    # ℓab = La / n with the values of the row, and what the symbols mean
    # (the sentence and the legend write the symbol as the formula does).
    p = Page()
    p.text(LEFT, 300, RIGHT, 300 + ROW,
           "　耐荷体1個当りのアンカー体長（ℓab）は、アンカー体長（La）を耐荷体配置数（n）で除して求める。",
           size=100, align="left")
    top = 1200
    p.field("エル", LEFT + 1000, top, LEFT + 1250, top + ROW, size=100)
    p.text(LEFT + 1250, top, LEFT + 3800, top + ROW, "ab = La ／ n =", size=100, align="left")
    p.field("La", LEFT + 3800, top, LEFT + 5000, top + ROW, size=100, align="right", number_format="0.0#")
    p.text(LEFT + 5000, top, LEFT + 5400, top + ROW, "／", size=100)
    p.field("n", LEFT + 5400, top, LEFT + 6000, top + ROW, size=100, number_format="0")
    p.text(LEFT + 6000, top, LEFT + 6500, top + ROW, "=", size=100)
    p.field("lab", LEFT + 6500, top, LEFT + 7700, top + ROW, size=100, align="right", number_format="0.00")
    p.text(LEFT + 7800, top, LEFT + 8600, top + ROW, "(m)", size=100, align="left")
    for i, caption in enumerate(["La ：アンカー体長 (m)", "n  ：耐荷体配置数 (個)",
                                 "ℓab：耐荷体1個当りのアンカー体長 (m)"]):
        y = 2200 + i * ROW
        p.text(LEFT + 1500, y, RIGHT, y + ROW, caption, size=90, align="left")
    assert 2200 + 3 * ROW <= UNIT_LENGTHS_HEIGHT
    return p


@form("KTB7")
def unit_limits(si):
    # The limits of lab and the way out; the lengthening formula (式1, 式2)
    # lies below what the tendon change steps over.
    p = Page()
    p.field("文1", LEFT, 200, RIGHT, 200 + ROW, size=100, align="left")
    p.field("文2", LEFT + 200, 200 + ROW, RIGHT, 200 + 2 * ROW, size=100, align="left")
    p.field("文3", LEFT, 1400, RIGHT, 1400 + ROW, size=100, align="left")
    assert 1400 + ROW <= LIMIT_HEIGHT
    p.field("式1", LEFT + 2000, 2400, RIGHT, 2400 + ROW, size=100, align="left")
    p.field("式2", LEFT + 2000, 2400 + ROW, RIGHT, 2400 + 2 * ROW, size=100, align="left")
    return p

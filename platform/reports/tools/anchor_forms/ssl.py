"""The SSL chapters' forms: the fracture load of SSL-M and SSL-P, the three
restraint-length pages of SSL-CE and QSA, the closure length of SSL-M and
SSL-P and the anchor body length below it.

Heights (hundredths of a millimetre at 100 %) follow the steps the chapters
take: a whole page below the header is at most 27500 high; the restraint
length's upper half ends above 14000 (its lower half starts at 15000 from the
top of the sheet, below the header); the closure page ends above 12500 (13500 on clay) and
the body length, numbered on and drawn that far below it, stays under 8000.
"""
from xml.sax.saxutils import escape

from .base import GOTHIC, LEFT, PAD, RIGHT, Page, box, form, unit_texts

LINE = 600          # one line of text
INDENT = LEFT + 600
NUMBER_W = 1700     # a number field
UNIT_W = 1600


def image_field(p, name, x1, y1, x2, y2):
    p.items.append(f'    <imagefield name="{escape(name)}" {box(x1, y1, x2, y2)}/>')


def heading(p, y, field, title, size=120):
    """A chapter heading: its number in `field`, then the title."""
    p.field(field, LEFT, y, LEFT + 1600, y + LINE, size=size, align="left", font=GOTHIC)
    p.text(LEFT + 1600, y, RIGHT, y + LINE, title, size=size, align="left", font=GOTHIC)


def title_line(p, y, title, size=110):
    p.text(LEFT, y, RIGHT, y + LINE, title, size=size, align="left", font=GOTHIC)


def say(p, y, text, x1=INDENT, x2=RIGHT, size=100):
    p.text(x1, y, x2, y + LINE, text, size=size, align="left")


def value_line(p, y, caption, symbol, field, unit, caption_w=6400, size=100):
    """ "caption  symbol = [field] unit" on one line."""
    x = INDENT
    p.text(x, y, x + caption_w, y + LINE, caption, size=size, align="left")
    x += caption_w
    p.text(x, y, x + 1400, y + LINE, f"{symbol} =", size=size, align="right")
    x += 1400
    p.field(field, x + PAD, y, x + NUMBER_W, y + LINE, size=size, align="right")
    x += NUMBER_W
    p.text(x + 200, y, x + 200 + UNIT_W + 1000, y + LINE, unit, size=size, align="left")


def chain(p, y, parts, x=INDENT, size=100):
    """A formula line of fixed texts and fields: ("t", text, width), ("tl",
    text, width) set to its left edge (a "²" right after the value before
    it), or ("f", name, width, align)."""
    for part in parts:
        width = part[2]
        if part[0] in ("t", "tl"):
            p.text(x, y, x + width, y + LINE, part[1], size=size, align="center" if part[0] == "t" else "left")
        else:
            align = part[3] if len(part) > 3 else "center"
            p.field(part[1], x, y, x + width, y + LINE, size=size, align=align)
        x += width
    assert x <= RIGHT, x
    return x


# A sentence the chapter writes in one field, inside the text's margins (as
# the page's other lines); a long one breaks into `lines` rows.
SENTENCE_LEFT, SENTENCE_RIGHT = LEFT + 300, RIGHT


def sentence(p, y, field, size=95, lines=1, height=LINE, x1=SENTENCE_LEFT):
    p.field(field, x1, y, SENTENCE_RIGHT, y + height, size=size, align="left", lines=lines)


# The SSL formulas take Td (and Pmax, P0) in kN and τ in N/mm² in both unit
# systems: a gravitational page prints them so, and the case's own values in
# the note "換算" (empty in SI).
FORMULA_FORCE, FORMULA_STRESS = unit_texts(1)


def conversion_note(p, y):
    """The note "換算" under a page whose last line ends at y."""
    p.field("換算", INDENT, y + 100, RIGHT, y + 600, size=90, align="left")


# --- Fracture load (SSL-M, SSL-P) -------------------------------------------------

def fracture_head(p, si):
    force = FORMULA_FORCE
    heading(p, 0, "節1", "アンカー体の定着に対する検討")
    heading(p, 800, "節2", "定着地盤の破壊荷重", size=105)
    value_line(p, 1600, "設計アンカー力", "Td", "設計アンカー力", f"({force})")
    return force


def fracture_verdict(p, y, force):
    heading(p, y, "節3", "定着の判定", size=105)
    say(p, y + 800, "アンカー体が定着地盤で受け持つ荷重 P0 と設計アンカー力 Td とを比べる。")
    # The comparison with both forces put in: "P0 = 558.61 (kN) ≧ Td = 313.81 (kN)".
    x = chain(p, y + 1500, [("f", "P0判定", 4000, "right"), ("f", "符号", 700), ("f", "Td判定", 4000, "left")])
    p.field("結果", x + 100, y + 1500, RIGHT, y + 1500 + LINE, size=100, align="left")
    return y + 1500 + LINE


@form("SSLHakaiKajyuu")
def fracture_by_strength(si):
    p = Page()
    force = fracture_head(p, si)
    value_line(p, 2200, "定着地盤の一軸圧縮強度", "qu", "一軸圧縮強度", "(N/mm²)")
    value_line(p, 2800, "支圧体の支圧面積", "A", "支圧面積", "(cm²)")
    value_line(p, 3400, "破壊に対する安全率", "Fs", "安全率", "")
    say(p, 4300, "定着地盤の破壊荷重（最大荷重）Pmax は支圧面積と一軸圧縮強度から求める。")
    say(p, 4900, "Pmax = (0.065825 × ln(A / 10000) + 0.451012) × qu × 1000")
    chain(p, 5500, [("t", "= (0.065825 × ln(", 3800), ("f", "支圧面積_2", 1500), ("t", "/ 10000) + 0.451012) ×", 4300),
                    ("f", "一軸圧縮強度_2", 1500), ("t", "× 1000", 1300)], x=INDENT + 1800)
    chain(p, 6100, [("t", "=", 500), ("f", "Pmax_1", 1700, "right"), ("t", f"({force})", 1400)], x=INDENT + 1800)
    say(p, 7000, "アンカー体が受け持つ荷重 P0 は Pmax を安全率で除して求める。")
    chain(p, 7600, [("t", "P0 = Pmax / Fs =", 3400), ("f", "Pmax_2", 1700, "right"), ("t", "/", 500),
                    ("f", "安全率_2", 1000), ("t", "=", 500), ("f", "P0", 1700, "right"), ("t", f"({force})", 1400)])
    conversion_note(p, fracture_verdict(p, 8600, force))
    return p


@form("SSLHakaiKajyuuHikinuki")
def fracture_by_pull_out(si):
    p = Page()
    force = fracture_head(p, si)
    value_line(p, 2200, "現場引抜き試験の最大試験荷重", "Tt", "最大試験荷重", f"({force})")
    p.field("定着土質コメント", INDENT + 600, 2800, RIGHT, 2800 + LINE, size=100, align="left")
    value_line(p, 3400, "破壊に対する安全率", "Fs", "安全率", "")
    say(p, 4300, "アンカー体が受け持つ荷重 P0 は最大試験荷重 Tt を安全率で除して求める。")
    chain(p, 4900, [("t", "P0 = Tt / Fs =", 3000), ("f", "最大試験荷重_2", 1700, "right"), ("t", "/", 500),
                    ("f", "安全率_2", 1000), ("t", "=", 500), ("f", "P0", 1700, "right"), ("t", f"({force})", 1400)])
    conversion_note(p, fracture_verdict(p, 5900, force))
    return p


# --- Restraint length (SSL-CE, QSA) -----------------------------------------------

def ell(p, x, y, name="エル_1"):
    """The script l before "a": its field, then the "a"."""
    p.field(name, x, y + PAD, x + 250, y + LINE - PAD, size=100)
    p.text(x + 250, y, x + 500, y + LINE, "a", size=100, align="left")
    return x + 500


@form("SSLKousoku1")
def restraint_upper(si):
    p = Page()
    heading(p, 0, "節1", "アンカー体長の検討")
    heading(p, 800, "節2", "地盤とグラウトとの周面摩擦抵抗から求まる長さ", size=105)
    x = ell(p, INDENT, 1700)
    # Td in kN, dA in mm, τ in N/mm²: the 1000 takes kN into N.
    say(p, 1700, "= 1000 × Td × Fs / (π × dA × τ)", x1=x + 100)
    value_line(p, 2500, "設計アンカー力", "Td", "設計アンカー力", f"({FORMULA_FORCE})")
    value_line(p, 3100, "安全率", "Fs", "安全率", "")
    value_line(p, 3700, "削孔径", "dA", "削孔径", "(mm)")
    value_line(p, 4300, "地盤とグラウトとの周面摩擦抵抗", "τ", "周面摩擦抵抗", f"({FORMULA_STRESS})")
    sentence(p, 4900, "換算", size=80, x1=INDENT)
    p.text(INDENT, 5700, INDENT + 500, 5700 + LINE, "ℓa", size=100, align="left")
    x = INDENT + 500
    chain(p, 5700, [("t", "= 1000 ×", 1500), ("f", "設計アンカー力2", 1400), ("t", "×", 500), ("f", "安全率2", 900),
                    ("t", "/ (π ×", 1300), ("f", "削孔径3", 1100), ("t", "×", 500), ("f", "周面摩擦抵抗2", 1400),
                    ("t", ")", 400)], x=x)
    chain(p, 6400, [("t", "=", 500), ("f", "アンカー体長mm", 1700, "right"), ("t", "(mm)  →", 1500),
                    ("f", "アンカー体長", 1500, "right"), ("t", "(m)", 900)], x=INDENT + 500)
    heading(p, 7400, "節3", "アンカー体長の決定", size=105)
    say(p, 8200, "アンカー体長は、周面摩擦抵抗から求まる長さとテンドン側の長さとを比べ、大きい方とする。")
    return p


@form("SSLKousoku11")
def restraint_lower(si):
    p = Page()
    sentence(p, 0, "bun1")
    x = ell(p, INDENT, 900)
    chain(p, 900, [("t", "=", 500), ("f", "la", 1400, "right"), ("t", "(m)", 900), ("f", "Fugou", 700),
                   ("f", "Kigou", 1500), ("t", "=", 500), ("f", "L2", 1400, "right"), ("t", "(m)", 900)], x=x)
    sentence(p, 1800, "bun2")
    return p


def restraint_kind(p, y):
    value = [("アンカー種別", "アンカー種別"), ("テンドン規格", "テンドン規格")]
    for i, (caption, field) in enumerate(value):
        p.text(INDENT, y + i * LINE, INDENT + 2600, y + (i + 1) * LINE, caption, size=100, align="left")
        p.field(field, INDENT + 2600, y + i * LINE, RIGHT, y + (i + 1) * LINE, size=100, align="left")


def sigma_line(p, y):
    p.text(INDENT, y, INDENT + 6400, y + LINE, "グラウトの許容圧縮応力度", size=100, align="left")
    p.text(INDENT + 6400, y, INDENT + 7800, y + LINE, "σca =", size=100, align="right")
    p.field("文", INDENT + 7800 + PAD, y, INDENT + 7800 + NUMBER_W, y + LINE, size=100, align="right")
    p.text(INDENT + 7800 + NUMBER_W + 200, y, INDENT + 7800 + NUMBER_W + 2800, y + LINE, "(N/mm²)", size=100,
           align="left")


def number_line(p, y, caption, symbol, field):
    """As value_line, for a length handed as a number (mm)."""
    p.text(INDENT, y, INDENT + 6400, y + LINE, caption, size=100, align="left")
    p.text(INDENT + 6400, y, INDENT + 7800, y + LINE, f"{symbol} =", size=100, align="right")
    p.field(field, INDENT + 7800 + PAD, y, INDENT + 7800 + NUMBER_W, y + LINE, size=100, align="right",
            number_format="###0")
    p.text(INDENT + 7800 + NUMBER_W + 200, y, INDENT + 7800 + NUMBER_W + 1800, y + LINE, "(mm)", size=100,
           align="left")


@form("SSLKousoku2")
def restraint_shape_ce(si):
    p = Page()
    heading(p, 0, "節", "アンカー体の構造と破壊形状")
    restraint_kind(p, 800)
    say(p, 2200, "アンカー体は、固定金具と耐荷体の付着によりグラウトに力を伝え、先端で圧縮を受ける。")
    image_field(p, "破壊形状", LEFT + 1500, 3000, RIGHT - 1500, 14900)
    # The catalogue's standard length, L2s of the bond check.
    number_line(p, 15300, "標準固定金具付着長", "L2s", "L2")
    number_line(p, 15900, "耐荷体付着長", "L3", "L3")
    sigma_line(p, 16500)
    return p


@form("QSA1")
def restraint_shape_qsa(si):
    p = Page()
    heading(p, 0, "節", "アンカー体の構造と破壊形状")
    restraint_kind(p, 800)
    say(p, 2200, "アンカー体は、耐荷体の付着によりグラウトに力を伝え、先端で圧縮を受ける。")
    image_field(p, "破壊形状", LEFT + 1500, 3000, RIGHT - 1500, 14900)
    # The catalogue's standard length, L2s of the bond check.
    number_line(p, 15300, "標準耐荷体付着長", "L2s", "L2")
    sigma_line(p, 15900)
    return p


def bond_check_common(p, si, body):
    """The grout area and the required bond length; `body` names the part
    ("固定金具" or "耐荷体"). Returns the next free height."""
    # A section of its own (the result tables' ds is the tendon's
    # perimeter: the sheath is Ds here).
    heading(p, 0, "節", f"{body}付着長の検討")
    say(p, 800, "グラウトの断面積 A = π / 4 × (dA² − Ds²)")
    value_line(p, 1400, "削孔径", "dA", "削孔径", "(mm)")
    value_line(p, 2000, "シースの直径", "Ds", "シース直径", "(mm)")
    chain(p, 2600, [("t", "A = π / 4 × (", 2800), ("f", "削孔径2", 900, "right"), ("tl", "² −", 700),
                    ("f", "シース直径2", 900, "right"), ("tl", "²) =", 800), ("f", "断面積", 1500, "right"),
                    ("t", "(mm²)", 1100)])
    say(p, 3500, f"必要{body}付着長 L2n は、グラウトの圧縮で受け持つ分を除いた力を周面摩擦で受け持つ長さとする。")
    value_line(p, 4100, "設計アンカー力", "Td", "設計アンカー力", f"({FORMULA_FORCE})")
    value_line(p, 4700, "グラウトの許容圧縮応力度", "σca", "圧縮応力度", "(N/mm²)")
    value_line(p, 5300, "地盤とグラウトとの周面摩擦抵抗", "τ", "周面摩擦抵抗", f"({FORMULA_STRESS})")
    sentence(p, 5900, "換算", size=80, x1=INDENT)
    return 6700


@form("SSLKousoku3")
def bond_check_ce(si):
    p = Page()
    y = bond_check_common(p, si, "固定金具")
    value_line(p, y - 200, "耐荷体付着長", "L3", "L3", "(mm)")
    say(p, y + 600, "L2n = (Td × 1000 − σca × A) / (π × dA × τ) − L3")
    chain(p, y + 1200, [("t", "= (", 700), ("f", "設計アンカー力2", 1300), ("t", "× 1000 −", 1500),
                        ("f", "圧縮応力度2", 1000), ("t", "×", 400), ("f", "断面積2", 1300), ("t", ") / (π ×", 1400),
                        ("f", "削孔径3", 1000), ("t", "×", 400), ("f", "周面摩擦抵抗2", 1300), ("t", ") −", 700),
                        ("f", "L32", 1000)], x=INDENT + 800)
    chain(p, y + 1800, [("t", "=", 700), ("f", "L2n", 1500, "right"), ("t", "(mm)", 1100)], x=INDENT + 800)
    sentence(p, y + 2800, "文", size=80, lines=3, height=1000)
    title_line(p, y + 3800, "以上より、耐荷体の長さは次のとおりとする。", size=100)
    chain(p, y + 4500, [("t", "L2 + L3 =", 2200), ("f", "L2", 1300, "right"), ("t", "+", 500),
                        ("f", "L33", 1300, "right"), ("t", "=", 500), ("f", "耐荷体の長さ", 1500, "right"),
                        ("t", "(mm)", 1100)])
    return p


@form("QSA2")
def bond_check_qsa(si):
    p = Page()
    y = bond_check_common(p, si, "耐荷体")
    say(p, y + 600, "L2n = (Td × 1000 − σca × A) / (π × dA × τ)")
    chain(p, y + 1200, [("t", "= (", 700), ("f", "設計アンカー力2", 1300), ("t", "× 1000 −", 1500),
                        ("f", "圧縮応力度2", 1000), ("t", "×", 400), ("f", "断面積2", 1300), ("t", ") / (π ×", 1400),
                        ("f", "削孔径3", 1000), ("t", "×", 400), ("f", "周面摩擦抵抗2", 1300), ("t", ")", 500)],
          x=INDENT + 800)
    p.text(INDENT + 800, y + 1800, INDENT + 1500, y + 1800 + LINE, "=", size=100)
    p.field("L2nHantei", INDENT + 1500, y + 1800, RIGHT, y + 1800 + LINE, size=100, align="left")
    sentence(p, y + 2800, "文", size=80, lines=3, height=1000)
    p.field("L2OK1", LEFT + 300, y + 3800, RIGHT, y + 3800 + LINE, size=100, align="left")
    p.field("L2OK2", INDENT + 800, y + 4500, INDENT + 6000, y + 4500 + LINE, size=100, align="left")
    p.field("L2OK3", INDENT + 6000, y + 4500, RIGHT, y + 4500 + LINE, size=100, align="left")
    return p


# --- Closure length (SSL-M, SSL-P) ------------------------------------------------

def closure_conditions(p, si):
    force = FORMULA_FORCE
    heading(p, 0, "節1", "芯抜き閉塞長の検討")
    heading(p, 800, "節2", "設計条件", size=105)
    value_line(p, 1600, "設計アンカー力", "Td", "設計アンカー力", f"({force})")
    value_line(p, 2200, "定着地盤の一軸圧縮強度", "qu", "一軸圧縮強度", "(N/mm²)")
    value_line(p, 2800, "閉塞に対する安全率", "Fh", "安全率", "")
    value_line(p, 3400, "静止土圧係数", "k0", "k0", "")
    value_line(p, 4000, "定着地盤のポアソン比", "ν", "ポアソン比", "")
    value_line(p, 4600, "定着地盤の内部摩擦角", "φ", "内部摩擦角", "(°)")
    return 5200


def closure_result(p, y):
    """The computed length, the comment on the standard types and the
    adopted length (or why none)."""
    p.text(INDENT + 800, y, INDENT + 1500, y + LINE, "=", size=100)
    p.field("計算閉塞長", INDENT + 1500, y, INDENT + 3200, y + LINE, size=100, align="right")
    p.text(INDENT + 3400, y, INDENT + 4400, y + LINE, "(m)", size=100, align="left")
    sentence(p, y + 1000, "hrコメント", size=80, lines=2, height=800)
    sentence(p, y + 1800, "閉塞長", size=100)
    assert y + 1800 + LINE + 600 <= 12500 + (800 if y > 8700 else 0), y
    return y + 1800 + LINE


@form("SSLHeisoku1")
def closure_rock(si):
    p = Page()
    y = closure_conditions(p, si)
    heading(p, y, "節3", "芯抜き閉塞長の算定", size=105)
    p.field("式のコメント", INDENT, y + 800, RIGHT, y + 800 + LINE, size=100, align="left")
    say(p, y + 1500, "hr = √(3 × Fh × Td / (π × qu × 1000 × k × tan²φ))")
    say(p, y + 2100, "（k：SSL-M型は ν / (1 − ν)、SSL-P型は k0）", size=90)
    chain(p, y + 2800, [("t", "hr = √(3 ×", 2200), ("f", "安全率_2", 900), ("t", "×", 400),
                        ("f", "設計アンカー力_2", 1400), ("t", "/ (π ×", 1200), ("f", "一軸圧縮強度_2", 1300),
                        ("t", "× 1000 ×", 1400), ("f", "k0_2", 1100), ("t", "× tan²", 1100), ("f", "内部摩擦角_2", 1100),
                        ("t", "))", 500)])
    conversion_note(p, closure_result(p, y + 3500))
    return p


@form("SSLHeisoku2")
def closure_clay(si):
    p = Page()
    y = closure_conditions(p, si)
    value_line(p, y, "定着地盤の粘着力", "c", "粘着力", "(kN/m²)")
    y += 800
    heading(p, y, "節3", "芯抜き閉塞長の算定", size=105)
    p.field("式のコメント", INDENT, y + 800, RIGHT, y + 800 + LINE, size=100, align="left")
    say(p, y + 1500, "hr = √(3 × Fh × Td × cosφ / ((qu × 1000 × k0 × tanφ × cosφ + 3 × c) × tanφ × π))")
    chain(p, y + 2200, [("t", "= √(3 ×", 1500), ("f", "安全率_2", 900), ("t", "×", 400),
                        ("f", "設計アンカー力_2", 1300), ("t", "× cos", 900), ("f", "内部摩擦角_2", 1100),
                        ("t", "/ ((", 800), ("f", "一軸圧縮強度_2", 1200), ("t", "× 1000 ×", 1400),
                        ("f", "k0_2", 1000), ("t", "× tan", 800)], x=INDENT + 300)
    chain(p, y + 2800, [("f", "内部摩擦角_3", 1100), ("t", "× cos", 900), ("f", "内部摩擦角_4", 1100),
                        ("t", "+ 3 ×", 1100), ("f", "粘着力_2", 1000), ("t", ") × tan", 1200),
                        ("f", "内部摩擦角_5", 1100), ("t", "× π))", 1100)], x=INDENT + 1800)
    conversion_note(p, closure_result(p, y + 3500))
    return p


@form("SSL_LaM")
def closure_body_length_m(si):
    p = Page()
    heading(p, 0, "節4", "アンカー体長の決定", size=105)
    say(p, 700, "アンカー体長 La は、支圧体の長さ LM1 と芯抜き閉塞長 hr との和とする。")
    value_line(p, 1400, "支圧体の長さ", "LM1", "LM1_1", "(m)")
    value_line(p, 2000, "芯抜き閉塞長", "hr", "hr", "(m)")
    chain(p, 2700, [("t", "La = LM1 + hr =", 3400), ("f", "LM1_2", 1400, "right"), ("t", "+", 600),
                    ("f", "hr_2", 1000, "right"), ("t", "=", 600), ("f", "CalcLa", 1400, "right"), ("t", "(m)", 900)])
    p.text(INDENT, 3400, INDENT + 3400, 3400 + LINE, "アンカー体長は", size=100, align="left")
    p.field("La", INDENT + 3400, 3400, RIGHT, 3400 + LINE, size=100, align="left")
    return p


@form("SSL_LaP")
def closure_body_length_p(si):
    p = Page()
    heading(p, 0, "節4", "アンカー体長の決定", size=105)
    say(p, 700, "アンカー体長 La は、支圧体の長さ Lp と芯抜き閉塞長 hr との和とする。")
    value_line(p, 1400, "支圧体の長さ", "Lp", "lp", "(m)")
    value_line(p, 2000, "芯抜き閉塞長", "hr", "hr", "(m)")
    chain(p, 2700, [("t", "La = Lp + hr =", 3400), ("f", "lp_2", 1400, "right"), ("t", "+", 600),
                    ("f", "hr_2", 1000, "right"), ("t", "=", 600), ("f", "La", 1400, "right"), ("t", "(m)", 900)])
    p.text(INDENT, 3400, INDENT + 3400, 3400 + LINE, "アンカー体長は", size=100, align="left")
    p.field("La_2", INDENT + 3400, 3400, RIGHT, 3400 + LINE, size=100, align="left")
    return p

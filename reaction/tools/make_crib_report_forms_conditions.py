#!/usr/bin/env python3
"""Writes the page forms and Word template sources of the crib-frame report's
opening chapters: design conditions and method (111, 113), shape (121),
materials (123), the ground of the elastic-foundation beam (124), the ground's
bearing (131), the loads (141, NS141) and the moments and shears of both beam
models (142, N142_5, NS142, NS143).

Each page is described once here and written twice by report_forms_common.py:
as a page form (data/HanData/Form/<page>.jfm) and as the readable source of
its Word template (data/HanData/form-src/<page>.xml), so that both reports
read alike: the same headings, the same formulas with the values put in, each
value with its unit. Run it after changing a page and commit what it writes:

    python3 reaction/tools/make_crib_report_forms_conditions.py data/HanData

The pages carry the fields the chapter writers fill (page forms:
reaction/engine/reports/PrnNoriConditions.cpp, Word: PrnNoriDoc.cpp). A field
that stands more than once is a numbered copy (name_1, ...) on the page form
and "#name#", "#name_1#" ... in Word, which the writers fill together. The
chapter number field is "節": full-width digits on the page forms, ordinary
ones in Word. A word that the writer fills (the body's name) ends its line,
so that a short word leaves no blank inside a sentence.
"""
import sys

import report_forms_common as forms
from report_forms_common import FO, WO, Img, S, U

H = forms.heading


def T(name, width=12, k="both", size=forms.SIZE):
    """A text field."""
    return forms.F(name, k=k, width=width, text=True, size=size)


def N(name, width=7, k="both"):
    """A number field, as wide as its widest value."""
    return forms.F(name, k=k, width=width)


def RT(name, width, k="both"):
    """A text field set to the right, before the text it runs into."""
    return forms.F(name, k=k, width=width)


# The script l on the page forms (a field the writer draws it into), the
# letter itself in Word.
ELL = [FO(T("エル", 2, k="one")), WO("ℓ")]
TD = [FO(T("Td名", 3, k="all")), WO(T("Td名", k="all"))]
SETSU = T("節", 2, k="all")

# The units of the case's unit system, in brackets: the page forms' label
# fields (the driver writes the gravitational or the SI unit into them),
# Word's placeholders of the unit's kind (the Word writer fills them).
FORCE = U("（tf）", "(kN)", ("(", "単位力字", ")"))
FORCE_PER_ANCHOR = U("（tf／本）", "(kN/本)", ("(", "単位力字", "/本)"))
LINE_LOAD = U("（tf／m）", "(kN/m)", ("(", "単位線荷重字", ")"))
MOMENT = U("（tf・m）", "(kN･m)", ("(", "単位モーメント字", ")"))
PRESSURE = [U("（tf／m", "(kN/m", ("(", "単位面圧字", ""), align="right"), S("2"), ")"]
STRESS = [U("（kgf／cm", "(N/mm", ("(", "単位応力字", ""), align="right"), S("2"), ")"]
MODULUS = U("（kgf／cm1", "(kN/m", ("(", "単位係数字", ""))


def chapter(title):
    """The chapter's heading, numbered by the chapter counter."""
    return H([SETSU, FO("．" + title), WO(".　" + title)])


def section(number, title):
    wide = "".join(chr(0xFF10 + int(c)) if c.isdigit() else c for c in number)
    return H([SETSU, FO("．" + wide + "　" + title), WO("." + number + "　" + title)])


def fixed(form_text, word_text):
    """A heading of a chapter whose number is fixed (１ to ３)."""
    return H([FO(form_text), WO(word_text)])


# ---------------------------------------------------------------------------
# 111, 113: design conditions and method

# Where the design method (113) stands on the sheet of 111 (from the sheet's
# top), and so the room left for the figure of the load sharing.
METHOD_AT = {"N111_0": 12000, "N111_1": 17500, "NS111_0": 12000}


def page111(name):
    elastic = name.startswith("NS")
    by_length = name == "N111_1"
    lines = [
        H([FO("１．"), WO("1.　"), T("枠1", 30)]),
        fixed("１．１　計算方法", "1.1　計算方法"),
        ["計算する部材：", T("部材名", 40)],
        ["計算方法：" + ("弾性床上の梁として計算する。" if elastic
                        else "アンカー打設位置を支点とする連続梁として計算する。")],
        fixed("１．２　荷重の分担", "1.2　荷重の分担"),
    ]
    for i in range(1, 5):
        lines.append([T(f"荷重負担{i}", 78)])
    figure = 7000 if by_length else 4700
    lines.append(Img("LoadFigure", "LoadFigure", figure))
    if by_length:
        lines.append(["のり枠長", *ELL, "は、アンカー１本あたりの負担長（縦梁 lh，横梁 lw）とする。"])
    return forms.Page(name, "", lines)


def page113():
    return forms.Page("N113", "", [
        # In Word the blocks' own design-condition pages state the load
        # sharing under 1.1, so the writer numbers the method there (1.2 or
        # 1.3); the page forms' chapter 1 always has 1.1 and 1.2.
        H([FO("１．３　設計方法"), WO("1."), WO(T("方法節", 2)), WO("　設計方法")]),
        [T("Text1", 78)],
        [T("Text2", 112, size=80)],
        [T("Text3", 78)],
        ["・曲げ圧縮応力度　・鉄筋の引張応力度　・せん断応力度　・付着応力度"],
        [T("Oshinuki", 30)],
    ])


def page113_limit_state():
    return forms.Page("N113Seinou", "", [
        fixed("１．３　設計方法", "1.3　設計方法"),
        ["限界状態設計法（性能照査型）にて、のり枠の安全性を検討する。"],
        ["照査は、終局限界状態および使用限界状態について行う。"],
    ])


# ---------------------------------------------------------------------------
# 121, 123: shape and materials

def page121(prefix, corrected, digit):
    double = digit in (3, 4)
    per_direction = digit in (1, 3)
    name = f"{prefix}121{'e_' if corrected else '_'}{digit}"
    lines = [
        H([FO("２．"), WO("2.　"), T("枠1", 30)]),
        fixed("２．１　設計アンカー力", "2.1　設計アンカー力"),
        ["設計アンカー力　Td ＝", N("Td"), FORCE_PER_ANCHOR],
    ]
    if corrected:
        lines += [
            ["アンカー傾角　ζ ＝", N("ζ", 5), "°　φ ＝", N("φ", 5), "°"],
            ["補正アンカー力　Td' ＝", N("Tddash"), FORCE_PER_ANCHOR],
        ]
    lines.append(fixed("２．２　のり枠の形状と断面", "2.2　のり枠の形状と断面"))
    if prefix == "N":
        lines += [
            ["縦梁　スパン数 n1 ＝", N("l1n", 6), "　スパン長", *ELL, "1 ＝", N("l1", 5), "m"],
            ["横梁　スパン数 n2 ＝", N("l2n", 6), "　スパン長", *ELL, "2 ＝", N("l2", 5), "m"],
        ]
    else:
        lines += [
            ["縦梁　のり枠長 L1 ＝", N("l1", 5), "m"],
            ["横梁　のり枠長 L2 ＝", N("l2", 5), "m"],
        ]
    lines += [
        ["張出し長　上", *ELL, "1a ＝", N("l1a", 5), "m　下", *ELL, "1b ＝", N("l1b", 5), "m"],
        ["張出し長　左", *ELL, "2a ＝", N("l2a", 5), "m　右", *ELL, "2b ＝", N("l2b", 5), "m"],
    ]
    # The sizes' picture keeps three blanks after the number.
    if per_direction:
        for d, word in ((1, "縦梁"), (2, "横梁")):
            line = [word + "　b ＝", N(f"b{d}"), "mm　h ＝", N(f"h{d}"), "mm　d ＝", N(f"d{d}"), "mm"]
            if double:
                line += ["　d' ＝", N(f"d{d}dash"), "mm"]
            lines.append(line)
    else:
        line = ["断面　b ＝", N("b"), "mm　h ＝", N("h"), "mm　d ＝", N("d"), "mm"]
        if double:
            line += ["　d' ＝", N("ddash"), "mm"]
        lines.append(line)
    return forms.Page(name, "", lines)


def page123():
    def material(title, word, symbol):
        # The material's name composed into the title on the page forms; in
        # Word its name and the fixed rest.
        return [FO(T(title, 40)), WO(T("Wakuzai", k="all")), WO(word + "　"), symbol + " ＝", N(symbol, 8), *STRESS]

    return forms.Page("N123", "", [
        # A section of the shape chapter: the chapter after it is the
        # ground's (３) or the loads' (３ or ４), as the counter runs. The
        # cross block's Word report states its loads and shape in one
        # section before it (2.2).
        H([FO("２．"), WO("2."), T("小節", 2), FO("　使用材料および許容応力度"), WO("　使用材料および許容応力度")]),
        material("Titleσck", "の設計基準強度", "σck"),
        material("Titleσca", "の許容曲げ圧縮応力度", "σca"),
        material("Titleτca", "の許容せん断応力度", "τca"),
        [FO(T("Titleτoa", 40)), WO("鉄筋と"), WO(T("Wakuzai", k="all")), WO("の許容付着応力度　"), "τoa ＝", N("τoa", 8),
         *STRESS],
        # Under the titles' column on the page form.
        [FO("鉄筋の許容引張応力度" + "　" * 10), WO("鉄筋の許容引張応力度　"), "σsa ＝", N("σsa", 8), *STRESS],
    ])


# ---------------------------------------------------------------------------
# 124, 131: ground

def page124(name):
    with_area = name == "NS124_2"
    # K and E in the case's units ("kgf/cm" or "kN/m" before the page's
    # exponent); K's power of ten stands beside the K it scales (the derived
    # K is whole kN/m3), the sizes in cm or m.
    length = U("cm／m", "(m", ("(", "単位長", ""))
    lines = [
        H([FO("２．"), WO("2."), T("項", 2), FO("　"), WO("　"), T("枠1", 30)]),
        ["(1) 地盤反力係数"],
        ["K", T("soeji", 1), " ＝", N("K_1"), T("フィールド", 4), forms.SF("乗", width=2, text=True), MODULUS, S("3"), ")"],
    ]
    if with_area:
        lines += [
            ["K ＝ K0・(Bv／", T("30", 3), ")", S("-3/4"), "　K0 ＝ 1／", T("30", 3), "・α・E0"],
            ["α ＝", N("アルファ", 2), "　E0 ＝", N("E0", 8), "　α・E0 ＝", N("アルファ_2", 2), "×", N("E0_2", 8)],
            ["Av ＝", N("Av", 9), "　Bv ＝ √Av ＝ √", N("Av_2", 9), "＝", N("Bv")],
        ]
    lines += [
        ["K ＝", N("K_2", 8), MODULUS, S("3"), ")　K ＝", N("K_3", 8), MODULUS, S("3"), ")"],
        ["(2) 梁の弾性係数"],
        ["E ＝", N("E", 5), "×10", forms.SF("Eべき乗", width=2, text=True), MODULUS, S("2"), ")"],
        ["(3) 断面"],
        ["b ＝", N("b"), length, ")", "　h ＝", N("h"), length, ")", "　I ＝", N("I", 5), "×10",
         forms.SF("Iべき乗", width=3, text=True), length, S("4"), ")", "　β ＝", N("β")],
        ["b1 ＝", N("b1"), length, ")", "　h1 ＝", N("h1"), length, ")", "　I1 ＝", N("I1", 5), "×10",
         forms.SF("I1べき乗", width=3, text=True), length, S("4"), ")", "　β1 ＝", N("β1")],
        ["b2 ＝", N("b2"), length, ")", "　h2 ＝", N("h2"), length, ")", "　I2 ＝", N("I2", 5), "×10",
         forms.SF("I2べき乗", width=3, text=True), length, S("4"), ")", "　β2 ＝", N("β2")],
    ]
    return forms.Page(name, "", lines)


def page131(name):
    separate = name == "N131_4"
    lines = [
        fixed("３．地盤の支持力", "3.　地盤の支持力"),
        ["許容支持力度　qa ＝", N("qa", 6), *PRESSURE],
        ["アンカー力　", *TD, "＝", N("Td"), FORCE],
        ["のり枠長　", *ELL, "1 ＝", N("l1", 5), "m　", *ELL, "2 ＝", N("l2", 5), "m"],
    ]
    if separate:
        lines += [
            ["梁幅　b1 ＝", N("b1", 5), "m　b2 ＝", N("b2", 5), "m"],
            ["接地面積　A ＝ ", *ELL, "1・b1＋", *ELL, "2・b2－b1・b2"],
            ["　　　　　　＝", N("l1", 5), "×", N("b1", 5), "＋", N("l2", 5), "×", N("b2", 5), "－", N("b1", 5), "×",
             N("b2", 5), "＝", N("A", 5), "m", S("2")],
        ]
    else:
        lines += [
            ["梁幅　b ＝", N("b", 5), "m"],
            ["接地面積　A ＝ (", *ELL, "1＋", *ELL, "2－b)・b ＝ (", N("l1", 5), "＋", N("l2", 5), "－", N("b", 5),
             ")×", N("b", 5), "＝", N("A", 5), "m", S("2")],
        ]
    lines += [
        ["地盤反力度　q ＝ ", *TD, "／A ＝", N("Td"), "／", N("A", 5), "＝", N("q", 6), *PRESSURE],
        ["　（q は", T("q丸め", 32)],
        ["q ＝", N("q", 6), *PRESSURE, T("比較1", 2), "qa ＝", N("qa", 6), *PRESSURE, "　…　", T("判定1", 3)],
    ]
    return forms.Page(name, "", lines)


# ---------------------------------------------------------------------------
# 141, NS141: loads

def tributary(d, type_l):
    """The length of a beam one anchor bears (lh, lw) by the load model:
    the span (a continuous beam), or the whole frame length shared by its
    anchors."""
    n = str(d)
    l = "lh" if d == 1 else "lw"
    if type_l == 1:
        return [["アンカー１本あたりの負担長　" + l + " ＝ ", *ELL, n + " ＝", N(l, 5), "m"]]
    return [
        ["アンカー１本あたりの負担長　" + l + " ＝ (n" + n + "・", *ELL, n + "＋", *ELL, n + "a＋", *ELL,
         n + "b)／(n" + n + "＋1)"],
        ["　＝ (", N(f"l{n}n2", 2), "×", N(f"l{n}", 5), "＋", N(f"l{n}a", 5), "＋", N(f"l{n}b", 5), ")／(",
         N(f"l{n}n2", 2), "＋1) ＝", N(l, 5), "m"],
    ]


def beam_line(d):
    n = str(d)
    word = "縦梁" if d == 1 else "横梁"
    return [word + "　スパン数 n" + n + " ＝", N(f"l{n}n1", 2), "　スパン長", *ELL, n + " ＝", N(f"l{n}", 5), "m　張出し長",
            *ELL, n + "a ＝", N(f"l{n}a", 5), "m　", *ELL, n + "b ＝", N(f"l{n}b", 5), "m"]


def loads(type_w, vertical, horizontal):
    """The line loads of the beams by the load distribution, worked with the
    values (w1 = w2 = Td/(lh + lw) spreads one anchor over the frame length
    it bears, the crossing counted once by the area)."""
    if type_w in (0, 1):
        area = type_w == 1
        lines = []
        if area:
            lines.append(["梁幅　b ＝", N("b", 5), "m"])
        formula = "／(lh＋lw－b) ＝" if area else "／(lh＋lw) ＝"
        line = ["w1 ＝ w2 ＝ ", *TD, formula, N("Td"), "／(", N("lh", 5), "＋", N("lw", 5)]
        if area:
            line += ["－", N("b", 5)]
        line += [") ＝", N("w1"), LINE_LOAD]
        lines += [line, ["w2 ＝", N("w2"), LINE_LOAD]]
        return lines
    half = type_w == 3
    out = []
    for d, on in ((1, vertical), (2, horizontal)):
        if not on:
            continue
        l = "lh" if d == 1 else "lw"
        w = f"w{d}"
        if half:
            out.append([w + " ＝ ", *TD, "／(2・" + l + ") ＝", N("Td"), "／(2×", N(l, 5), ") ＝", N(w), LINE_LOAD])
        else:
            out.append([w + " ＝ ", *TD, "／" + l + " ＝", N("Td"), "／", N(l, 5), "＝", N(w), LINE_LOAD])
    return out


def page141(stored):
    buntan = int(stored[0]) - 1
    if buntan == 0:
        second = int(stored[1])
        type_lh = 1 if second in (3, 4) else 0
        type_lw = 1 if second in (2, 4) else 0
        type_w = int(stored[2]) - 1
    else:
        # One direction alone: each direction computed for itself (2).
        type_lh = type_lw = int(stored[1]) - 1
        type_w = 2
    lines = [
        chapter("荷重と断面力"),
        section("1", "荷重"),
        ["アンカー力　", *TD, "＝", N("Td"), FORCE],
        ["荷重の作用する部材：", T("枠2", 16)],
    ]
    if buntan in (0, 1):
        lines += [beam_line(1)] + tributary(1, type_lh)
    if buntan in (0, 2):
        lines += [beam_line(2)] + tributary(2, type_lw)
    lines += loads(type_w, buntan in (0, 1), buntan in (0, 2))
    return forms.Page("N141_" + stored, "", lines)


def pageNS141(name):
    sharing = int(name[-1]) - 2
    lines = [
        chapter("荷重と断面力"),
        section("1", "荷重"),
        ["アンカー力　", *TD, "＝", N("Td"), FORCE],
        ["荷重の作用する部材：", T("枠1", 20)],
    ]
    if sharing == 0:
        lines += [
            # The page forms name the elastic length with a full-width
            # slash, the Word writer with an ordinary one.
            ["弾性長　1／β ＝", FO(N("1／β", 5)), WO(N("1/β", 5)), "m"],
            ["張出し長（1／β を上限とする）　", *ELL, "1a ＝", N("l1a", 5), "m　", *ELL, "1b ＝", N("l1b", 5), "m　", *ELL,
             "2a ＝", N("l2a", 5), "m　", *ELL, "2b ＝", N("l2b", 5), "m"],
            ["分担率　Dv ＝ (", *ELL, "1a＋", *ELL, "1b)／(", *ELL, "1a＋", *ELL, "1b＋", *ELL, "2a＋", *ELL, "2b) ＝",
             N("Dv", 5), "　Dh ＝ 1 － Dv ＝", N("Dh", 5)],
            ["縦梁に作用する荷重　p1 ＝ Dv・", *TD, "＝", N("Dv", 5), "×", N("Td"), "＝", N("p1"), FORCE],
            ["横梁に作用する荷重　p2 ＝ Dh・", *TD, "＝", N("Dh", 5), "×", N("Td"), "＝", N("p2"), FORCE],
        ]
    elif sharing == 1:
        lines += [
            ["アンカー荷重は、縦梁、横梁のそれぞれが１方向の梁として負担する。"],
            ["p ＝ ", *TD, "＝", N("p1"), FORCE],
        ]
    else:
        lines += [
            ["アンカー荷重は、縦梁、横梁の２方向の梁で均等に負担する。"],
            ["p ＝ ", *TD, "／2 ＝", N("Td"), "／2 ＝", N("p1"), FORCE],
        ]
    return forms.Page(name, "", lines)


# ---------------------------------------------------------------------------
# 142, N142_5, NS142, NS143: moments and shears

def page142(first, spans_digit):
    d = 1 if first in (1, 2) else 2
    n = str(d)
    at_x = first in (2, 4)
    w = N("w" + n)
    l = N("l" + n, 5)
    la = N(f"l{n}a", 5)
    lb = N(f"l{n}b", 5)
    soe_a = T("LsoeA", 3)
    lines = []
    if d == 2:
        # The section heading stands here only when the horizontal beams
        # are the only ones computed; else this page goes on with (2).
        lines.append(H([T("段", 44)]))
        lines.append([T("カッコ", 3), "横梁"])
    else:
        lines.append(section("2", "最大曲げモーメント・最大せん断力"))
        lines.append(["(1) 縦梁"])
    lines += [
        ["スパン長　", *ELL, n + " ＝", l, "m　w" + n + " ＝", w, LINE_LOAD],
        ["張出し長　", *ELL, soe_a, " ＝", la, "m　", *ELL, T("LsoeB", 3), " ＝", lb, "m（長い方 ", *ELL, soe_a,
         "：", T("AorB", 1), " 側）"],
    ]
    if at_x:
        lines.append(["せん断力の照査位置（支点から）　x ＝", N("x", 5), "m"])
    minus_x = ["－", w, "×", N("x", 5)] if at_x else []
    minus_sym = "－w・x" if at_x else ""
    overhang_moment = ["張出し部　Ma ＝ w・", *ELL, soe_a, S("2"), "／2 ＝", w, "×", la, S("2"), "／2 ＝"]
    if spans_digit == 1:
        # No span: the beam is the overhangs on one anchor.
        lines += [
            overhang_moment + [N("MmaxA"), MOMENT],
            ["張出し部　Sa ＝ w・", *ELL, soe_a, minus_sym, " ＝", w, "×", la] + minus_x + ["＝", N("SmaxA"), FORCE],
        ]
    elif spans_digit == 2:
        # One span between two anchors with its overhangs.
        lines += [
            ["支間部　Mc ＝ w・{(", *ELL, n, "＋", *ELL, n + "a)", S("2"), "－", *ELL, n + "b", S("2"), "}・{(", *ELL, n, "－",
             *ELL, n + "a)", S("2"), "－", *ELL, n + "b", S("2"), "}／(8・", *ELL, n, S("2"), ")"],
            ["　＝", w, "×{(", l, "＋", la, ")", S("2"), "－", lb, S("2"), "}×{(", l, "－", la, ")", S("2"), "－", lb, S("2"),
             "}／(8×", l, S("2"), ") ＝", N("MmaxC"), MOMENT],
            overhang_moment + [N("MmaxA"), MOMENT],
            ["支間部　Sc ＝ w・(", *ELL, n, S("2"), "＋", *ELL, n + "a", S("2"), "－", *ELL, n + "b", S("2"), ")／(2・", *ELL,
             n, ")" + minus_sym],
            ["　＝", w, "×(", l, S("2"), "＋", la, S("2"), "－", lb, S("2"), ")／(2×", l, ")"] + minus_x +
            ["＝", N("SmaxA"), FORCE],
            ["張出し部　Sa' ＝ w・", *ELL, soe_a, minus_sym, " ＝", w, "×", la] + minus_x + ["＝", N("SmaxAdash"), FORCE],
        ]
    else:
        lines += [
            ["支間部　Mc ＝", N("Mnume", 2), "／", N("Mdeno", 2), "・w・", *ELL, n, S("2"), " ＝", N("Mnume", 2), "／",
             N("Mdeno", 2), "×", w, "×", l, S("2"), "＝", N("MmaxC"), MOMENT],
            overhang_moment + [N("MmaxA"), MOMENT],
            ["支間部　Sc ＝", N("Snume", 2), "／", N("Sdeno", 2), "・w・", *ELL, n, minus_sym, " ＝", N("Snume", 2), "／",
             N("Sdeno", 2), "×", w, "×", l] + minus_x + ["＝", N("SmaxC"), FORCE],
            ["張出し部　Sa ＝ w・", *ELL, soe_a, minus_sym, " ＝", w, "×", la] + minus_x + ["＝", N("SmaxA"), FORCE],
        ]
    lines += [
        ["Mmax ＝", N(f"Mmax{n}"), MOMENT],
        ["Smax ＝", N(f"Smax{n}"), FORCE],
    ]
    return forms.Page(f"N142_{first}{spans_digit}", "", lines)


def page142_5():
    return forms.Page("N142_5", "", [
        # Numbered after the sections before it: "(3)" under the beams' (1)
        # and (2), the next section where they were numbered sections.
        [T("段", 60, k="one")],
        [T("Mmax名", 5), "＝", N("Mmax"), MOMENT],
        ["Smax ＝", N("Smax"), FORCE],
    ])


def pageNS142(name):
    reduced = name in ("NS142_1", "NS142_2")
    limited = name == "NS142_1"
    # β per m in both unit systems, as Mmax (tf･m, kN･m) ＝ p／(4β) takes it.
    lines = [
        H([RT("段", 9), FO("梁の最大曲げモーメント"), WO("梁の最大曲げモーメント")]),
        ["荷重の作用する部材：", T("枠1", 20)],
        ["p ＝", N("p"), FORCE, "　β ＝", N("β", 7), "m", S("-1")],
        ["Mmax ＝ p／(4β) ＝", N("p"), "／(4×", N("β", 7), ") ＝", N("Mmax"), MOMENT],
    ]
    if reduced:
        lines += [
            ["アンカー頭部の支圧板の幅を考慮して曲げモーメントを低減する。"],
            ["梁高　h ＝", N("hmm", 5), "mm ＝", N("hm", 5), "m"],
        ]
    if limited:
        lines += [
            ["ΔM' ＝ p・h／8 ＝", N("p"), "×", N("hm", 5), "／8 ＝", N("ΔMdash"), MOMENT],
            ["ΔM'' ＝ Mmax／10 ＝", N("Mmax"), "／10 ＝", N("ΔMdashdash"), MOMENT],
            ["ΔM' ＝", N("ΔMdash"), T("比較1", 2), "ΔM'' ＝", N("ΔMdashdash"), "より　ΔM ＝", N("ΔM"), MOMENT],
        ]
    elif reduced:
        lines.append(["ΔM ＝ p・h／8 ＝", N("p"), "×", N("hm", 5), "／8 ＝", N("ΔM"), MOMENT])
    if reduced:
        lines.append(["M'max ＝ Mmax － ΔM ＝", N("Mmax"), "－", N("ΔM"), "＝", N("Mdashmax"), MOMENT])
    return forms.Page(name, "", lines)


def pageNS143(name):
    at_x = name == "NS143_2"
    lines = [["(最大せん断力)"]]
    if at_x:
        lines += [
            ["照査位置　x ＝", N("x", 5), "m　β ＝", N("β"), "m", S("-1")],
            ["βx ＝", N("β"), "×", N("x", 5), "＝", N("βx", 6)],
            ["Smax ＝ p／2・e", S("-βx"), "・cos βx ＝", N("p"), "／2×e", S("-"), forms.SF("βx", k="both", width=6), "×cos", N("βx", 6),
             "＝", N("Smax"), FORCE],
        ]
    else:
        lines.append(["Smax ＝ p／2 ＝", N("p"), "／2 ＝", N("Smax"), FORCE])
    lines.insert(1, ["p ＝", N("p"), FORCE])
    return forms.Page(name, "", lines)


def pages():
    out = [page111("N111_0"), page111("N111_1"), page111("NS111_0"),
           page113(), page113_limit_state(), page123(), page142_5()]
    for prefix in ("N", "NS"):
        for corrected in (False, True):
            for digit in range(1, 5):
                out.append(page121(prefix, corrected, digit))
    out += [page124("NS124_2"), page124("NS124_4"), page131("N131_3"), page131("N131_4")]
    for second in range(1, 5):
        for third in range(1, 5):
            out.append(page141(f"1{second}{third}"))
    out += [page141(s) for s in ("215", "225", "317", "327")]
    out += [pageNS141(f"NS141_{i}") for i in (2, 3, 4)]
    for first in range(1, 5):
        for digit in (1, 2, 3, 4, 6):
            out.append(page142(first, digit))
    out += [pageNS142(f"NS142_{i}") for i in (1, 2, 3)]
    out += [pageNS143(f"NS143_{i}") for i in (1, 2)]
    return out


def tidy_word(sources, names):
    """The Word sources read as the text runs: no blank between a value and
    its exponent, around a fixed operator or after the script l ("ℓ1a",
    "2.00×50.00", "(2.00＋0.50)²")."""
    import os
    import re
    for name in names:
        path = os.path.join(sources, name + ".xml")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        # A value keeps its blank before its unit's bracket ("20.0 (tf)"),
        # a unit its blank before the comparison after it.
        text = re.sub(r" +\((?=#単位)", "\x00", text)
        text = re.sub(r" *(#比較\d#)", "\x01\\1", text)
        # The frame's material and the strength's symbol run into the words
        # they name ("コンクリートの圧縮応力度", "σck").
        text = re.sub(r"(#(?:Wakuzai|Kigou)(?:_\d+)?#) +(?=の|面|ck)", r"\1", text)
        text = re.sub(r"(?<=と) +(?=#Wakuzai)", "", text)
        text = re.sub(r" +(<r sup=\"1\">)", r"\1", text)
        text = re.sub(r"ℓ +#", "ℓ#", text)
        text = re.sub(r" *([／×＋－・(){}（）：]) *(?=#|[0-9]|\()", r"\1", text)
        text = re.sub(r"(#) +([／×＋－・(){}）：])", r"\1\2", text)
        text = re.sub(r"(?<=\S)  +", " ", text)
        text = re.sub(r"＝(?=[(#])", "＝ ", text)
        text = re.sub(r"(</r>|#)＝", r"\1 ＝", text)
        text = re.sub(r"　 +#", "　#", text)
        text = text.replace("\x00", " (").replace("\x01", " ")
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


REPORT = "the crib-frame report (design conditions, loads, moments and shears)"
TOOL = "reaction/tools/make_crib_report_forms_conditions.py"


def main():
    import copy
    form_folder, sources = forms.folders(sys.argv)
    written = []
    for page in pages():
        forms.write_form(form_folder, page, REPORT, TOOL)
        # Word names the loads of both directions by the load models and the
        # distribution alone ("N141_13.doc" for the page form N141_113).
        if page.name.startswith("N141_1"):
            page = copy.copy(page)
            page.name = "N141_" + page.name[6:]
        forms.write_template(sources, page, REPORT, TOOL)
        written.append(page.name)
    tidy_word(sources, written)


if __name__ == "__main__":
    main()

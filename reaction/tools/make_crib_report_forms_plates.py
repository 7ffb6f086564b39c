#!/usr/bin/env python3
"""Writes the page forms and Word template sources of the crib-frame report's
closing check chapters: the rebar stresses of a section (N152_*, N153_1, the
shear and bond pages N15X_1 .. N15X_4, the stirrup pages N15y_1, N15y_2), the
bearing stress under the bearing plate (N171_*, N172_*, N173), the anchor
plate (N191_1, N191_2, N191_KTB*, N191_SSLAncPlate2 .. 4) and the rebar joints
(NTugite, NTugiteSeinou1 .. 6). The block reports share these pages.

Each page is described once and written as its page form (data/HanData/Form)
and the source of its Word template (data/HanData/form-src), so that both
reports read alike: each check as its formula, the formula with the values
put in, its result with its unit and the verdict. Word joins the bearing
area's pages into one template per area case and plate shape (N171_1_1 ..
N171_2_2). Run it after changing a page and commit what it writes:

    python3 reaction/tools/make_crib_report_forms_plates.py data/HanData

The fields are those the chapter writers fill (page forms:
reaction/engine/reports/PrnNoriPlates.cpp, Word: PrnNoriDoc*.cpp); a field
standing more than once is a numbered copy, filled with it. Pages the report
draws below another on one sheet without a position of their own begin
lower (`start`); one the report places by its position begins at the top of
its form.
"""
import copy
import sys

import report_forms_common as forms
from report_forms_common import FO, WO, Img, Page, S, U
from make_crib_report_forms_conditions import tidy_word

H = forms.heading


def T(name, width=12, k="both", size=forms.SIZE):
    return forms.F(name, k=k, width=width, text=True, size=size)


def N(name, width=7, k="both"):
    return forms.F(name, k=k, width=width)


def TS(name, width=5):
    """A size its exponent follows ("200²"): at the right of its field,
    against the exponent (left, it read "200 ²")."""
    return forms.F(name, k="both", width=width, text=True, align="right")


def SF(name, width=2, k="both"):
    return forms.SF(name, k=k, width=width, text=True)


SETSU = T("節", 2, k="all")
ELL = [FO(T("エル", 2, k="one")), WO("ℓ")]
TD = [FO(T("Td名", 3, k="all")), WO(T("Td名", k="all"))]
MMAX = T("Mmax名", 5, k="all")

# The units of the case's unit system, in brackets (page forms: the label
# fields the driver fills; Word: the placeholders of the unit's kind). The
# section check works in kgf and cm, N and mm.
FORCE = U("（tf）", "(kN)", ("(", "単位力字", ")"))
MOMENT = U("（tf・m）", "(kN･m)", ("(", "単位モーメント字", ")"))
STRESS = [U("（kgf／cm", "(N/mm", ("(", "単位応力字", ""), align="right"), S("2"), ")"]
LENGTH = U("（cm）", "(mm)", ("(", "単位長", ")"))
AREA = [U("（cm", "(mm", ("(", "単位長", ""), align="right"), S("2"), ")"]
SECTION_FORCE = U("（kgf）", "(N)", ("(", "単位断面力字", ")"))
SECTION_MOMENT = U("（kgf・cm）", "(N･mm)", ("(", "単位断面モーメント字", ")"))


def chapter(title, setsu=SETSU):
    return H([setsu, FO("．" + title), WO(".　" + title)])


def wide(number):
    return "".join(chr(0xFF10 + int(c)) if c.isdigit() else c for c in number)


def section(number, title, field=SETSU):
    return H([field, FO("．" + wide(number) + "　" + title), WO("." + number + "　" + title)])


def verdict(index, value, limit, name, unit, width=3):
    """A value against its allowable: "σs ＝ 170.5 N/mm² ≦ σsa ＝ 180.0 N/mm² … OK"."""
    return [T(f"比較{index}", 2), name + " ＝", N(limit), *unit, "　…　", T(f"判定{index}", width)]


def check(formula, index, symbol, value, limit, unit, width=3):
    """A stress worked out on its line, then set against its allowable on the
    next: "σs ＝ M／(As・j・d) ＝ … ＝ 170.5 N/mm²", "σs ＝ 170.5 N/mm² ≦ σsa ＝
    180.0 N/mm² … OK"."""
    return [formula + [N(value), *unit],
            ["　" + symbol + " ＝", N(value), *unit] + verdict(index, value, limit, limit, unit, width)]


def moment_line():
    """The moment in the report's unit and in the section's working unit."""
    return [MMAX, "＝", N("Mmax"), MOMENT, "（＝", N("Mmax"), "×10", SF("べき乗"), SECTION_MOMENT, "）"]


# ---------------------------------------------------------------------------
# Rebar stresses.

SECTION_FIGURE = 6000


def bars_line(word, name, count, area, one, dash=""):
    return [word + "　", T(name, 4), "×", N(count, 2), "本　As" + dash + " ＝", N(area, 8), *AREA, "（1本 as" + dash + " ＝",
            N(one, 8), *AREA, "）"]


N152_1 = Page("N152_1", "", [
    chapter("断面の照査（単鉄筋）"),
    [T("枠1", 8)],
    ["断面　b ＝", N("b", 5), "mm　h ＝", N("h", 5), "mm　d ＝", N("d", 5), "mm"],
    Img("SectionFigure", "SectionFigure", SECTION_FIGURE),
    bars_line("引張鉄筋", "引張鉄筋径", "引張本数", "As", "引張as"),
    ["鉄筋比　p ＝ As／(b・d) ＝", N("p")],
    ["中立軸比　k ＝ √{(n・p)", S("2"), "＋2・n・p}－n・p ＝", N("k"), "（ヤング係数比 n ＝ 15）"],
    ["j ＝ 1 － k／3 ＝", N("j"), "　m ＝ k／(2・p) ＝", N("m")],
])

N152_3 = Page("N152_3", "", [
    section("1", "曲げ応力度の照査"),
    ["b ＝", N("b", 5), LENGTH, "　d ＝", N("d", 5), LENGTH, "　As ＝", N("As"), *AREA, "　j ＝", N("j"), "　m ＝", N("m")],
    moment_line(),
    ["鉄筋の引張応力度"],
    *check(["σs ＝ ", MMAX, "／(As・j・d) ＝", N("Mmax"), "×10", SF("べき乗"), "／(", N("As"), "×", N("j"), "×", N("d", 5), ") ＝"],
           1, "σs", "σs", "σsa", STRESS),
    [FO(T("Titleσc", 30)), WO(T("Wakuzai", k="all")), WO("の圧縮応力度")],
    *check(["σc ＝ σs／m ＝", N("σs"), "／", N("m"), "＝"], 2, "σc", "σc", "σca", STRESS),
])

N152_2 = Page("N152_2", "", [
    chapter("断面の照査（複鉄筋）"),
    [T("枠1", 8)],
    ["断面　b ＝", N("b", 5), "mm　h ＝", N("h", 5), "mm　d ＝", N("d", 5), "mm　d' ＝", N("ddash", 5), "mm"],
    Img("SectionFigure", "SectionFigure", SECTION_FIGURE),
    bars_line("圧縮鉄筋", "圧縮鉄筋径", "圧縮本数", "Asdash", "圧縮as", "'"),
    bars_line("引張鉄筋", "引張鉄筋径", "引張本数", "As", "引張as"),
    ["As'／As ＝", N("比率", 5), "　鉄筋比　p ＝ As／(b・d) ＝", N("p"), "　p' ＝ As'／(b・d) ＝", N("pdash")],
    ["中立軸比　k ＝ √{n", S("2"), "(p＋p')", S("2"), "＋2n(p＋p'・d'／d)}－n(p＋p') ＝", N("k"), "（n ＝ 15）"],
    ["中立軸　x ＝ k・d ＝", N("x"), LENGTH, "　j ＝ 1 － k／3 ＝", N("j")],
])

N153_1 = Page("N153_1", "", [
    section("1", "曲げ応力度の照査"),
    ["b ＝", N("b", 5), LENGTH, "　d ＝", N("d", 5), LENGTH, "　d' ＝", N("ddash", 5), LENGTH],
    ["p ＝", N("p"), "　p' ＝", N("pdash"), "　k ＝", N("k"), "　j ＝", N("j")],
    moment_line(),
    Img("StressFigure", "StressFigure", 4000),
    [FO(T("Titleσc", 30)), WO(T("Wakuzai", k="all")), WO("の圧縮応力度")],
    ["σc ＝ ", MMAX, "／(b・d", S("2"), "・L)，L ＝ (k－d'／d)・(n・p'／k)・(1－d'／d)＋k／2・j ＝", N("L", 6)],
    *check(["σc ＝", N("Mmax"), "×10", SF("べき乗"), "／(", N("b", 5), "×", N("d", 5), S("2"), "×", N("L", 6), ") ＝"], 1,
           "σc", "σc", "σca", STRESS),
    ["圧縮鉄筋の応力度　σs' ＝ n・σc・(1－d'／(k・d))"],
    ["　＝ 15×", N("σc"), "×(1－", N("ddash", 5), "／(", N("k"), "×", N("d", 5), ")) ＝", N("σsdash"), *STRESS],
    ["引張鉄筋の応力度　σs ＝ n・σc・(1－k)／k"],
    ["　＝ 15×", N("σc"), "×(1－", N("k"), ")／", N("k"), "＝", N("σs"), *STRESS],
    ["　σs ＝", N("σs"), *STRESS] + verdict(2, "σs", "σsa", "σsa", STRESS),
])


def shear_page(name):
    digit = int(name[-1])
    with_j = digit in (3, 4)
    stirrups = digit in (1, 3)
    shear = ["τc ＝ Smax／(b・" + ("j・" if with_j else "") + "d) ＝", N("Smax"), "×10", SF("べき乗"), "／(", N("b", 5), "×"]
    if with_j:
        shear += [N("j"), "×"]
    shear += [N("d", 5), ") ＝"]
    lines = [
        section("2", "せん断応力度および付着応力度の照査"),
        [FO(T("Titleτc", 30)), WO(T("Wakuzai", k="all")), WO("のせん断応力度")],
        ["b ＝", N("b", 5), LENGTH, "　d ＝", N("d", 5), LENGTH, "　j ＝", N("j"), "　Smax ＝", N("Smax"), FORCE, "（＝",
         N("Smax"), "×10", SF("べき乗"), SECTION_FORCE, "）"],
        # With stirrups a shear stress beyond the concrete's allowable is
        # carried by them (the stirrups' section): no failure.
        *check(shear, 1, "τc", "τc", "τca", STRESS, 20 if stirrups else 3),
    ]
    if stirrups:
        lines.append(["τc が τca を超えるため、スターラップを配置してせん断力を受けさせる（次節）。"])
    lines.append([FO(T("Titleτo", 32)), WO("鉄筋と"), WO(T("Wakuzai", k="all")), WO("の付着応力度")])
    lines.append(["引張鉄筋の周長　U ＝", N("U", 5), LENGTH, "　本数　n ＝", N("本数", 2), "本"])
    if stirrups:
        # The stirrups take half the shear: the bars' bond carries the rest.
        lines += [
            ["τo ＝ Smax／(n・U・j・d)／2 ＝", N("Smax"), "×10", SF("べき乗"), "／(", N("本数", 2), "×", N("U", 5), "×", N("j"),
             "×", N("d", 5), ")／2"],
            ["　＝", N("τo"), *STRESS, "（せん断力の1/2をスターラップが受ける）"],
            ["　τo ＝", N("τo"), *STRESS] + verdict(2, "τo", "τoa", "τoa", STRESS),
        ]
    else:
        lines += [
            ["τo ＝ Smax／(n・U・j・d) ＝", N("Smax"), "×10", SF("べき乗"), "／(", N("本数", 2), "×", N("U", 5), "×", N("j"),
             "×", N("d", 5), ")"],
            ["　＝", N("τo"), *STRESS],
            ["　τo ＝", N("τo"), *STRESS] + verdict(2, "τo", "τoa", "τoa", STRESS),
        ]
    return Page(name, "", lines)


def stirrup_page(name):
    with_j = name == "N15y_1"
    share = ["Sc ＝ τca・b・" + ("j・" if with_j else "") + "d／2 ＝", N("τca"), "×", N("b", 5), "×"]
    if with_j:
        share += [N("j"), "×"]
    share += [N("d", 5), "／2 ＝", N("Sc", 7), SECTION_FORCE]
    return Page(name, "", [
        H([SETSU, FO("．"), WO("."), T("段", 2), FO("　スターラップの照査"), WO("　スターラップの照査")]),
        [FO(T("TitleSc", 32)), WO(T("Wakuzai", k="all")), WO("の負担するせん断力")],
        ["b ＝", N("b", 5), LENGTH, "　d ＝", N("d", 5), LENGTH, "　j ＝", N("j"), "　τca ＝", N("τca"), *STRESS],
        share,
        ["スターラップの負担するせん断力　Sv ＝ Smax － Sc ＝", N("Smax"), "×10", SF("べき乗"), "－", N("Sc", 7), "＝", N("Sv", 7),
         SECTION_FORCE],
        ["スターラップの間隔　s ＝", N("Sp", 4), U("cm", "mm", ("", "単位長", "")), "　鉄筋の許容引張応力度　σsa ＝", N("σsa"),
         *STRESS],
        ["必要断面積　asbar ＝ s・Sv／(σsa・j・d)"],
        ["　＝", N("Sp", 4), "×", N("Sv", 7), "／(", N("σsa"), "×", N("j"), "×", N("d", 5),
         ") ＝", N("asbar", 9), *AREA],
        ["スターラップ　", T("鉄筋径", 4), "　as ＝", N("as", 9), *AREA, "×", N("本数", 2), "本　As ＝", N("As", 9), *AREA],
        ["As ＝", N("As", 9), *AREA, T("比較1", 2), "asbar ＝", N("asbar", 9), *AREA, "　…　", T("判定1", 3)],
    ])


# ---------------------------------------------------------------------------
# Bearing stress.

def bearing_171(name):
    whole = name == "N171_1"
    # The formulas take the sizes in the length the area comes out in (cm
    # in gravitational units, mm in SI); the sizes above stand in mm.
    # The first size against the "×" after it ("300×300").
    area = [forms.F("b1w", k="both", width=5, text=True, align="right", tight=True), "×", T("b2w", 5)]
    # The whole face's area, named by the frame's material.
    title = [FO(T("TitleA", 24)), WO(T("Wakuzai", k="all")), WO("面の全面積　")]
    if whole:
        a_line = [*title, "A ＝ b1・b2 ＝", *area, "＝", N("A", 8), *AREA]
    else:
        a_line = [*title, "A ＝ b1・b2 － π・D", S("2"), "／4 ＝", *area, "－π×", TS("Dw"), S("2"), "／4 ＝", N("A", 8),
                  *AREA]
    return Page(name, "", [
        chapter("支圧応力度の照査"),
        section("1", "支圧面積"),
        [FO(T("Titleσck", 30)), WO(T("Wakuzai", k="all")), WO("の設計基準強度"), "　", T("Kigou", 2), "ck ＝", N("σck"),
         *STRESS],
        ["支圧板の辺長　u ＝", N("u", 5), "mm　孔径　D ＝", N("D", 5), "mm"],
        ["部材幅　b ＝", N("b", 5), "mm（縦梁 b1 ＝", N("b1", 5), "mm，横梁 b2 ＝", N("b2", 5), "mm）"],
        [T("A説明", 80)],
        a_line,
    ])


def bearing_172(name):
    circular = name == "N172_2"
    if circular:
        line = ["支圧面積　Aa ＝ π・(u", S("2"), "－D", S("2"), ")／4 ＝ π×(", TS("uw"), S("2"), "－", TS("Dw"), S("2"),
                ")／4 ＝", N("Aa", 8), *AREA]
    else:
        line = ["支圧面積　Aa ＝ u", S("2"), "－π・D", S("2"), "／4 ＝", TS("uw"), S("2"), "－π×", TS("Dw"), S("2"), "／4 ＝",
                N("Aa", 8), *AREA]
    return Page(name, "", [line], start=4700)


N173 = Page("N173", "", [
    section("2", "支圧応力度"),
    [T("Kigou", 2), "ck ＝", N("σck"), *STRESS, "　A ＝", N("A", 8), *AREA, "　Aa ＝", N("Aa", 8), *AREA],
    ["σba1 ＝ (0.25＋0.05×A／Aa)×", T("Kigou", 2), "ck"],
    ["　＝ (0.25＋0.05×", N("A", 8), "／", N("Aa", 8), ")×", N("σck"), "＝", N("σba1"), *STRESS],
    ["σba2 ＝ ", T("Kigou", 2), "ck×0.5 ＝", N("σck"), "×0.5 ＝", N("σba2"), *STRESS],
    ["σba ＝ min(σba1，σba2) ＝", N("σba"), *STRESS],
    [*TD, "＝", N("Td"), "×10", SF("べき乗"), SECTION_FORCE],
    *check(["σb ＝ ", *TD, "／Aa ＝", N("Td"), "×10", SF("べき乗"), "／", N("Aa", 8), "＝"], 1, "σb", "σb", "σba", STRESS),
    Img("Zu", "Zu", 6000),
], start=5400)


# ---------------------------------------------------------------------------
# Anchor plate.

WORK_LENGTH = U("cm", "mm", ("", "単位長", ""))


def assoc(name, seee):
    # The sizes are in mm; the gravitational check works them in cm, which
    # stands beside them there. Px and M take the units of that working.
    lines = [
        chapter("アンカープレートの照査"),
        Img("IMAGE", "IMAGE", 5600),
        ["設計アンカー力　", *TD, "＝", N("Td"), FORCE, "　鋼材の許容曲げ応力度　σsa ＝", N("σsa"), *STRESS],
        ["プレート辺長　u ＝", N("u_1", 5), "mm", T("u_2", 12), "　プレートの大きさ　u × u ＝", N("u_3", 5), "mm ×", N("u_4", 5),
         "mm"],
        ["孔径　D1 ＝", N("D1_1", 5), "mm", T("D1_2", 12)],
    ]
    if seee:
        lines += [
            ["ナット径　D2 ＝", N("D2_1", 5), "mm", T("D2_2", 12), "　プレートの孔　c ＝", N("c_1", 5), "mm", T("c_2", 12)],
            ["Px ＝ ", *TD, "／4 ＝", N("Td"), "×10", SF("べき乗"), "／4 ＝", N("Px", 8), SECTION_FORCE],
            ["M ＝ Px・(D1－D2)／2 ＝", N("Px", 8), "×(", T("D1w", 6), "－", T("D2w", 6), ")／2 ＝", N("M", 9), SECTION_MOMENT],
            ["曲げに抵抗する幅　u－c（u ＝", N("u_5", 5), "mm から孔 c を除く）"],
            ["t' ＝ √(6・M／((u－c)・σsa))", T("tdash式", 44)],
        ]
    else:
        lines += [
            ["Px ＝ ", *TD, "／2 ＝", N("Td"), "×10", SF("べき乗"), "／2 ＝", N("Px", 8), SECTION_FORCE],
            ["M ＝ Px・D1／4 ＝", N("Px", 8), "×", T("D1w", 6), "／4 ＝", N("M", 9), SECTION_MOMENT],
            ["曲げに抵抗する幅　u ＝", N("u_5", 5), "mm"],
            ["t' ＝ √(6・M／(u・σsa))", T("tdash式", 44)],
        ]
    lines += [
        ["　", T("tdash", 56)],
        ["決定厚　t ＝", N("t", 5), "mm", T("比較1", 2), "t' ＝", T("t'", 10), "　…　", T("判定1", 3)],
    ]
    return Page(name, "", lines)


def ktb_values():
    def size(name):
        return N(name, 5)

    return [
        ["Td ＝", N("Td"), FORCE, "　σsa ＝", N("σsa"), *STRESS],
        # Word names the plate's width u_1.
        ["u ＝", FO(size("u")), WO(size("u_1")), "mm　t ＝", size("t"), "mm　c ＝", size("c"), "mm　D1 ＝", size("D1"), "mm　D2 ＝",
         size("D2"), "mm"],
    ]


N191_KTB = Page("N191_KTB", "", [
    chapter("アンカープレートの照査（ＫＴＢ）"),
    Img("プレート図", "プレート図", 5600),
    *ktb_values(),
    ["(1) せん断に対する検討　τsa ＝", N("τsa"), *STRESS],
    ["U ＝ π・D2 ＝ π×", N("D2", 5), "＝", N("U", 6), "mm　As ＝ U・t ＝", N("U", 6), "×", N("t", 5), "＝", N("As", 6), "mm",
     S("2")],
    ["τ ＝ Td／As ＝", N("Td"), T("τ換算", 6), "／", N("As", 6), "＝", FO(N("tau_1", 6)), WO(N("tau", 6)), *STRESS, T("FugouTau", 2), "τsa ＝",
     N("τsa"), *STRESS, "　…　", T("HanteiTau", 3)],
])

# The bending check goes on under the shear check at the page's own pitch:
# its forms begin where the shear check's content ends (the report stacks
# them on one sheet without a position of their own).
KTB_BENDING = forms.extent(N191_KTB)

N191_KTB_1 = Page("N191_KTB_1", "", [
    ["(2) 曲げに対する検討"],
    ["M ＝ Td／4・(D1－D2)／2 ＝", N("Td"), "×10", S("3"), "／4×(", N("D1", 5), "－", N("D2", 5), ")／2", T("M換算", 6), " ＝",
     N("M", 8), SECTION_MOMENT],
    ["Z ＝ t", S("2"), "・(u－c)／6 ＝", N("t", 5), S("2"), "×(", FO(N("u", 5)), WO(N("u_1", 5)), "－", N("c", 5), ")／6 ＝",
     N("Z", 7), "mm",
     S("3")],
    ["σ ＝ M／Z ＝", N("M", 8), T("σ換算", 6), "／", N("Z", 7), "＝", FO(N("Sigma_1", 6)), WO(N("Sigma", 6)), *STRESS, T("FugouSigma", 2), "σsa ＝",
     N("σsa"), *STRESS, "　…　", T("HanteiSigma", 3)],
], start=KTB_BENDING)

N191_KTB_2 = Page("N191_KTB_2", "", [
    ["(2) 曲げに対する検討"],
    ["D1 ≦ D2 より、曲げモーメントは発生しないため、曲げの照査は行わない。"],
], start=KTB_BENDING)

SSL2 = Page("N191_SSLAncPlate2", "", [
    chapter("アンカープレートの照査（ＳＳＬ）", T("節", 2, k="one")),
    H([T("節_2", 2, k="one"), FO("．１　設計条件"), WO(".1　設計条件")]),
    Img("プレート図", "プレート図", 5600),
    ["作用範囲 ＝", N("作用範囲", 5), "mm　等分布荷重 p ＝", N("等分布荷重", 8), *STRESS],
    ["ポアソン比 ν ＝", N("ポアソン比", 4), "　辺長 ＝", N("辺長", 5), "mm"],
    ["外径 a ＝", N("a", 5), "mm　ra ＝ a/2 ＝", N("aPer2", 4), "mm　孔径 b ＝", N("b", 5), "mm　rb ＝ b/2 ＝", N("bPer2", 4),
     "mm"],
    ["鋼材の許容曲げ応力度 σsa ＝", N("鋼材の許容曲げ応力度", 6), *STRESS],
])

# The widths of the moment page's values: ν "0.30", p "###0.000", the radii
# "###0", the factors k.
SSL_WIDTHS = {"nus": 4, "Ps": 8, "MrR": 5, "MtR": 5, "a": 5, "b": 5, "kr": 8, "kt": 8, "Mr": 6, "Mt": 6}


def formula(text):
    """A formula line: "#Ps_1#" is the field Ps_1 (as wide as its value),
    "^{2}" a superscript, the rest fixed text."""
    import re
    items = []
    for part in re.split(r"(#[^#]+#|\^\{[^}]*\})", text):
        if not part:
            continue
        if part.startswith("#"):
            name = part[1:-1]
            items.append(forms.F(name, k="one", width=SSL_WIDTHS[name.rsplit("_", 1)[0]]))
        elif part.startswith("^{"):
            items.append(S(part[2:-1]))
        else:
            items.append(part)
    return items


# Each numbered copy stands once, where its value enters the formulas (in
# symbols, then with the values); k depends on r and is worked first at the
# radial r, again at the tangential r, and each result stands after its
# substitution.
SSL3 = Page("N191_SSLAncPlate3", "", [
    H([T("節", 2, k="one"), FO("．２　最大曲げモーメント"), WO(".2　最大曲げモーメント")]),
    ["r：プレート抜き穴中心からの距離（ra，rb，r ", U("（cm）", "(mm)", ("(", "単位長", ")")), "）"],
    H([T("節_2", 2, k="one"), FO("．２．１　半径方向"), WO(".2.1　半径方向")]),
    [T("HankeiHoukou", 124, size=80)],
    formula("k ＝ (ν＋1)・p・rb^{2}・ln(ra／rb)／{4・r^{2}・(ra^{2}／rb^{2}－1)}"),
    formula("　＝ (#nus_3#＋1)×#Ps_3#×#b_3#^{2}×ln(#a_4#／#b_4#)／{4×#MrR_6#^{2}×(#a_5#^{2}／#b_5#^{2}－1)} ＝ #kr_1#"),
    formula("Mr ＝ －(ν＋3)・p・(r^{2}－rb^{2})・(r^{2}－ra^{2})／(16・r^{2})－(ν＋1)・p・rb^{2}／4・ln(ra／r)－k・(r^{2}－ra^{2})"),
    formula("　＝ －(#nus_1#＋3)×#Ps_1#×(#MrR_1#^{2}－#b_1#^{2})×(#MrR_2#^{2}－#a_1#^{2})／(16×#MrR_3#^{2})"),
    formula("　　－(#nus_2#＋1)×#Ps_2#×#b_2#^{2}／4×ln(#a_2#／#MrR_4#)－#kr_2#×(#MrR_5#^{2}－#a_3#^{2}) ＝ #Mr_1#"),
    H([T("節_3", 2, k="one"), FO("．２．２　円周方向"), WO(".2.2　円周方向")]),
    [T("EnsyuHoukou", 124, size=80)],
    formula("k ＝ (#nus_8#＋1)×#Ps_7#×#b_10#^{2}×ln(#a_10#／#b_11#)／{4×#MtR_6#^{2}×(#a_11#^{2}／#b_12#^{2}－1)} ＝ #kt_1#"),
    formula("Mt ＝ －p・{(3・ν＋1)・r^{4}－(ra^{2}・rb^{2}＋r^{2}・(ra^{2}＋rb^{2}))・(ν＋3)}／(16・r^{2})"),
    formula("　　－(ν＋1)・p・rb^{2}／4・ln(ra／r)－(1－ν)・p・rb^{2}／4－k・(r^{2}＋ra^{2})"),
    formula("　＝ －#Ps_4#×{(3×#nus_4#＋1)×#MtR_1#^{4}－(#a_6#^{2}×#b_6#^{2}＋#MtR_2#^{2}×(#a_7#^{2}＋#b_7#^{2}))"),
    formula("　　×(#nus_5#＋3)}／(16×#MtR_3#^{2})－(#nus_6#＋1)×#Ps_5#×#b_8#^{2}／4×ln(#a_8#／#MtR_4#)"),
    formula("　　－(1－#nus_7#)×#Ps_6#×#b_9#^{2}／4－#kt_2#×(#MtR_5#^{2}＋#a_9#^{2}) ＝ #Mt_1#"),
    ["(Mr)max ＝", N("Mrmax", 6, k="one"), "　(Mt)max ＝", N("Mtmax", 6, k="one"), U("（kgf・cm", "(N･mm", ("(", "単位断面モーメント字", "")), "/",
     U("cm", "mm", ("", "単位長", "")), ")"],
])

SSL4 = Page("N191_SSLAncPlate4", "", [
    H([T("節", 2, k="one"), FO("．３　必要板厚"), WO(".3　必要板厚")]),
    ["(Mr)max ＝", N("Mrmax", 6, k="one"), T("判定", 2, k="one"), "(Mt)max ＝", N("Mtmax", 6, k="one"), "より"],
    ["Mmax ＝", N("Mmax", 6, k="one"), U("（kgf・cm", "(N･mm", ("(", "単位断面モーメント字", "")), "/", U("cm", "mm", ("", "単位長", "")),
     ")"],
    ["t' ＝ √(6・Mmax・1.5／σsa) ＝ √（", T("Bunshi", 24, k="one"), "／", N("鋼材の許容曲げ応力度", 5, k="one"), "）＝",
     N("計算厚さ", 5, k="one"), U("cm", "mm", ("", "単位長", ""))],
    ["決定厚　t ＝", N("決定厚", 5, k="one"), "mm", T("比較1", 2, k="one"), "t' ＝", T("必要厚", 10, k="one"), "　…　",
     T("判定1", 3, k="one")],
])


# ---------------------------------------------------------------------------
# Joints.

NTugite = Page("NTugite", "", [
    chapter("鉄筋の継手"),
    [FO(T("Titleτoa", 36)), WO("鉄筋と"), WO(T("Wakuzai", k="all")), WO("の許容付着応力度"), "　τoa ＝", N("τoa"), *STRESS],
    ["鉄筋の許容引張応力度　σsa ＝", N("σsa"), *STRESS, "　鉄筋径　φ ＝", N("φ", 5), "mm"],
    ["重ね継手長　", *ELL, "d ＝ σsa・φ／(4・τoa) ＝", N("σsa"), "×", N("φ", 5), "／(4×", N("τoa"), ") ＝", N("ld", 5), "mm"],
])

SEINOU = [
    Page("NTugiteSeinou1", "", [
        chapter("鉄筋の継手"),
        ["(1) 軸方向鉄筋　", T("TekkinName", 4), "×", N("n", 2), "本　φ ＝", N("phai", 5), "mm"],
        ["かぶり　c ＝", N("c", 4), "mm　鉄筋のあき　a ＝", N("a", 4), "mm"],
        ["鉄筋の設計引張降伏強度　fyd ＝", N("fyd", 5), "N/mm", S("2")],
        [FO(T("Titlefck", 30)), WO(T("Wakuzai", k="all")), WO("の設計基準強度"), "　f'ck ＝", N("fck", 4), "N/mm", S("2")],
        [FO(T("TitleGammac", 30)), WO(T("Wakuzai", k="all")), WO("の材料係数"), "　γc ＝", N("Gammac", 5)],
        [FO(T("Titlefbod", 30)), WO(T("Wakuzai", k="all")), WO("の設計付着強度")],
        ["fbod ＝ 0.28・f'ck", S("2/3"), "／γc ＝ 0.28×", N("fck", 4), S("2/3"), "／", N("Gammac", 5), "＝", N("fbod", 6), "N/mm",
         S("2"), "　", forms.F("f", k="both", width=3, text=True, align="right", tight=True),
         forms.Sub("Soeji", k="both", width=3, text=True), T("fbod_Ans", 6)],
        # The limit on a line of its own, whole, as the other limits stand.
        ["（fbod は 3.2 N/mm", S("2"), " を上限とする）"],
    ]),
    Page("NTugiteSeinou2", "", [
        ["(2) スターラップ　", T("StirrupName", 4), "×", N("nw", 2), "本　At ＝", N("As"), "mm", S("2"), "　間隔　s ＝", N("s", 4),
         "mm"],
    ]),
    Page("NTugiteSeinou3", "", [
        ["(3) 継手の c ＝ min(かぶり c，あき a／2) ＝ min(", N("c", 4), "，", N("a", 4), "／2) ＝", N("TugiteC", 4), "mm"],
    ]),
    Page("NTugiteSeinou4", "", [
        ["(4) kc ＝ c／φ ＋ 15・At／(s・φ) ＝", N("cMin", 4), "／", N("phai", 5), "＋15×", N("At"), "／(", N("s", 4), "×",
         N("phai", 5), ") ＝", N("kc", 6), "（c：継手の c）"],
    ]),
    Page("NTugiteSeinou5", "", [
        # The joint's c of (3), never the cover: kc is worked from it.
        ["(4) kc ＝ c／φ ＝", N("c", 4), "／", N("phai", 5), "＝", N("kc", 6), "（c：継手の c，スターラップなし）"],
    ]),
    Page("NTugiteSeinou6", "", [
        ["(5) 重ね継手長"],
        ["α ＝", N("Alpha", 4), "（kc ＝", N("kc", 6), "：kc≦1.0 で 1.0，≦1.5 で 0.9，≦2.0 で 0.8，≦2.5 で 0.7，",
         "それを超えると 0.6）"],
        ["重ね継手長　", *ELL, "d ＝ α・fyd・φ／(4・fbod) ＝", N("Alpha", 4), "×", N("fyd", 5), "×", N("phai", 5), "／(4×",
         N("fbod", 6), ") ＝", N("ld", 5), "mm"],
    ]),
]

PAGES = [N152_1, N152_3, N152_2, N153_1,
         shear_page("N15X_1"), shear_page("N15X_2"), shear_page("N15X_3"),
         shear_page("N15X_4"), stirrup_page("N15y_1"), stirrup_page("N15y_2"),
         bearing_171("N171_1"), bearing_171("N171_2"), bearing_172("N172_1"), bearing_172("N172_2"), N173,
         assoc("N191_1", False), assoc("N191_2", True), N191_KTB, N191_KTB_1, N191_KTB_2, SSL2, SSL3, SSL4,
         NTugite, *SEINOU]

# The pages of the page forms alone: Word joins the bearing area's pages.
FORM_ONLY = {"N171_1", "N171_2", "N172_1", "N172_2"}

REPORT = "the crib-frame report's check chapters"
TOOL = "reaction/tools/make_crib_report_forms_plates.py"


def bearing_templates():
    """Word's bearing-area templates: N171_<area case>_<plate shape>, the area
    page and the plate's area page in one."""
    out = []
    for area, area_page in ((1, bearing_171("N171_1")), (2, bearing_171("N171_2"))):
        for shape, plate_page in ((1, bearing_172("N172_1")), (2, bearing_172("N172_2"))):
            page = copy.copy(area_page)
            page.name = f"N171_{area}_{shape}"
            page.lines = area_page.lines + plate_page.lines
            out.append(page)
    return out


def main():
    form_folder, sources = forms.folders(sys.argv)
    words = []
    for page in PAGES:
        forms.write_form(form_folder, page, REPORT, TOOL)
        if page.name not in FORM_ONLY:
            forms.write_template(sources, page, REPORT, TOOL)
            words.append(page.name)
    for page in bearing_templates():
        forms.write_template(sources, page, REPORT, TOOL)
        words.append(page.name)
    tidy_word(sources, words)


if __name__ == "__main__":
    main()

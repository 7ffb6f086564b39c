#!/usr/bin/env python3
"""Writes the page forms and Word template sources of the flat plate block's
report (the body's own pages; the chapters it shares with the crib frame
have their own tools).

Each page is described once, line by line, and written twice: as a page form
(data/HanData/Form/<page>.jfm) and as the readable source of its Word
template (data/HanData/form-src/<page>.xml, built into HanData/Form/<page>.docx
by platform/docx/tools/build_templates). Run it after changing a page and
commit what it writes:

    python3 reaction/tools/make_block_report_forms.py data/HanData

The items of a line are those of report_forms_common.py. The fields are
exactly those the report's writers fill (basHei on page forms, basHeiDoc in
Word): a page-form field the writer never sets would print empty, a Word
placeholder it never fills would stay in the document.
"""
import os
import re
import sys

import report_forms_common as forms
from report_forms_common import FO, Img, Page, S, U, WO, heading

# Word spells these with the ASCII apostrophe.
WORD_NAMES = {"d’": "d'", "Td’": "Td'"}
TEXT_FIELDS = {"ブロック", "負担1", "許容応力度", "Td名", "比較1", "OK1", "節", "節_1", "節_2", "節_3", "仮想梁幅",
               "Setu", "作用荷重", "LsoeA", "モーメント", "up_shiki1", "up_shiki2", "章題", "節題", "xm式"}
WIDTH = {"ブロック": 12, "負担1": 72, "許容応力度": 30, "Td名": 4, "比較1": 2, "OK1": 4, "節": 2, "節_1": 40,
         "節_2": 30, "節_3": 30, "仮想梁幅": 90, "Setu": 70, "作用荷重": 30, "LsoeA": 4, "モーメント": 40,
         "up_shiki1": 16, "up_shiki2": 30, "xm式": 16}
LINES = {"負担1": 2, "仮想梁幅": 2}
# The body's name opens a sentence: what follows stands against it. Its
# field is as wide as the name ("平板ブロック", "十字ブロック").
TIGHT = {"ブロック"}


# The sentence of the limited width stands only when the width is limited:
# otherwise the chapter after it goes on under the width's formula.
COLLAPSE = {"仮想梁幅"}


def F(name, k="one", word=None):
    """A field: `k` how Word fills it ("one" once, "all" every numbered copy)."""
    return forms.F(name, word if word is not None else WORD_NAMES.get(name, name), k, WIDTH.get(name),
                   name in TEXT_FIELDS, lines=LINES.get(name, 1), tight=name in TIGHT, collapse=name in COLLAPSE)


def A(name, word=None):
    return F(name, "all", word)


# The units: the page form has a unit-label field, which the page driver
# fills by the report's unit system; Word has a placeholder of the unit's
# kind ("単位…"), which the Word writer fills the same way.
# The cross block's and continuous plate's tools write their units so too.
WORD_UNITS = {"(kN/本)": "単位力本", "(kN/m": "単位面圧", "(kN/m)": "単位線荷重", "(kN・m)": "単位モーメント",
              "(kN)": "単位力", "(N/mm": "単位応力", "kN": "単位力字", "mm": "単位長"}


def UN(gravity, si):
    # The Word placeholder first: on the page form the label is followed by
    # what follows the unit. A unit that its exponent follows ("(N/mm" ²)
    # stands at the right of its field, against the exponent: the SI label
    # is shorter than the field's gravitational width ("(N/mm ²)").
    exponent = si.startswith("(") and not si.endswith(")")
    return [WO(A(WORD_UNITS[si])), FO(U(gravity, si, align="right" if exponent else None))]


def fix_word_units(sources, names):
    """A unit placeholder stands as its text did: one blank after the value,
    none before its exponent ("(kgf/cm" ² ")" reads as one word)."""
    for name in names:
        path = os.path.join(sources, name + ".xml")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        text = re.sub(r'(#単位[^#]*_[0-9]+#) (<r sup="1">|2\))', r"\1\2", text)
        text = re.sub(r"#  (#単位)", r"# \1", text)
        # The constants' unit stands against the power of ten before it.
        text = re.sub(r"</r> (#単位係数字)", r"</r>\1", text)
        # K's power of ten is empty in gravitational units: one blank after
        # the value, none before the power ("2.0 kgf/cm3", "2.0 ×10⁴kN/m3").
        text = re.sub(r"#  (#フィールド#) <r", r"# \1<r", text)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


ELL = FO(forms.F("エル", "エル", "one", 2, True))
# Word prints the script l as text.
WL = WO("ℓ")
TF = ("（tf／本）", "(kN/本)")


# ---------------------------------------------------------------------------
# Title sheet: the body's summary, stacked under the title block.

def summary(name, double):
    # The sketch of the sizes, drawn from the case (the block to its sides,
    # the section with its bars), stands beside them on the page, under them
    # in Word.
    lines = [
        heading("平板ブロックの形状"),
        FO(Img("形状図", None, 3630, 6864, left=12600)),
        ["設計アンカー力　Td ＝", F("Td"), *UN(*TF)],
        ["板の寸法　b ＝", F("b"), "mm　　h ＝", F("h"), "mm"],
        ["有効高　d ＝", F("d"), "mm"],
    ]
    if double:
        lines.append(["圧縮鉄筋の位置　d’ ＝", F("d’"), "mm"])
    lines += [
        ["縦方向の辺長　上 ＝", F("縦上"), "m　　下 ＝", F("縦下"), "m"],
        ["横方向の辺長　左 ＝", F("横左"), "m　　右 ＝", F("横右"), "m"],
        WO(Img(None, "形状図", 0)),
    ]
    return Page(name, "", lines)


# ---------------------------------------------------------------------------
# Design conditions.

H111 = Page("H111", "", [
    heading("１．設計条件"),
    heading("１．１　設計方針"),
    [A("ブロック"), "は、アンカー１本の緊張力を受ける独立した受圧板として設計する。"],
    ["受圧板は、アンカーの位置で交差する縦横２方向の仮想梁に置き換えて検討する。"],
    # The design method of the same chapter follows as １．３ in both
    # targets.
    heading("１．２　荷重の負担"),
    [F("負担1")],
    # The virtual beams the sentence speaks of, down to where the safety
    # statement is stacked (11500 on the sheet, 800 below the form's top).
    Img("荷重図", "荷重図", 5600),
])


def design_loads(name, corrected, double):
    # The second chapter: the block's shape with its anchor force, its sizes
    # and (H124) its allowable stresses.
    lines = [heading("２．平板ブロックの形状寸法"), heading("２．１　設計アンカー力")]
    lines.append(["設計アンカー力　Td ＝", F("Td"), *UN(*TF)])
    if corrected:
        # The force is turned by each angle, as the calculation corrects
        # it: the cosine of each, not of their sum.
        lines.append(["補正した設計アンカー力　Td’ ＝ Td・cosγ・cosφ ＝", F("Td’"), *UN(*TF)])
        lines.append(["　γ ：アンカーの水平角", A("γ"), "°　　φ ：のり面の傾斜角との差", A("φ"), "°"])
    lines += [
        heading("２．２　形状寸法"),
        ["縦方向　", ELL, WL, "1 ＝", F("l1"), "m（上", F("l1a"), "m，下", F("l1b"), "m）"],
        ["横方向　", ELL, WL, "2 ＝", F("l2"), "m（左", F("l2a"), "m，右", F("l2b"), "m）"],
        ["板厚　h ＝", F("h"), "mm　　有効高　d ＝", F("d"), "mm"],
    ]
    if double:
        lines.append(["圧縮鉄筋の位置　d’ ＝", F("d’"), "mm"])
    lines.append(["支圧板の幅　u ＝", F("u"), "mm"])
    return Page(name, "", lines)


# Each stress with its unit: a unit once above the list is not read with
# the values.
STRESS = [*UN("（kgf／cm", "(N/mm"), S("2"), ")"]

ALLOWABLES = [("コンクリートの設計基準強度　σck ＝", "σck"), ("コンクリートの許容曲げ圧縮応力度　σca ＝", "σca"),
              ("コンクリートの許容せん断応力度　τca ＝", "τca"), ("コンクリートの許容押し抜きせん断応力度　τpa ＝", "τpa"),
              ("コンクリートの許容付着応力度　τoa ＝", "τoa"), ("鉄筋の許容引張応力度　σsa ＝", "σsa")]
# The allowables in one column behind the longest name: their formats keep
# the units digit of each at one place in it.
ALLOWABLE_COLUMN = forms.LEFT + 300 + max(forms.width_of(label) for label, _ in ALLOWABLES) + 100

H124 = Page("H124", "", [
    # The last section of the chapter of the sizes, headed as the sections
    # before it.
    heading([F("許容応力度")]),
] + [[label, FO(forms.Tab(ALLOWABLE_COLUMN)), F(name)] + STRESS for label, name in ALLOWABLES])

H131_2 = Page("H131_2", "", [
    heading("３．地盤の支持力の検討"),
    ["受圧板底面の地盤反力度 q が地盤の許容支持力度 qa 以下であることを確かめる。"],
    ["　q ＝", A("Td名"), "／A ≦ qa"],
    ["　", A("Td名"), "＝", A("Td"), *UN("（tf／本）", "(kN/本)")],
    ["　A ＝", A("l1"), "×", A("l2"), "＝", A("A"), "m", S("2")],
    ["　qa ＝", A("qa"), *UN("（tf／m", "(kN/m"), S("2"), ")"],
    ["　q ＝", A("Td"), "／", A("A"), "＝", F("q"), *UN("（tf／m", "(kN/m"), S("2"), ")", F("比較1"), "qa ＝", A("qa"),
     *UN("（tf／m", "(kN/m"), S("2"), ")", "…", F("OK1")],
])

BEAM_WIDTH = ["b ＝ u ＋ d", "b ＝ u ＋ 2・d", "b ＝ u ＋ h", "b ＝ u ＋ 2・h", "b ＝ d", "b ＝ 2・d", "b ＝ h",
              "b ＝ 2・h", "b ＝ L（２方向の長い方の辺長）"]
BEAM_WORKED = ["u ＋ d", "u ＋ 2×d", "u ＋ h", "u ＋ 2×h", "d", "2×d", "h", "2×h", "L"]


def beam_width(n):
    """The page of formula n; the report asks for it by the formula's code, n + 1."""
    return Page(f"H141_{n + 1}", "", [
        # A chapter of its own: the loads of the next chapter are worked with
        # this width.
        # Word takes each heading whole ("章題", "節題") as a heading
        # paragraph: a placeholder stands apart from the text beside it.
        FO(heading([A("節"), "．仮想梁幅"])),
        WO(heading("#章題#")),
        ["仮想梁幅は、次式により求める。"],
        ["　" + BEAM_WIDTH[n]],
        ["　u ：支圧板の幅 ＝", F("u"), "m　　d ：有効高 ＝", F("d"), "m　　h ：板厚 ＝", F("h"), "m"],
        ["　b ＝ " + BEAM_WORKED[n] + " ＝", F("b"), "m"],
        [F("仮想梁幅")],
    ])


# ---------------------------------------------------------------------------
# Loads, moments and shears.

HEADER2 = Page("Header2", "", [[F("Setu")]])

LOAD_TEXT = {
    1: "作用荷重は、縦横の仮想梁の長さに応じて均等に負担させる。",
    2: "作用荷重は、縦横の仮想梁の長さに応じて均等に負担させる（交差部を除く）。",
    3: "作用荷重は、縦梁・横梁それぞれ１方向の仮想梁で負担する。",
    4: "作用荷重は、縦梁・横梁それぞれ２方向の仮想梁で負担する。",
    5: "作用荷重は、縦梁（１方向）の仮想梁で負担する。",
    6: "作用荷重は、縦梁（１方向）の仮想梁で負担する。",
    7: "作用荷重は、横梁（１方向）の仮想梁で負担する。",
}
LOAD_FORMULA = {
    1: ("w1 ＝ w2 ＝ Td／(lh ＋ lw)", "w2 ＝ w1"),
    2: ("w1 ＝ w2 ＝ Td／(lh ＋ lw － b)", "w2 ＝ w1"),
    3: ("w1 ＝ Td／lh", "w2 ＝ Td／lw"),
    4: ("w1 ＝ Td／lh", "w2 ＝ Td／lw"),
    5: ("w1 ＝ Td／lh", "w2 ＝ 0"),
    6: ("w1 ＝ Td／lh", "w2 ＝ 0"),
    7: ("w1 ＝ 0", "w2 ＝ Td／lw"),
}


# The formula's force by its name on the page, Td or the corrected Td', as
# the line above it gives the value.
def with_force_name(formula):
    parts = formula.split("Td")
    items = [parts[0]]
    for part in parts[1:]:
        items += [forms.F("Td名", "Td名", "all", 3, True, tight=True, joined=True), part]
    return [i for i in items if i != ""]


def loads(n):
    first, second = LOAD_FORMULA[n]
    return Page(f"H142_{n}", "", [
        FO(heading([A("節"), "．最大曲げモーメント・最大せん断力の計算"])),
        WO(heading("#章題#")),
        FO(heading([F("作用荷重")])),
        WO(heading("#作用荷重#")),
        [F("ブロック"), "に作用する荷重は、次のとおりとする。"],
        [LOAD_TEXT[n]],
        ["　", A("Td名"), "＝", F("Td"), *UN(*TF)],
        ["　lh ＝", ELL, WL, "1 ＝", A("lh"), "m　　lw ＝", ELL, WL, "2 ＝", A("lw"), "m　　b ＝", F("b"), "m"],
        ["　", *with_force_name(first + " ＝"), F("w1"), *UN("（tf／m）", "(kN/m)")],
        ["　", *with_force_name(second + " ＝"), F("w2"), *UN("（tf／m）", "(kN/m)")],
    ])


KNM = ("（tf・m）", "(kN・m)")
KN = ("（tf）", "(kN)")


def max_forces1(n):
    dir2 = n >= 5
    at_xm = n in (3, 4, 7, 8)
    at_xs = n % 2 == 0
    l = "l2a" if dir2 else "l1a"
    beam = "横梁" if dir2 else "縦梁"
    w = "w2" if dir2 else "w1"
    lines = [
        FO(heading([A("節"), "．最大曲げモーメント・最大せん断力"])),
        WO(heading("#章題#")),
        FO(heading([A("節"), "．１　" + beam + "の最大曲げモーメント・最大せん断力"])),
        WO(heading("#節題#")),
        ["片持ち梁として、長い方の辺長で求める。"],
        ["　", ELL, WL, A("LsoeA"), "＝", A(l), "m　　w1 ＝", A("w1"), "　w2 ＝", A("w2"), *UN("（tf／m）", "(kN/m)")],
    ]
    if at_xm:
        # xm is the check position the case sets (given, b/2 or b/2 + h/2 of
        # the virtual beam), measured from the anchor like xs; it is not the
        # bearing plate's edge.
        lines.append(["曲げモーメントは、支点から xm ＝", F("xm式"), A("xm"), "m の位置で求める。"])
        lines.append(["　Mmax ＝ " + w + "・(", ELL, WL, A("LsoeA"), "－ xm)", S("2"), "／2 ＝", F("MmaxA"), *UN(*KNM)])
    else:
        lines.append(["曲げモーメントは、アンカー位置（xm ＝", A("xm"), "m）で求める。"])
        lines.append(["　Mmax ＝ " + w + "・", ELL, WL, A("LsoeA"), S("2"), "／2 ＝", F("MmaxA"), *UN(*KNM)])
    if at_xs:
        lines.append(["せん断力は、支点から xs ＝", A("xs"), "m の位置で求める。"])
        lines.append(["　Smax ＝ " + w + "・(", ELL, WL, A("LsoeA"), "－ xs) ＝", F("SmaxA"), *UN(*KN)])
    else:
        lines.append(["せん断力は、アンカー位置（xs ＝", A("xs"), "m）で求める。"])
        lines.append(["　Smax ＝ " + w + "・", ELL, WL, A("LsoeA"), "＝", F("SmaxA"), *UN(*KN)])
    lines += [
        heading("縦梁・横梁の断面力"),
        ["　縦梁　Mmax1 ＝", F("Mmax1"), *UN(*KNM), "　Smax1 ＝", F("Smax1"), *UN(*KN)],
        ["　横梁　Mmax2 ＝", F("Mmax2"), *UN(*KNM), "　Smax2 ＝", F("Smax2"), *UN(*KN)],
    ]
    return Page(f"H1431_{n}", "", lines)


def max_forces2(n):
    at_xm = n >= 3
    at_xs = n % 2 == 0
    lines = [
        FO(heading([A("節"), "．２　横梁", A("モーメント")])),
        WO(heading("#節題#")),
        ["片持ち梁として、長い方の辺長で求める。"],
        ["　", ELL, WL, A("LsoeA"), "＝", A("l2a"), "m　　w2 ＝", A("w2"), *UN("（tf／m）", "(kN/m)")],
    ]
    if at_xm:
        # xm is the check position the case sets (given, b/2 or b/2 + h/2 of
        # the virtual beam), measured from the anchor like xs; it is not the
        # bearing plate's edge.
        lines.append(["曲げモーメントは、支点から xm ＝", F("xm式"), A("xm"), "m の位置で求める。"])
        lines.append(["　Mmax ＝ w2・(", ELL, WL, A("LsoeA"), "－ xm)", S("2"), "／2 ＝", F("MmaxA"), *UN(*KNM)])
    else:
        lines.append(["曲げモーメントは、アンカー位置（xm ＝", A("xm"), "m）で求める。"])
        lines.append(["　Mmax ＝ w2・", ELL, WL, A("LsoeA"), S("2"), "／2 ＝", F("MmaxA"), *UN(*KNM)])
    if at_xs:
        lines.append(["せん断力は、支点から xs ＝", A("xs"), "m の位置で求める。"])
        lines.append(["　Smax ＝ w2・(", ELL, WL, A("LsoeA"), "－ xs) ＝", F("SmaxA"), *UN(*KN)])
    else:
        lines.append(["せん断力は、アンカー位置（xs ＝", A("xs"), "m）で求める。"])
        lines.append(["　Smax ＝ w2・", ELL, WL, A("LsoeA"), "＝", F("SmaxA"), *UN(*KN)])
    lines.append(["　横梁　Mmax2 ＝", F("Mmax2"), *UN(*KNM), "　Smax2 ＝", F("Smax2"), *UN(*KN)])
    return Page(f"H1432_{n}", "", lines)


# ---------------------------------------------------------------------------
# Punching shear.

H181 = Page("H181", "", [
    FO(heading([F("節_1")])),
    WO(heading("#節_1#")),
    FO(heading([F("節_2")])),
    WO(heading("#節_2#")),
    ["支圧板の幅　u ＝", F("umm"), "mm　　有効高　d ＝", F("dmm"), "mm"],
    # The punching figure in its drawing's shape (1100 x 502).
    Img("Zu", "Zu", 6400, 13800),
    FO(heading([F("節_3")])),
    WO(heading("#節_3#")),
    ["押し抜きせん断の照査断面の周長"],
    # In the lengths the stress is worked in: cm in gravitational units.
    ["　up ＝", F("up_shiki1"), "＝", F("up_shiki2"), "＝", F("up_1"), *UN("cm", "mm")],
    ["押し抜きせん断応力度"],
    # The force in kgf or N (×10³ from tf or kN), the lengths in cm or mm:
    # the quotient is the stress in its unit.
    ["　τp ＝", A("Td名"), "／(up・d)"],
    ["　　＝", A("Td"), "×10", S("3"), WO("("), WO(A("単位断面力字")), WO(")"), FO(U("（kgf）", "(N)")), "／(",
     F("up_2"), "×", F("dcm_1"), ")"],
    ["　　＝", F("τp")] + STRESS + [F("比較1"), "τpa ＝", F("τpa")] + STRESS + ["…", F("OK1")],
    [FO("（力は"), FO(U("（kgf）", "(N)")), FO("、長さは"), FO(U("（cm）", "(mm)")), FO("で計算する）")],
])


def pages():
    result = [summary("HH100_1T_1", False), summary("HH100_1T_2", True), H111]
    result += [design_loads("H121_2", True, False), design_loads("H121_4", True, True),
               design_loads("H121_6", False, False), design_loads("H121_8", False, True)]
    result += [H124, H131_2]
    result += [beam_width(n) for n in range(9)]
    result += [HEADER2] + [loads(n) for n in range(1, 8)]
    result += [max_forces1(n) for n in range(1, 9)]
    result += [max_forces2(n) for n in range(1, 5)]
    result.append(H181)
    return result


REPORT = "the flat plate block report"
TOOL = "reaction/tools/make_block_report_forms.py"


def main():
    form_folder, sources = forms.folders(sys.argv)
    forms.write_pages(form_folder, sources, pages(), REPORT, TOOL)
    fix_word_units(sources, [page.name for page in pages()])


if __name__ == "__main__":
    main()

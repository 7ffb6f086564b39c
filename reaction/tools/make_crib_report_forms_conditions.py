#!/usr/bin/env python3
"""Writes the page forms and Word template sources of the crib-frame report's
opening chapters: design conditions and method (111, 113), shape (121),
materials (123), the ground of the elastic-foundation beam (124), the ground's
bearing (131), the loads (141, NS141) and the moments and shears of both beam
models (142, N142_5, NS142, NS143).

Each page is described once here and written by report_forms_common.py as a
page form (data/HanData/Form/<page>.jfm); the Word templates of the same
chapters carry the Word target's own placeholders and are written by
make_crib_report_templates.py. Run it after changing a page and commit what it
writes:

    python3 reaction/tools/make_crib_report_forms_conditions.py data/HanData

The pages carry exactly the fields the chapter writers fill
(reaction/engine/reports/PrnNoriConditions.cpp). The chapter number field is
"節" on the page forms, which print it in full-width digits.
"""
import sys

import report_forms_common as forms
from report_forms_common import FO, S, U

H = forms.heading


class F(forms.F):
    pass


def T(name, width=12, size=forms.SIZE):
    """A text field."""
    return F(name, width=width, text=True, size=size)


def N(name, width=10):
    """A number field."""
    return F(name, width=width)


ELL = FO(T("エル", 2))
TF = U("（tf）", "(kN)")
TFM = U("（tf・m）", "(kN･m)")
TF_M = U("（tf／m）", "(kN/m)")
TF_HON = U("（tf／本）", "(kN/本)")


def chapter_heading(text):
    """A heading numbered by the chapter counter ("４．荷重と断面力")."""
    return [T("節", 2), "．" + text]


# ---------------------------------------------------------------------------
# 111, 113: design conditions and method

def page111(name, ell):
    lines = [
        ["１．", T("枠1", 40)],
        H("１．１　計算方法"),
        ["本計算は、", T("枠2", 16), "をアンカー位置で支持された梁として計算する。"],
        H("１．２　荷重の分担"),
    ]
    for i in range(1, 5):
        lines.append([T(f"荷重負担{i}", 78)])
    if ell:
        lines.append(["のり枠長", ELL, "は、アンカー１本あたりの負担長とする。"])
    if name == "NS111_0":
        # The beams on the elastic floor the sentences share the anchor
        # force between, down to where the safety statement is stacked
        # (12000 on the sheet).
        lines.append(forms.Pic("NSKajuu.png", 4700))
    return forms.Page(name, "設計条件", lines)


def page113():
    return forms.Page("N113", "", [
        H("１．３　設計方法"),
        [T("Text1", 78)],
        [T("Text2", 112, size=80)],
        [T("Text3", 78)],
        ["・曲げ圧縮応力度　・曲げ引張応力度　・せん断応力度　・付着応力度"],
        [T("Oshinuki", 30)],
    ], start=0)


def page113_limit_state():
    return forms.Page("N113Seinou", "", [
        H("１．３　設計方法"),
        ["限界状態設計法にて、のり枠の安全性を検討する。"],
        ["照査は、終局限界状態および使用限界状態について行う。"],
    ])


# ---------------------------------------------------------------------------
# 121, 123: shape and materials

def page121(prefix, corrected, digit):
    double = digit in (3, 4)
    per_direction = digit in (1, 3)
    name = f"{prefix}121{'e_' if corrected else '_'}{digit}"
    lines = [
        ["２．", T("枠1", 40)],
        H("２．１　設計アンカー力"),
        ["設計アンカー力　Td ＝", N("Td"), TF_HON],
    ]
    if corrected:
        lines += [
            ["アンカー傾角　ζ ＝", N("ζ", 6), "°　φ ＝", N("φ", 6), "°"],
            ["補正アンカー力　Td' ＝", N("Tddash"), TF_HON],
        ]
    lines.append(H("２．２　のり枠の形状と断面"))
    if prefix == "N":
        lines += [
            ["縦梁　スパン数 n1 ＝", N("l1n", 6), "　スパン長", ELL, "1 ＝", N("l1", 6), "m"],
            ["横梁　スパン数 n2 ＝", N("l2n", 6), "　スパン長", ELL, "2 ＝", N("l2", 6), "m"],
        ]
    else:
        lines += [
            ["縦梁　のり枠長 L1 ＝", N("l1", 6), "m"],
            ["横梁　のり枠長 L2 ＝", N("l2", 6), "m"],
        ]
    lines += [
        ["張出し長", ELL, "1a ＝", N("l1a", 6), "m", ELL, "1b ＝", N("l1b", 6), "m"],
        ["張出し長", ELL, "2a ＝", N("l2a", 6), "m", ELL, "2b ＝", N("l2b", 6), "m"],
    ]
    if per_direction:
        for d, word in ((1, "縦梁"), (2, "横梁")):
            line = [word + "　b ＝", N(f"b{d}", 6), "mm　h ＝", N(f"h{d}", 6), "mm　d ＝", N(f"d{d}", 6), "mm"]
            if double:
                line += ["　d' ＝", N(f"d{d}dash", 6), "mm"]
            lines.append(line)
    else:
        line = ["b ＝", N("b", 6), "mm　h ＝", N("h", 6), "mm　d ＝", N("d", 6), "mm"]
        if double:
            line += ["　d' ＝", N("ddash", 6), "mm"]
        lines.append(line)
    return forms.Page(name, "形状寸法", lines)


def page123():
    def kgf():
        return [U("（kgf／cm", "(N/mm"), S("2"), "）"]

    return forms.Page("N123", "使用材料", [
        # A section of the shape chapter: the chapter after it is the
        # ground's (３) or the loads' (３ or ４), as the counter runs.
        H("２．３　使用材料および許容応力度"),
        [T("Titleσck", 40), "σck ＝", N("σck")] + kgf(),
        [T("Titleσca", 40), "σca ＝", N("σca")] + kgf(),
        [T("Titleτca", 40), "τca ＝", N("τca")] + kgf(),
        [T("Titleτoa", 40), "τoa ＝", N("τoa")] + kgf(),
        ["鉄筋の許容引張応力度", "σsa ＝", N("σsa")] + kgf(),
    ])


# ---------------------------------------------------------------------------
# 124, 131: ground

def page124(name):
    with_area = name == "NS124_2"
    # K and E in the case's units ("(kgf/cm" or "(kN/m" before the page's
    # exponent); K's power of ten stands beside the K it scales (the derived
    # K is whole kN/m3), the sizes in cm or m.
    modulus = U("（kgf／cm1", "(kN/m")
    length = U("cm／m", "(m")
    lines = [
        ["２．", T("項", 2), "　", T("枠1", 40)],
        H("地盤反力係数"),
        ["K", T("soeji", 2), " ＝", N("K_1"), T("フィールド", 6), forms.SF("乗", width=2, text=True), modulus, S("3"),
         ")"],
    ]
    if with_area:
        lines += [
            ["K ＝ K0・(Bv／", T("30", 4), ")^(-3/4)　K0 ＝ 1／", N("アルファ", 4), "・α・E0"],
            ["α ＝", N("アルファ_2", 4), "　E0 ＝", N("E0"), "　E0 ＝", N("E0_2")],
            ["Av ＝", N("Av"), "　Bv ＝ √Av ＝", N("Bv"), "　Av ＝", N("Av_2")],
        ]
    lines += [
        ["K ＝", N("K_2"), modulus, S("3"), ")", "　K ＝", N("K_3"), modulus, S("3"), ")"],
        H("梁の弾性係数"),
        ["E ＝", N("E"), "×10", forms.SF("Eべき乗", width=2, text=True), modulus, S("2"), ")"],
        H("断面"),
        ["b ＝", N("b"), length, ")", "　h ＝", N("h"), length, ")", "　I ＝", N("I"), "×10",
         forms.SF("Iべき乗", width=3, text=True), length, S("4"), ")"],
        ["b1 ＝", N("b1"), length, ")", "　h1 ＝", N("h1"), length, ")", "　I1 ＝", N("I1"), "×10",
         forms.SF("I1べき乗", width=3, text=True), length, S("4"), ")"],
        ["b2 ＝", N("b2"), length, ")", "　h2 ＝", N("h2"), length, ")", "　I2 ＝", N("I2"), "×10",
         forms.SF("I2べき乗", width=3, text=True), length, S("4"), ")"],
        ["β ＝", N("β"), "β1 ＝", N("β1"), "β2 ＝", N("β2")],
    ]
    return forms.Page(name, "地盤の設計条件", lines)


def page131(name):
    lines = [
        H("３．地盤の支持力"),
        ["許容支持力度　qa ＝", N("qa"), U("（tf／m", "(kN/m"), "2)"],
        [FO(T("Td名", 4)), "＝", N("Td"), U("（tf）", "(kN)")],
        ["のり枠長", ELL, "1 ＝", N("l1", 6), "m", ELL, "2 ＝", N("l2", 6), "m"],
    ]
    # Both pages carry the width of the computed beams and of each direction.
    lines.append(["梁幅　b ＝", N("b", 6), "m　b1 ＝", N("b1", 6), "m　b2 ＝", N("b2", 6), "m"])
    lines += [
        ["接地面積　A ＝", N("A"), "m2"],
        ["q ＝ Td／A ＝", N("q"), T("比較1", 2), "qa　", T("判定1", 4)],
    ]
    return forms.Page(name, "地盤の支持力", lines)


# ---------------------------------------------------------------------------
# 141, NS141: loads

def page141(stored):
    buntan = int(stored[0]) - 1
    type_w = int(stored[2]) - 1 if buntan == 0 else -1
    lines = [
        chapter_heading("荷重と断面力"),
        chapter_heading("１　荷重"),
        # The sentence is one field: fixed fields left their width blank
        # after a short name ("のり枠　　　　に作用する荷重").
        [T("枠1", 60)],
        [FO(T("Td名", 4)), "＝", N("Td"), TF],
    ]
    if buntan in (0, 1):
        lines += [
            ["縦梁", ELL, "1 ＝", N("l1", 6), "m", ELL, "1a ＝", N("l1a", 6), "m", ELL, "1b ＝", N("l1b", 6), "m"],
            ["スパン数", N("l1n1", 3), "（", N("l1n2", 3), "）　lh ＝", N("lh", 6), "m"],
            ["w1 ＝", N("w1"), TF_M],
        ]
    if buntan in (0, 2):
        lines += [
            ["横梁", ELL, "2 ＝", N("l2", 6), "m", ELL, "2a ＝", N("l2a", 6), "m", ELL, "2b ＝", N("l2b", 6), "m"],
            ["スパン数", N("l2n1", 3), "（", N("l2n2", 3), "）　lw ＝", N("lw", 6), "m"],
            ["w2 ＝", N("w2"), TF_M],
        ]
    if type_w == 1:
        lines.append(["のり枠幅　b ＝", N("b", 6), "m"])
    return forms.Page("N141_" + stored, "", lines)


def pageNS141(name):
    shared = name == "NS141_2"
    lines = [
        chapter_heading("荷重と断面力"),
        chapter_heading("１　荷重"),
        [T("枠1", 60)],
        [FO(T("Td名", 4)), "＝", N("Td"), TF],
    ]
    if shared:
        lines += [
            ["1／β ＝", N("1／β", 6), "m"],
            [ELL, "1a ＝", N("l1a", 6), "m", ELL, "1b ＝", N("l1b", 6), "m"],
            [ELL, "2a ＝", N("l2a", 6), "m", ELL, "2b ＝", N("l2b", 6), "m"],
            ["分担率　Dv ＝", N("Dv", 6), "　Dh ＝", N("Dh", 6)],
        ]
    lines.append(["p1 ＝", N("p1"), TF_M])
    if not shared:
        lines.append(["（アンカー力を梁長", ELL, "で均等配分する）"])
    if shared:
        lines.append(["p2 ＝", N("p2"), TF_M])
    return forms.Page(name, "", lines)


# ---------------------------------------------------------------------------
# 142, N142_5, NS142, NS143: moments and shears

def page142(first, spans_digit):
    d = 1 if first in (1, 2) else 2
    at_x = first in (2, 4)
    lines = []
    if d == 2:
        # The section heading stands here only when the horizontal beams
        # are the only ones computed; else this page goes on with (2).
        lines.append([T("段", 50)])
        lines.append([T("カッコ", 4), "横梁"])
    else:
        lines.append(chapter_heading("２　最大曲げモーメント・最大せん断力"))
        lines.append(["(1) 縦梁"])
    lines += [
        ["スパン長", ELL, f"{d} ＝", N(f"l{d}", 6), "m　w ＝", N(f"w{d}"), TF_M],
        ["張出し長", ELL, T("LsoeA", 4), " ＝", N(f"l{d}a", 6), "m", ELL, T("LsoeB", 4), " ＝", N(f"l{d}b", 6), "m",
         "（", T("AorB", 2), "側）"],
        ["係数　M：", N("Mnume", 3), "／", N("Mdeno", 3), "　S：", N("Snume", 3), "／", N("Sdeno", 3)],
    ]
    if spans_digit == 1:
        lines.append(["MmaxA ＝", N("MmaxA"), TFM, "SmaxA ＝", N("SmaxA"), TF])
    elif spans_digit == 2:
        lines.append(["MmaxC ＝", N("MmaxC"), TFM, "MmaxA ＝", N("MmaxA"), TFM])
        lines.append(["SmaxA ＝", N("SmaxA"), TF, "SmaxA' ＝", N("SmaxAdash"), TF])
    else:
        lines.append(["MmaxC ＝", N("MmaxC"), TFM, "MmaxA ＝", N("MmaxA"), TFM])
        lines.append(["SmaxC ＝", N("SmaxC"), TF, "SmaxA ＝", N("SmaxA"), TF])
    if at_x:
        lines.append(["せん断力の照査位置　x ＝", N("x", 6), "m"])
    lines += [
        [f"Mmax ＝", N(f"Mmax{d}"), TFM],
        [f"Smax ＝", N(f"Smax{d}"), TF],
    ]
    return forms.Page(f"N142_{first}{spans_digit}", "", lines)


def page142_5():
    return forms.Page("N142_5", "", [
        H("設計断面力"),
        [T("Mmax名", 6), "＝", N("Mmax"), TFM],
        ["Smax ＝", N("Smax"), TF],
    ])


def pageNS142(name):
    reduced = name in ("NS142_1", "NS142_2")
    limited = name == "NS142_1"
    lines = [
        [T("段", 30), "梁の断面力"],
        ["(1) 最大曲げモーメント"],
        [T("枠1", 20), "の曲げモーメント"],
        ["p ＝", N("p"), TF, "β ＝", N("β")],
        ["Mmax ＝ p／(4β) ＝", N("Mmax"), TFM],
    ]
    if reduced:
        lines.append(["梁高　h ＝", N("hmm", 6), "mm ＝", N("hm", 6), "m"])
    if limited:
        lines.append(["ΔM' ＝", N("ΔMdash"), T("比較1", 2), "ΔM'' ＝", N("ΔMdashdash"), TFM])
    if reduced:
        lines += [
            ["ΔM ＝", N("ΔM"), TFM],
            ["M'max ＝ Mmax － ΔM ＝", N("Mdashmax"), TFM],
        ]
    return forms.Page(name, "", lines)


def pageNS143(name):
    at_x = name == "NS143_2"
    lines = [
        ["(2) 最大せん断力"],
        ["p ＝", N("p"), TF],
    ]
    if at_x:
        lines.append(["照査位置　x ＝", N("x", 6), "m　β ＝", N("β")])
    lines.append(["Smax ＝", N("Smax"), TF])
    return forms.Page(name, "", lines)


def pages():
    out = [page111("N111_0", False), page111("N111_1", True), page111("NS111_0", False),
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


REPORT = "the crib-frame report (design conditions, loads, moments and shears)"
TOOL = "reaction/tools/make_crib_report_forms_conditions.py"


def main():
    # The Word twins of these pages have their own templates with the Word
    # target's placeholders (make_crib_report_templates.py): only the page
    # forms are written here.
    form_folder, _ = forms.folders(sys.argv)
    for page in pages():
        forms.write_form(form_folder, page, REPORT, TOOL)


if __name__ == "__main__":
    main()

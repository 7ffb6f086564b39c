#!/usr/bin/env python3
"""Writes the continuous plate report's own page forms and Word template
sources: the summary forms of the title sheet (RR100_1T_1/2 of the beam
model, RR100_1S_1/2 of the elastic floor), the load-sharing pages (R111_0,
R111_1), the design-load pages (R121_1/3/5/7) and the bearing pages (R131_2,
R131_4).

Each page is described once here and written by report_forms_common.py as a
page form (data/HanData/Form/<page>.jfm) and as the source of its Word
template (data/HanData/form-src/<page>.xml). Run it after changing a page and
commit what it writes:

    python3 reaction/tools/make_plate_report_forms.py data/HanData

The pages carry exactly the fields the writers fill
(reaction/engine/reports/basRen.cpp on page forms, basRenDoc.cpp in Word).
The summary forms are stacked on the title sheet in fixed heights, which the
tool checks.
"""
import re
import sys

import report_forms_common as forms
from make_block_report_forms import UN, fix_word_units
from report_forms_common import FO, WO, U

H = forms.heading


def T(name, width=12, w=None, k="one"):
    """A text field; `w` its Word placeholder where it is spelt otherwise."""
    return forms.F(name, w, k, width=width, text=True)


def N(name, width=10, w=None, k="one"):
    """A number field."""
    return forms.F(name, w, k, width=width)


# The script l: a field of the page form, a plain letter in Word.
ELL = [FO(T("エル", 2)), WO("ℓ")]
TF = UN("（tf）", "(kN)")

# Heights the summary forms are stacked in on the title sheet.
SUMMARY_HEIGHTS = {"RR100_1T_1": 7000, "RR100_1T_2": 7600, "RR100_1S_1": 2390, "RR100_1S_2": 2950}
# The tops the safety statement is stacked at below the load-sharing pages.
SAFETY_STATEMENT_AT = {"R111_0": 12000, "R111_1": 19000}


def summary_beam(name, double_bars):
    # The sketch of the sizes, drawn from the case (the plate with its
    # anchors at the spans, the section with its bars), stands beside them
    # on the page, under them in Word.
    lines = [
        H("連続板の諸元（梁モデル）"),
        FO(forms.Img("形状図", None, 4400, 9214, left=10286)),
        ["設計アンカー力　Td ＝", N("Td", k="one"), *TF],
        ["板幅　b ＝", N("b", 6), "mm　板厚　h ＝", N("h", 6), "mm"],
        ["有効高　d ＝", N("d", 10), "mm"],
    ]
    if double_bars:
        lines.append(["圧縮鉄筋の位置　d’ ＝", N("d’", 10, w="d'"), "mm"])
    lines += [
        ["縦方向　", *ELL, "1 ＝", N("l1", 8, k="all"), "m ×", N("l1n", 8, k="all"), "スパン"],
        ["横方向　", *ELL, "2 ＝", N("l2", 8, k="all"), "m ×", N("l2n", 8, k="all"), "スパン"],
        ["張出し長　縦上 ＝", N("縦上", 6), "m　縦下 ＝", N("縦下", 6), "m"],
        ["　　　　　横左 ＝", N("横左", 6), "m　横右 ＝", N("横右", 6), "m"],
        WO(forms.Img(None, "形状図", 0)),
    ]
    return forms.Page(name, "", lines, row=600)


def summary_elastic(name, double_bars):
    lines = [
        H("連続板の諸元（弾性床上の梁モデル）"),
        ["設計アンカー力　Td ＝", N("Td"), *TF, "　板幅　b ＝", N("b", 6), "mm"],
        ["板厚　h ＝", N("h", 6), "mm　有効高　d ＝", N("d", 10), "mm"],
    ]
    if double_bars:
        lines.append(["圧縮鉄筋の位置　d’ ＝", N("d’", 10, w="d'"), "mm"])
    lines += [
        ["梁長　", *ELL, "1 ＝", N("l1", 8, k="all"), "m　", *ELL, "2 ＝", N("l2", 8, k="all"), "m"],
        # The ground's and the beam's constants follow on the cross block's
        # form, in both targets: listed here too, the sheet gave each twice.
    ]
    return forms.Page(name, "", lines, row=560)


# The chapters open with their numbered heading: a page title above it
# would name only its first section or repeat it.
def load_sharing(name, single):
    lines = [
        H("１．設計条件"),
        H("１．１　計算方法"),
        ["本計算は、連続板をアンカー位置で支持された仮想梁として計算する。"],
        # The crib frame's safety statement follows as section 1.3 in both
        # targets.
        H("１．２　荷重の負担"),
    ]
    if single:
        lines += [
            [T("負担1", 78)],
            ["仮想梁長", *ELL, "は、アンカー１本あたりの荷重を負担する長さとする。"],
            ["　", *ELL, " ＝ （隣り合うアンカーとの距離の和）／２"],
        ]
    else:
        lines += [[T(f"荷重負担{i}", 78)] for i in range(1, 5)]
        lines.append(["仮想梁の長さ", *ELL, "はアンカー間隔とする。"])
    # The anchors, the virtual beam length and the beam model, down to where
    # the safety statement is stacked (12000 or 13000, 19000 on the sheet,
    # 800 below the form's top).
    lines.append(forms.Img("荷重図", "荷重図", 12000 if single else 5000))
    return forms.Page(name, "", lines)


def design_loads(name, corrected, double_bars):
    # The second chapter: the plate's anchor force, its sizes and (H124) its
    # allowable stresses.
    lines = [
        H("２．連続板の形状寸法"),
        H("２．１　設計荷重"),
        ["設計アンカー力　Td ＝", N("Td", k="all"), *UN("（tf／本）", "(kN/本)")],
    ]
    if corrected:
        lines += [
            ["アンカー傾角　γ ＝", N("γ", 6, k="all"), "°　φ ＝", N("φ", 6, k="all"), "°"],
            ["補正アンカー力　Td’ ＝ Td・cosγ・cosφ ＝", N("Td’", w="Td'"), *UN("（tf／本）", "(kN/本)")],
        ]
    lines += [
        H("２．２　形状寸法"),
        ["縦方向　", *ELL, "1 ＝", N("l1", 6), "m ×", N("l1n", 4), "スパン　",
         *ELL, "1a ＝", N("l1a", 6), "m　", *ELL, "1b ＝", N("l1b", 6), "m"],
        ["横方向　", *ELL, "2 ＝", N("l2", 6), "m ×", N("l2n", 4), "スパン　",
         *ELL, "2a ＝", N("l2a", 6), "m　", *ELL, "2b ＝", N("l2b", 6), "m"],
        ["板厚　h ＝", N("h", 6), "mm　有効高　d ＝", N("d", 6), "mm"],
    ]
    if double_bars:
        lines.append(["圧縮鉄筋の位置　d’ ＝", N("ddash", 6), "mm"])
    lines.append(["支圧板の辺長　u ＝", N("u", 6), "mm"])
    return forms.Page(name, "", lines)


def bearing(name, beams):
    # The plate's area per anchor: on the beam model the whole plate shared
    # by its anchors, on the elastic floor the lengths one anchor bears.
    lines = [
        H("３．地盤の支持力の照査"),
        ["許容支持力度　qa ＝", N("qa", k="all"), *UN("（tf／m", "(kN/m"), forms.S("2"), ")"],
        [T("Td名", 4, k="all"), " ＝", N("Td", k="all"), *UN("（tf／本）", "(kN/本)")],
    ]
    if beams:
        lines += [
            ["板の全長（スパン長 × スパン数 ＋ 張出し長）　L1 ＝", N("l1", 6, k="all"), "m　L2 ＝",
             N("l2", 6, k="all"), "m"],
            ["アンカー本数（スパン数 ＋ １）　縦方向 n1 ＝", N("本数", 4, k="all"), "本　横方向 n2 ＝", N("本数2", 4, k="all"), "本"],
            ["アンカー１本あたりの接地面積"],
            ["　A ＝ L1 × L2 ／（n1 × n2） ＝", N("l1", 6, k="all"), "×", N("l2", 6, k="all"), "／（",
             N("本数", 4, k="all"), "×", N("本数2", 4, k="all"), "） ＝", N("A", k="all"), "m", forms.S("2")],
        ]
    else:
        lines += [
            ["アンカー１本が負担する長さ（張出し長の和）　L1 ＝", N("l1", 6, k="all"), "m　L2 ＝",
             N("l2", 6, k="all"), "m"],
            ["接地面積　A ＝ L1 × L2 ＝", N("l1", 6, k="all"), "×", N("l2", 6, k="all"), "＝", N("A", k="all"), "m",
             forms.S("2")],
        ]
    # The quotient with the values put in, as the area's line above it.
    lines.append(["q ＝", T("Td名", 4, k="all"), "／A ＝", N("Td", 6, k="all"), "／", N("A", 6, k="all"), "＝", N("q", 6),
                  *UN("（tf／m", "(kN/m"), forms.S("2"), ")",
                  T("比較1", 2), "qa ＝", N("qa", k="all"), *UN("（tf／m", "(kN/m"), forms.S("2"), ")", "…",
                  T("OK1", 4)])
    return forms.Page(name, "", lines)


def pages():
    return [
        summary_beam("RR100_1T_1", False), summary_beam("RR100_1T_2", True),
        summary_elastic("RR100_1S_1", False), summary_elastic("RR100_1S_2", True),
        load_sharing("R111_0", False), load_sharing("R111_1", True),
        design_loads("R121_1", True, False), design_loads("R121_3", True, True),
        design_loads("R121_5", False, False), design_loads("R121_7", False, True),
        bearing("R131_2", True), bearing("R131_4", False),
    ]


REPORT = "the continuous plate report"
TOOL = "reaction/tools/make_plate_report_forms.py"


def bottom(page):
    """The lowest edge the page form's items reach."""
    edges = [int(m.group(1)) for line in forms.form_lines(page, page.title, page.lines, page.start)
             for m in [re.search(r'box="\d+ \d+ \d+ (\d+)"', line)] if m]
    return max(edges)


def main():
    form_folder, sources = forms.folders(sys.argv)
    out = pages()
    for page in out:
        limit = SUMMARY_HEIGHTS.get(page.name) or SAFETY_STATEMENT_AT.get(page.name)
        if limit is not None and bottom(page) > limit:
            raise SystemExit(f"{page.name}: reaches {bottom(page)}, more than the {limit} it has")
    forms.write_pages(form_folder, sources, out, REPORT, TOOL)
    fix_word_units(sources, [page.name for page in out])


if __name__ == "__main__":
    main()

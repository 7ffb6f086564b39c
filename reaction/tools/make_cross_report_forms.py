#!/usr/bin/env python3
"""Writes the cross block report's own pages: the dimension summary forms
(JJ100_1T_1 .. JJ100_1T_4) with the elastic-foundation constants below them
(JJ100_1S, which the flat plate and continuous plate summaries share), the
shape and load pages (J121_1 .. J121_4; J121e_1 .. J121e_4 with the
corrected anchor force) and the bearing-pressure pages (J131_3, J131_4).

Each page is described once here and written twice by
report_forms_common.py: as a page form (data/HanData/Form/<page>.jfm) and as
the readable source of its Word template (data/HanData/form-src/<page>.xml).
Run it after changing a page and commit what it writes:

    python3 reaction/tools/make_cross_report_forms.py data/HanData

The summary forms are stacked under the title block in fixed heights (4450,
5700, 5100 and 7000 for _2, _1, _4, _3; JJ100_1S 1250), so each keeps its
lines within its height. The summary pages carry no unit label field: the
page forms leave the anchor force's unit off as the crib frame's summary
does; Word, always in SI, prints kN.
"""
import sys

import report_forms_common as forms
from make_block_report_forms import UN, fix_word_units
from report_forms_common import FO, WO, Img, Page, S, U

F = forms.F
# Wide enough for the widest picture with its trailing blanks ("###0.0   ").
NUM = 10


def N(name, k="one"):
    return F(name, k=k, width=NUM)


def T(name, width=None, k="one"):
    """A text field."""
    return F(name, k=k, width=width, text=True)


# Word numbers every field of the summary forms ("all").
def summary_page(name, double, per_direction):
    # The sketch of the sizes, drawn from the case (the beams crossing at
    # the anchor, the section with its bars), stands beside them on the
    # page, under them in Word; the compression bars' place has a line of
    # its own, so that the lines leave the sketch room.
    lines = [FO(Img("形状図", None, 3400, 6200, left=13300)),
             ["設計アンカー力　Td ＝", N("Td", "all"), *UN("tf", "kN")],
             ["縦梁（１方向）　上 ＝", N("上", "all"), "m　下 ＝", N("下", "all"), "m"],
             ["横梁（２方向）　左 ＝", N("左", "all"), "m　右 ＝", N("右", "all"), "m"]]
    if per_direction:
        for d, beam in (("1", "縦梁"), ("2", "横梁")):
            lines.append([beam + "　h ＝", N("h" + d, "all"), "mm　b ＝", N("b" + d, "all"), "mm　d ＝",
                          N("d" + d, "all"), "mm"])
        if double:
            lines.append(["圧縮鉄筋の位置　縦梁 d' ＝", N("d1dash", "all"), "mm　横梁 d' ＝", N("d2dash", "all"), "mm"])
    else:
        lines.append(["断面　h ＝", N("h", "all"), "mm　b ＝", N("b", "all"), "mm　d ＝", N("d", "all"), "mm"])
        if double:
            lines.append(["圧縮鉄筋の位置　d' ＝", N("ddash", "all"), "mm"])
    lines.append(WO(Img(None, "形状図", 0)))
    return Page(name, "十字ブロックの形状寸法", lines)


def summary_pages():
    return [summary_page("JJ100_1T_1", False, True), summary_page("JJ100_1T_2", False, False),
            summary_page("JJ100_1T_3", True, True), summary_page("JJ100_1T_4", True, False)]


# Two rows under the dimension block, no heading: 1250 high.
# The constants' unit ("kN/m" or "kgf/cm") by the report's unit system: a
# unit label on the page form, a placeholder of its kind in Word.
MODULUS = [WO(T("単位係数字", 6, k="all")), FO(U("kgf／cm1", "kN/m"))]
JJ100_1S = Page("JJ100_1S", "", [
    ["地盤反力係数　K ＝", N("K", "all"), T("フィールド", 4), forms.SF("乗", width=2, text=True), *MODULUS, S("3")],
    ["梁の弾性係数　E ＝", N("E", "all"), "×10", forms.SF("Eべき乗", width=2, text=True, k="all"), *MODULUS,
     S("2")],
], row=600)


def ell(suffix):
    return [FO(T("エル", 2)), WO("ℓ"), suffix]


# The chapters open with their numbered heading: a page title above it
# would name only its first section or repeat it.
def design_load_page(name, corrected, double, per_direction):
    # The second chapter, whose last section is the materials' (２．３), in
    # both targets (Word's read 2.1 with (1) and (2) and the materials 2.2).
    lines = [forms.heading("２．十字ブロックの形状寸法"), forms.heading("２．１　設計アンカー力"),
             ["設計アンカー力　Td ＝", N("Td", "all"), *UN("（tf／本）", "(kN/本)")]]
    if corrected:
        # ζ and φ are the anchor's angles (degrees): the force is turned
        # by each, Td' = Td・cosζ・cosφ, as the calculation corrects it.
        lines.append(["アンカー傾角　ζ ＝", N("ζ", "all"), "°　φ ＝", N("φ", "all"), "°"])
        lines.append(["補正アンカー力　Td' ＝ Td・cosζ・cosφ ＝", N("Tddash", "all"), *UN("（tf／本）", "(kN/本)")])
    lines.append(forms.heading("２．２　十字ブロックの形状と断面"))
    lines.append(["縦梁（１方向）　L1 ＝", N("L1"), "m　"] + ell("1a ＝") + [N("l1a"), "m　"] + ell("1b ＝")
                 + [N("l1b"), "m"])
    lines.append(["横梁（２方向）　L2 ＝", N("L2"), "m　"] + ell("2a ＝") + [N("l2a"), "m　"] + ell("2b ＝")
                 + [N("l2b"), "m"])
    if per_direction:
        for d, beam in (("1", "縦梁"), ("2", "横梁")):
            line = [beam + "　b" + d + " ＝", N("b" + d), "mm　h" + d + " ＝", N("h" + d), "mm　d" + d + " ＝",
                    N("d" + d), "mm"]
            if double:
                line += ["　d" + d + "' ＝", N("d" + d + "dash"), "mm"]
            lines.append(line)
    else:
        line = ["断面　b ＝", N("b"), "mm　h ＝", N("h"), "mm　d ＝", N("d"), "mm"]
        if double:
            line += ["　d' ＝", N("ddash"), "mm"]
        lines.append(line)
    return Page(name, "", lines)


def design_load_pages():
    pages = []
    for prefix, corrected in (("J121", False), ("J121e", True)):
        pages += [design_load_page(prefix + "_1", corrected, False, True),
                  design_load_page(prefix + "_2", corrected, False, False),
                  design_load_page(prefix + "_3", corrected, True, True),
                  design_load_page(prefix + "_4", corrected, True, False)]
    return pages


def qa_unit():
    return [*UN("（tf／m", "(kN/m"), S("2"), ")"]


def bearing_page(name, per_direction):
    # The worked lines' numbers have no trailing blanks (their pictures are
    # at most six places): narrower fields keep the verdict on the line.
    def W(field, k="one"):
        return F(field, k=k, width=7)

    # The bearing area of the cross: both arms, the crossing counted once.
    if per_direction:
        area = ["A ＝ L1・b1 ＋ L2・b2 － b1・b2 ＝ ", W("L1_2"), "×", W("b1", "all"), "＋", W("L2_2"), "×",
                W("b2", "all"), "－", W("b1", "all"), "×", W("b2", "all"), " ＝", W("A", "all"), "m", S("2")]
        widths = ["　b1 ＝", N("b1", "all"), "m　b2 ＝", N("b2", "all"), "m"]
    else:
        area = ["A ＝ (L1 ＋ L2 － b)・b ＝ (", W("L1_2"), "＋", W("L2_2"), "－", W("b", "all"), ")×",
                W("b", "all"), " ＝", W("A", "all"), "m", S("2")]
        widths = ["　b ＝", N("b", "all"), "m"]
    lines = [
        forms.heading("３．地盤の支持力の照査"),
        ["地盤の許容支持力度　qa ＝", N("qa_1")] + qa_unit(),
        ["縦梁の長さ　L1 ＝", N("L1_1"), "m　横梁の長さ　L2 ＝", N("L2_1"), "m"] + widths,
        area,
        ["q ＝ ", T("Td名", 4, "all"), "／A ＝", W("Td", "all"), "／", W("A", "all"), " ＝", W("q", "all")]
        + qa_unit() + ["　", T("比較1", 2), "　qa ＝", W("qa_2")] + qa_unit() + ["　…　", T("判定1", 4)],
    ]
    return Page(name, "", lines)


REPORT = "the cross block report's own pages"
TOOL = "reaction/tools/make_cross_report_forms.py"


def main():
    form_folder, sources = forms.folders(sys.argv)
    pages = summary_pages() + [JJ100_1S] + design_load_pages() + [bearing_page("J131_3", False),
                                                                   bearing_page("J131_4", True)]
    forms.write_pages(form_folder, sources, pages, REPORT, TOOL)
    fix_word_units(sources, [page.name for page in pages])


if __name__ == "__main__":
    main()

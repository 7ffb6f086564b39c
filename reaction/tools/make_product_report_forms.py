#!/usr/bin/env python3
"""Writes the page forms and Word template sources of the precast product
selection report: the catalogue pages of each product (RNiji_<code>, one
page form with a page per group of pictures, its image fields filled with
the product's pictures under HanData/BMP/Report), the selection page (Niji,
and Niji' with the corrected anchor force) and the ground bearing block
(NijiJiban, laid onto the selection sheet). Run it after changing a page and
commit what it writes:

    python3 reaction/tools/make_product_report_forms.py data/HanData

The Word catalogue pages carry the pictures installed under
data/HanData/BMP/Report when the tool runs; rerun it when they change.

The fields are exactly those basSec / basSecDoc fill. In Word the numbers
the writer fills with an "All" setter stand numbered ("#Td_1#"), the others
once ("#W#"); the bearing block's values stand once and then numbered, as
its writer fills both.
"""
import os
import sys
from xml.sax.saxutils import escape

import report_forms_common as forms
from report_forms_common import Img, Page, S, U, heading

TOOL = "reaction/tools/make_product_report_forms.py"
REPORT = "the precast product selection report"

TEXT_WIDTH = {"地区名": 44, "側線名": 44, "備考": 80, "タイトル": 60, "タイプ": 24, "規格": 30, "長さ": 23,
              "縦": 2, "横": 2, "寸法厚": 8, "One": 2, "Two": 2, "スラブ": 8, "t": 4, "比較1": 2, "OK1": 4,
              "比較2": 2, "OK2": 4, "TdKigou": 3, "結果": 84,
              "注記": 84}

# The selection sheet's rows stand wider apart than the other reports': the
# page runs down to where the bearing block is laid onto it (18000 from the
# top without the correction, 23000 with it, the sheet's forms starting at
# 800), and a closer pitch would leave a band of paper empty above the
# block. Its lowest field (the note, empty when the block follows) stays
# above the block.
SELECTION_ROW = 870
CORRECTED_ROW = 980


def T(name, k="one"):
    """A text field, once in Word unless k says otherwise."""
    return forms.F(name, k=k, width=TEXT_WIDTH[name], text=True)


def N(name, word_all=True, width=9, k=None):
    """A number; in Word numbered unless the writer fills it once."""
    return forms.F(name, k=k or ("all" if word_all else "one"), width=width)


# Units, their labels written by the unit system: in the page form the
# driver's label fields, in Word the placeholders the writer fills. A unit
# after its value, and in brackets after a comparison of two values of it.
def unit(key, si, name, before="", after=""):
    return U(key, si, (before, name, after))


TF_PER = [unit("tf／本", "kN/本", "力単位")]
TF_M2 = [unit("tf／m", "kN/m", "面圧単位"), S("2")]
TF_PER_OF_CHECK = [unit("（tf／本）", "(kN/本)", "力単位", "(", ")")]
TF_M2_OF_CHECK = [unit("（tf／m", "(kN/m", "面圧単位", "("), S("2"), ")"]
# q is Td / A rounded up (as the result window works it before it is
# compared with qa), and says so beside its unit.
TF_M2_ROUNDED_UP = [unit("（tf／m", "(kN/m", "面圧単位", "("), S("2"), "、端数切上げ)"]


def selection_page(name, corrected):
    force = "Td'" if corrected else "Td"
    lines = [
        ["地区名：", T("地区名")],
        ["測線名：", T("側線名")],
        ["備　考：", T("備考")],
        heading("１．設計条件"),
        ["設計アンカー力　Td ＝", N("Td")] + TF_PER,
    ]
    if corrected:
        lines += [
            ["アンカー力の補正角　ζ ＝", N("ζ", width=5), "°　φ ＝", N("φ", width=5), "°"],
            ["補正後の設計アンカー力　Td' ＝ Td・cosζ・cosφ"],
            ["　" * 10 + "＝", N("Td"), "× cos", N("ζ", width=5), "° × cos", N("φ", width=5), "° ＝", N("Tddash")] +
            TF_PER,
        ]
    lines += [
        ["地盤の許容支持力度　qa ＝", N("qa")] + TF_M2,
        heading("２．選定した製品"),
        ["タイプ：", T("タイプ")],
        ["規　格：", T("規格")],
        ["寸　法(", T("縦"), T("One"), "×", T("横"), T("Two"), T("寸法厚"), "＝", T("長さ"), "m", T("スラブ"), T("t")],
        ["許容アンカー力　Ta ＝", N("Ta")] + TF_PER,
        ["受圧面積　A ＝", N("A"), "m", S("2")],
        ["単位質量　W ＝", N("W", word_all=False), "kg"],
        [f"地盤反力度　q ＝ {force}／A ＝", N("Tddash" if corrected else "Td"), "／", N("A", width=8), "＝",
         N("q", width=8)] + TF_M2_ROUNDED_UP,
        heading("３．許容アンカー力の照査"),
        [f"{force} ＝", N("Tddash" if corrected else "Td"), T("比較1"), "Ta ＝", N("Ta")] + TF_PER_OF_CHECK +
        ["…", T("OK1")],
        [T("結果")],
        # Empty unless the product is a factory row of representative values.
        [T("注記")],
    ]
    return Page(name, T("タイトル"), lines, start=0, row=CORRECTED_ROW if corrected else SELECTION_ROW)


# The bearing block: q worked from the values it is checked with, in one
# line, each value once.
BEARING = Page("NijiJiban", "", [
    heading("４．地盤の支持力の照査"),
    ["q ＝ ", T("TdKigou"), "／A ＝", N("Td", word_all=False), "／", N("A", word_all=False, width=8), "＝",
     N("q", word_all=False, width=8), T("比較2"), "qa ＝", N("qa", word_all=False, width=8)] + TF_M2_OF_CHECK +
    ["…", T("OK2")],
    ["（q は端数を切り上げた値）"],
    [T("結果")],
    [T("注記")],
])

# The product families by code: the name every page of the product says.
NAMES = {
    "PC": "PCフレーム", "PUC": "PUC受圧板", "FIT": "フィットフレーム", "CLS": "クロースビーム", "KKE": "KKE受圧板",
    "FFU": "FFU受圧板", "KTB": "スーパーメタルフレーム", "DCR": "ダクタイルフレーム", "ACR": "ACRフレーム",
    "GET": "GET受圧板", "KAL": "コアラ受圧板", "RCC": "RCクロアブロック", "KIT": "KIT受圧板", "DSC": "D＆S円形受圧板",
    "APL": "アンカーパネル", "AS": "AS鋼製受圧板", "ASRC": "ASRC受圧板", "ESCON": "ESCON受圧板",
}

# The catalogue pictures of each product, page by page: (file, image field),
# and what each page after the first shows (the sizes of all its sub-types,
# or of one).
PRODUCTS = [
    ("PC", [[("PC1.bmp", "PC1")], [("PC2.emf", "PC2")]]),
    ("PUC", [[("PUC1.emf", "PUC1")], [("PUC2.emf", "PUC2")]]),
    ("FIT", [[("FIT11.bmp", "FIT1"), ("FIT12.bmp", "FIT2")], [("FIT2.emf", "Kikaku")]]),
    ("CLS", [[("CLS1.emf", "CLS1")], [("CLS2.emf", "CLS2")]]),
    ("KKE", [[("KKE1.emf", "KKE1")], [("KKE2.emf", "KKE2")]]),
    ("FFU", [[("FFU1.bmp", "FFU1")], [("FFU2.emf", "FFU2")]]),
    ("KTB", [[("KTB1.bmp", "KTB1")], [("KTB2.bmp", "KTB2")]]),
    ("DCR", [[("DCR1.bmp", "DCR1")],
             [("DCR21.emf", "DCR21"), ("DCR22.emf", "DCR22"), ("DCR23.emf", "DCR23"), ("DCR24.emf", "DCR24")]]),
    ("ACR", [[("ACR11.bmp", "ACR11"), ("ACR12.bmp", "ACR12"), ("ACR13.bmp", "ACR13")], [("ACR2.bmp", "ACR2")]]),
    ("GET", [[("GET1.emf", "GET1")], [("GET2.bmp", "GET2")]]),
    ("KAL", [[("KAL1.emf", "KAL1")], [("KAL2.emf", "KAL2")]]),
    ("RCC", [[("RCC1.bmp", "RCC1")], [("RCC2.bmp", "RCC2")]]),
    ("KIT", [[("KIT1.bmp", "KIT1")], [("KIT2.bmp", "KIT2")], [("KIT3.bmp", "KIT3")]]),
    ("DSC", [[("DSC1.bmp", "DSC1"), ("DSC2.bmp", "DSC2")], [("DSC3.bmp", "DSC3")]]),
    ("APL", [[("APL1.bmp", "APL1"), ("APL2.bmp", "APL2")], [("APL3.emf", "APL3")]]),
    ("AS", [[("AS1_1.bmp", "AS1"), ("AS1_2.bmp", "AS2")], [("AS2.emf", "AS3")]]),
    ("ASRC", [[("ASRC1.bmp", "ASRC1"), ("ASRC2.bmp", "ASRC2")], [("ASRC3.emf", "ASRC3"), ("ASRC4.emf", "ASRC4")]]),
    ("ESCON", [[("ESCON1.bmp", "ESCON1")], [("ESCON2.emf", "ESCON2")]]),
]

# The headings of the pages after the first where they show one sub-type
# each, and the captions of the pictures of a page that shows several
# sub-types a picture each (so that no picture stands without a word, in
# Word on a page of its own).
SUB_TYPE_PAGES = {"KIT": ["クロス", "セミスクエア"]}
SUB_TYPE_PICTURES = {
    "ASRC3.emf": "クロス", "ASRC4.emf": "スクエア",
    "DCR21.emf": "クロス", "DCR22.emf": "セミスクエア", "DCR23.emf": "スクエア", "DCR24.emf": "スクエアミニ",
}

# A sheet holds its forms from 800 down to 27900 and sets them 400 apart:
# the pictures of the catalogue pages share out what the headings leave
# (a form itself reaches 27000 at most).
SHEET = 26900
GAP = 400
TITLE = 1000
NOTE = 620
HEADING = 150 + 620
LARGEST_PICTURE = 10600


def picture_heights(pages):
    """The height of the pictures of each page: all the product's pages on
    one sheet while a picture keeps at least two thirds of the largest
    height (its labels stay legible); else each page on a sheet of its
    own."""
    def captions(group):
        return NOTE * sum(1 for file, _ in group if file in SUB_TYPE_PICTURES)

    count = sum(len(p) for p in pages)
    room = (SHEET - TITLE - NOTE - HEADING * len(pages) - GAP * (len(pages) - 1) - 100 * count -
            sum(captions(group) for group in pages))
    if room // count >= LARGEST_PICTURE * 2 // 3:
        return [min(room // count, LARGEST_PICTURE)] * len(pages)
    heights = []
    for number, group in enumerate(pages):
        room = SHEET - HEADING - 100 * len(group) - captions(group) - (TITLE + NOTE if number == 0 else 0)
        heights.append(min(room // len(group), LARGEST_PICTURE))
    return heights


def page_headings(code, pages):
    name = NAMES[code]
    kinds = SUB_TYPE_PAGES.get(code)
    headings = [f"{name}の形状と主な寸法"]
    for number in range(1, len(pages)):
        headings.append(f"{name}の規格（{kinds[number - 1]}）" if kinds else f"{name}の規格")
    return headings


def product_page(code, pages):
    heights = picture_heights(pages)
    headings = page_headings(code, pages)

    def pictures(number):
        lines = []
        for file, field in pages[number]:
            if file in SUB_TYPE_PICTURES:
                lines.append([f"（{SUB_TYPE_PICTURES[file]}）"])
            lines.append(Img(field, "", heights[number]))
        return lines

    first = [heading(headings[0]), ["図は製品の形状と主な寸法を示す模式図である。"]] + pictures(0)
    extra = [(number + 1, 0, [heading(headings[number])] + pictures(number)) for number in range(1, len(pages))]
    return Page("RNiji_" + code, f"受圧板選定書（{NAMES[code]}）", first, extra=extra)


def installed_picture(data, file):
    """The picture file as installed (a ".emf" drawing ships as the ".png" of
    its stem), or None."""
    folder = os.path.join(data, "BMP", "Report")
    names = [file]
    if file.lower().endswith(".emf"):
        names.append(file[:-4] + ".png")
    for name in names:
        if os.path.isfile(os.path.join(folder, name)):
            return name
    return None


def word_product_page(data, sources, code, pages):
    """The Word catalogue pages: the same title, headings and pictures in the
    printed order, each heading kept with the picture under it. They carry
    the pictures installed under BMP/Report when the tool runs, but the KTB
    plate's sizes, whose picture follows the case's sub-type and which the
    report sets into "#Image#"."""
    headings = page_headings(code, pages)
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<!-- Word template source of {REPORT}, written by {TOOL}. -->',
           '<template font="mincho" size="10.5">',
           f'  <p align="center" size="16" bold="1" font="gothic" after="10">'
           f'受圧板選定書（{escape(NAMES[code])}）</p>']
    for number, group in enumerate(pages):
        out.append(f'  <p font="gothic" bold="1" size="12" before="6" keep="1">{escape(headings[number])}</p>')
        if number == 0:
            out.append('  <p indent="5" keep="1">図は製品の形状と主な寸法を示す模式図である。</p>')
        for file, _ in group:
            if file in SUB_TYPE_PICTURES:
                out.append(f'  <p indent="5" keep="1">（{escape(SUB_TYPE_PICTURES[file])}）</p>')
            if code == "KTB" and file.startswith("KTB2"):
                out.append('  <p align="center">#Image#</p>')
                continue
            name = installed_picture(data, file)
            if name:
                out.append(f'  <p align="center"><img file="../BMP/Report/{escape(name)}" width="95"/></p>')
    out.append("</template>")
    forms.write(os.path.join(sources, "RNiji_" + code + ".xml"), out)


def main(argv):
    form_folder, sources = forms.folders(argv)
    data = argv[1] if len(argv) > 1 else "data/HanData"
    pages = [selection_page("Niji", False), selection_page("Niji'", True), BEARING]
    forms.write_pages(form_folder, sources, pages, REPORT, TOOL)
    for code, pictures in PRODUCTS:
        forms.write_form(form_folder, product_page(code, pictures), REPORT, TOOL)
        word_product_page(data, sources, code, pictures)


if __name__ == "__main__":
    main(sys.argv)

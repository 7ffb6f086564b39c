#!/usr/bin/env python3
"""Writes the page forms and Word template sources of the precast product
selection report: the catalogue pages of each product (RNiji_<code>, one
page form with a page per sheet, its image fields filled with the product's
pictures under HanData/BMP/Report), the selection page (Niji, and Niji' with
the corrected anchor force) and the ground bearing block (NijiJiban, laid
onto the selection sheet). Run it after changing a page and commit what it
writes:

    python3 reaction/tools/make_product_report_forms.py data/HanData

The Word catalogue pages carry the pictures installed under
data/HanData/BMP/Report when the tool runs; rerun it when they change.

The fields are exactly those basSec / basSecDoc fill. In Word the numbers
the writer fills with an "All" setter stand numbered ("#Td_1#"), the others
once ("#W#").
"""
import os
import sys
from xml.sax.saxutils import escape

import report_forms_common as forms
from report_forms_common import FO, WO, Img, Page, S, U, heading

TOOL = "reaction/tools/make_product_report_forms.py"
REPORT = "the precast product selection report"

TEXT_WIDTH = {"地区名": 44, "側線名": 44, "備考": 80, "タイトル": 60, "タイプ": 24, "規格": 30, "長さ": 28,
              "縦": 2, "横": 2, "寸法厚": 8, "One": 2, "Two": 2, "スラブ": 8, "t": 4, "比較1": 2, "OK1": 4,
              "比較2": 2, "OK2": 4, "TdKigou": 4, "結果": 84,
              "注記": 84}


def T(name):
    """A text field, once in Word."""
    return forms.F(name, k="one", width=TEXT_WIDTH[name], text=True)


def N(name, word_all=True, width=None):
    """A number; in Word numbered unless the writer fills it once."""
    return forms.F(name, k="all" if word_all else "one", width=width)


def word_unit(name):
    """A unit the Word writer fills by the report's unit system."""
    return WO(forms.F(name, k="all", width=6, text=True))


TF_PER = [FO(U("tf／本", "kN/本")), word_unit("力単位")]
TF_M2 = [FO(U("tf／m", "kN/m")), word_unit("面圧単位"), S("2")]


def selection_page(name, corrected):
    lines = [
        [T("タイトル")],
        ["地区名：", T("地区名")],
        ["側線名：", T("側線名")],
        ["備　考：", T("備考")],
        heading("１．設計条件"),
        ["設計アンカー力　Td ＝", N("Td")] + TF_PER,
    ]
    if corrected:
        lines += [
            ["補正係数　ζ ＝", N("ζ", width=4), "　φ ＝", N("φ", width=4)],
            ["補正後の設計アンカー力　Td' ＝", N("Tddash")] + TF_PER,
        ]
    lines += [
        ["地盤の許容支持力度　qa ＝", N("qa")] + TF_M2,
        heading("２．選定した製品"),
        ["タイプ：", T("タイプ")],
        ["規　格：", T("規格")],
        ["寸　法（", T("縦"), T("One"), "×", T("横"), T("Two"), T("寸法厚"), "＝", T("長さ"), "m", T("スラブ"), T("t")],
        ["許容アンカー力　Ta ＝", N("Ta")] + TF_PER,
        ["受圧面積　A ＝", N("A"), "m", S("2")],
        ["単位質量　W ＝", N("W", word_all=False), "kg"],
        ["地盤反力度　q ＝", N("q")] + TF_M2,
        heading("３．許容アンカー力の照査"),
        ["Td' ＝" if corrected else "Td ＝", N("Tddash" if corrected else "Td"), T("比較1"), "Ta ＝", N("Ta"),
         FO(U("（tf／本）", "(kN/本)")), word_unit("力単位"), "…", T("OK1")],
        [FO("q、qa の単位"), FO(U("（tf／m", "(kN/m")), FO(S("2")), FO(")")],
        [T("結果")],
        # Empty unless the product is a factory row of representative values.
        [T("注記")],
    ]
    return Page(name, "", lines, start=0)


BEARING = Page("NijiJiban", "", [
    heading("４．地盤の支持力の照査"),
    [T("TdKigou"), "＝", N("Td", word_all=False)] + TF_PER + ["　受圧面積　A ＝", N("A", word_all=False), "m", S("2")],
    ["q ＝ T／A ＝", N("q", word_all=False), T("比較2"), "qa ＝", N("qa", word_all=False), "…", T("OK2")],
    ["q、qa の単位（"] + TF_M2 + ["）"],
    [FO("単位"), FO(U("（tf／m", "(kN/m")), FO(S("2")), FO(")"), FO(U("（tf／本）", "(kN/本)"))],
    [T("結果")],
    [T("注記")],
])

# The catalogue pictures of each product, page by page: (file, image field).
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

# The height a sheet gives its pictures.
PICTURE_ROOM = 23000


def picture_lines(pictures):
    height = min(PICTURE_ROOM // len(pictures), 11000) - 100
    return [Img(field, "", height) for _, field in pictures]


def product_page(code, pages):
    first = [heading(f"受圧板製品の仕様（{code}）"), ["図は製品の形状と主な寸法を示す模式図である。"]]
    first += picture_lines(pages[0])
    if code == "KTB":
        # Word shows the plate's shape by its sub-type in one picture.
        first.append(WO(Img("", "Image", 9000)))
    extra = [(number + 2, 0, [heading(f"受圧板製品の仕様（{code}）つづき")] + picture_lines(pictures))
             for number, pictures in enumerate(pages[1:])]
    return Page("RNiji_" + code, "", first, extra=extra)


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


def carry_pictures(data, sources):
    """The Word catalogue pages carry the product's pictures themselves (the
    KTB plate's sub-type picture excepted, which the report sets): those
    installed under BMP/Report when the tool runs."""
    for code, pages in PRODUCTS:
        images = []
        for number, pictures in enumerate(pages):
            # A further catalogue page is headed as on the printed sheet, and
            # the heading goes with its pictures (else a sheet of pictures
            # alone, which reads as empty).
            if number > 0:
                images.append(f'  <p font="gothic" bold="1" size="12" before="6" keep="1">'
                              f'受圧板製品の仕様（{escape(code)}）つづき</p>')
            for file, _ in pictures:
                if code == "KTB" and file.startswith("KTB2"):
                    continue
                name = installed_picture(data, file)
                if name:
                    images.append(f'  <p align="center"><img file="../BMP/Report/{escape(name)}" width="150"/></p>')
        if not images:
            continue
        path = os.path.join(sources, "RNiji_" + code + ".xml")
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
        at = lines.index("</template>")
        forms.write(path, lines[:at] + images + lines[at:])


def main(argv):
    form_folder, sources = forms.folders(argv)
    pages = [selection_page("Niji", False), selection_page("Niji'", True), BEARING]
    pages += [product_page(code, pictures) for code, pictures in PRODUCTS]
    forms.write_pages(form_folder, sources, pages, REPORT, TOOL)
    carry_pictures(argv[1] if len(argv) > 1 else "data/HanData", sources)


if __name__ == "__main__":
    main(sys.argv)

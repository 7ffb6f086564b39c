#!/usr/bin/env python3
"""Writes the steel wale report's page forms and Word template sources.

Both targets of the report show the same pages, so each page is described
once here, line by line, and written twice: as a page form
(data/HanData/Form/<page>.jfm, the report platform's XML) and as the readable
source of its Word template (data/HanData/form-src/<page>.xml, built into
HanData/Form/<page>.docx). Run it after changing a page and commit what it
writes:

    python3 reaction/tools/make_steelwale_report_forms.py data/HanData

The items of a line are those of report_forms_common.py, which writes the
files. Here a field's Word placeholder is by default its name with its
half-width spelling; A(name) is numbered in Word, B(name) the first once and
the others numbered, T(name) a text field.

Pages that follow another on one sheet begin lower (`start`), since the
report draws them at the top offset of the sheet it continues.
"""
import sys

import report_forms_common as forms
from report_forms_common import FO, SIZE, WO, Col, Img, Page, Pic, S, Span, TablePart

# Word spells these with half-width letters.
WORD_NAMES = {"τｓa": "τsa", "上部Sｘmax": "上部Sxmax", "下部Sｘmax": "下部Sxmax", "Sｘmax": "Sxmax",
              "Mｙmax": "Mymax", "下部τｘ": "下部τx", "下部τｙ": "下部τy", "せん断τｙ": "せん断τy", "τｙ": "τy",
              "X’": "X'", "2・bes_1": "2・bes", "＝": "=", "（": "(", "）": ")"}


# The wale chapter's values stand in the report's unit system, in Word as on
# the page forms: each unit label is a placeholder of its kind, which the
# Word writer fills in that system ("kN･m" or "tf･m"), with the fixed text
# around it.
WORD_UNITS = {
    "tf・m": ("", "単位モーメント字", ""),
    "（tf・m）": ("(", "単位モーメント字", ")"),
    "tf": ("", "単位力字", ""),
    "tf／本": ("", "単位力字", "/本"),
    "（tf）": ("", "単位力", ""),
    "（tf／本）": ("", "単位力本", ""),
    "tf／m": ("", "単位線荷重字", ""),
    "（tf／m）": ("", "単位線荷重", ""),
    "kgf／cm": ("", "単位応力字", ""),
    "（kgf／cm": ("", "単位応力", ""),
    "（cm": ("(", "単位長", ""),
}


def U(key, si):
    return forms.U(key, si, WORD_UNITS[key])


class F(forms.F):
    def __init__(self, name, w=None, **kw):
        super().__init__(name, w if w is not None else word_name(name), **kw)


def word_name(name):
    if name in WORD_NAMES:
        return WORD_NAMES[name]
    for full, half in WORD_NAMES.items():
        if name.startswith(full + "_") and full not in ("＝", "（", "）"):
            return half + name[len(full):]
    return name


def A(name, **kw):
    """A field filled everywhere in Word (numbered placeholders)."""
    return F(name, k="all", **kw)


def B(name, **kw):
    """A field filled once and numbered in Word."""
    return F(name, k="both", **kw)


def T(name, width=None, k="one", size=SIZE):
    """A text field."""
    return F(name, k=k, width=width, text=True, size=size)


class SF(F):
    superscript = True


H = forms.heading


ELL = FO(T("エル", 2))
KGF = U("（kgf／cm", "(N/mm")
ST = [KGF, S("2"), ")"]


# ---------------------------------------------------------------------------
# The wale chapter: summary and list.

def header():
    return [
        ["地区名：", T("地区名", 44)],
        ["側線名：", T("側線名", 44)],
        ["備　考：", T("備考", 70)],
    ]


def design_forces(all_fields=True):
    return [
        H("３．断面力"),
        ["上部腹起こし材　Mxmax ＝", A("上部Mxmax"), U("tf・m", "kN･m"), "Sxmax ＝", A("上部Sｘmax"), U("tf", "kN")],
        ["下部腹起こし材　Mxmax ＝", A("下部Mxmax"), U("tf・m", "kN･m"), "Sxmax ＝", A("下部Sｘmax"), U("tf", "kN")],
        ["　　　　　　　　Mymax ＝", A("Mｙmax"), U("tf・m", "kN･m"), "Symax ＝", A("Symax"), U("tf", "kN")],
        ["（下部の強軸方向　Mxmax ＝", A("Mxmax"), "Sxmax ＝", A("Sｘmax"), "）"],
    ]


def summary(name, report):
    title = "鋼製腹起こしの設計計算書（設計概要）" if report else ""
    lines = []
    if not report:
        lines.append([T("タイトル", 40)])
    lines += header()
    lines += [
        H("１．設計条件"),
        ["設計アンカー力　Td ＝", A("Td"), U("tf／本", "kN/本"), "荷重の種類", T("荷重種別", 12)],
        ["スパン数　n ＝", F("ln", width=8), "スパン長", FO(T("エル", 2)), "＝", F("l"), "m"],
        ["左側張出し長　ll ＝", F("ll"), "m　右側張出し長　lr ＝", F("lr"), "m"],
        ["アンカー傾角　α ＝", F("α"), "°　ブラケット間隔　lB ＝", F("lB"), "m"],
    ]
    if report:
        lines.append(["偏心距離　n ＝", F("n"), "mm　m ＝", F("m"), "mm"])
    else:
        lines.append(["腹起こし材とアンカーの間隔　d3 ＝", F("d3", text=True), "mm"])
        lines.append(Img("Image", "Image", 7000))
    lines += [
        H("２．使用部材"),
        ["鋼材", T("鋼材種別", 4), "形鋼　", F("本数", width=4), "本1組　腐食しろ", F("さびしろ"), "mm", T("期間", 8)],
        ["許容曲げ応力度　σsa ＝", A("σsa"), U("kgf／cm", "N/mm"), S("2"), "許容せん断応力度　τsa ＝", A("τｓa"),
         U("kgf／cm", "N/mm"), S("2")],
    ]
    lines += design_forces()
    if report:
        lines += [
            H("４．使用部材と応力度の照査"),
            ["H ×B ×t1 ×t2 ＝", F("H", width=5), "×", F("B", width=5), "×", F("t1", width=6), "×", F("t2", width=6),
             "mm　質量 W ＝", F("W", width=8), "kg/m"],
            ["断面係数　Zx ＝", F("Zx"), "Zy ＝", F("Zy"), U("（cm", "(mm"), S("3"), ")"],
            # Each stress with its unit (a unit line above them is easily
            # missed).
            ["上部腹起こし材　σx ＝", A("上部σx"), *ST, "　τx ＝", A("上部τx"), *ST],
            ["下部腹起こし材　σ ＝", A("下部σ"), *ST, "　τx ＝", A("下部τｘ"), *ST],
            ["　　　　　　　　τy ＝", A("下部τｙ"), *ST],
            ["（合成）曲げ応力度 σ ＝", A("曲げσ"), *ST, "　せん断 τx ＝", A("せん断τx"), *ST],
            ["　　　　　　　　τy ＝", A("せん断τｙ"), *ST],
            ["σ：", U("kgf／cm", "N/mm"), S("2"), "　Mx：", U("tf・m", "kN･m")],
            ["荷重：", U("tf／m", "kN/m")],
        ]
    else:
        lines += [
            ["単位", U("（kgf／cm", "(N/mm"), S("2"), ")", "　長さ", U("（cm", "(mm"), ")", "　w：", U("tf／m", "kN/m")],
        ]
    return Page(name, "鋼製腹起こしの設計計算一覧表" if not report else title, lines)


def candidate_list():
    # The member's four dimensions stand in one column; the stresses under
    # the part of the wale they belong to.
    columns = [Col("部材", "H×B×t1×t2"), Col("d2"), Col("d1"), Col("n"), Col("m"), Col("", "σx"), Col("", "τx"),
               Col("", "σ"), Col("", "τx"), Col("", "τy")]
    spans = [Span(5, 6, 0, "上部", rule=True), Span(7, 9, 0, "下部", rule=True)]
    rows = []
    for r in range(1, 26):
        n = f"_{r}"
        rows.append([[F("H" + n, width=4), T("×1" + n, 2), F("B" + n, width=4), T("×2" + n, 2),
                      F("t1" + n, width=5), T("×3" + n, 2), F("t2" + n, width=5)],
                     F("d2" + n, width=4), F("d1" + n, width=5), F("n" + n, width=5), F("m" + n, width=5),
                     F("σx" + n, width=8), F("上部τx" + n, width=7), F("σ" + n, width=8),
                     F("下部τｘ" + n, width=7), F("τｙ" + n, width=7)])
    lines = [
        H("部材候補一覧（寸法 mm、偏心距離 mm、応力度は計算単位系による）"),
        TablePart(forms.Table(columns, rows, spans)),
    ]
    return Page("OI_1", "鋼製腹起こしの部材候補一覧", lines)


# ---------------------------------------------------------------------------
# The calculation pages.

O111 = Page("O111_1", "", [
    H("１．設計の考え方"),
    ["荷重の考え方"],
    [T("負担1", 100, size=95)],
    ["上下２本１組の腹起こし材は、アンカー力の水平分力を偏心距離 n、m に応じて分担し、"],
    ["下部の腹起こし材は鉛直分力をブラケット間で支持する。"],
])


def conditions(name):
    return Page(name, "", [
        H("２．設計条件"),
        ["設計アンカー力　Td ＝", A("Td"), U("（tf／本）", "(kN/本)")],
        ["スパン数 ＝", F("ln"), "　スパン長", FO(T("エル", 2)), "＝", F("l"), "m"],
        ["左側張出し長　ll ＝", F("ll"), "m　右側張出し長　lr ＝", F("lr"), "m"],
        ["アンカー傾角　α ＝", F("α"), "°　ブラケット間隔　lB ＝", F("lB"), "m"],
        ["アンカー作用点から上部腹起こし材中心まで　n ＝", F("n"), "mm"],
        ["アンカー作用点から下部腹起こし材中心まで　m ＝", F("m"), "mm"],
        Img("DaizaZu", "KeijyouZu", 9000),
    ])


def section_page(name, kind):
    corr = kind == "corroded"
    lines = [H("３．使用部材の断面性能")]
    shape = "溝形鋼" if kind == "channel" else "Ｈ形鋼"
    lines += [
        # The dimension line's fields are the page form's own; Word names the
        # shape on the catalogue line instead of printing a line without values.
        [FO(shape), FO("H ×B ×t1 ×t2 ＝"), FO(F("H")), FO("×"), FO(F("B")), FO("×"), FO(F("t1")), FO("×"),
         FO(F("t2")), FO("mm")],
        [WO(shape + "　"), "カタログ寸法　H ＝", F("H", w="H_1"), "B ＝", F("B", w="B_1"), "t1 ＝", F("t1", w="t1_1"), "t2 ＝",
         F("t2", w="t2_1")],
        ["腐食しろ　c ＝", F("さびしろ"), "mm（片面）"],
        ["照査に用いる寸法　H' ＝", F("H_2"), "B' ＝", F("B_2"), "t1' ＝", F("t1_2"), "t2' ＝", F("t2_2")],
        ["フランジ厚　t2' ＝", F("t2_3"), "mm"],
        ["断面係数　Zx ＝", F("Zx"), "Zy ＝", F("Zy"), U("（cm", "(mm"), S("3"), ")"],
        ["ウェブの断面積　Aw ＝", F("Awebmm"), "mm", S("2"), A("＝", text=True, width=2), F("Awebcm"),
         A("（", text=True, width=4), SF("2", k="all", text=True), A("）", text=True, width=2)],
        ["フランジの断面積　Af ＝", F("Aframm"), "mm", S("2"), A("＝", text=True, width=2), F("Afracm"),
         A("（", text=True, width=4), SF("2", k="all", text=True), A("）", text=True, width=2)],
        ["許容曲げ応力度　σsa ＝", A("σsa"), *ST, "　許容せん断応力度　τsa ＝", A("τsa"), *ST],
    ]
    if corr:
        lines.insert(1, ["腐食しろを考慮して断面性能を求める。"])
    return Page(name, "", lines)


def coefficients(shear, spans):
    if not spans:
        return []
    if shear:
        return [["支点のせん断力の係数 ＝", A("分子", width=3), "／", A("分母", width=3)]]
    return [["支点の曲げモーメントの係数 ＝ 1／", A("分母", width=3)]]


def overhangs():
    return [["張出し長　l", T("a", 2), "＝", B("la"), "m　l", T("b", 2), "＝", B("lb"), "m"]]


def upper_moments(name, uniform, spans):
    lines = [
        H("４．上部腹起こし材の設計"),
        H("4.1　荷重と曲げモーメント"),
        ["設計アンカー力　Td ＝", A("Td"), U("（tf／本）", "(kN/本)"), "α ＝", A("α"), "°"],
        ["水平分力　Tdx ＝ Td・cosα ＝", A("Tdx"), "鉛直分力　Tdy ＝ Td・sinα ＝", A("Tdy")],
        ["n ＝", A("n"), "mm　m ＝", A("m"), "mm　スパン数 ＝", A("ln"), "スパン長", FO(T("エル", 2)), "＝", A("l"),
         "m"],
        ["張出し長　ll ＝", A("ll"), "m　lr ＝", A("lr"), "m"],
    ]
    if uniform:
        lines += [
            ["上部の分担荷重　w ＝ Tdx・m／(n＋m)／l ＝", A("Wxn"), U("（tf／m）", "(kN/m)")],
        ]
        lines += coefficients(False, spans)
        lines += overhangs()
        lines += [
            ["支点の曲げモーメント　M1 ＝", A("Mx1max"), U("（tf・m）", "(kN･m)")],
            ["張出し部の曲げモーメント　M2 ＝", A("Mx2max")],
        ]
    else:
        lines += [["上部の分担荷重　P ＝ Tdx・m／(n＋m) ＝", A("Pxn"), "（単位", U("（tf／m）", "(kN/m)"), "）"]]
    lines += [["最大曲げモーメント　Mxmax ＝", A("Mxmax"), U("（tf・m）", "(kN･m)")]]
    return Page(name, "", lines)


def shears(name, uniform, spans, load, title, lower):
    lines = [H(title)]
    if uniform:
        lines += [["分担荷重　w ＝", A(load)]]
        lines += coefficients(True, spans)
        lines += overhangs()
        # Sx1max is the cantilever's shear, Sx2max the shear at the support.
        lines += [["張出し部のせん断力　S1 ＝", A("Sx1max"), "支点のせん断力　S2 ＝", A("Sx2max")]]
    else:
        lines += [["分担荷重　P ＝", A(load)],
                  ["左支点のせん断力　Sl ＝", A("Sxl"), "右支点のせん断力　Sr ＝", A("Sxr")]]
    lines += [
        ["スパン長", FO(T("エル", 2)), "＝", B("l"), "m　ll ＝", B("ll") if lower else A("ll"), "m　lr ＝",
         B("lr") if lower else A("lr"), "m"],
        ["最大せん断力　Sxmax ＝", A("Sxmax"), U("（tf）", "(kN)")],
    ]
    return Page(name, "", lines)


def lower_moments(name, uniform, spans):
    lines = [
        H("５．下部腹起こし材の設計"),
        H("5.1　水平荷重と曲げモーメント"),
        ["水平分力　Tdx ＝", A("Tdx"), U("（tf／本）", "(kN/本)")],
        ["n ＝", B("n"), "mm　m ＝", B("m"), "mm　スパン数 ＝", B("ln"), "スパン長", FO(T("エル", 2)), "＝", B("l"),
         "m"],
        ["張出し長　ll ＝", B("ll"), "m　lr ＝", B("lr"), "m　ブラケット間隔　lB ＝", F("lB"), "m"],
    ]
    if uniform:
        lines += [["下部の分担荷重　w ＝ Tdx・n／(n＋m)／l ＝", A("Wxm"), U("（tf／m）", "(kN/m)")]]
        lines += coefficients(False, spans)
        lines += overhangs()
        lines += [
            ["支点の曲げモーメント　M1 ＝", A("Mx1max"), U("（tf・m）", "(kN･m)")],
            ["張出し部の曲げモーメント　M2 ＝", A("Mx2max")],
        ]
    else:
        lines += [["下部の分担荷重　P ＝ Tdx・n／(n＋m) ＝", A("Pxm"), "（単位", U("（tf／m）", "(kN/m)"), "）"]]
    lines += [["最大曲げモーメント　Mxmax ＝", A("Mxmax"), U("（tf・m）", "(kN･m)")]]
    return Page(name, "", lines)


def vertical(name, uniform):
    lines = [
        H("5.3　鉛直荷重（弱軸方向）"),
        ["鉛直分力　Py ＝ Tdy ＝", A("Py"), U("（tf／本）", "(kN/本)")],
        ["スパン長", FO(T("エル", 2)), "＝", A("l"), "m　ll ＝", A("ll"), "m　lr ＝", A("lr"), "m"],
    ]
    if uniform:
        lines += [["ブラケット間隔　lB ＝", F("lB"), "m"]]
    else:
        lines += [["左のせん断力　Syl ＝", A("Syl"), "右のせん断力　Syr ＝", A("Syr")]]
    lines += [
        ["最大曲げモーメント　Mymax ＝", A("Mymax"), U("（tf・m）", "(kN･m)")],
        ["最大せん断力　Symax ＝", A("Symax"), U("（tf）", "(kN)")],
    ]
    return Page(name, "", lines)


O141 = Page("O141", "", [
    H("６．応力度の照査"),
    H("6.1　上部腹起こし材"),
    ["曲げ応力度　σ ＝ Mxmax × 10", SF("Mxmaxべき乗", text=True), "／Zx ＝", A("Mxmax"), "／", F("Zx")],
    ["　＝", A("σ"), *ST, T("比較_1", 2), "σsa ＝", A("σsa"), *ST, T("OK_1", 4)],
    ["せん断応力度　τ ＝ Sxmax × 10", SF("Sxmaxべき乗", text=True), "／Aw ＝", A("Sxmax"), "／", F("Aweb")],
    ["　＝", A("τ"), *ST, T("比較_2", 2), "τsa ＝", A("τsa"), *ST, T("OK_2", 4)],
])

O142 = Page("O142_1", "", [
    H("6.2　下部腹起こし材"),
    [T("TEXT_1", 104, size=90)],
    ["曲げ応力度　σ ＝ Mxmax × 10", SF("Mmaxべき乗", k="all", text=True), "／Zx ＋ Mymax × 10",
     SF("Mmaxべき乗", k="all", text=True), "／Zy"],
    ["　＝", A("Mxmax"), "／", F("Zx"), "＋", A("Mymax"), "／", F("Zy")],
    ["　＝", A("σ"), *ST, T("比較_1", 2), "σsa ＝", A("σsa"), *ST, T("OK_1", 4)],
    ["せん断応力度　τx ＝ Sxmax × 10", SF("Smaxべき乗", k="all", text=True), "／Aw ＝", A("Sxmax"), "／",
     F("Aweb")],
    ["　＝", A("τx"), *ST, T("比較_2", 2), "τsa ＝", A("τsa"), *ST, T("OK_2", 4)],
    ["せん断応力度　τy ＝ Symax × 10", SF("Smaxべき乗", k="all", text=True), "／Af ＝", A("Symax"), "／",
     F("Afra")],
    ["　＝", A("τy"), *ST, T("比較_3", 2), "τsa ＝", A("τsa"), *ST, T("OK_3", 4)],
    H("７．まとめ"),
    ["以上より、", T("型", 2), "－", F("H", width=4), "×", F("B", width=4), "×", F("t1", width=5), "×",
     F("t2", width=5), "　", F("本数", width=3), "本1組"],
    [T("TEXT_3", 44), T("TEXT_4", 10)],
])


def wale_pages():
    pages = [summary("O100_1", True), summary("OS100_1", True), summary("OI100_1", False),
             summary("OSI100_1", False), candidate_list(), O111, conditions("O121_1"), conditions("OS121_1"),
             section_page("O123_1", "plain"), section_page("O123_2", "corroded"), section_page("O123_4", "channel")]
    cases = [("OS131_1", "OS1323", "OS1331", "OS13313", False, False),
             ("O131_1", "O1323_1", "O1331_1", "O13313_1", True, True),
             ("O131_3", "O1323_2", "O1331_2", "O13313_2", True, False),
             ("O131_4", "O1323_3", "O1331_3", "O13313_3", True, False),
             ("O131_5", "O1323_4", "O1331_4", "O13313_4", True, False)]
    for r5, r6, r7, r8, uniform, spans in cases:
        pages.append(upper_moments(r5, uniform, spans))
        pages.append(shears(r6, uniform, spans, "Wxn" if uniform else "Pxn", "4.2　せん断力", False))
        pages.append(lower_moments(r7, uniform, spans))
        pages.append(shears(r8, uniform, spans, "Wxm" if uniform else "Pxm", "5.2　せん断力", True))
    pages += [vertical("O1332", True), vertical("OS1332", False), O141, O142]
    return pages


# ---------------------------------------------------------------------------
# The bracket chapter (SI only).

def bracket_first(name, plate):
    lines = [
        [T("節", 4), "．", T("Jyouge", 4), "ブラケットの設計"],
        ["アンカー荷重の分担率 ＝", F("Ritu", width=4), "％　設計アンカー力　Td ＝", F("Td"), "kN　α ＝", F("α"), "°"],
        ["ブラケットの負担荷重　Pa ＝", F("Pov"), "kN　スパン長", FO(T("エル", 2)), "＝", F("l"), "m"],
        ["腹起こし材", T("Haraokoshi", 2), "－", F("H", width=4), "×", F("B", width=4), "×", F("t1", width=5), "×",
         F("t2", width=5), "質量 W ＝", F("W", width=8), "kg/m"],
        ["ブラケット部材", F("L1", width=5), "×", F("L2", width=5), "×", F("L3", width=5), "mm"],
        ["上弦材 AB ＝", F("AB"), "mm　縦材 BC ＝", F("BC"), "mm　充填材 w ＝", F("JyuutenAtu"), "mm"],
        ["腕の長さ　DB1 ＝", F("DB1"), "mm　DB2 ＝", F("DB2"), "mm"],
    ]
    if plate:
        lines += [["鋼板の厚さ　t ＝", F("t"), "mm　断面係数 Z ＝", F("Z"), "mm", S("3"), "断面積 A ＝", F("A"), "mm",
                   S("2")]]
    else:
        lines += [["斜材の角度　θ ＝", F("θ"), "°"]]
    lines += [Img("Image", "Image", 9000)]
    return Page(name, "", lines)


def bracket_loads(name, concentrated):
    lines = [
        [T("節", 4), ".1　ブラケットに作用する荷重"],
        ["腹起こし材の質量　w ＝", F("w"), "kg/m　スパン長", FO(T("エル", 2)), "＝", F("l"), "m"],
    ]
    if concentrated:
        lines += [["余裕長　l' ＝", F("ldash"), "m"]]
    lines += [
        ["腹起こし材の自重　w' ＝", F("Wdash"), "kN/m"],
        ["自重を負担するブラケット枚数 ＝", F("NB1"), "　アンカー荷重を負担する枚数 ＝", F("NB2")],
        ["自重による荷重　N1 ＝", F("N1"), "kN"],
        ["アンカー荷重　N2 ＝ Pa／枚数 ＝", F("Pov"), "／枚数 ＝", F("N2"), "kN"],
    ]
    return Page(name, "", lines)


B162PL = Page("B162PL", "", [
    [T("節", 4), ".2　鋼板の応力度"],
    ["M ＝ N1・DB1 ＋ N2・DB2"],
    ["　＝", F("N1"), "×", F("DB1"), "＋", F("N2"), "×", F("DB2"), "＝", F("M"), "kN･mm"],
    ["S ＝ N1 ＋ N2 ＝", F("S"), "kN　Z ＝", F("Z"), "mm", S("3"), "A ＝", F("A"), "mm", S("2")],
    ["σ ＝ M／Z ＝", F("σ"), "N/mm", S("2"), T("σFugou", 2), "σsa ＝", F("σsa"), "N/mm", S("2"), T("σOK", 4)],
    ["τ ＝ S／A ＝", F("τ"), "N/mm", S("2"), T("τFugou", 2), "τsa ＝", F("τsa"), "N/mm", S("2"), T("τOK", 4)],
], start=9000)

# The angle's member forces are the bracket's second section, as the
# plate's stresses are.
B162RA = Page("B162RA", "", [
    [T("節", 4), ".2　山形鋼ブラケットの部材力"],
    ["N1 ＝", F("N1"), "kN　N2 ＝", F("N2"), "kN　DB1 ＝", F("DB1"), "mm　DB2 ＝", F("DB2"), "mm"],
    ["支点反力　RA ＝ (N1・DB1 ＋ N2・DB2)／AB ＝", F("RA"), "kN　AB ＝", F("AB"), "mm"],
    ["θ ＝", F("θ"), "°　上弦材の軸力　NAB ＝", F("NAB"), "kN　斜材の軸力　NAC ＝", F("NAC"), "kN"],
], start=9000)

B163COM = Page("B163Com", "", [
    [T("節", 4), ".3　上弦材の照査"],
    ["部材", F("L1", width=5), "×", F("L2", width=5), "×", F("L3", width=5), "　断面積 As ＝", F("As"), "mm", S("2")],
    ["NAB ＝", F("NAB"), "kN　AB ＝", F("AB"), "mm　θ ＝", F("θ"), "°"],
    ["σt ＝ NAB／As ＝", F("σ"), "N/mm", S("2"), T("Fugou", 2), "σsa ＝", F("σsa"), "N/mm", S("2"), T("OK", 4)],
    ["斜材の長さ", FO(T("エル", 2)), "＝", F("l"), "mm　断面二次半径 ix ＝", F("ix"), "mm"],
    ["細長比　λ ＝ l／ix ＝", F("Hosonagahi")],
])


def bracket_diagonal(name, straight):
    lines = [H("斜材の照査")]
    if straight:
        lines += [["σca ＝ σ0 －（λ－18）の直線式　σ0 ＝", F("Kyoyou"), "N/mm", S("2")]]
    lines += [
        ["許容軸方向圧縮応力度　σca ＝", F("Baseσsa"), "N/mm", S("2")],
        [T("Tanki", 24), T("Tanki_Sigma", 2), T("Tanki_sa", 2), T("Tanki_Equal", 2), F("Tankiσsa"),
         T("Tanki_Tani", 8), SF("Tanki_Jijyou", text=True), WO(T("Tanki_TaniEnd", 2))],
        ["σc ＝ NAC／As ＝", F("NAC"), "／", F("As"), "＝", F("σ"), "N/mm", S("2"), T("Fugou", 2), "σca ＝", F("σsa"),
         "N/mm", S("2"), T("OK", 4)],
        ["（", FO(T("エル", 2)), "：斜材の長さ）"],
    ]
    return Page(name, "", lines, start=10000)


def weld(name):
    # The weld follows the lower bracket's last section, whose number "項"
    # gives (".3" after a plate's, ".4" after an angle's); in Word the
    # numbers stand together with the title ("6.4　…").
    return Page(name, "", [
        [FO(T("節", 4)), FO(T("項", 4)), FO("　下部ブラケットの溶接部の照査"), WO("#節##項#　下部ブラケットの溶接部の照査")],
        Img("Image", "Image", 6000),
        ["脚長　D ＝", F("Kyaku"), "mm　のど厚　a ＝", F("Nodoatu"), "mm　", T("片両", 4), "溶接"],
        ["溶接長　L ＝", T("BC", 10), "mm"],
        ["許容せん断応力度（", T("応力タイプ", 4), "）τa ＝", F("Ta"), "N/mm", S("2"), "　係数 k ＝", F("比率"), "（",
         F("比率100"), "％）"],
        ["見込み許容せん断応力度　τa' ＝", F("Taua"), "N/mm", S("2")],
        ["断面係数　Z' ＝ a・L", S("2"), "／6", T("Ryou1", 6), "＝", T("Zdash", 12), "mm", S("3")],
        ["のど断面積　A' ＝ a・L", T("Ryou2", 6), "＝", T("Adash", 12), "mm", S("2")],
        ["M ＝", T("Shiki_M", 40), "＝", T("M", 12), "kN･mm"],
        ["S ＝", T("Shiki_S", 24), "＝", T("S", 12), "kN"],
        ["曲げによる応力度　τb ＝ M／Z' ＝", F("Taub"), "N/mm", S("2")],
        ["せん断による応力度　τs ＝ S／A' ＝", F("Taus"), "N/mm", S("2")],
        ["合成応力度　τ ＝ √(τb", S("2"), "＋τs", S("2"), ") ＝", F("Tau"), "N/mm", S("2")],
        ["照査", T("Fugou", 2), "τa' ･･･", T("Hantei", 4)],
    ])


def bracket_pages():
    return [bracket_first("B161", False), bracket_first("B161PL", True), bracket_loads("B162ComT", False),
            bracket_loads("B162ComS", True), B162PL, B162RA, B163COM, bracket_diagonal("B163_1", False),
            bracket_diagonal("B163_2", True), bracket_diagonal("B163_3", False), weld("B151"), weld("B151_2")]


# ---------------------------------------------------------------------------
# The pedestal chapter (SI only).

KD_1 = Page("KD_1", "", [
    [A("節", text=True, width=4), "．鋼製台座の設計"],
    H("設計条件"),
    ["設計アンカー力　Td ＝", F("Td"), "kN　水平分力　Tdx ＝", F("Tdx"), "kN　α ＝", F("α"), "°"],
    ["許容応力度", T("期間", 8), "σsa ＝", F("σsa"), "N/mm", S("2"), "τsa ＝", F("τsa"), "N/mm", S("2")],
    ["台座部材の厚さ　t1 ＝", F("t1"), "mm　a ＝", F("a"), "mm　b ＝", F("b"), "mm　l ＝", F("l"), "mm"],
    Img("DaizaZu", "DaizaZu", 12000),
])

KD_2 = Page("KD_2", "", [
    [A("節", text=True, width=4), ".1　台座部材の照査"],
    ["P ＝ Tdx ＝", A("tdx"), "kN　a ＝", A("a"), "mm　b ＝", A("b"), "mm　l ＝", A("l"), "mm"],
    ["Mmax ＝ P・a・b／l ＝", A("Mmax"), "N･mm"],
    ["SA ＝ P・b／l ＝", A("SA"), "N　SB ＝ P・a／l ＝", A("SB"), "N"],
    ["t1 ＝", A("t1"), "mm　σsa ＝", A("σsa"), "N/mm", S("2"), "τsa ＝", A("τsa"), "N/mm", S("2")],
    ["必要高さ　h1 ≧", F("ans1"), "mm　（h1 ＝", F("h1"), "mm）"],
    ["必要高さ　h2 ≧", F("ans2"), "mm　（h2 ＝", F("h2"), "mm）"],
    ["必要高さ　h3 ≧", F("ans3"), "mm　（h3 ＝", F("h3"), "mm）"],
    ["ここに、Mmax ＝ σsa・t1・h1", S("2"), "／6、SA ＝ τsa・t1・h2、SB ＝ τsa・t1・h3 より求める。"],
])


def plate_third(name, uniform):
    lines = [
        [T("節", 4), "．支圧板の設計（", "等分布荷重モデル" if uniform else "集中荷重モデル", "）"],
        ["設計アンカー力　Td ＝", F("Td"), "kN　許容応力度", T("期間", 8), "σsa ＝", F("σsa"), "N/mm", S("2"),
         "τsa ＝", F("τsa"), "N/mm", S("2")],
        ["支圧板　辺長 u ＝", F("u"), "mm　厚さ t2 ＝", F("t2"), "mm　台座の間隔 G ＝", F("G"), "mm"],
    ]
    if uniform:
        lines += [
            ["上部プレート辺長　u' ＝", F("uDash"), "mm"],
            ["荷重の分布幅　B ＝", F("B"), "mm　分布荷重 w ＝ Td／B ＝", F("w"), "N/mm"],
            WO(Img(None, "Image", 6000)),
        ]
    extra = []
    if uniform:
        extra = [(2, 12000, [H("荷重の分布幅（u' ≧ G のとき B ＝ G）"), Pic("B=G.png", 8000)]),
                 (3, 12000, [H("荷重の分布幅（u' ＜ G のとき B ＝ u'）"), Pic("B=u'.png", 8000)])]
    return Page(name, "", lines, extra=extra)


def plate_fourth(name, uniform):
    lines = [[T("節", 4), ".1　支圧板の応力度"]]
    if uniform:
        lines += [["w ＝", F("w"), "N/mm　B ＝", F("B"), "mm"]]
    else:
        lines += [["Td ＝", F("Td"), "kN"]]
    lines += [
        ["G ＝", F("G"), "mm　M ＝", F("M"), "N･mm　S ＝", F("S"), "N"],
        ["u ＝", F("u"), "mm　t2 ＝", F("t2"), "mm　A ＝", F("A"), "mm", S("2"), "Z ＝", F("Z"), "mm", S("3")],
        ["σ ＝ M／Z ＝", F("Sigmas"), "N/mm", S("2"), T("Fugouσ", 2), "σsa ＝", F("σsa"), "N/mm", S("2"),
         T("Hanteiσ", 4)],
        ["τ ＝ S／A ＝", F("Taus"), "N/mm", S("2"), T("Fugouτ", 2), "τsa ＝", F("τsa"), "N/mm", S("2"),
         T("Hanteiτ", 4)],
    ]
    return Page(name, "", lines)


KD_3 = Page("KD_3", "", [
    [A("節", text=True, width=4), "．支圧板の設計（日本アンカー協会の式）"],
    [A("節", text=True, width=4), ".1　せん断に対する照査"],
    ["Td ＝", F("td1"), "kN　許容応力度", T("期間", 8), "τsa ＝", A("τsa"), "N/mm", S("2")],
    ["台座の間隔　G ＝", A("G"), "mm　孔径　Dr ＝", A("Dr"), "mm"],
    ["X ＝ (G － Dr)／2 ＝", A("X"), "mm　有効幅　bes ＝", A("bes"), "mm　（", FO(T("エル", 2)), "：せん断線の長さ）"],
])

KD_3_1 = Page("KD_3_1", "", [
    ["G ＝", A("G"), "mm　Dr ＝", A("Dr"), "mm　X ＝", A("X"), "mm　bes ＝", A("bes"), "mm"],
    ["2・bes ＝", F("2・bes_1"), "mm　lr ＝", A("lr"), "mm　lr", T("比較", 2), "2・bes"],
    ["せん断線の長さ", FO(T("エル", 2)), "＝", A("l"), "mm"],
    ["必要厚さ　t2 ＝ Td／(2・", FO(T("エル", 2)), "・τsa) ＝", F("td2"), "／(2 ×", A("l"), "×", A("τsa"), ") ＝",
     F("t2"), "mm"],
], start=8000)

KD_3_2 = Page("KD_3_2", "", [
    ["G ＝", A("G"), "mm　Dr ＝", A("Dr"), "mm　X ＝", A("X"), "mm"],
    [T("Comment", 40)],
], start=8000)

KD_4 = Page("KD_4", "", [
    [T("節", 4), ".2　曲げに対する照査"],
    ["Td ＝", F("td1"), "kN　許容応力度", T("期間", 8), "σsa ＝", A("σsa"), "N/mm", S("2")],
    ["孔径　Dr ＝", A("Dr"), "mm　台座部材の厚さ　d ＝", A("d"), "mm　（", FO(T("エル", 2)), "：曲げの有効幅）"],
])

KD_4_1 = Page("KD_4_1", "", [
    ["Dr ＝", A("Dr"), "mm　d ＝", A("d"), "mm　G ＝", A("G"), "mm　X ＝", A("X"), "mm"],
    ["X' ＝ G／2 ＝", A("X’"), "mm　u ＝ Dr ＋ X' ＝", F("u"), "mm"],
    ["有効幅　beM ＝", A("beM"), "mm"],
    ["Mmax ＝", A("Mmax"), "N･mm　σsa ＝", A("σsa"), "N/mm", S("2")],
    ["必要厚さ　t2 ＝ √(6・Mmax／(beM・σsa)) ＝", A("t2"), "mm　（Td ＝", F("td2"), "kN）"],
    ["使用する支圧板　辺長 ＝", F("辺長"), "mm　厚さ ＝", F("厚さ"), "mm　（必要厚さ", A("t2"), "mm）"],
], start=8000)

KD_4_2 = Page("KD_4_2", "", [[T("Comment", 40)]], start=8000)


def pedestal_pages():
    return [KD_1, KD_2, plate_third("KD_Toubunpu3", True), plate_fourth("KD_Toubunpu4", True),
            plate_third("KD_Syutyu3", False), plate_fourth("KD_Syutyu4", False), KD_3, KD_3_1, KD_3_2, KD_4, KD_4_1,
            KD_4_2]


REPORT = "the steel wale report"
TOOL = "reaction/tools/make_steelwale_report_forms.py"


def main():
    form_folder, sources = forms.folders(sys.argv)
    forms.write_pages(form_folder, sources, wale_pages() + bracket_pages() + pedestal_pages(), REPORT, TOOL)


if __name__ == "__main__":
    main()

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
from report_forms_common import FO, ROW, SIZE, WO, Cell, Col, Img, Page, Pic, S, Span, TablePart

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
    "cm": ("", "単位長", ""),
}


def U(key, si, align=None):
    return forms.U(key, si, WORD_UNITS[key], align)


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


def T(name, width=None, k="one", size=SIZE, **kw):
    """A text field."""
    return F(name, k=k, width=width, text=True, size=size, **kw)


class SF(F):
    superscript = True


H = forms.heading




# ---------------------------------------------------------------------------
# Symbols. The page forms draw the script l into the fields "エル" and mark
# the overhangs with it (left) or "ｒ" (right); Word writes "ℓ" for the span
# and "ll", "lr" for the overhangs. "a" and "b" are the marks of the larger
# and the smaller overhang, which the writer chooses.

def ell():
    return [FO(T("エル", 2)), WO("ℓ")]


def ll():
    return ["l", FO(T("エル", 2)), WO("l")]


def lr():
    return ["l", FO("ｒ"), WO("r")]


def la():
    return ["l", T("a", 2, k="both", tight=True, joined=True)]


def lb():
    return ["l", T("b", 2, k="both", tight=True, joined=True)]


def X(name, width):
    """A substituted formula the writer composes from the printed values
    (after a blank on the page form: it follows an "＝")."""
    return [FO(" "), T(name, width)]


TU = U("tf／本", "kN/本")
FU = U("tf", "kN")
MU = U("tf・m", "kN･m")
WU = U("tf／m", "kN/m")
# A stress unit in one piece, a blank after its exponent.
SU = [U("kgf／cm", "N/mm", align="right"), S("2"), " "]
SI_STRESS = ["N/mm", S("2"), " "]


def sec(number_field, *rest):
    """A heading whose number the writer fills: "８．上部ブラケットの設計"."""
    return H([number_field] + list(rest))


def number(k="one"):
    return T("節", 4, k=k, align="right")


# ---------------------------------------------------------------------------
# The wale chapter: summary and list.

def header():
    return [
        ["地区名：", T("地区名", 44)],
        ["側線名：", T("側線名", 44)],
        ["備　考：", T("備考", 70)],
    ]


def design_forces():
    return [
        H("３．断面力"),
        ["上部腹起こし材　Mxmax ＝", A("上部Mxmax", width=9), MU, "　Sxmax ＝", A("上部Sｘmax", width=9), FU],
        ["下部腹起こし材　Mxmax ＝", A("下部Mxmax", width=9), MU, "　Sxmax ＝", A("下部Sｘmax", width=9), FU],
        ["　　　　　　　　Mymax ＝", A("Mｙmax", width=9), MU, "　Symax ＝", A("Symax", width=9), FU],
        ["（下部腹起こし材の強軸方向　Mxmax ＝", A("Mxmax", width=9), MU, "　Sxmax ＝", A("Sｘmax", width=9), FU, "）"],
    ]


def stress_table():
    columns = [Col("部材"), Col("応力度"), Col("計算値"), Col("許容応力度"), Col("判定")]
    unit = [U("（kgf／cm", "(N/mm"), S("2"), ")"]
    spans = [Span(2, 3, 1, unit)]
    rows = [
        ["上部腹起こし材", "曲げ　σx", A("上部σx", width=8), A("σsa", width=7), T("上部σ判定", 4)],
        ["", "せん断　τx", A("上部τx", width=8), A("τｓa", width=7), T("上部τ判定", 4)],
        ["下部腹起こし材", "曲げ　σ", A("下部σ", width=8), A("σsa", width=7), T("下部σ判定", 4)],
        ["", "せん断　τx", A("下部τｘ", width=8), A("τｓa", width=7), T("下部τx判定", 4)],
        ["", "せん断　τy", A("下部τｙ", width=8), A("τｓa", width=7), T("下部τy判定", 4)],
    ]
    return TablePart(forms.Table(columns, rows, spans))


def summary(name, report, uniform):
    title = "鋼製腹起こしの設計計算書（設計概要）" if report else ""
    lines = []
    if not report:
        lines.append([T("タイトル", 40)])
    lines += header()
    lines += [
        H("１．設計条件"),
        ["設計アンカー力　Td ＝", A("Td", width=8), TU, "　荷重の種類：", T("荷重種別", 12)],
    ]
    if uniform:
        lines += [
            ["スパン数　N ＝", F("ln", width=8), "　スパン長", *ell(), "＝", F("l", width=6), "m"],
            ["左側張出し長", *ll(), "＝", F("ll", width=6), "m　右側張出し長", *lr(), "＝", F("lr", width=6), "m"],
        ]
    else:
        lines += [
            ["杭の間隔", *ell(), "＝", F("l", width=6), "m"],
            ["左の杭からアンカーまで", *ll(), "＝", F("ll", width=6), "m　アンカーから右の杭まで", *lr(), "＝",
             F("lr", width=6), "m"],
        ]
    lines.append(["アンカー傾角　α ＝", F("α", width=6), "°　ブラケット間隔　lB ＝", F("lB", width=6), "m"])
    if report:
        lines.append(["偏心距離（アンカー作用点から上部・下部腹起こし材中心まで）　n ＝", F("n", width=8), "mm　m ＝",
                      F("m", width=8), "mm"])
    else:
        lines.append(["腹起こし材の間隔　d3 ＝", F("d3", text=True, width=7), "mm"])
        lines.append(Img("Image", "Image", 7000, 9860))
    lines += [
        H("２．使用部材"),
        ["鋼材：", T("鋼材種別", 2, tight=True), "形鋼　", F("本数", width=2), "本1組　腐食しろ　c ＝",
         F("さびしろ", width=5), "mm"],
        ["許容応力度", T("期間", 6), "曲げ　σsa ＝", A("σsa", width=7), *SU, "せん断　τsa ＝", A("τｓa", width=7), *SU],
    ]
    lines += design_forces()
    if report:
        lines += [
            H("４．使用部材と応力度の照査"),
            ["H ×B ×t1 ×t2 ＝", F("H", width=4), "×", F("B", width=4), "×", F("t1", width=5), "×", F("t2", width=5),
             "mm　質量　W ＝", F("W", width=7), "kg/m"],
            ["断面係数　Zx ＝", F("Zx", width=12), U("cm", "mm"), S("3"), "　Zy ＝", F("Zy", width=9), U("cm", "mm"),
             S("3")],
            stress_table(),
            ["（下部の合成　σ ＝", A("曲げσ", width=8), *SU, "τx ＝", A("せん断τx", width=7), *SU, "τy ＝",
             A("せん断τｙ", width=7), *SU, "）"],
            [T("結論", 94)],
        ]
    else:
        lines += [
            ["単位", U("（kgf／cm", "(N/mm"), S("2"), ")", "　長さ", U("（cm", "(mm"), ")", "　w：", U("tf／m", "kN/m")],
        ]
    # The report's summary keeps room below it for the list of the other
    # chapters' checks.
    return Page(name, "鋼製腹起こしの設計計算一覧表" if not report else title, lines, row=ROW if not report else 540)


def results_page(name, rows):
    """The checks of the bracket (and pedestal) chapters on the summary's
    sheet, each row written whole by the writer, and the verdict of all."""
    columns = [Col("部位"), Col("照査項目"), Col("計算値・使用値"), Col("許容値・所要値"), Col("判定")]
    table = []
    for i in range(1, rows + 1):
        table.append([Cell(T(f"結果部位_{i}", 22), align="left"), Cell(T(f"結果項目_{i}", 22), align="left"),
                      T(f"結果値_{i}", 18), T(f"結果許容_{i}", 22), T(f"結果判定_{i}", 4)])
    return Page(name, "", row=540, lines=[
        H("ブラケット・鋼製台座の照査結果" if rows > 5 else "ブラケットの照査結果"),
        TablePart(forms.Table(columns, table, row=470, head_row=400)),
        [F("総合判定", text=True, width=94, lines=2)],
    ])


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
    ["上下２本１組の腹起こし材は、アンカー力の水平分力 Tdx を偏心距離 n、m に応じて"],
    ["分担する（上部 Tdx・m／(n＋m)、下部 Tdx・n／(n＋m)）。"],
    ["下部の腹起こし材は、鉛直分力 Tdy をブラケット間で弱軸方向に支持する。"],
    ["断面力を下図のモデルで求め、応力度を許容応力度と比べて照査する。"],
    Img("荷重図", "荷重図", 7600, 15000),
])


def conditions(name, uniform):
    lines = [
        H("２．設計条件"),
        ["設計アンカー力　Td ＝", A("Td", width=8), TU],
    ]
    if uniform:
        lines += [
            ["スパン数　N ＝", F("ln", width=4), "　スパン長", *ell(), "＝", F("l", width=7), "m"],
            ["左側張出し長", *ll(), "＝", F("ll", width=7), "m　右側張出し長", *lr(), "＝", F("lr", width=7), "m"],
        ]
    else:
        lines += [
            ["杭の間隔", *ell(), "＝", F("l", width=7), "m"],
            ["左の杭からアンカーまで", *ll(), "＝", F("ll", width=7), "m　アンカーから右の杭まで", *lr(), "＝",
             F("lr", width=7), "m"],
        ]
    lines += [
        ["アンカー傾角　α ＝", F("α", width=6), "°　ブラケット間隔　lB ＝", F("lB", width=7), "m"],
        ["アンカー作用点から上部腹起こし材中心まで　n ＝", F("n", width=5), "mm"],
        ["アンカー作用点から下部腹起こし材中心まで　m ＝", F("m", width=5), "mm"],
        Img("DaizaZu", "KeijyouZu", 9000, 8900),
    ]
    return Page(name, "", lines)


def section_page(name, kind):
    corr = kind == "corroded"
    lines = [H("３．使用部材の断面性能")]
    shape = "溝形鋼" if kind == "channel" else "Ｈ形鋼"
    lines += [
        # The dimension line's fields are the page form's own; Word names the
        # shape on the catalogue line instead of printing a line without values.
        [FO(shape), FO("H ×B ×t1 ×t2 ＝"), FO(F("H", width=4)), FO("×"), FO(F("B", width=4)), FO("×"),
         FO(F("t1", width=5)), FO("×"), FO(F("t2", width=5)), FO("mm")],
        [WO(shape + "　"), "カタログ寸法　H ＝", F("H", w="H_1", width=4), "mm　B ＝", F("B", w="B_1", width=4),
         "mm　t1 ＝", F("t1", w="t1_1", width=5), "mm　t2 ＝", F("t2", w="t2_1", width=5), "mm"],
        ["腐食しろ　c ＝", F("さびしろ", width=5), "mm（片面）"],
        ["照査に用いる寸法　H' ＝", F("H_2", width=6), "mm　B' ＝", F("B_2", width=6), "mm　t1' ＝",
         F("t1_2", width=5), "mm　t2' ＝", F("t2_2", width=5), "mm"],
        ["フランジ厚　t2' ＝", F("t2_3", width=5), "mm"],
        ["断面係数　Zx ＝", F("Zx", width=12), U("（cm", "(mm"), S("3"), ")　Zy ＝", F("Zy", width=9), U("（cm", "(mm"),
         S("3"), ")"],
        ["ウェブの断面積　Aw ＝ (H' － 2・t2')・t1'"],
        ["　＝", *X("式Aw", 28), "＝", F("Awebmm", width=6), "mm", S("2"),
         A("＝", text=True, width=2), F("Awebcm", width=7), A("（", text=True, width=4), SF("2", k="all", text=True),
         A("）", text=True, width=2)],
        ["フランジの断面積　Af ＝ 2・t2'・B'"],
        ["　＝", *X("式Af", 28), "＝", F("Aframm", width=6), "mm", S("2"),
         A("＝", text=True, width=2), F("Afracm", width=7), A("（", text=True, width=4), SF("2", k="all", text=True),
         A("）", text=True, width=2)],
        ["許容曲げ応力度　σsa ＝", A("σsa", width=7), *SU, "許容せん断応力度　τsa ＝", A("τsa", width=7), *SU],
    ]
    if corr:
        lines.insert(1, ["腐食しろを考慮して断面性能を求める。"])
    return Page(name, "", lines)


def span_lines(field, uniform):
    if uniform:
        return [["スパン数　N ＝", field("ln", width=4), "　スパン長", *ell(), "＝", field("l", width=6), "m　張出し長",
                 *ll(), "＝", field("ll", width=6), "m　", *lr(), "＝", field("lr", width=6), "m"]]
    return [["杭の間隔", *ell(), "＝", field("l", width=6), "m　左の杭から", *ll(), "＝", field("ll", width=6),
             "m　右の杭まで", *lr(), "＝", field("lr", width=6), "m"]]


def overhangs():
    return [["張出し長（大）", *la(), "＝", B("la", width=6), "m　（小）", *lb(), "＝", B("lb", width=6), "m"]]


def moments(case, load, share):
    """The moments of a wale under its uniform load `load` (formula of the
    case: "spans", "none", "equal", "unequal")."""
    lines = [
        ["分担荷重（N＋1 本のアンカーの分担分を腹起こし材の全長 N・", *ell(), "＋", *ll(), "＋", *lr(), "に分布させる）"],
        ["　w ＝ Tdx・" + share + "／(n＋m)・(N＋1)／(N・", *ell(), "＋", *ll(), "＋", *lr(), ")"],
        ["　　＝", *X("式w", 62), "＝", A(load, width=7), WU],
    ]
    lines += overhangs()
    if case == "spans":
        lines += [["支点の曲げモーメント　M1 ＝ w・", *ell(), S("2"), "／", A("分母", width=2, align="left", tight=True, joined=True)],
                  ["　　＝", *X("式M1", 44), "＝", A("Mx1max", width=10), MU]]
    elif case == "none":
        lines += [["スパン中央の曲げモーメント　M1 ＝ w・", *ell(), S("2"), "／8"],
                  ["　　＝", *X("式M1", 44), "＝", A("Mx1max", width=10), MU]]
    else:
        lines += [["スパンの曲げモーメント　M1 ＝ w・((", *ell(), "－", *la(), ")", S("2"), "－", *lb(), S("2"), ")・((",
                   *ell(), "＋", *la(), ")", S("2"), "－", *lb(), S("2"), ")／(8・", *ell(), S("2"), ")"],
                  ["　　＝", *X("式M1", 86)],
                  ["　　＝", A("Mx1max", width=10), MU]]
    lines += [
        ["張出し部の曲げモーメント　M2 ＝ w・", *la(), S("2"), "／2 ＝", *X("式M2", 26), "＝", A("Mx2max", width=10), MU],
        ["最大曲げモーメント　Mxmax ＝ max(M1, M2) ＝", A("Mxmax", width=10), MU],
    ]
    return lines


def point_moments(load, share):
    return [
        ["分担荷重　P ＝ Tdx・" + share + "／(n＋m) ＝", *X("式P", 30), "＝", A(load, width=8), FU],
        ["最大曲げモーメント　Mxmax ＝ P・", *ll(), "・", *lr(), "／", *ell()],
        ["　＝", *X("式M1", 40), "＝", A("Mxmax", width=10), MU],
    ]


def upper_moments(name, case):
    uniform = case != "point"
    lines = [
        H("４．上部腹起こし材の設計"),
        H("4.1　荷重と曲げモーメント"),
        ["設計アンカー力　Td ＝", A("Td", width=9), TU, "　アンカー傾角　α ＝", A("α", width=5), "°"],
        ["水平分力　Tdx ＝ Td・cosα ＝", *X("式Tdx", 24), "＝", A("Tdx", width=8), FU],
        ["鉛直分力　Tdy ＝ Td・sinα ＝", *X("式Tdy", 24), "＝", A("Tdy", width=8), FU],
        ["偏心距離　n ＝", A("n", width=5), "mm　m ＝", A("m", width=5), "mm"],
    ]
    lines += span_lines(A, uniform)
    lines += moments(case, "Wxn", "m") if uniform else point_moments("Pxn", "m")
    return Page(name, "", lines)


def shear_lines(case, load):
    if case == "point":
        return [
            ["分担荷重　P ＝", A(load, width=8), FU],
            ["左支点のせん断力　Sl ＝ P・", *lr(), "／", *ell(), "＝", *X("式Sl", 30), "＝", A("Sxl", width=8), FU],
            ["右支点のせん断力　Sr ＝ P・", *ll(), "／", *ell(), "＝", *X("式Sr", 30), "＝", A("Sxr", width=8), FU],
        ]
    lines = [["分担荷重　w ＝", A(load, width=7), WU]]
    lines += overhangs()
    lines += [["張出し部のせん断力　S1 ＝ w・", *la(), "＝", *X("式S1", 26), "＝", A("Sx1max", width=8), FU]]
    if case == "spans":
        lines += [["支点のせん断力　S2 ＝", A("分子", width=2, tight=True), "／", A("分母", width=2, align="left", tight=True, joined=True),
                   "・w・", *ell(), "＝",
                   *X("式S2", 34), "＝", A("Sx2max", width=8), FU]]
    elif case == "unequal":
        lines += [["支点のせん断力　S2 ＝ (", *ell(), S("2"), "＋", *la(), S("2"), "－", *lb(), S("2"), ")・w／(2・", *ell(),
                   ")"],
                  ["　　＝", *X("式S2", 60), "＝", A("Sx2max", width=8), FU]]
    else:
        lines += [["支点のせん断力　S2 ＝ w・", *ell(), "／2 ＝", *X("式S2", 26), "＝", A("Sx2max", width=8), FU]]
    return lines


def shears(name, case, load, title, lower):
    field = B if lower else A
    lines = [H(title)]
    lines += shear_lines(case, load)
    lines += [
        ["（杭の間隔" if case == "point" else "（スパン長", *ell(), "＝", B("l", width=6), "m　", *ll(), "＝",
         field("ll", width=6), "m　", *lr(), "＝", field("lr", width=6), "m）"],
        ["最大せん断力　Sxmax ＝", A("Sxmax", width=10), FU],
    ]
    return Page(name, "", lines)


def lower_moments(name, case):
    uniform = case != "point"
    lines = [
        H("５．下部腹起こし材の設計"),
        H("5.1　水平荷重と曲げモーメント"),
        ["水平分力　Tdx ＝", A("Tdx", width=8), FU, "　偏心距離　n ＝", B("n", width=5), "mm　m ＝", B("m", width=5), "mm"],
    ]
    lines += span_lines(B, uniform)
    lines += [["ブラケット間隔　lB ＝", F("lB", width=6), "m"]]
    lines += moments(case, "Wxm", "n") if uniform else point_moments("Pxm", "n")
    return Page(name, "", lines)


def vertical(name, uniform):
    lines = [
        H("5.3　鉛直荷重（弱軸方向）"),
        ["鉛直分力　Py ＝ Tdy ＝", A("Py", width=8), FU],
        ["（スパン長" if uniform else "（杭の間隔", *ell(), "＝", A("l", width=6), "m　", *ll(), "＝", A("ll", width=6),
         "m　", *lr(), "＝", A("lr", width=6), "m）"],
    ]
    if uniform:
        lines += [
            ["鉛直分力を、下部腹起こし材を支えるブラケットの間の中央に作用する集中荷重とする。"],
            ["ブラケット間隔　lB ＝", F("lB", width=6), "m"],
            ["最大曲げモーメント　Mymax ＝ lB・Py／4 ＝", *X("式My", 26), "＝", A("Mymax", width=8), MU],
            ["最大せん断力　Symax ＝ Py／2 ＝", *X("式Sy", 22), "＝", A("Symax", width=8), FU],
        ]
    else:
        lines += [
            ["鉛直分力を、杭の間に作用する集中荷重とする。"],
            ["最大曲げモーメント　Mymax ＝ Py・", *ll(), "・", *lr(), "／", *ell()],
            ["　＝", *X("式My", 40), "＝", A("Mymax", width=8), MU],
            ["左のせん断力　Syl ＝ Py・", *lr(), "／", *ell(), "＝", *X("式Syl", 30), "＝", A("Syl", width=8), FU],
            ["右のせん断力　Syr ＝ Py・", *ll(), "／", *ell(), "＝", *X("式Syr", 30), "＝", A("Syr", width=8), FU],
            ["最大せん断力　Symax ＝ max(Syl, Syr) ＝", A("Symax", width=8), FU],
        ]
    return Page(name, "", lines)


def power(name):
    return SF(name, k="both", text=True)


O141 = Page("O141", "", [
    H("６．応力度の照査"),
    H("6.1　上部腹起こし材"),
    ["曲げ応力度　σ ＝ Mxmax × 10", power("Mxmaxべき乗"), "／Zx"],
    ["　＝", A("Mxmax", width=10), "× 10", power("Mxmaxべき乗"), "／", F("Zx", width=12), "＝", A("σ", width=7), *SU,
     "（小数第2位切上げ）"],
    ["　σ ＝", A("σ", width=7), *SU, T("比較_1", 2), "σsa ＝", A("σsa", width=6), *SU, "･･･", T("OK_1", 4)],
    ["せん断応力度　τ ＝ Sxmax × 10", power("Sxmaxべき乗"), "／Aw"],
    ["　＝", A("Sxmax", width=10), "× 10", power("Sxmaxべき乗"), "／", F("Aweb", width=7), "＝", A("τ", width=7), *SU,
     T("丸めτ", 20, k="both")],
    ["　τ ＝", A("τ", width=7), *SU, T("比較_2", 2), "τsa ＝", A("τsa", width=6), *SU, "･･･", T("OK_2", 4)],
])

O142 = Page("O142_1", "", [
    H("6.2　下部腹起こし材"),
    [T("TEXT_1", 104, size=90)],
    ["曲げ応力度　σ ＝ Mxmax × 10", power("Mmaxべき乗"), "／Zx ＋ Mymax × 10", power("Mmaxべき乗"), "／Zy"],
    ["　＝", A("Mxmax", width=10), "× 10", power("Mmaxべき乗"), "／", F("Zx", width=12), "＋", A("Mymax", width=8), "× 10",
     power("Mmaxべき乗"), "／", F("Zy", width=9)],
    ["　＝", *X("式σ項", 24), "＝", A("σ", width=7), *SU, "（小数第2位切上げ）"],
    ["　σ ＝", A("σ", width=7), *SU, T("比較_1", 2), "σsa ＝", A("σsa", width=6), *SU, "･･･", T("OK_1", 4)],
    ["せん断応力度　τx ＝ Sxmax × 10", power("Smaxべき乗"), "／Aw"],
    ["　＝", A("Sxmax", width=10), "× 10", power("Smaxべき乗"), "／", F("Aweb", width=7), "＝", A("τx", width=7), *SU,
     T("丸めτ", 20, k="both")],
    ["　τx ＝", A("τx", width=7), *SU, T("比較_2", 2), "τsa ＝", A("τsa", width=6), *SU, "･･･", T("OK_2", 4)],
    ["せん断応力度　τy ＝ Symax × 10", power("Smaxべき乗"), "／Af"],
    ["　＝", A("Symax", width=8), "× 10", power("Smaxべき乗"), "／", F("Afra", width=7), "＝", A("τy", width=7), *SU,
     T("丸めτ", 20, k="both")],
    ["　τy ＝", A("τy", width=7), *SU, T("比較_3", 2), "τsa ＝", A("τsa", width=6), *SU, "･･･", T("OK_3", 4)],
    H("７．まとめ"),
    ["以上より、腹起こし材", T("型", 2, tight=True), "－", F("H", width=4), "×", F("B", width=4), "×", F("t1", width=5),
     "×", F("t2", width=5), "（", F("本数", width=2), "本1組）"],
    [T("TEXT_3", 38, tight=True), T("TEXT_4", 10, tight=True, joined=True)],
])


# The load cases of the wale pages R5 to R8: their page names and formulas.
CASES = [("OS131_1", "OS1323", "OS1331", "OS13313", "point"),
         ("O131_1", "O1323_1", "O1331_1", "O13313_1", "spans"),
         ("O131_3", "O1323_2", "O1331_2", "O13313_2", "none"),
         ("O131_4", "O1323_3", "O1331_3", "O13313_3", "equal"),
         ("O131_5", "O1323_4", "O1331_4", "O13313_4", "unequal")]


def wale_pages():
    pages = [summary("O100_1", True, True), summary("OS100_1", True, False), summary("OI100_1", False, True),
             summary("OSI100_1", False, False), results_page("O100_2", 5), results_page("O100_3", 10),
             candidate_list(), O111, conditions("O121_1", True), conditions("OS121_1", False),
             section_page("O123_1", "plain"), section_page("O123_2", "corroded"), section_page("O123_4", "channel")]
    # The shears stand below the moments on their sheet.
    for r5, r6, r7, r8, case in CASES:
        upper, lower = upper_moments(r5, case), lower_moments(r7, case)
        pages.append(upper)
        pages.append(below(upper, shears(r6, case, "Wxn" if case != "point" else "Pxn", "4.2　せん断力", False)))
        pages.append(lower)
        pages.append(below(lower, shears(r8, case, "Wxm" if case != "point" else "Pxm", "5.2　せん断力", True)))
    pages += [vertical("O1332", True), vertical("OS1332", False), O141, O142]
    return pages


# ---------------------------------------------------------------------------
# The bracket chapter (SI only).

def bracket_first(name, plate):
    lines = [
        sec(number(), "．", T("Jyouge", 4), "ブラケットの設計"),
        ["アンカー荷重の分担率 ＝", F("Ritu", width=3), "％　設計アンカー力　Td ＝", F("Td", width=7), "kN/本　α ＝",
         F("α", width=5), "°"],
        ["ブラケットの負担荷重　Pa ＝ 分担率・Td・sinα"],
        ["　＝", *X("式Pa", 36), "＝", F("Pov", width=8), "kN"],
        ["腹起こし材", T("Haraokoshi", 2, tight=True), "－", F("H", width=4), "×", F("B", width=4), "×",
         F("t1", width=5), "×", F("t2", width=5), "mm　質量　W ＝", F("W", width=7), "kg/m　スパン長", *ell(), "＝",
         F("l", width=6), "m"],
    ]
    if plate:
        lines += [["ブラケット部材　鋼板　BC ×AB ×t ＝", F("L1", width=5), "×", F("L2", width=5), "×", F("L3", width=4),
                   "mm"]]
    else:
        lines += [["ブラケット部材　山形鋼　H ×B ×t ＝", F("L1", width=5), "×", F("L2", width=5), "×",
                   F("L3", width=4), "mm"]]
    lines += [
        ["上弦材の長さ　AB ＝", F("AB", width=8), "mm　縦材の長さ　BC ＝", F("BC", width=8), "mm　充填材の厚さ　w ＝",
         F("JyuutenAtu", width=8), "mm"],
        ["腹起こし自重の作用位置　DB1 ＝", *X("式DB1", 12), "＝", *X("式DB1値", 22), "＝", F("DB1", width=8), "mm"],
        ["アンカー荷重の作用位置　DB2 ＝ H ＋ w ＝", *X("式DB2", 22), "＝", F("DB2", width=8), "mm"],
    ]
    if plate:
        lines += [["鋼板の厚さ　t ＝", F("t", width=6), "mm　断面係数　Z ＝ BC", S("2"), "・t／6 ＝", F("Z", width=9), "mm",
                   S("3"), "　断面積　A ＝ BC・t ＝", F("A", width=8), "mm", S("2")]]
    else:
        lines += [["斜材の角度　θ ＝ tan", S("-1"), "(BC／AB) ＝", F("θ", width=6), "°"]]
    lines += [Img("Image", "Image", 9000, 12710)]
    return Page(name, "", lines)


def bracket_loads(name, concentrated):
    lines = [
        sec(number(), ".1　ブラケットに作用する荷重"),
        ["腹起こし材の質量　W ＝", F("w", width=7), "kg/m　スパン長", *ell(), "＝", F("l", width=6), "m"],
    ]
    if concentrated:
        lines += [["腹起こし材の余裕長（片側）　l' ＝", F("ldash", width=5), "m"]]
    lines += [
        ["腹起こし材の自重　w' ＝ W × 9.80665／1000 ＝", F("Wdash", width=7), "kN/m"],
        ["自重を負担するブラケット枚数　NB1 ＝", F("NB1", width=3), "枚　アンカー荷重を負担する枚数　NB2 ＝",
         F("NB2", width=3), "枚"],
    ]
    if concentrated:
        lines += [["自重による荷重　N1 ＝ w'・(", *ell(), "＋ 2・l')／NB1 ＝", *X("式N1", 36), "＝", F("N1", width=7), "kN"]]
    else:
        lines += [["自重による荷重　N1 ＝ w'・", *ell(), "／NB1 ＝", *X("式N1", 30), "＝", F("N1", width=7), "kN"]]
    lines += [
        ["アンカー荷重　N2 ＝ Pa／NB2 ＝", *X("式N2", 22), "＝", F("N2", width=7), "kN　（Pa ＝", F("Pov", width=8),
         "kN）"],
    ]
    return Page(name, "", lines)


def plate_stresses():
    return Page("B162PL", "", [
        sec(number(), ".2　鋼板の応力度"),
        ["M ＝ N1・DB1 ＋ N2・DB2 ＝", F("N1", width=6), "×", F("DB1", width=5), "＋", F("N2", width=7), "×",
         F("DB2", width=5), "＝", F("M", width=9), "kN･mm"],
        ["S ＝ N1 ＋ N2 ＝", F("S", width=7), "kN　（Z ＝", F("Z", width=9), "mm", S("3"), "　A ＝", F("A", width=8),
         "mm", S("2"), "）"],
        ["σ ＝ M × 10", S("3"), "／Z ＝", *X("式σ", 26), "＝", F("σ", width=7), *SI_STRESS, T("σFugou", 2), "σsa ＝",
         F("σsa", width=6), *SI_STRESS, "･･･", T("σOK", 4)],
        ["τ ＝ S × 10", S("3"), "／A ＝", *X("式τ", 26), "＝", F("τ", width=7), *SI_STRESS, T("τFugou", 2), "τsa ＝",
         F("τsa", width=6), *SI_STRESS, "･･･", T("τOK", 4)],
    ])


# The angle's member forces are the bracket's second section, as the
# plate's stresses are.
def angle_forces():
    return Page("B162RA", "", [
        sec(number(), ".2　山形鋼ブラケットの部材力"),
        ["N1 ＝", F("N1", width=6), "kN　N2 ＝", F("N2", width=7), "kN　DB1 ＝", F("DB1", width=5), "mm　DB2 ＝",
         F("DB2", width=5), "mm　AB ＝", F("AB", width=8), "mm"],
        ["A点の鉛直力　RA ＝ (N1・DB1 ＋ N2・DB2)／AB"],
        ["　＝", *X("式RA", 44), "＝", F("RA", width=7), "kN"],
        ["上弦材の軸力　NAB ＝ RA・cosθ／sinθ ＝", *X("式NAB", 30), "＝", F("NAB", width=7), "kN"],
        ["斜材の軸力　NAC ＝ RA／sinθ ＝", *X("式NAC", 30), "＝", F("NAC", width=7), "kN　（θ ＝", F("θ", width=5), "°）"],
    ])


def upper_chord():
    return Page("B163Com", "", [
        sec(number(), ".3　上弦材の照査"),
        ["部材　山形鋼", F("L1", width=5), "×", F("L2", width=5), "×", F("L3", width=4), "mm　断面積　As ＝",
         F("As", width=8), "mm", S("2"), "　断面二次半径　ix ＝", F("ix", width=6), "mm"],
        ["上弦材の軸力　NAB ＝", F("NAB", width=7), "kN　（AB ＝", F("AB", width=5), "mm、θ ＝", F("θ", width=5), "°）"],
        ["σt ＝ NAB × 10", S("3"), "／As ＝", *X("式σt", 26), "＝", F("σ", width=7), *SI_STRESS, "（小数第2位切上げ）"],
        ["　σt ＝", F("σt", width=7), *SI_STRESS, T("Fugou", 2), "σsa ＝", F("σsa", width=6), *SI_STRESS, "･･･", T("OK", 4)],
        ["斜材の長さ", *ell(), "＝ AB／cosθ ＝", *X("式Ld", 26), "＝", F("l", width=6), "mm"],
        ["斜材の細長比　λ ＝", *ell(), "／ix ＝", *X("式λ", 22), "＝", F("Hosonagahi", width=6)],
    ])


def bracket_diagonal(name, formula):
    lines = [sec(number(), ".4　斜材の照査"),
             ["斜材の細長比　λ ＝", *ell(), "／ix ＝", F("λ", width=6), "　（", *ell(), "：斜材の長さ）"]]
    if formula == 1:
        lines += [["λ ≦ 18 のため　許容軸方向圧縮応力度　σca ＝ σ0 ＝", F("Baseσsa", width=6), *SI_STRESS]]
    elif formula == 2:
        lines += [["18 ＜ λ ≦ 92 のため　σca ＝ σ0 － 0.82・(λ － 18)　（σ0 ＝", F("Kyoyou", width=6), *SI_STRESS, "）"],
                  ["　＝", *X("式σca", 30), "＝", F("Baseσsa", width=6), *SI_STRESS, "（小数第2位切捨て）"]]
    else:
        lines += [["λ ＞ 92 のため　σca ＝ 1200000／(6700 ＋ λ", S("2"), ")"],
                  ["　＝", *X("式σca", 30), "＝", F("Baseσsa", width=6), *SI_STRESS, "（小数第2位切捨て）"]]
    lines += [
        [T("Tanki", 24), T("Tanki_Sigma", 2, tight=True), T("Tanki_sa", 2), T("Tanki_Equal", 2), F("Tankiσsa", width=6),
         T("Tanki_Tani", 8, tight=True), SF("Tanki_Jijyou", text=True), WO(T("Tanki_TaniEnd", 2))],
        ["σc ＝ NAC × 10", S("3"), "／As ＝", F("NAC", width=7), "× 10", S("3"), "／", F("As", width=8), "＝",
         F("σ", width=7), *SI_STRESS, "（小数第2位切上げ）"],
        ["　σc ＝", F("σc", width=7), *SI_STRESS, T("Fugou", 2), "σca ＝", F("σsa", width=6), *SI_STRESS, "･･･", T("OK", 4)],
    ]
    return Page(name, "", lines)


def weld(name):
    combined = name == "B151"
    lines = [
        sec(number(), T("項", 3, tight=True), "　下部ブラケットの溶接部の照査"),
        Img("Image", "Image", 6000, 8430),
        ["脚長　D ＝", F("Kyaku", width=4), "mm　のど厚　a ＝ D・cos45° ＝", F("Nodoatu", width=4),
         "mm（小数点以下切捨て）", T("片両", 4, tight=True), "すみ肉溶接"],
        ["溶接長　L ＝", T("BC", 8, align="right"), "mm"],
        ["許容せん断応力度（", T("応力タイプ", 4, tight=True, joined=True), "）　τa ＝", F("Ta", width=6), *SI_STRESS, "係数　k ＝",
         F("比率", width=4), "（", F("比率100", width=3), "％）"],
        ["見込み許容せん断応力度　τa' ＝ k・τa ＝", *X("式τa", 20), "＝", B("Taua", width=6), *SI_STRESS],
        ["断面係数　Z' ＝ a・L", S("2"), "／6", T("Ryou1", 5), "＝", *X("式Zd", 30), "＝", T("Zdash", 10, align="right"), "mm",
         S("3")],
        ["のど断面積　A' ＝ a・L", T("Ryou2", 4), "＝", *X("式Ad", 26), "＝", T("Adash", 10, align="right"), "mm", S("2")],
        ["M ＝ N1・DB1 ＋ N2・DB2 ＝", T("Shiki_M", 36), "＝", T("M", 10, align="right"), "kN･mm"],
        ["S ＝ N1 ＋ N2 ＝", T("Shiki_S", 20), "＝", T("S", 10, align="right"), "kN"],
        ["曲げによる応力度　τb ＝ M × 10", S("3"), "／Z' ＝", *X("式τb", 28), "＝", F("Taub", width=8), *SI_STRESS],
        ["せん断による応力度　τs ＝ S × 10", S("3"), "／A' ＝", *X("式τs", 28), "＝", B("Taus", width=8), *SI_STRESS],
        ["合成応力度　τ ＝ √(τb", S("2"), "＋ τs", S("2"), ") ＝", *X("式τr", 30), "＝", B("Tau", width=8), *SI_STRESS],
        ["（τb、τs、τ は小数第3位切上げ）"],
    ]
    if combined:
        lines += [["照査（合成応力度）　τ ＝", B("Tau", width=8), *SI_STRESS, T("Fugou", 2), "τa' ＝", B("Taua", width=6),
                   *SI_STRESS, "･･･", T("Hantei", 4)]]
    else:
        lines += [["照査（せん断力のみ）　τs ＝", B("Taus", width=8), *SI_STRESS, T("Fugou", 2), "τa' ＝",
                   B("Taua", width=6), *SI_STRESS, "･･･", T("Hantei", 4)]]
    return Page(name, "", lines)


def bracket_summary():
    return Page("B171", "", [
        sec(number(), "．ブラケットのまとめ"),
        [T("まとめ1", 94)],
        [T("まとめ2", 94)],
        [F("まとめ3", text=True, width=94, lines=2)],
        [F("まとめ4", text=True, width=94, lines=2)],
    ])


# The pages that follow another on one sheet begin below its content.
def below(first, page, gap=400):
    page.start = forms.extent(first) + gap
    return page


def bracket_pages():
    com_t, com_s = bracket_loads("B162ComT", False), bracket_loads("B162ComS", True)
    longest = com_s if forms.extent(com_s) > forms.extent(com_t) else com_t
    chord = upper_chord()
    return [bracket_first("B161", False), bracket_first("B161PL", True), com_t, com_s,
            below(longest, plate_stresses()), below(longest, angle_forces()), chord,
            below(chord, bracket_diagonal("B163_1", 1)), below(chord, bracket_diagonal("B163_2", 2)),
            below(chord, bracket_diagonal("B163_3", 3)), weld("B151"), weld("B151_2"), bracket_summary()]


# ---------------------------------------------------------------------------
# The pedestal chapter (SI only).

KD_1 = Page("KD_1", "", [
    sec(number("all"), "．鋼製台座の設計"),
    H("設計条件"),
    ["設計アンカー力　Td ＝", F("Td", width=7), "kN/本　水平分力　Tdx ＝ Td・cosα ＝", F("Tdx", width=8), "kN　α ＝",
     F("α", width=7), "°"],
    ["許容応力度", T("期間", 6), "曲げ　σsa ＝", F("σsa", width=6), *SI_STRESS, "せん断　τsa ＝", F("τsa", width=6),
     *SI_STRESS],
    ["台座部材（2枚）の厚さ　t1 ＝", F("t1", width=7), "mm"],
    ["A点（上部腹起こし材の中心）から荷重作用点まで　a ＝", F("a", width=7), "mm"],
    ["荷重作用点からB点（下部腹起こし材の中心）まで　b ＝", F("b", width=7), "mm"],
    ["支点間隔　L ＝ a ＋ b ＝", F("l", width=7), "mm"],
    Img("DaizaZu", "DaizaZu", 12000, 8730),
])

KD_2 = Page("KD_2", "", [
    sec(number("all"), ".1　台座部材の照査"),
    ["台座部材を A点・B点で支持された単純ばりとし、荷重作用点に水平分力 P ＝ Tdx が"],
    ["作用するものとする。"],
    ["P ＝ Tdx ＝", A("tdx", width=8), "kN　a ＝", A("a", width=7), "mm　b ＝", A("b", width=7), "mm　L ＝",
     A("l", width=7), "mm"],
    ["最大曲げモーメント　Mmax ＝ P・a・b／L"],
    ["　＝", *X("式Mmax", 44), "＝", A("Mmax", width=12), "N･mm"],
    ["A点の反力　SA ＝ P・b／L ＝", *X("式SA", 36), "＝", A("SA", width=10), "N"],
    ["B点の反力　SB ＝ P・a／L ＝", *X("式SB", 36), "＝", A("SB", width=10), "N"],
    ["台座部材 2枚（厚さ t1 ＝", A("t1", width=5), "mm）でせん断力と曲げモーメントを受ける。"],
    ["σsa ＝", A("σsa", width=6), *SI_STRESS, "τsa ＝", A("τsa", width=6), *SI_STRESS],
    ["A点の部材高（せん断）　h1 ≧ SA／(2・t1・τsa) ＝", *X("式h1", 30), "＝", F("ans1", width=7), "mm"],
    ["B点の部材高（せん断）　h2 ≧ SB／(2・t1・τsa) ＝", *X("式h2", 30), "＝", F("ans2", width=7), "mm"],
    ["荷重作用点の部材高（曲げ）　h3 ≧ √(3・Mmax／(σsa・t1))"],
    ["　＝", *X("式h3", 40), "＝", F("ans3", width=7), "mm"],
    ["（曲げは 2枚の断面係数 2・t1・h3", S("2"), "／6 ＝ Mmax／σsa、せん断は 2・t1・h ＝ S／τsa より）"],
    ["使用する部材高　h1 ＝", F("h1", width=7), "mm", FO(" "), T("比較h1", 2),
     F("所要h1", text=True, width=8, align="right"), "mm ･･･", T("判定h1", 4)],
    ["　　　　　　　　h2 ＝", F("h2", width=7), "mm", FO(" "), T("比較h2", 2),
     F("所要h2", text=True, width=8, align="right"), "mm ･･･", T("判定h2", 4)],
    ["　　　　　　　　h3 ＝", F("h3", width=7), "mm", FO(" "), T("比較h3", 2),
     F("所要h3", text=True, width=8, align="right"), "mm ･･･", T("判定h3", 4)],
])


def plate_third(name, uniform):
    lines = [
        sec(number(), "．支圧板の設計（", "等分布荷重モデル" if uniform else "集中荷重モデル", "）"),
        ["設計アンカー力　Td ＝", F("Td", width=7), "kN　許容応力度", T("期間", 6), "σsa ＝", F("σsa", width=6),
         *SI_STRESS, "τsa ＝", F("τsa", width=6), *SI_STRESS],
        ["支圧板　辺長　u ＝", F("u", width=5), "mm　厚さ　t2 ＝", F("t2", width=5), "mm　台座部材の間隔　G ＝",
         F("G", width=5), "mm"],
    ]
    if uniform:
        lines += [
            ["上部プレートの辺長　u' ＝", F("uDash", width=5), "mm"],
            ["荷重の分布幅　B ＝ min(u', G) ＝", F("B", width=5), "mm"],
            ["分布荷重　w ＝ Td × 10", S("3"), "／u' ＝", F("w", width=7), "N/mm"],
            WO(Img(None, "Image", 6000)),
        ]
    else:
        lines += [["アンカー荷重 Td が支圧板の中央（台座部材の間隔 G の中央）に集中荷重として作用するものとする。"]]
    extra = []
    if uniform:
        extra = [(2, 12000, [H("荷重の分布幅（u' ≧ G のとき B ＝ G）"), Pic("B=G.png", 8000, 5270)]),
                 (3, 12000, [H("荷重の分布幅（u' ＜ G のとき B ＝ u'）"), Pic("B=u'.png", 8000, 5270)])]
    return Page(name, "", lines, extra=extra)


def plate_fourth(name, uniform):
    lines = [sec(number(), ".1　支圧板の応力度")]
    if uniform:
        lines += [
            ["w ＝", F("w", width=7), "N/mm　B ＝", F("B", width=5), "mm　G ＝", F("G", width=5), "mm"],
            ["曲げモーメント　M ＝ (G － B／2)・B・w／4 ＝", *X("式M", 46), "＝", F("M", width=9), "N･mm"],
            ["せん断力　S ＝ B・w／2 ＝", *X("式S", 26), "＝", F("S", width=8), "N"],
        ]
    else:
        lines += [
            ["Td ＝", F("Td", width=7), "kN　G ＝", F("G", width=5), "mm"],
            ["曲げモーメント　M ＝ Td × 10", S("3"), "・G／4 ＝", *X("式M", 30), "＝", F("M", width=9), "N･mm"],
            ["せん断力　S ＝ Td × 10", S("3"), "／2 ＝", *X("式S", 26), "＝", F("S", width=8), "N"],
        ]
    lines += [
        ["u ＝", F("u", width=5), "mm　t2 ＝", F("t2", width=5), "mm　Z ＝ u・t2", S("2"), "／6 ＝", F("Z", width=9), "mm",
         S("3"), "　A ＝ u・t2 ＝", F("A", width=8), "mm", S("2")],
        ["σ ＝ M／Z ＝", F("Sigmas", width=7), *SI_STRESS, T("Fugouσ", 2), "σsa ＝", F("σsa", width=6), *SI_STRESS, "･･･",
         T("Hanteiσ", 4)],
        ["τ ＝ S／A ＝", F("Taus", width=7), *SI_STRESS, T("Fugouτ", 2), "τsa ＝", F("τsa", width=6), *SI_STRESS, "･･･",
         T("Hanteiτ", 4)],
    ]
    return Page(name, "", lines)


KD_3 = Page("KD_3", "", [
    sec(number("all"), "．支圧板の設計（日本アンカー協会の式）"),
    sec(number("all"), ".1　せん断に対する照査"),
    ["Td ＝", F("td1", width=7), "kN　許容応力度", T("期間", 6), "τsa ＝", A("τsa", width=6), *SI_STRESS],
    ["台座部材の間隔　G ＝", A("G", width=7), "mm　アンカーヘッド（ナット）の径　Dr ＝", A("Dr", width=5), "mm"],
    ["ナットの縁から台座部材まで　X ＝ (G － Dr)／2 ＝", A("X", width=6), "mm"],
    ["せん断の有効幅　bes ＝ Dr ＋ 2・X ＝", A("bes", width=7), "mm"],
    Img("せん断図", "せん断図", 7000, 11500),
])

KD_3_1 = Page("KD_3_1", "", [
    ["せん断線の長さ", *ell(), "は、ナットの周長 π・Dr と 2・bes の小さい方とする。"],
    ["π・Dr ＝", *X("式πDr", 20), "＝", A("lr", width=6), "mm　2・bes ＝", *X("式2bes", 16), "＝", F("2・bes_1", width=6),
     "mm"],
    ["π・Dr", T("比較", 2), "2・bes より　", *ell(), "＝", A("l", width=6), "mm"],
    ["必要厚さ　t2 ＝ Td × 10", S("3"), "／(", *ell(), "・τsa) ＝", F("td2", width=7), "× 10", S("3"), "／(",
     A("l", width=6), "×", A("τsa", width=6), ")"],
    ["　＝", F("t2", width=7), "mm（小数第2位切上げ）"],
])

KD_3_2 = Page("KD_3_2", "", [[T("Comment", 40)]])

KD_4 = Page("KD_4", "", [
    sec(number(), ".2　曲げに対する照査"),
    ["Td ＝", F("td1", width=7), "kN　許容応力度", T("期間", 6), "σsa ＝", A("σsa", width=6), *SI_STRESS],
    ["アンカーヘッド（ナット）の径　Dr ＝", A("Dr", width=5), "mm　支圧板の孔径　d ＝", A("d", width=5), "mm"],
    ["アンカー荷重の半分 Td／2 がナットの縁に集中荷重として作用するものとし、"],
    ["曲げの有効幅 beM で受ける。"],
    Img("曲げ図", "曲げ図", 7000, 11500),
])

KD_4_1 = Page("KD_4_1", "", [
    ["X' ＝ G／2 ＝", A("G", width=7), "／2 ＝", A("X’", width=6), "mm　（X ＝", A("X", width=6), "mm）"],
    ["曲げの有効幅　beM ＝ Dr ＋ X' － d ＝", *X("式beM", 24), "＝", A("beM", width=7), "mm"],
    ["曲げモーメント　Mmax ＝ Td／2・X ＝", F("td2", width=7), "× 10", S("3"), "／2 ×", A("X", width=6), "＝",
     A("Mmax", width=12), "N･mm"],
    ["必要厚さ（曲げ）　t2 ＝ √(6・Mmax／(beM・σsa)) ＝ √(6 ×", A("Mmax", width=12), "／(", A("beM", width=7), "×",
     A("σsa", width=6), "))"],
    ["　＝", A("t2", width=6), "mm（小数第2位切上げ）"],
    ["Dr ＋ X' ＝", A("Dr", width=5), "＋", A("X’", width=6), "＝", F("u", width=7), "mm"],
    ["所要辺長　u ≧ max(bes, Dr ＋ X') ＝", *X("式u", 34), "mm"],
    ["所要厚さ　t2 ≧ max(せん断, 曲げ) ＝", *X("式t2", 34), "mm"],
    ["使用する支圧板　辺長　u ＝", F("辺長", width=7), "mm", FO(" "), T("比較u", 2), F("所要u", text=True, width=8, align="right"),
     "mm ･･･", T("判定u", 4)],
    ["　　　　　　　　厚さ　t2 ＝", F("厚さ", width=7), "mm", FO(" "), T("比較t2", 2),
     F("所要t2", text=True, width=8, align="right"), "mm ･･･", T("判定t2", 4)],
])

KD_4_2 = Page("KD_4_2", "", [[T("Comment", 40)]])


def pedestal_summary():
    return Page("KD_5", "", [
        sec(number(), "．鋼製台座・支圧板のまとめ"),
        [F("まとめ1", text=True, width=94, lines=2)],
        [T("まとめ2", 94)],
        [F("まとめ3", text=True, width=94, lines=2)],
    ])


def pedestal_pages():
    third_u, third_s = plate_third("KD_Toubunpu3", True), plate_third("KD_Syutyu3", False)
    return [KD_1, KD_2, third_u, plate_fourth("KD_Toubunpu4", True), third_s, plate_fourth("KD_Syutyu4", False),
            KD_3, below(KD_3, KD_3_1), below(KD_3, KD_3_2), KD_4, below(KD_4, KD_4_1), below(KD_4, KD_4_2),
            pedestal_summary()]


REPORT = "the steel wale report"
TOOL = "reaction/tools/make_steelwale_report_forms.py"


def main():
    form_folder, sources = forms.folders(sys.argv)
    forms.write_pages(form_folder, sources, wale_pages() + bracket_pages() + pedestal_pages(), REPORT, TOOL)


if __name__ == "__main__":
    main()

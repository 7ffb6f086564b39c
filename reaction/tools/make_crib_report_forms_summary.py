#!/usr/bin/env python3
"""Writes the crib-frame report's summary and list pages: the dimension
pages (F100_1T_*, F100_1S_*), the limit-state summary and result table
(F100_5_*) and the allowable-stress list pages (I_1, I_3, I_5, I_7).

Each page is described once here and written twice by
report_forms_common.py: as a page form (data/HanData/Form/<page>.jfm) and as
the readable source of its Word template (data/HanData/form-src/<page>.xml).
Run it after changing a page and commit what it writes:

    python3 reaction/tools/make_crib_report_forms_summary.py data/HanData

The lists and the result are tables (report_forms_common.Table): their
headings and every row share the columns' x ranges, ruled, and Word gets
real tables of the same columns.

Word differs from the page forms where the report writes it differently:
the composed material titles of F100_5_1/F100_5_2 are one field "Wakuzai",
F100_5_2 has "Gammas2", the report's result row and range are one template
F100_5_3, the list is one template F100_5_4 with numbered placeholders, and
the list pages spell σs' with the ASCII apostrophe.
"""
import sys

import report_forms_common as forms
from report_forms_common import FO, WO, Cell, Col, Page, S, Span, TablePart, U
from make_block_report_forms import fix_word_units

F = forms.F


def T(name, width=None, k="one"):
    """A text field."""
    return F(name, k=k, width=width, text=True)


# The heights the report stacks the dimension pages in (the next block
# follows that far below the title block).
DIMENSION_HEIGHTS = {"F100_1T_1": 8250, "F100_1T_2": 7000, "F100_1T_3": 9550, "F100_1T_4": 7650}


def dimension_page(name, continuous, double, per_direction):
    # Word names the unit by its kind, filled for the report's unit system.
    lines = [["設計アンカー力　Td ＝", F("Td"), FO(U("tf", "kN")), WO(T("単位力字", 4, k="all"))]]
    if continuous:
        lines.append(["縦梁　スパン数 ＝", F("l1n"), "　上 ＝", F("上"), "m　下 ＝", F("下"), "m　",
                      FO(T("エル", 2)), WO("l"), "1 ＝", F("l1"), "m"])
        lines.append(["横梁　スパン数 ＝", F("l2n"), "　左 ＝", F("左"), "m　右 ＝", F("右"), "m　",
                      FO(T("エル", 2)), WO("l"), "2 ＝", F("l2"), "m"])
    else:
        lines.append(["縦梁　L1 ＝", F("l1"), "m　横梁　L2 ＝", F("l2"), "m　（", FO(T("エル", 2)), WO("l"),
                      "：梁の長さ）"])
    # The elastic-foundation pages serve both section kinds.
    if per_direction or not continuous:
        for d in ("1", "2"):
            beam = "縦梁" if d == "1" else "横梁"
            line = [beam + "　h ＝", F("h" + d), "mm　b ＝", F("b" + d), "mm　d ＝", F("d" + d), "mm"]
            if double:
                line += ["　d' ＝", F("d" + d + "dash"), "mm"]
            lines.append(line)
    if not per_direction or not continuous:
        line = ["断面　h ＝", F("h"), "mm　b ＝", F("b"), "mm　d ＝", F("d"), "mm"]
        if double:
            line += ["　d' ＝", F("ddash"), "mm"]
        lines.append(line)
    if not continuous:
        # The constants' unit ("kN/m" or "kgf/cm") by the report's unit system.
        modulus = [WO(T("単位係数字", 6, k="all")), FO(U("kgf／cm1", "kN/m"))]
        lines.append(["地盤反力係数　K ＝", F("K"), T("フィールド", 4), forms.SF("乗", width=2, text=True), *modulus,
                      S("3")])
        lines.append(["弾性係数　E ＝", F("E"), "×10", forms.SF("Eべき乗", width=2, text=True), *modulus, S("2")])
    if continuous:
        # The frame in plan with its supports, drawn by the report from the
        # case, in the room the block leaves under the dimensions (the
        # elastic foundation's block has none).
        used = 1000 + len(lines) * forms.ROW
        lines.append(forms.Img("FrameFigure", "FrameFigure", DIMENSION_HEIGHTS[name] - used - 100))
    return Page(name, "設計条件", lines)


def dimension_pages():
    return [
        dimension_page("F100_1T_1", True, False, True),
        dimension_page("F100_1T_2", True, False, False),
        dimension_page("F100_1T_3", True, True, True),
        dimension_page("F100_1T_4", True, True, False),
        dimension_page("F100_1S_1", False, False, False),
        dimension_page("F100_1S_2", False, True, False),
    ]


def material_title(name, text):
    return [FO(T(name, 64)), WO(T("Wakuzai", 20, k="all")), WO(text)]


F100_5_1 = Page("F100_5_1", "材料", [
    material_title("Title_fck", "の設計基準強度") + ["　f'ck ＝", F("fck"), "N/mm", S("2")],
    # The frame material's modulus is Ec; the rebar's own Es stands on its
    # line with the bars' other values, each with its name.
    material_title("Title_Es", "のヤング係数") + ["　Ec ＝", F("Ec"), "kN/mm", S("2")],
    ["鉄筋のヤング係数　Es ＝", F("Es"), "kN/mm", S("2")],
    ["軸方向鉄筋の降伏強度の特性値　fyk ＝", F("fyk"), "N/mm", S("2")],
    ["せん断補強筋の降伏強度の特性値　fwyk ＝", F("fwyk"), "N/mm", S("2")],
    ["せん断補強筋の応力度の制限値　σa ＝", F("Sigmaa"), "N/mm", S("2")],
    ["鋼材の表面形状がひび割れに及ぼす影響を表す係数　k1 ＝", F("k1")],
    material_title("Title_k2", "の品質がひび割れ幅に及ぼす影響を表す係数") + ["　k2 ＝", F("k2")],
    material_title("Title_Ecsd", "の収縮等によるひび割れ幅の増加を考慮するための数値") +
    ["　ε'csd ＝", F("Ecsd"), "×10", S("-6")],
])

F100_5_2 = Page("F100_5_2", "安全係数と設計断面力", [
    ["材料係数　", FO(T("Title_Gammac", 20)), WO(T("Wakuzai", 20, k="all")), "　γc ＝", F("Gammac1"), "／",
     F("Gammac2")],
    ["材料係数　鉄筋　γs ＝", F("Gammas1"), "／", WO(F("Gammas2", text=True)), FO("－")],
    # Each member factor by the capacity it divides (the five stood on one
    # line without their names). In Word the material's name runs into the
    # words after it.
    ["部材係数"],
    ["　曲げ・軸耐力　γb ＝", F("Gammab1")],
    ["　", FO(T("Title_Gammab", 50)), WO(forms.F("Wakuzai", k="all", width=20, text=True, tight=True)),
     WO("が負担するせん断耐力"), "　γb ＝", F("Gammab2")],
    ["　せん断補強筋が負担するせん断耐力　γb ＝", F("Gammab3")],
    ["　斜め圧縮破壊耐力　γb ＝", F("Gammab4")],
    ["　使用限界状態（せん断ひび割れ）　γb ＝", F("Gammab5")],
    ["構造解析係数　γa ＝", F("Gammaa1"), "／", F("Gammaa2")],
    ["作用係数　γf ＝", F("Gammaf1"), "／", F("Gammaf2")],
    ["構造物係数　γi ＝", F("Gammai1"), "／", F("Gammai2")],
    ["設計曲げモーメント　Md ＝", F("Md1"), "kN･m（終局）　", F("Md2"), "kN･m（使用）"],
    ["設計せん断力　Vd ＝", F("Vd1"), "kN（終局）　", F("Vd2"), "kN（使用）"],
])

ROW_FIELDS = ["TekkinKei", "TekkinHonsuu", "StirrupKei", "Kankaku", "Tekkinhi", "Moment", "AssykuHakai",
              "Sendan", "MageHibi", "SendanHibi", "Hantei"]
# The column headings, a long one on two lines.
ROW_COLUMNS = [Col("鉄筋径"), Col("本数"), Col("スター", "ラップ"), Col("間隔"), Col("鉄筋比"), Col("曲げ"),
               Col("斜め", "圧縮"), Col("せん断"), Col("曲げ", "ひび割れ"), Col("せん断", "ひび割れ"), Col("判定")]
# The widest values: p "0.01234", Mud and Vyd "1234.56", the spacing
# "配置不可", σwpd "123.45".
ROW_WIDTHS = {"TekkinKei": 6, "TekkinHonsuu": 4, "StirrupKei": 6, "Kankaku": 8, "Tekkinhi": 8, "Moment": 8,
              "AssykuHakai": 8, "Sendan": 8, "MageHibi": 6, "SendanHibi": 7, "Hantei": 4}


def row(k="one"):
    return [F(name, k=k, width=ROW_WIDTHS[name], text=True) for name in ROW_FIELDS]


def range_line(k="one"):
    # The limits stand under the columns they limit ("≦0.04560", "≦1234.56").
    return [Cell("制限値", span=4), T("TekkinHiRange", 10, k=k), "", T("AssykuHakaiRange", 10, k=k), "", "", "",
            ""]


# The writer stacks these pages on the sheet: the heading in the 1900 above
# the first row, the rows 630 apart, the range under the last row. Their
# items start at the top of the form, or every page would stand twice its
# position down.
RESULT = forms.Table(ROW_COLUMNS, [row(), range_line()], row=630)
F100_5_3Title = Page("F100_5_3Title", "照査結果", [TablePart(RESULT, rows=[])])
F100_5_3Row = Page("F100_5_3Row", "", [TablePart(RESULT, head=False, rows=[0])])
F100_5_3Range = Page("F100_5_3Range", "", [TablePart(RESULT, head=False, rows=[1])])
# Word: the report's one result row with its range.
F100_5_3 = Page("F100_5_3", "照査結果", [TablePart(RESULT)])
# Word: the list, one numbered placeholder per item and field.
RESULT_LIST = forms.Table(ROW_COLUMNS, [row("all") for _ in range(15)] + [range_line()], row=630)
F100_5_4 = Page("F100_5_4", "照査結果一覧", [TablePart(RESULT_LIST)])

NOTE = "※せん断応力度は、十分なスターラップを配置してせん断力を受けさせているため安全と判断する。"


def list_page(name, double, rows, beams):
    # The stresses stand together under their one unit (σs' too, on the
    # double-bar pages); there the two bar areas share theirs.
    columns = [Col("梁")] if beams else []
    columns += [Col("σs"), Col("σc"), Col("τc"), Col("τo")]
    if double:
        columns += [Col("σs'"), Col("", "鉄筋径"), Col("", "本数"), Col("", "鉄筋径"), Col("", "本数"),
                    Col("", "引張"), Col("", "圧縮")]
    else:
        columns += [Col("鉄筋径"), Col("本数"), Col("鉄筋量")]
    columns += [Col("スター", "ラップ"), Col("間隔"), Col("判定")]
    first = 1 if beams else 0
    unit_line = 2 if double else 1
    stresses = first + (4 if double else 3)
    spans = [Span(first, stresses, unit_line, [U("（kgf／cm", "(N/mm"), S("2"), ")"])]
    if double:
        spans += [Span(first + 5, first + 6, 0, "引張鉄筋", rule=True),
                  Span(first + 7, first + 8, 0, "圧縮鉄筋", rule=True),
                  Span(first + 9, first + 10, 0, "鉄筋量", rule=True),
                  Span(first + 9, first + 10, unit_line, [U("（cm", "(mm"), S("2"), ")"])]
    else:
        spans.append(Span(first + 6, first + 6, unit_line, [U("（cm", "(mm"), S("2"), ")"]))
    spacing = len(columns) - 2
    spans.append(Span(spacing, spacing, unit_line, [U("（cm）", "(mm)")]))
    table_rows = []
    for k in range(1, rows + 1):
        n = str(k)
        line = [T("梁_" + n, 2)] if beams else []
        # σs holds four digits and a decimal in gravitational units
        # ("1704.5" against σsa 1800); double bars' values take six places
        # too ("198.30", "11.150").
        line += [F("σs_" + n, width=7), F("σc_" + n, width=6), F("τc_" + n, width=6), F("τo_" + n, width=6)]
        if double:
            line += [F("σs’_" + n, "σs'_" + n, width=7), T("鉄筋径1_" + n, 4), F("本数1_" + n, width=3),
                     T("鉄筋径2_" + n, 4), F("本数2_" + n, width=3), F("鉄筋量1_" + n, width=7),
                     F("鉄筋量2_" + n, width=7)]
        else:
            line += [T("鉄筋径1_" + n, 4), F("本数1_" + n, width=3, text=True), F("鉄筋量1_" + n, width=7)]
        # The spacing may read "配置不可"; its note mark stands after it.
        line += [T("鉄筋径3_" + n, 4), [T("間隔_" + n, 8), T("印_" + n, 2)], T("判定_" + n, 3)]
        table_rows.append(line)
    table = forms.Table(columns, table_rows, spans)
    lines = [TablePart(table), [F("コメント", width=96, text=True, size=90)]]
    return Page(name, "設計計算一覧表", lines)


def list_pages():
    # With a section per direction both directions share the table: up to
    # twelve rows each.
    return [list_page("I_1", False, 24, True), list_page("I_3", False, 12, False),
            list_page("I_5", True, 24, True), list_page("I_7", True, 12, False)]


REPORT = "the crib-frame report's summary and list pages"
TOOL = "reaction/tools/make_crib_report_forms_summary.py"


def main():
    form_folder, sources = forms.folders(sys.argv)
    forms.write_pages(form_folder, sources, dimension_pages() + [F100_5_1, F100_5_2] + list_pages(), REPORT, TOOL)
    fix_word_units(sources, [page.name for page in dimension_pages()])
    # The report's result row stands alone on the page forms, one template
    # in Word; the list is one template in Word.
    for page in (F100_5_3Title, F100_5_3Row, F100_5_3Range):
        forms.write_form(form_folder, page, REPORT, TOOL)
    for page in (F100_5_3, F100_5_4):
        forms.write_template(sources, page, REPORT, TOOL)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the page forms and Word template sources of the pages every body
report opens with: the title block, the table header, the materials page,
the sectional-forces pages and the stresses pages.

    python3 reaction/tools/make_crib_report_forms_common.py data/HanData

The pages of a section per beam direction (F100_3_1, F100_4_1, F100_4_3)
hold both layouts: the rows of both directions ("縦", "横") when both share
the load, and the row of the loaded direction when one bears alone; the
writers fill one of them and the other stays empty.
"""
import os
import re
import sys

import report_forms_common as forms
from report_forms_common import FO as FormOnly
from report_forms_common import WO as WordOnly
from report_forms_common import U, Page, S, heading

TEXT_FIELDS = {"タイトル", "枠", "地区名", "測線名", "備考", "Wakuzai", "判定", "判定縦", "判定横", "コメント"}
WIDTH = {"タイトル": 60, "枠": 30, "地区名": 44, "測線名": 44, "備考": 80, "Wakuzai": 30, "判定": 4, "判定縦": 4,
         "判定横": 4, "コメント": 92, "本数": 4, "縦本数": 4, "横本数": 4, "米印": 2, "米印_縦": 2, "米印_横": 2,
         # The spacing as wide as "不可" or four digits, so that its unit
         # stands beside it.
         "ス間隔": 5, "縦ス間隔": 5, "横ス間隔": 5, "ス間隔単位": 3, "縦ス間隔単位": 3, "横ス間隔単位": 3}


def is_text(name):
    return name in TEXT_FIELDS or name.endswith("鉄筋径") or name.endswith("本数") and "張" not in name \
        and "縮" not in name or name.startswith("米印") or name.endswith("ス間隔") or name.endswith("ス間隔単位")


def width(name):
    # A bar's name ("D16") and its count stand close to the "×" and "本"
    # around them ("D16 × 4 本").
    if name.endswith("鉄筋径"):
        return 5
    if name.endswith("本数"):
        return 3
    return WIDTH.get(name, 8 if is_text(name) else None)


class F(forms.F):
    def __init__(self, name, k="one"):
        super().__init__(name, name, k, width(name), is_text(name))


# The units: the page form has a unit-label field, which the page driver
# fills by the report's unit system; Word has a placeholder of the unit's
# kind ("#単位応力_1#"), which the Word writer fills the same way. An
# exponent follows the unit as it stands.
def unit(gravity, si, word, bracketed=False, align=None):
    if bracketed:
        word_items = [WordOnly("("), WordOnly(F(word, "all")), WordOnly(")")]
    else:
        word_items = [WordOnly(F(word, "all"))]
    return word_items + [FormOnly(U(gravity, si, align=align))]


def STRESS():
    # Against its exponent ("N/mm²"), whichever unit system fills it.
    return unit("（kgf／cm", "(N/mm", "単位応力", align="right") + [S("2"), ")"]


def FORCE_M():
    return unit("（tf・m）", "(kN･m)", "単位モーメント字", bracketed=True)


def FORCE_S():
    return unit("（tf）", "(kN)", "単位力")


def AREA():
    # The area's unit is the length's, squared.
    return [WordOnly("("), WordOnly(F("単位長", "all")), FormOnly(U("（cm", "(mm", align="right")), S("2"), ")"]

TITLE = Page("Title", "", [
    [F("タイトル")],
    [F("枠", "all")],
    ["地区名：", F("地区名")],
    ["測線名：", F("測線名")],
    ["備　考：", F("備考")],
])

# The summary stands before the report's chapters, which begin with
# "１．設計条件": numbered, it made two chapters 1.
TABLE_HEADER = Page("TableHeader", "", [
    heading("設計概要"),
])

# The materials and the sectional forces are stacked under the dimensions
# in fixed heights (3800 and 3200), so their rows stand closer.
F100_2 = Page("F100_2", "", row=450, lines=[
    heading("使用材料"),
    ["枠材：", F("Wakuzai")],
    # Each stress with its unit (a unit line above them is easily missed).
    ["コンクリートの設計基準強度　σck ＝", F("σck"), *STRESS()],
    ["コンクリートの許容曲げ圧縮応力度　σca ＝", F("σca"), *STRESS()],
    ["コンクリートの許容せん断応力度　τca ＝", F("τca"), *STRESS()],
    ["コンクリートの許容付着応力度　τoa ＝", F("τoa"), *STRESS()],
    ["鉄筋の許容引張応力度　σsa ＝", F("σsa"), *STRESS()],
])


def forces_lines(prefix, label, double):
    areas = [label + "必要鉄筋量 As ＝", F(prefix + "Asbar"), *AREA()]
    if double:
        areas += ["　圧縮鉄筋量 As' ＝", F(prefix + "Asdashbar"), *AREA()]
    return [
        [label + "Mmax ＝", F(prefix + "Mmax"), *FORCE_M(), "　Smax ＝", F(prefix + "Smax"), *FORCE_S()],
        areas,
    ]


def forces_page(name, per_direction, double=True):
    # A single reinforcement has no compression bars: its pages leave out
    # As' rather than print its unit without a value.
    lines = [heading("最大断面力と必要鉄筋量")]
    if per_direction:
        lines += forces_lines("縦", "縦梁　", double) + forces_lines("横", "横梁　", double)
        lines += forces_lines("", "負担方向　", double)
    else:
        lines += forces_lines("", "", double)
    return Page(name, "", lines, row=400 if per_direction else 620)


def stress_lines(prefix, label, double):
    lines = [
        [label + "σs ＝", F(prefix + "σs"), *STRESS(), "　σc ＝", F(prefix + "σc"), *STRESS()],
        ["τc ＝" if not label else label + "τc ＝", F(prefix + "τc"), *STRESS(), "　τo ＝",
         F(prefix + "τo"), *STRESS()],
    ]
    if double:
        lines += [
            [label + "引張鉄筋", FormOnly(" "), F(prefix + "引張鉄筋径"), "×", F(prefix + "引張本数"), "本 ＝",
             F(prefix + "引張鉄筋量"), *AREA()],
            [label + "圧縮鉄筋", FormOnly(" "), F(prefix + "圧縮鉄筋径"), "×", F(prefix + "圧縮本数"), "本 ＝",
             F(prefix + "圧縮鉄筋量"), *AREA(), "　σs' ＝", F(prefix + "σsdash"), *STRESS()],
        ]
    else:
        lines.append([label + "鉄筋", FormOnly(" "), F(prefix + "鉄筋径"), "×", F(prefix + "本数"), "本 ＝",
                      F(prefix + "鉄筋量"), *AREA()])
    mark = "米印_" + prefix if prefix else "米印"
    # The spacing's unit is a field of its own: "不可" (no spacing found) and
    # "－" stand without one. The bars and the spacing stand a blank apart
    # from their words, as in Word ("スターラップ D10 ctc 150 mm"; glued to
    # them a dash read "スターラップ－ ctc－").
    lines.append([label + "スターラップ", FormOnly(" "), F(prefix + "ス鉄筋径"), "ctc", FormOnly(" "), F(prefix + "ス間隔"),
                  F(prefix + "ス間隔単位"), F(mark)])
    verdict = "判定" + prefix if prefix else "判定"
    lines.append([label + "判定　", F(verdict)])
    return lines


def stresses_page(name, per_direction, double):
    lines = [heading("応力度の照査")]
    if per_direction:
        lines += stress_lines("縦", "縦梁　", double) + stress_lines("横", "横梁　", double)
        lines += stress_lines("", "負担方向　", double)
    else:
        lines += stress_lines("", "", double)
    lines.append([F("コメント")])
    return Page(name, "", lines)


PAGES = [
    TITLE, F100_2,
    forces_page("F100_3_1", True), forces_page("F100_3_2", False),
    forces_page("F100_3_3", True, False), forces_page("F100_3_4", False, False),
    stresses_page("F100_4_1", True, False), stresses_page("F100_4_2", False, False),
    stresses_page("F100_4_3", True, True), stresses_page("F100_4_4", False, True),
]

REPORT = "the body reports' common pages"
TOOL = "reaction/tools/make_crib_report_forms_common.py"


def join_word_units(sources, names):
    """A unit placeholder stands against its brackets and its exponent as
    the unit's text did ("(kgf/cm" "2" ")" reads as one word)."""
    for name in names:
        path = os.path.join(sources, name + ".xml")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        text = re.sub(r"#  (#単位)", r"# \1", text)
        text = re.sub(r"\( (#単位[^#]*_[0-9]+#) ", r"(\1", text)
        text = re.sub(r'(#単位[^#]*_[0-9]+#) (<r sup="1">|\))', r"\1\2", text)
        # The spacing's unit one blank after it ("ctc 100 mm").
        text = re.sub(r"(#[^# ]*ス間隔#)  (#[^# ]*ス間隔単位#)", r"\1 \2", text)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


def main():
    form_folder, sources = forms.folders(sys.argv)
    forms.write_pages(form_folder, sources, PAGES, REPORT, TOOL)
    join_word_units(sources, [page.name for page in PAGES])
    # The table header is a Word page alone: the page forms place their
    # blocks by position instead.
    forms.write_template(sources, TABLE_HEADER, REPORT, TOOL)


if __name__ == "__main__":
    main()

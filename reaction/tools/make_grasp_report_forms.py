#!/usr/bin/env python3
"""Writes the GRASP report's page forms and Word template sources.

Both targets of the report show the same pages, so each page is described
once here, line by line, and written twice: as a page form
(data/HanData/Form/<page>.jfm, the report platform's XML) and as the readable
source of its Word template (data/HanData/form-src/<page>.xml, built into
HanData/Form/<page>.docx by platform/docx/tools/build_templates). Run it after
changing a page and commit what it writes:

    python3 reaction/tools/make_grasp_report_forms.py data/HanData

The items of a line are those of report_forms_common.py, which writes the
files. Here F(name) and SF(name) take what they are from the tables below: a
text or a number, their width, and whether Word numbers their placeholders
(a field the writer fills with an "All" setter becomes "#name_1#",
"#name_2#" ...; the others stand once as "#name#").
"""
import os
import re
import sys
from xml.sax.saxutils import escape

import report_forms_common as forms
from report_forms_common import FO as FormOnly
from report_forms_common import WO as WordOnly
from report_forms_common import GOTHIC, LEFT, RIGHT, Page, S, U, box, heading, write

# The fields the writer fills as texts; the others are numbers.
TEXT_FIELDS = {"地区名", "測線名", "備考", "RC受圧板", "ベースプレート", "下部敷板", "鉄筋径", "補鉄筋径", "D16",
               "Td名", "節", "節_1", "節_2", "節_3", "べき乗", "注記", "まとめ"}
# The verdicts: "比較n" the comparison sign, "判定n" OK or OUT.
VERDICTS = {f"{kind}{n}" for kind in ("比較", "判定") for n in range(1, 7)}
TEXT_FIELDS |= VERDICTS
# Texts and numbers that go to every numbered placeholder in Word.
WORD_ALL_TEXTS = {"鉄筋径", "Td名", "節", "べき乗"}
WORD_SINGLE_NUMBERS = {"RC_L", "RC_h", "BP_u", "BP_t", "Shikiita_辺長"}
# Word spells these with half-width signs.
WORD_NAMES = {"％": "%", "％／100": "%/100"}
# Field widths in bytes where the default does not fit.
FIELD_WIDTH = {"地区名": 44, "測線名": 44, "備考": 80, "RC受圧板": 20, "ベースプレート": 20, "下部敷板": 20,
               "鉄筋径": 6, "本数": 4, "補鉄筋径": 8, "D16": 12, "Td名": 3, "節": 2, "節_1": 2, "節_2": 2,
               "節_3": 2, "べき乗": 2, "％": 4, "注記": 84, "まとめ": 90}
FIELD_WIDTH.update({name: 2 if name.startswith("比較") else 4 for name in VERDICTS})
# Texts that may run over two rows of the page form.
FIELD_LINES = {"まとめ": 2}


def is_word_all(name):
    if name in TEXT_FIELDS:
        return name in WORD_ALL_TEXTS
    return name not in WORD_SINGLE_NUMBERS


class F(forms.F):
    def __init__(self, name):
        super().__init__(name, WORD_NAMES.get(name, name), "all" if is_word_all(name) else "one",
                         FIELD_WIDTH.get(name), name in TEXT_FIELDS, lines=FIELD_LINES.get(name, 1))


class SF(F):
    superscript = True


# ---------------------------------------------------------------------------
# The pages.

# The units: the page form has a unit-label field, which the page driver
# fills by the report's unit system; Word has a placeholder of the unit's
# kind ("#単位応力_1#"), which the Word writer fills the same way (the
# values stand in that system). By the unit's SI text: what Word writes
# before, the kind, what it writes after.
WORD_UNITS = {"kN/本": ("", "単位力字", "/本"), "(N/mm": ("", "単位応力", ""), "kN･m": ("", "単位モーメント字", ""),
              "kN": ("", "単位力字", ""), "mm": ("", "単位長", ""), "(mm": ("(", "単位長", ""),
              "N/mm": ("", "単位応力字", ""), "(kN/本)": ("", "単位力本", ""), "(kN/m": ("", "単位面圧", ""),
              "(kN/m)": ("", "単位線荷重", ""), "(kN･m)": ("(", "単位モーメント字", ")"), "(kN)": ("", "単位力", "")}


def UW(gravity, si):
    # The Word items first: on the page form the label keeps what follows
    # it (its exponent stays against it).
    before, kind, after = WORD_UNITS[si]
    items = [WordOnly(before)] if before else []
    items.append(WordOnly(forms.F(kind, kind, "all", None, True)))
    if after:
        items.append(WordOnly(after))
    # The label stands against its exponent or bracket: the shorter label of
    # the two unit systems leaves its blank before it, after the value.
    return items + [FormOnly(U(gravity, si, align="right"))]


STRESS = [*UW("（kgf／cm", "(N/mm"), S("2"), ")"]

# A stress checked against its allowable, each with its unit, and the
# verdict.
def check(label, value, allowable_label, allowable, verdict):
    unit = [*UW("kgf／cm", "N/mm"), S("2")]
    return [label + " ＝", F(value), *unit, F("比較" + str(verdict)), allowable_label + " ＝", F(allowable), *unit, "…",
            F("判定" + str(verdict))]


G100 = Page("G100", "ＧＲＡＳＰ受圧板　設計計算書（設計概要）", [
    ["地区名：", F("地区名")],
    ["測線名：", F("測線名")],
    ["備　考：", F("備考")],
    heading("１．設計条件"),
    ["設計アンカー力　Td ＝", F("Td"), *UW("tf／本", "kN/本")],
    heading("２．使用部材"),
    ["RC受圧板　", F("RC受圧板"), "辺長 B ＝", F("RC_L"), "mm　厚さ h ＝", F("RC_h"), "mm"],
    ["ベースプレート　", F("ベースプレート"), "辺長 b ＝", F("BP_u"), "mm　厚さ t ＝", F("BP_t"), "mm"],
    ["下部敷板　", F("下部敷板"), "辺長 D ＝", F("Shikiita_辺長"), "mm"],
    # Empty unless a member is a factory row of representative values.
    [F("注記")],
    heading("３．許容応力度"),
    # Each stress with its unit (a unit line above them is easily missed).
    ["コンクリートの設計基準強度　σck ＝", F("σck"), *STRESS],
    ["コンクリートの許容曲げ圧縮応力度　σca ＝", F("σca"), *STRESS],
    ["コンクリートの許容せん断応力度　τca ＝", F("τca"), *STRESS],
    ["コンクリートの許容付着応力度　τoa ＝", F("τoa"), *STRESS],
    ["鉄筋の許容引張応力度　σsa ＝", F("σsa"), *STRESS],
    ["鋼材の許容曲げ引張応力度　σsa1 ＝", F("σsa1"), *STRESS],
    ["鋼材の許容せん断応力度　τsa1 ＝", F("τsa1"), *STRESS],
    heading("４．断面力"),
    ["RC受圧板　Mmax ＝", F("MmaxRC"), *UW("tf・m", "kN･m"), "　Smax ＝", F("SmaxRC"), *UW("tf", "kN")],
    ["必要鉄筋量　As,req ＝", F("Asbar"), *UW("cm", "mm"), S("2")],
    ["ベースプレート　Mmax ＝", F("Mmaxsp"), *UW("tf・m", "kN･m"), "　Smax ＝", F("Smaxsp"), *UW("tf", "kN")],
    heading("５．応力度の照査"),
    ["主鉄筋　", F("鉄筋径"), "×", F("本数"), "本　As ＝", F("鉄筋量"), *UW("（cm", "(mm"), S("2"), ")"],
    # Only with stirrups, whose spacing the unit follows.
    [FormOnly(F("補鉄筋径")), FormOnly(F("補間隔")), FormOnly(U("（cm）", "(mm)"))],
    check("鉄筋の引張応力度　σs", "σs", "σsa", "σsa", 1),
    check("コンクリートの曲げ圧縮応力度　σc", "σc", "σca", "σca", 2),
    check("コンクリートのせん断応力度　τc", "τc", "τca", "τca", 3),
    check("コンクリートの付着応力度　τo", "τo", "τoa", "τoa", 4),
    check("ベースプレートの曲げ引張応力度　σs1", "σs1", "σsa1", "σsa1", 5),
    check("ベースプレートのせん断応力度　τs1", "τs1", "τsa1", "τsa1", 6),
    heading("６．照査結果"),
    [F("まとめ")],
])


def design_conditions(name, corrected):
    lines = [
        heading("１．設計条件"),
        heading("1.1　設計アンカー力"),
        ["設計アンカー力　Td ＝", F("Td"), *UW("（tf／本）", "(kN/本)")],
    ]
    if corrected:
        lines += [
            ["アンカー力の補正角　ζ ＝", F("ζ"), "°　φ ＝", F("φ"), "°"],
            ["補正後の設計アンカー力　Td' ＝", F("Tddash"), *UW("（tf／本）", "(kN/本)")],
        ]
    lines += [
        heading("1.2　部材寸法"),
        ["RC受圧板　", F("RC受圧板")],
        ["辺長　B ＝", F("L"), "m　　B/2 ＝", F("l"), "m"],
        ["張出し長　a1 ＝", F("n"), "m"],
        ["厚さ　h ＝", F("h"), "m　　かぶり　c ＝", F("c"), "m"],
        ["有効高　d ＝ h － c ", F("D16"), F("d"), "m"],
        ["ベースプレート　", F("ベースプレート")],
        ["辺長　b ＝", F("u"), "m　　b/2 ＝", F("m"), "m　　厚さ　t ＝", F("t"), "m"],
        ["下部敷板　", F("下部敷板")],
        ["辺長　D ＝", F("k"), "m　　D/2 ＝", F("i"), "m　　張出し長　a2 ＝", F("j"), "m"],
        ["RC受圧板の計算幅　B ＝", F("b"), "m"],
    ]
    return Page(name, "", lines)


G111_1 = design_conditions("G111_1", False)
G111_3 = design_conditions("G111_3", True)

G113 = Page("G113", "", [
    heading("1.3　許容応力度"),
    # Each stress with its unit (a unit line above them is easily missed).
    ["コンクリートの設計基準強度　σck ＝", F("σck"), *STRESS],
    ["コンクリートの許容曲げ圧縮応力度　σca ＝", F("σca"), *STRESS],
    ["コンクリートの許容せん断応力度　τca ＝", F("τca"), *STRESS],
    ["コンクリートの許容付着応力度　τoa ＝", F("τoa"), *STRESS],
    ["鉄筋の許容引張応力度　σsa ＝", F("σsa"), *STRESS],
    ["鋼材の許容曲げ引張応力度　σsa1 ＝", F("σsa1"), *STRESS],
    ["鋼材の許容せん断応力度　τsa1 ＝", F("τsa1"), *STRESS],
])

# The ground pressures are Td / A and Tt / A2 rounded up (as the check works
# them before they meet qa and qu), and say so beside their unit.
PRESSURE_ROUNDED_UP = [*UW("（tf／m", "(kN/m"), S("2"), "、端数切上げ)"]
PRESSURE = [*UW("（tf／m", "(kN/m"), S("2"), ")"]

G12 = Page("G12", "", [
    heading("２．地盤の支持力の照査"),
    ["RC受圧板　", F("RC受圧板"), "辺長　B ＝", F("L"), "m"],
    ["受圧面積　A ＝ B × B ＝", F("ARC"), "m", S("2")],
    ["設計アンカー力　", F("Td名"), "＝", F("Td"), *UW("（tf／本）", "(kN/本)")],
    ["地盤反力度　q ＝ ", F("Td名"), "／A ＝", F("Td"), "／", F("ARC"), "＝", F("q"), *PRESSURE_ROUNDED_UP],
    ["地盤の許容支持力度　qa ＝", F("qa"), *PRESSURE],
    ["q ＝", F("q"), F("比較1"), "qa ＝", F("RCqa"), *PRESSURE, "…", F("判定1")],
])

G131 = Page("G131", "", [
    heading([F("節"), "．RC受圧板の断面力"]),
    ["設計アンカー力　", F("Td名"), "＝", F("Td"), *UW("（tf／本）", "(kN/本)")],
    ["単位幅当りの荷重　w ＝ ", F("Td名"), "／B ＝", F("Td"), "／", F("L"), "＝", F("w"), *UW("（tf／m）", "(kN/m)")],
    ["張出し長　a1 ＝", F("n"), "m"],
    ["最大曲げモーメント　Mmax ＝ w・a1", S("2"), "／2 ＝", F("MmaxRC"), *UW("（tf・m）", "(kN･m)")],
    ["最大せん断力　Smax ＝ w・a1 ＝", F("SmaxRC"), *UW("（tf）", "(kN)")],
])

G15 = Page("G15", "", [
    heading([F("節_1"), "．ベースプレートの支持力の照査"]),
    ["ベースプレート　", F("ベースプレート"), "辺長　b ＝", F("u"), "m"],
    ["下部敷板　", F("下部敷板")],
    ["受圧面積　A2 ＝", F("Asp"), "m", S("2")],
    ["設計アンカー力　", F("Td名"), "＝", F("Td"), *UW("（tf／本）", "(kN/本)")],
    ["初期緊張力　Tt ＝ ", F("Td名"), "×", F("％"), "％ ＝", F("Td"), "×", F("％／100"), "＝", F("Tt"),
     *UW("（tf／本）", "(kN/本)")],
    ["地盤反力度　qt ＝ Tt／A2 ＝", F("qt"), *PRESSURE_ROUNDED_UP],
    ["地盤の極限支持力度　qu ＝", F("q20"), *PRESSURE],
    ["qt ＝", F("qt"), F("比較1"), "qu ＝", F("q20"), *PRESSURE, "…", F("判定1")],
    heading([F("節_2"), "．ベースプレートの照査"]),
    heading([F("節_3"), ".1　荷重"]),
    ["単位幅当りの荷重　wt ＝ qt × b ＝", F("wt"), *UW("（tf／m）", "(kN/m)")],
])

G162 = Page("G162", "", [
    heading([F("節_1"), ".2　断面力と応力度"]),
    ["最大曲げモーメント　Mmax ＝ wt・a2", S("2"), "／2 ＝", F("wt"), "×", F("j"), S("2"), "／2 ＝", F("Mmaxsp"),
     *UW("（tf・m）", "(kN･m)")],
    ["最大せん断力　Smax ＝ wt・a2 ＝", F("Smaxsp"), *UW("（tf）", "(kN)")],
    ["曲げ引張応力度　σs1 ＝ Mmax × 10", SF("べき乗"), "／(", F("u"), "×", F("t"), S("2"), "／6) ＝", F("σs1"),
     *STRESS],
    ["σs1 ＝", F("σs1"), *STRESS, F("比較1"), "σsa1 ＝", F("σsa1"), *STRESS, "…", F("判定1")],
    # Smax in kN (tf) over mm² (cm²): N/mm² (kgf/cm²) by 10³ in both systems.
    ["せん断応力度　τs1 ＝ Smax × 10", S("3"), "／(", F("u"), "×", F("t"), ") ＝", F("τs1"), *STRESS],
    ["τs1 ＝", F("τs1"), *STRESS, F("比較2"), "τsa1 ＝", F("τsa1"), *STRESS, "…", F("判定2")],
    heading([F("節_2"), "．照査のまとめ"]),
    [F("まとめ")],
])

PAGES = [G100, G111_1, G111_3, G113, G12, G131, G15, G162]


# ---------------------------------------------------------------------------
# Page forms.

def write_selection_form(folder):
    # The figures' boxes keep their drawings' proportions (800 x 560), so
    # that no band of a box is left empty; the members and the bars stand
    # side by side on the form's second page, which the report lays below
    # the first on its sheet.
    title = "受圧板選定書（ＧＲＡＳＰ）"
    half = (RIGHT - LEFT - 400) // 2
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Selection sheet of the GRASP report, written by reaction/tools/make_grasp_report_forms.py. -->',
           '<pageform version="1" paper="A4" orientation="portrait">',
           '  <page number="1">',
           f'    <text {box(LEFT, 0, RIGHT, 800)} font="{GOTHIC}" size="160" style="bold" align="center">'
           f'{escape(title)}</text>',
           f'    <text {box(LEFT, 1200, RIGHT, 1800)} font="{GOTHIC}" size="120" style="bold">構造概要図</text>',
           f'    <imagefield name="GRASP1" {box(LEFT, 2000, RIGHT, 2000 + (RIGHT - LEFT) * 7 // 10)}/>',
           '  </page>',
           '  <page number="2">',
           f'    <text {box(LEFT, 0, LEFT + half, 600)} font="{GOTHIC}" size="120" style="bold">部材構成図</text>',
           f'    <text {box(RIGHT - half, 0, RIGHT, 600)} font="{GOTHIC}" size="120" style="bold">配筋図</text>',
           f'    <imagefield name="GRASP21" {box(LEFT, 800, LEFT + half, 800 + half * 7 // 10)}/>',
           f'    <imagefield name="GRASP22" {box(RIGHT - half, 800, RIGHT, 800 + half * 7 // 10)}/>',
           '  </page>',
           '</pageform>']
    write(os.path.join(folder, "RNiji_GRASP.jfm"), out)


# ---------------------------------------------------------------------------
# Word template sources.

def write_selection_template(folder):
    # The figures travel inside the template (the page form has image fields
    # for them instead).
    figures = "../BMP/Report/"
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Selection sheet of the GRASP report, written by reaction/tools/make_grasp_report_forms.py. -->',
           '<template font="mincho" size="10.5">',
           '  <p align="center" size="16" bold="1" font="gothic" after="10">受圧板選定書（ＧＲＡＳＰ）</p>',
           '  <p font="gothic" bold="1" size="12" before="6" keep="1">構造概要図</p>',
           f'  <p align="center" keep="1"><img file="{figures}GRASP1.bmp" width="150"/></p>',
           # The members and the bars side by side under it, so that the
           # sheets take one page and no figure stands alone on one.
           '  <table widths="85,85" align="center" border="none">',
           '    <row><c><p font="gothic" bold="1" size="12" before="6">部材構成図</p></c>'
           '<c><p font="gothic" bold="1" size="12" before="6">配筋図</p></c></row>',
           f'    <row><c><p align="center"><img file="{figures}GRASP21.bmp" width="80"/></p></c>'
           f'<c><p align="center"><img file="{figures}GRASP22.bmp" width="80"/></p></c></row>',
           '  </table>',
           '</template>']
    write(os.path.join(folder, "RNiji_GRASP.xml"), out)


REPORT = "the GRASP report"
TOOL = "reaction/tools/make_grasp_report_forms.py"


def join_word_units(sources, names):
    """A unit placeholder stands against its brackets, its exponent and
    "/本" as the unit's text did."""
    for name in names:
        path = os.path.join(sources, name + ".xml")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        text = re.sub(r"#  (#単位)", r"# \1", text)
        text = re.sub(r"\( (#単位[^#]*_[0-9]+#)", r"(\1", text)
        text = re.sub(r'(#単位[^#]*_[0-9]+#) (<r sup="1">|\)|/)', r"\1\2", text)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


def main():
    form_folder, sources = forms.folders(sys.argv)
    write_selection_form(form_folder)
    write_selection_template(sources)
    forms.write_pages(form_folder, sources, PAGES, REPORT, TOOL)
    join_word_units(sources, [page.name for page in PAGES])


if __name__ == "__main__":
    main()

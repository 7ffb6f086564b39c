#!/usr/bin/env python3
"""Writes the page forms and Word template sources of the crib frame's
limit-state section check: the performance-check sheets N15S01 to N15S08
and the serviceability sheets N15S09 to N15S11.

Each page is described once here, line by line, and written twice: as a page
form (data/HanData/Form/<page>.jfm) and as the readable source of its Word
template (data/HanData/form-src/<page>.xml). Run it after changing a page and
commit what it writes:

    python3 reaction/tools/make_crib_report_forms_performance.py data/HanData

The page forms get the composed sentences whole (the writer builds them with
the frame material's name); the Word templates carry the sentences as fixed
text around the placeholder #Wakuzai#, which the Word writer fills with the
material's name alone. Blocks that the writer places lower on a sheet begin
at the top of their form: the writer gives their place on the sheet.
"""
import os
import sys

import report_forms_common as forms
from report_forms_common import FO, WO, Img, Keep, Page, S

REPORT = "the crib frame's limit-state section check"
TOOL = "reaction/tools/make_crib_report_forms_performance.py"


class F(forms.F):
    pass


class SF(forms.SF):
    pass


def T(name, width=None, lines=1, k="one"):
    """A text field."""
    return F(name, k=k, width=width, text=True, lines=lines)


def SOEJI(name):
    """A subscript field (the writer's subscript texts, three letters at
    most: "vcd")."""
    return forms.Sub(name, width=3, text=True)


def SYMBOL(name, width):
    """A symbol that a subscript field follows ("∴ε'" of "∴ε'cu"): against
    its right edge, so that the subscript stands close to it."""
    return F(name, k="one", width=width, text=True, align="right", tight=True)


H = forms.heading
# "節" holds the chapter number: full-width digits in the page form, plain
# digits in Word.
SETSU = T("節", 4)


# The chapter number in a heading: one full-width digit, the heading's text
# right after it.
HSETSU = T("節", 2)


def wide(text):
    """The page forms' full-width digits and point ("．１" for ".1")."""
    return "".join(chr(0xFF10 + int(c)) if c.isdigit() else "．" if c == "." else c for c in text)


def numbered(rest, placeholder="#節#"):
    """A section heading under the chapter number, in the headings' face as
    in the other chapters: "５．１　…" on the page forms, in Word the number
    and the section together ("5.1　…")."""
    return H([FO(HSETSU), FO(wide(rest)), WO(placeholder + rest)])

ELL = FO(T("エル", 2))
LONG = 94  # a text field across the sheet


def sentence(name, word_text, lines=2):
    """A line holding a composed sentence: the page form's field `name`, in
    Word the fixed text `word_text` (list of items) instead."""
    return [FO(T(name, LONG, lines))] + [WO(item) for item in word_text]


# The sheets are the whole section-check chapter: the first one opens it
# with the chapter's own heading, so that its sections 4.1, 4.2 … follow
# the chapter 4 they belong to (the number is set once; the page form
# repeats it in its copy, Word in the numbered placeholder).
# The height of the section's drawing (hundredths of a millimetre; the
# writer draws it 150 × 42 mm).
SECTION_FIGURE = 4300
# The height of the bending sheet's figure, drawn twice as wide as high.
BENDING_FIGURE = 5900

N15S01_1 = Page("N15S01_1", "", [
    H([FO(HSETSU), FO("．断面の性能照査"), WO("#節#.　断面の性能照査")]),
    numbered(".1　設計条件", "#節_1#"),
    H("(1) 断面"),
    ["梁幅 b ＝", F("b"), "mm　梁高 h ＝", F("h"), "mm　有効高 d ＝", F("d"), "mm"],
    ["箱抜き径 D1 ＝", F("D1"), "mm"],
    # The section with its bars, drawn from the case, in the room the sheet
    # leaves above the stirrups' block; Word shows the same drawing.
    Img("SectionFigure", "SectionFigure", SECTION_FIGURE, width=15000),
    H("(2) 枠材"),
    [FO(T("Title_fck", 60)), WO("#Wakuzai#の設計基準強度(圧縮強度の特性値)　"), "f'ck ＝", F("fck"), "N/mm", S("2")],
    [FO(T("Title_Ec", 60)), WO("#Wakuzai#のヤング係数　"), "Ec ＝", F("Ec"), "kN/mm", S("2")],
    H("(3) 軸方向鉄筋"),
    ["材質・呼び径", T("TekkinZaishitu", 24), "呼び名", T("Yobikei", 8)],
    ["径 φ ＝", F("Phai"), "mm　本数 n ＝", F("n"), "本　鉄筋量 As ＝", F("As"), "mm", S("2")],
    ["降伏強度の特性値 fyk ＝", F("fyk"), "N/mm", S("2"), "　ヤング係数 Es ＝", F("Es"), "kN/mm", S("2")],
    H("(4) せん断補強筋"),
    [T("StirrupComment", LONG)],
])

N15S01_2 = Page("N15S01_2", "", [
    ["材質・呼び径", T("TekkinZaishitu", 24), "呼び名", T("Yobikei", 8)],
    ["径 φw ＝", F("Phaiw"), "mm　本数 nw ＝", F("nw"), "本　間隔 s ＝", F("s"), "mm"],
    ["鉄筋量 Aw ＝", F("Aw"), "mm", S("2"), "　降伏強度の特性値 fwyk ＝", F("fwyk"), "N/mm", S("2")],
])

N15S01_3 = Page("N15S01_3", "", [
    H("(5) 鉄筋の配置"),
    ["配置長", ELL, "＝", F("HaitiLen"), "mm　かぶり c ＝", F("c"), "mm"],
    ["鉄筋の中心間隔 cs ＝", F("cs"), "mm　端部の距離 a ＝", F("a"), "mm"],
])

N15S02 = Page("N15S02", "", [
    numbered(".2　安全係数"),
    ["材料係数 γc（終局）＝", F("Gammac1"), "　γc（使用）＝", F("Gammac2"), "　γs（終局）＝", F("Gammas1")],
    ["部材係数 γb（曲げ耐力）＝", F("Gammab1")],
    [FO(T("Title_Gammab", 50)), WO("#Wakuzai#が負担するせん断耐力　"), "γb ＝", F("Gammab2")],
    ["せん断補強筋が負担するせん断耐力 γb ＝", F("Gammab3")],
    ["斜め圧縮破壊耐力 γb ＝", F("Gammab4"), "　せん断ひび割れ γb ＝", F("Gammab5")],
    ["構造解析係数 γa（終局）＝", F("Gammaa1"), "　γa（使用）＝", F("Gammaa2")],
    ["荷重係数 γf（終局）＝", F("Gammaf1"), "　γf（使用）＝", F("Gammaf2")],
    ["構造物係数 γi（終局）＝", F("Gammai1"), "　γi（使用）＝", F("Gammai2")],
    ["枠材：", FO(T("Wakuzai", 20)), WO("#Wakuzai#")],
])

N15S03 = Page("N15S03", "", [
    numbered(".3　設計断面力"),
    ["荷重係数 γf ＝", F("Gammaf1"), "（終局）", F("Gammaf2"), "（使用）"],
    ["構造解析係数 γa ＝", F("Gammaa1"), "（終局）", F("Gammaa2"), "（使用）"],
    H("終局限界状態"),
    ["M'd ＝", F("M1"), "kN･m　V'd ＝", F("V1"), "kN"],
    ["Md ＝", F("Md1"), "kN･m　Vd ＝", F("Vd1"), "kN"],
    H("使用限界状態"),
    ["M'd ＝", F("M2"), "kN･m　V'd ＝", F("V2"), "kN"],
    ["Md ＝", F("Md2"), "kN･m　Vd ＝", F("Vd2"), "kN"],
])

N15S04 = Page("N15S04", "", [
    numbered(".4　終局限界状態（曲げ）　最大引張鉄筋比"),
    sentence("Bun", ["軸方向引張鉄筋量があまりに多いと、断面破壊時に#Wakuzai#の圧縮破壊が先行し、ぜい性的な破壊を生じる場合がある。"
                     "そこで、引張鉄筋量の最大値を釣合鉄筋比の75％とし、引張鉄筋比がこれ以下となることを確認する。"], 3),
    ["f'ck ＝", F("fck"), "N/mm", S("2")],
    # Each limited value with the rule it comes from and the limit it is
    # held to, so that a checker can work it again from f'ck.
    ["α ＝ 0.88－0.004･f'ck ＝ 0.88－0.004×", F("fck", k="both"), "＝", F("AlphaCalc"), T("AlphaComent", 12)],
    ["α ＝", F("Alpha"), "（α は 0.68 を上限とする）"],
    [FO(T("Title_Ecu", 40))],
    [WO("#Wakuzai#の終局ひずみ　"), "ε'cu ＝ (155－f'ck)／30000 ＝ (155－", F("fck", k="both"), ")／30000 ＝", F("EcuCalc"), SYMBOL("E", 6),
     SOEJI("Soeji"), T("EcuAns", 10)],
    ["ε'cu ＝", F("Ecu"), "（0.0025 ≦ ε'cu ≦ 0.0035 とする）"],
    # The title as wide as the longest material's, so that the formula with
    # its values stays on the title's line.
    [FO(T("Title_fcd", 27)), WO("#Wakuzai#の設計圧縮強度　"), "f'cd ＝ f'ck／γc ＝", F("fck", k="both"), "／", F("GammaC"), "＝",
     F("fcd"), "N/mm", S("2")],
    ["fyd ＝ fyk／γs ＝", F("fyk"), "／", F("GammaS"), "＝", F("fyd"), "N/mm", S("2")],
    ["p ＝ As／(b･d) ＝", F("As"), "／(", F("b"), "×", F("d"), ") ＝", F("p")],
    ["Es ＝", F("Es"), "kN/mm", S("2"), "　pb ＝", F("pb"), "　0.75pb ＝", F("pb75")],
    ["p ＝", FO(F("p")), WO("p"), T("Fugou", 2), "0.75pb ＝", FO(F("pb75")), WO("0.75pb")],
    [T("Hantei", LONG)],
])

N15S05 = Page("N15S05", "", [
    H("終局限界状態（曲げ）　曲げ耐力"),
    WO(["#Wakuzai#の引張応力は無視する。"]),
    [FO(T("Bun1", LONG))],
    [FO(T("Bun2", LONG))],
    sentence("Bun3", ["等価応力ブロックとして計算する。"]),
    # The section, its strains and the stress block, drawn with the symbols
    # below (scripts/draw_crib_bending_figure.cpp), in its own proportions.
    Img("IMAGE", "IMAGE", BENDING_FIGURE + 100, width=2 * BENDING_FIGURE),
    # In Word the calculation holds together down to the verdict that the
    # writer sets below it, so that the verdict never opens a page alone.
    Keep(["ε'cu ＝", F("Ecu"), "　β ＝", F("Beta"), "　f'ck ＝", F("fck"), "N/mm", S("2")]),
    Keep(["k1 ＝ 1－0.003･f'ck ＝ 1－0.003×", F("fck", k="both"), "＝", F("k1Calc"), SYMBOL("k", 4), SOEJI("Soeji"),
          T("k1Ans", 8)]),
    Keep(["k1 ＝", F("k1"), "（k1 は 0.85 を上限とする）　k2 ＝", F("k2")]),
    Keep(["b ＝", F("b"), "mm　d ＝", F("d"), "mm　p ＝", F("p")]),
    Keep(["fyd ＝", F("fyd"), "N/mm", S("2"), "　f'cd ＝", F("fcd"), "N/mm", S("2"), "　γb ＝", F("Gammab")]),
    Keep(["Mu ＝", F("Mu"), "kN･m　Mud ＝ Mu／γb ＝", F("Mud"), "kN･m"]),
])

N15S05_OK = Page("N15S05_OK", "", [
    ["γi･Md／Mud ＝", F("Gammai"), "×", F("Md"), "／", F("Mud"), "＝", F("SyousaM"), T("Fugou", 2), "1.0　",
     T("Hantei", 4)],
])

N15S05_OUT = Page("N15S05_OUT", "", [
    ["引張鉄筋比が最大引張鉄筋比を超えるため、曲げ耐力は照査しない。　… OUT"],
])

N15S06 = Page("N15S06", "", [
    numbered(".5　終局限界状態（せん断）"),
    H(["(1) ", FO(T("Dai1", 40)), WO("#Wakuzai#が負担する設計せん断耐力")]),
    [FO(T("WakuZai", 80)), WO("#Wakuzai#が負担する設計せん断耐力 Vcd は、以下のように計算できる。")],
    [FO(T("Title_fvcd", 40)), WO("#Wakuzai#のせん断強度　"), "fvcd ＝ 0.20(f'cd)", S("1/3"), "＝", F("fvcdCalc"),
     SYMBOL("f", 4), SOEJI("Soeji"), T("fvcdAns", 8)],
    ["f'cd ＝", F("fcd"), "N/mm", S("2"), "　fvcd ＝", F("fvcd"), "N/mm", S("2")],
    ["βd ＝ (1000／d)", S("1/4"), "＝", F("BetadCalc"), SYMBOL("Bd", 4), SOEJI("Soejid"), T("BetadAns", 8),
     "　βd ＝", F("Betad")],
    ["βp ＝ (100p)", S("1/3"), "＝", F("BetapCalc"), SYMBOL("Bp", 4), SOEJI("Soejip"), T("BetapAns", 8),
     "　βp ＝", F("Betap")],
    ["p ＝", F("p"), "　γb ＝", F("Gammab"), "　b ＝", F("b"), "mm　d ＝", F("d"), "mm"],
    ["Vcd ＝ βd･βp･fvcd･b･d／γb ＝", F("Vcd"), "kN"],
])

N15S07_1True = Page("N15S07_1True", "", [
    H("(2) せん断補強筋が負担する設計せん断耐力"),
    ["fwyd ＝ fwyk／γs ＝", F("fwyk"), "／", F("GammaS"), "＝", F("fwyd"), "N/mm", S("2")],
    ["z ＝ d／1.15 ＝", F("d"), "／1.15 ＝", F("Z"), "mm"],
    ["Aw ＝", F("Aw"), "mm", S("2"), "　s ＝", F("s"), "mm　γb ＝", F("Gammab")],
    ["Vsd ＝ Aw･fwyd･z／s／γb ＝", F("Vsd"), "kN"],
])

N15S07_1False = Page("N15S07_1False", "", [
    H("(2) せん断補強筋が負担する設計せん断耐力"),
    ["せん断補強筋を配置しないので、Vsd ＝ 0 とする。"],
])

N15S07_2 = Page("N15S07_2", "", [
    H("(3) 設計せん断耐力"),
    [FO(T("Bun", LONG, 2)), WO("設計せん断耐力 Vyd は、#Wakuzai#が負担する設計せん断耐力に、せん断補強筋が負担する設計せん断耐力を合わせたものである。")],
    ["Vyd ＝ Vcd ＋ Vsd ＝", F("Vcd"), "＋", F("Vsd"), "＝", F("Vyd"), "kN"],
])

N15S08_1True = Page("N15S08_1True", "", [
    H(["(4) ", FO(T("Dai1", 48)), WO("#Wakuzai#腹部の設計斜め圧縮破壊耐力の検討")]),
    sentence("Bun", ["せん断補強筋が多量に配置されている場合には、せん断補強筋が降伏せずに、#Wakuzai#腹部の圧縮破壊によって、"
                     "ぜい性的な破壊に至る場合がある。そこで、この破壊を避けるために、設計せん断耐力が、"
                     "#Wakuzai#腹部の設計斜め圧縮破壊耐力以下となることを確認する。"], 3),
    [FO(T("Wakuzai", 80)), WO("#Wakuzai#腹部の設計斜め圧縮破壊耐力 Vwcd は、以下のように計算できる。")],
    [FO(T("Title_wcd", 40)), WO("#Wakuzai#腹部の設計斜め圧縮強度　"), "fwcd"],
    [FO(T("Title_fwcd", 40)), "fwcd ＝ 1.25(f'cd)", S("1/2"), "＝", F("fwcdCalc"), SYMBOL("f", 4),
     SOEJI("Soeji"), T("fwcdAns", 8)],
    ["f'cd ＝", F("fcd"), "N/mm", S("2"), "　fwcd ＝", F("fwcd"), "N/mm", S("2")],
    ["b ＝", F("b"), "mm　d ＝", F("d"), "mm　γb ＝", F("Gammab")],
    ["Vwcd ＝ fwcd･b･d／γb ＝", F("Vwcd"), "kN"],
    ["Vyd ＝", F("Vyd"), "kN", T("Fugou", 2), FO("Vwcd ＝"), FO(F("Vwcd")), FO("kN"), WO("Vwcd")],
    [T("Hantei", LONG)],
])

N15S08_1False = Page("N15S08_1False", "", [
    H(["(4) ", FO(T("Title", 48)), WO("#Wakuzai#腹部の設計斜め圧縮破壊耐力の検討")]),
    [FO(T("Bun", LONG)), WO("せん断補強筋を配置しないので、この検討は省略する。")],
])

N15S08_OK = Page("N15S08_OK", "", [
    H("(5) 照査"),
    ["γi･Vd／Vyd ＝", F("Gammai"), "×", F("Vd"), "／", F("Vyd"), "＝", F("SyousaV"), T("Fugou", 2), "1.0　",
     T("Hantei", 4)],
])

N15S08_OUT = Page("N15S08_OUT", "", [
    ["腹部の斜め圧縮破壊が先行するため、せん断耐力は照査しない。　… OUT"],
])

N15S09 = Page("N15S09", "", [
    numbered(".6　使用限界状態（曲げひび割れ幅）"),
    H("(1) 許容ひび割れ幅"),
    [FO(T("Title_wa", LONG, 2)), WO("引張鉄筋のかぶり c ＝"), WO(F("c")), WO("mm"), WO(T("waComent", 60))],
    ["wa ＝", F("Keisuu"), "×", FO(F("c")), WO("c"), "＝", F("wa"), "mm"],
    H("(2) 鉄筋応力度の増加量"),
    [FO(T("BunSigmase", LONG, 2)), WO("鉄筋位置の#Wakuzai#の応力度が0の状態からの鉄筋応力度の増加量は、鉄筋の引張応力度となる。")],
    ["p ＝", F("p"), "　Es ＝", F("Es"), "kN/mm", S("2"), "　Ec ＝", F("Ec"), "kN/mm", S("2")],
    ["n' ＝ Es／Ec ＝", F("nDash"), "　k ＝", F("k"), "　j ＝", F("j")],
    ["Md ＝", F("Md"), "kN･m　As ＝", F("As"), "mm", S("2"), "　d ＝", F("d"), "mm"],
    ["σse ＝ Md／(As･j･d) ＝", F("Sigmase"), "N/mm", S("2")],
])

N15S10 = Page("N15S10", "", [
    H("(3) 曲げひび割れ幅"),
    ["k1 ＝", F("k1"), "（鉄筋の表面形状がひび割れ幅に及ぼす影響を表す係数）"],
    ["k2 ＝", F("k2"), FO("　"), FO(T("Title_k2", 60)), WO("（#Wakuzai#の品質がひび割れ幅に及ぼす影響を表す係数）")],
    # The calculation has no term for the layers of tension bars: the
    # frame's bars lie in one layer, for which the factor is 1.
    ["k3 ＝ 5(n＋2)／(7n＋8) ＝ 5×(1＋2)／(7×1＋8) ＝ 1.0"],
    ["（引張鉄筋の段数の影響を表す係数。引張鉄筋は 1 段 n ＝ 1）"],
    ["ε'csd ＝", F("Ecsd"), "×10", S("-6"), WO("（#Wakuzai#の収縮等によるひび割れ幅の増加を考慮するための数値）")],
    [FO(T("Title_Ecsd", LONG))],
    ["Es ＝", F("Es"), "kN/mm", S("2"), "　σse ＝", F("Sigmase"), "N/mm", S("2")],
    ["c ＝", F("c"), "mm　cs ＝", F("cs"), "mm　φ ＝", F("Phai"), "mm"],
    ["w ＝ 1.1･k1･k2･k3･{4c＋0.7(cs－φ)}･(σse／Es＋ε'csd) ＝", F("w"), "mm"],
    ["γi･w／wa ＝", F("Gammai"), "×", FO(F("w")), WO("w"), "／", F("wa"), "＝", F("Syousaw"), T("Fugou", 2), "1.0　",
     T("Hantei", 4)],
])

N15S11 = Page("N15S11", "", [
    numbered(".7　使用限界状態（せん断ひび割れ）"),
    H(["(1) ", FO(T("Dai1", 40)), WO("#Wakuzai#が負担する設計せん断耐力")]),
    [FO(T("Title_Vcd", 80)), WO("#Wakuzai#が負担する設計せん断耐力 Vcd は、以下のように計算できる。")],
    # The material's titles as wide as the longest ("コンクリートの設計圧縮強度"),
    # so that each formula and its value stay on the title's line.
    [FO(T("Title_fcd", 27)), WO("#Wakuzai#の設計圧縮強度　"), "f'cd ＝ f'ck／γc ＝", F("fck"), "／", F("Gammac"), "＝", F("fcd"),
     "N/mm", S("2")],
    [FO(T("Title_fvcd", 27)), WO("#Wakuzai#のせん断強度　"), "fvcd ＝ 0.20(f'cd)", S("1/3"), "＝", F("fvcdCalc"), SYMBOL("f", 4),
     SOEJI("Soeji"), T("fvcdAns", 8)],
    ["fvcd ＝", F("fvcd"), "N/mm", S("2"), "　βd ＝", FO(F("Betad")), WO(F("betad")), "　βp ＝", FO(F("Betap")),
     WO(F("betap"))],
    ["b ＝", F("b"), "mm　d ＝", F("d"), "mm　γb ＝", F("Gammab")],
    ["Vcd ＝ βd･βp･fvcd･b･d／γb ＝", F("Vcd"), "kN"],
])

N15S11_Con = Page("N15S11_Con", "", [
    ["（コンクリートの設計せん断強度を用いる）"],
])

N15S11_Mor = Page("N15S11_Mor", "", [
    ["（モルタルの設計せん断強度を用いる）"],
])

N15S11_VHantei = Page("N15S11_VHantei", "", [
    ["Vd ＝", F("Vd"), "kN", T("Fugou", 2), "0.7Vcd ＝ 0.7×", F("Vcd"), "＝", F("7Vcd"), "kN"],
    # The verdict goes on the sentence ("…の検討が必要である。").
    ["よって、せん断ひび割れの検討", FO(T("Hantei1", 16)), WO(forms.F("Hantei", width=16, text=True, joined=True))],
])

N15S11_True = Page("N15S11_True", "", [
    H("(2) せん断補強筋の応力度"),
    ["Vd ＝", F("Vd"), "kN　z ＝", F("z"), "mm　Vcd ＝", F("Vcd"), "kN"],
    ["Aw ＝", F("Aw"), "mm", S("2"), "　s ＝", F("s"), "mm　σa ＝", F("Sigmaa"), "N/mm", S("2")],
    # The stress from the values above put into its formula (kN to N).
    ["σwpd ＝ (Vd－Vcd)×10", S("3"), "･s／(Aw･z)"],
    ["＝ (", F("Vd", k="both"), "－", F("Vcd", k="both"), ")×10", S("3"), "×", F("s", k="both"), "／(",
     F("Aw", k="both"), "×", F("z", k="both"), ")"],
    ["＝", F("Sigmawpd"), "N/mm", S("2")],
    ["γi･σwpd／σa ＝", F("Gammai"), "×", FO(F("Sigmawpd")), WO("σwpd"), "／", FO(F("Sigmaa")), WO("σa"), "＝", F("SyousaSigma"), T("Fugou", 2),
     "1.0　", T("Hantei", 4)],
])

N15S11_False = Page("N15S11_False", "", [
    ["せん断補強筋を配置しないので、せん断ひび割れの検討は行わない。"],
])

PAGES = [N15S01_1, N15S01_2, N15S01_3, N15S02, N15S03, N15S04, N15S05, N15S05_OK, N15S05_OUT, N15S06,
         N15S07_1True, N15S07_1False, N15S07_2, N15S08_1True, N15S08_1False, N15S08_OK, N15S08_OUT, N15S09,
         N15S10, N15S11, N15S11_Con, N15S11_Mor, N15S11_VHantei, N15S11_True, N15S11_False]


def number_repeated_material(sources):
    """The Word writer puts the material's name into the first "#Wakuzai#"
    of a template and into every numbered one: a template naming the
    material again numbers its further places ("#Wakuzai_1#" ...)."""
    for page in PAGES:
        path = os.path.join(sources, page.name + ".xml")
        with open(path, encoding="utf-8") as f:
            parts = f.read().split("#Wakuzai#")
        text = parts[0]
        for n, part in enumerate(parts[1:]):
            text += ("#Wakuzai#" if n == 0 else f"#Wakuzai_{n}#") + part
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


def main():
    form_folder, sources = forms.folders(sys.argv)
    forms.write_pages(form_folder, sources, PAGES, REPORT, TOOL)
    number_repeated_material(sources)


if __name__ == "__main__":
    main()

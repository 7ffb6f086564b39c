"""The tendon's allowable tensile force (its heading; the lines of the check
are "文" pages), and the body lengths of the wedge anchor and the RSI anchor.

The wording follows the printed report's forms of the same chapters
(platform/reports/tools/anchor_forms/tendon.py and bond.py). The wedge and
RSI pages are one template for both unit systems: their values come filled
with their units where the unit differs ("(mm)", "(cm)", "(m)").
"""
from .base import Doc, template, text

HEAD = dict(size=12, bold=True, keep=True, before=6, after=3)
SUB = dict(size=11, bold=True, keep=True, before=4, after=2)
ITEM = dict(indent=5, keep=True, before=3)
LINE = dict(indent=10)
NOTE = dict(indent=15, size=9.5)


def sub(s):
    """A subscript run (the a of la, the sa of lsa ...)."""
    return f'<r sub="1">{text(s)}</r>'


def ell(rest):
    """The length symbol l with its subscript, e.g. ell("a1") for la1."""
    return "l" + sub(rest)


@template("共通I")
def tendon_heading():
    d = Doc("Heading of the tendon's allowable tensile force: the tendon kind and its specification. "
            "The check follows as lines of text.")
    d.p("#IND#　テンドンの許容引張力", **HEAD)
    d.p("テンドン種類　：　#テンドン種類#", indent=5)
    d.p("テンドン規格　：　#テンドン規格#", indent=5, after=4)
    return d


@template("KUSABI_La")
def wedge_body_length():
    d = Doc("Wedge anchor: the restraint length la from the skin friction (la1) and from the unconfined "
            "compressive strength (la2), la rounded to 0.2 m within 1.0 m to 3.0 m, the embedded length hr "
            "and the anchor body length La = la + hr.")
    d.p("#節1#　アンカー体長の算出（くさび型アンカー）", **HEAD)
    d.p("#節2#　アンカー体拘束具長（" + ell("a") + "）の算出", **SUB)
    d.p("(1) 周面摩擦抵抗から求まる拘束具長", **ITEM)
    # la1 and la2 are worked in kN and N/mm² in both unit systems; a
    # gravitational case's own values are noted ("#換算#", empty in SI).
    d.p("周面摩擦抵抗　τ = #τ# (N/mm²)　　　一軸圧縮強度　q" + sub("u") + " = 10 × τ = #qu# (N/mm²)", **LINE)
    d.p("拘束圧係数　k = #k#　#kShiki1#" + '<r sub="1">#kShiki2#</r>' + "#kShiki3#", **LINE)
    d.p("拘束圧　q = r × k = #r# × k = #q#", **LINE)
    d.p("拘束具の周面摩擦抵抗　τ" + sub("w") + " = q / a / 100 = #τw# (N/mm²)　　（a = #a#）", **LINE)
    d.p("安全率　Fs = #Fs#　　　削孔径　dA = #dA# (mm)　　　設計アンカー力　Td = #Td# (kN)", **LINE)
    d.p("#換算#", indent=10, size=9)
    d.p(ell("a1") + " = 1000 × Td × Fs / (τ" + sub("w") + " × dA × π)", **LINE)
    d.p("= 1000 × #Td_1# × #Fs_1# / (#τw_1# × #dA_1# × π)", indent=15)
    d.p("= #Res_la1#", indent=15)
    d.p("(2) 一軸圧縮強度から求まる拘束具長", **ITEM)
    d.p(ell("a2") + " = 1000 × Td × 3 / (q" + sub("u") + " × dA × π)", **LINE)
    d.p("= 1000 × #Td_2# × 3 / (#qu_1# × #dA_2# × π)", indent=15)
    d.p("= #Res_la2#", indent=15)
    d.p("#節3#　拘束具長の決定とアンカー体長（La）", **SUB)
    d.p(ell("a") + " = max(" + ell("a1") + " , " + ell("a2") + ") = max(#la1# , #la2#) = #Res_Max#", **LINE)
    d.p("#laComment#", **LINE)
    d.p("拘束具埋設区間長（hr）", **ITEM)
    d.p("#Res_hr#", **LINE)
    d.p("アンカー体長（La）", **ITEM)
    d.p("#Res_La#", **LINE)
    return d


@template("RSI_La")
def rsi_body_length():
    d = Doc("RSI anchor: the bond lengths of the tendon (lsa) and of the injection pipe (lsa') in the grout, "
            "the bond length la from the ground's skin friction raised by repeated injection, their largest "
            "and the anchor body length La.")
    d.p("#節1#　アンカー体長の算出（RSI）", **HEAD)
    d.p("#節2#　テンドン及び注入管とグラウトの付着長", **SUB)
    d.p("(1) テンドンとグラウトの付着長", **ITEM)
    # lsa and lsa' are worked in kN and N/mm² in both unit systems (a
    # gravitational case's own values noted in "#換算#", empty in SI); la in
    # the case's own units, whose texts the section fills.
    d.p(ell("sa") + " = 1000 × Td / (U × τb)", **LINE)
    d.p("= 1000 × #Td# / (#U# × #τb#)", indent=15)
    d.p("= #Res_lsa#", indent=15)
    d.p("ここに　Td：設計アンカー力 (kN)　　U：テンドンの周長 #U_2# (mm)　　τb：テンドンの許容付着応力度 #τb_2# (N/mm²)",
        **NOTE)
    d.p("#換算#", **NOTE)
    d.p("(2) 注入管とグラウトの付着長", **ITEM)
    d.p(ell("sa'") + " = 1000 × Td / (dt × π × τ" + sub("ta") + ")", **LINE)
    d.p("= 1000 × #Td_2# / (#dt_2# × π × #τta_2#)", indent=15)
    d.p("= #Res_lsaDash#", indent=15)
    d.p("ここに　dt：注入管の内径 #dt# (mm)　　τ" + sub("ta") + "：注入管とグラウトの許容付着応力度 #τta# (N/mm²)",
        **NOTE)
    d.p("#節3#　地盤とグラウトの周面摩擦から求まる定着長", **SUB)
    d.p("τ = τ" + sub("R") + " × (地盤の周面摩擦抵抗) = #τR_2# × #周面摩擦抵抗# = #τ# (#応力単位_4#)", **LINE)
    d.p(ell("a") + " = 1000 × Td × Fs / (π × dA × τ)", **LINE)
    d.p("= 1000 × #Td_3# × #Fs_2# / (π × #dA_2# × #τ_2#)", indent=15)
    d.p("= #Res_la#", indent=15)
    d.p("ここに　Td：設計アンカー力 (#力単位_3#)　　Fs：安全率 #Fs#　　dA：削孔径 #dA# (#長さ単位_3#)", **NOTE)
    d.p("τ：地盤とグラウトの周面摩擦抵抗 (#応力単位_3#)　　τ" + sub("R") + "：繰返し注入による周面摩擦の増加率 #τR#",
        **NOTE)
    # The decision is a subsection of its own, as the lengths it takes are.
    d.p("#節4#　アンカー体長の決定", **SUB)
    d.p("La = max(" + ell("sa") + " , " + ell("sa'") + " , " + ell("a") + ") = max(#Res_Maxla#) = #Res_Max#",
        **LINE)
    d.p("#KekkaLa#", **LINE)
    return d

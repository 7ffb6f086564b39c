"""The anchor body length sections: the headings, the ground-bond formula of
each formula form (0 when the calculation left the form unset), the decision
sentences, the load-bearing body pages of KTB and SuperMC, and the anchor
length by row (heading and the table of one page).

The formula templates come in both unit systems: la comes in whole
centimetres under gravitational units (Td in tf, D in cm, tau in kgf/cm2)
and in whole millimetres in SI (kN, mm, N/mm2); the report writes that unit
into "#Res#". The same formula holds in both systems.
"""
from .base import Doc, both, template, text

GOTHIC = "gothic"

# Units by unit system: Td, D, tau.
UNITS = {
    0: ("tf/本", "cm", 'kgf/cm<r sup="1">2</r>'),
    1: ("kN/本", "mm", 'N/mm<r sup="1">2</r>'),
}


def td_key(si):
    return "#Td_SI#" if si else "#Td#"


@template("共通Q")
def heading():
    d = Doc("body length: a numbered heading of the section")
    d.p(f'<r font="{GOTHIC}" bold="1">#No#</r>　<r font="{GOTHIC}" bold="1">#TITLE1#</r>', before=6, after=3,
        keep=True)
    return d


# (symbolic formula, values put in before the denominator, legend of the
# symbols with their unit slots, note)
FORMULAS = {
    1: ("1000・Td・Fs ／ (π・dA・τ)", "1000×{td}×#Fs#",
        "Td：設計アンカー力 ({t})　Fs：安全率　dA：削孔径 ({d})　τ：グラウトと地盤の周面摩擦抵抗 ({s})", None),
    2: ("1000・Td ／ (π・dA・τa)", "1000×{td}",
        "Td：設計アンカー力 ({t})　dA：削孔径 ({d})　τa：グラウトと地盤の許容摩擦応力度 ({s})", None),
    3: ("5・1000・Td ／ (3・π・dA・τa)", "5×1000×{td}",
        "Td：設計アンカー力 ({t})　dA：削孔径 ({d})　τa：グラウトと地盤の許容摩擦応力度 ({s})",
        "（アンカー体長が 3 m を超えるため、3 m を超える部分の摩擦抵抗を 60 % として求める。）"),
}


def formula(n):
    def build(si):
        t, d_unit, s_unit = UNITS[si]
        symbolic, numerator, legend, note = FORMULAS[n]
        unit = "mm" if si else "cm"
        doc = Doc(f"body length: ground-bond length la, formula form {n}")
        doc.p("#TITLE2#", indent=5, after=3, keep=True)
        if n == 3:
            # The deduction of 2 m in the length unit la comes in.
            doc.p("la = " + text(symbolic) + "#minus#", indent=15, keep=True)
            doc.p("　 = " + numerator.format(td=td_key(si)) + " ／ (#分母#)#Res#", indent=15, keep=True)
        else:
            doc.p("la = " + text(symbolic), indent=15, keep=True)
            doc.p("　 = " + numerator.format(td=td_key(si)) + " ／ (#分母#) = #Res#", indent=15, keep=True)
        doc.p("ここに、la：グラウトと地盤の摩擦から求まるアンカー体長 (" + unit + ")", indent=10, size=9)
        doc.p(legend.format(t=t, d=d_unit, s=s_unit), indent=20, size=9, after=3 if note is None else 0)
        if note:
            doc.p(text(note), indent=10, size=9, after=3)
        return doc
    return build


for _n in FORMULAS:
    both(f"共通Q-{_n}")(formula(_n))


@both("共通Q-0")
def formula_unset(si):
    # A formula form the calculation did not set: Td and the result only.
    t = UNITS[si][0]
    doc = Doc("body length: ground-bond length la without a formula form")
    doc.p("#TITLE2#", indent=5, after=3, keep=True)
    doc.p(f"設計アンカー力　Td = {td_key(si)} ({t})", indent=15, keep=True)
    doc.p("la = #Res#", indent=15, after=3)
    return doc


@template("文l")
def decision():
    d = Doc("body length: the decision sentence")
    d.p("#文#", indent=5, after=3)
    return d


@template("文l2")
def decision_compared():
    # The tendon bond length and the ground bond length compared; the body
    # length is the larger of the two.
    d = Doc("body length: the two lengths compared, then the decision sentence")
    d.p("lsa = #lsa# m#符号#la = #la# m", indent=15, keep=True)
    d.p("（アンカー体長はテンドンの付着長 lsa と地盤の摩擦から求まる長さ la の大きい方とする）", indent=10, size=9,
        keep=True)
    d.p("#文#", indent=5, after=3)
    return d


@template("KTB6")
def unit_lengths():
    # lab = La / n with the values of the row, and what the symbols mean.
    d = Doc("KTB, SuperMC: anchor body length per load-bearing body")
    d.p("　耐荷体1個当りのアンカー体長(lab)は、アンカー体長(La)を耐荷体配置数(n)で除して求める。", before=3,
        keep=True)
    d.p("#エル#ab = La ／ n = #La# ／ #n# = #lab# (m)", indent=15, keep=True)
    d.p("La ：アンカー体長 (m)", indent=25, size=9, keep=True)
    d.p("n  ：耐荷体配置数 (個)", indent=25, size=9, keep=True)
    d.p("lab：耐荷体1個当りのアンカー体長 (m)", indent=25, size=9, after=3)
    return d


@template("KTB7")
def unit_limits():
    # The limits of lab and the way out: a longer La (with its formula) or
    # another tendon.
    d = Doc("KTB, SuperMC: lab outside its limits")
    d.p("　#文1#", keep=True)
    d.p("#範囲#", indent=15, keep=True)
    d.p("#文2#", keep=True)
    d.p("　#文3#", keep=True)
    d.p("#式1#", indent=15, keep=True)
    d.p("#式2#", indent=15, after=3)
    return d


@template("地すべり11")
def free_length_heading():
    d = Doc("anchor length: heading")
    d.p(f'<r font="{GOTHIC}" bold="1" size="12">#IND#　アンカー長</r>', before=6, after=3, keep=True)
    return d


@template("地すべり11-0")
def free_length_table():
    # One page of the lengths by row: table 1 its caption, table 2 the lines
    # (three heading rows, the lines from row 4 on), then the total of the
    # anchor lengths.
    d = Doc("anchor length: one page of the table of lengths by row")
    d.table([125], [[("表　各段のアンカー長 (L = La + Lf)", {"align": "center"})]], align="center", border="none")
    head = {"align": "center", "shade": "F2F2F2"}
    d.table([20, 35, 35, 35], [
        ("row", {"header": True}, [("段", head), ("自由長", head), ("アンカー体長", head), ("アンカー長", head)]),
        ("row", {"header": True}, [("", head), ("Lf", head), ("La", head), ("L", head)]),
        ("row", {"header": True}, [("", head), ("(m)", head), ("(m)", head), ("(m)", head)]),
        [("#段#", {"align": "center"}), ("#Lf#", {"align": "right"}), ("#La#", {"align": "right"}),
         ("#L#", {"align": "right"})],
    ], align="center", size=9, border="single", line=6)
    d.p("アンカー長の合計　ΣL (m)：#Total#", align="right", after=3)
    return d

#!/usr/bin/env python3
"""Writes the page forms of the crib-frame report's closing check chapters:
the rebar stresses of a section (N152_*, N153_1, the shear and bond pages
N15X_1 .. N15X_4, the stirrup pages N15y_1, N15y_2), the bearing stress under
the bearing plate (N171_*, N172_*, N173), the anchor plate (N191_1, N191_2,
N191_KTB*, N191_SSLAncPlate2 .. 4) and the rebar joints (NTugite,
NTugiteSeinou1 .. 6). Run it after changing a page and commit what it writes:

    python3 reaction/tools/make_crib_report_forms_plates.py data/HanData

The items of a line are those of report_forms_common.py. Only the page forms
are written here: the Word templates of the same pages belong to the Word
chapters' tool. Fields the writer fills by their numbered names (u_1, a_11
...) are listed with those names; a page that the report draws below another
on one sheet without a position of its own begins lower (`start`); one the
report places by its position begins at the top of its form.
"""
import sys

import report_forms_common as forms
from report_forms_common import Img, Page, S, U

TEXTS = {"枠1", "節", "節_2", "引張鉄筋径", "圧縮鉄筋径", "鉄筋径", "べき乗", "比較1", "判定1", "比較2", "判定2",
         "Mmax名", "Titleσc", "Titleτc", "Titleτo", "TitleSc", "段", "Titleσck", "TitleA", "Kigou", "Td名", "tdash",
         "FugouTau", "HanteiTau", "FugouSigma", "HanteiSigma", "HankeiHoukou", "EnsyuHoukou", "判定", "Bunshi",
         "Titleτoa", "TekkinName", "StirrupName", "f", "Soeji", "fbod_Ans", "Titlefck", "TitleGammac", "Titlefbod"}
WIDTH = {"枠1": 12, "節": 2, "節_2": 2, "比較1": 2, "比較2": 2, "判定1": 4, "判定2": 4, "べき乗": 2, "Mmax名": 6,
         "Titleσc": 40, "Titleτc": 40, "Titleτo": 44, "TitleSc": 44, "Titleσck": 40, "TitleA": 36, "Kigou": 4,
         "Td名": 4, "tdash": 56, "HankeiHoukou": 124, "EnsyuHoukou": 124, "Bunshi": 24, "Titleτoa": 48,
         "Titlefck": 40, "TitleGammac": 40, "Titlefbod": 40, "f": 4, "Soeji": 4, "fbod_Ans": 8, "判定": 2,
         "段": 2, "FugouTau": 2, "FugouSigma": 2, "HanteiTau": 4, "HanteiSigma": 4}


# The long sentences print smaller to stay on one row.
SMALL = {"HankeiHoukou", "EnsyuHoukou"}


def F(name):
    return forms.F(name, width=WIDTH.get(name), text=name in TEXTS, size=80 if name in SMALL else forms.SIZE)


def CM(name):
    """The size in cm beside a size in mm, a text the driver writes."""
    return forms.F(name, width=12, text=True)


def SF(name):
    field = forms.SF(name, width=WIDTH.get(name, 2), text=True)
    return field


STRESS = [U("（kgf／cm", "(N/mm"), S("2"), ")"]


def chapter(text):
    """A heading numbered by the chapter counter ("５．断面の照査")."""
    return [F("節"), text]


# ---------------------------------------------------------------------------
# Rebar stresses.

N152_1 = Page("N152_1", "", [
    chapter("．断面の照査（単鉄筋）"), [F("枠1")],
    ["部材幅 b ＝", F("b"), "mm　部材高 h ＝", F("h"), "mm　有効高 d ＝", F("d"), "mm"],
    ["引張鉄筋", F("引張鉄筋径"), "×", F("引張本数"), "本　As ＝", F("As")],
    ["鉄筋 1 本の断面積 as ＝", F("引張as")],
    ["鉄筋比 p ＝", F("p"), "　k ＝", F("k"), "　j ＝", F("j"), "　m ＝", F("m")],
])

N152_3 = Page("N152_3", "", [
    chapter("．１　曲げ応力度の照査"),
    ["b ＝", F("b"), "mm　d ＝", F("d"), "mm　As ＝", F("As"), U("（cm", "(mm"), S("2"), ")"],
    ["j ＝", F("j"), "　m ＝", F("m"), "　", F("Mmax名"), "＝", F("Mmax"), "×10", SF("べき乗")],
    ["鉄筋の引張応力度 σs ＝", F("σs"), *STRESS, F("比較1"), "σsa ＝", F("σsa"), *STRESS, F("判定1")],
    [F("Titleσc")],
    ["σc ＝", F("σc"), *STRESS, F("比較2"), "σca ＝", F("σca"), *STRESS, F("判定2")],
    ["長さの単位", U("（cm）", "(mm)")],
])

N152_2 = Page("N152_2", "", [
    chapter("．断面の照査（複鉄筋）"), [F("枠1")],
    ["b ＝", F("b"), "mm　h ＝", F("h"), "mm　d ＝", F("d"), "mm　d' ＝", F("ddash"), "mm"],
    ["圧縮鉄筋", F("圧縮鉄筋径"), "×", F("圧縮本数"), "本　As' ＝", F("Asdash"), "　as ＝", F("圧縮as")],
    ["引張鉄筋", F("引張鉄筋径"), "×", F("引張本数"), "本　As ＝", F("As"), "　as ＝", F("引張as")],
    ["As'／As ＝", F("比率"), "　p' ＝", F("pdash"), "　p ＝", F("p")],
    ["k ＝", F("k"), "　j ＝", F("j"), "　x ＝", F("x"), U("（cm）", "(mm)")],
    ["面積の単位", U("（cm", "(mm"), S("2"), ")"],
])

N153_1 = Page("N153_1", "", [
    chapter("．１　曲げ応力度の照査"),
    [F("Titleσc")],
    ["b ＝", F("b"), "　d ＝", F("d"), "　d' ＝", F("ddash"), "　", F("Mmax名"), "＝", F("Mmax"), "×10",
     SF("べき乗")],
    ["p ＝", F("p"), "　p' ＝", F("pdash"), "　k ＝", F("k"), "　j ＝", F("j")],
    ["σc ＝", F("σc"), *STRESS, F("比較1"), "σca ＝", F("σca"), *STRESS, F("判定1")],
    ["圧縮鉄筋の応力度 σs' ＝", F("σsdash"), *STRESS],
    ["引張鉄筋の応力度 σs ＝", F("σs"), *STRESS, F("比較2"), "σsa ＝", F("σsa"), *STRESS, F("判定2")],
])


def shear_page(name):
    return Page(name, "", [
        chapter("．２　せん断応力度および付着応力度の照査"),
        [F("Titleτc")],
        ["b ＝", F("b"), "　d ＝", F("d"), "　Smax ＝", F("Smax"), "×10", SF("べき乗"), "　j ＝", F("j")],
        ["τc ＝", F("τc"), *STRESS, F("比較1"), "τca ＝", F("τca"), *STRESS, F("判定1")],
        [F("Titleτo")],
        ["U ＝", F("U"), "　本数 ＝", F("本数")],
        ["τo ＝", F("τo"), *STRESS, F("比較2"), "τoa ＝", F("τoa"), *STRESS, F("判定2")],
    ])


def stirrup_page(name):
    return Page(name, "", [
        chapter("．") + [F("段"), "　スターラップの照査"],
        [F("TitleSc")],
        ["b ＝", F("b"), "　d ＝", F("d"), "　τca ＝", F("τca"), *STRESS, "　j ＝", F("j")],
        ["Sc ＝", F("Sc"), U("（kgf）", "(N)"), "　Smax ＝", F("Smax"), "×10", SF("べき乗")],
        ["Sv ＝", F("Sv"), "　間隔 s ＝", F("Sp"), U("cm", "mm")],
        ["σsa ＝", F("σsa"), *STRESS, "　必要量 asbar ＝", F("asbar"), U("（cm", "(mm"), S("2"), ")"],
        ["スターラップ", F("鉄筋径"), "　as ＝", F("as"), "×", F("本数"), "本　As ＝", F("As")],
        ["As　", F("比較1"), "asbar　", F("判定1")],
    ])


# ---------------------------------------------------------------------------
# Bearing stress.

def bearing_171(name):
    # Each copy of a size stands where the text says what it is used for,
    # never as a bare number beside the first.
    whole = name == "N171_1"
    return Page(name, "", [
        chapter("．支圧応力度の照査"),
        chapter("．１　支圧面積"),
        [F("Titleσck"), F("Kigou"), "ck ＝", F("σck")],
        ["支圧板の辺長 u ＝", F("u_1"), "mm　孔径 D ＝", F("D_1"), "mm"],
        ["部材幅 b ＝", F("b_1"), "mm（縦梁 b1 ＝", F("b1_1"), "mm，横梁 b2 ＝", F("b2_1"), "mm）"],
        ["A は部材幅 b ＝", F("b_2"), "mm（b1 ＝", F("b1_2"), "mm，b2 ＝", F("b2_2"), "mm）の交差部の面積とし、"],
        ["孔（D ＝", F("D_3"), "mm）は差し引かない。" if whole else "mm）の面積を差し引く。"],
        ["Aa は辺長 u ＝", F("u_2"), "mm の支圧板から孔（D ＝", F("D_2"), "mm）を除いた面積とする。"],
        [F("TitleA"), "A ＝", F("A"), U("（cm", "(mm"), S("2"), ")"],
    ])


def bearing_172(name):
    return Page(name, "", [
        ["支圧面積 Aa（u ＝", F("u_1"), "，D ＝", F("D_1"), "）＝", F("Aa"), U("（cm", "(mm"), S("2"), ")"],
    ], start=6000)


N173 = Page("N173", "", [
    chapter("．２　支圧応力度"),
    [F("Kigou"), "ck ＝", F("σck"), "　A ＝", F("A"), "　Aa ＝", F("Aa"), U("（cm", "(mm"), S("2"), ")"],
    ["σba1 ＝", F("σba1"), *STRESS, "　σba2 ＝", F("σba2"), *STRESS, "　σba ＝", F("σba"), *STRESS],
    [F("Td名"), "＝", F("Td"), "×10", SF("べき乗"), U("（kgf）", "(N)")],
    ["σb ＝", F("σb"), *STRESS, F("比較1"), "σba ＝", F("σba"), *STRESS, F("判定1")],
    Img("Zu", "Zu", 7000),
], start=8000)


# ---------------------------------------------------------------------------
# Anchor plate.

def assoc(name, seee):
    # Each copy of the plate side stands where it is used: the plate's size
    # and the width that resists the bending. The sizes are in mm in both
    # systems; the forces and the moment take the units of the system.
    lines = [
        chapter("．アンカープレートの照査"),
        Img("IMAGE", "IMAGE", 6000),
        ["鋼材の許容曲げ応力度 σsa ＝", F("σsa"), *STRESS],
        # The gravitational check works the sizes in cm: the driver writes
        # "（20.0 cm）" beside the size there, nothing in SI.
        ["プレート辺長 u ＝", F("u_1"), "mm", CM("u_2")],
        ["プレートの大きさ u × u ＝", F("u_3"), "mm ×", F("u_4"), "mm"],
        ["孔径 D1 ＝", F("D1_1"), "mm", CM("D1_2")],
    ]
    if seee:
        lines += [["ナット D2 ＝", F("D2_1"), "mm", CM("D2_2"), "　孔 c ＝", F("c_1"), "mm", CM("c_2")]]
    lines += [
        [F("Td名"), "＝", F("Td"), "×10", SF("べき乗"), U("（kgf）", "(N)")],
        ["Px ＝", F("Px"), U("（kgf）", "(N)"), "　M ＝", F("M"), U("（kgf・cm）", "(N･mm)")],
    ]
    if seee:
        lines += [["曲げに抵抗する幅 u － c（u ＝", F("u_5"), "mm から孔 c を除く）"],
                  ["t' ＝ √(6・M／((u－c)・σsa))", F("tdash")]]
    else:
        lines += [["曲げに抵抗する幅 u ＝", F("u_5"), "mm"],
                  ["t' ＝ √(6・M／(u・σsa))", F("tdash")]]
    lines += [["決定厚 t ＝", F("t"), "mm"]]
    return Page(name, "", lines)


def ktb_values():
    # The plate's sizes stay in mm in both systems; each is a few digits
    # ("##0", "###0"), so that the row holds them with their units.
    def size(name):
        return forms.F(name, width=5)

    return [
        ["Td ＝", F("Td"), U("（tf）", "(kN)"), "　σsa ＝", F("σsa"), *STRESS],
        ["u ＝", size("u"), "mm　t ＝", size("t"), "mm　c ＝", size("c"), "mm　D1 ＝", size("D1"), "mm　D2 ＝",
         size("D2"), "mm"],
    ]


N191_KTB = Page("N191_KTB", "", [
    chapter("．アンカープレートの照査（ＫＴＢ）"),
    Img("プレート図", "プレート図", 6000),
    *ktb_values(),
    ["τsa ＝", F("τsa"), *STRESS, "　U ＝", F("U"), "mm　As ＝", F("As"), "mm", S("2")],
    ["τ ＝", F("tau_1"), *STRESS, F("FugouTau"), "τsa", F("HanteiTau")],
])

N191_KTB_1 = Page("N191_KTB_1", "", [
    *ktb_values(),
    # M is in kgf·cm where the stresses are per cm2, Z in mm3 in both.
    ["M ＝", F("M"), U("（kgf・cm）", "(N･mm)"), "　Z ＝", F("Z"), "mm", S("3")],
    ["σ ＝", F("Sigma_1"), *STRESS, F("FugouSigma"), "σsa", F("HanteiSigma")],
], start=14000)

N191_KTB_2 = Page("N191_KTB_2", "", [
    ["D1 ≦ D2 より、曲げの照査は行わない。"],
], start=14000)


def numbered(name, count):
    return [F(f"{name}_{i}") for i in range(1, count + 1)]


SSL2 = Page("N191_SSLAncPlate2", "", [
    chapter("．アンカープレートの照査（ＳＳＬ）"), [F("節_2"), "．１　設計条件"],
    Img("プレート図", "プレート図", 6000),
    ["作用範囲 ＝", F("作用範囲"), "mm　等分布荷重 ps ＝", F("等分布荷重"), *STRESS],
    ["ポアソン比 ν ＝", F("ポアソン比"), "　辺長 ＝", F("辺長"), "mm"],
    ["外径 a ＝", F("a"), "mm　a/2 ＝", F("aPer2"), "mm　孔径 b ＝", F("b"), "mm　b/2 ＝", F("bPer2"), "mm"],
    ["鋼材の許容曲げ応力度 σsa ＝", F("鋼材の許容曲げ応力度"), *STRESS],
])

# The widths of the moment page's values: ν "0.30", p "###0.000", the radii
# "###0".
SSL_WIDTHS = {"nus": 4, "Ps": 8, "MrR": 4, "MtR": 4, "a": 4, "b": 4}


def formula(text):
    """A formula line as the Word page writes it: "#Ps_1#" is the field
    Ps_1 (as wide as its value), "^{2}" a superscript, the rest fixed text."""
    import re
    items = []
    for part in re.split(r"(#[^#]+#|\^\{[^}]*\})", text):
        if not part:
            continue
        if part.startswith("#"):
            name = part[1:-1]
            items.append(forms.F(name, width=SSL_WIDTHS[name.rsplit("_", 1)[0]]))
        elif part.startswith("^{"):
            items.append(S(part[2:-1]))
        else:
            items.append(part)
    return items


# Each numbered copy stands once, where its value enters the moment formulas
# (the formulas in symbols, then with the values); k depends on r and is
# worked again at the tangential r.
SSL3 = Page("N191_SSLAncPlate3", "", [
    chapter("．２　最大曲げモーメント"),
    # The radii in cm where p is per cm2: the formulas give the moments.
    ["ra ＝ a/2，rb ＝ b/2 ", U("（cm）", "(mm)"), "，r：プレート抜き穴中心からの距離 ", U("（cm）", "(mm)")],
    [F("節_2"), "．２．１　半径方向"],
    [F("HankeiHoukou")],
    formula("Mr ＝ －(ν＋3)・p・(r^{2}－rb^{2})・(r^{2}－ra^{2})／(16・r^{2})"),
    formula("　　　－(ν＋1)・p・rb^{2}／4・ln(ra／r)－k・(r^{2}－ra^{2})"),
    formula("k ＝ (ν＋1)・p・rb^{2}・ln(ra／rb)／{4・r^{2}・(ra^{2}／rb^{2}－1)}"),
    formula("Mr ＝ －(#nus_1#＋3)×#Ps_1#×(#MrR_1#^{2}－#b_1#^{2})×(#MrR_2#^{2}－#a_1#^{2})／(16×#MrR_3#^{2})"),
    formula("　　　－(#nus_2#＋1)×#Ps_2#×#b_2#^{2}／4×ln(#a_2#／#MrR_4#)－k×(#MrR_5#^{2}－#a_3#^{2})"),
    formula("k ＝ (#nus_3#＋1)×#Ps_3#×#b_3#^{2}×ln(#a_4#／#b_4#)／{4×#MrR_6#^{2}×(#a_5#^{2}／#b_5#^{2}－1)}"),
    [F("節_2"), "．２．２　円周方向"],
    [F("EnsyuHoukou")],
    formula("Mt ＝ －p・{(3・ν＋1)・r^{4}－(ra^{2}・rb^{2}＋r^{2}・(ra^{2}＋rb^{2}))・(ν＋3)}／(16・r^{2})"),
    formula("　　　－(ν＋1)・p・rb^{2}／4・ln(ra／r)－(1－ν)・p・rb^{2}／4－k・(r^{2}＋ra^{2})"),
    formula("Mt ＝ －#Ps_4#×{(3×#nus_4#＋1)×#MtR_1#^{4}－(#a_6#^{2}×#b_6#^{2}＋#MtR_2#^{2}×(#a_7#^{2}＋#b_7#^{2}))"
            "×(#nus_5#＋3)}／(16×#MtR_3#^{2})"),
    formula("　　　－(#nus_6#＋1)×#Ps_5#×#b_8#^{2}／4×ln(#a_8#／#MtR_4#)－(1－#nus_7#)×#Ps_6#×#b_9#^{2}／4"
            "－k×(#MtR_5#^{2}＋#a_9#^{2})"),
    formula("k ＝ (#nus_8#＋1)×#Ps_7#×#b_10#^{2}×ln(#a_10#／#b_11#)／{4×#MtR_6#^{2}×(#a_11#^{2}／#b_12#^{2}－1)}"),
    ["(Mr)max ＝", F("Mrmax"), "　(Mt)max ＝", F("Mtmax"), U("（kgf・cm", "(N･mm"), "/", U("cm", "mm"), ")"],
])

SSL4 = Page("N191_SSLAncPlate4", "", [
    chapter("．３　必要板厚"),
    ["(Mr)max ＝", F("Mrmax"), F("判定"), "(Mt)max ＝", F("Mtmax")],
    ["Mmax ＝", F("Mmax"), U("（kgf・cm", "(N･mm"), "/", U("cm", "mm"), ")"],
    # With Mmax per unit width over σsa the thickness comes out in cm where
    # the moments are in kgf·cm/cm.
    ["t ＝ √（", F("Bunshi"), "／", F("鋼材の許容曲げ応力度"), "）＝", F("計算厚さ"), U("cm", "mm")],
    ["決定厚 t ＝", F("決定厚"), "mm"],
])


# ---------------------------------------------------------------------------
# Joints.

NTugite = Page("NTugite", "", [
    chapter("．鉄筋の継手"),
    [F("Titleτoa"), "τoa ＝", F("τoa"), *STRESS],
    ["鉄筋の許容引張応力度 σsa ＝", F("σsa"), *STRESS, "　鉄筋径 φ ＝", F("φ")],
    ["重ね継手長 ", F("エル"), "d ＝", F("ld"), "mm"],
])

SEINOU = [
    Page("NTugiteSeinou1", "", [
        chapter("．鉄筋の継手"),
        ["主鉄筋", F("TekkinName"), "×", F("n"), "本　φ ＝", F("phai"), "　c ＝", F("c"), "　a ＝", F("a")],
        ["fyd ＝", F("fyd")],
        [F("Titlefck"), "f'ck ＝", F("fck")],
        [F("TitleGammac"), "γc ＝", F("Gammac")],
        [F("Titlefbod"), "fbod ＝", F("fbod")],
        [F("f"), S("bod"), F("Soeji"), F("fbod_Ans")],
    ]),
    Page("NTugiteSeinou2", "", [
        ["スターラップ", F("StirrupName"), "×", F("nw"), "本　As ＝", F("As"), "　s ＝", F("s")],
    ]),
    Page("NTugiteSeinou3", "", [
        ["c ＝", F("c"), "　a ＝", F("a"), "　継手の c ＝", F("TugiteC")],
    ]),
    Page("NTugiteSeinou4", "", [
        ["c ＝", F("cMin"), "　φ ＝", F("phai"), "　At ＝", F("At"), "　s ＝", F("s"), "　kc ＝", F("kc")],
    ]),
    Page("NTugiteSeinou5", "", [
        ["c ＝", F("c"), "　φ ＝", F("phai"), "　kc ＝", F("kc")],
    ]),
    Page("NTugiteSeinou6", "", [
        ["kc ＝", F("kc"), "　α ＝", F("Alpha"), "　φ ＝", F("phai")],
        ["fbod ＝", F("fbod"), "　fyd ＝", F("fyd")],
        [F("エル"), "d ＝", F("ld"), "mm"],
    ]),
]

PAGES = [N152_1, N152_3, N152_2, N153_1,
         shear_page("N15X_1"), shear_page("N15X_2"), shear_page("N15X_3"),
         shear_page("N15X_4"), stirrup_page("N15y_1"), stirrup_page("N15y_2"),
         bearing_171("N171_1"), bearing_171("N171_2"), bearing_172("N172_1"), bearing_172("N172_2"), N173,
         assoc("N191_1", False), assoc("N191_2", True), N191_KTB, N191_KTB_1, N191_KTB_2, SSL2, SSL3, SSL4,
         NTugite, *SEINOU]

REPORT = "the crib-frame report's check chapters"
TOOL = "reaction/tools/make_crib_report_forms_plates.py"


def main():
    form_folder, _ = forms.folders(sys.argv)
    for page in PAGES:
        forms.write_form(form_folder, page, REPORT, TOOL)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the Word template sources of the crib-frame report's chapters from
the design policy to the joints (data/HanData/form-src/<page>.xml): the pages
that exist only in Word. Each placeholder stands as often as the writer
(reaction/engine/reports/PrnNoriDoc.cpp) fills it; "節" takes the chapter
number in ordinary digits.

    python3 reaction/tools/make_crib_report_templates.py [data/HanData]
"""
import re
import sys

import report_forms_common as forms

REPORT = "the crib-frame report"
TOOL = "reaction/tools/make_crib_report_templates.py"


def policy():
    # The chapter's own title, then its sections (it printed the title as
    # section 1.1 over a 1.1.1).
    return [("heading", "1.　#枠1#"),
            "1.1　設計方針",
            "#枠2#の応力計算は次の方針による。",
            "#荷重負担1#", "#荷重負担2#", "#荷重負担3#", "#荷重負担4#"]


def check_items():
    return [("heading", "1.2　安全性の検討"),
            "#Text1#", "#Text2#", "#Text3#",
            "･　曲げ圧縮応力度", "･　鉄筋の引張応力度", "･　せん断応力度", "･　付着応力度", "#Oshinuki#"]


def frame_shape(beam, corrected, double, separate):
    # The chapter's title, then its sections as the printed report has them
    # (the title stood as section 2.1).
    p = [("heading", "2.　#枠1#"),
         "2.1　設計アンカー力",
         "設計アンカー力　Td ＝ #Td_1# kN"]
    if corrected:
        p += ["補正角　ζ ＝ #ζ_1# °　φ ＝ #φ_1# °",
              "補正後のアンカー力　Td' ＝ #Tddash_1# kN"]
    p.append("2.2　形状と断面")
    if beam:
        p += ["縦梁　スパン数　n ＝ #l1n#　スパン長　l1 ＝ #l1# m",
              "横梁　スパン数　n ＝ #l2n#　スパン長　l2 ＝ #l2# m"]
    else:
        p += ["縦梁の枠長　l1 ＝ #l1# m", "横梁の枠長　l2 ＝ #l2# m"]
    p += ["張出し長　上 l1a ＝ #l1a# m　下 l1b ＝ #l1b# m",
          "張出し長　左 l2a ＝ #l2a# m　右 l2b ＝ #l2b# m"]
    if separate:
        for n, beam_name in (("1", "縦梁"), ("2", "横梁")):
            line = f"{beam_name}　b{n} ＝ #b{n}# mm　h{n} ＝ #h{n}# mm　d{n} ＝ #d{n}# mm"
            if double:
                line += f"　d{n}' ＝ #d{n}dash# mm"
            p.append(line)
    else:
        line = "断面　b ＝ #b# mm　h ＝ #h# mm　d ＝ #d# mm"
        if double:
            line += "　d' ＝ #ddash# mm"
        p.append(line)
    return p


def allowable_stresses():
    # A crib frame prints its shape and its section before it (2.1, 2.2), a
    # cross block its shape alone (2.1): the writer numbers it.
    return [("heading", "2.#小節#　許容応力度"),
            "#Wakuzai#",
            "設計基準強度　σck ＝ #σck# N/mm^{2}",
            "許容曲げ圧縮応力度　σca ＝ #σca# N/mm^{2}",
            "許容せん断応力度　τca ＝ #τca# N/mm^{2}",
            "許容付着応力度　τoa ＝ #τoa# N/mm^{2}",
            "鉄筋の許容引張応力度　σsa ＝ #σsa# N/mm^{2}"]


def ground_reaction():
    # The allowable stresses (2.3) stand before it unless the frame is
    # designed by limit states: the writer numbers it.
    return [("heading", "2.#小節#　#枠1#"),
            "(#項#) 地盤反力係数　K#soeji_1#",
            # K and E in the case's units ("kgf/cm" or "kN/m" before the
            # exponent); the derived K stands without a power of ten.
            "K ＝ #K_1# #フィールド#^{#乗#}#単位係数字_1#^{3}",
            "弾性係数　E ＝ #E_1# ×10^{#Eべき乗_1#}#単位係数字_1#^{2}",
            "α ＝ #アルファ#　E0 ＝ #E0#",
            "K ＝ #K_2# #単位係数字_1#^{3}　(#30_1#)　K ＝ #K_3# #単位係数字_1#^{3}",
            "Bv ＝ #Bv_1#　Av ＝ #Av_1# #Av#",
            "b ＝ #b_1#　h ＝ #h_1#　I ＝ #I_1# ×10^{#Iべき乗_1#}　β ＝ #β_1#",
            "b1 ＝ #b1_1#　h1 ＝ #h1_1#　I1 ＝ #I1_1# ×10^{#I1べき乗_1#}　β1 ＝ #β1_1#",
            "b2 ＝ #b2_1#　h2 ＝ #h2_1#　I2 ＝ #I2_1# ×10^{#I2べき乗_1#}　β2 ＝ #β2_1#"]


def bearing_check(separate):
    p = [("heading", "3.　地盤の支持力の検討"),
         "許容支持力度　qa ＝ #qa_1# kN/m^{2}",
         "l1 ＝ #l1_1# m　l2 ＝ #l2_1# m"]
    if separate:
        p.append("b1 ＝ #b1_1# m　b2 ＝ #b2_1# m　(b ＝ #b_1# m)")
    else:
        p.append("b ＝ #b_1# m　(b1 ＝ #b1_1# m　b2 ＝ #b2_1# m)")
    p += ["支圧面積　A ＝ #A_1# m^{2}",
          "q ＝ #Td名_1#／A ＝ #Td_1#／#A_2# ＝ #q_1# kN/m^{2}",
          "q ＝ #q_2# #比較1# qa ＝ #qa_2# ･･･ #判定1#"]
    return p


def beam_loads(vertical, horizontal, by_area):
    # The chapter's title, then its first section (the section stood alone).
    p = [("heading", "#節_1#.　荷重と断面力"),
         ("heading", "#節_2#.1　#枠1#に作用する荷重"),
         "#枠2#に作用する荷重は、アンカー力 #Td名_1# ＝ #Td# kN より求める。"]
    if vertical:
        p += ["縦梁　l1 ＝ #l1# m　l1a ＝ #l1a# m　l1b ＝ #l1b# m　スパン数 #l1n1#",
              "縦梁の長さ　lh ＝ #lh_1# m　(スパン数 #l1n2#)"]
    if horizontal:
        p += ["横梁　l2 ＝ #l2# m　l2a ＝ #l2a# m　l2b ＝ #l2b# m　スパン数 #l2n1#",
              "横梁の長さ　lw ＝ #lw_1# m　(スパン数 #l2n2#)"]
    if by_area:
        p.append("梁幅　b ＝ #b# m")
    if vertical:
        p.append("w1 ＝ #Td名_2#／lh ＝ #Td_1#／#lh_2# ＝ #w1# kN/m")
    if horizontal:
        p.append("w2 ＝ #Td名_3#／lw ＝ #Td_2#／#lw_2# ＝ #w2# kN/m")
    return p


def beam_forces(direction, with_x, spans):
    k = str(direction)
    beam = "縦梁" if direction == 1 else "横梁"
    p = []
    if direction == 2:
        p.append(("heading", "#段#"))
    p += [f"#カッコ# {beam}" if direction == 2 else f"(1) {beam}",
          f"スパン長　l{k} ＝ #l{k}_1# m　w{k} ＝ #w{k}_1# kN/m",
          f"張出し長　l#LsoeA_1# ＝ #l{k}a_1# m　l#LsoeB_1# ＝ #l{k}b_1# m　(#AorB_1# 側)"]
    if spans >= 1:
        p.append(f"支間部　Mc ＝ #Mnume_1#／#Mdeno_1#・w{k}・l{k}^{{2}} ＝ #MmaxC_1# kN･m")
    p.append("張出し部　Ma ＝ #MmaxA_1# kN･m")
    if spans >= 2:
        p.append(f"支間部　Sc ＝ #Snume_1#／#Sdeno_1#・w{k}・l{k} ＝ #SmaxC_1# kN")
    else:
        p.append("係数　#Mnume_2#／#Mdeno_2#　#Snume_2#／#Sdeno_2#")
    p.append("張出し部　Sa ＝ #SmaxA_1# kN")
    if spans == 1:
        p.append("張出し部(反対側)　Sa' ＝ #SmaxAdash_1# kN")
    if with_x:
        p.append("せん断力の照査位置　x ＝ #x_1# m")
    p += [f"Mmax ＝ #Mmax{k}_1# kN･m", f"Smax ＝ #Smax{k}_1# kN"]
    return p


def governing_forces():
    return ["縦梁、横梁のうち大きい方の値を用いる。",
            "#Mmax名_1# ＝ #Mmax# kN･m",
            "Smax ＝ #Smax# kN"]


def punching(area, circular):
    plate = "円形支圧板" if circular else "角形支圧板"
    return [("heading", "#節_1#.　支圧応力度の照査"),
            ("heading", "#節_2#.1　押抜きせん断に対する検討"),
            "#Wakuzai#　#Kigou#ck ＝ #σck# N/mm^{2}",
            f"{plate}　u ＝ #u_1# mm　D ＝ #D_1# mm",
            "b ＝ #b_1#　b1 ＝ #b1_1#　b2 ＝ #b2_1#",
            # The areas stand in the unit system's (cm2 beside kgf/cm2), the
            # plate's sizes in mm in both.
            "支圧面積　A ＝ #A_1# #単位長_1#^{2}",
            f"(面積の取り方 {area}：u ＝ #u_1#，D ＝ #D_1#)　Aa ＝ #Aa_1# #単位長_1#^{{2}}"]


def bearing_stress():
    return [("heading", "#節_1#.2　支圧応力度の検討"),
            "#Kigou#ck ＝ #σck_1# N/mm^{2}",
            "A ＝ #A_1# #単位長_1#^{2}　Aa ＝ #Aa_1# #単位長_1#^{2}",
            "σba1 ＝ #σba1# N/mm^{2}　σba2 ＝ #σba2# N/mm^{2}　σba ＝ #σba_1# N/mm^{2}",
            "σb ＝ #Td名_1#／Aa ＝ #Td_1#×10^{3}／#Aa_2# ＝ #σb_1# N/mm^{2}",
            "σb ＝ #σb_2# N/mm^{2} #比較1# σba ＝ #σba_2# N/mm^{2} ･･･ #判定1#",
            "#Zu#"]


# The anchor plate's pages name their units by kind (the writer fills them
# for the case's unit system): the force, the stress, the working force and
# moment of the plate formulas (N and N･mm, kgf and kgf･cm) and the working
# length (mm, cm). The plate's given sizes stay in mm in both systems.
FORCE = "#単位力字_1#"
STRESS = "#単位応力字_1#^{2}"
WORK_FORCE = "#単位断面力字_1#"
WORK_MOMENT = "#単位断面モーメント字_1#"
LENGTH = "#単位長_1#"


def steel_plate(second):
    # The formulas take the sizes in the working length ("u_2", "D1_2" ...:
    # cm in gravitational units, mm in SI), Px and M in the working force
    # and moment: each line works out to the value it prints.
    p = [("heading", "#節_1#.　支圧板の検討"),
         f"荷重　#Td名_1# ＝ #Td_1# {FORCE}　鋼材の許容曲げ応力度　σsa ＝ #σsa_1# {STRESS}",
         "支圧板の辺長　u ＝ #u_1# mm　孔径　D1 ＝ #D1_1# mm"]
    if second:
        p += ["ナット径　D2 ＝ #D2_1# mm　孔　c ＝ #c_1# mm",
              f"Px ＝ #Td名_2#／4 ＝ #Td_2#×10^{{#べき乗_1#}}／4 ＝ #Px_1# {WORK_FORCE}",
              f"M ＝ Px／2・(D1－D2) ＝ #Px_2#／2×(#D1_2#－#D2_2#) ＝ #M_1# {WORK_MOMENT}",
              "t' ＝ √(6・M／((u－c)・σsa))#tdash式# #tdash_1#"]
    else:
        p += [f"Px ＝ #Td名_2#／2 ＝ #Td_2#×10^{{#べき乗_1#}}／2 ＝ #Px_1# {WORK_FORCE}",
              f"M ＝ Px・D1／4 ＝ #Px_2#×#D1_2#／4 ＝ #M_1# {WORK_MOMENT}",
              "t' ＝ √(6・M／(u・σsa))#tdash式# #tdash_1#"]
    p += ["t ＝ #t_1# mm ≧ t'"]
    return p


def ktb_plate():
    # The KTB check takes the design force Td itself, corrected or not.
    return [("heading", "#節_1#.　KTBプレートの検討"),
            f"Td ＝ #Td# {FORCE}　τsa ＝ #τsa# {STRESS}　σsa ＝ #σsa# {STRESS}",
            "u ＝ #u_1# mm　t ＝ #t# mm　c ＝ #c# mm　D1 ＝ #D1# mm　D2 ＝ #D2# mm",
            "U ＝ #U# mm　As ＝ #As# mm^{2}",
            f"τ ＝ #tau# {STRESS} #FugouTau# τsa ･･･ #HanteiTau#"]


def ktb_bending():
    # The bending check needs no τsa: only the values it works with.
    return ["(曲げに対する検討)",
            f"Td ＝ #Td# {FORCE}　σsa ＝ #σsa# {STRESS}",
            "u ＝ #u_1# mm　t ＝ #t# mm　c ＝ #c# mm　D1 ＝ #D1# mm　D2 ＝ #D2# mm",
            f"M ＝ #M# {WORK_MOMENT}　Z ＝ #Z# mm^{{3}}",
            f"σ ＝ #Sigma# {STRESS} #FugouSigma# σsa ･･･ #HanteiSigma#"]


def ktb_no_bending():
    return ["(曲げに対する検討)", "D1 ≦ D2 より、曲げモーメントは発生しない。"]


def ssl_plate2():
    return [("heading", "#節#.　SSLアンカープレートの検討"),
            "#節_2#.1　設計条件",
            f"作用範囲 ＝ #作用範囲# mm　等分布荷重 p ＝ #等分布荷重# {STRESS}",
            "ポアソン比 ν ＝ #ポアソン比#",
            "a ＝ #a# mm　b ＝ #b# mm　a/2 ＝ #aPer2# mm　b/2 ＝ #bPer2# mm",
            f"辺長 ＝ #辺長# mm　鋼材の許容曲げ応力度 ＝ #鋼材の許容曲げ応力度# {STRESS}"]


def ssl_plate3():
    # Each numbered copy stands once, where its value enters the moment
    # formulas; k depends on r and is worked again at the tangential r. The
    # radii stand in the working length, with p per its square: the moments
    # come out per unit width (N･mm/mm, kgf･cm/cm).
    return [("heading", "#節#.2　最大曲げモーメント"),
            f"ra ＝ a/2，rb ＝ b/2 ({LENGTH})，r：プレート抜き穴中心からの距離 ({LENGTH})",
            "#節_2#.2.1　半径方向",
            "#HankeiHoukou#",
            "Mr ＝ －(ν＋3)・p・(r^{2}－rb^{2})・(r^{2}－ra^{2})／(16・r^{2})"
            "－(ν＋1)・p・rb^{2}／4・ln(ra／r)－k・(r^{2}－ra^{2})",
            "k ＝ (ν＋1)・p・rb^{2}・ln(ra／rb)／{4・r^{2}・(ra^{2}／rb^{2}－1)}",
            "Mr ＝ －(#nus_1#＋3)×#Ps_1#×(#MrR_1#^{2}－#b_1#^{2})×(#MrR_2#^{2}－#a_1#^{2})／(16×#MrR_3#^{2})",
            "－(#nus_2#＋1)×#Ps_2#×#b_2#^{2}／4×ln(#a_2#／#MrR_4#)－k×(#MrR_5#^{2}－#a_3#^{2})",
            "k ＝ (#nus_3#＋1)×#Ps_3#×#b_3#^{2}×ln(#a_4#／#b_4#)／{4×#MrR_6#^{2}×(#a_5#^{2}／#b_5#^{2}－1)}",
            "#節_3#.2.2　円周方向",
            "#EnsyuHoukou#",
            "Mt ＝ －p・{(3・ν＋1)・r^{4}－(ra^{2}・rb^{2}＋r^{2}・(ra^{2}＋rb^{2}))・(ν＋3)}／(16・r^{2})",
            "－(ν＋1)・p・rb^{2}／4・ln(ra／r)－(1－ν)・p・rb^{2}／4－k・(r^{2}＋ra^{2})",
            "Mt ＝ －#Ps_4#×{(3×#nus_4#＋1)×#MtR_1#^{4}－(#a_6#^{2}×#b_6#^{2}＋#MtR_2#^{2}×(#a_7#^{2}＋#b_7#^{2}))"
            "×(#nus_5#＋3)}／(16×#MtR_3#^{2})",
            "－(#nus_6#＋1)×#Ps_5#×#b_8#^{2}／4×ln(#a_8#／#MtR_4#)－(1－#nus_7#)×#Ps_6#×#b_9#^{2}／4"
            "－k×(#MtR_5#^{2}＋#a_9#^{2})",
            "k ＝ (#nus_8#＋1)×#Ps_7#×#b_10#^{2}×ln(#a_10#／#b_11#)／{4×#MtR_6#^{2}×(#a_11#^{2}／#b_12#^{2}－1)}",
            f"(Mr)max ＝ #Mrmax# {WORK_MOMENT}/{LENGTH}　(Mt)max ＝ #Mtmax# {WORK_MOMENT}/{LENGTH}"]


def ssl_plate4():
    # With Mmax per unit width over σsa the thickness comes out in the
    # working length; the chosen plate's stays in mm.
    return [("heading", "#節#.3　必要板厚"),
            "(Mr)max ＝ #Mrmax#　#判定#　(Mt)max ＝ #Mtmax#",
            f"Mmax ＝ #Mmax# {WORK_MOMENT}/{LENGTH}",
            f"t ＝ √(#Bunshi#／#鋼材の許容曲げ応力度#) ＝ #計算厚さ# {LENGTH} → #決定厚# mm"]


def joints():
    return [("heading", "#節#.　鉄筋の継手"),
            "#Wakuzai#",
            "鉄筋径　φ ＝ #φ# mm　σsa ＝ #σsa# N/mm^{2}　τoa ＝ #τoa# N/mm^{2}",
            "重ね継手長　ld ＝ #ld# mm"]


def elastic_loads(sharing):
    # The chapter's title, then its first section, as on the beam model's.
    p = [("heading", "#節_1#.　荷重と断面力"),
         ("heading", "#節#.1　#枠1#に作用する荷重"),
         "アンカー力　#Td名_1# ＝ #Td_1# kN"]
    if sharing == 0:
        p += ["梁に作用する集中荷重を縦横の分担率で配分する。",
              "弾性長　1/β ＝ #1/β_1# m",
              "張出し長(1/βを上限とする)　l1a ＝ #l1a_1# m　l1b ＝ #l1b_1# m　l2a ＝ #l2a_1# m　l2b ＝ #l2b_1# m",
              "分担率　縦梁 Dv ＝ #Dv_1#　横梁 Dh ＝ #Dh_1#",
              "縦梁に作用する荷重　p1 ＝ Dv・#Td名_2# ＝ #Dv_2#・#Td_2# ＝ #p1_1# kN",
              "横梁に作用する荷重　p2 ＝ Dh・#Td名_3# ＝ #Dh_2#・#Td_3# ＝ #p2_1# kN"]
    elif sharing == 1:
        p += ["アンカー荷重は1方向の梁で負担する。",
              "p ＝ #Td名_2# ＝ #p1_1# kN"]
    else:
        p += ["アンカー荷重は2方向の梁で均等に負担する。",
              "p ＝ #Td名_2#／2 ＝ #p1_1# kN"]
    return p


def elastic_moments(reduced, limited):
    p = [("heading", "#段#梁の最大曲げモーメント"),
         "#枠1#を弾性床上の梁として計算する。",
         "p ＝ #p_1# kN　β ＝ #β_1# m^{-1}",
         "Mmax ＝ p／(4β) ＝ #p_2#／(4×#β_2#) ＝ #Mmax_1# kN･m"]
    if reduced:
        p += ["アンカー頭部の支圧板の幅を考慮して曲げモーメントを低減する。",
              "梁高　h ＝ #hmm_1# mm ＝ #hm_1# m",
              "ΔM ＝ p・h／8 ＝ #p_3#×#hm_2#／8 ＝ #ΔM_1# kN･m"]
        if limited:
            p += ["ΔM' ＝ #ΔMdash_1# kN･m　ΔM'' ＝ Mmax／10 ＝ #ΔMdashdash_1# kN･m",
                  "ΔM' ＝ #ΔMdash_2# #比較1# ΔM'' ＝ #ΔMdashdash_2#"]
        p.append("M'max ＝ Mmax － ΔM ＝ #Mmax_2# － #ΔM_2# ＝ #Mdashmax_1# kN･m")
    return p


def elastic_shears(with_x):
    p = ["(最大せん断力)", "p ＝ #p_1# kN"]
    if with_x:
        p += ["照査位置　x ＝ #x_1# m　β ＝ #β_1# m^{-1}",
              # The shear of the beam on the elastic floor under its load
              # (the moment's factor is cos βx − sin βx).
              "Smax ＝ p／2・e^{-βx}・cos βx　(x ＝ #x_2#)"]
    else:
        p.append("Smax ＝ p／2")
    p.append("Smax ＝ #Smax_1# kN")
    return p


def single_rebar():
    return [("heading", "#節_1#.　断面の照査（単鉄筋）"),
            ("heading", "#節_2#.1　鉄筋応力度の照査#枠1#"),
            "(1) 断面",
            "b ＝ #b_1#　d ＝ #d_1#　h ＝ #h_1#",
            "引張鉄筋　#引張鉄筋径_1#×#引張本数_1#本　As ＝ #As_1# mm^{2}　(1本 as ＝ #引張as_1# mm^{2})",
            "鉄筋比　p ＝ As／(b・d) ＝ #p_1#",
            "k ＝ #k_1#　j ＝ 1 － k／3 ＝ #j_1#　m ＝ #m_1#"]


def single_rebar_stresses():
    return ["(2) 応力度",
            "b ＝ #b_1# mm　d ＝ #d_1# mm　As ＝ #As_1# mm^{2}　j ＝ #j_1#　m ＝ #m_1#",
            "#Mmax名_1# ＝ #Mmax_1# kN･m (×10^{#べき乗_1#} N･mm)",
            "鉄筋の引張応力度",
            "σs ＝ #Mmax名_2#／(As・j・d) ＝ #σs_1# N/mm^{2} #比較1# σsa ＝ #σsa_1# N/mm^{2} ･･･ #判定1#",
            "#Wakuzai#の圧縮応力度",
            "σc ＝ m・σs／d ＝ #σc_1# N/mm^{2} #比較2# σca ＝ #σca_1# N/mm^{2} ･･･ #判定2#"]


def double_rebar():
    return [("heading", "#節_1#.　断面の照査（複鉄筋）"),
            ("heading", "#節_2#.1　鉄筋応力度の照査#枠1#"),
            "(1) 断面",
            "b ＝ #b_1#　d ＝ #d_1#　h ＝ #h_1#　d' ＝ #ddash_1#",
            "圧縮鉄筋　#圧縮鉄筋径_1#×#圧縮本数_1#本　As' ＝ #Asdash_1# mm^{2}　(1本 as' ＝ #圧縮as_1# mm^{2})",
            "引張鉄筋　#引張鉄筋径_1#×#引張本数_1#本　As ＝ #As_1# mm^{2}　(1本 as ＝ #引張as_1# mm^{2})",
            "As'／As ＝ #比率_1#",
            "p' ＝ #pdash_1#　p ＝ #p_1#",
            "k ＝ #k_1#　x ＝ k・d ＝ #x_1#　j ＝ #j_1#"]


def double_rebar_stresses():
    return ["(2) 応力度",
            "#Wakuzai_1#　b ＝ #b_1#　d ＝ #d_1#　d' ＝ #ddash_1#",
            "#Mmax名_1# ＝ #Mmax_1# kN･m (×10^{#べき乗_1#} N･mm)",
            "p ＝ #p_1#　p' ＝ #pdash_1#　k ＝ #k_1#　j ＝ #j_1#",
            "#Wakuzai_2#の圧縮応力度",
            "σc ＝ #σc_1# N/mm^{2} #比較1# σca ＝ #σca_1# N/mm^{2} ･･･ #判定1#",
            "圧縮鉄筋の応力度　σs' ＝ #σsdash_1# N/mm^{2}",
            "σs ＝ #σs_1# N/mm^{2} #比較2# σsa ＝ #σsa_1# N/mm^{2} ･･･ #判定2#"]


def shear_page(case, stirrups):
    formula = "τc ＝ Smax／(b・d)" if case == 0 else "τc ＝ Smax／(b・j・d)"
    p = ["(3) せん断応力度",
         "#Wakuzai_1#のせん断応力度",
         "b ＝ #b_1#　d ＝ #d_1#　Smax ＝ #Smax_1# kN (×10^{#べき乗_1#} N)　j ＝ #j_1#",
         f"{formula} ＝ #τc_1# N/mm^{{2}} #比較1# τca ＝ #τca_1# N/mm^{{2}} ･･･ #判定1#"]
    if stirrups:
        p.append("スターラップを配置してせん断力を受けさせる。")
    p += ["(4) 付着応力度",
          "鉄筋と#Wakuzai_2#の付着応力度",
          "U ＝ #U_1# mm　n ＝ #本数_1# 本",
          "τo ＝ Smax／(n・U・j・d) ＝ #τo_1# N/mm^{2} #比較2# τoa ＝ #τoa_1# N/mm^{2} ･･･ #判定2#"]
    return p


def stirrup_page(case):
    # Half of what the concrete carries over the section counts as its share.
    share = "Sc ＝ τca・b・j・d／2" if case == 0 else "Sc ＝ τca・b・d／2"
    return [("heading", "#節_1#.2　スターラップの検討"),
            "#Wakuzai_1#の負担するせん断力",
            "b ＝ #b_1#　d ＝ #d_1#　τca ＝ #τca_1# N/mm^{2}　j ＝ #j_1#",
            f"{share} ＝ #Sc_1# N",
            "Smax ＝ #Smax_1# kN (×10^{#べき乗_1#} N)",
            "スターラップの負担するせん断力　Sv ＝ Smax － Sc ＝ #Sv_1# N",
            # The spacing in the section's length (cm, mm), as printed.
            "間隔　Sp ＝ #Sp_1# mm　σsa ＝ #σsa_1# N/mm^{2}",
            "必要断面積　asbar ＝ #asbar_1# mm^{2}",
            "#鉄筋径_1#　as ＝ #as_1# mm^{2}　#本数_1#本",
            "As ＝ #As_1# mm^{2} #比較1# asbar ･･･ #判定1#"]


def joints_limit1():
    return [("heading", "#節#.　鉄筋の継手"),
            "(1) 軸方向鉄筋　#TekkinName#　n ＝ #n# 本　φ ＝ #phai# mm",
            "かぶり　c ＝ #c# mm　鉄筋のあき　a ＝ #a# mm",
            "鉄筋の設計引張降伏強度　fyd ＝ #fyd# N/mm^{2}",
            "#Wakuzai#の設計基準強度　f'ck ＝ #fck# N/mm^{2}　材料係数　γc ＝ #Gammac#",
            "設計付着強度　fbod ＝ #fbod# N/mm^{2}",
            "#f#^{#Soeji#} #fbod_Ans#"]


def joints_limit2():
    return ["(2) スターラップ　#StirrupName#　nw ＝ #nw# 本　At ＝ #As# mm^{2}　s ＝ #s# mm"]


def joints_limit3():
    return ["(3) c ＝ min(かぶり #c#, あき／2 #a#) ＝ #TugiteC# mm"]


def joints_limit4():
    return ["(4) kc ＝ c／(1.5φ) ＋ 15At／(sφ)　(c ＝ #cMin# mm　φ ＝ #phai# mm　At ＝ #At# mm^{2}　s ＝ #s# mm)",
            "kc ＝ #kc#"]


def joints_limit5():
    return ["(4) kc ＝ c／(1.5φ)　(c ＝ #c# mm　φ ＝ #phai# mm)", "kc ＝ #kc#"]


def joints_limit6():
    return ["(5) 継手長",
            "kc ＝ #kc#　α ＝ #Alpha#　φ ＝ #phai# mm　fbod ＝ #fbod# N/mm^{2}　fyd ＝ #fyd# N/mm^{2}",
            "重ね継手長　ld ＝ α・fyd／(4fbod)・φ ＝ #ld# mm"]


# The units of the force and stress pages: a placeholder of the unit's kind
# ("#単位力字_1#"), which the writer fills for the report's unit system as
# the block pages' (the values stand in that system; a fixed "kN" stood
# beside a value in tf).
BARE_UNITS = ((r" kN/m\^\{2\}", " #単位面圧字_1#^{2}"), (r" kN/m\b", " #単位線荷重字_1#"),
              (r" kN･m", " #単位モーメント字_1#"), (r" kN\b", " #単位力字_1#"),
              (r" N/mm\^\{2\}", " #単位応力字_1#^{2}"))
# The section check works in N and mm (kgf and cm): its moment and shear
# stand in both pictures, its sizes and areas in the second.
SECTION_UNITS = ((r" kN･m \(×10\^\{#べき乗_1#\} N･mm\)", " #単位モーメント字_1# (×10^{#べき乗_1#} #単位断面モーメント字_1#)"),
                 (r" kN \(×10\^\{#べき乗_1#\} N\)", " #単位力字_1# (×10^{#べき乗_1#} #単位断面力字_1#)"),
                 (r"(#S[cv]_1#) N$", r"\1 #単位断面力字_1#"),
                 (r" N/mm\^\{2\}", " #単位応力字_1#^{2}"),
                 (r" mm\^\{2\}", " #単位長_1#^{2}"), (r" mm\b", " #単位長_1#"))


def with_units(paragraphs, units=BARE_UNITS):
    out = []
    for paragraph in paragraphs:
        if isinstance(paragraph, str):
            for pattern, unit in units:
                paragraph = re.sub(pattern, unit, paragraph)
        out.append(paragraph)
    return out


UNIT_PAGES = ("N121", "NS121", "N123", "N131_", "N141_", "N142_", "NS141_", "NS142_", "NS143_", "N171_", "N173")
SECTION_PAGES = ("N152_", "N153_", "N15X_", "N15y_")


def pages():
    # The chapters from the design policy to the moments and shears are
    # written with their page forms (make_crib_report_forms_conditions.py).
    out = {
        "N173": bearing_stress(),
        "N191_1": steel_plate(False), "N191_2": steel_plate(True),
        "N191_KTB": ktb_plate(), "N191_KTB_1": ktb_bending(), "N191_KTB_2": ktb_no_bending(),
        "N191_SSLAncPlate2": ssl_plate2(), "N191_SSLAncPlate3": ssl_plate3(), "N191_SSLAncPlate4": ssl_plate4(),
        "NTugite": joints(),
    }
    for area in (1, 2):
        for shape, circular in ((1, False), (2, True)):
            out[f"N171_{area}_{shape}"] = punching(area, circular)
    out["N152_1"] = single_rebar()
    out["N152_3"] = single_rebar_stresses()
    out["N152_2"] = double_rebar()
    out["N153_1"] = double_rebar_stresses()
    for number, (case, stirrups) in enumerate(((0, True), (0, False), (1, True), (1, False)), start=1):
        out[f"N15X_{number}"] = shear_page(case, stirrups)
    out["N15y_1"] = stirrup_page(0)
    out["N15y_2"] = stirrup_page(1)
    for number, page in enumerate((joints_limit1, joints_limit2, joints_limit3, joints_limit4, joints_limit5,
                                   joints_limit6), start=1):
        out[f"NTugiteSeinou{number}"] = page()
    for name in out:
        # The limit-state joints (NTugiteSeinou…) work in N and mm alone.
        if name.startswith(UNIT_PAGES) or name == "NTugite":
            out[name] = with_units(out[name])
        elif name.startswith(SECTION_PAGES):
            out[name] = with_units(out[name], SECTION_UNITS)
    return out


def main():
    _, sources = forms.folders(sys.argv)
    for name, paragraphs in pages().items():
        forms.write_template_only(sources, name, paragraphs, REPORT, TOOL)


if __name__ == "__main__":
    main()

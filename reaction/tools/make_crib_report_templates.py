#!/usr/bin/env python3
"""Writes the Word template sources of the crib-frame report's chapters from
the design policy to the joints (data/HanData/form-src/<page>.xml): the pages
that exist only in Word. Each placeholder stands as often as the writer
(reaction/engine/reports/PrnNoriDoc.cpp) fills it; "節" takes the chapter
number in ordinary digits.

    python3 reaction/tools/make_crib_report_templates.py [data/HanData]
"""
import sys

import report_forms_common as forms

REPORT = "the crib-frame report"
TOOL = "reaction/tools/make_crib_report_templates.py"


def policy():
    return [("heading", "1.1　#枠1#"),
            "1.1.1　設計方針",
            "#枠2#の応力計算は次の方針による。",
            "#荷重負担1#", "#荷重負担2#", "#荷重負担3#", "#荷重負担4#"]


def check_items():
    return [("heading", "1.3　安全性の検討"),
            "#Text1#", "#Text2#", "#Text3#",
            "･　曲げ圧縮応力度", "･　鉄筋の引張応力度", "･　せん断応力度", "･　付着応力度", "#Oshinuki#"]


def frame_shape(beam, corrected, double, separate):
    p = [("heading", "2.1　#枠1#"),
         "設計アンカー力　Td ＝ #Td_1# kN"]
    if corrected:
        p += ["補正角　ζ ＝ #ζ_1# °　φ ＝ #φ_1# °",
              "補正後のアンカー力　Td' ＝ #Tddash_1# kN"]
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
    return [("heading", "2.3　許容応力度"),
            "#Wakuzai#",
            "設計基準強度　σck ＝ #σck# N/mm^{2}",
            "許容曲げ圧縮応力度　σca ＝ #σca# N/mm^{2}",
            "許容せん断応力度　τca ＝ #τca# N/mm^{2}",
            "許容付着応力度　τoa ＝ #τoa# N/mm^{2}",
            "鉄筋の許容引張応力度　σsa ＝ #σsa# N/mm^{2}"]


def ground_reaction():
    return [("heading", "2.4　#枠1#"),
            "(#項#) 地盤反力係数　K#soeji_1#",
            "K ＝ #K_1# #フィールド#^{#乗#}",
            "弾性係数　E ＝ #E_1# ×10^{#Eべき乗_1#}",
            "α ＝ #アルファ#　E0 ＝ #E0#",
            "K ＝ #K_2#　(#30_1#)　K ＝ #K_3#",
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
    p = [("heading", "4.1　#枠1#に作用する荷重"),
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
    return [("heading", "#節_1#.1　押抜きせん断に対する検討"),
            "#Wakuzai#　σck ＝ #σck# N/mm^{2}　記号 #Kigou#",
            f"{plate}　u ＝ #u_1# mm　D ＝ #D_1# mm",
            "b ＝ #b_1#　b1 ＝ #b1_1#　b2 ＝ #b2_1#",
            "u ＝ #u_2#　D ＝ #D_2#　D ＝ #D_3#　b ＝ #b_2#　b1 ＝ #b1_2#　b2 ＝ #b2_2#",
            "支圧面積　A ＝ #A_1# mm^{2}",
            f"(面積の取り方 {area}：u ＝ #u_1#，D ＝ #D_1#)　Aa ＝ #Aa_1# mm^{{2}}"]


def bearing_stress():
    return [("heading", "#節_1#.3　支圧応力度の検討"),
            "σck ＝ #σck_1# N/mm^{2}　#Kigou#",
            "A ＝ #A_1# mm^{2}　Aa ＝ #Aa_1# mm^{2}",
            "σba1 ＝ #σba1#　σba2 ＝ #σba2#　σba ＝ #σba_1# N/mm^{2}",
            "σb ＝ #Td名_1#／A ＝ #Td_1#／A ＝ #σb_1# N/mm^{2}",
            "σb ＝ #σb_2# #比較1# σba ＝ #σba_2# ･･･ #判定1#",
            "#Zu#"]


def steel_plate(second):
    p = [("heading", "#節_1#.1　支圧板の検討"),
         "荷重　#Td名_1# ＝ #Td_1# kN　鋼材の許容曲げ応力度　σsa ＝ #σsa_1# N/mm^{2}",
         "u ＝ #u_1# mm ＝ #u_2#　u ＝ #u_3#　#u_4#　#u_5#",
         "D1 ＝ #D1_1# mm ＝ #D1_2#"]
    if second:
        p += ["D2 ＝ #D2_1# mm ＝ #D2_2#", "c ＝ #c_1# mm ＝ #c_2#"]
    p += ["Px ＝ #Td名_2#／u^{2} ＝ #Px_1# ×10^{#べき乗_1#}",
          "M ＝ #M_1#",
          "t' #tdash_1#",
          "t ＝ #t_1# mm ≧ t'　(#Td_2#　σsa ＝ #σsa_2#)"]
    return p


def ktb_plate():
    return [("heading", "#節_1#.1　KTBプレートの検討"),
            "#Td名# ＝ #Td# kN　τsa ＝ #τsa# N/mm^{2}　σsa ＝ #σsa# N/mm^{2}",
            "u ＝ #u_1# mm　t ＝ #t# mm　c ＝ #c# mm　D1 ＝ #D1# mm　D2 ＝ #D2# mm",
            "U ＝ #U# mm　As ＝ #As# mm^{2}",
            "τ ＝ #tau# N/mm^{2} #FugouTau# τsa ･･･ #HanteiTau#"]


def ktb_bending():
    return ["(曲げに対する検討)",
            "Td ＝ #Td# kN　τsa ＝ #τsa#　σsa ＝ #σsa# N/mm^{2}",
            "u ＝ #u_1# mm　t ＝ #t# mm　c ＝ #c# mm　D1 ＝ #D1# mm　D2 ＝ #D2# mm",
            "M ＝ #M#　Z ＝ #Z#",
            "σ ＝ #Sigma# N/mm^{2} #FugouSigma# σsa ･･･ #HanteiSigma#"]


def ktb_no_bending():
    return ["(曲げに対する検討)", "D1 ≦ D2 より、曲げモーメントは発生しない。"]


def ssl_plate2():
    return [("heading", "#節#.1　SSLアンカープレートの検討"),
            "#節_2#.1.1　設計条件",
            "作用範囲 ＝ #作用範囲# mm　等分布荷重 p ＝ #等分布荷重# N/mm^{2}",
            "ポアソン比 ν ＝ #ポアソン比#",
            "a ＝ #a# mm　b ＝ #b# mm　a/2 ＝ #aPer2# mm　b/2 ＝ #bPer2# mm",
            "辺長 ＝ #辺長# mm　鋼材の許容曲げ応力度 ＝ #鋼材の許容曲げ応力度# N/mm^{2}"]


def ssl_plate3():
    p = [("heading", "#節#.2　最大曲げモーメント"), "#節_2#.2.1　半径方向", "#HankeiHoukou#",
         "#EnsyuHoukou#"]
    p.append("p ＝ " + "　".join(f"#Ps_{i}#" for i in range(1, 8)))
    p.append("ν ＝ " + "　".join(f"#nus_{i}#" for i in range(1, 9)))
    p.append("r ＝ " + "　".join(f"#MrR_{i}#" for i in range(1, 7)))
    p.append("a/2 ＝ " + "　".join(f"#a_{i}#" for i in range(1, 12)))
    p.append("b/2 ＝ " + "　".join(f"#b_{i}#" for i in range(1, 13)))
    p.append("r ＝ " + "　".join(f"#MtR_{i}#" for i in range(1, 7)))
    p.append("(Mr)max ＝ #Mrmax# N･mm/mm　(Mt)max ＝ #Mtmax# N･mm/mm")
    return p


def ssl_plate4():
    return [("heading", "#節#.3　必要板厚"),
            "(Mr)max ＝ #Mrmax#　#判定#　(Mt)max ＝ #Mtmax#",
            "Mmax ＝ #Mmax# N･mm/mm",
            "t ＝ √(#Bunshi#／#鋼材の許容曲げ応力度#) ＝ #計算厚さ# mm → #決定厚# mm"]


def joints():
    return [("heading", "#節#.　鉄筋の継手"),
            "#Wakuzai#",
            "鉄筋径　φ ＝ #φ# mm　σsa ＝ #σsa# N/mm^{2}　τoa ＝ #τoa# N/mm^{2}",
            "重ね継手長　ld ＝ #ld# mm"]


def pages():
    out = {
        "N111_0": policy(), "N111_1": policy(), "NS111_0": policy(),
        "N113": check_items(), "N113Seinou": [("heading", "1.3　性能の照査"),
                                              "限界状態設計法により、のり枠の性能を照査する。"],
        "N123": allowable_stresses(),
        "NS124_2": ground_reaction(), "NS124_4": ground_reaction(),
        "N131_3": bearing_check(False), "N131_4": bearing_check(True),
        "N173": bearing_stress(),
        "N191_1": steel_plate(False), "N191_2": steel_plate(True),
        "N191_KTB": ktb_plate(), "N191_KTB_1": ktb_bending(), "N191_KTB_2": ktb_no_bending(),
        "N191_SSLAncPlate2": ssl_plate2(), "N191_SSLAncPlate3": ssl_plate3(), "N191_SSLAncPlate4": ssl_plate4(),
        "NTugite": joints(),
    }
    for prefix, beam in (("N", True), ("NS", False)):
        for corrected in (False, True):
            base = "121e_" if corrected else "121_"
            for number, (double, separate) in enumerate(
                    ((False, True), (False, False), (True, True), (True, False)), start=1):
                out[f"{prefix}{base}{number}"] = frame_shape(beam, corrected, double, separate)
    out["N142_5"] = governing_forces()
    for x in range(1, 5):
        for y in range(1, 5):
            out[f"N141_{x}{y}"] = beam_loads(True, True, y == 2)
    for name in ("N141_215", "N141_225"):
        out[name] = beam_loads(True, False, False)
    for name in ("N141_317", "N141_327"):
        out[name] = beam_loads(False, True, False)
    for direction in (1, 2):
        for with_x in (False, True):
            group = (1 if direction == 1 else 3) + (1 if with_x else 0)
            for shape, spans in ((1, 0), (2, 1), (3, 2), (4, 3), (6, 4)):
                out[f"N142_{group}{shape}"] = beam_forces(direction, with_x, spans)
    for area in (1, 2):
        for shape, circular in ((1, False), (2, True)):
            out[f"N171_{area}_{shape}"] = punching(area, circular)
    return out


def main():
    _, sources = forms.folders(sys.argv)
    for name, paragraphs in pages().items():
        forms.write_template_only(sources, name, paragraphs, REPORT, TOOL)


if __name__ == "__main__":
    main()

#include "reaction/engine/HanDefaults.h"

#include "common/notentered.h"

namespace tarvek::reaction {

const std::array<std::string, kBodyTypeCount>& BodyTypeNames()
{
    static const std::array<std::string, kBodyTypeCount> names{
        "現場打コンクリート枠",
        "吹付枠",
        "平板ブロック",
        "十字ブロック",
        "連続板",
        "GRASP",
        "PCフレーム",
        "PUC受圧板",
        "フィットフレーム",
        "クロースビーム",
        "KKE受圧板",
        "FFU受圧板",
        "スーパーメタルフレーム",
        "ダクタイルフレーム",
        "ACRフレーム",
        "GET受圧板",
        "コアラ受圧板",
        "RCクロアブロック",
        "KIT受圧板",
        "D&S円形受圧板",
        "アンカーパネル",
        "AS鋼製受圧板",
        "ASRC受圧板",
        "ESCON受圧板",
    };
    return names;
}

void ApplyKoalaDefaults(typHanInf& rec)
{
    rec.Type_KAL[0] = 0;
    rec.Type_KAL[1] = 0;
    rec.intKoalaUnpanCheck = 1;
    rec.sngKoalaUnpan[1] = 1.0f;
    rec.sngKoalaUnpan[2] = 1.2f;
    rec.sngKoalaUnpan[3] = 1.4f;
    rec.intKoalaKoubaiCheck = 1;
    rec.sngKoalaKoubai[1] = 1.0f;
    rec.sngKoalaKoubai[2] = 1.2f;
    rec.sngKoalaKoubai[3] = 1.5f;
    rec.intKoalaDoshitu = 0;
}

void ApplyHan2InfDefaults(typHan2Inf& rec2)
{
    rec2.KH_S_lr = kNotEnteredSingle;
    rec2.KH_S_LB = kNotEnteredSingle;
    rec2.Grasp_dType = 0;
    rec2.Grasp_c = 88.0;
    rec2.PlateType = 0;
    for (typSelectAncIndex* anchor : {&rec2.SelectAncIndex, &rec2.AutoCalcAncIndex})
        forEachField(*anchor, [](const char*, std::int16_t& index) { index = -1; });
    rec2.Type_ASRC = 0;
    rec2.Type_ESCON = 0;
}

void ApplySteelWaleDefaults(typHanInf& rec, typHan2Inf& rec2)
{
    for (float* f : {&rec.KH_Td,
                     &rec.KH_l,
                     &rec.KH_ll,
                     &rec.KH_lr,
                     &rec.KH_alfa,
                     &rec.KH_LB,
                     &rec.KH_n,
                     &rec.KH_m,
                     &rec.KH_YoyuuNaga,
                     &rec.KH_d3,
                     &rec.BR_TdKeiSuu,
                     &rec.BR_AB[1],
                     &rec.BR_AB[2],
                     &rec.BR_BC[1],
                     &rec.BR_BC[2],
                     &rec.BR_W[1],
                     &rec.BR_W[2],
                     &rec.BR_KuiAtu,
                     &rec.BR_InputYousetsu,
                     &rec.KD_t1,
                     &rec.KD_a,
                     &rec.KD_b,
                     &rec.KD_h1,
                     &rec.KD_h2,
                     &rec.KD_h3,
                     &rec.KD_Dr,
                     &rec.KD_G,
                     &rec.KD_D,
                     &rec.KD_u,
                     &rec.KD_t2,
                     &rec.KD_uDash,
                     &rec.KDcalc_G1,
                     &rec.KDcalc_G2,
                     &rec.KDcalc_E1,
                     &rec.KDcalc_E2,
                     &rec.KDcalc_D,
                     &rec2.KH_S_lr,
                     &rec2.KH_S_LB})
        *f = kNotEnteredSingle;
    rec.KH_ln = kNotEnteredInteger;
    for (std::int16_t* i :
         {&rec.KH_Kouzai, &rec.KH_Honsuu, &rec.KH_Kyoyou, &rec.KH_Sayou, &rec.KH_nmCalcType, &rec.KH_KouzaiType,
          &rec.BR_SyousaType, &rec.KD_CalcType, &rec.KDcalc_MarumeType, &rec.BR_Futanritu[1]})
        *i = 0;
    rec.KH_Sabishiro = 0.0f;
    rec.BR_Futanritu[2] = 100;
    rec.BR_typYousetsu = 1;
    rec.BR_NB1 = 2;
    rec.BR_NB2 = 2;
    rec.BR_IsSameBC = -1;
}

void MakeDefaultRecords(typHanInf& rec, typHan2Inf& rec2)
{
    rec = typHanInf{};
    rec.HariDan = 1.4f;
    rec.Type_Harihaba = 2;
    rec.TekkinHi = 1.0f;
    rec.G_TL_X = 30;
    ApplyKoalaDefaults(rec);
    rec.Type_Mmax = 2;
    rec.Type_Smax = 2;
    rec.Type_SendanOuryoku = 1;
    rec.IsSiji = -1;
    rec.Type_w = 1;
    rec.Type_Han = 1;
    rec.Type_FFU = 1;
    rec.Han_Title = BodyTypeNames()[1];
    ApplyHan2InfDefaults(rec2);
    ApplySteelWaleDefaults(rec, rec2);
}

} // namespace tarvek::reaction

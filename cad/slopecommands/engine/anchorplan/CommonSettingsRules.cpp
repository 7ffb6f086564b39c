#include "cad/slopecommands/engine/anchorplan/CommonSettingsRules.h"

namespace tarvek::cad::slope {
namespace {

using K = CommonFieldKind;
using W = CommonFieldWatch;

constexpr CommonSettingsField commonText(int id, const char* caption, const char* field, std::string CAncArray::*m)
{
    return {id, caption, "", field, K::Text, 0, W::Limits, m, nullptr, nullptr};
}

constexpr CommonSettingsField commonInt(int id, const char* caption, const char* unit, const char* field,
                                        int CAncArray::*m)
{
    return {id, caption, unit, field, K::Integer, 0, W::Limits, nullptr, m, nullptr};
}

constexpr CommonSettingsField commonDouble(int id, const char* caption, const char* unit, const char* field,
                                           int decimals, W watch, double CAncArray::*m)
{
    return {id, caption, unit, field, K::Double, decimals, watch, nullptr, nullptr, m};
}

bool commonWatchedDiffers(W watch, const CommonSettingsValues& shown, const CAncArray& a)
{
    switch (watch) {
    case W::Yotyou:
        return shown[kCommonYotyou].number != a.m_dYotyou;
    case W::AncTaityou:
        return shown[kCommonAncTaityou].number != a.m_dAncTaityou;
    case W::Limits:
        break;
    }
    return shown[kCommonMarume].number != a.m_dMarume || shown[kCommonJiyuuMax].number != a.m_dJiyuuMax ||
           shown[kCommonJiyuuMin].number != a.m_dJiyuuMin;
}

} // namespace

// The decimals follow what the values are: the extra length to the
// millimetre (the totals show up to three decimals), the load, body length
// and limits to a tenth, the rounding step to a hundredth.
const std::array<CommonSettingsField, kCommonFieldCount> kCommonSettingsFields = {
    commonText(1256, "鋼材種別", "m_strKouzai", &CAncArray::m_strKouzai),
    commonText(1257, "工法名", "m_strKouhou", &CAncArray::m_strKouhou),
    commonText(1258, "規格名", "m_strKikaku", &CAncArray::m_strKikaku),
    commonText(1259, "呼び名", "m_strYobina", &CAncArray::m_strYobina),
    commonDouble(1255, "設計荷重", "(kN)", "m_dKajyuu", 1, W::Limits, &CAncArray::m_dKajyuu),
    commonInt(1161, "打設角", "(°)", "m_nKakudo", &CAncArray::m_nKakudo),
    commonInt(1160, "削孔径", "(mm)", "m_nSakukoukei", &CAncArray::m_nSakukoukei),
    commonDouble(1200, "緊張余長", "(m)", "m_dYotyou", 3, W::Yotyou, &CAncArray::m_dYotyou),
    commonDouble(1156, "アンカー体長", "(m)", "m_dAncTaityou", 1, W::AncTaityou, &CAncArray::m_dAncTaityou),
    commonDouble(1157, "丸め", "(m)", "m_dMarume", 2, W::Limits, &CAncArray::m_dMarume),
    commonDouble(1158, "上限", "(m)", "m_dJiyuuMax", 1, W::Limits, &CAncArray::m_dJiyuuMax),
    commonDouble(1159, "下限", "(m)", "m_dJiyuuMin", 1, W::Limits, &CAncArray::m_dJiyuuMin),
};

const CommonSettingsField* FindCommonSettingsField(int id)
{
    for (const CommonSettingsField& f : kCommonSettingsFields) {
        if (f.id == id)
            return &f;
    }
    return nullptr;
}

CommonSettingsValues ReadCommonSettings(const CAncArray& anchors)
{
    CommonSettingsValues out;
    for (std::size_t i = 0; i < kCommonFieldCount; ++i) {
        const CommonSettingsField& f = kCommonSettingsFields[i];
        if (f.text != nullptr)
            out[i].text = anchors.*f.text;
        else if (f.integer != nullptr)
            out[i].integer = anchors.*f.integer;
        else
            out[i].number = anchors.*f.number;
    }
    return out;
}

void StoreCommonSettings(const CommonSettingsValues& shown, CAncArray& anchors)
{
    for (std::size_t i = 0; i < kCommonFieldCount; ++i) {
        const CommonSettingsField& f = kCommonSettingsFields[i];
        if (f.text != nullptr)
            anchors.*f.text = shown[i].text;
        else if (f.integer != nullptr)
            anchors.*f.integer = shown[i].integer;
        else
            anchors.*f.number = shown[i].number;
    }
    // Two passes as the lengths were always derived: first the extra length,
    // then the body length, each followed by the recomputation.
    for (int i = 0; i < anchors.GetSize(); ++i) {
        CAnchor& a = anchors.GetAnc(i);
        if (a.m_nKind != kAncNone) {
            a.m_dYotyou = anchors.m_dYotyou;
            anchors.CalcAnchor(i);
        }
    }
    for (int i = 0; i < anchors.GetSize(); ++i) {
        CAnchor& a = anchors.GetAnc(i);
        if (a.m_nKind != kAncNone) {
            a.m_dAncTaityou = anchors.m_dAncTaityou;
            anchors.CalcAnchor(i);
        }
    }
}

bool CommonChangeClearsHokan(int id, const CommonSettingsValues& shown, const CAncArray& anchors)
{
    const CommonSettingsField* f = FindCommonSettingsField(id);
    if (f == nullptr || anchors.m_bHokanOK != 1)
        return false;
    return commonWatchedDiffers(f->watch, shown, anchors);
}

void CommonSettingChanged(int id, const CommonSettingsValues& shown, CAncArray& anchors)
{
    if (CommonChangeClearsHokan(id, shown, anchors))
        anchors.m_bHokanOK = 0;
    StoreCommonSettings(shown, anchors);
}

} // namespace tarvek::cad::slope

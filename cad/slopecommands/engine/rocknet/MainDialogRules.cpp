/*
 * Checks the values of the net dialog and carries them between its controls and the settings
 * object, which the session holds by reference and does not own. FieldLeft, Clicked and Confirm
 * all go through Apply, which writes nothing until the range table has accepted every typed field;
 * AccessoryOpening sets the pattern alone. After a refusal values_ still holds the last accepted
 * state, not what the controls show.
 */
#include "cad/slopecommands/engine/rocknet/MainDialogRules.h"

#include "cad/slopecommands/engine/common/FixedText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tarvek::cad::slope {

namespace {

std::string rocknetMainNumberText(double value, int decimals)
{
    // Without the locale: a field reads "4.00" on every desktop.
    return FixedText(value, decimals);
}

} // namespace

const RocknetMainFieldSetting& RocknetMainFieldSettingOf(RocknetMainField field)
{
    // The field's number is the row index, so the table must keep the enum's order: SpanV is 2 and
    // finds the third row.
    return kRocknetMainFieldSettings[static_cast<std::size_t>(field)];
}

std::string RocknetRangeMessage(const std::string& name, int decimals, double lowest, double highest)
{
    return name + "には " + rocknetMainNumberText(lowest, decimals) + " から " +
           rocknetMainNumberText(highest, decimals) + " までの数値を入力してください。";
}

double RocknetMainFieldValue(const RocknetMainDialogValues& values, RocknetMainField field)
{
    // Counts and the scale widen from int to double without loss, so one range check serves whole
    // and decimal fields. A new field needs its case here, or it is checked as 0.0.
    switch (field) {
    case RocknetMainField::CountV:
        return values.countV;
    case RocknetMainField::CountH:
        return values.countH;
    case RocknetMainField::SpanV:
        return values.spanV;
    case RocknetMainField::SpanH:
        return values.spanH;
    case RocknetMainField::ExtV:
        return values.extV;
    case RocknetMainField::ExtH:
        return values.extH;
    case RocknetMainField::ExtTop:
        return values.extTop;
    case RocknetMainField::Scale:
        return values.scale;
    }
    return 0.0;
}

std::optional<RocknetMainRefusal> CheckRocknetMainValues(const RocknetMainDialogValues& values)
{
    for (const RocknetMainFieldSetting& s : kRocknetMainFieldSettings) {
        const double v = RocknetMainFieldValue(values, s.field);
        // Both bounds are allowed: a spacing of 0.01 passes, 0.0 does not. NaN is neither below
        // nor above a bound, hence the separate test. An extension length is checked even while
        // its box is off.
        if (!std::isfinite(v) || v < s.lowest || v > s.highest)
            return RocknetMainRefusal{s.field, RocknetRangeMessage(s.name, s.decimals, s.lowest, s.highest)};
    }
    return std::nullopt;
}

RocknetMainEnabling RocknetMainEnablingOf(const RocknetMainDialogValues& values)
{
    return {values.extVOn != 0, values.extHOn != 0, values.extTopOn != 0};
}

RocknetMainDialogValues RocknetMainValuesOf(const CCom130Setting& s, const RocknetMainDialogChoice& choice)
{
    RocknetMainDialogValues v;
    v.countV = s.m_countV;
    v.countH = s.m_countH;
    v.spanV = s.m_spanV;
    v.spanH = s.m_spanH;
    v.width = s.m_width;
    v.height = s.m_height;
    v.netType = s.m_netType;
    v.sizeClass = s.m_sizeClass;
    v.extVOn = s.m_extVOn;
    v.extHOn = s.m_extHOn;
    v.extTopOn = s.m_extTopOn;
    v.extV = s.m_extV;
    v.extH = s.m_extH;
    v.extTop = s.m_extTop;
    // A scale kept as 199.95 shows as 200; one beyond what the field holds
    // shows as its highest, to be corrected before it is used.
    const double scale = std::trunc(s.m_scale + 0.1);
    // A scale that is no number shows as 0, which the check refuses because the lowest scale is 1.
    // The clamp comes before the cast, since casting a double too large for an int is undefined.
    v.scale = std::isfinite(scale) ? static_cast<int>(std::clamp(scale, 0.0, 2147483647.0)) : 0;
    v.addDrawing = choice.addDrawing;
    v.addTable = choice.addTable;
    return v;
}

RocknetMainDialogSession::RocknetMainDialogSession(CCom130Setting& setting) : setting_(setting)
{
    CCom130Setting::ParseProfString(setting_.Library());
    // The width and height shown are the net's from the start, not the 0 of
    // a settings object no field has been left in yet.
    setting_.RecalcArea();
    values_ = RocknetMainValuesOf(setting_, RocknetMainDialogChoice{});
}

void RocknetMainDialogSession::Reload()
{
    // The output boxes come from the choice and not from the settings, so they are saved before
    // values_ is overwritten.
    const RocknetMainDialogChoice choice{values_.addDrawing, values_.addTable};
    values_ = RocknetMainValuesOf(setting_, choice);
}

std::optional<RocknetMainRefusal> RocknetMainDialogSession::Apply(const RocknetMainDialogValues& shown)
{
    // The whole set is checked before the first write, so a refusal cannot leave the settings half
    // changed.
    if (auto refusal = CheckRocknetMainValues(shown))
        return refusal;
    CCom130Setting& s = setting_;
    s.SetScale(static_cast<double>(shown.scale));
    // The radio groups hold one of their buttons; anything else is taken as
    // the first, so that the pattern stays one of the six.
    RocknetMainDialogValues v = shown;
    if (v.netType < 0 || v.netType > 1)
        v.netType = 0;
    if (v.sizeClass < 0 || v.sizeClass > 2)
        v.sizeClass = 0;
    s.SetPatternID(v.netType, v.sizeClass);
    s.m_countV = shown.countV;
    s.m_countH = shown.countH;
    s.m_spanV = shown.spanV;
    s.m_spanH = shown.spanH;
    s.m_netType = v.netType;
    s.m_sizeClass = v.sizeClass;
    s.m_extVOn = shown.extVOn;
    s.m_extHOn = shown.extHOn;
    s.m_extTopOn = shown.extTopOn;
    s.m_extV = shown.extV;
    s.m_extH = shown.extH;
    s.m_extTop = shown.extTop;
    values_ = v;
    // Width and height are shown only; whatever the caller passed in them gives way to the
    // settings' own.
    values_.width = s.m_width;
    values_.height = s.m_height;
    return std::nullopt;
}

std::optional<RocknetMainRefusal> RocknetMainDialogSession::FieldLeft(const RocknetMainDialogValues& shown)
{
    if (auto refusal = Apply(shown))
        return refusal;
    // The area can be worked out only once Apply has stored the new counts and spacings, and
    // Reload must follow it to pick up the new width and height.
    setting_.RecalcArea();
    Reload();
    return std::nullopt;
}

std::optional<RocknetMainRefusal> RocknetMainDialogSession::Clicked(const RocknetMainDialogValues& shown)
{
    return Apply(shown);
}

void RocknetMainDialogSession::AccessoryOpening(const RocknetMainDialogValues& shown)
{
    setting_.SetPatternID(shown.netType, shown.sizeClass);
}

std::optional<RocknetMainRefusal> RocknetMainDialogSession::Confirm(const RocknetMainDialogValues& shown,
                                                                    RocknetMainDialogChoice& choice)
{
    if (auto refusal = Apply(shown))
        return refusal;
    // Reached only after acceptance, so a refused entry leaves the caller's choice as it was.
    choice = RocknetMainDialogChoice{shown.addDrawing, shown.addTable};
    return std::nullopt;
}

} // namespace tarvek::cad::slope

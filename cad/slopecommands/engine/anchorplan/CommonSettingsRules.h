#pragma once
// The rules of the plan dialog's first page, "共通設定": its twelve fields as
// one table (id, caption, unit, the anchor array's field, how it is read),
// how the shown values are stored into the working anchors, and which change
// makes the specification table incomplete again. The page only paints the
// values and forwards each change here.

#include "cad/slopecommands/engine/anchorplan/Anchor.h"

#include <array>
#include <cstddef>
#include <string>

namespace tarvek::cad::slope {

enum class CommonFieldKind { Text, Integer, Double };

// What a field's change is compared with before it is stored: a change
// that leaves that value as the array holds it keeps the complete mark.
enum class CommonFieldWatch {
    Limits,     // the rounding step and the free-length limits
    Yotyou,     // the tensioning extra length
    AncTaityou, // the anchor body length
};

enum CommonFieldIndex : std::size_t {
    kCommonKouzai,
    kCommonKouhou,
    kCommonKikaku,
    kCommonYobina,
    kCommonKajyuu,
    kCommonKakudo,
    kCommonSakukoukei,
    kCommonYotyou,
    kCommonAncTaityou,
    kCommonMarume,
    kCommonJiyuuMax,
    kCommonJiyuuMin,
    kCommonFieldCount,
};

struct CommonSettingsField {
    int id;
    const char* caption;
    const char* unit; // empty for the texts
    const char* field;
    CommonFieldKind kind;
    int decimals; // what a number field shows (0 for the others)
    CommonFieldWatch watch;
    // Exactly one of these is set, by kind.
    std::string CAncArray::*text;
    int CAncArray::*integer;
    double CAncArray::*number;
};

// In the order of the page (and of CommonFieldIndex).
extern const std::array<CommonSettingsField, kCommonFieldCount> kCommonSettingsFields;
// The group boxes: the four texts and the design values, then the limits.
inline constexpr const char* kCommonMaterialGroup = "アンカー材料";
inline constexpr const char* kCommonLimitGroup = "自由長制限";
inline constexpr const char* kCommonTendonButton = "TARVEKから代入";

// The row of a field by its id; nullptr for another id.
const CommonSettingsField* FindCommonSettingsField(int id);

// One shown value: `text` for a text field, `integer` or `number` for the
// others (unset values as the library's markers).
struct CommonFieldValue {
    std::string text;
    int integer = kUnsetInt;
    double number = kUnsetDouble;
    bool operator==(const CommonFieldValue&) const = default;
};
using CommonSettingsValues = std::array<CommonFieldValue, kCommonFieldCount>;

// What the page shows of the array.
CommonSettingsValues ReadCommonSettings(const CAncArray& anchors);

// The page's values into the array, then every anchor that is placed (its
// setting not 3) takes the array's extra length and is recomputed, then
// takes the body length and is recomputed again.
void StoreCommonSettings(const CommonSettingsValues& shown, CAncArray& anchors);

// Whether the change of field `id` to the shown values makes the complete
// specification table incomplete: the table is marked complete and the
// field's watched value, as shown, differs from the array's.
bool CommonChangeClearsHokan(int id, const CommonSettingsValues& shown, const CAncArray& anchors);

// A change of field `id` as the page forwards it: the mark is cleared when
// CommonChangeClearsHokan says so (compared before storing), then the values
// are stored.
void CommonSettingChanged(int id, const CommonSettingsValues& shown, CAncArray& anchors);

} // namespace tarvek::cad::slope

#pragma once
// The rules of the rockfall net's main dialog "防護網展開図" as plain values:
// the fields it shows, their ranges and refusal texts, what each user action
// does to the library's settings object, and which extension fields are on.
// The window shows the values and forwards the actions.
//
// The dialog edits the drawing command's own settings (values applied by a
// focus change or a click stay there, also after "閉じる"). An entry the
// drawing cannot use is refused and changes nothing: a count outside 0 ..
// 1000, a spacing not above 0, an extension below 0 and a scale of 0 (the
// denominator of every paper length).

#include "cad/slopecommands/engine/rocknet/CCom130Setting.h"
#include "cad/slopecommands/engine/rocknet/RocknetWindows.h"

#include <array>
#include <optional>
#include <string>

namespace tarvek::cad::slope {

inline constexpr const char* kRocknetMainDialogCaption = "防護網展開図";

// The values the dialog's controls exchange with.
struct RocknetMainDialogValues {
    double width = 0.0;  // "横幅", shown only
    double height = 0.0; // "高さ", shown only
    int netType = 0;     // 0 "覆式", 1 "ポケット式"
    int sizeClass = 0;   // 0 "500型、  L型", 1 "1000型、M型", 2 "1500型、H型"
    int extVOn = 0;      // "縦主ロープ張出"
    int extHOn = 0;      // "横主ロープ張出"
    int extTopOn = 0;    // "横主ロープ張出 （最上段）"
    double extV = 0.0;
    double extH = 0.0;
    double extTop = 0.0;
    int countV = 0;     // "縦主ロープ本数"
    int countH = 0;     // "横主ロープ本数"
    int addDrawing = 1; // "展開図を図面へ追加"
    int addTable = 1;   // "数量表を図面へ追加"
    double spanH = 0.0; // "間隔" under the horizontal count
    double spanV = 0.0; // "間隔" under the vertical count
    int scale = 0;      // "縮尺　1 /"

    bool operator==(const RocknetMainDialogValues&) const = default;
};

// The typed fields, each with its range.
enum class RocknetMainField { CountV, CountH, SpanV, SpanH, ExtV, ExtH, ExtTop, Scale };
inline constexpr int kRocknetMainFieldCount = 8;

struct RocknetMainFieldSetting {
    RocknetMainField field;
    const char* name; // as the refusal names the field
    int decimals;     // 0: a whole number
    double lowest;
    double highest;
};

inline constexpr std::array<RocknetMainFieldSetting, kRocknetMainFieldCount> kRocknetMainFieldSettings = {{
    {RocknetMainField::CountV, "縦主ロープ本数", 0, 0.0, 1000.0},
    {RocknetMainField::CountH, "横主ロープ本数", 0, 0.0, 1000.0},
    {RocknetMainField::SpanV, "縦主ロープの間隔", 2, 0.01, 9999.99},
    {RocknetMainField::SpanH, "横主ロープの間隔", 2, 0.01, 9999.99},
    {RocknetMainField::ExtV, "縦主ロープ張出", 2, 0.0, 9999.99},
    {RocknetMainField::ExtH, "横主ロープ張出", 2, 0.0, 9999.99},
    {RocknetMainField::ExtTop, "横主ロープ張出 （最上段）", 2, 0.0, 9999.99},
    {RocknetMainField::Scale, "縮尺", 0, 1.0, 100000.0},
}};

const RocknetMainFieldSetting& RocknetMainFieldSettingOf(RocknetMainField field);

// "<name>には <lowest> から <highest> までの数値を入力してください。", the
// bounds written with `decimals` decimals.
std::string RocknetRangeMessage(const std::string& name, int decimals, double lowest, double highest);

// The value of a field in the values.
double RocknetMainFieldValue(const RocknetMainDialogValues& values, RocknetMainField field);

// A refused entry: the field to take the focus back and what to say.
struct RocknetMainRefusal {
    RocknetMainField field;
    std::string message;
    bool operator==(const RocknetMainRefusal&) const = default;
};

// The first field (in the order of the table) whose value is outside its
// range or not finite; none when every one is acceptable.
std::optional<RocknetMainRefusal> CheckRocknetMainValues(const RocknetMainDialogValues& values);

// Which of the extension lengths can be typed: each exactly while its box
// is on.
struct RocknetMainEnabling {
    bool extV = false;
    bool extH = false;
    bool extTop = false;
    bool operator==(const RocknetMainEnabling&) const = default;
};
RocknetMainEnabling RocknetMainEnablingOf(const RocknetMainDialogValues& values);

// The values the dialog shows for the settings: counts, spacings, width,
// height, type, size, flags and lengths, the scale as the whole part of
// (scale + 0.1); `choice` gives the two output boxes.
RocknetMainDialogValues RocknetMainValuesOf(const CCom130Setting& setting, const RocknetMainDialogChoice& choice);

// One opening of the dialog on the library's settings object.
class RocknetMainDialogSession {
public:
    // The dialog opens: the tables are read again from the profile strings
    // and the values from the settings (both output boxes on).
    explicit RocknetMainDialogSession(CCom130Setting& setting);

    const RocknetMainDialogValues& Values() const noexcept { return values_; }
    RocknetMainEnabling Enabling() const { return RocknetMainEnablingOf(values_); }
    CCom130Setting& Setting() noexcept { return setting_; }

    // The values the controls show into the settings (scale, pattern id,
    // counts, spacings, type, size, flags, lengths; width and height are the
    // settings' own). A refused entry changes nothing and is returned.
    std::optional<RocknetMainRefusal> Apply(const RocknetMainDialogValues& shown);
    // Leaving a count, spacing or extension field: apply, RecalcArea, and
    // the values again from the settings (width and height follow).
    std::optional<RocknetMainRefusal> FieldLeft(const RocknetMainDialogValues& shown);
    // An extension box or a net type clicked: apply (the enabling and the
    // picture follow the values).
    std::optional<RocknetMainRefusal> Clicked(const RocknetMainDialogValues& shown);
    // "付属品の設定" opens on the pattern of the type and size shown (nothing
    // else is applied).
    void AccessoryOpening(const RocknetMainDialogValues& shown);
    // "図面に追加": apply; when accepted, `choice` gets the two output boxes.
    std::optional<RocknetMainRefusal> Confirm(const RocknetMainDialogValues& shown, RocknetMainDialogChoice& choice);

private:
    void Reload();

    CCom130Setting& setting_;
    RocknetMainDialogValues values_;
};

} // namespace tarvek::cad::slope

#pragma once
// What the check pages of the calculation dialogs show: the bearing stress
// under the bearing plate, the anchor plate by its four rules and the
// punching shear of a plate. The checks themselves are platechecks'; these
// rules only say, for the record as it stands after a check, what each box
// and label of a page holds, which parts are visible and what a page's edits
// store. The windows apply a view as it is.
//
// Every box of these pages mirrors its record value: a value of 0 (not
// entered, or not computable) empties the box, so that a required thickness,
// a load or a stress that can no longer be worked out never keeps showing
// the number of an earlier state.
//
// Controls are named as the pages name them; a control of a control array
// carries its index (-1 for a single control).

#include "reaction/engine/HanRecords.h"
#include "reaction/engine/HanTables.h"

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tarvek::reaction::checkpages {

struct ControlId {
    std::string name;
    int index = -1;
    auto operator<=>(const ControlId&) const = default;
};

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb&) const = default;
};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlack{0, 0, 0};

// A verdict label: "OK" blue, "OUT" red, empty (its colour left as it was),
// and the two texts of the plate rules.
enum class Verdict {
    Empty,
    Ok,
    Out,
    NoBending,     // " －" in black: no bending stress arises
    NotComputable, // "計算不能" in red
};
std::string VerdictText(Verdict v);
std::optional<Rgb> VerdictColour(Verdict v);
// Empty when either value is 0 (the check cannot be made); otherwise OK when
// value ≤ limit (values within 1e-6 count as equal), else OUT.
Verdict Judge(double value, double limit);

struct LabelView {
    std::string text;
    std::optional<Rgb> colour; // nullopt: as it was
    bool operator==(const LabelView&) const = default;
};

// What one page shows after a refresh. Only the controls a refresh sets are
// listed; the others stay as they are.
struct PageView {
    std::map<ControlId, std::optional<double>> Boxes; // nullopt: the box is emptied
    std::map<ControlId, LabelView> Labels;
    std::map<ControlId, bool> Visible;
    std::map<ControlId, int> Pictures; // image number (from 1) of a picture box

    // Lookups for the tests and the windows; a control not listed is an
    // error of the caller (std::out_of_range).
    std::optional<double> box(std::string_view name, int index = -1) const;
    const LabelView& label(std::string_view name, int index = -1) const;
    bool visible(std::string_view name, int index = -1) const;
    bool hasBox(std::string_view name, int index = -1) const;
};

// ---- Bearing stress page --------------------------------------------------

// imNu, imND1 (boxes), imTSigmack (σck "0.0", a label here), LblAa, LblSigmaba
// 0/1, LblSigmab 0/1, LblHantei, FrameMensekiType 0/1 and frmPlateshiki 0/1
// (visible), PicPlate (image 1 square, 2 round), lblSigmack,
// FrameMensekiType captions (labels "FrameMensekiTypeCaption"), LblComent
// (visible: limit-state design of crib frames).
PageView ViewBearingPage(const typHanInf& rec, const typHan2Inf& rec2);
// The bearing check on the page's records, then its view.
PageView RefreshBearingPage(typHanInf& rec, const typHan2Inf& rec2, std::int16_t unitType);

// The plate width u of the bearing page, shared with the anchor-plate
// check: Shiatsu(2) and PHaba.
void SetSharedPlateWidth(typHanInf& rec, float u);
// D1, Shiatsu(3).
void SetBoxOutDiameter(typHanInf& rec, float d1);
// A plate taken from the plate-and-nut catalogue on the bearing page: the
// catalogue's plates are square, and its width is the shared plate width.
void TakeCataloguePlateWidth(typHanInf& rec, typHan2Inf& rec2, double width);

// ---- Anchor plate page ----------------------------------------------------

// The frame fraAPlate(PPlate) visible and the others hidden (all hidden when
// the check is off), and the boxes and labels of the chosen rule. Images:
// PicPlate(i) shows 1 + 2·i, plus 1 with the anchor force correction on.
PageView ViewPlatePage(const typHanInf& rec);
PageView RefreshPlatePage(typHanInf& rec, const HanTables& tables, std::int16_t unitType);

// An edit of a plate-page box (nullopt: emptied, stored as 0). True when the
// box stores something; the width boxes other than the KTB one store nothing.
bool StorePlateBox(typHanInf& rec, const ControlId& box, std::optional<double> value);

// "全て代入" (setType 0) or "プレートのみ代入" (1) of the plate-and-nut lookup:
// the nut diameter only with setType 0, then hole and thickness. The
// catalogue's plate width is the bearing page's business.
void TakeCataloguePlate(typHanInf& rec, double thickness, double hole, double nut, std::int16_t setType);

// ---- Punching shear page --------------------------------------------------

// imNumber2 0..4 (u, d, up, τp, τpa), Lbl_up (its formula by plate shape),
// Label8 (verdict).
PageView ViewPunchingPage(const typHanInf& rec, const typHan2Inf& rec2);
PageView RefreshPunchingPage(typHanInf& rec, const typHan2Inf& rec2, std::int16_t unitType);

} // namespace tarvek::reaction::checkpages

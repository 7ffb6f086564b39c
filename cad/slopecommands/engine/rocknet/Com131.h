#pragma once
// The CAD command "防護網 付属品の追加": adds single ropes and accessory
// parts to a rockfall-net drawing by hand. A modeless dialog beside the
// drawing ("防護網付属品を追加", RocknetWindows) holds the element to place,
// a rope line or a part; the element follows the cursor and a click places
// a copy ("単独追加"), or two clicks place a row of copies at the dialog's
// spacing along the line between them, as one group ("複数追加", centred
// on the line with "中央寄せ").
//
// Its own command on the command base: the crib-frame range command gives
// it nothing it uses (the release sets the cursor back, the entry is not
// quick).
//
// Sound where the first program was not:
// - a rope is named by the specification chosen for it (the first program
//   always wrote φ16 for main and hanging ropes, φ12 for auxiliary ones);
// - a part is chosen by its position in the kind's list, not by a file name
//   rebuilt from the list's text;
// - a row with a spacing of 0 or less places nothing and says so (a
//   negative spacing made one copy), and a row of more than 1,000 copies is
//   refused ("配置数が多すぎます。配置間隔を確認してください。");
// - closing the dialog ends the command after the dialog's handler has
//   returned (the host's end is posted), and the dialog is deleted later;
// - single placement keeps the counter at 0, so that the guide text and the
//   back step stay those of a fresh placement.

#include "cad/slopecommands/engine/common/CommandCaptions.h"
#include "cad/slopecommands/engine/rocknet/RocknetLibrary.h"
#include "cad/slopecommands/engine/rocknet/RocknetWindows.h"

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/Block.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObList.h"

#include <array>
#include <memory>
#include <string>

namespace tarvek::cad {
class CommandRegistry;
}

namespace tarvek::cad::slope {

inline constexpr std::array<int, 2> kCom131GuideIds{61450, 61451};
inline constexpr const char* kCom131TooManyCopiesText = "配置数が多すぎます。配置間隔を確認してください。";
inline constexpr const char* kCom131NoSpacingText = "配置間隔には0より大きい数値を入力してください。";
inline constexpr int kCom131MaxRowCopies = 1000;

// The rope page's kinds (their order in the page, not the tables' rope
// kinds): 0 main vertical, 1 main horizontal, 2 auxiliary vertical,
// 3 auxiliary horizontal, 4 hanging.
inline constexpr int kCom131RopeKinds = 5;
inline constexpr std::array<const char*, kCom131RopeKinds> kCom131RopeLabels = {
    "主ロープ　（縦）", "主ロープ　（横）", "補助ロープ（縦）", "補助ロープ（横）", "吊りロープ"};

// The dialog's number fields: their caption, range and decimals. An entry
// outside is refused with Com131RangeMessage; a spacing of 0 or less never
// gets in.
struct Com131FieldRange {
    const char* caption;
    double minimum;
    double maximum;
    int decimals;
};
inline constexpr Com131FieldRange kCom131SpacingRange{"配置間隔", 0.01, 9999.99, 2};
inline constexpr Com131FieldRange kCom131LengthRange{"長さ", 0.0, 9999.99, 2};
inline constexpr Com131FieldRange kCom131OriginRange{"原点　左端から", -9999.99, 9999.99, 2};
// "<caption>には <minimum> から <maximum> までの数値を入力してください。"
std::string Com131RangeMessage(const Com131FieldRange& range);

// The rope to place, as the rope page has it.
struct Com131RopeChoice {
    int kind = 0;
    double length = 10.0; // metres
    int spec = 0;         // position in the rope specification names; none (-1) is the first
    double origin = 0.0;  // metres from the left end (main horizontal rope)
};

// "ROPE#" + the chosen specification + "#MAIN" (main ropes), "#SUB"
// (auxiliary ropes) or "#HUNG" (hanging rope); "" for a kind outside 0..4.
std::string Com131RopeName(int kind, int spec);
// The rope line in paper millimetres at drawing scale 1:`scale`, the point
// that lands on a click at (0, 0): the lower end of a vertical rope, the left
// end of a horizontal auxiliary rope, the point `origin` metres from the left
// end of a horizontal main rope. Entity scale = the scale truncated, layer
// `layer`. Null for a length of 0 or less (or no number), a kind outside
// 0..4 or a scale that is no positive number.
std::unique_ptr<CLine> CreateCom131Rope(const Com131RopeChoice& choice, double scale, int layer);

// The base point of a placed part by kind: centred (0x202) for clips,
// grips and the joining coil, bottom-centre (0x102) for anchor, post and
// turnbuckle.
unsigned Com131AccessoryFlags(int kind);
// The part of `kind` in list position `specIndex` (no selection: the
// first), turned by `angle` radians and sized by `size`, its base point on
// (0, 0). Null without a part; `message` (when given) then says why.
std::unique_ptr<CBlock> CreateCom131Accessory(RocknetLibrary& library, HostView& host, int kind, int specIndex,
                                              double angle, double size, std::string* message = nullptr);

// A row of copies between two points `length` paper millimetres apart.
enum class Com131RowCheck {
    Ok,
    NoSpacing, // a spacing of 0 or less, or no number
    TooMany,   // more than kCom131MaxRowCopies copies
};
struct Com131Row {
    Com131RowCheck check = Com131RowCheck::Ok;
    int copies = 0;     // n + 1
    double start = 0.0; // paper mm from the first point to the first copy
    double step = 0.0;  // paper mm between copies
};
// step = spacing (metres) x 1000 / scale; n = length / step truncated;
// start = 0, or (length - n x step) / 2 with centring. A scale that is no
// positive number is taken as 1.
Com131Row PlanCom131Row(double spacing, double scale, double length, bool centre);

class CCom131 : public CComBase, public RocknetAccessoryCommand {
public:
    CCom131(std::shared_ptr<RocknetLibrary> library, const HostStrings& strings);
    ~CCom131() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& pt) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& pt) override;
    using CComBase::OnMouseMove;
    void OnLButtonUp(Canvas&, const CDPoint&) override { SetMouseType(0); }
    using CComBase::OnLButtonUp;
    CStroke* OnEntryStroke() override;
    void OnBackPoint() override;
    // The host repainted: the image, when one stands, is drawn again.
    void DrawTemp(Canvas& dc) override;
    void OnCommandChoice() override;
    int GetEnBack() const override { return GetCT() == 1 ? 1 : 0; }
    // The selection is never asked for: only the cursor is set back.
    void SetSelectEnter() override { SetMouseType(0); }
    void GetGuideString(std::string& text) const override;
    int IsEntryQuiq() const override { return 0; }
    std::string GetComCaption() const override { return CommandCaption(SlopeCommandId::Com131); }

    // --- what the dialog calls ---
    // The mouse went over the dialog: the image leaves the drawing. Without
    // a canvas here it stays on screen until the host repaints (DrawTemp) or
    // the next move erases it first.
    void EraseTmp() override;
    // OK or the close box: the command ends once the dialog's handler has
    // returned.
    void DialogClosed() override;

    // Opens the dialog; 1 when it opened.
    int ShowCom131Dialog();
    // The list drawn under the cursor: one copy of the element, or the row
    // in multiple placement with the first point taken; null without an
    // element (or a row that cannot be made).
    std::unique_ptr<CMyObList> CreateTmpList() const;
    std::unique_ptr<CMyObList> CreateTmpListMulti(Com131Row* plan = nullptr) const;

    const CMyObList* TempList() const noexcept { return tmpList_.get(); }
    const RocknetAccessoryWindow* Window() const noexcept { return window_.get(); }
    const CDPoint& PickedPoint(int i) const noexcept { return picked_[i == 0 ? 0 : 1]; }

private:
    bool Multiple() const;
    // The image as it stands (or stood) drawn once more in XOR: drawing it
    // twice leaves nothing.
    void DrawImage(Canvas& dc);
    // Removes a standing image with this canvas.
    void EraseOn(Canvas& dc);
    void CloseWindow();

    std::shared_ptr<RocknetLibrary> library_;
    std::array<std::string, 6> guides_{};
    std::unique_ptr<RocknetAccessoryWindow> window_;
    std::unique_ptr<CMyObList> tmpList_;
    std::array<CDPoint, 2> picked_{};
    CDPoint lastCursor_;
    // What the standing image is: the row (list and rubber line) or the
    // single copy at `ghost_`.
    bool imageIsRow_ = false;
    CDPoint ghost_;
    CDPoint rowA_;
    CDPoint rowB_;
    // The image was given up without a canvas and still stands on screen.
    bool stale_ = false;
    bool closing_ = false;
};

// Registers "防護網 付属品の追加" under `menuPath` with its guide texts.
void RegisterCom131(CommandRegistry& registry, HostStrings& strings, const std::string& menuPath,
                    std::shared_ptr<RocknetLibrary> library);

} // namespace tarvek::cad::slope

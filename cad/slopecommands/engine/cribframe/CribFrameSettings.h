#pragma once
// What the crib-frame commands (from centre lines and over a range) keep
// while the library is loaded: the frame dialogs' settings of both (the last
// confirmed ones, never written to a file), the three values published for
// the crib-frame quantity commands, the diameter of the anchors last built,
// and the windows the commands open.

#include "common/MessageSink.h"

#include <functional>
#include <memory>
#include <string>

namespace tarvek::cad {
class HostView;
}

namespace tarvek::cad::slope {

// The frame dialog "フレームの設定" and its options "ﾌﾚｰﾑのｵﾌﾟｼｮﾝ" as last
// confirmed. Lengths in millimetres at full size. A line type is the index
// into the drawing's line-type table, -1 for the type a mark is made with.
struct CribFrameSettings {
    std::string cFrameWidth = "300";
    int bAncMark = 0;
    int bHanti = 0;
    int bSkel = 0;
    int bMizukiri = 0;
    double fAncSize = 200.0;
    double fHantiSize = 141.0;
    double fMizukiriHeight = 200.0;
    int bSubAnc = 0;
    int nAncLType = 1;
    int nSkelLType = 6;
    int nMizukiriLType = 1;
    // Index into the layer table, 0 to 255.
    int nSkelLayer = 15;
};

// The number at the start of a width text: a leading run of digits and
// points read as a decimal number, the rest ignored; no number gives 0.
double FrameWidthOf(const std::string& text);

// Why the frame dialog refuses a width text, or empty when it takes it.
// No leading digit or point: "数値のみ有効です。"; a leading number that is
// not above 0 (".", "0"): "ﾌﾚｰﾑの幅が正しく設定されていません。", since
// a frame of no width merges to nothing.
inline constexpr const char* kFrameWidthNotNumeric = "数値のみ有効です。";
inline constexpr const char* kFrameWidthCaption = "フレーム幅";
inline constexpr const char* kFrameWidthNotSet = "ﾌﾚｰﾑの幅が正しく設定されていません。";
std::string FrameWidthRefusal(const std::string& text);

// The ranges of the options dialog's numbers (mm at full size). The haunch
// has to be above 0 (a negative one would cut outwards) and at most 1000.
inline constexpr double kAncSizeMin = 10.0;
inline constexpr double kAncSizeMax = 1000.0;
inline constexpr double kMizukiriHeightMin = 0.1;
inline constexpr double kMizukiriHeightMax = 9999.0;
inline constexpr double kHantiSizeMax = 1000.0;
bool AncSizeInRange(double d) noexcept;
bool MizukiriHeightInRange(double h) noexcept;
bool HantiSizeInRange(double h) noexcept;

// The values of the crib-frame quantity class published for other modules:
// the frame width and the drain height in metres, 1 when drain lines were
// drawn.
struct CCom106Values {
    double FrameSize = -9e32;
    double MizukiriSize = 20.0;
    int MizukiriOn = 0;
};

// What the range dialogs keep from one run to the next while the library is
// loaded (lengths in millimetres at full size).
struct RangeFrameDialogSettings {
    std::string s_strWidth = "300";
    double s_dPitchV = 1500.0;
    double s_dPitchH = 1500.0;
    int s_nAnc = 0;
    int s_nHaunch = 0;
    int s_nDrain = 0;
    int s_nCenterLine = 0;
    double s_dAncDia = 200.0;
    double s_dHaunch = 141.0;
    double s_dDrainHeight = 200.0;
    int s_nArrange = 0;
    int s_nSubAnc = 0;
    int s_nSubAncCount = 2;
    int s_nAncLType = 1;
    int s_nCenterLType = 6;
    int s_nDrainLType = 1;
    int s_nCenterLayer = 15;
};

// The modeless "ﾌﾚｰﾑ移動" window of the range command (and the plate
// placement): it opens in move mode; 0 rotate, 1 move.
class RangeMoveWindow {
public:
    virtual ~RangeMoveWindow() = default;
    virtual int GetMode() const = 0;
};

struct CribFrameLibrary;

// The windows of the crib-frame commands. The engine decides when they
// open; the forms side implements them (tests fake them).
class CribFrameWindows {
public:
    virtual ~CribFrameWindows() = default;
    // The centre-line command: runs "フレームの設定" modally on
    // library.settings (its options dialog from its button); true on OK,
    // when the dialog has stored the settings. The host answers the
    // line-type and layer tables.
    virtual bool RunFrameDialog(CribFrameLibrary& library, HostView& host) = 0;
    // The range command: "フレームの設定" (and from it "ﾌﾚｰﾑのｵﾌﾟｼｮﾝ") on the
    // settings; true on OK, the dialog having stored them.
    virtual bool RunRangeFrameDialog(RangeFrameDialogSettings& settings, HostView& host) = 0;
    // The move window, shown, with the drawing window as its parent; freed
    // (destroyed) by the command.
    virtual std::unique_ptr<RangeMoveWindow> CreateMoveWindow(HostView& host) = 0;
};

// The move window without forms: it stays in move mode unless a test
// switches it.
class StandInRangeMoveWindow : public RangeMoveWindow {
public:
    int GetMode() const override { return mode; }
    int mode = 1;
};

// Until the forms install the dialogs: the centre-line dialog says so on
// the guide line and cancels; the range dialog answers `confirm` (cancels
// unless a test says otherwise) with the settings as they are; the move
// window is the stand-in one.
class StandInCribFrameWindows : public CribFrameWindows {
public:
    bool RunFrameDialog(CribFrameLibrary& library, HostView& host) override;
    bool RunRangeFrameDialog(RangeFrameDialogSettings&, HostView&) override { return confirm; }
    std::unique_ptr<RangeMoveWindow> CreateMoveWindow(HostView& host) override;
    bool confirm = false;
    // The last move window made, while it lives.
    StandInRangeMoveWindow* lastWindow = nullptr;
};

struct CribFrameLibrary {
    CribFrameLibrary();
    CribFrameLibrary(const CribFrameLibrary&) = delete;
    CribFrameLibrary& operator=(const CribFrameLibrary&) = delete;

    // The centre-line command's dialog settings.
    CribFrameSettings settings;
    // The range command's dialog settings (the plate placement shares its
    // picking, not these).
    RangeFrameDialogSettings rangeSettings;
    // The line type of the slope-area figures' inner division lines: a range
    // edge drawn in it is shared with a neighbouring range. Read at each
    // range run (the registration ties it to the slope-area settings).
    std::function<int()> innerDivisionLType = [] { return 2; };
    CCom106Values com106;
    // The diameter (mm at full size) of the anchor marks of the frame last
    // built, by either crib-frame command; the quantity commands tell anchor
    // marks by it.
    double dAncDiameter = 200.0;

    std::shared_ptr<CribFrameWindows> windows;
    std::shared_ptr<MessageSink> messages;

    // Read accessors for the crib-frame quantity commands.
    double FrameSize() const noexcept { return com106.FrameSize; }
    double MizukiriSize() const noexcept { return com106.MizukiriSize; }
    int MizukiriOn() const noexcept { return com106.MizukiriOn; }
    double AncDiameter() const noexcept { return dAncDiameter; }

    // What a crib-frame command publishes once its frame has reached the
    // drawing (and never for a cancelled or empty build): the width and the
    // drain height (mm at full size) in metres, the drain switch 1 only when
    // drain lines were drawn, and the anchor diameter when anchor marks were.
    void PublishBuiltFrame(double widthMm, double drainHeightMm, bool drainLines, bool anchorMarks,
                           double anchorDiameterMm) noexcept;

    // Shows a message of the commands (a box when the forms put one there,
    // else the host's guide line).
    void Say(const std::string& text, HostView& host) const;
};

} // namespace tarvek::cad::slope

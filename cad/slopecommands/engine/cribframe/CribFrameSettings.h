#pragma once
// What the crib-frame commands keep while the library is loaded: the frame
// dialog's settings (the last confirmed ones, never written to a file), the
// three values published for the crib-frame quantity commands, the diameter
// of the anchors last built, and the windows the commands open.

#include "common/MessageSink.h"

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

struct CribFrameLibrary;

// The windows of the centre-line command. The engine decides when they open;
// the forms side implements them (tests fake them).
class CribFrameWindows {
public:
    virtual ~CribFrameWindows() = default;
    // Runs "フレームの設定" modally on library.settings (its options dialog
    // from its button); true on OK, when the dialog has stored the settings.
    // The host answers the line-type and layer tables.
    virtual bool RunFrameDialog(CribFrameLibrary& library, HostView& host) = 0;
};

// Until the forms install the dialog: says so on the guide line and cancels.
class StandInCribFrameWindows : public CribFrameWindows {
public:
    bool RunFrameDialog(CribFrameLibrary& library, HostView& host) override;
};

struct CribFrameLibrary {
    CribFrameLibrary();
    CribFrameLibrary(const CribFrameLibrary&) = delete;
    CribFrameLibrary& operator=(const CribFrameLibrary&) = delete;

    CribFrameSettings settings;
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

    // Shows a message of the commands (a box when the forms put one there,
    // else the host's guide line).
    void Say(const std::string& text, HostView& host) const;
};

} // namespace tarvek::cad::slope

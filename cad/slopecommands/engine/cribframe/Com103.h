#pragma once
// The CAD command "のり枠長の表示": the user picks the centre lines of crib
// frames, confirms the pick and moves the cursor; at the end of every picked
// line (or once for all of them) a balloon follows whose leader carries the
// line's real length in metres and whose circle a running label (1, 2, 3 …,
// A, B, C … or い, ろ, は …). A click places the balloons; the labels carry on
// from one placement to the next and across runs, unless the drawing no
// longer holds the last label handed out.
//
// The text settings and the label generator are the library's (the crib-frame
// quantity commands read and set the decimals and rounding too); the settings
// dialog "枠長の表示" edits copies of them each time the command is chosen.

#include "cad/slopecommands/engine/common/CLabelSequence.h"
#include "cad/slopecommands/engine/common/CommandCaptions.h"

#include "common/MessageSink.h"

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/ObList.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::cad {
class CPulloutBalloon;
}

namespace tarvek::cad::slope {

// The host's guide texts: the command chosen, picking the lines, placing the
// balloons.
inline constexpr int kGuideFrameLengthChosen = 33128;
inline constexpr int kGuideFrameLengthPick = 33129;
inline constexpr int kGuideFrameLengthPlace = 33130;

// Said when a pick holds no open line to measure.
inline constexpr const char* kFrameLengthPickLines = "線を指定してください。";
// The font the texts take while none was chosen: the drawing's default face.
inline constexpr const char* kFrameLengthDefaultFont = "ＭＳ ゴシック";

// The fifteen text settings of the frame-length balloons, with the values
// they have when the library loads.
struct CCom103Settings {
    int bONEPOINT = 0;    // 1: all picked lines totalled into one balloon
    int bKAKKO = 0;       // 1: a second row, the same length in brackets
    int nKETA1 = 2;       // decimals of the first row
    int nKETA2 = 2;       // decimals of the bracketed row
    int nMARUME1 = 1;     // rounding of the first row: 0 up, 1 half up, 2 down
    int nMARUME2 = 1;     // rounding of the bracketed row
    double dHANARE = 5.0; // mm from the line end to the leader, also its length
    double dHEIGHT = 3.5; // text height, mm
    double dWIDTH = 3.5;  // text width, mm
    std::string cFONT;    // font face; empty: the default face at the next choice
    int nFONTSET = -1;    // character set of the face (-1: none chosen)
    int nBALLOONTYPE = 0; // 0 "○", 1 "□", 2 "△"
    int txtLT1 = 0;       // line type (colour) of the first row
    int txtLT2 = 0;       // line type (colour) of the bracketed row
    int bREVERSE = 0;     // 1: labels run the other way

    bool operator==(const CCom103Settings&) const = default;
};

// The range of the distance from the line end (mm).
inline constexpr double kFrameLengthDistanceMin = 0.0;
inline constexpr double kFrameLengthDistanceMax = 10.0;
// Said when the text height or width is not above 0: a text without size
// cannot be read, and a balloon sized from it has no circle.
inline constexpr const char* kFrameLengthTextSizeRefused = "文字高さと文字幅は 0 より大きい値を入力してください。";

// Why the settings cannot be kept, or nullopt: the distance outside 0 to 10
// (the dialog's range text), a text height or width not above 0 (or not a
// number).
enum class FrameLengthSettingsFault { Distance, TextSize };
std::optional<FrameLengthSettingsFault> CheckFrameLengthSettings(double distance, double height, double width);

// The windows the command opens. The engine decides when; the forms side
// implements them (tests fake them).
class FrameLengthWindows {
public:
    virtual ~FrameLengthWindows() = default;
    // Runs "枠長の表示" modally on the settings and the label generator
    // (copies the command made): true on OK, with both written; false on
    // cancel, neither touched. The host answers the line-type table.
    virtual bool RunFrameLengthDialog(CCom103Settings& settings, CLabelSequence& labels, HostView& host) = 0;
};

// Until the forms install the dialog: says kWindowNotAvailableText on the
// guide line and cancels, so the command ends with nothing changed.
class StandInFrameLengthWindows : public FrameLengthWindows {
public:
    bool RunFrameLengthDialog(CCom103Settings& settings, CLabelSequence& labels, HostView& host) override;
};

// What the frame-length command keeps while the library is loaded: the
// settings, the one label generator of every run, the last label a preview
// handed out and how many labels it used, the windows and where its messages
// go (without a sink, onto the host's guide line).
struct FrameLengthLibrary {
    FrameLengthLibrary();

    CCom103Settings settings;
    CLabelSequence g_LabelSequence;
    std::string g_strLastLabel;
    int g_nLabelsUsed = 0;

    std::shared_ptr<FrameLengthWindows> windows;
    std::shared_ptr<MessageSink> messages;

    void Say(const std::string& text, HostView* host) const;
};

// The end segment of a line to label: B is the end the cursor is nearer to
// (point 0 when the last point is strictly farther, else the last point), A
// the nearest point inside it that lies apart from B, so that a repeated end
// point still gives the direction of the last segment of any length. False
// when every point of the line is B (no direction).
bool FrameLengthEndSegment(const CLine& line, const CDPoint& cursor, CDPoint& a, CDPoint& b);

// The leader of an end segment: from `distance` beyond B, `distance` long
// along A→B; with distance 0 from B, one segment length long.
std::array<CDPoint, 2> FrameLengthLeader(const CDPoint& a, const CDPoint& b, double distance);

// The text on the leader: the length with the first row's decimals and
// rounding; with the bracketed row, a line break and "(" the length with
// the second row's ")".
std::string FrameLengthText(double metres, const CCom103Settings& settings);

// The place in label order of each balloon, given the first leader points
// in line-list order: top to bottom when the points span a box strictly
// taller than wide, else left to right (points within 0.01 in x keep their
// list order); ties keep the list order. Answers order[place] = balloon.
std::vector<int> FrameLengthLabelOrder(const std::vector<CDPoint>& firstPoints);

class CCom103 : public CComBase {
public:
    CCom103(std::shared_ptr<FrameLengthLibrary> library, const HostStrings& strings);
    ~CCom103() override;
    CCom103(const CCom103&) = delete;
    CCom103& operator=(const CCom103&) = delete;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& pt) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& pt) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    void DrawTemp(Canvas& dc) override;
    void OnCommandChoice() override;
    void SetSelectEnter() override;
    void GetGuideString(std::string& text) const override;
    std::string GetComCaption() const override { return CommandCaption(SlopeCommandId::Com103); }

    // Brings the label generator in line with the drawing: when the drawing
    // still holds the last label handed out, nothing changes; otherwise the
    // labels continue after the last valid label of a balloon in the
    // drawing, or restart at the order's start when there is none.
    void CheckLastBalloonText();

    // The balloons for the cursor at `cursor` (into the preview list).
    void SetTextList(const CDPoint* cursor);

    // The lines being measured, the preview balloons (null when none).
    const CMyObList* LineList() const noexcept { return m_pLineList.get(); }
    const CMyObList* TextList() const noexcept { return m_pTextList.get(); }

protected:
    // Keeps in the pick the strokes that can be measured: open polylines
    // with a length, open arcs, ellipses and splines; true when any is left.
    int IsSnapedSkel();
    // The open polylines of the strokes, each with a length.
    static std::unique_ptr<CMyObList> MakeLineList(const CMyObList* strokes);
    void CrearSnapList();

private:
    std::unique_ptr<CPulloutBalloon> MakeBalloon(const std::array<CDPoint, 2>& leader, const std::string& text,
                                                 const std::string& label) const;
    void DrawTextList(Canvas& dc) const;

    std::shared_ptr<FrameLengthLibrary> library_;
    std::array<std::string, 3> guides_;
    CDPoint m_ptCursor;
    std::unique_ptr<CMyObList> m_pLineList;
    std::unique_ptr<CMyObList> m_pSnapList;
    std::unique_ptr<CMyObList> m_pTextList;
};

} // namespace tarvek::cad::slope

#pragma once
// The CAD command "のり枠作成（中心線）": the user selects the centre lines of
// a crib-frame grid; after "フレームの設定" the command adds, as one new
// group, the frame outline (every line widened to the frame width, crossing
// beams merged, the cells left open), with haunches, drain concrete lines
// and anchor and auxiliary-anchor marks as asked, and the grid-point marks
// as a second group above it. The geometry operations are public: the
// crib-frame range command and the plate placement derive from this class
// and use them.

#include "cad/slopecommands/engine/common/CommandCaptions.h"
#include "cad/slopecommands/engine/cribframe/CribFrameSettings.h"

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/ProgressDlg.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad::slope {

// The host's guide texts: picking the centre lines, the frame dialog open.
inline constexpr int kGuidePickCentreLines = 33121;
inline constexpr int kGuideFrameDialog = 33122;

// A mark: a full circle.
inline constexpr double kCribFullCircle = 6.283185308;
// The fixed radii (drawing units) the quantity commands tell marks apart by.
inline constexpr double kSubAnchorRadius = 0.25;
inline constexpr double kGridMarkRadius = 2.0;
// Crossings closer than this give one mark.
inline constexpr double kSameMarkDistance = 0.1;
// The longest auxiliary-anchor span at full size (mm).
inline constexpr double kSubAnchorSpan = 490.0;

class CCom101 : public CComBase {
public:
    CCom101(std::shared_ptr<CribFrameLibrary> library, const HostStrings& strings);
    ~CCom101() override;
    // A command owns its selection and point list: never copied.
    CCom101(const CCom101&) = delete;
    CCom101& operator=(const CCom101&) = delete;

    CStroke* OnEntryStroke() override;
    void OnCommandChoice() override;
    void SetSelectEnter() override;
    void GetGuideString(std::string& text) const override;
    int IsEntryQuiq() const override { return 0; }
    std::string GetComCaption() const override { return CommandCaption(SlopeCommandId::Com101); }
    // The preview of the derived commands for an angle and a displacement;
    // this command has none.
    virtual void SetTempData(double angle, const CDPoint& offset);

    // --- geometry (lists in drawing units; a list answered belongs to the
    // caller; inputs stay as they are unless said) -------------------------
    // Removes every entity that is not a line or polyline.
    static void LineFilter(CMyObList& list);
    // Removes lines repeating a later one point for point (the last stays);
    // the same points reversed are no repeat.
    static void DelSameLine(CMyObList& list);
    // Cuts every line at its crossings with the others and drops the pieces
    // that only stick out into a crossing beam of width `width`.
    static void TrimLine(CMyObList& list, double width);
    // 1 when the piece is at most 0.75 of the width long.
    static int TrimLineCanDelete(const CLine& piece, const CLine& other, double width);
    // 1 when the piece lies within the beam of `other`: short (as above), or
    // three corners of its band inside the beam and both its ends too.
    static int TrimLineCanDelete2(const CLine& piece, const CLine& other, double width);
    // Each entity's beam outline of width `width`; null for a null list.
    static std::unique_ptr<CMyObList> MakePolyList(const CMyObList* list, double width);
    // Each outline with its corners cut by haunches of `haunch`, corners on
    // `clip` kept; null for a null list.
    static std::unique_ptr<CMyObList> MakeHantiList(const CMyObList* list, double haunch, const CLine* clip,
                                                    double pitch, double width);
    // A circle of `radius` at every crossing of the lines (crossings closer
    // than kSameMarkDistance to an earlier one left out); null without any
    // crossing. Line type `lineType` unless -1.
    static std::unique_ptr<CMyObList> MakeAnchorMark(const CMyObList& list, double radius, int lineType);
    // As MakeAnchorMark with kGridMarkRadius, the line type always set and
    // the marks on `layer`.
    static std::unique_ptr<CMyObList> MakeSkelMark(const CMyObList& list, int lineType, int layer);
    // Auxiliary-anchor marks (kSubAnchorRadius) along the horizontal lines:
    // each span between crossings with the vertical lines is divided into
    // the most equal parts that are still longer than kSubAnchorSpan /
    // scale, a mark between each two parts, none at the span's ends.
    static std::unique_ptr<CMyObList> MakeSubAnc(const CMyObList& list, int lineType, double scale);
    // Drain lines: the parallels at +offset of the lines more horizontal
    // than vertical, each first turned to run in +x (in place); null when the
    // list is null or the switches are off.
    std::unique_ptr<CMyObList> MakeMizukiriTemp1(CMyObList* list, double offset) const;
    // The pieces of the drain lines inside the frame's open cells.
    std::unique_ptr<CMyObList> MakeMizukiriTemp2(const CMyObList& drains, const CMyObList& outline);
    // The entities of `source` cut at the polygons, the pieces kept by side:
    // mode 0 inside, mode 1 outside, any other all. Drives the progress
    // window from `from` to `to`; null when it is cancelled.
    std::unique_ptr<CMyObList> MakeBoolListSpecial(const CMyObList& source, const CMyObList& polygons, int from, int to,
                                                   int mode);
    void PointMemFree();

    // The selection the command works on (copies); null before and after.
    const CMyObList* SelGroup() const noexcept { return m_pSelGroup.get(); }

protected:
    // Takes the document's selection into m_pSelGroup.
    void TakeSelection();
    void PostEnd();

    std::shared_ptr<CribFrameLibrary> library_;
    std::array<std::string, 2> guide101_;

    std::unique_ptr<CMyObList> m_pSelGroup;
    std::unique_ptr<std::vector<CDPoint>> m_pPointArray;
    int m_nMizukiri = 1;
    double m_dFrameWidth = 2.0;
    // Not owned; set by the range command.
    CProgressDlg* m_pProgressDlg = nullptr;
    int m_nProgressPos = 0;
    int m_bNoDrawTemp = 0;

private:
    bool endPosted101_ = false;
};

} // namespace tarvek::cad::slope

#pragma once
// The progress of the layout search as the automatic-calculation window
// shows it, and the one stop flag: the window's stop button sets it, the
// search clears it when it starts and reads it after each pattern.
// `StopRequested` and `SearchStopRequested` name the same flag.

#include "common/MessageSink.h"
#include "main/geometry/DisplayList.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::section {

inline constexpr std::string_view kConfirmStopSearch = "計算を中断してもよろしいですか？";

struct SearchProgress {
    // -1 once the user confirmed the stop, else 0.
    std::int16_t StopRequested = 0;
    std::int16_t& SearchStopRequested() { return StopRequested; }
    bool Stopped() const { return StopRequested != 0; }
};

// One row of the result list of a drawn pattern.
struct PatternRow {
    double FreeLength = 0.0;   // 自由長 lf(m)
    double AnchorLength = 0.0; // ｱﾝｶｰ長 L(m)
    double SlipAngle = 0.0;    // すべり面 θ(°)
    // the free length's fore colour (a Windows colour value): red above the
    // upper limit, blue when raised to the lower one, else black
    std::uint32_t FreeLengthColour = 0;

    bool operator==(const PatternRow&) const = default;
};

// The totals grid under the row list: the sums, the same per 10 m of slope
// width (texts as shown), θ and the name of its mode.
struct PatternTotals {
    double FreeLengthSum = 0.0;
    double AnchorLengthSum = 0.0;
    std::string FreeLengthPer10m;
    std::string AnchorLengthPer10m;
    double Theta = 0.0;
    std::string ThetaModeName;

    bool operator==(const PatternTotals&) const = default;
};

// The figures of one stored result on the window.
struct SearchResultFigures {
    double BondLength = 0.0;     // ｱﾝｶｰ体長
    bool BondOutOfRange = false; // shown in red
    std::string AnchorType;      // ｱﾝｶｰ種別
    std::string Tendon;          // ﾃﾝﾄﾞﾝ規格
    double DesignForce = 0.0;    // 設計ｱﾝｶｰ力
    int ResultNumber = 0;        // 1-based
};

// What the search shows on the window while it runs.
class SearchProgressView {
public:
    virtual ~SearchProgressView() = default;
    // The bar and the stop button shown (the read-out hidden) and the window
    // busy, or the other way round.
    virtual void SetProgressBarVisible(bool visible) = 0;
    virtual void SetProgressRange(int maximum) = 0;
    virtual void SetProgressValue(int value) = 0;
    // Lets the window handle what the user did meanwhile (the stop button).
    virtual void ProcessEvents() = 0;
    // The pattern just searched, shown as the view's result layer.
    virtual void ShowSearchPattern(const DisplayList& pattern) { (void)pattern; }
    // The figures of the result just stored.
    virtual void ShowSearchResult(const SearchResultFigures& figures) { (void)figures; }
    // The row list and totals grid of the result just stored.
    virtual void ShowRowLengthGrids(const std::vector<PatternRow>& rows, const PatternTotals& totals)
    {
        (void)rows;
        (void)totals;
    }
    // The scaffold check box ("足場の描画を行う"): the patterns draw their
    // scaffold areas when it is set.
    virtual bool DrawScaffold() const { return false; }
};

// The stop button: asks (Yes/No, No by default); Yes sets the flag. True
// when the flag was set.
bool ConfirmStop(SearchProgress& progress, MessageSink& sink);

// The picture of the scaffold toggle for its value: 1 (checked) picture 1,
// anything else picture 2.
int ScaffoldPictureOf(int toggleValue);

} // namespace tarvek::section

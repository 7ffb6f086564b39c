#pragma once
// The remaining-time estimate of the library's progress windows. The window
// (forms) shows the two texts this keeps; the estimate itself is plain
// arithmetic on whole seconds so that it can be driven by a test clock.
//
// Every SetPos in the same second adds its estimate to a running sum; the
// first call in a new second turns the sum of the previous second into the
// shown average. That keeps the text from flickering when the work reports
// many steps a second. The sum, the count, the average and the second they
// belong to are shared by every progress window of the library (one
// ProgressEstimateShared in the library's state), so a new window goes on
// from what the last one gathered until a SetPos(0) starts afresh.

#include <cstdint>
#include <functional>
#include <string>

namespace tarvek::cad::slope {

struct ProgressEstimateShared {
    std::int64_t lastSecond = 0; // the second the sum belongs to
    std::int64_t sum = 0;        // estimates gathered in that second
    int count = 0;
    std::int64_t average = 0; // seconds; 0 shows nothing
    // Where the last progress window was closed (screen pixels); an empty
    // rectangle (width or height 0) leaves a new window where it opens.
    int lastLeft = 0;
    int lastTop = 0;
    int lastWidth = 0;
    int lastHeight = 0;
};

class ProgressEstimate {
public:
    // Seconds since any fixed moment.
    using Clock = std::function<std::int64_t()>;
    static std::int64_t SystemSeconds();

    explicit ProgressEstimate(ProgressEstimateShared& shared, Clock clock = &ProgressEstimate::SystemSeconds);

    // On by default.
    void SetShowRest(bool show) { showRest_ = show; }
    bool ShowRest() const { return showRest_; }
    // The value that means 100 percent; the count starts now.
    void SetMax(int total);
    int Total() const { return total_; }
    // `pos` steps are done. Returns true when the texts are to be shown
    // again, false when they were left as they were (the same second as the
    // last estimate, or pos 0, which starts the shared estimate afresh).
    bool SetPos(int pos);
    int Pos() const { return pos_; }

    // "残りおよそ 01時間 05分 で終了", "残りおよそ 12分 30秒 で終了",
    // "集計範囲が拡張されました。" (the position passed the total), or empty.
    const std::string& RestText() const { return restText_; }
    // "42%": 100 × pos / total without decimals; empty before the first step.
    const std::string& PercentText() const { return percentText_; }

    // The remaining-time text for an average of `seconds` (> 0).
    static std::string FormatRest(std::int64_t seconds);

private:
    ProgressEstimateShared& shared_;
    Clock clock_;
    bool showRest_ = true;
    std::int64_t start_ = 0;
    int total_ = 0;
    int pos_ = 0;
    std::string restText_;
    std::string percentText_;
};

} // namespace tarvek::cad::slope

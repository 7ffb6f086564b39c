/*
 * Turns the number of finished steps into two display texts, the remaining time and the
 * percentage. SetMax stores the total and the start second; SetPos then scales the elapsed time up
 * to the whole work and subtracts what has already passed. Estimates that fall in one second are
 * gathered in the shared state, and the first call of a later second averages them for the text.
 * SetMax has to come before the first SetPos, which reads both start_ and total_.
 */
#include "cad/slopecommands/engine/common/ProgressEstimate.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

namespace tarvek::cad::slope {

namespace {

constexpr const char* kProgressExtendedText = "集計範囲が拡張されました。";
// A first step after a long wait can project a span beyond any integer; it
// is held here rather than wrapped.
constexpr double kProgressLongestSpan = 9.0e15;

std::string progressTwoDigits(std::int64_t value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
    return buffer;
}

} // namespace

std::int64_t ProgressEstimate::SystemSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

ProgressEstimate::ProgressEstimate(ProgressEstimateShared& shared, Clock clock)
    : shared_(shared), clock_(clock ? std::move(clock) : Clock(&ProgressEstimate::SystemSeconds))
{
}

void ProgressEstimate::SetMax(int total)
{
    total_ = total;
    start_ = clock_();
}

std::string ProgressEstimate::FormatRest(std::int64_t seconds)
{
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = (seconds / 60) % 60;
    const std::int64_t secs = seconds % 60;
    if (hours > 0) {
        return "残りおよそ " + progressTwoDigits(hours) + "時間 " + progressTwoDigits(minutes) + "分 で終了";
    }
    return "残りおよそ " + progressTwoDigits(minutes) + "分 " + progressTwoDigits(secs) + "秒 で終了";
}

bool ProgressEstimate::SetPos(int pos)
{
    pos_ = pos;
    const std::int64_t now = clock_();
    // Leaving here also keeps zero out of the division by pos below. start_ is untouched, so
    // elapsed time still counts from SetMax.
    if (pos == 0) {
        shared_.sum = 0;
        shared_.count = 0;
        shared_.average = 0;
        shared_.lastSecond = now;
        return false;
    }
    if (showRest_) {
        // With a total of 200, 50 steps done after 10 seconds project 10 * (200 / 50) = 40 seconds
        // in all, so rest becomes 30.
        const std::int64_t elapsed = now - start_;
        // The whole time the work takes at this pace, truncated to seconds.
        const double whole = static_cast<double>(elapsed) * (static_cast<double>(total_) / pos);
        std::int64_t projected = elapsed;
        if (whole >= kProgressLongestSpan) {
            projected = static_cast<std::int64_t>(kProgressLongestSpan);
        } else if (whole <= -kProgressLongestSpan) {
            projected = -static_cast<std::int64_t>(kProgressLongestSpan);
        } else if (!std::isnan(whole)) {
            projected = static_cast<std::int64_t>(whole);
        }
        const std::int64_t rest = projected - elapsed;
        // This return also skips the percentage, which therefore changes at most once a second
        // while the remaining time is shown.
        if (now == shared_.lastSecond) {
            shared_.sum += rest;
            ++shared_.count;
            return false;
        }
        shared_.lastSecond = now;
        // The estimate of the call that opens a new second is not added to any sum. If nothing was
        // gathered before it, the older average stays in use.
        if (shared_.count > 0) {
            shared_.average = shared_.sum / shared_.count;
            shared_.sum = 0;
            shared_.count = 0;
        }
        if (rest < 0) {
            restText_ = kProgressExtendedText;
        } else if (shared_.average > 0) {
            restText_ = FormatRest(shared_.average);
        }
    }
    // With no total there is no share to show; the last text stays.
    if (total_ != 0) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.0f%%", 100.0 * pos / total_);
        percentText_ = buffer;
    }
    return true;
}

} // namespace tarvek::cad::slope

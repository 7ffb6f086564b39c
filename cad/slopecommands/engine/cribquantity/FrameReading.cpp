/*
 * Turns a group of selected drawing entities into circle counts, length totals, a frame kind and
 * an ordered list of balloons. ReadSelection walks the group once, classing circles by radius and
 * reading up to two lengths from each balloon, then has PickOrderExchange sort the accepted
 * balloons by their texts. The result holds positions in the group rather than entities, and
 * PickedBalloon turns such a position back into a balloon. The text helpers and message builders
 * keep no state and also serve the dialog's session.
 */
#include "cad/slopecommands/engine/cribquantity/FrameReading.h"

#include "cad/slopecommands/engine/common/FixedText.h"

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Com105Table.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/Pullout.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace tarvek::cad::slope {

namespace {

bool frameReadingIsBlank(char c) noexcept
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The result is a view into the caller's text and is valid only as long as that text.
std::string_view frameReadingTrim(std::string_view text) noexcept
{
    while (!text.empty() && frameReadingIsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && frameReadingIsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A steep line text, more than 45 degrees from the horizontal either way:
// the balloon stands on a vertical frame.
bool frameReadingIsSteep(double angle) noexcept
{
    const double a = std::fabs(angle);
    // The angle is in radians: the ranges are 45 to 135 and 225 to 315 degrees, limits excluded. A
    // text at 1.5708 is steep, one at 3.1416 is not.
    return (a > 0.7853981635 && a < 2.3561944905) || (a > 3.9269908175 && a < 5.4977871445);
}

} // namespace

// A diameter of 90 with a divisor of 100 gives a radius of 0.45. A divisor of zero or less gives
// infinity, which no finite circle radius comes near, so no main anchors are counted.
double MainAnchorRadius(double ancDiameter, int divisor) noexcept
{
    if (divisor <= 0)
        return std::numeric_limits<double>::infinity();
    return ancDiameter / divisor / 2.0;
}

// "3.25\r\n(3.30)" gives "3.25" and "(3.30)". Without a break the second row is empty, and rows
// after the second are dropped. Blanks within the rows are kept.
std::pair<std::string, std::string> SplitLineText(std::string_view lineText)
{
    const auto cutRow = [](std::string_view& rest) {
        const std::size_t brk = rest.find_first_of("\r\n");
        std::string row(rest.substr(0, brk));
        if (brk == std::string_view::npos) {
            rest = std::string_view();
        } else {
            std::size_t next = brk + 1;
            // A carriage return with its line feed is one break; taken as two, it would put an
            // empty row between the two lengths.
            if (rest[brk] == '\r' && next < rest.size() && rest[next] == '\n')
                ++next;
            rest.remove_prefix(next);
        }
        return row;
    };
    std::string_view rest = lineText;
    // The order of these calls matters, as each one removes the row it returns from the rest.
    std::string first = cutRow(rest);
    std::string second = cutRow(rest);
    return {std::move(first), std::move(second)};
}

std::pair<std::string, std::string> SplitLineText(const CPulloutBalloon& balloon)
{
    return SplitLineText(balloon.GetLineText().GetString());
}

// Takes the first unbroken run of digits, points and signs without checking that it forms a
// number: "L=12.50m" gives "12.50", "(3.30)" gives "3.30", and "A-1 2.5" gives "-1".
std::string GetNumberPart(std::string_view text)
{
    constexpr std::string_view kNumberChars = "0123456789.+-";
    const std::size_t from = text.find_first_of(kNumberChars);
    if (from == std::string_view::npos)
        return {};
    std::size_t to = text.find_first_not_of(kNumberChars, from);
    if (to == std::string_view::npos)
        to = text.size();
    return std::string(text.substr(from, to - from));
}

// Finds the fewest decimals that still read as the same value, so trailing zeros do not count:
// "2.50" gives 1, because "2.5" already equals it, and "3.125" gives 3. Text without a point, or
// with the value zero, gives 0.
int CountDecimals(std::string_view text)
{
    const double v = ReadLeadingNumber(text);
    const std::string_view t = frameReadingTrim(text);
    const std::size_t d = t.find('.');
    if (d == std::string_view::npos || v == 0.0)
        return 0;
    const std::size_t after = t.size() - d - 1;
    for (std::size_t i = 1; i <= after; ++i) {
        if (ReadLeadingNumber(t.substr(0, d + i + 1)) == v)
            return static_cast<int>(std::min<std::size_t>(i, std::numeric_limits<int>::max()));
        // Past a character that cannot continue the number every longer
        // prefix reads as this one did: no later i can match.
        const char c = t[d + i];
        if (!(c >= '0' && c <= '9') && c != 'e' && c != 'E' && c != '+' && c != '-')
            break;
    }
    return 0;
}

int ClampDecimals(int decimals) noexcept
{
    return std::clamp(decimals, 0, 15);
}

// The decimals are clamped here, so callers may pass the largest count found without checking it.
std::string FormatSummary(long count, double total, int decimals)
{
    return "合計 " + std::to_string(count) + "ヶ所 , 長さ " + FixedText(total, ClampDecimals(decimals)) + " m";
}

std::string SelectionMessage(const FrameReadingCounts& c)
{
    std::string message;
    if (c.nCircles > 0)
        message += std::to_string(c.nCircles) + " 個の円が選択されました。\n";
    // In 64 bits: three counts near the int limit must not wrap.
    const long long told = static_cast<long long>(c.nKoushiten) + c.nMainAnc + c.nSubAnc;
    // With 10 circles of which 6 are grid points and 3 are main anchors, the message adds that 1
    // other circle is included.
    if (c.nCircles != told)
        message += "格子点およびアンカー以外の円が" + std::to_string(c.nCircles - told) + "個含まれています。\n";
    if (c.nPullouts > 0) {
        message += std::to_string(c.nPullouts) + " 個の引出し寸法が選択されました。\n";
        if (c.nPullouts != c.nAccepted)
            message += "数値として認識されない" + std::to_string(static_cast<long long>(c.nPullouts) - c.nAccepted) +
                       "個の文字を含んでいます。\n";
    }
    if (message.empty())
        message = kFrameReadingHint;
    return message;
}

// Returns positions into the texts and leaves the texts alone. The comparison is no strict weak
// ordering, which std::sort requires: "A" and "B" each tie with "10", yet "A" comes before "B".
// Hence the plain exchange of pairs.
std::vector<int> PickOrderExchange(const std::vector<std::string>& texts)
{
    const std::size_t n = texts.size();
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    // The numbers are read once; each exchange moves a pick's text, number
    // and position together.
    std::vector<const std::string*> text(n);
    std::vector<int> number(n);
    for (std::size_t k = 0; k < n; ++k) {
        text[k] = &texts[k];
        number[k] = ReadLeadingInt(texts[k]);
    }
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            const int a = number[i];
            const int b = number[j];
            bool exchange = false;
            // Two positive numbers compare by value. Otherwise only texts of equal length compare,
            // character by character, and unequal lengths stay put: "10", "2", "A" yield the
            // positions 1, 0, 2.
            if (a > 0 && b > 0)
                exchange = b < a;
            else
                exchange = text[j]->size() == text[i]->size() && *text[j] < *text[i];
            if (exchange) {
                std::swap(order[i], order[j]);
                std::swap(text[i], text[j]);
                std::swap(number[i], number[j]);
            }
        }
    }
    return order;
}

FrameReading ReadSelection(const CMyObList& group, double mainAnchorRadius)
{
    FrameReading r;
    FrameReadingCounts& c = r.counts;
    std::vector<int> accepted;
    int vertical = 0;
    int position = 0;
    for (const CStroke& stroke : group) {
        // Advanced for every entity, including those skipped below, because the positions kept are
        // later handed to GetAt on the same group.
        const int at = position++;
        if (stroke.GetStrokeType() == stroke_type::kArc) {
            const auto* arc = dynamic_cast<const CArc*>(&stroke);
            if (arc == nullptr)
                continue;
            ++c.nCircles;
            // Such an arc still counts among the circles but is not classed by its radius.
            if (arc->GetArcFlag() != 0)
                continue;
            const double radius = arc->GetRad();
            if (radius == 2.0)
                ++c.nKoushiten;
            if (std::fabs(radius - mainAnchorRadius) < 0.001)
                ++c.nMainAnc;
            if (std::fabs(radius - 0.25) < 0.001)
                ++c.nSubAnc;
            continue;
        }
        if (stroke.GetStrokeType() != stroke_type::kPullout)
            continue;
        // Counted before the balloon test, so leaders of other kinds show up in the message as not
        // recognised.
        ++c.nPullouts;
        const auto* pullout = dynamic_cast<const CPulloutLine*>(&stroke);
        if (pullout == nullptr || pullout->GetPulloutKind() != pullout_kind::kBalloon)
            continue;
        const auto* balloon = dynamic_cast<const CPulloutBalloon*>(pullout);
        if (balloon == nullptr)
            continue;
        const CText& lineText = balloon->GetLineText();
        if (frameReadingIsSteep(lineText.GetAngle()))
            ++vertical;
        const auto [firstRow, secondRow] = SplitLineText(*balloon);
        const double first = ReadLeadingNumber(GetNumberPart(firstRow));
        const double second = ReadLeadingNumber(GetNumberPart(secondRow));
        if (first > 0.0) {
            r.totalLength += first;
            r.maxDecimals = std::max(r.maxDecimals, CountDecimals(lineText.GetString()));
        }
        if (second > 0.0)
            r.totalKakko += second;
        // One positive length is enough: a balloon with only a bracketed length is accepted and
        // adds nothing to totalLength.
        if (first > 0.0 || second > 0.0) {
            ++c.nAccepted;
            accepted.push_back(at);
        }
    }
    std::vector<std::string> numbers;
    numbers.reserve(accepted.size());
    // The unchecked cast holds because only positions that passed the dynamic_cast to a balloon
    // were put into accepted.
    for (const int at : accepted)
        numbers.push_back(static_cast<const CPulloutBalloon&>(group.GetAt(at)).GetBalloonText().GetString());
    const std::vector<int> order = PickOrderExchange(numbers);
    r.picks.reserve(order.size());
    for (const int k : order)
        r.picks.push_back(accepted[static_cast<std::size_t>(k)]);
    // The halving drops the remainder: 5 accepted balloons need 3 steep ones for kind 1, and 4
    // accepted also need 3. An empty reading gives 0.
    r.kind = c.nAccepted / 2 < vertical ? 1 : 0;
    return r;
}

// The group must be the one the reading was made from. An index past the picks, or a position
// holding no balloon, throws std::out_of_range; the returned reference belongs to the group.
const CPulloutBalloon& PickedBalloon(const CMyObList& group, const FrameReading& reading, std::size_t k)
{
    if (k >= reading.picks.size())
        throw std::out_of_range("引出しの番号が範囲外です: " + std::to_string(k));
    const auto* balloon = dynamic_cast<const CPulloutBalloon*>(&group.GetAt(reading.picks[k]));
    if (balloon == nullptr)
        throw std::out_of_range("引出しではない図形です: " + std::to_string(reading.picks[k]));
    return *balloon;
}

} // namespace tarvek::cad::slope

/*
 * Measures and draws the slope-face ranges and carries their edits from the opening of the dialog
 * to OK or Cancel. A SlopeRangeSession changes the section's working copy in place, which the
 * drawing functions read, while the limits, a snapshot and the measured lengths stay in the
 * session. Reorder moves data out of the snapshot, so PrepareReorder has to run first or later
 * edits are lost. Accept tests nothing itself and relies on Check having passed. The free
 * functions at the end convert between 1-based row numbers and the 0-based order that Reorder
 * takes.
 */
#include "main/section/engine/SlopeRanges.h"

#include "common/VbError.h"
#include "common/vbformat.h"
#include "main/cadlink/engine/DrawAshiba.h"
#include "main/geometry/LayoutGeometry.h"
#include "main/geometry/PlaneGeometry.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace tarvek::section {

namespace {

namespace adm = layout::Anchor_DrawModule;

constexpr std::uint32_t kBlue = 0xFF0000u; // &HFF0000: blue in the old colour order
// Red is the lowest byte in this order, so this is blue plus green.
constexpr std::uint32_t kCyan = 0xFFFF00u;

// Only converts the type; a range number from a caller has to pass CheckRangeIndex first.
std::size_t RangeSlot(int index)
{
    return static_cast<std::size_t>(index);
}

void CheckRangeIndex(int range)
{
    if (range < 0 || range >= kSlopeRangeCount)
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: SlopeRanges");
}

// The number is 1-based and must not be 0, which would ask for index -1; callers test for unset
// points beforehand.
const typPoint2D& RangeGroundPoint(const SlopeSection& section, int number)
{
    return section.SectionLines(number - 1, kGroundSurfaceLine);
}

bool BothPointsSet(const SlopeRangeWork& w)
{
    return w.PointNo[0] != 0 && w.PointNo[1] != 0;
}

// The data of a range as the working state holds it.
SlopeRange Compose(const SlopeRangeWork& w, const SlopeRangeLimits& l)
{
    SlopeRange r;
    r.PointNo = w.PointNo;
    r.Pich = w.Pich;
    r.HaitiType = w.HaitiType;
    r.IsJyogai = w.IsJyogai;
    r.Jyogai = w.Jyogai;
    r.NoriType = w.NoriType;
    r.Memo = w.Memo;
    r.MaxAnc = l.MaxAnc;
    r.AncEndType = l.AncEndType;
    r.AncEndRatio = l.AncEndRatio;
    r.AncEndLen = l.AncEndLen;
    return r;
}

SlopeRangeLimits LimitsOf(const SlopeRange& r)
{
    // The values follow the member order of SlopeRangeLimits. AncEndRatio and AncEndLen are both
    // doubles, so exchanging them would still compile.
    return {r.MaxAnc, r.AncEndType, r.AncEndRatio, r.AncEndLen};
}

Message RangeWarning(std::string text)
{
    Message m;
    m.text = std::move(text);
    m.icon = MessageIcon::Exclamation;
    return m;
}

} // namespace

// ---- Drawing ---------------------------------------------------------------------

float SlopeRangeLength(const SlopeSection& section, int range)
{
    CheckRangeIndex(range);
    const SlopeRangeWork& w = section.SlopeRangesWork[RangeSlot(range)];
    if (!BothPointsSet(w))
        return 0.0f;
    // The top point can have the higher number, depending on which way the slope falls, so the two
    // are sorted before the walk along the ground line.
    const int a = std::min(w.PointNo[0], w.PointNo[1]);
    const int b = std::max(w.PointNo[0], w.PointNo[1]);
    if (w.NoriType != 1)
        return static_cast<float>(adm::RoundedDistance(RangeGroundPoint(section, a), RangeGroundPoint(section, b)));
    double length = 0.0;
    // For points 3 and 6 this adds 3-4, 4-5 and 5-6. Each part is rounded before it is added, so
    // the sum can differ from a total rounded once.
    for (int n = a; n < b; ++n)
        length += adm::RoundedDistance(RangeGroundPoint(section, n), RangeGroundPoint(section, n + 1));
    return static_cast<float>(length);
}

float NorimenLine(DisplayList& list, const SectionViewTransform& transform, const SlopeSection& section, int range,
                  bool selected)
{
    CheckRangeIndex(range);
    const SlopeRangeWork& w = section.SlopeRangesWork[RangeSlot(range)];
    if (!BothPointsSet(w))
        return 0.0f;
    cadlink::SectionCanvas view(list, transform);
    view.pen = DrawPen{selected ? kCyan : kBlue, 15.0, PenStyle::Solid};
    const double s = transform.Scale;
    const int a = std::min(w.PointNo[0], w.PointNo[1]);
    const int b = std::max(w.PointNo[0], w.PointNo[1]);
    const auto line = [&](int from, int to) {
        const typPoint2D& p = RangeGroundPoint(section, from);
        const typPoint2D& q = RangeGroundPoint(section, to);
        cadlink::DrawLine(view, p.X, p.Y, q.X, q.Y, s);
    };
    // This choice has to stay the same as in SlopeRangeLength, or the returned length no longer
    // belongs to the line drawn.
    if (w.NoriType != 1) {
        line(a, b);
    } else {
        for (int n = a; n < b; ++n)
            line(n, n + 1);
    }
    return SlopeRangeLength(section, range);
}

void DrawSlopeRanges(DisplayList& list, const SectionViewTransform& transform, const SlopeSection& section)
{
    cadlink::SectionCanvas view(list, transform);
    view.pen = DrawPen{kBlue, 12.0, PenStyle::Solid};
    view.brush = DrawBrush{kBlue, 1};
    for (int range = 0; range < kUserSlopeRangeCount; ++range) {
        for (std::int16_t number : section.SlopeRangesWork[RangeSlot(range)].PointNo) {
            // A range with a single point still gets its marker; NorimenLine then draws nothing
            // for it.
            if (number == 0)
                continue;
            const typPoint2D& p = RangeGroundPoint(section, number);
            cadlink::DrawCircle(view, p.X, p.Y, 12.0, transform.Scale);
        }
        NorimenLine(list, transform, section, range, false);
    }
}

double SlopeAngle(const typPoint2D& top, const typPoint2D& bottom)
{
    const double degrees = vb::FormatValue(adm::RadToDeg(QstbIn::PointAngle(bottom, top)), "0.0");
    // A direction of 120.0 folds to 60.0. The result stays within 0 to 90 only for directions from
    // 0 to 180, that is, while top is not lower than bottom.
    return degrees > 90.0 ? 180.0 - degrees : degrees;
}

// ---- The placement-range dialog ------------------------------------------------

SlopeRangeSession::SlopeRangeSession(SlopeSection& section) : section_(&section)
{
    // The working copy has to be filled before MeasureLengths reads it. The session keeps a
    // pointer to the section, which must therefore outlive it.
    CopySlopeRangesToWork(section);
    for (int r = 0; r < kSlopeRangeCount; ++r) {
        limits_[RangeSlot(r)] = LimitsOf(section.SlopeRanges[RangeSlot(r)]);
        snapshot_[RangeSlot(r)] = section.SlopeRanges[RangeSlot(r)];
    }
    MeasureLengths();
}

SlopeRangeWork& SlopeRangeSession::Work(int range)
{
    CheckRangeIndex(range);
    return section_->SlopeRangesWork[RangeSlot(range)];
}

const SlopeRangeWork& SlopeRangeSession::Work(int range) const
{
    CheckRangeIndex(range);
    return section_->SlopeRangesWork[RangeSlot(range)];
}

SlopeRangeLimits& SlopeRangeSession::Limits(int range)
{
    CheckRangeIndex(range);
    return limits_[RangeSlot(range)];
}

const SlopeRangeLimits& SlopeRangeSession::Limits(int range) const
{
    CheckRangeIndex(range);
    return limits_[RangeSlot(range)];
}

void SlopeRangeSession::TakeSnapshot()
{
    // Covers the eleventh range too, although Reorder reads only the first ten.
    for (int r = 0; r < kSlopeRangeCount; ++r)
        snapshot_[RangeSlot(r)] = Compose(Work(r), limits_[RangeSlot(r)]);
}

void SlopeRangeSession::MeasureLengths()
{
    // The -1 tells a range without both points from one whose length is 0, which SlopeRangeLength
    // alone would not.
    for (int r = 0; r < kSlopeRangeCount; ++r)
        noriLength_[RangeSlot(r)] = BothPointsSet(Work(r)) ? SlopeRangeLength(*section_, r) : -1.0;
}

void SlopeRangeSession::ClearRange(int range)
{
    SlopeRangeWork& w = Work(range);
    w.PointNo = {0, 0};
    w.Pich[1] = 0.0;
    w.Pich[2] = 0.0;
    w.Pich[3] = 0.5;
    w.Pich[4] = 0.5;
    // Start mode 4 selects Pich[4], set to 0.5 above, so a cleared range passes the start test in
    // Check. Pich[0] is left as it is.
    w.HaitiType = 4;
    w.IsJyogai = 0;
    w.Jyogai = {0.0, 0.0, 0.0};
    w.NoriType = 0;
    w.Memo.clear();
    // With end type 0 Check looks at neither end value; the empty length matters once the type
    // becomes 2.
    limits_[RangeSlot(range)] = SlopeRangeLimits{kSlopeRangeNoLimit, 0, 0.5, kSlopeRangeEmpty};
    TakeSnapshot();
    MeasureLengths();
    TopPicked = false;
    BottomPicked = false;
}

bool SlopeRangeSession::CanReorder() const
{
    // Measured now: points picked since the lengths were last taken count.
    for (int r = 0; r < kUserSlopeRangeCount; ++r)
        if (BothPointsSet(Work(r)))
            return true;
    return false;
}

std::array<double, kUserSlopeRangeCount> SlopeRangeSession::PrepareReorder()
{
    // Reorder reads this snapshot, so edits made since the last one have to be in it before the
    // order is chosen.
    TakeSnapshot();
    MeasureLengths();
    std::array<double, kUserSlopeRangeCount> lengths{};
    std::copy_n(noriLength_.begin(), kUserSlopeRangeCount, lengths.begin());
    return lengths;
}

void SlopeRangeSession::Reorder(const std::array<int, kUserSlopeRangeCount>& order)
{
    // The whole order is tested before anything moves. Ten different targets within 0..9 are
    // necessarily a permutation.
    std::array<bool, kUserSlopeRangeCount> taken{};
    for (int target : order) {
        if (target < 0 || target >= kUserSlopeRangeCount || taken[RangeSlot(target)])
            throw VbError(VbError::kInvalidArgument, "the new order of the slope ranges is not a permutation");
        taken[RangeSlot(target)] = true;
    }
    for (int i = 0; i < kUserSlopeRangeCount; ++i) {
        // Reading from the snapshot keeps the moves independent: with order[0] = 2, old range 0
        // overwrites working range 2, whose old data is still needed when i reaches 2.
        const SlopeRange& from = snapshot_[RangeSlot(i)];
        const int to = order[RangeSlot(i)];
        SlopeRangeWork& w = Work(to);
        w.PointNo = from.PointNo;
        for (int k = 1; k <= 4; ++k)
            w.Pich[RangeSlot(k)] = from.Pich[RangeSlot(k)];
        w.HaitiType = from.HaitiType;
        w.IsJyogai = from.IsJyogai;
        w.Jyogai = from.Jyogai;
        w.NoriType = from.NoriType;
        w.Memo = from.Memo;
        limits_[RangeSlot(to)] = LimitsOf(from);
    }
    // The next Reorder has to start from the new arrangement, not from the one just replaced.
    TakeSnapshot();
    MeasureLengths();
}

std::optional<Message> SlopeRangeSession::Check() const
{
    bool earlierIncomplete = false;
    for (int r = 0; r < kUserSlopeRangeCount; ++r) {
        const SlopeRangeWork& w = Work(r);
        const SlopeRangeLimits& l = limits_[RangeSlot(r)];
        const int points = (w.PointNo[0] != 0 ? 1 : 0) + (w.PointNo[1] != 0 ? 1 : 0);
        // An empty range is allowed only after the last filled one: points in the second range
        // with none in the first are refused.
        if (earlierIncomplete && points > 0)
            return RangeWarning("のり面座標は、[範囲1]から順番に入力してください。");
        if (points == 1)
            return RangeWarning("のり面座標が入力されていません。");
        if (w.Jyogai[2] < 0.0)
            return RangeWarning("除外区間の指定が間違っています。入力しなおしてください。");
        // HaitiType doubles as the index into Pich, so mode 2 needs Pich[2]; modes outside 1..4
        // need no value. Ranges without points are tested as well.
        const bool startMissing = w.HaitiType >= 1 && w.HaitiType <= 4 && w.Pich[RangeSlot(w.HaitiType)] == 0.0;
        const bool endMissing = (l.AncEndType == 1 && l.AncEndRatio == kSlopeRangeEmpty) ||
                                (l.AncEndType == 2 && l.AncEndLen == kSlopeRangeEmpty);
        if (startMissing || endMissing)
            return RangeWarning("アンカー配置方法の入力が足りません。入力しなおしてください。");
        // One point has already returned above, so this means a range with none.
        if (points < 2)
            earlierIncomplete = true;
    }
    return std::nullopt;
}

void SlopeRangeSession::Accept()
{
    for (int r = 0; r < kUserSlopeRangeCount; ++r) {
        const SlopeRangeWork& w = Work(r);
        SlopeRange& s = section_->SlopeRanges[RangeSlot(r)];
        s.PointNo = w.PointNo;
        // Pich[0] is not copied, so SlopeRanges keeps its own value there.
        for (int k = 1; k <= 4; ++k)
            s.Pich[RangeSlot(k)] = w.Pich[RangeSlot(k)];
        s.HaitiType = w.HaitiType;
        s.IsJyogai = w.IsJyogai;
        s.NoriType = w.NoriType;
        s.Memo = w.Memo;
        // The excluded lengths are stored only while the exclusion is switched on; the working
        // copy keeps them either way.
        s.Jyogai = w.IsJyogai != 0 ? w.Jyogai : std::array<double, 3>{0.0, 0.0, 0.0};
        const SlopeRangeLimits& l = limits_[RangeSlot(r)];
        s.MaxAnc = l.MaxAnc;
        s.AncEndType = l.AncEndType;
        s.AncEndRatio = l.AncEndRatio;
        s.AncEndLen = l.AncEndLen;
    }
}

void SlopeRangeSession::Cancel()
{
    // The picks of ranges stored without points go too: the view draws the
    // working copy, and a range the user cancelled must not stay on it.
    CopySlopeRangesToWork(*section_);
    // The limits need no restoring, since they reach SlopeRanges only through Accept.
    TopPicked = false;
    BottomPicked = false;
}

Message RangeChangeRefusal()
{
    return RangeWarning("指定範囲が間違っています。入力しなおしてください。");
}

std::optional<double> UpdateEffectiveLength(SlopeRangeWork& work, std::optional<double> shownLength, int edited,
                                            double excludedTop, double excludedBottom)
{
    std::optional<double> effective;
    // A length of 12.0 with 1.5 and 2.0 excluded leaves 8.5. Both excluded lengths count here,
    // though only the edited one is stored below.
    if (shownLength)
        effective = *shownLength - excludedTop - excludedBottom;
    // A negative result is stored too, and Check refuses the range for it. The 0 for a missing
    // length passes that test.
    work.Jyogai[2] = effective.value_or(0.0);
    if (edited == 0)
        work.Jyogai[0] = excludedTop;
    else
        work.Jyogai[1] = excludedBottom;
    return effective;
}

std::string RestrictedIntervalLabel(int startMode)
{
    std::string end;
    switch (startMode) {
    case 0:
        end = "両端から割付";
        break;
    case 1:
    case 3:
        end = "下端側から割付";
        break;
    case 2:
    case 4:
        end = "上端側から割付";
        break;
    // An unknown mode leaves the label with its prefix only.
    default:
        break;
    }
    return "制限区間 ： " + end;
}

// ---- The reorder dialog -------------------------------------------------------------

OrderNumbers NumbersOfOrder(const std::array<int, kUserSlopeRangeCount>& order)
{
    OrderNumbers numbers{};
    // The inverse of OrderOfNumbers: position 0 is shown as 1.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = order[i] + 1;
    return numbers;
}

// Exchanges two numbers rather than setting one, so a valid order stays valid. From 1, 2, 3,
// typing 3 into row 1 gives 3, 2, 1.
OrderNumbers EditOrderNumber(const OrderNumbers& before, int row, std::optional<int> typed)
{
    if (row < 1 || row > kUserSlopeRangeCount)
        return before;
    OrderNumbers after = before;
    const int previous = before[RangeSlot(row - 1)];
    if (!typed || *typed < 1 || *typed > kUserSlopeRangeCount)
        return after;
    after[RangeSlot(row - 1)] = *typed;
    for (int other = 1; other <= kUserSlopeRangeCount; ++other) {
        // Typing the number the row already holds finds no other row in a valid order and changes
        // nothing.
        if (other != row && before[RangeSlot(other - 1)] == *typed) {
            after[RangeSlot(other - 1)] = previous;
            break;
        }
    }
    return after;
}

bool IsOrderValid(const OrderNumbers& numbers)
{
    // Only repeats of 1..10 are counted; a number outside that range goes unnoticed here, but
    // Reorder throws on it.
    for (int n = 1; n <= kUserSlopeRangeCount; ++n)
        if (std::count(numbers.begin(), numbers.end(), n) > 1)
            return false;
    return true;
}

Message OrderRefusal()
{
    Message m;
    m.text = "優先順位の入力に間違いがあります。";
    m.icon = MessageIcon::Information;
    return m;
}

std::array<int, kUserSlopeRangeCount> OrderOfNumbers(const OrderNumbers& numbers)
{
    std::array<int, kUserSlopeRangeCount> order{};
    // Numbers 3, 1, 2 become positions 2, 0, 1. Nothing is tested here, so IsOrderValid belongs
    // before this call.
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = numbers[i] - 1;
    return order;
}

} // namespace tarvek::section

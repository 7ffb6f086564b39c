/*
 * Keeps per-group flags and marks in two flat arrays, with kCounts and kOffsets mapping a group to
 * its run of marks. The other accessors go through Flag, SetFlag, Marks and SetMarks.
 */
#include "anchorcalc/engine/CDataCheck.h"

#include "common/VbError.h"

namespace tarvek::anchor {

namespace {

constexpr std::array<int, CDataCheck::kGroupCount> kCounts{3, 4, 3, 2, 2};
// Running sums of kCounts, to be changed together with it: Teityakugu has offset 7 and count 3, so
// it owns marks 8 to 10 in slots 7 to 9.
constexpr std::array<int, CDataCheck::kGroupCount> kOffsets{0, 3, 7, 10, 12};

std::size_t groupIndex(CDataCheck::Group g)
{
    return static_cast<std::size_t>(g);
}

[[noreturn]] void subscriptError()
{
    throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range");
}

} // namespace

int CDataCheck::MarkCount(Group g)
{
    return kCounts[groupIndex(g)];
}
int CDataCheck::MarkOffset(Group g)
{
    return kOffsets[groupIndex(g)];
}

CDataCheck::CDataCheck()
{
    InitData();
}

void CDataCheck::InitData()
{
    flags_.fill(-1);
    marks_.fill(false);
}

void CDataCheck::Copy(const CDataCheck& source)
{
    for (Group g : kGroups) {
        SetFlag(g, source.Flag(g));
        SetMarks(g, source.Marks(g));
    }
}

bool CDataCheck::CheckModify(const CDataCheck& other) const
{
    // Flags are compared as stored, so 1 against 2 counts as a change although neither makes a
    // group active.
    return flags_ != other.flags_ || marks_ != other.marks_;
}

std::int16_t CDataCheck::Flag(Group g) const
{
    return flags_[groupIndex(g)];
}

void CDataCheck::SetFlag(Group g, std::int16_t value)
{
    flags_[groupIndex(g)] = value;
}

std::vector<bool> CDataCheck::Marks(Group g) const
{
    const auto first = marks_.begin() + MarkOffset(g);
    return std::vector<bool>(first, first + MarkCount(g));
}

void CDataCheck::SetMarks(Group g, const std::vector<bool>& marks)
{
    const std::size_t count = static_cast<std::size_t>(MarkCount(g));
    const std::size_t offset = static_cast<std::size_t>(MarkOffset(g));
    // The check sits inside the loop, so five items for Kata fill its four slots 3 to 6 before the
    // error, and the next group's slots stay untouched.
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (i >= count)
            subscriptError();
        marks_[offset + i] = marks[i];
    }
}

bool CDataCheck::Mark(int number) const
{
    if (number < 1 || number > kMarkCount)
        subscriptError();
    return marks_[static_cast<std::size_t>(number - 1)];
}

bool CDataCheck::IsGroupActive(Group g) const
{
    if (Flag(g) != -1)
        return false;
    for (bool m : Marks(g))
        if (m)
            return true;
    return false;
}

} // namespace tarvek::anchor

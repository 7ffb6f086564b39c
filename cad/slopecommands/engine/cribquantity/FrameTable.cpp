/*
 * Draws the counted frames of a frame-length table as lines and texts collected in CMyObList
 * groups. The block builder takes the positions of the counted frames, rules one block, fills its
 * rows and closes the last block with a total row. One entry point returns a single block, another
 * chains blocks until the builder answers null. The layout with two column pairs is drawn
 * separately but shares the text, line and box helpers. Row lengths come from the table while
 * totals are taken from the source as given, so the caller must keep the two in step.
 */
#include "cad/slopecommands/engine/cribquantity/FrameTable.h"

#include "cad/slopecommands/engine/common/FixedText.h"

#include "cad/slopecommands/engine/cribquantity/FrameReading.h"

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/Text.h"

#include "common/basUnicode.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace tarvek::cad::slope {

namespace {

// The header positions -5.0 and -6.5 used further down are literals that assume this height of
// 6.0; changing it alone would move the rules and rows but not the header.
constexpr double kFrameTableRow = 6.0;
constexpr double kFrameTableTextSize = 3.5;
constexpr unsigned kFrameTableCentred = 14;
constexpr unsigned kFrameTableEnding = 10;

void frameTableText(CMyObList& list, const std::string& text, double x, double y, unsigned code)
{
    list.AddTail(
        std::make_unique<CText>(text, CDPoint(x, y), kFrameTableTextSize, kFrameTableTextSize, 0.0, 0.0, code));
}

void frameTableLine(CMyObList& list, double x1, double y1, double x2, double y2)
{
    list.AddTail(CComBase::CreateOneLine(x1, y1, x2, y2));
}

// The outer frame as one polyline of five points, closing on its start.
void frameTableBox(CMyObList& list, double right, double bottom)
{
    auto box = std::make_unique<CLine>();
    for (const CDPoint& p :
         {CDPoint(0, 0), CDPoint(right, 0), CDPoint(right, bottom), CDPoint(0, bottom), CDPoint(0, 0)})
        box->AddPt(p);
    list.AddTail(std::move(box));
}

// "合計", spread over the width 10 of its cell.
void frameTableTotalCaption(CMyObList& list, double x, double y)
{
    auto caption = std::make_unique<CText>("合計", CDPoint(x, y), kFrameTableTextSize, kFrameTableTextSize, 0.0, 0.0,
                                           kFrameTableCentred);
    SetSpaceWidthAuto(*caption, caption->GetHeight(), 10.0);
    list.AddTail(std::move(caption));
}

// Takes off the padding that FormatFrameLength puts in front, so that a bracketed total reads
// "(3.50)" and not "(   3.50)". A text of blanks alone becomes empty.
std::string frameTableNoBlanks(const std::string& text)
{
    const std::size_t from = text.find_first_not_of(' ');
    return from == std::string::npos ? std::string() : text.substr(from);
}

// Positions in the frame list of the counted frames, in list order.
std::vector<std::size_t> frameTableCounted(const CCom105data& table)
{
    std::vector<std::size_t> counted;
    for (std::size_t i = 0; i < table.lengths.size(); ++i)
        if (table.lengths[i].bUse != 0)
            counted.push_back(i);
    return counted;
}

struct FrameTableHeaderTexts {
    const char* number;
    const char* length;
    const char* bracketed;
};

FrameTableHeaderTexts frameTableHeaderTexts(int kind, FrameTableHeader header)
{
    static constexpr FrameTableHeaderTexts kHorizontal{"横枠 No.", "横枠長 (m)", "(横枠長) (m)"};
    static constexpr FrameTableHeaderTexts kVertical{"縦枠 No.", "縦枠長 (m)", "(縦枠長) (m)"};
    static constexpr FrameTableHeaderTexts kNeutral{"No.", "枠長 (m)", "(枠長) (m)"};
    // Kind 0 is horizontal under either header mode. A kind of 2 gives the neutral texts with
    // ThreeKinds but the vertical ones with TwoKinds.
    if (kind == 0)
        return kHorizontal;
    if (header == FrameTableHeader::TwoKinds || kind == 1)
        return kVertical;
    return kNeutral;
}

// The entries of `counted` are used as indices into source.table, so they must have been collected
// from that same table. The null answer also tells MakingFrameTable that the frames are used up.
std::unique_ptr<CMyObList> frameTableBlock(const FrameTableSource& source, const std::vector<std::size_t>& counted,
                                           int rowsPerBlock, int block, FrameTableHeader header)
{
    if (source.table == nullptr || rowsPerBlock < 1 || block < 0)
        return nullptr;
    const CCom105data& table = *source.table;
    const long long f = static_cast<long long>(counted.size());
    // Widened before multiplying, so a large block number cannot overflow int.
    const long long start = static_cast<long long>(rowsPerBlock) * block;
    // With 45 counted frames and 20 rows, blocks 0 to 2 exist with 20, 20 and 5 rows, and block 2
    // is the last. With exactly 40, block 1 is the last and block 2 is null, so no block holds a
    // total row alone.
    if (f < start + 1)
        return nullptr;
    const long long rows = std::min<long long>(rowsPerBlock, f - start);
    const bool last = f <= start + rowsPerBlock;

    constexpr std::array<double, 4> x{0.0, 20.0, 50.0, 80.0};
    const int columns = source.bracket != 0 ? 3 : 2;
    const double right = x[static_cast<std::size_t>(columns)];
    // The header takes one row and the total another in the last block: 5 frames there give 7 rows
    // and a bottom of -42, a full block before it 21 rows and -126.
    const double bottom = -kFrameTableRow * static_cast<double>(rows + (last ? 2 : 1));

    auto list = std::make_unique<CMyObList>();
    frameTableBox(*list, right, bottom);
    for (int c = 1; c < columns; ++c)
        frameTableLine(*list, x[static_cast<std::size_t>(c)], 0.0, x[static_cast<std::size_t>(c)], bottom);
    // Draws the rule under the header and under each frame row. Without a total row the final one
    // falls on the lower edge of the box.
    for (long long k = 1; k <= rows + 1; ++k) {
        const double y = -kFrameTableRow * static_cast<double>(k);
        frameTableLine(*list, 0.0, y, right, y);
        if (k == 1)
            frameTableLine(*list, 0.0, -6.5, right, -6.5);
    }

    const FrameTableHeaderTexts texts = frameTableHeaderTexts(table.nKind, header);
    frameTableText(*list, texts.number, 10.0, -5.0, kFrameTableCentred);
    frameTableText(*list, texts.length, 35.0, -5.0, kFrameTableCentred);
    if (columns == 3)
        frameTableText(*list, texts.bracketed, 65.0, -5.0, kFrameTableCentred);

    for (long long r = 0; r < rows; ++r) {
        const std::size_t at = counted[static_cast<std::size_t>(start + r)];
        // Texts stand 1 above the lower rule of their row: the first frame row lies between -6 and
        // -12, so its texts are at -11.
        const double y = -kFrameTableRow * static_cast<double>(r + 2) + 1.0;
        const std::string& number = table.lengths[at].strNo;
        if (!number.empty())
            frameTableText(*list, number, 10.0, y, kFrameTableCentred);
        // The stored text is drawn as it is, without applying digits1; the second row is the
        // bracketed length and appears only when the bracketed column is on.
        const auto [first, second] = SplitLineText(GetFrameLength(table, at));
        if (!first.empty())
            frameTableText(*list, first, 40.0, y, kFrameTableEnding);
        if (columns == 3 && !second.empty())
            frameTableText(*list, second, 70.0, y, kFrameTableEnding);
    }

    if (last) {
        // A second rule 0.5 below the last frame row's rule sets the total off, as -6.5 does for
        // the header.
        const double above = -kFrameTableRow * static_cast<double>(rows + 1) - 0.5;
        frameTableLine(*list, 0.0, above, right, above);
        const double y = -kFrameTableRow * static_cast<double>(rows + 2) + 1.0;
        frameTableTotalCaption(*list, 10.0, y);
        const std::string length = frameTableNoBlanks(FormatFrameLength(source.totalLength, source.digits1));
        if (!length.empty())
            frameTableText(*list, length, 40.0, y, kFrameTableEnding);
        const std::string bracketed = frameTableNoBlanks(FormatFrameLength(source.totalKakko, source.digits2));
        if (!bracketed.empty() && source.bracket != 0)
            frameTableText(*list, "(" + bracketed + ")", 70.0, y, kFrameTableEnding);
    }

    list->Offset(CDPoint(-static_cast<double>(block) * (right + 5.0), 0.0), 1);
    return list;
}

} // namespace

int GetCountedFrames(const CCom105data& table) noexcept
{
    int counted = 0;
    for (const Com105length& frame : table.lengths)
        if (frame.bUse != 0)
            ++counted;
    return counted;
}

std::string GetFrameLength(const CCom105data& table, std::size_t index)
{
    const Com105length& frame = table.lengths.at(index);
    if (frame.strKakkoLength.empty())
        return frame.strLength;
    return frame.strLength + "\r\n" + frame.strKakkoLength;
}

std::string FormatFrameLength(double value, int digits)
{
    // Seven places are a minimum: a longer number is kept whole and then sticks out of the
    // alignment.
    std::string text = FixedText(value, ClampDecimals(digits));
    if (text.size() < 7)
        text.insert(0, 7 - text.size(), ' ');
    return text;
}

void SetSpaceWidthAuto(CText& text, double height, double width)
{
    const int n = basUnicode::AnsiLen(text.GetString());
    // Written as a negated comparison so that a NaN width is turned away too.
    if (n <= 0 || !(width > 0.0) || !std::isfinite(width))
        return;
    const double w = text.GetWidth();
    // Handled apart because the spacing below is divided by n - 1, which would be zero here.
    if (n == 1) {
        text.SetSize(std::min(w, 2.0 * width), height, 0.0);
        return;
    }
    const double natural = TextRowLength(text.GetString(), w, 0.0);
    // "合計" has 4 bytes and is 7.0 long at width 3.5; spread over 10.0 it leaves 3.0 for 3 gaps, a
    // spacing of 1.0.
    if (natural <= width)
        text.SetSize(w, height, (width - natural) / (n - 1));
    else
        text.SetSize(2.0 * width / n, height, 0.0);
}

// Does not look at addTable and does not call SetMinMax, unlike MakingFrameTable; a caller that
// needs the extents has to set them.
std::unique_ptr<CMyObList> MakingFrameTable_One(const FrameTableSource& source, int rowsPerBlock, int block,
                                                FrameTableHeader header)
{
    if (source.table == nullptr)
        return nullptr;
    return frameTableBlock(source, frameTableCounted(*source.table), rowsPerBlock, block, header);
}

std::unique_ptr<CMyObList> MakingFrameTable(const FrameTableSource& source, FrameTableHeader header)
{
    if (source.addTable == 0 || source.table == nullptr)
        return nullptr;
    const std::vector<std::size_t> counted = frameTableCounted(*source.table);
    auto list = std::make_unique<CMyObList>();
    // Ends at the first null block, which must come because each block uses up 20 counted frames.
    // With none counted, block 0 is already null and the list stays empty.
    for (int b = 0;; ++b) {
        std::unique_ptr<CMyObList> block = frameTableBlock(source, counted, kFrameTableRowsPerBlock, b, header);
        if (!block)
            break;
        list->AddTailList(*block);
    }
    list->SetMinMax();
    return list;
}

std::unique_ptr<CMyObList> MakingFrameTable_MultiCols(const FrameTableSource& source)
{
    if (source.table == nullptr)
        return nullptr;
    const CCom105data& table = *source.table;
    const std::vector<std::size_t> counted = frameTableCounted(table);
    const long long w = static_cast<long long>(counted.size());
    if (w == 0)
        return nullptr;
    // Half the frames rounded up, plus header and total row: 5 frames give 3 + 2 = 5 rows and a
    // bottom of -30.
    const long long lines = (w + 1) / 2 + 2;
    const double bottom = -kFrameTableRow * static_cast<double>(lines);

    auto list = std::make_unique<CMyObList>();
    frameTableBox(*list, 160.0, bottom);
    for (const double x : {20.0, 40.0, 100.0})
        frameTableLine(*list, x, 0.0, x, bottom);
    for (long long k = 1; k <= lines - 1; ++k) {
        const double y = -kFrameTableRow * static_cast<double>(k);
        frameTableLine(*list, 0.0, y, 160.0, y);
        if (k == 1 || k == lines - 1)
            frameTableLine(*list, 0.0, y - 0.5, 160.0, y - 0.5);
    }
    const char* title = table.nKind != 0 ? "たて枠一覧" : "よこ枠一覧";
    frameTableText(*list, title, 10.0, -5.0, kFrameTableCentred);
    frameTableText(*list, "枠長さ (m)", 30.0, -5.0, kFrameTableCentred);
    frameTableText(*list, title, 70.0, -5.0, kFrameTableCentred);
    frameTableText(*list, "枠長さ (m)", 130.0, -5.0, kFrameTableCentred);

    // The last index on the left side, which takes the odd frame: with 5 frames it is 2, so 0 to 2
    // go left and 3 and 4 right.
    const long long half = (w - 1) / 2;
    for (long long k = 0; k < w; ++k) {
        const std::size_t at = counted[static_cast<std::size_t>(k)];
        const bool left = k <= half;
        // Both sides start in the same row: with 5 frames, k = 0 on the left and k = 3 on the
        // right both give y = -11.
        const double y = left ? -kFrameTableRow * static_cast<double>(k + 2) + 1.0
                              : -kFrameTableRow * static_cast<double>(k - half + 1) + 1.0;
        const std::string& number = table.lengths[at].strNo;
        if (!number.empty())
            frameTableText(*list, number, left ? 10.0 : 70.0, y, kFrameTableCentred);
        // The length is read back as a number and rewritten with digits1 decimals, so it can show
        // other decimals than the stored text that the block layout draws.
        const std::string length = FormatFrameLength(ReadLeadingNumber(GetFrameLength(table, at)), source.digits1);
        if (!length.empty())
            frameTableText(*list, length, left ? 30.0 : 130.0, y, kFrameTableCentred);
    }
    const double y = bottom + 1.0;
    frameTableTotalCaption(*list, 70.0, y);
    frameTableText(*list, FormatFrameLength(source.totalLength, source.digits1), 130.0, y, kFrameTableCentred);
    list->SetMinMax();
    return list;
}

} // namespace tarvek::cad::slope

/*
 * Prints the two quantity reports on a ReportControl: texts from the quantity lists go row by row
 * into named form fields, each form is drawn at the current margin, and the margin then moves
 * down. A run object carries the control, the settings and the page count through its helpers, and
 * QtyFinish turns that count into the result. The order is fixed: the guard, the output set-up,
 * StartRun, the pages, QtyFinish, then the messages. The list reads its columns side by side by
 * one row index, so it first checks that they have equal row counts.
 */
#include "main/reports/engine/QuantitySheets.h"

#include "common/VbError.h"
#include "common/basUnicode.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace tarvek::mainreports {

namespace {

using estimate::clsSuuryouCollect;
using estimate::clsSuuryouItem;
using estimate::clsSuuryouList;

// A page is the title block at 1000, 1400 down to the first row, then 31 steps of 800: the closing
// line is drawn at 1000 + 1400 + 31 × 800 = 27200. Changing one of these figures moves that line.
constexpr int kQtyRowsPerPage = 31;
constexpr int kQtyRowStep = 800;
constexpr int kQtyTitleTop = 1000;
constexpr int kQtyTitleStep = 1400;
constexpr int kQtySlots = 14;
// Places the overflow message lists before it only counts the rest.
constexpr std::size_t kQtyPlacesShown = 10;

// A run that ends by an error keeps no pages: the preview must not show
// part of a report as the report.
class QtyRunGuard {
public:
    explicit QtyRunGuard(reports::ReportControl& rpt) : rpt_(rpt) {}
    // A run that got through QtyFinish has ended by now; one left by an exception is still running
    // here and is aborted.
    ~QtyRunGuard()
    {
        if (rpt_.Running())
            rpt_.AbortDoc();
    }
    QtyRunGuard(const QtyRunGuard&) = delete;
    QtyRunGuard& operator=(const QtyRunGuard&) = delete;

private:
    reports::ReportControl& rpt_;
};

// The places of the sheet whose text was too wide for its field. The control
// has set such a text all the same (it prints condensed), so the run goes on
// and the user hears of every place once, at the end.
class QtyOverflows {
public:
    void Set(reports::ReportControl& rpt, std::string_view field, std::string_view text, std::string place)
    {
        try {
            rpt.SetFieldText(field, text);
        } catch (const reports::ReportError& e) {
            if (e.number() != reports::ReportError::kTextTooWide)
                throw;
            // The field name is part of the key, so two fields of one row count as two places,
            // while the title of a part that runs over three pages is noted once.
            place += " (" + std::string(field) + ")";
            if (std::find(places_.begin(), places_.end(), place) == places_.end())
                places_.push_back(std::move(place));
        }
    }

    // Shows nothing when no text was too wide. Otherwise one message names the first ten places
    // and counts the rest: with 12 places the last line reads "ほか 2 箇所".
    void Tell(MessageSink& sink) const
    {
        if (places_.empty())
            return;
        std::string text(kDigitOverflowText);
        text += "\r";
        for (std::size_t i = 0; i < places_.size() && i < kQtyPlacesShown; ++i)
            text += "\r" + places_[i];
        if (places_.size() > kQtyPlacesShown)
            text += "\rほか " + std::to_string(places_.size() - kQtyPlacesShown) + " 箇所";
        Message m;
        m.text = std::move(text);
        m.icon = MessageIcon::Exclamation;
        sink.show(m);
    }

private:
    std::vector<std::string> places_;
};

void QtyTellNoPages(MessageSink& sink)
{
    Message m;
    m.text = std::string(kNoPagesText);
    m.icon = MessageIcon::Information;
    sink.show(m);
}

// Ends the run and gives the page count as the 16-bit result. The range test comes before End, so
// a count of 32768 throws while the run is still open and the caller's guard drops the pages.
std::int16_t QtyFinish(reports::ReportControl& rpt, int pages)
{
    if (pages > std::numeric_limits<std::int16_t>::max())
        throw VbError(VbError::kOverflow, "ページ数が " + std::to_string(pages) + " になり、扱える数を超えました。");
    rpt.MaxPage(pages);
    const int read = rpt.MaxPage();
    rpt.End();
    return static_cast<std::int16_t>(read);
}

// The item, specification and remark go to the field of the pair their
// length calls for; the remark's length is that of the remark as stored.
std::string_view QtyItemField(const std::string& item)
{
    // Up to 20 CP932 bytes, ten full-width characters, stay in the first field; a 21st byte moves
    // the whole text to the second.
    return AnsiByteLength(item) > 20 ? "Syubetu2" : "Syubetu1";
}

std::string_view QtySpecField(const std::string& spec)
{
    return AnsiByteLength(spec) > 62 ? "Saibetu2" : "Saibetu1";
}

std::string_view QtyRemarkField(const std::string& storedRemark)
{
    // "ロス率 K=10.0" is 6 + 1 + 6 = 13 bytes and goes to the second field.
    return AnsiByteLength(storedRemark) > 10 ? "Bikou2" : "Bikou1";
}

// ---- the quantity calculation sheet -------------------------------------------

enum class QtyPart { Summary, CalcSheet, Tally };

struct QtySheetRun {
    reports::ReportControl& rpt;
    const PreviewSettings& settings;
    QtyOverflows overflows;
    int pages = 0;

    // Sets the margin outright instead of moving it, since the page before left it at the foot.
    // Afterwards the margin stands at the first row.
    void TitleBlock(const std::string& title, const std::string& atari)
    {
        rpt.TopMargin(kQtyTitleTop);
        rpt.FormName(FormFile(settings, "SuuryouTitle.jfm"));
        overflows.Set(rpt, "Title", title, title + "の表題");
        overflows.Set(rpt, "Atari", atari, title + "の表題");
        rpt.DrawForm();
        MoveDown(rpt, kQtyTitleStep);
    }

    void ClosePage()
    {
        rpt.FormName(FormFile(settings, "SuuryouLine.jfm"));
        rpt.DrawForm();
        rpt.NewPage();
    }

    // Prints one group on as many pages as its rows need. A group without rows still gets one page
    // of 31 blank rows; with 32 rows the second page holds row 32 and 30 blank ones.
    void Part(const clsSuuryouCollect& group, QtyPart part)
    {
        const std::string title =
            part == QtyPart::CalcSheet ? "アンカー設置 (" + group.Title + ") 計算書" : group.Title;
        const std::string atari = part == QtyPart::CalcSheet ? "(アンカー1本当たり)" : "";
        ++pages;
        TitleBlock(title, atari);
        int r = 0;
        for (std::int16_t k = 1; k <= group.Count(); ++k) {
            // The page is closed when the next row needs room, not when it fills up, so a group of
            // exactly 31 rows leaves no empty page behind.
            if (r == kQtyRowsPerPage) {
                ClosePage();
                ++pages;
                TitleBlock(title, atari);
                r = 0;
            }
            const clsSuuryouItem& row = *group.Item(k);
            const std::string at = title + "　" + std::to_string(k) + "行目の";
            rpt.FormName(FormFile(settings, "SuuryouRow.jfm"));
            overflows.Set(rpt, QtyItemField(row.Koumoku), row.Koumoku, at + "種別");
            overflows.Set(rpt, QtySpecField(row.Kikaku), row.Kikaku, at + "細別・規格");
            overflows.Set(rpt, "Tani", row.Tani, at + "単位");
            overflows.Set(rpt, "Suuryou", row.SuryouString, at + "数量");
            const std::string remark = part == QtyPart::Summary ? row.Bikou : LossRateRemark(row.Bikou);
            overflows.Set(rpt, QtyRemarkField(row.Bikou), remark, at + "備考");
            rpt.DrawForm();
            MoveDown(rpt, kQtyRowStep);
            ++r;
        }
        // The blank rows bring the margin to the foot of the page, where ClosePage draws its line.
        rpt.FormName(FormFile(settings, "SuuryouRow.jfm"));
        for (; r < kQtyRowsPerPage; ++r) {
            rpt.DrawForm();
            MoveDown(rpt, kQtyRowStep);
        }
        ClosePage();
    }
};

// ---- the quantity list ------------------------------------------------------------

// Every anchor type holds the rows of the tally, in the same order; a list
// that does not is refused before any page is made.
void QtyCheckRows(const clsSuuryouList& overview, const clsSuuryouCollect& tally)
{
    // Item(1) needs at least one group, which the caller tests first. All differing groups are
    // gathered into one message: with 40 rows in No.1 and 38 in No.2 it adds "、No.2 は 38 行".
    const int rows = overview.Item(1)->Count();
    std::string uneven;
    for (std::int16_t g = 1; g <= overview.Count(); ++g) {
        const int n = overview.Item(g)->Count();
        if (n != rows)
            uneven += "、No." + std::to_string(g) + " は " + std::to_string(n) + " 行";
    }
    if (tally.Count() != rows)
        uneven += "、集計表は " + std::to_string(tally.Count()) + " 行";
    if (!uneven.empty()) {
        throw VbError(VbError::kSubscriptOutOfRange,
                      "数量計算一覧表を印刷できません。アンカータイプの行数が揃っていません (No.1 は " +
                          std::to_string(rows) + " 行" + uneven + ")。");
    }
}

// Draws the list block by block. It holds references to the caller's lists, so they must outlive
// it. A page is counted as it closes, whereas the sheet counts it as it opens.
struct QtyListRun {
    reports::ReportControl& rpt;
    const PreviewSettings& settings;
    std::int16_t headerType;
    const clsSuuryouList& overview;
    const clsSuuryouCollect& tally;
    int pages = 0;

    void BlockTitle(int block)
    {
        const int n = overview.Count();
        rpt.TopMargin(kQtyTitleTop);
        rpt.FormName(FormFile(settings, "SuuryouIchiranTitle.jfm"));
        rpt.SetFieldText("Title", "アンカー設置 数量計算一覧表");
        rpt.SetFieldText("HyoujiType", headerType == 0 ? "(アンカー長別一覧)" : "(全長[テンドン長]別一覧)");
        for (int j = 1; j <= kQtySlots; ++j) {
            const int g = kQtySlots * (block - 1) + j;
            const std::string slot = std::to_string(j);
            if (g <= n) {
                const clsSuuryouCollect& group = *overview.Item(static_cast<std::int16_t>(g));
                rpt.SetFieldText("AncNo" + slot, "No." + std::to_string(g));
                rpt.SetFieldText("Anctyo" + slot, headerType != 0 ? group.Tendontyou : group.Anctyou);
                rpt.SetFieldText("Hon" + slot, group.AncNum);
            } else if (g == n + 1) {
                // The first number past the last type marks the block that takes the total, and
                // the heading goes to column 14 whichever slot found it. With 16 types that is
                // slot 3 of block 2, with 14 types slot 1 of block 2.
                rpt.SetFieldText("Anctyo14", "合計");
            }
        }
        rpt.DrawForm();
        MoveDown(rpt, kQtyTitleStep);
    }

    void BlockEnd(bool last)
    {
        rpt.FormName(FormFile(settings, "SuuryouIchiranLine.jfm"));
        rpt.DrawForm();
        if (last) {
            // The total line form is laid over the finished page, so the margin goes back to the
            // top first. A last block that runs over several pages gets it on each of them.
            rpt.TopMargin(kQtyTitleTop);
            rpt.FormName(FormFile(settings, "SuuryouIchiranTotalLine.jfm"));
            rpt.DrawForm();
        }
        rpt.NewPage();
        ++pages;
    }

    void Texts(const clsSuuryouItem& row, const clsSuuryouItem& tallyRow)
    {
        rpt.SetFieldText(QtyItemField(row.Koumoku), row.Koumoku);
        rpt.SetFieldText(QtySpecField(row.Kikaku), row.Kikaku);
        rpt.SetFieldText("Tani", row.Tani);
        rpt.SetFieldText(QtyRemarkField(tallyRow.Bikou), LossRateRemark(tallyRow.Bikou));
    }

    // Prints one block of columns on as many pages as the rows need. Row k is read from the tally
    // and from each type of the block, which relies on QtyCheckRows having found the counts equal.
    void Block(int block, int blocks)
    {
        const int n = overview.Count();
        const int first = kQtySlots * (block - 1) + 1;
        const bool last = block == blocks;
        // In the last block this is the remainder of n by 14: 16 types leave 2, 14 leave 0. It is
        // at most 13 there, so column 14 stays free for the total.
        const int groups = last ? n - kQtySlots * (n / kQtySlots) : kQtySlots;
        const int rows = overview.Item(1)->Count();
        BlockTitle(block);
        int r = 0;
        for (std::int16_t k = 1; k <= rows; ++k) {
            if (r == kQtyRowsPerPage) {
                BlockEnd(last);
                BlockTitle(block);
                r = 0;
            }
            const clsSuuryouItem& tallyRow = *tally.Item(k);
            rpt.FormName(FormFile(settings, "SuuryouIchiranRow.jfm"));
            if (groups > 0) {
                // The first type of the block gives the row its item, specification and unit; the
                // others add just their quantities, so the types must hold the same items in the
                // same order.
                Texts(*overview.Item(static_cast<std::int16_t>(first))->Item(k), tallyRow);
                if (last)
                    rpt.SetFieldText("Suuryou14", tallyRow.SuryouString);
                for (int j = 1; j <= groups; ++j) {
                    const clsSuuryouCollect& group = *overview.Item(static_cast<std::int16_t>(first + j - 1));
                    rpt.SetFieldText("Suuryou" + std::to_string(j), group.Item(k)->SuryouString);
                }
            } else {
                // The last block of a multiple of fourteen types holds only
                // the total: its texts come from the tally.
                Texts(tallyRow, tallyRow);
                rpt.SetFieldText("Suuryou14", tallyRow.SuryouString);
            }
            rpt.DrawForm();
            MoveDown(rpt, kQtyRowStep);
            ++r;
        }
        rpt.FormName(FormFile(settings, "SuuryouIchiranRow.jfm"));
        for (; r < kQtyRowsPerPage; ++r) {
            rpt.DrawForm();
            MoveDown(rpt, kQtyRowStep);
        }
        BlockEnd(last);
    }
};

// Turns a null list into an empty one, so the report functions need no null test. The static
// object lives to the end of the program, which keeps the returned reference valid.
const clsSuuryouCollect& QtyOrEmpty(const clsSuuryouCollect* group)
{
    static const clsSuuryouCollect empty;
    return group != nullptr ? *group : empty;
}

const clsSuuryouList& QtyOrEmpty(const clsSuuryouList* list)
{
    static const clsSuuryouList empty;
    return list != nullptr ? *list : empty;
}

} // namespace

int AnsiByteLength(std::string_view text)
{
    return basUnicode::AnsiLen(text);
}

std::string LossRateRemark(std::string_view remark)
{
    // The last "K=" decides, wherever it stands, and the text before it is dropped: "K=5.0 K=10.0"
    // gives "ロス率    K=10.0".
    const std::size_t at = remark.rfind("K=");
    if (at == std::string_view::npos)
        return std::string(remark);
    return "ロス率    " + std::string(remark.substr(at));
}

std::int16_t MakeQuantitySheetReport(reports::ReportControl& rpt, const PreviewSettings& settings,
                                     const clsSuuryouCollect& QuantitySummary, const clsSuuryouList& QuantityCalcSheets,
                                     const clsSuuryouCollect& QuantityTally, MessageSink& sink)
{
    QtyRunGuard guard(rpt);
    SetUpOutput(rpt, PrinterMode::None, kQtyTitleTop);
    StartRun(rpt, settings, "SuuryouTitle.jfm");
    rpt.CharOverFlow(1);
    QtySheetRun run{rpt, settings, {}, 0};
    if (QuantitySummary.IsPrintOut)
        run.Part(QuantitySummary, QtyPart::Summary);
    for (std::int16_t g = 1; g <= QuantityCalcSheets.Count(); ++g) {
        const clsSuuryouCollect& sheet = *QuantityCalcSheets.Item(g);
        if (sheet.IsPrintOut)
            run.Part(sheet, QtyPart::CalcSheet);
    }
    if (QuantityTally.IsPrintOut)
        run.Part(QuantityTally, QtyPart::Tally);
    const std::int16_t pages = QtyFinish(rpt, run.pages);
    // The messages wait until QtyFinish has ended the run, so none of them is shown for a run that
    // failed.
    run.overflows.Tell(sink);
    if (pages == 0)
        QtyTellNoPages(sink);
    return pages;
}

std::int16_t MakeQuantityListReport(reports::ReportControl& rpt, const PreviewSettings& settings,
                                    std::int16_t headerType, const clsSuuryouList& QuantityOverview,
                                    const clsSuuryouCollect& QuantityTally, MessageSink& sink)
{
    QtyRunGuard guard(rpt);
    const int n = QuantityOverview.Count();
    if (n > 0)
        QtyCheckRows(QuantityOverview, QuantityTally);
    SetUpOutput(rpt, PrinterMode::None);
    StartRun(rpt, settings, "SuuryouIchiranTitle.jfm");
    QtyListRun run{rpt, settings, headerType, QuantityOverview, QuantityTally, 0};
    // Without an anchor type there is no row to print, not even the total.
    if (n > 0) {
        // One block more than the full ones: 13 types give 1, 14 give 2, 28 give 3. The extra
        // block is needed because a full one has no column left for the total.
        const int blocks = n / kQtySlots + 1;
        for (int block = 1; block <= blocks; ++block)
            run.Block(block, blocks);
    }
    const std::int16_t pages = QtyFinish(rpt, run.pages);
    if (pages == 0)
        QtyTellNoPages(sink);
    return pages;
}

std::int16_t MakeQuantitySheetReport(reports::ReportControl& rpt, const PreviewSettings& settings,
                                     const quantity::QuantityLists& lists, MessageSink& sink)
{
    return MakeQuantitySheetReport(rpt, settings, QtyOrEmpty(lists.Soukatu), QtyOrEmpty(lists.Keisan),
                                   QtyOrEmpty(lists.Syuukei), sink);
}

std::int16_t MakeQuantityListReport(reports::ReportControl& rpt, const PreviewSettings& settings,
                                    std::int16_t headerType, const quantity::QuantityLists& lists, MessageSink& sink)
{
    return MakeQuantityListReport(rpt, settings, headerType, QtyOrEmpty(lists.Ichiran), QtyOrEmpty(lists.Syuukei),
                                  sink);
}

} // namespace tarvek::mainreports

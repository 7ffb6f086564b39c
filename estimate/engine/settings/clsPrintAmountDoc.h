#pragma once
// The estimate tables as a word-processor document: the same tables, table
// types, head texts and step ranges as the printed report (clsPrintAmount),
// written from the templates of the form folder (TITLE, UtiwakeTitle and the
// three column headings) with their tables filled row by row. A breakdown
// counts its lines and starts a new page when a sub-breakdown would pass the
// 42nd.

#include "estimate/engine/clsAmount.h"
#include "estimate/engine/settings/clsPrintAmount.h"

#include <functional>
#include <string>
#include <string_view>

namespace tarvek {
class MessageSink;
}

namespace tarvek::estimate {

class clsAmountCol;
class WordOutputSink;
struct RodoState;
struct WordTableRow;

// The cells of a table row as the templates' placeholders name them:
// "#NAME_#" (column 1), "#KIKAKU_#", "#TAN_#", "#RUBI_#", "#RYO_#",
// "#TANKA_#", "#PRICE_#", then "#MEMO_#" (8 columns), or "#PRICE2_#" and
// "#MEMO_#" for a construction-day summary row (9 columns). Another
// placeholder is ignored.
class CListItemforDoc {
public:
    explicit CListItemforDoc(bool dayRow = false);
    void SetFieldText(std::string_view placeholder, std::string_view value);
    long Colums(long index) const; // index + 1, 0 past the last
    std::string Values(long index) const;
    WordTableRow Row() const;

private:
    bool day_;
    std::string cells_[9];
};

class clsPrintAmountDoc {
public:
    clsPrintAmountDoc(RodoState& state, MessageSink& sink);

    int RodoKind = 0;
    int RodoTableType = 0;
    int CurDan = 0;
    int TotalDan = 0;
    std::string AncAtari;
    int CurRow = 0;
    float ExchangeRate = 0.0f;
    // Set when a run ended on a failure while the output was stopped by the
    // user (state 2); the caller sets it back.
    bool LBoNormalEndFlg = false;
    void PrintAmountCol(const clsAmountCol& lines) { lines_ = &lines; }
    // Lets the windows act between the steps (the wait window's cancel).
    std::function<void()> ProcessEvents;

    // Writes the whole document. A failure is reported (unless the user
    // stopped it) and the run is ended; false then.
    bool Indicate(WordOutputSink& out);
    void UnderLine(WordOutputSink& out);
    void GiveTitle(WordOutputSink& out, int flag, const std::string& subAtari);

private:
    void setTableHead();
    void pump();
    void writeSummary(WordOutputSink& out);
    void writePageTitle(WordOutputSink& out, const std::string& head);
    void writeAtari(WordOutputSink& out, const clsAmount& line);
    void writeBreakdown(WordOutputSink& out, std::string head);
    void writeBreakdownTable(WordOutputSink& out, int item, bool subLines);
    void fillRow(CListItemforDoc& row, const clsAmount& line) const;
    clsAmount line(int step, int row, int item, int cls) const;
    bool dayTable() const { return RodoTableType == 3 || RodoTableType == 6; }

    RodoState& state_;
    MessageSink& messages_;
    const clsAmountCol* lines_ = nullptr;
    std::string head_;
};

} // namespace tarvek::estimate

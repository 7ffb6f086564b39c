#pragma once
// The printed estimate tables: the summary (総括表) of a step or of the
// whole estimate, the breakdown (内訳表) of a summary row with the
// sub-breakdowns of its items, their construction-day variants, and every
// step at once, laid out row by row on the page forms of Dirorov/Form. The
// layout rules (table types, head texts, step suffix, row forms by byte
// lengths, 32 rows a page, the page-break rule of the breakdowns, number
// texts) are here; the forms and the rendering are the report platform's.

#include "estimate/engine/EstimateMarkers.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek {
class MessageSink;
}

namespace tarvek::estimate {

class clsAmount;
class clsAmountCol;
class PageFormSink;
struct RodoState;

// The number texts of the printed tables.
std::string PrintQuantityText(float value); // "  12.500", "####.###" out of range, empty for no value
// The document's: "###0.000" without padding; empty for no value and out of range.
std::string DocQuantityText(float value);
std::string PrintUnitPriceText(Yen value); // "#,###,##0", "#,###,###" out of range
std::string PrintAmountText(Yen value);    // "###,###,##0", "###,###,###" out of range
// A day value in `picture`; -1 (days do not apply) prints `notApplied`.
std::string PrintDayText(float value, std::string_view picture, std::string_view notApplied);

// The head text of a kind of works ("アンカー工 ", "維持管理工 ", "反力体工 "),
// with the product name it sets for the subtitle (kinds 1, 2, 5 and 6 keep
// the anchor estimate's; nullopt there).
struct TableHead {
    std::string Head;
    bool SetsProductName = false;
    std::string ProductName;
};
TableHead TableHeadOf(int rodoKind);

// "(2段/3段)" for step 2 of 3; empty for a one-step estimate.
std::string StepSuffix(int curDan, int totalDan);

// The head text a table of a kind of works starts with; the kinds that name
// their product set it as the report's subtitle. The printed report and the
// document start every table and every step through here.
std::string StartTableHead(int rodoKind, RodoState& state);

// Whether a table type shows construction days (3, 4, 6) rather than costs.
bool ShowsDays(int tableType);

// The title of a table as field name and text: a summary of a step heading
// its page ("TITLE" with the step suffix, "SUBTITLE"), a breakdown or a
// summary under a page header ("UtiwakeTitle"), the whole estimate's summary
// ("TITLE" with " 総括表", "SUBTITLE").
struct TitleField {
    std::string_view Name;
    std::string Text;
};
std::vector<TitleField> TableTitleFields(int tableType, int curDan, int totalDan, const std::string& head,
                                         const std::string& productName, bool pageHeading);

// The cells of a table row, in the order the printed row form takes them.
// The total line has no unit and no quantity; a unit "m^2" is split into its
// base and the superscript. The document writes quantities without padding
// and "-    " where days do not apply.
enum class RowField { Name, Kikaku, Rubi, Tan, Ryo, Tanka, Price, Price2, Memo };
struct RowFieldText {
    RowField Field;
    std::string Text;
};
std::vector<RowFieldText> TableRowFields(const clsAmount& line, int tableType, bool document);

// The tables of table types 5 and 6: step curDan alone, or with curDan 0 the
// whole estimate's summary (not for a one-step estimate) and then every step;
// each step's summary, and for type 5 the breakdown of each row of a step
// that has items (the two closing rows excepted).
void ForEachStepTable(const clsAmountCol& lines, int tableType, int curDan, int totalDan,
                      const std::function<void(int step)>& summary,
                      const std::function<void(int step, int row)>& breakdown);

class clsPrintAmount {
public:
    clsPrintAmount(RodoState& state, MessageSink& sink);

    int RodoKind = 0;
    int RodoTableType = 0; // 1 summary, 2 breakdown, 3 day summary, 4 day breakdown, 5 and 6 of every step
    int CurDan = 0;        // 0: the whole estimate
    int TotalDan = 0;
    std::string AncAtari; // "(アンカー1本" and the like
    int CurRow = 0;
    float ExchangeRate = 0.0f;
    void PrintAmountCol(const clsAmountCol& lines) { lines_ = &lines; }

    // Builds the whole report into the sink. False after a failure, which
    // has been reported: the report must then not be shown or printed.
    bool Indicate(PageFormSink& sink);
    // The closing line under the table just drawn.
    void UnderLine(PageFormSink& sink);

    // Byte length in the Japanese code page; the first `length` bytes of
    // a text (a double-byte character is not split).
    static std::size_t LenMbcs(std::string_view text);
    static std::string LeftMbcs(std::string_view text, std::size_t length);

    // The row form of a line for the current table type ("2_1_1.jfm",
    // "DayR1_1_2.jfm", ...).
    std::string RowFormName(const clsAmount& line) const;

    // Where the report of Dirorov/Form is kept ("DIROROV.RDF").
    static constexpr std::string_view kImageFile = "DIROROV.RDF";

private:
    void setTableHead();
    int place(PageFormSink& sink, std::string_view form, int position);
    void printPageNumber(PageFormSink& sink);
    void printPageHeader(PageFormSink& sink, const std::string& head);
    void printTitleBlock(PageFormSink& sink, bool header, const std::string& perText);
    void printColumnHeading(PageFormSink& sink);
    void printSummary(PageFormSink& sink);
    void printBreakdown(PageFormSink& sink, std::string head); // head: of the page headers
    void printRow(PageFormSink& sink, const clsAmount& line);
    std::string perTextOf(int step, int row, int item, int cls) const;
    bool dayTable() const { return RodoTableType == 3 || RodoTableType == 6; }

    RodoState& state_;
    MessageSink& messages_;
    const clsAmountCol* lines_ = nullptr;
    int position_ = 0;
    std::string head_;
    int pageCounter_ = 0;
};

} // namespace tarvek::estimate

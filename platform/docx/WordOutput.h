#pragma once
// The word-processor document writer: one .docx assembled from template
// documents (page fragments with placeholders between "#" signs, "#Td#") and
// handed to the user at the end. The original drove a running word processor
// through an outside library; here the document is built in memory, so a
// report is written and checked without any outside program, and nothing
// reaches the disk until the finished package is handed to a
// `DocumentDelivery` (the windows' save dialog, tests' fakes).
//
// One member per operation. The old callers spelled some of them in more than
// one way; each spelling is this one member:
//   OutputState, the state query and "set run state"   Status / SetStatus
//   TemplateFolder (let)                                SetTemplateFolder
//   ReplaceText, ReplaceLabel                           ReplaceField (single)
//   ReplaceWithPicture                                  ReplacePicture
//   WriteTableRows(rows, fields, count, first, flag)    FillTable(rows, first, count, 0, 0, fields)
//   the "table border" of the estimate tables           SetLastRowBorder
//   UnderLine (bottom line of the last table)           SetLastRowBorder(kEdgeBottom, 8)
//   NewPage                                             InsertPageBreak
//   SeparateBlock, EndBlock, CloseTemplate,
//   the estimate tables' "closing call"                 CloseBlock
//   AddPageNumbers, SetPageNumber                       SetPageNumbers
//   SetupPage                                           SetPageSetup
//   the completion code                                 SetCompletionCode
//   GetWordApplication, GetWordDocument, WordDocument,
//   objNewWord, Tables.Count, Selection.EndKey          TableCount, CurrentTable, MoveToEnd
//   CurrentTable.Rows.Count, .Rows(n).Delete            CurrentTableRowCount, DeleteTableRow
//
// Status: 0 while all is well. 2 is a cancel (set by the caller's wait
// window); 3 means nothing can start (no delivery); 5 a template or picture
// that is missing or refused; 6 the document could not be written (a table or
// row asked for that is not there, bad page values, a failed save).
// 1 and 99 are the callers' own marks. Every code other than 0 comes with an
// `ErrorText` (the callers' marks keep the text they found), and once the code
// is not 0 every later writing call does nothing, so a cancelled or failed run
// runs to its end quickly and `EndDocument` hands over nothing. A call that
// fails sets the code and its text and then throws `tarvek::VbError`, as the
// old library raised an error in its caller.
//
// Placeholders: `ReplaceField` looks only in the newest run of consecutive
// template insertions (the templates inserted since the last call of any
// other writing member), so a placeholder left unfilled on an earlier page
// stays there and a later page's copy is the one filled. A placeholder split
// over several text runs of a paragraph is found and takes the format of its
// first run.
//
// Template names are bare file names inside the template folder, matched
// ignoring case; "X.doc" is read as "X.docx". Zip entries over 64 MB and
// relationships to outside targets are refused.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::docx {

namespace status {
inline constexpr int kRunning = 0;
inline constexpr int kMissingFileShown = 1; // set by callers after their message
inline constexpr int kCancelled = 2;
inline constexpr int kCannotStart = 3;
inline constexpr int kNotPrepared = 4; // never set here; callers still test it
inline constexpr int kFileMissing = 5;
inline constexpr int kCannotWrite = 6;
inline constexpr int kErrorReported = 99; // set by callers
} // namespace status

// Border edges and widths in the old library's numbering.
inline constexpr int kEdgeTop = -1;
inline constexpr int kEdgeBottom = -3;

// One row of a table to fill: for field i (0, 1, 2 ...) the table column it
// goes to (1-based; 0 ends the row) and its text. The text "-99999" marks a
// field without a cell: the cell keeps what the template holds.
class TableRow {
public:
    virtual ~TableRow() = default;
    virtual long Colums(long index) const = 0;
    virtual std::string Values(long index) const = 0;
};
using TableRows = std::vector<std::shared_ptr<TableRow>>;

inline constexpr std::string_view kNoCellText = "-99999";
inline constexpr int kEveryField = -1;

// Where a finished document goes. The windows ask for a file, save it
// atomically and open it with the desktop's program; tests keep the bytes.
class DocumentDelivery {
public:
    enum class Outcome { Delivered, Cancelled, Failed };
    struct Result {
        Outcome outcome = Outcome::Delivered;
        std::string errorText; // for Failed: what went wrong, naming the file
    };

    virtual ~DocumentDelivery() = default;

    // False when no document can be handed over now; BeginDocument then
    // gives status 3 with `UnavailableText`.
    virtual bool CanDeliver() const { return true; }
    virtual std::string UnavailableText() const { return "文書を出力できません。"; }

    // `package` is the whole .docx; `suggestedName` a bare file name ending
    // in ".docx". Nothing of the package may be kept on disk unless this
    // returns Delivered.
    virtual Result Deliver(std::string_view package, const std::string& suggestedName) = 0;
};

// What a run asked of its templates that they could not give, for tests that
// check templates against the code that fills them: every template inserted,
// every placeholder a ReplaceField found nowhere in the newest templates, and
// every table fill whose first row the template lacked (the row was made as
// a copy of its last) or whose column the row lacked (the value was dropped).
struct WriteTrace {
    std::vector<std::string> templates;    // as asked for ("共通A.doc")
    std::vector<std::string> missedFields; // "<newest template> #key#"
    std::vector<std::string> tableMisfits; // "<newest template> table n: ..."
};

class WordOutput {
public:
    explicit WordOutput(DocumentDelivery* delivery = nullptr);
    ~WordOutput();
    WordOutput(const WordOutput&) = delete;
    WordOutput& operator=(const WordOutput&) = delete;

    void SetDelivery(DocumentDelivery* delivery);

    // --- the run ---------------------------------------------------------
    // Starts an empty document; Status 0 (or 3 without a delivery that can
    // take one). Called first in every run; a new call drops what an earlier
    // run left.
    void BeginDocument();
    // Hands the document to the delivery when Status is 0: Status stays 0
    // when it was delivered, becomes 2 when the user cancelled the save, 6
    // when it could not be written. Never throws; called on every path.
    void EndDocument();

    int Status() const noexcept;
    void SetStatus(int code);
    const std::string& ErrorText() const noexcept;
    void SetCompletionCode(long code);
    long CompletionCode() const noexcept;

    // The name offered for the saved document ("積算書.docx"); ".doc" and a
    // missing extension become ".docx". Default "文書.docx".
    void SetDocumentName(std::string_view name);

    // --- templates and placeholders ---------------------------------------
    void SetTemplateFolder(const std::filesystem::path& folder);
    const std::filesystem::path& TemplateFolder() const noexcept;

    // Appends the body of the template at the end of the document.
    void InsertTemplate(std::string_view fileName);

    // Replaces the placeholder `find` ("#name#") with `value`: the first
    // occurrence when `numbered` is false; with `numbered` true `find` is
    // "#name_*#" and every numbered copy ("#name_1#", "#name_2#" ...) is
    // replaced, "*" standing for any characters but "#". Returns the number
    // of replacements. Line breaks in the value become line breaks.
    long ReplaceField(std::string_view find, std::string_view value, bool numbered = false);
    // A number as its plain text (15 significant digits, as CStr writes it).
    long ReplaceField(std::string_view find, double value, bool numbered = false);

    // Replaces the first occurrence of `find` with the picture `file` (PNG,
    // JPEG, GIF, BMP or EMF; for a missing ".emf" the ".png" of its stem),
    // fitted into size1 x size2 millimetres (width x height, keeping its
    // proportions); 0 and 0 give its natural size. A missing picture sets
    // status 5 and throws. Returns the number of replacements (0 or 1).
    long ReplacePicture(std::string_view find, const std::filesystem::path& file, double size1 = 0, double size2 = 0);

    // Removes every placeholder left unfilled in the whole document.
    void ClearFields(int mode = 1);

    // --- tables -------------------------------------------------------------
    // Writes rowCount rows, from rows[firstItem] on, into table `tableNumber`
    // of the newest template (1-based; 0: the current table), from its row
    // `firstRow` (1-based) on. Rows past the table's end are copies of its
    // last row as the template had it. Fields 0 .. fieldCount - 1 of each row
    // (kEveryField: until a field's column is 0) replace their cells' text,
    // keeping the cell's first run format. The filled table becomes current.
    void FillTable(const TableRows& rows, int firstRow, int rowCount, int tableNumber = 0, int firstItem = 0,
                   int fieldCount = kEveryField);

    // A single line on one outer edge of a table of the newest template (0:
    // the current table), of one row of the current table, or of its last
    // row. Widths 4, 6, 8 are 1/2, 3/4 and 1 pt.
    void SetTableBorder(int tableNumber, int edge, int width);
    void SetRowBorder(int row, int edge, int width);
    void SetLastRowBorder(int edge, int width);

    // Accepted and ignored: the document flows its tables over pages.
    void SetTableRows(long rows);

    // Tables in the whole document, and the 1-based number of the current
    // one among them (0 when there is none).
    int TableCount() const;
    int CurrentTable() const;
    // The rows of the current table (Rows.Count of the old callers); 0 when
    // there is none.
    int CurrentTableRowCount() const;
    // Removes row `row` (1-based) of the current table (Rows(row).Delete). A
    // row the table lacks, or the table's only row, is a failure.
    void DeleteTableRow(int row);

    // --- flow ---------------------------------------------------------------
    // Content is always appended at the end: both are kept for the callers'
    // sake and change nothing.
    void MoveToEnd();
    void MarkInsertPoint();

    // Closes the block just appended: the next template follows directly
    // below it, and a table it begins with joins the block's last table.
    void CloseBlock(int mode = 1);

    // The next template starts on a new page (a break at the very end of
    // the document makes no empty page). A section break also starts a page.
    void InsertPageBreak();
    void InsertSectionBreak();
    // The page break asked before the next template gives way to it when it
    // fits: the template follows on the page, held whole (its paragraphs
    // kept with one another, its rows unsplit), so it stands below what the
    // page holds when there is room for all of it and starts the next page
    // otherwise. One taller than a page still flows over. Called after the
    // break, before the template; a section break is kept.
    void ContinueOnPage();
    // As ContinueOnPage, and the template before it goes with it: both are
    // held whole on one page, so where the two do not fit in the room left
    // the one before starts the next page with it, instead of ending the
    // page and leaving the next one to this template alone.
    void ContinueOnPageWithPrevious();

    // Page numbers in the footer of every page, counted from `first`;
    // mode 0 centred, other modes at the right.
    void SetPageNumbers(int first = 1, int mode = 0);

    // Margins (top, bottom, left, right, header distance, footer distance)
    // and the paper width and height, all in millimetres. Without a call:
    // 20, 20, 15, 15, 10, 10 on A4 portrait.
    void SetPageSetup(double top, double bottom, double left, double right, double header, double footer, double width,
                      double height);

    // Records into `trace` (null: stops) from now on; the caller keeps it.
    void SetTrace(WriteTrace* trace);

    // The .docx as EndDocument would hand it over (for tests and previews).
    std::string Package() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tarvek::docx

#pragma once
// Where the estimate tables go as a word-processor document: templates of
// the form folder appended one after the other, placeholders between "#"
// signs replaced, tables filled row by row. The document platform answers it
// (WordOutputDocSink); tests record the calls.
//
// State codes: 0 running; 3 or 4 right after Begin: nothing may be written;
// 2 the user stopped the output (SetState(2) from the wait window). A
// failing call throws VbError after setting its state and ErrorText.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::estimate {

// One row of a table: its cells in column order (column = index + 1).
struct WordTableRow {
    std::vector<std::string> Cells;
};

class WordOutputSink {
public:
    virtual ~WordOutputSink() = default;

    virtual void Begin() = 0;
    virtual int State() const = 0;
    virtual void SetState(int state) = 0;
    virtual void TemplateFolder(const std::filesystem::path& folder) = 0;
    virtual void InsertTemplate(std::string_view name) = 0;
    virtual void Replace(std::string_view placeholder, std::string_view value) = 0;
    // `count` rows from rows[0], `fields` cells of each, into the table just
    // inserted from its row `firstRow` on.
    virtual void FillTable(const std::vector<WordTableRow>& rows, int fields, int count, int firstRow) = 0;
    // A line under the last row of the table just written (edge -3).
    virtual void TableBorder(int edge, int width) = 0;
    virtual void PageBreak() = 0;
    virtual void CloseBlock(int mode) = 0;
    virtual void PageNumbers(int first, int mode) = 0;
    // Removes the placeholders that no step filled.
    virtual void ClearLeftovers() = 0;
    // Margins top, bottom, left, right, header, footer and the paper, mm.
    virtual void PageSetup(double top, double bottom, double left, double right, double header, double footer,
                           double width, double height) = 0;
    virtual std::string ErrorText() const = 0;
    virtual void CompletionCode(long code) = 0;
    virtual void End() = 0;
};

} // namespace tarvek::estimate

#pragma once
// The estimate's document written by the document platform's WordOutput,
// handed at the end to its delivery (the save dialog on the desktop).

#include "estimate/engine/settings/WordOutputSink.h"
#include "platform/docx/WordOutput.h"

namespace tarvek::estimate {

class WordOutputDocSink : public WordOutputSink {
public:
    explicit WordOutputDocSink(docx::WordOutput& out) : out_(out) {}

    void Begin() override { out_.BeginDocument(); }
    int State() const override { return out_.Status(); }
    void SetState(int state) override { out_.SetStatus(state); }
    void TemplateFolder(const std::filesystem::path& folder) override { out_.SetTemplateFolder(folder); }
    void InsertTemplate(std::string_view name) override { out_.InsertTemplate(name); }
    void Replace(std::string_view placeholder, std::string_view value) override
    {
        out_.ReplaceField(placeholder, value);
    }
    void FillTable(const std::vector<WordTableRow>& rows, int fields, int count, int firstRow) override;
    void TableBorder(int edge, int width) override { out_.SetLastRowBorder(edge, width); }
    void PageBreak() override { out_.InsertPageBreak(); }
    void CloseBlock(int mode) override { out_.CloseBlock(mode); }
    void PageNumbers(int first, int mode) override { out_.SetPageNumbers(first, mode); }
    void ClearLeftovers() override { out_.ClearFields(1); }
    void PageSetup(double top, double bottom, double left, double right, double header, double footer, double width,
                   double height) override
    {
        out_.SetPageSetup(top, bottom, left, right, header, footer, width, height);
    }
    std::string ErrorText() const override { return out_.ErrorText(); }
    void CompletionCode(long code) override { out_.SetCompletionCode(code); }
    void End() override { out_.EndDocument(); }

private:
    docx::WordOutput& out_;
};

} // namespace tarvek::estimate

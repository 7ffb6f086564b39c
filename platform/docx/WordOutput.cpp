#include "platform/docx/WordOutput.h"

namespace tarvek::docx {

struct WordOutput::Impl {
    DocumentDelivery* delivery = nullptr;
    int status = status::kRunning;
    std::string errorText;
    long completionCode = 0;
    std::filesystem::path templateFolder;
};

WordOutput::WordOutput(DocumentDelivery* delivery) : impl_(std::make_unique<Impl>())
{
    impl_->delivery = delivery;
}
WordOutput::~WordOutput() = default;
void WordOutput::SetDelivery(DocumentDelivery* delivery)
{
    impl_->delivery = delivery;
}
void WordOutput::BeginDocument() {}
void WordOutput::EndDocument() {}
int WordOutput::Status() const noexcept
{
    return impl_->status;
}
void WordOutput::SetStatus(int code)
{
    impl_->status = code;
}
const std::string& WordOutput::ErrorText() const noexcept
{
    return impl_->errorText;
}
void WordOutput::SetCompletionCode(long code)
{
    impl_->completionCode = code;
}
long WordOutput::CompletionCode() const noexcept
{
    return impl_->completionCode;
}
void WordOutput::SetDocumentName(std::string_view) {}
void WordOutput::SetTemplateFolder(const std::filesystem::path& folder)
{
    impl_->templateFolder = folder;
}
const std::filesystem::path& WordOutput::TemplateFolder() const noexcept
{
    return impl_->templateFolder;
}
void WordOutput::InsertTemplate(std::string_view) {}
long WordOutput::ReplaceField(std::string_view, std::string_view, bool)
{
    return 0;
}
long WordOutput::ReplaceField(std::string_view, double, bool)
{
    return 0;
}
long WordOutput::ReplacePicture(std::string_view, const std::filesystem::path&, double, double)
{
    return 0;
}
void WordOutput::ClearFields(int) {}
void WordOutput::FillTable(const TableRows&, int, int, int, int, int) {}
void WordOutput::SetTableBorder(int, int, int) {}
void WordOutput::SetRowBorder(int, int, int) {}
void WordOutput::SetLastRowBorder(int, int) {}
void WordOutput::SetTableRows(long) {}
int WordOutput::TableCount() const
{
    return 0;
}
int WordOutput::CurrentTable() const
{
    return 0;
}
void WordOutput::MoveToEnd() {}
void WordOutput::MarkInsertPoint() {}
void WordOutput::CloseBlock(int) {}
void WordOutput::InsertPageBreak() {}
void WordOutput::InsertSectionBreak() {}
void WordOutput::SetPageNumbers(int, int) {}
void WordOutput::SetPageSetup(double, double, double, double, double, double, double, double) {}
std::string WordOutput::Package() const
{
    return {};
}

} // namespace tarvek::docx

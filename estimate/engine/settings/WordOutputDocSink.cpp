#include "estimate/engine/settings/WordOutputDocSink.h"

#include <memory>

namespace tarvek::estimate {

namespace word_output_doc_detail {

class CellsRow : public docx::TableRow {
public:
    explicit CellsRow(const WordTableRow& row) : cells_(row.Cells) {}
    long Colums(long index) const override
    {
        return index >= 0 && index < static_cast<long>(cells_.size()) ? index + 1 : 0;
    }
    std::string Values(long index) const override
    {
        return Colums(index) != 0 ? cells_[static_cast<std::size_t>(index)] : std::string();
    }

private:
    std::vector<std::string> cells_;
};

} // namespace word_output_doc_detail

using namespace word_output_doc_detail;

void WordOutputDocSink::FillTable(const std::vector<WordTableRow>& rows, int fields, int count, int firstRow)
{
    docx::TableRows table;
    for (const WordTableRow& row : rows)
        table.push_back(std::make_shared<CellsRow>(row));
    out_.FillTable(table, firstRow, count, 0, 0, fields);
}

} // namespace tarvek::estimate

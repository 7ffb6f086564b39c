#pragma once
// One row of a table of the Word report, as the writer's FillTable asks for
// it: a layout (UseFileFlg) names the cells of a template table in column
// order, and SetFieldText stores a value under the template's placeholder
// name, formatted as that cell prints it.

#include "platform/docx/WordOutput.h"

#include <array>
#include <string>
#include <string_view>

namespace tarvek::anchor::basReportDoc {

// A row of the calculation list. Layouts 1 to 7; cells Alpha, Td, AncClass,
// kikaku, L1, L2, La, Lf, l, Taub, U, dA, n, Lab.
class clsAncDLLALLList : public docx::TableRow {
public:
    void UseFileFlg(long layout);
    long UseFileFlg() const { return layout_; }
    // A number is formatted with the placeholder's picture; a text that
    // reads as a number is formatted as that number, any other text is kept.
    void SetFieldText(std::string_view placeholder, double value);
    void SetFieldText(std::string_view placeholder, std::string_view value);
    long Colums(long index) const override;
    std::string Values(long index) const override;

    std::string Alpha, Td, AncClass, kikaku, L1, L2, La, Lf, l, Taub, U, dA, n, Lab;

private:
    long layout_ = 0;
    long base_ = 0;
};

// A row of a table of the report. Layouts 8 (rows of the free-length table),
// 9 (SEEE specifications) and 10 (SEEE bond check).
class clsAncDLLReport : public docx::TableRow {
public:
    void UseFileFlg(long layout);
    long UseFileFlg() const { return layout_; }
    void SetFieldText(std::string_view placeholder, double value);
    void SetFieldText(std::string_view placeholder, std::string_view value);
    long Colums(long index) const override;
    std::string Values(long index) const override;

    std::string Dan, Lf, La, l, Mark, kikaku, a, B, c, abc, Type1, Type2, lsa, D2, L2, D3, L3, Tba, Val, Res;

private:
    long layout_ = 0;
    long base_ = 0;
};

} // namespace tarvek::anchor::basReportDoc

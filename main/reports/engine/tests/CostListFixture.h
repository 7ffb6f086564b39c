#pragma once
// A results list as the results window hands it to the cost list, and the
// factory folder of the page forms and templates, for the cost list's tests.

#include "main/reports/engine/CostListInputs.h"
#include "main/reports/engine/basPreview.h"
#include "main/reports/engine/basWordOut.h"
#include "platform/reports/engine/PageForm.h"
#include "platform/reports/engine/ReportDocument.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::mainreports::cost_list_test {

inline std::filesystem::path FactoryForms()
{
    return std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DedezoVovi" / "Form";
}

inline PreviewSettings FactoryPreview(bool pageNumbers = true)
{
    return PreviewSettings{FactoryForms(), pageNumbers, {}};
}

inline WordSettings FactoryWord(bool pageNumbers = true)
{
    const auto data = std::filesystem::path(TARVEK_FACTORY_DATA_DIR);
    return WordSettings{data / "DedezoVovi" / "Form", data / "DividoDova" / "Form", pageNumbers};
}

// Entry [c][r] as ResultList::CollectListTexts gives it.
using ListTexts = std::vector<std::vector<std::string>>;

// Pattern r of a priced list: a site-cast frame 2.00 x 2.50 m of 300 x 300
// mm, every amount there; the total is 1,234,567 + r thousand yen.
inline std::vector<std::string> PricedRow(int r)
{
    std::vector<std::string> row(32);
    row[2] = "3";
    row[3] = "2.5";
    row[4] = "30";
    row[5] = "352.34";
    row[6] = "永久";
    row[7] = "F100UA";
    row[8] = "1.23";
    row[9] = "4.56";
    row[10] = "6.0";
    row[11] = "12.50";
    row[12] = "18.00";
    row[13] = "30.50";
    row[14] = "122.00";
    row[15] = "1234";
    row[16] = "15.333";
    row[17] = "567";
    row[18] = std::to_string(1234567 + r);
    row[19] = std::to_string(r);
    row[20] = "2.00";
    row[21] = "2.50";
    row[22] = "300";
    row[23] = "300";
    row[24] = std::to_string(r + 1);
    row[25] = "PC-クロス1400";
    row[26] = "45";
    row[27] = "1.0";
    row[28] = "12.3";
    row[29] = "8.4";
    row[30] = "20.7";
    row[31] = "";
    return row;
}

using Row = std::vector<std::string>;

// A row with some cells changed.
inline Row With(Row row, std::initializer_list<std::pair<int, std::string>> cells)
{
    for (const auto& [c, text] : cells)
        row[static_cast<std::size_t>(c)] = text;
    return row;
}

inline ListTexts ListOf(const std::vector<std::vector<std::string>>& rows)
{
    ListTexts texts(32);
    for (const auto& row : rows)
        for (std::size_t c = 0; c < 32; ++c)
            texts[c].push_back(row[c]);
    return texts;
}

inline ListTexts PricedList(int n)
{
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < n; ++r)
        rows.push_back(PricedRow(r));
    return ListOf(rows);
}

// A case of the automatic design: SI values in entry 1, gravitational
// ones (ten times smaller here, so a wrong entry shows) in entry 0.
inline CostListInputs Inputs(const ListTexts& texts, int typeHan = 0, bool maintenance = true)
{
    CostListInputs in;
    in.listTexts = &texts;
    in.typeHan = typeHan;
    in.maintenance = maintenance;
    in.slopeCase.strDistName = "北地区";
    in.slopeCase.strLineName = "No.3測線";
    in.slopeCase.strNote = "試験";
    in.slopeCase.sngGRest = {25.0f, 250.0f};
    in.slopeCase.usrTENDON[0].sngStrsAdh = {12.0f, 1.2f};
    in.slopeCase.usrCond[0] = {2.0f, 3.0f, 2.5f, 0.5f};
    in.slopeCase.usrCond[1] = {0.2f, 0.3f, 2.5f, 0.5f};
    in.slopeCase.bytAssType = 0;
    in.slopeCase.bytEffPul = 1;
    in.slopeCase.bytEffClamp = 1;
    in.slopeCase.sngAngFri = 0.36397f;
    in.slopeCase.bytCalType = 0;
    in.slopeCase.sngPSafetyFac = 1.2f;
    in.slopeCase.bytTensType = 1;
    in.slipAngleMode = 0;
    in.slipAngleFixed = 26.565;
    in.resultCount = 1;
    in.firstAnchorKind = "SEEE F-UA";
    in.kindName = "現場吹付法枠";
    in.kindSuffix = "";
    return in;
}

// Text items of a sheet.
inline std::vector<std::string> SheetTexts(const reports::Sheet& sheet)
{
    std::vector<std::string> texts;
    for (const auto& item : sheet.items)
        if (const auto* t = std::get_if<reports::TextItem>(&item))
            texts.push_back(t->text);
    return texts;
}

// The texts printed in field `field` of form `form` drawn at top margin
// `top` (several where fields share a box).
inline std::vector<std::string> FieldTexts(const reports::Sheet& sheet, const std::string& form,
                                           const std::string& field, int top)
{
    static std::map<std::string, std::shared_ptr<reports::PageForm>> forms;
    auto& f = forms[form];
    if (!f)
        f = std::make_shared<reports::PageForm>(reports::LoadPageForm(FactoryForms() / std::filesystem::u8path(form)));
    const reports::FormField* ff = f->pages.at(0).Find(field);
    if (ff == nullptr)
        return {"<no field " + field + ">"};
    reports::Box box = ff->box;
    box.top += top;
    box.bottom += top;
    std::vector<std::string> texts;
    for (const auto& item : sheet.items)
        if (const auto* t = std::get_if<reports::TextItem>(&item))
            if (t->box == box)
                texts.push_back(t->text);
    return texts;
}

// The one text of a field, "" when it was not filled.
inline std::string FieldText(const reports::Sheet& sheet, const std::string& form, const std::string& field, int top)
{
    const auto texts = FieldTexts(sheet, form, field, top);
    std::string joined;
    for (const auto& t : texts)
        joined += (joined.empty() ? "" : "|") + t;
    return joined;
}

} // namespace tarvek::mainreports::cost_list_test

// The Word report's table-row objects: which property each cell of a layout
// shows, and how a value is stored under its placeholder.
#include "anchorcalc/engine/reports/ReportDocRows.h"

#include "common/vb.h"
#include "common/vbformat.h"

#include <array>
#include <cstddef>

namespace tarvek::anchor::basReportDoc::doc_rows_detail {

// The cells of all layouts of a class in one sequence; a layout is a window
// of it (its base and its number of cells).
struct Window {
    long base;
    long cells;
};

// A value under a placeholder's picture; an empty picture keeps it as it
// comes. A text that reads as a number is formatted as that number, any other
// text is kept, as the old Format did with a text.
inline std::string Formatted(std::string_view value, std::string_view picture)
{
    if (picture.empty() || !vb::IsNumeric(value))
        return std::string(value);
    return vb::Format(vb::CDbl(value), picture);
}

inline std::string Formatted(double value, std::string_view picture)
{
    return picture.empty() ? vb::Format(value) : vb::Format(value, picture);
}

template <class Row> struct Field {
    std::string_view placeholder;
    std::string Row::*property;
    std::string_view picture; // empty: stored as it comes
};

template <class Row, std::size_t N>
const Field<Row>* Find(const std::array<Field<Row>, N>& fields, std::string_view placeholder)
{
    for (const auto& f : fields)
        if (f.placeholder == placeholder)
            return &f;
    return nullptr;
}

// A cell index of the row's layout: its place in the whole sequence, or -1
// past the layout's last cell. A row ends with its layout, so a table fill
// that reads cells until the end mark never writes the next layout's cells
// over this row's.
inline long Position(const Window& w, long index)
{
    if (index < 0 || index >= w.cells)
        return -1;
    return w.base + index;
}

// ---- the calculation list's rows

using L = clsAncDLLALLList;

// Layouts 1 to 7 in one sequence (bases 0, 9, 19, 27, 35, 43, 51; 59 cells,
// positions 0 to 58).
const std::array<std::string L::*, 59> kListCells{
    // 1
    &L::Alpha, &L::Td, &L::AncClass, &L::kikaku, &L::L1, &L::L2, &L::La, &L::Lf, &L::l,
    // 2
    &L::Alpha, &L::Td, &L::AncClass, &L::kikaku, &L::Taub, &L::U, &L::dA, &L::L1, &L::L2, &L::La,
    // 3
    &L::Alpha, &L::Td, &L::kikaku, &L::L1, &L::L2, &L::La, &L::Lf, &L::l,
    // 4
    &L::Alpha, &L::Td, &L::kikaku, &L::U, &L::dA, &L::L1, &L::L2, &L::La,
    // 5
    &L::Alpha, &L::Td, &L::kikaku, &L::L1, &L::L2, &L::La, &L::Lf, &L::l,
    // 6
    &L::Alpha, &L::Td, &L::kikaku, &L::L1, &L::La, &L::L2, &L::Lf, &L::l,
    // 7
    &L::Alpha, &L::Td, &L::kikaku, &L::n, &L::dA, &L::L1, &L::La, &L::L2};
constexpr std::array<Window, 7> kListLayouts{{{0, 9}, {9, 10}, {19, 8}, {27, 8}, {35, 8}, {43, 8}, {51, 8}}};

const std::array<Field<L>, 20> kListFields{{
    {"#傾角#", &L::Alpha, "#0.0"}, {"#Td#", &L::Td, "###0.00"},   {"#Td_SI#", &L::Td, "####0.0"},
    {"#種別#", &L::AncClass, ""},  {"#規格#", &L::kikaku, ""},    {"#lsa#", &L::L1, "#0.00"},
    {"#lsaErr#", &L::L1, ""},      {"#la#", &L::L2, "#0.00"},     {"#laErr#", &L::L2, ""},
    {"#La#", &L::La, "#0.0"},      {"#Lf#", &L::Lf, "#0.00"},     {"#L#", &L::l, "#0.00"},
    {"#τb#", &L::Taub, "#0.00"},   {"#τb_SI#", &L::Taub, "0.00"}, {"#τb_なし#", &L::Taub, ""},
    {"#ds#", &L::U, "##0.0"},      {"#ds_なし#", &L::U, ""},      {"#dA#", &L::dA, "##0"},
    {"#n#", &L::n, "##0"},         {"#lab#", &L::Lab, "#0.00"},
}};

// ---- the report's rows

using R = clsAncDLLReport;

// Layouts 8 to 10 in one sequence (bases 0, 4, 10; 20 cells, positions 0 to
// 19).
const std::array<std::string R::*, 20> kReportCells{// 8
                                                    &R::Dan, &R::Lf, &R::La, &R::l,
                                                    // 9
                                                    &R::Mark, &R::kikaku, &R::a, &R::B, &R::c, &R::abc,
                                                    // 10
                                                    &R::Type1, &R::Type2, &R::lsa, &R::D2, &R::L2, &R::D3, &R::L3,
                                                    &R::Tba, &R::Val, &R::Res};
constexpr std::array<Window, 3> kReportLayouts{{{0, 4}, {4, 6}, {10, 10}}};

const std::array<Field<R>, 20> kReportFields{{
    {"#段#", &R::Dan, "#0"},    {"#Lf#", &R::Lf, "##0.00"},    {"#La#", &R::La, "##0.0"},     {"#L#", &R::l, "##0.00"},
    {"#Mark#", &R::Mark, ""},   {"#規格#", &R::kikaku, ""},    {"#a#", &R::a, "###0"},        {"#b#", &R::B, "###0"},
    {"#c#", &R::c, "###0"},     {"#l#", &R::abc, "####0"},     {"#型1#", &R::Type1, ""},      {"#型2#", &R::Type2, ""},
    {"#lsa#", &R::lsa, "###0"}, {"#D2#", &R::D2, "##0.0"},     {"#L2#", &R::L2, "###0"},      {"#D3#", &R::D3, "##0.0"},
    {"#L3#", &R::L3, "###0"},   {"#Tba#", &R::Tba, "######0"}, {"#Val#", &R::Val, "######0"}, {"#Res#", &R::Res, ""},
}};

// The window of the layout whose cells begin at `base` (the first layout for
// a row whose layout was never set).
template <std::size_t N> Window WindowOf(const std::array<Window, N>& layouts, long base)
{
    for (const Window& w : layouts)
        if (w.base == base)
            return w;
    return layouts[0];
}

} // namespace tarvek::anchor::basReportDoc::doc_rows_detail

namespace tarvek::anchor::basReportDoc {

// ---- clsAncDLLALLList

void clsAncDLLALLList::UseFileFlg(long layout)
{
    layout_ = layout;
    // A value without a layout keeps the window it had.
    if (layout >= 1 && layout <= static_cast<long>(doc_rows_detail::kListLayouts.size())) {
        const doc_rows_detail::Window& w = doc_rows_detail::kListLayouts[static_cast<std::size_t>(layout - 1)];
        base_ = w.base;
    }
}

void clsAncDLLALLList::SetFieldText(std::string_view placeholder, double value)
{
    if (const auto* f = doc_rows_detail::Find(doc_rows_detail::kListFields, placeholder))
        this->*(f->property) = doc_rows_detail::Formatted(value, f->picture);
}

void clsAncDLLALLList::SetFieldText(std::string_view placeholder, std::string_view value)
{
    if (const auto* f = doc_rows_detail::Find(doc_rows_detail::kListFields, placeholder))
        this->*(f->property) = doc_rows_detail::Formatted(value, f->picture);
}

long clsAncDLLALLList::Colums(long index) const
{
    const long p = doc_rows_detail::Position(doc_rows_detail::WindowOf(doc_rows_detail::kListLayouts, base_), index);
    return p < 0 ? 0 : index + 1;
}

std::string clsAncDLLALLList::Values(long index) const
{
    const long p = doc_rows_detail::Position(doc_rows_detail::WindowOf(doc_rows_detail::kListLayouts, base_), index);
    return p < 0 ? std::string() : this->*(doc_rows_detail::kListCells[static_cast<std::size_t>(p)]);
}

// ---- clsAncDLLReport

void clsAncDLLReport::UseFileFlg(long layout)
{
    layout_ = layout;
    if (layout >= 8 && layout <= 10) {
        const doc_rows_detail::Window& w = doc_rows_detail::kReportLayouts[static_cast<std::size_t>(layout - 8)];
        base_ = w.base;
    }
}

void clsAncDLLReport::SetFieldText(std::string_view placeholder, double value)
{
    if (const auto* f = doc_rows_detail::Find(doc_rows_detail::kReportFields, placeholder))
        this->*(f->property) = doc_rows_detail::Formatted(value, f->picture);
}

void clsAncDLLReport::SetFieldText(std::string_view placeholder, std::string_view value)
{
    if (const auto* f = doc_rows_detail::Find(doc_rows_detail::kReportFields, placeholder))
        this->*(f->property) = doc_rows_detail::Formatted(value, f->picture);
}

long clsAncDLLReport::Colums(long index) const
{
    const long p = doc_rows_detail::Position(doc_rows_detail::WindowOf(doc_rows_detail::kReportLayouts, base_), index);
    return p < 0 ? 0 : index + 1;
}

std::string clsAncDLLReport::Values(long index) const
{
    const long p = doc_rows_detail::Position(doc_rows_detail::WindowOf(doc_rows_detail::kReportLayouts, base_), index);
    return p < 0 ? std::string() : this->*(doc_rows_detail::kReportCells[static_cast<std::size_t>(p)]);
}

} // namespace tarvek::anchor::basReportDoc

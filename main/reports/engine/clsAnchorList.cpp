// The cost list's and the simple report's table rows: which property each
// cell of a layout shows and how a value is stored under its placeholder.
#include "main/reports/engine/clsAnchorList.h"

#include "common/vb.h"
#include "common/vbformat.h"

#include <array>
#include <cstddef>
#include <vector>

namespace tarvek::mainreports {
namespace anchor_list_detail {

using R = clsAnchorList;
using Property = std::string R::*;

// The maintenance cell: IjiKingaku, or no cell when the estimate leaves
// maintenance out.
const Property kIji = nullptr;

// A cell's index in the vector is the value position that Colums and Values take; the window's
// base plays no part in that lookup.
struct Layout {
    // Base plus cell count gives the end of the window: layout 1 has 19 cells from 0, so it ends
    // at 18, and layout 7 has 18 from 101, ending at 118. Adding a cell to a layout can make it
    // run into the next base.
    int base; // first position in the shared table of 119
    std::vector<Property> cells;
};

// The seven layouts, each a window of one shared table (positions 19 to 21
// and 39 to 41 belong to none). The day layouts drop the three per-section
// lengths and add the three day columns, so a family keeps its column
// count with and without days.
const std::array<Layout, 7>& Layouts()
{
    // Built once on the first call and then shared by the rows, which keep just an index into it.
    static const std::array<Layout, 7> layouts{{
        {0,
         {&R::No, &R::Dan, &R::Sui, &R::Kaku, &R::Td, &R::Anchor8, &R::DanKettei, &R::DanJiyuu, &R::DanTeityaku,
          &R::DanAnchorr, &R::AnAnchor, &R::AnKingaku, &R::HanTate, &R::HanYoko, &R::HanAtusa, &R::HanSuu,
          &R::HanKingaku, kIji, &R::goukei}},
        {22,
         {&R::No, &R::Dan, &R::Sui, &R::Kaku, &R::Td, &R::Anchor8, &R::DanKettei, &R::DanJiyuu, &R::DanTeityaku,
          &R::DanAnchorr, &R::AnAnchor, &R::AnKingaku, &R::HanKikaku, &R::HanSuu, &R::HanKingaku, kIji, &R::goukei}},
        {42, {&R::Dansu, &R::Jiyuutyou, &R::teityakutyou, &R::Anctyou, &R::suberimen}},
        {47,
         {&R::No, &R::Dan, &R::Sui, &R::Kaku, &R::Td, &R::Anchor8, &R::DanKettei, &R::DanJiyuu, &R::DanTeityaku,
          &R::DanAnchorr, &R::AnAnchor, &R::AnKingaku, &R::HanKikakuRC, &R::HanKikakuBP, &R::HanSuu, &R::HanKingaku,
          kIji, &R::goukei}},
        {65,
         {&R::No, &R::Dan, &R::Sui, &R::Kaku, &R::Td, &R::Anchor8, &R::DanKettei, &R::AnAnchor, &R::AnKingaku,
          &R::AncDay, &R::HanTate, &R::HanYoko, &R::HanAtusa, &R::HanSuu, &R::HanKingaku, &R::HanDay, kIji, &R::goukei,
          &R::TotalDay}},
        {84,
         {&R::No, &R::Dan, &R::Sui, &R::Kaku, &R::Td, &R::Anchor8, &R::DanKettei, &R::AnAnchor, &R::AnKingaku,
          &R::AncDay, &R::HanKikaku, &R::HanSuu, &R::HanKingaku, &R::HanDay, kIji, &R::goukei, &R::TotalDay}},
        {101,
         {&R::No, &R::Dan, &R::Sui, &R::Kaku, &R::Td, &R::Anchor8, &R::DanKettei, &R::AnAnchor, &R::AnKingaku,
          &R::AncDay, &R::HanKikakuRC, &R::HanKikakuBP, &R::HanSuu, &R::HanKingaku, &R::HanDay, kIji, &R::goukei,
          &R::TotalDay}},
    }};
    return layouts;
}

struct Field {
    std::string_view placeholder;
    Property property;
    std::string_view picture; // empty: stored as it comes
};

// In the order the placeholders are compared; the first match is taken.
constexpr std::array<Field, 34> kFields{{
    {"#番号#", &R::No, ""},
    {"#DAN#", &R::Dan, ""},
    {"#SUI#", &R::Sui, "#0.00"},
    {"#kaku#", &R::Kaku, "#0.0"},
    {"#Td#", &R::Td, "##0.00"},
    {"#Td_SI#", &R::Td, "###0.0"},
    {"#ANCHOR1#", &R::Anchor1, ""},
    {"#ANCHOR8#", &R::Anchor8, ""},
    {"#kettei#", &R::DanKettei, ""},
    {"#danmen_jiyuu#", &R::DanJiyuu, ""},
    {"#danmen_teityaku#", &R::DanTeityaku, ""},
    {"#danmen_anchor#", &R::DanAnchorr, ""},
    {"#an_anchor#", &R::AnAnchor, ""},
    {"#an_kingaku#", &R::AnKingaku, "###,###"},
    {"#KikakuName#", &R::HanKikaku, ""},
    {"#han_Tate#", &R::HanTate, "0.00"},
    {"#han_Yoko#", &R::HanYoko, "0.00"},
    {"#han_Atusa#", &R::HanAtusa, ""},
    {"#ba#", &R::HanAtusa, ""},
    {"#han_suu#", &R::HanSuu, ""},
    {"#ba2#", &R::HanSuu, ""},
    {"#han_kingaku#", &R::HanKingaku, "###,###"},
    {"#Iji_kingaku#", &R::IjiKingaku, "###,###"},
    {"#goukei#", &R::goukei, "#,###,###"},
    {"#RC#", &R::HanKikakuRC, ""},
    {"#BP#", &R::HanKikakuBP, ""},
    {"#AncDay#", &R::AncDay, "###0.0"},
    {"#HanDay#", &R::HanDay, "###0.0"},
    {"#TotalDay#", &R::TotalDay, "###0.0"},
    {"#dansu#", &R::Dansu, ""},
    {"#jiyuutyou#", &R::Jiyuutyou, "###0.00"},
    {"#teityakutyou#", &R::teityakutyou, "###0.0"},
    {"#Anc_tyou#", &R::Anctyou, "###0.00"},
    {"#suberi_koubai#", &R::suberimen, "###0.00"},
}};

// Returns null for an unknown name, which callers must test before use. The pointer leads into the
// constant table, so it stays valid.
const Field* FindField(std::string_view placeholder)
{
    for (const auto& f : kFields)
        if (f.placeholder == placeholder)
            return &f;
    return nullptr;
}

} // namespace anchor_list_detail

void clsAnchorList::UseFileFlg(long layout)
{
    useFileFlg_ = layout;
    // This range check keeps layout_ within 0 to 6, which lets ColumnBase, Colums and Values index
    // the seven layouts without a check of their own.
    if (layout >= 1 && layout <= 7)
        layout_ = static_cast<int>(layout) - 1;
}

int clsAnchorList::ColumnBase() const noexcept
{
    return anchor_list_detail::Layouts()[static_cast<std::size_t>(layout_)].base;
}

std::string clsAnchorList::StoredText(std::string_view placeholder, std::string_view value)
{
    const anchor_list_detail::Field* f = anchor_list_detail::FindField(placeholder);
    // The numeric test stands before CDbl so that plain words never reach the conversion. Under
    // #SUI#, "2.5" becomes "2.50", while a word there is kept as it is.
    if (f == nullptr || f->picture.empty() || !vb::IsNumeric(value))
        return std::string(value);
    return vb::Format(vb::CDbl(value), f->picture);
}

void clsAnchorList::SetFieldText(std::string_view placeholder, std::string_view value)
{
    const anchor_list_detail::Field* f = anchor_list_detail::FindField(placeholder);
    // Without a match there is no member to assign to, so the row is left untouched.
    if (f == nullptr)
        return;
    this->*(f->property) = StoredText(placeholder, value);
}

void clsAnchorList::SetFieldText(std::string_view placeholder, double value)
{
    const anchor_list_detail::Field* f = anchor_list_detail::FindField(placeholder);
    if (f == nullptr)
        return;
    // A number without a picture still has to become text, hence CStr; int values take this path
    // too, so 1234567 under #goukei# is stored as "1,234,567".
    this->*(f->property) = f->picture.empty() ? vb::CStr(value) : vb::Format(value, f->picture);
}

long clsAnchorList::Colums(long index) const
{
    const anchor_list_detail::Layout& layout = anchor_list_detail::Layouts()[static_cast<std::size_t>(layout_)];
    if (index < 0 || index >= static_cast<long>(layout.cells.size()))
        return 0;
    // The maintenance setting is not consulted here: the maintenance cell keeps its column even
    // when left out, so the total of layout 1 stays in column 19.
    return index + 1;
}

std::string clsAnchorList::Values(long index) const
{
    const anchor_list_detail::Layout& layout = anchor_list_detail::Layouts()[static_cast<std::size_t>(layout_)];
    if (index < 0 || index >= static_cast<long>(layout.cells.size()))
        return std::string(docx::kNoCellText);
    const anchor_list_detail::Property p = layout.cells[static_cast<std::size_t>(index)];
    // The null member pointer has to be caught before the access below, since applying it to the
    // row is undefined. In layout 1 this is position 17.
    if (p == anchor_list_detail::kIji)
        return maintenance_ ? IjiKingaku : std::string(docx::kNoCellText);
    // A property that was not stored yet comes back as an empty text, which differs from the
    // "-99999" answered for a cell to be left alone.
    return this->*p;
}

} // namespace tarvek::mainreports

#pragma once
// The rules of the material-information editor ("材料情報設定"), without its
// window. Each product page is described once (MaterialPages): its product
// sections, the grout combo, the common rows C2…, the option combos, the
// per-standard rows S1…, the NM mix grid and the RSI injection grids, the
// column width and the columns shown. The window builds its pages from the
// description, and showing and storing walk the same description.
//
// A product's common record is found by kind 1 and codes 0, 0; its first
// standard record by kind 0 and codes 1, 1 (1, 0 where the description says
// so); standard n is the record n - 1 places after it. The standards (the
// grid's column names) are the product's standards in the price data's
// standard list, as the catalogues name them. A section whose records the
// file does not hold (no common record, fewer standard records than
// standards) shows empty and locked with a note and is never stored.
// Products without a page are not shown and keep their records as read.
//
// Values pass as texts: -9.0E+10 is the empty text, any other value its
// number text; a combo shows value - 1 as its list position and stores
// position + 1. Storing compares with what was shown: what the user did not
// change keeps its value as read (a value no list position shows stays as
// it was, instead of becoming 0).

#include "estimate/engine/PriceInfo.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::estimate {

// One row of a common or per-standard grid: the value it edits (1..20).
// A row with a list is a combo cell of the grid: it shows the value as its
// list position and stores the position itself (the first entry 0), unlike
// the combos beside the grids, which store position + 1.
struct MaterialItem {
    std::string_view Name;
    std::string_view Unit;
    int ValueNo;
    bool ReadOnly = false; // shown locked in the heading colour, never stored
    std::vector<std::string_view> Items = {};
};

// An option combo: the value it edits; list position + 1 is stored.
struct MaterialCombo {
    std::string_view Caption;
    int ValueNo;
    std::vector<std::string_view> Items;
};

enum class MaterialExtra {
    None,
    NMMix, // "比重調整材配合": C2 (スミクレー) and C3 (ベントナイト), C4 and C5 their loss rates
    RSIInjection, // "1ステップ値の注入量の目安": row i, column j holds C(6 + 4 (i - 1) + j)
};

// One product on a page.
struct MaterialSection {
    std::int16_t Product;
    std::int16_t SecondCode; // second code of the first standard: 1 or 0
    std::string_view Frame;  // its heading on a page of several products
    bool Grout;              // C1 in the grout combo
    bool GroutHidden;        // the combo is kept hidden (still shown into and stored)
    std::vector<MaterialItem> Common;
    bool CommonHidden;
    std::vector<MaterialCombo> Options;
    std::vector<MaterialItem> PerStandard;
    double ColumnWidth;
    int ColumnsShown;
    MaterialExtra Extra;
};

struct MaterialPage {
    std::string_view Entry; // the entry of the product combo
    std::vector<MaterialSection> Sections;
    bool WedgeNotes; // "※1 くさび定着の場合に計上" / "※2 くさびナット定着の場合に計上"
};

// The 21 pages in the order of the product combo.
const std::vector<MaterialPage>& MaterialPages();

// The grout combo: stored 1 to 4.
inline constexpr std::array<std::string_view, 4> kGroutItems = {"コンクリート", "モルタル(反力体)", "セメントペースト",
                                                                "モルタル(アンカー)"};
inline constexpr int kNMMixValues = 4;
inline constexpr int kRSIInjectionValues = 8;

// What a section shows.
struct MaterialSectionView {
    bool Usable = false;
    std::string Note;
    std::vector<std::string> Standards; // column names of the per-standard grid
    int Grout = -1;                     // list position, -1 none
    std::vector<std::string> Common;    // per common row
    std::vector<int> Options;           // list position per option, -1 none
    // [row][standard]; a combo cell's text is its list position ("0", "1",
    // ...; "" for none).
    std::vector<std::vector<std::string>> PerStandard;
    std::array<std::string, kNMMixValues> Mix{};              // C2..C5
    std::array<std::string, kRSIInjectionValues> Injection{}; // C7..C14

    friend bool operator==(const MaterialSectionView&, const MaterialSectionView&) = default;
};

// The positions of a section's records; 0 = none.
struct MaterialPositions {
    int Common = 0;
    int FirstStandard = 0;
    int FirstStandardName = 0; // in the price data's standard list
    int Standards = 0;         // the product's standards in that list
};
MaterialPositions FindMaterialPositions(const typPRICEINFO& info, const MaterialSection& section);

MaterialSectionView ShowMaterialSection(const typPRICEINFO& info, const MaterialSection& section);

// Writes what differs between `edited` and `shown` into the section's
// records. A text that is not a number is VbError 13, and nothing of the
// section is stored.
void StoreMaterialSection(typPRICEINFO& info, const MaterialSection& section, const MaterialSectionView& shown,
                          const MaterialSectionView& edited);

// A value's cell text and back: "" for no value.
std::string MaterialText(float value);
float MaterialValueOfText(std::string_view text);

} // namespace tarvek::estimate

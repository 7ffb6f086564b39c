#pragma once
// What the program says about each of the 24 body types: the group and
// heading it is offered under, the sub-type list of a precast product, its
// detail button and catalogue window, the overview (ranges of design load,
// thickness and weight, feature lines, note, pictures, link), the supplier
// contact and the back-fill frame shape. One row per body type, read by the
// settings dialog, the result windows and the cost hand-off, so that a
// product is described in one place only.

#include "reaction/engine/HanRecords.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::reaction {

// The three groups of the body-type choice.
enum class BodyTypeGroup : std::int16_t {
    SiteCast = 0,        // "現場打ち製品": 0 to 4
    ConcreteProduct = 1, // "二次製品（コンクリート）"
    SteelProduct = 2,    // "二次製品(鋼製・プラスチック)"
};

// The record field that keeps a product's sub-type.
enum class SubTypeField : std::int16_t {
    None,
    PC,    // Type_PC(0)
    PUC,   // Type_PUC(0)
    FIT,   // Type_FIT
    FFU,   // Type_FFU
    KTB,   // Type_KTB
    DCR,   // Type_DCR (no list offered; read only)
    ACR,   // Type_ACR
    GET,   // Type_GET (no list offered; read only)
    KAL,   // Type_KAL(0)
    RCC,   // Type_RCC
    KIT,   // Type_KIT
    DSC,   // Type_DSC
    ASRC,  // Type_ASRC of the second record
    ESCON, // Type_ESCON of the second record
};

// The detail button of a product.
enum class DetailButton : std::int16_t {
    None,
    Koala,       // "詳細設定": the Koala settings
    AnchorPanel, // "詳細設定": IsAPLSheetRodo
    PC,          // "詳細設定": the joint work Type_PC(1)
    PUC,         // "詳細設定": the joint work Type_PUC(2)
};

// One row of the overview grid: the sub-type heading and the ranges of design
// load (kN), product thickness (mm) and reference weight (kg), as shown.
struct ProductRangeRow {
    std::string Heading;
    std::string Load;
    std::string Thickness;
    std::string Weight;
};

// How the back-fill frame shape follows from the records.
enum class ShapeRule : std::int16_t {
    Fixed,          // Shape
    SubType,        // the sub-type itself
    ZeroElseSquare, // 0 for sub-type 0, else 2
    KtbOcto,        // the sub-type, but 1 for sub-type 3
    KoalaCross,     // 0 for sub-types 0 and 1, else 1
};

struct ProductDescription {
    std::int16_t Type = 0;
    BodyTypeGroup Group = BodyTypeGroup::SiteCast;
    // the heading the option stands under; empty for the types not offered
    std::string Heading;
    // false for 9, 10 and 13: carried by older cases, never offered
    bool Offered = true;
    SubTypeField SubType = SubTypeField::None;
    // the items of the sub-type list (position = stored value); for DCR and
    // GET the names of the values although no list is offered
    std::vector<std::string> SubTypeItems;
    // whether the page offers a list for the sub-type
    bool SubTypeListed = false;
    DetailButton Detail = DetailButton::None;
    // the catalogue window of "規格一覧" (the library's form name); empty for
    // the types without one
    std::string CatalogueWindow;
    // overview grid rows 1 to 3, and row 4 where the product has it
    std::vector<ProductRangeRow> Ranges;
    std::array<std::string, 4> Features{};
    std::string Note;
    // picture files of the sub-types (position = sub-type); one entry with
    // AnySubType means one picture whatever the sub-type
    std::vector<std::string> Pictures;
    bool PictureForAnySubType = false;
    // the key of the product page address in the link settings; empty: no link
    std::string LinkKey;
    // the key of the supplier contact entries; empty: no contact
    std::vector<std::string> ContactKeys;
    // back-fill frame shape (0 cross, 1 semi-square, 2 square, -1 none)
    ShapeRule Shape = ShapeRule::Fixed;
    std::int16_t FixedShape = -1;
};

// The 24 rows, by Type_Han.
const std::array<ProductDescription, 24>& ProductDescriptions();
// The row of a body type; VbError 9 outside 0..23.
const ProductDescription& ProductDescriptionOf(std::int16_t hanType);

// The stored sub-type of a product (none for a type without sub-types).
std::optional<std::int16_t> StoredSubType(const ProductDescription& product, const typHanInf& rec,
                                          const typHan2Inf& rec2);
// Writes a sub-type into the product's field; nothing for a type without one.
void StoreSubType(const ProductDescription& product, std::int16_t value, typHanInf& rec, typHan2Inf& rec2);

// The position the product's list shows for the stored value: none when the
// value is outside the list (the value is kept until the user picks an item).
std::optional<int> ListPositionOf(const ProductDescription& product, std::int16_t stored);

// The picture file (in BMP/ of the data folder) of a product and sub-type
// (-1 for none); empty when there is none.
std::string ProductPictureFile(std::int16_t hanType, std::int16_t subType);

// The back-fill frame shape handed to the estimate's viewers: 0 cross type,
// 1 semi-square type, 2 square type, -1 no shape.
std::int16_t GetZabutonShapeIndex(const typHanInf& rec, const typHan2Inf& rec2);

// The site-cast feature text of types 0 to 4: the five items joined with two
// carriage returns, and the source line. Empty for the products.
std::string SiteCastFeatureText(std::int16_t hanType);
std::string SiteCastFeatureSource(std::int16_t hanType);

// A supplier contact: the seven rows of the contact list. Texts come only from
// the suppliers' and associations' published pages; what is not checked
// stays empty.
struct ContactEntry {
    std::string ProductName;
    std::string Organisation;
    std::string Address;
    std::string Tel;
    std::string Fax;
    std::string Url;
    std::string Email;
};

// The contact columns of a body type (empty for 0 to 4, 9, 10, 13; two for 20,
// the second with an empty product name).
std::vector<ContactEntry> ContactEntriesOf(std::int16_t hanType);

} // namespace tarvek::reaction

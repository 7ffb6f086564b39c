/*
 * Builds one fixed table with a row for each body type and answers lookups on it: description,
 * picture, back-fill shape and supplier contacts. The table is built on first use and then shared
 * read-only, as are the site-cast texts and the contact book. The sub-type is not in the table: a
 * row only names the record field that holds it, and SubTypeSlot turns that name into a pointer
 * for both reading and writing. Pictures and shapes are then chosen from the row together with
 * that stored number. ProductDescriptionOf throws on a body type out of range, while the other
 * lookups that take a type number return an empty result or -1.
 */
#include "reaction/engine/ProductTable.h"

#include "common/VbError.h"
#include "reaction/engine/HanDefaults.h"

#include <map>
#include <type_traits>

namespace tarvek::reaction {

namespace {

using ProductGroup = BodyTypeGroup;
using ProductField = SubTypeField;

// Copied into rows 6 and 7 as their sub-type list. The order is data: position 0, 1 or 2 is the
// number stored in the record, the index into the row's pictures and, under ShapeRule::SubType,
// the shape number as well.
const std::vector<std::string> kCrossSemiSquare{"クロス", "セミスクエア", "スクエア"};

// All four arguments are strings, so the compiler cannot catch a swapped pair; keep the order
// heading, load, thickness, weight. The ranges are display text and are not parsed here.
ProductRangeRow rangeRow(std::string h, std::string load, std::string thick, std::string weight)
{
    return {std::move(h), std::move(load), std::move(thick), std::move(weight)};
}

// Keeps a grid row in place under its heading when the product has no such variant, so that the
// rows after it do not move up.
ProductRangeRow emptyRangeRow(std::string h)
{
    return {std::move(h), "-", "-", "-"};
}

// Fills every row by position in the member order of ProductDescription. A member added, removed
// or moved there has to be followed in all 24 rows, because neighbours of the same type, such as
// the strings or the flags, would change places without a compile error.
std::array<ProductDescription, 24> buildProducts()
{
    std::array<ProductDescription, 24> t{};
    // Gives each row its own index as Type before the rows are filled. The assignments below
    // replace whole rows, Type included, so the number in at(n) and the first value of the row
    // have to agree; nothing compares them.
    for (std::int16_t i = 0; i < 24; ++i)
        t[static_cast<std::size_t>(i)].Type = i;
    // Returns a reference, so that assigning to at(n) changes the table itself and not a copy. The
    // index is not checked and has to stay within 0 to 23.
    auto at = [&t](int i) -> ProductDescription& { return t[static_cast<std::size_t>(i)]; };

    // Site-cast bodies: no sub-types, no pictures, shapes of their frames.
    at(0) = {0,
             ProductGroup::SiteCast,
             "のり枠",
             true,
             ProductField::None,
             {},
             false,
             DetailButton::None,
             "",
             {},
             {},
             "",
             {},
             false,
             "",
             {},
             ShapeRule::Fixed,
             0};
    // Shares heading and shape with row 0; what sets the two apart in this file is the feature
    // text, which siteCastTexts keeps by the same index.
    at(1) = {1,
             ProductGroup::SiteCast,
             "のり枠",
             true,
             ProductField::None,
             {},
             false,
             DetailButton::None,
             "",
             {},
             {},
             "",
             {},
             false,
             "",
             {},
             ShapeRule::Fixed,
             0};
    // Shape 2, the square, agrees with the feature text of type 2, which describes a square
    // member; row 3 has shape 0 for its cross-shaped one.
    at(2) = {2,
             ProductGroup::SiteCast,
             "板",
             true,
             ProductField::None,
             {},
             false,
             DetailButton::None,
             "",
             {},
             {},
             "",
             {},
             false,
             "",
             {},
             ShapeRule::Fixed,
             2};
    at(3) = {3,
             ProductGroup::SiteCast,
             "板",
             true,
             ProductField::None,
             {},
             false,
             DetailButton::None,
             "",
             {},
             {},
             "",
             {},
             false,
             "",
             {},
             ShapeRule::Fixed,
             0};
    at(4) = {4,
             ProductGroup::SiteCast,
             "板",
             true,
             ProductField::None,
             {},
             false,
             DetailButton::None,
             "",
             {},
             {},
             "",
             {},
             false,
             "",
             {},
             ShapeRule::Fixed,
             2};

    // There is no sub-type, so the picture flag is set and GRASP.bmp is returned even for sub-type
    // -1. The three dash rows give the grid its usual three lines without any figures.
    at(5) = {5,
             ProductGroup::ConcreteProduct,
             " RC製品",
             true,
             ProductField::None,
             {},
             false,
             DetailButton::None,
             "frmNijiGRASP2",
             {emptyRangeRow("-"), emptyRangeRow("-"), emptyRangeRow("-")},
             {"・鋼製支圧板と現場打鉄筋コンクリート製受圧板が一体化した受圧板構造物",
              "・切土後速やかに鋼製支圧板にてアンカー緊張力を導入することで、施工時の安全性が向上",
              "・掘削・削孔・吹付等各工種の同時施工が可能になり、合理的な施工管理と工期短縮を実現",
              "・アンカー軸と斜面の角度は30°まで調整可能"},
             "",
             {"GRASP.bmp"},
             true,
             "grasp",
             {"grasp"},
             ShapeRule::Fixed,
             2};
    // List, ranges and pictures all run cross, semi-square, square. Stored value 1 therefore means
    // the semi-square item, PCセミスクエア.bmp and shape 1. The closing -1 is not read under
    // ShapeRule::SubType.
    at(6) = {6,
             ProductGroup::ConcreteProduct,
             " PC製品",
             true,
             ProductField::PC,
             kCrossSemiSquare,
             true,
             DetailButton::PC,
             "frmNijiPC",
             {rangeRow("クロス", "330～1100", "300～550", "1100～3100"),
              rangeRow("セミスクエア", "330～1100", "300～550", "1200～3900"),
              rangeRow("スクエア", "330～988", "300～550", "1500～5200")},
             {"・のり面緑化にマッチした美しい景観が得られる、斬新なデザイン(NETIS登録製品)",
              "・逆巻き工法に最適で安全施工が可能であり、大幅な工期の短縮とコストダウンがはかれる",
              "・アンカー定着部を受圧板内部に配置し、保護蓋を取付けるのでアンカー頭部を保護できる",
              "・別途ジョイント処理工や目地工を施せば、頭部が一体化され斜面安定に大きく寄与する"},
             "",
             {"PCクロス.bmp", "PCセミスクエア.bmp", "PCスクエア.bmp"},
             false,
             "pc",
             {"pc"},
             ShapeRule::SubType,
             -1};
    // The key "puc-get" is shared with row 15 for both the link and the contact, so changing what
    // stands behind it changes both products.
    at(7) = {7,
             ProductGroup::ConcreteProduct,
             " PC製品",
             true,
             ProductField::PUC,
             kCrossSemiSquare,
             true,
             DetailButton::PUC,
             "frmNijiPUC",
             {rangeRow("クロス", "240～1030", "300～450", "1210～2360"),
              rangeRow("セミスクエア", "340～1030", "300～470", "1390～3660"),
              rangeRow("スクエア", "340～1030", "300～470", "1740～5220")},
             {"・受圧板のくぼみ部分に圧縮応力付与構造として、テーパーコーンを採用し、軽量化が実現",
              "・アンカー頭部が内蔵され、受圧板から突出しない構造で落石等からアンカー頭部を守る",
              "・ざぶとん裏込工法を採用すれば、地山の凹凸に確実に密着できる", "・新技術（NETIS）に登録された受圧板"},
             "",
             {"PUCクロス.bmp", "PUCセミスクエア.bmp", "PUCスクエア.bmp"},
             false,
             "puc-get",
             {"puc-get"},
             ShapeRule::SubType,
             -1};
    // Two sub-types but three grid rows, the last one only dashes. Under ShapeRule::SubType the N
    // type (0) gives shape 0 and the WEB type (1) gives shape 1.
    at(8) = {8,
             ProductGroup::ConcreteProduct,
             " RC製品",
             true,
             ProductField::FIT,
             {"N型", "WEB型"},
             true,
             DetailButton::None,
             "frmNijiFIT",
             {rangeRow("N型", "480～1200", "400～550", "185～360"),
              rangeRow("WEB型", "480～1200", "400～550", "275～490"), emptyRangeRow("-")},
             {"・フィットフレーム型枠に鉄筋を組みシステム化した現場打コンクリート枠工",
              "・枠重量が軽く、運搬設置が容易で小型クレーンでも吊り上げ可能",
              "・地山の凹凸と密着し均等な反力が得られ、コンクリート等を用いた下地処理が不要",
              "・新技術（NETIS）に登録された受圧板"},
             "",
             {"FITN型.bmp", "FITWEB型.bmp"},
             false,
             "fit",
             {"fit"},
             ShapeRule::SubType,
             -1};
    // Not offered, yet the row keeps its features, ranges and picture so that a record with type 9
    // can still be described. Fixed with -1 means no back-fill shape, and the empty key list
    // yields no contact column.
    at(9) = {9,
             ProductGroup::ConcreteProduct,
             "",
             false,
             ProductField::None,
             {},
             false,
             DetailButton::None,
             "",
             {rangeRow("クロス", "219.6～988.2", "400～600", "1030～2780"), emptyRangeRow("セミスクエア"),
              emptyRangeRow("スクエア")},
             {"・中空部に吹付けするため、硬化材が地山と付着して密着性がよい",
              "・構造物は独立受圧板として作用し、地山の不等沈下に対応できる",
              "・合理的な断面設計ができており、また中空構造なので軽量化がはかられている",
              "・中空部に客土を施し、植生することも可能"},
             "",
             {"クロースビーム.bmp"},
             true,
             "",
             {},
             ShapeRule::Fixed,
             -1};
    // Set up like row 9, but only the square line of the grid has figures.
    at(10) = {10,
              ProductGroup::ConcreteProduct,
              "",
              false,
              ProductField::None,
              {},
              false,
              DetailButton::None,
              "",
              {emptyRangeRow("クロス"), emptyRangeRow("セミスクエア"),
               rangeRow("スクエア", "768.6～1976.4", "600～1150", "1153～7063")},
              {"・中空部に吹付けするため、硬化材が地山と付着して密着性がよい",
               "・コンクリート充填によって、荷重を地盤に広く分散させて伝達させることができる",
               "・合理的な断面設計ができており、また中空構造なので軽量化がはかられている",
               "・正方形の広い受圧面積を有しているため、地耐力が足りない場合に適している"},
              "",
              {"KKE.bmp"},
              true,
              "",
              {},
              ShapeRule::Fixed,
              -1};
    // The list has no semi-square item, so the stored value cannot serve as the shape: item 1 is
    // already a square. ZeroElseSquare maps 0 to 0 and the values 1, 2 and 3 to 2. This is also
    // the one row with a note.
    at(11) = {11,
              ProductGroup::SteelProduct,
              " 強化プラスチック",
              true,
              ProductField::FFU,
              {"クロス", "スクエア", "スクエア(RF受圧板)", "スクエア(複合タイプ)"},
              true,
              DetailButton::None,
              "frmNijiFFU",
              {rangeRow("クロス", "410～740", "300～480", "167～342"),
               rangeRow("スクエア", "220～1200", "240～480", "80～807"),
               rangeRow("スクエア(RF受圧板)", "350～560", "210～240", "187～260"),
               rangeRow("スクエア(複合タイプ)", "600", "300", "384～544")},
              {"・FFUは吸水腐食がなく高耐久、かつ比重0.74と軽量で施工性に優れる",
               "・多少の不陸（～5cm）整正は不要、アンカー角度補正（MAX30度）に対応",
               "・スクエア（RF受圧板）はFFUのリサイクル材を併用しており、環境配慮型で低コスト",
               "・スクエア（複合タイプ）はコンクリート併用で、従来品に比べて約3割のコストダウン"},
              "※RF受圧板、複合タイプ共にサイズ・数量限定につき、納期はお問い合わせください",
              {"FFUクロス.bmp", "FFUスクエア.bmp", "FFUスクエアRF.bmp", "FFUスクエアFRC.bmp"},
              false,
              "ffu",
              {"ffu"},
              ShapeRule::ZeroElseSquare,
              -1};
    // Items 0 to 2 coincide with the shape numbers, but item 3, the octagonal type, has none of
    // its own; KtbOcto turns it into 1. Stored 2 gives shape 2, stored 3 gives shape 1.
    at(12) = {12,
              ProductGroup::SteelProduct,
              " 鋼製",
              true,
              ProductField::KTB,
              {"クロス", "セミスクエア", "スクエア(全面緑化型)", "オクト(全面緑化型)"},
              true,
              DetailButton::None,
              "frmNijiKTB",
              {rangeRow("クロス", "350～1000", "150～300", " 98～369"),
               rangeRow("セミスクエア", "350～1000", "150～300", "199～611"),
               rangeRow("スクエア(全面緑化型)", "220～1000", "180～280", "62～619"),
               rangeRow("オクト(全面緑化型)", "157～470", "160", "24～172")},
              {"・完全密閉型のガルバリウム疑似溶射鋼板フレームで、軽量（コンクリートの約1/6）",
               "・大型の重機を必要とせず、狭いスペースでも軽々と施工できる",
               "・アンカー定着具をフレーム内部に納めることができる",
               "・トップコート仕上げで完全防錆のため、耐久性、耐候性、不燃性に優れる"},
              "",
              {"KTBクロス.bmp", "KTBセミスクエア.bmp", "KTBスクエア.bmp", "KTBオクト.bmp"},
              false,
              "ktb",
              {"ktb"},
              ShapeRule::KtbOcto,
              -1};
    // Four sub-types and four pictures but only three range rows, so a sub-type number must not be
    // used as an index into Ranges without a size check. The row has a link key but no contact
    // key.
    at(13) = {13,
              ProductGroup::SteelProduct,
              "",
              false,
              ProductField::DCR,
              {"クロス", "セミスクエア", "スクエア", "スクエアミニ"},
              false,
              DetailButton::None,
              "",
              {rangeRow("クロス", "248～874", "150～200", "330～760"),
               rangeRow("セミスクエア", "329～722", "180～200", "430～1090"),
               rangeRow("スクエア", "270～778", "180～200", "130～1120")},
              {"・新技術(NETIS等)として認知されたダクタイル鋳鉄製軽量受圧板である",
               "・緑化と景観を配慮した形状(上面開放形状・水抜孔・低い受圧板高さ)である",
               "・専用球座付きのため､現場でアンカー角度の調整が可能であり施工性に優れている",
               "・ダクタイル鋳鉄特有の優れた耐食性と靭性があり､リサイクルが可能である"},
              "",
              {"DCRクロス.bmp", "DCRセミスクエア.bmp", "DCRスクエア.bmp", "DCRスクエアミニ.bmp"},
              false,
              "dcr",
              {},
              ShapeRule::Fixed,
              -1};
    // The third range row is a placeholder; the list ends at item 1, so the pictures need only two
    // entries.
    at(14) = {14,
              ProductGroup::SteelProduct,
              " 鋼製",
              true,
              ProductField::ACR,
              {"クロス", "セミスクエア"},
              true,
              DetailButton::None,
              "frmNijiACR",
              {rangeRow("クロス", "370～1300", "139～368", "129～457"),
               rangeRow("セミスクエア", "340～1200", "139～368", "179～701"), emptyRangeRow("スクエア")},
              {"・保護性さびを生成する耐候性鋼を素材としており、高強度で一般鋼材より耐久性に優れる",
               "・鋼製中空構造なので、コンクリートと比べ約1/5程度の重量で、非常に軽量でかつ強靭",
               "・組み合せるグラウンドアンカー工法に制約はなく、全ての工法を自由に選択できる",
               "・規格品以外の特殊な形状の製作も可能　（特注品は25°まで角度調整が可能）"},
              "",
              {"ACRクロス.bmp", "ACRセミスクエア.bmp"},
              false,
              "acr",
              {"acr"},
              ShapeRule::SubType,
              -1};
    // The sub-type selects the picture but not the shape, which is 1 for both types. The names
    // stay in the list although SubTypeListed is false.
    at(15) = {15,
              ProductGroup::SteelProduct,
              " 鋼製",
              true,
              ProductField::GET,
              {"ポリゴンタイプ", "スタータイプ"},
              false,
              DetailButton::None,
              "frmNijiGET",
              {rangeRow("ポリゴン", "220～550", "130～240", "187～292"), emptyRangeRow("-"), emptyRangeRow("-")},
              {"・角度調整が可能なテーパーコーンを採用し、0～15°までの範囲で自由に調整ができる",
               "・コンクリート製に比べ重量が軽く、高さも低い",
               "・ざぶとん裏込工法を採用すれば、地山の凹凸に確実に密着できる",
               "・平板上にも緑化等をすることで受圧板が隠れ目立たなくなる"},
              "",
              {"GETポリゴン.bmp", "GETスター.bmp"},
              false,
              "puc-get",
              {"puc-get"},
              ShapeRule::Fixed,
              1};
    // Items 0 and 1 are the one-piece and the assembled cross, so both need shape 0; KoalaCross
    // then moves the semi-square from item 2 to shape 1.
    at(16) = {16,
              ProductGroup::SteelProduct,
              " 鋼製",
              true,
              ProductField::KAL,
              {"クロス[一体型]", "クロス[組立型]", "セミスクエア"},
              true,
              DetailButton::Koala,
              "frmNijiKoala",
              {rangeRow("クロス[一体]", "250～590", "200", "214～372"),
               rangeRow("クロス[組立]", "250～510", "200", "249～414"),
               rangeRow("セミスクエア", "410～990", "206", "296～577")},
              {"・鋼製の特長である「強さ」と「安さ」を追求した製品である",
               "・擦過損傷に強く、着色溶融亜鉛メッキ処理を行っており、耐食性・耐久性に優れている",
               "・受圧板の高さ（厚さ）は20cmと薄く、緑化で簡単に隠れ環境に調和する",
               "・斜面に取り付けた後、直ちにアンカーの緊張力を導入することができ、養生期間が不用"},
              "",
              {"KALクロス.bmp", "KALクロス組立.bmp", "KALセミスクエア.bmp"},
              false,
              "koala",
              {"koala"},
              ShapeRule::KoalaCross,
              -1};
    // Range rows and list items are numbered differently here: the square is item 1 but stands in
    // the third range row, behind the dashed semi-square line. Pictures follow the list, so
    // RCCスクエア.bmp is at position 1, and ZeroElseSquare turns that 1 into shape 2.
    at(17) = {17,
              ProductGroup::ConcreteProduct,
              " RC製品",
              true,
              ProductField::RCC,
              {"クロス", "スクエア"},
              true,
              DetailButton::None,
              "frmNijiRCC",
              {rangeRow("クロス", "200～1000", "400～600", "1535～3300"), emptyRangeRow("セミスクエア"),
               rangeRow("スクエア", "300～1000", "400～600", "2110～6150")},
              {"・アンカー力や地耐力ごとに対応できる種類があり、また上下左右20°の角度補正が可能",
               "・各アンカー工法で異なる頭部形状に対応しているので、最適なアンカー工法を選択できる",
               "・現地での養生が不要なので、グラウンドアンカーの削孔から定着までの期間を短縮できる",
               "・逆巻き施工のような切土工を含む工事においては、大幅な工期短縮がはかれる"},
              "",
              {"RCCクロス.bmp", "RCCスクエア.bmp"},
              false,
              "",
              {"rcc"},
              ShapeRule::ZeroElseSquare,
              -1};
    // Shares its link key with row 23 but has a contact key of its own; the two kinds of key are
    // separate sets and need not match.
    at(18) = {18,
              ProductGroup::SteelProduct,
              " 鋼製",
              true,
              ProductField::KIT,
              {"クロス", "セミスクエア"},
              true,
              DetailButton::None,
              "frmNijiKIT",
              {rangeRow("クロス", "230～1100", "122.5～265.5", "129～730"),
               rangeRow("セミスクエア", "230～1100", "122.5～234.0", "162～801"), emptyRangeRow("スクエア")},
              {"・断面が小さく高さも100～150mmと低いので、全面緑化に近い開放型の緑化が可能",
               "・断面性能の高い角形鋼管を使用することにより軽量化を実現",
               "・品質管理の行き届いた工場製品であり、しかも軽量なので、現場施工の省力化が図れる",
               "・法面形状に合わせて受圧板の脚長を変更することができる"},
              "",
              {"KITクロス.bmp", "KITセミスクエア.bmp"},
              false,
              "kit-escon",
              {"kit"},
              ShapeRule::SubType,
              -1};
    // Both sub-types give shape 1, so the rule is Fixed although a sub-type list is offered.
    at(19) = {19,
              ProductGroup::ConcreteProduct,
              "SRC製品",
              true,
              ProductField::DSC,
              {"Dタイプ", "DSタイプ"},
              true,
              DetailButton::None,
              "frmNijiDSC",
              {rangeRow("Dタイプ", "350～1000", "380～400", "940～2710"),
               rangeRow("DSタイプ", "350～750", "380", "940～2450"), emptyRangeRow("-")},
              {"・SRC構造による薄型化を実現した、景観に優れた円形受圧板",
               "・皿ばねを配置すると、耐震性が向上するとともにメンテナンスの省略化が図れる",
               "・NETIS（No.KT-070066）に登録された受圧板",
               "・（財）土木研究センターの性能試験に合格した受圧板（土研セ試験報告書 第1904号）"},
              "",
              {"DSCD.bmp", "DSCDS.bmp"},
              false,
              "dsc",
              {"dsc"},
              ShapeRule::Fixed,
              1};
    // The one row with two contact keys; ContactEntriesOf returns them in this order and names the
    // product only on the first. It also has a detail button without having a sub-type.
    at(20) = {20,
              ProductGroup::SteelProduct,
              "FRP + 鋼製",
              true,
              ProductField::None,
              {},
              false,
              DetailButton::AnchorPanel,
              "frmNijiAPL",
              {rangeRow("アンカーパネル", "180～800", "172～330", "94～750"), emptyRangeRow("-"), emptyRangeRow("-")},
              {"・種子が留まりやすい構造で開口率が40％以上と高いため全面緑化が可能である",
               "・既存製品に比べ重量は軽量であり施工性が良い", "・受圧面積が大きく、地耐力の弱い地山にも設置できる",
               "・グラウンドアンカー種類に関係なく使用可能"},
              "",
              {"アンカーパネル.bmp"},
              true,
              "apl",
              {"apl-1", "apl-2"},
              ShapeRule::Fixed,
              2};
    // Without a sub-type field one picture serves every call. The contact key is the one row 22
    // uses too.
    at(21) = {21,
              ProductGroup::SteelProduct,
              " 鋼製",
              true,
              ProductField::None,
              {},
              false,
              DetailButton::None,
              "frmNijiAS",
              {emptyRangeRow("クロス"), emptyRangeRow("セミスクエア"),
               rangeRow("スクエア", "220～560", "59～140", " 90～695")},
              {"・（一財）土木研究センター「グラウンドアンカー受圧板／設計・試験マニュアル」に準拠",
               "・一般鋼材（JIS SS400材）を使用した軽量な鋼製受圧板",
               "・従来のコンクリート製受圧板に比べ、約6分の1の重量（当社比）",
               "・設計アンカー力と配置に合わせた最適な形状を選択でき経済的"},
              "",
              {"AS.bmp"},
              true,
              "",
              {"as-asrc"},
              ShapeRule::Fixed,
              0};
    // The sub-type is kept in the second record, so callers have to pass both records. As in row
    // 17, the square is item 1 but the third range row.
    at(22) = {22,
              ProductGroup::ConcreteProduct,
              " RC製品",
              true,
              ProductField::ASRC,
              {"クロス", "スクエア"},
              true,
              DetailButton::None,
              "frmNijiASRC",
              {rangeRow("クロス", "400～500", "370～400", "1306～2225"), emptyRangeRow("セミスクエア"),
               rangeRow("スクエア", "320～600", "250～400", "858～3312")},
              {"・高強度プレキャストコンクリートで工場製品のため、ひび割れが少なく耐久性に優れる",
               "・工場製品のため、現場作業を省力化でき、工期の短縮が図れる",
               "・切土法面の安定化および自然斜面の崩壊防止として数多くの実績を持つ",
               "・Ｘ形状のためアンカー力をより均等に伝達でき、受圧板の機能をよりいっそう大きく発揮"},
              "",
              {"ASRCクロス.bmp", "ASRCスクエア.bmp"},
              false,
              "",
              {"as-asrc"},
              ShapeRule::ZeroElseSquare,
              -1};
    // Also keeps its sub-type in the second record. The two list items match shape numbers 0 and
    // 1, so no mapping is needed.
    at(23) = {23,
              ProductGroup::ConcreteProduct,
              " RC製品",
              true,
              ProductField::ESCON,
              {"クロス", "セミスクエア"},
              true,
              DetailButton::None,
              "frmNijiESCON",
              {rangeRow("クロス", "230～450", "150～190", "641～1168"),
               rangeRow("セミスクエア", "230～450", "150～190", "850～1963"), emptyRangeRow("スクエア")},
              {"・PC製品と比較して約30～50%軽量、また、約半分の板厚で開放的な緑化が可能",
               "・コンクリート製品であるため、擁壁などコンクリート構造物の補強でも景観を損なわない",
               "・水、酸素、塩化物イオン等の劣化因子の侵入が殆どなく耐久性に優れる(長寿命化が図れる)",
               "・グラウンドアンカー工法に制約はなく全工法に対応、角度調整台座を用いて20°まで調整可能"},
              "",
              {"ESCONクロス.bmp", "ESCONセミスクエア.bmp"},
              false,
              "kit-escon",
              {"escon"},
              ShapeRule::SubType,
              -1};
    return t;
}

// The feature text of one site-cast type, kept as separate items that SiteCastFeatureText joins on
// request.
struct SiteCastText {
    // Always five places. A type with fewer items fills up with empty strings, and those still
    // take part in the joining.
    std::array<std::string, 5> Items;
    std::string Source;
};

// Indexed by body type 0 to 4, in the order of the first five table rows. The order matters, since
// nothing in an entry says which type it belongs to.
const std::array<SiteCastText, 5>& siteCastTexts()
{
    // Sentences used by more than one type are held once, so an edit here reaches each of them:
    // this one is the first item of types 0 and 1. The strings have to be declared before the
    // array, which copies them when it is initialised. A single \r inside an item is a line break
    // within that item.
    static const std::string crack =
        "・亀裂の多い地盤や地盤反力の低い地盤に用いられ、設計アンカーカの大きさに合わせて断面の"
        "大きさや格子間隔\r  （枠スパン）を任意にとれる";
    static const std::string covers =
        "・のり面をほぼ全面的に覆い表層の風化を防ぐとともに、アンカー緊張力を広く分散させることができる";
    static const std::string smooth = "・比較的平滑なのり面に用いることができる";
    static const std::string size =
        "・部材断面寸法は設計アンカー力、背面地盤性状に基づいて決めるが、設計アンカーカの大きな場合に有効";
    static const std::string nexco = "グラウンドアンカー設計・施工要領(H19.8)：東・中・西日本高速道路(株)　より引用";
    static const std::string jh = "グラウンドアンカー工設計指針(H4.11):JH日本道路公団　より引用";
    // Types 0, 1 and 4 fill three, four and five items; types 2 and 3 fill four each and differ
    // only in the third, the dimensions.
    static const std::array<SiteCastText, 5> texts{{
        {{crack, "・部材断面寸法は設計アンカーカに基づいて設計するが、一般に、断面寸法は60cm×60cmのものが多い",
          "・枠の間隔は施工条件等の制約を受けるが、一般には3.0mのものが多い", "", ""},
         nexco},
        {{crack,
          "・現場打ちコンクリート枠工と同じ効果を期待して用いるが、とくに地山が整形困難で凹凸のある場合や長大のり\r"
          "   面の高所など現場打ちコンクリート枠工では施工性に問題がある場所に用いることが多い",
          "・部材断面寸法は設計アンカーカに基づいて設計するが、50cm×50cm～60cm×60cmのものが多い",
          "・枠の間隔は現地条件を十分検討して決めるものとするが、2.0m～3.0mの範囲が多い", ""},
         nexco},
        {{covers, smooth, "・部材寸法は方形状で、一般に辺が1.0×1.0（m）～5.0×5.0（m）程度のもが多い", size, ""}, jh},
        {{covers, smooth, "・部材寸法は十字状で、一般に長さ2.0×2.0（m）～3.0×3.0（m）、幅0.5～1.0（m）程度のものが多い",
          size, ""},
         jh},
        {{covers,
          "・コンクリート張工などがあり、比較的勾配の急な節理の多い岩盤や軽微な表層崩壊が予想されるのり面などで用\r"
          "   いられる",
          "・コンクリート張工は、コンクリート吹付ともたれ擁壁との中間的な機能が期待され、断面厚は20～80（cm）程度\r"
          "   のものが多い",
          "・のり勾配は 1:0.5 より緩い勾配が標準で、地山の状態がよい場合には 1:0.3 程度の勾配まで計画できる",
          "・のり高の限度は20m程度であり、直高が5m以上の場合には適切な基礎を設置することが望ましい"},
         jh},
    }};
    return texts;
}

// The supplier contacts by key. Only texts taken from the suppliers' and
// associations' own published pages may go here (each source named in
// data/README.md); until then every text stays empty rather than guessed.
const std::map<std::string, ContactEntry>& contactBook()
{
    static const std::map<std::string, ContactEntry> book{
        {"grasp", {}}, {"pc", {}},    {"puc-get", {}}, {"fit", {}},     {"ffu", {}},
        {"ktb", {}},   {"acr", {}},   {"koala", {}},   {"rcc", {}},     {"kit", {}},
        {"dsc", {}},   {"apl-1", {}}, {"apl-2", {}},   {"as-asrc", {}}, {"escon", {}},
    };
    return book;
}

} // namespace

const std::array<ProductDescription, 24>& ProductDescriptions()
{
    // A function-local static is initialised once, on the first call, even with several threads.
    // References into the table therefore stay valid until the program ends, and callers may keep
    // them.
    static const std::array<ProductDescription, 24> table = buildProducts();
    return table;
}

const ProductDescription& ProductDescriptionOf(std::int16_t hanType)
{
    // The test has to come before the cast, as a negative number would turn into a huge index. The
    // limit is kBodyTypeCount but the array is sized with a literal 24, so the two have to be
    // changed together.
    if (hanType < 0 || hanType >= kBodyTypeCount)
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: body type " + std::to_string(hanType));
    return ProductDescriptions()[static_cast<std::size_t>(hanType)];
}

namespace {

// The record field that keeps a product's sub-type; null for a type without
// one. One place for both reading and writing it.
template <typename Rec, typename Rec2> auto* SubTypeSlot(SubTypeField field, Rec& rec, Rec2& rec2)
{
    using Slot = std::conditional_t<std::is_const_v<Rec>, const std::int16_t, std::int16_t>;
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when SubTypeField grows.
    switch (field) {
    case SubTypeField::None:
        return static_cast<Slot*>(nullptr);
    case SubTypeField::PC:
        // Only element 0 is the sub-type; the other elements of this array are not touched through
        // this function. The same holds for Type_PUC and Type_KAL.
        return &rec.Type_PC[0];
    case SubTypeField::PUC:
        return &rec.Type_PUC[0];
    case SubTypeField::FIT:
        return &rec.Type_FIT;
    case SubTypeField::FFU:
        return &rec.Type_FFU;
    case SubTypeField::KTB:
        return &rec.Type_KTB;
    case SubTypeField::DCR:
        return &rec.Type_DCR;
    case SubTypeField::ACR:
        return &rec.Type_ACR;
    case SubTypeField::GET:
        return &rec.Type_GET;
    case SubTypeField::KAL:
        return &rec.Type_KAL[0];
    case SubTypeField::RCC:
        return &rec.Type_RCC;
    case SubTypeField::KIT:
        return &rec.Type_KIT;
    case SubTypeField::DSC:
        return &rec.Type_DSC;
    case SubTypeField::ASRC:
        // This field and Type_ESCON are the reason for the second record parameter; the other
        // cases use the first one.
        return &rec2.Type_ASRC;
    case SubTypeField::ESCON:
        return &rec2.Type_ESCON;
    }
    // Reached only when field holds a number that is no enumerator; it is then treated like None.
    return static_cast<Slot*>(nullptr);
}

} // namespace

// Returns the number exactly as stored, without comparing it with the list; ListPositionOf does
// that. The empty result means that the product has no such field, which is different from a
// stored 0.
std::optional<std::int16_t> StoredSubType(const ProductDescription& product, const typHanInf& rec,
                                          const typHan2Inf& rec2)
{
    if (const std::int16_t* slot = SubTypeSlot(product.SubType, rec, rec2))
        return *slot;
    return std::nullopt;
}

// The value is written unchecked, so the caller chooses a valid list position. What decides is
// whether the row names a field, not SubTypeListed: for type 15 the value is stored although no
// list is offered.
void StoreSubType(const ProductDescription& product, std::int16_t value, typHanInf& rec, typHan2Inf& rec2)
{
    if (std::int16_t* slot = SubTypeSlot(product.SubType, rec, rec2))
        *slot = value;
}

// With the three items of type 6, stored 2 gives position 2, while 3 and -1 give none. A product
// without sub-types has an empty list, so every value gives none.
std::optional<int> ListPositionOf(const ProductDescription& product, std::int16_t stored)
{
    if (stored < 0 || static_cast<std::size_t>(stored) >= product.SubTypeItems.size())
        return std::nullopt;
    return stored;
}

std::string ProductPictureFile(std::int16_t hanType, std::int16_t subType)
{
    if (hanType < 0 || hanType >= kBodyTypeCount)
        return {};
    const ProductDescription& p = ProductDescriptions()[static_cast<std::size_t>(hanType)];
    // Has to precede the next test, because front() on an empty vector is undefined. The site-cast
    // types 0 to 4 leave here.
    if (p.Pictures.empty())
        return {};
    // Tested before the sub-type is checked, so that type 5 with sub-type -1 still gets its
    // picture.
    if (p.PictureForAnySubType)
        return p.Pictures.front();
    // Type 6 with sub-type 1 passes and gives PCセミスクエア.bmp; with -1 or 3 the result is empty.
    if (subType < 0 || static_cast<std::size_t>(subType) >= p.Pictures.size())
        return {};
    return p.Pictures[static_cast<std::size_t>(subType)];
}

std::int16_t GetZabutonShapeIndex(const typHanInf& rec, const typHan2Inf& rec2)
{
    // An unknown type counts as having no shape instead of throwing, unlike in
    // ProductDescriptionOf.
    if (rec.Type_Han < 0 || rec.Type_Han >= kBodyTypeCount)
        return -1;
    const ProductDescription& p = ProductDescriptions()[static_cast<std::size_t>(rec.Type_Han)];
    // The 0 stands in for products without a sub-type field. It does not affect their result,
    // since all those rows use ShapeRule::Fixed; a new row without a field but with another rule
    // would be handled as sub-type 0.
    const std::int16_t sub = StoredSubType(p, rec, rec2).value_or(0);
    switch (p.Shape) {
    case ShapeRule::Fixed:
        return p.FixedShape;
    case ShapeRule::SubType:
        // The stored number goes out as it is, so this rule suits only lists whose order equals
        // the shape numbers, and it relies on the record holding a valid position.
        return sub;
    case ShapeRule::ZeroElseSquare:
        // Any value other than 0 counts as square, also one beyond the list.
        return sub == 0 ? 0 : 2;
    case ShapeRule::KtbOcto:
        return sub == 3 ? 1 : sub;
    case ShapeRule::KoalaCross:
        // Whatever is neither 0 nor 1 becomes semi-square, not just item 2.
        return (sub == 0 || sub == 1) ? 0 : 1;
    }
    return -1;
}

std::string SiteCastFeatureText(std::int16_t hanType)
{
    // The limit 4 is the last index of the five texts and has to move with their number.
    if (hanType < 0 || hanType > 4)
        return {};
    const SiteCastText& t = siteCastTexts()[static_cast<std::size_t>(hanType)];
    std::string text;
    // Separators are added for empty items too, so the result always has four of them. Type 0 has
    // three filled items, and its text therefore ends with four carriage returns.
    for (std::size_t i = 0; i < t.Items.size(); ++i) {
        if (i > 0)
            text += "\r\r";
        text += t.Items[i];
    }
    return text;
}

std::string SiteCastFeatureSource(std::int16_t hanType)
{
    // Same limit as in SiteCastFeatureText, so text and source are either both found or both empty
    // for a type.
    if (hanType < 0 || hanType > 4)
        return {};
    return siteCastTexts()[static_cast<std::size_t>(hanType)].Source;
}

std::vector<ContactEntry> ContactEntriesOf(std::int16_t hanType)
{
    std::vector<ContactEntry> entries;
    if (hanType < 0 || hanType >= kBodyTypeCount)
        return entries;
    const ProductDescription& p = ProductDescriptions()[static_cast<std::size_t>(hanType)];
    // The order of ContactKeys is the order of the result; a row without keys skips the loop and
    // returns an empty list.
    for (std::size_t i = 0; i < p.ContactKeys.size(); ++i) {
        // Taken as a copy, because the name set next depends on the product: types 7 and 15 share
        // the "puc-get" entry but each needs its own name, and the book is const.
        ContactEntry e = contactBook().at(p.ContactKeys[i]);
        // For type 20 the "apl-1" entry carries the product name and the "apl-2" entry an empty
        // one, so the name appears once across the two columns.
        e.ProductName = i == 0 ? BodyTypeNames()[static_cast<std::size_t>(hanType)] : std::string();
        entries.push_back(std::move(e));
    }
    return entries;
}

} // namespace tarvek::reaction

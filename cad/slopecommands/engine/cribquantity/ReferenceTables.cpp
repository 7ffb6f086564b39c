/*
 * Holds the reference data for anchors, specification names and correction factors, and offers it
 * in two forms: grids of text to show, and values for a chosen row or source. Each grid is built
 * on first request and kept; the value functions read the constants directly and never the grids.
 * Page order and row order are therefore a contract between the two forms, and a change to one has
 * to be made in the other where they don't share an array.
 */
#include "cad/slopecommands/engine/cribquantity/ReferenceTables.h"

#include <algorithm>
#include <array>

namespace tarvek::cad::slope {

namespace {

// The anchors by frame type, as the free-frame method's handbook lists
// them; the diameter names are those of the diameter list at the indices.
struct AnchorReferenceRow {
    const char* frameType;
    const char* mainName;
    int mainDiameter;
    int mainLength;
    const char* auxName;
    int auxDiameter;
    int auxLength;
};
// The array size comes from the header's row count. Raising that count without adding a row here
// would still compile, but leave null text pointers from which makeAnchorTable can't build
// strings.
constexpr std::array<AnchorReferenceRow, kAnchorReferenceRows> kAnchorReferenceRowsData{{
    {"F150", "D16", 2, 500, "D10", 0, 300},
    {"F200", "D16", 2, 700, "D10", 0, 400},
    {"F300", "D19", 3, 800, "D13", 1, 500},
    {"F400", "D19", 3, 800, "D13", 1, 700},
    {"F500", "D19", 3, 1000, "D16", 2, 800},
    {"F600", "D19", 3, 1000, "D16", 2, 800},
}};

// The three arrays run in parallel: index 2 pairs F300 with the mortar "σck＝18N/mm2" and the
// concrete "21-8-25".
constexpr std::array<const char*, kSpecNameRows> kSpecNameFrameTypes{"F150", "F200", "F300", "F400"};
constexpr std::array<const char*, kSpecNameRows> kMortarNames{"f'ck＝18N/mm2", "f'ck＝21N/mm2", "σck＝18N/mm2",
                                                              "σck＝21N/mm2"};
constexpr std::array<const char*, kSpecNameRows> kConcreteNames{"18-8-25", "18-8-40", "21-8-25", "21-8-40"};

constexpr const char* kFactorCitationAssociation = "見積参考資料 平成10年度 P6";
constexpr const char* kFactorCitationStandard = "吹付枠工 標準積算資料 平成9年5月 P10";

// Rows count from 1, so callers subtract 1 after the clamp. With six rows, 0 becomes 1 and 9
// becomes 6, and the index stays within 0 to 5.
int heldRow(int row, int rows)
{
    return std::clamp(row, 1, rows);
}

ReferenceTable makeAnchorTable()
{
    ReferenceTable table;
    table.kind = ReferenceTableKind::Anchors;
    table.caption = "主・補助アンカーの参考値";
    table.okText = "決定";
    table.cancelText = "ｷｬﾝｾﾙ";
    ReferencePage page;
    page.citation = "新版フリーフレーム工法 2008年4月 P14";
    page.corner = "規格";
    // The second heading of the auxiliary anchor reads "経" on the form.
    page.headings = {{{"主アンカー", 2}, {"補助アンカー", 2}}, {{"径"}, {"長さ(mm)"}, {"経"}, {"長さ(mm)"}}};
    for (const AnchorReferenceRow& row : kAnchorReferenceRowsData) {
        page.rowHeadings.emplace_back(row.frameType);
        // Four cells per row, to match the two headings that span two columns each. Only the
        // diameter names are shown; their indices are handed out by AnchorReferenceAt.
        page.cells.push_back(
            {row.mainName, std::to_string(row.mainLength), row.auxName, std::to_string(row.auxLength)});
    }
    table.pages.push_back(std::move(page));
    return table;
}

ReferenceTable makeSpecNameTable()
{
    ReferenceTable table;
    table.kind = ReferenceTableKind::SpecNames;
    table.caption = "規格名の参考値";
    table.okText = "OK";
    table.cancelText = "ｷｬﾝｾﾙ";
    // Mortar must come first: the page index is the mode, 0 for kSpecNameMortar and 1 for
    // kSpecNameConcrete, and SpecNameAt picks its names by that mode.
    for (const auto& names : {kMortarNames, kConcreteNames}) {
        ReferencePage page;
        page.headings = {{{"規格名"}}};
        for (int i = 0; i < kSpecNameRows; ++i) {
            page.rowHeadings.emplace_back(kSpecNameFrameTypes[static_cast<std::size_t>(i)]);
            page.cells.push_back({names[static_cast<std::size_t>(i)]});
        }
        table.pages.push_back(std::move(page));
    }
    return table;
}

ReferenceTable makeFactorTable()
{
    ReferenceTable table;
    table.kind = ReferenceTableKind::CorrectionFactors;
    table.caption = "補正係数の参考値";
    table.sourceLabel = "出典";
    table.okText = "OK";
    table.cancelText = "ｷｬﾝｾﾙ";
    struct Source {
        const char* name;
        const char* citation;
        std::array<const char*, 3> factors;
    };
    // The order of the entries is the source number, so page 1 belongs to kFactorSourceStandard.
    // The factor texts repeat the numbers in CorrectionFactorsOf and have to be changed together
    // with them.
    const std::array<Source, 2> sources{{
        {"フリーフレーム協会", kFactorCitationAssociation, {" ＋ 0.35", " ＋ 0.195", " ＋ 0.25"}},
        {"(社) 全国特定法面保護協会", kFactorCitationStandard, {" ＋ 0.33", " ＋ 0.18", " ＋ 0.21"}},
    }};
    // Materials, remarks and each source's factors share one index, in the order K, Kt, Km.
    const std::array<const char*, 3> materials{"吹付モルタル", "型枠", "主鉄筋"};
    const std::array<const char*, 3> remarks{"はね返り、凹凸部、混合損失等を含む。", "凹凸部、変形部、端部等を含む。",
                                             "重ね継手、凹凸部、端部切損等を含む。"};
    for (const Source& source : sources) {
        ReferencePage page;
        page.source = source.name;
        page.citation = source.citation;
        page.corner = "材料名";
        page.headings = {{{"補正係数"}, {"摘要"}}};
        for (std::size_t i = 0; i < materials.size(); ++i) {
            page.rowHeadings.emplace_back(materials[i]);
            page.cells.push_back({source.factors[i], remarks[i]});
        }
        table.pages.push_back(std::move(page));
    }
    return table;
}

} // namespace

const ReferenceTable& AnchorReferenceTable()
{
    // Built once, on the first call, which C++ makes safe between threads; later calls return the
    // same object, so callers may hold the reference while the program runs.
    static const ReferenceTable table = makeAnchorTable();
    return table;
}

const ReferenceTable& SpecNameReferenceTable()
{
    static const ReferenceTable table = makeSpecNameTable();
    return table;
}

const ReferenceTable& CorrectionFactorReferenceTable()
{
    static const ReferenceTable table = makeFactorTable();
    return table;
}

const ReferenceTable& ReferenceTableOf(ReferenceTableKind kind)
{
    switch (kind) {
    case ReferenceTableKind::Anchors:
        return AnchorReferenceTable();
    case ReferenceTableKind::SpecNames:
        return SpecNameReferenceTable();
    // Leaves the switch for the return below, so a value outside the enum also gets the correction
    // factors and every path returns a table.
    case ReferenceTableKind::CorrectionFactors:
        break;
    }
    return CorrectionFactorReferenceTable();
}

AnchorReference AnchorReferenceAt(int row)
{
    // Row 3 reads index 2: F300 with diameter indices 3 and 1 and lengths 800 and 500.
    const AnchorReferenceRow& r =
        kAnchorReferenceRowsData[static_cast<std::size_t>(heldRow(row, kAnchorReferenceRows) - 1)];
    return {r.frameType, r.mainDiameter, r.mainLength, r.auxDiameter, r.auxLength};
}

std::string SpecNameAt(int mode, int row)
{
    const auto& names = mode == kSpecNameMortar ? kMortarNames : kConcreteNames;
    std::string name = names[static_cast<std::size_t>(heldRow(row, kSpecNameRows) - 1)];
    // The names are handed back without the blanks a grid cell may lead with.
    name.erase(0, name.find_first_not_of(' '));
    // A name of blanks alone would come back empty, since erase then removes up to the end.
    return name;
}

CorrectionFactors CorrectionFactorsOf(int source)
{
    // These are the parts added to 1: a K of 0.33 multiplies the mortar volume by 1.33.
    if (source == kFactorSourceStandard) {
        return {0.33, 0.18, 0.21};
    }
    return {0.35, 0.195, 0.25};
}

std::string CorrectionFactorCitation(int source)
{
    return source == kFactorSourceStandard ? kFactorCitationStandard : kFactorCitationAssociation;
}

} // namespace tarvek::cad::slope

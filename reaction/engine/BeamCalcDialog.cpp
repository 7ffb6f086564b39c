/*
 * Holds the rules of the beam calculation dialog that differ between the four body families: grid
 * captions, hidden rows and columns, enterable cells, and the steps to run on load and after an
 * edit. The functions keep no state of their own; they read or change the typHanInf record passed
 * in, or return values and step lists for the caller to carry out. Grid input goes into the record
 * through ReadSectionGrid, derived values such as the frame length and bearing widths are then
 * refreshed there, and WriteSectionGrid turns the record back into cells. The order inside each
 * step list matters, because later steps show or use what earlier ones have put in the record.
 */
#include "reaction/engine/BeamCalcDialog.h"

#include "common/notentered.h"
#include "common/vb.h"
#include "reaction/engine/HanDefaults.h"

namespace tarvek::reaction::beamdialog {

namespace {

// These two families have a computed (virtual) beam width and enter only direction 1, so most
// branches below split on this test.
bool isPlate(BeamFamily family)
{
    return family == BeamFamily::FlatPlateBlock || family == BeamFamily::ContinuousPlate;
}

// The record value behind section row r (1..7) of column k.
float& sectionValue(typHanInf& rec, int r, int k)
{
    // Grid rows and record items do not run in parallel: row 4 lives in another array, so rows 5
    // to 7 map to DanmenKeijou items 4 to 6. For example, row 6 is item 5.
    switch (r) {
    case 1:
    case 2:
    case 3:
        return rec.DanmenKeijou(k, r);
    case 4:
        // One grid row serves two stored values: item 1 is the arrangement length, item 2 the
        // cover to the bar centre. The type flag picks the one shown and edited, and the other
        // keeps its value.
        return rec.HaitiLenKeijyou(k, rec.Type_CalcHaitiLen != 0 ? 2 : 1);
    case 5:
        return rec.DanmenKeijou(k, 4);
    case 6:
        return rec.DanmenKeijou(k, 5);
    default:
        return rec.DanmenKeijou(k, 6);
    }
}

float sectionValue(const typHanInf& rec, int r, int k)
{
    // The cast only lets both overloads share one row mapping; the value is returned as a copy, so
    // a const record is never written.
    return sectionValue(const_cast<typHanInf&>(rec), r, k);
}

} // namespace

// Dialogs that are not beam calculations give an empty result, which the caller must test before
// using the family.
std::optional<BeamFamily> BeamFamilyOf(CalcDialog dialog) noexcept
{
    switch (dialog) {
    case CalcDialog::CribFrame:
        return BeamFamily::CribFrame;
    case CalcDialog::FlatPlateBlock:
        return BeamFamily::FlatPlateBlock;
    case CalcDialog::CrossBlock:
        return BeamFamily::CrossBlock;
    case CalcDialog::ContinuousPlate:
        return BeamFamily::ContinuousPlate;
    default:
        return std::nullopt;
    }
}

// The first member of each row says whether the row is shown, and the position in the array
// matches the item number in WakuKeijou, with the total length fifth. Cross and flat plate blocks
// have no spans, so they ignore kouzou.
std::array<ShapeRow, 5> ShapeGridRows(BeamFamily family, std::int16_t kouzou)
{
    switch (family) {
    case BeamFamily::CrossBlock:
        return {{{false, {}},
                 {false, {}},
                 {true, {"アーム長（片側）", "la (m)"}},
                 {true, {"〃", "lb (m)"}},
                 {true, {"辺長", "L (m)"}}}};
    case BeamFamily::FlatPlateBlock:
        return {{{false, {}},
                 {false, {}},
                 {true, {"辺長（片側）", "la (m)"}},
                 {true, {"〃", "lb (m)"}},
                 {true, {"辺長", "L (m)"}}}};
    default:
        break;
    }
    // The two span rows are hidden here but keep their captions; the total is then just la + lb,
    // as UpdateFrameLength computes it.
    if (kouzou == 1)
        return {{{false, {"スパン数", "ln"}},
                 {false, {"スパン長", "l  (m)"}},
                 {true, {"スパン長(片側)", "la (m)"}},
                 {true, {"〃", "lb (m)"}},
                 {true, {"スパン長", "l  (m)"}}}};
    return {{{true, {"スパン数", "ln"}},
             {true, {"スパン長", "l  (m)"}},
             {true, {"張出し長", "la (m)"}},
             {true, {"〃", "lb (m)"}},
             {true, {"枠長", "L  (m)"}}}};
}

double ShapeLengthMaximum(BeamFamily family)
{
    // The block families, which have no span rows, accept lengths one digit longer than the framed
    // ones.
    return family == BeamFamily::CrossBlock || family == BeamFamily::FlatPlateBlock ? 99.99 : 9.99;
}

// Refreshes the total length, item 5, of direction k from the entered items. The sum runs in
// double and is rounded to single once, at the end.
void UpdateFrameLength(typHanInf& rec, BeamFamily family, int k)
{
    auto& w = rec.WakuKeijou;
    const bool spans = family == BeamFamily::CribFrame || family == BeamFamily::ContinuousPlate;
    // Number of spans times span length plus both ends: 3 spans of 2 m with ends of 0.5 m give 3 *
    // 2 + 0.5 + 0.5 = 7 m. For a family with spans, a Kouzou other than 0 or 1 leaves the stored
    // total untouched.
    if (spans && rec.Kouzou == 0)
        w(k, 5) = vb::CSng(static_cast<double>(w(k, 1)) * w(k, 2) + w(k, 3) + w(k, 4));
    else if (!spans || rec.Kouzou == 1)
        w(k, 5) = vb::CSng(static_cast<double>(w(k, 3)) + w(k, 4));
}

// Overwrites all seven rows of both directions, the calculated rows 6 and 7 included, and a blank
// cell becomes 0. The caller must therefore pass the complete grid, not only the edited cell.
void ReadSectionGrid(typHanInf& rec, const SectionCells& cells)
{
    for (int k = 1; k <= 2; ++k)
        for (int r = 1; r <= 7; ++r)
            sectionValue(rec, r, k) = vb::CSng(cells[r - 1][k - 1].value_or(0.0));
}

SectionCells WriteSectionGrid(const typHanInf& rec)
{
    SectionCells cells{};
    for (int k = 1; k <= 2; ++k)
        for (int r = 1; r <= 7; ++r) {
            const float v = sectionValue(rec, r, k);
            // A zero in the entry rows means nothing entered and leaves the cell blank, which
            // ReadSectionGrid turns back into 0. The calculated rows 6 and 7 show their zero.
            if (r >= 6 || v != 0.0f)
                cells[r - 1][k - 1] = v;
        }
    return cells;
}

std::array<RowHeader, 7> SectionRowHeaders(BeamFamily family, std::int16_t typeCalcHaitiLen)
{
    std::array<RowHeader, 7> rows{{{"梁幅", "b (mm)"},
                                   {"梁高", "h (mm)"},
                                   {"有効高", "d (mm)"},
                                   {},
                                   {"圧縮鉄筋かぶり", "d' (mm)"},
                                   {"梁断面2次ﾓｰﾒﾝﾄ", "Ix10^-3(m^4)"},
                                   {"梁の特性値", "β (m^-1)"}}};
    if (isPlate(family)) {
        rows[0] = {"梁幅(仮想梁幅)", "b (mm)"};
        // The early return leaves the fourth header empty and ignores typeCalcHaitiLen.
        return rows; // row 4 is hidden and has no headers
    }
    const bool cross = family == BeamFamily::CrossBlock;
    if (typeCalcHaitiLen == 0)
        rows[3] = {"鉄筋の配置長", cross ? "l1 (mm)" : "l (mm)"};
    else
        rows[3] = {"芯かぶり", cross ? "-  (mm)" : "- (mm)"};
    return rows;
}

// Returns the 1-based column to hide, or nothing when both directions have their own section.
std::optional<int> HiddenSectionColumn(const typHanInf& rec, BeamFamily family, bool onKindChange)
{
    if (isPlate(family))
        return 2;
    if (rec.Type_Danmen != 0)
        return std::nullopt;
    // With a common section and Buntan 2, the entry column is direction 2 and column 1 is hidden.
    // While loading this needs Kouzou 0, but after a change of section kind it holds for any
    // Kouzou: Buntan 2 with Kouzou 1 hides column 2 on load and column 1 on a kind change.
    return rec.Buntan == 2 && (onKindChange || rec.Kouzou == 0) ? 1 : 2;
}

void SetBearingWidths(typHanInf& rec, BeamFamily family)
{
    // Same condition as the one that hides column 1 on load: the section is then entered in
    // direction 2, so both bearing widths must come from there. Run this after the beam widths are
    // in the record, or it copies old ones.
    const bool secondOnly = !isPlate(family) && rec.Type_Danmen == 0 && rec.Buntan == 2 && rec.Kouzou == 0;
    rec.Shiatsu[4] = secondOnly ? rec.DanmenKeijou(2, 1) : rec.DanmenKeijou(1, 1);
    rec.Shiatsu[5] = rec.DanmenKeijou(2, 1);
}

// Changes the record as well as the returned flags, so a choice that is no longer offered cannot
// stay stored. Run it before anything that reads Type_Danmen or Type_Haikin, such as
// HiddenSectionColumn or LastEnterableSectionRow.
SectionChoices RestrictSectionChoices(typHanInf& rec, BeamFamily family)
{
    SectionChoices choices;
    if (isPlate(family)) {
        rec.Type_Danmen = 0;
        choices.sectionKindEnabled = false;
        return choices;
    }
    if (rec.Kouzou == 1) {
        rec.Type_Danmen = 0;
        choices.sectionKindEnabled = false;
    }
    // WakuCalcType 0 is the limit-state design of crib frames. It also resets the reinforcement
    // type, which in turn closes row 5 for entry.
    if (family == BeamFamily::CribFrame && rec.WakuCalcType == 0) {
        rec.Type_Danmen = 0;
        rec.Type_Haikin = 0;
        choices.sectionKindEnabled = false;
        choices.reinforcementEnabled = false;
    }
    return choices;
}

int LastEnterableSectionRow(std::int16_t typeHaikin) noexcept
{
    // Row 5, the cover of the compression bars, can be entered only when Type_Haikin is not 0.
    return typeHaikin != 0 ? 5 : 4;
}

void TakeStandardSection(typHanInf& rec, BeamFamily family, const StandardSection& section)
{
    // Not-entered markers become 0, so WriteSectionGrid shows those cells blank instead of
    // printing the marker value.
    const auto length = [](std::int32_t v) { return v == kNotEnteredLong ? 0.0f : static_cast<float>(v); };
    const auto single = [](float v) { return v == kNotEnteredSingle ? 0.0f : v; };
    const int last = isPlate(family) ? 1 : 2;
    for (int k = 1; k <= last; ++k) {
        // A plate's width is the calculated virtual width, so the standard section's b must not
        // replace it. Only direction 1 is filled for plates.
        if (!isPlate(family))
            rec.DanmenKeijou(k, 1) = length(section.b);
        rec.DanmenKeijou(k, 2) = length(section.h);
        rec.DanmenKeijou(k, 3) = length(section.d);
        // Both placement values are stored whatever Type_CalcHaitiLen says, so row 4 has a value
        // ready if the type is switched later.
        rec.HaitiLenKeijyou(k, 1) = single(section.HaitiLen);
        rec.HaitiLenKeijyou(k, 2) = single(section.ShinKaburi);
    }
}

GroundBearingLine ShowGroundBearing(const typHanInf& rec)
{
    GroundBearingLine line;
    if (!rec.IsSiji) {
        line.text = "※ 地盤の許容支持力の検討をしない";
        return line;
    }
    const std::string qa = vb::CStr(rec.Siji);
    if (rec.q > 0.0f) {
        line.text = "地盤支持力 q = " + vb::CStr(rec.q) + "(kN/m2) ≦ qa = " + qa + "(kN/m2)→";
        // Equality passes: with qa = 100, q = 100 is Ok and q = 100.1 is Out.
        line.verdict = rec.q > rec.Siji ? checkpages::Verdict::Out : checkpages::Verdict::Ok;
    } else {
        // Without a positive q there is nothing to compare, so asterisks stand in for the value
        // and the verdict keeps its default.
        line.text = "地盤支持力 q =  **** (kN/m2) ≦ qa = " + qa + "(kN/m2)→";
    }
    return line;
}

// The descriptions are built once and live until the program ends, so the returned reference may
// be kept. In each load list the beam constants come before WriteSectionGrid, and BearingWidths
// before LoadPages; keep that order when adding steps.
const FamilyDescription& Describe(BeamFamily family)
{
    using enum LoadStep;
    static const FamilyDescription crib{
        .family = BeamFamily::CribFrame,
        .shapeFrameCaption = "のり枠の形状",
        .figureByKouzou = true,
        .sectionKindList = true,
        .placementOption = true,
        .resultWindow = ResultWindow::ByDesignMethod,
        .loadSteps =
            {GridStyles,       CopiesFlagCaption,     GroundPressure,     SelectFirstTab,    ForceBox,
             Figure,           RestrictChoices,       SelectSectionKind,  ShapeRowsByKouzou, BeamConstantsIfElastic,
             HideConstantRows, SelectPlacementOption, ShowSectionColumns, LastEnterableRow,  BeamColumnHeaders,
             ShapeGridFill,    WriteSectionGrid,      BearingWidths,      LoadPages,         SelectReinforcement},
    };
    static const FamilyDescription cross{
        .family = BeamFamily::CrossBlock,
        .shapeFrameCaption = "板の形状",
        .sectionKindList = true,
        .placementOption = true,
        .loadSteps = {GridStyles, CopiesFlagCaption, GroundPressure, ForceBox, ShapeRowsByKouzou, ShapeGridFill,
                      BeamConstants, WriteSectionGrid, SelectPlacementOption, HideConstantRows, RestrictChoices,
                      SelectSectionKind, ShowSectionColumns, LastEnterableRow, BeamColumnHeaders, BearingWidths,
                      SelectFirstTab, LoadPages, SelectReinforcement},
    };
    static const FamilyDescription flat{
        .family = BeamFamily::FlatPlateBlock,
        .shapeFrameCaption = "板の形状",
        .punchingPage = true,
        .virtualBeamButton = true,
        .widthRowComputed = true,
        .sectionHeaderRowHidden = true,
        .copyDirectionOneOnCalc = true,
        .loadSteps = {GridStyles,       CopiesFlagCaption, SameSectionForPlates, GroundPressure,
                      VirtualBeamWidth, ForceBox,          ShapeRowsByKouzou,    ShapeGridFill,
                      BeamConstants,    WriteSectionGrid,  HideConstantRows,     HideSecondColumn,
                      LastEnterableRow, HidePlacementRow,  BearingWidths,        FormulaText,
                      SelectFirstTab,   LoadPages,         SelectReinforcement,  CursorOnHeight},
    };
    static const FamilyDescription continuous{
        .family = BeamFamily::ContinuousPlate,
        .shapeFrameCaption = "板の形状",
        .figureByKouzou = true,
        .punchingPage = true,
        .virtualBeamButton = true,
        .widthRowComputed = true,
        .sectionHeaderRowHidden = true,
        .copyDirectionOneOnCalc = true,
        .loadSteps = {GridStyles,
                      CopiesFlagCaption,
                      SameSectionForPlates,
                      GroundPressure,
                      VirtualBeamWidth,
                      BeamConstants,
                      ForceBox,
                      Figure,
                      ShapeRowsByKouzou,
                      HidePlacementRow,
                      HideConstantRows,
                      ShapeGridFill,
                      WriteSectionGrid,
                      HideSecondColumn,
                      LastEnterableRow,
                      FormulaText,
                      BearingWidths,
                      SelectFirstTab,
                      LoadPages,
                      SelectReinforcement,
                      CursorOnHeight},
    };
    switch (family) {
    case BeamFamily::CrossBlock:
        return cross;
    case BeamFamily::FlatPlateBlock:
        return flat;
    case BeamFamily::ContinuousPlate:
        return continuous;
    // Any value not named above falls back to the crib frame description.
    default:
        return crib;
    }
}

std::vector<EditStep> ShapeEditSteps(BeamFamily family)
{
    using enum EditStep;
    // The frame length is computed between reading and writing the grid so that the new total
    // appears at once. Plates also recalculate the virtual width, so their section grid has to be
    // rewritten.
    if (isPlate(family))
        return {ReadShapeGrid, FrameLength, WriteShapeGrid, VirtualBeamWidth, WriteSection, GroundPressure};
    return {ReadShapeGrid, FrameLength, WriteShapeGrid, GroundPressure};
}

std::vector<EditStep> SectionEditSteps(BeamFamily family, std::int16_t kouzou)
{
    using enum EditStep;
    switch (family) {
    case BeamFamily::CribFrame:
        if (kouzou == 1)
            return {ReadSection, BeamConstants, WriteSection, BearingWidths, GroundPressure};
        return {ReadSection, BearingWidths, GroundPressure};
    case BeamFamily::CrossBlock:
        return {ReadSection, BeamConstants, WriteSection, BearingWidths, GroundPressure};
    case BeamFamily::FlatPlateBlock:
        return {ReadSection, BeamConstants, BearingWidths, VirtualBeamWidth, WriteSection, GroundPressure};
    case BeamFamily::ContinuousPlate:
        // The section is written twice here: once with the new beam constants, and again after the
        // virtual width has been recalculated.
        if (kouzou == 1)
            return {ReadSection,      BeamConstants, WriteSection,  BearingWidths,
                    VirtualBeamWidth, WriteSection,  GroundPressure};
        return {ReadSection, VirtualBeamWidth, WriteSection, GroundPressure};
    }
    return {};
}

std::string Caption(std::int16_t typeHan)
{
    const auto& names = BodyTypeNames();
    std::string name;
    // A body type outside the name table leaves the name empty, so the caption ends after the
    // dash.
    if (typeHan >= 0 && typeHan < static_cast<int>(names.size()))
        name = names[static_cast<std::size_t>(typeHan)];
    return "反力体計算 - " + name;
}

SectionMove SectionCursorMove(BeamFamily family, int lastEnterableRow, int newRow) noexcept
{
    switch (family) {
    case BeamFamily::CribFrame:
        // Tested before the last-row rule, so with last row 4 a move to row 6 is plainly refused,
        // while row 5 sends the cursor back to the last row.
        if (newRow == 6)
            return SectionMove::Refuse;
        if (lastEnterableRow == 4 && newRow > lastEnterableRow)
            return SectionMove::RefuseToLastRow;
        return SectionMove::Allow;
    case BeamFamily::CrossBlock:
        return lastEnterableRow == 4 && newRow > lastEnterableRow ? SectionMove::Refuse : SectionMove::Allow;
    default:
        // The width row of a plate is computed, so the cursor goes on to the height instead of
        // stopping there.
        if (newRow == 1)
            return SectionMove::RedirectToHeight;
        return newRow > lastEnterableRow ? SectionMove::Refuse : SectionMove::Allow;
    }
}

bool ShapeCursorAllowed(int newRow) noexcept
{
    return newRow != 6;
}

bool OpensLimitStateResult(const typHanInf& rec, BeamFamily family)
{
    return Describe(family).resultWindow == ResultWindow::ByDesignMethod && rec.WakuCalcType == 0;
}

} // namespace tarvek::reaction::beamdialog

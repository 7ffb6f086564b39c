#pragma once
// What the calculation dialog of the four beam bodies (crib frames, cross
// block, flat plate block, continuous plate) does that is not about widgets:
// how the shape and section grids map to the body record, the frame length L
// after an edit, the bearing widths, the section choices a body allows, the
// row headers, the ground-bearing line, and a description of each family
// (caption, grid rows, fourth page, load order, cursor rules, result window)
// that the one dialog class follows. The dialog holds no family switch of
// its own beyond what is described here.

#include "reaction/engine/CheckPageViews.h"
#include "reaction/engine/HanRecords.h"
#include "reaction/engine/HanryokuWindows.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::reaction::beamdialog {

enum class BeamFamily {
    CribFrame,       // Type_Han 0 and 1
    FlatPlateBlock,  // 2
    CrossBlock,      // 3
    ContinuousPlate, // 4
};

// The family of a calculation dialog; none for GRASP and the precast products.
std::optional<BeamFamily> BeamFamilyOf(CalcDialog dialog) noexcept;

// A row header of the dialogs' grids: a name, then a symbol with its unit.
struct RowHeader {
    std::string name;
    std::string symbol;
    bool operator==(const RowHeader&) const = default;
};

// ---- shape grid (WakuKeijou: row r, column k = direction)

struct ShapeRow {
    bool visible = true;
    RowHeader header;
};

// Rows 1 to 5 (ln, l, la, lb, L) as the family shows them for Kouzou.
std::array<ShapeRow, 5> ShapeGridRows(BeamFamily family, std::int16_t kouzou);
// The largest la and lb the family's shape grid accepts (m).
double ShapeLengthMaximum(BeamFamily family);
// L of column k after an edit of that column: ln·l + la + lb on the support
// model of crib frames and continuous plates, la + lb otherwise; a Kouzou
// other than 0 or 1 leaves the frame length of a crib frame as it was.
void UpdateFrameLength(typHanInf& rec, BeamFamily family, int k);

// ---- section grid: rows 1 b, 2 h, 3 d, 4 placement length or cover,
// 5 d', 6 Ix, 7 β; columns 1 and 2 the directions. A cell is a number or
// empty (nullopt).

using SectionCells = std::array<std::array<std::optional<double>, 2>, 7>; // [row - 1][k - 1]

// Every cell into the record, an empty one as 0; row 4 by Type_CalcHaitiLen.
// Hidden rows and columns are read like the others.
void ReadSectionGrid(typHanInf& rec, const SectionCells& cells);
// What each cell shows: rows 1 to 5 empty where the value is 0, rows 6 and 7
// always their value.
SectionCells WriteSectionGrid(const typHanInf& rec);
// The row headers of the section grid for the family and the placement kind.
std::array<RowHeader, 7> SectionRowHeaders(BeamFamily family, std::int16_t typeCalcHaitiLen);
// Which section column is hidden, if any: column 2 of the plates always;
// with the same section column 1 when Buntan is 2 (as the dialog opens: on
// the support model only), column 2 otherwise; none with different sections.
std::optional<int> HiddenSectionColumn(const typHanInf& rec, BeamFamily family, bool onKindChange = false);

// Shiatsu(4) and Shiatsu(5), the two widths of the bearing area.
void SetBearingWidths(typHanInf& rec, BeamFamily family);

// Which of the section lists may be changed; forces the record to what the
// body allows (the same section on an elastic foundation; single
// reinforcement and the same section under the limit-state method of crib
// frames).
struct SectionChoices {
    bool sectionKindEnabled = true;   // CmbDanmen
    bool reinforcementEnabled = true; // CmbHaikin
};
SectionChoices RestrictSectionChoices(typHanInf& rec, BeamFamily family);

// The last section row the user may enter: 5 with double reinforcement, 4 with single.
int LastEnterableSectionRow(std::int16_t typeHaikin) noexcept;

// ---- standard section

// A chosen standard section into the record: b (crib frames and the cross
// block only; the plates keep their virtual beam width), h, d, the placement
// length and the cover, for both directions (plates: direction 1 only).
// Not-entered values of the section become 0; d' and the constants stay.
struct StandardSection {
    std::int32_t b = 0;
    std::int32_t h = 0;
    std::int32_t d = 0;
    float HaitiLen = 0.0f;
    float ShinKaburi = 0.0f;
};
void TakeStandardSection(typHanInf& rec, BeamFamily family, const StandardSection& section);

// ---- ground bearing line

struct GroundBearingLine {
    std::string text;
    checkpages::Verdict verdict = checkpages::Verdict::Empty;
    bool operator==(const GroundBearingLine&) const = default;
};
GroundBearingLine ShowGroundBearing(const typHanInf& rec);

// ---- the family's description

// The steps of a dialog's load, in the order the family runs them. A step
// that selects a list entry or an option stands for that selection and the
// change handling it runs.
enum class LoadStep {
    GridStyles,             // both grids get the common look
    CopiesFlagCaption,      // own copies, return flag cleared, caption
    SameSectionForPlates,   // Type_Danmen := 0
    GroundPressure,         // ground pressure on the copy and the bearing line
    VirtualBeamWidth,       // the engine's b
    BeamConstants,          // Ix and β of both directions
    BeamConstantsIfElastic, // Ix and β when Kouzou is 1
    SelectFirstTab,
    ForceBox, // Td and Td'
    Figure,   // the picture by Kouzou
    ShapeRowsByKouzou,
    ShapeGridFill, // WakuKeijou as a block
    RestrictChoices,
    SelectSectionKind,     // CmbDanmen := Type_Danmen, with its handler
    HideConstantRows,      // section rows 6 and 7
    HidePlacementRow,      // section row 4
    HideSecondColumn,      // section column 2
    SelectPlacementOption, // OptHaitiLen, with its handler, then the row-4 headers
    ShowSectionColumns,    // columns by the section kind and Buntan
    LastEnterableRow,      // row 5 colours by the reinforcement
    BeamColumnHeaders,
    WriteSectionGrid,
    BearingWidths,
    FormulaText,         // LblKasou
    LoadPages,           // rebar, bearing and plate pages
    SelectReinforcement, // CmbHaikin := Type_Haikin, with its handler
    CursorOnHeight,      // section cursor on column 1, row 2
};

// The section grid's answer to a cursor move.
enum class SectionMove {
    Allow,
    Refuse,           // the cursor stays
    RefuseToLastRow,  // the cursor goes to the last enterable row
    RedirectToHeight, // the cursor goes to row 2 (h)
};

// The steps of the change handling of a grid cell, in order.
enum class EditStep {
    ReadShapeGrid,    // WakuKeijou := the shape grid's block
    FrameLength,      // L of the edited column
    WriteShapeGrid,   // the block back into the grid
    ReadSection,      // ReadSectionGrid
    BeamConstants,    // Ix and β of both directions
    WriteSection,     // WriteSectionGrid
    BearingWidths,    // SetBearingWidths
    VirtualBeamWidth, // the engine's b
    GroundPressure,   // ground pressure and the bearing line
};
std::vector<EditStep> ShapeEditSteps(BeamFamily family);
std::vector<EditStep> SectionEditSteps(BeamFamily family, std::int16_t kouzou);

enum class ResultWindow { ByDesignMethod, AllowableStress };

struct FamilyDescription {
    BeamFamily family;
    std::string shapeFrameCaption; // "のり枠の形状" or "板の形状"
    bool figureByKouzou = false;   // image Kouzou + 1, else one fixed picture
    bool punchingPage = false;     // the fourth page "押し抜きせん断応力度"
    bool sectionKindList = false;  // CmbDanmen
    bool placementOption = false;  // OptHaitiLen and "解説"
    bool virtualBeamButton = false;
    bool widthRowComputed = false; // row 1 is the engine's virtual beam width
    bool sectionHeaderRowHidden = false;
    bool copyDirectionOneOnCalc = false; // 計算 copies direction 1's section to direction 2
    ResultWindow resultWindow = ResultWindow::AllowableStress;
    std::vector<LoadStep> loadSteps;
};

const FamilyDescription& Describe(BeamFamily family);

// The dialog's caption: "反力体計算 - " and the body-type name.
std::string Caption(std::int16_t typeHan);

// Whether the section cursor may move to newRow (1-based) with the given last
// enterable row.
SectionMove SectionCursorMove(BeamFamily family, int lastEnterableRow, int newRow) noexcept;
// The shape grid refuses only a row beyond L.
bool ShapeCursorAllowed(int newRow) noexcept;

// The result window of 計算 for the record.
bool OpensLimitStateResult(const typHanInf& rec, BeamFamily family);

} // namespace tarvek::reaction::beamdialog

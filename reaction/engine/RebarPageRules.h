#pragma once
// The rules of the rebar and stirrup range page of the calculation dialogs:
// what it shows of the section's three objects, what each edit stores in
// them (the page edits the dialog's objects in place), the stirrup caption
// and the section figure. The window only applies them.
//
// Bar sizes are list positions on the page (from 0, -1 none) and rebar-table
// rows in the objects (from 1, -32768 not entered).

#include "reaction/engine/CDataDanmenCommon.h"
#include "reaction/engine/CDataStirrupRange.h"
#include "reaction/engine/CDataTekkinRange.h"
#include "reaction/engine/HanRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvek::reaction::rebarpage {

// The columns of the main-bar grid and of the stirrup grid.
enum MainBarColumn { kMinSize = 1, kMaxSize = 2, kMaxNum = 3 };
enum StirrupColumn { kStirrupSize = 1, kStirrupNum = 2, kMinLen = 3, kMaxLen = 4, kRounding = 5 };

// A list position as the stored rebar-table row; none stores not entered.
std::int16_t SizeOfListPosition(int position);
// A stored row as a list position of a list of `count` names; not entered,
// or a row the list does not hold, gives -1 (an empty cell).
int ListPositionOfSize(std::int16_t size, int count);

// The number rule of one cell: it passes when it is not empty, is a number
// and is not zero; the value then stands (nullopt: the cell is emptied).
std::optional<double> NumberRule(std::string_view text);

// What the page shows of the three objects (SetDataUserCtrlTekkin): every
// value only when entered.
struct PageValues {
    int MinSize = -1; // list positions
    int MaxSize = -1;
    std::optional<int> MaxNum;
    std::optional<double> Kaburi; // imNKaburi: not entered leaves the box as it was
    std::optional<double> Aki;    // imNAki: likewise
    bool Stirrups = false;
    int StirrupSize = -1;
    std::optional<int> Num;
    std::optional<int> MinLen;
    std::optional<int> MaxLen;
    std::optional<double> Rounding;
    bool operator==(const PageValues&) const = default;
};
PageValues ValuesOf(const CDataDanmenCommon& common, const CDataTekkinRange& range, const CDataStirrupRange& stirrup,
                    int barCount);

// The user changed a cell of the main-bar grid: list cells give their
// position (-1 emptied), the count cell its text. The value is stored at
// once; the result is what the cell must show afterwards: nullopt keeps it
// as the user left it, an empty text empties it.
std::optional<std::string> StoreMainBarCell(CDataTekkinRange& range, int col, int position, std::string_view text);
// The same for the stirrup grid; the rounding (column 5) belongs to the
// section rules.
std::optional<std::string> StoreStirrupCell(CDataStirrupRange& stirrup, CDataDanmenCommon& common, int col,
                                            int position, std::string_view text);
// Delete on the main-bar grid empties the active cell: what it showed is no
// longer stored either (a size cell as well as the count).
void ClearMainBarCell(CDataTekkinRange& range, int col);

// A box (minimum cover, minimum horizontal clear spacing): its text stored
// as a Single; empty or "0" is not entered.
float BoxValue(std::string_view text);

// "スターラップを配置する" for crib frames under the limit-state design,
// otherwise "スターラップを検討する(τc＞τcaとなる時に配置)".
std::string StirrupCaption(const typHanInf& rec);
// 1 single / 2 double reinforcement without stirrups, 3 / 4 with stirrups.
int SectionFigure(bool stirrups, std::int16_t typeHaikin);

} // namespace tarvek::reaction::rebarpage

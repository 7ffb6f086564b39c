#pragma once
// The safety-factor dialog without its widgets: where each of the 15
// factors sits in the 7 x 5 grid (spanned cells addressed by their top-left
// cell), what the grid shows of a set and how a set is stored back from it,
// the zero and Delete rules, and the working copy of the four sets that the
// dialog edits or assigns from.

#include "reaction/engine/basIniFile.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvek::reaction {
class CDataGammaKeisuu;
}

namespace tarvek::reaction::anzenkeisuu {

inline constexpr int kColumns = 7;
inline constexpr int kRows = 5;

struct GridCell {
    int Column = 0;
    int Row = 0;
    bool operator==(const GridCell&) const = default;
};

// The value cell of each factor key (the order of SafetyFactorKeys).
const std::array<GridCell, kSafetyFactorKeyCount>& FactorCells();
// The factor key of a value cell; none for any other cell.
std::optional<int> FactorAt(GridCell cell);
// Column 3, rows 1 to 4: the member factor each row of γb is for. The frame
// material's name takes the place of the mortar in the second label and the
// γc heading; an empty name is the mortar.
std::array<std::string, 4> MemberLabels(std::string_view frameMaterial);
std::string MaterialHeading(std::string_view frameMaterial);

inline constexpr std::array<std::string_view, 4> kSourceNames{"(一社）全国特定法面保護協会", "ユーザ定義1",
                                                              "ユーザ定義2", "ユーザ定義3"};

// The Delete key on a cell empties the value cell it belongs to; none for a
// label (column 3, rows 1 to 4) or a cell outside the grid.
std::optional<GridCell> DeleteTarget(GridCell active);

// A value cell after the user's edit: 0 is emptied (not entered).
std::optional<double> AfterEdit(std::optional<double> value);

// What the value cells hold, by factor key (none: empty).
using CellValues = std::array<std::optional<double>, kSafetyFactorKeyCount>;

struct ShownSet {
    CellValues Values;
    std::string Comment;
};
// The grid shows two decimals: a factor with more (written into the file by
// hand) is shown rounded; not entered is an empty cell.
ShownSet ShowSet(const typAnzenKeisuu& set);
// Empty or 0 cells store not entered; the rest their Single.
void StoreSet(typAnzenKeisuu& set, const CellValues& cells, const std::string& comment);

// The bulk assignment: all 15 factors of the set, not entered ones too.
void FillFactors(const typAnzenKeisuu& set, CDataGammaKeisuu& gamma);

class DlgAnzenKeisuuModel {
public:
    // Mode -1 edits the sets; any other value assigns one of them.
    DlgAnzenKeisuuModel(std::int16_t mode, const SafetyFactorSets& sets);

    bool Editing() const noexcept { return editing_; }
    std::string_view OkCaption() const noexcept { return editing_ ? "OK" : "一括代入"; }
    // 1..4.
    int Shown() const noexcept { return shown_; }

    // The first showing on loading: nothing is stored.
    ShownSet Load();
    // A change of source: the set on screen is stored from the screen, then
    // `set` (1..4) is shown.
    ShownSet ChangeSource(int set, const CellValues& screen, const std::string& comment);
    // Stores the set on screen (before OK).
    void StoreShown(const CellValues& screen, const std::string& comment);

    const SafetyFactorSets& WorkSets() const noexcept { return work_; }
    // 一括代入: the shown set into the caller's object.
    void FillShown(CDataGammaKeisuu& gamma) const;

private:
    bool editing_;
    SafetyFactorSets work_;
    int shown_ = 1;
};

} // namespace tarvek::reaction::anzenkeisuu

#pragma once
// The rules of the type table page ("タイプ別集計表"): what each cell of the
// types grid and of the total row shows, which cells are locked and tinted,
// and every command of the page (naming, sorting, moving, the checks before
// a merge, the batch merge, undoing the merges, names typed or deleted in
// column 1). The page's window paints these texts and forwards the user's
// actions here, so all of it is testable without a screen.
//
// Rows and columns are counted from 1 as the grid counts them; type i of the
// type set is row i + 1. Commands that "read the names back first" take
// column 1 of every row as the grid shows it (`shown`), so a name typed but
// not yet stored is never lost by a sort, a move or a merge.

#include "cad/slopecommands/engine/anchorplan/AncType.h"

#include <array>
#include <string>
#include <vector>

namespace tarvek::cad::slope {

class CAncArray;
class CAncSettei;

inline constexpr int kTypePageColumns = 11;
using TypePageRow = std::array<std::string, kTypePageColumns>;

// The tint of the locked cells and of the total row, RGB(255, 255, 210).
struct TypePageColor {
    int r, g, b;
};
inline constexpr TypePageColor kTypePageYellow{255, 255, 210};

// "sum (each)" as "%.kf " followed by "(%.kf)"; an unset part is left out.
std::string TypePairText(double sum, double each, int decimals);
// The eleven cells of one type: name, count, tendon length with
// `zentyouDecimals`, the other lengths with one decimal.
TypePageRow TypeRowTexts(const CAncType& type, int zentyouDecimals);
// The headings over the columns: the first header row (column 7 carries
// "削孔土質 (m)" over the five soils, 8 to 11 are empty) and the second
// (the soil classes in columns 7 to 11, empty elsewhere).
const TypePageRow& TypeHeadingsFirst();
const TypePageRow& TypeHeadingsSecond();

class TypePageRules {
public:
    static constexpr const char* kSelectSeveral = "複数のアンカータイプを選択してください。";
    static constexpr const char* kDifferentLengths =
        "選択している範囲に、異なった長さのアンカー長(1本当たり)が含まれています。\nもう一度確認してください。";
    static constexpr const char* kUndoQuestion = "アンカータイプの統合を解除しますか？";
    static constexpr const char* kUndoTitle = "統合解除";
    static constexpr const char* kTotalName = "合　計";

    // How the page last put the types: 0 ascending anchor length, 1
    // descending, -1 moved by hand.
    static constexpr int kSortAscending = 0;
    static constexpr int kSortDescending = 1;
    static constexpr int kSortByHand = -1;

    enum class MergeCheck { Open, SelectSeveral, DifferentLengths };

    // The session's data; none of it is owned and it outlives the rules.
    void SetAncData(CAncArray& anchors, CAncTypeArray& types, CAncSettei& settings);
    bool HasData() const noexcept { return types_ != nullptr; }

    // --- the model the window paints -----------------------------------------
    int RowCount() const;
    // The decimals of the tendon lengths (1 to 3).
    int ZentyouDecimals() const;
    TypePageRow RowTexts(int row) const;
    TypePageRow TotalTexts() const;
    // Column 1 is the only column the user types into.
    static bool IsLocked(int col) noexcept { return col >= 2; }
    // Columns 2 to 11 are tinted while the grid has more than one row; the
    // total row always is.
    bool IsTinted(int col) const { return col >= 2 && RowCount() > 1; }

    // --- commands ---------------------------------------------------------------
    // When the page opens: the types put in the order m_nSortJun says.
    void InitialSort();
    // Column 1 of every row stored as the name of its type.
    void ReadNames(const std::vector<std::string>& shown);
    // Leaving a cell of column 1 stores its text at once, in every row.
    void StoreName(int row, const std::string& name);
    // After the naming dialog's OK: the settings' naming, then the order of
    // m_nSortJun (descending unless it is ascending).
    void NameAll();
    // 昇順 / 降順: false when the types already are in that order (nothing
    // read, nothing changed).
    bool SortAscending(const std::vector<std::string>& shown);
    bool SortDescending(const std::vector<std::string>& shown);
    // ↑ / ↓ on the active row: the row the active cell moves to, 0 when the
    // move is not possible (nothing read, nothing changed).
    int MoveUp(const std::vector<std::string>& shown, int activeRow);
    int MoveDown(const std::vector<std::string>& shown, int activeRow);
    // 統合 on rows r1..r2: a single row refuses before anything is read;
    // otherwise the names are read back and types of different anchor
    // lengths refuse.
    MergeCheck CheckMerge(const std::vector<std::string>& shown, int r1, int r2);
    static const char* MergeRefusal(MergeCheck check);
    // 一括統合 after its dialog's OK, with the settings' two flags.
    void MergeAll();
    // 統合解除 after its question: the types rebuilt from the anchors.
    void UndoMerges();
    // The Delete key on the block: the rows whose name was emptied (column 1
    // inside the block); whole rows or columns clear nothing.
    std::vector<int> DeleteNames(int col1, int row1, int col2, int row2, bool wholeRowsOrColumns);

    int m_nSortJun = kSortDescending;

private:
    void Exchange(int a, int b);

    CAncArray* anchors_ = nullptr;
    CAncTypeArray* types_ = nullptr;
    CAncSettei* settings_ = nullptr;
};

} // namespace tarvek::cad::slope

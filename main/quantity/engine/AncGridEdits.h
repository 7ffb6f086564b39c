#pragma once
// The commands of the anchor-type grid that rearrange its rows: sorting,
// moving a row up or down, merging a block of rows of equal anchor length
// into one, and naming every row at once from its anchor or total length.
// They change only the grid; the working conditions' rows are rebuilt from
// it on OK and by the list builder.

#include "main/data/CDataAncTyouList.h"
#include "main/quantity/engine/ConditionsForm.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tarvek {
class MessageSink;
}

namespace tarvek::quantity {

inline constexpr std::string_view kMergeSelectRangeText = "統合するアンカー長の範囲選択をして下さい。";
inline constexpr std::string_view kMergeNoCountText =
    "選択している範囲に、アンカー本数が未入力のものが含まれています。";
inline constexpr std::string_view kMergeNoThicknessText =
    "選択している範囲に、反力体等の厚さが未入力のものが含まれています。";
inline constexpr std::string_view kMergeOtherLengthText =
    "選択している範囲に、異なった長さのアンカー長が含まれています。";
// The counts of the block sum to 0: no mean can be formed.
inline constexpr std::string_view kMergeZeroCountText = "選択している範囲のアンカー本数の合計が0本です。";
inline constexpr std::string_view kCheckAgainText = "もう一度確認して下さい。";
inline constexpr std::string_view kMergeFailedText = "アンカータイプを統合できませんでした。";

// Sorts rows 1..last as whole rows, all keys in one order: the total length
// (as a number), the count, then the five drilling lengths; empty cells
// first in ascending order. Nothing is recomputed.
void SortAncRows(ConditionsForm& form, bool descending);

// Moves the active row one up (0) or down (1); nothing at the grid's ends.
// The active cell follows the row; the computed columns are recomputed.
void MoveAncRow(ConditionsForm& form, int direction);

// The row of the grid as a row object: name, count, thickness, the five
// drilling lengths and remark; empty cells the not-entered markers.
casedata::CDataAncTyouItem ReadAncRow(const ConditionsForm& form, int row);

// The merged row of `rows` (of anchor length `anchorLength`) as the merge
// computes it: counts summed, thickness and drilling lengths weighted by the
// counts and rounded to one decimal, the largest drilling length taking up
// the rounding so that the anchor length stays. `sources` gets the rows that
// took part. Throws VbError when their counts sum to 0.
casedata::CDataAncTyouItem MergedRow(const std::vector<casedata::CDataAncTyouItem>& rows, double anchorLength,
                                     casedata::CDataAncTyouList& sources);

// Asks the user to confirm a merge: the common anchor length, the total-
// length text, the rows taken and the merged row; true for "統合".
using MergeConfirmation =
    std::function<bool(double anchorLength, const std::string& totalLength, const casedata::CDataAncTyouList& base,
                       const casedata::CDataAncTyouList& merged)>;

// The merge of the selected block. Returns true when the grid changed.
bool MergeAncRows(ConditionsForm& form, ConditionsFormParts& parts, const MergeConfirmation& confirm,
                  MessageSink& sink);

// Asks the naming kind (0 anchor length, 1 total length) and suffix; true
// for "一括入力" (the two then hold the choice).
using NamingDialog = std::function<bool(std::int16_t& kind, std::string& suffix)>;

// The batch naming: after the dialog, the kind and suffix go into the
// working conditions, the overview header kind follows the kind, and every
// row whose source length is a number is named "<length>m<suffix>".
bool NameAncRows(ConditionsForm& form, const NamingDialog& dialog);

} // namespace tarvek::quantity

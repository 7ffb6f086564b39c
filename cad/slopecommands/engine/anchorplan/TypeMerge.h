#pragma once
// The merge of a run of consecutive anchor types into one ("アンカータイプの
// 統合"): the merged type, built once when the merge dialog opens by folding
// CAncTypeArray::TogoType over the run (counts and sums added, thickness,
// drilling length and soils averaged over the anchors, the rounding balanced
// against the anchor length with a tie going to the thickness); the two
// questions its "統合" asks; and the replacement of the run by the merged
// type. The dialog paints these rows and forwards its buttons here.

#include "cad/slopecommands/engine/anchorplan/AncType.h"
#include "cad/slopecommands/engine/anchorplan/TypePageRules.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad::slope {

class CAncArray;

// The merge of types first..last (from 1) of `types`, first < last, folded
// in order; the list is not changed. Throws CadError (InvalidArgument) for a
// run that is not inside the list.
std::unique_ptr<CAncType> CalcTogo(const CAncTypeArray& types, int first, int last);

class TypeMerge {
public:
    static constexpr const char* kAskSoil = "異なった削孔土質が選択されていますが、統合を実行してもよろしいですか?";
    static constexpr const char* kAskThickness =
        "異なった反力体等の厚さ(アンカー1本当たり)が選択されていますが、\n統合を実行してもよろしいですか?";

    struct Mismatch {
        bool soil = false;      // a soil class one type has and another has not
        bool thickness = false; // different thicknesses per anchor
    };

    // The run, positions from 1.
    void SetSelect(int first, int last);
    void SetAncData(const CAncArray& anchors, CAncTypeArray& types);
    int First() const noexcept { return first_; }
    int Last() const noexcept { return last_; }

    // Builds the merged type (again); see the free CalcTogo.
    const CAncType& CalcTogo();
    // Null before CalcTogo.
    const CAncType* Merged() const noexcept { return merged_.get(); }

    // The rows of the two grids.
    std::vector<TypePageRow> SelectedRows() const;
    TypePageRow MergedRow() const;

    Mismatch FindMismatch() const;
    // "統合": the questions the mismatches ask, soil first, each answered by
    // `ask` (true for OK). A Cancel leaves the list as it was and returns
    // false; otherwise the run is replaced by the merged type and true
    // returned. The merged type is handed over only once.
    bool Integrate(const std::function<bool(const std::string&)>& ask);

private:
    const CAncArray* anchors_ = nullptr;
    CAncTypeArray* types_ = nullptr;
    int first_ = 0;
    int last_ = 0;
    std::unique_ptr<CAncType> merged_;
};

} // namespace tarvek::cad::slope

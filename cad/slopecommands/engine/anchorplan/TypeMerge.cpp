#include "cad/slopecommands/engine/anchorplan/TypeMerge.h"

#include "cad/slopecommands/engine/anchorplan/Anchor.h"
#include "platform/cadcore/CadError.h"

namespace tarvek::cad::slope {

namespace {

void typeMergeCheckRun(const CAncTypeArray& types, int first, int last)
{
    if (first < 1 || last <= first || last > types.GetSize()) {
        throw CadError(CadError::Kind::InvalidArgument, "anchor type merge: run " + std::to_string(first) + ".." +
                                                            std::to_string(last) + " outside the " +
                                                            std::to_string(types.GetSize()) + " anchor types");
    }
}

} // namespace

std::unique_ptr<CAncType> CalcTogo(const CAncTypeArray& types, int first, int last)
{
    typeMergeCheckRun(types, first, last);
    // The fold keeps the merge so far and the next type in a list of two,
    // so every step is the type model's own merge of two types. The per
    // anchor values are recomputed from the sums at every step, so the
    // result is that of the whole run's sums.
    auto merged = types.GetType(first - 1).Copy();
    for (int pos = first + 1; pos <= last; ++pos) {
        CAncTypeArray pair;
        pair.Add(std::move(merged));
        pair.Add(types.GetType(pos - 1).Copy());
        merged = pair.TogoType(0, 1);
    }
    return merged;
}

void TypeMerge::SetSelect(int first, int last)
{
    first_ = first;
    last_ = last;
    merged_.reset();
}

void TypeMerge::SetAncData(const CAncArray& anchors, CAncTypeArray& types)
{
    anchors_ = &anchors;
    types_ = &types;
    merged_.reset();
}

const CAncType& TypeMerge::CalcTogo()
{
    if (!types_) {
        throw CadError(CadError::Kind::InvalidArgument, "anchor type merge: no type list");
    }
    merged_ = ::tarvek::cad::slope::CalcTogo(*types_, first_, last_);
    return *merged_;
}

std::vector<TypePageRow> TypeMerge::SelectedRows() const
{
    std::vector<TypePageRow> rows;
    if (!types_) {
        return rows;
    }
    const int decimals = anchors_ ? anchors_->GetZentyouKeta() : 1;
    for (int pos = first_; pos <= last_ && pos <= types_->GetSize(); ++pos) {
        if (pos >= 1) {
            rows.push_back(TypeRowTexts(types_->GetType(pos - 1), decimals));
        }
    }
    return rows;
}

TypePageRow TypeMerge::MergedRow() const
{
    if (!merged_) {
        return {};
    }
    return TypeRowTexts(*merged_, anchors_ ? anchors_->GetZentyouKeta() : 1);
}

TypeMerge::Mismatch TypeMerge::FindMismatch() const
{
    Mismatch m;
    if (!types_) {
        return m;
    }
    typeMergeCheckRun(*types_, first_, last_);
    for (int i = first_; i < last_; ++i) {
        const CAncType& a = types_->GetType(i - 1);
        for (int j = i + 1; j <= last_; ++j) {
            const CAncType& b = types_->GetType(j - 1);
            for (int k = 0; k < kSoilCount; ++k) {
                if (IsUnset(a.m_dSoil[k]) != IsUnset(b.m_dSoil[k])) {
                    m.soil = true;
                }
            }
            if (a.m_dHanAtusa != b.m_dHanAtusa) {
                m.thickness = true;
            }
        }
    }
    return m;
}

bool TypeMerge::Integrate(const std::function<bool(const std::string&)>& ask)
{
    if (!types_ || !merged_) {
        return false;
    }
    const Mismatch m = FindMismatch();
    if (m.soil && !ask(kAskSoil)) {
        return false;
    }
    if (m.thickness && !ask(kAskThickness)) {
        return false;
    }
    types_->SetAt(first_ - 1, std::move(merged_));
    for (int pos = last_; pos > first_; --pos) {
        types_->RemoveAt(pos - 1);
    }
    return true;
}

} // namespace tarvek::cad::slope

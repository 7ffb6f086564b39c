/*
 * Keeps the page's own pair of records and copies them in and out through CHanInf holders, so
 * edits reach the caller when it takes a new holder. The lookups pointer starts at the page's own
 * LibraryLookups and can be redirected.
 */
#include "reaction/forms/controls/CheckPageBase.h"

#include "reaction/engine/RebarArrangement.h"
#include "reaction/forms/controls/CheckPageLookups.h"
#include "reaction/forms/controls/PageKit.h"

namespace tarvek::reaction::forms {

CheckPageBase::CheckPageBase(clsHanryoku& lib, const QString& objectName, QWidget* parent)
    : QWidget(parent), lib_(lib), ownLookups_(std::make_unique<LibraryLookups>(lib)), lookups_(ownLookups_.get())
{
    setObjectName(objectName);
}

CheckPageBase::~CheckPageBase() = default;

void CheckPageBase::SetHanInf(const CHanInf& holder)
{
    rec_ = holder.TypeValue();
    rec2_ = holder.TypeValue2();
}

std::shared_ptr<CHanInf> CheckPageBase::GetHanInf() const
{
    return rebar::NewHanInfObject(rec_, rec2_);
}

void CheckPageBase::showView(const checkpages::PageView& view, const QWidget* typing)
{
    // Must be set before the controls are filled, since their change handlers may run during the
    // call.
    filling_ = true;
    ApplyPageView(*this, view, typing);
    filling_ = false;
}

std::optional<CheckPageBase::PlateNutPick> CheckPageBase::pickPlateNut(std::int16_t openType)
{
    PlateNutPick pick;
    // Passing rec2_.SelectAncIndex by reference lets a taken row update the page's record
    // directly.
    if (lookups_->PlateNut(window(), openType, rec2_.AutoCalcAncIndex, rec2_.SelectAncIndex, pick.u, pick.t, pick.c,
                           pick.d2, pick.setType) != -1)
        return std::nullopt;
    return pick;
}

} // namespace tarvek::reaction::forms

/*
 * Runs the plan dialog modally and carries its place from one run to the next. RunPlanDialog
 * restores the place before the dialog is shown and stores it after it closes, whether or not the
 * user accepted. With a profile the four numbers go through PlacePlanDialog and
 * KeepPlanDialogPlace; without one, geometry_ holds Qt's saved state for the life of this object.
 */
#include "cad/slopecommands/forms/anchorplan/AnchorPlanDialogWindows.h"

#include "cad/slopecommands/forms/anchorplan/AnchorPlanPartnerWindows.h"
#include "cad/slopecommands/forms/anchorplan/CCom120_Dlg.h"

#include "platform/cadcmd/HostStrings.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <climits>

namespace tarvek::cad::slope::forms {
namespace {

constexpr const char* kPlanPlaceSection = "Anc_Dialog";

} // namespace

void PlacePlanDialog(QWidget& dialog, const AppProfile& profile)
{
    // INT_MIN stands for a missing entry, since 0 and negative positions are valid on a desktop
    // with several screens.
    const int left = profile.GetProfileInt(kPlanPlaceSection, "Left", INT_MIN);
    const int top = profile.GetProfileInt(kPlanPlaceSection, "Top", INT_MIN);
    const int width = profile.GetProfileInt(kPlanPlaceSection, "Width", 0);
    const int height = profile.GetProfileInt(kPlanPlaceSection, "Height", 0);
    // Bounds well beyond any desktop keep the sums below from overflowing.
    constexpr int kPlanPlaceLimit = 100000;
    if (left == INT_MIN || top == INT_MIN || left < -kPlanPlaceLimit || left > kPlanPlaceLimit ||
        top < -kPlanPlaceLimit || top > kPlanPlaceLimit || width < 100 || height < 100 || width > kPlanPlaceLimit ||
        height > kPlanPlaceLimit)
        return;
    const QRect wanted(left, top, width, height);
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(wanted)) {
            dialog.setGeometry(wanted);
            return;
        }
    }
    // No screen shows any of the stored rectangle, so only the size is taken over and the position
    // is left to Qt.
    dialog.resize(width, height);
}

void KeepPlanDialogPlace(const QWidget& dialog, AppProfile& profile)
{
    // geometry() leaves out the window frame, as setGeometry() does, so the dialog does not creep
    // by the frame's width at each run.
    const QRect place = dialog.geometry();
    profile.WriteProfileInt(kPlanPlaceSection, "Left", place.x());
    profile.WriteProfileInt(kPlanPlaceSection, "Top", place.y());
    profile.WriteProfileInt(kPlanPlaceSection, "Width", place.width());
    profile.WriteProfileInt(kPlanPlaceSection, "Height", place.height());
}

AnchorPlanDialogWindows::AnchorPlanDialogWindows(QWidget* parent, QString title, AppProfile* profile,
                                                 std::shared_ptr<AnchorPlanPartners> partners)
    : parent_(parent), title_(std::move(title)), profile_(profile), partners_(std::move(partners))
{
    if (!partners_)
        partners_ = std::make_shared<AnchorPlanPartnerWindows>(parent, title_);
}

AnchorPlanDialogResult AnchorPlanDialogWindows::RunPlanDialog(AnchorPlanLibrary& library, HostView& host)
{
    CCom120_Dlg dialog(library, host, *partners_, parent_);
    if (profile_)
        PlacePlanDialog(dialog, *profile_);
    else if (!geometry_.isEmpty())
        dialog.restoreGeometry(geometry_);
    dialog.exec();
    if (profile_)
        KeepPlanDialogPlace(dialog, *profile_);
    else
        geometry_ = dialog.saveGeometry();
    return dialog.Result();
}

} // namespace tarvek::cad::slope::forms

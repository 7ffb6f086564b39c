/*
 * Forwards each lookup to its window's static ShowForm, adding the data folder or catalogues and
 * the message sink from the library object. Results pass through unchanged, so success is true for
 * the box-out table but -1 for the plate-and-nut lookup.
 */
#include "reaction/forms/controls/CheckPageLookups.h"

#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/lookup/DlgDBPlateNut.h"
#include "reaction/forms/lookup/frmHakonuki.h"

namespace tarvek::reaction::forms {

bool LibraryLookups::BoxOutDiameter(QWidget* parent, float& d1)
{
    return frmHakonuki::ShowForm(parent, lib_.DataPath(), lib_.Sink(), d1, false);
}

std::int16_t LibraryLookups::PlateNut(QWidget* parent, std::int16_t openType, const typSelectAncIndex& autoIndex,
                                      typSelectAncIndex& selIndex, double& plateU, double& plateT, double& plateC,
                                      double& nutD2, std::int16_t& setType)
{
    return DlgDBPlateNut::ShowForm(parent, lib_.PlateNutCatalogues(), lib_.Sink(), openType, autoIndex, selIndex,
                                   plateU, plateT, plateC, nutD2, setType);
}

} // namespace tarvek::reaction::forms

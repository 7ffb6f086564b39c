#pragma once
// What the "参考値" buttons of the check pages open: the box-out table in
// its reference mode and the plate-and-nut lookup. LibraryLookups opens the
// library's own windows; a test gives the pages a fake instead.

#include "reaction/engine/HanRecords.h"

#include <cstdint>

class QWidget;

namespace tarvek::reaction {
class clsHanryoku;
}

namespace tarvek::reaction::forms {

class CheckPageLookups {
public:
    virtual ~CheckPageLookups() = default;
    // The box-out table (frmHakonuki) in its reference mode: true when the
    // user took a diameter, which is then in d1 (mm).
    virtual bool BoxOutDiameter(QWidget* parent, float& d1) = 0;
    // The plate-and-nut lookup (DlgDBPlateNut) with openType 1 (bearing
    // page: the plate width only) or 2 (anchor-plate page): -1 when the user
    // took a row; selIndex and the five values are then written.
    virtual std::int16_t PlateNut(QWidget* parent, std::int16_t openType, const typSelectAncIndex& autoIndex,
                                  typSelectAncIndex& selIndex, double& plateU, double& plateT, double& plateC,
                                  double& nutD2, std::int16_t& setType) = 0;
};

// The library's windows: the box-out table of its data folder and the
// catalogues the main program gave it, with its message sink.
class LibraryLookups : public CheckPageLookups {
public:
    explicit LibraryLookups(clsHanryoku& lib) : lib_(lib) {}
    bool BoxOutDiameter(QWidget* parent, float& d1) override;
    std::int16_t PlateNut(QWidget* parent, std::int16_t openType, const typSelectAncIndex& autoIndex,
                          typSelectAncIndex& selIndex, double& plateU, double& plateT, double& plateC, double& nutD2,
                          std::int16_t& setType) override;

private:
    clsHanryoku& lib_;
};

} // namespace tarvek::reaction::forms

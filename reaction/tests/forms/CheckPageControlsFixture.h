/*
 * Gives page-control tests an engine library with known tables and a scripted answer to the lookup
 * windows, so that no window has to open. A test sets the fake's optional answers before the page
 * asks, lets the page act, and then reads the counters and the controls. An answer left empty
 * plays the user who closes the window without choosing.
 */
#pragma once
// A library for the page controls' tests: SI units, the SS400 allowables
// (σsa 140/210, τsa 80/120 N/mm2) and a rebar table of twelve sizes, and a
// fake of the "参考値" windows that answers as a test tells it.

#include "common/MessageSink.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/controls/CheckPageLookups.h"
#include "reaction/forms/controls/PageKit.h"
#include "reaction/tests/HanryokuStateAccess.h"

#include <array>
#include <memory>

namespace tarvek::reaction::forms::page_test {

inline std::unique_ptr<clsHanryoku> MakePageLibrary(MessageSink& sink)
{
    auto lib = std::make_unique<clsHanryoku>(sink);
    lib->SIunit(true);
    HanryokuState& s = MutableState(*lib);
    s.Tables.SteelAllowableSS400[0].SIValue1 = 140;
    s.Tables.SteelAllowableSS400[0].SIValue2 = 210;
    s.Tables.SteelAllowableSS400[1].SIValue1 = 80;
    s.Tables.SteelAllowableSS400[1].SIValue2 = 120;
    const std::array<const char*, 12> names{"D10", "D13", "D16", "D19", "D22", "D25",
                                            "D29", "D32", "D35", "D38", "D41", "D51"};
    // Cleared first, so the twelve rows below are the whole table and a row's position follows the
    // list of names.
    s.Tables.RebarTable.clear();
    for (const char* n : names) {
        RebarRow row;
        row.IsSelect = true;
        row.Yobikei = n;
        s.Tables.RebarTable.push_back(row);
    }
    return lib;
}

class FakeLookups : public CheckPageLookups {
public:
    bool BoxOutDiameter(QWidget*, float& d1) override
    {
        ++boxOutCalls;
        if (!boxOut)
            return false;
        d1 = *boxOut;
        return true;
    }
    std::int16_t PlateNut(QWidget*, std::int16_t openType, const typSelectAncIndex&, typSelectAncIndex& selIndex,
                          double& plateU, double& plateT, double& plateC, double& nutD2, std::int16_t& setType) override
    {
        // Recorded before the early return, so a test can check the open type even when the window
        // is cancelled.
        lastOpenType = openType;
        // A cancelled window returns 0 and leaves the output arguments as the page passed them; an
        // answered one returns -1.
        if (!plate)
            return 0;
        selIndex = picked;
        plateU = plate->u;
        plateT = plate->t;
        plateC = plate->c;
        nutD2 = plate->d2;
        setType = plate->setType;
        return -1;
    }

    struct Plate {
        double u = 0;
        double t = 0;
        double c = 0;
        double d2 = 0;
        std::int16_t setType = 0;
    };
    std::optional<float> boxOut;
    std::optional<Plate> plate;
    typSelectAncIndex picked{};
    int boxOutCalls = 0;
    std::int16_t lastOpenType = 0;
};

// Throws instead of returning null, so a misspelt control name ends the test with that name and
// not with a null dereference.
template <class T> T& Control(const QWidget& page, const char* name, int index = -1)
{
    T* found = FindControl<T>(page, QString::fromUtf8(name), index);
    if (!found)
        throw std::runtime_error(std::string("no control ") + name);
    return *found;
}

} // namespace tarvek::reaction::forms::page_test

#pragma once
// The anchor limits that the design-criteria files set, as the main program
// reads them back, and the anchor data of one request of the 3D
// slope-stability program over the DDE link.
//
// The member records typM0l, typM1l and typM2l are those of the criteria
// store (CriteriaTables.h), which keeps the values read from M_0.ini ..
// M_3.ini in the same layouts.

#include "anchorcalc/engine/CriteriaTables.h"

#include <array>
#include <cstdint>
#include <string>

namespace tarvek::anchor {

struct AncLimit {
    typM0l pusrM0;     // anchor inclination limits
    typM1l pusrM1;     // replacement option of the required anchor force
    typM2l pusrM2;     // anchor body length limits
    typM2l pusrM3;     // free length limits
    typM2l pusrKUSABI; // wedge type: always 1.0 .. 3.0
};

// The wedge-type limits are not read from a file.
inline typM2l KusabiLimits()
{
    typM2l l;
    l.sngLow = 1.0f;
    l.sngUpp = 3.0f;
    return l;
}

// Anchor data of one request of the 3D slope-stability program.
struct DividoDovaForDDE {
    std::string strKozai;          // method name as MT_MENAME
    std::string strSyubetu;        // tendon-type name; may be empty
    std::string strKikakuYobina;   // specification designation (TD_NAME)
    std::int16_t AncType = 0;      // anchor rank as bytTensType
    double AncAllLen = 0.0;        // total anchor length
    double AncFreeLen = 0.0;       // free length
    double AncFixLen = 0.0;        // anchor body length La (m)
    double HorzSpace = 0.0;        // horizontal spacing (m)
    double AncNeedPower = 0.0;     // required anchor force (SI)
    std::int16_t SEEEpower = 0;    // SEEE restraint option 0/1
    std::int16_t OPClenOption = 0; // OPC length option 0/1
    double SSLheisoku = 0.0;       // SSL closure value
    std::int16_t SSLtaigeoID = 0;  // kept by the main program only

    bool operator==(const DividoDovaForDDE&) const = default;
};

} // namespace tarvek::anchor

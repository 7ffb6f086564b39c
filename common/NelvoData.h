#pragma once
// The hand-over object of the crib-frame drawing program. The anchor library's
// force hand-over and the reaction-body library's result windows fill it; the
// main program owns it.

#include <array>
#include <string>

namespace tarvek {

class NelvoData {
public:
    virtual ~NelvoData() = default;
    // Tendon-material class name, specification name, inclination, drilling
    // diameter, design anchor force Td, and an empty text.
    virtual void SetAnchorTexts(const std::array<std::string, 6>& texts) = 0;
    // The slope gradient of the placement range the body is calculated for
    // ("1.50": 1 / tan of the range's angle).
    virtual void SetSlopeGradient(const std::string& text) { (void)text; }
};

} // namespace tarvek

#pragma once
// What the automatic-calculation window takes from other parts as values it
// can replace: the strata recognition with its check (tests give a fixed
// one).

#include "main/data/SectionData.h"
#include "main/section/engine/StrataRecognition.h"

#include <functional>

namespace tarvek::section {

// Recognises the strata of `section` and checks them (the soil classes too
// when asked).
using StrataChecker = std::function<StrataCheck(const SlopeSection& section, bool soilClasses)>;

// Recognition by the polygon library, the strata closed at the lower y bound
// of the display range.
StrataCheck StandardStrataCheck(const SlopeSection& section, bool soilClasses);

} // namespace tarvek::section

#pragma once
// The value pairs of the shape pages (a fixed value or a factor of the span)
// and the box-out diameters, each tied to its field of the condition set.

#include "main/layout/engine/LayoutConditionsSet.h"

#include <array>
#include <cstdint>

namespace tarvek::layout {

// A pair of a fixed value and a span-linked factor of one shape record.
struct ValuePair {
    const char* field;   // number fields <field>_0, <field>_1
    const char* options; // option buttons <options>_0, <options>_1
    int page;
    const char* caption;
    const char* factorUnit;
    double factorMax;
    PairEmptyRule rule; // field 0 left empty
    std::int16_t& (*mode)(LayoutConditionSet&);
    double& (*fixed)(LayoutConditionSet&);
    double& (*ratio)(LayoutConditionSet&);
};

extern const std::array<ValuePair, 18> kValuePairs;

// The box-out diameter of pages 2 to 5.
float& acBoxOut(LayoutConditionSet& s, int i);

} // namespace tarvek::layout

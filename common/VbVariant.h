#pragma once
// The Variant types a stored record may hold that have no C++ type of their
// own: Null, Boolean, Currency and Date. Each is kept as itself (a Boolean
// is not an Integer, a Date is not a Double), so a value read from a file
// is written back with the type it came with.

#include <cstdint>

namespace tarvek {

// Null: a Variant that holds "no valid data" (unlike an empty one).
struct VbNull {
    bool operator==(const VbNull&) const = default;
};

// Boolean: -1 True, 0 False (any other value is kept as read).
struct VbBoolean {
    std::int16_t Value = 0;
    bool operator==(const VbBoolean&) const = default;
};

// Currency: the amount times 10 000, exactly.
struct VbCurrency {
    std::int64_t Scaled = 0;
    bool operator==(const VbCurrency&) const = default;
};

// Date: the day number (days since 30 December 1899, the time as the fraction).
struct VbDate {
    double Serial = 0.0;
    bool operator==(const VbDate&) const = default;
};

} // namespace tarvek

#pragma once
// An element of a table read the way a VB array is read: an index outside the
// bounds is run-time error 9 naming the table, never a read past its end.

#include "common/VbError.h"

#include <cstddef>
#include <string>

namespace tarvek {

template <class C> decltype(auto) At(C& table, long index, const char* what)
{
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) {
        throw VbError(VbError::kSubscriptOutOfRange, std::string("Subscript out of range: ") + what);
    }
    return table[static_cast<std::size_t>(index)];
}

} // namespace tarvek

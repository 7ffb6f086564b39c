#pragma once
// Small unit-price records for the tests.

#include "estimate/engine/PriceInfo.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tarvek::estimate::test {

// The prices of one material and standard pair, each at its item number.
inline typPRICE_TANKA PriceRow(std::int16_t code, std::int16_t s1, std::int16_t s2,
                               std::initializer_list<std::pair<int, std::int32_t>> prices)
{
    typPRICE_TANKA t;
    t.intMtCode = code;
    t.intStddCode1 = s1;
    t.intStddCode2 = s2;
    for (const auto& [item, price] : prices)
        t.price(item) = price;
    return t;
}

// The same with the prices of items 1, 2, ... in order.
inline typPRICE_TANKA PriceRowFromItem1(std::int16_t code, std::int16_t s1, std::int16_t s2,
                                        std::vector<std::int32_t> prices)
{
    typPRICE_TANKA t;
    t.intMtCode = code;
    t.intStddCode1 = s1;
    t.intStddCode2 = s2;
    for (std::size_t i = 0; i < prices.size(); ++i)
        t.price(static_cast<int>(i) + 1) = prices[i];
    return t;
}

} // namespace tarvek::estimate::test

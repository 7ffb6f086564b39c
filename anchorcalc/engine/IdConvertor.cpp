/*
 * Keeps pairs in the order they were added and translates between a pair's 1-based position and
 * its value; the keys serve only to refuse duplicates.
 */
#include "anchorcalc/engine/IdConvertor.h"

#include "common/VbError.h"

namespace tarvek::anchor {

std::int16_t IdConvertor::ToOldId(std::int32_t n) const
{
    // Zero has to be refused here, because n - 1 would wrap round to the largest size_t.
    if (n < 1 || static_cast<std::size_t>(n) > pairs_.size())
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range");
    return pairs_[static_cast<std::size_t>(n) - 1].second;
}

std::int16_t IdConvertor::RevToOldId(std::int16_t v) const
{
    for (std::size_t i = 0; i < pairs_.size(); ++i)
        if (pairs_[i].second == v)
            return static_cast<std::int16_t>(i + 1);
    return 0;
}

void IdConvertor::AddId(std::int16_t key, std::int16_t value)
{
    for (const auto& p : pairs_)
        if (p.first == key)
            throw VbError(kKeyAlreadyAssociated, "This key is already associated with an element of this collection");
    // Keeps positions and sizes within 16 bits, which the casts in RevToOldId and Count rely on.
    if (pairs_.size() >= 32767)
        throw VbError(VbError::kOverflow, "Overflow");
    pairs_.emplace_back(key, value);
}

std::int16_t IdConvertor::Count() const
{
    return static_cast<std::int16_t>(pairs_.size());
}

} // namespace tarvek::anchor

#pragma once
// An ordered list of number pairs (key, value), used to turn the method
// numbers of the search-condition database into the method codes of the
// method table and back, and by the search-condition table as its row map
// (row number, method number).
//
// Lookups go by position, not by key: ToOldId(n) is the value of the n-th
// pair added. With the conditions form's pairs the position equals the
// method number for every method below 27 and for 28 to 30.

#include <cstdint>
#include <utility>
#include <vector>

namespace tarvek::anchor {

class IdConvertor {
public:
    // Runtime error number of a key added twice.
    static constexpr int kKeyAlreadyAssociated = 457;

    // The value of the pair at 1-based position n; VbError
    // kSubscriptOutOfRange outside 1..Count.
    std::int16_t ToOldId(std::int32_t n) const;
    // The 1-based position of the first pair whose value is v; 0 when none.
    std::int16_t RevToOldId(std::int16_t v) const;
    // Appends a pair; a key already present is VbError kKeyAlreadyAssociated
    // and leaves the list unchanged.
    void AddId(std::int16_t key, std::int16_t value);
    std::int16_t Count() const;

private:
    std::vector<std::pair<std::int16_t, std::int16_t>> pairs_;
};

} // namespace tarvek::anchor

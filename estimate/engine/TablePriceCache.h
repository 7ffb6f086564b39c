#pragma once
// The prices of the unit-price tables a silent estimate (WithItem 0) has
// formed, for the rest of the estimates of one driver. A table's price
// depends on the loaded rate and price data and on a handful of classes of
// the row (kind of works, work item, crew, machines, days, the row's tube
// type and diameter class ...), not on its lengths: the thousands of rows of
// a results window's patterns share a few dozen tables. The estimator writes
// those inputs into the key; a table whose inputs it cannot name is built
// every time.
//
// The cache is emptied whenever the cost data are marked not loaded (every
// new driver) or loaded again, so a table never outlives the data it was
// priced from.

#include "estimate/engine/EstimateMarkers.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <unordered_map>

namespace tarvek::estimate {

class TablePriceCache {
public:
    // The inputs of one table, as bytes. A key that does not fit is not
    // kept (Valid() false): its table is built as if never seen.
    class Key {
    public:
        template <class T> Key& operator<<(const T& value) noexcept
        {
            static_assert(std::is_trivially_copyable_v<T>);
            if (size_ + sizeof(T) > bytes_.size()) {
                valid_ = false;
                return *this;
            }
            std::memcpy(bytes_.data() + size_, &value, sizeof(T));
            size_ += sizeof(T);
            return *this;
        }
        bool Valid() const noexcept { return valid_; }
        bool operator==(const Key& other) const noexcept
        {
            return size_ == other.size_ && std::memcmp(bytes_.data(), other.bytes_.data(), size_) == 0;
        }
        // By words: the bytes past the size are zero.
        std::size_t Hash() const noexcept
        {
            std::uint64_t h = size_;
            for (std::size_t i = 0; i < size_; i += sizeof(std::uint64_t)) {
                std::uint64_t word;
                std::memcpy(&word, bytes_.data() + i, sizeof word);
                h = (h ^ word) * 0x9E3779B97F4A7C15ull;
                h ^= h >> 29;
            }
            return static_cast<std::size_t>(h);
        }

    private:
        std::array<unsigned char, 128> bytes_{};
        std::size_t size_ = 0;
        bool valid_ = true;
    };

    // What building the table left behind: its price and the scratch amounts
    // of the estimator (class amounts and detail amounts 0..50), which a hit
    // restores as the build would have left them.
    struct Entry {
        Yen price = kNoYen;
        std::array<Yen, 51> classAmounts{};
        std::array<Yen, 51> subAmounts{};
    };

    const Entry* Find(const Key& key) const
    {
        const auto found = entries_.find(key);
        return found != entries_.end() ? &found->second : nullptr;
    }
    void Keep(const Key& key, const Entry& entry)
    {
        if (key.Valid())
            entries_.insert_or_assign(key, entry);
    }
    void Clear() noexcept { entries_.clear(); }
    std::size_t Size() const noexcept { return entries_.size(); }

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept { return key.Hash(); }
    };
    std::unordered_map<Key, Entry, KeyHash> entries_;
};

} // namespace tarvek::estimate

#pragma once
// A hash map from an object's address to a small value, held in one flat
// table: the object manager keeps the drawing order and the index keeps the
// box of every entity this way. A node-based map allocates one node per
// entity and chases pointers when it grows; entering 100,000 entities one by
// one spent most of its time there, and freeing the nodes again when the
// drawing closed.
//
// Open addressing with linear probing, filled to four fifths before it
// grows (a table half empty held a large drawing's entries twice over in
// room never used); an erase shifts the entries after it
// back, so no slot is ever marked deleted and a look-up stops at the first
// empty slot. The null address is not a key (it marks an empty slot).
// Adding or erasing may move every entry: pointers from Find stay valid only
// until the next change.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tarvek::cad {

template <class K, class V> class PointerMap {
public:
    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }

    // Room for n entries without growing.
    void reserve(std::size_t n)
    {
        std::size_t capacity = slots_.empty() ? 16 : slots_.size();
        while (Full(n, capacity))
            capacity *= 2;
        if (capacity != slots_.size())
            Rehash(capacity);
    }

    void clear() noexcept
    {
        slots_.clear();
        slots_.shrink_to_fit();
        size_ = 0;
    }

    V* find(const K* key) noexcept
    {
        if (slots_.empty())
            return nullptr;
        for (std::size_t i = Home(key);; i = (i + 1) & Mask()) {
            Slot& s = slots_[i];
            if (s.key == key)
                return &s.value;
            if (s.key == nullptr)
                return nullptr;
        }
    }
    const V* find(const K* key) const noexcept { return const_cast<PointerMap*>(this)->find(key); }
    bool contains(const K* key) const noexcept { return find(key) != nullptr; }

    // Asks for the slot where the search for key starts to be brought into
    // the cache, for a look-up that follows work of the caller's own: the
    // slots of a large table lie far apart, and each first touch misses.
    void prefetch(const K* key) const noexcept
    {
        if (!slots_.empty())
            __builtin_prefetch(&slots_[Home(key)], 1);
    }

    // As std::map::at: std::out_of_range for a key not held.
    const V& at(const K* key) const
    {
        if (const V* v = find(key))
            return *v;
        throw std::out_of_range("PointerMap::at");
    }

    // The value of key, made from value when the key is new; whether it was.
    std::pair<V*, bool> try_emplace(const K* key, const V& value)
    {
        if (slots_.empty() || Full(size_ + 1, slots_.size()))
            Rehash(slots_.empty() ? 16 : slots_.size() * 2);
        for (std::size_t i = Home(key);; i = (i + 1) & Mask()) {
            Slot& s = slots_[i];
            if (s.key == key)
                return {&s.value, false};
            if (s.key == nullptr) {
                s.key = key;
                s.value = value;
                ++size_;
                return {&s.value, true};
            }
        }
    }

    bool erase(const K* key) noexcept
    {
        if (slots_.empty())
            return false;
        std::size_t i = Home(key);
        while (slots_[i].key != key) {
            if (slots_[i].key == nullptr)
                return false;
            i = (i + 1) & Mask();
        }
        // Backward shift: an entry after the hole moves into it when its
        // home does not lie between the hole and itself, so that every entry
        // stays reachable from its home without a gap.
        std::size_t hole = i;
        for (std::size_t j = (hole + 1) & Mask(); slots_[j].key != nullptr; j = (j + 1) & Mask()) {
            const std::size_t home = Home(slots_[j].key);
            const bool stays = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
            if (!stays) {
                slots_[hole] = std::move(slots_[j]);
                hole = j;
            }
        }
        slots_[hole] = Slot{};
        --size_;
        return true;
    }

    // Calls f(key, value) for every entry, in no particular order.
    template <class F> void for_each(F&& f)
    {
        for (Slot& s : slots_)
            if (s.key != nullptr)
                f(s.key, s.value);
    }
    template <class F> void for_each(F&& f) const
    {
        for (const Slot& s : slots_)
            if (s.key != nullptr)
                f(s.key, s.value);
    }

private:
    struct Slot {
        const K* key = nullptr;
        V value{};
    };

    // Beyond four fifths of the slots taken, or with no slot left empty.
    static bool Full(std::size_t n, std::size_t capacity) noexcept { return n * 5 > capacity * 4 || n >= capacity; }
    std::size_t Mask() const noexcept { return slots_.size() - 1; }
    // Objects made one after another lie one after another in memory, and
    // are looked up in that order: within 16 MB their slots follow their
    // addresses, so that entering a drawing walks the table instead of
    // missing the cache at every entity. Each 16 MB of addresses starts at
    // a place of its own (Fibonacci hashing of the higher bits), so that
    // distant objects do not pile up on the same slots.
    std::size_t Home(const K* key) const noexcept
    {
        const auto a = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        const std::uint64_t start = ((a >> 24) * 0x9E3779B97F4A7C15ULL) >> 32;
        return static_cast<std::size_t>((a >> 4) + start) & Mask();
    }

    void Rehash(std::size_t capacity)
    {
        std::vector<Slot> old(capacity);
        old.swap(slots_);
        for (Slot& s : old) {
            if (s.key == nullptr)
                continue;
            std::size_t i = Home(s.key);
            while (slots_[i].key != nullptr)
                i = (i + 1) & Mask();
            slots_[i] = std::move(s);
        }
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

} // namespace tarvek::cad

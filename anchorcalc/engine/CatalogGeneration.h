#pragma once
// Change counter of the anchor catalogues inside this program.
//
// The catalogue access objects (basDB_TMST::TmstDb, basDB_TENDON::TendonDb)
// bump it after every row they write or delete, a save across several files
// (SaveCatalogFiles) once after its commit; CatalogCache remembers the
// value it loaded at and reloads when the value has moved on. One counter is
// shared by everything that works on the same catalogue folder; the library
// object owns it.

#include <cstdint>

namespace tarvek::anchor {

class CatalogGeneration {
public:
    std::uint64_t value() const noexcept { return value_; }
    void bump() noexcept { ++value_; }

private:
    std::uint64_t value_ = 0;
};

} // namespace tarvek::anchor

#pragma once
// An ISO 10303-21 exchange structure read strictly: the header of an SXF
// file (SxfHeader.h) and the DATA section's entity instances, simple or
// complex, with their parameters typed. It is the first layer of the AP202
// (.p21) reader and the check that a written .p21 is a valid exchange
// structure: every instance well formed, every number once, every reference
// naming an instance the file holds.
//
// The store is flat, for a file of a hundred thousand features holds some
// two million instances: every value of the file sits in one vector, a
// list's items and an entity's parameters as a run of it, entity and
// enumeration names once each in a table, strings in one buffer. Nothing is
// allocated per value.

#include "platform/sxf/SxfDocument.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::sxf {

inline constexpr std::uint32_t kMaxStepCount = (1U << 24) - 1; // values of a list, bytes of a string

// Division by a fixed number, exact where it divides, by multiplication: a
// table kept by the numbers' step asks a million times whether a number
// is a multiple of the step and which. An odd divisor has an inverse
// modulo 2^64; a number is its multiple exactly when the product with the
// inverse is at most the largest quotient, and that product is then the
// quotient.
class ExactDivisor {
public:
    ExactDivisor() = default;
    explicit ExactDivisor(std::uint64_t d)
    {
        while (d > 1 && d % 2 == 0) {
            d /= 2;
            ++shift_;
        }
        std::uint64_t inv = d; // right to 3 bits for any odd d; each step doubles them
        for (int i = 0; i < 5; ++i) {
            inv *= 2 - d * inv;
        }
        inverse_ = inv;
        limit_ = ~std::uint64_t{0} / d;
    }
    // n / d in q where d divides n; false where it does not.
    bool divide(std::uint64_t n, std::uint64_t& q) const
    {
        if ((n & ((std::uint64_t{1} << shift_) - 1)) != 0) {
            return false;
        }
        q = (n >> shift_) * inverse_;
        return q <= limit_;
    }

private:
    unsigned shift_ = 0;
    std::uint64_t inverse_ = 1;
    std::uint64_t limit_ = ~std::uint64_t{0};
};

// A number kept on a four-byte boundary, so that a value is twelve bytes:
// a large drawing holds millions of values, and each page of them is fresh
// memory a load faults in.
using StepInteger [[gnu::aligned(4)]] = std::int64_t;
using StepReal [[gnu::aligned(4)]] = double;

struct StepValue {
    enum class Kind : std::uint8_t { Unset, Derived, Integer, Real, String, Enumeration, Reference, List, Typed };
    // A list's items or a typed value's one parameter: `count` values of
    // StepFile::values from `first` (a typed value's name is
    // StepFile::names[type]). A string: `count` bytes of StepFile::chars
    // from `first`. An enumeration's name: StepFile::names[first]. A
    // reference: the instance it names is StepFile::instances[first]
    // (StepFile::referenced), its number that instance's id. The count
    // shares a word with the kind; the places share the number's.
    Kind kind : 8 = Kind::Unset;
    std::uint32_t count : 24 = 0;
    union {
        StepInteger integer = 0; // an integer
        StepReal real;
        struct {
            std::uint32_t first;
            std::uint32_t type;
        };
    };
};

// One entity of an instance: its name and parameters.
struct StepEntity {
    std::uint32_t name = 0; // StepFile::names[name]
    std::uint32_t firstParam = 0;
    std::uint32_t paramCount = 0;
};

struct StepInstance {
    std::int64_t id = 0;
    int line = 0;
    bool complex = false; // written #n=(A(…)B(…)…);
    std::uint32_t firstEntity = 0;
    std::uint32_t entityCount = 0; // one for a simple instance
};

struct StepFile {
    SxfHeader header;
    std::vector<StepInstance> instances; // in file order
    // The instances' entities in the same order, each instance's a run
    // from its firstEntity: a walk over every entity of the file need not
    // go through the instances.
    std::vector<StepEntity> entityStore;
    std::vector<StepValue> values;
    std::vector<std::string> names; // entity, enumeration and type names, once each
    std::string chars;              // the strings' UTF-8 bytes

    std::span<const StepEntity> entities(const StepInstance& inst) const
    {
        return {entityStore.data() + inst.firstEntity, inst.entityCount};
    }
    std::span<const StepValue> params(const StepEntity& e) const
    {
        return {values.data() + e.firstParam, e.paramCount};
    }
    std::string_view name(const StepEntity& e) const { return names[e.name]; }
    // A list's items, a typed value's one parameter; nothing for others.
    std::span<const StepValue> items(const StepValue& v) const
    {
        return v.kind == StepValue::Kind::List || v.kind == StepValue::Kind::Typed
                   ? std::span<const StepValue>(values.data() + v.first, v.count)
                   : std::span<const StepValue>();
    }
    // A string's text, an enumeration's or a typed value's name.
    std::string_view text(const StepValue& v) const
    {
        if (v.kind == StepValue::Kind::String) {
            return std::string_view(chars).substr(v.first, v.count);
        }
        if (v.kind == StepValue::Kind::Enumeration) {
            return names[v.first];
        }
        if (v.kind == StepValue::Kind::Typed) {
            return names[v.type];
        }
        return {};
    }

    // The instance a reference of a file read names.
    const StepInstance& referenced(const StepValue& v) const { return instances[v.first]; }

    // Whether an instance of this number is in the file.
    bool contains(std::int64_t id) const { return find(id) != nullptr; }
    // The instance a reference names (it always exists in a file read);
    // throws std::out_of_range for a number the file does not hold.
    const StepInstance& at(std::int64_t id) const
    {
        const StepInstance* inst = find(id);
        if (inst == nullptr) {
            missing(id);
        }
        return *inst;
    }
    const StepInstance* find(std::int64_t id) const
    {
        if (!sparse.empty()) {
            return findSparse(id);
        }
        std::uint64_t k = 0;
        if (id <= 0 || !denseStep.divide(static_cast<std::uint64_t>(id), k)) {
            return nullptr;
        }
        return k < dense.size() && dense[k] != kNoInstance ? &instances[dense[k]] : nullptr;
    }
    // Its place in `instances`.
    std::size_t indexOf(const StepInstance& inst) const { return static_cast<std::size_t>(&inst - instances.data()); }
    // How many instances hold an entity of this name, complex ones included.
    std::size_t count(std::string_view entity) const;

    // Instance numbers to places: dense (a table by number over the
    // numbers' step) where the numbers are small, as every SXF writer's
    // are, else sorted pairs.
    static constexpr std::uint32_t kNoInstance = 0xFFFFFFFFU;
    std::vector<std::uint32_t> dense;
    ExactDivisor denseStep;
    std::vector<std::pair<std::int64_t, std::uint32_t>> sparse;
    const StepInstance* findSparse(std::int64_t id) const;
    [[noreturn]] static void missing(std::int64_t id);
};

// Throws VbError (321) naming the file, the line and what is wrong.
StepFile readStepFile(std::string_view bytes, std::string_view fileName);

// The file at `path` read as readStepFile reads its bytes, with the same
// result or the same refusal, but a block at a time: a file of a hundred
// megabytes is never held whole. A file that cannot be read is the VbError
// of readFileBytes (common/FileError.h), whatever its bytes hold.
StepFile loadStepFile(const std::filesystem::path& path, std::string_view fileName);

} // namespace tarvek::sxf

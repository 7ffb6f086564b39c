#include "reaction/engine/HanOldRecords.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <type_traits>

// Every record layout field by field, compared with the listing kept in
// tests/data/HanRecordLayouts.txt. The listing was written from the layouts as
// they were first declared one by one, so any reshaping of the declarations
// that moves, renames, retypes, drops or adds a field of any layout shows here
// line by line. Setting TARVEK_WRITE_HAN_LAYOUTS to a file name writes the
// current listing there instead of comparing.

namespace tarvek::reaction {
namespace han_layout_listing {

template <class T> const char* TypeName()
{
    if constexpr (std::is_same_v<T, std::int16_t>)
        return "Integer";
    else if constexpr (std::is_same_v<T, float>)
        return "Single";
    else if constexpr (std::is_same_v<T, double>)
        return "Double";
    else if constexpr (std::is_same_v<T, std::string>)
        return "String";
    else {
        static_assert(std::is_same_v<T, HanVariant>);
        return "Variant";
    }
}

// One line per visited element: name, type, offset in the stored record
// (16-bit fields on 2-byte boundaries, everything else on 4) and offset of
// the member in the C++ record, which pins the declaration order as well.
template <class R> std::string Listing(const char* title, const R& rec)
{
    std::ostringstream out;
    std::size_t stored = 0;
    std::size_t count = 0;
    const auto* base = reinterpret_cast<const char*>(&rec);
    forEachField(rec, [&](const char* name, const auto& field) {
        using T = std::remove_cvref_t<decltype(field)>;
        std::size_t size = 4;
        std::size_t align = 4;
        if constexpr (std::is_same_v<T, std::int16_t>) {
            size = 2;
            align = 2;
        } else if constexpr (std::is_same_v<T, double>) {
            size = 8;
        } else if constexpr (std::is_same_v<T, HanVariant>) {
            size = 16;
        }
        stored = (stored + align - 1) / align * align;
        out << name << ' ' << TypeName<T>() << ' ' << stored << ' ' << (reinterpret_cast<const char*>(&field) - base)
            << '\n';
        stored += size;
        ++count;
    });
    std::ostringstream head;
    head << "== " << title << " elements " << count << " stored " << (stored + 3) / 4 * 4 << " sizeof " << sizeof(R)
         << '\n';
    return head.str() + out.str();
}

std::string AllListings()
{
    return Listing("typHanInf", typHanInf{}) + Listing("typHan2Inf", typHan2Inf{}) +
           Listing("typSelectAncIndex", typSelectAncIndex{}) + Listing("typOLD901HanInf", typOLD901HanInf{}) +
           Listing("typOLD803HanInf", typOLD803HanInf{}) + Listing("typOLD702HanInf", typOLD702HanInf{}) +
           Listing("typOLD603HanInf", typOLD603HanInf{}) + Listing("typOLD401HanInf", typOLD401HanInf{}) +
           Listing("typOLD303HanInf", typOLD303HanInf{}) + Listing("typOLD2HanInf", typOLD2HanInf{}) +
           Listing("typOLDHanInf", typOLDHanInf{}) + Listing("typOLD1401Han2Inf", typOLD1401Han2Inf{}) +
           Listing("typOLD1304Han2Inf", typOLD1304Han2Inf{}) + Listing("typOLD1102Han2Inf", typOLD1102Han2Inf{});
}

TEST(HanRecordLayouts, EveryLayoutMatchesTheKeptListing)
{
    const std::string actual = AllListings();
    if (const char* target = std::getenv("TARVEK_WRITE_HAN_LAYOUTS")) {
        std::ofstream(target, std::ios::binary) << actual;
        GTEST_SKIP() << "listing written to " << target;
    }
    std::ifstream in(std::string(TARVEK_SOURCE_DIR) + "/reaction/tests/data/HanRecordLayouts.txt", std::ios::binary);
    ASSERT_TRUE(in) << "listing file missing";
    std::stringstream expected;
    expected << in.rdbuf();

    std::istringstream want(expected.str());
    std::istringstream got(actual);
    std::string wantLine;
    std::string gotLine;
    int line = 0;
    while (true) {
        const bool moreWant = static_cast<bool>(std::getline(want, wantLine));
        const bool moreGot = static_cast<bool>(std::getline(got, gotLine));
        ++line;
        if (!moreWant && !moreGot)
            break;
        ASSERT_EQ(moreWant ? wantLine : "<end>", moreGot ? gotLine : "<end>") << "first difference at line " << line;
    }
}

} // namespace han_layout_listing
} // namespace tarvek::reaction

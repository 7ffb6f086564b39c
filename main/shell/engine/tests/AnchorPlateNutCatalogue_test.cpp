// The anchor catalogues handed to the plate-and-nut lookup: the factory
// catalogues read whole (a strand method with its standards, its plate names
// and tendons with plate dimensions), and a folder without them named in the
// reason.

#include "main/shell/engine/AnchorPlateNutCatalogue.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace tarvek::shell::plate_nut_catalogue_test {
namespace {

namespace fs = std::filesystem;

TEST(AnchorPlateNutCatalogue, ReadsTheFactoryCataloguesWhole)
{
    AnchorPlateNutCatalogue source(fs::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova" / "AncDB00");
    std::string error;
    const auto c = source.Read(error);
    ASSERT_TRUE(c) << error;
    EXPECT_TRUE(error.empty());
    const auto kind = std::find_if(c->Methods.begin(), c->Methods.end(),
                                   [](const reaction::PlateNutMethodRow& r) { return r.MeCode == 0 && !r.Deleted; });
    ASSERT_NE(kind, c->Methods.end());
    const auto method = std::find_if(c->Methods.begin(), c->Methods.end(), [&](const reaction::PlateNutMethodRow& r) {
        return r.Code == kind->Code && r.MeCode != 0 && !r.Standards.empty();
    });
    ASSERT_NE(method, c->Methods.end());
    EXPECT_TRUE(std::any_of(c->Names.begin(), c->Names.end(), [&](const reaction::PlateNutNameRow& n) {
        return n.Code == method->Code && n.MeCode == method->MeCode && !n.Plates[0].empty();
    }));
    EXPECT_TRUE(std::any_of(c->Tendons.begin(), c->Tendons.end(), [&](const reaction::PlateNutTendonRow& t) {
        return t.Code == method->Code && t.MeCode == method->MeCode && t.Variants[0].PlateWidth > 0;
    }));
}

TEST(AnchorPlateNutCatalogue, AFolderWithoutTheCataloguesIsNamedInTheReason)
{
    test_support::ScratchDir empty;
    AnchorPlateNutCatalogue source(empty.path());
    std::string error;
    EXPECT_FALSE(source.Read(error));
    EXPECT_NE(error.find("dbTMST"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_empty(empty.path())); // reading creates no catalogue
}

} // namespace
} // namespace tarvek::shell::plate_nut_catalogue_test

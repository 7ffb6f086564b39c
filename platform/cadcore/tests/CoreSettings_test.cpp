/*
 * Checks the settings that each document carries for itself: the defaults of a new one, the
 * divisor used for DXF units, and the version code worked out from a version text. Settings are
 * plain values, so a load can change its own, compare them with a saved copy and put groups of
 * them back. A refused divisor throws and leaves the old one in force.
 */
#include "platform/cadcore/CadError.h"
#include "platform/cadcore/CoreSettings.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using tarvek::cad::CadError;
using tarvek::cad::CoreSettings;

TEST(CoreSettingsTest, NewDocumentWritesMetresAndTheCurrentVersion)
{
    const CoreSettings s;
    EXPECT_EQ(s.dxf_mm_m(), 1000.0);
    EXPECT_EQ(s.current_version_use_for_ocx, 600);
    EXPECT_EQ(s.dimensions.defTextFont, "ＭＳ ゴシック");
    EXPECT_EQ(s.dimensions.defTextAUnit, 0);
}

// A DXF load sets the divisor to 1 and leaves it there: that is one
// document's business, the next drawing still writes metres.
TEST(CoreSettingsTest, UnitDivisorBelongsToOneDocument)
{
    CoreSettings loaded;
    const CoreSettings other;
    loaded.set_dxf_mm_m(1.0);
    EXPECT_EQ(loaded.dxf_mm_m(), 1.0);
    EXPECT_EQ(other.dxf_mm_m(), 1000.0);
    EXPECT_EQ(CoreSettings().dxf_mm_m(), 1000.0);
    EXPECT_NE(loaded, other);
}

TEST(CoreSettingsTest, UnitDivisorMustBeAPositiveNumber)
{
    CoreSettings s;
    EXPECT_THROW(s.set_dxf_mm_m(0.0), CadError);
    EXPECT_THROW(s.set_dxf_mm_m(-1000.0), CadError);
    try {
        // NaN fails every comparison, so a test like "value <= 0" alone would let it through. It
        // is reported with a kind of its own.
        s.set_dxf_mm_m(std::numeric_limits<double>::quiet_NaN());
        FAIL() << "NaN taken";
    } catch (const CadError& e) {
        EXPECT_EQ(e.kind(), CadError::Kind::NonFinite);
    }
    EXPECT_EQ(s.dxf_mm_m(), 1000.0);
}

TEST(CoreSettingsTest, DefaultsChangedForALoadComeBackFromACopy)
{
    CoreSettings s;
    const CoreSettings saved = s;
    s.marks.defMarkLengthArrow = 4.2;
    s.dimensions.defTextAUnit = 1;
    s.dimensions.defSubBlk = 0.625;
    EXPECT_NE(s, saved);
    // Only these two groups were changed, so copying them back makes the whole equal again.
    s.marks = saved.marks;
    s.dimensions = saved.dimensions;
    EXPECT_EQ(s, saved);
}

TEST(CoreSettingsTest, VersionCodeOfAVersionText)
{
    struct Row {
        const char* text;
        int code;
    };
    // "DROVA5 ver" is ten characters long, so the number starts at position 10, counted from 0. It
    // is multiplied by 100 and rounded, since cutting would turn 1.15 into 114. An empty text is a
    // case of its own and gives 100, and a value too large for an int gives the largest int.
    const std::vector<Row> rows = {
        {"", 100},
        {"DROVA5 ver6.00 DATE 2015/10/01", 600},
        {"DROVA5 ver1.04 DATE 1998/03/17", 104},
        {"DROVA5 ver5.00", 500},
        // 5.01 * 100 is 500.99999999999994
        {"DROVA5 ver5.01", 501},
        // 1.15 * 100 is 114.99999999999999
        {"DROVA5 ver1.15", 115},
        {"DROVA5 ver2.45", 245},
        {"DROVA5 ver2.50", 250},
        // only four characters: "1.00", then "0.11"
        {"DROVA5 ver1.005", 100},
        {"DROVA5 ver0.115", 11},
        // nothing at position 10, or no number there
        {"DROVA5", 0},
        {"DROVA5 verX.00", 0},
        // the longest leading number: "3 ve"
        {"DROVA5 ver3 ver", 300},
        {"DROVA5 ver9e99", 2147483647},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(CoreSettings::VersionCodeFromText(r.text), r.code);
    }
}

TEST(CoreSettingsTest, EntityVersionFromTheHostsText)
{
    CoreSettings s;
    s.SetEntityVersionText("DROVA5 ver1.04 DATE 1998/03/17");
    EXPECT_EQ(s.current_version_use_for_ocx, 104);
}

} // namespace

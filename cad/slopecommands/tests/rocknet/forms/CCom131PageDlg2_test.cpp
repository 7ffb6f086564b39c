// The accessory page as a window: what each mode shows, the lists filled
// from the parts folder, placement's one enabled kind and the owner's
// rebuild, settings mode writing one pattern of the tables it was given.

#include "cad/slopecommands/forms/rocknet/CCom131PageDlg2.h"

#include "cad/slopecommands/engine/rocknet/CCom130Setting.h"

#include "testsupport/ScratchDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace tarvek::cad::slope {
namespace {

// Collects a list's texts in order, so one comparison covers content, order and number of entries.
QStringList accessoryPageItems(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Supplies a library whose data folder lies in a scratch directory. The paths are built from one
// another and must stay declared in this order. The counter records how often the page asks its
// owner to rebuild.
class CCom131PageDlg2Test : public ::testing::Test {
protected:
    CCom131PageDlg2Test()
    {
        library.dataFolder = [this] { return data; };
        std::filesystem::create_directories(folder);
        // The file name alone matters to the lists, so one letter is enough as content. The part
        // after "#" becomes the specification.
        for (const char* name : {"クロスクリップ#φ12.dcp", "クロスクリップ#φ14.dcp", "グリップ#A.dcp", "支柱.dcp"})
            scratch.put(folder.lexically_relative(scratch.path()) / name, "x");
    }

    ::tarvek::test_support::ScratchDir scratch;
    std::filesystem::path data = scratch.path() / "data";
    std::filesystem::path folder = data / "DROVA5" / "RocknetParts";
    RocknetLibrary library;
    QWidget owner;
    int rebuilds = 0;
};

TEST_F(CCom131PageDlg2Test, PlacementOpensOnKindZeroWithUpAndMediumButLargeTurnbuckles)
{
    CCom131PageDlg2 page(library);
    // The owner is set before the opening, because the opening itself already asks for a rebuild.
    page.SetOwner(&owner, [this] { ++rebuilds; });
    page.OnInitDialog();
    EXPECT_TRUE(page.KindRadio(0)->isChecked());
    // isHidden is used because the page is never shown: isVisible would be false for every child,
    // whether hidden on purpose or not.
    EXPECT_FALSE(page.DirectionHeading()->isHidden());
    for (int k = 0; k < kRocknetPartKinds; ++k) {
        EXPECT_FALSE(page.KindRadio(k)->isHidden()) << k;
        EXPECT_TRUE(page.KindCheck(k)->isHidden()) << k;
        EXPECT_EQ(page.DirectionBox(k)->currentText(), QStringLiteral("↑")) << k;
        EXPECT_EQ(page.SizeBox(k)->currentText(), k == 8 ? QStringLiteral("大") : QStringLiteral("中")) << k;
        EXPECT_EQ(page.SpecBox(k)->isEnabled(), k == 0) << k;
    }
    EXPECT_EQ(page.KindRadio(3)->text(), QStringLiteral("グリップ（主・吊）"));
    EXPECT_EQ(accessoryPageItems(page.DirectionBox(0)), (QStringList{"↑", "→", "←"}));
    EXPECT_EQ(accessoryPageItems(page.SizeBox(0)), (QStringList{"大", "中", "小"}));
    // Kinds 0 to 2 read the same clip files, so each lists both diameters.
    for (int k : {0, 1, 2})
        EXPECT_EQ(accessoryPageItems(page.SpecBox(k)), (QStringList{"φ12", "φ14"})) << k;
    EXPECT_EQ(accessoryPageItems(page.SpecBox(4)), (QStringList{"A"}));
    // A file name without "#" is listed as "-", while kind 5, with no file at all, gets an empty
    // list.
    EXPECT_EQ(accessoryPageItems(page.SpecBox(7)), (QStringList{"-"}));
    EXPECT_TRUE(accessoryPageItems(page.SpecBox(5)).isEmpty());
    EXPECT_GE(rebuilds, 1) << "the owner builds its first element";
}

TEST_F(CCom131PageDlg2Test, ChoosingTheAuxiliaryGripEnablesOnlyItsListsAndRebuilds)
{
    CCom131PageDlg2 page(library);
    page.SetOwner(&owner, [this] { ++rebuilds; });
    page.OnInitDialog();
    // The opening has already rebuilt, so calls are counted from here.
    const int before = rebuilds;
    page.KindRadio(4)->click();
    EXPECT_GT(rebuilds, before);
    for (int k = 0; k < kRocknetPartKinds; ++k) {
        EXPECT_EQ(page.SpecBox(k)->isEnabled(), k == 4) << k;
        EXPECT_EQ(page.SizeBox(k)->isEnabled(), k == 4) << k;
        EXPECT_EQ(page.DirectionBox(k)->isEnabled(), k == 4) << k;
    }
    EXPECT_EQ(page.GetKind(), 4);
    const int beforeList = rebuilds;
    page.DirectionBox(4)->setCurrentIndex(1);
    page.SizeBox(4)->setCurrentIndex(2);
    EXPECT_EQ(rebuilds, beforeList + 2) << "each list change rebuilds";
    std::string spec;
    page.GetSpecName(spec);
    EXPECT_EQ(spec, "A");
    EXPECT_EQ(page.GetSpecIndex(), 0);
    // The second direction, "→", is three quarters of a turn in radians: 3 x 1.570796327 =
    // 4.712388981. The third size, "小", gives the factor 0.5.
    EXPECT_DOUBLE_EQ(page.GetAngle(), 4.712388981);
    EXPECT_DOUBLE_EQ(page.GetSizeFactor(), 0.5);
}

TEST_F(CCom131PageDlg2Test, SettingsModeWritesThePostsSizeForTheOwnersPatternOnly)
{
    CCom130Setting setting(library);
    setting.SetPatternID(1, 1); // pattern 4
    // The page edits this copy, so the library's own tables can be compared with the defaults at
    // the end.
    RocknetTables edited = library.tables;
    CCom131PageDlg2 page(library);
    // Mode, pattern source and tables come before OnInitDialog, which reads them to decide what to
    // show and which pattern's values to load.
    page.SetMode(kAccessoryPageSettingsMode);
    page.SetPatternSource(&setting);
    page.SetTables(&edited);
    page.SetOwner(&owner, [this] { ++rebuilds; });
    page.OnInitDialog();
    EXPECT_EQ(page.GetPatternNo(), 4);
    EXPECT_TRUE(page.DirectionHeading()->isHidden());
    for (int k = 0; k < kRocknetPartKinds; ++k) {
        EXPECT_TRUE(page.KindRadio(k)->isHidden()) << k;
        EXPECT_FALSE(page.KindCheck(k)->isHidden()) << k;
        EXPECT_TRUE(page.DirectionBox(k)->isHidden()) << k;
        EXPECT_TRUE(page.KindCheck(k)->isChecked()) << "a pocket type draws every part";
        EXPECT_TRUE(page.SpecBox(k)->isEnabled()) << k;
    }
    EXPECT_EQ(page.SizeBox(7)->currentText(), QStringLiteral("中"));
    page.SizeBox(7)->setCurrentIndex(2);
    page.KindCheck(8)->setChecked(false);
    EXPECT_EQ(rebuilds, 0) << "settings mode asks no owner";
    page.SaveSettings();
    // The expected tables are the defaults with two cells changed, indexed by pattern and then
    // kind: the post (7) set to size 2 and kind 8 switched off in pattern 4. Comparing whole
    // tables also proves that the other patterns were not touched.
    RocknetTables expected = RocknetDefaultTables();
    expected.buhinSize[4][7] = 2;
    expected.buhinOn[4][8] = 0;
    EXPECT_EQ(edited, expected);
    EXPECT_EQ(library.tables, RocknetDefaultTables());
}

} // namespace
} // namespace tarvek::cad::slope

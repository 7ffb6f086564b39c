// The combo box of current cost-data files: the names of the folder's
// current files, the given one selected, or nothing.

#include "estimate/forms/FileCombo.h"

#include "estimate/engine/PriceFile.h"
#include "testsupport/ScratchDir.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace tarvek::estimate::forms {
namespace {

// Runs the combo filler and the two quiet selectors on bare combo boxes, with no window around
// them. One test fills its box from a scratch folder it stocks itself; the other starts from items
// added by hand and counts the index signal. Names match whatever their case, and a name that is
// not listed leaves index -1.
TEST(FileCombo, ListsTheCurrentFilesAndSelectsTheGivenOne)
{
    test_support::ScratchDir dir;
    typPRICEINFO info;
    info.usrAnc.append({1, "製品1", "製品1"});
    dir.put("Tanka.t140", FormatPriceFile({}, info));
    dir.put("Other.t140", FormatPriceFile({}, info));
    dir.put("Notes.txt", "not a price file");
    RodoFileList list{.bytKind = 0, .intCount = 0, .strName = {}};
    QComboBox combo;
    combo.addItem(QStringLiteral("stale"));

    FillFileCombo(dir.path(), list, combo, "tanka.T140");
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Other.t140"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("Tanka.t140"));

    // List and combo are reused, so a count of 2 again shows that a refill replaces the earlier
    // items.
    FillFileCombo(dir.path(), list, combo, "Missing.t140");
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.currentIndex(), -1);

    FillFileCombo(dir / "none", list, combo, "Tanka.t140");
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.currentIndex(), -1);
}

TEST(FileCombo, GoesBackToAFileIgnoringCaseWithoutTellingAnyone)
{
    QComboBox combo;
    combo.addItems({QStringLiteral("Other.t140"), QStringLiteral("Tanka.t140")});
    // Placed before the signal is connected, so the counter sees just the three quiet selections
    // below.
    combo.setCurrentIndex(0);
    int told = 0;
    QObject::connect(&combo, &QComboBox::currentIndexChanged, [&told](int) { ++told; });

    SelectFileQuietly(combo, "TANKA.t140");
    EXPECT_EQ(combo.currentIndex(), 1);
    SelectFileQuietly(combo, "Gone.t140");
    EXPECT_EQ(combo.currentIndex(), -1);
    SelectComboQuietly(combo, 0);
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(told, 0);
}

} // namespace
} // namespace tarvek::estimate::forms

// The virtual beam width model choice and the plate check.

#include "anchorcalc/engine/AncRecords.h"
#include "anchorcalc/forms/frmHosokuSakukou.h"
#include "main/shell/AnchorSession.h"
#include "main/shell/forms/DlgSelectPlate.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/forms/calc/frmH4.h"

#include "ShellDialogsTestSupport.h"
#include "testsupport/ScratchDir.h"
#include "testsupport/TestPaths.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tarvek::shell {
namespace {

using namespace dialog_test;
using reaction::forms::frmH4;
using reaction::forms::kVirtualBeamModels;
using reaction::forms::VirtualBeamModelPicture;

// The top-left pixel of every model picture is white paper. Clear, it
// stays white; isVeiledPicture, the grey 192 covers it at 155/255:
// 255 * 100/255 + 192 * 155/255 = 216.7.
bool isVeiledPicture(const QImage& shown)
{
    // The range leaves room for rounding around 216.7 and keeps out both white (255) and the bare
    // grey (192). Red is enough, since white and grey have equal channels.
    const QColor corner = shown.pixelColor(1, 1);
    return corner.red() >= 215 && corner.red() <= 218;
}

bool isClearPicture(const QImage& shown)
{
    return shown.pixelColor(1, 1) == QColor(Qt::white);
}

TEST(frmH4Test, ChosenModelClearOthersVeiled)
{
    frmH4 window(5, 1);
    for (int i = 0; i < kVirtualBeamModels; ++i) {
        // The two checks are made separately, so a picture that is neither clear nor properly
        // veiled fails as well.
        EXPECT_EQ(isClearPicture(window.shownPicture(i)), i == 5) << i;
        EXPECT_EQ(isVeiledPicture(window.shownPicture(i)), i != 5) << i;
    }
    EXPECT_TRUE(named<QRadioButton>(window, "optH4_5_5")->isChecked());
    EXPECT_EQ(named<QRadioButton>(window, "optH4_5_5")->text(), QStringLiteral("b = 2・d"));
    EXPECT_TRUE(named<QRadioButton>(window, "Option1_1")->isChecked());

    userClick(named<QRadioButton>(window, "optH4_5_2"));
    EXPECT_TRUE(isVeiledPicture(window.shownPicture(5)));
    EXPECT_TRUE(isClearPicture(window.shownPicture(2)));
    EXPECT_EQ(window.model(), 2);
    // Back again: nothing accumulates.
    userClick(named<QRadioButton>(window, "optH4_5_5"));
    EXPECT_TRUE(isClearPicture(window.shownPicture(5)));
    // Picture 2 has now been veiled, cleared and veiled again. A second veil on top of the first
    // would give 216.7 * 100/255 + 192 * 155/255 = 201.7, which is outside the accepted range.
    EXPECT_TRUE(isVeiledPicture(window.shownPicture(2)));
}

TEST(frmH4Test, ClickOnAPictureChoosesItsModel)
{
    // Starts on model 0, so that 7 can come from nothing but the click on the picture.
    frmH4 window(0, 0);
    window.show();
    QTest::mouseClick(named<QLabel>(window, "Picture1_7"), Qt::LeftButton);
    EXPECT_TRUE(named<QRadioButton>(window, "optH4_5_7")->isChecked());
    EXPECT_EQ(window.model(), 7);
    EXPECT_TRUE(isClearPicture(window.shownPicture(7)));
    EXPECT_TRUE(isVeiledPicture(window.shownPicture(0)));
}

TEST(frmH4Test, CancelKeepsTheCallersValues)
{
    std::int16_t model = 5;
    std::int16_t limit = 0;
    // Queued before ShowForm, which does not return until the dialog is closed. Both choices are
    // changed before Cancel, so unchanged variables show that the edits were dropped and not
    // merely absent.
    onModal([](QDialog& d) {
        userClick(named<QRadioButton>(d, "optH4_5_2"));
        userClick(named<QRadioButton>(d, "Option1_1"));
        userClick(named<QPushButton>(d, "CancelButton"));
    });
    EXPECT_EQ(frmH4::ShowForm(nullptr, model, limit), 0);
    EXPECT_EQ(model, 5);
    EXPECT_EQ(limit, 0);
}

TEST(frmH4Test, OkHandsBackModelAndLimit)
{
    std::int16_t model = 5;
    std::int16_t limit = 0;
    onModal([](QDialog& d) {
        userClick(named<QRadioButton>(d, "optH4_5_3"));
        userClick(named<QRadioButton>(d, "Option1_1"));
        userClick(named<QPushButton>(d, "OKButton"));
    });
    // ShowForm returns -1 for OK and 0 for Cancel; model and limit are passed by reference and
    // written on OK.
    EXPECT_EQ(frmH4::ShowForm(nullptr, model, limit), -1);
    EXPECT_EQ(model, 3);
    EXPECT_EQ(limit, 1);
}

TEST(frmH4Test, ModelPicturesDiffer)
{
    for (int i = 0; i < kVirtualBeamModels; ++i) {
        // j starts at i + 1, so each pair is compared once and no picture with itself.
        for (int j = i + 1; j < kVirtualBeamModels; ++j) {
            EXPECT_NE(VirtualBeamModelPicture(i), VirtualBeamModelPicture(j)) << i << " " << j;
        }
    }
}

// The drilling-diameter picker is the anchor library's; the main program's
// calculation windows open that same one.
TEST(DrillingDiameterPickerTest, FourthRowAssigns146)
{
    std::int32_t diameter = 0;
    onModal([](QDialog& d) {
        auto* grid = named<widgets::SpreadGrid>(d, "SprdFai");
        // Grid cells are addressed column first, then row, both from 1: this is column 1, row 4.
        grid->setActiveCell(1, 4);
        EXPECT_EQ(grid->text(1, 4), QStringLiteral("φ146"));
        userClick(named<QPushButton>(d, "OKButton"));
    });
    EXPECT_EQ(anchor::forms::frmHosokuSakukou::ShowForm(nullptr, diameter), -1);
    EXPECT_EQ(diameter, 146);

    // Another row is made active before Cancel, so the 146 left from the first run shows that the
    // caller's variable was not touched.
    onModal([](QDialog& d) {
        named<widgets::SpreadGrid>(d, "SprdFai")->setActiveCell(1, 2);
        userClick(named<QPushButton>(d, "CancelButton"));
    });
    EXPECT_EQ(anchor::forms::frmHosokuSakukou::ShowForm(nullptr, diameter), 0);
    EXPECT_EQ(diameter, 146);
}

TEST(DlgSelectPlateTest, OneRowPerTendonEmptyWithout)
{
    const DlgSelectPlate empty({});
    EXPECT_EQ(empty.grid()->maxRows(), 0);

    // The second tendon has three empty texts and still takes a row: the row count follows the
    // tendons, not the filled cells.
    const DlgSelectPlate window({{"KTB", "SC-4", "P1"}, {"", "", ""}});
    EXPECT_EQ(window.grid()->maxRows(), 2);
    EXPECT_EQ(window.grid()->text(1, 1), QStringLiteral("KTB"));
    EXPECT_EQ(window.grid()->text(2, 1), QStringLiteral("SC-4"));
    EXPECT_EQ(window.grid()->text(3, 1), QStringLiteral("P1"));
    EXPECT_TRUE(window.grid()->text(1, 2).isEmpty());
}

TEST(DlgSelectPlateTest, NamesComeFromTheCatalogues)
{
    test_support::ScratchDir scratch;
    const AppPaths paths(scratch / "bin", TARVEK_FACTORY_DATA_DIR, scratch / "user", scratch.path());
    // Prepares the user-data folder before the session starts on the same paths.
    paths.ensureUserData();
    AnchorSession session(paths);
    ASSERT_TRUE(session.Start());
    anchor::typANCINF design;
    design.intTendonNum = 1;
    // The design holds numbers and no names, so the texts in the grid have to be looked up in the
    // library passed to Show. Array index 0 is the tendon shown in row 1.
    design.usrTENDON[0].intCode = 1;
    design.usrTENDON[0].intMeCode = 1;
    design.usrTENDON[0].intStaNo = 0;
    onModal([](QDialog& d) {
        auto* grid = named<widgets::SpreadGrid>(d, "SprdSelectPlate");
        EXPECT_EQ(grid->maxRows(), 1);
        EXPECT_EQ(grid->text(1, 1), QStringLiteral("仮設・残置アンカー"));
        EXPECT_EQ(grid->text(2, 1), QStringLiteral("○5"));
        // Show is modal, so this click is what lets the test continue.
        userClick(named<QPushButton>(d, "CmdClose"));
    });
    DlgSelectPlate::Show(nullptr, design, session.Library());
}

} // namespace
} // namespace tarvek::shell

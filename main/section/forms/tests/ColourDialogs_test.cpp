// The colour chooser keeps its 16 custom colours between showings and takes
// the chooser's only on OK; the colour-scheme dialog edits swatches, puts
// the factory colours back and stores the scheme only on OK.

#include "main/section/forms/DlgTisouColor.h"
#include "main/section/forms/TvColorDialog.h"

#include "main/data/ShellSettingsFiles.h"
#include "platform/widgets/VbColor.h"
#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tarvek::section {
namespace {

using test_support::ScratchDir;

// Acts on the next modal window once it is open; the chooser may open over
// the scheme dialog, so the act waits for a window of the given class.
void whenOpens(const char* className, std::function<void(QWidget*)> act, int attempts = 200)
{
    QTimer::singleShot(10, [className, act = std::move(act), attempts]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->inherits(className))
            act(modal);
        else if (attempts > 0)
            whenOpens(className, std::move(act), attempts - 1);
    });
}

constexpr std::int32_t kRed = 0x0000FF;
constexpr std::int32_t kGreen = 0x00FF00;
constexpr std::int32_t kBlue = 0xFF0000;

TEST(TvColorDialogTest, OkTakesTheChosenColourAndTheCustomColours)
{
    TvColorDialog chooser;
    chooser.setColor(kRed);
    chooser.setCustomColor(0, kGreen);
    QColor startedWith, custom0;
    whenOpens("QColorDialog", [&](QWidget* w) {
        auto* d = static_cast<QColorDialog*>(w);
        startedWith = d->currentColor();
        custom0 = QColorDialog::customColor(0);
        QColorDialog::setCustomColor(5, QColor(0, 0, 255));
        d->setCurrentColor(QColor(0, 0, 255));
        d->accept();
    });
    ASSERT_TRUE(chooser.Show(nullptr, TvColorDialog::kRgbInit | TvColorDialog::kFullOpen));
    EXPECT_EQ(startedWith, QColor(255, 0, 0));
    EXPECT_EQ(custom0, QColor(0, 255, 0));
    EXPECT_EQ(chooser.Color(), kBlue);
    EXPECT_EQ(chooser.CustomColor(5), kBlue);
    EXPECT_EQ(chooser.CustomColor(0), kGreen);
    EXPECT_EQ(chooser.CustomColor(1), 0xFFFFFF); // white until changed
}

TEST(TvColorDialogTest, CancelKeepsEveryColour)
{
    TvColorDialog chooser;
    chooser.setColor(kRed);
    whenOpens("QColorDialog", [](QWidget* w) {
        QColorDialog::setCustomColor(3, QColor(0, 0, 255));
        static_cast<QColorDialog*>(w)->setCurrentColor(QColor(0, 0, 255));
        static_cast<QColorDialog*>(w)->reject();
    });
    EXPECT_FALSE(chooser.Show(nullptr, 3));
    EXPECT_EQ(chooser.Color(), kRed);
    EXPECT_EQ(chooser.CustomColor(3), 0xFFFFFF);
}

TEST(TvColorDialogTest, IndexesOutsideTheTableReadZeroAndAreNotSet)
{
    TvColorDialog chooser;
    chooser.setCustomColor(16, kRed);
    chooser.setCustomColor(-1, kRed);
    EXPECT_EQ(chooser.CustomColor(16), 0);
    EXPECT_EQ(chooser.CustomColor(-1), 0);
}

TEST(TvColorDialogTest, TranslatesSystemColours)
{
    EXPECT_EQ(TvColorDialog::TranslateColor(kRed), kRed);
    EXPECT_EQ(TvColorDialog::TranslateColor(static_cast<std::int32_t>(widgets::VbSystemColor::kButtonFace)),
              static_cast<std::int32_t>(widgets::toVbColor(widgets::fromVbColor(widgets::VbSystemColor::kButtonFace))));
    EXPECT_EQ(TvColorDialog::TranslateColor(static_cast<std::int32_t>(0x800000FFu)), -1); // no such system colour
}

class DlgTisouColorTest : public ::testing::Test {
protected:
    DlgTisouColorTest() : settings(dir.path())
    {
        for (int i = 0; i < 11; ++i)
            settings.Values().AnchorColors[static_cast<std::size_t>(i)] = 1000 + i;
    }
    ScratchDir dir;
    shell::ShellSettingsFiles settings;
};

TEST_F(DlgTisouColorTest, OkStoresTheSwatchesAndWritesTheIni)
{
    DlgTisouColor dialog(settings);
    EXPECT_EQ(dialog.Edit().Swatch(4), 1004);
    whenOpens("QColorDialog", [](QWidget* w) {
        static_cast<QColorDialog*>(w)->setCurrentColor(QColor(0, 0, 255));
        static_cast<QColorDialog*>(w)->accept();
    });
    dialog.EditSwatch(4);
    EXPECT_EQ(dialog.Edit().Swatch(4), kBlue);
    EXPECT_EQ(dialog.Swatch(4)->palette().color(QPalette::Window), QColor(0, 0, 255));

    whenOpens("tarvek::section::DlgTisouColor",
              [](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("OKButton"))->click(); });
    EXPECT_EQ(dialog.ShowForm(), -1);
    EXPECT_EQ(settings.Values().AnchorColors[4], kBlue);
    EXPECT_NE(ScratchDir::read(dir / shell::kColorFileName).find("Color4=16711680"), std::string::npos);
}

TEST_F(DlgTisouColorTest, DefaultsThenCancelChangeNothing)
{
    DlgTisouColor dialog(settings);
    const auto before = settings.Values().AnchorColors;
    whenOpens("tarvek::section::DlgTisouColor", [](QWidget* w) {
        w->findChild<QPushButton*>(QStringLiteral("cmdDefault"))->click();
        w->findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
    });
    EXPECT_EQ(dialog.ShowForm(), 0);
    EXPECT_EQ(dialog.Edit().Colours(), shell::kDefaultAnchorColors); // the swatches showed them
    EXPECT_EQ(settings.Values().AnchorColors, before);
    EXPECT_FALSE(std::filesystem::exists(dir / shell::kColorFileName));
}

TEST_F(DlgTisouColorTest, ADoubleClickOnASwatchOpensTheChooserAtItsColour)
{
    DlgTisouColor dialog(settings);
    QColor startedWith;
    QColor custom0;
    whenOpens("QColorDialog", [&](QWidget* w) {
        auto* d = static_cast<QColorDialog*>(w);
        startedWith = d->currentColor();
        custom0 = QColorDialog::customColor(0);
        d->setCurrentColor(QColor(0, 255, 0));
        d->accept();
    });
    QLabel* swatch = dialog.Swatch(7);
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), swatch->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(swatch, &click);
    // Colour 1007 is red 0xEF, green 3: the chooser starts there, and custom
    // colour 0 holds it too.
    EXPECT_EQ(startedWith, QColor(0xEF, 0x03, 0x00));
    EXPECT_EQ(custom0, QColor(0xEF, 0x03, 0x00));
    EXPECT_EQ(dialog.Edit().Swatch(7), kGreen);
}

TEST_F(DlgTisouColorTest, ACancelledChooserKeepsTheSwatch)
{
    DlgTisouColor dialog(settings);
    whenOpens("QColorDialog", [](QWidget* w) { static_cast<QColorDialog*>(w)->reject(); });
    dialog.EditSwatch(2);
    EXPECT_EQ(dialog.Edit().Swatch(2), 1002);
}

} // namespace
} // namespace tarvek::section

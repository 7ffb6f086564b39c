// The section view's bottom bar as the user sees it: the zoom buttons and the
// scaffold toggle carry the installation's pictures and no caption, change
// picture while focused or pressed, and fall back to their captions where the
// pictures are missing; the toggle's picture follows its state.
#include "main/section/forms/SectionViewPane.h"

#include "testsupport/ScratchDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tarvek::section {
namespace {

namespace fs = std::filesystem;

fs::path barPictureFolder()
{
    return fs::path(TARVEK_FACTORY_DATA_DIR) / "DedezoVovi";
}

QImage barImageOf(const QIcon& icon)
{
    return icon.pixmap(QSize(24, 24)).toImage();
}

QImage barPictureFile(const char* name)
{
    return barImageOf(QIcon(QString::fromStdString((barPictureFolder() / name).string())));
}

struct BarPane {
    explicit BarPane(fs::path folder) : view(section, StandardDrawingParts(), nullptr, std::move(folder)) {}
    QAbstractButton* button(const char* name) { return view.findChild<QAbstractButton*>(QString::fromLatin1(name)); }
    SlopeSection section;
    SectionViewPane view;
};

TEST(SectionViewPaneBar, TheZoomButtonsAndTheScaffoldToggleCarryTheirPictures)
{
    BarPane pane(barPictureFolder());
    struct Case {
        const char* button;
        const char* picture;
    };
    for (const Case& c :
         {Case{"CmdZoom", "G+.svg"}, Case{"Command29", "G-.svg"}, Case{"ChkDrawAshiba", "Ashiba2.svg"}}) {
        SCOPED_TRACE(c.button);
        QAbstractButton* b = pane.button(c.button);
        ASSERT_NE(b, nullptr);
        ASSERT_FALSE(barPictureFile(c.picture).isNull()) << "the installation has the picture";
        EXPECT_EQ(barImageOf(b->icon()), barPictureFile(c.picture));
        EXPECT_TRUE(b->text().isEmpty()) << "a picture button has no caption";
    }
}

TEST(SectionViewPaneBar, WithoutThePicturesTheButtonsShowTheirCaptions)
{
    test_support::ScratchDir empty;
    for (const fs::path& folder : {fs::path(), empty.path()}) {
        BarPane pane(folder);
        EXPECT_EQ(pane.button("CmdZoom")->text(), QStringLiteral("拡"));
        EXPECT_EQ(pane.button("Command29")->text(), QStringLiteral("縮"));
        EXPECT_EQ(pane.button("ChkDrawAshiba")->text(), QStringLiteral("足場"));
        EXPECT_TRUE(pane.button("CmdZoom")->icon().isNull());
    }
}

TEST(SectionViewPaneBar, TheZoomButtonLightsWhileFocusedAndTheResetWhilePressed)
{
    BarPane pane(barPictureFolder());
    QAbstractButton* zoom = pane.button("CmdZoom");
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(zoom, &in);
    EXPECT_EQ(barImageOf(zoom->icon()), barPictureFile("G+2.svg"));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(zoom, &out);
    EXPECT_EQ(barImageOf(zoom->icon()), barPictureFile("G+.svg"));

    QAbstractButton* reset = pane.button("Command29");
    pane.view.show();
    QTest::mousePress(reset, Qt::LeftButton);
    EXPECT_EQ(barImageOf(reset->icon()), barPictureFile("G-2.svg"));
    QTest::mouseRelease(reset, Qt::LeftButton);
    EXPECT_EQ(barImageOf(reset->icon()), barPictureFile("G-.svg"));
}

TEST(SectionViewPaneBar, TheScaffoldTogglesPictureFollowsItsState)
{
    BarPane pane(barPictureFolder());
    pane.view.ShowScaffoldToggle(true);
    QAbstractButton* toggle = pane.button("ChkDrawAshiba");
    EXPECT_TRUE(pane.view.DrawScaffold());
    EXPECT_EQ(barImageOf(toggle->icon()), barPictureFile("Ashiba1.svg")) << "picture 1 while scaffolds are drawn";

    QSignalSpy clicked(&pane.view, &SectionViewPane::scaffoldClicked);
    pane.view.show();
    toggle->click();
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_FALSE(pane.view.DrawScaffold());
    EXPECT_EQ(barImageOf(toggle->icon()), barPictureFile("Ashiba2.svg")) << "picture 2 once switched off";
    toggle->click();
    EXPECT_TRUE(pane.view.DrawScaffold());
    EXPECT_EQ(barImageOf(toggle->icon()), barPictureFile("Ashiba1.svg"));
}

} // namespace
} // namespace tarvek::section

// The shared window helpers: beam-grid headers, faded option pictures and
// opening documents and pages.

#include "reaction/forms/WindowHelpers.h"

#include "common/AppPaths.h"
#include "common/forms/OpenWithShell.h"
#include "platform/widgets/SpreadGrid.h"
#include "testsupport/ScratchDir.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace tarvek::reaction::forms {
namespace {

// Checks three independent helpers without a dialog: row headers written into a beam grid, option
// pictures blended with a cover, and the decision which targets may go to the desktop. The first
// two work on small objects made on the spot. The OpenWithShellTest fixture builds real files in a
// scratch directory and replaces the shell opener with a recorder, so nothing is started and
// opened lists what got through. That opener is shared by the whole program, so it is cleared
// again after each test.
TEST(SetBeamRowLabels, HeadersByKindOfSectionsAndRowHeadersStay)
{
    widgets::SpreadGrid grid;
    grid.setMaxCols(2);
    grid.setMaxRows(3);
    // Row 0 holds the column headers. They are set before the calls so that the last checks can
    // show they survive all three.
    grid.setText(0, 1, "b");
    grid.setText(0, 2, "h");

    SetBeamRowLabels(1, grid);
    EXPECT_EQ(grid.text(1, 0), QString::fromUtf8("1：縦梁"));
    EXPECT_EQ(grid.text(2, 0), QString::fromUtf8("2：横梁"));
    SetBeamRowLabels(0, grid);
    EXPECT_EQ(grid.text(1, 0), QString::fromUtf8("縦・横梁"));
    EXPECT_EQ(grid.text(2, 0), QString::fromUtf8("縦・横梁"));
    // Follows the call with 0, so the shared caption is in place and must be overwritten; -1
    // labels the row just as 1 does.
    SetBeamRowLabels(-1, grid);
    EXPECT_EQ(grid.text(2, 0), QString::fromUtf8("2：横梁"));
    EXPECT_EQ(grid.text(0, 1), "b");
    EXPECT_EQ(grid.text(0, 2), "h");
}

QImage Filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; the fill makes each one known before it is compared.
    image.fill(colour);
    return image;
}

TEST(BlendPicture, DisabledIsCoveredAt155Of255)
{
    const QImage picture = Filled({8, 6}, Qt::white);
    const QImage cover = Filled({4, 3}, Qt::black); // scaled over the whole picture

    const QImage enabled = BlendPicture(picture, cover, true);
    EXPECT_EQ(enabled.size(), picture.size());
    // The far corner lies outside an unscaled 4 by 3 cover, so the same point in the disabled
    // picture proves the scaling.
    EXPECT_EQ(QColor(enabled.pixel(7, 5)), QColor(Qt::white));

    // 255 - 155/255 of 255 = 100 on white under black.
    const QImage disabled = BlendPicture(picture, cover, false);
    EXPECT_EQ(disabled.size(), picture.size());
    for (const QPoint p : {QPoint(0, 0), QPoint(7, 5), QPoint(3, 2)}) {
        const QColor c(disabled.pixel(p));
        // One step of tolerance leaves room for rounding in the blend.
        EXPECT_NEAR(c.red(), 100, 1);
        EXPECT_NEAR(c.green(), 100, 1);
        EXPECT_NEAR(c.blue(), 100, 1);
    }
    // From the picture itself each time: disabling twice does not darken more.
    EXPECT_EQ(BlendPicture(picture, cover, false), disabled);
}

class OpenWithShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Returning true plays a desktop that opened the target. The lambda holds this, so it must
        // not outlive the fixture.
        tarvek::forms::SetShellOpener([this](const QUrl& url) {
            opened.push_back(url);
            return true;
        });
        // The first three folders are handed to AppPaths below; elsewhere is not, and stands for
        // files that are not ours.
        for (const char* d : {"bin", "share", "user", "elsewhere"})
            std::filesystem::create_directories(dir.path() / d);
        help = write("bin/help.pdf");
        factory = write("share/manual.htm");
        outside = write("elsewhere/other.pdf");
        program = write("bin/tool.sh");
        launcher = write("user/launcher.desktop");
        // Only this file gets the execute bit. The launcher stays without it, so its refusal must
        // rest on something else.
        std::filesystem::permissions(program, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
        // The link itself lies in an accepted folder, so a check of its path alone would let the
        // outside file through.
        std::filesystem::create_symlink(outside, dir.path() / "bin" / "link.pdf");
    }
    void TearDown() override { tarvek::forms::SetShellOpener(nullptr); }

    std::filesystem::path write(const char* relative)
    {
        const auto p = dir.path() / relative;
        // The temporary stream is closed at the end of the statement, so the file is complete on
        // disk before a test uses it. Its folder must already exist.
        std::ofstream(p) << "x";
        return p;
    }
    static QString q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

    // Declared before paths, whose initialiser reads dir.path().
    test_support::ScratchDir dir;
    // The last path is the scratch directory itself, which also contains elsewhere. That other.pdf
    // is still refused shows that lying under this path is not enough.
    AppPaths paths{dir.path() / "bin", dir.path() / "share", dir.path() / "user", dir.path()};
    std::filesystem::path help, factory, outside, program, launcher;
    std::vector<QUrl> opened;
};

TEST_F(OpenWithShellTest, OurDocumentsAndWebPagesAreOpened)
{
    EXPECT_TRUE(tarvek::forms::OpenWithShell(q(help), paths));
    EXPECT_TRUE(tarvek::forms::OpenWithShell(q(factory), paths));
    EXPECT_TRUE(tarvek::forms::OpenWithShell("https://example.jp/anchor/", paths));
    EXPECT_TRUE(tarvek::forms::OpenWithShell("http://example.jp", paths));
    // Japanese file names go through as they are.
    const auto japanese = dir.path() / "user" / "反力体ヘルプ.pdf";
    std::ofstream(japanese) << "x";
    EXPECT_TRUE(tarvek::forms::OpenWithShell(QString::fromUtf8(japanese.string()), paths));
    // Stops here on a wrong count, because the checks below index into the list in the order of
    // the calls.
    ASSERT_EQ(opened.size(), 5u);
    EXPECT_EQ(opened[4].toLocalFile(), QString::fromUtf8(std::filesystem::canonical(japanese).string()));
    // The opener receives the path with links resolved, so the expected value is made canonical
    // too; a linked temporary directory would otherwise break the comparison.
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(q(std::filesystem::canonical(help))));
    EXPECT_EQ(opened[2], QUrl("https://example.jp/anchor/"));
}

TEST_F(OpenWithShellTest, EverythingElseIsRefusedAndNothingStarts)
{
    const QString refused[] = {
        "",
        "help.pdf",                         // relative: no place of ours
        q(outside),                         // not our file
        q(dir.path() / "bin" / "link.pdf"), // a link leading out
        q(dir.path() / "bin" / ".." / "elsewhere" / "other.pdf"),
        q(program),            // executable
        q(launcher),           // not a document, though not marked executable
        q(dir.path() / "bin"), // a folder
        q(dir.path() / "bin" / "missing.pdf"),
        "file:///etc/passwd",
        "javascript:alert(1)",
        "http://",                // no host
        "https://example.jp/a b", // blank inside
        "/bin/sh",
        "mailto:someone@example.jp",
    };
    for (const QString& target : refused) {
        EXPECT_FALSE(tarvek::forms::OpenWithShell(target, paths)) << target.toStdString();
        // The decision is also asked for on its own, so a refusal is seen to come from the target
        // and not from a failed opening.
        EXPECT_FALSE(tarvek::forms::OpenableTarget(target, paths).has_value()) << target.toStdString();
    }
    // A false result alone could still follow an attempt; the empty list shows the opener was not
    // reached.
    EXPECT_TRUE(opened.empty());
}

TEST_F(OpenWithShellTest, ADesktopThatCannotOpenGivesFalse)
{
    // Replaces the recorder from SetUp. The help file is an accepted target, so the false can only
    // come from the opener.
    tarvek::forms::SetShellOpener([](const QUrl&) { return false; });
    EXPECT_FALSE(tarvek::forms::OpenWithShell(q(help), paths));
}

} // namespace
} // namespace tarvek::reaction::forms

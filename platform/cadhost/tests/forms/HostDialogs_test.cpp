/*
 * Checks the host's dialogs without a user: the part chooser with its preview, the two program
 * path settings and the progress box. Files come from a scratch directory, and the parts reader
 * and the message output are replaced by lambdas, so the tests decide what a file yields and can
 * read what the user would be told. The dialogs are driven through their own widgets and accept(),
 * and the results are read from the dialog or from the CLoadPart it works on.
 */
#include "platform/cadhost/forms/HostDialogs.h"

#include "platform/cadhost/engine/CadFileError.h"
#include "platform/cadhost/engine/OpenDrawing.h"

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcore/CadError.h"

#include "testsupport/ScratchDir.h"

#include <QDoubleSpinBox>
#include <QImage>
#include <QListWidget>
#include <QProgressDialog>

#include <gtest/gtest.h>

#include <memory>

#include <algorithm>
#include <array>

namespace tarvek::cad {
namespace {

class LoadPartDialogTest : public ::testing::Test {
protected:
    LoadPartDialogTest() : drawing(registry, nullptr)
    {
        dir.put("a.dcp", "x");
        dir.put("b.DCP", "x");
        dir.put("c.txt", "x");
        // Stands in for the real file reading, so the files' content "x" is never parsed; the name
        // alone decides. The upper-case b.DCP fails with a message, and another path gives a part
        // with one line.
        drawing.SetPartsReader([](const std::string& path, const CoreSettings&) {
            if (path.ends_with("b.DCP"))
                throw CadFileError(path, path + ": 12 バイト目の図形の種類が正しくありません。");
            PartsData part;
            part.strokes = std::make_unique<CMyObList>();
            part.strokes->AddTail(CComBase::CreateOneLine(0, 0, 30, 20));
            return part;
        });
    }

    // The drawing's constructor takes the registry, so the registry must be declared before it.
    CommandRegistry registry;
    test_support::ScratchDir dir;
    OpenDrawing drawing;
};

// A 10 mm square part in a 240 × 180 preview: fitted into 230 × 170 (five
// pixels round it) the zoom is 17, so the square is 170 pixels, centred:
// columns 35 to 205, rows 5 to 175.
TEST(PartPreviewPaint, ThePartIsFittedIntoThePreviewAndCentred)
{
    PartsData part;
    part.strokes = std::make_unique<CMyObList>();
    for (const auto& [x1, y1, x2, y2] : {std::array<double, 4>{-5, -5, 5, -5}, std::array<double, 4>{5, -5, 5, 5},
                                         std::array<double, 4>{5, 5, -5, 5}, std::array<double, 4>{-5, 5, -5, -5}})
        part.strokes->AddTail(CComBase::CreateOneLine(x1, y1, x2, y2));
    PartPreview preview;
    preview.resize(240, 180);
    preview.SetPart(std::move(part), nullptr);
    QImage shown(240, 180, QImage::Format_RGB32);
    // Paints the widget into the image without showing it, so no window system size can change the
    // 240 x 180.
    preview.render(&shown);
    // An inside-out box: the first lit pixel sets all four sides. If nothing is drawn it stays at
    // 240, 180, -1, -1 and the checks below fail.
    int left = 240, top = 180, right = -1, bottom = -1;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != qRgb(0, 0, 0)) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    // A pen's pixel either side of the exact edges.
    EXPECT_NEAR(left, 35, 1);
    EXPECT_NEAR(right, 205, 1);
    EXPECT_NEAR(top, 5, 1);
    EXPECT_NEAR(bottom, 175, 1);
}

TEST_F(LoadPartDialogTest, ThePreviewShowsTheSelectedPartOrWhyItCannot)
{
    CLoadPart chooser(&drawing, "部品", "dcp", dir.path().string() + "/");
    LoadPartDialog dialog(chooser, drawing);
    ASSERT_EQ(dialog.FileList()->count(), 2) << "only the parts files, either case";
    EXPECT_FALSE(dialog.Preview()->HasPart());

    // Changing the row is enough to read the file and fill the preview; nothing is accepted yet.
    dialog.FileList()->setCurrentRow(0);
    EXPECT_EQ(chooser.GetSelectionText(), "a.dcp");
    EXPECT_TRUE(dialog.Preview()->HasPart());

    dialog.FileList()->setCurrentRow(1);
    // The reader's exception must end in the dialog: the part shown before is dropped, and the
    // error text takes its place.
    EXPECT_FALSE(dialog.Preview()->HasPart());
    EXPECT_TRUE(dialog.Preview()->Message().contains("12 バイト目")) << dialog.Preview()->Message().toStdString();
    // The preview is painted with either state without trouble.
    dialog.Preview()->grab();
    // A readable part after a failed one, painted at another size than before.
    dialog.FileList()->setCurrentRow(0);
    dialog.Preview()->resize(300, 200);
    EXPECT_FALSE(dialog.Preview()->grab().isNull());
}

TEST_F(LoadPartDialogTest, OkNeedsASelectionAndTakesTheMagnification)
{
    CLoadPart chooser(&drawing, "部品", "dcp", dir.path().string() + "/");
    LoadPartDialog dialog(chooser, drawing);
    dialog.accept();
    EXPECT_EQ(dialog.Result(), CLoadPart::kCancel) << "nothing selected: the dialog stays";

    dialog.FileList()->setCurrentRow(0);
    dialog.ScaleBox()->setValue(2.5);
    dialog.accept();
    EXPECT_EQ(dialog.Result(), CLoadPart::kOk);
    EXPECT_DOUBLE_EQ(chooser.GetScale(), 2.5);
    // The choice is read from the chooser, not the dialog: accepting leaves both the magnification
    // and the full path there.
    EXPECT_EQ(chooser.GetSelectFilePath(-1), (dir / "a.dcp").string());
}

TEST(ProgramPathDialog, OkTakesNoProgramOrARunnableOneAndSaysWhyOtherwise)
{
    test_support::ScratchDir dir;
    const std::filesystem::path notProgram = dir.put("TARVEK14.txt", "x");
    struct Case {
        QString typed;
        bool accepted;
        QString kept;
    };
    // Spaces round the path are trimmed, and an empty path is accepted as no program. A missing
    // file, a file that is not runnable and a directory are refused, and the typed text is kept.
    const Case cases[] = {
        {QStringLiteral("  /bin/sh  "), true, QStringLiteral("/bin/sh")},
        {QString(), true, QString()},
        {QStringLiteral("zz/nonexistent"), false, QStringLiteral("zz/nonexistent")},
        {QString::fromStdString(notProgram.string()), false, QString::fromStdString(notProgram.string())},
        {QString::fromStdString(dir.path().string()), false, QString::fromStdString(dir.path().string())},
    };
    // The DWG converter's setting takes the same paths, with its own words.
    for (const bool dwg : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(dwg ? "DWG変換プログラムの設定" : "TARVEKプログラムのリンク設定");
            // Collects the messages the dialog would show. The lambdas hold it by reference, so it
            // is declared before the dialog and outlives it.
            QStringList told;
            std::unique_ptr<ProgramPathDialog> dialog;
            if (dwg) {
                // Starts from an old path, so a Path() that ignored the typed text would be
                // noticed, also in the empty case.
                dialog = std::make_unique<DwgConverterSettingDialog>(QStringLiteral("/old/dwg2dxf"),
                                                                     [&](const QString& t) { told << t; });
            } else {
                dialog = std::make_unique<LinkSettingDialog>(QStringLiteral("/old/TARVEK14"),
                                                             [&](const QString& t) { told << t; });
            }
            EXPECT_EQ(dialog->windowTitle(),
                      dwg ? QStringLiteral("DWG変換プログラムの設定") : QStringLiteral("TARVEKプログラムのリンク設定"));
            dialog->PathEdit()->setText(c.typed);
            dialog->accept();
            EXPECT_EQ(dialog->result() == QDialog::Accepted, c.accepted) << c.typed.toStdString();
            EXPECT_EQ(dialog->Path(), c.kept) << c.typed.toStdString();
            EXPECT_EQ(told.size(), c.accepted ? 0 : 1) << c.typed.toStdString();
            if (!c.accepted) {
                // value(0) gives an empty string when no message came, so the check fails without
                // reading past the list's end.
                EXPECT_EQ(
                    told.value(0),
                    dwg ? QStringLiteral("指定されたパスにDWG変換プログラムがありません。\n設定をしなおしてください。")
                        : QStringLiteral("指定されたパスにTARVEKがありません。\nリンク設定をしなおしてください。"));
            }
        }
    }
}

TEST(QtProgressDlg, CancelIsKeptOnceItWasPressed)
{
    QtProgressDlg progress(nullptr);
    ASSERT_EQ(progress.Create(), 1);
    progress.SetRange(0, 10);
    progress.SetPos(4);
    EXPECT_EQ(progress.Dialog().value(), 4);
    progress.SetPos(40);
    // A QProgressDialog with auto reset on goes back to its start at the maximum, so reading 10
    // here also shows that no such reset took place.
    EXPECT_EQ(progress.Dialog().value(), 10) << "kept within the range";
    EXPECT_EQ(progress.CheckCancelButton(), 0);
    progress.Dialog().cancel();
    EXPECT_EQ(progress.CheckCancelButton(), 1);
    // A job may report its position between the press and its next check, and this must not wipe
    // out the cancellation.
    progress.SetPos(5);
    EXPECT_EQ(progress.CheckCancelButton(), 1);
}

} // namespace
} // namespace tarvek::cad

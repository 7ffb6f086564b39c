// The plan pages' explanation windows: their captions, the shipped texts
// word for word, the figures beside them, the folder they are read from
// and what a window shows when it cannot read its file.

#include "cad/slopecommands/forms/anchorplan/PlanExplanations.h"

#include "cad/slopecommands/engine/anchorplan/Anchor.h"
#include "cad/slopecommands/forms/anchorplan/CCom120_HokanDlg.h"

#include "platform/cadhost/engine/ProgramServices.h"
#include "platform/widgets/ExplanationWindow.h"

#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace tarvek::cad::slope {
namespace {

using ::tarvek::test_support::ScratchDir;

// The folder is found from the source tree through TARVEK_SOURCE_DIR, which the build has to
// define, so the tests read the very files that ship and not a copy of them.
std::filesystem::path planExplTestShipped()
{
    return std::filesystem::path(TARVEK_SOURCE_DIR) / "data" / "DROVA5" / "System" / "Explanations";
}

// Gathers the text of the labels named explanationText in the order findChildren gives them and
// cuts it at the line breaks. The counts checked below are therefore lines, not labels: a label of
// three lines adds three entries, and an empty label still adds one empty entry.
QStringList planExplTestTexts(const QWidget& window)
{
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>(QStringLiteral("explanationText"))) {
        texts << label->text().split(QLatin1Char('\n'));
    }
    return texts;
}

// Has to be called before the step that opens the modal window, because that step does not return
// until the window closes; the timer then fires inside the window's own event loop. With 200
// attempts it looks 201 times, about 10 ms apart, so roughly two seconds. After that it gives up
// silently and act is not run.
void planExplTestWhenModal(std::function<void(QWidget*)> act, int attempts = 200)
{
    // The lambda is mutable so that act can be moved on to the next try instead of being copied
    // each time.
    QTimer::singleShot(10, [act = std::move(act), attempts]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            act(modal);
        } else if (attempts > 0) {
            planExplTestWhenModal(std::move(act), attempts - 1);
        }
    });
}

TEST(PlanExplTest, PlacementHelpShowsItsStepsInOrder)
{
    const auto window = BuildPlanExplanation(PlanExplanation::Haichi, planExplTestShipped(), nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("操作方法"));
    EXPECT_EQ(window->closeButton()->text(), QStringLiteral("閉じる"));
    const QStringList texts = planExplTestTexts(*window);
    // The size is asserted, not merely expected, because the indexing below would run past the end
    // of a shorter list.
    ASSERT_EQ(texts.size(), 13);
    EXPECT_EQ(texts[0], QStringLiteral("あらかじめ作成したアンカーの展開図を参照して、アンカーの配置設定を行います。"));
    EXPECT_EQ(texts[6], QStringLiteral("左上の[段＼列]を左クリックするとすべて削除・設置となります。"));
    EXPECT_EQ(texts[9], QStringLiteral("（全段分の背景がオレンジ色になります） もう一度クリックすると解除になります。"
                                       "（全段分の背景が白色にもどります）"));
    EXPECT_EQ(texts[12], QStringLiteral("以上の操作が終わりましたら、［規格一覧表］タブをクリックしてください。"));
}

TEST(PlanExplTest, ListHelpShowsTheFormulasBesideTheirFigure)
{
    const auto window = BuildPlanExplanation(PlanExplanation::Itiran, planExplTestShipped(), nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("操作方法"));
    const QStringList texts = planExplTestTexts(*window);
    ASSERT_EQ(texts.size(), 16);
    EXPECT_EQ(texts[0],
              QStringLiteral("「入力・補間設定」で[入力▼]となっている箇所の反力体等の厚さおよび削孔土質（砂質土・粘性土"
                             "～硬岩）を入力します。"));
    EXPECT_EQ(texts[5], QStringLiteral("全長(ﾃﾝﾄﾞﾝ長) ＝ アンカー長 ＋ 緊張余長"));
    EXPECT_EQ(texts[8], QStringLiteral("削孔長 ＝ 各削孔土質の合計"));
    EXPECT_EQ(
        texts[14],
        QStringLiteral("なお、[編集▼]で削孔土質をすべて空欄にすると、その行のCAD図面は\"―\"として出力されます。"));
    EXPECT_EQ(texts[15], QStringLiteral("[―▼]にした場合は、その行はCAD図面に出力されません。"));

    const auto* figure = window->findChild<QLabel*>(QStringLiteral("explanationFigure"));
    ASSERT_NE(figure, nullptr) << "the figure of the four lengths ships";
    EXPECT_FALSE(figure->pixmap().isNull());
    // The search goes over whole labels and not over the split lines, since the parent widget of
    // the label is wanted. It also shows that the formulas start a label of their own: a label
    // holding them further down would not match startsWith.
    const QLabel* formulas = nullptr;
    for (const QLabel* label : window->findChildren<QLabel*>(QStringLiteral("explanationText"))) {
        if (label->text().startsWith(QStringLiteral("全長"))) {
            formulas = label;
        }
    }
    ASSERT_NE(formulas, nullptr);
    // A shared parent widget is what is compared here; the positions on the screen are not
    // measured.
    EXPECT_EQ(formulas->parentWidget(), figure->parentWidget()) << "the formulas stand beside the figure";
}

TEST(PlanExplTest, InterpolationHelpShowsItsStepsAndTheCaptionedPlan)
{
    const auto window = BuildPlanExplanation(PlanExplanation::Hokan, planExplTestShipped(), nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("補間方法について"));
    const QStringList texts = planExplTestTexts(*window);
    ASSERT_EQ(texts.size(), 13);
    EXPECT_EQ(texts[0], QStringLiteral("右図のアンカー配置平面図のように列1と列4が[入力]で列2が[補間]の場合、"));
    EXPECT_EQ(
        texts[5],
        QStringLiteral("④ 自由長（丸め） ＋ アンカー体長 － 反力体等の厚さ（補間）\u3000より 削孔長（補間） を算出"));
    EXPECT_EQ(
        texts[9],
        QStringLiteral("⑧ 削孔土質A（割合） ÷ 削孔土質合計（割合） × 削孔長（補間） より 削孔土質A（補間） を算出"));
    EXPECT_EQ(texts[12], QStringLiteral("（右図の場合は列4と同値） ")) << "with its one trailing blank";

    const auto* caption = window->findChild<QLabel*>(QStringLiteral("figureCaption"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), QStringLiteral("アンカー配置\u3000平面図"));
    EXPECT_EQ(caption->font().pixelSize(), 20);
    EXPECT_EQ(caption->font().weight(), QFont::Normal);
    // Only the horizontal flag is tested, as the alignment value may carry a vertical flag as
    // well.
    EXPECT_TRUE(caption->alignment() & Qt::AlignHCenter);
    const auto* figure = window->findChild<QLabel*>(QStringLiteral("explanationFigure"));
    ASSERT_NE(figure, nullptr);
    EXPECT_FALSE(figure->pixmap().isNull());
}

TEST(PlanExplTest, AFileThatCannotBeReadIsSaidInTheWindow)
{
    // The folder is empty, so neither the texts nor the figures can be read. The window is still
    // built and keeps its title, which shows that the title does not depend on the files.
    ScratchDir dir;
    const auto window = BuildPlanExplanation(PlanExplanation::Hokan, dir.path(), nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("補間方法について"));
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    // front() on an empty list is undefined, so the test stops here if the window holds no label
    // at all.
    ASSERT_FALSE(labels.isEmpty());
    EXPECT_TRUE(labels.front()->text().contains(QStringLiteral("popups.json"))) << labels.front()->text().toStdString();
}

TEST(PlanExplTest, AMissingFigureLeavesTheTextsStanding)
{
    ScratchDir dir;
    // Only the texts are copied, not the pictures. The figure's label must then be absent
    // altogether, not present and empty, while all 16 lines of the list help remain.
    std::filesystem::copy_file(planExplTestShipped() / "popups.json", dir / "popups.json");
    const auto window = BuildPlanExplanation(PlanExplanation::Itiran, dir.path(), nullptr);
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("explanationFigure")), nullptr);
    EXPECT_EQ(planExplTestTexts(*window).size(), 16);
}

TEST(PlanExplTest, TheWindowsReadTheCadProgramsSystemFolder)
{
    // This check has to stand before the Scope below, while no ProgramServices is in force.
    EXPECT_EQ(PlanExplanationFolder(), std::filesystem::path()) << "no program, no folder";

    ScratchDir dir;
    ProgramServices services(dir / "bin", dir / "data");
    // The scope puts these services in force until the end of the test, and the dialog further
    // down depends on it to find its texts.
    const ProgramServices::Scope scope(services);
    const std::filesystem::path folder = dir / "data" / "DROVA5" / "System" / "Explanations";
    // The folder does not exist yet at this point: the path is put together from the data folder
    // and handed out without a look at the disk.
    EXPECT_EQ(PlanExplanationFolder(), folder);
    std::filesystem::create_directories(folder);
    for (const char* name : {"popups.json", "KaisetuHokan.png", "KaisetuItiran.png"}) {
        std::filesystem::copy_file(planExplTestShipped() / name, folder / name);
    }

    // The detail window's button opens the interpolation help over it.
    CAncArray anchors;
    CCom120_HokanDlg dialog;
    dialog.SetAncData(&anchors, 0, 0);
    dialog.show();
    QString title;
    QStringList texts;
    // The callback writes into title and texts by reference. That works because the click below
    // returns only once the modal window has closed, so both are filled before they are checked.
    planExplTestWhenModal([&](QWidget* modal) {
        title = modal->windowTitle();
        texts = planExplTestTexts(*modal);
        // Both branches close the window, since the click would otherwise not return. A modal
        // window of another kind is closed too, and its title then fails the check below instead
        // of leaving the test hanging.
        if (auto* window = qobject_cast<widgets::ExplanationWindow*>(modal)) {
            window->closeButton()->click();
        } else {
            modal->close();
        }
    });
    dialog.KaisetuButton()->click();
    EXPECT_EQ(title, QStringLiteral("補間方法について"));
    ASSERT_EQ(texts.size(), 13);
    EXPECT_EQ(texts[1], QStringLiteral("以下の手順で補間作業を行います。"));
}

} // namespace
} // namespace tarvek::cad::slope

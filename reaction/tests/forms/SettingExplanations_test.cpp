// The explanation windows of the settings dialog on the shipped explanations
// folder: captions, close buttons, every line as it must read, the scripts
// beside the crack lines, the crack-width table, the moment fractions, the
// guideline pages of the distributed load, and a folder that cannot be read.

#include "reaction/forms/designtables/SettingExplanations.h"

#include "platform/widgets/SpreadGrid.h"
#include "reaction/forms/settings/SettingPartners.h"
#include "testsupport/CaseName.h"
#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace tarvek::reaction::forms {
namespace {

namespace fs = std::filesystem;
using test_support::ScratchDir;

fs::path Shipped()
{
    return fs::path(TARVEK_FACTORY_DATA_DIR) / "Explanations";
}

// The texts of a window in reading order: labels and drawn formula lines.
QStringList Lines(const QWidget& window)
{
    QStringList lines;
    for (const QObject* child : window.findChildren<QObject*>()) {
        if (const auto* formula = qobject_cast<const FractionLine*>(child))
            lines << formula->plainText();
        else if (const auto* label = qobject_cast<const QLabel*>(child); label && label->pixmap().isNull())
            lines << label->text();
    }
    return lines;
}

struct WindowCase {
    const char* description;
    SettingExplanation which;
    const char* form;
    const char* caption;
    const char* closeButton;
    QStringList lines; // every text line, in order
};

class SettingExplanationWindows : public testing::TestWithParam<WindowCase> {};

TEST_P(SettingExplanationWindows, ReadExactlyAsTheyMust)
{
    const WindowCase& c = GetParam();
    auto window = SettingExplanations::Build(nullptr, Shipped(), c.which);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(window->objectName(), QString::fromUtf8(c.form));
    EXPECT_EQ(window->closeButton()->objectName(), QString::fromUtf8(c.closeButton));
    EXPECT_EQ(window->closeButton()->text(), QStringLiteral("閉じる"));
    EXPECT_EQ(Lines(*window), c.lines);
}

const QString kSource1 = QStringLiteral("出典：のり枠工の設計・施工指針（改訂版第3版)");

INSTANTIATE_TEST_SUITE_P(
    Windows, SettingExplanationWindows,
    testing::Values(
        WindowCase{"bending crack",
                   SettingExplanation::BendingCrack,
                   "DlgMageHibi",
                   "曲げひび割れの照査に関する係数",
                   "OKButton",
                   {QStringLiteral("k         ： 鋼材の表面形状がひび割れ幅に及ぼす影響を表す係数で、一般に、異形鉄"),
                    QStringLiteral("筋の場合に1.0としてよい。"),
                    QStringLiteral("k         ： モルタルの品質がひび割れ幅に及ぼす影響を表す係数で、のり枠工を従来"),
                    QStringLiteral("の単純ばりや連続ばりでモデル化して設計を行う場合には、ｋ　を0.9としてよい。"),
                    QStringLiteral("ε'　     ： モルタルの収縮およびクリープ等によるひび割れ幅の増加を考慮するための"),
                    QStringLiteral("数値、150×10　　を用いてよい。"), kSource1,
                    QStringLiteral("（一社）全国特定法面保護協会　平成25年10月 P49")}},
        WindowCase{
            "crack width",
            SettingExplanation::CrackWidth,
            "DlgHibiwareHaba",
            "許容ひび割れ幅",
            "OKButton",
            {QStringLiteral("(mm)"),
             QStringLiteral("  のり枠工の許容ひび割れ wa は、「一般の環境」で用いられることが多いので、標準的には　"
                            "0.005ｃ　とする。ただし、適用できるかぶり ｃ は 100mm 以下を標準とする。"),
             kSource1, QStringLiteral("（一社）全国特定法面保護協会　平成25年10月 P48")}},
        WindowCase{"shear crack",
                   SettingExplanation::ShearCrack,
                   "DlgSendanHibi",
                   "せん断ひび割れ",
                   "OKButton",
                   {QStringLiteral("せん断ひび割れは、その発生および進展のメカニズムが曲げひび割れと異なるので、"),
                    QStringLiteral("別に検討する必要があるが、せん断ひび割れについての研究は少ない。"),
                    QStringLiteral("そこで、設計荷重作用時のせん断補強筋（異形鉄筋）の応力度が、120 (N/mm  )より"),
                    QStringLiteral("小さいことを確認すればよいこととした。"), kSource1,
                    QStringLiteral("（一社）全国特定法面保護協会　平成25年10月 P50")}},
        WindowCase{
            "moment correction",
            SettingExplanation::MomentCorrection,
            "frmAboutMmax",
            "最大曲げモーメント力の補正について",
            "cmdButton",
            {QStringLiteral(
                 "集中荷重 P が作用する弾性床上の梁に発生する最大曲げモーメントは、荷重位置(x=0) で発生し、"),
             QStringLiteral("Mmax  = P/4・β    (β：地盤の特性値)"), QStringLiteral("で示される。"),
             QStringLiteral("曲げモーメントの分布は、荷重点を少し離れると著しく減少するので枠高を考えに入れた分布"),
             QStringLiteral("荷重とし、曲げモーメントの補正を行うことがある。"), QStringLiteral("分布荷重"),
             QStringLiteral("q   = P/b    (b：枠幅)"), QStringLiteral("補正曲げモーメント"),
             QStringLiteral("⊿M’ = q ・b/2・b/4= P・b/8"),
             QStringLiteral("⊿M'' =  Mmax ・ 0.1 　 (「補正値はMmaxの10%以内」にチェックされている場合に考慮)"),
             QStringLiteral("⊿M　 =  min(⊿M’, ⊿M'')"), QStringLiteral("補正後の最大曲げモーメント"),
             QStringLiteral("M'max = Mmax － ⊿M"),
             QStringLiteral("参考文献：グラウンドアンカー設計・施工要領　平成19年8月　東・中・西日本高速道路（株）　p."
                            "93～95"),
             QStringLiteral("(旧)のり枠工の設計・施工指針 平成15年3月版 （社）全国特定法面保護協会　P85～86")}},
        WindowCase{"uniform load",
                   SettingExplanation::UniformLoad,
                   "DlgToubunpu",
                   "等分布荷重について",
                   "CancelButton",
                   {QStringLiteral("参考文献：のり枠工の設計・施工指針 (改訂版第3版)  平成25年10月  P42、付2")}}),
    [](const auto& info) { return test_support::CaseName(info.param.description); });

TEST(SettingExplanations, TheScriptsStandBesideTheirLines)
{
    auto bending = SettingExplanations::Build(nullptr, Shipped(), SettingExplanation::BendingCrack);
    QStringList scripts;
    for (const ScriptedLine* line : bending->findChildren<ScriptedLine*>())
        for (const ScriptedLine::Script& s : line->scripts())
            scripts << s.after + QLatin1Char('_') + s.text + (s.kind == ScriptedLine::Kind::Sub ? "v" : "^");
    EXPECT_EQ(scripts, (QStringList{"k_1v", "k_2v", "ｋ_2v", "ε'_csdv", "150×10_-6^"}));
    auto shear = SettingExplanations::Build(nullptr, Shipped(), SettingExplanation::ShearCrack);
    const auto lines = shear->findChildren<ScriptedLine*>();
    ASSERT_EQ(lines.size(), 6);
    ASSERT_EQ(lines[2]->scripts().size(), 1u);
    EXPECT_EQ(lines[2]->scripts()[0].text, QStringLiteral("2"));
    EXPECT_EQ(lines[2]->scripts()[0].kind, ScriptedLine::Kind::Super);
    // The windows draw without complaint (the scripts are painted).
    EXPECT_FALSE(bending->grab().isNull());
}

TEST(SettingExplanations, TheCrackWidthTableHasItsTwoHeaderRowsAndTheBarKinds)
{
    auto window = SettingExplanations::Build(nullptr, Shipped(), SettingExplanation::CrackWidth);
    auto* grid = window->findChild<widgets::SpreadGrid*>(QStringLiteral("SprdValue"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->columnHeaderRows(), 2);
    EXPECT_EQ(grid->headerText(0, 1), QStringLiteral("鋼材の腐食に対する環境条件"));
    EXPECT_EQ(grid->headerText(1, 1), QStringLiteral("一般の環境"));
    EXPECT_EQ(grid->headerText(1, 2), QStringLiteral("腐食性環境"));
    EXPECT_EQ(grid->headerText(1, 3), QStringLiteral("特に厳しい 腐食性環境"));
    EXPECT_EQ(grid->maxRows(), 1);
    EXPECT_EQ(grid->text(0, 1), QStringLiteral("異形鉄筋\n普通丸鋼"));
    EXPECT_EQ(grid->text(1, 1), QStringLiteral("0.005ｃ"));
    EXPECT_EQ(grid->text(2, 1), QStringLiteral("0.004ｃ"));
    EXPECT_EQ(grid->text(3, 1), QStringLiteral("0.0035ｃ"));
}

TEST(SettingExplanations, TheMomentFormulasAreFractionsInsideTheFrame)
{
    auto window = SettingExplanations::Build(nullptr, Shipped(), SettingExplanation::MomentCorrection);
    auto* frame = window->findChild<QGroupBox*>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), QStringLiteral("最大曲げモーメント力の補正について"));
    const auto formulas = frame->findChildren<FractionLine*>();
    ASSERT_EQ(formulas.size(), 3);
    const std::vector<FractionLine::Piece>& pieces = formulas[2]->pieces();
    ASSERT_EQ(pieces.size(), 6u);
    EXPECT_EQ(pieces[0].text, QStringLiteral("⊿M’ = q ・"));
    EXPECT_EQ(pieces[1].text, QStringLiteral("b"));
    EXPECT_EQ(pieces[1].denominator, QStringLiteral("2"));
    EXPECT_EQ(pieces[5].text, QStringLiteral("P・b"));
    EXPECT_EQ(pieces[5].denominator, QStringLiteral("8"));
    // A fraction stands two text lines high.
    EXPECT_GT(formulas[0]->sizeHint().height(), 2 * formulas[0]->fontMetrics().height());
}

TEST(SettingExplanations, AnOpenBraceWithoutItsFractionStaysText)
{
    const auto pieces = FractionLine::Parse(QStringLiteral("a {b|c} d {e"));
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].text, QStringLiteral("a "));
    EXPECT_EQ(pieces[1].denominator, QStringLiteral("c"));
    EXPECT_EQ(pieces[2].text, QStringLiteral(" d {e"));
    EXPECT_TRUE(pieces[2].denominator.isEmpty());
}

TEST(SettingExplanations, TheDistributedLoadOpensOnTheAssociationAndFollowsTheList)
{
    DlgToubunpu window(Shipped());
    auto* list = window.findChild<QComboBox*>(QStringLiteral("CmbBunken"));
    auto* source = window.findChild<QLabel*>(QStringLiteral("LblBunken"));
    auto* picture = window.findChild<QLabel*>(QStringLiteral("PicArea"));
    ASSERT_TRUE(list && source && picture);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(0), QStringLiteral("NEXCO"));
    EXPECT_EQ(list->itemText(1), QStringLiteral("(一社)全国特定法面保護協会"));
    EXPECT_EQ(list->itemText(2), QStringLiteral("フリーフレーム協会"));
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_EQ(window.shownPage(), 1);
    EXPECT_EQ(picture->pixmap().toImage(), DlgToubunpu::Page(1).toImage());

    const char* sources[] = {"参考文献：グラウンドアンカー設計・施工要領  平成19年8月  P90",
                             "参考文献：のり枠工の設計・施工指針 (改訂版第3版)  平成25年10月  P42、付2",
                             "参考文献：新版フリーフレーム工法  2008年4月  P60～62"};
    for (int i : {2, 0, 1}) {
        list->setCurrentIndex(i);
        EXPECT_EQ(window.shownPage(), i);
        EXPECT_EQ(source->text(), QString::fromUtf8(sources[i]));
    }
    // The three pages are different drawings.
    EXPECT_NE(DlgToubunpu::Page(0).toImage(), DlgToubunpu::Page(1).toImage());
    EXPECT_NE(DlgToubunpu::Page(1).toImage(), DlgToubunpu::Page(2).toImage());
    // An index outside the three changes nothing.
    window.CmbBunken_Click(5);
    EXPECT_EQ(window.shownPage(), 1);
    EXPECT_EQ(source->text(), QString::fromUtf8(sources[1]));
}

TEST(SettingExplanations, OnlyTheMomentCorrectionBelongsToItsOwner)
{
    QWidget owner;
    for (SettingExplanation which :
         {SettingExplanation::BendingCrack, SettingExplanation::CrackWidth, SettingExplanation::ShearCrack,
          SettingExplanation::MomentCorrection, SettingExplanation::UniformLoad}) {
        auto window = SettingExplanations::Build(&owner, Shipped(), which);
        EXPECT_EQ(window->parentWidget() == &owner, which == SettingExplanation::MomentCorrection)
            << SettingExplanations::FormOf(which);
    }
    // The registered prices are the cost estimate's window.
    EXPECT_FALSE(SettingExplanations::Build(&owner, Shipped(), SettingExplanation::RegisteredPrices));
}

// Each window opens modally and closes by its button or its close box alike.
TEST(SettingExplanations, EachClosesByItsButtonOrItsCloseBox)
{
    QWidget owner;
    for (const bool closeBox : {false, true}) {
        for (SettingExplanation which :
             {SettingExplanation::BendingCrack, SettingExplanation::CrackWidth, SettingExplanation::ShearCrack,
              SettingExplanation::MomentCorrection, SettingExplanation::UniformLoad}) {
            QString title;
            QTimer::singleShot(0, [&] {
                auto* window = qobject_cast<widgets::ExplanationWindow*>(QApplication::activeModalWidget());
                ASSERT_NE(window, nullptr);
                title = window->windowTitle();
                if (closeBox)
                    window->close();
                else
                    window->closeButton()->click();
            });
            SettingExplanations::Show(&owner, Shipped(), which);
            EXPECT_EQ(title, SettingExplanations::CaptionOf(which));
        }
    }
}

TEST(SettingExplanations, AFolderThatCannotBeReadSaysSo)
{
    ScratchDir scratch;
    auto window = SettingExplanations::Build(nullptr, scratch.path(), SettingExplanation::ShearCrack);
    const QStringList lines = Lines(*window);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("説明の内容ファイルを読めません。"))) << lines[0].toStdString();
    DlgToubunpu load(scratch.path());
    EXPECT_EQ(load.shownPage(), 2); // the third page until the list changes
}

} // namespace
} // namespace tarvek::reaction::forms

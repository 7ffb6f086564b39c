// The explanation windows of the estimate forms on the shipped explanations
// folder: caption and first line of each, the coloured anchorages, the two
// KTB tables, the drawings, a folder that cannot be read, the contact sheet,
// and the buttons of the conditions and drilling-length forms that open them.

#include "estimate/forms/EstimateExplanations.h"

#include "common/MessageSink.h"
#include "common/forms/WebLink.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/settings/JoukenSession.h"
#include "estimate/forms/EstimateForms.h"
#include "estimate/forms/frmDigL.h"
#include "estimate/forms/frmJouken.h"
#include "platform/widgets/ExplanationWindow.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/VbColor.h"
#include "testsupport/CaseName.h"
#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tarvek::estimate::forms {
namespace {

namespace fs = std::filesystem;

fs::path Shipped()
{
    return fs::path(TARVEK_FACTORY_DATA_DIR) / "Explanations";
}

QStringList LabelTexts(const QWidget& window)
{
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->pixmap().isNull())
            texts << label->text();
    return texts;
}

struct WindowCase {
    const char* description;
    const char* form;
    int kind;
    const char* caption;
    const char* firstLine;
    bool drawing;
};

class EstimateExplanationWindows : public testing::TestWithParam<WindowCase> {};

TEST_P(EstimateExplanationWindows, ShowTheirCaptionTextAndDrawing)
{
    const WindowCase& c = GetParam();
    auto window = EstimateExplanations::Build(nullptr, Shipped(), c.form, c.kind);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(window->objectName(), QString::fromUtf8(c.form));
    const QStringList texts = LabelTexts(*window);
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts.front().startsWith(QString::fromUtf8(c.firstLine))) << texts.front().toStdString();
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("Picture")) != nullptr, c.drawing);
    EXPECT_EQ(window->closeButton()->text(), QStringLiteral("閉じる"));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, EstimateExplanationWindows,
    testing::Values(
        WindowCase{"assembly", "DlgKumitateType", 0, "組立加工方式について",
                   "アンカーの組立・加工を現場で行うか、工場で行うかを選択します。", false},
        WindowCase{"drilling method", "DlgSakukouType", 0, "削孔方式について",
                   "単管削孔の場合以下の土質が含まれる時は、自動的に二重管となります。", false},
        WindowCase{"anchorage", "DlgTeityaku", 0, "定着方式について",
                   "定着方式を「くさび」か「くさびナット」にするかで", false},
        WindowCase{"scaffold", "DlgAshibaHaba", 0, "足場工について", "　自動計算時の配置断面から足場面積を計算し、",
                   true},
        WindowCase{"relocation", "DlgIsetu", 0, "ボーリングマシン移設について",
                   "ボーリングマシンの上下移動の回数を算出します。", true},
        WindowCase{"scaffold area", "DlgAshibaArea", 0, "足場工数量について", "　足場工数量(空m3)は、", false},
        WindowCase{"drilling lengths", "DlgKaisestuSakukou", 0, "アンカー長および削孔長について", "算出式", true},
        WindowCase{"KTB tension type", "DlgKaisetuKTB", 0, "KTB・引張型SCアンカー　解説",
                   "直角 ： 角度調整台座なしの場合に計上", false},
        WindowCase{"KTB load distributed", "DlgKaisetuKTB", 1, "KTB・荷重分散型永久アンカー　解説",
                   "**　K5-11H、K5-12H、K6-8H、K6-9Hは、規格外のため単価の初期登録はしておりません。", false},
        WindowCase{"back-fill prices", "DlgUragomeTanka", 0, "登録単価について",
                   "単価ファイルの価格（登録単価）は、概算工事費用に算出した平均施工単価になります。", false},
        WindowCase{"RSI injection settings", "DlgRSIRepeatPour", 0, "注入工の設定について", "◆ 注入孔タイプ", false}),
    [](const auto& info) { return test_support::CaseName(info.param.description); });

TEST(EstimateExplanations, TheAnchorageTableMarksTheMethodsWhoseChoiceChangesPrices)
{
    auto window = EstimateExplanations::Build(nullptr, Shipped(), "DlgTeityaku");
    auto* grid = window->findChild<widgets::SpreadGrid*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->maxRows(), 22);
    EXPECT_EQ(grid->text(1, 3), QStringLiteral("KTB・引張型SCアンカー"));
    EXPECT_EQ(grid->text(2, 3), QStringLiteral("○※1"));
    EXPECT_EQ(grid->headerText(0, 2), QStringLiteral("アンカー頭部の定着方式"));
    EXPECT_EQ(grid->headerText(1, 3), QStringLiteral("くさびナット"));
    const QColor yellow = widgets::fromVbColor(0x00B0FFFF);
    EXPECT_EQ(grid->backColor(2, 1), yellow);  // EHD: くさび
    EXPECT_EQ(grid->backColor(3, 15), yellow); // スーパーフロテック: くさびナット
    EXPECT_EQ(grid->backColor(2, 16), yellow); // くさび型: くさび
    EXPECT_NE(grid->backColor(3, 16), yellow); // くさび型 has no くさびナット
    EXPECT_NE(grid->backColor(2, 6), yellow);  // QSA: not switched
    EXPECT_NE(grid->backColor(4, 7), yellow);  // RSI-F-U: ナット only
}

TEST(EstimateExplanations, TheSecondKtbTableMarksThePartsWithoutPrices)
{
    auto plain = EstimateExplanations::Build(nullptr, Shipped(), "DlgKaisetuKTB", 0);
    auto marked = EstimateExplanations::Build(nullptr, Shipped(), "DlgKaisetuKTB", 1);
    auto* a = plain->findChild<widgets::SpreadGrid*>();
    auto* b = marked->findChild<widgets::SpreadGrid*>();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->text(1, 2), QStringLiteral("アンダープレート(スーパーメタル)"));
    EXPECT_EQ(b->text(1, 2), QStringLiteral("アンダープレート(スーパーメタル) **"));
    EXPECT_EQ(b->text(1, 6), QStringLiteral("押えプレー(PCフレーム) **"));
    EXPECT_EQ(a->text(8, 5), QStringLiteral("KS、オクト、KSGシリーズ、f'ck=21N"));
    EXPECT_EQ(a->headerText(0, 4), QStringLiteral("PCフレーム"));
    EXPECT_EQ(a->headerText(1, 5), QStringLiteral("角度"));
    EXPECT_FALSE(LabelTexts(*plain).join(QString()).contains(QStringLiteral("規格外")));
}

// Both RSI tables are read-only pictures of the factors and counts: the
// correction factors by working condition, and the injection counts with the
// alluvium over its two soils and the other ground kinds over both columns.
TEST(EstimateExplanations, TheRsiTablesJoinTheirGroundKindsAndTakeNoEntry)
{
    auto hosei = EstimateExplanations::Build(nullptr, Shipped(), "DlgRSIHosei");
    EXPECT_EQ(hosei->windowTitle(), QStringLiteral("繰り返し注入工の補正係数"));
    EXPECT_EQ(hosei->closeButton()->objectName(), QStringLiteral("OKButton"));
    auto* factors = hosei->findChild<widgets::SpreadGrid*>(QStringLiteral("SprdHosei"));
    ASSERT_NE(factors, nullptr);
    ASSERT_EQ(factors->maxRows(), 5);
    ASSERT_EQ(factors->maxCols(), 3);
    EXPECT_EQ(factors->headerText(0, 2), QStringLiteral("補正係数"));
    EXPECT_EQ(factors->text(2, 3), QStringLiteral("1.2～1.5"));
    EXPECT_EQ(factors->text(3, 4), QStringLiteral("自由長が30mを超える場合"));
    EXPECT_EQ(factors->text(2, 5), QStringLiteral("実状に応じ補正"));

    auto pour = EstimateExplanations::Build(nullptr, Shipped(), "DlgRSIRepeatPour");
    EXPECT_EQ(pour->closeButton()->objectName(), QStringLiteral("OKButton"));
    auto* counts = pour->findChild<widgets::SpreadGrid*>(QStringLiteral("SprdPourNum"));
    ASSERT_NE(counts, nullptr);
    ASSERT_EQ(counts->maxRows(), 5);
    EXPECT_EQ(counts->headerText(0, 1), QStringLiteral("地盤形状"));
    EXPECT_EQ(counts->headerText(0, 3), QStringLiteral("計画注入回数"));
    EXPECT_EQ(counts->text(1, 1), QStringLiteral("沖積層"));
    EXPECT_EQ(counts->text(2, 2), QStringLiteral("砂質土"));
    EXPECT_EQ(counts->text(3, 2), QStringLiteral("1 以上　（標準1回）"));
    EXPECT_EQ(counts->text(1, 5), QStringLiteral("逸材の著しい埋土"));
    QTableView* view = counts->view(); // counts from 0: cell (c, r) at view (r - 1, c - 1)
    EXPECT_EQ(view->rowSpan(0, 0), 2);
    for (int row = 3; row <= 5; ++row)
        EXPECT_EQ(view->columnSpan(row - 1, 0), 2) << row;
    const QStringList texts = LabelTexts(*pour);
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("Aタイプ ： グラウトの逸脱防止のみを目的とする場合")));
    EXPECT_TRUE(texts[2].startsWith(QStringLiteral("◆ 注入回数の選定例")));

    // What is typed is refused: the next show cannot differ.
    for (widgets::SpreadGrid* grid : {factors, counts}) {
        grid->show();
        grid->setActiveCell(3, 2);
        QTest::keyClicks(grid->view(), QStringLiteral("9"));
        QTest::keyClick(grid->view(), Qt::Key_Return);
    }
    EXPECT_EQ(factors->text(3, 2), QString());
    EXPECT_EQ(counts->text(3, 2), QStringLiteral("1 以上　（標準1回）"));
}

TEST(EstimateExplanations, AFolderThatCannotBeReadIsSaidInPlaceOfTheContent)
{
    auto window = EstimateExplanations::Build(nullptr, fs::path("/nonexistent/Explanations"), "DlgIsetu");
    const QStringList texts = LabelTexts(*window);
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts.front().contains(QStringLiteral("popups.json"))) << texts.front().toStdString();
    EXPECT_TRUE(EstimateExplanations::CaptionOf("DlgNone").isEmpty());
}

// The forms' explanation buttons open their windows.
class ExplanationButtons : public testing::Test {
protected:
    ExplanationButtons() { state.MainEXEPath = fs::path(TARVEK_FACTORY_DATA_DIR); }
    // Clicks the button and returns the caption of the window it opened.
    QString opened(QWidget& form, const char* button)
    {
        QString caption;
        QTimer::singleShot(0, [&caption] {
            QWidget* w = QApplication::activeModalWidget();
            if (auto* window = qobject_cast<widgets::ExplanationWindow*>(w)) {
                caption = window->windowTitle();
                window->accept();
            }
        });
        auto* b = form.findChild<widgets::FlatButton*>(QString::fromLatin1(button));
        EXPECT_NE(b, nullptr) << button;
        if (b != nullptr)
            QTest::mouseClick(b, Qt::LeftButton);
        return caption;
    }
    RodoState state;
    RecordingMessageSink sink;
};

TEST_F(ExplanationButtons, OfTheDrillingLengthForm)
{
    DrillLengthRequest request;
    request.Steps.resize(1);
    request.Comm.intStepNumAnc = 1;
    request.IsAshiba = -1;
    frmDigL form(nullptr, state, request, sink);
    form.show();
    EXPECT_EQ(opened(form, "TvFlatBtnSakukou"), QStringLiteral("アンカー長および削孔長について"));
    EXPECT_EQ(opened(form, "TvFlatBtnAshiba"), QStringLiteral("足場工数量について"));
    EXPECT_EQ(opened(form, "TvFlatBtnComment"), QStringLiteral("注入工の設定について"));
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(ExplanationButtons, OfTheConditionsForm)
{
    typCOND_CHOICE choice = MakeDefaultCondChoice();
    std::vector<typCOND_ANCLIST> slope, retaining;
    JoukenSession session(state, choice, slope, retaining);
    frmJouken form(nullptr, state, session, sink);
    form.show();
    EXPECT_EQ(opened(form, "TvFlatBtnSakukouType"), QStringLiteral("削孔方式について"));
    EXPECT_EQ(opened(form, "TvFlatBtnKumitate"), QStringLiteral("組立加工方式について"));
    EXPECT_EQ(opened(form, "TvFlatBtnTeityaku"), QStringLiteral("定着方式について"));
    EXPECT_EQ(opened(form, "TvFlatBtnIsetu"), QStringLiteral("ボーリングマシン移設について"));
    EXPECT_EQ(opened(form, "TvFlatBtnAshiba"), QStringLiteral("足場工について"));
    EXPECT_TRUE(sink.messages.empty());
}

// The contact sheet of the back-fill supplier: seven fixed rows, the values
// of links.json, and only the URL row opens (through WebLink).
TEST(BackFillPrices, TheContactSheetOpensOnlyItsUrlRow)
{
    test_support::ScratchDir scratch;
    fs::copy_file(Shipped() / "popups.json", scratch.path() / "popups.json");
    std::ofstream(scratch.path() / "links.json") << R"({"backFillContact": {"product": "ざぶとんわく",
        "company": "株式会社例", "address": "東京都", "tel": "03-0000-0000", "fax": "03-0000-0001",
        "url": "https://example.org/zabuton", "email": "info@example.org"}})";
    std::vector<QUrl> opened;
    tarvek::forms::WebLink::SetOpener([&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    RecordingMessageSink sink;
    auto window = DlgUragomeTanka::Build(nullptr, scratch.path(), sink);
    EXPECT_EQ(window->closeButton()->objectName(), QStringLiteral("OKButton"));
    EXPECT_EQ(LabelTexts(*window).join(QLatin1Char('\n')).split(QLatin1Char('\n')).size(), 4);
    auto* grid = window->findChild<widgets::SpreadGrid*>(QStringLiteral("SprdContact"));
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->maxRows(), 7);
    ASSERT_EQ(grid->maxCols(), 1);
    const char* headings[] = {"製品名", "連絡先", "住所", "TEL", "FAX", "URL", "E-mail"};
    const char* values[] = {"ざぶとんわく",    "株式会社例",   "東京都",
                            "03-0000-0000",    "03-0000-0001", "https://example.org/zabuton",
                            "info@example.org"};
    for (int r = 1; r <= 7; ++r) {
        EXPECT_EQ(grid->text(0, r), QString::fromUtf8(headings[r - 1]));
        EXPECT_EQ(grid->text(1, r), QString::fromUtf8(values[r - 1]));
    }
    for (int r : {1, 2, 5, 7})
        emit grid->clicked(1, r);
    EXPECT_TRUE(opened.empty()) << "only the URL row opens, not the e-mail row";
    emit grid->clicked(0, 6);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://example.org/zabuton")));
    EXPECT_TRUE(sink.messages.empty());
    tarvek::forms::WebLink::SetOpener(nullptr);
}

// The shipped sheet is empty until its entries are checked: its URL row says so.
TEST(BackFillPrices, TheShippedSheetIsEmptyAndItsUrlRowSaysSo)
{
    RecordingMessageSink sink;
    auto window = DlgUragomeTanka::Build(nullptr, Shipped(), sink);
    auto* grid = window->findChild<widgets::SpreadGrid*>(QStringLiteral("SprdContact"));
    ASSERT_NE(grid, nullptr);
    for (int r = 1; r <= 7; ++r)
        EXPECT_TRUE(grid->text(1, r).isEmpty()) << r;
    emit grid->clicked(1, 6);
    ASSERT_EQ(sink.messages.size(), 1u);
}

// The estimate settings' DlgRSIRepeatPour_Show reaches the window through
// the library's windows.
TEST_F(ExplanationButtons, TheInjectionSettingsOpenThroughTheEstimateWindows)
{
    QString caption;
    QTimer::singleShot(0, [&caption] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        caption = w->windowTitle();
        w->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    });
    EstimateForms forms(sink);
    forms.ShowRSIRepeatPourDialog(state);
    EXPECT_EQ(caption, QStringLiteral("注入工の設定について"));
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(ExplanationButtons, TheRegisteredPricesOpenOnTheLibrarysFolder)
{
    QTimer::singleShot(0, [] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        EXPECT_NE(w->findChild<widgets::SpreadGrid*>(QStringLiteral("SprdContact")), nullptr);
        qobject_cast<QDialog*>(w)->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    });
    DlgUragomeTanka::ShowForm(nullptr, state, sink);
    EXPECT_TRUE(sink.messages.empty());
}

} // namespace
} // namespace tarvek::estimate::forms

// The pick lists and small dialogs of the quantity calculation, each shown
// modally as its caller shows it, on the factory catalogues.
#include "main/quantity/forms/QuantityDialogs.h"
#include "main/quantity/forms/QuantityExplanations.h"
#include "main/quantity/forms/QuantityPickLists.h"
#include "main/quantity/forms/frmSuuryouList.h"

#include "common/notentered.h"
#include "main/data/DesignCase.h"
#include "main/quantity/engine/tests/QuantityListFixture.h"
#include "platform/widgets/ExplanationWindow.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "testsupport/ScratchDir.h"
#include "testsupport/TestPaths.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tarvek::quantity::forms {
namespace {

CatalogueFiles Catalogues()
{
    return CatalogueFiles{std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova" / "AncDB00"};
}

void OnModal(std::function<void(QWidget&)> act)
{
    QTimer::singleShot(0, [act] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        act(*w);
    });
}

void Press(QWidget& w, const char* name)
{
    auto* b = w.findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    QTest::mouseClick(b, Qt::LeftButton);
}

widgets::SpreadGrid& GridOf(QWidget& w, const char* name)
{
    return *w.findChild<widgets::SpreadGrid*>(QString::fromLatin1(name));
}

class PickLists : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(basDB::EnsureConnection(tendon, Catalogues().Tendon(), sink)); }
    RecordingMessageSink sink;
    catalogdb::CatalogDatabase tendon;
};

TEST_F(PickLists, ExtraLengthTakesTheRowOrAsksForOne)
{
    std::int32_t yotyou = -5;
    QString method;
    OnModal([&](QWidget& w) {
        method = w.findChild<QLabel*>(QStringLiteral("LblKouhou"))->text();
        EXPECT_EQ(GridOf(w, "SprdKikaku").text(1, 2), QStringLiteral("KP6-2"));
        EXPECT_EQ(GridOf(w, "SprdKikaku").text(2, 2), QStringLiteral("1000"));
        Press(w, "OKButton");
    });
    EXPECT_EQ(DlgSuuryouYotyouList::ShowForm(nullptr, tendon, 1, 18, 1, 2, "KPアンカー", "KP6", yotyou, sink), -1);
    EXPECT_EQ(yotyou, 1000);
    EXPECT_EQ(method, QStringLiteral("工法名　：　KPアンカー"));

    OnModal([&](QWidget& w) {
        Press(w, "OKButton");
        EXPECT_EQ(sink.messages.size(), 1u) << "no row chosen: the dialog stays";
        Press(w, "CancelButton");
    });
    EXPECT_EQ(DlgSuuryouYotyouList::ShowForm(nullptr, tendon, 1, 18, 1, 0, "KPアンカー", "KP6", yotyou, sink), 0);
    EXPECT_EQ(yotyou, 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, kChooseRowText);
}

TEST_F(PickLists, ThePlateListShowsTheChosenPlateType)
{
    std::int32_t U = 0;
    std::int32_t t = 0;
    OnModal([&](QWidget& w) {
        auto* types = w.findChild<QComboBox*>(QStringLiteral("CmbPlateType"));
        ASSERT_EQ(types->count(), 2);
        EXPECT_EQ(types->itemText(1), QStringLiteral("24N/mm2"));
        types->setCurrentIndex(1);
        Press(w, "OKButton");
    });
    EXPECT_EQ(DlgSuuryouPlateList::ShowForm(nullptr, tendon, 1, 18, 0, 1, "工法名　　　　 ：　KPアンカー", U, t,
                                            Catalogues(), sink),
              -1);
    EXPECT_EQ(U, 200) << "TD_PLTLEG2 of KP5-1";
    EXPECT_EQ(t, 19);
}

TEST_F(PickLists, TheDrillingListStartsOnTheStandardType)
{
    std::int32_t fai = 0;
    QString heading;
    bool ticked = false;
    QString startText;
    OnModal([&](QWidget& w) {
        auto& g = GridOf(w, "SprdKikaku");
        heading = g.headerText(0, 2);
        ticked = g.isChecked(2, 1);
        startText = w.findChild<widgets::NumberBox*>(QStringLiteral("imNFai"))->text();
        // Moving onto the reference cell 146.
        auto& reference = GridOf(w, "SprdFai");
        emit reference.leaveCell(1, 1, 4, 1, nullptr);
        Press(w, "OKButton");
    });
    EXPECT_EQ(
        DlgSuuryouSakukoukeiList::ShowForm(nullptr, tendon, 1, 18, -1, 0, "KPアンカー", "", fai, Catalogues(), sink),
        -1);
    EXPECT_EQ(heading, QStringLiteral("KPアンカー\n標準"));
    EXPECT_TRUE(ticked);
    EXPECT_TRUE(startText.isEmpty()) << "selectindex 0: no diameter yet";
    EXPECT_EQ(fai, 146);
}

TEST(QuantityDialogs, NamingKeepsTheKindOnlyAfterItsButton)
{
    std::int16_t kind = 1;
    std::string suffix = " タイプ";
    QString label;
    OnModal([&](QWidget& w) {
        EXPECT_TRUE(w.findChild<QRadioButton*>(QStringLiteral("OptDispType1"))->isChecked());
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LbLName"))->text(), QStringLiteral("全長(テンドン長)"));
        QTest::mouseClick(w.findChild<QRadioButton*>(QStringLiteral("OptDispType0")), Qt::LeftButton);
        label = w.findChild<QLabel*>(QStringLiteral("LbLName"))->text();
        w.findChild<QLineEdit*>(QStringLiteral("imTAddString"))->setText(QStringLiteral("型"));
        Press(w, "OKButton");
    });
    EXPECT_EQ(DlgSuuryouAncName::ShowForm(nullptr, kind, suffix), -1);
    EXPECT_EQ(label, QStringLiteral("アンカー長"));
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(suffix, "型");
}

TEST(QuantityDialogs, TheMergeDialogShowsTheRowsAndTheirSums)
{
    casedata::CDataAncTyouList base;
    auto row = base.AddNew();
    row->AncName = "A";
    row->AncHonsuu = kNotEnteredInteger;
    row->HanPlateAtusa = 0.5;
    row->SetSakukouList(3.0, 1);
    row->SetSakukouList(2.5, 4);
    casedata::CDataAncTyouList merged;
    merged.AddNew()->Copy(*row);
    QStringList cells;
    OnModal([&](QWidget& w) {
        auto& upper = GridOf(w, "SprdList");
        cells << upper.text(2, 1) << upper.text(3, 1) << upper.text(4, 1) << upper.text(6, 1);
        Press(w, "CancelButton");
    });
    EXPECT_EQ(DlgSuuryouTougou::ShowForm(nullptr, 6.0, "7.25", base, merged), 0);
    EXPECT_EQ(cells, (QStringList{QString(), QStringLiteral("7.25"), QStringLiteral("6.0"), QStringLiteral("5.5")}));
}

TEST(QuantityDialogs, SoilClassesDefaultsThenCancelLeaveTheCase)
{
    casedata::DesignCase c;
    c.CostCondRecords[1].usrDigL.sglLength[6] = 3.5f;
    quantity::SoilClassesSession session(c.DrillClassOfSoil, c.CostCondRecords, 1);
    QString gravel;
    OnModal([&](QWidget& w) {
        auto& classes = GridOf(w, "SprdDoshitsu");
        EXPECT_EQ(classes.text(2, 3), QStringLiteral("レキ質土"));
        EXPECT_EQ(classes.text(1, 1), QStringLiteral("粘性土"));
        EXPECT_EQ(classes.text(1, 3), QStringLiteral("崩積土"));
        EXPECT_EQ(classes.text(1, 9), QStringLiteral("硬岩"));
        EXPECT_EQ(GridOf(w, "sprDigDepth").headerText(0, 5), QStringLiteral("砂礫"));
        classes.setListIndex(2, 1, 4);
        emit classes.comboSelChanged(2, 1);
        Press(w, "CmbDefault");
        gravel = GridOf(w, "sprDigDepth").text(5, 1);
        Press(w, "CancelButton");
    });
    EXPECT_EQ(DlgSuuryouDoshitsu::ShowForm(nullptr, session), 0);
    EXPECT_EQ(gravel, QStringLiteral("3.5"));
    EXPECT_EQ(c.DrillClassOfSoil[2], 1);
    OnModal([&](QWidget& w) {
        auto& classes = GridOf(w, "SprdDoshitsu");
        classes.setListIndex(2, 1, 4);
        emit classes.comboSelChanged(2, 1);
        Press(w, "OKButton");
    });
    EXPECT_EQ(DlgSuuryouDoshitsu::ShowForm(nullptr, session), -1);
    EXPECT_EQ(c.DrillClassOfSoil[2], 5);
}

TEST(QuantityDialogs, TheFourExplanationWindows)
{
    const auto folder = std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "Explanations";
    for (const char* form : {"DlgSuuryouInfo", "DlgSuuryouIsetu", "DlgSuuryouLoss", "DlgSuuryouReport"}) {
        auto w = BuildQuantityExplanation(nullptr, folder, form);
        EXPECT_FALSE(w->windowTitle().isEmpty()) << form;
        QStringList texts;
        for (QLabel* l : w->findChildren<QLabel*>())
            texts << l->text();
        const QString all = texts.join(QLatin1Char('|'));
        EXPECT_FALSE(all.contains(QStringLiteral("popups.json"))) << form << ": " << all.toStdString();
        if (std::string_view(form) == "DlgSuuryouLoss") {
            EXPECT_TRUE(all.contains(QStringLiteral("2.2を標準とする"))) << all.toStdString();
        }
        if (std::string_view(form) == "DlgSuuryouReport") {
            EXPECT_NE(w->findChild<QLabel*>(QStringLiteral("LblHpAddress")), nullptr);
        }
    }
}

// The quantity explanation's figure names the stressing allowance over the
// short dimension between the anchor's end and the reaction body (x 30 to 70,
// centre 50); the wider caption is drawn whole, not cut to that width.
TEST(QuantityDialogs, TheFigureDrawsTheStressingAllowanceCaptionWhole)
{
    const QString caption = QStringLiteral("緊張余長");
    const int width = QFontMetrics(QApplication::font()).horizontalAdvance(caption);
    ASSERT_GT(width, 44) << "the caption fits its dimension anyway: the check shows nothing";
    const auto folder = std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "Explanations";
    auto w = BuildQuantityExplanation(nullptr, folder, "DlgSuuryouInfo");
    QImage figure;
    for (const QLabel* l : w->findChildren<QLabel*>())
        if (!l->pixmap().isNull())
            figure = l->pixmap().toImage();
    ASSERT_FALSE(figure.isNull()) << "the window shows no figure";
    // The caption's ink, left of the reaction body (x 70), above its
    // dimension line (y 130).
    int left = 70;
    for (int y = 113; y < 125; ++y)
        for (int x = 0; x < 69; ++x) {
            const QColor c = figure.pixelColor(x, y);
            if (c.red() < 110 && c.green() < 110 && c.blue() < 110)
                left = std::min(left, x);
        }
    EXPECT_LE(left, 50 - width / 2 + 3) << "the caption is cut on the left";
}

TEST(QuantityDialogs, TheReportExplanationSaysAnUnreadableLinksFile)
{
    test_support::ScratchDir dir;
    auto w = BuildQuantityExplanation(nullptr, dir.path(), "DlgSuuryouReport");
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("LblHpAddress")), nullptr);
    QStringList texts;
    for (QLabel* l : w->findChildren<QLabel*>())
        texts << l->text();
    EXPECT_TRUE(texts.join(QLatin1Char('|')).contains(QStringLiteral("links.json"))) << texts.join('|').toStdString();
}

// With the program's reports handed in, the four buttons ask for the sheet
// (kind 5, header 0) or the list (kind 6, the header kind shown), to preview
// or to print; the window is disabled while it prints.
TEST(QuantityDialogs, ReportKindsFiveAndSixGoToTheReports)
{
    auto lists = test_lists::MakeLists(2, 3);
    RecordingMessageSink sink;
    QuantityFormContext context;
    context.Sink = &sink;
    struct Call {
        int kind;
        int header;
        bool print;
        bool windowEnabled;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
    context.Report = [&calls](QWidget* parent, int kind, int headerKind, bool print) {
        calls.push_back({kind, headerKind, print, parent != nullptr && parent->isEnabled()});
    };
    std::int16_t bulk = -1;
    std::int16_t header = 1;
    OnModal([](QWidget& w) {
        Press(w, "CmdPreview");
        Press(w, "CmdPrinter");
        // the list's buttons are the overview tab's
        w.findChild<QTabWidget*>(QStringLiteral("SSTab"))->setCurrentIndex(3);
        Press(w, "CmdPreviewIchiran");
        Press(w, "CmdPrinterIchiran");
        Press(w, "CancelButton");
    });
    frmSuuryouList::ShowForm(nullptr, lists->refs(), context, bulk, header);
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    EXPECT_EQ(calls,
              (std::vector<Call>{{5, 0, false, true}, {5, 0, true, false}, {6, 1, false, true}, {6, 1, true, false}}));
}

// Without them each button says the reports are not there.
TEST(QuantityDialogs, ReportKindsFiveAndSixWithoutTheReports)
{
    auto lists = test_lists::MakeLists(2, 3);
    RecordingMessageSink sink;
    QuantityFormContext context;
    context.Sink = &sink;
    std::int16_t bulk = -1;
    std::int16_t header = 1;
    OnModal([](QWidget& w) {
        Press(w, "CmdPreview");
        Press(w, "CmdPrinter");
        Press(w, "CancelButton");
    });
    frmSuuryouList::ShowForm(nullptr, lists->refs(), context, bulk, header);
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[0].text, "帳票出力はまだ使用できません。");
    EXPECT_EQ(bulk, -1);
    EXPECT_EQ(header, 1);
}

TEST(QuantityDialogs, AFailedWorkbookSaveNamesTheFileAndACancelStaysSilent)
{
    auto lists = test_lists::MakeLists(1, 3);
    RecordingMessageSink sink;
    QuantityFormContext context;
    context.Sink = &sink;
    int asked = 0;
    context.ChooseFile = [&asked](QWidget*, const QString&) {
        return ++asked == 1 ? QString() : QStringLiteral("/nonexistent/folder/数量計算書.xlsx");
    };
    context.OpenFile = [](const std::filesystem::path&) { return true; };
    std::int16_t bulk = -1;
    std::int16_t header = 0;
    OnModal([](QWidget& w) {
        Press(w, "CmdExcel");
        Press(w, "CmdExcel");
        Press(w, "CancelButton");
    });
    frmSuuryouList::ShowForm(nullptr, lists->refs(), context, bulk, header);
    ASSERT_EQ(sink.messages.size(), 1u) << "the cancel said nothing";
    EXPECT_NE(sink.messages[0].text.find("/nonexistent/folder/数量計算書.xlsx"), std::string::npos)
        << sink.messages[0].text;
}

TEST(QuantityDialogs, AWorkbookNameWithoutItsEndingGetsXlsx)
{
    test_support::ScratchDir dir;
    auto lists = test_lists::MakeLists(1, 3);
    RecordingMessageSink sink;
    QuantityFormContext context;
    context.Sink = &sink;
    context.TemporaryFolder = dir.path();
    context.ChooseFile = [&dir](QWidget*, const QString&) { return QString::fromStdString((dir / "数量").string()); };
    std::vector<std::filesystem::path> opened;
    context.OpenFile = [&opened](const std::filesystem::path& file) {
        opened.push_back(file);
        return false; // a desktop without a program for it
    };
    std::int16_t bulk = -1;
    std::int16_t header = 0;
    OnModal([](QWidget& w) {
        Press(w, "CmdExcel");
        Press(w, "CancelButton");
    });
    frmSuuryouList::ShowForm(nullptr, lists->refs(), context, bulk, header);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "数量.xlsx"));
    EXPECT_FALSE(std::filesystem::exists(dir / "数量"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], dir / "数量.xlsx");
    ASSERT_EQ(sink.messages.size(), 1u) << "saved but not opened is said";
    EXPECT_NE(sink.messages[0].text.find("数量.xlsx"), std::string::npos) << sink.messages[0].text;
}

} // namespace
} // namespace tarvek::quantity::forms

// The estimate conditions form offscreen on a scratch data folder holding
// the factory rate and price files: what it shows, its anchor list, the
// checks of OK, a value typed without leaving its box, the reduced form of
// the CAD link, and that only OK hands the record and both lists back.

#include "estimate/forms/frmJouken.h"

#include "common/MessageSink.h"
#include "common/notentered.h"
#include "estimate/engine/RodoState.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace tarvek::estimate::forms {
namespace {

namespace fs = std::filesystem;
using List = std::vector<typCOND_ANCLIST>;
using widgets::NumberBox;
using widgets::SpreadGrid;

template <class W> W* find(QWidget& parent, const QString& name)
{
    W* w = parent.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

typCOND_ANCLIST Anc(const char* kouhou, std::int16_t kakou, std::int16_t cmbType)
{
    typCOND_ANCLIST e;
    e.Kouhou = kouhou;
    e.Kikaku = "KS-1";
    e.Kakou = kakou;
    e.CmbType = cmbType;
    return e;
}

class ConditionsForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        const fs::path factory = fs::path(TARVEK_FACTORY_DATA_DIR) / "DirOrov";
        for (const char* name : {"Bugakari.b140", "Tanka.t140"})
            dir.put(fs::path("DirOrov") / name, test_support::ScratchDir::read(factory / name));
        state.MainEXEPath = dir.path();
        choice.IsetuEntyou = 20.0;
    }

    // A form on the fixture's record and lists, kept alive with its session.
    frmJouken& open()
    {
        session.emplace(state, choice, slope, retaining);
        form.emplace(nullptr, state, *session, sink);
        return *form;
    }
    QString cell(int col, int row) { return find<SpreadGrid>(*form, QStringLiteral("SprdAncList"))->text(col, row); }
    void click(const char* name) { find<QAbstractButton>(*form, QString::fromLatin1(name))->click(); }
    void pressOk() { QTest::mouseClick(find<QPushButton>(*form, QStringLiteral("OKButton")), Qt::LeftButton); }

    test_support::ScratchDir dir;
    RodoState state;
    RecordingMessageSink sink;
    typCOND_CHOICE choice = MakeDefaultCondChoice();
    List slope{Anc("SEEE", 0, 2), Anc("VSL", 1, 1), Anc("KTB", 2, 3), {}};
    List retaining{Anc("土留め", 0, 0), {}};
    std::optional<JoukenSession> session;
    std::optional<frmJouken> form;
};

TEST_F(ConditionsForm, ShowsTheRecordTheFilesAndTheSlopeList)
{
    frmJouken& f = open();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("概算工事費設定"));
    EXPECT_TRUE(find<QRadioButton>(f, QStringLiteral("optDigPipe_1"))->isChecked());
    EXPECT_TRUE(find<QRadioButton>(f, QStringLiteral("OpAssemble_1"))->isChecked());
    EXPECT_TRUE(find<QRadioButton>(f, QStringLiteral("OptTeityaku_1"))->isChecked());
    EXPECT_TRUE(find<QRadioButton>(f, QStringLiteral("OptDaiza_1"))->isChecked());
    EXPECT_EQ(find<QComboBox>(f, QStringLiteral("cboChoice_0"))->currentText(), QStringLiteral("Tanka.t140"));
    EXPECT_EQ(find<QComboBox>(f, QStringLiteral("cboChoice_1"))->currentText(), QStringLiteral("Bugakari.b140"));
    EXPECT_TRUE(find<QLabel>(f, QStringLiteral("lblNothing_1"))->isHidden());
    EXPECT_TRUE(find<QCheckBox>(f, QStringLiteral("ChkDayConstruct"))->isChecked());
    EXPECT_FALSE(find<QCheckBox>(f, QStringLiteral("ChkIjikanri"))->isChecked());
    EXPECT_FALSE(find<QPushButton>(f, QStringLiteral("CmdIjikanri"))->isEnabled());
    EXPECT_EQ(find<NumberBox>(f, QStringLiteral("imNIsetuEntyou"))->value(), 20.0);
    EXPECT_EQ(find<NumberBox>(f, QStringLiteral("imNAshibaHaba"))->value(), 4.5);
    EXPECT_EQ(find<NumberBox>(f, QStringLiteral("imNAshibaHikou"))->value(), 0.0);
    EXPECT_EQ(find<QPushButton>(f, QStringLiteral("OKButton"))->text(), QStringLiteral("OK"));

    auto& grid = *find<SpreadGrid>(f, QStringLiteral("SprdAncList"));
    EXPECT_EQ(grid.maxCols(), 6);
    EXPECT_EQ(grid.maxRows(), 3);
    const QStringList headers{QStringLiteral("工法名"),   QStringLiteral("規格名"),     QStringLiteral("組立加工方式"),
                              QStringLiteral("定着方式"), QStringLiteral("リフトオフ"), QStringLiteral("再緊張")};
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(grid.headerText(0, c), headers[c - 1]);
    // Factory assembly, wedge-and-nut anchorage; the nut rates of the
    // defaults for the wedge-nut heads.
    const QStringList expected[3] = {
        {QStringLiteral("SEEE"), QStringLiteral("工場"), QStringLiteral("くさびナット"), QStringLiteral("ナット")},
        {QStringLiteral("VSL"), QStringLiteral("現場のみ"), QStringLiteral("ナット"), QStringLiteral("ナット")},
        {QStringLiteral("KTB"), QStringLiteral("工場のみ"), QStringLiteral("くさびナット"), QStringLiteral("ナット")}};
    for (int r = 1; r <= 3; ++r) {
        const QStringList& e = expected[r - 1];
        EXPECT_EQ(grid.text(1, r), e[0]);
        EXPECT_EQ(grid.text(3, r), e[1]);
        EXPECT_EQ(grid.text(4, r), e[2]);
        EXPECT_EQ(grid.text(5, r), e[3]);
        EXPECT_TRUE(grid.isLocked(5, r));
        EXPECT_TRUE(grid.isLocked(6, r));
    }
}

TEST_F(ConditionsForm, TheAssemblyAndAnchorageOptionsRenewTheListAndTheListButtonsSwitchIt)
{
    open();
    click("OptTeityaku_0");
    EXPECT_EQ(cell(4, 1), QStringLiteral("くさび"));
    EXPECT_EQ(cell(5, 1), QStringLiteral("クサビ"));
    EXPECT_EQ(cell(4, 3), QStringLiteral("くさびナット"));
    click("OpAssemble_0");
    EXPECT_EQ(cell(3, 1), QStringLiteral("現場"));
    EXPECT_EQ(cell(3, 3), QStringLiteral("工場のみ"));
    click("OptDispList_1");
    EXPECT_EQ(find<SpreadGrid>(*form, QStringLiteral("SprdAncList"))->maxRows(), 1);
    EXPECT_EQ(cell(1, 1), QStringLiteral("土留め"));
    EXPECT_TRUE(find<QPushButton>(*form, QStringLiteral("OptDispList_1"))->font().bold());
    EXPECT_FALSE(find<QPushButton>(*form, QStringLiteral("OptDispList_0"))->font().bold());
}

TEST_F(ConditionsForm, OpensOnTheRetainingWallListWhenOnlyItHasAnchors)
{
    slope = List{{}};
    open();
    EXPECT_EQ(cell(1, 1), QStringLiteral("土留め"));
    EXPECT_TRUE(find<QPushButton>(*form, QStringLiteral("OptDispList_1"))->font().bold());
}

TEST_F(ConditionsForm, AFileMissingFromTheListIsNamedInRedAndOkKeepsItsName)
{
    choice.strFileNameB = "Gone.b140";
    frmJouken& f = open();
    auto* label = find<QLabel>(f, QStringLiteral("lblNothing_1"));
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->text(), QStringLiteral("「Gone.b140」がファイルリストにありません。"));
    EXPECT_TRUE(find<QLabel>(f, QStringLiteral("lblNothing_0"))->isHidden());
    pressOk();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(f.Result(), 1);
    EXPECT_EQ(session->Result().strFileNameB, "Gone.b140");
    EXPECT_EQ(session->Result().strFileNameT, "Tanka.t140");
}

// A DirOrov linked out of the program's folder is refused: the form says
// why once, and both boxes stay empty with their names in red.
TEST_F(ConditionsForm, ADataFolderLinkedOutsideIsReportedNotHidden)
{
    test_support::ScratchDir app;
    fs::create_directory_symlink(dir / "DirOrov", app / "DirOrov");
    state.MainEXEPath = app.path();
    frmJouken& f = open();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].caption, "エラー");
    EXPECT_TRUE(sink.messages[0].text.starts_with("DirOrov フォルダを開けませんでした。"));
    EXPECT_FALSE(find<QLabel>(f, QStringLiteral("lblNothing_0"))->isHidden());
    EXPECT_FALSE(find<QLabel>(f, QStringLiteral("lblNothing_1"))->isHidden());
}

// The default record relocates without an interval: OK refuses with the
// one line, the form stays; the interval typed without leaving the box
// then counts.
TEST_F(ConditionsForm, AnEmptyIntervalIsRefusedAndATypedOneCountsOnOk)
{
    choice.IsetuEntyou = kNotEnteredDouble;
    frmJouken& f = open();
    f.show();
    auto* interval = find<NumberBox>(f, QStringLiteral("imNIsetuEntyou"));
    EXPECT_TRUE(interval->isEmpty());
    EXPECT_TRUE(interval->isEnabled());
    pressOk();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "施工延長が未入力です。");
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(f.Result(), 0);
    EXPECT_TRUE(f.isVisible());

    sink.messages.clear();
    interval->lineEdit()->setFocus();
    QTest::keyClicks(interval->lineEdit(), QStringLiteral("25"));
    pressOk();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(f.Result(), 1);
    EXPECT_EQ(session->Result().IsetuEntyou, 25.0);
}

// An interval typed below its range (0 m) and OK pressed without leaving the
// box: the box refuses it and the form stays, the record keeps its value.
TEST_F(ConditionsForm, AnIntervalTypedOutOfRangeIsRefusedOnOk)
{
    choice.IsetuEntyou = kNotEnteredDouble;
    frmJouken& f = open();
    f.show();
    auto* interval = find<NumberBox>(f, QStringLiteral("imNIsetuEntyou"));
    interval->lineEdit()->setFocus();
    QTest::keyClicks(interval->lineEdit(), QStringLiteral("0"));
    ASSERT_EQ(interval->value(), 0.0);
    pressOk();
    EXPECT_EQ(f.Result(), 0);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(session->Result().IsetuEntyou, kNotEnteredDouble);
    // The refusal is said, not silent.
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages.back().text, "施工延長に範囲外の数値が入力されました。\r入力範囲：  0.1 ～ 999.9");
}

TEST_F(ConditionsForm, MaintenanceWithoutItsCountSendsTheUserToItsSettings)
{
    frmJouken& f = open();
    click("ChkIjikanri");
    EXPECT_TRUE(find<QPushButton>(f, QStringLiteral("CmdIjikanri"))->isEnabled());
    pressOk();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text,
              "リフトオフ試験工の実施本数が未入力です。\n[維持管理コストの設定]で確認してください。");
    EXPECT_EQ(f.Result(), 0);
}

TEST_F(ConditionsForm, RelocationAndScaffoldBoxesEnableTheirFields)
{
    frmJouken& f = open();
    click("ChkIsestu");
    EXPECT_FALSE(find<NumberBox>(f, QStringLiteral("imNIsetuEntyou"))->isEnabled());
    EXPECT_FALSE(find<QLabel>(f, QStringLiteral("LblIsetu_0"))->isEnabled());
    click("ChkAshiba");
    EXPECT_FALSE(find<NumberBox>(f, QStringLiteral("imNAshibaHaba"))->isEnabled());
    EXPECT_FALSE(find<NumberBox>(f, QStringLiteral("imNAshibaHikou"))->isEnabled());
    pressOk();
    EXPECT_EQ(f.Result(), 1);
    EXPECT_EQ(session->Result().IsIsetu, 0);
    EXPECT_EQ(session->Result().IsAshiba, 0);
}

TEST_F(ConditionsForm, OverTheLinkOnlyMethodsBaseAndFilesShow)
{
    state.DDEesty = -1;
    frmJouken& f = open();
    for (const char* name : {"FrameIjikanri", "FrameDay", "FrameIsetuAshiba"})
        EXPECT_TRUE(find<QGroupBox>(f, QString::fromLatin1(name))->isHidden()) << name;
    EXPECT_TRUE(find<SpreadGrid>(f, QStringLiteral("SprdAncList"))->isHidden());
    EXPECT_TRUE(find<QPushButton>(f, QStringLiteral("OptDispList_0"))->isHidden());
    EXPECT_FALSE(find<QRadioButton>(f, QStringLiteral("OptTeityaku_0"))->isEnabled());
    EXPECT_FALSE(find<QRadioButton>(f, QStringLiteral("OptDaiza_0"))->isEnabled());
    EXPECT_FALSE(find<QGroupBox>(f, QStringLiteral("FrameBugaTanka"))->isHidden());
    EXPECT_EQ(find<QPushButton>(f, QStringLiteral("OKButton"))->text(), QStringLiteral("概算開始"));
    pressOk();
    EXPECT_EQ(f.Result(), 1);
    EXPECT_EQ(state.DDEreturnText, "DIALOGOK");
}

// Runs `act` on the form once its modal loop runs.
void OnForm(const std::function<void(QWidget&)>& act)
{
    QTimer::singleShot(0, [act] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(qobject_cast<frmJouken*>(w), nullptr);
        act(*w);
    });
}

TEST_F(ConditionsForm, CancelLeavesTheCallersRecordAndListsAndOkHandsBothListsBack)
{
    const typCOND_CHOICE before = choice;
    const List slopeBefore = slope;
    OnForm([](QWidget& f) {
        find<QAbstractButton>(f, QStringLiteral("OptTeityaku_0"))->click();
        find<QAbstractButton>(f, QStringLiteral("CancelButton"))->click();
    });
    EXPECT_EQ(frmJouken::ShowForm(nullptr, state, sink, choice, slope, retaining), 0);
    EXPECT_EQ(choice, before);
    EXPECT_EQ(slope, slopeBefore);

    // Wedge anchorage chosen while the retaining-wall list shows: the slope
    // anchors follow it too.
    OnForm([](QWidget& f) {
        find<QAbstractButton>(f, QStringLiteral("OptDispList_1"))->click();
        find<QAbstractButton>(f, QStringLiteral("OptTeityaku_0"))->click();
        QTest::mouseClick(find<QPushButton>(f, QStringLiteral("OKButton")), Qt::LeftButton);
    });
    EXPECT_EQ(frmJouken::ShowForm(nullptr, state, sink, choice, slope, retaining), 1);
    EXPECT_EQ(choice.TeityakuMethod, 0);
    EXPECT_EQ(slope[0].LiftoffIndex, 0); // wedge-or-nut head under wedge anchorage
    EXPECT_EQ(slope[2].LiftoffIndex, 1); // wedge-nut head: the nut rate of the defaults
    EXPECT_EQ(slope[1].FixingIndex, 1);  // nut head
    EXPECT_EQ(retaining[0].LiftoffIndex, 0);
}

} // namespace
} // namespace tarvek::estimate::forms

namespace tarvek::estimate::forms {
namespace {

// The calendar-day dialog as the user answers it: 31 calendar days typed,
// then the button pressed.
void AnswerCalendarDayDialog(const char* button)
{
    QTimer::singleShot(0, [button] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(modal->windowTitle(), QStringLiteral("暦日換算率の設定"));
        QLineEdit* edit = modal->findChild<NumberBox*>(QStringLiteral("imNCalendarDay"))->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("31"));
        QTest::mouseClick(modal->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    });
}

// The rate set in its dialog reaches the record through the form's OK; a
// cancelled dialog changes nothing.
TEST_F(ConditionsForm, TheCalendarDayDialogSetsTheDaysOfTheRecord)
{
    frmJouken& f = open();
    ASSERT_TRUE(find<QPushButton>(f, QStringLiteral("CmdDayConstruct"))->isEnabled());
    AnswerCalendarDayDialog("OKButton");
    click("CmdDayConstruct");
    EXPECT_TRUE(sink.messages.empty());
    pressOk();
    ASSERT_EQ(f.Result(), 1);
    EXPECT_EQ(session->Result().CalendarDay, 31);
    EXPECT_EQ(session->Result().WorkDay, choice.WorkDay);
}

TEST_F(ConditionsForm, ACancelledCalendarDayDialogKeepsTheDays)
{
    frmJouken& f = open();
    ASSERT_TRUE(find<QPushButton>(f, QStringLiteral("CmdDayConstruct"))->isEnabled());
    AnswerCalendarDayDialog("CancelButton");
    click("CmdDayConstruct");
    pressOk();
    ASSERT_EQ(f.Result(), 1);
    EXPECT_EQ(session->Result().CalendarDay, choice.CalendarDay);
}

} // namespace
} // namespace tarvek::estimate::forms

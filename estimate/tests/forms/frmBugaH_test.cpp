// The reaction-body rate editor offscreen on a scratch copy of the shipped
// Bugakari.b140: the product list and its pages, the back-fill page with its
// plate types, the back-fill view from the settings' "施工量参照", a file of
// another signature emptying every page, the Delete key where the form has
// it, and a failed save on "はい" of the file question keeping the editor.

#include "estimate/forms/frmBugaH.h"

#include "estimate/forms/EstimateForms.h"

#include "common/MessageSink.h"
#include "estimate/engine/BugaFile.h"
#include "estimate/engine/CondRecords.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/editors/ReactionBodyRates.h"
#include "estimate/engine/settings/FrmOutGaisanLink.h"
#include "estimate/engine/settings/clsFrmOut.h"
#include "estimate/tests/FactoryRateFile.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/CostHandOff.h"
#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace tarvek::estimate::forms {
namespace {

using widgets::SpreadGrid;
namespace fs = std::filesystem;

class ReactionBodyEditorForm : public ::testing::Test {
protected:
    template <class W> static W* find(QWidget& parent, const char* name)
    {
        W* w = parent.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    void SetUp() override
    {
        dir.put("DirOrov/Bugakari.b140", test::FactoryRateFileBytes());
        state.MainEXEPath = dir.path();
    }

    typBUGA_DATA read(const char* name = "Bugakari.b140")
    {
        typBUGA_DATA data;
        BugaHistoryList history;
        EXPECT_EQ(ReadBugaFile(state.DirOrov(), name, data, history), 0) << name;
        return data;
    }

    void copyAs(const char* name) { fs::copy_file(dir / "DirOrov" / "Bugakari.b140", dir / "DirOrov" / name); }

    // A rate file a save cannot replace: a folder of that name.
    void blockSavesTo(const char* name)
    {
        fs::remove(dir / "DirOrov" / name);
        dir.put(fs::path("DirOrov") / name / "keep", "x");
    }

    static void type(SpreadGrid& grid, int col, int row, const char* text)
    {
        grid.setText(col, row, QString::fromUtf8(text));
        emit grid.changed(col, row);
    }

    test_support::ScratchDir dir;
    RodoState state;
    RecordingMessageSink sink;
    std::optional<std::string> saveAsName;
    AskEditorFileName ask = [this] { return saveAsName; };
};

TEST_F(ReactionBodyEditorForm, TheProductListLeadsToEachProductsPage)
{
    BugaHHooks hooks;
    auto form = MakeBugaHForm(nullptr, state, sink, "Bugakari.b140", hooks, ask);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("歩掛設定―反力体工"));
    QComboBox* products = form->productCombo();
    ASSERT_EQ(products->count(), 20);
    EXPECT_EQ(products->itemText(1), QStringLiteral("吹付枠"));
    EXPECT_EQ(products->itemText(17), QStringLiteral("GRASP(1)"));
    EXPECT_EQ(products->itemText(19), QStringLiteral("ざぶとんわく裏込め工"));
    form->show();
    struct Case {
        const char* product;
        const char* grid;
    };
    const Case cases[] = {
        {"GRASP(1)", "sprGRASPPlate"}, {"ACRフレーム", "SprdACRSuetuke"}, {"吹付枠", "sprGenbaWakuDay"}};
    for (const auto& c : cases) {
        products->setCurrentIndex(products->findText(QString::fromUtf8(c.product)));
        EXPECT_TRUE(find<SpreadGrid>(*form, c.grid)->isVisible()) << c.product;
    }
    EXPECT_EQ(find<SpreadGrid>(*form, "SprdACRSuetuke")->text(2, 2), QStringLiteral("6"));
    EXPECT_EQ(find<QLineEdit>(*form, "imtSetFF")->text(), QStringLiteral("6"));
    EXPECT_TRUE(form->saveButton()->isEnabled());
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(ReactionBodyEditorForm, ALaterActivationKeepsThePageChosen)
{
    BugaHHooks hooks;
    auto form = MakeBugaHForm(nullptr, state, sink, "Bugakari.b140", hooks, ask);
    form->show();
    EXPECT_EQ(form->currentPage(), 0);
    form->productCombo()->setCurrentIndex(7);
    form->hide();
    form->show();
    EXPECT_EQ(form->currentPage(), 7);
    EXPECT_EQ(form->productCombo()->currentIndex(), 7);
}

TEST_F(ReactionBodyEditorForm, BackFillTypesShowTheirBlockAndKeepWhatWasTyped)
{
    BugaHHooks hooks;
    auto form = MakeBugaHForm(nullptr, state, sink, "Bugakari.b140", hooks, ask);
    form->show();
    form->productCombo()->setCurrentIndex(19);
    SpreadGrid* grid = find<SpreadGrid>(*form, "sprZabuton");
    const typBUGA_DATA shipped = read();
    EXPECT_FALSE(grid->isRowHidden(4));
    EXPECT_TRUE(grid->isRowHidden(20));
    type(*grid, 3, 4, "33.3"); // cross, thickness 0, size 1
    type(*grid, 1, 5, "12.5"); // thickness 1, shared by every type
    find<QRadioButton>(*form, "OptZabuton2")->click();
    EXPECT_EQ(hooks.shownType(), 2);
    EXPECT_TRUE(grid->isRowHidden(4));
    EXPECT_FALSE(grid->isRowHidden(20));
    EXPECT_EQ(grid->text(1, 21).toDouble(), 12.5);
    EXPECT_EQ(grid->text(2, 2).toFloat(), shipped.Zabuton.Kind[2].sglSize[0]);
    find<QRadioButton>(*form, "OptZabuton0")->click();
    EXPECT_EQ(grid->text(3, 4).toDouble(), 33.3);
    // An output beyond its range is refused with the cell's item name.
    emit grid->entryRejected(3, 5, QStringLiteral("5000"));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages.back().text.find("クロスタイプ 日当たり施工量"), std::string::npos)
        << sink.messages.back().text;
    EXPECT_EQ(grid->text(3, 5).toFloat(), shipped.Zabuton.Kind[0].sglDayQty[1][1]);
    form->saveButton()->click();
    const typBUGA_DATA back = read();
    EXPECT_FLOAT_EQ(back.Zabuton.Kind[0].sglDayQty[1][0], 33.3f);
    EXPECT_FLOAT_EQ(back.Zabuton.sglThick[1], 12.5f);
}

TEST_F(ReactionBodyEditorForm, TheDeleteKeyEmptiesOnlyWhereTheFormHasIt)
{
    BugaHHooks hooks;
    auto form = MakeBugaHForm(nullptr, state, sink, "Bugakari.b140", hooks, ask);
    form->show();
    form->productCombo()->setCurrentIndex(6); // super metal frame
    SpreadGrid* crews = find<SpreadGrid>(*form, "sprSetKTB");
    crews->setActiveCell(1, 1);
    QTest::keyClick(crews->view(), Qt::Key_Delete);
    EXPECT_EQ(crews->text(1, 1), QString());
    form->productCombo()->setCurrentIndex(11); // KIT
    SpreadGrid* kit = find<SpreadGrid>(*form, "SprdKITHito");
    kit->setActiveCell(1, 1);
    QTest::keyClick(kit->view(), Qt::Key_Delete);
    EXPECT_EQ(kit->text(1, 1), QStringLiteral("1.0"));
    form->saveButton()->click();
    const typBUGA_DATA back = read();
    EXPECT_EQ(back.KTB.Work.Hensei.sglVal[0], -9.0E+10f);
    EXPECT_FLOAT_EQ(back.KIT.Work.Hensei.sglVal[0], 1.0f);
}

TEST_F(ReactionBodyEditorForm, AFileOfAnotherSignatureEmptiesEveryPage)
{
    dir.put("DirOrov/Old.b140", "\"DirOrov BUGAFILE H22_03\"\r\n");
    BugaHHooks hooks;
    auto form = MakeBugaHForm(nullptr, state, sink, "Bugakari.b140", hooks, ask);
    sink.answerWith = MessageAnswer::No;
    form->switchFile("Old.b140");
    for (const char* name : {"sprSetPc", "SprdACRSuetuke", "sprGenbaDay", "SprdKITSuetuke", "sprDayGRASP"}) {
        SpreadGrid* grid = find<SpreadGrid>(*form, name);
        for (int r = 1; r <= grid->maxRows(); ++r)
            for (int c = 1; c <= grid->maxCols(); ++c)
                if (grid->cellType(c, r) == widgets::CellType::Float) {
                    EXPECT_EQ(grid->text(c, r), QString()) << name << " " << c << "," << r;
                }
    }
    SpreadGrid* backFill = find<SpreadGrid>(*form, "sprZabuton");
    EXPECT_EQ(backFill->text(2, 4), QString());
    EXPECT_EQ(find<QLineEdit>(*form, "imtSetFF")->text(), QString());
    EXPECT_FALSE(form->saveButton()->isEnabled());
    EXPECT_FALSE(form->saveAsButton()->isEnabled());
    EXPECT_EQ(form->historyLabel()->text(), QStringLiteral("無効なファイル"));
}

TEST_F(ReactionBodyEditorForm, AFailedSaveOnYesOfTheFileQuestionKeepsTheEditor)
{
    copyAs("Other.b140");
    BugaHHooks hooks;
    auto form = MakeBugaHForm(nullptr, state, sink, "Bugakari.b140", hooks, ask);
    SpreadGrid* crews = find<SpreadGrid>(*form, "sprHenseiPC");
    type(*crews, 1, 1, "4");
    blockSavesTo("Bugakari.b140");
    sink.answerWith = MessageAnswer::Yes;
    form->switchFile("Other.b140");
    EXPECT_EQ(form->model().fileName(), "Bugakari.b140");
    EXPECT_EQ(form->fileCombo()->currentText(), QStringLiteral("Bugakari.b140"));
    EXPECT_EQ(crews->text(1, 1), QStringLiteral("4"));
    EXPECT_TRUE(form->model().edited());
}

TEST_F(ReactionBodyEditorForm, CancelOfTheFileQuestionKeepsTheFileAndItsEdits)
{
    copyAs("Other.b140");
    BugaHHooks hooks;
    auto form = MakeBugaHForm(nullptr, state, sink, "Bugakari.b140", hooks, ask);
    SpreadGrid* crews = find<SpreadGrid>(*form, "sprHenseiPC");
    type(*crews, 1, 1, "4");
    sink.answerWith = MessageAnswer::Cancel;
    form->switchFile("Other.b140");
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "現在編集中のファイルを保存しますか？");
    EXPECT_EQ(form->fileCombo()->currentText(), QStringLiteral("Bugakari.b140"));
    EXPECT_EQ(crews->text(1, 1), QStringLiteral("4"));
}

TEST_F(ReactionBodyEditorForm, TheBackFillViewOfOneTypeLocksEverything)
{
    BugaHHooks hooks(true, 1);
    auto form = MakeBugaHForm(nullptr, state, sink, "Bugakari.b140", hooks, ask);
    form->show();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ざぶとんわく裏込め工の登録歩掛 閲覧"));
    ASSERT_EQ(form->productCombo()->count(), 1);
    EXPECT_EQ(form->productCombo()->itemText(0), QStringLiteral("ざぶとんわく裏込め工"));
    EXPECT_FALSE(form->productCombo()->isEnabled());
    EXPECT_FALSE(form->fileCombo()->isEnabled());
    EXPECT_FALSE(form->saveButton()->isVisible());
    EXPECT_FALSE(form->saveAsButton()->isVisible());
    EXPECT_EQ(form->cancelButton()->text(), QStringLiteral("閉じる"));
    EXPECT_TRUE(find<QRadioButton>(*form, "OptZabuton1")->isChecked());
    EXPECT_TRUE(find<QRadioButton>(*form, "OptZabuton1")->isEnabled());
    EXPECT_FALSE(find<QRadioButton>(*form, "OptZabuton0")->isEnabled());
    EXPECT_FALSE(find<QRadioButton>(*form, "OptZabuton2")->isEnabled());
    SpreadGrid* grid = find<SpreadGrid>(*form, "sprZabuton");
    EXPECT_FALSE(grid->isRowHidden(12));
    EXPECT_TRUE(grid->isRowHidden(4));
    EXPECT_TRUE(grid->isLocked(2, 12));
    EXPECT_TRUE(grid->isLocked(2, 2));
    EXPECT_FALSE(form->model().canSave());
}

TEST_F(ReactionBodyEditorForm, TheBackFillViewOfAnyTypeShowsTheCrossTypeWithEveryOption)
{
    BugaHHooks hooks(true, -1);
    auto form = MakeBugaHForm(nullptr, state, sink, "Bugakari.b140", hooks, ask);
    EXPECT_TRUE(find<QRadioButton>(*form, "OptZabuton0")->isChecked());
    for (const char* name : {"OptZabuton0", "OptZabuton1", "OptZabuton2"})
        EXPECT_TRUE(find<QRadioButton>(*form, name)->isEnabled()) << name;
}

TEST_F(ReactionBodyEditorForm, TheViewOfAFileNotListedAnswersMinusOneWithoutAWindow)
{
    EXPECT_EQ(frmBugaH::ShowFormUragomeOnly(nullptr, state, sink, "Missing.b140", 0), -1);
    EXPECT_TRUE(sink.messages.empty());
    EstimateForms windows(sink);
    EXPECT_EQ(windows.ShowRateEditorUragomeOnly(state, "Missing.b140", 0), -1);
}

TEST_F(ReactionBodyEditorForm, TheSettingsQuantitiesButtonOpensTheViewOfItsType)
{
    // "施工量参照" of a semi-square frame: the reaction-body library calls the
    // estimate through its link, which shows the kept rate file's view.
    EstimateForms windows(sink);
    clsFrmOut out{state, windows, sink};
    out.SetChoice(MakeDefaultCondChoice());
    FrmOutGaisanLink link{out};
    bool seen = false;
    QTimer::singleShot(0, [&seen] {
        auto* form = dynamic_cast<RateEditorFrame*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(form->windowTitle(), QStringLiteral("ざぶとんわく裏込め工の登録歩掛 閲覧"));
        EXPECT_EQ(form->fileCombo()->currentText(), QStringLiteral("Bugakari.b140"));
        auto* semi = form->findChild<QRadioButton*>(QStringLiteral("OptZabuton1"));
        ASSERT_NE(semi, nullptr);
        EXPECT_TRUE(semi->isChecked());
        EXPECT_FALSE(form->findChild<QRadioButton*>(QStringLiteral("OptZabuton0"))->isEnabled());
        form->cancelButton()->click();
    });
    reaction::ShowUragomeQuantities(&link, 1);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(sink.messages.empty());
}

} // namespace
} // namespace tarvek::estimate::forms

// The crib-frame settings dialogs: first use, the width as typed and
// refused, the options' ranges, what cancel keeps.

#include "cad/slopecommands/forms/cribframe/CCom101_Dlg.h"
#include "cad/slopecommands/forms/cribframe/CribFrameWindows.h"

#include "cad/slopecommands/forms/common/CT_Edit.h"

#include "platform/cadcore/Layer.h"
#include "platform/cadcore/LineType.h"
#include "platform/cadhost/forms/DrawingPanels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tarvek::cad::slope {
namespace {

// Drives the frame settings dialog and its options dialog without user input: the tests fill
// widgets, click buttons and compare the stored settings with what was entered. Fixture tests open
// the frame dialog on one shared settings object, so whatever OK writes can be read back there.
// The options dialog is reached through a runner callback that stands in for a modal run, or is
// built directly for the range checks. Values leave the options in two steps: its OK stores the
// list choices at once, while the numbers wait for the frame dialog's OK.
QWidget* centreDlgBuddy(QWidget& dialog, const QString& caption)
{
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == caption)
            return label->buddy();
    // Without a matching label the result is null, which then differs from the expected field and
    // fails the comparison.
    return nullptr;
}

class CentreDlgTest : public ::testing::Test {
protected:
    CentreDlgTest()
    {
        // The name goes to layer index 15, which the layer list shows as "16 [ 格子 ]", because its
        // texts count from 1.
        table.SetDefaultLType();
        layers.GetLayer(15)->SetName("格子");
    }

    // The frame dialog over the stored settings with the tables, its
    // messages recorded.
    std::unique_ptr<CCom101_Dlg> Open()
    {
        // The dialog gets the fixture's own object, not a copy made here, so the object outlives
        // the dialog held by the test body.
        auto dlg = std::make_unique<CCom101_Dlg>(stored);
        dlg->SetLTypeArray(&table);
        dlg->SetLayerActivation(&layers);
        dlg->SetMessage(record);
        return dlg;
    }

    CribFrameSettings stored;
    CLTypeArray table;
    CLayerActivation layers;
    QString caption;
    QString shown;
    // The hook keeps just the latest message. It writes nothing when no message comes, so a test
    // that loops has to clear the text itself.
    CribFrameMessage record = [this](QWidget*, const QString& c, const QString& text) {
        caption = c;
        shown = text;
    };
};

TEST_F(CentreDlgTest, FirstUseShowsTheDefaults)
{
    auto dlg = Open();
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("フレームの設定"));
    EXPECT_EQ(centreDlgBuddy(*dlg, QStringLiteral("フレーム幅")), dlg->WidthBox());
    EXPECT_EQ(dlg->WidthBox()->currentText(), QStringLiteral("300"));
    // Six widths are offered at first use; the test with a stored 250 counts seven against this.
    EXPECT_EQ(dlg->WidthBox()->count(), 6);
    for (QCheckBox* box : {dlg->AncMarkBox(), dlg->HantiBox(), dlg->MizukiriBox(), dlg->SkelBox()})
        EXPECT_FALSE(box->isChecked());

    int runs = 0;
    // This runner changes nothing and presses no button, so the fields read below hold what the
    // opening loaded.
    dlg->SetOptionRunner([&runs](CCom101_Dlg2& options) {
        ++runs;
        return options.result();
    });
    dlg->OptionButton()->click();
    EXPECT_EQ(runs, 1);
    CCom101_Dlg2& options = dlg->Options();
    EXPECT_EQ(options.windowTitle(), QStringLiteral("ﾌﾚｰﾑのｵﾌﾟｼｮﾝ"));
    EXPECT_EQ(centreDlgBuddy(options, QStringLiteral("アンカー点の直径")), options.AncSizeField());
    EXPECT_EQ(centreDlgBuddy(options, QStringLiteral("ハンチの寸法")), options.HantiSizeField());
    EXPECT_EQ(centreDlgBuddy(options, QStringLiteral("高さ")), options.MizukiriHeightField());
    EXPECT_EQ(centreDlgBuddy(options, QStringLiteral("格子点マークのレイヤ")), options.LayerList());
    EXPECT_DOUBLE_EQ(options.AncSizeField()->GetValueDouble(), 200.0);
    EXPECT_DOUBLE_EQ(options.HantiSizeField()->GetValueDouble(), 141.0);
    EXPECT_DOUBLE_EQ(options.MizukiriHeightField()->GetValueDouble(), 200.0);
    EXPECT_FALSE(options.SubAncBox()->isChecked());
    // The line type rows sit one above the stored index, because row 0 stands for -1. A stored 6
    // therefore selects row 7, as the next line shows for the skeleton.
    EXPECT_EQ(options.AncLineTypeList()->currentIndex(), 2);
    EXPECT_EQ(options.SkelLineTypeList()->currentIndex(), 7);
    EXPECT_EQ(options.MizukiriLineTypeList()->currentIndex(), 2);
    EXPECT_EQ(options.LayerList()->count(), 256);
    EXPECT_EQ(options.LayerList()->currentText(), QStringLiteral("16 [ 格子 ]"));
}

TEST_F(CentreDlgTest, WidthTextsAcceptedAndRefused)
{
    // The width field is the number read from the text before OK is pressed; an empty message
    // means that nothing is shown.
    struct Case {
        const char* typed;
        bool accepted;
        const char* message;
        double width;
    };
    // Two messages separate the refusals. The texts "." and "0" give the message that the width is
    // not set, while an empty text, "-5" and "abc" give the one asking for numbers. A unit after
    // the number is allowed, so "12.5mm" reads as 12.5.
    const Case cases[] = {
        {"250", true, "", 250.0},
        {"12.5mm", true, "", 12.5},
        {".", false, "ﾌﾚｰﾑの幅が正しく設定されていません。", 0.0},
        {"0", false, "ﾌﾚｰﾑの幅が正しく設定されていません。", 0.0},
        {"", false, "数値のみ有効です。", 0.0},
        {"-5", false, "数値のみ有効です。", 0.0},
        {"abc", false, "数値のみ有効です。", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // An accepted case overwrites the width, so the settings start anew; otherwise a refused
        // case could not expect the default "300".
        stored = CribFrameSettings{};
        shown.clear();
        auto dlg = Open();
        dlg->WidthBox()->setEditText(QString::fromUtf8(c.typed));
        EXPECT_DOUBLE_EQ(dlg->GetFrameWidth(), c.width);
        dlg->OkButton()->click();
        EXPECT_EQ(dlg->result() == QDialog::Accepted, c.accepted);
        EXPECT_EQ(shown, QString::fromUtf8(c.message));
        // The caption is not cleared between cases and means something just after a refusal.
        if (!c.accepted)
            EXPECT_EQ(caption, QStringLiteral("フレーム幅"));
        // The text itself is stored, not the number read from it, so "12.5mm" keeps its unit.
        EXPECT_EQ(stored.cFrameWidth, c.accepted ? std::string(c.typed) : std::string("300"));
    }
}

TEST_F(CentreDlgTest, ATypedWidthComesBackAsAnItemInItsSortedPlace)
{
    // 250 is not among the six offered widths, so the list grows to seven, and row 2 means that
    // two entries come before it.
    stored.cFrameWidth = "250";
    auto dlg = Open();
    EXPECT_EQ(dlg->WidthBox()->count(), 7);
    EXPECT_EQ(dlg->WidthBox()->itemText(2), QStringLiteral("250"));
    EXPECT_EQ(dlg->WidthBox()->currentIndex(), 2);
}

TEST_F(CentreDlgTest, OkStoresTheBoxesAndTheOptionNumbers)
{
    auto dlg = Open();
    // The runner plays the user: it fills the fields and presses the options' OK before control
    // returns to the frame dialog.
    dlg->SetOptionRunner([](CCom101_Dlg2& options) {
        options.AncSizeField()->SetValueDouble(300.0);
        options.HantiSizeField()->SetValueDouble(100.0);
        options.MizukiriHeightField()->SetValueDouble(150.0);
        options.SubAncBox()->setChecked(true);
        options.AncLineTypeList()->setCurrentIndex(0);
        options.LayerList()->setCurrentIndex(3);
        options.OkButton()->click();
        return options.result();
    });
    // The options have to be confirmed before the frame dialog's OK, since that OK is what carries
    // their numbers into the stored settings.
    dlg->OptionButton()->click();
    dlg->AncMarkBox()->setChecked(true);
    dlg->MizukiriBox()->setChecked(true);
    dlg->OkButton()->click();
    ASSERT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(stored.bAncMark, 1);
    EXPECT_EQ(stored.bMizukiri, 1);
    EXPECT_EQ(stored.bHanti, 0);
    EXPECT_EQ(stored.bSkel, 0);
    EXPECT_DOUBLE_EQ(stored.fAncSize, 300.0);
    EXPECT_DOUBLE_EQ(stored.fHantiSize, 100.0);
    EXPECT_DOUBLE_EQ(stored.fMizukiriHeight, 150.0);
    EXPECT_EQ(stored.bSubAnc, 1);
    EXPECT_EQ(stored.nAncLType, -1) << "the first row stands for -1";
    // Layer rows have no offset, unlike the line type rows, so row 3 is stored as 3.
    EXPECT_EQ(stored.nSkelLayer, 3);
}

TEST_F(CentreDlgTest, CancelKeepsTheOptionListsButNotTheNumbers)
{
    auto dlg = Open();
    // One number and one list choice are changed in the same run, so a single OK shows both ways
    // of storing. Row 4 becomes line type 3.
    dlg->SetOptionRunner([](CCom101_Dlg2& options) {
        options.AncSizeField()->SetValueDouble(300.0);
        options.SkelLineTypeList()->setCurrentIndex(4);
        options.OkButton()->click();
        return options.result();
    });
    dlg->OptionButton()->click();
    dlg->CancelButton()->click();
    EXPECT_EQ(stored.nSkelLType, 3) << "stored by the options' OK";
    EXPECT_DOUBLE_EQ(stored.fAncSize, 200.0) << "only the frame dialog's OK stores the numbers";
}

TEST_F(CentreDlgTest, EachOpeningOfTheOptionsStartsFromTheStoredNumbers)
{
    auto dlg = Open();
    dlg->SetOptionRunner([](CCom101_Dlg2& options) {
        options.HantiSizeField()->SetValueDouble(50.0);
        options.CancelButton()->click();
        return options.result();
    });
    dlg->OptionButton()->click();
    // The cancelled 50 can still be read, because the options dialog keeps its fields after it
    // closes.
    EXPECT_DOUBLE_EQ(dlg->Options().HantiSizeField()->GetValueDouble(), 50.0);
    // The second runner touches nothing, so the 141 found afterwards can come just from the reload
    // on opening.
    dlg->SetOptionRunner([](CCom101_Dlg2& options) { return options.result(); });
    dlg->OptionButton()->click();
    EXPECT_DOUBLE_EQ(dlg->Options().HantiSizeField()->GetValueDouble(), 141.0);
}

TEST_F(CentreDlgTest, TheOptionNumbersOutOfRangeAreRefusedAndNothingIsStored)
{
    struct Case {
        const char* what;
        double anc, hanti, height;
        bool accepted;
    };
    // The cases sit on and just outside the limits: a diameter of 10 to 1000, a haunch above 0 and
    // up to 1000, a drain height of 0.1 to 9999. The second case combines three limit values, and
    // the refused ones have a single wrong value each.
    const Case cases[] = {
        {"the defaults", 200, 141, 200, true},    {"diameter 10 and 1000", 10, 1000, 9999, true},
        {"diameter 9", 9, 141, 200, false},       {"diameter 1001", 1001, 141, 200, false},
        {"haunch 0", 200, 0, 200, false},         {"haunch negative", 200, -141, 200, false},
        {"haunch 1001", 200, 1001, 200, false},   {"drain height 0.1", 200, 141, 0.1, true},
        {"drain height 0", 200, 141, 0.0, false}, {"drain height 10000", 200, 141, 10000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stored = CribFrameSettings{};
        shown.clear();
        CCom101_Dlg2 options(stored);
        options.SetLTypeArray(&table);
        options.SetMessage(record);
        // No frame dialog opens the options here, so the test loads them itself, and does so
        // before entering the values that OK is to check.
        options.Load();
        options.AncSizeField()->SetValueDouble(c.anc);
        options.HantiSizeField()->SetValueDouble(c.hanti);
        options.MizukiriHeightField()->SetValueDouble(c.height);
        // Row 1 would be stored as 0, while the default is 6, so the last check can tell a refusal
        // from a store.
        options.SkelLineTypeList()->setCurrentIndex(1);
        options.OkButton()->click();
        EXPECT_EQ(options.result() == QDialog::Accepted, c.accepted);
        EXPECT_EQ(shown.isEmpty(), c.accepted);
        EXPECT_EQ(stored.nSkelLType, c.accepted ? 0 : 6);
    }
}

} // namespace
} // namespace tarvek::cad::slope

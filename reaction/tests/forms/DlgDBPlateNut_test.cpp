// The plate-and-nut window on a small catalogue: what each opening page
// sees, a catalogue that cannot be read, a choice through the lists down to
// a picked row, and the column greyed by "プレートのみ代入".

#include "reaction/forms/lookup/DlgDBPlateNut.h"

#include "common/MessageSink.h"
#include "platform/widgets/SpreadGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace tarvek::reaction::forms::plate_nut_dialog_test {
namespace {

// Serves one kind of tendon with one method, one standard, one plate type, one nut type and two
// tendons. With so few entries a test can name each list index and grid row directly.
class FakeSource : public PlateNutCatalogueSource {
public:
    std::optional<PlateNutCatalogue> Read(std::string& error) override
    {
        // A failed read fills the error text and returns no catalogue, which is not the same as an
        // empty one.
        if (fail) {
            error = "dbTMST を読み込めませんでした。";
            return std::nullopt;
        }
        PlateNutCatalogue c;
        // The kind and the method are both method rows. The kind row sets no MeCode, while the
        // method row carries Code 1 of its kind and its own MeCode 1.
        PlateNutMethodRow kind;
        kind.Code = 1;
        kind.Name = "ストランド";
        PlateNutMethodRow method;
        method.Code = 1;
        method.MeCode = 1;
        method.Name = "工法B";
        method.Standards = {"B"};
        c.Methods = {kind, method};
        PlateNutNameRow names;
        names.Code = 1;
        names.MeCode = 1;
        names.Plates[0] = "角プレート";
        names.Nuts[0] = "ナットA";
        c.Names = {names};
        for (std::int16_t n = 0; n < 2; ++n) {
            PlateNutTendonRow t;
            t.Code = 1;
            t.MeCode = 1;
            t.Num = n;
            t.Name = n == 0 ? "B-1" : "B-2";
            // Only the first figure differs between the rows: 150 + 10 × 0 = 150 for B-1 and 150 +
            // 10 × 1 = 160 for B-2. The 32, 40 and 65 are shared and fill the next three grid
            // columns.
            t.Variants[0] = {150.0 + 10 * n, 32.0, 40.0, 65.0};
            c.Tendons.push_back(t);
        }
        return c;
    }
    bool fail = false;
};

class PlateNutDialogTest : public ::testing::Test {
protected:
    // The last argument is the selection the dialog starts from. The one before it, used by the
    // way back, is always empty here. An index of -1, or a row of 0, means nothing is chosen.
    DlgDBPlateNut& open(std::int16_t openType, typSelectAncIndex sel = {-1, -1, -1, 0, -1, -1})
    {
        dialog =
            std::make_unique<DlgDBPlateNut>(&source, sink, openType, typSelectAncIndex{-1, -1, -1, 0, -1, -1}, sel);
        // Has to be shown, because isVisible() is false for a child of a hidden window, whatever
        // its own state.
        dialog->show();
        return *dialog;
    }
    template <typename T> T* child(const char* name) { return dialog->findChild<T*>(QString::fromUtf8(name)); }
    void choose(const char* combo, int index)
    {
        auto* c = child<QComboBox>(combo);
        c->setCurrentIndex(index);
        // Qt emits activated for a user's choice and not for setCurrentIndex, so it is sent by
        // hand.
        emit c->activated(index);
    }
    widgets::SpreadGrid& grid() { return *child<widgets::SpreadGrid>("SprdKikaku"); }

    // The source and the sink are declared before the dialog that uses them, so they outlive it.
    FakeSource source;
    RecordingMessageSink sink;
    std::unique_ptr<DlgDBPlateNut> dialog;
};

TEST_F(PlateNutDialogTest, TheBearingPageSeesThePlateWidthOnly)
{
    // Kind 1, method 1 and plate type 1 are already chosen, with no row and no nut type, so the
    // grid is filled at once.
    open(1, {1, 1, -1, 0, 1, -1});
    ASSERT_EQ(grid().maxRows(), 2);
    EXPECT_FALSE(child<QGroupBox>("frmSetType")->isVisible());
    EXPECT_FALSE(child<QComboBox>("CmbNutType")->isEnabled());
    EXPECT_FALSE(child<QLabel>("LblNut")->isEnabled());
    EXPECT_EQ(grid().backColor(1, 1), QColor(224, 254, 247));
    // Columns 3 to 5, the remaining plate sizes and the nut, are grey, while column 2 with the
    // plate width is not.
    for (int c = 3; c <= 5; ++c)
        EXPECT_EQ(grid().backColor(c, 1), QColor(224, 224, 224)) << c;
    EXPECT_NE(grid().backColor(2, 1), QColor(224, 224, 224));
}

TEST_F(PlateNutDialogTest, AChoiceThroughTheListsEndsInAPickedRow)
{
    open(2);
    EXPECT_TRUE(child<QGroupBox>("frmSetType")->isVisible());
    // The order follows the dialog: kind, then method, then the plate and nut types that fill the
    // size columns.
    choose("CmbKouzai", 0);
    choose("CmbKouhouName", 0);
    EXPECT_FALSE(child<QComboBox>("CmbKikaku")->isEnabled()); // one standard: nothing to choose
    ASSERT_EQ(grid().maxRows(), 2);
    EXPECT_EQ(grid().text(1, 2), QStringLiteral("B-2"));
    EXPECT_EQ(grid().text(3, 1), QString()); // no plate type yet
    choose("CmbPlateType", 0);
    choose("CmbNutType", 0);
    EXPECT_EQ(grid().text(2, 2), QStringLiteral("160"));
    EXPECT_EQ(grid().text(5, 1), QStringLiteral("65"));

    child<QPushButton>("OKButton")->click(); // no row picked yet
    EXPECT_FALSE(dialog->Picked());
    emit grid().clicked(1, 2);
    child<QPushButton>("OKButton")->click();
    ASSERT_TRUE(dialog->Picked());
    EXPECT_EQ(dialog->Picked()->PlateT, 32.0);
    EXPECT_EQ(dialog->Picked()->NutD2, 65.0);
    // The fourth member is the grid row counted from 1: the click on row 2 gives 2, although that
    // tendon's Num is 1. The third stays -1 because no standard was chosen.
    EXPECT_EQ(dialog->Picked()->Selection, (typSelectAncIndex{1, 1, -1, 2, 1, 1}));
    EXPECT_EQ(dialog->Picked()->SetType, 0);
}

TEST_F(PlateNutDialogTest, PlateOnlyGreysTheNutColumn)
{
    open(2, {1, 1, -1, 1, 1, 1});
    EXPECT_NE(grid().backColor(5, 1), QColor(224, 224, 224));
    child<QRadioButton>("OptSettype_1")->setChecked(true);
    EXPECT_EQ(grid().backColor(5, 1), QColor(224, 224, 224));
    // The 1 in the fourth place of the selection passed in marks row 1 as picked, so OK works
    // without a click on the grid.
    EXPECT_EQ(grid().activeRow(), 1);
    child<QPushButton>("OKButton")->click();
    ASSERT_TRUE(dialog->Picked());
    EXPECT_EQ(dialog->Picked()->SetType, 1);
}

TEST_F(PlateNutDialogTest, ACatalogueThatCannotBeReadIsToldAndNothingCanBePicked)
{
    source.fail = true;
    open(2, {1, 1, -1, 1, 1, 1});
    ASSERT_EQ(sink.messages.size(), 1u);
    // The dialog puts the source's own error text first and adds its database notice in 『』.
    EXPECT_EQ(sink.messages[0].text, "dbTMST を読み込めませんでした。『データベースに接続できませんでした。』");
    EXPECT_EQ(child<QComboBox>("CmbKouzai")->count(), 0);
    // The selection passed in names row 1, yet without a catalogue there is no row behind it, so
    // OK neither picks nor closes.
    child<QPushButton>("OKButton")->click();
    EXPECT_FALSE(dialog->Picked());
    EXPECT_TRUE(dialog->isVisible());
    // Without a handed-over selection the way back says so.
    child<QPushButton>("CmdBack")->click();
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[1].text,
              "アンカーの個別計算もしくは、自動計算からの詳細計算を行うための条件が、代入されていません。");
}

} // namespace
} // namespace tarvek::reaction::forms::plate_nut_dialog_test

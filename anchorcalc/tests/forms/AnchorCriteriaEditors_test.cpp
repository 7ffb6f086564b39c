/*
 * Opens criteria editors through ShowCriteriaEditor and inspects each modal window from a handler
 * registered beforehand with onModal. The handler records what it sees in locals captured by
 * reference and then dismisses the window, and the expectations run once the call has returned.
 */
#include "anchorcalc/forms/AnchorCriteriaEditors.h"
#include "anchorcalc/tests/AnchorStateAccess.h"

#include "CriteriaDialogFixture.h"

namespace tarvek::anchor::forms {
namespace {

using testing::CriteriaDialogTest;

class AnchorCriteriaEditorsTest : public CriteriaDialogTest {};

TEST_F(AnchorCriteriaEditorsTest, EachEditorOpensItsDialogAsAnEditor)
{
    const std::pair<CriteriaEditor, const char*> cases[] = {
        {CriteriaEditor::AllowableBondStress, "cdlgS30"}, {CriteriaEditor::SkinFriction, "cdlgS31"},
        {CriteriaEditor::SafetyFactor, "cdlgS33"},        {CriteriaEditor::AllowableTensile, "cdlgS35"},
        {CriteriaEditor::InclinationLimits, "cdlgM1"},    {CriteriaEditor::RequiredForceLimit, "cdlgM2"},
        {CriteriaEditor::BodyLengthLimits, "cdlgM3"},     {CriteriaEditor::FreeLengthLimits, "cdlgM4"},
    };
    for (const auto& [editor, name] : cases) {
        SCOPED_TRACE(name);
        // Set again on every pass, so each editor, not just the first, starts from mode 1 and must
        // still caption its button "OK".
        MutableState(lib).DialogMode = 1; // left over from a picker
        QString opened;
        QString okCaption;
        onModal([&](QWidget& d) {
            opened = d.objectName();
            okCaption = d.findChild<QPushButton*>(QStringLiteral("OKButton"))->text();
            d.findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
        });
        // True even though the handler clicked Cancel: the result tells that a dialog was shown,
        // not that it was accepted.
        EXPECT_TRUE(ShowCriteriaEditor(nullptr, lib, editor));
        EXPECT_EQ(opened, qs(name));
        EXPECT_EQ(okCaption, qs("OK"));
    }
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(AnchorCriteriaEditorsTest, EditorsWithoutAWindowHereOpenNothing)
{
    for (CriteriaEditor editor : {CriteriaEditor::TendonSpecifications, CriteriaEditor::DrillingDiameters}) {
        bool opened = false;
        // Should a window open after all, closing it lets the test fail on the expectations below
        // instead of waiting in a modal loop.
        onModal([&opened](QWidget& d) {
            opened = true;
            d.close();
        });
        EXPECT_FALSE(ShowCriteriaEditor(nullptr, lib, editor));
        EXPECT_FALSE(opened);
    }
}

TEST_F(AnchorCriteriaEditorsTest, TheGroutStressTableOpensForEditing)
{
    QString opened;
    onModal([&opened](QWidget& d) {
        opened = d.objectName();
        d.close();
    });
    EXPECT_TRUE(ShowCriteriaEditor(nullptr, lib, CriteriaEditor::GroutCompressive));
    EXPECT_EQ(opened, QStringLiteral("frmSSLSigmaca"));
}

} // namespace
} // namespace tarvek::anchor::forms

// The retaining wall's "土留めアンカー工計算" after the anchor design hands
// its values over: the program's own steel wale settings window opens on the
// handed-over spacing, inclination and design force.

#include "main/shell/engine/tests/MainCommandsFixture.h"
#include "platform/widgets/NumberBox.h"
#include "reaction/forms/HanryokuForms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace tarvek::shell {
namespace steelwale_handover_test {

using commands_fixture::ConditionsExit;

class SteelWaleAfterHandOver : public commands_fixture::MainCommandsTest {
protected:
    SteelWaleAfterHandOver() { reactions.SetWindows(&forms); }

    reaction::forms::HanryokuForms forms;
};

TEST_F(SteelWaleAfterHandOver, TheRetainingWallAnchorCalculationReachesTheSteelWaleSettings)
{
    designCase.HanDesign.Type_Han = 2;
    anchorWindows.script = {ConditionsExit{true, 1, 2}};
    anchor::AnchorHandOverValues v;
    v.RowCount = 1;
    v.HorizontalSpacing = 2.0f;
    v.Inclination = 30.0f;
    v.Td = 250.0f;
    anchor::MutableState(anchors).HandOverValues = v;
    reactions.HanData(designCase.HanDesign);
    QString opened;
    std::optional<double> td, alpha, span;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        opened = modal->objectName();
        const auto value = [modal](const char* name) {
            auto* box = modal->findChild<widgets::NumberBox*>(QString::fromLatin1(name));
            return box ? box->value() : std::nullopt;
        };
        td = value("imnTd");
        alpha = value("imnKH_alpha");
        span = value("imnKH_L");
        if (auto* cancel = modal->findChild<QAbstractButton*>(QStringLiteral("cmdButton_2")))
            cancel->click();
        else
            modal->close();
    });
    commands.cmdDodome_Click(0);
    EXPECT_EQ(opened, QStringLiteral("frmCalc5"));
    EXPECT_EQ(td, 250.0);
    EXPECT_EQ(alpha, 30.0);
    EXPECT_EQ(span, 2.0); // per metre of wall: the anchors' spacing
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace steelwale_handover_test
} // namespace tarvek::shell

// The whole road an engineer takes: the conditions form on a case, its
// "計算" button, the result dialog on the real windows and the factory
// catalogue, and the rows the main program then reads.

#include "anchorcalc/forms/AnchorForms.h"
#include "anchorcalc/forms/cdlgResult.h"
#include "anchorcalc/forms/frmAnchor.h"

#include "ResultFormsTestSupport.h"
#include "frmAnchorFixture.h"

namespace tarvek::anchor::forms {
namespace {

using tarvek::anchor::testing::WhenModalOpens;

class EndToEnd : public testing::ConditionsFormTest {};

TEST_F(EndToEnd, TheConditionsFormCalculatesIntoTheResultDialog)
{
    // Retaining wall, 100 kN/m at a spacing of 2.0 m: H = 200 kN per anchor.
    // Td = H / cos(alpha), rounded up to 0.1 kN by formatting Td + 0.04:
    //   10 deg: 200 / 0.984808 = 203.085 -> 203.125 -> 203.1
    //   15 deg: 200 / 0.965926 = 207.055 -> 207.095 -> 207.1
    //   20 deg: 200 / 0.939693 = 212.836 -> 212.876 -> 212.9
    validWallCase();
    AnchorForms real(lib);
    auto form = std::make_unique<frmAnchor>(nullptr, lib, real);
    ASSERT_TRUE(form->Load());

    int resultRows = -1;
    WhenModalOpens([&resultRows](QWidget* modal) {
        auto* result = qobject_cast<cdlgResult*>(modal);
        ASSERT_NE(result, nullptr);
        resultRows = result->grid()->maxRows();
        modal->findChild<QPushButton*>(QStringLiteral("cmdEnd"))->click();
    });
    click(*form, "cmdCal");

    EXPECT_EQ(resultRows, 3);
    ASSERT_EQ(lib.ResultCount(), 3);
    std::vector<TypKekka> rows;
    lib.MVkekka(rows);
    ASSERT_EQ(rows.size(), 3u);
    const float td[] = {203.1f, 207.1f, 212.9f};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(rows[i].sngTd, td[i]) << i;
        EXPECT_FALSE(rows[i].strKekkaTendon.empty()) << i;
    }
    EXPECT_EQ(lib.frmAnchorClose_Flag(), 3);
}

} // namespace
} // namespace tarvek::anchor::forms

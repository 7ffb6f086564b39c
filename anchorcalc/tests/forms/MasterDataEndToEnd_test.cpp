// The master-data editors on the factory catalogues, driven through their
// windows as the menus open them, and what the next calculation makes of
// the edits.

#include "anchorcalc/engine/AncResultRecords.h"
#include "anchorcalc/forms/AnchorForms.h"
#include "anchorcalc/forms/cdlgResult.h"
#include "anchorcalc/forms/frmAnchor.h"
#include "anchorcalc/tests/CatalogFixture.h"
#include "anchorcalc/tests/forms/GridTyping.h"
#include "anchorcalc/tests/forms/ResultFormsTestSupport.h"
#include "anchorcalc/tests/forms/frmAnchorFixture.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTest>

#include <string>
#include <vector>

namespace tarvek::anchor::forms::testing {
namespace {
namespace master_data_end_to_end {

using tarvek::anchor::testing::WhenModalOpens;
using widgets::SpreadGrid;

class MasterDataEndToEnd : public ConditionsFormTest {
protected:
    void SetUp() override
    {
        ConditionsFormTest::SetUp();
        lib.SetWindows(&real);
    }

    // The conditions form on the current case, its "計算", and the rows the
    // result dialog showed (the dialog is left with "終了").
    std::vector<TypKekka> calculateThroughTheForm()
    {
        auto form = std::make_unique<frmAnchor>(nullptr, lib, real);
        EXPECT_TRUE(form->Load());
        int shown = -1;
        WhenModalOpens([&shown](QWidget* modal) {
            auto* result = qobject_cast<cdlgResult*>(modal);
            if (result != nullptr)
                shown = result->grid()->maxRows();
            modal->findChild<QPushButton*>(QStringLiteral("cmdEnd"))->click();
        });
        click(*form, "cmdCal");
        std::vector<TypKekka> rows;
        lib.MVkekka(rows);
        EXPECT_EQ(shown, static_cast<int>(rows.size()));
        return rows;
    }

    static SpreadGrid* tendonGrid(QWidget& dialog)
    {
        return dialog.findChild<SpreadGrid*>(QStringLiteral("vaSpread1"));
    }
    static QPushButton* button(QWidget& dialog, const char* name)
    {
        return dialog.findChild<QPushButton*>(QString::fromUtf8(name));
    }
    static QComboBox* list(QWidget& dialog, const char* name)
    {
        return dialog.findChild<QComboBox*>(QString::fromUtf8(name));
    }
    // The grid row that shows a designation (0: none).
    static int rowOf(SpreadGrid& g, const QString& designation)
    {
        for (int r = 1; r <= g.maxRows(); ++r) {
            if (g.text(2, r) == designation)
                return r;
        }
        return 0;
    }
    // A cell of the tendon catalogue by its key (code, method, type, number).
    catalogdb::Value tendonCell(const char* column, std::vector<catalogdb::Value> key) const
    {
        return tarvek::anchor::testing::cellOf(dir / "AncDB00" / kTendonFileName, kTendonTable, column,
                                               "TD_CODE = ? AND TD_MECODE = ? AND TD_STCODE = ? AND TD_NUM = ?",
                                               std::move(key));
    }
    static void closeIfOpen(QWidget* modal)
    {
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog != nullptr && dialog->isVisible())
            dialog->reject();
    }

    AnchorForms real{lib};
};

// ---- a changed perimeter reaches the next calculation -----------------------------

// The wall case (100 kN/m at 2.0 m, 10 to 20 degrees) on KP5 gives
// Td = 203.1, 207.1 and 212.9 kN (see EndToEnd_test). With the factory
// factors of permanent anchors (0.6 Tus, 0.75 Tys) KP5-1 (Tus 183 kN) is too
// weak and KP5-2 (Tus 366 kN, Tys 312 kN: 219.6 and 234 kN) carries every
// row. Its tendon bond length is Lsa = 1000 Td / (U tau_b), to the nearest
// mm, then up to the next cm, with tau_b = 0.5 N/mm2:
//   U = 77.2 (factory): 203100 / 38.6 = 5261.7 -> 5262 mm -> 5.27 m
//                       207100 / 38.6 = 5365.3 -> 5365 mm -> 5.37 m
//                       212900 / 38.6 = 5515.5 -> 5516 mm -> 5.52 m
//   U = 100 (typed):    203100 / 50   = 4062   -> 4.07 m
//                       207100 / 50   = 4142   -> 4.15 m
//                       212900 / 50   = 4258   -> 4.26 m
TEST_F(MasterDataEndToEnd, APerimeterTypedInTheEditorReachesTheNextCalculation)
{
    validWallCase();
    const std::vector<TypKekka> before = calculateThroughTheForm();
    ASSERT_EQ(before.size(), 3u);
    const float lsaBefore[] = {5.27f, 5.37f, 5.52f};
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i].Tendon, "KP5-2") << i;
        EXPECT_DOUBLE_EQ(before[i].mikakekei, 77.2) << i;
        EXPECT_FLOAT_EQ(before[i].Tei_lsa, lsaBefore[i]) << i;
    }
    const std::uint64_t generation = lib.State().CatalogChanges.value();
    const std::uint64_t loads = lib.Catalogs().LoadCount();

    QString shownType;
    bool closed = false;
    WhenModalOpens([&](QWidget* modal) {
        QComboBox* steels = list(*modal, "cboTendon");
        const int kp = steels->findText(QStringLiteral("KPアンカー"));
        ASSERT_GE(kp, 0);
        steels->setCurrentIndex(kp);
        auto* kp5 = modal->findChild<QRadioButton*>(QStringLiteral("optType_0"));
        kp5->click();
        shownType = kp5->isChecked() ? kp5->text() : QString();
        SpreadGrid& g = *tendonGrid(*modal);
        const int row = rowOf(g, QStringLiteral("KP5-2"));
        ASSERT_GT(row, 0);
        TypeIntoCell(g, 3, row, QStringLiteral("100")); // left open
        QTest::mouseClick(button(*modal, "OKButton"), Qt::LeftButton);
        closed = !modal->isVisible();
        closeIfOpen(modal);
    });
    lib.mnuSKikaku(0);

    EXPECT_TRUE(closed);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(shownType, QStringLiteral("KP5"));
    EXPECT_EQ(tendonCell("TD_SYUTYOU", {1, 18, 0, 1}), catalogdb::Value(100.0));
    EXPECT_EQ(tendonCell("TD_SYUTYOU", {1, 18, 0, 0}), catalogdb::Value(38.6f)); // KP5-1 as it was
    EXPECT_GT(lib.State().CatalogChanges.value(), generation);

    const std::vector<TypKekka> after = calculateThroughTheForm();
    EXPECT_EQ(lib.Catalogs().LoadCount(), loads + 1); // the snapshot was read again
    ASSERT_EQ(after.size(), 3u);
    const float lsaAfter[] = {4.07f, 4.15f, 4.26f};
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].Tendon, "KP5-2") << i;
        EXPECT_FLOAT_EQ(after[i].sngTd, before[i].sngTd) << i;
        EXPECT_DOUBLE_EQ(after[i].mikakekei, 100.0) << i;
        EXPECT_FLOAT_EQ(after[i].Tei_lsa, lsaAfter[i]) << i;
    }
    EXPECT_TRUE(sink.messages.empty());
}

} // namespace master_data_end_to_end
} // namespace
} // namespace tarvek::anchor::forms::testing

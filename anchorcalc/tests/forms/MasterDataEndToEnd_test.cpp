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
#include "anchorcalc/tests/forms/SelectionFormsTestSupport.h"
#include "anchorcalc/tests/forms/frmAnchorFixture.h"
#include "platform/widgets/TextBox.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTest>

#include <ostream>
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

    // The conditions form on the current case and its "計算": the rows the
    // calculation left.
    std::vector<TypKekka> calculateThroughTheForm()
    {
        auto form = std::make_unique<frmAnchor>(nullptr, lib, real);
        EXPECT_TRUE(form->Load());
        return calculate(*form);
    }

    // "計算" on the form, the result dialog left with "終了"; `shown` keeps
    // what the dialog showed of each row: type, designation, Lsa, La and the
    // body length.
    std::vector<TypKekka> calculate(frmAnchor& form)
    {
        shown.clear();
        WhenModalOpens([this](QWidget* modal) {
            if (auto* result = qobject_cast<cdlgResult*>(modal)) {
                for (int r = 1; r <= result->grid()->maxRows(); ++r) {
                    QStringList texts;
                    for (int c = 4; c <= 8; ++c)
                        texts << result->grid()->text(c, r);
                    shown << texts.join(QLatin1Char('|'));
                }
            }
            modal->findChild<QPushButton*>(QStringLiteral("cmdEnd"))->click();
            closeIfOpen(modal);
        });
        click(form, "cmdCal");
        std::vector<TypKekka> rows;
        lib.MVkekka(rows);
        EXPECT_EQ(shown.size(), static_cast<qsizetype>(rows.size()));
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
    // A cell of the method master by its key (code, method).
    catalogdb::Value tmstCell(const char* column, std::vector<catalogdb::Value> key) const
    {
        return tarvek::anchor::testing::cellOf(dir / "AncDB00" / kTmstFileName, kTmstTable, column,
                                               "MT_CODE = ? AND MT_MECODE = ?", std::move(key));
    }
    static void closeIfOpen(QWidget* modal)
    {
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog != nullptr && dialog->isVisible())
            dialog->reject();
    }

    // Types a tendon's designation, U, Tus and Tys into a row; the last cell
    // is left open unless `leave`.
    static void enterRow(SpreadGrid& g, int row, const std::vector<const char*>& cells, bool leave)
    {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const int col = static_cast<int>(i) + 2;
            if (i + 1 < cells.size() || leave)
                EnterIntoCell(g, col, row, QString::fromUtf8(cells[i]));
            else
                TypeIntoCell(g, col, row, QString::fromUtf8(cells[i]));
            // The closed entry goes, so that the next keys find the new one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    AnchorForms real{lib};
    QStringList shown;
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
// The ground bond length La = 1000 Td fs / (tau pi d) with fs = 2.5,
// tau = 0.5 N/mm2 and TD_SAKU1 = 90 mm does not depend on U:
//   507750 / 141.37 = 3591.6 -> 3.60 m, 3662.3 -> 3.67 m, 3764.9 -> 3.77 m
// The body length is the longer of the two up to 0.5 m: 5.5, 5.5, 6.0 m
// before, 4.5 m in every row after.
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
    EXPECT_EQ(shown, (QStringList{QStringLiteral("KP5|KP5-2|5.27|3.60|5.5"), QStringLiteral("KP5|KP5-2|5.37|3.67|5.5"),
                                  QStringLiteral("KP5|KP5-2|5.52|3.77|6.0")}));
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
    EXPECT_EQ(shown, (QStringList{QStringLiteral("KP5|KP5-2|4.07|3.60|4.5"), QStringLiteral("KP5|KP5-2|4.15|3.67|4.5"),
                                  QStringLiteral("KP5|KP5-2|4.26|3.77|4.5")}));
    EXPECT_TRUE(sink.messages.empty());
}

// The drilling diameter of KP5-2 changed from 90 to 135 mm: the ground bond
// length La = 1000 Td fs / (tau pi d) with tau pi d = 0.5 * pi * 135 = 212.06:
//   507750 / 212.06 = 2394.4 -> 2.40 m, 2441.6 -> 2.45 m, 2509.9 -> 2.51 m;
// Lsa and the body length stay as they were (Lsa is the longer).
TEST_F(MasterDataEndToEnd, ADrillingDiameterTypedInItsMasterReachesTheNextCalculation)
{
    validWallCase();
    calculateThroughTheForm();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0], QStringLiteral("KP5|KP5-2|5.27|3.60|5.5"));

    bool closed = false;
    WhenModalOpens([&](QWidget* modal) {
        QComboBox* steels = list(*modal, "cboTendon");
        const int kp = steels->findText(QStringLiteral("KPアンカー"));
        ASSERT_GE(kp, 0);
        steels->setCurrentIndex(kp);
        modal->findChild<QRadioButton*>(QStringLiteral("optType_0"))->click();
        SpreadGrid& g = *tendonGrid(*modal);
        const int row = rowOf(g, QStringLiteral("KP5-2"));
        ASSERT_GT(row, 0);
        ASSERT_TRUE(g.isChecked(4, 1));                 // the type's drilling index 0
        TypeIntoCell(g, 4, row, QStringLiteral("135")); // left open
        QTest::mouseClick(button(*modal, "OKButton"), Qt::LeftButton);
        closed = !modal->isVisible();
        closeIfOpen(modal);
    });
    lib.mnuSSaku(0);

    EXPECT_TRUE(closed);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(tendonCell("TD_SAKU1", {1, 18, 0, 1}), catalogdb::Value(135));
    const std::vector<TypKekka> after = calculateThroughTheForm();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("KP5|KP5-2|5.27|2.40|5.5"), QStringLiteral("KP5|KP5-2|5.37|2.45|5.5"),
                                  QStringLiteral("KP5|KP5-2|5.52|2.51|6.0")}));
    for (const TypKekka& k : after)
        EXPECT_DOUBLE_EQ(k.sakukoukei, 135.0);
}

// ---- a steel of the user's own, registered, chosen and calculated -------------------

// The user kind has no steel in the factory data. A steel "自社鋼材" with the
// type "UA" is registered from the tendon editor, and two tendons typed in
// (SI): UA-1 with U = 50 mm, Tus 340 kN, Tys 280 kN; UA-2 with U = 75 mm,
// Tus 400 kN, Tys 340 kN; both drilled at 100 mm. On the wall case
// (Td = 203.1, 207.1, 212.9 kN; 0.6 Tus and 0.75 Tys; tau_b = 0.5 N/mm2;
// skin friction 0.5 N/mm2 with the safety factor 2.5):
//   UA-1 carries 0.6 * 340 = 204.0 kN: the 10 degree row only; UA-2 (240 and
//   255 kN) the others.
//   Lsa = 1000 Td / (U tau_b):   203100 / 25   = 8124   -> 8.13 m
//                                207100 / 37.5 = 5522.7 -> 5523 mm -> 5.53 m
//                                212900 / 37.5 = 5677.3 -> 5677 mm -> 5.68 m
//   La = 1000 Td fs / (tau pi d): 507750 / 157.08 = 3232.4 -> 3.24 m
//                                 517750 / 157.08 = 3296.1 -> 3.30 m
//                                 532250 / 157.08 = 3388.4 -> 3.39 m
TEST_F(MasterDataEndToEnd, AUserSteelRegisteredInTheEditorIsChosenAndCalculated)
{
    // The tendon editor: register the steel, type its tendons.
    QStringList steelsOnOpening;
    QString registration;
    QStringList steelsAfter;
    QString typeShown;
    bool closed = false;
    WhenModalOpens([&](QWidget* modal) {
        QComboBox* steels = list(*modal, "cboTendon");
        for (int i = 0; i < steels->count(); ++i)
            steelsOnOpening << steels->itemText(i);
        WhenModalOpens([&](QWidget* steelWindow) {
            registration = steelWindow->windowTitle();
            steelWindow->findChild<QComboBox*>(QStringLiteral("cboTendon"))->setCurrentIndex(0); // "(新規登録)"
            auto* name = steelWindow->findChild<widgets::TextBox*>(QStringLiteral("imTxtTen"));
            name->setFocus();
            for (const QChar ch : QStringLiteral("自社鋼材")) // key by key, as typed
                QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            TypeIntoCell(*steelWindow->findChild<SpreadGrid*>(QStringLiteral("sprType")), 1, 1, QStringLiteral("UA"));
            QTest::mouseClick(button(*steelWindow, "OKButton"), Qt::LeftButton);
            closeIfOpen(steelWindow);
        });
        button(*modal, "cmdEntry")->click();
        for (int i = 0; i < steels->count(); ++i)
            steelsAfter << steels->itemText(i);
        auto* first = modal->findChild<QRadioButton*>(QStringLiteral("optType_0"));
        typeShown = first->isChecked() ? first->text() : QString();
        SpreadGrid& g = *tendonGrid(*modal);
        enterRow(g, 1, {"UA-1", "50", "340000", "280000"}, true);
        enterRow(g, 2, {"UA-2", "75", "400000", "340000"}, false); // Tys left open
        QTest::mouseClick(button(*modal, "OKButton"), Qt::LeftButton);
        closed = !modal->isVisible();
        closeIfOpen(modal);
    });
    lib.mnuSKikaku(5);

    EXPECT_TRUE(closed);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(steelsOnOpening, QStringList{QStringLiteral("(未登録)")});
    EXPECT_EQ(registration, QStringLiteral("テンドン名変更"));
    EXPECT_EQ(steelsAfter, QStringList{QStringLiteral("自社鋼材")});
    EXPECT_EQ(typeShown, QStringLiteral("UA"));
    EXPECT_EQ(tmstCell("MT_MENAME", {9, 1}), catalogdb::Value("自社鋼材"));
    EXPECT_EQ(tmstCell("MT_STANAME1", {9, 1}), catalogdb::Value("UA"));
    EXPECT_EQ(tendonCell("TD_NAME", {9, 1, 0, 0}), catalogdb::Value("UA-1"));
    EXPECT_EQ(tendonCell("TD_TENLDSI", {9, 1, 0, 0}), catalogdb::Value(340000));
    EXPECT_EQ(tendonCell("TD_SURLDSI", {9, 1, 0, 1}), catalogdb::Value(340000));

    // The drilling-diameter master: the first drilling type, 100 mm for both.
    QString drillingTitle;
    QStringList drillingRows;
    bool drillingTicked = false;
    WhenModalOpens([&](QWidget* modal) {
        drillingTitle = modal->windowTitle();
        SpreadGrid& g = *tendonGrid(*modal);
        for (int r = 2; r <= 3; ++r)
            drillingRows << g.text(2, r);
        if (!g.isChecked(4, 1))
            clickCell(g, 4, 1);
        drillingTicked = g.isChecked(4, 1);
        EnterIntoCell(g, 4, 2, QStringLiteral("100"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TypeIntoCell(g, 4, 3, QStringLiteral("100")); // left open
        QTest::mouseClick(button(*modal, "OKButton"), Qt::LeftButton);
        closeIfOpen(modal);
    });
    lib.mnuSSaku(5);

    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(drillingTitle, QStringLiteral("削孔径－ユーザ登録"));
    EXPECT_EQ(drillingRows, (QStringList{QStringLiteral("UA-1"), QStringLiteral("UA-2")}));
    EXPECT_TRUE(drillingTicked);
    EXPECT_EQ(tendonCell("TD_SAKU1", {9, 1, 0, 1}), catalogdb::Value(100));

    // The conditions form: the steel is offered among all methods, chosen in
    // the selection window, given its bond stress, and calculated.
    validWallCase();
    setEntries({});
    state().CurSelectType = 1; // all methods
    auto form = std::make_unique<frmAnchor>(nullptr, lib, real);
    ASSERT_TRUE(form->Load());
    open_ = form.get();
    showTab(*form, 2);
    QString offered;
    WhenModalOpens([&](QWidget* modal) {
        SpreadGrid& g = *modal->findChild<SpreadGrid*>(QStringLiteral("SprdAncSelect"));
        for (int r = 1; r <= g.maxRows(); ++r) {
            if (g.text(2, r) == QStringLiteral("自社鋼材")) {
                offered = g.text(1, r) + QStringLiteral("/") + g.text(4, r);
                clickCell(g, 3, r);
            }
        }
        clickButton(*modal, "CmdOK");
        closeIfOpen(modal);
    });
    click(*form, "CmdAncSelect");
    EXPECT_EQ(offered, QStringLiteral("ユーザ登録/UA"));
    SpreadGrid& entries = *grid(*form);
    ASSERT_EQ(entries.maxRows(), 1);
    EXPECT_EQ(entries.text(1, 1), QStringLiteral("自社鋼材"));
    EXPECT_EQ(edited().usrTENDON[0].intCode, 9);
    EXPECT_EQ(edited().usrTENDON[0].intMeCode, 1);
    EnterIntoCell(entries, 3, 1, QStringLiteral("0.5"));
    EXPECT_EQ(edited().usrTENDON[0].sngStrsAdh[1], 0.5f);

    const std::vector<TypKekka> rows = calculate(*form);

    EXPECT_TRUE(sink.messages.empty());
    // The body length: the longer of Lsa and La up to 0.5 m, at least 3 m.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("UA|UA-1|8.13|3.24|8.5"), QStringLiteral("UA|UA-2|5.53|3.30|6.0"),
                                  QStringLiteral("UA|UA-2|5.68|3.39|6.0")}));
    ASSERT_EQ(rows.size(), 3u);
    struct Expected {
        const char* tendon;
        double perimeter;
        float lsa;
        float la;
    };
    const Expected expected[] = {
        {"UA-1", 50.0, 8.13f, 3.24f}, {"UA-2", 75.0, 5.53f, 3.30f}, {"UA-2", 75.0, 5.68f, 3.39f}};
    const float td[] = {203.1f, 207.1f, 212.9f};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_FLOAT_EQ(rows[i].sngTd, td[i]) << i;
        EXPECT_EQ(rows[i].Syubetu, "UA") << i;
        EXPECT_EQ(rows[i].Tendon, expected[i].tendon) << i;
        EXPECT_EQ(rows[i].strKekkaTendon, expected[i].tendon) << i;
        EXPECT_DOUBLE_EQ(rows[i].mikakekei, expected[i].perimeter) << i;
        EXPECT_DOUBLE_EQ(rows[i].sakukoukei, 100.0) << i;
        EXPECT_FLOAT_EQ(rows[i].Tei_lsa, expected[i].lsa) << i;
        EXPECT_FLOAT_EQ(rows[i].Tei_la, expected[i].la) << i;
    }
}

// ---- the CAD-link chooser on the factory catalogues ---------------------------------

// The kinds the CAD link opens (0, 1 and 3), a row chosen by a click. The
// reply is steel, type, designation, U, the drilling diameter of the type's
// drilling index (all factory types hold "0": TD_SAKU1) and the loads in the
// unit in use divided by 100, cut to whole, divided by 10, each followed by
// ",". From the factory TMST and TENDON rows:
//   KP6-3 (SI): U 115.3, TD_SAKU1 90, 783000 N -> 783, 666000 N -> 666
//   TA17.8 of type F-TA (kgf): U 55.9, 90, 39463 -> 394 -> 39.4,
//     33651 -> 336 -> 33.6
//   CF15.2-4 (SI): U 156.3, 115, 1080000 N -> 1080; the carbon-fibre kind
//     has no yield load: -9e32
struct CadLinkCase {
    const char* name;
    std::int16_t kind;
    std::int16_t unit;
    const char* steel;
    int type; // option button
    const char* designation;
    const char* button;
    const char* reply;
};

void PrintTo(const CadLinkCase& c, std::ostream* os)
{
    *os << c.name;
}

class FactoryCadLinkChooser : public MasterDataEndToEnd, public ::testing::WithParamInterface<CadLinkCase> {};

TEST_P(FactoryCadLinkChooser, RepliesForTheChosenRow)
{
    const CadLinkCase& c = GetParam();
    lib.Set_pintUnit(c.unit);
    lib.SetDDEanchor(true);
    QString title;
    bool found = false;
    bool closed = false;
    WhenModalOpens([&](QWidget* modal) {
        title = modal->windowTitle();
        QComboBox* steels = list(*modal, "cboTendon");
        const int steel = steels->findText(QString::fromUtf8(c.steel));
        if (steel >= 0) {
            steels->setCurrentIndex(steel);
            modal->findChild<QRadioButton*>(QStringLiteral("optType_%1").arg(c.type))->click();
            SpreadGrid& g = *tendonGrid(*modal);
            if (const int row = rowOf(g, QString::fromUtf8(c.designation)); row > 0) {
                found = true;
                clickCell(g, 2, row);
            }
        }
        QTest::mouseClick(button(*modal, c.button), Qt::LeftButton);
        closed = !modal->isVisible();
        closeIfOpen(modal);
    });
    lib.mnuSKikaku(c.kind);

    EXPECT_TRUE(found) << c.steel << " " << c.designation;
    EXPECT_TRUE(closed);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(title.isEmpty());
    EXPECT_EQ(lib.GetDDEreturnText(), c.reply);
}

INSTANTIATE_TEST_SUITE_P(
    , FactoryCadLinkChooser,
    ::testing::Values(
        CadLinkCase{"StrandKind", 0, 1, "KPアンカー", 1, "KP6-3", "OKButton", "KPアンカー,KP6,KP6-3,115.3,90,783,666,"},
        // KTB has no perimeter of its own: column 3 is hidden. 106458 kgf
        // -> 1064 -> 106.4; 90551 kgf -> 905 -> 90.5.
        CadLinkCase{"StrandKindWithoutPerimeterInKgf", 0, 0, "KTB・荷重分散型永久アンカー", 1, "KTB6-4", "OKButton",
                    "KTB・荷重分散型永久アンカー,KTB6,KTB6-4,-9e32,115,106.4,90.5,"},
        CadLinkCase{"StrandKindCancelled", 0, 1, "KPアンカー", 1, "KP6-3", "CancelButton", "CANCELED"},
        CadLinkCase{"CompositeKindInKgf", 1, 0, "SEEEグラウンドアンカー", 2, "TA17.8", "OKButton",
                    "SEEEグラウンドアンカー,F-TA,TA17.8,55.9,90,39.4,33.6,"},
        CadLinkCase{"CompositeKindCancelled", 1, 0, "SEEEグラウンドアンカー", 2, "TA17.8", "CancelButton", "CANCELED"},
        CadLinkCase{"CarbonFibreKind", 3, 1, "NMグラウンドアンカー", 1, "CF15.2-4", "OKButton",
                    "NMグラウンドアンカー,CF15.2,CF15.2-4,156.3,115,1080,-9e32,"},
        CadLinkCase{"CarbonFibreKindCancelled", 3, 1, "NMグラウンドアンカー", 1, "CF15.2-4", "CancelButton",
                    "CANCELED"}),
    [](const auto& info) { return std::string(info.param.name); });

// The steels in use of the strand kind in the order of MT_MEDISPNO, less
// the SSL-CE, SSL-M, SSL-P, RSI and wedge steels (MT_MECODE 7, 15, 16, 17
// and 19), which the CAD link does not take.
TEST_F(MasterDataEndToEnd, TheCadLinkIsOfferedTheStrandSteelsItCanTake)
{
    lib.SetDDEanchor(true);
    QStringList steels;
    WhenModalOpens([&](QWidget* modal) {
        QComboBox* box = list(*modal, "cboTendon");
        for (int i = 0; i < box->count(); ++i)
            steels << box->itemText(i);
        QTest::mouseClick(button(*modal, "CancelButton"), Qt::LeftButton);
        closeIfOpen(modal);
    });
    lib.mnuSKikaku(0);

    EXPECT_EQ(steels, (QStringList{"EHDアンカー", "KPアンカー", "KTB・引張型SCアンカー", "KTB・荷重分散型永久アンカー",
                                   "OPSアンカー", "SHS永久アンカー", "SuperMCアンカー", "VSL永久アンカー",
                                   "スーパーフロテックアンカー", "仮設・残置アンカー", "QSA型永久アンカー"}));
    EXPECT_EQ(lib.GetDDEreturnText(), "CANCELED");
}

} // namespace master_data_end_to_end
} // namespace
} // namespace tarvek::anchor::forms::testing

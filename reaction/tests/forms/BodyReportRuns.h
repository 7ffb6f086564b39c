#pragma once
// The result windows' report buttons in the program's wiring, and the cases
// behind them, shared by the end-to-end report tests and the report
// gallery: BodyReports on the engine's drivers (ReactionReportEntries), the
// shipped page forms and templates of the factory data. The print button
// prints to a PDF through the print dialog's printer (read back with
// pdftotext -layout), the Word button saves a .docx through the save dialog
// (read back paragraph by paragraph); each body's case sets its window up
// as its own window test does.

#include "common/MessageSink.h"
#include "platform/reports/forms/ReportPreviewWindow.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/ProductResult.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/HanryokuForms.h"
#include "reaction/forms/designtables/TableEditor.h"
#include "reaction/forms/reports/BodyReports.h"
#include "reaction/forms/results/ResultOutputs.h"
#include "reaction/forms/results/frmRes1.h"
#include "reaction/forms/results/frmResSec.h"
#include "reaction/forms/results/frmResSeinou.h"
#include "reaction/forms/steelwale/frmKHRes1.h"
#include "reaction/tests/AllowableStressBodies.h"
#include "reaction/tests/GraspHandCase.h"
#include "reaction/tests/HandCheckedCribReport.h"
#include "reaction/tests/HanryokuStateAccess.h"
#include "reaction/tests/RecordingReportDrivers.h"
#include "reaction/tests/SteelWaleHandCase.h"
#include "testsupport/DocxReadBack.h"
#include "testsupport/ScratchDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace tarvek::reaction::forms::bodyreportruns {

namespace fs = std::filesystem;

// The lines of `text` in order: each expected line (its words separated by
// any blanks) must be found after the one before it.
inline void ExpectLinesInOrder(const QString& text, const std::vector<QString>& lines)
{
    qsizetype from = 0;
    for (const QString& line : lines) {
        QString pattern;
        for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (!pattern.isEmpty())
                pattern += QStringLiteral("\\s+");
            pattern += QRegularExpression::escape(word);
        }
        const QRegularExpressionMatch m = QRegularExpression(pattern).match(text, from);
        if (!m.hasMatch()) {
            ADD_FAILURE() << "not found after offset " << from << ": " << line.toStdString() << "\n"
                          << text.toStdString();
            return;
        }
        from = m.capturedEnd();
    }
}

inline QString PdfText(const fs::path& pdf)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), "-"});
    if (!tool.waitForFinished(30000))
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// What the preview showed when it came up.
struct PreviewSeen {
    bool shown = false;
    QString pageLabel;
    int currentPage = 0;
    std::vector<std::string> firstPageTexts;
};

inline bool Contains(const std::vector<std::string>& texts, const std::string& text)
{
    for (const std::string& t : texts)
        if (t.find(text) != std::string::npos)
            return true;
    return false;
}

// The program's reports behind the result windows, with the screen, the
// printer and the desktop replaced: one button press at a time.
class ReportButtonRun {
public:
    ReportButtonRun(clsHanryoku& lib, const fs::path& folder) : folder_(folder)
    {
        BodyReports::Hooks hooks;
        hooks.shown = [this](reports::ReportPreviewWindow& w) {
            if (onShown)
                onShown(w);
        };
        hooks.chooser = [this](QPrinter& printer) { return onPrinter ? onPrinter(printer) : false; };
        hooks.desktop.chooseFile = [this](QWidget*, const QString&) { return saveAs; };
        hooks.desktop.openFile = [](const QString&) { return true; };
        reports_ = std::make_unique<BodyReports>(lib, ReactionReportEntries(), hooks);
        SetResultReports(reports_.get());
    }
    ~ReportButtonRun() { SetResultReports(nullptr); }

    // Where the next files are written.
    void Folder(const fs::path& folder) { folder_ = folder; }

    // A preview button: what the preview showed.
    PreviewSeen Preview(QAbstractButton& button)
    {
        PreviewSeen seen;
        onShown = [&seen](reports::ReportPreviewWindow& w) {
            seen.shown = true;
            seen.pageLabel = w.PageLabelText();
            seen.currentPage = w.CurrentPage();
            if (const reports::ReportDocument* doc = w.Document(); doc != nullptr && doc->PageCount() > 0)
                for (const reports::SheetItem& item : doc->Page(1).items)
                    if (const auto* t = std::get_if<reports::TextItem>(&item); t != nullptr && !t->text.empty())
                        seen.firstPageTexts.push_back(t->text);
        };
        button.click();
        onShown = nullptr;
        return seen;
    }

    // A print button: the pages printed to a PDF, as text; empty when
    // nothing was printed.
    QString Print(QAbstractButton& button, const std::string& name)
    {
        const fs::path pdf = folder_ / (name + ".pdf");
        onPrinter = [&pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdf.string()));
            return true;
        };
        button.click();
        onPrinter = nullptr;
        return fs::exists(pdf) ? PdfText(pdf) : QString();
    }

    // A Word button: the saved document's paragraphs, a line each; empty
    // when nothing was saved.
    std::string Word(QAbstractButton& button, const std::string& name)
    {
        const fs::path docx = folder_ / (name + ".docx");
        saveAs = QString::fromStdString(docx.string());
        button.click();
        if (!fs::exists(docx))
            return {};
        QFile file(saveAs);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = file.readAll();
        std::string text;
        for (const std::string& p : test_support::ReadBack(bytes.toStdString()).Paragraphs())
            text += p + "\n";
        return text;
    }

private:
    fs::path folder_;
    std::unique_ptr<BodyReports> reports_;
    std::function<void(reports::ReportPreviewWindow&)> onShown;
    std::function<bool(QPrinter&)> onPrinter;
    QString saveAs;
};

inline QAbstractButton& Button(QWidget& window, const char* name)
{
    auto* b = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (b == nullptr)
        throw std::runtime_error(std::string("no button ") + name);
    return *b;
}

// Runs act on the window of class W once it shows (it is modal: set this up
// before the call that opens it).
template <class W> void WhenOpen(const std::function<void(W&)>& act)
{
    QTimer::singleShot(0, [act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<W*>(w); d != nullptr && d->isVisible()) {
                act(*d);
                return;
            }
        ADD_FAILURE() << "the window did not open";
    });
}

// Runs act on the modal window named `name` once it shows.
inline void WhenModal(const QString& name, const std::function<void(QWidget&)>& act)
{
    QTimer::singleShot(0, [name, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal->objectName() != name) {
            ADD_FAILURE() << name.toStdString() << " did not open";
            if (modal != nullptr)
                modal->close();
            return;
        }
        act(*modal);
    });
}

inline void Click(QWidget& d, const char* name)
{
    auto* b = d.findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    b->click();
}

// The steel wale's brackets and pedestal (the case of SteelWaleEndToEnd_test
// and of the gallery): angle brackets over the H-400 wale, the lower one
// welded to its pile on both sides along BC = 500 mm, and the pedestal's
// plate by model 0. The lower bracket carries the whole vertical force: N2
// = 150/2 = 75.0 kN at DB2 = 450 mm and N1 = 1.7 kN at DB1 = 250 mm, so Mw
// = 34175 kN·mm, Sw = 76.7 kN. D = 10 mm gives a = 7 mm: Z' = 2·7·500²/6 =
// 583333 mm³, A' = 7000 mm²; σw = 58.59, τw = 10.96, τ = 59.61 N/mm² ≦ τa'
// = 80.0 (a weld of 150 mm on one side with D = 6 gave τ = 2281.93, 28
// times the allowable).
inline void SetBracketAndPedestal(typHanInf& rec)
{
    rec.BR_KouzaiType = 0;
    rec.BR_DB1Type = 1;
    rec.BR_Futanritu[1] = 0;
    rec.BR_Futanritu[2] = 100;
    rec.BR_W[1] = rec.BR_W[2] = 50;
    rec.BR_AB[1] = rec.BR_AB[2] = 500; // AB ≧ DB2 = H + w = 450
    rec.BR_BC[1] = 150;                // BC ≦ L − B = 600 − 400 (upper only)
    rec.BR_BC[2] = 500;
    rec.BR_NB1 = 2;
    rec.BR_NB2 = 2;
    rec.BR_Kyokutyou = 10;
    rec.BR_TdKeiSuu = 1.0f;
    rec.BR_IsSameBC = true;
    rec.BR_InputYousetsu = 500;
    rec.BR_typYousetsu = 1;
    testbodies::pedestalModel0(rec);
}

class BodyReportsEndToEnd : public ::testing::Test {
protected:
    BodyReportsEndToEnd()
    {
        lib.DataPath(fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData" / "");
        lib.SIunit(true);
        lib.SetWindows(&windows);
    }

    void ExpectNoMessages()
    {
        for (const Message& m : sink.messages)
            ADD_FAILURE() << "message: " << m.text;
        sink.messages.clear();
    }

    test_support::ScratchDir scratch;
    RecordingMessageSink sink;
    clsHanryoku lib{sink};
    HanryokuForms windows;
    ReportButtonRun run{lib, scratch.path()};
};

// ---- GRASP: the result window's hand-checked check (see frmGRRes3_test):
// RC-1530 / BP4016 over a 200 mm lower plate, eight D16 bars, SI. B 1.5,
// d 0.234, a1 0.55, b 0.4, a2 0.1 (m); q 134 ≦ qa 200, M1 30.25, S1 110;
// As 1588.8, σs 90.7 > σsa 90, σc 2.67, τ 0.314, τ0 1.309; qt 1500 ≦ qu
// 1500, M2 3, S2 60, σs1 175.8 ≦ σsa1 175.8, τs1 9.38.
class GraspReportEndToEnd : public BodyReportsEndToEnd {
protected:
    GraspReportEndToEnd()
    {
        HanryokuState& st = MutableState(lib);
        st.Tables.GraspTable.resize(14);
        testbodies::graspBarsAndCover(st);

        typHanInf rec{};
        testbodies::graspHandRecord(rec);
        rec.Chikumei = "北地区";
        rec.Sokusenmei = "No.3";
        rec.Shiatsu[1] = 24;
        rec.Kyoyou[6] = 90;
        st.HanInf = rec;

        GraspRow& work = st.Tables.GraspTable.front();
        work.RC_B = 1500;
        work.RC_t = 300;
        work.BP_B = 400;
        work.BP_t = 16;
        work.ShikiitaName = "敷板A";
        work.ShikiitaHen = 200;
        work.TekkinNum = 8;
    }

    // The same check in gravitational units, its values a tenth of the SI
    // case's: Td = Td' = 30 tf, Tt = 24 tf, qa 20, qu 150 tf/m2, σck 240,
    // σca 80, τca 3.9, τoa 14, σsa 900, σsa1 1758, τsa1 800 kgf/cm2.
    void UseGravitationalUnits()
    {
        lib.SIunit(false);
        typHanInf& rec = MutableState(lib).HanInf;
        rec.SekkeiAnchor = 30;
        rec.HoseiAnchor = 30;
        rec.G_TL = 24;
        rec.Siji = 20;
        rec.G_Jiban = 150;
        rec.Shiatsu[1] = 240;
        rec.Kyoyou[6] = 900;
        rec.Kyoyou[2] = 80;
        rec.Kyoyou[3] = 3.9f;
        rec.Kyoyou[5] = 14;
        rec.G_Ouryokudo[1] = 1758;
        rec.G_Ouryokudo[2] = 800;
    }
};

// ---- The steel wale: the result window's hand case (see frmKHRes1_test
// and SteelWaleEndToEnd_test): SI, uniform load on 2 spans l = 2.00 m with
// overhangs 0.50 m, LB = 2.00 m, α = 30°, Td = 300 kN, n = m = 300 mm;
// Tdx = 259.81, Tdy = 150.00 kN; w = 77.94 kN/m; Mx 38.97, Sx 97.43,
// My 75.00, Sy 75.00. Three H-sections, H-400×400×13×21 chosen.
class SteelWaleReportEndToEnd : public BodyReportsEndToEnd {
protected:
    SteelWaleReportEndToEnd()
    {
        HanryokuState& st = MutableState(lib);
        st.Tables.SteelAllowableSS400 = testbodies::ss400();
        testbodies::threeHSections(st.Tables);
        typHanInf& r = st.HanInf;
        r.Chikumei = "腹起こし地区";
        r.Sokusenmei = "No.2 測線";
        r.Bikou = "鋼製腹起こし H 形鋼 2 本 1 組";
        testbodies::steelWaleHandLoads(r);
    }

    // The window with H-400 chosen.
    void Choose(frmKHRes1& w)
    {
        auto* grid = w.findChild<widgets::SpreadGrid*>(QStringLiteral("grdKHRes1"));
        grid->setChecked(1, 3, true);
        w.SelectMember(3, true);
    }
};

// ---- The crib frame by allowable stress: the hand-checked frame of
// HandCheckedCribReport.h in SI (continuous beams, both directions, one
// 300 × 300 section, double reinforcement, bearing check), calculated as the
// calculation dialog runs it. In the result window the D16 row is ticked and
// changed to 4 tension and 4 compression bars through "鉄筋の変更"; the
// figures are those worked by hand for CribReportEndToEnd_test: q = 181,
// w = 50.00, Mmax 25.00, Smax 55.00; k 0.396, j 0.868, x 87.1; σc 7.45,
// σs 170.5, σs' 47.62; bearing σb 6.08 ≦ σba 9.28.
class CribFrameReportEndToEnd : public BodyReportsEndToEnd {
protected:
    explicit CribFrameReportEndToEnd(bool si = true)
    {
        lib.SIunit(si);
        handcheckedcrib::RunAllowableStress(lib, si);
    }

    // The D16 row of the double-reinforcement grid, ticked and set to 4 + 4.
    void ChooseD16FourAndFour(frmRes1& w)
    {
        constexpr int kGrid = 2; // double reinforcement, the one section
        constexpr int kD16 = 3;
        auto* grid = w.findChild<widgets::SpreadGrid*>(QStringLiteral("grdRes1_%1").arg(kGrid));
        ASSERT_NE(grid, nullptr);
        grid->setChecked(1, kD16, true);
        w.TickRow(kGrid, kD16, true);
        QTimer::singleShot(0, [] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->objectName() != QStringLiteral("frmRes7") || !top->isVisible())
                    continue;
                auto& spd = *top->findChild<widgets::SpreadGrid*>(QStringLiteral("spd1"));
                for (int side = 1; side <= 2; ++side) {
                    spd.setNumber(side, 2, 4);
                    QMetaObject::invokeMethod(&spd, "changed", Q_ARG(int, side), Q_ARG(int, 2));
                }
                top->findChild<QPushButton*>(QStringLiteral("cmdButton_0"))->click();
            }
        });
        Button(w, "cmdRES1_13").click();
        ASSERT_EQ(ReportDataOf(lib).PrnHaikin[0].Chosen.TensionName, "D16");
        ASSERT_EQ(ReportDataOf(lib).PrnHaikin[0].Chosen.TensionCount, 4);
    }
};

// ---- The crib frame by limit state: the worked section of the limit-state
// result window (HandCheckedCribReport.h, SI), the D13 row ticked: Md 7.00,
// p 0.00367 ≦ 0.75pb 0.01372, Mud 17.28 (0.41), Vyd 56.25 (0.72), crack
// width 0.299 (0.94), σb 4.56 ≦ σba 6.96, ld 445 mm.
class LimitStateCribReportEndToEnd : public BodyReportsEndToEnd {
protected:
    // `runCase` leaves the library as the result window leaves it.
    explicit LimitStateCribReportEndToEnd(bool si = true,
                                          void (*runCase)(clsHanryoku&, bool) = handcheckedcrib::RunLimitState)
    {
        lib.SIunit(si);
        runCase(lib, si);
    }

    void TickD13(frmResSeinou& w)
    {
        auto* grid = w.findChild<widgets::SpreadGrid*>(QStringLiteral("SprdRes"));
        ASSERT_NE(grid, nullptr);
        grid->setChecked(1, 1, true);
        w.TickRow(1, true);
    }
};

// The reports over a user's data folder that is a copy of the shipped one,
// its catalogues loaded as the program starts.
class ShippedCatalogueReports : public BodyReportsEndToEnd {
protected:
    ShippedCatalogueReports()
    {
        const fs::path factory = fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData";
        fs::create_directories(data);
        for (const auto& entry : fs::directory_iterator(factory))
            fs::copy(entry.path(), data / entry.path().filename(), fs::copy_options::recursive);
        lib.DataPath(data / "");
        lib.FactoryDataPath(factory);
        loadAllTables(data, sink, MutableState(lib).Tables);
    }

    // The precast family's case, SI: Td = Td' = 300 kN, the ground bearing
    // checked against qa = 300 kN/m2, the family's first sub-type.
    typHanInf PrecastCase(std::int16_t typeHan, const std::string& district)
    {
        const productresult::ProductFamilyLayout* family = productresult::FindFamilyLayout(typeHan);
        EXPECT_NE(family, nullptr) << typeHan;
        typHanInf h{};
        h.Type_Han = typeHan;
        h.Han_Title = family != nullptr ? std::string(family->Family) : std::string();
        h.Chikumei = district;
        h.Sokusenmei = "No.1";
        h.SekkeiAnchor = 300.0f;
        h.HoseiAnchor = 300.0f;
        h.IsSiji = -1;
        h.Siji = 300.0f;
        return h;
    }

    // The family's reference case as the automatic design makes it: the
    // pattern's anchors 3.0 m apart both ways with the whole spacing free
    // for the body, and the smallest product that carries Td' and keeps q
    // within qa, chosen by the program's own selection (ExecCalcA2); the
    // pattern's result window (ExecCalcFromAuto) opens with that product
    // ticked, the report's catalogue pages are asked for and `reports` runs
    // in it. Gives the product chosen, empty when none was.
    // `change` alters the case before the selection runs.
    std::string WithSelectedPrecast(std::int16_t typeHan, const std::string& district, const fs::path& folder,
                                    const std::function<void(frmResSec&)>& reports,
                                    const std::function<void(typHanInf&)>& change = {})
    {
        typHanInf h = PrecastCase(typeHan, district);
        if (change)
            change(h);
        typHan2Inf h2{};
        typHanAuto2 pattern{};
        pattern.Haridashi = 3.0f;
        pattern.ancSpan[1] = pattern.ancSpan[2] = 3.0f;
        pattern.l[1] = pattern.l[2] = 3.0f;
        pattern.Condition = 1;
        pattern.Koteichi[1] = pattern.Koteichi[2] = -1;
        pattern.AnchorPow = h.SekkeiAnchor;
        lib.ExecCalcA2(h, h2, pattern);
        lib.ExecCalcAEnd(typeHan);
        EXPECT_EQ(pattern.HanOK, -1) << typeHan << ": the selection chose nothing (" << pattern.ErrIndex << ")";
        if (pattern.HanOK != -1)
            return {};
        bool opened = false;
        WhenOpen<frmResSec>([&](frmResSec& window) {
            opened = true;
            EXPECT_TRUE(window.Selection().IsProductChecked()) << pattern.HanYobina;
            window.findChild<QCheckBox*>(QStringLiteral("CheckHanReport"))->setChecked(true);
            run.Folder(folder);
            reports(window);
            Button(window, "cmdButton").click();
        });
        lib.ExecCalcFromAuto(h, h2, pattern.HanYobina, {}, nullptr);
        EXPECT_TRUE(opened);
        ExpectNoMessages();
        return pattern.HanYobina;
    }

    // The family's case with the product of grid row `row` ticked by the
    // user in the result window the calculation dialog opens (nothing
    // ticked beforehand), the report's catalogue pages asked for, handed
    // to `reports` with the report folder set.
    void WithTickedPrecast(std::int16_t typeHan, const std::string& district, int row, const fs::path& folder,
                           const std::function<void(frmResSec&)>& reports)
    {
        const productresult::ProductFamilyLayout* family = productresult::FindFamilyLayout(typeHan);
        ASSERT_NE(family, nullptr) << typeHan;
        HanryokuState& st = MutableState(lib);
        st.HanInf = PrecastCase(typeHan, district);
        st.SelectTekkin.clear();
        frmResSec window(lib);
        auto* grid = window.findChild<widgets::SpreadGrid*>();
        ASSERT_NE(grid, nullptr);
        ASSERT_GE(window.ProductRowCount(), row);
        const int col = family->Shape == productresult::GridShape::SizeMatrix ? 2 : 1;
        grid->setChecked(col, row, true);
        window.SelectProductCell(col, row, true);
        window.findChild<QCheckBox*>(QStringLiteral("CheckHanReport"))->setChecked(true);
        run.Folder(folder);
        reports(window);
        ExpectNoMessages();
    }

    const fs::path data = scratch / "user" / "HanData";
};

// ---- The shipped catalogue's rows are representative values: the fit frame
// "FIT25N-480" (N型, catalogue row 1: 240 × 240 × 40 cm, A = 2.06 m2,
// Ta = 480 kN) chosen in the result window over a user's data folder, SI,
// Td = Td' = 400 kN, no ground bearing: 400 ≦ 480 OK, adopted. The factory
// row is said so on the page; once the user has changed the row in the
// catalogue editor (Ta 480 -> 500: still adopted) it is his and the line
// goes.
class RepresentativeProductEndToEnd : public ShippedCatalogueReports {
protected:
    RepresentativeProductEndToEnd()
    {
        HanryokuState& st = MutableState(lib);
        typHanInf& h = st.HanInf;
        h.Type_Han = 8;
        h.Type_FIT = 0;
        h.Han_Title = "フィットフレーム";
        h.Chikumei = "北地区";
        h.IsSiji = 0;
        h.SekkeiAnchor = 400.0f;
        h.HoseiAnchor = 400.0f;
        st.SelectTekkin = "FIT25N-480";
    }

    // Ta of catalogue row 1 typed into the editor opened from the menu, and
    // saved.
    void editTaOfTheFirstRow(const QString& ta)
    {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* editor = qobject_cast<TableEditor*>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            ran = true;
            editor->grid(0)->setText(7, 1, ta);
            sink.answerWith = MessageAnswer::Yes;
            editor->okButton()->click();
            EXPECT_TRUE(editor->result().saved);
        });
        lib.mnuSetNiji(8, true);
        EXPECT_TRUE(ran);
        sink.messages.clear();
    }

    static constexpr const char* kVerdict = "したがって、フィットフレーム N型 FIT25N-480 を採用する。";
    static constexpr const char* kNote =
        "※ 選定した製品の諸元は代表値です。メーカーの最新のカタログで確認してください。";
};

} // namespace tarvek::reaction::forms::bodyreportruns

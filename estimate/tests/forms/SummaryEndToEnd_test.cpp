// A three-step anchor estimate on the shipped rate and price files, through
// the library's own windows: the drilling lengths confirmed, the summary
// opening on the whole estimate with the driver's total, its copy, step 2,
// and the breakdown of a row with its tabs.

#include "estimate/engine/settings/clsFrmOut.h"

#include "common/MessageSink.h"
#include "estimate/engine/RodoState.h"
#include "estimate/forms/EstimateForms.h"
#include "estimate/forms/ReportTableOutput.h"
#include "estimate/forms/TableOutput.h"
#include "estimate/forms/frmSoukatu.h"
#include "estimate/forms/frmUtiwake.h"
#include "platform/reports/forms/ReportPreviewWindow.h"
#include "platform/widgets/SpreadGrid.h"
#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tarvek::estimate::forms {
namespace {

namespace fs = std::filesystem;

// An SSL-CE anchor (product 5, tendon CE6-5) drilled 8 m in sand behind a
// 0.5 m frame, five anchors a step.
typCOND_ANC SslRow()
{
    typCOND_ANC row;
    row.intNo = 5;
    row.intStdd1 = 2;
    row.intStdd2 = 4;
    row.intStrandNum = 6;
    row.intDigFAI = 135;
    row.sglFrameThick = 0.5f;
    row.sglFixL = 6.0f;
    row.sglFreeL = 2.5f;
    row.sglRestL = 1.0f;
    row.usrDigL.sglLength[3] = 8.0f;
    row.usrComm.bytIsWork = 1;
    row.usrComm.sglAncNum = 5.0f;
    row.usrComm.sglHorzSpace = 2.5f;
    row.usrComm.sglTd[0] = 30.0f;
    row.usrComm.intSekouDan = 3;
    return row;
}

template <class W> W* Child(QWidget* w, const char* name)
{
    return w->findChild<W*>(QString::fromLatin1(name));
}

TEST(SummaryEndToEnd, AThreeStepAnchorEstimateShowsItsSummaryAndBreakdown)
{
    test_support::ScratchDir dir;
    const fs::path factory(TARVEK_FACTORY_DATA_DIR);
    for (const char* name : {"DirOrov/Tanka.t140", "DirOrov/Bugakari.b140", "DividoDova/AncDB00/dbTENDON.sqlite"})
        dir.put(name, test_support::ScratchDir::read(factory / name));
    RodoState state;
    RecordingMessageSink sink;
    EstimateForms windows(sink);
    auto output = std::make_unique<ReportTableOutput>(sink);
    QString previewPages;
    output->previewShown = [&previewPages](reports::ReportPreviewWindow& w) { previewPages = w.PageLabelText(); };
    windows.setTableOutput(std::move(output));
    clsFrmOut out(state, windows, sink);
    out.MainEXEPath(dir.path());
    out.AncDBDataPath("DividoDova\\AncDB00\\");
    state.DataKeeper.TargetRangeOfAnchor = 1;   // all steps
    state.FactoryDirOrov = factory / "DirOrov"; // the page forms

    typCOND_CHOICE choice = MakeDefaultCondChoice();
    choice.IsIsetu = 0;
    choice.IsAshiba = 0;
    out.SetChoice(choice);
    typCOND_COMM comm;
    comm.bytBroadKind = broad_kind::kAnchor;
    comm.intStepNumAnc = 3;
    std::vector<typCOND_ANC> rows(3, SslRow());

    bool lengthsShown = false;
    bool allSteps = false;
    std::string firstCopiedLine, totalAmount, stepTwoFirst, breakdownTitle, labourFirst;
    int allStepRows = 0;
    QTimer lengths;
    lengths.setSingleShot(true);
    QObject::connect(&lengths, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        lengthsShown = dialog->windowTitle() == QStringLiteral("アンカー長(削孔長)の設定");
        // The summary comes next, after OK.
        QTimer::singleShot(50, [&] {
            auto* summary = qobject_cast<frmSoukatu*>(QApplication::activeModalWidget());
            ASSERT_NE(summary, nullptr);
            auto* grid = Child<widgets::SpreadGrid>(summary, "sprSou1");
            allSteps = Child<QCheckBox>(summary, "chkZendan")->isChecked();
            allStepRows = grid->maxRows();
            totalAmount = grid->text(7, allStepRows).toStdString();
            summary->CopyToClipboard();
            QTest::mouseClick(Child<QPushButton>(summary, "CmdCostPreview"), Qt::LeftButton);
            const QString copied = QApplication::clipboard()->text();
            firstCopiedLine = copied.left(copied.indexOf(QLatin1Char('\n'))).toStdString();

            QTest::mouseClick(Child<QCheckBox>(summary, "chkZendan"), Qt::LeftButton);
            QTest::mouseClick(Child<QPushButton>(summary, "cmdIncri"), Qt::LeftButton);
            stepTwoFirst = grid->text(2, 1).toStdString();
            grid->setActiveCell(2, 1);
            emit grid->clicked(2, 1);
            QTimer::singleShot(0, [&] {
                auto* breakdown = qobject_cast<frmUtiwake*>(QApplication::activeModalWidget());
                ASSERT_NE(breakdown, nullptr);
                breakdownTitle = Child<QLabel>(breakdown, "lblHyoudai")->text().toStdString();
                breakdown->SelectTab(2);
                labourFirst = Child<widgets::SpreadGrid>(breakdown, "sprUti1")->text(1, 1).toStdString();
                breakdown->reject();
                QTimer::singleShot(0, [summary] { summary->reject(); });
            });
            summary->ShowBreakdown();
        });
        QTest::mouseClick(Child<QPushButton>(dialog, "OKButton"), Qt::LeftButton);
    });
    lengths.start(0);
    const typRODO_RESULT result = out.Soukatsu_Show(choice, comm, rows, {});

    EXPECT_TRUE(lengthsShown);
    EXPECT_EQ(result.bytRodoKind, 5);
    EXPECT_TRUE(allSteps);
    ASSERT_GT(allStepRows, 2);
    EXPECT_EQ(previewPages, QStringLiteral("P.1/1")) << "the whole estimate's summary on one page";
    // The closing line of the whole estimate shows the driver's total.
    EXPECT_EQ(totalAmount, YenCellText(result.lngSumAnc, "###,###,##0"));
    EXPECT_EQ(firstCopiedLine, "SSLアンカー工 総括表");
    EXPECT_FALSE(stepTwoFirst.empty());
    EXPECT_EQ(breakdownTitle, stepTwoFirst);
    EXPECT_FALSE(labourFirst.empty());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, kCopiedMessage);
}

} // namespace
} // namespace tarvek::estimate::forms

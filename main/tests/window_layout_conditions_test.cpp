// "配置条件" opened by the main program on a case with both libraries.

#include "main/data/DesignCase.h"
#include "main/shell/AnchorSession.h"
#include "main/shell/EstimateSession.h"
#include "main/shell/forms/AutoCalShellWindows.h"

#include "common/AppPaths.h"
#include "common/MessageSink.h"
#include "main/layout/engine/LayoutConditionsSet.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/clsHanryoku.h"

#include "ShellDialogsTestSupport.h"
#include "testsupport/ScratchDir.h"
#include "testsupport/TestPaths.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace tarvek::shell {
namespace {

using namespace dialog_test;

TEST(ShowLayoutConditionsTest, TendonNamesFromTheCataloguesAndCancelStoresNothing)
{
    test_support::ScratchDir scratch;
    const AppPaths paths(scratch / "bin", TARVEK_FACTORY_DATA_DIR, scratch / "user", scratch.path());
    paths.ensureUserData();
    AnchorSession session(paths);
    ASSERT_TRUE(session.Start());
    RecordingMessageSink messages;
    reaction::clsHanryoku hanryoku(messages);
    casedata::DesignCase designCase = casedata::NewDesignCase(nullptr);
    designCase.AnchorDesign.intTendonNum = 1;
    designCase.AnchorDesign.usrTENDON[0].intCode = 1;
    designCase.AnchorDesign.usrTENDON[0].intMeCode = 1;
    designCase.AnchorDesign.usrTENDON[0].intStaNo = 0;
    designCase.Layout.LayoutRanges.SpacingRange = {2.0, 2.0, 1.0};
    const layout::LayoutConditionSet before = designCase.Layout;
    QString methodName;
    onModal([&](QDialog& d) {
        methodName = named<widgets::SpreadGrid>(d, "SprdOtherThickness")->text(1, 1);
        userClick(named<QPushButton>(d, "CmdCancel"));
    });
    EXPECT_FALSE(ShowLayoutConditions(nullptr, designCase, session.Library(), hanryoku, paths, messages, {}));
    EXPECT_EQ(methodName, QStringLiteral("仮設・残置アンカー"));
    EXPECT_EQ(designCase.Layout, before);
}

// The caption names the body whose pages the window shows: the case's own,
// or, while the case has none set, the type of the library's working body
// (whose record may carry no name either).
TEST(ShowLayoutConditionsTest, TheCaptionNamesTheBodyEvenBeforeTheCaseHasOne)
{
    test_support::ScratchDir scratch;
    const AppPaths paths(scratch / "bin", TARVEK_FACTORY_DATA_DIR, scratch / "user", scratch.path());
    paths.ensureUserData();
    AnchorSession session(paths);
    ASSERT_TRUE(session.Start());
    RecordingMessageSink messages;
    struct Case {
        const char* caseBody;
        std::int16_t libraryType;
        const char* expected;
    };
    const Case cases[] = {
        {"", 0, "配置条件　(現場打コンクリート枠)"},
        {"", 3, "配置条件　(十字ブロック)"},
        {"吹付枠", 1, "配置条件　(吹付枠)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caseBody);
        reaction::clsHanryoku hanryoku(messages);
        reaction::typHanInf working = hanryoku.HanData();
        working.Type_Han = c.libraryType;
        working.Han_Title.clear();
        hanryoku.HanData(working);
        casedata::DesignCase designCase = casedata::NewDesignCase(nullptr);
        designCase.HanDesign.Han_Title = c.caseBody;
        designCase.Layout.LayoutRanges.SpacingRange = {2.0, 2.0, 1.0};
        QString caption;
        onModal([&](QDialog& d) {
            caption = d.windowTitle();
            userClick(named<QPushButton>(d, "CmdCancel"));
        });
        EXPECT_FALSE(ShowLayoutConditions(nullptr, designCase, session.Library(), hanryoku, paths, messages, {}));
        EXPECT_EQ(caption, QString::fromUtf8(c.expected));
    }
}

// The RSI frame's "解説" opens the cost estimate's explanation of the
// injection settings, through the estimate settings as the main window
// hands them over.
TEST(ShowLayoutConditionsTest, TheRsiExplanationIsTheEstimatesInjectionSettings)
{
    test_support::ScratchDir scratch;
    const AppPaths paths(scratch / "bin", TARVEK_FACTORY_DATA_DIR, scratch / "user", scratch.path());
    paths.ensureUserData();
    AnchorSession session(paths);
    ASSERT_TRUE(session.Start());
    EstimateSession estimate(paths);
    ASSERT_TRUE(estimate.Start());
    RecordingMessageSink messages;
    estimate.SetMessages(&messages);
    reaction::clsHanryoku hanryoku(messages);
    casedata::DesignCase designCase = casedata::NewDesignCase(nullptr);
    designCase.AnchorDesign.intTendonNum = 1;
    designCase.AnchorDesign.usrTENDON[0].intCode = 1;
    designCase.AnchorDesign.usrTENDON[0].intMeCode = 17; // RSI
    designCase.Layout.LayoutRanges.SpacingRange = {2.0, 2.0, 1.0};
    QString caption;
    QString pourTable;
    onModal([&](QDialog& d) {
        named<QTabWidget>(d, "SSTab1")->setCurrentIndex(8);
        onModal([&](QDialog& shown) {
            caption = shown.windowTitle();
            if (auto* grid = named<widgets::SpreadGrid>(shown, "SprdPourNum"))
                pourTable = grid->text(3, 4);
            userClick(named<QPushButton>(shown, "OKButton"));
        });
        named<QAbstractButton>(d, "TvFlatBtnRSI")->click();
        userClick(named<QPushButton>(d, "CmdCancel"));
    });
    EXPECT_FALSE(ShowLayoutConditions(nullptr, designCase, session.Library(), hanryoku, paths, messages, {},
                                      [&estimate] { estimate.Settings().DlgRSIRepeatPour_Show(); }));
    EXPECT_EQ(caption, QStringLiteral("注入工の設定について"));
    EXPECT_EQ(pourTable, QStringLiteral("2 以上"));
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
} // namespace tarvek::shell

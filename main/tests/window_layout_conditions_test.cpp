// "配置条件" opened by the main program on a case with both libraries.

#include "main/data/DesignCase.h"
#include "main/shell/AnchorSession.h"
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

} // namespace
} // namespace tarvek::shell

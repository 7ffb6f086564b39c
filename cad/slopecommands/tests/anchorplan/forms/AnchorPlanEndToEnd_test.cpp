// End to end in the CAD program's window (offscreen): "のり面・のり枠" →
// "アンカー管理図", a .dak loaded in the plan dialog, the type table's tab,
// "図面に追加", one click places the type table as one group, and undo
// takes it back whole; the plan saved from the dialog reopens equal.

#include "cad/slopecommands/forms/anchorplan/CCom120_Dlg.h"

#include "cad/slopecommands/engine/SlopeCommands.h"
#include "cad/slopecommands/engine/anchorplan/AnchorPlanLibrary.h"
#include "cad/slopecommands/engine/anchorplan/AnchorPlanPartners.h"
#include "cad/slopecommands/engine/anchorplan/DakFile.h"

#include "platform/cadcore/Drawing.h"
#include "platform/cadhost/forms/DrawingView.h"
#include "platform/cadhost/forms/ZelWinMainWindow.h"

#include "testsupport/ScratchDir.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace tarvek::cad::slope {
namespace {

class PlanE2ePartners : public AnchorPlanPartners {
public:
    void SendToTarvek(CAncArray&, CAncTypeArray&, CAncSettei&) override {}
    void OpenCheckSheet(CAncArray&, CAncSettei&) override {}
    void OpenOutputSettings(int, CAncSettei&) override {}
};

class PlanE2eDialog : public CCom120_Dlg {
public:
    PlanE2eDialog(AnchorPlanLibrary& library, HostView& host, AnchorPlanPartners& partners, QString file)
        : CCom120_Dlg(library, host, partners, nullptr, [this] { return ++seconds_; }), file_(std::move(file))
    {
    }
    std::vector<std::string> messages;

protected:
    void ShowMessage(const QString& text, const QString&) override { messages.push_back(text.toStdString()); }
    int Ask(const QString&, const QString&, int) override { return 1; }
    QString ChooseFile(bool, const QString&) override { return file_; }

private:
    std::int64_t seconds_ = 0;
    QString file_;
};

// The user's run of the dialog: the first time, load the file, go to the
// type table and press "図面に追加"; after the table is placed, 保存 (to the
// same file) and 閉じる.
class PlanE2eWindows : public AnchorPlanWindows {
public:
    explicit PlanE2eWindows(QString file) : file_(std::move(file)) {}
    AnchorPlanDialogResult RunPlanDialog(AnchorPlanLibrary& library, HostView& host) override
    {
        PlanE2eDialog dialog(library, host, partners_, file_);
        ++runs;
        if (runs == 1) {
            dialog.LoadButton()->click();
            dialog.Tabs()->setCurrentIndex(3);
            tabShown = dialog.Tabs()->currentIndex();
            dialog.OkButton()->click();
        } else {
            dialog.SaveButton()->click();
            dialog.CloseButton()->click();
        }
        for (const std::string& m : dialog.messages)
            messages.push_back(m);
        return dialog.Result();
    }
    int runs = 0;
    int tabShown = -1;
    std::vector<std::string> messages;

private:
    PlanE2ePartners partners_;
    QString file_;
};

// Three rows of two entered anchors: anchor length 12.0, free length 7.5.
void planE2ePlan(CAncArray& a)
{
    a.m_dYotyou = 1.5;
    a.m_dAncTaityou = 4.5;
    a.SetDanRetu(3, 2);
    for (int i = 0; i < a.GetSize(); ++i) {
        CAnchor& anc = a.GetAnc(i);
        anc.m_nKind = kAncInput;
        anc.m_dHanAtusa = 0.5;
        anc.m_dSoil = {11.5, kUnsetDouble, kUnsetDouble, kUnsetDouble, kUnsetDouble};
        a.CalcAnchor(i);
    }
    a.m_bHokanOK = 1;
}

TEST(AnchorPlanEndToEnd, TheTypeTableOfALoadedPlanIsPlacedByOneClickAsOneGroupAndUndone)
{
    ::tarvek::test_support::ScratchDir dir;
    const std::string file = dir.file("three.dak").string();
    CAncArray plan;
    planE2ePlan(plan);
    DakFile::Write(file, plan, CAncTypeArray{});

    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    auto state = std::make_shared<SlopeLibraryState>();
    RegisterSlopeCommands(registry, strings, profile, state);
    registry.Loaded();
    auto windows = std::make_shared<PlanE2eWindows>(QString::fromStdString(file));
    state->SetAnchorPlanWindows(windows);

    ZelWinMainWindow window(registry, profile);
    window.SetMessageHook([](QMessageBox&) { return QMessageBox::No; });
    window.resize(900, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    DrawingView& view = window.DrawingWindow();
    view.View().SetOrigin(CDPoint(0.0, 0.0));
    view.View().SetZoom(2.0);
    view.ViewChanged();

    QAction* item = nullptr;
    for (QAction* top : window.menuBar()->actions())
        if (top->menu() && top->text().startsWith(QStringLiteral("のり面・のり枠")))
            for (QAction* a : top->menu()->actions())
                if (a->text().startsWith(QStringLiteral("アンカー管理図")))
                    item = a;
    ASSERT_NE(item, nullptr);
    item->trigger();

    ASSERT_EQ(windows->runs, 1);
    EXPECT_EQ(windows->tabShown, 3);
    EXPECT_TRUE(windows->messages.empty());
    EXPECT_EQ(state->AnchorPlan().m_anchor.m_nDanNum, 3);
    // Six anchors of one kind are one type.
    ASSERT_EQ(state->AnchorPlan().m_ancType.GetSize(), 1);
    EXPECT_EQ(state->AnchorPlan().m_ancType.GetType(0).m_nHonsu, 6);

    const CObjManage& manage = window.Drawing().Data().Manage();
    EXPECT_EQ(manage.GetLiveCount(), 0);
    const CDPoint at = view.View().PapToView(CDPoint(10, 20));
    const QPoint click(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
    QTest::mouseMove(&view, click);
    QTest::mouseClick(&view, Qt::LeftButton, {}, click);

    EXPECT_GT(manage.GetLiveCount(), 0);
    std::set<int> groups;
    for (const CStroke& s : manage.GetStrokeList())
        if (!CObjManage::IsErased(s))
            groups.insert(s.GetGroupID());
    EXPECT_EQ(groups.size(), 1u);
    EXPECT_NE(*groups.begin(), 0);
    // After the table the dialog opened again and 閉じる ended the command.
    EXPECT_EQ(windows->runs, 2);

    window.Undo();
    EXPECT_EQ(manage.GetLiveCount(), 0);

    // Saved with its rebuilt type, the plan reads back as the command keeps it.
    const DakContent reopened = DakFile::Read(file);
    EXPECT_TRUE(reopened.anchors.IsSame(state->AnchorPlan().m_anchor));
    EXPECT_TRUE(reopened.types.IsSame(state->AnchorPlan().m_ancType));
    EXPECT_EQ(reopened.types.GetSize(), 1);
    state->SetAnchorPlanWindows(nullptr);
}

} // namespace
} // namespace tarvek::cad::slope

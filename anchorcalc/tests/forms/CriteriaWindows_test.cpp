// The criteria windows at the program's font: every text shows whole, the
// windows can be resized and come back at the size they were left with.

#include "anchorcalc/forms/DlgRSITauTa.h"
#include "anchorcalc/forms/cdlgM1.h"
#include "anchorcalc/forms/cdlgM2.h"
#include "anchorcalc/forms/cdlgM3.h"
#include "anchorcalc/forms/cdlgM4.h"
#include "anchorcalc/forms/cdlgS30.h"
#include "anchorcalc/forms/cdlgS31.h"
#include "anchorcalc/forms/cdlgS32.h"
#include "anchorcalc/forms/cdlgS33.h"
#include "anchorcalc/forms/cdlgS35.h"
#include "anchorcalc/forms/frmSSLSigmaca.h"
#include "common/forms/WindowGeometry.h"

#include "CriteriaDialogFixture.h"

#include <QLabel>

#include <memory>

namespace tarvek::anchor::forms {
namespace {

using testing::CriteriaDialogTest;

// Opens each criteria window from one table of openers and runs two layout tests on it. The first
// shrinks the window to its minimum and measures its labels; the second closes a resized window
// and opens a new one, which has to take its size from what was remembered. The remembered sizes
// go to a file set through a free function, so that setting outlives a dialog and is reset after
// each test.
struct Window {
    const char* name;
    std::function<std::unique_ptr<QDialog>(clsAnchor&)> open;
};

const Window kWindows[] = {
    {"cdlgS30", [](clsAnchor& l) { return std::make_unique<cdlgS30>(nullptr, l); }},
    {"cdlgS31", [](clsAnchor& l) { return std::make_unique<cdlgS31>(nullptr, l); }},
    {"cdlgS32", [](clsAnchor& l) { return std::make_unique<cdlgS32>(nullptr, l); }},
    {"cdlgS33", [](clsAnchor& l) { return std::make_unique<cdlgS33>(nullptr, l); }},
    {"cdlgS35", [](clsAnchor& l) { return std::make_unique<cdlgS35>(nullptr, l); }},
    {"cdlgM1", [](clsAnchor& l) { return std::make_unique<cdlgM1>(nullptr, l); }},
    {"cdlgM2", [](clsAnchor& l) { return std::make_unique<cdlgM2>(nullptr, l); }},
    {"cdlgM3", [](clsAnchor& l) { return std::make_unique<cdlgM3>(nullptr, l); }},
    {"cdlgM4", [](clsAnchor& l) { return std::make_unique<cdlgM4>(nullptr, l); }},
    {"frmSSLSigmaca", [](clsAnchor& l) { return std::make_unique<frmSSLSigmaca>(nullptr, l, 0, 0); }},
    {"DlgRSITauTa", [](clsAnchor& l) { return std::make_unique<DlgRSITauTa>(nullptr, l, 0); }},
};

class CriteriaWindowTest : public CriteriaDialogTest, public ::testing::WithParamInterface<Window> {
protected:
    // The path points into this test's own scratch folder, so it must not stay set for the next
    // test.
    void TearDown() override { tarvek::forms::SetWindowSizeFile({}); }
};

TEST_P(CriteriaWindowTest, EveryTextShowsWholeAtItsSmallestSize)
{
    auto dlg = GetParam().open(lib);
    dlg->show();
    dlg->resize(dlg->minimumSize());
    // Lets the layout settle at the new size; widths read earlier could be those from before the
    // resize.
    QCoreApplication::processEvents();
    for (const QLabel* label : dlg->findChildren<QLabel*>()) {
        // Hidden labels are passed over because a layout gives them no space, so their width says
        // nothing.
        if (label->isVisible() && !label->text().isEmpty()) {
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        }
    }
}

TEST_P(CriteriaWindowTest, CanBeResizedAndComesBackAtItsSize)
{
    // Set before the first window opens, so that both windows use the same file.
    tarvek::forms::SetWindowSizeFile(scratch / "sizes.ini");
    QSize left;
    {
        auto dlg = GetParam().open(lib);
        dlg->show();
        EXPECT_GT(dlg->maximumWidth(), dlg->minimumWidth());
        // Moved off the opening size on purpose: with an unchanged size the last check would pass
        // even if nothing were remembered.
        left = dlg->size() + QSize(40, 30);
        dlg->resize(left);
        dlg->hide();
    }
    auto again = GetParam().open(lib);
    // Read without show(), so the size has to be restored while the dialog is being built.
    EXPECT_EQ(again->size(), left);
}

INSTANTIATE_TEST_SUITE_P(Windows, CriteriaWindowTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<Window>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarvek::anchor::forms

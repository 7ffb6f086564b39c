// The windows a command opens through its host: the value-input window and
// the parts-file chooser.
#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadcmd/LoadPart.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Line.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tarvek::cad {
namespace {

namespace fs = std::filesystem;

// Asks for a radius: the window opens hidden at the choice, shows at the
// first press, shows the distance while the mouse moves, and a typed value
// ends the figure.
class HostWindowsRadiusCommand : public CComBase {
public:
    void OnCommandChoice() override
    {
        CComBase::OnCommandChoice();
        sizeInput_ = GetHostTargetWnd()->CreateSizeInput("半径");
    }
    unsigned long OnLButtonDown(Canvas&, const CDPoint& p) override
    {
        centre_ = p;
        AddCT();
        sizeInput_->EnableCombo(1);
        sizeInput_->ReaveClose(0);
        sizeInput_->SetFocusValue(0.0);
        sizeInput_->Show();
        return 1;
    }
    void OnMouseMove(Canvas&, const CDPoint& p) override
    {
        if (GetCT() == 1)
            sizeInput_->ShowValue(Hypot(centre_, p), GetHostTargetWnd()->GetCurrentProperty(2));
    }
    void OnInputParam(double value) override
    {
        radius_ = value;
        sizeInput_->Hide();
    }

    double radius_ = 0.0;

private:
    CDPoint centre_;
};

TEST(HostWindows, AValueInputWindowLivesFromTheChoiceToTheCommandsEnd)
{
    CommandRegistry registry;
    registry.Register({"Radius", "円", "作図", [] { return std::make_unique<HostWindowsRadiusCommand>(); }, {}});
    HeadlessHost host(registry);
    ASSERT_TRUE(host.Driver().Start("Radius"));
    ASSERT_EQ(host.SizeInputs().size(), 1u);
    const SizeInputRecord& window = *host.SizeInputs()[0];
    EXPECT_EQ(window.caption, "半径");
    EXPECT_FALSE(window.shown) << "hidden until the command needs it";

    struct NoCanvas : Canvas {
        void SetMode(DrawMode) override {}
        void SetPen(const CanvasPen&) override {}
        void Polyline(std::span<const CDPoint>) override {}
        void Arc(const CDPoint&, double, double, double) override {}
        void FillPolygon(std::span<const CDPoint>, std::uint32_t) override {}
        void Text(const CDPoint&, std::string_view, std::string_view, double, double, double) override {}
        void Image(std::span<const std::uint8_t>, const CDPoint&, const CDPoint&) override {}
    } dc;
    host.Driver().PressAt(dc, CDPoint(10, 10));
    EXPECT_TRUE(window.shown);
    host.Driver().MoveAt(dc, CDPoint(13, 14));
    ASSERT_EQ(window.shownValues.size(), 1u);
    EXPECT_DOUBLE_EQ(window.shownValues[0], 5.0);
    host.Driver().InputParam(7.5);
    EXPECT_FALSE(window.shown);
    EXPECT_EQ(static_cast<HostWindowsRadiusCommand*>(host.Driver().Running())->radius_, 7.5);
    EXPECT_FALSE(window.closed);
    host.Driver().End();
    EXPECT_TRUE(window.closed) << "closed with the command";
}

TEST(HostWindows, AProgressWindowFromTheHostFollowsAJoinAndItsCancelStopsIt)
{
    CommandRegistry registry;
    HeadlessHost host(registry);
    CMyObList pieces;
    for (int i = 0; i < 4; ++i)
        pieces.AddTail(CComBase::CreateOneLine(i * 10.0, 0, i * 10.0 + 10.0, 0));

    std::unique_ptr<CProgressDlg> window = host.CreateProgressDlg();
    window->Create();
    std::unique_ptr<CMyObList> joined = pieces.MakeConnectList(window.get(), 0, 100, 0.0);
    ASSERT_TRUE(joined);
    ASSERT_EQ(joined->GetCount(), 1) << "four touching pieces are one chain";
    const ProgressRecord& shown = *host.Progresses()[0];
    EXPECT_TRUE(shown.created);
    // Positions 0, 25, 50 and 75 before each piece, then the end.
    EXPECT_EQ(shown.positions, (std::vector<int>{0, 25, 50, 75, 100}));

    host.NextProgressCancelsAt(2);
    std::unique_ptr<CProgressDlg> cancelled = host.CreateProgressDlg();
    EXPECT_EQ(pieces.MakeConnectList(cancelled.get(), 0, 100, 0.0), nullptr) << "cancelled: no result";
    EXPECT_EQ(host.Progresses()[1]->checks, 2);
    EXPECT_EQ(pieces.GetCount(), 4) << "the source stays as it was";
}

// A private folder of parts files, removed afterwards.
class HostWindowsPartsFolder {
public:
    std::string Touch(const std::string& name) const { return dir_.put(name, "x").string(); }
    std::string Path() const { return dir_.path().string(); }

private:
    ::tarvek::test_support::ScratchDir dir_;
};

TEST(LoadPart, ListsTheKindsFilesInNameOrderAndSelectsTheOneChosenLastTime)
{
    HostWindowsPartsFolder folder;
    folder.Touch("板B.dcp");
    const std::string a = folder.Touch("板A.DCP");
    folder.Touch("板C.dvx");
    fs::create_directory(fs::path(folder.Path()) / "sub.dcp");

    CLoadPart fromFile(nullptr, "独立板の選択", "dcp", a);
    EXPECT_EQ(fromFile.GetFiles(), (std::vector<std::string>{"板A.DCP", "板B.dcp"}));
    EXPECT_EQ(fromFile.GetCurSel(), 0);
    EXPECT_EQ(fromFile.GetSelectionText(), "板A.DCP");
    EXPECT_EQ(fromFile.GetSelectFilePath(-1), a);
    EXPECT_EQ(fs::path(fromFile.GetSelectFilePath(1)).filename().string(), "板B.dcp");
    EXPECT_EQ(fromFile.GetSelectFilePath(2), "");

    CLoadPart fromFolder(nullptr, "独立板の選択", "dcp", folder.Path());
    EXPECT_EQ(fromFolder.GetFiles().size(), 2u);
    EXPECT_EQ(fromFolder.GetCurSel(), -1);
    EXPECT_EQ(fromFolder.GetSelectFilePath(-1), "");

    CLoadPart gone(nullptr, "独立板の選択", "dcp", folder.Path() + "/none/板A.dcp");
    EXPECT_TRUE(gone.GetFiles().empty()) << "a folder that is not there lists nothing";
    EXPECT_EQ(gone.DoModal(), CLoadPart::kCancel) << "no window to run the dialog in";
}

TEST(LoadPart, ThePartIsMovedToItsBasePointMagnifiedAndPutOnTheCurrentLayer)
{
    HostWindowsPartsFolder folder;
    const std::string path = folder.Touch("板.dcp");
    CommandRegistry registry;
    HeadlessHost host(registry);
    host.SetProperty(1, 7);
    CMyObList stored;
    auto line = std::make_unique<CLine>();
    line->AddPt(CDPoint(10, 10));
    line->AddPt(CDPoint(20, 15));
    stored.AddTail(std::move(line));
    host.AddPartsFile(path, stored, CDPoint(10, 10));

    CLoadPart chooser(&host, "独立板の選択", "dcp", folder.Path());
    chooser.SetScale(2.0);
    host.SetLoadPartAnswer([](CLoadPart& c) {
        c.SetCurSel(0);
        return CLoadPart::kOk;
    });
    ASSERT_EQ(chooser.DoModal(), CLoadPart::kOk);
    EXPECT_EQ(chooser.GetScale(), 2.0);
    std::unique_ptr<CMyObList> part = chooser.CreateParts(host);
    ASSERT_TRUE(part);
    ASSERT_EQ(part->GetCount(), 1);
    const auto& got = static_cast<const CLine&>(part->GetAt(0));
    // (10, 10) lands on the origin; (20, 15) is (10, 5) from it, doubled.
    EXPECT_EQ(got.GetPt(0), CDPoint(0, 0));
    EXPECT_EQ(got.GetPt(1), CDPoint(20, 10));
    EXPECT_EQ(got.GetLayer(), 7);
    EXPECT_EQ(stored.GetCount(), 1) << "the file's entities are the host's, copied";
}

TEST(LoadPart, CancelNothingSelectedABadScaleAndAnUnreadableFile)
{
    HostWindowsPartsFolder folder;
    folder.Touch("板.dcp");
    CommandRegistry registry;
    HeadlessHost host(registry);
    CLoadPart chooser(&host, "独立板の選択", "dcp", folder.Path());
    EXPECT_EQ(chooser.DoModal(), CLoadPart::kCancel) << "the dialog cancelled";
    host.SetLoadPartAnswer([](CLoadPart&) { return CLoadPart::kOk; });
    EXPECT_EQ(chooser.DoModal(), CLoadPart::kCancel) << "OK with nothing selected is no choice";
    EXPECT_EQ(chooser.CreateParts(host), nullptr);
    for (double bad : {0.0, -1.0, std::nan("")})
        EXPECT_THROW(chooser.SetScale(bad), CadError) << bad;
    EXPECT_EQ(chooser.GetScale(), 1.0);
    chooser.SetCurSel(0);
    EXPECT_THROW(chooser.CreateParts(host), CadError) << "the reader's error reaches the command";
    chooser.SetCurSel(3);
    EXPECT_EQ(chooser.GetCurSel(), -1);
}

} // namespace
} // namespace tarvek::cad

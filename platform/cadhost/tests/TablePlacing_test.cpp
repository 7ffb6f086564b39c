// End to end on the engine: a command that places three tables, each a group
// of its own, at the user's clicks runs on the open drawing through its
// driver; the drawing is saved, read back and found equal.

#include "platform/cadhost/engine/DvxFile.h"
#include "platform/cadhost/engine/OpenDrawing.h"
#include "platform/cadhost/tests/EveryKindFixture.h"

#include "platform/cadcore/Text.h"
#include "platform/cadcore/tests/RecordingCanvas.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvek::cad {
namespace {

// A table as the anchor tables are built: a closed frame, a rule and two
// texts, its local origin the frame's top-left corner.
std::unique_ptr<CMyObList> TablePlacingTable(int row)
{
    auto table = std::make_unique<CMyObList>();
    auto frame = test_support::EveryKindPolyline({CDPoint(0, 0), CDPoint(60, 0), CDPoint(60, -20), CDPoint(0, -20)});
    frame->SetClosed(true);
    table->AddTail(std::move(frame));
    table->AddTail(CComBase::CreateOneLine(0, -10, 60, -10));
    table->AddTail(std::make_unique<CText>("アンカー工規格一覧表", CDPoint(2, -2), 3, 3, 0.5, 0, 7));
    table->AddTail(std::make_unique<CText>(std::to_string(row) + "段", CDPoint(2, -12), 3, 3, 0.5, 0, 7));
    return table;
}

// The placing of the anchor management command: the choice builds rows 2 to
// 4 as three tables (where that command's dialog would), each click places
// the current one (a new group, its origin at the click), and after the last
// the command asks to end (as the dialog's close would). An entry without a
// click discards the table under the cursor.
class TablePlacingCommand : public CComBase {
public:
    void OnCommandChoice() override
    {
        if (built_) {
            GetHostTargetWnd()->RequestEndCommand();
            return;
        }
        built_ = true;
        for (int row = 2; row <= 4; ++row)
            tables_.push_back(TablePlacingTable(row));
        AddCT();
    }
    unsigned long OnLButtonDown(Canvas&, const CDPoint& p) override
    {
        if (GetCT() == 0)
            return 0;
        const int n = GetCT();
        offset_ = CDPoint(-p.x, -p.y);
        SetEnough();
        GetHostTargetWnd()->EntryCommand();
        SetCT(n);
        if (static_cast<int>(tables_.size()) > n)
            AddCT();
        else
            OnCommandChoice();
        return 0;
    }
    CStroke* OnEntryStroke() override
    {
        const int i = GetCT() - 1;
        if (i < 0 || i >= static_cast<int>(tables_.size()) || !tables_[static_cast<std::size_t>(i)])
            return nullptr;
        const auto at = tables_.begin() + i;
        if (!GetEnough()) {
            tables_.erase(at);
            return nullptr;
        }
        CMyObList& table = **at;
        table.SetGroupID(GetManage().GetMaxGroupID() + 1);
        table.Offset(offset_, 1);
        GetHostTargetWnd()->AddEntities(table);
        at->reset();
        OnEntryStrokeAfter();
        GetHostTargetWnd()->AfterEntry();
        return nullptr;
    }
    std::string GetComCaption() const override { return "試験の表の配置"; }

private:
    bool built_ = false;
    std::vector<std::unique_ptr<CMyObList>> tables_;
    CDPoint offset_;
};

class TablePlacingTest : public ::testing::Test {
protected:
    TablePlacingTest()
    {
        registry.Register(
            {"CTablePlacing", "試験の表の配置", "試験", [] { return std::make_unique<TablePlacingCommand>(); }, {}});
        open = std::make_unique<OpenDrawing>(registry, nullptr);
    }

    std::vector<const CStroke*> Live() const
    {
        std::vector<const CStroke*> out;
        for (const CStroke& s : open->Data().Manage().GetStrokeList())
            if (!CObjManage::IsErased(s))
                out.push_back(&s);
        return out;
    }

    CommandRegistry registry;
    std::unique_ptr<OpenDrawing> open;
    test_support::RecordingCanvas dc;
};

TEST_F(TablePlacingTest, ThreeTablesPlacedByThreeClicksAreSavedAndReadBackEqual)
{
    CCom105data crib;
    crib.strName = "法枠A";
    crib.nKind = 2;
    crib.nKoushiten = 14;
    crib.nMainAnc = 6;
    crib.nSubAnc = 3;
    crib.lengths.push_back({"1", "12.50", "(3.00)", 1, "枠1"});
    crib.lengths.push_back({"2", "8.25", "", 0, ""});
    open->Data().com105.datas.push_back(crib);

    ASSERT_TRUE(open->Driver().Start("CTablePlacing"));
    const std::vector<CDPoint> clicks{CDPoint(100, 200), CDPoint(100, 150), CDPoint(-40.5, 100)};
    for (const CDPoint& c : clicks) {
        open->Driver().MoveAt(dc, c);
        open->Driver().PressAt(dc, c);
    }
    EXPECT_FALSE(open->Driver().IsRunning()) << "after the last table the command ends";
    const std::vector<const CStroke*> placed = Live();
    ASSERT_EQ(placed.size(), 12u);
    for (std::size_t i = 0; i < placed.size(); ++i)
        EXPECT_EQ(placed[i]->GetGroupID(), static_cast<int>(i / 4) + 1) << "entity " << i;
    // Each frame's top-left corner lies on its click; the third at
    // (-40.5, 100) runs to (19.5, 80).
    const auto& third = dynamic_cast<const CLine&>(*placed[8]);
    ASSERT_EQ(third.GetSize(), 4);
    EXPECT_EQ(third.GetPt(0), CDPoint(-40.5, 100));
    EXPECT_EQ(third.GetPt(2), CDPoint(19.5, 80));
    EXPECT_EQ(dynamic_cast<const CText&>(*placed[7]).GetOrg(), CDPoint(102, 138));
    EXPECT_EQ(dynamic_cast<const CText&>(*placed[11]).GetString(), "4段");

    tarvek::test_support::ScratchDir dir;
    const std::string path = dir.file("tables.dvx").string();
    WriteDvxFile(open->Data(), path);
    const std::unique_ptr<DrawingData> back = ReadDvxFile(path);
    std::vector<std::string> written;
    for (const CStroke* s : placed)
        written.push_back(test_support::DescribeStroke(*s));
    std::vector<std::string> read;
    for (const CStroke& s : back->Manage().GetStrokeList())
        read.push_back(test_support::DescribeStroke(s));
    EXPECT_EQ(read, written);
    EXPECT_EQ(back->Manage().GetMaxGroupID(), 3);
    ASSERT_EQ(back->com105.datas.size(), 2u);
    EXPECT_EQ(back->com105.datas[0], open->Data().com105.datas[0]);
    EXPECT_EQ(back->com105.datas[1], crib);
}

TEST_F(TablePlacingTest, AnEndWithoutAClickDiscardsTheTableUnderTheCursor)
{
    ASSERT_TRUE(open->Driver().Start("CTablePlacing"));
    open->Driver().PressAt(dc, CDPoint(10, 10));
    open->Driver().MoveAt(dc, CDPoint(30, 30));
    open->Driver().End();
    EXPECT_FALSE(open->Driver().IsRunning());
    const std::vector<const CStroke*> placed = Live();
    ASSERT_EQ(placed.size(), 4u) << "only the first table was placed";
    EXPECT_EQ(dynamic_cast<const CText&>(*placed[3]).GetString(), "2段");

    ASSERT_TRUE(open->Driver().Undo());
    EXPECT_TRUE(Live().empty());
    ASSERT_TRUE(open->Driver().Redo());
    EXPECT_EQ(Live().size(), 4u);
}

} // namespace
} // namespace tarvek::cad

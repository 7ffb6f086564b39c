// CSVから連続線追加 on a headless host: the file window answered by the
// test, the polyline it adds, the messages of every refusal, and the one
// undo step.
#include "cad/drawcommands/engine/imports/Com61.h"
#include "cad/drawcommands/engine/imports/CsvPolyline.h"

#include "cad/drawcommands/tests/FigureTestKit.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tarvek::cad::draw {
namespace {

using figure_test::Describe;

// The file window: the path given, or cancelled when empty.
class CsvImportTestDialogs final : public DrawCommandDialogs {
public:
    explicit CsvImportTestDialogs(std::string path) : path_(std::move(path)) {}
    MessageSink& Messages() override { return sink; }
    bool RunCom61FileDialog(std::string& path) override
    {
        // Counted before the cancel check, so a cancelled window counts as asked too.
        ++asked;
        if (path_.empty())
            return false;
        path = path_;
        return true;
    }
    RecordingMessageSink sink;
    int asked = 0;

private:
    std::string path_;
};

class CsvImportTest : public ::testing::Test {
protected:
    // Commands are registered once for a test, while Reset may build several hosts on the same
    // registry.
    void SetUp() override
    {
        RegisterDrawCommands(registry_, strings_, state_);
        Reset();
    }
    // A fresh drawing for the next case.
    void Reset()
    {
        // Drops the old host before the new one is made; assignment alone would build the second
        // while the first still exists.
        host_.reset();
        host_ = std::make_unique<HeadlessHost>(registry_);
        // The sheet's origin at (0, 0) unless a case moves it.
        CPaperSpec paper = host_->GetViewInfo()->GetPaper();
        // The paper is a local copy, so the change counts only once SetPaper hands it back.
        paper.originX = 0.0;
        paper.originY = 0.0;
        host_->GetViewInfo()->SetPaper(paper);
        host_->SetProperty(stroke_property::kScale, 500);
    }
    void TearDown() override { host_.reset(); }

    // Writes the bytes unchanged; binary mode keeps CR LF as the case gives it. The name is fixed,
    // so a later call replaces the earlier file. The stream closes on return, before the command
    // opens the path.
    std::string File(const std::string& bytes)
    {
        const std::filesystem::path path = folder_ / "points.csv";
        std::ofstream out(path, std::ios::binary);
        out << bytes;
        return path.string();
    }

    // Runs the command with the window answering `path`; the dialogs used.
    std::shared_ptr<CsvImportTestDialogs> Run(const std::string& path)
    {
        // New dialogs for each run, so the messages and the count start from nothing. They are
        // returned because the test reads them after the command has ended.
        auto dialogs = std::make_shared<CsvImportTestDialogs>(path);
        state_->SetDialogs(dialogs);
        EXPECT_TRUE(host_->Driver().Start("CCom61"));
        EXPECT_FALSE(host_->Driver().IsRunning());
        return dialogs;
    }

    // Figures are compared as text with three decimals, in list order and without the erased ones.
    std::vector<std::string> Live()
    {
        std::vector<std::string> out;
        for (const CStroke& s : host_->Manage().GetStrokeList())
            if (!CObjManage::IsErased(s))
                out.push_back(Describe(s));
        return out;
    }

    ::tarvek::test_support::ScratchDir scratch_;
    // Initialised from scratch_, so it must stay declared after it.
    const std::filesystem::path folder_ = scratch_.path();
    HostStrings strings_;
    CommandRegistry registry_;
    std::shared_ptr<DrawCommandsState> state_ = std::make_shared<DrawCommandsState>();
    std::unique_ptr<HeadlessHost> host_;
};

TEST_F(CsvImportTest, PointsLandAtScaleAndReferenceWhereTheGmlImportPutsIt)
{
    struct Row {
        const char* name;
        int scale;
        CDPoint reference;
        CDPoint origin;
        std::string bytes;
        std::vector<std::string> expected;
    };
    // Metres become millimetres divided by the scale: at 1:500 the point 12.5,-3 lands at 25,-6.
    // The reference is taken off first, so 110,205 with reference 100,200 at 1:1000 gives 10,5.
    // Moving the sheet's origin to 10,5 leaves that result unchanged.
    const Row rows[] = {
        {"1:500", 500, {0, 0}, {0, 0}, "12.5,-3\n0,0\n", {"line (25.000,-6.000) (0.000,0.000)"}},
        {"spaces, a third number",
         500,
         {0, 0},
         {0, 0},
         "12.5 , -3,9\r\n25 ,5\r\n",
         {"line (25.000,-6.000) (50.000,10.000)"}},
        {"after a GML import", 1000, {100, 200}, {0, 0}, "110,205\n100,200\n", {"line (10.000,5.000) (0.000,0.000)"}},
        // The GML import ignores the sheet's place too: both stay together.
        {"the sheet moved", 1000, {100, 200}, {10, 5}, "110,205\n100,200\n", {"line (10.000,5.000) (0.000,0.000)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Reset sets the scale and origin back to its own values, so it has to run before the
        // row's settings are applied.
        Reset();
        host_->SetProperty(stroke_property::kScale, row.scale);
        *host_->GetReferencePoint() = row.reference;
        CPaperSpec paper = host_->GetViewInfo()->GetPaper();
        paper.originX = row.origin.x;
        paper.originY = row.origin.y;
        host_->GetViewInfo()->SetPaper(paper);
        const auto dialogs = Run(File(row.bytes));
        EXPECT_EQ(dialogs->asked, 1);
        EXPECT_TRUE(dialogs->sink.messages.empty());
        EXPECT_EQ(Live(), row.expected);
        EXPECT_EQ(host_->EndRequests(), 1);
        ASSERT_TRUE(host_->Driver().Undo());
        EXPECT_TRUE(Live().empty());
        // Nothing is left to undo after one undo, which shows the import made exactly one step.
        EXPECT_FALSE(host_->Driver().Steps().CanUndo());
        ASSERT_TRUE(host_->Driver().Redo());
        EXPECT_EQ(Live(), row.expected);
    }
}

TEST_F(CsvImportTest, EachRefusalIsSaidAndAddsNothing)
{
    struct Row {
        const char* name;
        int scale;
        const char* bytes; // null: a path nobody wrote
        std::string said;
    };
    // A bad line refuses the file even when good lines stand beside it. A single point is readable
    // but makes no line. The scale cases use valid points, so nothing but the scale can be the
    // reason.
    const Row rows[] = {
        {"a header line", 500, "x,y\n1,2\n", kCsvPolylineUnreadable},
        {"a blank line before the end", 500, "1,2\n\n3,4\n", kCsvPolylineUnreadable},
        {"not a finite number", 500, "1,2\ninf,4\n", kCsvPolylineUnreadable},
        {"one point", 500, "1,2\n", kCom61TooFewPoints},
        {"no line", 500, "", kCom61TooFewPoints},
        {"scale 0", 0, "1,2\n3,4\n", kCom61BadScale},
        {"a negative scale", -500, "1,2\n3,4\n", kCom61BadScale},
        {"no such file", 500, nullptr, kCom61CannotOpen},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Reset();
        host_->SetProperty(stroke_property::kScale, row.scale);
        // An earlier row may have left points.csv in the folder, so the path that must not exist
        // has another name.
        const std::string path = row.bytes ? File(row.bytes) : (folder_ / "missing.csv").string();
        const auto dialogs = Run(path);
        ASSERT_EQ(dialogs->sink.messages.size(), 1U);
        // Just the beginning is compared, which lets a message carry further detail after the
        // fixed text. A message shorter than that text still fails.
        EXPECT_EQ(dialogs->sink.messages[0].text.substr(0, row.said.size()), row.said);
        EXPECT_TRUE(Live().empty());
        EXPECT_FALSE(host_->Driver().Steps().CanUndo());
        EXPECT_EQ(host_->EndRequests(), 1);
    }
}

TEST_F(CsvImportTest, ACancelledWindowEndsQuietly)
{
    // The empty path makes the window cancel. The command must still ask the host to end, once, or
    // it would stay active.
    const auto dialogs = Run("");
    EXPECT_EQ(dialogs->asked, 1);
    EXPECT_TRUE(dialogs->sink.messages.empty());
    EXPECT_TRUE(Live().empty());
    EXPECT_EQ(host_->EndRequests(), 1);
}

} // namespace
} // namespace tarvek::cad::draw

// The output commands of the automatic-calculation window on a fake window:
// the refusal without a shown result, the order of the steps of each
// output, the temporary picture of the simple report (written into the
// private folder, gone afterwards, also after a cancel, for the preview and
// the print as for Word), the shown rows and totals handed with the values,
// and the stand-in of the report modules.

#include "main/section/engine/SectionReport.h"

#include "common/VbError.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace tarvek::section {
namespace {

using test_support::ScratchDir;

class FakeReports : public SectionReportOutput {
public:
    explicit FakeReports(std::vector<std::string>& calls) : calls_(calls) {}
    void PreviewSimpleReport(const SimpleReportValues& values, const std::filesystem::path& png) override
    {
        calls_.push_back("preview");
        take(values, png);
    }
    void PrintSimpleReport(const SimpleReportValues& values, const std::filesystem::path& png) override
    {
        calls_.push_back("print");
        take(values, png);
    }
    void DeleteReportSettingsFile() override { calls_.push_back("delete settings"); }
    WordOutcome WordSimpleReport(const SimpleReportValues& values, const std::filesystem::path& png) override
    {
        calls_.push_back("word");
        take(values, png);
        return outcome;
    }
    void take(const SimpleReportValues& values, const std::filesystem::path& png)
    {
        handed = values;
        pictureThere = std::filesystem::exists(png);
        picture = png;
    }
    void PreviewCoordinateTables() override { calls_.push_back("coordinate preview"); }
    WordOutcome WordCoordinateTables() override
    {
        calls_.push_back("coordinate word");
        return outcome;
    }
    WordOutcome outcome = WordOutcome::Done;
    SimpleReportValues handed;
    bool pictureThere = false;
    std::filesystem::path picture;

private:
    std::vector<std::string>& calls_;
};

class FakeReportHost : public SectionReportHost {
public:
    int ShownPattern() const override { return pattern; }
    SimpleReportValues ShownValues() const override { return values; }
    std::vector<PatternRow> ShownRows() const override { return rows; }
    PatternTotals ShownTotals() const override { return totals; }
    void SetBusy(bool busy) override { calls.push_back(busy ? "busy" : "not busy"); }
    void SetWindowEnabled(bool enabled) override { calls.push_back(enabled ? "enabled" : "disabled"); }
    void SavePicture(const std::filesystem::path& path) override
    {
        calls.push_back("save " + path.filename().string());
        if (failSave)
            throw VbError(VbError::kPathNotFound, "cannot save " + path.string());
        std::ofstream(path) << "svg";
        auto png = path;
        std::ofstream(png.replace_extension(".png")) << "png";
    }
    void CopyPicture() override { calls.push_back("copy"); }
    std::optional<std::filesystem::path> AskPictureFile() override
    {
        calls.push_back("picture dialog");
        return chosen;
    }
    std::filesystem::path TemporaryFolder() const override { return temporary.path(); }
    void BringToFront(WordOutcome outcome) override
    {
        calls.push_back(outcome == WordOutcome::Cancelled ? "front: window" : "front: word");
    }
    SectionReportOutput& Reports() override { return reports; }
    MessageSink& Messages() override { return messages; }

    int pattern = 3;
    SimpleReportValues values{2.5, 4, 30.0, 6.0, 3, 350.0, "永久", "F70TA"};
    std::vector<PatternRow> rows{{8.5, 14.5, 28.25, 0}, {9.25, 15.25, 27.5, 255}};
    PatternTotals totals{17.75, 29.75, "71.00", "119.00", 27.88, "作図平均"};
    bool failSave = false;
    std::optional<std::filesystem::path> chosen;
    ScratchDir temporary;
    std::vector<std::string> calls;
    FakeReports reports{calls};
    RecordingMessageSink messages;
};

TEST(SectionReports, WithoutAShownResultEveryReportRefuses)
{
    for (int command = 0; command < 3; ++command) {
        FakeReportHost host;
        host.pattern = 0;
        if (command < 2)
            PrintSimpleReport(host, command);
        else
            WordSimpleReport(host);
        EXPECT_TRUE(host.calls.empty()) << command;
        ASSERT_EQ(host.messages.messages.size(), 1u) << command;
        EXPECT_EQ(host.messages.messages[0].text, kNoResultShown);
        EXPECT_EQ(host.messages.messages[0].icon, MessageIcon::Information);
    }
}

// The values the reports get: the figures with the shown rows and totals.
SimpleReportValues WithGrids(const FakeReportHost& host)
{
    SimpleReportValues v = host.values;
    v.AnchorRows = host.rows;
    v.Totals = host.totals;
    return v;
}

TEST(SectionReports, PreviewAndDirectPrintGetTheValuesAndATemporaryPicture)
{
    struct Case {
        int index;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {0, {"save tikeizu.svg", "preview"}},
        {1, {"save tikeizu.svg", "delete settings", "disabled", "print", "enabled"}},
        {2, {}},
        {-1, {}},
    };
    for (const auto& c : cases) {
        FakeReportHost host;
        PrintSimpleReport(host, c.index);
        EXPECT_EQ(host.calls, c.calls) << c.index;
        if (c.calls.empty())
            continue;
        EXPECT_EQ(host.reports.handed, WithGrids(host)) << c.index;
        // the picture is there while the report is built, in the private
        // folder, and gone afterwards
        EXPECT_TRUE(host.reports.pictureThere) << c.index;
        EXPECT_EQ(host.reports.picture, host.temporary.path() / "tikeizu.png");
        EXPECT_TRUE(std::filesystem::is_empty(host.temporary.path())) << c.index;
    }
}

TEST(SectionReports, APictureThatCannotBeWrittenStopsThePreviewAndThePrintWithAMessage)
{
    for (int index : {0, 1}) {
        FakeReportHost host;
        host.failSave = true;
        PrintSimpleReport(host, index);
        EXPECT_EQ(host.calls, (std::vector<std::string>{"save tikeizu.svg"})) << index;
        ASSERT_EQ(host.messages.messages.size(), 1u);
        EXPECT_EQ(host.messages.messages[0].icon, MessageIcon::Exclamation);
    }
}

TEST(SectionReports, WordGetsTheShownValuesAndATemporaryPictureRemovedAfterwards)
{
    for (const WordOutcome outcome : {WordOutcome::Done, WordOutcome::Cancelled}) {
        FakeReportHost host;
        host.reports.outcome = outcome;
        WordSimpleReport(host);
        const std::string front = outcome == WordOutcome::Cancelled ? "front: window" : "front: word";
        EXPECT_EQ(host.calls, (std::vector<std::string>{"save tikeizu.svg", "busy", "word", "not busy", front}));
        EXPECT_EQ(host.reports.handed, WithGrids(host));
        EXPECT_TRUE(host.reports.pictureThere);
        EXPECT_EQ(host.reports.picture, host.temporary.path() / "tikeizu.png");
        EXPECT_TRUE(std::filesystem::is_empty(host.temporary.path()));
    }
}

TEST(SectionReports, CoordinateTablesNeedNoResultAndTheirWordOutputRunsBusy)
{
    FakeReportHost host;
    host.pattern = 0;
    PreviewCoordinateTables(host);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"coordinate preview"}));
    for (const WordOutcome outcome : {WordOutcome::Done, WordOutcome::Cancelled}) {
        host.calls.clear();
        host.reports.outcome = outcome;
        WordCoordinateTables(host);
        const std::string front = outcome == WordOutcome::Cancelled ? "front: window" : "front: word";
        EXPECT_EQ(host.calls, (std::vector<std::string>{"busy", "coordinate word", "not busy", front}));
    }
    EXPECT_TRUE(host.messages.messages.empty());
}

TEST(SectionReports, APictureThatCannotBeWrittenStopsTheWordOutputWithAMessage)
{
    FakeReportHost host;
    host.failSave = true;
    WordSimpleReport(host);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"save tikeizu.svg"}));
    ASSERT_EQ(host.messages.messages.size(), 1u);
}

TEST(SectionReports, TheStandInSaysReportsAreNotAvailable)
{
    RecordingMessageSink messages;
    UnavailableSectionReports reports(messages);
    reports.PreviewSimpleReport({}, {});
    reports.PrintSimpleReport({}, {});
    EXPECT_EQ(reports.WordSimpleReport({}, {}), WordOutcome::Done);
    reports.PreviewCoordinateTables();
    EXPECT_EQ(reports.WordCoordinateTables(), WordOutcome::Cancelled);
    ASSERT_EQ(messages.messages.size(), 5u);
    for (const auto& m : messages.messages)
        EXPECT_EQ(m.text, kReportsNotAvailableText);
}

TEST(SectionPictureFile, ACancelledDialogIsSilent)
{
    FakeReportHost host;
    SavePictureFile(host);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"picture dialog"}));
    EXPECT_TRUE(host.messages.messages.empty());
}

TEST(SectionPictureFile, SavesToTheChosenFileOrSaysWhyNot)
{
    FakeReportHost host;
    host.chosen = host.temporary / "地形図.wfm";
    SavePictureFile(host);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"picture dialog", "save 地形図.wfm"}));
    EXPECT_TRUE(host.messages.messages.empty());

    host.failSave = true;
    SavePictureFile(host);
    ASSERT_EQ(host.messages.messages.size(), 1u);
    EXPECT_EQ(host.messages.messages[0].icon, MessageIcon::Exclamation);
}

TEST(SectionPictureCopy, CopiesThenSaysSo)
{
    FakeReportHost host;
    CopyPicture(host);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"copy"}));
    ASSERT_EQ(host.messages.messages.size(), 1u);
    EXPECT_EQ(host.messages.messages[0].text, kPictureCopied);
}

} // namespace
} // namespace tarvek::section

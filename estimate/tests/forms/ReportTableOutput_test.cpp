// The tables' outputs on the report and document platforms: a three-step
// cost report in the preview with its pages, a document handed to the
// delivery, a document stopped from the wait window, and a failed build
// that shows no preview.

#include "estimate/forms/ReportTableOutput.h"

#include "common/MessageSink.h"
#include "estimate/engine/RodoState.h"
#include "estimate/tests/SummaryLines.h"
#include "platform/docx/WordOutput.h"
#include "platform/reports/forms/ReportPreviewWindow.h"
#include "platform/widgets/WaitWindow.h"

#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace tarvek::estimate::forms {
namespace {

using summary_lines::SummaryLines;

class KeepingDelivery : public docx::DocumentDelivery {
public:
    Result Deliver(std::string_view package, const std::string&) override
    {
        bytes = package;
        ++delivered;
        return {};
    }
    std::string bytes;
    int delivered = 0;
};

class TableOutputs : public ::testing::Test {
protected:
    TableOutputs() : lines(3)
    {
        for (std::int16_t s = 1; s <= 3; ++s) {
            lines.add({s, 1, 0, 0}, "削孔工", 2);
            lines.add({s, 1, 1, 0}, "労務費", 2);
            lines.add({s, 1, 1, 1}, "世話役");
            lines.add({s, 1, 1, 2}, "計");
            lines.add({s, 1, 2, 0}, "計");
            lines.add({s, 2, 0, 0}, "諸経費");
            lines.add({s, 3, 0, 0}, "      合　計");
        }
        lines.add({0, 1, 0, 0}, "全段削孔工", 3);
        lines.add({0, 2, 0, 0}, "      合　計", 3);
        state.FactoryDirOrov = std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DirOrov";
        request.RodoKind = 1;
        request.AncAtari = "(1断面";
        request.TotalDan = 3;
        request.CurDan = 0;
        output.delivery = &delivery;
    }
    SummaryLines lines;
    RodoState state;
    RecordingMessageSink sink;
    ReportTableOutput output{sink};
    KeepingDelivery delivery;
    TableReportRequest request;
    QWidget owner;
};

TEST_F(TableOutputs, TheCostReportOfEveryStepOpensInThePreview)
{
    request.RodoTableType = 5;
    int pages = 0;
    QString label;
    output.previewShown = [&](reports::ReportPreviewWindow& w) {
        pages = w.PageCount();
        label = w.PageLabelText();
    };
    output.Print(owner, state, *lines.col, request, true);
    EXPECT_EQ(pages, 7); // the whole estimate, then each step's summary and breakdown
    EXPECT_EQ(label, QStringLiteral("P.1/7"));
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(TableOutputs, AFailedBuildIsReportedAndShowsNoPreview)
{
    request.RodoTableType = 1;
    state.FactoryDirOrov = std::filesystem::path("/nonexistent");
    bool shown = false;
    output.previewShown = [&](reports::ReportPreviewWindow&) { shown = true; };
    output.Print(owner, state, *lines.col, request, true);
    EXPECT_FALSE(shown);
    ASSERT_EQ(sink.messages.size(), 1u);
}

TEST_F(TableOutputs, ADocumentGoesToTheDeliveryUnlessTheUserStopsIt)
{
    request.RodoTableType = 5;
    widgets::WaitWindow wait(&owner);
    EXPECT_FALSE(output.Word(owner, state, *lines.col, request, wait));
    EXPECT_EQ(delivery.delivered, 1);
    EXPECT_FALSE(delivery.bytes.empty());
    EXPECT_TRUE(sink.messages.empty());

    widgets::WaitWindow stopping(&owner);
    QTimer::singleShot(0, &stopping, [&stopping] { stopping.cancel(); });
    EXPECT_TRUE(output.Word(owner, state, *lines.col, request, stopping));
    EXPECT_EQ(delivery.delivered, 1) << "a stopped document is not handed over";
}

// A document that cannot be handed over is said once, with the reason, and
// never counted as written.
TEST_F(TableOutputs, ADocumentThatCannotBeDeliveredIsSaidOnce)
{
    class RefusingDelivery : public docx::DocumentDelivery {
    public:
        explicit RefusingDelivery(bool canDeliver) : canDeliver_(canDeliver) {}
        bool CanDeliver() const override { return canDeliver_; }
        std::string UnavailableText() const override { return "出力先がありません。"; }
        Result Deliver(std::string_view, const std::string&) override
        {
            return {Outcome::Failed, "文書を保存できませんでした。\r/x/概算工事費.docx"};
        }

    private:
        bool canDeliver_;
    };
    struct Case {
        bool canDeliver;
        const char* reason;
    };
    for (const Case c : {Case{true, "/x/概算工事費.docx"}, Case{false, "出力先がありません。"}}) {
        RefusingDelivery refusing(c.canDeliver);
        output.delivery = &refusing;
        sink.messages.clear();
        request.RodoTableType = 1;
        widgets::WaitWindow wait(&owner);
        EXPECT_FALSE(output.Word(owner, state, *lines.col, request, wait)) << c.reason;
        ASSERT_EQ(sink.messages.size(), 1u) << c.reason;
        EXPECT_EQ(sink.messages[0].text.rfind("Word出力ができませんでした。", 0), 0u) << c.reason;
        EXPECT_NE(sink.messages[0].text.find(c.reason), std::string::npos) << c.reason;
    }
}

} // namespace
} // namespace tarvek::estimate::forms

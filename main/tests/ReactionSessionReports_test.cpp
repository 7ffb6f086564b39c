// The program's reaction-body session puts its reports behind the result
// windows' report buttons for as long as it runs.

#include "main/shell/ReactionSession.h"

#include "reaction/forms/reports/BodyReports.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace tarvek::shell {
namespace {

namespace fs = std::filesystem;

TEST(ReactionSessionReports, TheSessionsReportsServeTheResultWindowsWhileItRuns)
{
    const fs::path root = fs::temp_directory_path() / ("tarvek-rs-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    AppPaths app(root / "bin", TARVEK_FACTORY_DATA_DIR, root / "user", root);
    {
        ReactionSession session(app);
        reaction::forms::ResultReports& reports = reaction::forms::CurrentResultReports(session.Library());
        EXPECT_NE(dynamic_cast<reaction::forms::BodyReports*>(&reports), nullptr);
    }
    RecordingMessageSink sink;
    reaction::clsHanryoku lib(sink);
    EXPECT_EQ(dynamic_cast<reaction::forms::BodyReports*>(&reaction::forms::CurrentResultReports(lib)), nullptr);
    fs::remove_all(root);
}

} // namespace
} // namespace tarvek::shell

#include "main/shell/DdeStart.h"

#include "common/forms/ApplicationTitle.h"
#include "common/forms/QtMessageSink.h"
#include "estimate/engine/settings/clsFrmSet.h"
#include "main/cadlink/forms/frmDDEForm.h"
#include "main/cadlink/forms/frmDDETendonSelect.h"
#include "main/cadlink/server/DdeLibraryLinks.h"
#include "main/cadlink/server/DdeWindowRules.h"
#include "main/cadlink/server/Quel3DRead.h"
#include "main/cadlink/server/basDDEmodule.h"
#include "main/shell/AnchorSession.h"
#include "main/shell/EstimateSession.h"
#include "main/shell/MainWindowPieces.h"
#include "main/shell/ProgramCase.h"
#include "main/shell/ProgramPresence.h"
#include "main/shell/ReactionSession.h"
#include "main/shell/Startup.h"
#include "main/shell/engine/ShellCostHalf.h"
#include "main/shell/engine/VersionTexts.h"
#include "main/shell/forms/ProgramTitle.h"
#include "platform/locallink/LinkPresence.h"
#include "platform/locallink/LocalDdeServer.h"
#include "platform/widgets/SocketNotifierWatcher.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

namespace tarvek::shell {

namespace {

// The server's messages go to the log as well; a box only where someone
// can close it (an offscreen run would wait on it for ever).
class DdeStartMessages final : public MessageSink {
public:
    MessageAnswer show(const Message& message) override
    {
        std::string line = message.text;
        for (char& c : line) {
            if (c == '\r')
                c = '\n';
        }
        std::cerr << "TARVEK14: " << line << '\n';
        if (!forms::ScreenCanShowBoxes())
            return message.defaultAnswer;
        return boxes_.show(message);
    }

private:
    forms::QtMessageSink boxes_{nullptr, ProgramTitle()};
};

} // namespace

int RunDdeServer(const AppPaths& paths, const CommandLine& commandLine, const DdeStartHooks& startHooks)
{
    StartResult started = startProgram(paths, commandLine);
    if (!started.mainWindow) {
        if (!started.environmentError.isEmpty())
            QMessageBox::critical(nullptr, QStringLiteral("環境エラー"), started.environmentError);
        return 1;
    }
    QApplication* app = qApp;
    if (startHooks.BeforeServing)
        startHooks.BeforeServing(*app);

    widgets::SocketNotifierWatcher watcher;
    locallink::LocalDdeServer link(watcher);
    estimate::clsFrmSet settings(started.estimates->State(), started.estimates->Windows());
    cadlink::DdeLibraryLinks libraries(started.anchors->Library(), settings);
    DdeStartMessages messages;
    ShellCostHalf* costHalf = started.windowPieces->CostHalfPartner();
    if (costHalf == nullptr)
        return 1; // startProgram has made the anchor and estimate libraries; without them nothing serves
    costHalf->SetDdeStart(true);
    cadlink::Quel3DParts designParts;
    designParts.Anchors = &started.anchors->Library();
    designParts.Case = &started.programCase->Case();
    designParts.State = &started.windowPieces->QuantityPartner().State();
    designParts.Rodo = &started.estimates->State();
    designParts.Bridge = &costHalf->Bridge();
    designParts.MakeSummary = [&started, &messages]() -> std::unique_ptr<quantity::CostSummaryOutput> {
        return std::make_unique<quantity::FrmOutSummary>(started.estimates->State(), started.estimates->Windows(),
                                                         messages);
    };
    designParts.Sink = &messages;
    designParts.Reactions = started.reactions ? &started.reactions->Library() : nullptr;
    cadlink::Quel3DRead designText(std::move(designParts));
    const std::int32_t callerWindow = started.DdeCallerWindow;
    cadlink::forms::DdeTendonChooser chooser(
        quantity::CatalogueFiles{paths.userDataDir() / "DividoDova" / "AncDB00"}, messages,
        [callerWindow] { return static_cast<quintptr>(static_cast<std::uint32_t>(callerWindow)); });
    // The program ends through the server window's rules only, never
    // because a dialog that stood alone on the screen was closed.
    QApplication::setQuitOnLastWindowClosed(false);

    cadlink::DdeServerHooks hooks;
    hooks.Defer = cadlink::forms::frmDDEForm::DeferToEventLoop(app, &messages);
    // Every event loop ends, the modal ones too; main() then returns.
    hooks.EndProgram = [app](int status) { QTimer::singleShot(0, app, [status] { QCoreApplication::exit(status); }); };
    hooks.Messages = &messages;
    cadlink::basDDEmodule server(link, libraries, designText, hooks);
    designText.SetReportPoster(&server);
    cadlink::DdeWindowRules rules(libraries, designText, chooser, started.programCase->Case().RodoChoice,
                                  commandLine.StartMode);
    cadlink::forms::frmDDEForm window(rules, server);
    server.SetWindow(&rules);

    const ProgramVersion version = BuildVersion();
    const cadlink::DdeServerStart serverStart = server.StartForWindow();
    const cadlink::DdeWindowOutcome loaded = rules.Form_Load(version.major, version.minor, &serverStart, &messages);
    server.CarryOut(loaded);
    if (loaded.Ends())
        return 1;

    // The CAD program looks for our window titles to know the server runs.
    locallink::PresenceListener presence(watcher);
    PresenceWindows presenceWindows;
    presenceWindows.ExtraTitles = {forms::ApplicationTitle().toStdString()};
    presenceWindows.Windows = [&window] { return std::vector<QWidget*>{&window}; };
    StartProgramPresence(presence, std::move(presenceWindows));

    const int status = QApplication::exec();
    server.SetWindow(nullptr);
    server.StopDdeServer();
    return status;
}

} // namespace tarvek::shell

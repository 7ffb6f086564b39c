#include "cad/zelwin/ZelWinProgram.h"

#include "cad/drawcommands/engine/DrawCommands.h"
#include "cad/drawcommands/forms/DrawCommandDialogs.h"
#include "cad/slopecommands/engine/SlopeCommands.h"
#include "cad/slopecommands/forms/anchorplan/AnchorPlanDialogWindows.h"
#include "cad/slopecommands/forms/anchorplan/AnchorPlanExitGuard.h"
#include "cad/slopecommands/forms/cribframe/CCom103_Dlg.h"
#include "cad/slopecommands/forms/cribframe/CCom107_Dlg.h"
#include "cad/slopecommands/forms/cribframe/CribFrameWindows.h"
#include "cad/slopecommands/forms/cribquantity/CribQuantityDialogWindows.h"
#include "cad/slopecommands/forms/rocknet/RocknetDialogWindows.h"
#include "cad/slopecommands/forms/slopearea/SlopeAreaWindows.h"
#include "cad/zelwin/DrawingFiles.h"
#include "cad/zelwin/Registrations.h"

#include "common/AppPaths.h"
#include "common/forms/OpenWithShell.h"
#include "common/forms/QtMessageSink.h"
#include "platform/cadhost/engine/PartsFile.h"
#include "platform/cadhost/forms/ZelWinMainWindow.h"

#include <filesystem>
#include <system_error>

namespace tarvek::cad {

ZelWinProgram::ZelWinProgram(AppProfile& profile, const AppPaths& paths, const QString& title)
{
    RegisterCommandLibraries(registry_, strings_, profile);
    window_ = std::make_unique<ZelWinMainWindow>(registry_, profile);
    ZelWinMainWindow* window = window_.get();
    // The kinds of drawing file the File menu opens and saves.
    window->SetFileTypes(ZelWinDrawingFileTypes());
    // The drawing commands' windows and boxes.
    if (const auto draw = draw::DrawCommandsState::Current())
        draw->SetDialogs(std::make_shared<draw::DrawCommandDialogWindows>(window, title));
    // The anchor plan's dialog is the forms'; an unsaved plan is asked about
    // before the program closes.
    if (const auto slope = slope::SlopeLibraryState::Current()) {
        slope->SetAnchorPlanWindows(std::make_shared<slope::forms::AnchorPlanDialogWindows>(window, title, &profile));
        // The slope-area dialog and the boxes of its commands.
        slope->SetSlopeAreaWindows(std::make_shared<slope::SlopeAreaDialogWindows>(window));
        slope->SlopeArea().messages = std::make_shared<forms::QtMessageSink>(window, title);
        // The frame-length labels' dialog and boxes.
        slope->SetFrameLengthWindows(std::make_shared<slope::FrameLengthDialogWindows>(window));
        slope->FrameLength().messages = std::make_shared<forms::QtMessageSink>(window, title);
        // The crib frames' settings dialogs (from centre lines and over a
        // range), the range's move window and the boxes of both.
        slope->SetCribFrameWindows(std::make_shared<slope::CribFrameDialogWindows>(window));
        slope->CribFrame().messages = std::make_shared<forms::QtMessageSink>(window, title);
        // The independent plates' dialog; the plates are looked for in the
        // program's parts folder.
        slope->SetPlateWindows(std::make_shared<slope::CCom107DialogWindows>(window));
        slope->Plates().partsFolder = [p = &paths] { return PartsFolder(*p); };
        // The crib-frame quantity commands' dialogs.
        slope->SetCribQuantityWindows(std::make_shared<slope::CribQuantityDialogWindows>(window));
        // The rockfall-net commands' dialogs and the boxes of their commands.
        slope->SetRocknetWindows(std::make_shared<slope::RocknetDialogWindows>(window));
        slope->Rocknet().messages = std::make_shared<forms::QtMessageSink>(window, title);
    }
    // The help menu's manual, rendered into the factory data by the build;
    // the desktop's PDF viewer shows it.
    window->SetManualOpener([p = &paths]() -> QString {
        const std::filesystem::path manual = p->factoryDataDir() / "Manual" / "ManualZelWin.pdf";
        if (forms::OpenWithShell(QString::fromStdString(manual.string()), *p))
            return {};
        std::error_code error;
        if (!std::filesystem::is_regular_file(manual, error))
            return QStringLiteral("取り扱い説明書のファイルが見つかりません。\r") +
                   QString::fromStdString(manual.string());
        return QStringLiteral(
            "PDFファイルを表示するプログラムが見つかりません。\r"
            "PDFビューア（evince、okular など）と xdg-utils をインストールしてから、もう一度開いてください。");
    });
    new slope::forms::AnchorPlanExitGuard(window, window->Drawing(), []() -> slope::AnchorPlanLibrary* {
        const auto slope = slope::SlopeLibraryState::Current();
        return slope ? &slope->AnchorPlan() : nullptr;
    });
}

ZelWinProgram::~ZelWinProgram()
{
    // The libraries' windows name the main window as their parent; they go
    // with it.
    if (const auto slope = slope::SlopeLibraryState::Current()) {
        slope->SetAnchorPlanWindows(nullptr);
        slope->SetSlopeAreaWindows(nullptr);
        slope->SlopeArea().messages.reset();
        slope->SetFrameLengthWindows(nullptr);
        slope->FrameLength().messages.reset();
        slope->SetCribFrameWindows(nullptr);
        slope->CribFrame().messages.reset();
        slope->SetPlateWindows(nullptr);
        slope->SetCribQuantityWindows(nullptr);
        slope->SetRocknetWindows(nullptr);
        slope->Rocknet().messages.reset();
    }
    window_.reset();
    registry_.Closing();
}

} // namespace tarvek::cad

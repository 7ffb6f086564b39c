#pragma once
// The CAD program's main window: the drawing window in the centre, the file,
// edit, view and setting menus and one menu per command library, the
// property toolbar (line type, layer, scale), the layer panel, the command
// line and the status bar with the cursor and the guide text. It answers
// the window side of the open drawing (HostWindow).
//
// Every message box goes through Ask, captioned "DROVA5"; a test scripts the
// answers with SetMessageHook, and the file names with SetFileDialogHook.

#include "platform/cadhost/engine/DrawingFileTypes.h"
#include "platform/cadhost/engine/HostWindow.h"
#include "platform/cadhost/engine/OpenDrawing.h"
#include "platform/cadhost/engine/ProgramServices.h"

#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HostStrings.h"

#include <QMainWindow>
#include <QMessageBox>

#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QSpinBox;

namespace tarvek::cad {

class CLTypeComboBox;
class CommandLineBar;
class DrawingView;
class LayerPanel;

// The title of the window and of every message box.
inline constexpr const char* kZelWinTitle = kMessageBoxCaption;
// Files from this size on open with a progress window (one with a cancel
// button); smaller ones read in well under a second.
inline constexpr std::uintmax_t kOpenProgressFromBytes = 1024 * 1024;

class ZelWinMainWindow : public QMainWindow, public HostWindow {
    Q_OBJECT
public:
    // Answers a message box instead of showing it (the box as it would be
    // shown: caption, text, buttons).
    using MessageHook = std::function<QMessageBox::StandardButton(QMessageBox& box)>;
    // The file chosen for opening (save false) or saving; empty cancels.
    using FileDialogHook = std::function<QString(bool save)>;

    // The registry and profile must outlive the window.
    ZelWinMainWindow(CommandRegistry& registry, AppProfile& profile, QWidget* parent = nullptr);
    ~ZelWinMainWindow() override;

    OpenDrawing& Drawing() noexcept { return *drawing_; }
    DrawingView& DrawingWindow() noexcept { return *view_; }
    CommandLineBar& CommandLine() noexcept { return *commandLine_; }
    LayerPanel& Layers() noexcept { return *layers_; }
    CLTypeComboBox& LineTypeBox() noexcept { return *lineTypes_; }
    QLabel& CursorLabel() noexcept { return *cursor_; }
    QLabel& GuideLabel() noexcept { return *guide_; }

    void SetMessageHook(MessageHook hook) { messageHook_ = std::move(hook); }
    void SetFileDialogHook(FileDialogHook hook) { fileHook_ = std::move(hook); }
    // The kinds of file the file menu opens and saves, in the dialogs'
    // order; .dvx alone until the program adds its others.
    void SetFileTypes(DrawingFileTypes types) { fileTypes_ = std::move(types); }
    const DrawingFileTypes& FileTypes() const noexcept { return fileTypes_; }
    QMessageBox::StandardButton Ask(const QString& text, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton);
    void ShowMessage(const QString& text);

    // The file menu's steps; false when nothing changed (cancelled, or the
    // file could not be read or written: the message was shown). An open of
    // a large file shows its progress; its cancel is silent. The kind of a
    // file is its extension's: a drawing opened or saved as DXF is saved
    // again as DXF, under its own name.
    bool NewDrawing();
    bool OpenDrawingFile(const QString& path);
    bool Save();
    bool SaveAs();
    bool SaveTo(const QString& path);
    // The program's arguments (the program first): the first one after it
    // names a drawing to open. False when there is none or it was not read.
    bool OpenNamedOnCommandLine(const QStringList& arguments);
    // Unsaved changes: asks whether to save them; false cancels.
    bool MayDiscard();

    // Starts the command of that class name, or of that caption; false when
    // none matches.
    bool StartCommand(const QString& nameOrCaption);
    // The caption a command's menu item shows.
    static std::string CaptionOf(const CommandEntry& entry);

    // The running command's guide text for its stage, on the status bar;
    // the drawing window calls it after each press it hands on.
    void ShowCommandGuide();

    void Undo();
    void Redo();
    void Copy();
    void DeleteSelection();

    // --- HostWindow ---
    CViewInfo* View() override;
    CanvasPen RubberPen() override;
    void ShowGuide(const std::string& text) override;
    bool IsShiftDown() override;
    void Invalidate() override;
    // The pick a window-selecting command gets (1150): the window's
    // selection mode, which 1151 sets too.
    int PickMode() override { return pickMode_; }
    void SetPickMode(int mode) noexcept { pickMode_ = mode; }
    bool ConfirmSave() override { return true; }
    void NotifyCut(int wParam, int lParam) override;
    void EntitiesImported() override;
    void AfterEntry() override;
    void Command32855() override;
    void Paste() override;
    std::unique_ptr<CSizeInput1> CreateSizeInput(const std::string& caption) override;
    std::unique_ptr<CProgressDlg> CreateProgressDlg() override;
    int RunLoadPart(CLoadPart& chooser) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Opens at the size kept in the profile (or the first start's), within
    // the screen; keeps the size it closes at.
    void OpenAtKeptSize();
    void KeepSize();
    void HookDriver();
    void BuildMenus();
    void BuildCommandMenus();
    void BuildToolbar();
    void LoadProperties();
    void ShowLayerNames();
    void ShowTitle();
    void ShowCursor(double paperX, double paperY);
    void TypedCommand(const QString& text);
    void ShowRefused();
    void Edited();
    void LinkSetting();
    // 設定 > DWG変換プログラムの設定: the converter a DWG open or save uses.
    void DwgConverterSetting();
    QString ChooseFile(bool save);
    std::unique_ptr<DrawingData> ReadDrawingShowingProgress(const std::string& path, int& refused);

    CommandRegistry& registry_;
    AppProfile& profile_;
    // Made before and destroyed before the widgets the commands reach.
    std::unique_ptr<OpenDrawing> drawing_;
    DrawingView* view_ = nullptr;
    CommandLineBar* commandLine_ = nullptr;
    LayerPanel* layers_ = nullptr;
    CLTypeComboBox* lineTypes_ = nullptr;
    class QComboBox* layerBox_ = nullptr;
    QSpinBox* scaleBox_ = nullptr;
    QLabel* cursor_ = nullptr;
    QLabel* guide_ = nullptr;
    MessageHook messageHook_;
    FileDialogHook fileHook_;
    DrawingFileTypes fileTypes_{DvxDrawingFileType()};
    std::unique_ptr<CMyObList> clipboard_;
    int pickMode_ = 0;
    double cursorX_ = 0.0;
    double cursorY_ = 0.0;
};

} // namespace tarvek::cad

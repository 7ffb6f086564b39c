#pragma once
// The drawing the CAD program has open, and the host every command talks to
// (what GetHostTargetWnd answers): the drawing's data, the properties new
// entities take, the command driver with its undo steps, and where the
// drawing was last read from or saved to.
//
// A drawing read or made new replaces the data as a whole: the running
// command ends first and the undo steps start again, for both hold the old
// drawing's entities.

#include "platform/cadhost/engine/DrawingData.h"
#include "platform/cadhost/engine/HostWindow.h"

#include "platform/cadcmd/CommandDriver.h"
#include "platform/cadcmd/HostView.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace tarvek::cad {

class OpenDrawing : public HostView {
public:
    // Reads a parts file for the commands (1148's parts dialog); the parts
    // file reader in production, a table in tests.
    using PartsReader = std::function<PartsData(const std::string& path, const CoreSettings& settings)>;

    // window may be null (no window: the engine's tests); it must outlive
    // the drawing otherwise.
    OpenDrawing(const CommandRegistry& registry, HostWindow* window);
    ~OpenDrawing() override;

    DrawingData& Data() noexcept { return *data_; }
    const DrawingData& Data() const noexcept { return *data_; }
    CommandDriver& Driver() noexcept { return *driver_; }
    // Takes a drawing over (a new one, or one read from a file): ends the
    // running command, drops the undo steps, clears the modified mark.
    void Replace(std::unique_ptr<DrawingData> data, std::string path);
    const std::string& Path() const noexcept { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }
    // Changed since it was read, made or saved.
    bool IsModified() const noexcept { return modified_; }
    void SetModified(bool modified) noexcept { modified_ = modified; }

    // The properties new entities take (1142): 0 line type, 1 layer, 2
    // scale divisor (at least 1).
    void SetProperty(int n, int value);
    void SetPickMode(int mode) noexcept { pickMode_ = mode; }
    void SetPartsReader(PartsReader reader) { partsReader_ = std::move(reader); }
    // Entities a hand-over brought that the drawing refused (non-finite
    // coordinates): freed, counted for the message the window shows.
    int TakeRefusedCount() noexcept;

    // --- HostView ---
    void RequestEndCommand() override;
    CanvasPen GetRubberPen() override;
    CViewInfo* GetViewInfo() override;
    int GetCurrentProperty(int n) override;
    CLayerActivation* GetLayerActivation() override { return &data_->layers; }
    CObjManage& GetDocumentManage() override { return data_->Manage(); }
    void AddEntity(std::unique_ptr<CStroke> stroke) override;
    void AddEntities(CMyObList& list) override;
    int GetPickMode() override;
    void NotifyCut(int wParam, int lParam) override;
    void ShowGuideText(const std::string& text) override;
    CLTypeArray* GetLineTypes() override { return &data_->lineTypes; }
    int ConfirmSave(int wParam) override;
    void SetEntityFileVersion(const std::string& version) override;
    void TableModified(int flag) override;
    void AnchorDataModified(int flag) override;
    void EntitiesImported() override;
    CCom105table* GetCom105Table() override { return &data_->com105; }
    CDPoint* GetReferencePoint() override { return &reference_; }
    void PaperOriginMoved(CPaperSpec& paper, const CDPoint& before) override;
    CoreSettings* GetCoreSettings() override { return &data_->settings; }
    void RepaintView() override;
    void EntryCommand() override;
    void Command32855() override;
    void AfterEntry() override;
    void Paste() override;
    bool IsShiftDown() override;
    bool IsMenuEnabled(int commandId) override;
    std::unique_ptr<CSizeInput1> CreateSizeInput(const std::string& caption) override;
    std::unique_ptr<CProgressDlg> CreateProgressDlg() override;
    int RunLoadPart(CLoadPart& chooser) override;
    PartsData ReadPartsFile(const std::string& path) override;

private:
    void Changed();

    const CommandRegistry& registry_;
    HostWindow* window_;
    std::unique_ptr<DrawingData> data_;
    std::unique_ptr<CommandDriver> driver_;
    std::string path_;
    bool modified_ = false;
    std::array<int, 3> properties_{0, 0, 1};
    int pickMode_ = 0;
    int refused_ = 0;
    CDPoint reference_;
    PartsReader partsReader_;
};

} // namespace tarvek::cad

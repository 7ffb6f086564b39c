#pragma once
// A host with no window, for the command tests: one open document (its
// manager, layers, line types, view and crib-frame table) behind a
// CommandDriver, answering every request and recording what a command told
// it (guide texts, end requests, the other notices) for the tests to read.

#include "platform/cadcmd/CommandDriver.h"
#include "platform/cadcmd/HostView.h"
#include "platform/cadcmd/LoadPart.h"
#include "platform/cadcmd/SizeInput.h"

#include <functional>
#include <map>
#include <memory>

#include <array>
#include <string>
#include <vector>

namespace tarvek::cad {

// What a value-input window was told, kept by the host so that it outlives
// the command (and the window) for the test to read.
struct SizeInputRecord {
    std::string caption;
    int enableCombo = 1;
    int reaveClose = 0;
    double value = 0.0;
    double scale = 0.0;
    int unit = 0;
    bool shown = false;
    bool closed = false;
    std::vector<double> shownValues; // 1153, in order
};

// What a progress window was shown; cancelAtCheck makes its n-th
// CheckCancelButton (1-based) and every later one answer 1 (0: never).
struct ProgressRecord {
    bool created = false;
    int lower = 0;
    int upper = 100;
    std::vector<int> positions;
    std::vector<std::string> statuses;
    int checks = 0;
    int cancelAtCheck = 0;
};

class HeadlessHost : public HostView {
public:
    // The view shows paper millimetres 1:1 in pixels, the y axis up, (0, 0)
    // at the client area's centre. maxUndoId as UndoStack's.
    explicit HeadlessHost(const CommandRegistry& registry, int maxUndoId = UndoStack::kDeadId);

    CommandDriver& Driver() noexcept { return driver_; }
    CObjManage& Manage() noexcept { return manage_; }

    // What the commands sent, in order.
    const std::vector<std::string>& GuideTexts() const noexcept { return guides_; }
    int EndRequests() const noexcept { return endRequests_; }
    // The WM_COMMAND identifiers (32853, 32855, 1156, 1159) received.
    const std::vector<int>& Commands() const noexcept { return commands_; }
    // Entities a hand-over brought that the manager refused (freed).
    int Refused() const noexcept { return refused_; }
    const std::vector<int>& TableModifiedFlags() const noexcept { return tableModified_; }

    void SetProperty(int n, int value) { properties_.at(static_cast<std::size_t>(n)) = value; }
    void SetShiftDown(bool down) noexcept { shift_ = down; }
    void SetPickMode(int mode) noexcept { pickMode_ = mode; }
    void SetConfirmSave(int answer) noexcept { confirmSave_ = answer; }
    const std::string& EntityFileVersion() const noexcept { return fileVersion_; }
    // How many sheet origin moves the commands reported.
    int PaperOriginMoves() const noexcept { return paperMoves_; }
    // The document's settings, and how many repaints the commands asked for.
    CoreSettings& Settings() noexcept { return settings_; }
    int Repaints() const noexcept { return repaints_; }

    // The value-input windows commands made, in order.
    const std::vector<std::shared_ptr<SizeInputRecord>>& SizeInputs() const noexcept { return sizeInputs_; }
    // The progress windows commands made, in order; a test sets the record's
    // cancelAtCheck through NextProgressCancelsAt before the command runs.
    const std::vector<std::shared_ptr<ProgressRecord>>& Progresses() const noexcept { return progresses_; }
    void NextProgressCancelsAt(int check) noexcept { nextCancelAt_ = check; }
    // What the parts-file dialog does: given the chooser, picks or not and
    // answers CLoadPart::kOk or kCancel. Without one the dialog cancels.
    void SetLoadPartAnswer(std::function<int(CLoadPart&)> answer) { loadPartAnswer_ = std::move(answer); }
    // The parts files ReadPartsFile knows, by full path; the entities are
    // copied on every read. Any other path is a CadError, as a missing file.
    void AddPartsFile(const std::string& path, const CMyObList& strokes, const CDPoint& basePoint);

    // --- HostView ---
    void RequestEndCommand() override;
    // Black unless a test gives the bands a pen of their own to look for.
    CanvasPen GetRubberPen() override { return rubberPen_; }
    void SetRubberPen(const CanvasPen& pen) { rubberPen_ = pen; }
    CViewInfo* GetViewInfo() override { return &view_; }
    int GetCurrentProperty(int n) override;
    CLayerActivation* GetLayerActivation() override { return &layers_; }
    CObjManage& GetDocumentManage() override { return manage_; }
    void AddEntity(std::unique_ptr<CStroke> stroke) override;
    void AddEntities(CMyObList& list) override;
    int GetPickMode() override { return pickMode_; }
    void NotifyCut(int, int) override {}
    void ShowGuideText(const std::string& text) override { guides_.push_back(text); }
    CLTypeArray* GetLineTypes() override { return &lineTypes_; }
    int ConfirmSave(int) override { return confirmSave_; }
    void SetEntityFileVersion(const std::string& version) override { fileVersion_ = version; }
    void TableModified(int flag) override { tableModified_.push_back(flag); }
    void AnchorDataModified(int) override {}
    void EntitiesImported() override {}
    CCom105table* GetCom105Table() override { return &com105_; }
    CDPoint* GetReferencePoint() override { return &reference_; }
    void PaperOriginMoved(CPaperSpec& paper, const CDPoint& before) override;
    CoreSettings* GetCoreSettings() override { return &settings_; }
    void RepaintView() override { ++repaints_; }
    void EntryCommand() override;
    void Command32855() override { commands_.push_back(32855); }
    void AfterEntry() override { commands_.push_back(1156); }
    void Paste() override { commands_.push_back(1159); }
    bool IsShiftDown() override { return shift_; }
    bool IsMenuEnabled(int commandId) override;
    std::unique_ptr<CSizeInput1> CreateSizeInput(const std::string& caption) override;
    std::unique_ptr<CProgressDlg> CreateProgressDlg() override;
    int RunLoadPart(CLoadPart& chooser) override;
    PartsData ReadPartsFile(const std::string& path) override;

private:
    struct StoredPart {
        CMyObList strokes;
        CDPoint basePoint;
    };

    CObjManage manage_;
    CLayerActivation layers_;
    CLTypeArray lineTypes_;
    CViewInfo view_;
    CCom105table com105_;
    CDPoint reference_;
    std::array<int, 3> properties_{0, 0, 1};
    CanvasPen rubberPen_{};
    std::vector<std::string> guides_;
    std::vector<int> commands_;
    std::vector<int> tableModified_;
    std::string fileVersion_;
    int endRequests_ = 0;
    int refused_ = 0;
    int paperMoves_ = 0;
    CoreSettings settings_;
    int repaints_ = 0;
    int pickMode_ = 0;
    int confirmSave_ = 1;
    bool shift_ = false;
    std::vector<std::shared_ptr<SizeInputRecord>> sizeInputs_;
    std::vector<std::shared_ptr<ProgressRecord>> progresses_;
    int nextCancelAt_ = 0;
    std::function<int(CLoadPart&)> loadPartAnswer_;
    std::map<std::string, StoredPart> parts_;
    // Last: it reaches the document members above.
    CommandDriver driver_;
};

} // namespace tarvek::cad

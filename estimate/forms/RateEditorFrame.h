#pragma once
// The one window of the labour-rate editors. It shows any editor
// description (RateEditorDescription.h): the file choice, the pages (a tab
// strip, a product combo or one page) with their grids, boxes and choices,
// the history and the three buttons; the editing, the checks and the saving
// are the model's (RateEditorModel.h). Controls carry the names of the
// description as object names; a caption in front of a control is its
// label's buddy.
//
// An editor that needs more than its description adds it through
// RateEditorHooks: controls of its own (the drilling-length combos are
// choices of the description; a product option, an explanation button are
// hooks) and steps after the frame's.
//
// This header is the editors' shared interface: it only grows.

#include "estimate/engine/editors/RateEditorDescription.h"
#include "estimate/engine/editors/RateEditorModel.h"
#include "estimate/forms/EditorWindowKit.h"

#include <QDialog>

#include <map>
#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;

namespace tarvek {
class MessageSink;
}
namespace tarvek::widgets {
class SpreadGrid;
}
namespace tarvek::estimate {
struct RodoState;
}

namespace tarvek::estimate::forms {

class RateEditorFrame;

// What an editor adds to the frame. Every step has an empty default.
class RateEditorHooks {
public:
    virtual ~RateEditorHooks() = default;
    // The control of a Hook piece of a page line, by its object name
    // ("OptZabuton", "TvFlatBtnComment"); nullptr leaves the place empty.
    virtual QWidget* createHook(RateEditorFrame& frame, const std::string& name, QWidget* parent);
    // After every control was built, before the first file is shown.
    virtual void afterBuild(RateEditorFrame& frame);
    // After a loaded file was shown, and after the controls were emptied
    // (another signature, not loaded).
    virtual void afterDisplay(RateEditorFrame& frame);
    virtual void afterClear(RateEditorFrame& frame);
    // After a page was shown and its focus steps ran.
    virtual void pageShown(RateEditorFrame& frame, int page);
};

class RateEditorFrame : public QDialog {
    Q_OBJECT
public:
    // Builds the window of `description` and opens `fileName` (a bare name
    // of DirOrov). `ask` is the save-as dialog (frmFileName on rate files
    // when empty).
    RateEditorFrame(QWidget* parent, RodoState& state, MessageSink& sink, const RateEditorDescription& description,
                    const std::string& fileName, RateEditorHooks* hooks = nullptr, AskEditorFileName ask = {});
    ~RateEditorFrame() override;

    RateEditorModel& model() { return *model_; }
    const RateEditorDescription& description() const { return description_; }
    MessageSink& sink() { return sink_; }
    // True after a save that wrote the file.
    bool saved() const { return saved_; }

    // Controls by their object names (nullptr when there is none).
    widgets::SpreadGrid* grid(const std::string& name) const;
    QLineEdit* numberBox(const std::string& name) const;
    QComboBox* baseCombo(const std::string& name) const;
    QComboBox* choiceCombo(const std::string& name) const;
    QWidget* hook(const std::string& name) const;
    QWidget* page(int index) const;
    QComboBox* fileCombo() const { return fileCombo_; }
    QLabel* historyLabel() const { return bar_.history; }
    QPushButton* saveButton() const { return bar_.save; }
    QPushButton* saveAsButton() const { return bar_.reName; }
    QPushButton* cancelButton() const { return bar_.cancel; }
    QTabBar* tabs() const { return tabs_; }
    QComboBox* productCombo() const { return products_; }

    // Shows page `index` with its focus steps (what a tab or a page label
    // does).
    void showPage(int index);
    int currentPage() const { return currentPage_; }

    // Shows the model's values in every control, or empties them when the
    // file is not loaded.
    void refresh();

    // The file combo's choice of another file (with the save question).
    void switchFile(const std::string& fileName);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QWidget* buildPage(int index);
    void buildGrid(const RateGrid& grid, QWidget* parent);
    void showGrid(const RateGrid& grid);
    void showLoaded();
    void clearControls();
    void enterGridCell(const RateGrid& grid, int col, int row);
    // Stores a number box's entry; false when it was refused (the message
    // shown, the box back at its value).
    bool leaveNumberBox(const RateBox& box);
    // Every number box's entry stored before a save; false when one was
    // refused.
    bool storeNumberBoxes();
    void onSave();
    void onSaveAs();

    RodoState& state_;
    MessageSink& sink_;
    const RateEditorDescription& description_;
    RateEditorHooks* hooks_;
    AskEditorFileName ask_;
    std::unique_ptr<RateEditorModel> model_;
    std::unique_ptr<RateEditorHooks> noHooks_;

    QComboBox* fileCombo_ = nullptr;
    EditorSaveBar bar_;
    QTabBar* tabs_ = nullptr;
    QComboBox* products_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    std::map<std::string, widgets::SpreadGrid*, std::less<>> grids_;
    std::map<std::string, QLineEdit*, std::less<>> boxes_;
    std::map<std::string, QComboBox*, std::less<>> combos_;
    std::map<std::string, QComboBox*, std::less<>> choices_;
    std::map<std::string, QWidget*, std::less<>> hooks_map_;
    std::map<std::string, int, std::less<>> gridDataCol0_; // grid column of data column 1
    int currentPage_ = -1;
    bool shownOnce_ = false;
    bool filling_ = false;
    bool saved_ = false;
};

// Shows the editor of `description` modally on `fileName`; true when the
// user saved.
bool ShowRateEditorFrame(QWidget* parent, RodoState& state, MessageSink& sink, const RateEditorDescription& description,
                         const std::string& fileName, RateEditorHooks* hooks = nullptr);

} // namespace tarvek::estimate::forms

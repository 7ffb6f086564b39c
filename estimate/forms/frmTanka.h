#pragma once
// "単価設定": the unit-price editor. The user picks a current .t140 file and
// a price kind, edits its prices in the grid and saves the file under its
// name or a new one. The same window, opened by ShowFormUragomeOnly, shows
// the back-fill prices only, read only ("閲覧").
//
// The window works on a price data object of its own (EditorPriceFile.h):
// the library's loaded prices are not touched, and what the user saved is in
// the file. The rules of the grids are the engine's (UnitPriceEditor.h).

#include "estimate/engine/editors/EditorPriceFile.h"
#include "estimate/engine/editors/UnitPriceEditor.h"
#include "estimate/forms/EditorWindowKit.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;

namespace tarvek {
class MessageSink;
}

namespace tarvek::widgets {
class FlatButton;
class SpreadGrid;
} // namespace tarvek::widgets

namespace tarvek::estimate {
struct RodoState;
}

namespace tarvek::estimate::forms {

class frmTanka : public QDialog {
    Q_OBJECT
public:
    // The save-as dialog: the chosen name with its extension, nullopt after
    // its Cancel. Tests hand in their own.
    using AskFileName = std::function<std::optional<std::string>()>;

    frmTanka(QWidget* parent, RodoState& state, MessageSink& sink, AskFileName askFileName = {});

    // Shows the editor modally on `fileName` at `page` (0 to 3; the menus
    // pass 1, 2 or 3). True when the user saved.
    static bool ShowForm(QWidget* parent, RodoState& state, MessageSink& sink, const std::string& fileName,
                         std::int16_t page);
    // Shows the back-fill prices of `fileName` read only, at frame type 0..2
    // (-1 none): -1 when the file is not among the current unit-price files
    // (the window closed at once), else 0.
    static std::int16_t ShowFormUragomeOnly(QWidget* parent, RodoState& state, MessageSink& sink,
                                            const std::string& fileName, std::int16_t frameType);

    // What ShowForm and ShowFormUragomeOnly do before the window shows: the
    // form's load on the file and page (4 and `viewOnly` for the back-fill
    // view), then in view-only mode its first activation. Tests call it and
    // then work the controls.
    void Open(const std::string& fileName, int page, bool viewOnly = false, int frameType = -1);

    std::int16_t Result() const { return result_; }
    bool Saved() const { return saved_; }
    const std::string& FileName() const { return fileName_; }
    // The explanation of the KTB anchors (0 load-distributed, 1 tension type
    // SC); without one the library's DlgKaisetuKTB. Tests hand in their own.
    void setKtbExplanation(std::function<void(QWidget*, int)> show) { ktbExplanation_ = std::move(show); }

private:
    void buildControls();
    void loadFile();
    void fillKindCombo();
    void showPriceFile();
    void clearGrids();
    void prepareKindGrid(std::int16_t kind);
    void showKind(int position);
    void paintKindGrid();
    void paintBackfill();
    void showMachineRows();
    void storeKind();
    void storeMachines();
    bool storeGrids();
    std::uint8_t savePriceFile();
    void showPages(std::int16_t kind);
    void applyViewOnly();
    void commitEdits();

    void cboKind_Click();
    void cboData_Click();
    void OptZabuton_Click(int frameType);
    void CmdSave_Click();
    void CmdReName_Click();

    RodoState& state_;
    MessageSink& sink_;
    AskFileName askFileName_;
    std::function<void(QWidget*, int)> ktbExplanation_;

    // What the window shows.
    std::string fileName_;
    EditorFileState fileState_ = EditorFileState::OpenFailed;
    EditorPriceData data_;
    bool viewOnly_ = false;
    std::int16_t result_ = 0;
    int initialFrameType_ = -1;
    int page_ = 1;
    std::vector<std::int16_t> kindCodes_;
    KindStarts starts_;
    KindGrid shown_;         // the kind (or back-fill) grid as shown
    int shownPosition_ = -1; // its entry in cboKind
    std::array<MachineRow, kMachineRowCount> machines_{};
    bool machinesShown_ = false;
    int frameType_ = 0;
    int visibleRows_ = 20;
    bool loaded_ = false;
    bool ready_ = false;
    bool kindChanging_ = false;
    bool comboGuard_ = false;
    bool saved_ = false;

    QComboBox* cboKind_;
    QComboBox* cboData_;
    QStackedWidget* pages_;
    widgets::SpreadGrid* sprTanka_;
    std::array<QLabel*, 4> lblBikou_{};
    QLabel* lblNote_;
    widgets::FlatButton* TvBtnKTB_;
    widgets::SpreadGrid* sprMachine_;
    QLabel* lblMachineNote_;
    widgets::SpreadGrid* sprZabuton_;
    std::array<QRadioButton*, kBackfillFrameTypes> OptZabuton_{};
    widgets::FlatButton* TvFlatBtn1_;
    QWidget* PicBP_;
    widgets::SpreadGrid* SpdGRBPPrice_;
    EditorSaveBar bar_;
};

} // namespace tarvek::estimate::forms

#pragma once
// "材料情報設定": the material-information editor. The user picks a current
// .t140 file and an anchor product, edits the product's common and
// per-standard values and saves the file under its name or a new one.
//
// The pages are built from the engine's description (MaterialInfoEditor.h),
// which also shows and stores them. The window works on a price data object
// of its own (EditorPriceFile.h): the library's loaded prices are not
// touched, and what the user saved is in the file.

#include "estimate/engine/editors/EditorPriceFile.h"
#include "estimate/engine/editors/MaterialInfoEditor.h"
#include "estimate/forms/EditorWindowKit.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;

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

class frmZaiInfo : public QDialog {
    Q_OBJECT
public:
    // The save-as dialog: the chosen name with its extension, nullopt after
    // its Cancel. Tests hand in their own.
    using AskFileName = std::function<std::optional<std::string>()>;

    frmZaiInfo(QWidget* parent, RodoState& state, MessageSink& sink, AskFileName askFileName = {});

    // Shows the editor modally on `fileName`. True when the user saved.
    static bool ShowForm(QWidget* parent, RodoState& state, MessageSink& sink, const std::string& fileName);

    // The form's load on the file, as ShowForm does before the window
    // shows. Tests call it and then work the controls.
    void Open(const std::string& fileName);

    bool Saved() const { return saved_; }
    const std::string& FileName() const { return fileName_; }

private:
    // The controls of one product section.
    struct SectionControls {
        QLabel* note = nullptr;
        QComboBox* grout = nullptr;
        std::vector<QComboBox*> options;
        widgets::SpreadGrid* common = nullptr;
        widgets::SpreadGrid* each = nullptr;
        widgets::SpreadGrid* extra = nullptr; // the NM mix grid or an RSI injection grid
        MaterialSectionView shown;
    };

    void buildControls();
    QWidget* buildPage(const MaterialPage& page, std::vector<SectionControls>& controls);
    void loadFile();
    void showRecords();
    void showSection(const MaterialSection& section, SectionControls& c);
    MaterialSectionView readSection(const MaterialSection& section, const SectionControls& c) const;
    void clearPages();
    bool storeRecords();
    std::uint8_t saveFile();
    void commitEdits();

    void cboZairyou_Click();
    void cboData_Click();
    void CmdSave_Click();
    void CmdReName_Click();

    RodoState& state_;
    MessageSink& sink_;
    AskFileName askFileName_;

    std::string fileName_;
    EditorFileState fileState_ = EditorFileState::OpenFailed;
    EditorPriceData data_;
    bool loaded_ = false;
    bool saved_ = false;

    QComboBox* cboZairyou_;
    QComboBox* cboData_;
    QStackedWidget* pages_;
    std::vector<std::vector<SectionControls>> sections_; // per page, per section
    EditorSaveBar bar_;
};

} // namespace tarvek::estimate::forms

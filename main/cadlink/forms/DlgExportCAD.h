#pragma once
// The CAD export dialog "CADへ書出し": a live preview of the section drawing
// (its own drawing control) beside the settings, the drawing composed in a
// hidden drawing control that "出力" saves. What each setting does is the
// engine's (CadExportSession); the window shows it and hands on the user's
// actions. CadExportWindow is the export as the automatic-calculation window
// reaches it (section::CadExport).

#include "cad/drawingcontrol/engine/Ct_dr5gen6Ctrl.h"
#include "common/MessageSink.h"
#include "main/cadlink/export/CadExportSession.h"
#include "main/section/engine/SectionPartners.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tarvek::casedata {
struct DesignCase;
}
namespace tarvek::widgets {
class NumberBox;
class SpreadGrid;
} // namespace tarvek::widgets
namespace tarvek::cad {
class Ct_dr5gen6Window;
}

namespace tarvek::cadlink {

// The file the user chose in the save dialog and the index of its kind
// (CadSaveKinds); none when cancelled.
struct CadSaveChoice {
    std::string Path;
    int Kind = 0;
};
using CadSaveAsker = std::function<std::optional<CadSaveChoice>(QWidget* parent)>;

// The save dialog offering .dvx, .dxf and .sfc; the chosen kind's extension
// is added to a bare name, and an existing file is confirmed first.
std::optional<CadSaveChoice> AskCadSaveFile(QWidget* parent);

class DlgExportCAD : public QDialog {
    Q_OBJECT
public:
    // `in`'s Preview is the dialog's own preview control (set here).
    DlgExportCAD(CadExportSessionInput in, CadSaveAsker askSave, QWidget* parent = nullptr);
    ~DlgExportCAD() override;

    CadExportSession& Session() { return *session_; }
    cad::Ct_dr5gen6Window& Preview() { return *preview_; }
    widgets::SpreadGrid& LayerList() { return *layers_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillControls();
    void showLayerChecks();
    void showSoilNote();
    void layerClicked(int col, int row);
    void allLayers(bool on);
    void autoDatumClicked();
    void save();

    std::unique_ptr<cad::Ct_dr5gen6Window> previewOwner_;
    cad::Ct_dr5gen6Window* preview_ = nullptr;
    std::unique_ptr<CadExportSession> session_;
    CadSaveAsker askSave_;
    bool loading_ = true;
    bool opened_ = false;

    QLineEdit* title_ = nullptr;
    QComboBox* paper_ = nullptr;
    QComboBox* scale_ = nullptr;
    widgets::SpreadGrid* layers_ = nullptr;
    QPushButton* allOn_ = nullptr;
    QPushButton* allOff_ = nullptr;
    QLabel* soilNote_ = nullptr;
    QCheckBox* autoDatum_ = nullptr;
    widgets::NumberBox* datum_ = nullptr;
    QRadioButton* tableLeft_ = nullptr;
    QRadioButton* tableRight_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* close_ = nullptr;
};

// The CAD export of the automatic-calculation window: its section, its flag
// and Pr from the case, the drawing in a hidden drawing control of its own,
// the temporary drawing in the program's private temporary folder.
class CadExportWindow : public section::CadExport {
public:
    // designCase (and messages, when given) must outlive this; messages
    // null: boxes over the dialog. parent may be null.
    CadExportWindow(casedata::DesignCase& designCase, MessageSink* messages, std::filesystem::path temporaryFolder,
                    QWidget* parent, CadSaveAsker askSave = AskCadSaveFile);
    ~CadExportWindow() override;

    void Show(section::ShownResultDrawing& shown) override;
    // For a test: what is done with the dialog once it is made, in place of
    // showing it modally (exec).
    void SetRunDialog(std::function<void(DlgExportCAD&)> run) { run_ = std::move(run); }
    void SetSaveAsker(CadSaveAsker askSave) { askSave_ = std::move(askSave); }
    // Where the boxes of the openings from now on go (null: over the dialog).
    void SetMessages(MessageSink* messages) { messages_ = messages; }
    cad::Ct_dr5gen6Ctrl& Target() { return target_; }
    // What each opening's DWG saves convert with (the DWG converter the
    // CAD program's setting names); none: the search path's converter, in
    // the private temporary folder.
    void SetDwgExchangeSource(std::function<cad::DwgExchange()> source) { dwgExchange_ = std::move(source); }

private:
    // Boxes over the dialog while it is open.
    class DialogMessages : public MessageSink {
    public:
        QWidget* Over = nullptr;
        MessageAnswer show(const Message& message) override;
    };

    casedata::DesignCase& case_;
    MessageSink* messages_;
    DialogMessages dialogMessages_;
    std::filesystem::path temporaryFolder_;
    QWidget* parent_;
    CadSaveAsker askSave_;
    cad::Ct_dr5gen6Ctrl target_;
    std::function<void(DlgExportCAD&)> run_;
    std::function<cad::DwgExchange()> dwgExchange_;
};

} // namespace tarvek::cadlink

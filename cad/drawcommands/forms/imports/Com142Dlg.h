#pragma once
// "基盤地図情報（GetXML) 読込み設定": the GML import's settings window. It
// paints the engine's Com142Dialog (the edited copy of the kept settings)
// and forwards the user's choices to it; the rules (the lines, the folder
// search, the OK check) are the engine's.

#include "cad/drawcommands/engine/imports/Com142.h"

#include "common/MessageSink.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace tarvek::forms {
class EntryChecks;
}

namespace tarvek::cad::draw {

class CCom142Dlg : public QDialog {
public:
    // The file and folder windows; a test puts its own in their place.
    // Files: the chosen full paths (none: cancelled). Folder: given the
    // folder to start at, the chosen one (empty: cancelled).
    using FilePicker = std::function<QStringList(QWidget* parent)>;
    using FolderPicker = std::function<QString(QWidget* parent, const QString& start)>;

    // `dialog` must outlive the window; `messages` shows the OK check's box.
    CCom142Dlg(Com142Dialog& dialog, MessageSink& messages, QWidget* parent = nullptr);

    void SetFilePicker(FilePicker picker) { pickFiles_ = std::move(picker); }
    void SetFolderPicker(FolderPicker picker) { pickFolder_ = std::move(picker); }

    QPushButton* FilesButton() const noexcept { return files_; }
    QPushButton* FolderButton() const noexcept { return folder_; }
    QComboBox* ZoneBox() const noexcept { return zone_; }
    QComboBox* ScaleBox() const noexcept { return scale_; }
    QLabel* InformationLine() const noexcept { return information_; }
    QLabel* DescriptionLine() const noexcept { return description_; }

    // OK: one message for what is missing, and the window stays; else it
    // closes with the edited values in the dialog.
    void accept() override;

private:
    void ChooseFiles();
    void ChooseFolder();
    void Refresh();

    Com142Dialog& dialog_;
    MessageSink& messages_;
    forms::EntryChecks* checks_;
    FilePicker pickFiles_;
    FolderPicker pickFolder_;
    QPushButton* files_;
    QPushButton* folder_;
    QLabel* information_;
    QComboBox* scale_;
    QComboBox* zone_;
    QLabel* description_;
};

} // namespace tarvek::cad::draw

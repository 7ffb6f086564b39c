#pragma once
// The windows a command opens through the host, besides the value input:
// the progress window of long list operations and the parts-file dialog with
// its preview; and the link setting of the 設定 menu.

#include "platform/cadcmd/HostView.h"
#include "platform/cadcmd/LoadPart.h"
#include "platform/cadcore/ProgressDlg.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressDialog;

namespace tarvek::cad {

// A Qt progress dialog; cancel is remembered from the first press on.
class QtProgressDlg : public CProgressDlg {
public:
    explicit QtProgressDlg(QWidget* parent);
    ~QtProgressDlg() override;
    int Create() override;
    void SetRange(int lower, int upper) override;
    void SetStep(int step) override;
    void SetPos(int pos) override;
    void SetStatus(const std::string& status) override;
    int CheckCancelButton() override;

    QProgressDialog& Dialog() noexcept { return *dialog_; }

private:
    std::unique_ptr<QProgressDialog> dialog_;
    int step_ = 1;
    bool cancelled_ = false;
};

// The preview of one part: its entities fitted into the widget.
class PartPreview : public QWidget {
    Q_OBJECT
public:
    explicit PartPreview(QWidget* parent = nullptr);
    // Shows the part, or the message when it could not be read.
    void SetPart(PartsData part, const CLTypeArray* lineTypes);
    void SetMessage(const QString& message);
    const QString& Message() const noexcept { return message_; }
    bool HasPart() const noexcept { return part_.strokes != nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PartsData part_;
    const CLTypeArray* lineTypes_ = nullptr;
    QString message_;
};

// The parts-file dialog over a chooser: the files of its folder, a preview
// of the selected one (read through the host's parts reader) and the
// magnification.
class LoadPartDialog : public QDialog {
    Q_OBJECT
public:
    LoadPartDialog(CLoadPart& chooser, HostView& host, QWidget* parent = nullptr);

    QListWidget* FileList() const noexcept { return files_; }
    PartPreview* Preview() const noexcept { return preview_; }
    QDoubleSpinBox* ScaleBox() const noexcept { return scale_; }
    // CLoadPart::kOk when confirmed with a file selected, else kCancel.
    int Result() const;

    void accept() override;

private:
    void Select(int row);
    void ListFiles();

    CLoadPart& chooser_;
    HostView& host_;
    QListWidget* files_;
    PartPreview* preview_;
    QDoubleSpinBox* scale_;
    QLabel* folder_;
};

// A setting that names an outside program by its full path: a line to
// type it in and a button to browse for it.
class ProgramPathDialog : public QDialog {
    Q_OBJECT
public:
    struct Texts {
        QString title;
        // Above the line.
        QString label;
        // The file dialog's caption.
        QString browse;
        // The refusal of a path that names no program that runs.
        QString notThere;
        // Below the line; none when empty.
        QString note;
    };
    // `tell` shows a refusal (the main window's message box).
    ProgramPathDialog(const Texts& texts, const QString& path, std::function<void(const QString&)> tell,
                      QWidget* parent = nullptr);
    QString Path() const;
    QLineEdit* PathEdit() const noexcept { return path_; }

    // OK keeps the dialog open, with the refusal, unless the path is empty
    // (no program named) or names a program that runs: a setting that
    // cannot start its program is said now, not when it is first used.
    void accept() override;

private:
    QLineEdit* path_;
    QString notThere_;
    std::function<void(const QString&)> tell_;
};

// "TARVEKプログラムのリンク設定": the path of TARVEK14's program.
class LinkSettingDialog : public ProgramPathDialog {
public:
    LinkSettingDialog(const QString& path, std::function<void(const QString&)> tell, QWidget* parent = nullptr);
};

// "DWG変換プログラムの設定": the path of the DWG converter the user installed
// (the ODA File Converter, or LibreDWG's dwg2dxf or dxf2dwg); empty: the one
// found on the search path.
class DwgConverterSettingDialog : public ProgramPathDialog {
public:
    DwgConverterSettingDialog(const QString& path, std::function<void(const QString&)> tell, QWidget* parent = nullptr);
};

} // namespace tarvek::cad

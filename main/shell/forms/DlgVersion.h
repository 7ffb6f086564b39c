#pragma once
// The version window ("バージョン情報"): the program's version, a line on
// the program, the notice on the use of its results, and the Readme. Enter
// presses "Readme表示"; Esc, "OK" or the close box close it.

#include <QDialog>

namespace tarvek {
class AppPaths;
}

class QLabel;
class QPushButton;

namespace tarvek::shell {

class DlgVersion : public QDialog {
    Q_OBJECT
public:
    DlgVersion(const AppPaths& paths, QWidget* parent = nullptr);

    static void Show(const AppPaths& paths, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    const AppPaths& paths_;
    QPushButton* CmdReadme_;
};

// The Readme of the program: its factory copy, beside the other shipped
// data. Opened with the desktop's program; a failure shows nothing.
bool OpenReadme(const AppPaths& paths);

} // namespace tarvek::shell

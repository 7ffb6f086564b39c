#pragma once
// "一括統合": which differences keep types of one anchor length apart when
// all mergeable types are merged at once. It edits the settings record only
// on its OK.

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace tarvek::cad::slope {

class CAncSettei;

class CCom120_TogoDlg : public QDialog {
    Q_OBJECT
public:
    explicit CCom120_TogoDlg(CAncSettei& settings, QWidget* parent = nullptr);
    ~CCom120_TogoDlg() override;

    void accept() override;

    // The controls, for the program's tests.
    QCheckBox* ThicknessBox() const { return hanAtusa_; }
    QCheckBox* SoilBox() const { return soil_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    CAncSettei& settings_;
    QCheckBox* hanAtusa_ = nullptr;
    QCheckBox* soil_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace tarvek::cad::slope

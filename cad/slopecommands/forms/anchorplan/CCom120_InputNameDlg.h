#pragma once
// "アンカータイプ呼び名の一括入力": how all type names are made (from the total
// length or the anchor length, the text after "m", branch numbers on equal
// names). It edits the settings record only on its OK.

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tarvek::cad::slope {

class CAncSettei;
class CT_Edit;

class CCom120_InputNameDlg : public QDialog {
    Q_OBJECT
public:
    explicit CCom120_InputNameDlg(CAncSettei& settings, QWidget* parent = nullptr);
    ~CCom120_InputNameDlg() override;

    void accept() override;

    // The controls, for the program's tests.
    QRadioButton* ZentyouButton() const { return zentyou_; }
    QRadioButton* AncLenButton() const { return ancLen_; }
    QLabel* BasisLabel() const { return basis_; }
    CT_Edit* SuffixField() const { return suffix_; }
    QCheckBox* BranchBox() const { return eda_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    void showBasis();

    CAncSettei& settings_;
    QRadioButton* zentyou_ = nullptr;
    QRadioButton* ancLen_ = nullptr;
    QLabel* basis_ = nullptr;
    CT_Edit* suffix_ = nullptr;
    QCheckBox* eda_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace tarvek::cad::slope

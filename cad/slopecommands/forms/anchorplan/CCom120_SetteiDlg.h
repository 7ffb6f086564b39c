#pragma once
// "出力項目の設定": the check boxes of the items one drawn table carries, in
// their group boxes inside the table's frame. One window for both tables;
// the table of entries (OutputItems) says which. The boxes show a working
// copy of the settings, which only OK stores.

#include "cad/slopecommands/engine/anchorplan/OutputItems.h"

#include <QDialog>

#include <map>
#include <memory>

class QCheckBox;
class QPushButton;

namespace tarvek::cad::slope {

class CAncSettei;

class CCom120_SetteiDlg : public QDialog {
    Q_OBJECT
public:
    explicit CCom120_SetteiDlg(OutputItemsKind kind, QWidget* parent = nullptr);
    ~CCom120_SetteiDlg() override;

    // The settings the dialog edits (they outlive it); the boxes show a
    // copy of them.
    void SetSettei(CAncSettei& settings);

    // The controls, for the program's tests. CheckBox: nullptr for an
    // entry the table does not have.
    QCheckBox* CheckBox(int entry) const;
    QPushButton* DefaultButton() const { return default_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

    // OK: the boxes into the copy and the copy into the settings.
    void accept() override;

private:
    void LoadSettei();
    void EnableSoil();
    void OnToggled(int entry, bool on);

    const OutputItemsTable& table_;
    std::unique_ptr<OutputItemsEdit> edit_;
    std::map<int, QCheckBox*> boxes_;
    QPushButton* default_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool loading_ = false;
};

} // namespace tarvek::cad::slope

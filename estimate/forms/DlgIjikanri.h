#pragma once
// "維持管理コストの設定": the maintenance settings of the estimate conditions
// (quantity method, execution rate or anchors per construction extent,
// executions and the wedge-nut rates of the lift-off test and of the
// re-tensioning; the construction extent; the tensioning jig of the lift-off
// test). The dialog edits a copy of the conditions; the rules of its defaults,
// locks and checks are the engine's (IjikanriSettings.h).
//
// The three help dialogs behind its "解説" buttons share one shape: fixed
// lines in a bordered box above "閉じる".

#include "estimate/engine/CondRecords.h"

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;

namespace tarvek {
class MessageSink;
}

namespace tarvek::widgets {
class FlatButton;
class NumberBox;
class SpreadGrid;
class TextBox;
} // namespace tarvek::widgets

namespace tarvek::estimate::forms {

class DlgIjikanri : public QDialog {
    Q_OBJECT
public:
    DlgIjikanri(QWidget* parent, const typCOND_CHOICE& choice, MessageSink& sink);

    // Shows the dialog modally on a copy of `choicedata`: -1 after a valid OK,
    // which alone copies the edited settings back; 0 after キャンセル or the
    // close box, which leave `choicedata` as it was.
    static std::int16_t ShowForm(typCOND_CHOICE& choicedata, QWidget* parent, MessageSink& sink);

    // -1 after a valid OK, else 0; the working copy.
    std::int16_t Result() const { return result_; }
    const typCOND_CHOICE& Working() const { return working_; }

    // Shows the working record; enables the jig inputs; locks the cells the
    // methods do not use.
    void ShowMaintenanceRecord();
    void EnableJiguControls(bool enabled);
    void SetCalcTypeLocks();

private:
    void buildGrid();
    void readInputs();
    void OKButton_Click();
    void cmdDefault_Click();
    void onListChosen(int col, int row);
    void onCellChanged(int col, int row);
    void onGridKey(int key);

    MessageSink& sink_;
    typCOND_CHOICE working_;
    std::int16_t result_ = 0;
    widgets::SpreadGrid* grid_ = nullptr;
    QCheckBox* chkZairyou_ = nullptr;
    QLabel* lblName_ = nullptr;
    QLabel* lblTanka_ = nullptr;
    QLabel* lblTankaUnit_ = nullptr;
    widgets::TextBox* txtName_ = nullptr;
    widgets::NumberBox* numTanka_ = nullptr;
    QGroupBox* frameHeadType_ = nullptr;
    QCheckBox* chkHeadType_[3] = {};
};

// The help dialogs: "維持管理工の数量計算について", "維持管理工の歩掛について",
// "緊張治具の計上について".
enum class IjikanriHelp { Suuryo, Bugakari, Kintyoujigu };

class DlgIjikanriHelp : public QDialog {
    Q_OBJECT
public:
    DlgIjikanriHelp(QWidget* parent, IjikanriHelp which);
    static void ShowForm(QWidget* parent, IjikanriHelp which);
};

} // namespace tarvek::estimate::forms

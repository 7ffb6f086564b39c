#pragma once
// What the reaction-body calculation dialogs share: the button row under
// them, the design anchor force rows (Td and the corrected Td', the latter
// shown only when the force is corrected), and for the dialogs that keep one
// record the storing around the result window.

#include "reaction/engine/HanRecords.h"

#include <QDialog>

#include <functional>

class QBoxLayout;
class QPushButton;

namespace tarvek::widgets {
class NumberBox;
}

namespace tarvek::reaction {
class clsHanryoku;
class HanryokuWindows;
} // namespace tarvek::reaction

namespace tarvek::reaction::forms {

struct CalcButtons {
    QPushButton* toSettings = nullptr;
    QPushButton* calc = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

// The row at the foot of a calculation dialog: the way to the settings on
// the left, "計算", "OK" and "キャンセル" on the right. Every button but the
// cancel one commits the edit in progress before its click runs; cancel
// rejects the dialog.
CalcButtons AddCalcButtons(QDialog& dialog, QBoxLayout& top, const QString& settingsCaption,
                           const std::function<void()>& calc, const std::function<void(bool toSettings)>& leave);

struct TdRows {
    widgets::NumberBox* td = nullptr;
    widgets::NumberBox* tdDash = nullptr;
    QWidget* fraHosei = nullptr; // the Td' row
};

// The Td row and the Td' row below it, in rows; makeBox builds each box
// (dash false for Td) on the parent given.
TdRows AddTdRows(QWidget* frame, QBoxLayout& rows, const QString& tdCaption, const QString& dashCaption,
                 const std::function<widgets::NumberBox*(QWidget* parent, bool dash)>& makeBox);

// A calculation dialog over one record (the second record stays as the
// library holds it).
class CalcDialogBase : public QDialog {
    Q_OBJECT
public:
    const typHanInf& Record() const { return rec_; }

protected:
    CalcDialogBase(clsHanryoku& lib, HanryokuWindows& windows, const QString& objectName, QWidget* parent);

    void addButtons(QBoxLayout& top, const QString& settingsCaption);
    virtual void cmdCalc_Click() = 0;
    // Stores the record, runs showResult and stores it once more: what the
    // result window wrote into the current record is replaced by the
    // dialog's copy.
    void storeAroundResult(const std::function<void()>& showResult);
    void leave(bool toSettings);

    clsHanryoku& lib_;
    HanryokuWindows& windows_;
    typHanInf rec_;
};

} // namespace tarvek::reaction::forms

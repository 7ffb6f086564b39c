#pragma once
// The box-out pipe table (Hakonuki.dat): in its edit mode the table is kept
// and saved; in its reference mode it is read only and hands back the outer
// diameter of a chosen pipe, or a typed value, as the box-out diameter D1.

#include "platform/sheets/Sheet.h"

#include <QDialog>

#include <filesystem>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tarvek {
class MessageSink;
}

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::reaction::forms {

class frmHakonuki : public QDialog {
    Q_OBJECT
public:
    // isChange true opens the edit mode, false the reference mode. True only
    // when the user confirmed a diameter in the reference mode; D1 is then
    // the chosen diameter in mm.
    static bool ShowForm(QWidget* parent, const std::filesystem::path& dataFolder, MessageSink& sink, float& D1,
                         bool isChange);

    frmHakonuki(const std::filesystem::path& dataFolder, MessageSink& sink, bool isChange, QWidget* parent = nullptr);

    bool Confirmed() const { return confirmed_; }
    float Diameter() const { return diameter_; }

private:
    void CmbType_Click(int index);
    // The grid's cursor moved to `row`: that row's outer diameter is offered.
    void offerRow(int row);
    void OKButton_Click();

    std::filesystem::path dataFolder_;
    MessageSink& sink_;
    bool isChange_;
    sheets::Sheet table_;
    bool confirmed_ = false;
    float diameter_ = 0.0f;

    QComboBox* type_ = nullptr;
    widgets::SpreadGrid* grid_ = nullptr;
    QWidget* frameText_ = nullptr;
    QLineEdit* d1_ = nullptr;
};

} // namespace tarvek::reaction::forms

#pragma once
// The sort dialog of the result table: calculation order (grouped by
// inclination) or sort-key order (grouped by anchor method). Its OK applies
// the choice to the library's ResultSortMode and refills the result table
// when the order changed; Cancel changes nothing.

#include <QDialog>

#include <cstdint>

class QRadioButton;
class QPushButton;

namespace tarvek::anchor {
class clsAnchor;
}

namespace tarvek::anchor::forms {

class cdlgSort : public QDialog {
    Q_OBJECT
public:
    cdlgSort(QWidget* parent, clsAnchor& lib);

    // Shows the dialog modally; -1 after OK, 0 after Cancel.
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib);

    QRadioButton* option(int index) const { return optType_[index]; }

public slots:
    void OKButton_Click();

private:
    clsAnchor& lib_;
    QRadioButton* optType_[2];
};

} // namespace tarvek::anchor::forms

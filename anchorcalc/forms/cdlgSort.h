#pragma once
// The sort dialog of the result table: calculation order (grouped by
// inclination) or sort-key order (grouped by anchor method). Its OK hands
// the choice to the session (ResultSession::ApplySort), which refills the
// result table when the order changed; Cancel changes nothing.

#include <QDialog>

#include <cstdint>

class QRadioButton;
class QPushButton;

namespace tarvek::anchor {
class ResultSession;
}

namespace tarvek::anchor::forms {

class cdlgSort : public QDialog {
    Q_OBJECT
public:
    cdlgSort(QWidget* parent, ResultSession& session);

    // Shows the dialog modally; -1 after OK, 0 after Cancel.
    static std::int16_t ShowForm(QWidget* parent, ResultSession& session);

    QRadioButton* option(int index) const { return optType_[index]; }

public slots:
    void OKButton_Click();

private:
    ResultSession& session_;
    QRadioButton* optType_[2];
};

} // namespace tarvek::anchor::forms

#pragma once
// The anchor-force hand-over dialog: shows the values of the checked result
// row that go on to the reaction-body calculation (landslide case) or the
// steel-wale calculation (retaining wall), and on "代入" hands them over
// (ResultSession::ConfirmHandOver). A hand-over that fails is reported and the
// dialog then ends as cancelled.

#include <QDialog>

#include <array>
#include <cstdint>

class QLabel;

namespace tarvek::anchor {
class ResultSession;
}

namespace tarvek::anchor::forms {

class cdlgOppCal : public QDialog {
    Q_OBJECT
public:
    cdlgOppCal(QWidget* parent, ResultSession& session);

    // Shows the dialog modally for the row of PosCheckNo: -1 when the
    // values were handed over with "代入", 0 otherwise (cancelled, or the
    // row could not be shown or handed over; the failure has been shown).
    static std::int16_t ShowForm(QWidget* parent, ResultSession& session);

    // Fills caption, explanation and values; false (after showing why) when
    // the chosen row cannot be read.
    bool ShowConditions();
    std::int16_t result() const { return result_; }

public slots:
    void OKButton_Click();

private:
    ResultSession& session_;
    std::int16_t result_ = 0;
    QLabel* lblSetumei_;
    std::array<QLabel*, 4> label2_{};
    std::array<QLabel*, 5> lblData_{};
    std::array<QLabel*, 4> lblUnit_{};
    QLabel* label3_;
    QLabel* label4_;
};

} // namespace tarvek::anchor::forms

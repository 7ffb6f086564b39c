#pragma once
// The free-length and report dialog: the last step before the design report
// of the chosen result row is output. It shows the row's key values, lets
// the user specify the anchor body length La and enter a free length Lf per
// construction row (showing L = La + Lf), checks both against the criteria,
// lets the user choose the reports and hands all of it to the report code
// (the report settings of the library state) before the output starts.
//
// It only reads the result rows; nothing it does changes them. Every check
// and the hand-over to the reports are operations of the session.

#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tarvek::widgets {
class FlatButton;
class SpreadGrid;
class TextBox;
} // namespace tarvek::widgets

namespace tarvek::anchor {
class ResultSession;
}

namespace tarvek::anchor::forms {

class cdlgLength : public QDialog {
    Q_OBJECT
public:
    // printFlag 1: output to a document, else through the printed report
    // (DialogMode 0 preview, otherwise printing). openFrmType 1: the free
    // lengths handed over (FreeLengths) fill the table.
    cdlgLength(QWidget* parent, ResultSession& session, std::int16_t printFlag, std::int16_t openFrmType);

    // Loads the dialog afresh and shows it modally. -1 when the output was
    // started, 0 when the dialog was closed without output or could not
    // show the chosen row (the failure has been shown).
    static std::int16_t ShowForm(QWidget* parent, ResultSession& session, std::int16_t printFlag,
                                 std::int16_t openFrmType);

    // The load: fills the values of the chosen row. False (after showing
    // why) when the row cannot be read.
    bool FormLoad();

    widgets::SpreadGrid* grid() const { return vaSpread1_; }
    widgets::TextBox* laField() const { return imTxtLa_; }

public slots:
    void OKButton_Click();
    // The check of an La the user typed; false when the entry was refused.
    // Runs once per entry: an entry already checked is not checked again.
    bool imTxtLa_Validate();
    // A free length typed into the table.
    void vaSpread1_Change(int col, int row);

private:
    // What leaving the La field does: nothing when the user is cancelling.
    bool laLeft();
    void fill();
    void recompute();
    void specifyLa(bool on);
    void enterFreeLengths(bool on);
    void colourFreeLength(int row);
    float laInUse() const;
    void showComment();

    ResultSession& session_;
    std::int16_t printFlag_;
    std::int16_t openFrmType_;
    float calcLa_ = 0.0f;
    bool unitType_ = false;
    std::int16_t bodies_ = 0;
    bool laEdited_ = false;
    std::int16_t result_ = 0;

    std::array<QLabel*, 5> label1_{};
    std::array<QLabel*, 5> lblValue_{};
    std::array<QLabel*, 5> lblUnit_{};
    std::array<QCheckBox*, 2> chkOut_{};
    QGroupBox* fraLa_;
    QLabel* lblLa_;
    widgets::TextBox* imTxtLa_;
    QLabel* lblUnitLa_;
    QLabel* lblLab_;
    QGroupBox* fralf_;
    widgets::SpreadGrid* vaSpread1_;
    QCheckBox* checkAncReport_;
    QCheckBox* checkCalcReport_;
    widgets::FlatButton* tvFlatBtn_;
    QFrame* frameButton_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
};

} // namespace tarvek::anchor::forms

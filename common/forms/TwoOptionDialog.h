#pragma once
// A detail setting that is one choice between two options in a frame, with
// OK and Cancel. Edits a copy; OK hands the chosen option (0 or 1) back.

#include <QDialog>
#include <QString>

#include <cstdint>

class QButtonGroup;

namespace tarvek::forms {

class TwoOptionDialog : public QDialog {
    Q_OBJECT
public:
    struct Layout {
        QString title;
        QString frameCaption;
        QString frameName;  // object name of the frame
        QString optionName; // object names of the options: optionName_0, optionName_1
        QString options[2];
    };

    TwoOptionDialog(QWidget* parent, const Layout& layout);

    // The option shown: 1 chooses the second, anything else the first.
    void setChoice(std::int16_t choice);
    std::int16_t choice() const { return choice_; }
    // -1 after OK, else 0.
    std::int16_t okFlag() const { return ok_; }

    // Shows the dialog modally on `value`; -1 after OK, which writes the
    // chosen option back; 0 otherwise, `value` unchanged.
    std::int16_t showOn(std::int16_t& value);

private:
    void OKButton_Click();

    QButtonGroup* options_;
    std::int16_t choice_ = 0;
    std::int16_t ok_ = 0;
};

} // namespace tarvek::forms

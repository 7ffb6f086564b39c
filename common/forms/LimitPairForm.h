#pragma once
// The shape of a dialog that edits lower and upper limits: rows of a lower
// and an upper entry box, each box checked when it is left and again before
// OK if its entry was not accepted yet, the lower <= upper check of every
// pair on OK (pairs in order; a later pair is reported only when the
// earlier ones are right), and the save. Cancel and closing the window
// always cancel. The library's dialog supplies the boxes (its own entry
// widget, whose leave hook calls checks().leave), the check of one box with
// its messages, where a message box goes, and the save.

#include <QDialog>
#include <QString>

#include <cstdint>
#include <vector>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace tarvek::forms {

class EntryChecks;

class LimitPairForm : public QDialog {
public:
    // -1 after a saved OK, else 0.
    std::int16_t okFlag() const { return okFlag_; }

protected:
    explicit LimitPairForm(QWidget* parent);

    // A pair of boxes (objectNames imTxtMin / imTxtMax, with "_<index>"
    // when `indexed`); crossMessage is the whole lower > upper message.
    // Returns the pair's index.
    int addPair(bool indexed, const QString& crossMessage);
    QLineEdit* minBox(int pair) const;
    QLineEdit* maxBox(int pair) const;

    // A row: lead text, the lower box, the text between, the upper box,
    // the trailing text.
    QHBoxLayout* addPairRow(int pair, const QString& lead, const QString& between, const QString& trail);
    // A line of text (objectName optional).
    QLabel* addText(const QString& text, const QString& objectName = {});
    // The layout the rows go into, top to bottom.
    QVBoxLayout& rows() { return *rows_; }
    // OK and キャンセル at the bottom; the window becomes resizable and
    // remembers its size under `sizeKey`.
    void finish(const QString& sizeKey);

    EntryChecks& checks() { return *checks_; }

    // The library's entry box.
    virtual QLineEdit* makeBox() = 0;
    // Checks box `side` (0 lower, 1 upper) of a pair, shows its message and
    // rewrites the box; true when accepted.
    virtual bool checkBox(int pair, int side) = 0;
    // The accepted value of a box.
    virtual float value(int pair, int side) const = 0;
    // Shows a message box of the dialog (the lower > upper message).
    virtual void showMessage(const QString& text) = 0;
    // Saves the accepted values; false after the save's own message.
    virtual bool saveWorking() = 0;

private:
    void onOk();

    struct Pair {
        QLineEdit* boxes[2];
        QString crossMessage;
    };
    std::vector<Pair> pairs_;
    QVBoxLayout* rows_;
    EntryChecks* checks_;
    std::int16_t okFlag_ = 0;
};

} // namespace tarvek::forms

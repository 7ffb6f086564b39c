#pragma once
// What the limit dialogs cdlgM1, cdlgM3 and cdlgM4 share: pairs of lower
// and upper limit boxes with one decimal, each box checked on leaving
// against the dialog's range (a blank box is refused by name: a limit is
// never saved as an unnoticed 0), the lower <= upper check of every pair on
// OK, and the save through the library, which writes the file and takes the
// limits in one step. A failed save keeps the dialog open with the user's
// entries. Cancel and closing the window always cancel.

#include "anchorcalc/engine/clsAnchor.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QLabel;

namespace tarvek::widgets {
class TextBox;
} // namespace tarvek::widgets

namespace tarvek::forms {
class EntryChecks;
} // namespace tarvek::forms

namespace tarvek::anchor::forms {

class LimitPairDialog : public QDialog {
    Q_OBJECT
public:
    std::int16_t okFlag() const { return okFlag_; }

protected:
    // Which stored values a box shows: every value from 0 up, or every
    // value but 0.
    enum class Shown { NotNegative, NotZero };

    LimitPairDialog(QWidget* parent, clsAnchor& lib, float minimum, float maximum, Shown shown);

    struct Pair {
        std::string lowerName; // item names of the boxes' messages
        std::string upperName;
        std::string errorMessage; // first line of the lower > upper message
    };
    // Adds a pair of boxes (objectNames imTxtMin / imTxtMax, with "_<index>"
    // when `indexed`) showing the stored values; the subclass places them.
    void addPair(const Pair& pair, float lower, float upper, bool indexed);
    widgets::TextBox* minBox(int i) const { return boxes_.at(static_cast<std::size_t>(i))[0]; }
    widgets::TextBox* maxBox(int i) const { return boxes_.at(static_cast<std::size_t>(i))[1]; }
    // The working values of pair i as the boxes left them.
    float lower(int i) const { return values_.at(static_cast<std::size_t>(i))[0]; }
    float upper(int i) const { return values_.at(static_cast<std::size_t>(i))[1]; }

    // lblBunken_0 "参考文献：" + title, lblBunken_1 the edition.
    void addReference(const std::array<std::string, 2>& ref, int leftTwips, int topTwips);
    // A fixed text at a position in twips.
    QLabel* addText(const QString& text, int leftTwips, int topTwips);
    // OK and キャンセル at a position in twips.
    void addButtons(int leftTwips, int topTwips);

    // Saves the working values as the library's current limits (file and
    // table in one step); false after the store's message.
    virtual bool saveWorking() = 0;

    clsAnchor& lib_;

private:
    bool checkBox(int pair, int side);
    void onOk();

    float minimum_;
    float maximum_;
    Shown shown_;
    std::vector<Pair> pairs_;
    std::vector<std::array<widgets::TextBox*, 2>> boxes_;
    std::vector<std::array<float, 2>> values_;
    tarvek::forms::EntryChecks* checks_;
    std::int16_t okFlag_ = 0;
};

} // namespace tarvek::anchor::forms

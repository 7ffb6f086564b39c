#pragma once
// The anchor library's limit dialogs cdlgM1, cdlgM3 and cdlgM4 on the
// shared lower/upper shape (common/forms/LimitPairForm.h): limit boxes with
// one decimal, each checked against the dialog's range with the library's
// input check (a blank box is refused by name: a limit is never saved as an
// unnoticed 0), and the save through the library, which writes the file and
// takes the limits in one step.

#include "anchorcalc/engine/clsAnchor.h"
#include "common/forms/LimitPairForm.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvek::anchor::forms {

class LimitPairDialog : public tarvek::forms::LimitPairForm {
    Q_OBJECT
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
    // Adds a pair of boxes showing the stored values.
    int addLimitPair(const Pair& pair, float lower, float upper, bool indexed);
    // The working values of pair i as the boxes left them.
    float lower(int i) const { return values_.at(static_cast<std::size_t>(i))[0]; }
    float upper(int i) const { return values_.at(static_cast<std::size_t>(i))[1]; }

    // lblBunken_0 "参考文献：" + title, lblBunken_1 the edition.
    void addReference(const std::array<std::string, 2>& ref);

    clsAnchor& lib_;

private:
    QLineEdit* makeBox() override;
    bool checkBox(int pair, int side) override;
    float value(int pair, int side) const override;
    void showMessage(const QString& text) override;

    float minimum_;
    float maximum_;
    Shown shown_;
    std::vector<Pair> pairs_;
    std::vector<std::array<float, 2>> values_;
};

} // namespace tarvek::anchor::forms

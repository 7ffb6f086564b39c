#pragma once
// "丸めの設定": the decimals, the rounding and the text line type (colour)
// of the two rows of a frame-length text, one tab each (" 枠長 " the first
// row, "（ 枠長 ）" the bracketed one). Each tab keeps its own values while
// the user switches; OK hands all six back, cancel none. The crib-frame
// quantity commands open it too.

#include <QDialog>

#include <array>

class QButtonGroup;
class QRadioButton;
class QPushButton;
class QSpinBox;
class QTabBar;

namespace tarvek::cad {
class CLTypeArray;
class CLTypeComboBox;
} // namespace tarvek::cad

namespace tarvek::cad::slope {

class CCom103_Dlg2 : public QDialog {
    Q_OBJECT
public:
    explicit CCom103_Dlg2(QWidget* parent = nullptr);
    ~CCom103_Dlg2() override;

    // The host's line-type table the colour box lists (not owned; null: the
    // box stays empty). Before SetLabelStyles.
    void SetLineTypeTable(const CLTypeArray* table);
    // Decimals, rounding (0 up, 1 half up, 2 down) and line type of each row.
    void SetLabelStyles(int decimals1, int decimals2, int rounding1, int rounding2, int lineType1, int lineType2);
    // After OK: the six values in the same order.
    void GetLabelStyles(int* decimals1, int* decimals2, int* rounding1, int* rounding2, int* lineType1,
                        int* lineType2) const;

    void accept() override;

    QTabBar* Tabs() const { return tabs_; }
    QSpinBox* DecimalsField() const { return decimals_; }
    QRadioButton* RoundingButton(int method) const { return rounding_[static_cast<std::size_t>(method)]; }
    CLTypeComboBox* LineTypeBox() const { return lineTypes_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    void TakeShown();
    void Show();
    void TabChanged(int tab);

    std::array<int, 2> decimals{};
    std::array<int, 2> rounding{};
    // Box rows (line type + 1).
    std::array<int, 2> boxIndex{2, 2};
    int currentTab_ = 0;
    const CLTypeArray* table_ = nullptr;

    QTabBar* tabs_ = nullptr;
    QSpinBox* decimals_ = nullptr;
    std::array<QRadioButton*, 3> rounding_{};
    QButtonGroup* roundingGroup_ = nullptr;
    CLTypeComboBox* lineTypes_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace tarvek::cad::slope

#pragma once
// "枠長の表示": the fifteen text settings of the frame-length balloons and
// the label generator, opened each time the command is chosen. The grid
// "付け出し文字の表記方法" has a row per label order (番号順, ABC順, いろは順):
// a click in column 1 makes that order the one in force ("●"), column 2
// holds where it starts (typed), a click in column 3 switches the order's
// option (小文字 / 大文字, カタカナ / ひらがな). "丸め・色" opens
// "丸めの設定" for the decimals, rounding and colours of the two rows.
//
// OK keeps the settings only with the distance within 0 to 10 and a text
// height and width above 0; otherwise the dialog stays open.

#include "cad/slopecommands/engine/cribframe/Com103.h"

#include "platform/cadhost/forms/CadFontList.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::cad {
class CLTypeArray;
}

namespace tarvek::cad::slope {

class CCom103_Dlg2;
class CT_Edit;
using ::tarvek::widgets::SpreadGrid;

// The grid's colours of the option texts.
inline const QColor kCom103OptionOn(208, 0, 0);
inline const QColor kCom103OptionOff(0, 0, 208);
// Said when the distance from the end is outside its range.
inline constexpr const char* kCom103DistanceRange = "0 から 10 までの値を入力してください。";

class CCom103_Dlg : public QDialog {
    Q_OBJECT
public:
    using Message = std::function<void(QWidget* parent, const QString& text)>;
    // Runs "丸めの設定" modally: true on OK.
    using RoundingRunner = std::function<bool(CCom103_Dlg2& dialog)>;

    // `fonts`: the font list the box offers (entry 0 the default face);
    // empty takes the fonts installed now.
    explicit CCom103_Dlg(QWidget* parent = nullptr, std::vector<CadFontEntry> fonts = {});
    ~CCom103_Dlg() override;

    void SetSettings(const CCom103Settings& settings);
    // The settings as the dialog holds them; the font name and character
    // set only when a font is chosen, else the caller's stay.
    void GetSettings(CCom103Settings& settings) const;
    void SetLabels(const CLabelSequence& labels);
    const CLabelSequence& Labels() const { return labels_; }
    // The host's line-type table "丸めの設定" lists (not owned).
    void SetLineTypeTable(const CLTypeArray* table) { lineTypes_ = table; }
    void SetMessage(Message message) { message_ = std::move(message); }
    void SetRoundingRunner(RoundingRunner runner) { runRounding_ = std::move(runner); }

    // The grid's operations, as a click or an entry in it runs them.
    void OnClickSequenceGrid(int col, int row);
    void OnChangeSequenceGrid(int col, int row);
    void OnReset();
    void OnRoundingColor();
    void RefreshSequenceGrid(bool normalise);

    void accept() override;

    const std::vector<CadFontEntry>& Fonts() const { return fonts_; }
    QCheckBox* OnePointBox() const { return onePoint_; }
    QCheckBox* TwoRowBox() const { return twoRows_; }
    QCheckBox* ReverseBox() const { return reverse_; }
    CT_Edit* DistanceField() const { return distance_; }
    CT_Edit* HeightField() const { return height_; }
    CT_Edit* WidthField() const { return width_; }
    QComboBox* FontBox() const { return fontBox_; }
    QComboBox* ShapeBox() const { return shape_; }
    SpreadGrid* Grid() const { return grid_; }
    QPushButton* RoundingButton() const { return roundingButton_; }
    QPushButton* ResetButton() const { return resetButton_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    CCom103Settings settings_;
    CLabelSequence labels_;
    std::vector<CadFontEntry> fonts_;
    const CLTypeArray* lineTypes_ = nullptr;
    Message message_;
    RoundingRunner runRounding_;

    QCheckBox* onePoint_ = nullptr;
    QCheckBox* twoRows_ = nullptr;
    QCheckBox* reverse_ = nullptr;
    CT_Edit* distance_ = nullptr;
    CT_Edit* height_ = nullptr;
    CT_Edit* width_ = nullptr;
    QComboBox* fontBox_ = nullptr;
    QComboBox* shape_ = nullptr;
    SpreadGrid* grid_ = nullptr;
    QPushButton* roundingButton_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// The frame-length dialog as the program shows it, installed on the library
// by the program.
class FrameLengthDialogWindows final : public FrameLengthWindows {
public:
    explicit FrameLengthDialogWindows(QWidget* parent = nullptr) : parent_(parent) {}
    bool RunFrameLengthDialog(CCom103Settings& settings, CLabelSequence& labels, HostView& host) override;

private:
    QPointer<QWidget> parent_;
};

} // namespace tarvek::cad::slope

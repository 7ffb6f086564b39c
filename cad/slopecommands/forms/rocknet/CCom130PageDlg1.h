#pragma once
// The "ロープ" page of "防護網付属品 設定": one row per rope kind (吊りロープ,
// the main and auxiliary ropes, 金網) with its specification list ("規格名")
// and its line-type list ("線種", the host's line types: row 0 is line type
// -1, row n line type n - 1), and "すべての防護網形式に線種を適用". The page
// shows and saves the dialog's working copy of the tables
// (SettingsDialogRules.h); nothing reaches the library before the dialog's
// OK.

#include "cad/slopecommands/engine/rocknet/SettingsDialogRules.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace tarvek::cad {
class CLTypeArray;
class CLTypeComboBox;
} // namespace tarvek::cad

namespace tarvek::cad::slope {

class CCom130PageDlg1 : public QWidget {
    Q_OBJECT
public:
    explicit CCom130PageDlg1(QWidget* parent = nullptr);
    ~CCom130PageDlg1() override;

    // The dialog's session (not owned) and the host's line types (not owned;
    // null: the line-type lists stay empty). Before OnInitDialog.
    void SetSetting(RocknetSettingsDialogSession* session) noexcept { session_ = session; }
    void SetLineTypeArray(const CLTypeArray* lineTypes) noexcept { lineTypes_ = lineTypes; }
    // Fills the six line-type lists from the host's line types.
    void OnInitDialog();

    // The pattern's rows from the working copy.
    void LoadPage();
    // The lists' selections into the working copy's pattern rows.
    void SavePage();
    // "すべての防護網形式に線種を適用": the chosen line types into every
    // pattern's row of the working copy.
    void ApplyLinetypesToAll();

    QComboBox* SpecBox(int kind) const { return spec_[static_cast<std::size_t>(kind)]; }
    CLTypeComboBox* LineTypeBox(int kind) const { return lineType_[static_cast<std::size_t>(kind)]; }
    QLabel* RowLabel(int kind) const { return label_[static_cast<std::size_t>(kind)]; }
    QPushButton* ApplyToAllButton() const { return applyAll_; }

private:
    RocknetRopeSelections LineTypeRows() const;

    RocknetSettingsDialogSession* session_ = nullptr;
    const CLTypeArray* lineTypes_ = nullptr;
    std::array<QLabel*, kRocknetRopeKinds> label_{};
    std::array<QComboBox*, kRocknetRopeKinds> spec_{};
    std::array<CLTypeComboBox*, kRocknetRopeKinds> lineType_{};
    QPushButton* applyAll_ = nullptr;
};

} // namespace tarvek::cad::slope

#pragma once
// The estimate items of three precast products, set from the "詳細設定"
// buttons of the settings dialog: the joint work of the PC frame and of the
// PUC plate, and the permeable sheet of the anchor panel. Each edits a copy;
// only OK (-1) hands the value back, and the caller stores it only then.

#include "common/forms/TwoOptionDialog.h"

#include <cstdint>

namespace tarvek::reaction::forms {

using ::tarvek::forms::TwoOptionDialog;

// "詳細設定(PCフレーム) ": joint 0 "ジョイント工(目地工)有り", 1 "なし".
class frmSettingPC : public TwoOptionDialog {
    Q_OBJECT
public:
    explicit frmSettingPC(QWidget* parent = nullptr);
    static std::int16_t ShowForm(QWidget* parent, std::int16_t& joint);
};

// "詳細設定(PUC受圧板) ": the same choice; the first value belongs to the
// catalogue side and comes back exactly as it went in.
class frmSettingPUC : public TwoOptionDialog {
    Q_OBJECT
public:
    explicit frmSettingPUC(QWidget* parent = nullptr);
    static std::int16_t ShowForm(QWidget* parent, const std::int16_t& first, std::int16_t& joint);
};

// "詳細設定(アンカーパネル）": the sheet flag (-1 True) is the first option
// "透水シート敷設工あり", anything else the second "透水シート敷設工なし";
// OK writes -1 or 0.
class frmSettingAPL : public TwoOptionDialog {
    Q_OBJECT
public:
    explicit frmSettingAPL(QWidget* parent = nullptr);
    static std::int16_t ShowForm(QWidget* parent, std::int16_t& sheetFlag);
};

} // namespace tarvek::reaction::forms

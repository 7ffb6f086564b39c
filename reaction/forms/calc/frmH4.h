#pragma once
// The choice of the virtual beam width model ("仮想梁幅の選択") of flat
// blocks and continuous plates: eight models, each an option under its
// picture (the chosen one clear, the others veiled), and whether b is
// limited by the member's dimensions. One dialog for the layout conditions
// (model and limit) and for the calculation dialogs, which also edit the
// plate width u of the body record.

#include "reaction/engine/HanRecords.h"
#include "reaction/forms/calc/VirtualBeamPictures.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <cstdint>
#include <optional>

class QButtonGroup;
class QLabel;

namespace tarvek::widgets {
class NumberBox;
}

namespace tarvek::reaction::forms {

class frmH4 : public QDialog {
    Q_OBJECT
public:
    // With a plate width the dialog is the calculation dialogs' (the u box
    // shown); without one the layout conditions'.
    frmH4(std::int16_t model, std::int16_t limit, QWidget* parent = nullptr,
          std::optional<float> plateWidth = std::nullopt);

    // -1 after OK, which writes the chosen model (0..7) and limit (0
    // limited, 1 not) back; 0 after キャンセル, both unchanged.
    static std::int16_t ShowForm(QWidget* parent, std::int16_t& intVal, std::int16_t& intLimit);
    // The calculation dialogs': -1 after OK, which writes Type_Harihaba,
    // the plate width u (Shiatsu 2) and KasouHariLimit into the record; 0
    // after キャンセル, the record unchanged.
    static std::int16_t ShowForm(QWidget* parent, typHanInf& exchange);

    std::int16_t model() const { return model_; }
    std::int16_t limit() const { return limit_; }
    std::int16_t okFlag() const { return ok_; }
    // u in mm (0 for an empty box); nullopt in the layout conditions' dialog.
    std::optional<float> plateWidth() const { return plateWidth_; }
    // The picture model i shows now.
    const QImage& shownPicture(int i) const { return shown_[static_cast<std::size_t>(i)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseModel(int model);
    void showPicture(int model, bool clear);

    std::array<QLabel*, kVirtualBeamModels> Picture1_{};
    std::array<QImage, kVirtualBeamModels> shown_{};
    QButtonGroup* optH4_5_;
    QImage picSrc_;
    std::int16_t model_;
    std::int16_t limit_;
    std::optional<float> plateWidth_;
    widgets::NumberBox* imnAncPlate_ = nullptr;
    std::int16_t ok_ = 0;
};

} // namespace tarvek::reaction::forms

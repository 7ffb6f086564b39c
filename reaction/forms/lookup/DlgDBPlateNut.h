#pragma once
// "プレートおよびナット規格参照": the bearing-plate and head-nut dimensions of an
// anchor's tendons, looked up in the anchor catalogues (read only) for the
// bearing-pressure page (u) and the anchor bearing-plate page (t, c, D2).
// The rules are PlateNutLookup's; this window shows them.

#include "reaction/engine/HanRecords.h"
#include "reaction/engine/PlateNutLookup.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace tarvek {
class MessageSink;
}

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::reaction::forms {

class DlgDBPlateNut : public QDialog {
    Q_OBJECT
public:
    // -1 after "代入" (selIndex, the four values and setType then written), 0
    // after "キャンセル" or closing. openType 1: from the bearing-pressure page,
    // 2: from the anchor bearing-plate page.
    static std::int16_t ShowForm(QWidget* parent, PlateNutCatalogueSource* source, MessageSink& sink,
                                 std::int16_t openType, const typSelectAncIndex& autoIndex, typSelectAncIndex& selIndex,
                                 double& plateU, double& plateT, double& plateC, double& nutD2, std::int16_t& setType);

    DlgDBPlateNut(PlateNutCatalogueSource* source, MessageSink& sink, std::int16_t openType,
                  const typSelectAncIndex& autoIndex, const typSelectAncIndex& selIndex, QWidget* parent = nullptr);
    ~DlgDBPlateNut() override;

    const std::optional<PlateNutLookup::Picked>& Picked() const { return picked_; }

private:
    void render(bool refreshed);
    void showList(QComboBox& combo, const PlateNutLookup::List& list);
    void greyColumns();
    void OKButton_Click();
    void CmdBack_Click();

    MessageSink& sink_;
    std::unique_ptr<PlateNutLookup> lookup_;
    std::optional<PlateNutLookup::Picked> picked_;
    bool filling_ = false;

    QComboBox* kinds_ = nullptr;
    QComboBox* methods_ = nullptr;
    QComboBox* standards_ = nullptr;
    QComboBox* plates_ = nullptr;
    QComboBox* nuts_ = nullptr;
    QLabel* nutLabel_ = nullptr;
    QGroupBox* setTypeFrame_ = nullptr;
    std::array<QRadioButton*, 2> setType_{};
    widgets::SpreadGrid* grid_ = nullptr;
};

} // namespace tarvek::reaction::forms

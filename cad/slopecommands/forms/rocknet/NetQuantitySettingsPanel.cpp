#include "cad/slopecommands/forms/rocknet/NetQuantitySettingsPanel.h"

#include "cad/slopecommands/engine/common/Unset.h"
#include "cad/slopecommands/forms/common/CT_Edit.h"

#include "common/forms/QtMessageSink.h"
#include "platform/widgets/NumberBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace tarvek::cad::slope {

namespace {

CT_Edit* netQtyPanelField(QWidget* parent, const NetQuantityRange& range)
{
    auto* field = new CT_Edit(CT_Edit::Kind::Number, parent);
    field->numberBox()->setDecimals(range.decimals);
    field->numberBox()->setRange(range.minimum, range.maximum);
    Message refusal;
    refusal.text = NetQuantityRangeMessage(range);
    refusal.icon = MessageIcon::Exclamation;
    field->numberBox()->setRefusalMessage(refusal);
    return field;
}

void netQtyPanelRow(QGridLayout* grid, int row, const NetQuantityRange& range, CT_Edit* field, const char* unit)
{
    auto* label = new QLabel(QString::fromUtf8(range.caption), field->parentWidget());
    label->setBuddy(field->entry());
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    grid->addWidget(new QLabel(QString::fromUtf8(unit), field->parentWidget()), row, 2);
}

double netQtyPanelValue(const CT_Edit& field, const NetQuantityRange& range)
{
    const double v = field.GetValueDouble();
    return v == kUnsetDouble || !std::isfinite(v) ? range.minimum : v;
}

} // namespace

NetQuantitySettingsPanel::NetQuantitySettingsPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("NetQuantitySettingsPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* ropeGroup = new QGroupBox(QString::fromUtf8("ロープ端部折り返し長"), this);
    auto* ropeGrid = new QGridLayout(ropeGroup);
    foldOn_ = new QCheckBox(QString::fromUtf8("折り返し長を考慮する"), ropeGroup);
    ropeGrid->addWidget(foldOn_, 0, 0, 1, 3);
    ropeFold_ = netQtyPanelField(ropeGroup, kNetRopeFoldRange);
    netQtyPanelRow(ropeGrid, 1, kNetRopeFoldRange, ropeFold_, "m");
    layout->addWidget(ropeGroup);

    auto* netGroup = new QGroupBox(QString::fromUtf8("金網"), this);
    auto* netGrid = new QGridLayout(netGroup);
    overlap_ = netQtyPanelField(netGroup, kNetOverlapRange);
    netQtyPanelRow(netGrid, 0, kNetOverlapRange, overlap_, "m");
    topFold_ = netQtyPanelField(netGroup, kNetTopFoldRange);
    netQtyPanelRow(netGrid, 1, kNetTopFoldRange, topFold_, "m");
    layout->addWidget(netGroup);

    auto* gripGroup = new QGroupBox(QString::fromUtf8("グリップ　１箇所当り個数"), this);
    auto* gripGrid = new QGridLayout(gripGroup);
    gripsMain_ = netQtyPanelField(gripGroup, kNetGripsMainRange);
    netQtyPanelRow(gripGrid, 0, kNetGripsMainRange, gripsMain_, "個");
    gripsSub_ = netQtyPanelField(gripGroup, kNetGripsSubRange);
    netQtyPanelRow(gripGrid, 1, kNetGripsSubRange, gripsSub_, "個");
    layout->addWidget(gripGroup);

    box_ = std::make_unique<forms::QtMessageSink>(this, QApplication::applicationDisplayName());
    setMessageSink(nullptr);
    connect(foldOn_, &QCheckBox::clicked, this, [this] {
        enableFoldEdit();
        emit foldOnClicked();
    });
    setSettings(NetQuantitySettings{});
}

NetQuantitySettingsPanel::~NetQuantitySettingsPanel() = default;

void NetQuantitySettingsPanel::setSettings(const NetQuantitySettings& s)
{
    foldOn_->setChecked(s.foldOn != 0);
    ropeFold_->SetValueDouble(s.ropeFold);
    overlap_->SetValueDouble(s.overlap);
    topFold_->SetValueDouble(s.topFold);
    gripsMain_->SetIntValue(s.gripsMain);
    gripsSub_->SetIntValue(s.gripsSub);
    enableFoldEdit();
}

NetQuantitySettings NetQuantitySettingsPanel::settings() const
{
    NetQuantitySettings s;
    s.foldOn = foldOn_->isChecked() ? 1 : 0;
    s.ropeFold = netQtyPanelValue(*ropeFold_, kNetRopeFoldRange);
    s.overlap = netQtyPanelValue(*overlap_, kNetOverlapRange);
    s.topFold = netQtyPanelValue(*topFold_, kNetTopFoldRange);
    s.gripsMain = static_cast<int>(std::lround(netQtyPanelValue(*gripsMain_, kNetGripsMainRange)));
    s.gripsSub = static_cast<int>(std::lround(netQtyPanelValue(*gripsSub_, kNetGripsSubRange)));
    return s;
}

bool NetQuantitySettingsPanel::commitEntries()
{
    for (CT_Edit* field : {ropeFold_, overlap_, topFold_, gripsMain_, gripsSub_})
        if (field->isEnabled() && !field->numberBox()->commitEntry())
            return false;
    return true;
}

void NetQuantitySettingsPanel::setMessageSink(MessageSink* sink)
{
    for (CT_Edit* field : {ropeFold_, overlap_, topFold_, gripsMain_, gripsSub_})
        field->numberBox()->setMessageSink(sink != nullptr ? sink : box_.get());
}

void NetQuantitySettingsPanel::enableFoldEdit()
{
    ropeFold_->SetEnableFlag(foldOn_->isChecked() ? 1 : 0);
}

} // namespace tarvek::cad::slope

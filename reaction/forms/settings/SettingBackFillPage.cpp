/*
 * Shows the back-fill settings and writes them to the session's Uragome object as they are edited.
 * Check boxes and option buttons store their flag first and then call setEnabledState, which works
 * out from that object which controls can be used. The cost grid is handled as a block: Load
 * spreads the stored lists over its columns and readGrid gathers the cells again and stores them
 * together. Blank inputs and the not-entered constants stand for each other in both directions, so
 * an empty box differs from a typed 0. The loading_ flag keeps Load from overwriting the stored
 * thickness position.
 */
#include "reaction/forms/settings/SettingBackFillPage.h"

#include "common/notentered.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/ProductTable.h"
#include "reaction/engine/SettingSession.h"
#include "reaction/forms/settings/SettingPartners.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

namespace {

// Makes a whole-number box that accepts 0 to maximum. backFillInteger casts the value to 16 bits,
// so maximum must not exceed 32767; the page uses 100 and 999.
widgets::NumberBox* backFillBox(QWidget* parent, const QString& name, double maximum)
{
    auto* box = new widgets::NumberBox(parent);
    box->setObjectName(name);
    box->setFormat(QStringLiteral("##0"));
    box->setDisplayFormat(QStringLiteral("##0;;"));
    box->setDecimals(0);
    box->setRange(0, maximum);
    box->setClearOnDelete(true);
    return box;
}

// An empty box gives kNotEnteredInteger rather than 0; Load tests for the same constant and
// empties the box again.
std::int16_t backFillInteger(const widgets::NumberBox& box)
{
    return box.value() ? static_cast<std::int16_t>(*box.value()) : kNotEnteredInteger;
}

} // namespace

SettingBackFillPage::SettingBackFillPage(SettingSession& session, SettingPartners& partners, QWidget* parent)
    : QWidget(parent), session_(session)
{
    auto* layout = new QVBoxLayout(this);
    use_ = new QCheckBox(QStringLiteral("ざぶとんわく裏込め工を使用する"), this);
    use_->setObjectName(QStringLiteral("ChkZabuton"));
    layout->addWidget(use_);
    // toggled also fires when Load changes the box, and the handler reaches widgets that are
    // created further down. No check state may therefore be set inside this constructor before
    // those widgets exist.
    connect(use_, &QCheckBox::toggled, this, [this](bool on) {
        // The flag is kept as -1 for on and 0 for off, while Load accepts any non-zero value as
        // on. It is stored before setEnabledState, which reads it from the session.
        session_.Uragome.IsUragome = on ? -1 : 0;
        setEnabledState();
    });

    rateFrame_ = new QGroupBox(QStringLiteral("裏込め工の施工率"), this);
    auto* rateLayout = new QHBoxLayout(rateFrame_);
    ritu_ = backFillBox(rateFrame_, QStringLiteral("imNRitu"), 100);
    rateLayout->addWidget(new QLabel(QStringLiteral("反力体全体の"), rateFrame_));
    rateLayout->addWidget(ritu_);
    rateLayout->addWidget(new QLabel(QStringLiteral("(%)"), rateFrame_));
    rateLayout->addStretch();
    layout->addWidget(rateFrame_);
    connect(ritu_, &widgets::NumberBox::changed, this, [this] { session_.Uragome.Ritu = backFillInteger(*ritu_); });

    costFrame_ = new QGroupBox(QStringLiteral("概算工事費設定　　　　　"), this);
    auto* costLayout = new QGridLayout(costFrame_);
    const char* const priceCaptions[] = {"登録単価を使用する", "単価を指定する"};
    for (int i = 0; i < 2; ++i) {
        priceOptions_[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromUtf8(priceCaptions[i]), costFrame_);
        priceOptions_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("OptZabutonTanka%1").arg(i));
        costLayout->addWidget(priceOptions_[static_cast<std::size_t>(i)], i, 0);
        // Switching from one option to the other fires toggled on both buttons. The one going off
        // returns at once, so just the newly chosen index is stored.
        connect(priceOptions_[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on)
                return;
            session_.Uragome.TankaType = static_cast<std::int16_t>(i);
            setEnabledState();
        });
    }
    auto* explanation = new widgets::FlatButton(QStringLiteral("解説"), costFrame_);
    explanation->setObjectName(QStringLiteral("TvFlatBtnZabuton"));
    explanation_ = explanation;
    costLayout->addWidget(explanation, 0, 3);
    // partners is captured by reference in this and the two handlers below, so it has to outlive
    // the page.
    connect(explanation, &widgets::FlatButton::clicked, this,
            [this, &partners] { partners.ShowExplanation(window(), SettingExplanation::RegisteredPrices); });
    thicknessLabels_[0] = new QLabel(QStringLiteral("モルタルの平均厚さ"), costFrame_);
    thicknessLabels_[1] = new QLabel(QStringLiteral("(cm)"), costFrame_);
    thickness_ = new QComboBox(costFrame_);
    thickness_->setObjectName(QStringLiteral("CmbMortarHIndex"));
    for (const char* item : settings::kMortarThicknessItems)
        thickness_->addItem(QString::fromUtf8(item));
    costLayout->addWidget(thicknessLabels_[0], 2, 0);
    costLayout->addWidget(thickness_, 2, 1);
    costLayout->addWidget(thicknessLabels_[1], 2, 2);
    // Connected after the items are in, because adding the first item to an empty list selects it
    // and signals a change, which would overwrite the stored position with 0.
    connect(thickness_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!loading_)
            session_.Uragome.RegMortarHIndex = static_cast<std::int16_t>(index);
    });
    prices_ = new QPushButton(QStringLiteral("単価参照"), costFrame_);
    prices_->setObjectName(QStringLiteral("CmdTanka"));
    quantities_ = new QPushButton(QStringLiteral("施工量参照"), costFrame_);
    quantities_->setObjectName(QStringLiteral("CmdSekouryou"));
    costLayout->addWidget(prices_, 1, 3);
    costLayout->addWidget(quantities_, 2, 3);
    // The shape index is worked out at the click, so the window opens for the body the record
    // holds then, not the one it held when the page was built.
    connect(prices_, &QPushButton::clicked, this, [this, &partners] {
        partners.ShowBackFillPrices(window(), GetZabutonShapeIndex(session_.Rec, session_.Rec2));
    });
    connect(quantities_, &QPushButton::clicked, this, [this, &partners] {
        partners.ShowBackFillQuantities(window(), GetZabutonShapeIndex(session_.Rec, session_.Rec2));
    });

    grid_ = new widgets::SpreadGrid(costFrame_);
    grid_->setObjectName(QStringLiteral("SprdSet"));
    grid_->setMaxCols(7);
    grid_->setMaxRows(5);
    widgets::CommonControl::SetSpreadStyle(*grid_);
    widgets::CommonControl::ResetSpreadProperty(*grid_);
    // Cells are addressed as column, then row. Columns 3 to 7 are the five size classes, with the
    // upper size limit in row 2, the price in row 4 and the daily quantity in row 5; the average
    // mortar thickness sits alone in column 1, row 4.
    grid_->setText(1, 1, QStringLiteral("モルタルの\n平均厚さ\n(cm)"));
    grid_->setCellSpan(1, 1, 1, 3);
    grid_->setText(2, 4, QStringLiteral("単価(円/基)"));
    grid_->setText(2, 5, QStringLiteral("施工量(基/日)"));
    grid_->setText(3, 1, QStringLiteral("受圧板寸法 L"));
    for (int c = 4; c <= 7; ++c)
        grid_->setText(c, 1, QStringLiteral("受圧板寸法L"));
    for (int c = 3; c <= 7; ++c)
        grid_->setText(c, 3, QStringLiteral("cm以下"));
    // The whole grid is first locked as static text, captions included. The input cells are opened
    // afterwards; in the reverse order this loop would lock them again.
    for (int c = 1; c <= 7; ++c) {
        for (int r = 1; r <= 5; ++r) {
            grid_->setCellType(c, r, widgets::CellType::StaticText);
            grid_->setLocked(c, r, true);
        }
    }
    auto input = [this](int c, int r, int decimals, double maximum) {
        grid_->setNumberFormat(c, r, decimals, 0, maximum);
        grid_->setLocked(c, r, false);
    };
    // Together with the loop below this opens 16 cells: one thickness and three rows of five. The
    // maxima also keep the casts in readGrid in range, since 99 fits 16 bits and 9999999 fits 32
    // bits.
    input(1, 4, 0, 99);
    for (int c = 3; c <= 7; ++c) {
        input(c, 2, 0, 999);
        input(c, 4, 0, 9999999);
        input(c, 5, 1, 999.9);
    }
    grid_->setEditModeReplace(true);
    grid_->fitColumnsToTexts();
    grid_->setMinimumHeight(150);
    costLayout->addWidget(grid_, 3, 0, 1, 4);
    costLayout->addWidget(new QLabel(QStringLiteral("※受圧板寸法が縦、横で異なる場合は、大きい方を採用"), costFrame_),
                          4, 0, 1, 4);
    costLayout->addWidget(
        new QLabel(QStringLiteral("※現場打コンクリート枠、吹付枠、連続板の受圧板寸法 L は、スパン長ｌになります"),
                   costFrame_),
        5, 0, 1, 4);
    layout->addWidget(costFrame_);
    connect(grid_, &widgets::SpreadGrid::changed, this, [this](int, int) { readGrid(); });
    // Cells emptied by a key press are read back here, but not when ClearSpreadSelection reports
    // that it did nothing.
    connect(grid_, &widgets::SpreadGrid::keyPressed, this, [this](int key, Qt::KeyboardModifiers) {
        if (widgets::CommonControl::ClearSpreadSelection(*grid_, key))
            readGrid();
    });

    addFrame_ = new QGroupBox(QStringLiteral("アンカー長（反力体厚さ）の設定"), this);
    auto* addLayout = new QGridLayout(addFrame_);
    add_ = new QCheckBox(QStringLiteral("自動計算のアンカー長算出(反力体厚さ)に裏込め厚さを加える"), addFrame_);
    add_->setObjectName(QStringLiteral("ChkAddPlate"));
    addLayout->addWidget(add_, 0, 0, 1, 3);
    connect(add_, &QCheckBox::toggled, this, [this](bool on) {
        session_.Uragome.IsAddPlate = on ? -1 : 0;
        setEnabledState();
    });
    const char* const addCaptions[] = {"モルタルの平均厚さ", "固定値"};
    for (int i = 0; i < 2; ++i) {
        addOptions_[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromUtf8(addCaptions[i]), addFrame_);
        addOptions_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("OptAddType%1").arg(i));
        addLayout->addWidget(addOptions_[static_cast<std::size_t>(i)], 1 + i, 0);
        connect(addOptions_[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on)
                return;
            // 0 takes the average mortar thickness, 1 the fixed value typed in mortarH_.
            session_.Uragome.MortarHType = static_cast<std::int16_t>(i);
            setEnabledState();
        });
    }
    // This thickness is in mm, whereas the thickness list and the grid cell above are in cm.
    mortarH_ = backFillBox(addFrame_, QStringLiteral("imNMortarH"), 999);
    mortarUnit_ = new QLabel(QStringLiteral("(mm)"), addFrame_);
    addLayout->addWidget(mortarH_, 2, 1);
    addLayout->addWidget(mortarUnit_, 2, 2);
    connect(mortarH_, &widgets::NumberBox::changed, this,
            [this] { session_.Uragome.MortarH = backFillInteger(*mortarH_); });
    layout->addWidget(addFrame_);
    layout->addStretch();
}

// Fills the widgets from the session. Several of the handlers run while this happens, so the
// stored values pass through them once more.
void SettingBackFillPage::Load()
{
    loading_ = true;
    // u refers to the live object, not to a copy, so what a handler writes during the load shows
    // up in u. A stored IsUragome of 1, for example, becomes -1 once the box toggles on.
    const CDataUragome& u = session_.Uragome;
    use_->setChecked(u.IsUragome != 0);
    if (u.TankaType == 0 || u.TankaType == 1)
        priceOptions_[static_cast<std::size_t>(u.TankaType)]->setChecked(true);
    ritu_->setValue(isNotEnteredInteger(u.Ritu) ? std::nullopt : std::optional<double>(u.Ritu));
    add_->setChecked(u.IsAddPlate != 0);
    if (u.MortarHType == 0 || u.MortarHType == 1)
        addOptions_[static_cast<std::size_t>(u.MortarHType)]->setChecked(true);
    mortarH_->setValue(isNotEnteredInteger(u.MortarH) ? std::nullopt : std::optional<double>(u.MortarH));
    // Needed even though the handlers call it too: setChecked emits no toggled when the state does
    // not change, for example when an unchecked box is loaded with 0.
    setEnabledState();
    // A position outside the list is shown as no selection. setCurrentIndex signals that change,
    // and without loading_ the handler would store -1 over the position in the record.
    thickness_->setCurrentIndex(u.RegMortarHIndex >= 0 && u.RegMortarHIndex < thickness_->count() ? u.RegMortarHIndex
                                                                                                  : -1);
    // The lists count from 1 and may be shorter than five; class i goes to column i + 2. With
    // three sizes stored, classes 4 and 5 count as not entered and leave columns 6 and 7 blank in
    // row 2.
    for (int i = 1; i <= 5; ++i) {
        const std::int32_t size = u.SetSizeList()->Count() >= i ? u.SetSizeList()->item(i) : kNotEnteredLong;
        const std::int32_t price = u.SetPriceList()->Count() >= i ? u.SetPriceList()->item(i) : kNotEnteredLong;
        const float day = u.SetDayList()->Count() >= i ? u.SetDayList()->item(i) : kNotEnteredSingle;
        grid_->setNumber(i + 2, 2, isNotEnteredLong(size) ? std::nullopt : std::optional<double>(size));
        grid_->setNumber(i + 2, 4, isNotEnteredLong(price) ? std::nullopt : std::optional<double>(price));
        // The whole numbers above widen to double exactly, but a single such as 12.3 would become
        // about 12.3000002, so the daily quantity goes through fromSingle.
        grid_->setNumber(
            i + 2, 5, isNotEntered(day) ? std::nullopt : std::optional<double>(widgets::NumberText::fromSingle(day)));
    }
    grid_->setNumber(1, 4, isNotEnteredInteger(u.SetMortarH) ? std::nullopt : std::optional<double>(u.SetMortarH));
    loading_ = false;
}

// Gathers the 16 input cells and hands them over in one call. A blank cell leaves its field at the
// default that UragomeGridValues gives it.
void SettingBackFillPage::readGrid()
{
    settings::UragomeGridValues values;
    for (std::size_t i = 0; i < 5; ++i) {
        // i counts from 0 here, unlike in Load, so the offset is 3: class 0 is column 3 and class
        // 4 is column 7. A blank column keeps its place and does not shift the later classes.
        const int c = static_cast<int>(i) + 3;
        if (const auto v = grid_->number(c, 2))
            values.Sizes[i] = static_cast<std::int32_t>(*v);
        if (const auto v = grid_->number(c, 4))
            values.Prices[i] = static_cast<std::int32_t>(*v);
        if (const auto v = grid_->number(c, 5))
            values.Days[i] = static_cast<float>(*v);
    }
    if (const auto v = grid_->number(1, 4))
        values.MortarH = static_cast<std::int16_t>(*v);
    settings::StoreUragomeGrid(session_.Uragome, values);
}

// Recomputes the enabled state of the whole page from the session, so a handler has to store its
// flag before calling this. Check marks and entered values are not changed.
void SettingBackFillPage::setEnabledState()
{
    const settings::UragomeEnabling e = settings::UragomeEnablingFor(session_.Uragome);
    // A disabled frame also disables its children in Qt, but enabling it does not revive a child
    // that was disabled on its own. That is why the controls inside are set one by one as well.
    costFrame_->setEnabled(e.CostFrame);
    for (QRadioButton* option : priceOptions_)
        option->setEnabled(e.CostFrame);
    prices_->setEnabled(e.CostFrame);
    quantities_->setEnabled(e.CostFrame);
    explanation_->setEnabled(e.CostFrame);
    rateFrame_->setEnabled(e.CostFrame);
    widgets::CommonControl::SetControlEnabled(e.CostFrame, *ritu_);
    // The grid and the thickness list have flags of their own, because they serve different price
    // sources and need not be usable just because the cost frame is.
    widgets::CommonControl::SetInputEnabled(e.PriceGrid, *grid_);
    widgets::CommonControl::SetControlEnabled(e.RegisteredList, *thickness_);
    for (QLabel* label : thicknessLabels_)
        label->setEnabled(e.RegisteredList);
    addFrame_->setEnabled(e.AddFrame);
    add_->setEnabled(e.AddFrame);
    for (QRadioButton* option : addOptions_)
        option->setEnabled(e.AddOptions);
    widgets::CommonControl::SetControlEnabled(e.FixedThickness, *mortarH_);
    mortarUnit_->setEnabled(e.FixedThickness);
}

} // namespace tarvek::reaction::forms

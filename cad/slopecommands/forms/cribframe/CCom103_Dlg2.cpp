/*
 * Edits two sets of text settings through one set of controls. The arrays decimals, rounding and
 * boxIndex hold one entry per tab, and currentTab_ says which entry the controls stand for at the
 * moment. Show copies that entry into the controls and TakeShown copies it back. A tab switch runs
 * TakeShown, moves currentTab_ and then runs Show. OK takes the visible tab as well, so
 * GetLabelStyles is complete only after the dialog was accepted.
 */
#include "cad/slopecommands/forms/cribframe/CCom103_Dlg2.h"

#include "platform/cadcore/LineType.h"
#include "platform/cadhost/forms/DrawingPanels.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>

namespace tarvek::cad::slope {

namespace {
// Decimals a length text can show.
constexpr int kCom103Dlg2MaxDecimals = 9;
} // namespace

CCom103_Dlg2::CCom103_Dlg2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CCom103_Dlg2"));
    setWindowTitle(QStringLiteral("丸めの設定"));
    tabs_ = new QTabBar(this);
    tabs_->addTab(QStringLiteral(" 枠長 "));
    tabs_->addTab(QStringLiteral("（ 枠長 ）"));

    auto* decimalsLabel = new QLabel(QStringLiteral("表示ケタ数"), this);
    decimals_ = new QSpinBox(this);
    decimals_->setRange(0, kCom103Dlg2MaxDecimals);
    decimalsLabel->setBuddy(decimals_);

    roundingGroup_ = new QButtonGroup(this);
    const char* methods[] = {"切り上げ", "四捨五入", "切り捨て"};
    auto* roundingBox = new QGroupBox(this);
    auto* roundingLayout = new QHBoxLayout(roundingBox);
    // The button id is also the stored rounding value, so checkedId() can go straight into the
    // rounding array.
    for (int i = 0; i < 3; ++i) {
        rounding_[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromUtf8(methods[i]), roundingBox);
        roundingGroup_->addButton(rounding_[static_cast<std::size_t>(i)], i);
        roundingLayout->addWidget(rounding_[static_cast<std::size_t>(i)]);
    }

    auto* lineTypeLabel = new QLabel(QStringLiteral("文字線種（色）"), this);
    lineTypes_ = new CLTypeComboBox(this);
    lineTypeLabel->setBuddy(lineTypes_);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);

    auto* grid = new QGridLayout;
    grid->addWidget(decimalsLabel, 0, 0);
    grid->addWidget(decimals_, 0, 1);
    grid->addWidget(roundingBox, 1, 0, 1, 2);
    grid->addWidget(lineTypeLabel, 2, 0);
    grid->addWidget(lineTypes_, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(tabs_, &QTabBar::currentChanged, this, &CCom103_Dlg2::TabChanged);
    connect(ok_, &QPushButton::clicked, this, &CCom103_Dlg2::accept);
    connect(cancel_, &QPushButton::clicked, this, &CCom103_Dlg2::reject);
}

CCom103_Dlg2::~CCom103_Dlg2() = default;

// Ends with Show, which reloads the stored values: a change in the controls that TakeShown has not
// yet taken is lost, so call this before the user edits.
void CCom103_Dlg2::SetLineTypeTable(const CLTypeArray* table)
{
    table_ = table;
    lineTypes_->clear();
    if (table_)
        lineTypes_->SetComboItems(*table_);
    Show();
}

void CCom103_Dlg2::SetLabelStyles(int decimals1, int decimals2, int rounding1, int rounding2, int lineType1,
                                  int lineType2)
{
    decimals = {decimals1, decimals2};
    rounding = {rounding1, rounding2};
    // Line type -1 is row 0, so line type 3 becomes row 4 and GetLabelStyles turns it back into 3.
    boxIndex = {lineType1 + 1, lineType2 + 1};
    Show();
}

// Reads the arrays, not the controls, and writes through all six pointers untested, so none may be
// null.
void CCom103_Dlg2::GetLabelStyles(int* decimals1, int* decimals2, int* rounding1, int* rounding2, int* lineType1,
                                  int* lineType2) const
{
    *decimals1 = decimals[0];
    *decimals2 = decimals[1];
    *rounding1 = rounding[0];
    *rounding2 = rounding[1];
    *lineType1 = boxIndex[0] - 1;
    *lineType2 = boxIndex[1] - 1;
}

void CCom103_Dlg2::TakeShown()
{
    const auto tab = static_cast<std::size_t>(currentTab_);
    decimals[tab] = decimals_->value();
    // No method chosen keeps the tab's own.
    if (roundingGroup_->checkedId() >= 0)
        rounding[tab] = roundingGroup_->checkedId();
    // A box without rows (no table) keeps the tab's line type.
    if (lineTypes_->currentIndex() >= 0)
        boxIndex[tab] = lineTypes_->currentIndex();
}

void CCom103_Dlg2::Show()
{
    const auto tab = static_cast<std::size_t>(currentTab_);
    // The spin box clamps to its range: a stored 12 shows as 9, and the next TakeShown stores that
    // 9.
    decimals_->setValue(decimals[tab]);
    const int method = rounding[tab];
    // An exclusive group refuses to uncheck its checked button. With that off, a method outside 0
    // to 2 can leave all three clear, and checkedId() is then -1.
    roundingGroup_->setExclusive(false);
    for (std::size_t i = 0; i < rounding_.size(); ++i)
        rounding_[i]->setChecked(static_cast<int>(i) == method);
    roundingGroup_->setExclusive(true);
    // A row past the end of the list shows as no selection; boxIndex still holds it, and TakeShown
    // leaves it alone.
    lineTypes_->setCurrentIndex(boxIndex[tab] < lineTypes_->count() ? boxIndex[tab] : -1);
}

void CCom103_Dlg2::TabChanged(int tab)
{
    if (tab < 0 || tab > 1 || tab == currentTab_)
        return;
    // The controls still show the old tab here, so they must be taken before currentTab_ moves;
    // otherwise its values would land in the new tab's entry.
    TakeShown();
    currentTab_ = tab;
    Show();
}

void CCom103_Dlg2::accept()
{
    TakeShown();
    QDialog::accept();
}

} // namespace tarvek::cad::slope

/*
 * Edits bar size and count in a small grid with one column per side, tension in column 1 and
 * compression in column 2. The values live in sizes_ and counts_: setValues loads them and the
 * cells, spdChanged copies each edit back, and ShowForm reads them out after the modal loop. Sizes
 * are 1-based positions in the list of rebar names.
 */
#include "reaction/forms/results/frmRes7.h"

#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

// The four references are overwritten even after a cancel, with any edits made until then, so a
// caller has to test for -1 before using them.
std::int16_t frmRes7::ShowForm(QWidget* parent, const std::vector<std::string>& rebarNames, bool doubleKind,
                               std::int16_t& tensionSize, std::int16_t& tensionCount, std::int16_t& compressionSize,
                               std::int16_t& compressionCount)
{
    frmRes7 dialog(rebarNames, doubleKind, parent);
    dialog.setValues(tensionSize, tensionCount, compressionSize, compressionCount);
    dialog.exec();
    tensionSize = dialog.TensionSize();
    tensionCount = dialog.TensionCount();
    compressionSize = dialog.CompressionSize();
    compressionCount = dialog.CompressionCount();
    return dialog.OkFlag();
}

frmRes7::frmRes7(const std::vector<std::string>& rebarNames, bool doubleKind, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRes7"));
    setWindowTitle(QStringLiteral("鉄筋の変更"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("鉄筋径・本数の変更"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* frameLayout = new QVBoxLayout(frame);
    spd1_ = new widgets::SpreadGrid(frame);
    spd1_->setObjectName(QStringLiteral("spd1"));
    frameLayout->addWidget(spd1_);
    auto* label = new QLabel(QStringLiteral("本数に０を設定すると本数を自動で算出します"), frame);
    label->setObjectName(QStringLiteral("Label1"));
    frameLayout->addWidget(label);
    layout->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdButton_0"));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("cmdButton_1"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    widgets::CommonControl::SetSpreadStyle(*spd1_);
    spd1_->setMaxCols(2);
    spd1_->setMaxRows(2);
    // Cells are addressed by column, then row; index 0 is the header in either direction.
    spd1_->setText(1, 0, QStringLiteral("引張側"));
    spd1_->setText(2, 0, QStringLiteral("圧縮側"));
    spd1_->setText(0, 1, QStringLiteral("呼び径"));
    spd1_->setText(0, 2, QStringLiteral("鉄筋本数"));
    // For single reinforcement the compression column is only hidden. Its values are still loaded,
    // so they come back unchanged.
    spd1_->setColumnHidden(2, !doubleKind);
    QStringList names;
    for (const std::string& n : rebarNames)
        names << QString::fromStdString(n);
    for (int c = 1; c <= 2; ++c) {
        spd1_->setCellType(c, 1, widgets::CellType::ComboBox);
        spd1_->setListItems(c, 1, names);
        spd1_->setCellType(c, 2, widgets::CellType::Integer);
        spd1_->setNumberFormat(c, 2, 0, 0, 99);
    }
    connect(spd1_, &widgets::SpreadGrid::changed, this, &frmRes7::spdChanged);
    connect(ok, &QPushButton::clicked, this, [this] {
        // Set on this path alone; the cancel button leaves the flag at 0.
        ok_ = -1;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Fills the arrays as well as the cells, because the getters read the arrays and would otherwise
// return 0 for anything the user does not edit.
void frmRes7::setValues(std::int16_t tensionSize, std::int16_t tensionCount, std::int16_t compressionSize,
                        std::int16_t compressionCount)
{
    sizes_[0] = tensionSize;
    sizes_[1] = compressionSize;
    counts_[0] = tensionCount;
    counts_[1] = compressionCount;
    for (int c = 1; c <= 2; ++c) {
        // The list counts from 0 and the sizes from 1: size 3 selects entry 2.
        spd1_->setListIndex(c, 1, sizes_[c - 1] - 1);
        spd1_->setNumber(c, 2, counts_[c - 1]);
    }
}

// Keeps the arrays in step with the grid. Column c belongs to element c - 1, and columns outside 1
// and 2 are ignored to stay within the arrays.
void frmRes7::spdChanged(int col, int row)
{
    if (col < 1 || col > 2)
        return;
    // Row 1 undoes the shift made in setValues, entry 2 becoming size 3. In row 2 a cell without a
    // number counts as 0, which asks for an automatic count.
    if (row == 1)
        sizes_[col - 1] = static_cast<std::int16_t>(spd1_->listIndex(col, 1) + 1);
    else if (row == 2)
        counts_[col - 1] = static_cast<std::int16_t>(spd1_->number(col, 2).value_or(0));
}

} // namespace tarvek::reaction::forms

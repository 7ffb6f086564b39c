/*
 * Edits one steel's name and its tendon-type names through the registration session that the
 * library hands out. The constructor builds the widgets, opens the session and paints the entry it
 * reports; picking another list item asks the session for that entry and paints it over the boxes.
 * OK gathers the boxes into a single Accept call. A result of Stay or an exception leaves the
 * dialog open, and any other result records the change flag and editor index that ShowForm passes
 * to its caller.
 */
#include "anchorcalc/forms/cdlgS10.h"

#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/forms/TendonMasterKit.h"
#include "common/ErrorReport.h"
#include "common/forms/DialogButtons.h"
#include "common/forms/FormKit.h"
#include "common/forms/QtText.h"
#include "common/forms/WindowGeometry.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <exception>

namespace tarvek::anchor::forms {

using tarvek::forms::qs;
using tarvek::forms::u8;

cdlgS10::cdlgS10(QWidget* owner, clsAnchor& lib) : QDialog(owner), lib_(lib), session_(lib.SteelRegistration())
{
    setObjectName(QStringLiteral("cdlgS10"));
    setWindowTitle(QStringLiteral("テンドン名変更"));
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    layout->addLayout(fields);
    // Room for the longest name in full-width characters.
    const int nameWidth =
        QFontMetrics(font()).horizontalAdvance(QStringLiteral("鋼").repeated(static_cast<int>(kSteelNameBytes / 2)));

    auto* listLabel = new QLabel(QStringLiteral("鋼材名"), this);
    cboTendon_ = new QComboBox(this);
    cboTendon_->setObjectName(QStringLiteral("cboTendon"));
    cboTendon_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cboTendon_->setMinimumWidth(nameWidth);
    listLabel->setBuddy(cboTendon_);
    fields->addWidget(listLabel, 0, 0);
    fields->addWidget(cboTendon_, 0, 1);

    auto* nameLabel = new QLabel(QStringLiteral("鋼材名"), this);
    imTxtTen_ = new widgets::TextBox(this);
    imTxtTen_->setObjectName(QStringLiteral("imTxtTen"));
    imTxtTen_->setMaxBytes(static_cast<int>(kSteelNameBytes));
    imTxtTen_->setMinimumWidth(nameWidth);
    tarvek::forms::SelectTextOnFocus(*imTxtTen_);
    nameLabel->setBuddy(imTxtTen_);
    fields->addWidget(nameLabel, 1, 0);
    fields->addWidget(imTxtTen_, 1, 1);

    auto* typeLabel = new QLabel(QStringLiteral("鋼材種別"), this);
    typeLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // One row for each of the seven tendon types, so none is lost by a store.
    sprType_ = TendonMasterKit::MakeNameGrid(*this, QStringLiteral("sprType"), 1, kTmstTypeCount);
    sprType_->setMaxBytes(1, -1, static_cast<int>(kSteelTypeNameBytes));
    sprType_->setHeaderText(0, 1, QStringLiteral("鋼材種別"));
    sprType_->setColumnWidthChars(1, static_cast<double>(kSteelTypeNameBytes));
    // All seven rows at once, without scrolling.
    TendonMasterKit::FitGridToRows(*sprType_, kTmstTypeCount);
    typeLabel->setBuddy(sprType_);
    fields->addWidget(typeLabel, 2, 0);
    fields->addWidget(sprType_, 2, 1, Qt::AlignLeft);
    fields->setColumnStretch(1, 1);
    fields->setRowStretch(2, 1);

    const tarvek::forms::OkCancelRow buttons = tarvek::forms::MakeOkCancelRow(this);
    buttons.ok->setDefault(true);
    layout->addLayout(buttons.row);
    connect(buttons.ok, &QPushButton::clicked, this, &cdlgS10::OKButton_Click);

    // Opened only once the widgets exist, because the list, the selected index and the entry that
    // come back are painted straight into them.
    const SteelRegistrationOpening opening = session_.Open();
    {
        // The guard puts painting_ back when the block ends, also if PaintList throws; left at
        // true, it would make entryChosen ignore the user's own choices.
        QScopedValueRollback<bool> painting(painting_, true);
        TendonMasterKit::PaintList(*cboTendon_, opening.Items, opening.SelectedIndex);
    }
    // Painted directly, since filling the list runs no handler that would do it.
    paintEntry(opening.Shown);
    connect(cboTendon_, &QComboBox::currentIndexChanged, this, &cdlgS10::entryChosen);

    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("cdlgS10"));
}

// Writes *editorIndex only after an accepted OK, so the caller's value survives Cancel; a null
// pointer just skips the write.
bool cdlgS10::ShowForm(QWidget* owner, clsAnchor& lib, std::int16_t* editorIndex)
{
    cdlgS10 dialog(owner, lib);
    dialog.exec();
    if (dialog.changed() && editorIndex != nullptr) {
        *editorIndex = dialog.editorIndex();
    }
    return dialog.changed();
}

// Replaces whatever was typed in the boxes. Grid rows count from 1 and TypeNames from 0, so row 1
// shows TypeNames[0] and row 7 shows TypeNames[6].
void cdlgS10::paintEntry(const SteelEntryView& view)
{
    imTxtTen_->setText(qs(view.Name));
    for (int row = 1; row <= kTmstTypeCount; ++row) {
        sprType_->setText(1, row, qs(view.TypeNames[static_cast<std::size_t>(row - 1)]));
    }
}

void cdlgS10::entryChosen(int index)
{
    // A combo box reports -1 when nothing is selected, and that is no entry to ask the session
    // for.
    if (painting_ || index < 0) {
        return;
    }
    paintEntry(session_.Select(static_cast<std::int16_t>(index)));
}

void cdlgS10::OKButton_Click()
{
    // Reads the rows back with the same shift paintEntry uses, so a name keeps its position
    // between the session and the grid.
    SteelTypeNames types;
    for (int row = 1; row <= kTmstTypeCount; ++row) {
        types[static_cast<std::size_t>(row - 1)] = u8(sprType_->text(1, row));
    }
    SteelAcceptResult result;
    try {
        result = session_.Accept(u8(imTxtTen_->text()), types);
    } catch (const std::exception& e) {
        // Returning before changed_ is set keeps the dialog open with the typed text and tells the
        // caller nothing was changed.
        ShowRunError(lib_.Sink(), "鋼材名を登録できませんでした。", e);
        return;
    }
    if (result.Status == SteelAcceptStatus::Stay) {
        // The library has said why; the entries stay for another try.
        if (result.FocusName) {
            imTxtTen_->setFocus();
            imTxtTen_->selectAll();
        } else if (result.FocusTypeRow >= 0) {
            // FocusTypeRow counts from 0, with a negative value for no row: 2 moves to grid row 3.
            sprType_->setActiveCell(1, result.FocusTypeRow + 1);
            sprType_->setFocus();
        }
        return;
    }
    // Both members are set before accept() ends the modal loop, because ShowForm reads them as
    // soon as exec() returns.
    changed_ = true;
    editorIndex_ = result.EditorIndex;
    accept();
}

} // namespace tarvek::anchor::forms

/*
 * Shows the name variants of one kind in a single-column grid and saves them as a whole list. The
 * constructor takes the caption, heading and names from the library's name editor, and OK sends
 * every row back to it under the same kind. The list that a successful save returns is kept in
 * savedList_, which ShowForm hands to the opener.
 */
#include "anchorcalc/forms/cdlgS12.h"

#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/forms/TendonMasterKit.h"
#include "common/forms/DialogButtons.h"
#include "common/forms/QtText.h"
#include "common/forms/WindowGeometry.h"
#include "platform/widgets/SpreadGrid.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::anchor::forms {

using tarvek::forms::qs;
using tarvek::forms::u8;

cdlgS12::cdlgS12(QWidget* parent, clsAnchor& lib, NameKind kind) : QDialog(parent), lib_(lib), kind_(kind)
{
    setObjectName(QStringLiteral("cdlgS12"));
    // Opened first because the window title, the grid heading and the cell texts all come from
    // this model.
    const NameEditModel model = lib_.NameEditor().Open(kind_);
    setWindowTitle(qs(model.Caption));

    auto* layout = new QVBoxLayout(this);
    sprName_ = TendonMasterKit::MakeNameGrid(*this, QStringLiteral("sprName"), 1, kNameVariantCount);
    sprName_->setHeaderText(0, 1, qs(model.Heading));
    for (int row = 1; row <= kNameVariantCount; ++row) {
        const std::size_t index = static_cast<std::size_t>(row - 1);
        // Each row has its own byte limit, looked up by the index counted from 0: row 1 uses
        // NameFieldBytes(0).
        sprName_->setMaxBytes(1, row, static_cast<int>(NameFieldBytes(index)));
        sprName_->setText(1, row, qs(model.Names[index]));
    }
    // Wide enough for the longest name 1 in full-width characters.
    sprName_->setColumnWidthChars(1, static_cast<double>(NameFieldBytes(0)));
    // All ten names at once, without scrolling.
    TendonMasterKit::FitGridToRows(*sprName_, kNameVariantCount);
    layout->addWidget(sprName_, 1);

    const tarvek::forms::OkCancelRow buttons = tarvek::forms::MakeOkCancelRow(this);
    buttons.ok->setDefault(true);
    layout->addLayout(buttons.row);
    connect(buttons.ok, &QPushButton::clicked, this, &cdlgS12::OKButton_Click);
    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("cdlgS12"));
}

std::optional<NameListModel> cdlgS12::ShowForm(QWidget* parent, clsAnchor& lib, NameKind kind)
{
    cdlgS12 dialog(parent, lib, kind);
    dialog.exec();
    return dialog.savedList();
}

void cdlgS12::OKButton_Click()
{
    NameList edited;
    for (int row = 1; row <= kNameVariantCount; ++row) {
        edited[static_cast<std::size_t>(row - 1)] = u8(sprName_->text(1, row));
    }
    // An empty result means nothing was saved; savedList_ then stays empty, so a later Cancel
    // still returns nullopt.
    std::optional<NameListModel> list = lib_.NameEditor().Save(kind_, edited);
    if (!list) {
        // The library has said why; the entries stay for another try.
        return;
    }
    // Stored before accept(), since ShowForm copies it out once exec() returns.
    savedList_ = std::move(list);
    accept();
}

} // namespace tarvek::anchor::forms

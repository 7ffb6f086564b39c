/*
 * Edits a table of names, one grid column per drilling type and one row per line, on a session the
 * caller owns. ShowForm runs the dialog modally and returns what OKButton_Click left in saved_.
 * That member is filled only once the session reports the rename as saved, so an empty result
 * means the dialog ended without one.
 */
#include "anchorcalc/forms/cdlgS20.h"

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

// lib and session are kept by reference and must outlive the dialog.
cdlgS20::cdlgS20(QWidget* parent, clsAnchor& lib, DrillingMasterSession& session)
    : QDialog(parent), lib_(lib), session_(session)
{
    setObjectName(QStringLiteral("cdlgS20"));
    setWindowTitle(QStringLiteral("削孔種名設定"));
    auto* layout = new QVBoxLayout(this);

    grid_ = TendonMasterKit::MakeNameGrid(*this, QStringLiteral("vaSpread1"), kDrillingTypeCount, kDrillingNameLines);
    grid_->setMaxBytes(-1, -1, static_cast<int>(kDrillingNameLineBytes));
    const DrillingTypeNames names = session_.TypeNames();
    for (int d = 0; d < kDrillingTypeCount; ++d) {
        grid_->setHeaderText(0, d + 1, QString::number(d + 1));
        // Room for a line of a name in full-width characters.
        grid_->setColumnWidthChars(d + 1, static_cast<double>(kDrillingNameLineBytes) / 2.0);
        for (int l = 0; l < kDrillingNameLines; ++l) {
            // Grid cells count from 1, names from 0: cell (3, 2) is names[2][1], the second line
            // of the third type. OKButton_Click reads back with the same offsets.
            grid_->setText(d + 1, l + 1, qs(names[static_cast<std::size_t>(d)][static_cast<std::size_t>(l)]));
        }
    }
    TendonMasterKit::FitGridToRows(*grid_, kDrillingNameLines);
    layout->addWidget(grid_, 1);

    const tarvek::forms::OkCancelRow buttons = tarvek::forms::MakeOkCancelRow(this);
    buttons.ok->setDefault(true);
    layout->addLayout(buttons.row);
    connect(buttons.ok, &QPushButton::clicked, this, &cdlgS20::OKButton_Click);
    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("cdlgS20"));
}

std::optional<SakuHeadersModel> cdlgS20::ShowForm(QWidget* parent, clsAnchor& lib, DrillingMasterSession& session)
{
    cdlgS20 dialog(parent, lib, session);
    dialog.exec();
    // Copied into the return value before the dialog goes, since savedHeadings refers to its
    // member.
    return dialog.savedHeadings();
}

// Collects each line, changed or not, because the session takes the complete set of names.
void cdlgS20::OKButton_Click()
{
    DrillingTypeNames names;
    for (int d = 0; d < kDrillingTypeCount; ++d) {
        for (int l = 0; l < kDrillingNameLines; ++l) {
            names[static_cast<std::size_t>(d)][static_cast<std::size_t>(l)] = u8(grid_->text(d + 1, l + 1));
        }
    }
    DrillingMasterSession::RenameResult result = session_.RenameDrillingTypes(names);
    if (!result.Saved) {
        // A refused line is said here; a catalogue failure has said why.
        // The entries stay for another try.
        TendonMasterKit::ShowRefusal(lib_, result.Refusal);
        return;
    }
    // Set before accept(), which ends exec() and lets ShowForm read it.
    saved_ = std::move(result.Headings);
    accept();
}

} // namespace tarvek::anchor::forms

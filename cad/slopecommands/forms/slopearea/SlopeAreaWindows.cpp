/*
 * Joins the slope-area command to its windows and holds the small checks its dialogs share.
 * RunSlopeAreaDialog runs the main dialog on the library's block array and hands it a
 * SlopeAreaPartnerWindows, through which the dialog opens its further windows and reaches the
 * host. Those windows return a result only when accepted; otherwise the caller gets false or an
 * empty optional. The range check reports through a message function, so each dialog can replace
 * the warning box.
 */
#include "cad/slopecommands/forms/slopearea/SlopeAreaWindows.h"

#include "cad/slopecommands/forms/common/CT_Edit.h"
#include "cad/slopecommands/forms/slopearea/CCom100_Dlg2.h"
#include "cad/slopecommands/forms/slopearea/CCom100_Dlg3.h"
#include "cad/slopecommands/forms/slopearea/CCom100_Dlg4.h"

#include "common/cp932.h"
#include "platform/cadcmd/HostView.h"

#include <QMessageBox>

namespace tarvek::cad::slope {

SlopeAreaMessage DefaultSlopeAreaMessage()
{
    return [](QWidget* parent, const QString& text) { QMessageBox::warning(parent, QString(), text); };
}

QString SlopeAreaRangeText(double lo, double hi)
{
    // Format 'g' with 12 digits writes 1.0 as "1" and 2.5 as "2.5".
    return QStringLiteral("%1 から %2 までの値を入力してください。").arg(lo, 0, 'g', 12).arg(hi, 0, 'g', 12);
}

QString SlopeAreaTrimmedName(const QString& typed)
{
    // Blanks only, half and full width: a name may hold any other character.
    qsizetype first = 0;
    qsizetype last = typed.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == QChar(0x3000); };
    // For a name of blanks alone this loop runs first up to last, the second loop has nothing left
    // to do, and the result is empty.
    while (first < last && blank(typed[first]))
        ++first;
    while (last > first && blank(typed[last - 1]))
        --last;
    return typed.mid(first, last - first);
}

bool SlopeAreaNameKept(const QString& name)
{
    // The converted bytes are thrown away; what counts is whether the conversion throws.
    try {
        cp932::fromUtf8(name.toStdString());
        return true;
    } catch (const cp932::ConversionError&) {
        return false;
    }
}

bool SlopeAreaCheckRange(CT_Edit& field, double lo, double hi, const SlopeAreaMessage& message, QWidget* parent)
{
    const double value = field.GetValueDouble();
    // Both limits belong to the range: with 1 .. 100 the values 1 and 100 pass and 100.5 is
    // refused.
    if (value >= lo && value <= hi)
        return true;
    message(parent, SlopeAreaRangeText(lo, hi));
    field.entry()->setFocus();
    return false;
}

bool SlopeAreaPartnerWindows::RunSettings(QWidget* parent, CBlockArray& array)
{
    CCom100_Dlg3 dlg(host_.GetLayerActivation(), parent);
    dlg.LoadBlockArray(array);
    // Leaving before StoreBlockArray is what makes a cancelled settings dialog write nothing back.
    if (dlg.exec() != QDialog::Accepted)
        return false;
    dlg.StoreBlockArray(array);
    return true;
}

std::optional<SlopeNewSiteChoice> SlopeAreaPartnerWindows::RunNewSite(QWidget* parent, const CBlockArray&)
{
    CCom100_Dlg2 dlg(parent);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return SlopeNewSiteChoice{dlg.GetFilePath().toStdString(), dlg.GetFileName().toStdString(),
                              dlg.GetSiteName().toStdString()};
}

std::optional<std::string> SlopeAreaPartnerWindows::RunBlockName(QWidget* parent, const QString& caption)
{
    CCom100_Dlg4 dlg(parent);
    dlg.SetCaption(caption);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.GetBlockName().toStdString();
}

int SlopeAreaPartnerWindows::LineTypeCount(const CBlockArray& array)
{
    // The host's line type table comes first; the base class counts only when the host has none.
    if (const CLTypeArray* table = host_.GetLineTypes())
        return table->GetSize();
    return SlopeAreaDialogPartners::LineTypeCount(array);
}

void SlopeAreaPartnerWindows::TableModified(int wParam)
{
    host_.TableModified(wParam);
}

SlopeAreaDialogClose SlopeAreaDialogWindows::RunSlopeAreaDialog(SlopeAreaLibrary& library, HostView& host)
{
    SlopeAreaPartnerWindows partners(host);
    // The dialog works with this local pair of names, which is copied back to the library after
    // the run.
    SlopeAreaFileNames files{library.m_FileName, library.m_FilePath};
    CCom100_Dlg dlg(library.trBlockArray, files, partners, parent_.data());
    dlg.SetAddChoices(library.s_bAddDevelopment, library.s_bAddTable);
    const int result = dlg.exec();
    // However it closed: the boxes and the file carry over to the next run.
    library.s_bAddDevelopment = dlg.m_bAddDevelopment;
    library.s_bAddTable = dlg.m_bAddTable;
    library.m_FileName = files.m_FileName;
    library.m_FilePath = files.m_FilePath;
    // Acceptance is tested first. A dialog that was not accepted can still ask for triangles from
    // the drawing, and mode 1 tells that from a plain close.
    if (result == QDialog::Accepted)
        return SlopeAreaDialogClose::AddToDrawing;
    if (dlg.TriangleGetMode() == 1)
        return SlopeAreaDialogClose::TakeFromDrawing;
    return SlopeAreaDialogClose::Closed;
}

} // namespace tarvek::cad::slope

/*
 * Puts real modal windows behind the calls the quantity commands make, so that those commands need
 * no knowledge of the widgets. Each dialog lives on the stack for one call, opens over the parent
 * if that still exists, and its exec() result is turned into the caller's answer. Values travel
 * through the reference arguments.
 */
#include "cad/slopecommands/forms/cribquantity/CribQuantityDialogWindows.h"

#include "cad/slopecommands/engine/cribquantity/FrameQuantitySession.h"
#include "cad/slopecommands/forms/cribframe/CCom103_Dlg2.h"
#include "cad/slopecommands/forms/cribquantity/CCom105Dlg2Name.h"
#include "cad/slopecommands/forms/cribquantity/CCom105_Dlg2.h"
#include "cad/slopecommands/forms/cribquantity/CribQuantityTableWindows.h"

#include "common/forms/QtMessageSink.h"

namespace tarvek::cad::slope {

FrameQuantityDialogResult CribQuantityDialogWindows::RunFrameQuantityDialog(FrameQuantitySession& session)
{
    CCom105_Dlg2 dialog(session, parent_.data());
    return dialog.exec() == QDialog::Accepted ? FrameQuantityDialogResult::Ok : FrameQuantityDialogResult::Cancel;
}

bool CribQuantityDialogWindows::RunRenameDialog(std::string& name)
{
    CCom105Dlg2Name dialog(parent_.data());
    dialog.SetName(QString::fromStdString(name));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Written only after OK, so a cancelled rename leaves the caller's name as it was.
    name = dialog.Name().toStdString();
    return true;
}

bool CribQuantityDialogWindows::RunLabelStylesDialog(FrameLabelStyles& styles, const CLTypeArray* lineTypes)
{
    CCom103_Dlg2 dialog(parent_.data());
    dialog.SetLineTypeTable(lineTypes);
    dialog.SetLabelStyles(styles.digits1, styles.digits2, styles.rounding1, styles.rounding2, styles.lineType1,
                          styles.lineType2);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The same six fields that filled the dialog are overwritten here, and a cancel has already
    // returned with them unchanged.
    dialog.GetLabelStyles(&styles.digits1, &styles.digits2, &styles.rounding1, &styles.rounding2, &styles.lineType1,
                          &styles.lineType2);
    return true;
}

MessageAnswer CribQuantityDialogWindows::Ask(const Message& message)
{
    // The hook is looked up at every question, so one set later takes effect from the next
    // question on.
    if (hook_)
        return hook_(message);
    forms::QtMessageSink box(parent_.data(), QString());
    return box.show(message);
}

bool CribQuantityDialogWindows::RunQuantityTableDialog(WAKU_INPUTDATA& input, CWakuSuuryouHyouData& rows)
{
    return RunCribQuantityTableDialog(parent_.data(), input, rows);
}

} // namespace tarvek::cad::slope

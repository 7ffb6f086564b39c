#include "cad/slopecommands/forms/cribquantity/CribQuantityTableWindows.h"

#include "cad/slopecommands/forms/cribquantity/CCom106_Dlg3.h"

namespace tarvek::cad::slope {

bool RunCribQuantityTableDialog(QWidget* parent, WAKU_INPUTDATA& input, CWakuSuuryouHyouData& rows)
{
    // The dialog edits its own copies and writes both records on OK only.
    CCom106_Dlg3 dialog(parent);
    dialog.SetHyouData(&rows);
    dialog.SetInputData(&input);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace tarvek::cad::slope

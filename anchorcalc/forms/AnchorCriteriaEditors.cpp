#include "anchorcalc/forms/AnchorCriteriaEditors.h"
#include "anchorcalc/forms/frmSSLSigmaca.h"

#include "anchorcalc/forms/cdlgM1.h"
#include "anchorcalc/forms/cdlgM2.h"
#include "anchorcalc/forms/cdlgM3.h"
#include "anchorcalc/forms/cdlgM4.h"
#include "anchorcalc/forms/cdlgS30.h"
#include "anchorcalc/forms/cdlgS31.h"
#include "anchorcalc/forms/cdlgS33.h"
#include "anchorcalc/forms/cdlgS35.h"

namespace tarvek::anchor::forms {

bool ShowCriteriaEditor(QWidget* parent, clsAnchor& lib, CriteriaEditor editor)
{
    switch (editor) {
    // Opened from a menu every dialog is an editor, whatever a picker left
    // as the library's dialog mode.
    case CriteriaEditor::AllowableBondStress: {
        cdlgS30 dialog(parent, lib, -1, 0, 0.0f, 0);
        if (dialog.tag() == QStringLiteral("ERR")) {
            return false;
        }
        dialog.exec();
        return true;
    }
    case CriteriaEditor::SkinFriction: {
        cdlgS31 dialog(parent, lib, 0);
        dialog.exec();
        return true;
    }
    case CriteriaEditor::SafetyFactor: {
        cdlgS33 dialog(parent, lib, 0);
        dialog.exec();
        return true;
    }
    case CriteriaEditor::AllowableTensile:
        cdlgS35::ShowForm(parent, lib);
        return true;
    case CriteriaEditor::InclinationLimits:
        cdlgM1::ShowForm(parent, lib);
        return true;
    case CriteriaEditor::RequiredForceLimit:
        cdlgM2::ShowForm(parent, lib);
        return true;
    case CriteriaEditor::BodyLengthLimits:
        cdlgM3::ShowForm(parent, lib);
        return true;
    case CriteriaEditor::FreeLengthLimits:
        cdlgM4::ShowForm(parent, lib);
        return true;
    case CriteriaEditor::TendonSpecifications:
    case CriteriaEditor::DrillingDiameters:
        // The tendon-specification editor (cdlgS1) and the drilling-diameter
        // editor (cdlgS2), with their catalogue sub-dialogs, do not exist as
        // windows yet; nothing is opened.
        return false;
    case CriteriaEditor::GroutCompressive: {
        // Opened from the menu it edits the tables; nothing is picked.
        float unused = 0.0f;
        frmSSLSigmaca::ShowForm(parent, lib, frmSSLSigmaca::kEditMode, unused, 0);
        return true;
    }
    }
    return false;
}

} // namespace tarvek::anchor::forms

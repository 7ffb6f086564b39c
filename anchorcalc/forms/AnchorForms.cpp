/*
 * Connects the anchor library and its conditions form to the dialogs that serve them. The first
 * group of methods answers the library's requests for windows and opens them over parent_; the
 * second group serves the conditions form, which receives this object when it is opened and calls
 * back through it, with owner(parent) supplying the parent window. Most methods only forward, and
 * picked values travel back through reference parameters beside a status, where -1 is the accepted
 * result wherever this code tests it.
 */
#include "anchorcalc/forms/AnchorForms.h"

#include "anchorcalc/engine/ConditionsFormRules.h"
#include "anchorcalc/engine/ResultSession.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/forms/AnchorCriteriaEditors.h"
#include "anchorcalc/forms/AnchorReportOutput.h"
#include "anchorcalc/forms/DlgAncKensaku.h"
#include "anchorcalc/forms/DlgSetKUSABI.h"
#include "anchorcalc/forms/DlgSetOPC.h"
#include "anchorcalc/forms/DlgSetRSI.h"
#include "anchorcalc/forms/DlgSetSEEE.h"
#include "anchorcalc/forms/DlgSetSSLCE.h"
#include "anchorcalc/forms/DlgSetSSLPM.h"
#include "anchorcalc/forms/ExplanationPopups.h"
#include "anchorcalc/forms/cdlgLength.h"
#include "anchorcalc/forms/cdlgResult.h"
#include "anchorcalc/forms/cdlgS1.h"
#include "anchorcalc/forms/cdlgS2.h"
#include "anchorcalc/forms/cdlgS30.h"
#include "anchorcalc/forms/cdlgS31.h"
#include "anchorcalc/forms/cdlgS32.h"
#include "anchorcalc/forms/cdlgS33.h"
#include "anchorcalc/forms/frmAllAnchorList.h"
#include "anchorcalc/forms/frmAnchor.h"
#include "anchorcalc/forms/frmHosokuSakukou.h"
#include "anchorcalc/forms/frmSelectAnchorList.h"
#include "common/forms/ExplanationContent.h"

#include <memory>
#include <utility>

namespace tarvek::anchor::forms {

using ::tarvek::forms::ExplanationContent;
// ---- AnchorWindows ---------------------------------------------------------

bool AnchorForms::ShowConditionsForm(clsAnchor& lib)
{
    // The forms:: qualifier is needed: inside the class the plain name finds this member, which
    // hides the free function. Passing *this gives the form its services.
    return forms::ShowConditionsForm(parent_, lib, *this);
}

// Shows a session that the caller already holds; nothing is calculated here, unlike in
// RunCalculation.
void AnchorForms::ShowResultDialog(ResultSession& session)
{
    cdlgResult::ShowForm(parent_, session);
}

void AnchorForms::ShowLengthDialog(ResultSession& session, std::int16_t printFlag, std::int16_t openFrmType)
{
    cdlgLength::ShowForm(parent_, session, printFlag, openFrmType);
}

void AnchorForms::ShowCriteriaEditor(clsAnchor& lib, CriteriaEditor editor)
{
    // These two editors are opened here because forms::ShowCriteriaEditor has no window for them
    // and would return false without opening anything. For the remaining editors its result is
    // dropped, so the library does not learn whether a window was opened.
    if (editor == CriteriaEditor::DrillingDiameters) {
        cdlgS2::ShowForm(parent_, lib);
        return;
    }
    if (editor == CriteriaEditor::TendonSpecifications) {
        cdlgS1::ShowForm(parent_, lib);
        return;
    }
    forms::ShowCriteriaEditor(parent_, lib, editor);
}

void AnchorForms::ShowSearchConditionTable(clsAnchor& lib, catalogdb::CatalogDatabase& connection)
{
    DlgAncKensaku::ShowForm(parent_, lib, connection);
}

void AnchorForms::ShowReportPreview(clsAnchor& lib)
{
    AnchorReportOutput::PreviewReport(parent_, lib);
}

// The owner window handle is ignored; parent_ serves as the parent of whatever the output shows.
std::int16_t AnchorForms::OutputReportDoc(clsAnchor& lib, std::int32_t /*ownerWindow*/)
{
    return AnchorReportOutput::ReportToDocument(parent_, lib);
}

// ---- ConditionsFormServices --------------------------------------------------

std::int16_t AnchorForms::DlgSetSSLCE(QWidget* parent, float& Sigmaca, std::int16_t kouhoutype)
{
    return forms::DlgSetSSLCE::ShowForm(owner(parent), lib_, Sigmaca, kouhoutype);
}

std::int16_t AnchorForms::DlgSetOPC(QWidget* parent, std::int16_t& IntNType)
{
    return forms::DlgSetOPC::ShowForm(owner(parent), IntNType);
}

std::int16_t AnchorForms::DlgSetSSLPM(QWidget* parent, std::int16_t AncType, std::int16_t& IntGenbaHikinuki,
                                      std::int16_t& IntKyokugen, std::int16_t& IntDoshituType, float& sngTt,
                                      float& sngfs, float& sngmk, float& sngqu, float& sngPoason, float& sngFai,
                                      float& sngC)
{
    return forms::DlgSetSSLPM::ShowForm(owner(parent), lib_, AncType, IntGenbaHikinuki, IntKyokugen, IntDoshituType,
                                        sngTt, sngfs, sngmk, sngqu, sngPoason, sngFai, sngC);
}

std::int16_t AnchorForms::DlgSetRSI(QWidget* parent, float tau, float& TauR, float& tauTa)
{
    return forms::DlgSetRSI::ShowForm(owner(parent), lib_, tau, TauR, tauTa);
}

std::int16_t AnchorForms::DlgSetKUSABI(QWidget* parent, float tau, std::uint8_t& kType, float& k)
{
    return forms::DlgSetKUSABI::ShowForm(owner(parent), lib_, tau, kType, k);
}

std::int16_t AnchorForms::DlgSetSEEE(QWidget* parent, std::int16_t& IntKousokuType)
{
    return forms::DlgSetSEEE::ShowForm(owner(parent), IntKousokuType);
}

std::int16_t AnchorForms::frmSelectAnchorList(QWidget* parent, catalogdb::CatalogDatabase& connection,
                                              CSelectAncList& list, std::int16_t& selectAncNumType, CDataCheck& filter,
                                              const IdConvertor& idMap)
{
    // The form works on a copy of the filter, which is written back only when the form returns -1,
    // so any other result leaves the caller's filter as it was. The list and selectAncNumType have
    // no such copy and are handed to the form directly.
    auto working = std::make_shared<CDataCheck>();
    working->Copy(filter);
    const auto selected = ConditionsFormRules::SelectedTypeEntries(lib_.State().Methods);
    const std::int16_t ok = forms::frmSelectAnchorList::ShowForm(owner(parent), lib_, connection, list,
                                                                 selectAncNumType, working, idMap, selected);
    if (ok == -1 && working) {
        filter.Copy(*working);
    }
    return ok;
}

std::int16_t AnchorForms::frmAllAnchorList(QWidget* parent, CSelectAncList& list, std::int16_t& selectAncNumType)
{
    return forms::frmAllAnchorList::ShowForm(owner(parent), lib_, list, selectAncNumType);
}

// Switches the criteria dialogs to picker mode before one opens, then fetches the picked number
// from the library's state, not from the dialog. Any result other than -1 leaves `value`
// untouched, and an unmatched picker returns 0 with no dialog shown.
std::int16_t AnchorForms::PickCriteriaValue(QWidget* parent, CriteriaPicker picker, float& value, QString& entryText)
{
    lib_.Criteria().OpenAsPickers();
    const AnchorState& s = std::as_const(lib_).State();
    // This is a reference, not a copy: it is bound before the dialog runs, and reading through it
    // afterwards gives what the state holds by then. A copy would return the old value.
    const typCOND& current = s.CurrentAncData.usrCond[static_cast<std::size_t>(s.UnitFlag == 1 ? 1 : 0)];
    std::int16_t ok = 0;
    switch (picker) {
    case CriteriaPicker::SkinFriction:
        ok = cdlgS31::ShowForm(owner(parent), lib_, entryText);
        if (ok == -1)
            value = current.sngResFri;
        break;
    case CriteriaPicker::FrictionStress:
        ok = cdlgS32::ShowForm(owner(parent), lib_, entryText);
        if (ok == -1)
            value = current.sngStrsFri;
        break;
    case CriteriaPicker::SafetyFactor:
        ok = cdlgS33::ShowForm(owner(parent), lib_, entryText);
        // The safety factor is read from entry 0 in either unit system. With UnitFlag 1, skin
        // friction comes from usrCond[1] but the safety factor still from usrCond[0].
        if (ok == -1)
            value = s.CurrentAncData.usrCond[0].sngDSafetyFac;
        break;
    }
    return ok;
}

// Unlike PickCriteriaValue, this reads nothing back from the state, so a changed tauB can only
// come from the dialog itself.
std::int16_t AnchorForms::PickBondStress(QWidget* parent, std::int16_t bondTableChoice, float& tauB)
{
    // The form stores the picked value into its row itself.
    return cdlgS30::ShowForm(owner(parent), lib_, bondTableChoice, 0, tauB);
}

// The button position is not used, so it has no effect on where the popup appears. The name set
// before the switch covers a value that matches no case.
void AnchorForms::ShowExplanation(QWidget* parent, ConditionsExplanation which, const QPoint& /*nearButton*/)
{
    const char* form = "frmHosokuAncSelect";
    switch (which) {
    case ConditionsExplanation::AnchorSelection:
        form = "frmHosokuAncSelect";
        break;
    case ConditionsExplanation::Inclination:
        form = "frmHosokuDodomeAlpha";
        break;
    case ConditionsExplanation::PlannedSafety:
        form = "frmHosokuPFsDlg";
        break;
    case ConditionsExplanation::Formula:
        form = "frmHosokuPFs";
        break;
    case ConditionsExplanation::Functions:
        form = "frmHosokuKouka";
        break;
    }
    ExplanationPopups::Show(owner(parent), ExplanationContent::FolderOf(lib_.MainEXEPath()), form);
}

std::int16_t AnchorForms::frmHosokuSakukou(QWidget* parent, std::int32_t& diameter)
{
    return forms::frmHosokuSakukou::ShowForm(owner(parent), diameter);
}

bool AnchorForms::RunCalculation(QWidget* parent)
{
    // The library calculates; the dialog only shows a run that gave rows.
    ResultSession session = lib_.Results();
    // A run without rows opens no dialog and returns false. Otherwise the same session goes to the
    // dialog, so it shows the rows just calculated, and the result is true however the user closes
    // it.
    if (session.Calculate(true).empty) {
        return false;
    }
    cdlgResult dialog(owner(parent), session);
    dialog.exec();
    return true;
}

} // namespace tarvek::anchor::forms

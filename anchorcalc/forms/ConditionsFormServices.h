#pragma once
// The windows that the anchor conditions form opens, as one interface: the
// method detail dialogs, the two method selection windows, the criteria
// pickers, the explanation windows, the drilling-diameter picker and the
// calculation with its result dialog. The form knows none of their classes;
// the program hands it an implementation that shows the real windows, and
// the form's tests hand it one that records the calls and answers them.
//
// Every member shows its window modally over `parent`. In-out arguments are
// references: they go in with the current values and come back with the
// window's values whatever the answer; the result is the OK flag (-1 after
// OK, 0 otherwise), and the form uses the values only after -1.

#include "anchorcalc/engine/CDataCheck.h"
#include "anchorcalc/engine/CSelectAncList.h"
#include "anchorcalc/engine/IdConvertor.h"
#include "platform/catalogdb/CatalogDatabase.h"

#include <QPoint>
#include <QString>

#include <cstdint>

class QWidget;

namespace tarvek::anchor::forms {

// The criteria dialogs the form's "参考値" buttons open as pickers (the
// library's DialogMode is 1 while they are open).
enum class CriteriaPicker {
    SkinFriction,   // cdlgS31, beside τ
    FrictionStress, // cdlgS32, beside τa
    SafetyFactor,   // cdlgS33, beside Fs
};

// The fixed explanation windows of the form's "解説" buttons.
enum class ConditionsExplanation {
    AnchorSelection, // frmHosokuAncSelect, beside the method-choice options
    Inclination,     // frmHosokuDodomeAlpha, the anchor inclination
    PlannedSafety,   // frmHosokuPFsDlg, the planned safety factor
    Formula,         // frmHosokuPFs, the two formulas
    Functions,       // frmHosokuKouka, the anchor functions
};

class ConditionsFormServices {
public:
    virtual ~ConditionsFormServices() = default;

    // ---- method detail dialogs (one grid row's settings)
    // SSL-CE (kouhoutype 1) or QSA (0): the grout's allowable compressive stress.
    virtual std::int16_t DlgSetSSLCE(QWidget* parent, float& Sigmaca, std::int16_t kouhoutype) = 0;
    // OPC: the load-bearing body length option.
    virtual std::int16_t DlgSetOPC(QWidget* parent, std::int16_t& IntNType) = 0;
    // SSL-M (AncType 0) or SSL-P (1); sngfs is handed back only.
    virtual std::int16_t DlgSetSSLPM(QWidget* parent, std::int16_t AncType, std::int16_t& IntGenbaHikinuki,
                                     std::int16_t& IntKyokugen, std::int16_t& IntDoshituType, float& sngTt,
                                     float& sngfs, float& sngmk, float& sngqu, float& sngPoason, float& sngFai,
                                     float& sngC) = 0;
    // RSI: tau is shown only.
    virtual std::int16_t DlgSetRSI(QWidget* parent, float tau, float& TauR, float& tauTa) = 0;
    // Wedge anchor: the ground reaction coefficient.
    virtual std::int16_t DlgSetKUSABI(QWidget* parent, float tau, std::uint8_t& kType, float& k) = 0;
    // SEEE F-TA / F-UA: the anchorage body type.
    virtual std::int16_t DlgSetSEEE(QWidget* parent, std::int16_t& IntKousokuType) = 0;

    // ---- method selection
    // frmSelectAnchorList: the method search on the open search-condition
    // database; the list's tendon types carry the ticks.
    virtual std::int16_t frmSelectAnchorList(QWidget* parent, catalogdb::CatalogDatabase& connection,
                                             CSelectAncList& list, std::int16_t& selectAncNumType, CDataCheck& filter,
                                             const IdConvertor& idMap) = 0;
    // frmAllAnchorList: every method of the list.
    virtual std::int16_t frmAllAnchorList(QWidget* parent, CSelectAncList& list, std::int16_t& selectAncNumType) = 0;

    // ---- criteria pickers
    // cdlgS31 / cdlgS32 / cdlgS33 as pickers. `value` goes in as the case's
    // current value; after OK it is the picked value and `entryText` the
    // text for the form's entry.
    virtual std::int16_t PickCriteriaValue(QWidget* parent, CriteriaPicker picker, float& value,
                                           QString& entryText) = 0;
    // cdlgS30 as a picker for one grid row, starting on sheet
    // `bondTableChoice`; `tauB` goes in as the row's current value (unit in
    // force) and comes back picked after OK.
    virtual std::int16_t PickBondStress(QWidget* parent, std::int16_t bondTableChoice, float& tauB) = 0;

    // ---- explanations and the drilling-diameter picker
    // A fixed explanation window; `nearButton` is the global position of the
    // bottom-left corner of the button that asked for it.
    virtual void ShowExplanation(QWidget* parent, ConditionsExplanation which, const QPoint& nearButton) = 0;
    // frmHosokuSakukou: a usual drilling diameter (mm).
    virtual std::int16_t frmHosokuSakukou(QWidget* parent, std::int32_t& diameter) = 0;

    // ---- the calculation
    // Runs the calculation of the library's current case in the result
    // dialog cdlgResult. False when it produced no result row (the dialog
    // was dropped unshown); true when the dialog was shown and has closed
    // (it leaves Closed1, HandOverConfirmed and the quantity conditions in
    // the library's state).
    virtual bool RunCalculation(QWidget* parent) = 0;
};

} // namespace tarvek::anchor::forms

#pragma once
// The anchor library's windows as the program uses them: every window a
// member of clsAnchor opens (AnchorWindows), and every window the conditions
// form opens (ConditionsFormServices), routed to the dialogs of this folder.

#include "anchorcalc/engine/AnchorWindows.h"
#include "anchorcalc/forms/ConditionsFormServices.h"

class QWidget;

namespace tarvek::anchor::forms {

class AnchorForms : public AnchorWindows, public ConditionsFormServices {
public:
    // `parent` owns the dialogs (the program's main window); may be null.
    AnchorForms(clsAnchor& lib, QWidget* parent = nullptr) : lib_(lib), parent_(parent) {}

    void setParent(QWidget* parent) { parent_ = parent; }

    // ---- AnchorWindows
    bool ShowConditionsForm(clsAnchor& lib) override;
    void ShowResultDialog(ResultSession& session) override;
    void ShowLengthDialog(ResultSession& session, std::int16_t printFlag, std::int16_t openFrmType) override;
    void ShowCriteriaEditor(clsAnchor& lib, CriteriaEditor editor) override;
    void ShowSearchConditionTable(clsAnchor& lib, catalogdb::CatalogDatabase& connection) override;
    void ShowReportPreview(clsAnchor& lib) override;
    std::int16_t OutputReportDoc(clsAnchor& lib, std::int32_t ownerWindow) override;

    // ---- ConditionsFormServices
    std::int16_t DlgSetSSLCE(QWidget* parent, float& Sigmaca, std::int16_t kouhoutype) override;
    std::int16_t DlgSetOPC(QWidget* parent, std::int16_t& IntNType) override;
    std::int16_t DlgSetSSLPM(QWidget* parent, std::int16_t AncType, std::int16_t& IntGenbaHikinuki,
                             std::int16_t& IntKyokugen, std::int16_t& IntDoshituType, float& sngTt, float& sngfs,
                             float& sngmk, float& sngqu, float& sngPoason, float& sngFai, float& sngC) override;
    std::int16_t DlgSetRSI(QWidget* parent, float tau, float& TauR, float& tauTa) override;
    std::int16_t DlgSetKUSABI(QWidget* parent, float tau, std::uint8_t& kType, float& k) override;
    std::int16_t DlgSetSEEE(QWidget* parent, std::int16_t& IntKousokuType) override;
    std::int16_t frmSelectAnchorList(QWidget* parent, catalogdb::CatalogDatabase& connection, CSelectAncList& list,
                                     std::int16_t& selectAncNumType, CDataCheck& filter,
                                     const IdConvertor& idMap) override;
    std::int16_t frmAllAnchorList(QWidget* parent, CSelectAncList& list, std::int16_t& selectAncNumType) override;
    std::int16_t PickCriteriaValue(QWidget* parent, CriteriaPicker picker, float& value, QString& entryText) override;
    std::int16_t PickBondStress(QWidget* parent, std::int16_t bondTableChoice, float& tauB) override;
    void ShowExplanation(QWidget* parent, ConditionsExplanation which, const QPoint& nearButton) override;
    std::int16_t frmHosokuSakukou(QWidget* parent, std::int32_t& diameter) override;
    bool RunCalculation(QWidget* parent) override;

private:
    QWidget* owner(QWidget* parent) const { return parent != nullptr ? parent : parent_; }

    clsAnchor& lib_;
    QWidget* parent_;
};

} // namespace tarvek::anchor::forms

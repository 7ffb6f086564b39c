#pragma once
// The windows that members of the anchor library open. The engine has no
// windows of its own: the forms library implements this interface and the
// program hands it to clsAnchor. A member whose window is not available
// (no implementation given) reports that through the message sink instead
// of silently doing nothing.

#include <cstdint>

namespace tarvek::catalogdb {
class CatalogDatabase;
}

namespace tarvek::anchor {

class clsAnchor;
class ResultSession;

// The master-data and criteria editors, by the member that opens them.
enum class CriteriaEditor {
    TendonSpecifications, // mnuSKikaku: cdlgS1
    DrillingDiameters,    // mnuSSaku: cdlgS2
    AllowableBondStress,  // mnuSKyo 0: cdlgS30
    SkinFriction,         // mnuSKyo 1: cdlgS31
    SafetyFactor,         // mnuSKyo 2: cdlgS33
    AllowableTensile,     // mnuSKyo 3: cdlgS35
    GroutCompressive,     // mnuSKyo 4: frmSSLSigmaca
    InclinationLimits,    // mnuSMax 0: cdlgM1
    RequiredForceLimit,   // mnuSMax 1: cdlgM2
    BodyLengthLimits,     // mnuSMax 2: cdlgM3
    FreeLengthLimits,     // mnuSMax 3: cdlgM4
};

class AnchorWindows {
public:
    virtual ~AnchorWindows() = default;

    // The conditions form frmAnchor, modal; edits lib's current case in
    // place. True when it was closed with OK.
    virtual bool ShowConditionsForm(clsAnchor& lib) = 0;
    // The result dialog cdlgResult, modal, on the session's finished
    // calculation; the user's actions go back through the session.
    virtual void ShowResultDialog(ResultSession& session) = 0;
    // The length and report dialog cdlgLength for the row of PosCheckNo.
    virtual void ShowLengthDialog(ResultSession& session, std::int16_t printFlag, std::int16_t openFrmType) = 0;
    // A master-data or criteria editor, modal. The editor reports its own
    // load failure and then does not show itself.
    virtual void ShowCriteriaEditor(clsAnchor& lib, CriteriaEditor editor) = 0;
    // The search-condition table dialog on an open connection.
    virtual void ShowSearchConditionTable(clsAnchor& lib, catalogdb::CatalogDatabase& connection) = 0;
    // The print preview of the anchor-works report.
    virtual void ShowReportPreview(clsAnchor& lib) = 0;
    // Writes the anchor-works report into a document; 1 when the user
    // cancelled it, else 0.
    virtual std::int16_t OutputReportDoc(clsAnchor& lib, std::int32_t ownerWindow) = 0;
};

} // namespace tarvek::anchor

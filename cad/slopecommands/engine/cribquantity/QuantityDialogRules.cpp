/*
 * Holds the rules behind the quantity dialog without touching any controls: which fields are
 * enabled, which values follow from others, and how the settings travel. Opening copies the
 * library's input and table into a work record, edits and the row building act on that copy, and
 * accepting writes both back. Until then the library is unchanged, so dropping the work record
 * cancels the dialog.
 */
#include "cad/slopecommands/engine/cribquantity/QuantityDialogRules.h"

#include <cmath>

namespace tarvek::cad::slope {

namespace {

// The settings table is looked up by the enum's value.
constexpr bool quantitySettingsInOrder()
{
    // QuantityInputSettingOf indexes the table without searching, so an entry added or moved out
    // of the enum's order would return another input's settings; the assertion below stops the
    // build instead.
    for (int i = 0; i < kQuantityInputCount; ++i)
        if (static_cast<int>(kQuantityInputSettings[i].input) != i)
            return false;
    return true;
}
static_assert(quantitySettingsInOrder());

} // namespace

QuantityChecks QuantityChecksOf(const WAKU_INPUTDATA& input)
{
    QuantityChecks c;
    // Only the value 1 counts as checked here, while the other flags accept anything but 0.
    // Storing the checks again reduces each flag to 0 or 1.
    c.separateLengths = input.separateLengths == 1;
    c.shotcrete = input.showShotcrete != 0;
    c.correction = input.correctionOn != 0;
    c.anchors = input.showAnchors != 0;
    c.innerArea = input.showInnerArea != 0;
    c.drainCut = input.showDrainCut != 0;
    return c;
}

void StoreQuantityChecks(const QuantityChecks& checks, WAKU_INPUTDATA& input)
{
    input.separateLengths = checks.separateLengths ? 1 : 0;
    input.showShotcrete = checks.shotcrete ? 1 : 0;
    input.correctionOn = checks.correction ? 1 : 0;
    input.showAnchors = checks.anchors ? 1 : 0;
    input.showInnerArea = checks.innerArea ? 1 : 0;
    input.showDrainCut = checks.drainCut ? 1 : 0;
}

QuantityEnabling QuantityFieldEnabling(const QuantityChecks& c)
{
    QuantityEnabling e;
    // The drain cut needs the vertical length too, so this field can be open together with the
    // total length.
    e.verticalLength = c.separateLengths || c.drainCut;
    e.horizontalLength = c.separateLengths;
    e.totalLength = !c.separateLengths;

    e.mortarSpec = c.shotcrete;
    e.mainRebarDiameter = c.shotcrete;
    e.rebarUnitMass = c.shotcrete;
    e.rebarsPerSide = c.shotcrete;
    e.correctionCheck = c.shotcrete;
    // The correction check keeps its state when shotcrete is switched off, so the factors have to
    // test both.
    e.mortarFactor = c.shotcrete && c.correction;
    e.formworkFactor = c.shotcrete && c.correction;
    e.rebarFactor = c.shotcrete && c.correction;

    e.mainAnchorDiameter = c.anchors;
    e.mainAnchorLength = c.anchors;
    e.mainAnchors = c.anchors;
    e.subAnchorDiameter = c.anchors;
    e.subAnchorLength = c.anchors;
    e.subAnchors = c.anchors;

    e.slopeArea = c.innerArea;

    e.gradient = c.drainCut;
    e.deductedLength = c.drainCut;
    e.concreteSpec = c.drainCut;
    return e;
}

std::optional<double> FollowingTotalLength(bool separateLengths, double La, double Lb)
{
    // Without a result the total is not derived: either part may still be missing or negative.
    // Entered parts of 12.5 and 7.5 give 20.0.
    if (!separateLengths || !IsWakuEntered(La) || !IsWakuEntered(Lb) || La < 0.0 || Lb < 0.0)
        return std::nullopt;
    return La + Lb;
}

double SlopeAngleOf(double n)
{
    if (!IsWakuEntered(n))
        return 0.0;
    // A gradient of 0 is vertical; answering here avoids dividing by zero. Otherwise 1.0 gives
    // about 45 degrees and 0.5 about 63.4.
    if (n == 0.0)
        return 90.0;
    return std::atan(1.0 / n) / 3.141592654 * 180.0;
}

std::optional<double> UnitMassForChoice(int diameterIndex)
{
    if (!IsWakuDiameter(diameterIndex))
        return std::nullopt;
    return WakuUnitMass(diameterIndex);
}

void WriteWakuRowCatalogue(CWakuSuuryouHyouData& table, int separateLengths)
{
    for (int row = 0; row < kWakuRowCount; ++row) {
        const WakuRowCaption& c = kWakuRowCaptions[static_cast<std::size_t>(row)];
        table.SetItemText(kWakuColKind, row, std::string(c.kind));
        table.SetItemText(kWakuColUnit, row, std::string(c.unit));
    }
    // The two separate length rows are in use according to the flag as passed, so the catalogue
    // must be written again when it changes.
    table.SetRowUse(kWakuRowVertical, separateLengths);
    table.SetRowUse(kWakuRowHorizontal, separateLengths);
}

const QuantityInputSetting& QuantityInputSettingOf(QuantityInput input)
{
    return kQuantityInputSettings[static_cast<int>(input)];
}

QuantityDialogWork OpenQuantityDialog(const CribQuantityLibrary& library)
{
    QuantityDialogWork work{library.m_inputData, library.m_Suuryouhyoudata};
    WriteWakuRowCatalogue(work.table, work.input.separateLengths);
    // The angle is worked out again from the gradient, replacing whatever angle the library held.
    work.input.slopeAngle = SlopeAngleOf(work.input.gradient);
    return work;
}

bool CheckAndBuildQuantityRows(QuantityDialogWork& work)
{
    return MakeSuuryouHyouData(work.input, work.table);
}

// Runs no check and rebuilds no rows: the table is stored as CheckAndBuildQuantityRows or the
// opening left it.
void AcceptQuantityDialog(const QuantityDialogWork& work, CribQuantityLibrary& library)
{
    library.m_inputData = work.input;
    library.m_Suuryouhyoudata = work.table;
}

} // namespace tarvek::cad::slope

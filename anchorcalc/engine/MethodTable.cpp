/*
 * Loads the method master into a table in memory and turns the user's selection in that table into
 * the grid, captions and tendon entries of a case. ReadMethodTable must have run before
 * FillMethodGrid, which walks the table by MethodTableCount and reads the selection kept beside
 * each master row. FillMethodGrid also counts the entries checked against Tus only, and
 * TensileFactorTexts compares those counts with the number of tendons. The remaining functions
 * compute display contents from their arguments and change nothing.
 */
#include "anchorcalc/engine/MethodTable.h"
#include "anchorcalc/engine/MethodKinds.h"

#include "anchorcalc/engine/basAnchor.h"
#include "common/TextTrim.h"
#include "common/vb.h"
#include "common/vbformat.h"

#include <limits>

namespace tarvek::anchor::basAnchor {

namespace {

// Closes the master on every way out of the loader.
class CloseOnExit {
public:
    // Built only after a successful open, and not copyable, so one open is matched by one close.
    // The db must outlive it.
    explicit CloseOnExit(basDB_TMST::TmstDb& db) : db_(db) {}
    ~CloseOnExit() { db_.CloseTmstDB(); }
    CloseOnExit(const CloseOnExit&) = delete;
    CloseOnExit& operator=(const CloseOnExit&) = delete;

private:
    basDB_TMST::TmstDb& db_;
};

std::string joinedTypeNames(const typTMSTINF& row)
{
    // Empty type slots are skipped without leaving a separator: the names A, blank and B give
    // "A、B".
    std::string text;
    for (const auto& sta : row.usrSta) {
        const std::string_view name = text::TrimTrailingSpaces(sta.strStaName);
        if (name.empty())
            continue;
        if (!text.empty())
            text += "、";
        text += name;
    }
    return text;
}

bool hasDetailSettings(const typTENINF& e)
{
    // Class and method code are compared as one number, because a method code alone is not unique:
    // class 1 with code 4 and class 3 with code 4 are different methods.
    switch (MethodCodeOf(e.intCode, e.intMeCode)) {
    case kMethodSslCe:
    case kMethodOpc:
    case kMethodSslM:
    case kMethodSslP:
    case kMethodRsi:
    case kMethodWedge:
    case kMethodQsa:
        return true;
    default:
        break;
    }
    // For the composite strand class the tendon type decides, whatever the method code. intStaNo
    // is the 0-based type index FillMethodGrid stores, so 2 and 3 are the third and fourth types.
    return e.intCode == kClassCompositeStrand && (e.intStaNo == 2 || e.intStaNo == 3);
}

std::string factorText(float factor)
{
    return vb::Format(factor, "0.00");
}

} // namespace

bool LoadMethodTable(MethodTableState& state, basDB_TMST::TmstDb& db, MessageSink& sink)
{
    return ReadMethodTable(state, db, sink);
}

bool ReadMethodTable(MethodTableState& state, basDB_TMST::TmstDb& db, MessageSink& sink)
{
    if (!db.OpenTmstDB())
        return false;
    CloseOnExit closer(db);

    const std::int16_t n = db.SelectTmst({0, 0}, {999, 999});
    if (n <= 0)
        return false;
    // The last index, not the size. It is worked out as int so that a value above 32767 can be
    // detected before row numbers are stored in 16 bits.
    const int upper = n + kMethodTableSpareRows - 1;
    if (upper > std::numeric_limits<std::int16_t>::max())
        throw VbError(VbError::kOverflow, "オーバーフローしました。");

    // Built aside and swapped in whole, so that a failed reload leaves the
    // table the program has been working with.
    MethodTableState fresh;
    // The rows must exist before ClearMethodTableExtras runs, since it resets only the rows it
    // finds.
    fresh.MethodTable.resize(static_cast<std::size_t>(upper) + 1);
    fresh.MethodHeadIndex.assign(static_cast<std::size_t>(upper) + 1, 0);
    ClearMethodTableExtras(fresh);

    std::int16_t count = 0;
    std::int16_t heads = 0;
    for (std::int16_t i = 0; i < n; ++i) {
        typTMSTINF rec;
        std::int16_t read = kReadEnd;
        try {
            read = db.ReadNextTmst(rec);
        } catch (const VbError& e) {
            // Only a VbError from reading a record ends in a message and false; the overflow error
            // above goes to the caller. The master is closed either way.
            basDB_TMST::ShowDbError(sink, kTmstFileName, e);
            return false;
        }
        // The master may end before n rows; count then holds the rows really read, and the rest of
        // the table stays blank.
        if (read != kReadDone)
            break;
        // The cast assigns only the master part of the row and leaves the selection fields beside
        // it as they were cleared. rec is moved from here, so the next test reads intMeCode from
        // the table.
        static_cast<typTMSTINF&>(fresh.MethodTable[static_cast<std::size_t>(i)]) = std::move(rec);
        // Code 0 marks a class head row. Heads at rows 0 and 21 give MethodHeadIndex 0, 21 and a
        // head count of 2; entries past the head count are just 0 and must not be read as row 0.
        if (fresh.MethodTable[static_cast<std::size_t>(i)].intMeCode == 0)
            fresh.MethodHeadIndex[static_cast<std::size_t>(heads++)] = i;
        ++count;
    }

    // The first change to state: every earlier return or exception leaves the old table, head
    // index and counts in step with each other.
    state.MethodTable = std::move(fresh.MethodTable);
    state.MethodHeadIndex = std::move(fresh.MethodHeadIndex);
    state.MethodTableCount = count;
    state.MethodHeadCount = heads;
    return true;
}

void ClearMethodTableExtras(MethodTableState& state)
{
    // A default-built row supplies the cleared values, so the defaults are kept in the row type
    // alone. The master data and SelectedEntryCount are not touched.
    const typMethodTableRow cleared;
    for (auto& row : state.MethodTable) {
        row.SelFlag = cleared.SelFlag;
        row.SelStrsAdh = cleared.SelStrsAdh;
        row.SelDetail = cleared.SelDetail;
        row.SelTeityakuType = cleared.SelTeityakuType;
        row.SelLiftoffIndex = cleared.SelLiftoffIndex;
        row.SelFixingIndex = cleared.SelFixingIndex;
    }
}

bool HasNoBondStress(std::int16_t code, std::int16_t meCode)
{
    // KTB, SuperMC and the wedge type of the PC strand class. FillMethodGrid shows 0 for them as
    // fixed text, while the stored stresses are still copied into the case.
    return code == 1 && (meCode == 6 || meCode == 9 || meCode == 19);
}

DetailCellContent DetailCellOf(const typTENINF& entry, const TypDetailItemInf& detail)
{
    DetailCellContent c;
    if (hasDetailSettings(entry)) {
        c.HasDetailButton = true;
        // The button depends on the method alone, the text and colour on whether the settings are
        // complete; a method without settings never shows as unset.
        if (IsDetailComplete(1, entry.intMeCode, detail)) {
            c.StateText = "済";
            c.StateBackColor = kCellWhite;
        } else {
            c.StateText = "未設定";
            c.StateBackColor = kCellDetailUnset;
        }
    } else {
        c.HasDetailButton = false;
        c.StateText = "－";
        c.StateBackColor = kCellWhite;
    }
    return c;
}

// Lists the selected types in table order and, in mode 1, copies them into rec as well.
// SelectedEntryCount must agree with the selection flags, because the row count and the tendon
// count are taken from it and not from the rows listed. With nothing selected it returns early and
// rec keeps its entries.
MethodGridContent FillMethodGrid(MethodTableState& state, typANCINF& rec, std::int16_t mode, std::int16_t unitFlag)
{
    MethodGridContent grid;
    grid.RowCount = state.SelectedEntryCount;
    state.TusOnlyCountA = 0;
    state.TusOnlyCountB = 0;
    if (state.SelectedEntryCount <= 0)
        return grid;
    const std::size_t unit = static_cast<std::size_t>(unitFlag);
    if (unitFlag != 0 && unitFlag != 1)
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range");

    int n = 0;
    // Appends one entry for table row i and type j. The grid row and the tendon entry share
    // position n, so grid line k describes rec.usrTENDON[k].
    const auto list = [&](std::size_t i, std::size_t j, std::string typeText) {
        // The case holds 33 entries; a longer selection cannot be listed.
        if (n >= kTendonEntryCount)
            return;
        const typMethodTableRow& row = state.MethodTable[i];
        const auto e = static_cast<std::size_t>(n);
        // In any other mode rec is the source, not the target: the detail cell below is worked out
        // from the entries it already holds, which must be in the same order as the selection.
        if (mode == 1) {
            typTENINF& t = rec.usrTENDON[e];
            t.intCode = row.intCode;
            t.intMeCode = row.intMeCode;
            t.intStaNo = static_cast<std::int16_t>(j);
            // Both units are stored, index 0 for kgf/cm2 and 1 for N/mm2, although the grid shows
            // only the one given by unitFlag.
            t.sngStrsAdh = {row.SelStrsAdh[0][j], row.SelStrsAdh[1][j]};
            t.strAncName = row.strMeName;
            t.strStaName = row.usrSta[j].strStaName;
            t.TeityakuType = row.usrSta[j].intTeityakugu;
            t.LiftoffIndex = row.SelLiftoffIndex[j];
            t.FixingIndex = row.SelFixingIndex[j];
            rec.usrTENDONDetail[e] = row.SelDetail[j];
        }
        ++n;
        MethodGridRow g;
        g.TableRow = static_cast<std::int16_t>(i);
        g.TypeIndex = static_cast<std::int16_t>(j);
        g.MethodText = row.strMeName;
        g.TypeText = std::move(typeText);
        g.BondStressStatic = HasNoBondStress(row.intCode, row.intMeCode);
        g.BondStress = g.BondStressStatic ? 0.0f : row.SelStrsAdh[unit][j];
        g.Detail = DetailCellOf(rec.usrTENDON[e], rec.usrTENDONDetail[e]);
        grid.Rows.push_back(std::move(g));
        // Counted after the 33-entry cut, so entries that were not listed do not enter the totals.
        if (MethodCodeOf(row.intCode, row.intMeCode) == kMethodNm)
            ++state.TusOnlyCountA;
        if (MethodCodeOf(row.intCode, row.intMeCode) == kMethodAramid)
            ++state.TusOnlyCountB;
    };

    // Bounded by the vector as well as the count, and a negative count gives no rows; the spare
    // rows behind the loaded ones are not visited.
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(std::max<int>(state.MethodTableCount, 0)),
                                             state.MethodTable.size());
    for (std::size_t i = 0; i < count; ++i) {
        const typMethodTableRow& row = state.MethodTable[i];
        // Deleted methods and class head rows are passed over even if a selection flag is set on
        // them.
        if (vb::Val(row.strDltFlg) != 0 || row.intMeCode == 0)
            continue;
        // A method whose strIntFlg is 1 is chosen as a whole: only flag 0 counts, and its types
        // become one line with joined names. Any other method gives one line per flagged type.
        if (vb::Val(row.strIntFlg) != 1) {
            for (std::size_t j = 0; j < static_cast<std::size_t>(kTmstTypeCount); ++j)
                if (row.SelFlag[j] == 1)
                    list(i, j, row.usrSta[j].strStaName);
        } else if (row.SelFlag[0] == 1) {
            list(i, 0, joinedTypeNames(row));
        }
    }

    const std::int16_t used = std::min<std::int16_t>(state.SelectedEntryCount, kTendonEntryCount);
    // The count is set before the unused entries are cleared, in every mode: 5 selected entries
    // leave the first 5 and clear the rest.
    rec.intTendonNum = used;
    ClearUnusedTendons(rec.usrTENDON, used);
    return grid;
}

TensileFactorCaptions TensileFactorTexts(const std::array<typIniSK5, 2>& sk5, std::int16_t intTendonNum,
                                         std::int16_t tusOnlyCountA, std::int16_t tusOnlyCountB)
{
    TensileFactorCaptions c;
    // True when every tendon is checked against Tus only: with 3 tendons, counts of 2 and 1
    // qualify, 1 and 1 do not. Zero tendons are excluded, since 0 + 0 would match too.
    const bool tusOnly = intTendonNum != 0 && tusOnlyCountA + tusOnlyCountB == intTendonNum;
    const typIniSK5& geo = sk5[0];
    for (std::size_t k = 0; k < 3; ++k) {
        c.lbl041[k] = factorText(geo.sngFactor[0][k]);
        c.lbl042[k] = tusOnly ? " -" : factorText(geo.sngFactor[1][k]);
    }
    // Building standard: case 1 at tensioning, case 2 after anchoring.
    const typIniSK5& building = sk5[1];
    // Without tendons the four texts stay empty. With Tus-only tendons the row ends after "Tus",
    // as there is no Tys factor to compare.
    const auto buildingRow = [&](std::array<std::string, 4>& items, std::size_t when) {
        if (intTendonNum == 0)
            return;
        items[0] = factorText(building.sngFactor[0][when]);
        if (tusOnly) {
            items[1] = "Tus";
            return;
        }
        items[1] = "Tus と";
        items[2] = factorText(building.sngFactor[1][when]);
        items[3] = "Tys の小さいほうの値";
    };
    buildingRow(c.lbl043, 1);
    buildingRow(c.lbl044, 2);
    return c;
}

UnitCaptionContent UnitCaptionTexts(std::int16_t unit, const typANCINF& rec)
{
    if (unit != 0 && unit != 1)
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range");
    UnitCaptionContent c;
    if (unit == 0) {
        c.UnitText = "kgf/cm2";
        c.NumberFormat = "0.0";
        c.Decimals = 1;
        c.Minimum = 0.1f;
        c.Maximum = 99.9f;
    } else {
        c.UnitText = "N/mm2";
        c.NumberFormat = "0.00";
        c.Decimals = 2;
        c.Minimum = 0.01f;
        c.Maximum = 9.999f;
    }
    const auto u = static_cast<std::size_t>(unit);
    const int used = UsedTendonCount(rec);
    // Stresses come from the case, not the method table, so edits made in rec are shown.
    for (int n = 0; n < used; ++n)
        c.BondStress.push_back(rec.usrTENDON[static_cast<std::size_t>(n)].sngStrsAdh[u]);

    const typCOND& cond = rec.usrCond[u];
    // Zero stands for a value not entered and is shown as an empty field.
    const auto aligned = [&](float v) { return v == 0.0f ? std::string() : FormatAligned(v, c.NumberFormat, 2, 2); };
    c.lbl052[0] = "(" + c.UnitText + ")";
    // Only the field of the chosen bytAssType is filled; the other stays empty even when the case
    // holds a value for it. Both unit captions are set regardless.
    if (rec.bytAssType == 0)
        c.imTxt051 = aligned(cond.sngResFri);
    c.lbl052[1] = "(" + c.UnitText + ")";
    if (rec.bytAssType == 1)
        c.imTxt052 = aligned(cond.sngStrsFri);
    return c;
}

} // namespace tarvek::anchor::basAnchor

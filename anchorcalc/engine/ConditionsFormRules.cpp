/*
 * Keeps three views of the chosen anchor types in step: the flags and values in MethodTable, the
 * entries of the case record, and SelectedTypeList, which leads from a grid row back to its table
 * place. Loading goes from the record to the flags and the list; choosing methods goes from the
 * flags to the record and then the list. Cell edits find their place through the list and write
 * both table and record, so the list must be current first. The remaining functions are small
 * rules for references, dialogs, anchorage indexes, rounding and entry limits.
 */
#include "anchorcalc/engine/ConditionsFormRules.h"
#include "anchorcalc/engine/MethodKinds.h"

#include "anchorcalc/engine/basAnchor.h"
#include "common/TextTrim.h"
#include "common/vb.h"
#include "common/vbformat.h"

#include <algorithm>

namespace tarvek::anchor::ConditionsFormRules {

namespace {

// Method numbers from this one on are user-registered methods.
constexpr std::int16_t kFirstUserNumber = 31;

int usedEntries(const typANCINF& rec)
{
    // The stored count is limited to the array, so a loop up to this value stays inside usrTENDON
    // even when the record holds a negative or too large number.
    return std::clamp<int>(rec.intTendonNum, 0, kTendonEntryCount);
}

bool sameMethod(const typTMSTINF& row, const typTENINF& entry)
{
    return row.intCode == entry.intCode && row.intMeCode == entry.intMeCode;
}

// The table row and type of grid row `gridRow`, when the row names one.
const SelectedType* selectedTypeOfRow(const MethodTableState& methods, std::int16_t gridRow)
{
    // Grid rows count from 1 and list places from 0. SelectedEntryCount has to be tested as well
    // as the list size, because the list carries blank places behind the last selected type.
    if (gridRow < 1 || gridRow > methods.SelectedEntryCount || gridRow > kTendonEntryCount)
        return nullptr;
    const auto index = static_cast<std::size_t>(gridRow - 1);
    if (index >= methods.SelectedTypeList.size())
        return nullptr;
    const SelectedType& entry = methods.SelectedTypeList[index];
    if (entry.MethodCode < 0 || static_cast<std::size_t>(entry.MethodCode) >= methods.MethodTable.size())
        return nullptr;
    if (entry.TypeIndex < 0 || entry.TypeIndex >= kTmstTypeCount)
        return nullptr;
    return &entry;
}

} // namespace

// ---- method choice --------------------------------------------------------

std::int16_t SelectAncNumTypeOf(std::int16_t option) noexcept
{
    // The numbering runs opposite to MethodListSelectorOf: the decided option gives 0 here and 1
    // there.
    return option == kDecidedOption ? 0 : 1;
}

std::optional<std::int16_t> MethodListSelectorOf(std::int16_t option) noexcept
{
    if (option == kSearchOption)
        return std::nullopt;
    return static_cast<std::int16_t>(option == kDecidedOption ? 1 : 0);
}

Message SelectionClearQuestion()
{
    Message m;
    m.text = "現在選択中のアンカーが全て削除されます。よろしいですか？";
    m.icon = MessageIcon::Information;
    m.buttons = MessageButtons::YesNo;
    m.defaultAnswer = MessageAnswer::Yes;
    return m;
}

// ---- the walk over the case -------------------------------------------------

std::vector<RecordMatch> MatchRecordEntries(const MethodTableState& methods, const typANCINF& rec)
{
    // Walks table and record side by side with one entry cursor c that only moves forward, so
    // entries must stand in table order with rising type numbers. An entry that finds no place,
    // for instance because its row is marked deleted, holds c where it is, and the entries behind
    // it stay unmatched too.
    std::vector<RecordMatch> matches;
    const int n = usedEntries(rec);
    int c = 0;
    for (std::size_t i = 0; i < methods.MethodTable.size() && c < n; ++i) {
        const typMethodTableRow& row = methods.MethodTable[i];
        if (vb::Val(row.strDltFlg) != 0 || !sameMethod(row, rec.usrTENDON[static_cast<std::size_t>(c)]))
            continue;
        // The method is compared again for each k because c may have moved to an entry of another
        // method. Entries for types 0 and 3 of one row are both found in a single pass over k.
        for (int k = 0; k < kTmstTypeCount && c < n && sameMethod(row, rec.usrTENDON[static_cast<std::size_t>(c)]);
             ++k) {
            if (k != rec.usrTENDON[static_cast<std::size_t>(c)].intStaNo)
                continue;
            if (!text::TrimTrailingSpaces(row.usrSta[static_cast<std::size_t>(k)].strStaName).empty())
                matches.push_back(
                    {static_cast<std::int16_t>(i), static_cast<std::int16_t>(k), static_cast<std::int16_t>(c)});
            // A type with a blank name yields no match, yet its entry is used up, so the walk goes
            // on with the next one.
            ++c;
        }
    }
    return matches;
}

void LoadSelectionFromRecord(MethodTableState& methods, const typANCINF& rec)
{
    // Sets flags and values only for matched entries and clears nothing, so flags that were
    // already set elsewhere in the table stay set.
    for (const RecordMatch& m : MatchRecordEntries(methods, rec)) {
        typMethodTableRow& row = methods.MethodTable[static_cast<std::size_t>(m.TableRow)];
        const auto k = static_cast<std::size_t>(m.TypeIndex);
        const auto c = static_cast<std::size_t>(m.Entry);
        const typTENINF& entry = rec.usrTENDON[c];
        row.SelFlag[k] = 1;
        row.SelStrsAdh[0][k] = entry.sngStrsAdh[0];
        row.SelStrsAdh[1][k] = entry.sngStrsAdh[1];
        row.SelTeityakuType[k] = entry.TeityakuType;
        row.SelLiftoffIndex[k] = entry.LiftoffIndex;
        row.SelFixingIndex[k] = entry.FixingIndex;
        row.SelDetail[k] = rec.usrTENDONDetail[c];
    }
}

void RebuildSelectedTypeList(MethodTableState& methods, const typANCINF& rec)
{
    // One place more than the entries in use, all blank at first. Matches can be fewer than
    // entries; they are packed to the front and the rest stays blank.
    methods.SelectedTypeList.assign(static_cast<std::size_t>(usedEntries(rec)) + 1, SelectedType{});
    std::int16_t count = 0;
    for (const RecordMatch& m : MatchRecordEntries(methods, rec))
        methods.SelectedTypeList[static_cast<std::size_t>(count++)] = {m.TableRow, m.TypeIndex};
    methods.SelectedEntryCount = count;
}

namespace {

// Rebuilds the case's entries from the table's flags, with exactly as many
// entries as rows are listed (FillMethodGrid counts the flags it was told
// about, and leaves the entries alone when that count is 0).
MethodGridContent rebuildEntries(MethodTableState& methods, typANCINF& rec, std::int16_t unitFlag)
{
    MethodGridContent grid = basAnchor::FillMethodGrid(methods, rec, 1, unitFlag);
    const auto listed = static_cast<std::int16_t>(grid.Rows.size());
    // The rows really listed decide. Count, record and grid are all brought to that number, and
    // the entries behind it are cleared.
    if (listed != rec.intTendonNum || listed != grid.RowCount) {
        methods.SelectedEntryCount = listed;
        grid.RowCount = listed;
        rec.intTendonNum = listed;
        basAnchor::ClearUnusedTendons(rec.usrTENDON, listed);
    }
    // Must come after intTendonNum is corrected, since the matching reads the record only up to
    // that count.
    RebuildSelectedTypeList(methods, rec);
    return grid;
}

} // namespace

MethodGridContent LoadGridFromRecord(MethodTableState& methods, typANCINF& rec, std::int16_t unitFlag)
{
    // Kept from before the fill, which gets the record as changeable. If four stored entries give
    // only three grid rows, the record no longer fits the table, and its entries are rebuilt from
    // the flags so that grid row and entry number agree again.
    const std::int16_t before = rec.intTendonNum;
    LoadSelectionFromRecord(methods, rec);
    RebuildSelectedTypeList(methods, rec);
    MethodGridContent grid = basAnchor::FillMethodGrid(methods, rec, 0, unitFlag);
    if (static_cast<int>(grid.Rows.size()) == before && grid.RowCount == before)
        return grid;
    return rebuildEntries(methods, rec, unitFlag);
}

std::vector<basSelectAnc::SelectedTypeEntry> SelectedTypeEntries(const MethodTableState& methods)
{
    std::vector<basSelectAnc::SelectedTypeEntry> entries;
    // The blank places at the end of the list are copied as well, so the size of the result is not
    // the number of selected types; SelectedEntryCount holds that.
    entries.reserve(methods.SelectedTypeList.size());
    for (const SelectedType& t : methods.SelectedTypeList)
        entries.push_back({t.MethodCode, t.TypeIndex});
    return entries;
}

// ---- a chosen method list becomes the case's entries ----------------------

void SetFlagsFromMethodList(MethodTableState& methods, const CSelectAncList& list, const IdConvertor& map)
{
    // Starts from nothing selected. The list gets blank places only; RebuildSelectedTypeList fills
    // it once the record's entries exist.
    methods.SelectedEntryCount = 0;
    methods.SelectedTypeList.assign(static_cast<std::size_t>(std::max<int>(list.AnchorTypeCNT(), 0)) + 1,
                                    SelectedType{});
    for (typMethodTableRow& row : methods.MethodTable)
        row.SelFlag.fill(0);

    // Turns each method number n and type position k (from 1) into a table row `code` and a type
    // place `d` (from 0). Pairs that lead outside the table are skipped.
    for (const auto& method : list) {
        const std::int16_t n = method->AncNo;
        const CPCTypeList& types = *method->PCTypeList();
        for (std::int16_t k = 1; k <= types.Count(); ++k) {
            int code = 0;
            int d = 0;
            if (n < kFirstUserNumber) {
                if (n < 1 || n > map.Count())
                    continue;
                code = map.ToOldId(n);
                if (code < 0 || static_cast<std::size_t>(code) >= methods.MethodTable.size())
                    continue;
                // For a composite strand the type place lies in the method number, not in k: 14
                // gives place 1 and so does 22, each in the row its own number maps to. Numbers 6
                // and 7 stand for places 0 and 1 in the same way; for the others k decides.
                if (methods.MethodTable[static_cast<std::size_t>(code)].intCode == kClassCompositeStrand)
                    d = n > 20 ? n - 21 : n - 13;
                else
                    d = n == 6 ? 0 : n == 7 ? 1 : k - 1;
            } else {
                // User-registered methods bypass the map: number 31 is table row 32. The upper end
                // is tested below.
                code = n + 1;
                d = k - 1;
            }
            if (code < 0 || static_cast<std::size_t>(code) >= methods.MethodTable.size() || d < 0 ||
                d >= kTmstTypeCount)
                continue;
            // When several types lead to one place, the last one decides the flag, while every
            // checked one is counted. The count is therefore provisional until rebuildEntries sets
            // it from the listed rows.
            const bool checked = types.Item(k)->IsCheck;
            methods.MethodTable[static_cast<std::size_t>(code)].SelFlag[static_cast<std::size_t>(d)] = checked ? 1 : 0;
            if (checked)
                ++methods.SelectedEntryCount;
        }
    }
}

MethodGridContent ApplyMethodList(MethodTableState& methods, typANCINF& rec, const CSelectAncList& list,
                                  const IdConvertor& map, std::int16_t unitFlag)
{
    SetFlagsFromMethodList(methods, list, map);
    // The count of checked types can differ from the rows listed (two
    // methods naming one type place, a whole-method row, an empty list); the
    // case holds exactly the listed entries, never stale ones behind them.
    return rebuildEntries(methods, rec, unitFlag);
}

MethodGridContent ClearSelection(MethodTableState& methods, typANCINF& rec, std::int16_t unitFlag)
{
    // An empty list clears every flag in the table. The record is then emptied explicitly, because
    // filling the grid with a count of 0 does not touch its entries.
    const CSelectAncList empty;
    const IdConvertor noMap;
    MethodGridContent grid = ApplyMethodList(methods, rec, empty, noMap, unitFlag);
    methods.SelectedTypeList.assign(1, SelectedType{});
    rec.intTendonNum = 0;
    basAnchor::ClearUnusedTendons(rec.usrTENDON, 0);
    return grid;
}

// ---- the grid's cells -----------------------------------------------------

bool StoreBondStress(MethodTableState& methods, typANCINF& rec, std::int16_t gridRow, std::int16_t unit, float value)
{
    if (unit != 0 && unit != 1)
        return false;
    // Looked up before anything is written, so a refused row or unit changes nothing. The value
    // then goes to both table and record, for this unit only; the stress in the other unit is not
    // converted.
    const SelectedType* t = selectedTypeOfRow(methods, gridRow);
    if (t == nullptr)
        return false;
    const auto u = static_cast<std::size_t>(unit);
    methods.MethodTable[static_cast<std::size_t>(t->MethodCode)].SelStrsAdh[u][static_cast<std::size_t>(t->TypeIndex)] =
        value;
    rec.usrTENDON[static_cast<std::size_t>(gridRow - 1)].sngStrsAdh[u] = value;
    return true;
}

std::string BondStressHeader(std::int16_t unit)
{
    // Any unit other than 0 is labelled N/mm2, whereas StoreBondStress accepts only 0 and 1.
    return std::string("ﾃﾝﾄﾞﾝとｸﾞﾗｳﾄ\nの許容付着\n応力度\nτb(") + (unit == 0 ? "kgf/cm2" : "N/mm2") + ")";
}

BondReference BondReferenceOf(const typTENINF& entry, std::uint8_t bytAssType) noexcept
{
    BondReference r;
    // Method codes are tested before the class, so a composite strand with a case of its own keeps
    // that choice, and only the others of its class get 1.
    switch (MethodCodeOf(entry.intCode, entry.intMeCode)) {
    case kMethodSslCe:
        r.Choice = 4;
        break;
    case kMethodOpc:
        r.Choice = 5;
        break;
    case kMethodShs:
        r.Choice = 6;
        break;
    case kMethodRsi:
        r.Choice = 9;
        break;
    case kMethodKp:
        r.Choice = 10;
        break;
    case kMethodQsa:
        r.Choice = 3;
        break;
    case kMethodWedge:
        r.Choice = 11;
        r.OpensPicker = false;
        break;
    case kMethodKtb:
    case kMethodSuperMc:
        // These methods have no bond stress: the sheet follows the
        // standard, and nothing opens.
        r.OpensPicker = false;
        break;
    default:
        if (entry.intCode == kClassCompositeStrand)
            r.Choice = 1;
        break;
    }
    // Methods without a choice of their own follow bytAssType: 0 gives 0, 1 gives 2, and other
    // values leave -1.
    if (r.Choice == -1)
        r.Choice = bytAssType == 0 ? 0 : bytAssType == 1 ? 2 : -1;
    return r;
}

DetailDialog DetailDialogOf(const typTENINF& entry) noexcept
{
    switch (MethodCodeOf(entry.intCode, entry.intMeCode)) {
    case kMethodSslCe:
    case kMethodQsa:
        return DetailDialog::SSLCE;
    case kMethodOpc:
        return DetailDialog::OPC;
    case kMethodSslM:
    case kMethodSslP:
        return DetailDialog::SSLPM;
    case kMethodRsi:
        return DetailDialog::RSI;
    case kMethodWedge:
        return DetailDialog::KUSABI;
    default:
        break;
    }
    // Reached only by methods without a case above. Of the composite strands, types 2 and 3 alone
    // have a dialog.
    if (entry.intCode == kClassCompositeStrand && (entry.intStaNo == 2 || entry.intStaNo == 3))
        return DetailDialog::SEEE;
    return DetailDialog::None;
}

float EarthPressureAtRest(float poisson)
{
    // Computes v / (1 - v) to three decimals: a ratio of 0.3 gives 0.429. A ratio of exactly 1
    // would divide by zero and answers 0 instead.
    const double v = poisson;
    if (v == 1.0)
        return 0.0f;
    return static_cast<float>(vb::FormatValue(v / (1.0 - v), "0.000"));
}

bool StoreDetail(MethodTableState& methods, typANCINF& rec, std::int16_t gridRow, const TypDetailItemInf& detail)
{
    const SelectedType* t = selectedTypeOfRow(methods, gridRow);
    if (t == nullptr)
        return false;
    // Record and table get the same copy, as with the bond stress, so a later reload or rebuild
    // does not meet two different details.
    rec.usrTENDONDetail[static_cast<std::size_t>(gridRow - 1)] = detail;
    methods.MethodTable[static_cast<std::size_t>(t->MethodCode)].SelDetail[static_cast<std::size_t>(t->TypeIndex)] =
        detail;
    return true;
}

// ---- closing ---------------------------------------------------------------

void ApplyAnchorageRule(typANCINF& rec, std::int16_t teityakuMethod, std::int16_t liftoffHead, std::int16_t fixHead)
{
    const int used = usedEntries(rec);
    for (int i = 0; i < used; ++i) {
        typTENINF& e = rec.usrTENDON[static_cast<std::size_t>(i)];
        // With liftoffHead 2, fixHead 1 and teityakuMethod 0, type 1 gets 1 and 1, type 2 gets 0
        // and 0, and type 3 gets 2 and 1. With a non-zero teityakuMethod type 2 gets 2 and 1 as
        // well. Only the record changes; SelLiftoffIndex and SelFixingIndex in the table keep
        // their values.
        switch (e.TeityakuType) {
        case 1:
            e.LiftoffIndex = 1;
            e.FixingIndex = 1;
            break;
        case 2:
            e.LiftoffIndex = teityakuMethod != 0 ? liftoffHead : 0;
            e.FixingIndex = teityakuMethod != 0 ? fixHead : 0;
            break;
        case 3:
            e.LiftoffIndex = liftoffHead;
            e.FixingIndex = fixHead;
            break;
        default:
            e.LiftoffIndex = 0;
            e.FixingIndex = 0;
            break;
        }
    }
}

Message KentikuRefusal()
{
    // The method names are fixed text and no entry is examined here, so the wording has to be
    // changed by hand when the set of refused methods changes.
    Message m;
    m.text = "以下のアンカー工法は、建築基準に対応していないため、\n"
             "選択画面から削除してください。\n\n\n"
             "   ・QSA型永久アンカー\n"
             "   ・RSIグラウンドアンカー（RSI-F-U、RSI-KS）\n"
             "   ・SSL永久アンカー（CE型、M型、P型）\n"
             "   ・くさび型アンカー";
    m.icon = MessageIcon::Information;
    return m;
}

bool ClosesAfterResult(std::uint8_t handOverConfirmed, std::uint8_t closed1) noexcept
{
    // Unless the hand-over is confirmed, the form stays open for a closed1 of 2 and for values
    // above 4.
    return handOverConfirmed == 1 || closed1 == 0 || closed1 == 1 || closed1 == 3 || closed1 == 4;
}

// ---- entries ----------------------------------------------------------------

EntryRule SkinFrictionRule(std::int16_t unit) noexcept
{
    // Unit 0 has limits ten times as high and one decimal less, so both units allow three
    // significant digits at the top, 99.9 and 9.99.
    return unit == 0 ? EntryRule{"周面摩擦抵抗", 0.1f, 99.9f, "0.0"} : EntryRule{"周面摩擦抵抗", 0.01f, 9.99f, "0.00"};
}

EntryRule FrictionStressRule(std::int16_t unit) noexcept
{
    return unit == 0 ? EntryRule{"許容摩擦応力度", 0.1f, 99.9f, "0.0"}
                     : EntryRule{"許容摩擦応力度", 0.01f, 9.99f, "0.00"};
}

HorizontalForceRule HorizontalForceRuleOf(std::int16_t unit) noexcept
{
    // The limits are the same number in both units; only the decimals and the two labels, per
    // metre and per anchor, differ.
    if (unit == 0)
        return {{"必要水平力", 0.1f, 9999.9f, "0.00"}, {"tf/m", "tf/本"}};
    return {{"必要水平力", 0.1f, 9999.9f, "0.0"}, {"kN/m", "kN/本"}};
}

float RoundThrough(float value, std::string_view format)
{
    return vb::CSng(vb::FormatValue(static_cast<double>(value), format));
}

StoredEntry StoreEntryText(std::string_view text, const EntryRule& rule, const ShownFormat& shown)
{
    StoredEntry entry;
    // The text is rounded before it is stored, and the shown text is made from the stored value:
    // "12.34" under "0.0" is kept as 12.3. Only the format of the rule is used; its limits are not
    // applied here.
    entry.Value = RoundThrough(basAnchor::ToSingle(text), rule.format);
    entry.Shown = basAnchor::FormatAligned(entry.Value, shown.format, shown.integerWidth, shown.decimalWidth);
    return entry;
}

float TangentOfAngle(float degrees)
{
    // Five decimals here and three in AtnDeg's direction let a round angle survive the trip: 30
    // degrees gives 0.57735, and AngleOfTangent turns that back into 30.
    return vb::CSng(vb::FormatValue(basAnchor::TanDeg(degrees), "0.00000"));
}

float AngleOfTangent(float tangent)
{
    return vb::CSng(vb::FormatValue(basAnchor::AtnDeg(tangent), "0.000"));
}

// ---- the user-registered methods ------------------------------------------

std::vector<basSelectAnc::UserMethodRow> UserMethodRowsOf(const std::vector<typTMSTINF>& master)
{
    std::vector<basSelectAnc::UserMethodRow> rows;
    rows.reserve(master.size());
    // Every master row is passed on, deleted ones too, with the flag text turned into a number for
    // the receiver to test. Type names lose their trailing spaces, so an unused one becomes empty;
    // the method name is copied as it is.
    for (const typTMSTINF& m : master) {
        basSelectAnc::UserMethodRow r;
        r.MT_CODE = m.intCode;
        r.MT_MECODE = m.intMeCode;
        r.MT_DLTFLG = static_cast<std::int16_t>(vb::Val(m.strDltFlg));
        r.MT_MENAME = m.strMeName;
        for (std::size_t j = 0; j < r.MT_STANAME.size(); ++j)
            r.MT_STANAME[j] = text::TrimTrailingSpaces(m.usrSta[j].strStaName);
        rows.push_back(std::move(r));
    }
    return rows;
}

} // namespace tarvek::anchor::ConditionsFormRules

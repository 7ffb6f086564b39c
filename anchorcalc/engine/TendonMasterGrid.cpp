/*
 * Turns the tendon editor's state into grid texts, column settings, colours and locks, and writes
 * checked entries back into tendon records. StyleView first finds the sub-setting that belongs to
 * the steel's code pair, because the per-strand line and the column visibility depend on its kind.
 * StoredCellText and StoreCell are the two directions for the same numeric columns. Both read the
 * current plate and nut indexes from the editor state, so these must be set before either is
 * called. The functions keep nothing between calls; the unit index (0 kgf, otherwise N) picks the
 * load field, the load limit and the unit text.
 */
#include "anchorcalc/engine/TendonMasterGrid.h"

#include "anchorcalc/engine/basAnchor.h"
#include "common/TextTrim.h"
#include "common/VbError.h"
#include "common/VbSubscript.h"
#include "common/basDraw.h"
#include "common/vb.h"

#include <initializer_list>

namespace tarvek::anchor::tendon_master {
namespace {

constexpr std::string_view kStrandKindLead = "PC鋼より線 1本あたり";
constexpr std::string_view kStrandPairLead = "PC鋼より線 1対あたり";
constexpr std::int16_t kStrandKind = 1;
constexpr std::int16_t kSeeeKind = 2;

// Bound for the columns that StoreCell converts with ToInteger: remaining length, plate side,
// plate thickness and bearing bodies.
constexpr float kSixteenBitMaximum = 32767.0f;
// The float columns have no range of their own; whole millimetres of five
// digits at most, as the tip fixing length.
constexpr float kFloatDimensionMaximum = 99999.0f;

// One sub-setting, keyed by the pair code and meCode. The kind number drives the later choices of
// dialog, per-strand line and hidden columns, so a changed kind must also be changed in those
// tests.
struct SubKindRow {
    std::int16_t code;
    std::int16_t meCode;
    std::int16_t kind;
    const char* caption;
    TendonSubDialog dialog;
};

// Each code pair occurs once, so the order of the rows has no effect. The last row has an empty
// caption because its text depends on the selected type and comes from SeeeCaption.
constexpr SubKindRow kSubKinds[] = {
    {1, 6, 1, "KTB設定...", TendonSubDialog::BearingSpacing},
    {1, 7, 3, "SSL設定...", TendonSubDialog::MethodValues},
    {1, 9, 4, "SuperMC設定...", TendonSubDialog::BearingSpacing},
    {1, 15, 5, "SSL設定...", TendonSubDialog::MethodValues},
    {1, 16, 6, "SSL設定...", TendonSubDialog::MethodValues},
    {1, 17, 7, "ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ設定...", TendonSubDialog::MethodValues},
    {1, 19, 8, "先端固定長設定...", TendonSubDialog::MethodValues},
    {1, 20, 9, "QSA設定...", TendonSubDialog::MethodValues},
    {2, 1, kSeeeKind, "", TendonSubDialog::Seee},
};

// subSetSeeeCaption: the minimum body length for types 2 and 3, the mansion
// length for the others.
std::string SeeeCaption(std::int16_t type)
{
    // Types count from 0, so 2 and 3 are the third and fourth type names of the steel.
    return type == 2 || type == 3 ? "アンカー体最低長設定" : "マンション長設定";
}

TendonSubSetting SubSettingOf(const typTMSTINF& steel, std::int16_t type)
{
    // A steel without a row in the table gets this default back, which StyleView treats as kind 0
    // when it decides on the per-strand line.
    TendonSubSetting sub;
    for (const SubKindRow& row : kSubKinds) {
        if (row.code != steel.intCode || row.meCode != steel.intMeCode)
            continue;
        sub.Kind = row.kind;
        sub.Caption = row.kind == kSeeeKind ? SeeeCaption(type) : row.caption;
        sub.Visible = true;
        sub.Dialog = row.dialog;
        sub.SuperMc = row.kind == 4;
        // The kinds handled here are exactly those whose table row opens the MethodValues dialog.
        // Kinds 1, 2 and 4 open other dialogs and leave MethodDialog at its default.
        switch (row.kind) {
        case 3:
            sub.MethodDialog = SslCeDialogOf(1);
            break;
        case 5:
            sub.MethodDialog = SslMpDialogOf(0);
            break;
        case 6:
            sub.MethodDialog = SslMpDialogOf(1);
            break;
        case 7: // the mansion length belongs to the first type only
            sub.MethodDialog = RsiDialogOf(type == 0 ? 1 : 0);
            break;
        case 8:
            sub.MethodDialog = TendonMethodDialog::Kusabi;
            break;
        case 9:
            sub.MethodDialog = SslCeDialogOf(2);
            break;
        default:
            break;
        }
        break;
    }
    return sub;
}

// Sub-setting kinds of the strand kind whose tendons have no perimeter of
// their own (column 3 static and hidden).
bool PerimeterHidden(std::int16_t kind)
{
    // Kinds 0, 2 and 7 keep the column. StyleView combines this with a test for code 1, and kind 2
    // belongs to code 2, so for strand steels the perimeter stays with kinds 0 and 7.
    return kind == 1 || kind == 3 || kind == 4 || kind == 5 || kind == 6 || kind == 8 || kind == 9;
}

} // namespace

EntryRange RangeOf(int column, std::int16_t unit)
{
    // Read before the column is looked at, so unit must be a valid index even when the range of a
    // column without loads is asked for.
    const float load = static_cast<float>(kTendonLoadMaximum[static_cast<std::size_t>(unit)]);
    switch (column) {
    case kColPerimeter:
        return {"見かけの周長", kPerimeterMinimum, kPerimeterMaximum, "0.00"};
    case kColTensile:
        return {"引張荷重", 1.0f, load, "0"};
    case kColYield:
        return {"降伏荷重", 1.0f, load, "0"};
    case kColRemain:
        return {"余長", 0.0f, kSixteenBitMaximum, "0"};
    case kColPlateSide:
        return {"ﾌﾟﾚｰﾄ辺長", 0.0f, kSixteenBitMaximum, "0"};
    case kColPlateThickness:
        return {"ﾌﾟﾚｰﾄ厚さ", 0.0f, kSixteenBitMaximum, "0"};
    case kColPlateHole:
        return {"ﾌﾟﾚｰﾄ孔径", 0.0f, kFloatDimensionMaximum, "0"};
    case kColNut:
        return {"ﾍｯﾄﾞ・ﾅｯﾄ径", 0.0f, kFloatDimensionMaximum, "0"};
    case kColBodies:
        return {"耐荷体", 0.0f, kSixteenBitMaximum, "0"};
    default:
        break;
    }
    // Columns 1 (tick) and 2 (designation) also end here, as they hold no number with a range.
    throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: grid column");
}

std::string NumberText(float value)
{
    // Blank and 0 stand for each other: StoreCell takes a blank entry as 0, and that 0 is
    // displayed as blank again.
    return value == 0.0f ? std::string() : vb::CStr(value);
}
std::string NumberText(std::int32_t value)
{
    return value == 0 ? std::string() : vb::CStr(static_cast<long>(value));
}

// The options of the frame "鋼材種別" for a newly shown steel.
TendonTypeOptions TypeOptionsOf(const typTMSTINF& steel)
{
    TendonTypeOptions options;
    // Stays -1 when type 0 has no name, even if a later type has one; a later type is not
    // preselected.
    options.Selected = -1;
    int named = 0;
    for (std::size_t t = 0; t < options.Captions.size(); ++t) {
        // A name made up of blanks trims to nothing and so counts as no type.
        options.Captions[t] = text::RTrim(steel.usrSta[t].strStaName);
        options.Visible[t] = !options.Captions[t].empty();
        if (options.Visible[t]) {
            ++named;
            if (t == 0)
                options.Selected = 0;
        }
    }
    // A built-in steel with one type offers no choice.
    if (steel.intCode != kUserKindCode && named <= 1)
        options.Visible[0] = false;
    // For a built-in steel with just type 0 named, Selected is still 0 although its option is
    // hidden, so that type remains the chosen one. A user-registered steel keeps its single option
    // visible.
    return options;
}

TendonGridRow BlankGridRow()
{
    TendonGridRow row;
    // Column numbers start at 1 and Cells at 0, hence the minus 1 here and wherever a column
    // constant indexes cells or columns.
    row.Cells[kColFlag - 1].Text = "0";
    return row;
}

// Everything of the view that follows from the state: sub-setting, the
// per-strand line, the grid's columns, colours and locks, the CAD-link
// restrictions.
void StyleView(const AnchorState& state, TendonMasterView& view, std::int16_t family, std::int16_t unit,
               const std::array<std::int32_t, 2>& tenLd, const std::array<std::int32_t, 2>& surLd, bool shown)
{
    const bool cad = state.CadLinkMode;
    const std::size_t u = static_cast<std::size_t>(unit);
    const std::string unitText = unit == 0 ? "(kgf)" : "(N)";

    view.EntryVisible = family == kUserKindCode;
    view.EntryEnabled = !cad;
    // Without a steel on display the method table is not read, so CurSteelRow need not be valid
    // then.
    if (shown) {
        const typTMSTINF& steel = At(state.Methods.MethodTable, state.TendonEditor.CurSteelRow, "MethodTable");
        view.Sub = SubSettingOf(steel, state.SelectedTendonType);
    } else {
        view.Sub = TendonSubSetting{};
    }
    // Must follow the branch above, since both of its paths replace the whole of Sub and would
    // discard an earlier value.
    view.Sub.Enabled = !cad;
    // The CAD link does not lock the type options or OK; it does lock the plate and nut choice,
    // the sub-setting and the entry.
    view.TypesEnabled = shown;
    view.PlateNutEnabled = shown && !cad;
    view.OkEnabled = shown;

    // The per-strand line of the strand kind.
    PerStrandLine& line = view.PerStrand;
    // Cleared first, so that after a change to another family no text or box of the strand kind is
    // left behind.
    line = PerStrandLine{};
    if (family == kStrandKind) {
        // Five bytes is the width of "(kgf)", so the shorter "(N)" is brought to the same width.
        const std::string padded = basDraw::PadToByteWidth(basDraw::kAlignLeft, unitText, 5);
        // Uses the sub-setting kind found above. With no steel displayed the kind comes from a
        // default Sub, so the line is decided by the family and not by a steel.
        line.Visible = !cad && (view.Sub.Kind == 0 || view.Sub.Kind == 1);
        line.Texts = {{0, 0.2, std::string(view.Sub.Kind == 1 ? kStrandPairLead : kStrandKindLead)},
                      {21, 0.2, "Tus ="},
                      {42, 0.2, "Tys ="},
                      {35, 0.2, padded},
                      {56, 0.2, padded}};
        line.BoxesVisible = true;
        line.BoxesEnabled = !cad;
        line.BoxMaxLength = kPerStrandBoxMaxLength[u];
        line.TensileText = NumberText(tenLd[u]);
        line.YieldText = NumberText(surLd[u]);
    }

    // The grid's columns.
    TendonGridModel& grid = view.Grid;
    static constexpr const char* kHeaders[kTendonGridColumns] = {"対象",
                                                                 "呼び名",
                                                                 "見かけの周長\rU (mm)",
                                                                 "",
                                                                 "",
                                                                 "余長\r(mm)",
                                                                 "ﾌﾟﾚｰﾄ辺長\ru (mm)",
                                                                 "ﾌﾟﾚｰﾄ厚さ\rt (mm)",
                                                                 "ﾌﾟﾚｰﾄ孔径\rC (mm)",
                                                                 "ﾍｯﾄﾞ・ﾅｯﾄ径\rD2(mm)",
                                                                 "耐荷体\rN(個)"};
    for (int c = 1; c <= kTendonGridColumns; ++c) {
        TendonGridColumn& column = grid.Columns[static_cast<std::size_t>(c - 1)];
        // Drops visibility and grey left from the steel displayed before. The headings with units
        // and the visibility settings must therefore come after this loop.
        column = TendonGridColumn{};
        column.Header = kHeaders[c - 1];
    }
    grid.Columns[kColTensile - 1].Header = "引張荷重\rTus " + unitText;
    grid.Columns[kColYield - 1].Header = "降伏荷重\rTys " + unitText;
    grid.Columns[kColFlag - 1].Visible = !cad;
    // Taken from the steel's own code, not from family, and false without a steel; the perimeter
    // column is then visible and the bearing body column hidden.
    bool strandSteel = false;
    if (shown)
        strandSteel =
            At(state.Methods.MethodTable, state.TendonEditor.CurSteelRow, "MethodTable").intCode == kStrandKind;
    const bool perimeterStatic = strandSteel && PerimeterHidden(view.Sub.Kind);
    grid.Columns[kColPerimeter - 1].Visible = !perimeterStatic;
    grid.Columns[kColPerimeter - 1].StaticGrey = perimeterStatic;
    grid.Columns[kColBodies - 1].Visible = strandSteel && (view.Sub.Kind == 1 || view.Sub.Kind == 4);
    grid.LoadMaximum = kTendonLoadMaximum[u];
    grid.Enabled = shown;
    grid.Protected = cad;
    grid.SingleSelection = cad;

    const bool yieldGrey = family == 4 || family == 5;
    for (TendonGridRow& row : grid.Rows) {
        for (int c = 1; c <= kTendonGridColumns; ++c) {
            TendonGridCell& cell = row.Cells[static_cast<std::size_t>(c - 1)];
            // The order of the tests sets the priority of colours. With the CAD link on and family
            // 4, a yield cell keeps its yield grey, while a cell still at -1 takes the locked
            // colour.
            cell.BackColour = -1;
            cell.Locked = cad;
            if (c == kColPerimeter && perimeterStatic)
                cell.BackColour = kTendonCellStaticGrey;
            if (c == kColYield && yieldGrey) {
                // The yield load is not a value of these kinds: empty, grey,
                // not to be typed into.
                cell.BackColour = kTendonCellYieldGrey;
                cell.Locked = true;
                // Clears the displayed text and leaves the stored yield load alone. Texts filled
                // in after StyleView must skip this column for families 4 and 5, as
                // ShowUnitColumns does.
                cell.Text.clear();
            }
            if (cad && cell.BackColour == -1)
                cell.BackColour = kTendonCellLockedColour;
        }
    }
}

// The text of a number column (3 to 11) of a tendon row: the stored value,
// empty for 0.
std::string StoredCellText(int column, const typTENDONINF& rec, std::int16_t unit, const TendonEditorState& editor)
{
    const std::size_t u = static_cast<std::size_t>(unit);
    // Fetched for every column, so CurPlateNo must be a valid plate index even when a load or the
    // perimeter is asked for.
    const typTENDONPLATE& plate = At(rec.usrPlate, editor.CurPlateNo, "usrPlate");
    switch (column) {
    case kColPerimeter:
        return NumberText(rec.sngSyutyou);
    case kColTensile:
        // Each unit has a load field of its own; changing the unit displays the other field and
        // converts nothing.
        return NumberText(rec.lngTenLd[u]);
    case kColYield:
        return NumberText(rec.lngSurLd[u]);
    case kColRemain:
        return NumberText(static_cast<std::int32_t>(rec.intRemain));
    case kColPlateSide:
        return NumberText(static_cast<std::int32_t>(plate.intPltLeg));
    case kColPlateThickness:
        return NumberText(static_cast<std::int32_t>(plate.intPltThk));
    case kColPlateHole:
        return NumberText(plate.sngPltH);
    case kColNut:
        // The nut diameter sits in the same array as the plates but has its own index. With
        // CurPlateNo 2 and CurNutNo 5, the hole comes from usrPlate[2] and the nut from
        // usrPlate[5].
        return NumberText(At(rec.usrPlate, editor.CurNutNo, "usrPlate").sngNut);
    case kColBodies:
        return NumberText(static_cast<std::int32_t>(rec.intN));
    default:
        break;
    }
    throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: grid column");
}

// A checked entry (blank is 0) into its field: the load of the unit in use
// only, the plate and nut on display, the bearing bodies rounded halves to
// even.
void StoreCell(int column, std::string_view text, std::int16_t unit, const TendonEditorState& editor, typTENDONINF& rec)
{
    const std::size_t u = static_cast<std::size_t>(unit);
    // A reference into rec, so the plate cases below change the record itself; the other plate
    // variants keep their values.
    typTENDONPLATE& plate = At(rec.usrPlate, editor.CurPlateNo, "usrPlate");
    switch (column) {
    case kColPerimeter:
        rec.sngSyutyou = basAnchor::ToSingle(text);
        break;
    case kColTensile:
        rec.lngTenLd[u] = basAnchor::ToLong(text);
        break;
    case kColYield:
        rec.lngSurLd[u] = basAnchor::ToLong(text);
        break;
    case kColRemain:
        rec.intRemain = basAnchor::ToInteger(text);
        break;
    case kColPlateSide:
        plate.intPltLeg = basAnchor::ToInteger(text);
        break;
    case kColPlateThickness:
        plate.intPltThk = basAnchor::ToInteger(text);
        break;
    case kColPlateHole:
        plate.sngPltH = basAnchor::ToSingle(text);
        break;
    case kColNut:
        At(rec.usrPlate, editor.CurNutNo, "usrPlate").sngNut = basAnchor::ToSingle(text);
        break;
    case kColBodies:
        // Goes through a number instead of converting the text directly, so that fractions are
        // rounded: 2.5 stores 2 and 3.5 stores 4.
        rec.intN = basAnchor::ToInteger(static_cast<double>(basAnchor::ToSingle(text)));
        break;
    default:
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: grid column");
    }
}

// subSetUnit's texts of columns 4, 5 and 11 of every row.
void ShowUnitColumns(const TendonEditorState& editor, TendonGridModel& grid, std::int16_t unit, std::int16_t family)
{
    // Grid row i and tendon slot i belong together; the loop ends with the shorter of the two.
    for (std::size_t i = 0; i < grid.Rows.size() && i < editor.TendonRows.size(); ++i) {
        const typTENDONINF& rec = editor.TendonRows[i];
        const bool named = IsNamedTendonSlot(rec);
        for (const int c : {kColTensile, kColYield, kColBodies}) {
            // Repeats the yield rule of StyleView, so a unit change does not bring the hidden
            // yield load back. Rows without a designation have all three cells emptied.
            const bool shown = named && !(c == kColYield && (family == 4 || family == 5));
            grid.Rows[i].Cells[static_cast<std::size_t>(c - 1)].Text =
                shown ? StoredCellText(c, rec, unit, editor) : std::string();
        }
    }
}

namespace {

// subShowPlate / subShowNut: the plate (nut) on display in the rows with a
// designation.
void ShowColumns(const TendonEditorState& editor, TendonGridModel& grid, std::initializer_list<int> columns)
{
    for (std::size_t i = 0; i < grid.Rows.size() && i < editor.TendonRows.size(); ++i) {
        const typTENDONINF& rec = editor.TendonRows[i];
        // Rows without a designation keep the text they have, unlike in ShowUnitColumns, which
        // empties them.
        if (!IsNamedTendonSlot(rec))
            continue;
        // The unit passed is a plain 0 because the plate and nut columns do not depend on it; a
        // load column must not be added to these lists without passing the real unit.
        for (const int c : columns)
            grid.Rows[i].Cells[static_cast<std::size_t>(c - 1)].Text = StoredCellText(c, rec, 0, editor);
    }
}

} // namespace

void ShowPlate(const TendonEditorState& editor, TendonGridModel& grid)
{
    // Reads CurPlateNo, so the new choice must be in the editor state before this call. The nut
    // column is left as it is.
    ShowColumns(editor, grid, {kColPlateSide, kColPlateThickness, kColPlateHole});
}

void ShowNut(const TendonEditorState& editor, TendonGridModel& grid)
{
    ShowColumns(editor, grid, {kColNut});
}

// The number of the list entry, as the list's choice takes it over.
std::int16_t NumberOfEntry(const std::array<std::int16_t, kNameVariantCount>& noList, const NameListModel& list,
                           std::int16_t& index)
{
    // Written back to the caller through the reference: an index of -1 or one past the list
    // becomes 0, so the caller's selection agrees with the number returned. An empty list also
    // gives 0.
    if (index < 0 || static_cast<std::size_t>(index) >= list.Items.size())
        index = 0;
    // A list position is not itself a name number, so it is looked up: if entry 1 displays name 3,
    // the result is 3. The limit keeps the lookup inside noList should the list have more items,
    // and leaves index unchanged.
    return noList[static_cast<std::size_t>(std::min<int>(index, kNameVariantCount - 1))];
}

} // namespace tarvek::anchor::tendon_master

/*
 * Fills the conditions form from the working conditions, keeps the computed columns of the
 * anchor-type grid up to date, and carries out the commands that add, insert, delete and clear
 * rows. Display settles the four pick lists first, then writes the number fields and the rows, and
 * ends in RecalcAncGrid because the computed cells depend on those fields. The row commands change
 * AncTypeCount and the grid's row count together and finish in a common step that corrects the
 * active row and recalculates. Clearing everything replaces the working conditions with a new
 * object and displays it the same way.
 */
#include "main/quantity/engine/AncTypeGrid.h"

#include "common/MessageSink.h"
#include "common/notentered.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "main/quantity/engine/CheckControl.h"
#include "main/quantity/engine/QuantityListBuilder.h"

#include <cmath>

namespace tarvek::quantity {

namespace {

// The display patterns of the number fields: lengths in metres show up to
// three decimals (the tendon length follows the extra length's), sizes in
// millimetres and the load one.
constexpr std::string_view kLoadFormat = "0.0";
constexpr std::string_view kMetreFormat = "0.0##";
constexpr std::string_view kMillimetreFormat = "0.0";
constexpr std::string_view kRatioFormat = "0.0#";

// Each overload tests for the not-entered marker of its own type, so a value has to arrive in the
// type it is stored in.
std::string FieldText(float v, std::string_view picture)
{
    return CheckControl::FormatOrBlank(v, kNotEnteredSingle, picture);
}

std::string FieldText(double v, std::string_view picture)
{
    return CheckControl::FormatOrBlank(v, kNotEnteredDouble, picture);
}

std::string FieldText(std::int16_t v)
{
    return CheckControl::FormatOrBlank(v, kNotEnteredInteger, "0");
}

// A stored length written to a grid cell of one decimal: stored as "0.000",
// shown with the cell's decimal.
std::string CellLength(double v)
{
    // The value is rounded twice: 2.0496 first becomes 2.05, and the rounding to one decimal
    // starts from that.
    if (isNotEntered(v))
        return {};
    return vb::Format(vb::FormatValue(v, "0.000"), "0.0");
}

// Guards the CDbl calls in this file, which need text that is a number.
bool Numeric(const std::string& text)
{
    return !text.empty() && vb::IsNumeric(text);
}

// The name the CAD program sent taken into a pick list: chosen and its code
// kept when the list holds it, else no code. An empty name changes nothing.
void TakeName(PickList& pick, const std::string& name, std::int16_t& code)
{
    if (name.empty())
        return;
    if (pick.Holds(name)) {
        pick.SelectText(name);
        code = pick.ItemData();
    } else {
        code = -1;
    }
}

// The form's selection handler runs just when the list accepted the code.
void SelectCode(ConditionsForm& form, ConditionsFormParts& parts, PickList& pick, std::int16_t code)
{
    if (pick.SelectData(code))
        parts.PickSelected(form, pick);
}

} // namespace

// Also writes to the working conditions: a name that is present replaces the stored code, or sets
// it to -1 when the list does not hold it.
void DisplayConditions(ConditionsForm& form, ConditionsFormParts& parts)
{
    casedata::CDataSuuryouJyouken& q = *form.Working;

    // The order is fixed: the method list is filled by the steel code, the specification list by
    // steel and method, and the designation list by all three. Each code must be settled before
    // the next list is filled.
    parts.FillSteelList(form);
    TakeName(form.Kouzai, q.kouzai, q.KouzaiIndex);
    form.SteelCode = q.KouzaiIndex;
    parts.FillMethodList(form, form.SteelCode);
    TakeName(form.KouhouName, q.kouhou, q.KouhouIndex);
    form.MethodCode = q.KouhouIndex;
    parts.FillSpecList(form, form.SteelCode, form.MethodCode);
    // The specification is looked up when both names above are present, even if its own name is
    // empty; a name the list does not hold gives -1.
    if (!q.kouzai.empty() && !q.kouhou.empty()) {
        if (form.Kikaku.Holds(q.kikaku)) {
            form.Kikaku.SelectText(q.kikaku);
            q.KikakuIndex = form.Kikaku.ItemData();
        } else {
            q.KikakuIndex = -1;
        }
    }
    form.SpecIndex = q.KikakuIndex;
    parts.FillDesignationList(form, form.SteelCode, form.MethodCode, form.SpecIndex);
    if (!q.Yobina.empty()) {
        // A designation is accepted with a specification chosen, or where the list offers none and
        // its text is empty. A filled list with nothing chosen rejects it.
        const bool specShown = !form.Kikaku.Entries.empty() && !form.Kikaku.Text().empty();
        const bool noSpec = form.Kikaku.Entries.empty() && form.Kikaku.Text().empty();
        if (form.Yobina.Holds(q.Yobina) && (specShown || noSpec)) {
            form.Yobina.SelectText(q.Yobina);
            q.YobinaIndex = form.Yobina.ItemData();
        } else {
            q.YobinaIndex = -1;
        }
    }
    form.DesignationNo = q.YobinaIndex;
    // Selects again by code, which also covers conditions that came with codes but no names, and
    // lets the form react to each selection in the same order.
    SelectCode(form, parts, form.Kouzai, q.KouzaiIndex);
    SelectCode(form, parts, form.KouhouName, q.KouhouIndex);
    SelectCode(form, parts, form.Kikaku, q.KikakuIndex);
    SelectCode(form, parts, form.Yobina, q.YobinaIndex);

    // The fields are written after the selections, so the stored values are the ones that stand.
    form.Td = FieldText(q.Td, kLoadFormat);
    form.Yotyou = FieldText(q.yotyou, kMetreFormat);
    form.La = FieldText(q.La, kMetreFormat);
    form.Sakukoukei = FieldText(q.fai, kMillimetreFormat);
    form.PlateH = FieldText(q.PlateHaba, kMillimetreFormat);
    form.PlateThick = FieldText(q.PlateAtusa, kMillimetreFormat);
    // Any stored value other than 0 selects option 1.
    form.SEEE = q.SEEEKousoku == 0 ? 0 : 1;
    form.Extenshion = FieldText(q.SSLExtention);
    form.Heisokutyou = FieldText(q.SSLHeisoutyou, kMetreFormat);
    form.KusabiKousokugu = FieldText(q.KusabiKousokugutyou, kMetreFormat);
    form.SakukouType = q.Sakukoutype;
    form.Bousyoku = q.IsBousyoku != 0;
    ShowCorrosionKind(form);
    form.CorrosionLabelEnabled = form.Bousyoku;
    form.Kumitate = q.KumitateType;
    form.Teityaku = q.TeityakuMethodType;
    form.KakudoDaiza = q.IsDaiza;
    form.Loss = FieldText(q.LossRitu, kRatioFormat);
    form.Isetu = FieldText(q.Isetu, kRatioFormat);
    form.IsetuChecked = q.IsIsetu != 0;
    form.RelocationEnabled = form.IsetuChecked;
    form.Ashiba = FieldText(q.Ashiba, kRatioFormat);
    form.AshibaChecked = q.IsAshiba != 0;
    form.ScaffoldEnabled = form.AshibaChecked;
    form.HanryokuType = q.HanryokuType;
    parts.HanryokuTypeSelected(form);
    form.InjectionPipe = q.RSITyuunyuuType;

    // The grid keeps at least one row: with no stored types it shows a single cleared one.
    const int n = q.AnctyouList->Count();
    if (n > 0) {
        form.AncTypeCount = n;
    } else {
        form.AncTypeCount = 1;
        form.Grid.ClearCells();
    }
    form.Grid.SetRowCount(form.AncTypeCount);
    for (int i = 1; i <= n; ++i) {
        const auto& row = *q.AnctyouList->Item(static_cast<std::int16_t>(i));
        parts.SetupAncRow(form, i);
        form.Grid.SetText(i, grid_col::Name, row.AncName);
        form.Grid.SetText(i, grid_col::Count, FieldText(row.AncHonsuu));
        form.Grid.SetText(i, grid_col::Thick, CellLength(row.HanPlateAtusa));
        const auto& lengths = *row.SakukouList();
        for (int j = 0; j < casedata::kSakukouClassCount; ++j) {
            // A list shorter than the class count leaves blank cells, which also overwrite what
            // the row showed before.
            const double v =
                j < static_cast<int>(lengths.size()) ? lengths[static_cast<std::size_t>(j)] : kNotEnteredDouble;
            form.Grid.SetText(i, grid_col::Soil1 + j, CellLength(v));
        }
        form.Grid.SetText(i, grid_col::Remarks, row.Bikou);
    }
    // Needs the extra length, fixed length, drilling diameter and loss fields as well as the rows,
    // so it comes last.
    RecalcAncGrid(form);
}

// Gives the fewest decimals, at least one, that show the extra length to the millimetre: 1.5 gives
// "0.0", 1.25 gives "0.00" and 1.005 gives "0.000". Text that is not a number counts as 0.
std::string ExtraLengthFormat(const std::string& extraLengthText)
{
    const double v = Numeric(extraLengthText) ? vb::CDbl(extraLengthText) : 0.0;
    const std::string text = vb::Format(v, "0.000");
    // The picture yields exactly three decimals, so the last three characters are the decimals.
    const std::string decimals = text.substr(text.size() - 3);
    if (decimals == "000")
        return "0.0";
    if (decimals[2] != '0')
        return "0.000";
    if (decimals[1] != '0')
        return "0.00";
    return "0.0";
}

// Works from the displayed texts, not from the working conditions. A result whose inputs are
// missing is blanked, so no value from earlier input remains.
void RecalcAncGrid(ConditionsForm& form)
{
    AncGrid& g = form.Grid;
    // The total in a full int: 100 rows of up to 999 anchors pass 16 bits.
    long long total = 0;
    for (int i = 1; i <= g.RowCount(); ++i) {
        const std::string anchor = g.Text(i, grid_col::Anchor);
        // An anchor length of 10.5 with an extra length of 1.25 shows 11.75.
        if (Numeric(anchor) && Numeric(form.Yotyou)) {
            g.SetText(i, grid_col::Tendon,
                      vb::Format(vb::CDbl(anchor) + vb::CDbl(form.Yotyou), ExtraLengthFormat(form.Yotyou)));
        } else {
            g.SetText(i, grid_col::Tendon, "");
        }
        if (Numeric(anchor) && Numeric(form.La)) {
            // Rounding to three decimals first removes the binary remainder of the subtraction
            // before the value is cut to one decimal.
            const double free = vb::FormatValue(vb::CDbl(anchor) - vb::CDbl(form.La), "0.000");
            g.SetText(i, grid_col::Free, vb::Format(free, "0.0"));
        } else {
            g.SetText(i, grid_col::Free, "");
        }
        const std::string count = g.Text(i, grid_col::Count);
        // The count is added even if the row's lengths are incomplete.
        if (Numeric(count))
            total += static_cast<long long>(std::llround(vb::CDbl(count)));
        const std::string drill = g.Text(i, grid_col::Drill);
        if (Numeric(drill) && Numeric(form.Sakukoukei) && Numeric(form.Loss)) {
            const double grout =
                GroutVolume(vb::CDbl(form.Sakukoukei), vb::CDbl(drill), static_cast<float>(vb::CDbl(form.Loss)));
            g.SetText(i, grid_col::Grout, vb::Format(grout, "0.00"));
        } else {
            g.SetText(i, grid_col::Grout, "");
        }
    }
    // A total of 0 is shown as blank.
    form.TotalCountText = total == 0 ? std::string() : std::to_string(total);
}

namespace {

// True means the limit is reached and the user has been told, so the caller must not add a row.
bool AtRowLimit(ConditionsForm& form, MessageSink& sink)
{
    if (form.AncTypeCount < kMaxAncTypes)
        return false;
    Message m;
    m.text = std::string(kAncTypeLimitText);
    m.icon = MessageIcon::Information;
    sink.show(m);
    return true;
}

// The row has to exist in the grid before it is set up.
void AddLastRow(ConditionsForm& form, ConditionsFormParts& parts)
{
    ++form.AncTypeCount;
    form.Grid.SetRowCount(form.AncTypeCount);
    parts.SetupAncRow(form, form.AncTypeCount);
    ShowAncTypeCount(form);
}

// Deleting the bottom row leaves the active row one past the end, so it is pulled back here. The
// row commands also end here when the limit stopped them.
void EndRowCommand(ConditionsForm& form)
{
    if (form.Grid.ActiveRow > form.Grid.RowCount())
        form.Grid.ActiveRow = form.Grid.RowCount();
    form.Grid.ClearSelection();
    RecalcAncGrid(form);
}

} // namespace

void AppendAncRow(ConditionsForm& form, ConditionsFormParts& parts, MessageSink& sink)
{
    if (!AtRowLimit(form, sink)) {
        AddLastRow(form, parts);
        form.Grid.ActiveRow = form.AncTypeCount;
        form.Grid.ActiveCol = grid_col::Name;
    }
    EndRowCommand(form);
}

void InsertAncRow(ConditionsForm& form, ConditionsFormParts& parts, MessageSink& sink)
{
    if (!AtRowLimit(form, sink)) {
        // The new row is added at the bottom first, which gives the shift a spare row to move the
        // last one into.
        AddLastRow(form, parts);
        ShiftRowsDown(form);
    }
    EndRowCommand(form);
}

// Runs from the bottom up so that each row is read before it is overwritten. With rows A, B, C and
// a spare one, and row 2 active, the result is A, empty, B, C.
void ShiftRowsDown(ConditionsForm& form)
{
    AncGrid& g = form.Grid;
    for (int r = g.RowCount(); r >= g.ActiveRow && r >= 1; --r) {
        for (int c = 1; c <= grid_col::Last; ++c)
            g.SetText(r, c, r == g.ActiveRow ? std::string() : g.Text(r - 1, c));
    }
}

// Runs from the top down, overwriting the active row. The last row is left standing twice until
// the caller shortens the grid.
void ShiftRowsUp(ConditionsForm& form)
{
    AncGrid& g = form.Grid;
    for (int r = g.ActiveRow; r <= g.RowCount() - 1; ++r) {
        for (int c = 1; c <= grid_col::Last; ++c)
            g.SetText(r, c, g.Text(r + 1, c));
    }
}

void DeleteAncRow(ConditionsForm& form)
{
    // The last remaining row is emptied instead of removed, so the count does not fall below 1.
    if (form.AncTypeCount <= 1) {
        form.Grid.ClearCells();
    } else {
        ShiftRowsUp(form);
        --form.AncTypeCount;
        form.Grid.SetRowCount(form.AncTypeCount);
        ShowAncTypeCount(form);
    }
    EndRowCommand(form);
}

bool ClearAllConditions(ConditionsForm& form, ConditionsFormParts& parts, MessageSink& sink)
{
    Message m;
    m.text = std::string(kClearAllQuestion);
    m.icon = MessageIcon::Information;
    m.buttons = MessageButtons::YesNo;
    m.defaultAnswer = MessageAnswer::Yes;
    if (sink.show(m) != MessageAnswer::Yes)
        return false;
    // A new object takes the place of the old one, so a pointer taken earlier no longer refers to
    // the form's working conditions.
    form.Working = std::make_shared<casedata::CDataSuuryouJyouken>();
    // DisplayConditions does not set these two fields, so they are taken over here.
    form.PrintSoukatu = form.Working->PrintSoukatu;
    form.IchiranHeaderType = form.Working->IchiranHeaderType;
    DisplayConditions(form, parts);
    // Comes after DisplayConditions, which sets the count shown.
    ShowAncTypeCount(form);
    parts.ShowMethodOptions(form);
    return true;
}

PopupItems PopupItemsOf(const ConditionsForm& form)
{
    PopupItems items;
    // A block within one row offers the row commands, a longer one the merge, never both; this
    // matches MergeAncRows, which refuses a single row.
    items.RowItems = form.Grid.BlockFirstRow == form.Grid.BlockLastRow;
    items.Merge = !items.RowItems;
    return items;
}

} // namespace tarvek::quantity

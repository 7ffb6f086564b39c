// The method choice and the method/tendon grid sprTen2 of frmAnchor: the
// three method-choice options, the selection windows, the grid rows with
// their bond stresses, reference values and detail dialogs.

#include "anchorcalc/forms/frmAnchor.h"

#include "anchorcalc/engine/KouhouListRS.h"
#include "anchorcalc/engine/basAnchor.h"
#include "anchorcalc/engine/basDB_TMST.h"
#include "anchorcalc/engine/basSelectAnc.h"
#include "common/forms/QtText.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/VbColor.h"

#include <QRadioButton>

#include <algorithm>

namespace tarvek::anchor::forms {

namespace rules = ConditionsFormRules;
using widgets::CellType;

namespace {

// The same set goes to RestoreFactoryMethods and MarkSelectedPCTypes, so restoring user methods
// and marking the selected types work with equal codes.
const basSelectAnc::SelectAncCodes kCodes{22, 32, 31};

// Data columns count from 1, and the last one must equal the count given to setMaxCols. The bond
// and reference columns must stay neighbours, because openBondPicker reaches the bond cell as col
// - 1.
constexpr int kColMethod = 1;
constexpr int kColType = 2;
constexpr int kColBond = 3;
constexpr int kColReference = 4;
constexpr int kColState = 5;
constexpr int kColDetail = 6;

using ::tarvek::forms::qs;

} // namespace

// ---- the grid -----------------------------------------------------------------

void frmAnchor::setUpGrid()
{
    widgets::SpreadGrid& g = *sprTen2_;
    widgets::CommonControl::SetSpreadStyle(g);
    widgets::CommonControl::ResetSpreadProperty(g);
    g.setMaxCols(6);
    // The grid starts without rows, and onSelectOption takes a row count of 1 or more as the sign
    // that there is a selection to lose.
    g.setMaxRows(0);
    g.setColumnHeaderRows(2);
    g.setHeaderText(0, kColMethod, QStringLiteral("工法名"));
    g.setHeaderText(0, kColType, QStringLiteral("規格名"));
    g.setHeaderText(0, kColBond, QStringLiteral("許容付着応力度"));
    g.setHeaderText(0, kColState, QStringLiteral("詳細項目"));
    g.setHeaderText(1, kColBond, QString::fromStdString(rules::BondStressHeader(1)));
    g.setHeaderText(1, kColReference, QStringLiteral("参 考 値 "));
    g.setHeaderText(1, kColState, QStringLiteral("状況"));
    g.setHeaderText(1, kColDetail, QStringLiteral("詳細設定"));
    // The last two arguments are rows and columns. The method and type headings cover both header
    // rows, while the bond and state headings cover two columns in the top row only, which is why
    // the reference and detail columns have text in the second row alone.
    g.setHeaderSpan(0, kColMethod, 2, 1);
    g.setHeaderSpan(0, kColType, 2, 1);
    g.setHeaderSpan(0, kColBond, 1, 2);
    g.setHeaderSpan(0, kColState, 1, 2);
    g.setHeaderRowHeight(1, -1);
    g.setColumnWidthChars(kColMethod, 30);
    g.setColumnWidthChars(kColType, 16);
    g.setColumnWidthChars(kColBond, 12);
    g.setColumnWidthChars(kColReference, 9);
    g.setColumnWidthChars(kColState, 8);
    g.setColumnWidthChars(kColDetail, 10);
    // Both handlers run inside guarded, and col and row are captured by value for the inner call.
    connect(&g, &widgets::SpreadGrid::changed, this,
            [this](int col, int row) { guarded("許容付着応力度", [=, this] { onGridChanged(col, row); }); });
    connect(&g, &widgets::SpreadGrid::buttonClicked, this,
            [this](int col, int row) { guarded("アンカー種別", [=, this] { onGridButton(col, row); }); });
}

void frmAnchor::loadGrid()
{
    paintGrid(session_.LoadGrid(rec()));
}

// Rebuilds all rows from prepared content and is the common end of loading, clearing and applying
// a selection. It decides cell types and colours only; the values come from the session.
void frmAnchor::paintGrid(const MethodGridContent& content)
{
    widgets::SpreadGrid& g = *sprTen2_;
    g.setRedraw(false);
    // Fresh rows: no format of an earlier list stays behind.
    g.setMaxRows(0);
    g.setMaxRows(content.RowCount);
    const QColor shadow = g.style().headerBack;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
    // RowCount sizes the grid, but only rows with content are filled. With RowCount 5 and 3
    // entries in Rows, rows 4 and 5 exist and stay unformatted, and nothing is read past the
    // vector's end.
    const int rows = std::min<int>(content.RowCount, static_cast<int>(content.Rows.size()));
    for (int r = 1; r <= rows; ++r) {
        const MethodGridRow& row = content.Rows[static_cast<std::size_t>(r - 1)];
        g.setRowHeightPoints(r, 12);
        g.setCellType(kColMethod, r, CellType::StaticText);
        g.setText(kColMethod, r, qs(row.MethodText));
        g.setBackColor(kColMethod, r, shadow);
        g.setCellType(kColType, r, CellType::StaticText);
        g.setText(kColType, r, qs(row.TypeText));
        g.setBackColor(kColType, r, shadow);
        // A static bond cell shows a dash instead of a number. Its cell type is also the mark by
        // which applyUnitToGridCells later passes over the row.
        if (row.BondStressStatic) {
            g.setCellType(kColBond, r, CellType::StaticText);
            g.setAlignment(kColBond, r, right);
            g.setText(kColBond, r, QStringLiteral("－"));
        } else {
            g.setCellType(kColBond, r, CellType::Float);
            // This format is provisional: applyUnitToGridCells replaces decimals and range at the
            // end of the fill for the rows it covers.
            g.setNumberFormat(kColBond, r, kGridBondDecimals, kGridBondMinimum, kGridBondMaximum);
            g.setAlignment(kColBond, r, right);
            // A bond stress of exactly 0 stands for "no value" and leaves the cell empty instead
            // of showing a zero.
            g.setNumber(kColBond, r, row.BondStress == 0.0f ? std::nullopt : std::optional<float>(row.BondStress));
        }
        g.setCellType(kColReference, r, CellType::Button);
        g.setCaption(kColReference, r, QStringLiteral("..."));
        if (row.Detail.HasDetailButton) {
            g.setCellType(kColDetail, r, CellType::Button);
            g.setCaption(kColDetail, r, QStringLiteral("詳細設定"));
            g.setCellType(kColState, r, CellType::StaticText);
        } else {
            g.setCellType(kColState, r, CellType::StaticText);
            // Without a detail button the cell becomes plain text with a dash, so the row offers
            // no button that leads to openDetailDialog.
            g.setCellType(kColDetail, r, CellType::StaticText);
            g.setAlignment(kColDetail, r, centre);
            g.setText(kColDetail, r, QStringLiteral("－"));
            g.setBackColor(kColDetail, r, widgets::fromVbColor(static_cast<std::uint32_t>(kCellWhite)));
        }
        g.setAlignment(kColState, r, centre);
        g.setText(kColState, r, qs(row.Detail.StateText));
        g.setBackColor(kColState, r, widgets::fromVbColor(static_cast<std::uint32_t>(row.Detail.StateBackColor)));
    }
    g.setRedraw(true);
    // The bond-stress cells take the decimals and range of the unit in force
    // after every fill, also after a new method list.
    applyUnitToGridCells();
}

// Rewrites format and value of the bond cells for the unit in unitFlag_. The values are taken from
// the caption content computed from the record, not converted from what the cells show.
void frmAnchor::applyUnitToGridCells()
{
    const UnitCaptionContent c = basAnchor::UnitCaptionTexts(unitFlag_, rec());
    widgets::SpreadGrid& g = *sprTen2_;
    // The content and the grid may differ in length, so the shorter one sets the limit. Entry n
    // belongs to grid row n + 1.
    const int rows = std::min<int>(static_cast<int>(c.BondStress.size()), g.maxRows());
    for (int n = 0; n < rows; ++n) {
        const int row = n + 1;
        // A dash cell must keep its text; setting a number here would overwrite it.
        if (g.cellType(kColBond, row) == CellType::StaticText) {
            continue;
        }
        const float value = c.BondStress[static_cast<std::size_t>(n)];
        g.setNumberFormat(kColBond, row, c.Decimals, c.Minimum, c.Maximum);
        g.setNumber(kColBond, row, value == 0.0f ? std::nullopt : std::optional<float>(value));
    }
}

// Guards the row - 1 indexing of the tendon arrays in the edit and button handlers. A row must
// exist in the grid, lie within the record's tendon count and fit the fixed capacity. With
// intTendonNum at 3, row 4 is refused even if the grid shows it.
bool frmAnchor::isGridEntryRow(int row) const
{
    return row >= 1 && row <= sprTen2_->maxRows() && row <= rec().intTendonNum && row <= kTendonEntryCount;
}

void frmAnchor::onGridChanged(int col, int row)
{
    if (col != kColBond || !isGridEntryRow(row)) {
        return;
    }
    sprTen2_->setActiveCell(col, row);
    // The value is parsed from the cell's text and handed on with the one-based row; the session
    // call takes the grid row, not the array index.
    const float tauB = basAnchor::ToSingle(sprTen2_->text(col, row).toStdString());
    session_.StoreBondStress(rec(), static_cast<std::int16_t>(row), tauB);
}

void frmAnchor::onGridButton(int col, int row)
{
    if (!isGridEntryRow(row)) {
        return;
    }
    session_.OpenCriteriaAsPicker();
    // Resets the choice of the previous click. Only openBondPicker sets it again, so it stays -1
    // after a detail click.
    bondTableChoice_ = -1;
    // paintGrid creates buttons in the reference and detail columns only, so the other branch
    // means the reference column.
    if (col == kColDetail) {
        openDetailDialog(row);
    } else {
        openBondPicker(col, row);
    }
}

void frmAnchor::openBondPicker(int col, int row)
{
    const typTENINF& entry = rec().usrTENDON[static_cast<std::size_t>(row - 1)];
    const rules::BondReference reference = rules::BondReferenceOf(entry, rec().bytAssType);
    // Stored before the test below, so the choice is updated even when this entry opens no picker.
    bondTableChoice_ = reference.Choice;
    if (!reference.OpensPicker) {
        return;
    }
    // The click came from the reference button in column 4, so col - 1 activates the bond cell in
    // column 3 that receives the value.
    sprTen2_->setActiveCell(col - 1, row);
    // An empty cell has no number and enters the picker as 0, the reverse of the rule that shows 0
    // as empty.
    const std::optional<double> current = sprTen2_->number(kColBond, row);
    float tauB = current ? static_cast<float>(*current) : 0.0f;
    // The dialog services return -1 for a confirmed choice; with any other result the record and
    // the cell stay as they are.
    if (services_.PickBondStress(this, bondTableChoice_, tauB) != -1) {
        return;
    }
    session_.StoreBondStress(rec(), static_cast<std::int16_t>(row), tauB);
    sprTen2_->setNumber(kColBond, row, tauB == 0.0f ? std::nullopt : std::optional<float>(tauB));
}

// Opens the dialog that fits the row's entry. Values pass through locals and are written back only
// when the dialog returns -1, so a cancelled dialog changes nothing. The caller must have checked
// the row with isGridEntryRow.
void frmAnchor::openDetailDialog(int row)
{
    typANCINF& r = rec();
    const auto e = static_cast<std::size_t>(row - 1);
    const typTENINF entry = r.usrTENDON[e];
    // A working copy: the record receives it only through StoreDetail. Fields that a dialog does
    // not edit go back unchanged.
    TypDetailItemInf d = r.usrTENDONDetail[e];
    const auto gridRow = static_cast<std::int16_t>(row);
    switch (rules::DetailDialogOf(entry)) {
    case rules::DetailDialog::SSLCE: {
        float sigmaca = d.sngSigmaca;
        // Method code 20 passes 0 to the dialog, and every other code passes 1.
        if (services_.DlgSetSSLCE(this, sigmaca, entry.intMeCode == 20 ? 0 : 1) == -1) {
            d.sngSigmaca = sigmaca;
            session_.StoreDetail(r, gridRow, d);
            showStateCell(row);
        }
        break;
    }
    case rules::DetailDialog::OPC: {
        // The dialog takes a 16-bit reference while the record holds a byte, hence the local and
        // the cast back. The value belongs to the whole record, not to this row, so neither
        // StoreDetail nor showStateCell follows.
        std::int16_t nType = r.bytNType;
        if (services_.DlgSetOPC(this, nType) == -1) {
            r.bytNType = static_cast<std::uint8_t>(nType);
        }
        break;
    }
    case rules::DetailDialog::SSLPM: {
        std::int16_t genba = d.IntGenbaHikinuki;
        std::int16_t kyokugen = d.IntKyokugen;
        std::int16_t doshitu = d.intDoshitu;
        float tt = d.sngMaxKajyuu;
        float fs = 0.0f;
        float mk = d.sngHeisokuAnzenritu;
        float qu = d.sngqu;
        float poisson = d.sngPoason;
        float fai = d.sngFai;
        float c = d.sngC;
        const std::int16_t ancType = entry.intMeCode == 16 ? 1 : 0;
        if (services_.DlgSetSSLPM(this, ancType, genba, kyokugen, doshitu, tt, fs, mk, qu, poisson, fai, c) == -1) {
            d.IntGenbaHikinuki = genba;
            d.IntKyokugen = kyokugen;
            d.intDoshitu = doshitu;
            d.sngMaxKajyuu = tt;
            d.sngHakaiAnzenritu = fs;
            d.sngHeisokuAnzenritu = mk;
            d.sngqu = qu;
            d.sngPoason = poisson;
            d.sngFai = fai;
            d.sngC = c;
            // Derived from the Poisson's ratio just confirmed and stored along with it, so the two
            // stay in step. Code that changes sngPoason elsewhere must renew sngk0 too.
            d.sngk0 = rules::EarthPressureAtRest(poisson);
            session_.StoreDetail(r, gridRow, d);
            showStateCell(row);
        }
        break;
    }
    case rules::DetailDialog::RSI: {
        const auto unit = static_cast<std::size_t>(unitFlag_);
        // The design basis picks the friction: a nonzero bytAssType reads sngStrsFri, zero reads
        // sngResFri. The at() call throws if unitFlag_ is outside the conditions instead of
        // reading past them.
        const float tau = r.bytAssType != 0 ? r.usrCond.at(unit).sngStrsFri : r.usrCond.at(unit).sngResFri;
        float tauR = d.RSI_TauR;
        float tauTa = d.RSI_TauTa;
        if (services_.DlgSetRSI(this, tau, tauR, tauTa) == -1) {
            d.RSI_TauR = tauR;
            d.RSI_TauTa = tauTa;
            session_.StoreDetail(r, gridRow, d);
            showStateCell(row);
        }
        break;
    }
    case rules::DetailDialog::KUSABI: {
        // The skin friction of the unit in force, whatever the design basis.
        const float tau = r.usrCond.at(static_cast<std::size_t>(unitFlag_)).sngResFri;
        std::uint8_t kType = d.KUSABI_k_type;
        float k = d.KUSABI_k;
        if (services_.DlgSetKUSABI(this, tau, kType, k) == -1) {
            d.KUSABI_k_type = kType;
            d.KUSABI_k = k;
            session_.StoreDetail(r, gridRow, d);
            showStateCell(row);
        }
        break;
    }
    case rules::DetailDialog::SEEE: {
        // Held once per record like the OPC type above, so it is written straight to the record
        // without touching the row's detail.
        std::int16_t bind = r.bytBindType;
        if (services_.DlgSetSEEE(this, bind) == -1) {
            r.bytBindType = static_cast<std::uint8_t>(bind);
        }
        break;
    }
    case rules::DetailDialog::None:
        break;
    }
}

// Recomputes one state cell from the record, which spares a full repaint. It must run after
// StoreDetail, because it reads the record and not the dialog's working copy.
void frmAnchor::showStateCell(int row)
{
    const auto e = static_cast<std::size_t>(row - 1);
    const DetailCellContent cell = basAnchor::DetailCellOf(rec().usrTENDON[e], rec().usrTENDONDetail[e]);
    sprTen2_->setText(kColState, row, qs(cell.StateText));
    sprTen2_->setBackColor(kColState, row, widgets::fromVbColor(static_cast<std::uint32_t>(cell.StateBackColor)));
}

// ---- the method choice ------------------------------------------------------------

void frmAnchor::restoreUserMethods()
{
    const std::vector<basSelectAnc::UserMethodRow> rows = session_.UserMethodRows();
    // Without user rows the database call is skipped altogether.
    if (!rows.empty()) {
        basSelectAnc::RestoreFactoryMethods(connection_, rows, kCodes);
    }
}

// Switches the method option. A real change discards the current selection, so the user is asked
// first; the clearing, the new option and the refilled list then follow in that order.
void frmAnchor::onSelectOption(int i)
{
    if (i < 0 || i > 2) {
        return;
    }
    const std::int16_t current = session_.SelectType();
    // The question appears only for a different option, outside loading, and with rows in the
    // grid. Going from option 1 to 2 with three rows asks; choosing option 1 again, or switching
    // with an empty grid, does not.
    if (i != current && !loading_ && sprTen2_->maxRows() >= 1) {
        if (lib_.Sink().show(rules::SelectionClearQuestion()) != MessageAnswer::Yes) {
            // The previous option and the whole selection stay.
            if (current >= 0 && current <= 2) {
                QRadioButton* previous = OptSelectAncType_[static_cast<std::size_t>(current)];
                // The click has already moved the radio mark, so a refusal has to set it back to
                // match the session's unchanged option.
                previous->setChecked(true);
                previous->setFocus();
            }
            return;
        }
        clearSelection();
    }
    OptSelectAncType_[static_cast<std::size_t>(i)]->setChecked(true);
    session_.ChooseSelectType(static_cast<std::int16_t>(i));
    // Runs even when the option is unchanged, so the list is read anew from the database.
    refillMethodList(i);
}

// Empties the method list, the search filter and the record's selection together, so that no part
// refers to methods another part has dropped. The tensile factors come last because they follow
// from the cleared record.
void frmAnchor::clearSelection()
{
    methodList_->InitData();
    filter_->InitData();
    paintGrid(session_.ClearSelection(rec()));
    showTensileFactors();
}

void frmAnchor::refillMethodList(int option)
{
    methodList_->InitData();
    // An option without a selector leaves the list empty, since it was cleared just before.
    const std::optional<std::int16_t> selector = rules::MethodListSelectorOf(static_cast<std::int16_t>(option));
    if (!selector) {
        return;
    }
    // The methods first, then their types: one statement at a time on the
    // connection.
    std::vector<KouhouListItem> methods;
    KouhouListRS rs;
    rs.ExecuteSQLKouhouList(connection_, *selector);
    // The loop reads the current record before it moves on, so an empty result must be caught here
    // first.
    if (!rs.CheckDataEOF()) {
        do {
            methods.push_back(rs.GetKouhouListItem());
        } while (rs.MoveNext());
    }
    // Closed before the loop below, which starts a type query per method on the same connection.
    rs.CloseRS();
    for (const KouhouListItem& item : methods) {
        auto method = std::make_shared<CSelectAnc>();
        method->AncNo = item.KouhouID;
        method->AncName = item.KouhouName;
        method->IsEikyuu = item.JyoukenID == 1;
        method->setPCTypeList(basSelectAnc::GetPCTypeList(connection_, item.KouhouID));
        methodList_->Add(method);
    }
}

void frmAnchor::onAncSelect()
{
    const auto selected = session_.SelectedTypeEntries();
    // Marks the types already in use before the copies are made, so the window opens with the
    // present selection.
    basSelectAnc::MarkSelectedPCTypes(*methodList_, *idMap_, selected, kCodes);

    // The windows work on copies: a cancelled window changes nothing.
    auto listCopy = std::make_shared<CSelectAncList>();
    listCopy->Copy(*methodList_);
    auto filterCopy = std::make_shared<CDataCheck>();
    filterCopy->Copy(*filter_);
    std::int16_t numType = session_.SelectAncNumType();

    // Only the search option passes the connection and a filter to its window; the other options
    // choose from the list alone and leave filter_ as it is.
    if (session_.SelectType() == rules::kSearchOption) {
        if (services_.frmSelectAnchorList(this, connection_, *listCopy, numType, *filterCopy, *idMap_) != -1) {
            return;
        }
        session_.KeepSelectAncNumType(numType);
        // Confirmed copies replace the originals as a whole by swapping the shared pointers. The
        // early returns above skip this and applyMethodList, so a cancelled window leaves record
        // and grid alone.
        methodList_ = listCopy;
        filter_ = filterCopy;
    } else {
        if (services_.frmAllAnchorList(this, *listCopy, numType) != -1) {
            return;
        }
        session_.KeepSelectAncNumType(numType);
        methodList_ = listCopy;
    }
    applyMethodList();
}

void frmAnchor::applyMethodList()
{
    // The session writes the chosen types into the record and returns the matching rows; the
    // tensile factors are refreshed after that, from the updated record.
    paintGrid(session_.ApplyMethodList(rec(), *methodList_, *idMap_));
    showTensileFactors();
}

} // namespace tarvek::anchor::forms

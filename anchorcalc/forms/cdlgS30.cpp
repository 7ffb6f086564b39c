/*
 * Shows allowable bond stresses on eight sheets, one at a time, and serves either as an editor of
 * the tables or as a picker of one value. The constructor copies the criteria tables, buildSheets
 * lays out the grids, and putSheets reads three more tables and fills the value cells. In the
 * editor, place links a value cell to its number in those copies, and onOk writes them out through
 * saveAll. In the picker the grids are read-only: a click copies a number to the value box, and
 * onOk passes the box's value on. unit_ selects the unit set throughout, except for the two tables
 * that have only one.
 */
#include "anchorcalc/forms/cdlgS30.h"

#include "anchorcalc/engine/CriteriaPicks.h"
#include "anchorcalc/engine/CriteriaStore.h"
#include "anchorcalc/engine/basAnchor.h"
#include "anchorcalc/forms/CriteriaDialogKit.h"
#include "common/forms/DialogButtons.h"
#include "common/forms/QtText.h"
#include "common/forms/WindowGeometry.h"
#include "common/vbformat.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/VbColor.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tarvek::anchor::forms {

namespace kit = CriteriaDialogKit;
using widgets::SpreadGrid;

namespace {

// Grid ids, in the order the grids are made.
enum GridId { kSpr0, kSpr10, kSpr11, kSpr2, kSprQSA, kSpr3, kSpr6, kSpr7, kSpr8, kGridCount };

// Each sheet of the chooser: its item text and the area that holds it.
struct SheetNames {
    const char* item;
    const char* area;
};
// The position here is the sheet number used everywhere else: the chooser's index, the index into
// areas_, the sheet field of the grid layouts and the index into kFirst. The area names do not
// follow it; sheet 3 is picArea9 and sheet 4 is picArea3.
constexpr SheetNames kSheets[8] = {
    {"地盤工学会", "picArea0"},
    {"SEEEグラウンドアンカー協会", "picArea1"},
    {"日本建築学会", "picArea2"},
    {"QSA型永久アンカー", "picArea9"},
    {"SSL永久アンカー", "picArea3"},
    {"SHS永久アンカー", "picArea6"},
    {"RSIグラウンドアンカー", "picArea7"},
    {"KP永久アンカー", "picArea8"},
};

// The first value cell of each sheet's grid(s), made active when the sheet is shown.
struct FirstCell {
    GridId grid;
    int col;
    int row;
};

using ::tarvek::forms::qs;

// Up to four kind names of a class, stopping at the first blank one.
QString kindLines(const std::array<std::string, 4>& kinds)
{
    QStringList lines;
    for (const std::string& k : kinds) {
        const QString t = qs(k).trimmed();
        // A gap ends the list: {"A", "", "B", ""} gives just "A". Trimming serves this test only;
        // the name itself is added as stored.
        if (t.isEmpty()) {
            break;
        }
        lines << qs(k);
    }
    return lines.join(QLatin1Char('\n'));
}

// Makes a one-line label, 18 pixels high, that reaches from x to the parent's right edge. The
// parent owns it and must already have its final width.
QLabel* label(QWidget* parent, const QString& name, const QString& text, int x, int y)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->move(x, y);
    l->resize(parent->width() - x, 18);
    return l;
}

} // namespace

// A negative mode leaves the choice to the library's DialogMode; mode 1 makes the dialog a picker.
// unit_ is reduced to 0 or 1, because it is used directly as an index into the unit sets. tag_
// tells the caller how construction ended: "ERR" after a failure, empty when the dialog may be
// run.
cdlgS30::cdlgS30(QWidget* parent, clsAnchor& lib, std::int16_t bondSheet, std::int16_t gridRow, float tauB,
                 std::int16_t mode)
    : QDialog(parent), lib_(lib), picker_((mode < 0 ? lib.State().DialogMode : mode) == 1),
      unit_(lib.State().UnitFlag == 0 ? 0 : 1), gridRow_(gridRow), tauB_(tauB)
{
    setObjectName(QStringLiteral("cdlgS30"));
    setWindowTitle(QStringLiteral("許容付着応力度"));
    setFont(kit::DialogFont());
    checks_ = new tarvek::forms::EntryChecks(this);
    const CriteriaPicks::StressEntryRule stress = CriteriaPicks::StressRule(unit_);
    unitRule_ = {"許容付着応力度", stress.minimum, stress.maximum, stress.format, 1, 2, kit::BlankRule::EmptyWhenZero};
    // The limits and format for unit 1 (N/mm2) whatever unit_ says, since the grids kSpr7 and
    // kSpr8 have one set of values in that unit.
    const CriteriaPicks::StressEntryRule si = CriteriaPicks::StressRule(1);
    plainRule_ = {"許容付着応力度", si.minimum, si.maximum, si.format, 1, 2, kit::BlankRule::EmptyWhenZero, true};
    tag_ = QStringLiteral("Load");

    // Copies, so that edits stay within the dialog until OK. They are needed before buildSheets,
    // which writes the kind names of sk00_, sk01_ and sk02_; the tables sk06_, sk07_ and sk08_
    // follow in putSheets.
    const CriteriaStore& store = lib.Criteria();
    sk00_ = store.Table<criteria_files::SK00>();
    sk01_ = store.Table<criteria_files::SK01>();
    sk4_ = store.Table<criteria_files::SK4>();
    sk02_ = store.Table<criteria_files::SK02>();
    sk03_ = store.Table<criteria_files::SK03>();
    sk09_ = store.Table<criteria_files::SK09>();

    auto* layout = new QVBoxLayout(this);
    cboAss_ = new QComboBox(this);
    cboAss_->setObjectName(QStringLiteral("cboAss"));
    cboAss_->setMinimumWidth(widgets::twipsToPixels(3600));
    auto* chooser = new QHBoxLayout;
    chooser->addWidget(cboAss_);
    chooser->addStretch();
    layout->addLayout(chooser);
    // The sheets lie on each other; one shows at a time.
    sheets_ = new QWidget(this);
    sheets_->setFixedSize(widgets::twipsToPixels(0, 0, 7245, 4245).size());
    layout->addWidget(sheets_, 0, Qt::AlignLeft);
    buildSheets();

    picEdit_ = new QWidget(this);
    picEdit_->setObjectName(QStringLiteral("picEdit"));
    picEdit_->setFixedSize(widgets::twipsToPixels(0, 0, 4200, 420).size());
    layout->addWidget(picEdit_);
    auto* label1 = new QLabel(QStringLiteral("τb ＝"), picEdit_);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(widgets::twipsToPixels(0, 60, 720, 300));
    imTxtValue_ = new widgets::TextBox(picEdit_);
    imTxtValue_->setObjectName(QStringLiteral("imTxtValue"));
    imTxtValue_->setAlignment(Qt::AlignRight);
    imTxtValue_->setGeometry(widgets::twipsToPixels(780, 30, 900, 330));
    kit::SelectTextOnFocus(*imTxtValue_);
    lblEditUnit_ = new QLabel(picEdit_);
    lblEditUnit_->setObjectName(QStringLiteral("LblEditUnit"));
    lblEditUnit_->setGeometry(widgets::twipsToPixels(1800, 60, 1500, 300));

    layout->addStretch(1);
    const tarvek::forms::OkCancelRow buttons = tarvek::forms::MakeOkCancelRow(this, kit::ConfirmCaption(picker_));
    QPushButton* ok = buttons.ok;
    ok->setDefault(true);
    layout->addLayout(buttons.row);

    for (const SheetNames& s : kSheets) {
        cboAss_->addItem(QString::fromUtf8(s.item));
    }
    connect(cboAss_, &QComboBox::currentIndexChanged, this, &cdlgS30::showStandard);
    cboAss_->setCurrentIndex(0);
    // Adding the first item has already made index 0 current, so the call above changes nothing
    // and emits no signal; the first sheet has to be shown directly.
    showStandard(0);

    if (!putSheets()) {
        // A criteria file could not be read; its message has been shown.
        tag_ = QStringLiteral("ERR");
        return;
    }

    const std::string format = CriteriaPicks::StressRule(unit_).format;
    if (picker_) {
        cboAss_->setCurrentIndex(CriteriaPicks::BondSheetIndex(bondSheet));
        // Has to follow putSheets, which sets the value cells unlocked.
        for (SpreadGrid* g : grids_) {
            kit::MakeReadOnly(*g);
        }
        // Brings the value handed in to the precision of the display format. A value that is 0
        // after that leaves the box empty.
        tauB_ = CriteriaPicks::RoundThrough(tauB_, format.c_str());
        if (tauB_ != 0.0f) {
            imTxtValue_->setText(qs(basAnchor::FormatAligned(tauB_, format, 1, 2)));
        }
        checks_->add(*imTxtValue_, [this] { return checkValueBox(); });
        imTxtValue_->setLeaveCheck([this](widgets::TextBox& box) { return checks_->leave(box); });
        imTxtValue_->setFocus();
    } else {
        picEdit_->hide();
        // One checker per grid. The callbacks run long after this loop, so they capture id by
        // value.
        for (int id = 0; id < kGridCount; ++id) {
            cells_.push_back(new kit::CheckedCells(
                *grids_[static_cast<std::size_t>(id)], *checks_, lib_,
                [this, id](int col, int row) -> const kit::EntryRule* {
                    // A null rule marks a cell as not being an entry; only the number cells made
                    // by putSheets have one.
                    if (grids_[static_cast<std::size_t>(id)]->cellType(col, row) != widgets::CellType::Float) {
                        return nullptr;
                    }
                    return id == kSpr7 || id == kSpr8 ? &plainRule_ : &unitRule_;
                },
                [this, id](int col, int row, float value) { place(id, col, row) = value; },
                [this, id](int col, int row) { restoreCell(id, col, row); }, false));
        }
    }
    // Connected only now, so a dialog whose files could not be read has no working OK.
    connect(ok, &QPushButton::clicked, this, &cdlgS30::onOk);
    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("cdlgS30"));
    tag_.clear();
}

// Opens the dialog with its default arguments. Returns -1 after a successful OK, and 0 without
// showing the dialog when the tables could not be read.
std::int16_t cdlgS30::ShowForm(QWidget* parent, clsAnchor& lib)
{
    cdlgS30 dialog(parent, lib);
    if (dialog.tag() == QStringLiteral("ERR")) {
        return 0;
    }
    dialog.exec();
    return dialog.okFlag();
}

// Opens the dialog as a picker on the sheet for bondSheet. tauB is both the value first shown and
// the result; it is written only after a successful OK, so Cancel leaves the caller's value as it
// was.
std::int16_t cdlgS30::ShowForm(QWidget* parent, clsAnchor& lib, std::int16_t bondSheet, std::int16_t gridRow,
                               float& tauB)
{
    cdlgS30 dialog(parent, lib, bondSheet, gridRow, tauB, 1);
    if (dialog.tag() == QStringLiteral("ERR")) {
        return 0;
    }
    dialog.exec();
    if (dialog.okFlag() == -1) {
        tauB = dialog.pickedValue();
    }
    return dialog.okFlag();
}

// Builds what does not depend on the unit: areas, grids, widths, captions and kind names. The
// cells that take values and the unit labels are left for putSheets. Runs once, before the chooser
// is connected, because showStandard needs both areas_ and grids_.
void cdlgS30::buildSheets()
{
    const QRect areaRect(QPoint(0, 0), sheets_->size());
    for (int i = 0; i < 8; ++i) {
        auto* area = new QWidget(sheets_);
        area->setObjectName(QString::fromUtf8(kSheets[i].area));
        area->setGeometry(areaRect);
        area->hide();
        areas_[static_cast<std::size_t>(i)] = area;
    }
    const int w = areaRect.width();
    struct GridLayout {
        int sheet;
        const char* name;
        int cols;
        int rows;
        QRect rect;
    };
    // Must keep the order of GridId, as must unitNames and unitY, because grids_ and unitLabels_
    // are indexed by it. Sheet 1 alone has two grids: the first ends at 22 + 76 = 98, the label
    // lbl03 takes 102 to 120, and the second starts at 120.
    const GridLayout layouts[kGridCount] = {
        {0, "spr0", 6, 5, QRect(0, 22, w, 206)},   {1, "spr10", 6, 2, QRect(0, 22, w, 76)},
        {1, "spr11", 5, 3, QRect(0, 120, w, 84)},  {2, "spr2", 4, 2, QRect(0, 22, w, 72)},
        {3, "SprdQSA", 6, 2, QRect(0, 22, w, 46)}, {4, "spr3", 6, 2, QRect(0, 22, w, 46)},
        {5, "spr6", 4, 3, QRect(0, 22, w, 66)},    {6, "spr7", 1, 2, QRect(0, 22, w, 82)},
        {7, "spr8", 1, 1, QRect(0, 22, w, 60)},
    };
    for (int id = 0; id < kGridCount; ++id) {
        const GridLayout& s = layouts[id];
        auto* g = new SpreadGrid(areas_[static_cast<std::size_t>(s.sheet)]);
        g->setObjectName(QString::fromUtf8(s.name));
        g->setGeometry(s.rect);
        widgets::CommonControl::SetSpreadStyle(*g);
        g->setMaxCols(s.cols);
        g->setMaxRows(s.rows);
        // kSpr7 and kSpr8 keep their headers, since their captions are written into row 0 and
        // column 0.
        if (id != kSpr7 && id != kSpr8) {
            kit::HideGridHeaders(*g);
        }
        // All cells start as static text; putSheets turns the value cells into number cells. The
        // rule lookup and onCellClicked tell entries from captions by that type.
        g->setCellType(-1, -1, widgets::CellType::StaticText);
        g->setMultiLine(-1, -1, true);
        grids_.push_back(g);
        connect(g, &SpreadGrid::clicked, this, [this, g](int c, int r) { onCellClicked(g, c, r); });
    }
    // The keyboard focus goes to the view inside the grid, so the filter has to watch the view.
    // eventFilter uses it to leave one selection between the two grids of sheet 1.
    grids_[kSpr10]->view()->installEventFilter(this);
    grids_[kSpr11]->view()->installEventFilter(this);

    // Column widths: a label column, then the values.
    const auto widths = [&](GridId id, std::initializer_list<int> px) {
        // Column 0 is the row header, so the widths start at column 1.
        int c = 1;
        for (int v : px) {
            grids_[id]->setColumnWidth(c++, v);
        }
    };
    widths(kSpr0, {54, 150, 66, 66, 66, 66});
    widths(kSpr10, {44, 150, 64, 64, 64, 64});
    widths(kSpr11, {184, 64, 64, 64, 80});
    widths(kSpr2, {210, 80, 80, 80});
    widths(kSprQSA, {150, 62, 62, 62, 62, 62});
    widths(kSpr3, {150, 62, 62, 62, 62, 62});
    widths(kSpr6, {60, 130, 130, 130});
    widths(kSpr7, {110});
    widths(kSpr8, {110});
    grids_[kSpr7]->setColumnWidth(0, 300);
    grids_[kSpr8]->setColumnWidth(0, 300);
    for (GridId id : {kSpr7, kSpr8}) {
        grids_[id]->setHeaderText(0, 1, QStringLiteral("設計基準強度\n24以上"));
        grids_[id]->setHeaderRowHeight(0, 34);
    }
    grids_[kSpr7]->setHeaderText(0, 0, QString());
    // Row headers of the one-column grids.
    grids_[kSpr7]->setText(0, 1, QStringLiteral("仮設アンカー(PC鋼より線束、PC鋼より線)"));
    grids_[kSpr7]->setText(0, 2, QStringLiteral("永久アンカー(PC鋼より線束、PC鋼より線)"));
    grids_[kSpr8]->setText(0, 1, QStringLiteral("KPアンカー"));

    // Static texts of the form design.
    SpreadGrid& s0 = *grids_[kSpr0];
    s0.setText(1, 1, QStringLiteral("グラウトの設計基準強度"));
    // The arguments are column, row, columns and rows: this joins columns 1 and 2 of row 1, while
    // (1, 2, 1, 2) below joins rows 2 and 3 of column 1.
    s0.setCellSpan(1, 1, 2, 1);
    s0.setText(1, 2, QStringLiteral("ランクB"));
    s0.setCellSpan(1, 2, 1, 2);
    s0.setText(1, 4, QStringLiteral("ランクA"));
    s0.setCellSpan(1, 4, 1, 2);
    grids_[kSpr10]->setText(2, 1, QStringLiteral("グラウトの設計基準強度"));
    grids_[kSpr10]->setText(1, 2, QStringLiteral("仮設"));
    SpreadGrid& s11 = *grids_[kSpr11];
    s11.setText(1, 1, QStringLiteral("アンカーに対する拘束力"));
    s11.setText(2, 1, QStringLiteral("大きい地盤"));
    s11.setCellSpan(2, 1, 3, 1);
    s11.setText(5, 1, QStringLiteral("小さい地盤"));
    s11.setText(1, 2, QStringLiteral("グラウトの設計基準強度"));
    s11.setText(1, 3, QStringLiteral("タイブルアンカー定着体 （永久アンカー）"));
    const char* aij[4] = {"引張材種類", "長期", "短期", "仮設"};
    for (int c = 1; c <= 4; ++c) {
        grids_[kSpr2]->setText(c, 1, QString::fromUtf8(aij[c - 1]));
    }
    grids_[kSprQSA]->setText(1, 1, QStringLiteral("グラウトの設計基準強度"));
    grids_[kSprQSA]->setText(1, 2, QStringLiteral("QSAアンカー"));
    grids_[kSpr3]->setText(1, 1, QStringLiteral("グラウトの設計基準強度"));
    grids_[kSpr3]->setText(1, 2, QStringLiteral("SSLアンカー(CE型)"));
    const char* sheaths[3] = {"ステンレスシース", "ﾎﾟﾘｴﾁﾚﾝｺﾙｹﾞｰﾄｼｰｽ", "補強ﾎﾟﾘｴﾁﾚﾝｺﾙｹﾞｰﾄｼｰｽ"};
    for (int c = 2; c <= 4; ++c) {
        grids_[kSpr6]->setText(c, 1, QString::fromUtf8(sheaths[c - 2]));
    }
    grids_[kSpr6]->setText(1, 2, QStringLiteral("土砂"));
    grids_[kSpr6]->setText(1, 3, QStringLiteral("岩盤"));
    auto* lbl03 = new QLabel(QStringLiteral("タイブルアンカーＡ型・Ｕ型定着体とグラウトの許容付着応力度"), areas_[1]);
    lbl03->setObjectName(QStringLiteral("lbl03"));
    lbl03->setGeometry(0, 102, w, 18);
    s11.setRowHeight(3, 36);

    // Kind lines (written once).
    s0.setText(2, 2, kindLines(sk00_.strKind[0]));
    s0.setText(2, 4, kindLines(sk00_.strKind[0]));
    s0.setText(2, 3, kindLines(sk00_.strKind[1]));
    s0.setText(2, 5, kindLines(sk00_.strKind[1]));
    for (int r = 2; r <= 5; ++r) {
        // 15 pixels a line and 6 for the margin: three names hold two line breaks, which gives 3 *
        // 15 + 6 = 51. A cell without text still gets one line, 21 pixels.
        s0.setRowHeight(r, static_cast<int>(s0.text(2, r).count(QLatin1Char('\n')) + 1) * 15 + 6);
    }
    const auto joined = [](const std::array<std::string, 3>& kinds) {
        // Unlike kindLines, this keeps a blank name as an empty line.
        return qs(kinds[0] + "\r" + kinds[1] + "\r" + kinds[2]);
    };
    grids_[kSpr10]->setText(2, 2, joined(sk01_.strKind));
    grids_[kSpr10]->setRowHeight(2, 50);
    grids_[kSpr2]->setText(1, 2, joined(sk02_.strKind));
    grids_[kSpr2]->setRowHeight(2, 50);

    // Unit captions and reference labels of every area.
    const char* unitNames[kGridCount] = {"lblUnit0", "lblUnit10", "lblUnit11", "lblUnit2", "lblUnit4",
                                         "lblUnit3", "lblUnit6",  "lblUnit7",  "lblUnit8"};
    const int unitY[kGridCount] = {0, 0, 102, 0, 0, 0, 0, 0, 0};
    for (int id = 0; id < kGridCount; ++id) {
        QWidget* area = grids_[static_cast<std::size_t>(id)]->parentWidget();
        // Created without text; putSheets writes the unit once it is known that the tables could
        // be read.
        QLabel* l = label(area, QString::fromUtf8(unitNames[id]), QString(), w - 90, unitY[id]);
        l->resize(90, 18);
        unitLabels_.push_back(l);
    }
}

// Fills the grids and labels for unit_ and returns false, with no cell touched, when a table could
// not be read. It creates the reference labels as well, so a second call would lay another set
// over the first.
bool cdlgS30::putSheets()
{
    // The method tables are read afresh from their files (created with the
    // built-in values when missing).
    const CriteriaStore& store = lib_.Criteria();
    const std::optional<typIniSK06> sk06 = store.FreshSK06();
    // Each read is tried only when the one before succeeded, so the first failure ends the chain,
    // and testing sk08 covers all three.
    const std::optional<typIniSK07> sk07 = sk06 ? store.FreshSK07() : std::nullopt;
    const std::optional<typIniSK08> sk08 = sk07 ? store.FreshSK08() : std::nullopt;
    if (!sk08) {
        return false;
    }
    sk06_ = *sk06;
    sk07_ = *sk07;
    sk08_ = *sk08;
    const auto u = static_cast<std::size_t>(unit_);
    for (SpreadGrid* g : grids_) {
        g->setRedraw(false);
    }
    // A value cell of the unit sets: empty for 0.
    const auto value = [this](GridId id, int c, int r, float v) {
        SpreadGrid& g = *grids_[id];
        kit::SetOpenNumberCell(g, c, r, unit_ == 0 ? 1 : 2);
        // Undoes the multi-line setting buildSheets gave to the whole grid.
        g.setMultiLine(c, r, false);
        g.setLocked(c, r, false);
        g.setNumber(c, r, v == 0.0f ? std::optional<float>() : std::optional<float>(v));
    };
    // A value cell of the one-set tables: shown as it is, 0 included.
    const auto plain = [this](GridId id, int c, int r, float v) {
        SpreadGrid& g = *grids_[id];
        kit::SetOpenNumberCell(g, c, r, 2);
        g.setMultiLine(c, r, false);
        g.setLocked(c, r, false);
        g.setNumber(c, r, v);
    };
    const auto title = [this](GridId id, int c, int r, const std::string& t) { grids_[id]->setText(c, r, qs(t)); };

    // The offsets skip the caption columns and rows: column 5, row 3 of kSpr0 shows
    // sk00_.sngTau[u][2][1]. place does the reverse, so a change to either has to be made in both.
    for (int c = 0; c < 4; ++c) {
        title(kSpr0, c + 3, 1, sk00_.strKyodo[u][static_cast<std::size_t>(c)]);
        for (int r = 0; r < 4; ++r) {
            value(kSpr0, c + 3, r + 2, sk00_.sngTau[u][static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]);
        }
        title(kSpr10, c + 3, 1, sk01_.strKyodo[u][static_cast<std::size_t>(c)]);
        // The index order differs between tables: here and in sk4_ the unit comes last, whereas
        // sk00_ has it first.
        value(kSpr10, c + 3, 2, sk01_.sngTau[static_cast<std::size_t>(c)][0][u]);
        title(kSpr11, c + 2, 2, sk4_.strKyodo[u][static_cast<std::size_t>(c)]);
        value(kSpr11, c + 2, 3, sk4_.sngTau[static_cast<std::size_t>(c)][u]);
    }
    for (int c = 0; c < 3; ++c) {
        value(kSpr2, c + 2, 2, sk02_.sngTau[u][static_cast<std::size_t>(c)]);
        for (int r = 0; r < 2; ++r) {
            value(kSpr6, c + 2, r + 2, sk06_.sngTau[u][static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]);
        }
    }
    for (int c = 0; c < 5; ++c) {
        title(kSprQSA, c + 2, 1, sk09_.strKyodo[u][static_cast<std::size_t>(c)]);
        value(kSprQSA, c + 2, 2, sk09_.sngTau[u][static_cast<std::size_t>(c)]);
        title(kSpr3, c + 2, 1, sk03_.strKyodo[u][static_cast<std::size_t>(c)]);
        value(kSpr3, c + 2, 2, sk03_.sngTau[u][static_cast<std::size_t>(c)]);
    }
    // These tables have no unit index; their values are the same whichever unit is in use.
    plain(kSpr7, 1, 1, sk07_.sngTau[0]);
    plain(kSpr7, 1, 2, sk07_.sngTau[1]);
    plain(kSpr8, 1, 1, sk08_.sngTau);

    // The tables with unit sets show their unit; RSI and KP have one set in N/mm2.
    const QString unitText = unit_ == 0 ? QStringLiteral("(kgf/cm2)") : QStringLiteral("(N/mm2)");
    for (int id = 0; id < kGridCount; ++id) {
        unitLabels_[static_cast<std::size_t>(id)]->setText(id == kSpr7 || id == kSpr8 ? QStringLiteral("(N/mm2)")
                                                                                      : unitText);
    }
    lblEditUnit_->setText(unitText);

    // Reference labels: element 0 "参考文献：" and the title, element 1 the edition.
    const auto refs = [this](int sheet, const char* stem, const std::vector<std::string>& texts) {
        QWidget* area = areas_[static_cast<std::size_t>(sheet)];
        // The lines are stacked up from the bottom edge: four texts start 4 * 18 = 72 pixels above
        // it, two texts 36.
        const int y0 = area->height() - 18 * static_cast<int>(texts.size());
        for (std::size_t k = 0; k < texts.size(); ++k) {
            // Texts come in pairs. The first of each pair carries the heading, the second is
            // indented with full-width spaces to stand under it, so sheet 1 shows two pairs.
            const QString prefix = k % 2 == 0 ? QStringLiteral("参考文献：") : QStringLiteral("　　　　　");
            label(area, QStringLiteral("%1_%2").arg(QString::fromUtf8(stem)).arg(k), prefix + qs(texts[k]), 0,
                  y0 + 18 * static_cast<int>(k));
        }
    };
    refs(0, "LblBunken0", {sk00_.strRef[0], sk00_.strRef[1]});
    refs(1, "LblBunken1", {sk01_.strRef[0], sk01_.strRef[1], sk01_.strRef[2], sk01_.strRef[3]});
    refs(2, "LblBunken2", {sk02_.strRef[0], sk02_.strRef[1]});
    refs(3, "LblBunken4", {sk09_.strRef[0], sk09_.strRef[1]});
    refs(4, "LblBunken3", {sk03_.strRef[0], sk03_.strRef[1]});
    refs(5, "LblBunken6", {sk06_.strRef[0], sk06_.strRef[1]});
    refs(6, "LblBunken7", {sk07_.strRef[0], sk07_.strRef[1]});
    refs(7, "LblBunken8", {sk08_.strRef[0], sk08_.strRef[1]});

    for (SpreadGrid* g : grids_) {
        g->setProtect(true);
        g->setRedraw(true);
    }
    // Run again now that the number cells exist, so that the active cell is set on the filled
    // grid.
    showStandard(cboAss_->currentIndex());
    return true;
}

// Hides all areas before showing one, as they share the same rectangle. An index outside 0 to 7,
// such as the -1 of an empty choice, leaves them all hidden.
void cdlgS30::showStandard(int index)
{
    for (QWidget* a : areas_) {
        a->hide();
    }
    if (index < 0 || index >= 8) {
        return;
    }
    areas_[static_cast<std::size_t>(index)]->show();
    static constexpr FirstCell kFirst[8] = {{kSpr0, 3, 2}, {kSpr10, 3, 2}, {kSpr2, 2, 2}, {kSprQSA, 2, 2},
                                            {kSpr3, 2, 2}, {kSpr6, 2, 2},  {kSpr7, 1, 1}, {kSpr8, 1, 1}};
    const FirstCell& f = kFirst[index];
    grids_[f.grid]->setActiveCell(f.col, f.row);
    // Sheet 1 has a second grid, which needs its own first value cell.
    if (index == 1) {
        grids_[kSpr11]->setActiveCell(2, 3);
    }
}

bool cdlgS30::eventFilter(QObject* watched, QEvent* event)
{
    // Only the focused one of the two SEEE grids shows a selection.
    if (event->type() == QEvent::FocusIn && grids_.size() == kGridCount) {
        if (watched == grids_[kSpr10]->view()) {
            // The grid that loses its turn is parked on its caption cell (1, 1), and the focused
            // one starts at its first value cell. The event is still passed on below, so the view
            // handles the focus as usual.
            grids_[kSpr11]->setActiveCell(1, 1);
            grids_[kSpr10]->setActiveCell(3, 2);
        } else if (watched == grids_[kSpr11]->view()) {
            grids_[kSpr10]->setActiveCell(1, 1);
            grids_[kSpr11]->setActiveCell(2, 3);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Maps a value cell to its number in the dialog's copies. It returns a reference, so the same
// mapping serves storing an accepted entry and restoring a refused one. Only value cells may be
// passed: in column 2 of kSpr0, col - 3 would be -1 and wrap to a huge index. Example: kSpr6,
// column 3, row 2 is sk06_.sngTau[u][1][0].
float& cdlgS30::place(int gridId, int col, int row)
{
    const auto u = static_cast<std::size_t>(unit_);
    const auto c = [](int x) { return static_cast<std::size_t>(x); };
    switch (gridId) {
    case kSpr0:
        return sk00_.sngTau[u][c(col - 3)][c(row - 2)];
    case kSpr10:
        // This grid has a single value row, so the middle index is fixed at 0 and row is not used.
        return sk01_.sngTau[c(col - 3)][0][u];
    case kSpr11:
        return sk4_.sngTau[c(col - 2)][u];
    case kSpr2:
        return sk02_.sngTau[u][c(col - 2)];
    case kSprQSA:
        return sk09_.sngTau[u][c(col - 2)];
    case kSpr3:
        return sk03_.sngTau[u][c(col - 2)];
    case kSpr6:
        return sk06_.sngTau[u][c(col - 2)][c(row - 2)];
    case kSpr7:
        return sk07_.sngTau[c(row - 1)];
    // Of the grid ids, only kSpr8 is left for this case; its table holds one number, so col and
    // row play no part.
    default:
        return sk08_.sngTau;
    }
}

// Shows again the number last stored through place; a refused entry has not reached it.
void cdlgS30::restoreCell(int gridId, int col, int row)
{
    const float v = place(gridId, col, row);
    // The tables with unit sets show 0 as an empty cell; RSI and KP show it.
    const bool plain = gridId == kSpr7 || gridId == kSpr8;
    grids_[static_cast<std::size_t>(gridId)]->setNumber(
        col, row, v == 0.0f && !plain ? std::optional<float>() : std::optional<float>(v));
}

// Takes a clicked number into the value box, in the picker only. The number is first put through
// the display format, so tauB_ equals the text in the box rather than a more precise cell value.
// An empty cell counts as 0.
void cdlgS30::onCellClicked(SpreadGrid* grid, int col, int row)
{
    if (!picker_ || col < 1 || row < 1 || grid->cellType(col, row) != widgets::CellType::Float) {
        return;
    }
    const std::string format = CriteriaPicks::StressRule(unit_).format;
    tauB_ = static_cast<float>(vb::FormatValue(grid->number(col, row).value_or(0.0), format));
    imTxtValue_->setText(qs(basAnchor::FormatAligned(tauB_, format, 1, 2)));
}

// Checks the box against the limits used for the table cells with unit sets, in the unit the
// dialog shows.
bool cdlgS30::checkValueBox()
{
    const CriteriaPicks::StressEntryRule r = CriteriaPicks::StressRule(unit_);
    const kit::EntryRule rule{"許容付着応力度", r.minimum, r.maximum, r.format, 1, 2, kit::BlankRule::EmptyWhenZero};
    return kit::CheckEntry(*imTxtValue_, rule, tauB_, lib_);
}

// Returns true only if all nine tables were written. After false some of them may already be
// saved, and a further OK writes the whole set again.
bool cdlgS30::saveAll()
{
    CriteriaStore& store = lib_.Criteria();
    // Every table is saved whatever happened to the one before; each save
    // replaces the library's table only when its file was written.
    bool allSaved = store.Save<criteria_files::SK00>(sk00_);
    // Save stands to the left of && on purpose: the other way round, one failure would skip the
    // saves after it.
    allSaved = store.Save<criteria_files::SK01>(sk01_) && allSaved;
    allSaved = store.Save<criteria_files::SK4>(sk4_) && allSaved;
    allSaved = store.Save<criteria_files::SK02>(sk02_) && allSaved;
    allSaved = store.Save<criteria_files::SK03>(sk03_) && allSaved;
    allSaved = store.Save<criteria_files::SK06>(sk06_) && allSaved;
    allSaved = store.Save<criteria_files::SK07>(sk07_) && allSaved;
    allSaved = store.Save<criteria_files::SK08>(sk08_) && allSaved;
    allSaved = store.Save<criteria_files::SK09>(sk09_) && allSaved;
    return allSaved;
}

void cdlgS30::onOk()
{
    // Covers the value box as well as entries already refused; the loop below then asks the
    // checker of each grid. In the picker cells_ is empty and the loop does nothing.
    if (!checks_->readyForOk()) {
        return;
    }
    for (kit::CheckedCells* cells : cells_) {
        if (!cells->readyForOk()) {
            return;
        }
    }
    if (picker_) {
        // The box decides, not the last clicked cell, because the user may have typed over the
        // value.
        tauB_ = kit::BoxValue(*imTxtValue_);
        // Row 0 means that there is no row to write to; the value then goes back to the caller
        // alone.
        if (gridRow_ != 0 && !lib_.Criteria().PickBondStress(gridRow_, tauB_)) {
            // The row the picker was opened for is no longer in the case.
            reject();
            return;
        }
        // Set only on success and before accept(), because ShowForm reads it as soon as exec()
        // returns. The reject above leaves it unset, so the caller's value is not replaced.
        okFlag_ = -1;
        accept();
        return;
    }
    if (!saveAll()) {
        // The store has shown why; the edits stay for another try.
        return;
    }
    okFlag_ = -1;
    accept();
}

} // namespace tarvek::anchor::forms

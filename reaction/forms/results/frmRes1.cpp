/*
 * Shows, per beam direction, the rebar arrangements the library computes and lets one row per grid
 * be ticked as the choice the reports and hand-offs use. RefreshResults drives the flow:
 * PrepareCalcValues fills work_, arrangeDirection puts the library's records into arranged_,
 * fillDirectionGrid turns those into the model in grids_ and paints it. Each tick goes through
 * TickRow, which keeps ticks_, the report record and the enabled buttons in step. Grids 0 and 1
 * serve single reinforcement, 2 and 3 double, the even one for 縦梁 and the odd one for 横梁.
 * Directions in dir are 0-based, while tabs and the library's arrays count from 1.
 */
#include "reaction/forms/results/frmRes1.h"

#include "common/vbformat.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/results/ResultOutputs.h"
#include "reaction/forms/results/frmRes7.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

using namespace stressresult;

namespace {

// Each header row needs one text per grid column plus the entry for column 0, which
// SetColumnHeaders skips. A column added to one table therefore has to be added to both of its
// rows.
void setRes1Headers(widgets::SpreadGrid& g, bool doubleKind)
{
    static const char* const single[2][13] = {
        {"", "対象", "径", "本数", "鉄筋量\nAs(mm2)", "応力度 (N/mm2)", "", "", "", "スターラップ", "", "判定", ""},
        {"", "", "", "", "", "σs", "σc", "τc", "τo", "径", "間隔(mm)※", "せん断", "全体"}};
    static const char* const dbl[2][17] = {{"", "対象", "引張側", "", "", "圧縮側", "", "", "応力度 (N/mm2)", "", "",
                                            "", "", "スターラップ", "", "判定", ""},
                                           {"", "", "径", "本数", "鉄筋量\n(mm2)", "径", "本数", "鉄筋量\n(mm2)", "σs",
                                            "σs'", "σc", "τc", "τo", "径", "間隔(mm)※", "せん断", "全体"}};
    if (doubleKind)
        SetColumnHeaders(g, dbl);
    else
        SetColumnHeaders(g, single);
    // The flag columns are hidden, not left out, so they still count in the column numbers.
    g.setColumnHidden(ShearFlagColumn(doubleKind), true);
    g.setColumnHidden(OverallFlagColumn(doubleKind), true);
}

} // namespace

// Blocks until the window is closed. The window lives on the stack, so what outlasts it is what it
// wrote through lib, such as the chosen record of the report data.
void frmRes1::ShowForm(QWidget* parent, clsHanryoku& lib, std::int16_t sourceFlag)
{
    frmRes1 window(lib, sourceFlag, parent);
    window.exec();
}

// Builds the widgets first, then sets the opening state. The order matters at the end: the
// reinforcement ratio is reset before RefreshResults computes with it, and rows can be ticked only
// once RefreshResults has filled grids_.
frmRes1::frmRes1(clsHanryoku& lib, std::int16_t sourceFlag, QWidget* parent)
    : ResultWindow(lib, sourceFlag, QStringLiteral("frmRes1"), parent)
{
    auto* outer = new QVBoxLayout(this);
    QGroupBox* fraRes1 = addResultsFrame(outer, QStringLiteral("fraRes1"));
    auto* layout = new QVBoxLayout(fraRes1);

    auto* values = new QGridLayout;
    values->addWidget(NamedLabel(fraRes1, "lblRES1_2_C", QStringLiteral("設計アンカー力　　　 Td  ＝")), 0, 0);
    values->addWidget(lblTd_ = NamedLabel(fraRes1, "LblTd"), 0, 1);
    values->addWidget(tdUnit_ = NamedLabel(fraRes1, "lblRES1_2_T"), 0, 2);
    values->addWidget(NamedLabel(fraRes1, "lblRes1_1", QStringLiteral("最大曲げモーメント　Mmax ＝")), 1, 0);
    values->addWidget(lblMmax_ = NamedLabel(fraRes1, "LblMmax"), 1, 1);
    values->addWidget(mmaxUnit_ = NamedLabel(fraRes1, "lblRES1_3_T"), 1, 2);
    values->addWidget(NamedLabel(fraRes1, "lblRes1_2", QStringLiteral("最大せん断力 　 　　Smax ＝")), 2, 0);
    values->addWidget(lblSmax_ = NamedLabel(fraRes1, "LblSmax"), 2, 1);
    values->addWidget(smaxUnit_ = NamedLabel(fraRes1, "lblRES1_4_T"), 2, 2);
    const char* sectionCaptions[] = {"梁幅　　b  ＝", "梁高　　h  ＝", "有効高　d  ＝"};
    const char* sectionBoxes[] = {"imnRES1_5", "imnRES1_6", "imnRES1_7", "imnRES1_8"};
    const char* sectionUnits[] = {"lblRES1_5_T", "lblRES1_6_T", "lblRES1_7_T", "Label1"};
    for (int i = 0; i < 3; ++i) {
        values->addWidget(new QLabel(QString::fromUtf8(sectionCaptions[i]), fraRes1), i, 3);
        values->addWidget(section_[static_cast<std::size_t>(i)] = NamedLabel(fraRes1, sectionBoxes[i]), i, 4);
        values->addWidget(sectionUnit_[static_cast<std::size_t>(i)] = NamedLabel(fraRes1, sectionUnits[i]), i, 5);
    }
    layout->addLayout(values);

    fraHuku_ = new QGroupBox(fraRes1);
    fraHuku_->setObjectName(QStringLiteral("fraHuku"));
    auto* huku = new QHBoxLayout(fraHuku_);
    huku->addWidget(new QLabel(QStringLiteral("鉄筋かぶり　d'  ＝"), fraHuku_));
    huku->addWidget(section_[3] = NamedLabel(fraHuku_, sectionBoxes[3]));
    huku->addWidget(sectionUnit_[3] = NamedLabel(fraHuku_, sectionUnits[3]));
    huku->addWidget(new QLabel(QStringLiteral("鉄筋比 As : As' = 1 : "), fraHuku_));
    tekkinHi_ = new QDoubleSpinBox(fraHuku_);
    tekkinHi_->setObjectName(QStringLiteral("imnTekkinhi"));
    tekkinHi_->setDecimals(2);
    tekkinHi_->setRange(0.0, 1.0);
    tekkinHi_->setSingleStep(0.1);
    huku->addWidget(tekkinHi_);
    layout->addWidget(fraHuku_);

    chkOut_ = new QCheckBox(QStringLiteral("OUT 表示する"), fraRes1);
    chkOut_->setObjectName(QStringLiteral("chkRES1_8"));
    chkOut_->setChecked(true);
    layout->addWidget(chkOut_);
    tabs_ = new QTabBar(fraRes1);
    tabs_->setObjectName(QStringLiteral("tabRES1_9"));
    layout->addWidget(tabs_);
    // All four grids are built once, and later steps only show or hide their frames. The index g
    // is fixed here for good: g >= 2 takes the double-reinforcement columns, and g % 2 is the beam
    // direction.
    for (int g = 0; g < 4; ++g) {
        auto* frame = new QGroupBox(fraRes1);
        frame->setObjectName(QStringLiteral("fraRes1_9_%1").arg(g));
        auto* fl = new QVBoxLayout(frame);
        auto* spread = new widgets::SpreadGrid(frame);
        spread->setObjectName(QStringLiteral("grdRes1_%1").arg(g));
        fl->addWidget(spread);
        auto* allow = new QLabel(frame);
        allow->setObjectName(QStringLiteral("lblRes1_allowables_%1").arg(g));
        fl->addWidget(allow);
        layout->addWidget(frame, 1);
        frames_[static_cast<std::size_t>(g)] = frame;
        spreads_[static_cast<std::size_t>(g)] = spread;
        allowables_[static_cast<std::size_t>(g)] = allow;
        const bool dbl = g >= 2;
        spread->setMaxCols(ColumnCount(dbl));
        spread->setMaxRows(12);
        setRes1Headers(*spread, dbl);
        // Only column 1 holds the tick box. The new state is read back from the grid, so the same
        // path serves ticking and unticking.
        connect(spread, &widgets::SpreadGrid::buttonClicked, this, [this, g, spread](int col, int row) {
            if (col == 1)
                TickRow(g, row, spread->isChecked(1, row));
        });
    }
    layout->addWidget(NamedLabel(
        fraRes1, "Label3", QStringLiteral("※τcの値が緑色の場合はスターラップで補強されていることを表しています。")));
    layout->addWidget(
        NamedLabel(fraRes1, "Label2", QStringLiteral("※スターラップ間隔の()内の値は計算上の最大値を表示しています。")));

    addActionRow(outer, QStringLiteral("cmdRES1_13"), QStringLiteral("cmdRES1_19"));
    resize(900, 640);

    connect(chkOut_, &QCheckBox::clicked, this, [this] { RefreshResults(); });
    // tabBarClicked answers the user's mouse only, so the setCurrentIndex call inside SelectTab
    // does not come back here. The tab index is 0-based, the direction 1-based; a click beside the
    // tabs gives -1, thus direction 0, which SelectTab turns away.
    connect(tabs_, &QTabBar::tabBarClicked, this, [this](int index) { SelectTab(index + 1); });

    // Opening.
    widgets::CommonControl::SetFormSpreadStyle(*this);
    const typHanInf& rec = lib_.State().HanInf;
    nelvo_->setVisible(rec.Type_Han == 0 || rec.Type_Han == 1);
    setWindowTitle(QStringLiteral("反力体計算結果（許容応力度法）- ") + QStr(rec.Han_Title));
    // Puts the library on the ratio the spin box starts with, so that the first calculation and
    // the display agree.
    lib_.ChangeTekkinHi(1.0f);
    fraHuku_->setVisible(rec.Type_Haikin == 1);
    tekkinHi_->blockSignals(true);
    tekkinHi_->setValue(1.0);
    tekkinHi_->blockSignals(false);
    // Connected only after the starting value is set; otherwise that setValue could run
    // ChangeTekkinHi before any grid has been filled.
    connect(tekkinHi_, &QDoubleSpinBox::valueChanged, this, [this](double v) { ChangeTekkinHi(v); });
    RefreshResults();
    // The row of the chosen rebar text is ticked through the tick handling,
    // so that the chosen-row record of the reports is this row's.
    for (int dir = 0; dir <= 1; ++dir) {
        // Row numbers start at 1, so 0 stands for no matching row, and that direction opens
        // without a tick.
        const int row = grids_[static_cast<std::size_t>(dir)].MatchedRow;
        if (row == 0)
            continue;
        const int g = GridOf(doubleKind(), dir);
        spreads_[static_cast<std::size_t>(g)]->setChecked(1, row, true);
        TickRow(g, row, true);
    }
}

bool frmRes1::doubleKind() const
{
    return lib_.State().HanInf.Type_Haikin == 1;
}

// 1 or 2 while both directions have a tab, and 0 when there is just one direction. It relies on
// RefreshResults leaving the tab bar empty in the latter case.
int frmRes1::selectedTab() const
{
    return tabs_->count() == 2 ? tabs_->currentIndex() + 1 : 0;
}

// Brings the window to a neutral state: actions off, units renewed, all frames hidden and every
// grid back to 12 empty rows. The caller has to show the frame it wants afterwards.
void frmRes1::clearResultGrids()
{
    change_->setEnabled(false);
    enableReportButtons(false);
    const std::int16_t unit = lib_.State().UnitType;
    tdUnit_->setText(unit == 1 ? QStringLiteral("(kN/本)") : QStringLiteral("(tf/本)"));
    mmaxUnit_->setText(unit == 1 ? QStringLiteral("(kN･m)") : QStringLiteral("(tf･m)"));
    smaxUnit_->setText(unit == 1 ? QStringLiteral("(kN)") : QStringLiteral("(tf)"));
    for (QLabel* l : sectionUnit_)
        l->setText(QString::fromLatin1(SectionUnitCaption(unit)));
    for (int g = 0; g < 4; ++g) {
        frames_[static_cast<std::size_t>(g)]->setVisible(false);
        widgets::SpreadGrid& s = *spreads_[static_cast<std::size_t>(g)];
        s.setMaxRows(12);
        s.clearBlock(0, 1, s.maxCols(), s.maxRows());
        // An earlier fill may have hidden rows, and the hidden state is set separately from the
        // cell contents.
        for (int r = 1; r <= 12; ++r)
            s.setRowHidden(r, false);
    }
}

// Recomputes everything from the library's current state. All ticks are dropped, and each row
// starts again from its own bar size, so sizes and counts set through the rebar change are not
// kept. This also runs when the OUT check box is clicked.
void frmRes1::RefreshResults()
{
    ticks_.ClearAll();
    arranged_ = {};
    grids_ = {};
    clearResultGrids();
    work_ = lib_.PrepareCalcValues();
    const typHanInf& rec = lib_.State().HanInf;
    lblTd_->setText(QStr(vb::Format(rec.HoseiAnchor, "0.0")));
    lblMmax_->setText(QStr(vb::Format(rec.Mmax[0], "0.00")));
    lblSmax_->setText(QStr(vb::Format(rec.Smax[0], "0.00")));
    showSection(1);
    // The tabs are rebuilt each time because selectedTab judges by their number whether there are
    // two directions.
    while (tabs_->count() > 0)
        tabs_->removeTab(0);
    // 0 means 縦梁 only, 1 means 横梁 only and 2 means both. With double reinforcement and a value of
    // 1, the frame shown is 2 * 1 + 1 = 3; with 2 the 縦梁 frame comes first and the tabs lead to
    // the other.
    const std::int16_t dirs = rebar::GetBeamDirections(rec);
    const int kind = doubleKind() ? 1 : 0;
    if (dirs == 2) {
        tabs_->blockSignals(true);
        tabs_->addTab(QStringLiteral("縦梁"));
        tabs_->addTab(QStringLiteral("横梁"));
        tabs_->setCurrentIndex(0);
        tabs_->blockSignals(false);
        frames_[static_cast<std::size_t>(2 * kind)]->setVisible(true);
    } else {
        frames_[static_cast<std::size_t>(2 * kind + (dirs == 1 ? 1 : 0))]->setVisible(true);
    }
    tabs_->setVisible(dirs == 2);
    // The two tests overlap on purpose: a value of 2 passes both, so both directions are computed
    // even though one grid is visible.
    if (dirs != 1) {
        arrangeDirection(0, Keep::Nothing);
        fillDirectionGrid(0);
    }
    if (dirs != 0) {
        arrangeDirection(1, Keep::Nothing);
        fillDirectionGrid(1);
    }
}

// direction is the 1-based index into the arrays of work_, so work_ must already hold prepared
// values. The fourth value, d', is written even while its frame is hidden for single
// reinforcement.
void frmRes1::showSection(int direction)
{
    const std::array<float, 4> values = {work_.b[direction], work_.h[direction], work_.d[direction],
                                         work_.dc[direction]};
    for (std::size_t i = 0; i < 4; ++i)
        section_[i]->setText(QStr(vb::Format(values[i])));
}

// Runs the library's arrangement for the 12 rows of one direction and copies the outcome to
// arranged_. keep says what the rows retain of their previous record: nothing, the bar sizes, or
// sizes and counts. The grid is not touched, so fillDirectionGrid has to follow.
void frmRes1::arrangeDirection(int dir, Keep keep)
{
    const HanryokuState& st = lib_.State();
    const std::vector<RebarRow>& table = st.Tables.RebarTable;
    auto& rows = arranged_[static_cast<std::size_t>(dir)];
    for (int r = 1; r <= 12; ++r) {
        ArrangedRow& a = rows[static_cast<std::size_t>(r)];
        // Clearing first means that a row skipped below carries no record or pass mark from an
        // earlier run.
        a = {};
        // Without a current rebar range no row is usable, and the range is not dereferenced.
        a.Usable = st.CurTekkinRange != nullptr && RowUsable(r, *st.CurTekkinRange, table);
        if (!a.Usable)
            continue;
        // A width of 0 marks a direction without a section to calculate. The arrays count
        // directions from 1, so dir 1 reads b[2].
        a.Computed = work_.b[dir + 1] != 0.0f;
        if (!a.Computed)
            continue;
        // Taken before ArrangeRebar, since the row's record is read anew after that call.
        const rebar::typHaikinKekka old = lib_.HaikinRecord(dir, r);
        rebar::RebarChoice choice;
        switch (keep) {
        case Keep::Nothing:
            // The row number serves as the bar size on both sides: row 4 starts as {4, 4, 0, 0}. A
            // count of 0 leaves the number of bars to the arrangement.
            choice = {static_cast<std::int16_t>(r), static_cast<std::int16_t>(r), 0, 0};
            break;
        case Keep::Sizes:
            choice = {old.BarSize, old.BarSize2, 0, 0};
            break;
        case Keep::SizesAndCounts:
            choice = {old.BarSize, old.BarSize2, old.BarCount, old.BarCount2};
            break;
        }
        a.Passes = lib_.ArrangeRebar(dir, r, choice).passed;
        a.Record = lib_.HaikinRecord(dir, r);
    }
}

// Builds the display model from arranged_ and paints it, then writes the allowables under the
// grid. The model is kept in grids_ because TickRow and reportList read it later.
void frmRes1::fillDirectionGrid(int dir)
{
    const HanryokuState& st = lib_.State();
    const bool dbl = doubleKind();
    const int g = GridOf(dbl, dir);
    widgets::SpreadGrid& s = *spreads_[static_cast<std::size_t>(g)];
    DirectionGrid& model = grids_[static_cast<std::size_t>(dir)];
    model = BuildDirectionGrid(arranged_[static_cast<std::size_t>(dir)], dbl, chkOut_->isChecked(),
                               st.Tables.RebarTable, st.SelectTekkin);
    s.setRedraw(false);
    s.setMaxRows(model.GridRows);
    s.clearBlock(1, 1, s.maxCols(), s.maxRows());
    // While a tick is recorded, the check boxes of rows 1 to 12 are left alone. The callers here
    // clear the tick beforehand, so the boxes are reset, and then tick the row again themselves
    // where one is to stay.
    const bool keepTick = ticks_.Ticked(g);
    for (int r = 1; r <= model.GridRows; ++r) {
        if (!keepTick || r > 12) {
            s.setCellType(1, r, widgets::CellType::CheckBox);
            s.setAlignment(1, r, Qt::AlignCenter);
            s.setChecked(1, r, false);
        }
        for (int c = 2; c <= s.maxCols(); ++c) {
            s.setCellType(c, r, widgets::CellType::StaticText);
            s.setForeColor(c, r, QColor(0, 0, 0));
        }
        // The model's rows are painted only up to 12. Rows beyond that are shown as blank filler
        // and must not index model.Rows.
        if (r > 12) {
            s.setRowHidden(r, false);
            continue;
        }
        const GridRow& row = model.Rows[static_cast<std::size_t>(r)];
        s.setRowHidden(r, row.Hidden);
        for (const GridCell& cell : row.Cells) {
            s.setText(cell.Col, r, QStr(cell.Text));
            s.setForeColor(cell.Col, r, ColourOf(cell.Colour));
        }
    }
    s.setActiveCell(1, model.FirstShownRow);
    s.setRedraw(true);

    const std::int16_t unit = st.UnitType;
    // The number formats follow the unit system, for example three decimals for τa in SI units and
    // two otherwise. The required As appears for single reinforcement only.
    const bool si = unit == 1;
    QString text = dbl ? QStringLiteral("許容量　")
                       : QStringLiteral("必要量/許容量　As=") +
                             QStr(vb::Format(work_.As1[dir + 1], si ? "##0.0" : "#0.000")) + QStringLiteral("　");
    text += QStringLiteral("σsa=") + QStr(vb::Format(work_.SigmaSa, si ? "##0.0" : "####0"));
    text += QStringLiteral("　σca=") + QStr(vb::Format(work_.SigmaCa, si ? "#0.0" : "##0"));
    text += QStringLiteral("　τa=") + QStr(vb::Format(work_.TauCa, si ? "0.000" : "#0.00"));
    text += QStringLiteral("　τoa=") + QStr(vb::Format(work_.TauOa, si ? "0.00" : "#0.0"));
    allowables_[static_cast<std::size_t>(g)]->setText(text);
}

// Records a tick or untick and derives the button states from it. Code that sets a check box
// itself must call this too, and only after fillDirectionGrid, because the chosen record is made
// from grids_.
void frmRes1::TickRow(int grid, int row, bool ticked)
{
    const bool dbl = doubleKind();
    const GridTicks::Outcome out = ticks_.Tick(grid, row, ticked, dbl, BothDirectionsNeedATick(lib_.State().HanInf));
    widgets::SpreadGrid& s = *spreads_[static_cast<std::size_t>(grid)];
    // At most one other row has to give way to the new tick; its box is cleared here because
    // ticks_ knows nothing of the widget.
    if (out.Untick)
        s.setChecked(1, *out.Untick, false);
    // Filler rows past 12 have neither a record nor a model row. Unticking leaves the chosen
    // record as it is.
    if (ticked && row <= 12) {
        const int dir = grid % 2;
        ReportDataOf(lib_).PrnHaikin[static_cast<std::size_t>(dir)].Chosen =
            ChosenRecord(lib_.HaikinRecord(dir, row), dbl, grids_[static_cast<std::size_t>(dir)].Rows[row],
                         lib_.State().Tables.RebarTable);
    }
    change_->setEnabled(out.RebarChangeEnabled);
    enableReportButtons(out.ReportsEnabled);
}

// Switches the visible direction without recalculating; both grids were filled earlier. Grids,
// ticks and chosen records stay untouched.
void frmRes1::SelectTab(int direction)
{
    const typHanInf& rec = lib_.State().HanInf;
    if (!BothDirectionsNeedATick(rec) || direction < 1 || direction > 2)
        return;
    tabs_->setCurrentIndex(direction - 1);
    const int kind = doubleKind() ? 1 : 0;
    // Exactly one frame matches: double reinforcement with direction 2 gives 2 * 1 + 2 - 1 = 3.
    for (int g = 0; g < 4; ++g)
        frames_[static_cast<std::size_t>(g)]->setVisible(g == 2 * kind + direction - 1);
    lblMmax_->setText(QStr(vb::Format(rec.Mmax[direction], "0.00")));
    lblSmax_->setText(QStr(vb::Format(rec.Smax[direction], "0.00")));
    showSection(direction);
    // The rebar change works on the visible direction, so its button follows that grid's tick
    // alone. The report buttons are left as the last tick set them.
    change_->setEnabled(ticks_.Ticked(2 * kind + direction - 1));
}

// Recalculates with a new ratio of compression to tension steel. The rows keep their bar sizes,
// but the counts are found again, including those entered through the rebar change. A ticked row
// is ticked again so that its report record holds the new figures.
void frmRes1::ChangeTekkinHi(double value)
{
    if (value < tekkinHi_->minimum() || value > tekkinHi_->maximum())
        return;
    lib_.ChangeTekkinHi(static_cast<float>(value));
    // Has to follow the ratio change and precede arrangeDirection, which reads the section values
    // in work_.
    work_ = lib_.PrepareCalcValues();
    const typHanInf& rec = lib_.State().HanInf;
    std::vector<int> dirs;
    if (BothDirectionsNeedATick(rec))
        dirs = {0, 1};
    else
        dirs = {ActionDirection(rec, selectedTab()) - 1};
    for (int dir : dirs) {
        const int g = GridOf(doubleKind(), dir);
        // Remembered before Clear wipes it; 0 means that nothing was ticked and nothing is
        // restored.
        const int row = ticks_.TickedRow(g);
        arrangeDirection(dir, Keep::Sizes);
        ticks_.Clear(g);
        fillDirectionGrid(dir);
        if (row != 0) {
            spreads_[static_cast<std::size_t>(g)]->setChecked(1, row, true);
            TickRow(g, row, true);
        }
    }
}

// Lets the user set size and count for the ticked row of the current direction, then refreshes
// that direction and ticks the row again. Nothing happens without a ticked row.
void frmRes1::changeRebar()
{
    const typHanInf& rec = lib_.State().HanInf;
    const int n = ActionDirection(rec, selectedTab());
    const int g = GridOf(doubleKind(), n - 1);
    const int r = ticks_.TickedRow(g);
    if (r == 0)
        return;
    rebar::typHaikinKekka old = lib_.HaikinRecord(n - 1, r);
    std::vector<std::string> names;
    for (const RebarRow& row : lib_.State().Tables.RebarTable)
        names.push_back(row.Yobikei);
    // Copies, because the dialog writes its values back even when cancelled. The return value
    // decides whether they are used.
    std::int16_t size = old.BarSize;
    std::int16_t count = old.BarCount;
    std::int16_t size2 = old.BarSize2;
    std::int16_t count2 = old.BarCount2;
    if (frmRes7::ShowForm(this, names, doubleKind(), size, count, size2, count2) != -1)
        return;
    // The choice takes both sizes first and then both counts, whereas the dialog takes size and
    // count side by side. This call stores the new choice as the row's record, which the next line
    // relies on.
    lib_.ArrangeRebar(n - 1, r, {size, size2, count, count2});
    // With SizesAndCounts every row is arranged again from its own record, so the edited row keeps
    // the entered values and the others keep theirs.
    arrangeDirection(n - 1, Keep::SizesAndCounts);
    ticks_.Clear(g);
    fillDirectionGrid(n - 1);
    spreads_[static_cast<std::size_t>(g)]->setChecked(1, r, true);
    TickRow(g, r, true);
}

// Transfers the rows of both directions to the report data before the output starts, whichever tab
// is open.
void frmRes1::reportList(int index)
{
    ResultReportData& data = ReportDataOf(lib_);
    for (int dir = 0; dir <= 1; ++dir)
        FillReportList(grids_[static_cast<std::size_t>(dir)], doubleKind(),
                       data.PrnHaikin[static_cast<std::size_t>(dir)]);
    output(index, 2);
}

void frmRes1::cost()
{
    const typHanInf& rec = lib_.State().HanInf;
    lib_.SendToCostEstimate(AllowableStressCostBlock(rec, lib_.State().UnitType, CostDirection(rec, selectedTab())));
}

// Collects the frame members for the drawing hand-off and reports the outcome. The hand-off is
// called even when no members could be formed; members is then empty and the outcome supplies the
// message.
void frmRes1::nelvo()
{
    const HanryokuState& st = lib_.State();
    const typHanInf& rec = st.HanInf;
    ResultReportData& data = ReportDataOf(lib_);
    std::optional<NelvoFrameMembers> members;
    if (st.CurDanmenCommon != nullptr && st.CurStirrupRange != nullptr) {
        // The report data is loaded before the chosen record of the governing direction is read
        // from it. GoverningDirection counts from 1, the array from 0.
        CurrentResultReports(lib_).LoadReportData(lib_, data);
        members = AllowableStressNelvoMembers(
            rec, data.PrnHaikin[static_cast<std::size_t>(GoverningDirection(rec) - 1)].Chosen, st.Tables.RebarTable,
            *st.CurDanmenCommon, st.CurStirrupRange->IndexTekkin);
    }
    // The cast yields null when the state holds no drawing data or data of another kind.
    const NelvoOutcome outcome = HandOffToNelvo(CurrentNelvoSender(), rec, members,
                                                dynamic_cast<NelvoFrameData*>(st.NelvoData.get()), source_ == 1);
    const std::string_view message = NelvoMessage(outcome);
    if (!message.empty())
        ShowInformation(lib_, message);
}

} // namespace tarvek::reaction::forms

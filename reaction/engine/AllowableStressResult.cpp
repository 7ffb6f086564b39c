#include "reaction/engine/AllowableStressResult.h"

#include "common/vb.h"
#include "common/vbformat.h"

namespace tarvek::reaction::stressresult {

namespace {

CellColour redIf(bool fails)
{
    return fails ? CellColour::Red : CellColour::Black;
}

void addStirrupCells(std::vector<GridCell>& cells, int nameCol, const rebar::typHaikinKekka& rec,
                     const std::vector<RebarRow>& rebarTable)
{
    if (rec.StirrupSize != 0 && rec.StirrupLegs != 0) {
        cells.push_back({nameCol, 0, RebarName(rebarTable, rec.StirrupSize), redIf(rec.StirrupLegs > 99)});
        cells.push_back({nameCol + 1, 0, vb::CStr(rec.StirrupPitch) + "(" + vb::CStr(rec.StirrupPitchCalc) + ")",
                         redIf(rec.StirrupLegs >= 100 || rec.NgStirrup)});
    } else if (rec.StirrupSize != 0) {
        cells.push_back({nameCol, 0, RebarName(rebarTable, rec.StirrupSize), CellColour::Black});
        cells.push_back({nameCol + 1, 0, "配置不可", CellColour::Red});
    } else {
        cells.push_back({nameCol, 0, "", CellColour::Black});
        cells.push_back({nameCol + 1, 0, "", CellColour::Black});
    }
}

CellColour tauColour(const rebar::typHaikinKekka& rec)
{
    if (!rec.NgTau)
        return CellColour::Black;
    return IsStirrupReinforced(rec) ? CellColour::Green : CellColour::Red;
}

double cellValue(const GridRow& row, int col)
{
    return vb::Val(row.Text(col));
}

float wakuValue(const typHanInf& rec, int dir, int item)
{
    return rec.WakuKeijou(dir, item);
}

// ln, l, la, lb, L of a direction
float ln(const typHanInf& r, int n)
{
    return wakuValue(r, n, 1);
}
float spanL(const typHanInf& r, int n)
{
    return wakuValue(r, n, 2);
}
float la(const typHanInf& r, int n)
{
    return wakuValue(r, n, 3);
}
float lb(const typHanInf& r, int n)
{
    return wakuValue(r, n, 4);
}
float frameL(const typHanInf& r, int n)
{
    return wakuValue(r, n, 5);
}

float spanLength(const typHanInf& r, int n)
{
    if (r.Kouzou != 0)
        return frameL(r, n);
    return spanL(r, n) > 0 ? spanL(r, n) : la(r, n) + lb(r, n);
}

} // namespace

int GridOf(bool doubleKind, int dir)
{
    return 2 * (doubleKind ? 1 : 0) + dir;
}

int ShearFlagColumn(bool doubleKind)
{
    return doubleKind ? 15 : 11;
}

int OverallFlagColumn(bool doubleKind)
{
    return doubleKind ? 16 : 12;
}

int ColumnCount(bool doubleKind)
{
    return doubleKind ? 16 : 12;
}

bool RowUsable(int row, const CDataTekkinRange& range, const std::vector<RebarRow>& rebarTable)
{
    if (row < range.IndexMin || row > range.IndexMax)
        return false;
    if (row < 1 || row > static_cast<int>(rebarTable.size()))
        return false;
    return rebarTable[static_cast<std::size_t>(row - 1)].IsSelect;
}

bool IsStirrupReinforced(const rebar::typHaikinKekka& rec)
{
    return !rec.NgStirrup && rec.StirrupSize != 0 && rec.StirrupLegs != 0;
}

std::string RebarName(const std::vector<RebarRow>& rebarTable, int size)
{
    if (size < 1 || size > static_cast<int>(rebarTable.size()))
        return {};
    return rebarTable[static_cast<std::size_t>(size - 1)].Yobikei;
}

const GridCell* GridRow::Cell(int col) const
{
    for (const GridCell& c : Cells) {
        if (c.Col == col)
            return &c;
    }
    return nullptr;
}

std::string GridRow::Text(int col) const
{
    const GridCell* c = Cell(col);
    return c == nullptr ? std::string{} : c->Text;
}

std::vector<GridCell> RowCells(const rebar::typHaikinKekka& rec, bool passes, bool doubleKind,
                               const std::vector<RebarRow>& rebarTable)
{
    std::vector<GridCell> cells;
    cells.push_back({2, 0, RebarName(rebarTable, rec.BarSize), CellColour::Black});
    const std::string shearFlag = IsStirrupReinforced(rec) ? "1" : "0";
    const std::string overallFlag = passes ? "1" : "0";
    if (!doubleKind) {
        cells.push_back({3, 0, vb::CStr(static_cast<int>(rec.BarCount)), redIf(rec.MaxCount < rec.BarCount)});
        cells.push_back({4, 0, vb::Format(rec.AsProvided, "0.0"), CellColour::Black});
        cells.push_back({5, 0, vb::Format(rec.SigmaS, "0.0"), redIf(rec.NgSigmaS)});
        cells.push_back({6, 0, vb::Format(rec.SigmaC, "0.00"), redIf(rec.NgSigmaC)});
        cells.push_back({7, 0, vb::Format(rec.Tau, "0.000"), tauColour(rec)});
        cells.push_back({8, 0, vb::Format(rec.TauBond, "0.000"), redIf(rec.NgBond)});
        addStirrupCells(cells, 9, rec, rebarTable);
        cells.push_back({11, 0, shearFlag, CellColour::Black});
        cells.push_back({12, 0, overallFlag, CellColour::Black});
        return cells;
    }
    cells.push_back({3, 0, vb::CStr(static_cast<int>(rec.BarCount)), CellColour::Black});
    cells.push_back({4, 0, vb::Format(rec.AsProvided, "0.0"), CellColour::Black});
    cells.push_back({5, 0, RebarName(rebarTable, rec.BarSize2), CellColour::Black});
    cells.push_back({6, 0, vb::CStr(static_cast<int>(rec.BarCount2)), CellColour::Black});
    cells.push_back({7, 0, vb::Format(rec.AsProvided2, "0.0"), CellColour::Black});
    cells.push_back({8, 0, vb::Format(rec.SigmaS, "0.0"), redIf(rec.NgSigmaS)});
    cells.push_back({9, 0, vb::Format(rec.SigmaS2, "0.00"), redIf(rec.NgSigmaS)});
    cells.push_back({10, 0, vb::Format(rec.SigmaC, "0.00"), redIf(rec.NgSigmaC)});
    cells.push_back({11, 0, vb::Format(rec.Tau, "0.000"), tauColour(rec)});
    cells.push_back({12, 0, vb::Format(rec.TauBond, "0.000"), redIf(rec.NgBond)});
    addStirrupCells(cells, 13, rec, rebarTable);
    cells.push_back({15, 0, shearFlag, CellColour::Black});
    cells.push_back({16, 0, overallFlag, CellColour::Black});
    return cells;
}

DirectionGrid BuildDirectionGrid(const std::array<ArrangedRow, 13>& rows, bool doubleKind, bool showFailing,
                                 const std::vector<RebarRow>& rebarTable, const std::string& chosenText)
{
    DirectionGrid grid;
    int shown = 0;
    for (int r = 1; r <= 12; ++r) {
        const ArrangedRow& in = rows[static_cast<std::size_t>(r)];
        GridRow& row = grid.Rows[static_cast<std::size_t>(r)];
        if (!in.Usable)
            continue; // hidden, takes no further part
        row.Passes = in.Computed && in.Passes;
        if (in.Computed) {
            row.Cells = RowCells(in.Record, row.Passes, doubleKind, rebarTable);
            for (GridCell& c : row.Cells)
                c.Row = r;
        }
        row.Hidden = !showFailing && !row.Passes;
        if (!chosenText.empty() && row.Text(2) == chosenText)
            grid.MatchedRow = r;
        if (row.Passes || showFailing) {
            ++shown;
            if (grid.FirstShownRow == 13)
                grid.FirstShownRow = r;
        }
    }
    grid.GridRows = 12 + (12 - shown);
    return grid;
}

int ActionDirection(const typHanInf& rec, int selectedTab)
{
    switch (rebar::GetBeamDirections(rec)) {
    case 2:
        return selectedTab == 2 ? 2 : 1;
    case 1:
        return 2;
    default:
        return 1;
    }
}

bool BothDirectionsNeedATick(const typHanInf& rec)
{
    return rec.Type_Danmen == 1 && rec.Buntan == 0;
}

GridTicks::Outcome GridTicks::Tick(int grid, int row, bool ticked, bool doubleKind, bool bothNeeded)
{
    Outcome out;
    int& current = rows_.at(static_cast<std::size_t>(grid));
    if (row > 12) {
        out.Untick = row;
        out.RebarChangeEnabled = current != 0;
        out.ReportsEnabled = ReportsAllowed(doubleKind, bothNeeded);
        return out;
    }
    if (ticked) {
        if (current != 0 && current != row)
            out.Untick = current;
        current = row;
        out.RebarChangeEnabled = true;
        out.ReportsEnabled = ReportsAllowed(doubleKind, bothNeeded);
        return out;
    }
    current = 0;
    return out;
}

void GridTicks::Clear(int grid)
{
    rows_.at(static_cast<std::size_t>(grid)) = 0;
}

void GridTicks::ClearAll()
{
    rows_ = {};
}

bool GridTicks::Ticked(int grid) const
{
    return rows_.at(static_cast<std::size_t>(grid)) != 0;
}

int GridTicks::TickedRow(int grid) const
{
    return rows_.at(static_cast<std::size_t>(grid));
}

bool GridTicks::ReportsAllowed(bool doubleKind, bool bothNeeded) const
{
    const int a = GridOf(doubleKind, 0);
    const bool first = rows_[static_cast<std::size_t>(a)] != 0;
    const bool second = rows_[static_cast<std::size_t>(a + 1)] != 0;
    return bothNeeded ? first && second : first || second;
}

PrnHaikinChosen ChosenRecord(const rebar::typHaikinKekka& rec, bool doubleKind, const GridRow& row,
                             const std::vector<RebarRow>& rebarTable)
{
    PrnHaikinChosen c;
    c.TensionName = row.Text(2);
    c.TensionCount = static_cast<std::int16_t>(cellValue(row, 3));
    c.As = rec.AsProvided;
    c.TensionBarArea = rec.BarArea;
    c.TensionBarPerimeter = rec.BarPerimeter;
    if (doubleKind) {
        c.CompressionName = RebarName(rebarTable, rec.BarSize2);
        c.CompressionCount = rec.BarCount2;
        c.As2 = rec.AsProvided2;
        c.CompressionBarArea = rec.BarArea2;
        c.CompressionBarPerimeter = rec.BarPerimeter2;
        c.SigmaS2 = rec.SigmaS2;
    }
    c.SigmaS = rec.SigmaS;
    c.SigmaC = rec.SigmaC;
    c.TauC = rec.Tau;
    c.TauO = rec.TauBond;
    if (rec.StirrupSize != 0) {
        c.StirrupName = RebarName(rebarTable, rec.StirrupSize);
        c.StirrupSpacing = vb::CInt(rec.StirrupPitch);
    }
    c.StirrupLegs = rec.StirrupLegs;
    c.StirrupBarArea = rec.StirrupArea;
    c.StirrupArea = rec.StirrupAsTotal;
    c.StirrupAreaNeeded = rec.StirrupAsNeed;
    c.ShearConcrete = rec.Sc;
    c.ShearStirrups = rec.Ss;
    c.AsOverB = rec.RatioA;
    c.P = rec.RatioB;
    c.K = rec.RatioK;
    c.J = rec.RatioJ;
    c.KOver2p = rec.KOver2p;
    c.DepthX = rec.DepthX;
    c.BarDiameter = rec.Diameter;
    c.AnchorageLength = rec.DevLength;
    c.ShearReinforced = row.Text(ShearFlagColumn(doubleKind)) == "1";
    c.OverallPasses = row.Text(OverallFlagColumn(doubleKind)) == "1";
    return c;
}

void FillReportList(const DirectionGrid& grid, bool doubleKind, PrnHaikinDirection& out)
{
    out.List = {};
    int n = 0;
    for (int r = 1; r <= 12; ++r) {
        const GridRow& row = grid.Rows[static_cast<std::size_t>(r)];
        if (row.Text(2).empty())
            continue;
        PrnHaikinListEntry& e = out.List[static_cast<std::size_t>(n++)];
        if (!doubleKind) {
            e.SingleName = row.Text(2);
            e.SingleCount = cellValue(row, 3);
            e.SingleAs = cellValue(row, 4);
            e.SigmaS = cellValue(row, 5);
            e.SigmaC = cellValue(row, 6);
            e.TauC = cellValue(row, 7);
            e.TauO = cellValue(row, 8);
            e.StirrupText = row.Text(9);
            e.SpacingText = row.Text(10);
        } else {
            e.DoubleName = row.Text(2);
            e.DoubleCount = cellValue(row, 3);
            e.DoubleAs = cellValue(row, 4);
            e.CompressionName = row.Text(5);
            e.CompressionCount = cellValue(row, 6);
            e.CompressionAs = cellValue(row, 7);
            e.SigmaS = cellValue(row, 8);
            e.SigmaS2 = cellValue(row, 9);
            e.SigmaC = cellValue(row, 10);
            e.TauC = cellValue(row, 11);
            e.TauO = cellValue(row, 12);
            e.StirrupText = row.Text(13);
            e.SpacingText = row.Text(14);
        }
        e.ShearReinforced = row.Text(ShearFlagColumn(doubleKind)) == "1";
        e.OverallPasses = row.Text(OverallFlagColumn(doubleKind)) == "1";
    }
    out.ListCount = n;
}

const char* SectionUnitCaption(std::int16_t unitType)
{
    return unitType == 1 ? "(mm)" : "(cm)";
}

HanGaisanValues AllowableStressCostBlock(const typHanInf& rec, std::int16_t unitType, int k)
{
    HanGaisanValues block;
    GaisanBodyValues& b = block.Body;
    const std::int16_t th = rec.Type_Han;
    const float width = rec.DanmenKeijou(k, 1);
    const float height = rec.DanmenKeijou(k, 2);
    b.bytSI = static_cast<std::uint8_t>(unitType);
    b.intNo = th == 2 ? 4 : th == 3 ? 3 : static_cast<std::int16_t>(th + 1);
    b.intStdd1 = th == 1 ? static_cast<std::int16_t>(vb::Int(static_cast<double>(width) / 100)) : 1;
    b.intStdd2 = 0;
    const bool frame = th == 0 || th == 4;
    const bool blocks = th == 2 || th == 3;
    b.sglColNum = frame ? ln(rec, 2) + 1 : th == 1 ? spanL(rec, 2) + 1 : 1.0f;
    b.intSpanNum = frame ? vb::CInt(ln(rec, 1)) : th == 1 ? vb::CInt(spanL(rec, 1)) : 0;
    if (!blocks) {
        b.sglSpanL1 = spanLength(rec, 1);
        b.sglSpanL2 = spanLength(rec, 2);
    }
    if (th != 2) {
        b.sglTopHari1 = la(rec, 1);
        b.sglTopHari2 = la(rec, 2);
        b.sglBtmHari1 = lb(rec, 1);
        b.sglBtmHari2 = lb(rec, 2);
        b.sglWidth = width / 1000;
    }
    b.sglHeight = height / 1000;
    if (blocks) {
        b.sglVert = frameL(rec, 1);
        b.sglHorz = frameL(rec, 2);
    }
    b.sglAncNum = 1.0f;
    b.sglTd = rec.SekkeiAnchor;
    return block;
}

int CostDirection(const typHanInf& rec, int selectedTab)
{
    if (rec.Type_Danmen == 0)
        return 1;
    return ActionDirection(rec, selectedTab);
}

HanGaisanValues LimitStateCostBlock(const typHanInf& rec, std::int16_t unitType)
{
    HanGaisanValues block;
    GaisanBodyValues& b = block.Body;
    b.bytSI = static_cast<std::uint8_t>(unitType);
    b.intNo = static_cast<std::int16_t>(rec.Type_Han + 1);
    b.intStdd1 = 1;
    b.sglColNum = ln(rec, 2) + 1;
    b.intSpanNum = vb::CInt(ln(rec, 1));
    b.sglSpanL1 = spanLength(rec, 1);
    b.sglSpanL2 = spanLength(rec, 2);
    b.sglTopHari1 = la(rec, 1);
    b.sglTopHari2 = la(rec, 2);
    b.sglBtmHari1 = lb(rec, 1);
    b.sglBtmHari2 = lb(rec, 2);
    b.sglWidth = rec.DanmenKeijou(1, 1) / 1000;
    b.sglHeight = rec.DanmenKeijou(1, 2) / 1000;
    b.sglAncNum = 1.0f;
    b.sglTd = rec.SekkeiAnchor;
    return block;
}

} // namespace tarvek::reaction::stressresult

#include "reaction/engine/LimitStateGrid.h"

#include "common/vb.h"
#include "common/vbformat.h"

namespace tarvek::reaction::limitstate {

namespace {

CellColour passIfOne(std::int16_t verdict)
{
    return verdict == 1 ? CellColour::Black : CellColour::Red;
}

std::string textOr(float value, const char* picture)
{
    return NotComputed(value) ? std::string{} : vb::Format(value, picture);
}

} // namespace

bool NotComputed(float value)
{
    return value <= -1.0E+37f;
}

std::vector<GridCell> ItemRowCells(const CResSeinouItem& item, int row, bool stirrupsUsed)
{
    std::vector<GridCell> cells;
    const CResTekkinInf& tek = *item.ResTekkinInf();
    const CResStirrupInf& st = *item.ResStirrupInf();
    cells.push_back({2, row, tek.Yobikei(), CellColour::Black});
    const std::int16_t n = tek.n();
    const std::int16_t nMax = tek.nMax();
    cells.push_back(
        {3, row, vb::CStr(static_cast<int>(n)), nMax < 2 || nMax < n ? CellColour::Red : CellColour::Black});
    if (n <= 1)
        return cells;
    const float s = st.s();
    if (stirrupsUsed) {
        cells.push_back({4, row, st.Yobikei(), CellColour::Black});
        cells.push_back({5, row, vb::CStr(static_cast<int>(st.nw())), CellColour::Black});
        if (s == 0)
            cells.push_back({6, row, "配置不可", CellColour::Red});
        else
            cells.push_back({6, row, textOr(s, "0"), CellColour::Black});
    } else {
        cells.push_back({4, row, "-", CellColour::Black});
        cells.push_back({5, row, "-", CellColour::Black});
        cells.push_back({6, row, "-  ", CellColour::Black});
    }
    if (s == 0)
        return cells;
    const CResMoment& m = *item.ResMoment();
    const CResSendan& v = *item.ResSendan();
    const CResMageHibi& mh = *item.ResMageHibi();
    const CResSendanHibi& vh = *item.ResSendanHibi();
    cells.push_back({7, row, textOr(m.p(), "0.0000"), passIfOne(m.Syousa_p_Hantei())});
    if (m.Syousa_p_Hantei() == 1)
        cells.push_back({8, row, textOr(m.Syousa_Mud(), "###0.00"), passIfOne(m.Syousa_Mud_Hantei())});
    else
        cells.push_back({8, row, "-  ", CellColour::Black});
    if (stirrupsUsed)
        cells.push_back({9, row, textOr(v.Vyd(), "###0.00"), passIfOne(v.SyousaVwcdHantei())});
    else
        cells.push_back({9, row, "-    ", CellColour::Black});
    if (v.SyousaVwcdHantei() == 1)
        cells.push_back({10, row, textOr(v.SyousaVd(), "0.00"), passIfOne(v.SyousaVdHantei())});
    else
        cells.push_back({10, row, "-  ", CellColour::Black});
    cells.push_back({11, row, textOr(mh.Syousaw(), "0.000"), passIfOne(mh.SyousaHantei())});
    if (vh.Vcd7Hantei() != 0) {
        if (stirrupsUsed)
            cells.push_back({12, row, textOr(vh.SyousaSigmawpd(), "0.00"), passIfOne(vh.SyousaSigmawpdHantei())});
        else
            cells.push_back({12, row, "要検討 ", CellColour::Red});
    } else {
        cells.push_back({12, row, "省略 ", CellColour::Black});
    }
    if (item.IsSougouHantei())
        cells.push_back({13, row, "OK", CellColour::Blue});
    else
        cells.push_back({13, row, "OUT", CellColour::Red});
    return cells;
}

std::vector<GridCell> ConditionCells(const CResSeinouItem& first, bool stirrupsUsed)
{
    const int r = kConditionsRow;
    std::vector<GridCell> cells;
    cells.push_back({1, r, "判定条件", CellColour::Black});
    const float pb75 = first.ResMoment()->pb75();
    cells.push_back({7, r, NotComputed(pb75) ? std::string{} : "≦" + vb::Format(pb75, "0.0000"), CellColour::Black});
    cells.push_back({8, r, "≦1.00", CellColour::Black});
    if (stirrupsUsed) {
        const float vwcd = first.ResSendan()->Vwcd();
        cells.push_back(
            {9, r, NotComputed(vwcd) ? std::string{} : "≦" + vb::Format(vwcd, "###0.00"), CellColour::Black});
    } else {
        cells.push_back({9, r, "-", CellColour::Black});
    }
    cells.push_back({10, r, "≦1.00", CellColour::Black});
    cells.push_back({11, r, "≦1.00", CellColour::Black});
    return cells;
}

LimitStateRows FillLimitStateRows(const CResSeinouList& list, bool stirrupsUsed, const std::string& chosenText)
{
    LimitStateRows rows;
    for (std::int16_t i = 1; i <= list.Count(); ++i) {
        const CResSeinouItem& item = *list.item(i);
        std::vector<GridCell> cells = ItemRowCells(item, i, stirrupsUsed);
        if (!chosenText.empty() && !cells.empty() && cells.front().Text == chosenText)
            rows.MatchedRow = i;
        rows.Cells.insert(rows.Cells.end(), cells.begin(), cells.end());
    }
    if (list.Count() > 0) {
        std::vector<GridCell> cond = ConditionCells(*list.item(1), stirrupsUsed);
        rows.Cells.insert(rows.Cells.end(), cond.begin(), cond.end());
    }
    return rows;
}

LimitStateTick::Outcome LimitStateTick::Tick(int row, bool ticked, int itemCount)
{
    Outcome out;
    if (row > itemCount) {
        out.Untick = row;
        out.ActionsEnabled = row_ != 0;
        return out;
    }
    if (ticked) {
        if (row_ != 0 && row_ != row)
            out.Untick = row_;
        row_ = row;
        out.ActionsEnabled = true;
        return out;
    }
    row_ = 0;
    return out;
}

} // namespace tarvek::reaction::limitstate

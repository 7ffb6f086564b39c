#include "cad/slopecommands/engine/cribquantity/Com106.h"

#include "cad/slopecommands/engine/common/FollowingImage.h"
#include "cad/slopecommands/engine/cribquantity/CribQuantityWindows.h"
#include "cad/slopecommands/engine/cribquantity/FrameQuantityLibrary.h"
#include "cad/slopecommands/engine/cribquantity/FrameTable.h"

#include "common/basUnicode.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObjManage.h"
#include "platform/cadcore/Text.h"

#include <algorithm>

namespace tarvek::cad::slope {

namespace {

// Placement codes of the table's texts: centred on, ending at, starting at
// their point (all on the baseline).
constexpr unsigned kQuantityCentred = 14;
constexpr unsigned kQuantityEnding = 10;
constexpr unsigned kQuantityStarting = 8;

// A cell's column: where its text stands and how; fitWidth > 0 fits the
// text into that width, always (種別) or when it is longer than fitAbove
// bytes (規格).
struct QuantityCellColumn {
    double x;
    unsigned code;
    double fitWidth;
    int fitAbove;
};

constexpr std::array<QuantityCellColumn, kWakuColumnCount> kQuantityCellColumns = {{
    {17.5, kQuantityCentred, 29.0, -1},  // 種別
    {37.0, kQuantityStarting, 27.0, 15}, // 規格
    {68.0, kQuantityStarting, 0.0, 0},   // 計算式
    {195.0, kQuantityCentred, 0.0, 0},   // 単位
    {218.0, kQuantityEnding, 0.0, 0},    // 数量
}};

struct QuantityHeader {
    const char* text;
    double x;
    double spacing;
};

constexpr std::array<QuantityHeader, kWakuColumnCount> kQuantityHeaders = {{
    {"種別", 17.5, 3.5},
    {"規格", 50.0, 3.5},
    {"計算式", 127.5, 3.5},
    {"単位", 195.0, 0.0},
    {"数量", 210.0, 3.5},
}};

CText& quantityText(CMyObList& list, const std::string& text, double x, double y, double spacing, unsigned code)
{
    auto t = std::make_unique<CText>(text, CDPoint(x, y), kQuantityTextSize, kQuantityTextSize, spacing, 0.0, code);
    return static_cast<CText&>(list.AddTail(std::move(t)));
}

} // namespace

std::unique_ptr<CMyObList> MakeHyouList3(const CWakuSuuryouHyouData& rows)
{
    auto list = std::make_unique<CMyObList>();
    const int R = rows.GetUseRowCount();
    const int D = rows.GetUpperUseRowCount();
    const int M = rows.GetNoteCount();
    const double rowsBottom = -kQuantityRowPitch * (R + 1);
    const double B = rowsBottom - kQuantityNotePitch * (M + 1);

    auto frame = std::make_unique<CLine>();
    for (const CDPoint& p : {CDPoint(0, 0), CDPoint(kQuantityTableWidth, 0), CDPoint(kQuantityTableWidth, B),
                             CDPoint(0, B), CDPoint(0, 0)})
        frame->AddPt(p);
    list->AddTail(std::move(frame));

    for (double x : kQuantityColumnBorders)
        list->AddTail(CComBase::CreateOneLine(x, 0, x, rowsBottom));

    // The header's line, the last row's and the one closing the dimension
    // block are doubled; where two of them fall on the same line it is
    // doubled once.
    for (int i = 1; i <= R + 1; ++i) {
        const double y = -kQuantityRowPitch * i;
        list->AddTail(CComBase::CreateOneLine(0, y, kQuantityTableWidth, y));
        if (i == 1 || i == R + 1 || i == D + 1)
            list->AddTail(CComBase::CreateOneLine(0, y - kQuantityDoubleLineGap, kQuantityTableWidth,
                                                  y - kQuantityDoubleLineGap));
    }

    for (const QuantityHeader& h : kQuantityHeaders)
        quantityText(*list, h.text, h.x, -5.0, h.spacing, kQuantityCentred);

    for (int k = 0; k < R; ++k) {
        const WakuSuuryouRow* row = nullptr;
        if (rows.GetUseRow(k, &row) < 0 || !row)
            break;
        const double y = -kQuantityRowPitch * (k + 2) + 1.0;
        for (std::size_t c = 0; c < kQuantityCellColumns.size(); ++c) {
            const std::string& cell = row->cells[c];
            if (cell.empty())
                continue;
            const QuantityCellColumn& col = kQuantityCellColumns[c];
            CText& t = quantityText(*list, cell, col.x, y, 0.0, col.code);
            if (col.fitWidth > 0.0 && basUnicode::AnsiLen(cell) > col.fitAbove)
                SetSpaceWidthAuto(t, t.GetHeight(), col.fitWidth);
        }
    }

    // The notes in their order, one line each below the last row line.
    int shown = 0;
    for (int i = 0; i < kWakuNoteCount; ++i) {
        const std::string note = rows.GetNote(i);
        if (note.empty())
            continue;
        const double y = -kQuantityRowPitch * (R + 2) + 1.0 - kQuantityNotePitch * shown;
        quantityText(*list, note, 5.0, y, 0.0, kQuantityStarting);
        ++shown;
    }

    list->SetMinMax();
    return list;
}

CCom106::CCom106(std::shared_ptr<CribQuantityLibrary> library, std::shared_ptr<FrameQuantityLibrary> windows,
                 const HostStrings& strings)
    : library_(std::move(library)), windows_(std::move(windows)), guides_{strings.Get(kGuideQuantityTableDialog),
                                                                          strings.Get(kGuidePlaceQuantityTable)}
{
    // The table is laid out in paper millimetres and follows the cursor.
    SetAutoSet(1);
    SetPreConv(1);
    SetSelectRequest(0);
}

// A table never placed goes with its entities (the list owns them until the
// host takes them).
CCom106::~CCom106() = default;

void CCom106::OnCommandChoice()
{
    DispGuideString(guides_[0]);
    HostView* host = GetHostTargetWnd();
    if (!host)
        return;
    // The dialog edits copies; the library keeps the last accepted input and
    // a cancel leaves it as it was.
    WAKU_INPUTDATA input = library_->m_inputData;
    CWakuSuuryouHyouData rows = library_->m_Suuryouhyoudata;
    const bool accepted = windows_ && windows_->windows && windows_->windows->RunQuantityTableDialog(input, rows);
    if (!accepted) {
        host->RequestEndCommand();
        return;
    }
    library_->m_inputData = input;
    library_->m_Suuryouhyoudata = rows;
    m_pHyouList = MakeHyouList3(library_->m_Suuryouhyoudata);
    SetMoveStat(0);
    AddCT();
}

void CCom106::GetGuideString(std::string& text) const
{
    text = guides_[1];
}

void CCom106::OnMouseMove(Canvas& dc, const CDPoint& pt)
{
    FollowCursorOf(*this, dc, GetCT() == 0 ? nullptr : m_pHyouList.get(), m_ptPreview, pt);
}

void CCom106::DrawTemp(Canvas&)
{
    ForgetWipedImage(*this);
}

unsigned long CCom106::OnLButtonDown(Canvas&, const CDPoint& pt)
{
    HostView* host = GetHostTargetWnd();
    if (GetCT() == 0 || !m_pHyouList || !host)
        return 0;
    m_ptOffset = CDPoint(-pt.x, -pt.y);
    SetEnough();
    // The host runs the entry (OnEntryStroke, which hands the table over)
    // before this returns.
    host->EntryCommand();
    host->RequestEndCommand();
    return 0;
}

CStroke* CCom106::OnEntryStroke()
{
    HostView* host = GetHostTargetWnd();
    const bool placing = GetEnough() != 0 && m_pHyouList && host;
    CComBase::OnEntryStroke();
    if (!placing) {
        m_pHyouList.reset();
        return nullptr;
    }
    CMyObList& list = *m_pHyouList;
    list.SetGroupID(GetManage().GetMaxGroupID() + 1);
    // Its upper left corner onto the clicked point.
    list.Offset(m_ptOffset, 1);
    host->AddEntities(list);
    m_pHyouList.reset();
    OnEntryStrokeAfter();
    return nullptr;
}

} // namespace tarvek::cad::slope

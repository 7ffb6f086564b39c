#include "main/section/engine/CoordinateTables.h"

#include "common/vbformat.h"
#include "main/data/SectionData.h"
#include "main/section/engine/SectionEdits.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace tarvek::section {

namespace {

Message TableQuestion(std::string text, MessageAnswer defaultAnswer)
{
    Message m;
    m.text = std::move(text);
    m.icon = MessageIcon::Exclamation;
    m.buttons = MessageButtons::YesNo;
    m.defaultAnswer = defaultAnswer;
    return m;
}

bool Agreed(MessageSink& sink, const Message& question)
{
    return sink.show(question) == MessageAnswer::Yes;
}

bool InsertApplies(const SlopeSection& section, int line, int row)
{
    const int count = LineCount(section, line);
    return count > 0 && row >= 1 && row <= count;
}

} // namespace

int CurrentLineIndex(int tab, int strataChoice)
{
    switch (tab) {
    case kGroundTab:
        return kGroundSurfaceLine;
    case kStrataTab:
        return kFirstStrataLine + std::clamp(strataChoice, 0, kLastStrataLine - kFirstStrataLine);
    case kSlipTab:
        return kSlipSurfaceLine;
    case kAnchorageTab:
        return kAnchorageGroundLine;
    default:
        return kGroundSurfaceLine;
    }
}

int GridOfLine(int line)
{
    return std::min(line, 3);
}

std::vector<GridRow> GridRows(const SlopeSection& section, int line)
{
    std::vector<GridRow> rows;
    const auto* kinds = PointKindsOf(section, line);
    const int count = LineCount(section, line);
    for (int i = 0; i < count; ++i) {
        const typPoint2D& p = section.SectionLines(i, line);
        GridRow row{vb::Format(p.X, "0.000"), vb::Format(p.Y, "0.000"), {}};
        if (kinds)
            row.Kind = std::string(PointKindName((*kinds)[static_cast<std::size_t>(i)]));
        rows.push_back(std::move(row));
    }
    return rows;
}

Message InsertQuestion(int row)
{
    return TableQuestion(std::to_string(row) + "行目に座標を挿入します。", MessageAnswer::Yes);
}

Message DeleteQuestion(int firstRow, int lastRow)
{
    const std::string rows =
        firstRow == lastRow ? std::to_string(firstRow) : std::to_string(firstRow) + "～" + std::to_string(lastRow);
    return TableQuestion(rows + "行目の座標を削除してもいいですか？", MessageAnswer::No);
}

Message CopySlipSurfaceQuestion()
{
    return TableQuestion("定着地盤をすべり面座標に変更してもいいですか？", MessageAnswer::No);
}

Message DeleteAllQuestion()
{
    return TableQuestion("[地表面]から[地質]までのすべてのデータを削除してもよろしいですか？", MessageAnswer::No);
}

TableCommandOutcome InsertByButton(SlopeSection& section, int line, int activeRow, MessageSink& sink)
{
    if (!InsertApplies(section, line, activeRow))
        return {};
    // A full line is refused before the question, which could not be kept.
    if (!LineHasRoom(section, line)) {
        sink.show(LineFullMessage());
        return {};
    }
    if (!Agreed(sink, InsertQuestion(activeRow)))
        return {};
    InsertPoint(section, line, activeRow);
    return {true, activeRow, true, activeRow};
}

TableCommandOutcome InsertByMenu(SlopeSection& section, int line, int activeRow, MessageSink& sink)
{
    if (!InsertApplies(section, line, activeRow))
        return {};
    const EditOutcome edit = InsertPoint(section, line, activeRow);
    if (edit.Refusal) {
        sink.show(*edit.Refusal);
        return {};
    }
    return {true, 0, false, activeRow};
}

TableCommandOutcome DeleteByButton(SlopeSection& section, int line, int firstRow, int lastRow, MessageSink& sink)
{
    const int count = LineCount(section, line);
    if (count == 0 || firstRow < 1 || count < firstRow)
        return {};
    if (lastRow < firstRow)
        lastRow = firstRow;
    if (!Agreed(sink, DeleteQuestion(firstRow, lastRow)))
        return {};
    for (int row = firstRow; row <= lastRow; ++row)
        DeletePoint(section, line, firstRow);
    if (firstRow == 1)
        return {true, 0, false, 0};
    return {true, firstRow - 1, true, firstRow - 1};
}

TableCommandOutcome DeleteByMenu(SlopeSection& section, int line, int firstRow, int lastRow)
{
    if (firstRow < 1)
        return {};
    if (lastRow < firstRow)
        lastRow = firstRow;
    for (int row = firstRow; row <= lastRow; ++row)
        DeletePoint(section, line, firstRow);
    return {true, firstRow, false, firstRow};
}

TableCommandOutcome DeleteLast(SlopeSection& section, int line)
{
    DeleteLastPoint(section, line);
    const int left = LineCount(section, line);
    if (left == 0)
        return {true, 0, false, 0};
    return {true, left, true, left};
}

bool CopySlipSurfaceByButton(SlopeSection& section, MessageSink& sink)
{
    if (!Agreed(sink, CopySlipSurfaceQuestion()))
        return false;
    CopySlipSurfaceToAnchorage(section);
    return true;
}

bool DeleteAllByButton(SlopeSection& section, MessageSink& sink)
{
    if (!Agreed(sink, DeleteAllQuestion()))
        return false;
    DeleteWholeSection(section);
    return true;
}

} // namespace tarvek::section

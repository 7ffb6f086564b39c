/*
 * Keeps one constant table that ties each command id to its class name and caption, and serves it
 * whole or by a search for one id.
 */
#include "cad/slopecommands/engine/common/CommandCaptions.h"

namespace tarvek::cad::slope {
namespace {

// The array size comes from kCommandCaptionCount, so the two must change together: too many rows
// do not compile, while too few leave rows with empty texts and the id of value 0, Com100.
constexpr std::array<CommandCaptionRow, kCommandCaptionCount> kCommandCaptionRows{{
    {SlopeCommandId::Com100, "CCom100", "のり面求積図"},
    {SlopeCommandId::Com101, "CCom101", "のり枠作成（中心線）"},
    {SlopeCommandId::Com102, "CCom102", "のり枠作成（範囲）"},
    {SlopeCommandId::Com103, "CCom103", "のり枠長の表示"},
    {SlopeCommandId::Com104, "CCom104", "１個所へ端点移動"},
    {SlopeCommandId::Com105, "CCom105", "のり枠の数量設定"},
    {SlopeCommandId::Com106, "CCom106", "のり枠数量表"},
    {SlopeCommandId::Com107, "CCom107", "独立板の配置"},
    {SlopeCommandId::Com108, "CCom108", "図形から 展開図・面積集計表を作成"},
    {SlopeCommandId::Com120, "CCom120", "アンカー管理図"},
    {SlopeCommandId::Com130, "CCom130", "落石防護網展開図"},
    {SlopeCommandId::Com131, "CCom131", "防護網 付属品の追加"},
    {SlopeCommandId::Com132, "CCom132", "防護網の数量集計"},
}};

} // namespace

const std::array<CommandCaptionRow, kCommandCaptionCount>& CommandCaptionTable()
{
    return kCommandCaptionRows;
}

std::string CommandCaption(SlopeCommandId id)
{
    for (const CommandCaptionRow& row : kCommandCaptionRows) {
        // Matches on the id rather than using it as an index, so the search does not depend on the
        // row order; an id without a row gives an empty string.
        if (row.id == id) {
            return std::string(row.caption);
        }
    }
    return {};
}

} // namespace tarvek::cad::slope

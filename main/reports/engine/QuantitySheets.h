#pragma once
// The two printed reports of the quantity calculation, built from the lists
// the quantity engine keeps (QuantityState): the quantity calculation sheet
// (report kind 5: the summary, one calculation sheet per anchor type with
// the quantities of one anchor, the tally; each only when its print flag is
// on) and the quantity list (report kind 6: every anchor type side by side,
// fourteen to a block, the total in the last column of the last block).
// Pages of 31 rows: a title block, the rows, a closing line.
//
// Both read the lists and change nothing. Each returns the number of pages
// it made (kept in the report image store under kWorkFile). With nothing to
// print it makes no page, says "印刷するページがありません。" and returns 0.
// A failing form or field ends the run with the error and keeps no pages;
// a text too wide for its field is printed condensed (the sheet then says
// once, naming every such place, where the digits overflowed).

#include "common/MessageSink.h"
#include "estimate/engine/SuuryouList.h"
#include "main/quantity/engine/QuantityListRules.h"
#include "main/reports/engine/basPreview.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvek::mainreports {

// Said when a report has no page to show.
inline constexpr std::string_view kNoPagesText = "印刷するページがありません。";

// The text of the sheet's overflow message, before the places it names.
inline constexpr std::string_view kDigitOverflowText =
    "桁数がオーバーした箇所があります。確認して下さい。\rもしくは、Excel出力で回避して下さい。";

// The length of a text in CP932 bytes (full-width 2, half-width 1).
int AnsiByteLength(std::string_view text);

// The remark as the calculation sheets, the tally and the list print it: a
// loss-rate remark ("ロス率 K=10.0") becomes "ロス率    " followed by the
// remark from its last "K=" on ("ロス率    K=10.0"); any other stays.
std::string LossRateRemark(std::string_view remark);

// Report kind 5: the summary, every calculation sheet and the tally whose
// IsPrintOut is set, in that order.
std::int16_t MakeQuantitySheetReport(reports::ReportControl& rpt, const PreviewSettings& settings,
                                     const estimate::clsSuuryouCollect& QuantitySummary,
                                     const estimate::clsSuuryouList& QuantityCalcSheets,
                                     const estimate::clsSuuryouCollect& QuantityTally, MessageSink& sink);

// Report kind 6. headerType 0 heads each anchor type by its anchor length
// ("(アンカー長別一覧)"), any other by its total (tendon) length. Every group
// of the overview and the tally must hold the rows of the first group.
std::int16_t MakeQuantityListReport(reports::ReportControl& rpt, const PreviewSettings& settings,
                                    std::int16_t headerType, const estimate::clsSuuryouList& QuantityOverview,
                                    const estimate::clsSuuryouCollect& QuantityTally, MessageSink& sink);

// The same over the lists as the list window holds them; a list that is not
// there counts as one without groups or rows.
std::int16_t MakeQuantitySheetReport(reports::ReportControl& rpt, const PreviewSettings& settings,
                                     const quantity::QuantityLists& lists, MessageSink& sink);
std::int16_t MakeQuantityListReport(reports::ReportControl& rpt, const PreviewSettings& settings,
                                    std::int16_t headerType, const quantity::QuantityLists& lists, MessageSink& sink);

} // namespace tarvek::mainreports

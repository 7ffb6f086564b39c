#pragma once
// The design text of the 3D slope-stability program: one anchor described
// as comma-separated fields, read field by field, found in the anchor
// library, turned into the cost conditions of one anchor and estimated. The
// price request answers on "PRICE_RESULT" with the total and the general
// cost items of the first step; the report pokes show the cost summary.
//
// The text comes from another program: a number that does not convert, a
// code outside a byte, or a price or rate file name that is not a bare name
// of its kind in the cost-data folder answers "-1" as an anchor that is not
// found does, and nothing is estimated.

#include "main/cadlink/server/DdeServices.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tarvek {
class MessageSink;
}
namespace tarvek::anchor {
class clsAnchor;
}
namespace tarvek::casedata {
struct DesignCase;
}
namespace tarvek::estimate {
class clsAmountCol;
class clsRodoCalc;
struct RodoState;
} // namespace tarvek::estimate
namespace tarvek::reaction {
class clsHanryoku;
}
namespace tarvek::quantity {
class CostBridge;
class CostSummaryOutput;
struct QuantityState;
} // namespace tarvek::quantity

namespace tarvek::cadlink {

// The first field every design text must have, exactly.
inline constexpr std::string_view kDesignTextVersion = "DataVersion 1.00";
inline constexpr std::string_view kPriceRefused = "-1";
inline constexpr std::string_view kNoCostRows = "(No Information)";
inline constexpr std::string_view kPriceReplyEnd = "[EOF],";

// The text before the first comma, spaces trimmed; the text keeps what
// follows the comma. Without a comma: empty, and the text stays.
std::string NextField(std::string& text);

// The rows of the price reply: each general cost item of step 1 in the order
// of its general code, seven fields each followed by ",", commas taken out
// of the texts and zero characters out of the rows; "(No Information)" when
// there are none (or no lines at all).
std::string PriceReplyRows(const estimate::clsAmountCol* lines);
// The whole reply: total "," rows "[EOF]," and one zero character.
std::string PriceReply(std::int64_t total, const estimate::clsAmountCol* lines);

// What the design text reads and writes: the program's cost globals (the
// case's estimate conditions and cost records; the quantity state's common
// record, body rows and last anchor-works totals) and the anchor library.
struct Quel3DParts {
    anchor::clsAnchor* Anchors = nullptr;
    casedata::DesignCase* Case = nullptr;
    quantity::QuantityState* State = nullptr;
    estimate::RodoState* Rodo = nullptr;
    // Turns the library's anchor record into the first cost record.
    quantity::CostBridge* Bridge = nullptr;
    // The cost summary window of a report poke.
    std::function<std::unique_ptr<quantity::CostSummaryOutput>()> MakeSummary;
    // Where a report poke's "-1" goes (the report pokes have no reply of their
    // own); null: nowhere.
    ReplyPoster* ReportPoster = nullptr;
    MessageSink* Sink = nullptr;
    // The program's reaction-body library, whose records a report poke
    // resets (null: the default records only).
    reaction::clsHanryoku* Reactions = nullptr;
};

class Quel3DRead final : public DesignTextServices {
public:
    explicit Quel3DRead(Quel3DParts parts);

    // Reads the text (consuming it), finds the anchor, fills the cost
    // conditions and runs the estimate on `estimator`; true when it ran. A
    // wrong first field answers nothing; a refused text posts "-1".
    bool ParseDesignText(std::string& text, estimate::clsRodoCalc& estimator, ReplyPoster& poster);

    void ExecuteGaisan(const std::string& designText, ReplyPoster& poster) override;
    void ShowDesignTextSummary(const std::string& designText) override;

    // The server that posts a report poke's "-1" (it is made after this
    // object, which it is given).
    void SetReportPoster(ReplyPoster* poster) { parts_.ReportPoster = poster; }

    // The project as a new one: globals, both anchor records, the reaction
    // bodies, the estimate conditions and the cost records.
    void ResetProject();

private:
    Quel3DParts parts_;
};

} // namespace tarvek::cadlink

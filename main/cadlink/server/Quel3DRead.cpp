/*
 * Prices one anchor from a comma-separated design text and either posts the price or shows a cost
 * summary. ExecuteGaisan and ShowDesignTextSummary both go through ParseDesignText, which reads
 * all fields into a local record, checks the file names, looks the anchor up and only then fills
 * the shared case and quantity state and runs the estimate. The total is left in the state and the
 * cost lines in the estimator, so the estimator must live until the reply is built. The report
 * path ends by resetting the project, the price path does not.
 */
#include "main/cadlink/server/Quel3DRead.h"

#include "main/cadlink/server/DdeServices.h"

#include "anchorcalc/engine/AncLimit.h"
#include "anchorcalc/engine/AncResultRecords.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "common/MessageSink.h"
#include "common/TextTrim.h"
#include "common/VbError.h"
#include "common/vb.h"
#include "estimate/engine/BugaFile.h"
#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/PriceFile.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/clsAmount.h"
#include "estimate/engine/clsAmountCol.h"
#include "estimate/engine/clsRodoCalc.h"
#include "main/data/DesignCase.h"
#include "main/quantity/engine/CostBridge.h"
#include "main/quantity/engine/QuantityState.h"
#include "reaction/engine/HanDefaults.h"
#include "reaction/engine/clsHanryoku.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tarvek::cadlink {

std::string NextField(std::string& text)
{
    // From "a, b ,c" the calls give "a", then "b", and leave "c" in the text. That last piece has
    // no comma after it, so further calls return empty and never reach it.
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos)
        return {};
    std::string field(text::TrimSpaces(std::string_view(text).substr(0, comma)));
    text.erase(0, comma + 1);
    return field;
}

namespace {

// A field of the design text that should hold a number and does not.
struct Quel3DNumberRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Turns a VbError of the conversion into Quel3DNumberRefused, which ParseDesignText answers with a
// refusal before any shared record has been touched.
double Quel3DDouble(const std::string& field)
{
    try {
        const double v = vb::CDbl(field);
        // Stored as a Single in the cost record: a value beyond it is refused
        // here, not wrapped into an infinity later.
        static_cast<void>(vb::CSng(v));
        return v;
    } catch (const VbError&) {
        throw Quel3DNumberRefused("not a number: " + field);
    }
}

std::int16_t Quel3DInteger(const std::string& field)
{
    try {
        // Goes by way of a Double, so the field is held to the number rules of CDbl first and to
        // the Integer range of CInt after that.
        return vb::CInt(vb::CDbl(field));
    } catch (const VbError&) {
        throw Quel3DNumberRefused("not an Integer: " + field);
    }
}

std::uint8_t Quel3DByte(const std::string& field)
{
    const std::int16_t v = Quel3DInteger(field);
    // Checked before the cast, which would wrap: 256 would become 0 and pass as a valid code.
    if (v < 0 || v > 255)
        throw Quel3DNumberRefused("not a byte: " + field);
    return static_cast<std::uint8_t>(v);
}

// The reply is split at commas, so one inside a text would shift every field after it: "1,200"
// goes out as "1200".
std::string Quel3DWithoutCommas(std::string s)
{
    s.erase(std::remove(s.begin(), s.end(), ','), s.end());
    return s;
}

// Everything the text gives, read before any global changes.
struct Quel3DFields {
    anchor::DividoDovaForDDE Anchor;
    std::uint8_t DigType = 0;
    std::uint8_t AssembleType = 0;
    std::string PriceFile;
    std::string RateFile;
    double FrameThickness = 0.0;
    std::array<double, 13> Numbers{};
};

// Reads fields 2 to 57 (the version is checked by the caller).
Quel3DFields Quel3DReadFields(std::string& text)
{
    Quel3DFields f;
    anchor::DividoDovaForDDE& a = f.Anchor;
    // Fields have no names, only places, so each NextField call must stay in this order. The loops
    // that drop their result step over fields 6 to 9 and 24 to 44; leaving one call out would move
    // all later values by one place.
    a.strKozai = NextField(text);
    a.strSyubetu = NextField(text);
    a.strKikakuYobina = NextField(text);
    a.AncType = Quel3DInteger(NextField(text));
    for (int k = 6; k <= 9; ++k)
        NextField(text);
    a.AncAllLen = Quel3DDouble(NextField(text));
    a.AncFreeLen = Quel3DDouble(NextField(text));
    a.AncFixLen = Quel3DDouble(NextField(text));
    a.HorzSpace = Quel3DDouble(NextField(text));
    a.AncNeedPower = Quel3DDouble(NextField(text));
    a.SEEEpower = Quel3DInteger(NextField(text));
    a.OPClenOption = Quel3DInteger(NextField(text));
    a.SSLtaigeoID = Quel3DInteger(NextField(text));
    a.SSLheisoku = Quel3DDouble(NextField(text));
    f.DigType = Quel3DByte(NextField(text));
    f.AssembleType = Quel3DByte(NextField(text));
    f.PriceFile = NextField(text);
    f.RateFile = NextField(text);
    f.FrameThickness = Quel3DDouble(NextField(text));
    for (int k = 24; k <= 44; ++k)
        NextField(text);
    // Fields 45 to 57 land in Numbers[0] to Numbers[12], of which the estimate takes 1 to 10, that
    // is fields 46 to 55. Unlike the fields before them they may be missing: if the text ends
    // after field 50, Numbers[6] onward stay 0. A last number without a comma after it counts as
    // missing too.
    for (double& n : f.Numbers) {
        const std::size_t comma = text.find(',');
        if (comma == std::string::npos)
            break; // this number and the rest stay 0
        try {
            n = vb::Val(std::string_view(text).substr(0, comma));
        } catch (const VbError&) {
            throw Quel3DNumberRefused("a drilling length beyond a Double");
        }
        text.erase(0, comma + 1);
    }
    return f;
}

// The two file names must be bare names of their kinds in the cost-data
// folder: the estimate opens them there, and a name from outside must not
// reach anywhere else.
bool Quel3DFileNamesAccepted(const Quel3DFields& f, const estimate::RodoState& rodo)
{
    try {
        const std::filesystem::path dir = rodo.DirOrov();
        // The paths themselves are not needed here. The calls are made for their checks, and a
        // VbError from either one means the name is refused.
        static_cast<void>(estimate::PriceFileInFolder(dir, f.PriceFile));
        static_cast<void>(estimate::BugaFilePath(dir, f.RateFile, estimate::kBugaExtension));
        return true;
    } catch (const VbError&) {
        return false;
    }
}

void Quel3DRefuse(ReplyPoster& poster)
{
    // Goes out on the same item as a price, so a client waiting for the result hears of the
    // refusal there.
    poster.Post(kItemPriceResult, std::string(kPriceRefused));
}

void Quel3DFillAndEstimate(Quel3DParts& parts, const Quel3DFields& f, std::int16_t method, std::int16_t type,
                           std::int16_t spec, estimate::clsRodoCalc& estimator)
{
    casedata::DesignCase& c = *parts.Case;
    quantity::QuantityState& s = *parts.State;
    // Every value as the records hold it, converted before any record changes.
    std::array<float, 11> lengths{};
    // Index 0 stays unused, so that k is the same index here, in Numbers and in sglLength. A value
    // that does not fit a Single throws at this point, while the records are still as they were.
    for (int k = 1; k <= 10; ++k)
        lengths[static_cast<std::size_t>(k)] = vb::CSng(f.Numbers[static_cast<std::size_t>(k)]);
    const float frameThickness = vb::CSng(f.FrameThickness);
    // The free length priced includes the frame: 10 in the text with a frame thickness of 0.5
    // gives 10.5. The sum is made in Double and rounded to Single once.
    const float freeLength = vb::CSng(f.Anchor.AncFreeLen + f.FrameThickness);
    const float spacing = vb::CSng(f.Anchor.HorzSpace);
    const float force = vb::CSng(f.Anchor.AncNeedPower);

    estimate::typCOND_CHOICE& choice = c.RodoChoice;
    choice.bytDigTypeANC = f.DigType;
    choice.bytAssembleType = f.AssembleType;
    choice.strFileNameT = f.PriceFile;
    choice.strFileNameB = f.RateFile;
    choice.TeityakuMethod = 1;
    choice.IsDaiza = 0;

    // The common record may hold values of an earlier estimate, so each field set here is given
    // outright: one anchor step, no frame step, and step 1 as the current one. PriceReplyRows
    // reads its items from that same step 1.
    estimate::typCOND_COMM& comm = s.CostCondComm;
    comm.bytBroadKind = 0;
    comm.bytSI = 1;
    comm.bytUnit = 0;
    comm.intStepNumAnc = 1;
    comm.intStepNumFrame = 0;
    comm.intStepNo = 1;

    anchor::typ_Anc anc;
    parts.Anchors->GetUniqueAnchorGaisan(method, type, spec, f.Anchor, anc);
    estimate::typCOND_ANC& row = c.CostCondRecords[1];
    // The bridge fills the row from the library's anchor first and the text's own values go on
    // top. In the other order the bridge could overwrite them.
    parts.Bridge->FillCostRecordForDde(anc, row);
    for (int k = 1; k <= 10; ++k)
        row.usrDigL.sglLength[k] = lengths[static_cast<std::size_t>(k)];
    row.sglFrameThick = frameThickness;
    row.sglFreeL = freeLength;
    row.usrComm.sglAncNum = 1.0f;
    row.usrComm.bytIsWork = 1;
    row.usrComm.sglHorzSpace = spacing;
    row.usrComm.sglTd[1] = force;
    // The one anchor stands in one row: a record left with no rows (a fresh
    // case has none) gives the machine relocation, and so the total, no value.
    row.usrComm.intSekouDan = anc.Int_StepNumAnc;
    row.intAncTaiGeo = f.Anchor.SSLtaigeoID;

    // The totals are kept in the state because ExecuteGaisan takes lngSumAnc from there after
    // ParseDesignText has returned.
    s.DirOrovResult = estimator.Keisan(choice, comm, estimate::AncRows(c.CostCondRecords.items),
                                       estimate::FrameRows(s.CostFrameRecords.items), 1);
}

} // namespace

std::string PriceReplyRows(const estimate::clsAmountCol* lines)
{
    std::string rows;
    if (lines != nullptr && lines->Count() > 0) {
        const std::int16_t n = lines->GeneCount(1);
        for (std::int16_t i = 1; i <= n; ++i) {
            // General codes run from 1 to the count inclusive; a code without a line adds no row
            // rather than an empty one.
            const estimate::clsAmountCol::Line line = lines->SearchItemDown(1, i, 0, 0);
            if (line == nullptr)
                continue;
            // A row of 2 units at 1500 reads "name,spec,unit,2,1500,3000,note,". The comma after
            // the last field lets the next row, or the end mark, follow directly.
            rows += Quel3DWithoutCommas(line->strName) + ",";
            rows += Quel3DWithoutCommas(line->strKikaku) + ",";
            rows += Quel3DWithoutCommas(line->strTani) + ",";
            rows += vb::CStr(line->sglSuryo) + ",";
            rows += std::to_string(estimate::StoredLong(line->lngTanka)) + ",";
            rows += std::to_string(estimate::StoredLong(line->lngKingaku)) + ",";
            rows += Quel3DWithoutCommas(line->strBikou) + ",";
        }
    }
    // The reply ends at its zero character, added in PriceReply, so one left inside a text would
    // look like an early end.
    rows.erase(std::remove(rows.begin(), rows.end(), '\0'), rows.end());
    if (rows.empty())
        rows = kNoCostRows;
    return rows;
}

std::string PriceReply(std::int64_t total, const estimate::clsAmountCol* lines)
{
    // A total of 3000 without rows gives "3000,(No Information)[EOF]," and the zero character; the
    // no-rows text has no comma of its own before the end mark.
    std::string reply = std::to_string(estimate::StoredLong(total));
    reply += ",";
    reply += PriceReplyRows(lines);
    reply += kPriceReplyEnd;
    reply += '\0';
    return reply;
}

Quel3DRead::Quel3DRead(Quel3DParts parts) : parts_(std::move(parts))
{
    // Tests the member, since the parameter has been moved from. MakeSummary, ReportPoster and
    // Reactions may be null and are tested where they are used.
    if (parts_.Anchors == nullptr || parts_.Case == nullptr || parts_.State == nullptr || parts_.Rodo == nullptr ||
        parts_.Bridge == nullptr || parts_.Sink == nullptr)
        throw VbError(VbError::kObjectNotSet, "The design text needs the anchors, the case and the estimate");
}

bool Quel3DRead::ParseDesignText(std::string& text, estimate::clsRodoCalc& estimator, ReplyPoster& poster)
{
    if (NextField(text) != kDesignTextVersion)
        return false;
    Quel3DFields f;
    try {
        f = Quel3DReadFields(text);
    } catch (const Quel3DNumberRefused&) {
        Quel3DRefuse(poster);
        return false;
    }
    if (!Quel3DFileNamesAccepted(f, *parts_.Rodo)) {
        Quel3DRefuse(poster);
        return false;
    }

    try {
        std::int16_t method = -1, type = -1, spec = -1;
        parts_.Anchors->GetAnchorKozaiID(f.Anchor, method, type, spec);
        // The ids start at -1, so one the lookup leaves alone means no such anchor. A total length
        // of exactly 0 is refused in the same way.
        if (method == -1 || spec == -1 || f.Anchor.AncAllLen == 0.0) {
            Quel3DRefuse(poster);
            return false;
        }
        Quel3DFillAndEstimate(parts_, f, method, type, spec, estimator);
    } catch (const VbError&) {
        // A value the records cannot hold, or an estimate that cannot run
        // (a cost file that cannot be read, a row the estimate refuses), is
        // no price: the client hears "-1".
        Quel3DRefuse(poster);
        return false;
    }
    return true;
}

void Quel3DRead::ExecuteGaisan(const std::string& designText, ReplyPoster& poster)
{
    estimate::clsRodoCalc estimator(*parts_.Rodo);
    // Parsing eats the text from the front, so it works on a copy.
    std::string text = designText;
    if (!ParseDesignText(text, estimator, poster))
        return;
    // Total and rows belong together only because ParseDesignText returned true: both then come
    // from the run just made. A null list is allowed and gives the no-rows text.
    const std::shared_ptr<estimate::clsAmountCol> lines = estimator.GetDirOrovAmtCol();
    poster.Post(kItemPriceResult, PriceReply(parts_.State->DirOrovResult.lngSumAnc, lines.get()));
}

namespace {
// Says nothing: a report poke without a place for its "-1".
class Quel3DNoPoster final : public ReplyPoster {
public:
    void Post(std::string_view, std::string) override {}
};
} // namespace

void Quel3DRead::ShowDesignTextSummary(const std::string& designText)
{
    Quel3DNoPoster nowhere;
    ReplyPoster& poster = parts_.ReportPoster != nullptr ? *parts_.ReportPoster : nowhere;
    {
        // The inner block ends the estimator before the summary is made; the summary is given the
        // case and state records, not the estimator's lines. A refused text returns from here, so
        // it reaches neither the summary nor the reset.
        estimate::clsRodoCalc estimator(*parts_.Rodo);
        std::string text = designText;
        if (!ParseDesignText(text, estimator, poster))
            return;
    }
    if (parts_.MakeSummary) {
        std::unique_ptr<quantity::CostSummaryOutput> summary = parts_.MakeSummary();
        if (summary != nullptr) {
            casedata::DesignCase& c = *parts_.Case;
            quantity::QuantityState& s = *parts_.State;
            summary->Soukatsu_Show(c.RodoChoice, s.CostCondComm, estimate::AncRows(c.CostCondRecords.items),
                                   estimate::FrameRows(s.CostFrameRecords.items));
        }
    }
    // Must come after the summary, which reads the cost records that this clears. It also runs
    // when no summary could be made.
    ResetProject();
}

void Quel3DRead::ResetProject()
{
    casedata::DesignCase& c = *parts_.Case;
    // Works on the case and the libraries' default data only. The quantity state is not reset
    // here, so its common record and last totals stay.
    casedata::InitProjectGlobals(c);
    parts_.Anchors->DataInit_DefaultData(c.AnchorDesign);
    parts_.Anchors->DataInit_DefaultData(c.RetainingDesign);
    if (parts_.Reactions != nullptr)
        parts_.Reactions->DataInit(c.HanDesign, c.HanDesign2);
    else
        reaction::MakeDefaultRecords(c.HanDesign, c.HanDesign2);
    c.RodoChoice = estimate::MakeDefaultCondChoice(false);
    casedata::ClearCostRecords(c.CostCondRecords);
}

} // namespace tarvek::cadlink

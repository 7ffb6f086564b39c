#include "main/layout/engine/PatternAnchorCalc.h"

#include "anchorcalc/engine/basAnchor.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "common/VbError.h"
#include "common/vb.h"
#include "main/data/SearchTables.h"

#include <cstddef>
#include <string>
#include <utility>

namespace tarvek::layout {

namespace {

// The library's rows buffer: entries 0..500, rows from 1.
constexpr std::size_t kJoyRowsBuffer = 501;
constexpr std::int16_t kRefusedCode = result_code::NotCalculable;

} // namespace

bool ClsAnchorPatternLibrary::CheckInput(const anchor::typANCINF& record, RecordingMessageSink& messages)
{
    const anchor::AnchorState& s = anchor_.State();
    std::string lastMessage;
    return anchor::basAnchor::CheckAncInput(record, s.Criteria.pusrIniM0.usrVal, s.UnitFlag, lastMessage, messages) ==
           anchor::basAnchor::kAncInputOk;
}

void ClsAnchorPatternLibrary::ExecCalcA(const anchor::typANCINF& record, std::int16_t selectAncNumType,
                                        std::int16_t selectType, std::shared_ptr<anchor::CDataCheck> dataCheck)
{
    anchor_.ExecCalcA(record, selectAncNumType, selectType, std::move(dataCheck));
}

std::int16_t ClsAnchorPatternLibrary::ResultCount() const
{
    return anchor_.ResultCount();
}

std::int16_t ClsAnchorPatternLibrary::ResErrorNumber() const
{
    return anchor_.ResErrorNumber();
}

void ClsAnchorPatternLibrary::MVkekka(std::vector<anchor::TypKekka>& rows) const
{
    anchor_.MVkekka(rows);
}

void ClsAnchorPatternLibrary::Joy(std::vector<anchor::typ_Anc>& rows) const
{
    anchor_.Joy(rows);
}

void ClsAnchorPatternLibrary::ExecCalcAEnd()
{
    anchor_.ExecCalcAEnd();
}

PatternCalcOutcome RunPatternAnchorCalc(PatternAnchorLibrary& library, const PatternCalcInput& input,
                                        LayoutSearchTables& tables)
{
    if (input.Record == nullptr)
        throw VbError(VbError::kInvalidArgument, "No anchor record for the pattern");
    const int tendons = input.Record->intTendonNum;
    PatternCalcOutcome out;

    RecordingMessageSink messages;
    if (!library.CheckInput(*input.Record, messages)) {
        out.Results.assign(1, {});
        out.Code = kRefusedCode;
        if (!messages.messages.empty())
            out.Refusal = messages.messages.front();
        if (input.StoreAnchorRows)
            StoreJoyRows(tables, {}, tendons);
        return out;
    }

    library.ExecCalcA(*input.Record, input.SelectAncNumType, input.SelectType, input.DataCheck);
    out.ResultCount = library.ResultCount();
    const std::size_t count = out.ResultCount > 0 ? static_cast<std::size_t>(out.ResultCount) : 0;
    out.Results.assign(count + 1, {});
    library.MVkekka(out.Results);
    // the library fills what it has; the entry after the rows stays empty
    out.Results.resize(count + 1);
    out.Results[count] = {};
    out.Code = library.ResErrorNumber();
    if (input.StoreAnchorRows) {
        std::vector<anchor::typ_Anc> joy(kJoyRowsBuffer);
        library.Joy(joy);
        StoreJoyRows(tables, joy, tendons);
    }
    return out;
}

void StoreJoyRows(LayoutSearchTables& tables, const std::vector<anchor::typ_Anc>& joyRows, int tendonCount)
{
    for (int i = 1; i <= tendonCount; ++i) {
        const int target = tables.PatternAnchorRowsStored + i - 1;
        if (target < 0 || target >= kPatternAnchorRowCount)
            throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: PatternAnchorRows");
        const std::size_t source = static_cast<std::size_t>(i);
        tables.PatternAnchorRows[static_cast<std::size_t>(target)] =
            source < joyRows.size() ? joyRows[source] : anchor::typ_Anc{};
    }
    tables.PatternAnchorRowsCalls = vb::CInt(tables.PatternAnchorRowsCalls + 1.0);
    tables.PatternAnchorRowsStored = vb::CInt(static_cast<double>(tendonCount) * tables.PatternAnchorRowsCalls);
}

double FreeLengthUnit(double mode, double enteredUnit)
{
    if (mode == 0.0)
        return 0.5;
    if (mode == 1.0)
        return 1.0;
    return static_cast<double>(vb::CSng(enteredUnit));
}

} // namespace tarvek::layout

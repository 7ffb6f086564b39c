/*
 * Builds the cost lines of an estimate and readies the price and rate data held in the RodoState
 * it is given. Rodo loads that data when it is not yet in memory, after which the PriceInfoIndex
 * methods look up positions in the price table and keep them in members. Lines enter through
 * AddLine, which numbers a line from the current step and the collection's last line, fills it and
 * appends it; the total getters read that same collection. SetCondComm has to run before
 * SetAmountColStep, which sizes the start-index table from the stored step counts, and curstep
 * before the first line of a step.
 */
#include "estimate/engine/clsRodoBase.h"

#include "common/VbError.h"
#include "estimate/engine/BugaFile.h"
#include "estimate/engine/PriceFile.h"
#include "estimate/engine/PriceLookups.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/StandardNames.h"
#include "estimate/engine/basMath.h"
#include "estimate/engine/clsAmount.h"
#include "estimate/engine/clsAmountCol.h"

#include <array>
#include <filesystem>
#include <string>

namespace tarvek::estimate {

namespace {

namespace fs = std::filesystem;

// The unit-price file of the conditions, named by the tendon catalogue and
// the product catalogues, through the snapshot.
int LoadPriceData(RodoState& state, std::string_view fileName)
{
    const fs::path file = PriceFileInFolder(state.DirOrov(), fileName);
    const StandardNameFiles names = StandardNameFilesOf(state);
    // The reader below also takes names from the catalogues, so the loaded result depends on all
    // of these files and not on the price file alone. Slot 0 is the price file, slot 1 the tendon
    // database, and catalogue i goes to slot 2 + i; a new fixed source means raising both the 2 in
    // the size and the offset in the loop.
    std::array<fs::path, 2 + std::tuple_size_v<decltype(kCatalogueNameSources)>> sources;
    sources[0] = file;
    sources[1] = names.TendonDatabase;
    for (std::size_t i = 0; i < kCatalogueNameSources.size(); ++i)
        sources[2 + i] = names.HanData / kCatalogueNameSources[i].File;
    return state.CostData.LoadPrice(sources, state.PriceInfo, state.PriceHistory,
                                    [&](typPRICEINFO& info, PriceHistoryList& history) {
                                        const int result = ReadPriceInfoFile(file, info, history);
                                        // Whatever the read gave, the standards in memory take the
                                        // catalogues' names; what cannot be read keeps the file's.
                                        LoadStddNames(info, names);
                                        return result;
                                    });
}

// The reader takes the folder and the bare name, while LoadBuga is keyed by the full path; both
// come from the same folder value, so they refer to one file.
int LoadRateData(RodoState& state, std::string_view fileName)
{
    const fs::path folder = state.DirOrov();
    const fs::path file = BugaFilePath(folder, fileName);
    return state.CostData.LoadBuga(
        file, state.BugaData, state.BugaHistory,
        [&](typBUGA_DATA& data, BugaHistoryList& history) { return ReadBugaFile(folder, fileName, data, history); });
}

} // namespace

// Folds every negative count or step number into the single value -1: -7 becomes -1, while 0 and 4
// stay as they are.
void NormaliseCondComm(typCOND_COMM& comm) noexcept
{
    for (std::int16_t* value : {&comm.intStepNumAnc, &comm.intStepNumFrame, &comm.intStepNo}) {
        if (*value < 0)
            *value = -1;
    }
}

clsRodoBase::clsRodoBase(RodoState& state)
    : state_(&state), lines_(std::make_shared<clsAmountCol>()), arena_(std::make_shared<LineArena>())
{
}

clsRodoBase::~clsRodoBase() = default;

// Raises the first-line flag even when the step is unchanged, so calling this in the middle of a
// step makes the next line start again at codes 1.
void clsRodoBase::curstep(std::int16_t step) noexcept
{
    curStep_ = step;
    firstLine_ = true;
}

// Worked out from choice_ on the first call and then kept, so AddLine can ask for it on every line
// without repeating the work.
float clsRodoBase::ExchangeRate() const
{
    if (!exchangeRate_)
        exchangeRate_ = EffectiveExchangeRate(choice_);
    return *exchangeRate_;
}

Yen clsRodoBase::KoujiTanka() const
{
    if (withItem_ == 0 || !lines_ || lines_->Count() == 0)
        return kNoYen;
    // Positions are 1-based, so Count() is the last line; the test above keeps an empty collection
    // from reaching Item, which would raise VbError 9.
    const clsAmount& last = *lines_->Item(lines_->Count());
    return estimate::KoujiTanka(last.lngKingaku, last.sglSuryo);
}

// The caller's structure is normalised as well, since it is changed in place before being copied.
void clsRodoBase::SetCondComm(typCOND_COMM& comm)
{
    NormaliseCondComm(comm);
    comm_ = comm;
}

// Emptying the table discards the group starts recorded so far, so this belongs before the lines
// of a run are added. Mode 2 uses a single step; a mode above 2 leaves the table untouched.
void clsRodoBase::SetAmountColStep(std::uint8_t ancORframe)
{
    switch (ancORframe) {
    case 0:
        lines_->RedimStartIndex(comm_.intStepNumAnc);
        break;
    case 1:
        lines_->RedimStartIndex(comm_.intStepNumFrame);
        break;
    case 2:
        lines_->RedimStartIndex(1);
        break;
    default:
        break;
    }
}

Yen clsRodoBase::AddAmtGene(std::uint8_t additem, std::uint8_t zappi, std::string_view Name, std::string_view Kikaku,
                            std::string_view Tani, float suryo, Yen tanka, Yen kingaku, std::string_view Bikou,
                            float day, float construct, float calenderday, std::int16_t geo, std::uint8_t kouhi)
{
    return AddLine(additem, zappi, Name, Kikaku, Tani, suryo, tanka, kingaku, Bikou, day, geo, kouhi, false, construct,
                   calenderday);
}

Yen clsRodoBase::AddLine(std::uint8_t additem, std::uint8_t zappi, std::string_view Name, std::string_view Kikaku,
                         std::string_view Tani, float suryo, Yen tanka, Yen kingaku, std::string_view Bikou, float day,
                         std::int16_t geo, std::uint8_t kouhi, bool compute, float construct, float calenderday)
{
    // A skipped line leaves the first-line flag raised, so the next line that is really added
    // still opens the step.
    if (withItem_ == 0 || Name.empty())
        return kNoYen;
    auto line = std::allocate_shared<clsAmount>(LineArenaAllocator<clsAmount>(arena_));
    // The numbering works on a copy of the flag. The member is updated only after AddNumbered has
    // returned, so if that throws, the step still counts as having no line.
    std::uint8_t firstLineFlag = firstLine_ ? 1 : 0;
    const bool opensGroup = lines_->NumberNewLine(*line, additem, curStep_, firstLineFlag);
    line->intKouhiCode = kouhi;
    line->bytZappi = zappi;
    // Made whole and moved in: cheaper than assigning into the new line's
    // empty strings, for the thousands of lines of an estimate.
    line->strName = std::string(Name);
    line->strKikaku = std::string(Kikaku);
    line->strTani = std::string(Tani);
    line->sglSuryo = suryo;
    line->lngTanka = tanka;
    line->lngKingaku = kingaku;
    line->strBikou = std::string(Bikou);
    line->intGeoCode = geo;
    line->sglDay = day;
    line->sglExchangeRate = ExchangeRate();
    // With compute set, the construct and calenderday arguments are ignored and KeisanKingaku
    // works from the fields filled above, so those assignments have to come first.
    if (compute) {
        line->KeisanKingaku();
    } else {
        line->sglConstruct = construct;
        line->sglCalendar = calenderday;
    }
    // A total line shows its amount and days, not a quantity.
    if (line->strTani.empty() && line->strName == kTotalLineName) {
        // Blanked only after KeisanKingaku has run, so the calculation still sees the quantity and
        // days passed in.
        line->sglSuryo = kNoSingle;
        line->sglDay = kNoSingle;
    }
    // Read before the move, which leaves the local pointer null. It is taken from the line and not
    // from the kingaku argument because KeisanKingaku may have set it.
    const Yen amount = line->lngKingaku;
    lines_->AddNumbered(std::move(line), opensGroup);
    firstLine_ = firstLineFlag == 1;
    return amount;
}

Yen clsRodoBase::GetSubTotal(std::uint8_t zp, std::shared_ptr<clsAmount>& Amount) const
{
    return lines_->SubTotal(zp, Amount);
}

Yen clsRodoBase::GetSubTotal(std::uint8_t zp) const
{
    return lines_->SubTotal(zp);
}

clsAmountCol::SubTotals clsRodoBase::GetSubTotals(std::uint8_t zp) const
{
    return lines_->SubTotalsOfLast(zp);
}

float clsRodoBase::GetSubConstructTotal(std::uint8_t zp, std::shared_ptr<clsAmount>& Amount) const
{
    return lines_->SubConstructDayTotal(zp, Amount);
}

float clsRodoBase::GetSubConstructTotal(std::uint8_t zp) const
{
    return lines_->SubConstructDayTotal(zp);
}

float clsRodoBase::GetSubConstructCalenderTotal(std::uint8_t zp, std::shared_ptr<clsAmount>& Amount) const
{
    return lines_->SubConstructCalenderTotal(zp, Amount);
}

float clsRodoBase::GetSubConstructCalenderTotal(std::uint8_t zp) const
{
    return lines_->SubConstructCalenderTotal(zp);
}

Yen clsRodoBase::GetStepTotal() const
{
    return lines_->StepTotal();
}

float clsRodoBase::GetStepConstructTotal() const
{
    return lines_->StepConstructDayTotal();
}

float clsRodoBase::GetStepConstructCalenderTotal() const
{
    return lines_->StepConstructCalenderTotal();
}

// The positions refer to the price table as it is now, so they must be looked up again after that
// table is reloaded.
void clsRodoBase::PriceInfoIndexMt(std::int16_t mtcode)
{
    const typPRICEINFO& info = state_->PriceInfo;
    AncIndex = FindAncIndex(info, mtcode);
    AncInfoCommIndex = FindAncInfoIndex(info, mtcode, 0, 0, AncInfoKind::Common);
    AncPartsNum = GetAncPartsNum(info, mtcode);
}

void clsRodoBase::PriceInfoIndexStdd(std::int16_t mtcode, std::int16_t stddcode1, std::int16_t stddcode2)
{
    const typPRICEINFO& info = state_->PriceInfo;
    AncStddIndex = FindAncStddIndex(info, mtcode, stddcode1, stddcode2);
    AncPriceIndex = FindPriceIndex(info, mtcode, stddcode1, stddcode2);
    AncInfoStddIndex = FindAncInfoIndex(info, mtcode, stddcode1, stddcode2, AncInfoKind::Standard);
}

void clsRodoBase::PriceInfoIndexFai(std::uint8_t FaiKind)
{
    // The kind takes the place of the first standard code, with 0 as the second.
    SonmoPriceIndex = FindPriceIndex(state_->PriceInfo, kMtCodeDrillingWear, FaiKind, 0);
}

// Returns 1 when either status is non-zero, else 0. The statuses live in the shared state, so data
// that is already loaded still reports the result of its earlier load.
std::uint8_t clsRodoBase::Rodo()
{
    RodoState& state = *state_;
    if (!state.PriceInfoLoaded()) {
        // Cleared before either load, so no entry from the previous data outlives the change.
        state.TablePrices.Clear();
        state.PriceStatus = LoadPriceData(state, choice_.strFileNameT);
    }
    RoumuPriceIndex = FindPriceIndex(state.PriceInfo, kMtCodeLabour, 0, 0);
    PourPriceIndex = FindPriceIndex(state.PriceInfo, kMtCodePourMaterial, 0, 0);
    if (!state.BugaDataLoaded()) {
        state.TablePrices.Clear();
        state.BugaStatus = LoadRateData(state, choice_.strFileNameB);
    }
    return state.PriceStatus != 0 || state.BugaStatus != 0 ? 1 : 0;
}

} // namespace tarvek::estimate

/*
 * Turns the user's or the client's choice of steel, method, specification and nominal name into a
 * reply text. A choice stores its index in view_ and its catalogue code in family_, method_ or
 * spec_, and those codes are the query keys for the lists below it. The list fills run their
 * queries through WithCatalogues, which brackets them with opening and closing both databases and
 * turns a VbError into a message and the failed state. The levels must be filled from steel
 * downwards, because a fill resets its own code and the next one reads it. Reply finally joins the
 * chosen texts with the tail prepared for the nominal entry.
 */
#include "main/cadlink/server/TendonSelectRules.h"

#include "common/MessageSink.h"
#include "common/VbError.h"
#include "common/vb.h"
#include "main/cadlink/server/Quel3DRead.h"

namespace tarvek::cadlink {

namespace {

int TendonIndexOfText(const std::vector<quantity::CatalogPick>& list, std::string_view text)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Text == text)
            return static_cast<int>(i);
    return -1;
}

int TendonIndexOfName(const std::vector<TendonNominalEntry>& list, std::string_view text)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Name == text)
            return static_cast<int>(i);
    return -1;
}

// Looks up by catalogue code instead of text; when several entries share a code the first one
// wins.
int TendonIndexOfData(const std::vector<quantity::CatalogPick>& list, std::int16_t data)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Data == data)
            return static_cast<int>(i);
    return -1;
}

// The sign is tested before the cast, so the -1 used for "none" counts as out of range.
bool TendonInRange(int index, std::size_t size)
{
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

template <class T> std::string TendonNumberText(const std::optional<T>& v)
{
    if (!v)
        return {};
    if constexpr (std::is_floating_point_v<T>)
        return vb::CStr(*v);
    else
        return std::to_string(*v);
}

} // namespace

// Each NextField call takes the next field off the local copy, so the order of these calls is the
// order of the fields in the client's text.
TendonPreset ReadTendonPreset(std::string text)
{
    TendonPreset p;
    p.Steel = NextField(text);
    p.Method = NextField(text);
    p.Spec = NextField(text);
    p.Nominal = NextField(text);
    return p;
}

bool ListContains(const std::vector<quantity::CatalogPick>& list, std::string_view text)
{
    return TendonIndexOfText(list, text) != -1;
}

// Only the sink's address is kept, and any later fill may report through it, so the sink must
// outlive this object.
TendonSelectRules::TendonSelectRules(quantity::CatalogueFiles files, MessageSink& sink)
    : files_(std::move(files)), sink_(&sink)
{
}

bool TendonSelectRules::OpenDatabases()
{
    // The tendon table is not tried once the method master has failed.
    return quantity::basDB::EnsureConnection(tmst_, files_.Tmst(), *sink_) &&
           quantity::basDB::EnsureConnection(tendon_, files_.Tendon(), *sink_);
}

void TendonSelectRules::CloseDatabases() noexcept
{
    quantity::basDB::CloseConnection(tmst_);
    quantity::basDB::CloseConnection(tendon_);
}

// Every catalogue query of the class has to run inside `fill`, since the databases are open only
// for that time. failed_ is never reset, so after one failure each later fill returns at once with
// its list still cleared.
template <class Fill> void TendonSelectRules::WithCatalogues(Fill fill)
{
    // Said once: after a failure the lists stay empty and the dialog closes.
    if (failed_)
        return;
    if (!OpenDatabases()) {
        failed_ = true;
        // The method master may already be open when the tendon table fails, so this path closes
        // too.
        CloseDatabases();
        return;
    }
    try {
        fill();
    } catch (const VbError& e) {
        Message m;
        m.text = e.what();
        m.icon = MessageIcon::Exclamation;
        sink_->show(m);
        failed_ = true;
    }
    CloseDatabases();
}

void TendonSelectRules::Load(const TendonPreset& preset)
{
    FillSteelList();
    ApplyPreset(preset);
}

void TendonSelectRules::FillSteelList()
{
    // The reset stands outside WithCatalogues in this and the other fills, so the old entries and
    // code go even when the query is skipped or fails.
    view_.Steels.clear();
    view_.SteelIndex = -1;
    family_ = -1;
    WithCatalogues([&] { view_.Steels = quantity::SteelTypes(tmst_); });
}

void TendonSelectRules::FillMethodList(std::int16_t family)
{
    view_.Methods.clear();
    view_.MethodIndex = -1;
    view_.RemainText.clear();
    view_.DrillingText.clear();
    method_ = -1;
    WithCatalogues([&] { view_.Methods = quantity::MethodsOf(tmst_, family); });
}

void TendonSelectRules::FillSpecList(std::int16_t family, std::int16_t method)
{
    view_.Specs.clear();
    // Stays true when the catalogues cannot be read; only a successful query can switch the
    // specification list off, and then Specs remains empty and spec_ remains -1.
    view_.SpecEnabled = true;
    view_.SpecIndex = -1;
    spec_ = -1;
    WithCatalogues([&] {
        quantity::SpecificationList list = quantity::SpecificationsOf(tmst_, family, method);
        view_.SpecEnabled = list.Enabled();
        if (view_.SpecEnabled)
            view_.Specs = std::move(list.Names);
    });
}

// Reads tmst_, so it may be called only from within a WithCatalogues fill. A StandardType of 4
// selects the last column, 5 gives none, and a missing steel or method code falls back to the
// first column.
std::optional<int> TendonSelectRules::DrillingIndex(std::int16_t family, std::int16_t method, std::int16_t spec)
{
    if (family == -1 || method == -1)
        return 0;
    const std::optional<int> k = quantity::DrillingHeadingsOf(tmst_, family, method, spec).StandardType;
    // The catalogue has five drilling columns; an index beyond them names
    // none, and the diameter stays empty rather than reading past them.
    if (!k || *k < 0 || *k > 4)
        return std::nullopt;
    return k;
}

void TendonSelectRules::FillNominalList(std::int16_t family, std::int16_t method, std::int16_t spec)
{
    view_.Nominals.clear();
    view_.NominalIndex = -1;
    view_.RemainText.clear();
    view_.DrillingText.clear();
    WithCatalogues([&] {
        const std::vector<quantity::DesignationRow> rows = quantity::DesignationsOf(tendon_, family, method, spec);
        // Asked once for the whole list: the column depends on the three codes, not on the row.
        const std::optional<int> k = DrillingIndex(family, method, spec);
        for (const quantity::DesignationRow& r : rows) {
            TendonNominalEntry e;
            e.Name = r.Name;
            e.Remain = r.Remain;
            if (k)
                e.Drilling = r.Drilling[static_cast<std::size_t>(*k)];
            const std::string sep(kTendonReplySeparator);
            // Built now, while the row is at hand, so that Reply needs no catalogue. A row with
            // Remain 150 and no perimeter starts "150 ,  , ": the empty field keeps its separator
            // and the later fields keep their positions.
            e.ReplyTail = std::to_string(r.Remain) + sep + TendonNumberText(r.Perimeter) + sep +
                          TendonNumberText(r.TensileLoadSI) + sep + TendonNumberText(r.YieldLoadSI) + sep +
                          TendonNumberText(e.Drilling) + sep;
            view_.Nominals.push_back(std::move(e));
        }
    });
}

// Walks the cascade from the top, filling each list with the code found one level above. A text
// that matches no entry leaves that level at index -1 and code -1, and the walk goes on with that
// code.
void TendonSelectRules::ApplyPreset(const TendonPreset& preset)
{
    FillSteelList();
    if (!preset.Steel.empty()) {
        const int i = TendonIndexOfText(view_.Steels, preset.Steel);
        view_.SteelIndex = i;
        family_ = i == -1 ? std::int16_t{-1} : view_.Steels[static_cast<std::size_t>(i)].Data;
    }
    FillMethodList(family_);
    if (!preset.Method.empty()) {
        const int i = TendonIndexOfText(view_.Methods, preset.Method);
        view_.MethodIndex = i;
        method_ = i == -1 ? std::int16_t{-1} : view_.Methods[static_cast<std::size_t>(i)].Data;
    }
    FillSpecList(family_, method_);
    // The specification text is not tested for being empty: an empty one is looked up like any
    // other and finds an entry with empty text or nothing.
    if (!preset.Steel.empty() && !preset.Method.empty()) {
        const int i = TendonIndexOfText(view_.Specs, preset.Spec);
        view_.SpecIndex = i;
        spec_ = i == -1 ? std::int16_t{-1} : view_.Specs[static_cast<std::size_t>(i)].Data;
    }
    FillNominalList(family_, method_, spec_);
    if (!preset.Nominal.empty()) {
        const int i = TendonIndexOfName(view_.Nominals, preset.Nominal);
        // A nominal name is taken over only if there was no specification to choose or the preset
        // named a valid one. This is decided before the lookups by code below can change
        // SpecIndex.
        const bool specReady = view_.Specs.empty() || view_.SpecIndex != -1;
        if (i != -1 && specReady)
            view_.NominalIndex = i;
    }
    // Settles each index on the first entry carrying the code. With codes 10, 20, 20 and a text
    // match on the third entry, the index moves from 2 to 1. A code still at -1 selects something
    // only if an entry's own Data is -1.
    if (const int i = TendonIndexOfData(view_.Steels, family_); i != -1)
        view_.SteelIndex = i;
    if (const int i = TendonIndexOfData(view_.Methods, method_); i != -1)
        view_.MethodIndex = i;
    if (const int i = TendonIndexOfData(view_.Specs, spec_); i != -1)
        view_.SpecIndex = i;
    if (view_.NominalIndex != -1) {
        ShowValuesOf(view_.NominalIndex);
    } else {
        view_.RemainText.clear();
        view_.DrillingText.clear();
    }
}

// The index is not checked here; callers pass one that is already known to lie within Nominals.
void TendonSelectRules::ShowValuesOf(int nominal)
{
    const TendonNominalEntry& e = view_.Nominals[static_cast<std::size_t>(nominal)];
    view_.RemainText = std::to_string(e.Remain);
    view_.DrillingText = TendonNumberText(e.Drilling);
}

void TendonSelectRules::ChooseSteel(int index)
{
    // An index outside the list is ignored and the previous choice with its lower lists stays.
    if (!TendonInRange(index, view_.Steels.size()))
        return;
    view_.SteelIndex = index;
    family_ = view_.Steels[static_cast<std::size_t>(index)].Data;
    FillMethodList(family_);
    // FillMethodList resets only the method level and the value boxes, so the specifications and
    // nominal names of the previous steel are dropped here.
    view_.Specs.clear();
    view_.SpecEnabled = true;
    view_.SpecIndex = -1;
    view_.Nominals.clear();
    view_.NominalIndex = -1;
}

void TendonSelectRules::ChooseMethod(int index)
{
    if (!TendonInRange(index, view_.Methods.size()))
        return;
    view_.MethodIndex = index;
    method_ = view_.Methods[static_cast<std::size_t>(index)].Data;
    FillSpecList(family_, method_);
    // FillSpecList has just set spec_ to -1, so this asks for the names without a specification;
    // they are kept only when the method has no specification to choose.
    FillNominalList(family_, method_, spec_);
    // Several specifications: one must be chosen before the nominal names.
    if (view_.SpecEnabled) {
        view_.Nominals.clear();
        view_.NominalIndex = -1;
        view_.RemainText.clear();
        view_.DrillingText.clear();
    }
}

void TendonSelectRules::ChooseSpec(int index)
{
    if (!TendonInRange(index, view_.Specs.size()))
        return;
    view_.SpecIndex = index;
    spec_ = view_.Specs[static_cast<std::size_t>(index)].Data;
    // Also drops the nominal choice and the values shown for the former specification.
    FillNominalList(family_, method_, spec_);
}

void TendonSelectRules::ChooseNominal(int index)
{
    if (!TendonInRange(index, view_.Nominals.size()))
        return;
    view_.NominalIndex = index;
    // The choice is recorded either way, but the values appear only once the specification is
    // settled.
    if (!view_.SpecEnabled || view_.SpecIndex != -1)
        ShowValuesOf(index);
}

std::optional<std::string> TendonSelectRules::Reply() const
{
    if (view_.NominalIndex == -1)
        return std::nullopt;
    // Needs no range check: NominalIndex is set only to an index found in the list, and each place
    // that clears the list sets it back to -1.
    const TendonNominalEntry& nominal = view_.Nominals[static_cast<std::size_t>(view_.NominalIndex)];
    if (nominal.Name.empty())
        return std::nullopt;
    auto textOf = [](const std::vector<quantity::CatalogPick>& list, int index) {
        return TendonInRange(index, list.size()) ? list[static_cast<std::size_t>(index)].Text : std::string();
    };
    const std::string sep(kTendonReplySeparator);
    const std::string spec = view_.SpecEnabled ? textOf(view_.Specs, view_.SpecIndex) : std::string();
    // Four chosen texts and the five values of the tail, always in the same positions. A disabled
    // specification is sent as an empty field, not left out.
    return textOf(view_.Steels, view_.SteelIndex) + sep + textOf(view_.Methods, view_.MethodIndex) + sep + spec + sep +
           nominal.Name + sep + nominal.ReplyTail;
}

} // namespace tarvek::cadlink

/*
 * Holds the rates of one file while they are edited, and converts between typed text and the
 * numbers in the record. Opening reads the file into record_ and copies the sections named by the
 * description into working_, which entries then change. Saving starts from record_, lays working_
 * over it, spreads edited values to their further places, and replaces record_ and history_ after
 * the file is written. Places are path texts from the description, resolved at each use. Values
 * show as empty text until a file is loaded.
 */
#include "estimate/engine/editors/RateEditorModel.h"

#include "common/MessageSink.h"
#include "common/VbError.h"
#include "common/vb.h"
#include "estimate/engine/BugaFile.h"
#include "estimate/engine/BugaLayout.h"
#include "estimate/engine/BugaSectionCopies.h"
#include "estimate/engine/CostFileCommon.h"
#include "estimate/engine/RateInput.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/basMath.h"
#include "estimate/engine/editors/BugaPathWalk.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>
#include <variant>

namespace tarvek::estimate {

namespace {

// Marks an empty entry in the record. It is recognised by exact comparison, so the same float must
// be stored wherever a value is cleared.
constexpr float kNoValue = -9.0E+10f;

// Copies the listed sections and leaves the rest of dst as it was. write depends on this: sections
// the editor does not handle keep what the file held. Frame rates are copied from record to
// record, since they are not passed as one member.
void CopySections(typBUGA_DATA& dst, const typBUGA_DATA& src, const std::vector<RateSection>& sections)
{
    for (RateSection s : sections) {
        switch (s) {
        case RateSection::AncA1:
            CopyBugaA1Data(dst.AncA1, src.AncA1);
            break;
        case RateSection::AncA3:
            CopyBugaA3Data(dst.AncA3, src.AncA3);
            break;
        case RateSection::AncA5:
            CopyBugaA5Data(dst.AncA5, src.AncA5);
            break;
        case RateSection::AncRSI:
            CopyBugaRSIData(dst.AncRSI, src.AncRSI);
            break;
        case RateSection::Iji:
            CopyBugaIjiData(dst.Iji, src.Iji);
            break;
        case RateSection::FrameRates:
            CopyFrameRates(dst, src);
            break;
        }
    }
}

void Show(MessageSink& messages, std::string text, MessageIcon icon)
{
    Message box;
    box.text = std::move(text);
    box.icon = icon;
    messages.show(box);
}

// The rate table a path "<table>.Buga[row][col]" lies in.
using TablePtr = std::variant<std::monostate, typBUGA_TABLE*, typBUGA_KUMITATE*>;

// Makes [row][col] exist. The maxima are the last valid indexes, so one more entry than that is
// allocated. With maxima 3 and 4, asking for row 5, column 2 gives six lines of five entries, and
// the maxima become 5 and 4.
template <class Table> void WidenTable(Table& table, int row, int col)
{
    const int rows = std::max<int>(table.intRowMax, row);
    const int cols = std::max<int>(table.intColMax, col);
    table.Buga.resize(static_cast<std::size_t>(rows + 1));
    // Old lines are resized along with new ones, so the table stays rectangular. Existing values
    // are kept; just the added entries get kNoValue.
    for (auto& line : table.Buga)
        line.resize(static_cast<std::size_t>(cols + 1), kNoValue);
    table.intRowMax = static_cast<std::int16_t>(rows);
    table.intColMax = static_cast<std::int16_t>(cols);
}

// Parses "[a][b]" at the start of `text`.
bool TwoIndexes(std::string_view text, int& a, int& b)
{
    // Reads one bracketed index and cuts it off the front of the text, so the second call sees
    // what follows. A missing bracket, an unreadable number or a negative index fails.
    auto one = [&](int& out) {
        if (text.empty() || text.front() != '[')
            return false;
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos)
            return false;
        const auto [end, ec] = std::from_chars(text.data() + 1, text.data() + close, out);
        text.remove_prefix(close + 1);
        return ec == std::errc() && out >= 0;
    };
    return one(a) && one(b);
}

} // namespace

namespace {

// The end of a path that names a rate table.
struct TableLeaf {
    using Result = TablePtr;
    // A path that ends in another type gives the empty alternative, so the caller has nothing to
    // widen.
    template <class T> static Result at(T& part)
    {
        if constexpr (std::is_same_v<T, typBUGA_TABLE> || std::is_same_v<T, typBUGA_KUMITATE>)
            return &part;
        else
            return {};
    }
};

// Widens the rate table a place "<table>.Buga[row][col]" lies in, so that
// the place exists; new entries are empty.
void WidenBugaTableFor(typBUGA_DATA& data, std::string_view place)
{
    // For "Iji.LiftOff.Buga[2][1]" the part before the match, "Iji.LiftOff", names the table.
    // Skipping the five characters of ".Buga" leaves "[2][1]" for TwoIndexes.
    const std::size_t at = place.rfind(".Buga[");
    if (at == std::string_view::npos)
        return;
    int row = 0;
    int col = 0;
    if (!TwoIndexes(place.substr(at + 5), row, col))
        return;
    const TablePtr found = buga_path::PathWalk<TableLeaf>::members(data, place.substr(0, at));
    std::visit(
        [&](auto& table) {
            // The visitor must compile for the empty alternative too, and does nothing there.
            if constexpr (std::is_pointer_v<std::decay_t<decltype(table)>>)
                WidenTable(*table, row, col);
        },
        found);
}

} // namespace

RateEditorModel::RateEditorModel(RodoState& state, const RateEditorDescription& description)
    : state_(state), description_(description), viewOnly_(false)
{
    // Each choice of the description gets its entry here. choose changes existing entries only, so
    // an unknown name is never added.
    for (const RateChoice& c : description_.choices)
        choices_[c.name] = 0;
}

// Loads a file and reports how that went. The name, the edit marks and the choices are reset
// before reading, so pending edits are dropped even when the file cannot be read; switchTo offers
// the save beforehand.
RateFileState RateEditorModel::open(std::string_view fileName, MessageSink& messages)
{
    fileName_ = std::string(fileName);
    editedRefs_.clear();
    editedOther_.clear();
    for (auto& [name, index] : choices_)
        index = 0;
    // Read into local objects first, so a failed read leaves record_ and history_ as they were and
    // empties just working_.
    typBUGA_DATA record;
    BugaHistoryList history;
    int result = 1;
    try {
        result = ReadBugaFile(state_.DirOrov(), fileName, record, history);
    } catch (const VbError&) {
        result = 1; // a damaged file is not loaded either
    }
    if (result == 1) {
        fileState_ = RateFileState::NotLoaded;
        working_ = typBUGA_DATA{};
        Show(messages,
             "歩掛ファイル「" + fileName_ + "」を開けませんでした。" + "\r" + "ファイルがないか、壊れています。",
             MessageIcon::Exclamation);
        return fileState_;
    }
    if (result == -1) {
        fileState_ = RateFileState::OtherSignature;
        working_ = typBUGA_DATA{};
        Show(messages, fileName_ + " 無効なファイル", MessageIcon::Exclamation);
        return fileState_;
    }
    record_ = std::move(record);
    history_ = std::move(history);
    // Takes record_ and not the local record, whose contents have just been moved away.
    load(record_);
    fileState_ = RateFileState::Loaded;
    return fileState_;
}

// Starts from a fresh record, so nothing from the previous file remains. Sections outside the
// description hold default values and not those of the file.
void RateEditorModel::load(const typBUGA_DATA& record)
{
    working_ = typBUGA_DATA{};
    CopySections(working_, record, description_.sections);
}

std::string RateEditorModel::historyText() const
{
    switch (fileState_) {
    case RateFileState::Loaded:
        return GetLastSaveHistory(history_);
    case RateFileState::OtherSignature:
        return "無効なファイル";
    case RateFileState::NotLoaded:
        break;
    }
    return {};
}

// Returns false when the editor stays on the present file, either by Cancel or because the save
// failed. True means the switch was made, not that the new file could be read; fileState_ tells
// that.
bool RateEditorModel::switchTo(std::string_view fileName, RateSwitchAnswer answer, MessageSink& messages,
                               std::string_view date)
{
    // When no question is due, the answer passed in is ignored, so even Cancel does not hold up
    // the switch.
    if (!asksBeforeSwitch())
        answer = RateSwitchAnswer::NotAsked;
    if (answer == RateSwitchAnswer::Cancel)
        return false;
    if (answer == RateSwitchAnswer::Yes && save(messages, date) != 0)
        return false;
    open(fileName, messages);
    return true;
}

std::uint8_t RateEditorModel::save(MessageSink& messages, std::string_view date)
{
    return write(fileName_, messages, date);
}

// The new name is taken over after a successful write, so a failed attempt leaves later saves
// going to the old file.
std::uint8_t RateEditorModel::saveAs(std::string_view fileName, MessageSink& messages, std::string_view date)
{
    const std::uint8_t result = write(fileName, messages, date);
    if (result == 0)
        fileName_ = std::string(fileName);
    return result;
}

// Builds the output record, writes it and returns 0 on success. Until then the members are left
// alone, so after a failure the user still has the edits and can try again.
std::uint8_t RateEditorModel::write(std::string_view fileName, MessageSink& messages, std::string_view date)
{
    if (!canSave())
        return 1;
    typBUGA_DATA out;
    // The whole record comes first and the edited sections go on top; in the opposite order the
    // edits would be overwritten by the values last read.
    CopyBugaPart(out, record_);
    CopySections(out, working_, description_.sections);
    // Just edited places are spread. A place with a fan-out from 1 to 33 shows one value for all
    // of them, and without an edit their differing stored values must not be evened out.
    for (const auto& [place, fanOut] : editedRefs_) {
        const std::optional<float> value = ReadBugaNumber(working_, place);
        if (!value)
            continue;
        for (const RateFanOut& f : fanOut) {
            // Widening for the last index also makes room for the lower ones, so it is done once,
            // before the loop writes to them.
            if (f.widen)
                WidenBugaTableFor(out, BugaPathAt(f.pattern, f.last));
            for (int i = f.first; i <= f.last; ++i)
                WriteBugaNumber(out, BugaPathAt(f.pattern, i), *value);
        }
    }
    // Works on a copy of the history, which replaces history_ after success; a failed write leaves
    // the history as read.
    BugaHistoryList history = history_;
    std::uint8_t result = 1;
    try {
        result = WriteBugaFile(state_.DirOrov(), fileName, description_.source, out, history, messages, date);
    } catch (const VbError& e) {
        Show(messages, e.what(), MessageIcon::Exclamation);
        return 1;
    }
    if (result != 0)
        return result;
    record_ = std::move(out);
    history_ = std::move(history);
    // The working copy takes what was spread, so it shows what the file holds.
    CopySections(working_, record_, description_.sections);
    // The edit marks go once the file holds the values. Clearing them earlier would make a
    // repeated save skip the fan-out.
    editedRefs_.clear();
    editedOther_.clear();
    // The estimate reads its rates afresh.
    state_.BugaData.AncA1.Sakukou.intMax = 0;
    return 0;
}

// Fills in the current choice: with index 2 and an offset of 1, "{choice}" becomes "3". The 8 is
// the length of that placeholder. An unknown choice counts as index 0 with no offset.
std::string RateEditorModel::placeOf(const RateGrid& grid, const RateCell& cell) const
{
    std::string place = cell.ref;
    const std::size_t at = place.find("{choice}");
    if (at == std::string::npos)
        return place;
    const RateChoice* choice = description_.choiceNamed(grid.choice);
    const auto it = choices_.find(grid.choice);
    const int index = (it == choices_.end() ? 0 : it->second) + (choice ? choice->offset : 0);
    place.replace(at, 8, std::to_string(index));
    return place;
}

// Returns a pointer into the description, or null. The owner is set as soon as the grid is found,
// even when it has no such cell, so callers test the returned cell.
const RateCell* RateEditorModel::findCell(std::string_view grid, int row, int col, const RateGrid** owner) const
{
    const RateGrid* g = description_.grid(grid);
    if (!g)
        return nullptr;
    if (owner)
        *owner = g;
    for (const RateCell& c : g->cells)
        if (c.row == row && c.col == col)
            return &c;
    return nullptr;
}

std::string RateEditorModel::showValue(std::string_view place, RateDisplay display, std::string_view format,
                                       int integerDigits, int decimals) const
{
    if (fileState_ != RateFileState::Loaded)
        return {};
    if (display == RateDisplay::Text) {
        // The resolver takes a record it may change, hence the cast; the text is just read through
        // the pointer.
        const BugaValuePtr at = ResolveBugaPath(const_cast<typBUGA_DATA&>(working_), place);
        if (const auto* s = std::get_if<std::string*>(&at))
            return **s;
        return {};
    }
    // A place that does not resolve and an empty entry look the same to the user: both show no
    // text.
    const std::optional<float> value = ReadBugaNumber(working_, place);
    if (!value || *value == kNoValue)
        return {};
    switch (display) {
    // Halves go up: 2.5 shows as 3.
    case RateDisplay::WholeNumber:
        return SglToStr(std::floor(*value + 0.5f));
    case RateDisplay::Aligned:
        return FormatAlignedNumber(*value, format, integerDigits, decimals);
    default:
        return SglToStr(*value);
    }
}

std::string RateEditorModel::cellText(std::string_view grid, int row, int col) const
{
    const RateGrid* g = nullptr;
    const RateCell* cell = findCell(grid, row, col, &g);
    if (!cell)
        return {};
    std::string place = placeOf(*g, *cell);
    // The fallback serves display alone. enterCell goes to the cell's own place, so typing does
    // not change the fallback value.
    if (!BugaPathResolves(working_, place) && !cell->fallback.empty())
        place = cell->fallback;
    if (cell->display == RateDisplay::BaseChoice) {
        const std::optional<float> basis =
            fileState_ == RateFileState::Loaded ? ReadBugaNumber(working_, place) : std::nullopt;
        // The stored basis counts from 1 and the names from 0, so 3 shows the third name. A value
        // outside 1 to 7 shows as empty and stays in the record.
        if (!basis || *basis < 1 || *basis > 7)
            return {};
        return RateBaseNames()[static_cast<std::size_t>(*basis) - 1];
    }
    return showValue(place, cell->display, {}, 1, cell->range.decimals);
}

// A cell whose place is missing may still be edited if one of its fan-outs can widen the table,
// because storeEntry creates the place before writing.
bool RateEditorModel::cellEditable(std::string_view grid, int row, int col) const
{
    const RateGrid* g = nullptr;
    const RateCell* cell = findCell(grid, row, col, &g);
    if (!cell || cell->locked || !canSave())
        return false;
    if (BugaPathResolves(working_, placeOf(*g, *cell)))
        return true;
    for (const RateFanOut& f : cell->fanOut)
        if (f.widen)
            return true;
    return false;
}

// Builds the name that input messages use for a cell, from the headings that cover it.
std::string RateEditorModel::cellItemName(std::string_view grid, int row, int col) const
{
    const RateGrid* g = description_.grid(grid);
    if (!g)
        return {};
    std::string name;
    // Joins the lines of a heading and puts one space between headings: "400kN\n(40tf)\n未満" is
    // added as "400kN(40tf)未満". Empty headings add nothing.
    auto add = [&](const std::string& text) {
        std::string line;
        for (char ch : text)
            if (ch != '\n')
                line += ch;
        if (line.empty())
            return;
        if (!name.empty())
            name += ' ';
        name += line;
    };
    // Row headings left to right, then column headings top to bottom.
    for (int c = 1 - g->headerCols; c <= 0; ++c)
        for (const RateGridText& t : g->texts)
            if (t.col == c && t.row >= 1 && row >= t.row && row < t.row + t.rowSpan)
                add(t.text);
    // Heading rows end at 0, so with two of them r runs over -1 and 0. A heading at column 1
    // spanning four columns is found for columns 1 to 4.
    for (int r = 1 - g->headerRows; r <= 0; ++r)
        for (const RateGridText& t : g->texts)
            if (t.row == r && t.col >= 1 && col >= t.col && col < t.col + t.colSpan)
                add(t.text);
    return name;
}

namespace {

// Gives "0.00" for two decimals and "0" for none.
std::string FormatOfDecimals(int decimals)
{
    std::string format = "0";
    if (decimals > 0)
        format += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return format;
}

// Halves go up, and the work is done in double before returning to float: 2.25 with one decimal
// becomes 22.5, then 23, then 2.3.
float RoundTo(float value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return static_cast<float>(std::floor(static_cast<double>(value) * scale + 0.5) / scale);
}

} // namespace

// The common end of cell, place and ranged box entries: trim, check, round, make room, write, and
// mark the place as edited. The returned text is what the control should show afterwards.
RateEntry RateEditorModel::storeEntry(const std::string& place, std::string_view text, const RateRange& range,
                                      const std::string& itemName, RateDisplay display, std::string_view format,
                                      int integerDigits, const std::vector<RateFanOut>& fanOut)
{
    RateEntry entry;
    std::string trimmed(text);
    while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\t'))
        trimmed.pop_back();
    while (!trimmed.empty() && (trimmed.front() == ' ' || trimmed.front() == '\t'))
        trimmed.erase(trimmed.begin());
    // Empty text skips the range check and clears the entry, even where the minimum is above 0.
    float value = kNoValue;
    if (!trimmed.empty()) {
        // Checked before anything is changed, so a refused entry leaves the record and the edit
        // marks alone, and the control gets the old value back.
        const RateInputCheck check =
            CheckInputRange(itemName, trimmed, range.minimum, range.maximum, FormatOfDecimals(range.decimals));
        if (check.result != 0) {
            entry.accepted = false;
            entry.message = check.message;
            entry.shown = showValue(place, display, format, integerDigits, range.decimals);
            return entry;
        }
        value = RoundTo(TextToSingle(trimmed), range.decimals);
    }
    // Tables are widened before the write, since a path to an entry that does not exist yet cannot
    // be written.
    for (const RateFanOut& f : fanOut)
        if (f.widen)
            WidenBugaTableFor(working_, BugaPathAt(f.pattern, f.last));
    if (!BugaPathResolves(working_, place))
        WidenBugaTableFor(working_, place);
    if (!WriteBugaNumber(working_, place, value)) {
        entry.accepted = false;
        return entry;
    }
    // Just the fan-out is kept, not the value; write reads the value from working_ when saving.
    // Editing the same place again replaces the entry, so the latest value is the one spread.
    editedRefs_[place] = fanOut;
    entry.shown = showValue(place, display, format, integerDigits, range.decimals);
    return entry;
}

// Entry into a grid cell. A cell that cannot be edited is refused without a message, and its
// present text is returned to be shown again.
RateEntry RateEditorModel::enterCell(std::string_view grid, int row, int col, std::string_view text)
{
    const RateGrid* g = nullptr;
    const RateCell* cell = findCell(grid, row, col, &g);
    if (!cell || !cellEditable(grid, row, col))
        return RateEntry{false, {}, cellText(grid, row, col)};
    if (cell->display == RateDisplay::BaseChoice) {
        // A basis no entry shows stays as read until another is chosen.
        if (text == cellText(grid, row, col))
            return RateEntry{true, {}, std::string(text)};
        const auto& names = RateBaseNames();
        const auto it = std::find(names.begin(), names.end(), text);
        // The third name is stored as 3; text that matches no name is stored as 0, which shows as
        // no choice.
        const float basis = it == names.end() ? 0.0f : static_cast<float>(it - names.begin() + 1);
        const std::string place = placeOf(*g, *cell);
        if (!WriteBugaNumber(working_, place, basis))
            return RateEntry{false, {}, cellText(grid, row, col)};
        // Kept apart from editedRefs_ because a basis has no fan-out to spread on saving.
        editedOther_.insert(place);
        return RateEntry{true, {}, cellText(grid, row, col)};
    }
    return storeEntry(placeOf(*g, *cell), text, cell->range, cellItemName(grid, row, col), cell->display, {}, 1,
                      cell->fanOut);
}

// Entry into a place given by its path instead of a cell. The place must already exist, as no
// table is widened for it, and the value is not spread.
RateEntry RateEditorModel::enterPlace(std::string_view place, std::string_view text, const RateRange& range,
                                      const std::string& itemName)
{
    if (!canSave() || !BugaPathResolves(working_, place))
        return RateEntry{false, {}, showValue(place, RateDisplay::Plain, {}, 1, range.decimals)};
    return storeEntry(std::string(place), text, range, itemName, RateDisplay::Plain, {}, 1, {});
}

std::string RateEditorModel::boxText(std::string_view box) const
{
    const RateBox* b = description_.box(box);
    if (!b || b->kind != RateBoxKind::Number)
        return {};
    // A check's number of decimals goes before that of the range, the same order of preference as
    // in enterBox, so a value looks the same before and after an entry.
    const int decimals = b->check ? b->check->decimalDigits : b->range.decimals;
    const std::string format = !b->format.empty() ? b->format : FormatOfDecimals(decimals);
    return showValue(b->ref, b->display, format, b->integerDigits, decimals);
}

// Entry into a number box, by one of two routes. A box with neither a check nor the Ranged setting
// goes to enterFreeBox; the others are tested against limits and end in storeEntry. With a check,
// its limits and item name replace those of the box.
RateEntry RateEditorModel::enterBox(std::string_view box, std::string_view text)
{
    const RateBox* b = description_.box(box);
    if (!b || b->kind != RateBoxKind::Number || !canSave())
        return RateEntry{false, {}, boxText(box)};
    if (!b->check && b->leave != RateBoxLeave::Ranged)
        return enterFreeBox(*b, text);
    RateRange range = b->range;
    std::string itemName = b->itemName;
    if (b->check) {
        range = RateRange{b->check->minimum, b->check->maximum, b->check->decimalDigits};
        itemName = b->check->itemName;
        if (!b->check->itemFrom.empty()) {
            // The item is named after the base currently chosen in another box, so the name in the
            // message follows that choice.
            const int index = baseIndex(b->check->itemFrom);
            // A rate whose base is not chosen yet is still named in its
            // messages: "に範囲外の数値…" alone told the user nothing.
            itemName = index >= 0 && index < static_cast<int>(RateBaseNames().size())
                           ? RateBaseNames()[static_cast<std::size_t>(index)]
                           : std::string(kUnnamedRateItem);
        }
        // A checked box refuses an empty entry as the old check did.
        std::string trimmed(text);
        while (!trimmed.empty() && trimmed.back() == ' ')
            trimmed.pop_back();
        if (trimmed.empty()) {
            const RateInputCheck check = CheckInputRange(itemName, "", range.minimum, range.maximum, b->check->format);
            return RateEntry{false, check.message, boxText(box)};
        }
        // Tested here with the check's own format. storeEntry tests the text again, with a format
        // made from the decimals.
        const RateInputCheck check = CheckInputRange(itemName, trimmed, range.minimum, range.maximum, b->check->format);
        if (check.result != 0)
            return RateEntry{false, check.message, boxText(box)};
    }
    const std::string format = !b->format.empty() ? b->format : FormatOfDecimals(range.decimals);
    return storeEntry(b->ref, text, range, itemName, b->display, format, b->integerDigits, b->fanOut);
}

// Stores a number without a range check. Empty text, or text that is not a number, is stored as
// kNoValue, and the entry still counts as accepted.
RateEntry RateEditorModel::enterFreeBox(const RateBox& b, std::string_view text)
{
    const std::string shown = b.leave == RateBoxLeave::Reformatted
                                  ? FormatAlignedNumber(text, b.format, b.integerDigits, b.range.decimals)
                                  : std::string(text);
    std::string number = shown;
    while (!number.empty() && number.back() == ' ')
        number.pop_back();
    float value = kNoValue;
    if (!number.empty() && vb::IsNumeric(number)) {
        // The box has no range, but the record keeps a Single: a number
        // beyond one would stop the save and every estimate that reads it.
        const double entered = vb::CDbl(number);
        // Written as a negated comparison so that a value that is not a number is refused as well.
        if (!(std::fabs(entered) <= static_cast<double>(std::numeric_limits<float>::max())))
            return RateEntry{false, b.itemName + "の数値が大きすぎます。\r入力しなおしてください。", boxText(b.name)};
        value = static_cast<float>(entered);
    }
    if (!WriteBugaNumber(working_, b.ref, value))
        return RateEntry{false, {}, boxText(b.name)};
    editedRefs_[b.ref] = b.fanOut;
    return RateEntry{true, {}, shown};
}

// Gives the list position of the chosen base, one less than the stored basis, or -1 when there is
// none to show.
int RateEditorModel::baseIndex(std::string_view box) const
{
    const RateBox* b = description_.box(box);
    if (!b || b->kind != RateBoxKind::BaseChoice || fileState_ != RateFileState::Loaded)
        return -1;
    const std::optional<float> basis = ReadBugaNumber(working_, b->ref);
    if (!basis || *basis < 1 || *basis > 7)
        return -1; // no choice; the basis is kept as read
    return static_cast<int>(*basis) - 1;
}

void RateEditorModel::chooseBase(std::string_view box, int index)
{
    const RateBox* b = description_.box(box);
    if (!b || b->kind != RateBoxKind::BaseChoice || !canSave())
        return;
    // Protects a stored basis the list cannot show. A basis of 9 gives index -1; if the control
    // reports -1 back, the record keeps 9 instead of being set to 0.
    if (index == baseIndex(box))
        return;
    // Position 2 is stored as 3, and a negative position as 0 for no base.
    if (WriteBugaNumber(working_, b->ref, index < 0 ? 0.0f : static_cast<float>(index + 1)))
        editedOther_.insert(b->ref);
}

int RateEditorModel::choiceIndex(std::string_view choice) const
{
    const auto it = choices_.find(choice);
    return it == choices_.end() ? -1 : it->second;
}

// Changes which place the "{choice}" cells point to. No rate is altered and no edit is marked, so
// values already entered under the previous choice stay in working_. An unknown name is ignored.
void RateEditorModel::choose(std::string_view choice, int index)
{
    const auto it = choices_.find(choice);
    if (it != choices_.end())
        it->second = index;
}

} // namespace tarvek::estimate

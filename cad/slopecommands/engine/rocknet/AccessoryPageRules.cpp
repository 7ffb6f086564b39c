#include "cad/slopecommands/engine/rocknet/AccessoryPageRules.h"

#include "cad/slopecommands/engine/rocknet/CCom130Setting.h"
#include "cad/slopecommands/engine/rocknet/RocknetParts.h"

#include <algorithm>
#include <cmath>

namespace tarvek::cad::slope {

namespace {

constexpr std::array<double, 3> kAccessoryPageAngles = {0.0, 4.712388981, 1.570796327};
constexpr std::array<double, 3> kAccessoryPageFactors = {1.5, 1.0, 0.5};

int accessoryPageFit(int index, std::size_t size)
{
    return index >= 0 && static_cast<std::size_t>(index) < size ? index : -1;
}

} // namespace

double AccessoryDirectionAngle(int selection)
{
    return kAccessoryPageAngles[static_cast<std::size_t>(accessoryPageFit(selection, 3) < 0 ? 0 : selection)];
}

double AccessorySizeFactor(int selection)
{
    return kAccessoryPageFactors[static_cast<std::size_t>(accessoryPageFit(selection, 3) < 0 ? 0 : selection)];
}

std::vector<std::string> AccessorySpecEntries(const RocknetLibrary& library, int kind)
{
    std::vector<std::string> entries;
    if (kind < 0 || kind >= kRocknetPartKinds)
        return entries;
    for (const std::string& name : library.partsName[static_cast<std::size_t>(kind)]) {
        // The lists are sorted by kind already; a name of another kind (the
        // lists set by hand) is no entry of this one.
        const int type = GetPartsTypeFromName(name);
        const bool counts = type == kind || (type == kRocknetPartClipMain && (kind == 1 || kind == 2)) ||
                            (type == kRocknetPartGripMain && kind == kRocknetPartGripSub);
        if (!counts)
            continue;
        std::string field = SeparatePartsName(name, 1);
        entries.push_back(field.empty() ? std::string("-") : std::move(field));
    }
    return entries;
}

RocknetAccessoryMemory& AccessoryMemoryOf(RocknetLibrary& library)
{
    if (!library.accessoryMemory)
        library.accessoryMemory = std::make_shared<RocknetAccessoryMemory>();
    return *library.accessoryMemory;
}

AccessoryPageSession::AccessoryPageSession(RocknetLibrary& library, int mode) : library_(library), mode_(0)
{
    SetMode(mode);
}

int AccessoryPageSession::GetPatternNo() const noexcept
{
    return pattern_ >= 0 && pattern_ < kRocknetPatternCount ? pattern_ : -1;
}

RocknetTables& AccessoryPageSession::Tables() noexcept
{
    return tables_ ? *tables_ : library_.tables;
}

void AccessoryPageSession::Load()
{
    QueryPartsName(library_);
    const RocknetAccessoryMemory& memory = AccessoryMemoryOf(library_);
    if (mode_ == kAccessoryPagePlacementMode)
        kind_ = Valid(memory.kind) ? memory.kind : 0;
    const int p = GetPatternNo();
    for (int k = 0; k < kRocknetPartKinds; ++k) {
        const auto ku = static_cast<std::size_t>(k);
        specs_[ku] = AccessorySpecEntries(library_, k);
        AccessoryPageRow row;
        if (mode_ == kAccessoryPagePlacementMode) {
            row.spec = accessoryPageFit(memory.spec[ku], specs_[ku].size());
            row.direction = accessoryPageFit(memory.direction[ku], 3);
            row.size = accessoryPageFit(memory.size[ku], 3);
        } else if (p >= 0) {
            const RocknetTables& t = Tables();
            const auto pu = static_cast<std::size_t>(p);
            row.on = t.buhinOn[pu][ku] == 1 ? 1 : 0;
            row.spec = accessoryPageFit(t.kikakuId2[pu][ku], specs_[ku].size());
            row.size = accessoryPageFit(t.buhinSize[pu][ku], 3);
        }
        rows_[ku] = row;
    }
}

void AccessoryPageSession::Save()
{
    if (mode_ == kAccessoryPagePlacementMode) {
        RocknetAccessoryMemory& memory = AccessoryMemoryOf(library_);
        memory.kind = kind_;
        for (std::size_t k = 0; k < rows_.size(); ++k) {
            if (rows_[k].spec >= 0)
                memory.spec[k] = rows_[k].spec;
            if (rows_[k].direction >= 0)
                memory.direction[k] = rows_[k].direction;
            if (rows_[k].size >= 0)
                memory.size[k] = rows_[k].size;
        }
        return;
    }
    const int p = GetPatternNo();
    if (p < 0)
        return;
    RocknetTables& t = Tables();
    const auto pu = static_cast<std::size_t>(p);
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        t.buhinOn[pu][k] = rows_[k].on == 1 ? 1 : 0;
        if (rows_[k].spec >= 0)
            t.kikakuId2[pu][k] = rows_[k].spec;
        if (rows_[k].size >= 0)
            t.buhinSize[pu][k] = rows_[k].size;
    }
}

const std::vector<std::string>& AccessoryPageSession::SpecEntries(int kind) const
{
    static const std::vector<std::string> none;
    return Valid(kind) ? specs_[static_cast<std::size_t>(kind)] : none;
}

const AccessoryPageRow& AccessoryPageSession::Row(int kind) const
{
    static const AccessoryPageRow none;
    return Valid(kind) ? rows_[static_cast<std::size_t>(kind)] : none;
}

bool AccessoryPageSession::ChooseKind(int kind)
{
    if (!Valid(kind) || kind == kind_)
        return false;
    kind_ = kind;
    return true;
}

bool AccessoryPageSession::SetOn(int kind, int on)
{
    if (!Valid(kind))
        return false;
    const int value = on != 0 ? 1 : 0;
    int& cell = rows_[static_cast<std::size_t>(kind)].on;
    if (cell == value)
        return false;
    cell = value;
    return true;
}

bool AccessoryPageSession::SelectSpec(int kind, int index)
{
    if (!Valid(kind) || accessoryPageFit(index, specs_[static_cast<std::size_t>(kind)].size()) < 0)
        return false;
    int& cell = rows_[static_cast<std::size_t>(kind)].spec;
    if (cell == index)
        return false;
    cell = index;
    return true;
}

bool AccessoryPageSession::SelectDirection(int kind, int index)
{
    if (!Valid(kind) || accessoryPageFit(index, 3) < 0)
        return false;
    int& cell = rows_[static_cast<std::size_t>(kind)].direction;
    if (cell == index)
        return false;
    cell = index;
    return true;
}

bool AccessoryPageSession::SelectSize(int kind, int index)
{
    if (!Valid(kind) || accessoryPageFit(index, 3) < 0)
        return false;
    int& cell = rows_[static_cast<std::size_t>(kind)].size;
    if (cell == index)
        return false;
    cell = index;
    return true;
}

bool AccessoryPageSession::ListsEnabled(int kind) const
{
    if (!Valid(kind))
        return false;
    return mode_ == kAccessoryPageSettingsMode || kind == kind_;
}

int AccessoryPageSession::SpecIndex() const
{
    return rows_[static_cast<std::size_t>(kind_)].spec;
}

std::string AccessoryPageSession::SpecName() const
{
    const int index = SpecIndex();
    const std::vector<std::string>& entries = specs_[static_cast<std::size_t>(kind_)];
    return accessoryPageFit(index, entries.size()) < 0 ? std::string() : entries[static_cast<std::size_t>(index)];
}

double AccessoryPageSession::Angle() const
{
    return AccessoryDirectionAngle(rows_[static_cast<std::size_t>(kind_)].direction);
}

double AccessoryPageSession::SizeFactor() const
{
    return AccessorySizeFactor(rows_[static_cast<std::size_t>(kind_)].size);
}

// --- the rope page ----------------------------------------------------------------

void RopePageSession::Load()
{
    const RocknetAccessoryMemory& memory = AccessoryMemoryOf(library_);
    choice_.kind = memory.ropeKind >= 0 && memory.ropeKind < kCom131RopeKinds ? memory.ropeKind : 0;
    lengths_ = memory.ropeLength;
    specs_ = memory.ropeSpec;
    choice_.origin = memory.ropeOrigin;
}

void RopePageSession::Save()
{
    RocknetAccessoryMemory& memory = AccessoryMemoryOf(library_);
    memory.ropeKind = choice_.kind;
    memory.ropeLength = lengths_;
    memory.ropeSpec = specs_;
    memory.ropeOrigin = choice_.origin;
}

double RopePageSession::Length(int kind) const
{
    return kind >= 0 && kind < kCom131RopeKinds ? lengths_[static_cast<std::size_t>(kind)] : 0.0;
}

int RopePageSession::Spec(int kind) const
{
    return kind >= 0 && kind < kCom131RopeKinds ? specs_[static_cast<std::size_t>(kind)] : -1;
}

bool RopePageSession::ChooseKind(int kind)
{
    if (kind < 0 || kind >= kCom131RopeKinds || kind == choice_.kind)
        return false;
    choice_.kind = kind;
    return true;
}

bool RopePageSession::SetLength(int kind, double metres)
{
    if (kind < 0 || kind >= kCom131RopeKinds || !std::isfinite(metres))
        return false;
    double& cell = lengths_[static_cast<std::size_t>(kind)];
    if (cell == metres)
        return false;
    cell = metres;
    return true;
}

bool RopePageSession::SelectSpec(int kind, int index)
{
    if (kind < 0 || kind >= kCom131RopeKinds || index < 0 || index >= static_cast<int>(kRopeKikaku.size()))
        return false;
    int& cell = specs_[static_cast<std::size_t>(kind)];
    if (cell == index)
        return false;
    cell = index;
    return true;
}

bool RopePageSession::SetOrigin(double metres)
{
    if (!std::isfinite(metres) || metres == choice_.origin)
        return false;
    choice_.origin = metres;
    return true;
}

Com131RopeChoice RopePageSession::Choice() const
{
    Com131RopeChoice c = choice_;
    c.length = Length(c.kind);
    c.spec = Spec(c.kind);
    return c;
}

} // namespace tarvek::cad::slope

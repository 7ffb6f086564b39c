/*
 * Turns textual record paths into typed pointers and reads or writes numbers through them, so that
 * an editor description can name its values as strings. Reading, writing and the existence test
 * share one resolver, so they agree on which paths exist. The rest looks up parts of a description
 * by name and holds the shared name lists, whose order is tied to stored codes.
 */
#include "estimate/engine/editors/RateEditorDescription.h"

#include "estimate/engine/BugaLayout.h"
#include "estimate/engine/editors/BugaPathWalk.h"

#include <cmath>
#include <type_traits>

namespace tarvek::estimate {

namespace {

struct ScalarLeaf {
    using Result = BugaValuePtr;
    // The exact type decides at compile time: any part other than these four gives monostate, so a
    // path that stops at a structure or list counts as unresolved.
    template <class T> static Result at(T& part)
    {
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::uint8_t> ||
                      std::is_same_v<T, std::string>)
            return &part;
        else
            return {};
    }
};

} // namespace

BugaValuePtr ResolveBugaPath(typBUGA_DATA& data, std::string_view path)
{
    if (path.empty())
        return {};
    return buga_path::PathWalk<ScalarLeaf>::members(data, path);
}

bool BugaPathResolves(const typBUGA_DATA& data, std::string_view path)
{
    // The cast only satisfies the resolver's mutable parameter; the pointer is tested, not written
    // through.
    return !std::holds_alternative<std::monostate>(ResolveBugaPath(const_cast<typBUGA_DATA&>(data), path));
}

std::optional<float> ReadBugaNumber(const typBUGA_DATA& data, std::string_view path)
{
    const BugaValuePtr at = ResolveBugaPath(const_cast<typBUGA_DATA&>(data), path);
    if (const auto* f = std::get_if<float*>(&at))
        return **f;
    if (const auto* i = std::get_if<std::int16_t*>(&at))
        return static_cast<float>(**i);
    if (const auto* b = std::get_if<std::uint8_t*>(&at))
        return static_cast<float>(**b);
    return std::nullopt;
}

bool WriteBugaNumber(typBUGA_DATA& data, std::string_view path, float value)
{
    const BugaValuePtr at = ResolveBugaPath(data, path);
    if (auto* f = std::get_if<float*>(&at)) {
        **f = value;
        return true;
    }
    // lround takes halves away from zero, so 2.5 is stored as 3. A text place matches no branch
    // and ends in false.
    if (auto* i = std::get_if<std::int16_t*>(&at)) {
        **i = static_cast<std::int16_t>(std::lround(value));
        return true;
    }
    if (auto* b = std::get_if<std::uint8_t*>(&at)) {
        **b = static_cast<std::uint8_t>(std::lround(value));
        return true;
    }
    return false;
}

std::string BugaPathAt(std::string_view pattern, int index)
{
    std::string out;
    const std::string number = std::to_string(index);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // With index 7, "A[{}].B[{}]" becomes "A[7].B[7]". "{choice}" is copied unchanged, since
        // its "{" is not followed directly by "}".
        if (pattern.substr(i, 2) == "{}") {
            out += number;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// The first match wins, and the pointer goes into the vector, so adding or removing grids can
// invalidate it.
const RateGrid* RateEditorDescription::grid(std::string_view name) const
{
    for (const RateGrid& g : grids)
        if (g.name == name)
            return &g;
    return nullptr;
}

const RateBox* RateEditorDescription::box(std::string_view name) const
{
    for (const RateBox& b : boxes)
        if (b.name == name)
            return &b;
    return nullptr;
}

const RateChoice* RateEditorDescription::choiceNamed(std::string_view name) const
{
    for (const RateChoice& c : choices)
        if (c.name == name)
            return &c;
    return nullptr;
}

const std::vector<std::string>& RateBaseNames()
{
    static const std::vector<std::string> names{"労務費",        "機械運転費",        "材料費", "労務費+機械運転費",
                                                "労務費+材料費", "機械運転費+材料費", "全合計"};
    return names;
}

const std::vector<std::string>& RateDiameterNames()
{
    static const std::vector<std::string> names{"φ90", "φ115", "φ135", "φ146", "φ165", "φ999"};
    return names;
}

const std::vector<std::string>& RateSoilNames()
{
    // Code 2 is entry 0 and code 10 entry 8, so reordering would mislabel stored values.
    static const std::vector<std::string> names{"粘性土", "砂質土", "崩積土", "礫質土", "砂礫",
                                                "玉石",   "軟岩",   "中硬岩", "硬岩"};
    return names;
}

} // namespace tarvek::estimate

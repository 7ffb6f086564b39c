/*
 * Converts reaction-body records between stored layouts by field name, so that no pair of layouts
 * needs its own copying code. The public functions only pick a source and a target type;
 * LiftByName does the work. It lists the fields of a blank target with FieldsByName, then walks
 * the source and writes each value through the pointer filed under the same name. Nothing is kept
 * between calls, and a value that finds no place is dropped without a report.
 */
#include "reaction/engine/HanOldRecords.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace tarvek::reaction {

namespace {

using FieldRef = std::variant<std::int16_t*, float*, double*, std::string*, HanVariant*>;

// Every field of a record by name, each name's elements in stored order.
template <class Record> std::map<std::string, std::vector<FieldRef>> FieldsByName(Record& rec)
{
    std::map<std::string, std::vector<FieldRef>> fields;
    // Only the five pointer types of FieldRef fit here; a target field of any other type stops the
    // build.
    forEachField(rec, [&](const char* name, auto& field) { fields[name].push_back(FieldRef(&field)); });
    return fields;
}

template <class Newer, class Older> Newer LiftByName(const Older& old)
{
    Newer newer{};
    auto target = FieldsByName(newer);
    std::map<std::string, std::size_t> seen;
    forEachField(old, [&](const char* name, const auto& value) {
        // The count also rises for a value that is then skipped, so later elements keep their
        // place. In typHan2Inf the name IndexKouzai occurs twice: element 0 belongs to
        // SelectAncIndex, element 1 to AutoCalcAncIndex.
        const std::size_t element = seen[name]++;
        const auto it = target.find(name);
        if (it == target.end() || element >= it->second.size())
            return;
        using T = std::remove_cvref_t<decltype(value)>;
        // A field whose type differs between the two layouts finds no matching pointer and stays
        // blank; no conversion is tried.
        if (auto* const* slot = std::get_if<T*>(&it->second[element]))
            **slot = value;
    });
    return newer;
}

} // namespace

typOLD901HanInf LiftRecord(const typOLD803HanInf& old)
{
    return LiftByName<typOLD901HanInf>(old);
}
typOLD803HanInf LiftRecord(const typOLD702HanInf& old)
{
    return LiftByName<typOLD803HanInf>(old);
}
typOLD702HanInf LiftRecord(const typOLD603HanInf& old)
{
    return LiftByName<typOLD702HanInf>(old);
}
typOLD603HanInf LiftRecord(const typOLD401HanInf& old)
{
    return LiftByName<typOLD603HanInf>(old);
}
typOLD401HanInf LiftRecord(const typOLD303HanInf& old)
{
    return LiftByName<typOLD401HanInf>(old);
}
typOLD303HanInf LiftRecord(const typOLD2HanInf& old)
{
    return LiftByName<typOLD303HanInf>(old);
}
typOLD2HanInf LiftRecord(const typOLDHanInf& old)
{
    return LiftByName<typOLD2HanInf>(old);
}
typHanInf LiftRecord(const typOLD901HanInf& old)
{
    return LiftByName<typHanInf>(old);
}
typHan2Inf LiftRecord(const typOLD1401Han2Inf& old)
{
    return LiftByName<typHan2Inf>(old);
}
typOLD1401Han2Inf LiftRecord(const typOLD1304Han2Inf& old)
{
    return LiftByName<typOLD1401Han2Inf>(old);
}
typOLD1304Han2Inf LiftRecord(const typOLD1102Han2Inf& old)
{
    return LiftByName<typOLD1304Han2Inf>(old);
}

typHanInf CarryToCurrent(const typOLD401HanInf& old)
{
    return LiftByName<typHanInf>(old);
}
typHanInf CarryToCurrent(const typOLD603HanInf& old)
{
    return LiftByName<typHanInf>(old);
}
typHanInf CarryToCurrent(const typOLD702HanInf& old)
{
    return LiftByName<typHanInf>(old);
}
typHanInf CarryToCurrent(const typOLD803HanInf& old)
{
    return LiftByName<typHanInf>(old);
}
typHanInf CarryToCurrent(const typOLD901HanInf& old)
{
    return LiftByName<typHanInf>(old);
}

} // namespace tarvek::reaction

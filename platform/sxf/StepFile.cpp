/*
 * Looks up instances by binary search when the sparse pairs hold the numbers, and tallies them by
 * entity name in a full scan.
 */
#include "platform/sxf/StepFile.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tarvek::sxf {

const StepInstance* StepFile::findSparse(std::int64_t id) const
{
    // Place 0 sorts lowest, so with pairs (5,0) and (7,2), seeking {7,0} lands on (7,2).
    const auto it = std::lower_bound(sparse.begin(), sparse.end(), std::pair<std::int64_t, std::uint32_t>{id, 0});
    return it == sparse.end() || it->first != id ? nullptr : &instances[it->second];
}

void StepFile::missing(std::int64_t id)
{
    throw std::out_of_range("#" + std::to_string(id) + " is not in the file");
}

std::size_t StepFile::count(std::string_view entity) const
{
    std::size_t n = 0;
    for (const StepInstance& inst : instances) {
        for (const StepEntity& e : entities(inst)) {
            if (name(e) == entity) {
                ++n;
                // Counts instances, not entities: one match settles this instance.
                break;
            }
        }
    }
    return n;
}

} // namespace tarvek::sxf

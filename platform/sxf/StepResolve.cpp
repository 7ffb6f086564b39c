// The references of the instances read, resolved to their places.

#include "platform/sxf/StepParser.h"

namespace tarvek::sxf::step {

// Numbers to places, each number once; then every reference resolved.
void Parser::resolve()
{
    const std::vector<StepInstance>& list = file_.instances;
    auto twice = [&](const StepInstance& inst) {
        line_ = inst.line;
        fail("#" + std::to_string(inst.id) + " is defined twice");
    };
    // Writers number in steps (SXF's library by tens): the table is
    // kept by the numbers' step, not one slot a number. The largest
    // number and the step are found in one pass over the instances.
    std::int64_t maxId = 0;
    std::uint64_t step = 0;
    ExactDivisor divisor;
    for (const StepInstance& inst : list) {
        maxId = std::max(maxId, inst.id);
        std::uint64_t q = 0;
        if (step == 0 || !divisor.divide(static_cast<std::uint64_t>(inst.id), q)) {
            step = std::gcd(step, static_cast<std::uint64_t>(inst.id));
            divisor = ExactDivisor(step);
        }
    }
    step = std::max<std::uint64_t>(step, 1);
    divisor = ExactDivisor(step);
    if (static_cast<std::uint64_t>(maxId) / step <= list.size() * 16 + 1024) {
        file_.denseStep = divisor;
        file_.dense.assign(static_cast<std::size_t>(static_cast<std::uint64_t>(maxId) / step) + 1, kNone);
        for (std::size_t k = 0; k < list.size(); ++k) {
            std::uint64_t q = 0;
            divisor.divide(static_cast<std::uint64_t>(list[k].id), q);
            std::uint32_t& slot = file_.dense[static_cast<std::size_t>(q)];
            if (slot != kNone) {
                twice(list[k]);
            }
            slot = static_cast<std::uint32_t>(k);
        }
    } else {
        file_.sparse.reserve(list.size());
        for (std::size_t k = 0; k < list.size(); ++k) {
            file_.sparse.emplace_back(list[k].id, static_cast<std::uint32_t>(k));
        }
        std::sort(file_.sparse.begin(), file_.sparse.end());
        for (std::size_t k = 1; k < file_.sparse.size(); ++k) {
            if (file_.sparse[k].first == file_.sparse[k - 1].first) {
                twice(list[file_.sparse[k].second]);
            }
        }
    }
    // The references in the order of their values: those before one
    // found missing are resolved, their numbers given way to their
    // places. One pass over the values finds them: noting their places
    // as they were read would take fresh memory of its own.
    StepValue* const values = file_.values.data();
    const auto count = static_cast<std::uint32_t>(file_.values.size());
    for (std::uint32_t k = 0; k < count; ++k) {
        StepValue& v = values[k];
        if (v.kind != StepValue::Kind::Reference) {
            continue;
        }
        const StepInstance* target = file_.find(v.integer);
        if (target == nullptr) {
            // The first instance in file order that names a missing
            // one is the one the message names.
            for (const StepInstance& inst : list) {
                for (const StepEntity& e : file_.entities(inst)) {
                    check(inst, e.firstParam, e.paramCount, k);
                }
            }
            fail("#" + std::to_string(v.integer) + " is referred to but not defined");
        }
        resolved(v, *target);
    }
}

// A reference's number gives way to the place of the instance it
// names, so that a reader follows it without the table.
inline void Parser::resolved(StepValue& v, const StepInstance& target)
{
    v.integer = 0;
    v.first = static_cast<std::uint32_t>(file_.indexOf(target));
}

// Every reference among these values names an instance of the file;
// those among the values before `pending` are resolved already.
inline void Parser::check(const StepInstance& inst, std::uint32_t first, std::uint32_t count, std::uint32_t pending)
{
    for (std::uint32_t k = first; k < first + count; ++k) {
        StepValue& v = file_.values[k];
        if (v.kind == StepValue::Kind::Reference) {
            if (k < pending) {
                continue;
            }
            const StepInstance* target = file_.find(v.integer);
            if (target == nullptr) {
                line_ = inst.line;
                fail("#" + std::to_string(inst.id) + ": #" + std::to_string(v.integer) +
                     " is referred to but not defined");
            }
            resolved(v, *target);
        } else if (v.kind == StepValue::Kind::List || v.kind == StepValue::Kind::Typed) {
            check(inst, v.first, v.count, pending);
        }
    }
}

} // namespace tarvek::sxf::step

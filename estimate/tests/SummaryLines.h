#pragma once
// Cost lines placed by their four codes, for the summary and breakdown
// tables: each general group's start is recorded as the estimator base does.

#include "estimate/engine/clsAmountCol.h"

#include <memory>
#include <string>

namespace tarvek::estimate::summary_lines {

struct Codes {
    std::int16_t step, general, item, cls;
};

class SummaryLines {
public:
    explicit SummaryLines(std::int16_t steps) : col(std::make_shared<clsAmountCol>()) { col->RedimStartIndex(steps); }

    // A line with the codes, named, and its item count (closing count).
    std::shared_ptr<clsAmount> add(Codes codes, std::string name, std::int16_t itemNum = 0)
    {
        auto line = std::make_shared<clsAmount>();
        line->intStepCode = codes.step;
        line->intGeneralCode = codes.general;
        line->intItemCode = codes.item;
        line->intClassCode = codes.cls;
        line->intItemNum = itemNum;
        line->strName = std::move(name);
        if (codes.step > 0 && (codes.step != lastStep || codes.general != lastGeneral)) {
            col->AddStartIndex(codes.step, codes.general, static_cast<std::int16_t>(col->Count() + 1));
            lastStep = codes.step;
            lastGeneral = codes.general;
        }
        col->Add(line);
        return line;
    }

    std::shared_ptr<clsAmountCol> col;

private:
    std::int16_t lastStep = 0;
    std::int16_t lastGeneral = 0;
};

} // namespace tarvek::estimate::summary_lines

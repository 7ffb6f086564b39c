#include "reaction/engine/DataConverter.h"

#include "reaction/engine/CDataDanmen.h"
#include "reaction/engine/CDataDanmenCommon.h"
#include "reaction/engine/CDataDanmenList.h"
#include "reaction/engine/CDataGenbaFrame.h"
#include "reaction/engine/CDataStirrupRange.h"
#include "reaction/engine/CDataTekkinRange.h"

#include "common/VbError.h"

#include <cstdint>
#include <limits>
#include <string>

namespace tarvek::reaction::DataConverter {

namespace {

std::int16_t narrowRangeValue(std::int32_t value, const char* field)
{
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        throw VbError(VbError::kOverflow, std::string("Overflow: ") + field + " " + std::to_string(value));
    return static_cast<std::int16_t>(value);
}

struct NarrowedRanges {
    std::int16_t tekkinMin, tekkinMax, tekkinMaxNum, stirrupIndex, stirrupNum, stirrupMin, stirrupMax;
};

NarrowedRanges narrowRanges(const sectionlist::CDanmenRowData& row)
{
    return {narrowRangeValue(row.TekkinIndexMin, "TekkinRange.IndexMin"),
            narrowRangeValue(row.TekkinIndexMax, "TekkinRange.IndexMax"),
            narrowRangeValue(row.TekkinMaxNum, "TekkinRange.MaxNum"),
            narrowRangeValue(row.StirrupIndex, "StirrupRange.IndexTekkin"),
            narrowRangeValue(row.StirrupNum, "StirrupRange.num"),
            narrowRangeValue(row.StirrupMinLen, "StirrupRange.MinLen"),
            narrowRangeValue(row.StirrupMaxLen, "StirrupRange.MaxLen")};
}

} // namespace

std::shared_ptr<sectionlist::CDanmenFrameData> SectionsToListData(const CDataGenbaFrame& frame)
{
    auto data = std::make_shared<sectionlist::CDanmenFrameData>();
    const CDataDanmenList& list = *frame.DanmenList();
    for (int i = 1; i <= list.Count(); ++i) {
        const CDataDanmen& section = *list.item(i);
        auto row = std::make_shared<sectionlist::CDanmenRowData>();
        row->IsSelect = section.IsSelect;
        row->b = section.b;
        row->h = section.h;
        row->d = section.d;
        row->HaitiLen = section.HaitiLen;
        row->ShinKaburi = section.ShinKaburi;
        row->TekkinIndexMin = section.TekkinRange()->IndexMin;
        row->TekkinIndexMax = section.TekkinRange()->IndexMax;
        row->TekkinMaxNum = section.TekkinRange()->MaxNum;
        row->StirrupIsSelect = section.StirrupRange()->IsSelect;
        row->StirrupIndex = section.StirrupRange()->IndexTekkin;
        row->StirrupNum = section.StirrupRange()->num;
        row->StirrupMinLen = section.StirrupRange()->MinLen;
        row->StirrupMaxLen = section.StirrupRange()->MaxLen;
        data->Rows().Add(std::move(row));
    }
    const CDataDanmenCommon& common = *frame.DanmenCommon();
    data->MinKaburi = common.MinKaburi;
    data->StirrupMarume = common.StirrupMarume;
    data->SuiheiAki = common.SuiheiAki;
    return data;
}

void SectionsFromListData(const sectionlist::CDanmenFrameData& data, CDataGenbaFrame& frame)
{
    const CDataDanmenList& list = *frame.DanmenList();
    const sectionlist::CDanmenRowCollection& rows = data.Rows();
    for (std::int16_t i = 1; i <= rows.Count(); ++i) {
        const sectionlist::CDanmenRowData& row = *rows.Item(i);
        CDataDanmen& section = *list.item(i);
        const NarrowedRanges ranges = narrowRanges(row);
        section.IsSelect = row.IsSelect;
        section.b = row.b;
        section.h = row.h;
        section.d = row.d;
        section.HaitiLen = row.HaitiLen;
        section.ShinKaburi = row.ShinKaburi;
        section.TekkinRange()->IndexMin = ranges.tekkinMin;
        section.TekkinRange()->IndexMax = ranges.tekkinMax;
        section.TekkinRange()->MaxNum = ranges.tekkinMaxNum;
        section.StirrupRange()->IsSelect = row.StirrupIsSelect;
        section.StirrupRange()->IndexTekkin = ranges.stirrupIndex;
        section.StirrupRange()->num = ranges.stirrupNum;
        section.StirrupRange()->MinLen = ranges.stirrupMin;
        section.StirrupRange()->MaxLen = ranges.stirrupMax;
    }
    CDataDanmenCommon& common = *frame.DanmenCommon();
    common.MinKaburi = data.MinKaburi;
    common.StirrupMarume = data.StirrupMarume;
    common.SuiheiAki = data.SuiheiAki;
}

} // namespace tarvek::reaction::DataConverter

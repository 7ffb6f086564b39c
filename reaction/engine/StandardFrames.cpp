/*
 * Translates the standard frames between plain row structs, which the database functions exchange,
 * and the tree of frame, section and range objects. fillSectionObject and sectionRowOfObject
 * mirror each other, so a new field must be added to both to survive a load followed by a save.
 * The load and save functions at the end join these conversions to the database calls.
 */
#include "reaction/engine/StandardFrames.h"

#include <memory>
#include <string>

#include "common/VbError.h"
#include "reaction/engine/CDataDanmen.h"
#include "reaction/engine/CDataDanmenCommon.h"
#include "reaction/engine/CDataDanmenList.h"
#include "reaction/engine/CDataGenbaFrame.h"
#include "reaction/engine/CDataGenbaFrameList.h"
#include "reaction/engine/CDataStirrupRange.h"
#include "reaction/engine/CDataTekkinRange.h"

namespace tarvek::reaction {

namespace {

// The bar and stirrup ranges are filled in place through the pointers the section returns, so
// neither may be null.
void fillSectionObject(const StandardSectionRow& row, CDataDanmen& section)
{
    section.IsSelect = row.IsSelect;
    section.b = row.b;
    section.h = row.h;
    section.d = row.d;
    section.HaitiLen = row.HaitiLen;
    section.ShinKaburi = row.ShinKaburi;
    CDataTekkinRange& bars = *section.TekkinRange();
    bars.IndexMin = row.TekkinIndexMin;
    bars.IndexMax = row.TekkinIndexMax;
    bars.MaxNum = row.TekkinMaxNum;
    CDataStirrupRange& stirrups = *section.StirrupRange();
    stirrups.IsSelect = row.StirrupIsSelect;
    stirrups.IndexTekkin = row.StirrupIndex;
    stirrups.num = row.StirrupNum;
    stirrups.MinLen = row.StirrupMinLen;
    stirrups.MaxLen = row.StirrupMaxLen;
}

StandardSectionRow sectionRowOfObject(const CDataDanmen& section)
{
    StandardSectionRow row;
    row.IsSelect = section.IsSelect;
    row.b = section.b;
    row.h = section.h;
    row.d = section.d;
    row.HaitiLen = section.HaitiLen;
    row.ShinKaburi = section.ShinKaburi;
    const CDataTekkinRange& bars = *section.TekkinRange();
    row.TekkinIndexMin = bars.IndexMin;
    row.TekkinIndexMax = bars.IndexMax;
    row.TekkinMaxNum = bars.MaxNum;
    const CDataStirrupRange& stirrups = *section.StirrupRange();
    row.StirrupIsSelect = stirrups.IsSelect;
    row.StirrupIndex = stirrups.IndexTekkin;
    row.StirrupNum = stirrups.num;
    row.StirrupMinLen = stirrups.MinLen;
    row.StirrupMaxLen = stirrups.MaxLen;
    return row;
}

// Being noreturn, it lets the callers carry on without a branch of their own. `what` names the
// count that differed, for example frame 2 holding 9 sections.
[[noreturn]] void refuseFrameListShape(const std::string& what)
{
    throw VbError(VbError::kSubscriptOutOfRange, "標準断面は " + std::to_string(kStandardFrameCount) + " 枠 × " +
                                                     std::to_string(kSectionsPerStandardFrame) + " 断面で保存します（" +
                                                     what + "）。");
}

} // namespace

void FillStandardFrameList(const StandardFrameTable& rows, CDataGenbaFrameList& list)
{
    // Without this, a second load would add its frames to those of the first. Frames are then
    // added in table order, which puts rows[0] at list position 1, as StandardFrameRowsOf expects.
    list.Clear();
    for (const StandardFrameRows& frameRows : rows) {
        const std::shared_ptr<CDataGenbaFrame> frame = list.AddNew();
        CDataDanmenList& sections = *frame->DanmenList();
        // This setting lives on the section list, not on the common rules, so there is one value
        // for a whole frame.
        sections.CheckValueType = frameRows.CheckValueType;
        for (const StandardSectionRow& row : frameRows.Sections)
            fillSectionObject(row, *sections.AddNew());
        CDataDanmenCommon& common = *frame->DanmenCommon();
        common.StirrupMarume = frameRows.StirrupMarume;
        common.SuiheiAki = frameRows.SuiheiAki;
        common.MinKaburi = frameRows.MinKaburi;
    }
}

StandardFrameTable StandardFrameRowsOf(const CDataGenbaFrameList& list)
{
    // The row table has a fixed size, so both a shorter and a longer list are refused.
    if (list.Count() != kStandardFrameCount)
        refuseFrameListShape("枠の数 " + std::to_string(list.Count()));
    StandardFrameTable rows{};
    for (int i = 1; i <= kStandardFrameCount; ++i) {
        const CDataGenbaFrame& frame = *list.item(i);
        const CDataDanmenList& sections = *frame.DanmenList();
        // Checked frame by frame inside the loop. A bad third frame throws after two were copied,
        // but those copies are local and are discarded.
        if (sections.Count() != kSectionsPerStandardFrame)
            refuseFrameListShape("第 " + std::to_string(i) + " 枠の断面の数 " + std::to_string(sections.Count()));
        // List positions start at 1 and array indexes at 0: section 10 of frame 5 lands in
        // rows[4].Sections[9].
        StandardFrameRows& frameRows = rows[static_cast<std::size_t>(i - 1)];
        frameRows.CheckValueType = sections.CheckValueType;
        for (int j = 1; j <= kSectionsPerStandardFrame; ++j)
            frameRows.Sections[static_cast<std::size_t>(j - 1)] = sectionRowOfObject(*sections.item(j));
        const CDataDanmenCommon& common = *frame.DanmenCommon();
        frameRows.StirrupMarume = common.StirrupMarume;
        frameRows.SuiheiAki = common.SuiheiAki;
        frameRows.MinKaburi = common.MinKaburi;
    }
    return rows;
}

bool LoadStandardFrameList(const std::filesystem::path& dataFolder, CDataGenbaFrameList& list, MessageSink& sink)
{
    // The read goes into a local table, so the Clear in FillStandardFrameList runs only once the
    // read has succeeded.
    StandardFrameTable rows{};
    if (!dbHanryoku::LoadStandardFrameTables(dataFolder, rows, sink))
        return false;
    FillStandardFrameList(rows, list);
    return true;
}

bool SaveStandardFrameList(const std::filesystem::path& dataFolder, const CDataGenbaFrameList& list, MessageSink& sink)
{
    // The rows are built as an argument, hence before the write function is entered; that is what
    // puts the shape check first.
    return dbHanryoku::WriteStandardFrameTables(dataFolder, StandardFrameRowsOf(list), sink);
}

} // namespace tarvek::reaction

/*
 * Two orders meet here: working_ keeps the frames by body type, frames_ keeps the display objects
 * in list order, and listPositionOf translates between them. The constructor fills frames_ from
 * working_, and TakeBackAndCheck writes the shown values back. Save, PickedSection and
 * PickedCommon read working_ alone, so they see edits made through FrameData only after
 * TakeBackAndCheck has run.
 */
#include "reaction/engine/StandardFrameSession.h"

#include "reaction/engine/CDataDanmen.h"
#include "reaction/engine/CDataDanmenCommon.h"
#include "reaction/engine/CDataDanmenList.h"
#include "reaction/engine/CDataGenbaFrame.h"
#include "reaction/engine/CDataGenbaFrameList.h"
#include "reaction/engine/DataConverter.h"

#include "common/VbError.h"

#include <array>
#include <string>

namespace tarvek::reaction {

namespace {

constexpr std::array<const char*, kStandardFrameKinds> kComboTexts = {"現場打ちコンクリート枠", "吹付枠",
                                                                      "十字ブロック", "平板ブロック", "連続板"};

// List position (1-based) of the frame shown at a list entry.
int listPositionOf(int comboIndex)
{
    if (comboIndex < 0 || comboIndex >= kStandardFrameKinds)
        throw VbError(VbError::kSubscriptOutOfRange,
                      "Subscript out of range: frame entry " + std::to_string(comboIndex));
    // The exchange is its own inverse: entry 2 gives position 4, entry 3 gives position 3, and
    // entry 0 gives position 1.
    return ToComboIndex(comboIndex) + 1;
}

} // namespace

const char* FrameComboText(int comboIndex)
{
    if (comboIndex < 0 || comboIndex >= kStandardFrameKinds)
        return "";
    return kComboTexts[static_cast<std::size_t>(comboIndex)];
}

StandardFrameSession::StandardFrameSession(const CDataGenbaFrameList& library)
    : working_(std::make_shared<CDataGenbaFrameList>())
{
    working_->Copy(library);
    if (working_->Count() < kStandardFrameKinds)
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: the standard-frame list holds " +
                                                         std::to_string(working_->Count()) + " frames");
    for (int entry = 0; entry < kStandardFrameKinds; ++entry)
        frames_.Add(DataConverter::SectionsToListData(*working_->item(listPositionOf(entry))));
}

StandardFrameSession::~StandardFrameSession() = default;

std::shared_ptr<sectionlist::CDanmenFrameData> StandardFrameSession::FrameData(int comboIndex) const
{
    // Called only for its range check. frames_ is already in list order, so no exchange is applied
    // below.
    listPositionOf(comboIndex);
    return frames_.Item(static_cast<std::int16_t>(comboIndex + 1));
}

std::optional<int> StandardFrameSession::TakeBackAndCheck()
{
    for (int entry = 0; entry < kStandardFrameKinds; ++entry)
        DataConverter::SectionsFromListData(*frames_.Item(static_cast<std::int16_t>(entry + 1)),
                                            *working_->item(listPositionOf(entry)));
    // All frames are written back before the first check. The scan follows body types, so if
    // entries 2 and 3 are both incomplete, position 3 is met first and entry 3 is reported.
    for (int i = 1; i <= working_->Count(); ++i)
        if (!working_->item(i)->CheckItemData(-1))
            return ToComboIndex(i - 1);
    return std::nullopt;
}

std::string StandardFrameSession::IncompleteMessage(int comboIndex)
{
    return std::string(FrameComboText(comboIndex)) + "に未入力の値もしくは、間違った値があります。確認してください。";
}

bool StandardFrameSession::Save(StandardFrameStore& store) const
{
    return store.SaveStandardFrameList(*working_);
}

std::shared_ptr<CDataDanmen> StandardFrameSession::PickedSection(int comboIndex, int row) const
{
    const CDataDanmenList& list = *working_->item(listPositionOf(comboIndex))->DanmenList();
    // A row outside the list yields a null pointer, whereas a bad entry has already thrown in
    // listPositionOf.
    if (row < 1 || row > list.Count())
        return nullptr;
    return list.item(row);
}

std::shared_ptr<CDataDanmenCommon> StandardFrameSession::PickedCommon(int comboIndex) const
{
    return working_->item(listPositionOf(comboIndex))->DanmenCommon();
}

} // namespace tarvek::reaction

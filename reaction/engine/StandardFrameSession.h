#pragma once
// One run of the standard-section dialog: a deep copy of the library's five
// standard frames, the section-list data objects the dialog shows them in
// (in the order of the dialog's frame list, which names the cross block
// before the flat plate block), the completeness check of OK and the hand
// back. The library's list changes only through StandardFrameStore, and only
// when every frame is complete.

#include "platform/sectionlist/DanmenListData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tarvek::reaction {

class CDataDanmen;
class CDataDanmenCommon;
class CDataGenbaFrameList;

// What the dialog needs of the library: the standard-frame list to copy, the
// rebar names, the title of its message boxes, and the save of OK.
class StandardFrameStore {
public:
    virtual ~StandardFrameStore() = default;
    virtual const CDataGenbaFrameList& StandardFrameList() const = 0;
    // The names of the rebar table separated by tab characters.
    virtual std::string TekkinNameList() const = 0;
    virtual std::string ApplicationTitle() const = 0;
    // Takes the edited frames into the library's standard-frame list and
    // stores the standard-frame tables of the database. A failed store has
    // shown its own message and leaves the list as it was; returns false.
    virtual bool SaveStandardFrameList(const CDataGenbaFrameList& edited) = 0;
};

// The five body types whose frames the dialog shows.
inline constexpr int kStandardFrameKinds = 5;

// The dialog lists the cross block (body type 3) before the flat plate block
// (2); the same exchange maps a list entry back to a body type.
constexpr int ToComboIndex(int hanType)
{
    return hanType == 2 ? 3 : hanType == 3 ? 2 : hanType;
}

// The texts of the frame list, in list order.
const char* FrameComboText(int comboIndex);

class StandardFrameSession {
public:
    // Copies the library's list; one frame data object per list entry.
    explicit StandardFrameSession(const CDataGenbaFrameList& library);
    ~StandardFrameSession();

    // The section-list data of the frame list's entry (0..4).
    std::shared_ptr<sectionlist::CDanmenFrameData> FrameData(int comboIndex) const;
    const sectionlist::CDanmenFrameCollection& Frames() const { return frames_; }
    const CDataGenbaFrameList& WorkingList() const { return *working_; }

    // Copies the shown data back into the working list and checks every
    // frame (the placement length and centre cover not required). Returns
    // the list entry of the first incomplete frame, none when all are
    // complete.
    std::optional<int> TakeBackAndCheck();
    // "<frame>に未入力の値もしくは、間違った値があります。確認してください。"
    static std::string IncompleteMessage(int comboIndex);

    // Hands the complete working list to the store; false when it failed.
    bool Save(StandardFrameStore& store) const;

    // The section at `row` (1-based) of the frame of list entry
    // `comboIndex`, and that frame's common rules; an empty section when no
    // such row exists.
    std::shared_ptr<CDataDanmen> PickedSection(int comboIndex, int row) const;
    std::shared_ptr<CDataDanmenCommon> PickedCommon(int comboIndex) const;

private:
    std::shared_ptr<CDataGenbaFrameList> working_;
    sectionlist::CDanmenFrameCollection frames_;
};

} // namespace tarvek::reaction

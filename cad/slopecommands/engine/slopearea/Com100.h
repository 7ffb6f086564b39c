#pragma once
// The CAD command "のり面求積図": opens the slope-area dialog on the block
// array the library keeps; on "図面に追加" builds the development drawing of
// the current block and the area table of its group (each when its check
// box is on) and lets the user place them one click each, the drawing first;
// the dialog's "図面から ABCを代入" waits for a selection of drawn figures,
// turns them into blocks and opens the dialog again on them. 閉じる, OK
// with nothing to place, or an entry without a click ends it.

#include "cad/slopecommands/engine/common/CommandCaptions.h"
#include "cad/slopecommands/engine/common/ListPlacingCommand.h"
#include "cad/slopecommands/engine/slopearea/Com100Settings.h"
#include "cad/slopecommands/engine/slopearea/SlopeBlocks.h"

#include "common/MessageSink.h"

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/ObList.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace tarvek::cad {
class CObjManage;
}

namespace tarvek::cad::slope {

// The host's guide texts of the command: the dialog or the selection,
// placing the first list, placing the second.
inline constexpr int kGuideSlopeAreaDialog = 33118;
inline constexpr int kGuidePlaceFirstList = 33119;
inline constexpr int kGuidePlaceSecondList = 33120;

struct SlopeAreaLibrary;

// How the slope-area dialog closed.
enum class SlopeAreaDialogClose {
    Closed,          // 閉じる (or the window's close box)
    AddToDrawing,    // "図面に追加": OK
    TakeFromDrawing, // button 1017 "図面から\nABCを代入"
};

// The windows the slope-area command opens. The engine decides when they
// open; the forms side implements them (tests fake them).
class SlopeAreaWindows {
public:
    virtual ~SlopeAreaWindows() = default;
    // Runs "のり面求積表の入力" modally on library.trBlockArray, its check
    // boxes 展開図/求積表 starting from library.s_bAddDevelopment and
    // s_bAddTable, which it writes back however it closes. The host answers
    // its requests (line types, layers).
    virtual SlopeAreaDialogClose RunSlopeAreaDialog(SlopeAreaLibrary& library, HostView& host) = 0;
};

// Until the forms install the dialog: says kWindowNotAvailableText on the
// guide line and answers Closed, so the command ends with nothing changed.
class StandInSlopeAreaWindows : public SlopeAreaWindows {
public:
    SlopeAreaDialogClose RunSlopeAreaDialog(SlopeAreaLibrary& library, HostView& host) override;
};

// The builders the commands call, given the block array (its settings
// block holds the settings of the drawing being made). A list the builder
// answers belongs to the caller; null means nothing to draw. The library
// starts with the slope-area engine's; tests put fakes in. An empty function
// answers null, or for the recognition changes nothing.
struct SlopeAreaBuilders {
    using ListBuilder = std::function<std::unique_ptr<CMyObList>(CBlockArray& blocks, HostView& host)>;
    // The development drawing of the current block.
    ListBuilder makeDevelopment;
    // Every page of the area table of the current block's table group.
    ListBuilder makeAreaTables;
    // The selected figures of the drawing become blocks of `blocks`: into
    // the current block (the dialog's "図面から ABCを代入") or, with
    // `append`, into new blocks after it (CCom108); the figure entities and
    // the area table go into the lists when given.
    std::function<void(CBlockArray& blocks, HostView& host, CMyObList* figures, CMyObList* tables, bool append)>
        recognizeFigures;
};

// What the slope-area commands keep for as long as the library is loaded:
// the settings, the one block array (its blocks carry over from one run to
// the next, and CCom108's blocks are found by the next CCom100), the file
// the dialog last read or wrote, the two output check boxes, the windows and
// the builders.
struct SlopeAreaLibrary {
    SlopeAreaLibrary();
    ~SlopeAreaLibrary();
    SlopeAreaLibrary(const SlopeAreaLibrary&) = delete;
    SlopeAreaLibrary& operator=(const SlopeAreaLibrary&) = delete;

    CCom100Settings settings;
    CBlockArray trBlockArray;
    // The current slope block file: its name without the folder, its path.
    std::string m_FileName;
    std::string m_FilePath;
    // "展開図を図面へ追加" and "求積表を図面へ追加" as the dialog last left them.
    int s_bAddDevelopment = 1;
    int s_bAddTable = 1;

    std::shared_ptr<SlopeAreaWindows> windows;
    SlopeAreaBuilders builders;
    // Where the commands' messages go (the forms put a box there); without
    // one a message shows on the host's guide line.
    std::shared_ptr<MessageSink> messages;

    // Shows one message of the commands or their builders.
    void Say(const std::string& text, HostView& host) const;
};

class CCom100 : public CListPlacingCommand {
public:
    // The library the command works on and the host's guide texts (read
    // now).
    CCom100(std::shared_ptr<SlopeAreaLibrary> library, const HostStrings& strings);
    ~CCom100() override;

    void OnCommandChoice() override;
    void SetSelectEnter() override;
    void GetGuideString(std::string& text) const override;
    std::string GetComCaption() const override { return CommandCaption(SlopeCommandId::Com100); }

private:
    std::shared_ptr<SlopeAreaLibrary> library_;
    std::array<std::string, 3> guides_;
};

} // namespace tarvek::cad::slope

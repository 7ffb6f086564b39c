#pragma once
// The windows of the two crib-frame quantity commands. The engine decides
// when they open and what they change; the forms side implements them (tests
// fake them). Until the forms install theirs, the stand-in says that the
// window is not there yet and cancels, so a command ends with nothing
// changed.

#include "common/MessageSink.h"

#include <memory>
#include <string>

namespace tarvek::cad {
class CLTypeArray;
class HostView;
} // namespace tarvek::cad

namespace tarvek::cad::slope {

class FrameQuantitySession;
struct WAKU_INPUTDATA;
class CWakuSuuryouHyouData;

// How the frame-length table dialog closed: "CADへ\n一覧表追加" (OK), or any
// other way (cancel: "図面から\n数量を取得", "閉じる", the close box). What the
// command does next is the library's exit action, which the dialog's
// buttons set through the session.
enum class FrameQuantityDialogResult { Ok, Cancel };

// The decimals, rounding and line types of the two rows of a frame-length
// text, as "丸めの設定" edits them.
struct FrameLabelStyles {
    int digits1 = 2;
    int digits2 = 2;
    int rounding1 = 1;
    int rounding2 = 1;
    int lineType1 = 0;
    int lineType2 = 0;

    bool operator==(const FrameLabelStyles&) const = default;
};

class CribQuantityWindows {
public:
    virtual ~CribQuantityWindows() = default;

    // "ﾌﾚｰﾑの数量集計" run modally on the session, already opened (the
    // drawing's tables taken, the controls' model filled): the window shows
    // the session's model and forwards every user action to it; it closes
    // when an action says so, or with the close box (the session's Close).
    virtual FrameQuantityDialogResult RunFrameQuantityDialog(FrameQuantitySession& session) = 0;

    // "名称変更" on `name`: true on OK with `name` the text typed, false on
    // cancel with `name` untouched.
    virtual bool RunRenameDialog(std::string& name) = 0;

    // "丸めの設定" on `styles`, its line-type boxes listing `lineTypes`
    // (null: empty boxes): true on OK with the six values written back.
    virtual bool RunLabelStylesDialog(FrameLabelStyles& styles, const CLTypeArray* lineTypes) = 0;

    // A question or a notice box; the answer given.
    virtual MessageAnswer Ask(const Message& message) = 0;

    // "のり枠数量表" run modally on working copies of the quantity
    // conditions and the item rows: true on OK (both written back by the
    // dialog as it accepted them), false on cancel.
    virtual bool RunQuantityTableDialog(WAKU_INPUTDATA& input, CWakuSuuryouHyouData& rows) = 0;
};

// Until the forms install the windows: the two commands' dialogs say
// kWindowNotAvailableText (the frame-length one on the session's guide line,
// both into `messages` when given) and cancel; the dialogs opened from
// within them cancel; a question answers its default button.
class StandInCribQuantityWindows : public CribQuantityWindows {
public:
    explicit StandInCribQuantityWindows(std::shared_ptr<MessageSink> messages = nullptr)
        : messages_(std::move(messages))
    {
    }

    FrameQuantityDialogResult RunFrameQuantityDialog(FrameQuantitySession& session) override;
    bool RunRenameDialog(std::string& name) override;
    bool RunLabelStylesDialog(FrameLabelStyles& styles, const CLTypeArray* lineTypes) override;
    MessageAnswer Ask(const Message& message) override;
    bool RunQuantityTableDialog(WAKU_INPUTDATA& input, CWakuSuuryouHyouData& rows) override;

private:
    void SayNotAvailable();
    std::shared_ptr<MessageSink> messages_;
};

} // namespace tarvek::cad::slope

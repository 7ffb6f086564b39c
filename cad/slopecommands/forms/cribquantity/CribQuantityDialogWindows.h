#pragma once
// The crib-frame quantity commands' windows as the program shows them, over
// the drawing window: "ﾌﾚｰﾑの数量集計" with "名称変更", "丸めの設定" and its
// question boxes, and "のり枠数量表". Installed on the library by the
// program.

#include "cad/slopecommands/engine/cribquantity/CribQuantityWindows.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace tarvek::cad::slope {

class CribQuantityDialogWindows final : public CribQuantityWindows {
public:
    // The dialogs open over `parent` (which may go first: then over none).
    explicit CribQuantityDialogWindows(QWidget* parent = nullptr) : parent_(parent) {}

    FrameQuantityDialogResult RunFrameQuantityDialog(FrameQuantitySession& session) override;
    bool RunRenameDialog(std::string& name) override;
    bool RunLabelStylesDialog(FrameLabelStyles& styles, const CLTypeArray* lineTypes) override;
    MessageAnswer Ask(const Message& message) override;
    // RunCribQuantityTableDialog over the parent.
    bool RunQuantityTableDialog(WAKU_INPUTDATA& input, CWakuSuuryouHyouData& rows) override;

    // Where the boxes go instead of a modal box (tests answer them).
    void SetQuestionHook(std::function<MessageAnswer(const Message&)> hook) { hook_ = std::move(hook); }

private:
    QPointer<QWidget> parent_;
    std::function<MessageAnswer(const Message&)> hook_;
};

} // namespace tarvek::cad::slope

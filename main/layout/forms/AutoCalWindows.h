#pragma once
// The windows of other parts of the program that the layout-conditions
// dialog opens: the explanation windows beside its fields, the reference
// drilling diameters, the virtual-beam-width formula, the plate check of
// the main program and the cost estimate's RSI injection explanation. The
// main program implements this with its own windows;
// NotYetAvailableWindows answers every one with "この画面はまだ使用できません。".
// The windows of later parts (the box-out reference, the catalogue list)
// the dialog answers so itself until then.

#include "common/NotAvailable.h"
#include <QImage>

#include <cstdint>
#include <string_view>

class QWidget;

namespace tarvek {
class MessageSink;
}

namespace tarvek::layout {

class AutoCalWindows {
public:
    virtual ~AutoCalWindows() = default;

    // The explanation window of that form name (frmHosokuKakudo,
    // DlgTdLimit, DlgSounyuYotyou, DlgHaitiLen, DlgNoneHaichi,
    // DlgAncToritukekaku, DlgPriorityTa), modal.
    virtual void ShowExplanation(QWidget* parent, std::string_view form) = 0;
    // The explanation of the required restraining force, its top-left corner
    // at (left, top) in twips.
    virtual void ShowPrExplanation(QWidget* parent, float top, float left) = 0;
    // The reference drilling diameters; true when one was handed back.
    virtual bool ShowDrillReference(QWidget* parent, std::int32_t& diameter) = 0;
    // The virtual-beam-width formula; both values written back on OK.
    virtual bool ShowVirtualBeamWidth(QWidget* parent, std::int16_t& type, std::int16_t& limit) = 0;
    // The picture of a virtual-beam-width formula (0 to 7); empty for none.
    virtual QImage VirtualBeamPicture(int formula) = 0;
    // The plates of the case's tendons.
    virtual void ShowSelectPlate(QWidget* parent) = 0;
    // The cost estimate's explanation of the RSI injection settings
    // (DlgRSIRepeatPour), modal.
    virtual void ShowRSIRepeatPour(QWidget* parent) = 0;
};

// Every window says it cannot be used yet.
class NotYetAvailableWindows : public AutoCalWindows {
public:
    explicit NotYetAvailableWindows(MessageSink& messages) : messages_(messages) {}

    void ShowExplanation(QWidget*, std::string_view) override { notYet(); }
    void ShowPrExplanation(QWidget*, float, float) override { notYet(); }
    bool ShowDrillReference(QWidget*, std::int32_t&) override { return notYet(); }
    bool ShowVirtualBeamWidth(QWidget*, std::int16_t&, std::int16_t&) override { return notYet(); }
    QImage VirtualBeamPicture(int) override { return {}; }
    void ShowSelectPlate(QWidget*) override { notYet(); }
    void ShowRSIRepeatPour(QWidget*) override { notYet(); }

private:
    bool notYet();
    MessageSink& messages_;
};

} // namespace tarvek::layout

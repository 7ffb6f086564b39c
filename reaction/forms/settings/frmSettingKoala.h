#pragma once
// "詳細設定(コアラ受圧板)": the correction factors of the assembled cross
// type's installation capacity for the carrying distance and the slope
// gradient, and the ground under the plate seat, as the Koala cost estimate
// uses them.

#include "reaction/engine/HanRecords.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QRadioButton;

namespace tarvek {
class MessageSink;
}

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::reaction::forms {

class frmSettingKoala : public QDialog {
    Q_OBJECT
public:
    // The record is edited on a copy and written back whichever button
    // closed the dialog (unchanged after "キャンセル"); -1 after "OK".
    static std::int16_t ShowForm(QWidget* parent, MessageSink& sink, typHanInf& rec);

    frmSettingKoala(MessageSink& sink, const typHanInf& rec, QWidget* parent = nullptr);

    std::int16_t Result() const { return result_; }
    const typHanInf& Record() const { return rec_; }
    widgets::SpreadGrid& Carrying() { return *tables_[0]; }
    widgets::SpreadGrid& Gradient() { return *tables_[1]; }
    void PressOk();

private:
    MessageSink& sink_;
    typHanInf rec_;
    std::int16_t result_ = 0;
    std::array<widgets::SpreadGrid*, 2> tables_{};
    std::array<QRadioButton*, 2> ground_{};
};

} // namespace tarvek::reaction::forms

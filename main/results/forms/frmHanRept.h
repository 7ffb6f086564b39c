#pragma once
// The reaction bodies of one searched pattern by placement range
// ("反力体設置範囲別詳細"): the list of the ranges with anchor rows, their
// sizing, gradients and costs, and the ticked range taken on to its detailed
// result ("反力体報告書出力") or into the case for the reaction-body settings
// ("反力体設定へ（詳細計算)"). The list's rules are the engine's
// (RangeBodies.h); the sheet's preview, print and Word output store the
// sheet record and ask the partners for the sheet of the body type.

#include "common/MessageSink.h"
#include "main/results/engine/RangeBodies.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::results {

struct RangeWindowSetup {
    RangeListSource source;
    RangeHeaderTexts header;
};

class frmHanRept : public QDialog {
    Q_OBJECT
public:
    // `bodies` are the pattern's ranges; their AnchorCost and TotalCost are
    // written back.
    frmHanRept(const RangeWindowSetup& setup, layout::RangeBodyTable& bodies, RangeBodyPartners& partners,
               MessageSink& sink, QWidget* parent = nullptr);
    ~frmHanRept() override;

    widgets::SpreadGrid& sprdList() { return *grid_; }
    RangeBodiesSession& Session() { return *session_; }
    // True once "反力体設定へ（詳細計算)" handed the range to the case; the
    // window has then closed.
    bool HandedToSettings() const { return handedToSettings_; }

private:
    void InitColumns();
    void Fill();
    void SyncTicks();
    void Run(const char* step, const std::function<void()>& action);

    RangeBodyPartners* partners_;
    MessageSink* sink_;
    std::unique_ptr<RangeBodiesSession> session_;
    widgets::SpreadGrid* grid_ = nullptr;
    bool handedToSettings_ = false;
};

} // namespace tarvek::results

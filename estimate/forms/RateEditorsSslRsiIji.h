#pragma once
// The editors of the SSL/QSA, RSI and maintenance rates: their descriptions
// on the one frame window. The RSI editor adds its "解説" button beside the
// correction factor of repeated injection, which shows the correction
// factors by working condition (DlgRSIHosei) and changes nothing.

#include "estimate/forms/RateEditorFrame.h"

#include <string>

class QWidget;

namespace tarvek {
class MessageSink;
}
namespace tarvek::estimate {
struct RodoState;
}

namespace tarvek::estimate::forms {

// What the RSI editor adds to the frame: the flat button "解説"
// (TvFlatBtnComment), and its own names of the three buttons (CmdSave,
// CmdReName, CmdCance).
class RsiEditorHooks : public RateEditorHooks {
public:
    explicit RsiEditorHooks(const RodoState& state) : state_(state) {}
    QWidget* createHook(RateEditorFrame& frame, const std::string& name, QWidget* parent) override;
    void afterBuild(RateEditorFrame& frame) override;

private:
    const RodoState& state_;
};

// Each shows its editor modally on `fileName` (a bare name of DirOrov);
// true when the user saved.
namespace frmBugaA5 {
bool ShowForm(QWidget* parent, RodoState& state, MessageSink& sink, const std::string& fileName);
}
namespace frmBugaARSI {
bool ShowForm(QWidget* parent, RodoState& state, MessageSink& sink, const std::string& fileName);
}
namespace frmBugaIji {
bool ShowForm(QWidget* parent, RodoState& state, MessageSink& sink, const std::string& fileName);
}

} // namespace tarvek::estimate::forms

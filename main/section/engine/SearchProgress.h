#pragma once
// The progress of the layout search as the automatic-calculation window
// shows it, and the one stop flag: the window's stop button sets it, the
// search clears it when it starts and reads it after each pattern.
// `StopRequested` and `SearchStopRequested` name the same flag.

#include "common/MessageSink.h"
#include "main/section/engine/DisplayList.h"

#include <cstdint>
#include <string_view>

namespace tarvek::section {

inline constexpr std::string_view kConfirmStopSearch = "計算を中断してもよろしいですか？";

struct SearchProgress {
    // -1 once the user confirmed the stop, else 0.
    std::int16_t StopRequested = 0;
    std::int16_t& SearchStopRequested() { return StopRequested; }
    bool Stopped() const { return StopRequested != 0; }
};

// What the search shows on the window while it runs.
class SearchProgressView {
public:
    virtual ~SearchProgressView() = default;
    // The bar and the stop button shown (the read-out hidden) and the window
    // busy, or the other way round.
    virtual void SetProgressBarVisible(bool visible) = 0;
    virtual void SetProgressRange(int maximum) = 0;
    virtual void SetProgressValue(int value) = 0;
    // Lets the window handle what the user did meanwhile (the stop button).
    virtual void ProcessEvents() = 0;
    // The pattern just searched, shown as the view's result layer.
    virtual void ShowSearchPattern(const DisplayList& pattern) { (void)pattern; }
    // The scaffold check box ("足場の描画を行う"): the patterns draw their
    // scaffold areas when it is set.
    virtual bool DrawScaffold() const { return false; }
};

// The stop button: asks (Yes/No, No by default); Yes sets the flag. True
// when the flag was set.
bool ConfirmStop(SearchProgress& progress, MessageSink& sink);

// The picture of the scaffold toggle for its value: 1 (checked) picture 1,
// anything else picture 2.
int ScaffoldPictureOf(int toggleValue);

} // namespace tarvek::section

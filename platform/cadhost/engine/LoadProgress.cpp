/*
 * Turns units of work done into whole percents on the progress window. The constructor resets the
 * bar; At and Finish both move it through Show, which throws when the user has pressed cancel.
 */
#include "platform/cadhost/engine/LoadProgress.h"

#include <algorithm>

namespace tarvek::cad {

LoadProgress::LoadProgress(CProgressDlg* window, std::string path, const std::string& status, std::size_t total)
    : window_(window), path_(std::move(path)), total_(total)
{
    if (!window_)
        return;
    window_->SetRange(0, kUpper);
    window_->SetStep(1);
    window_->SetStatus(status);
    window_->SetPos(0);
}

void LoadProgress::At(std::size_t done)
{
    if (!window_ || total_ == 0)
        return;
    // The division rounds down: 50 of 300 units gives 16, and a count beyond the total stays at
    // 100.
    const auto pos = static_cast<int>(std::min<std::size_t>(done, total_) * kUpper / total_);
    if (pos > shown_)
        Show(pos);
}

void LoadProgress::Finish()
{
    // At has shown the end already when the last unit was the last byte.
    if (window_ && shown_ < kUpper)
        Show(kUpper);
}

void LoadProgress::Show(int pos)
{
    shown_ = pos;
    window_->SetPos(pos);
    if (window_->CheckCancelButton() == 1)
        throw CadLoadCancelled(path_);
}

} // namespace tarvek::cad

#pragma once
// The progress window of a long load or import, and the user's cancel.
//
// A reader given a window shows how far it has come through the file on it,
// in percent, and asks for the cancel button after each position it shows; a
// press stops the read with CadLoadCancelled, which is not a CadFileError:
// the file is not damaged, so the caller says nothing and keeps the drawing
// it had open (the reader fills only a fresh one, which unwinding frees).

#include "platform/cadcore/ProgressDlg.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace tarvek::cad {

class CadLoadCancelled : public std::runtime_error {
public:
    explicit CadLoadCancelled(std::string path)
        : std::runtime_error("読み込みを中止しました: " + path), path_(std::move(path))
    {
    }
    const std::string& path() const noexcept { return path_; }

private:
    std::string path_;
};

// Drives a window (or none: every call does nothing) over `total` units of
// work, bytes or groups read.
class LoadProgress {
public:
    // The bar's positions: percent of the work.
    static constexpr int kUpper = 100;

    // Sets the range 0 to kUpper, position 0 and the status line; the caller
    // has opened the window.
    LoadProgress(CProgressDlg* window, std::string path, const std::string& status, std::size_t total);

    // `done` units of the total are behind: the position moves when its
    // percent has risen, and a cancel then is CadLoadCancelled.
    void At(std::size_t done);
    // Everything is read: the bar at its end, and a last chance to cancel
    // before the caller takes the drawing.
    void Finish();

private:
    void Show(int pos);

    CProgressDlg* window_;
    std::string path_;
    std::size_t total_;
    int shown_ = 0;
};

} // namespace tarvek::cad

#pragma once
// "単円弧の設定": the centre and radius of a single-circle slip surface. An
// empty field stands for a value not set (kNotEnteredDouble); the command
// decides what follows (SingleCircleCommand).

#include "main/data/SectionData.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

namespace tarvek {
class MessageSink;
}

namespace tarvek::widgets {
class NumberBox;
}

namespace tarvek::section {

class frmTanenko : public QDialog {
    Q_OBJECT
public:
    explicit frmTanenko(const SingleCircleValues& values, QWidget* parent = nullptr);

    // Shown modally with its top left at `topLeft` (global pixels; a null
    // point leaves the placement to the window system). -1 after OK with the
    // three values written back, 0 after cancel or the close box with them
    // unchanged.
    static std::int16_t ShowForm(QWidget* parent, QPoint topLeft, SingleCircleValues& values);

    std::int16_t okFlag() const { return ok_; }
    // The fields as OK reads them.
    SingleCircleValues values() const;

    widgets::NumberBox* field(int index) const { return fields_.at(static_cast<std::size_t>(index)); }

private:
    std::array<widgets::NumberBox*, 3> fields_{};
    std::int16_t ok_ = 0;
};

class DisplayList;

// The command behind "単円弧の設定" on the section: frmTanenko at `at`, then the
// crossings; fewer than two show `showOverlay` (the red circle) and the
// warning through `sink`, three or more show the preview arc, then
// `showOverlay` (markers and labels) and frmTanenkoList at the same place.
// The window redraws after a true answer (the dialog was accepted: the slip
// surface, or only the single circle, may have changed); false after cancel,
// when nothing changed.
bool RunSingleCircleCommand(QWidget* window, QPoint at, SlopeSection& section, MessageSink& sink,
                            const std::function<void(const DisplayList&)>& showOverlay);

} // namespace tarvek::section

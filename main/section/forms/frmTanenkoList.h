#pragma once
// "円弧の選択": the arcs between successive crossings of the single circle
// with the ground, one row each ("円弧1" from crossing 1 to crossing 2, ...),
// with the crossings' coordinates; OK takes the active row.

#include "main/data/PlaneRecords.h"

#include <QDialog>

#include <cstdint>
#include <vector>

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::section {

class frmTanenkoList : public QDialog {
    Q_OBJECT
public:
    explicit frmTanenkoList(const std::vector<typPoint2D>& crossings, QWidget* parent = nullptr);

    // Shown modally at `topLeft` (global pixels; a null point leaves it to
    // the window system). -1 after OK with `chosen` the active row (1 when the
    // user chose nothing), 0 after cancel or the close box.
    static std::int16_t ShowForm(QWidget* parent, QPoint topLeft, const std::vector<typPoint2D>& crossings,
                                 int& chosen);

    std::int16_t okFlag() const { return ok_; }
    int chosenRow() const { return chosen_; }
    widgets::SpreadGrid* grid() const { return SprdSuberi_; }

private:
    widgets::SpreadGrid* SprdSuberi_;
    std::int16_t ok_ = 0;
    int chosen_ = 0;
};

} // namespace tarvek::section

#pragma once
// What the catalogue master windows of the tendons share: the tendon
// specification editor and the drilling-diameter master (each on its
// session, refusing with the session's message and keeping a refused cell
// in focus) and the small name grids they open (steel registration, plate
// and nut names, drilling-type names).

#include "anchorcalc/engine/DrillingMasterSession.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "common/ErrorReport.h"
#include "common/MessageSink.h"
#include "common/VbError.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QBoxLayout;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QRadioButton;
class QWidget;

namespace tarvek::forms {
class EntryChecks;
}
namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::anchor::forms::TendonMasterKit {

// The wait cursor over a window while a switch saves and reads.
class WaitCursor {
public:
    explicit WaitCursor(QWidget& widget);
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    QWidget& widget_;
};

// Opens a master window on lib's EditorIndex and shows it modally. A kind
// that is not there (the constructor throws) shows `openFailure` with the
// error; an open the session refused has said why and shows nothing.
template <class Dialog> void ShowUnlessFailed(QWidget* owner, clsAnchor& lib, std::string_view openFailure)
{
    std::unique_ptr<Dialog> dialog;
    try {
        dialog = std::make_unique<Dialog>(owner, lib);
    } catch (const VbError& e) {
        ShowRunError(lib.Sink(), openFailure, e);
        return;
    }
    if (dialog->failed()) {
        return;
    }
    dialog->exec();
}

// The session's refusal, when there is one, in the library's message box.
void ShowRefusal(clsAnchor& lib, const std::optional<Message>& refusal);

// A cell whose entry the session refused: its message, then the cell active
// and the focus back in the grid, so that accepting the window stops.
void HoldRefusedCell(widgets::SpreadGrid& grid, tarvek::forms::EntryChecks& checks, clsAnchor& lib,
                     const std::optional<Message>& refusal, int col, int row);

// The cells of a grid the user changes, each handed to the session's check
// (`edit`, false when refused) as it changes. A change made while the user
// leaves for Cancel is kept unchecked, as Cancel always cancels; should the
// user go on instead, OK or a switch checks it first (takeUnchecked).
class GridEdits {
public:
    using Edit = std::function<bool(int col, int row)>;
    GridEdits(widgets::SpreadGrid& grid, QObject& context, Edit edit);
    ~GridEdits();
    GridEdits(const GridEdits&) = delete;
    GridEdits& operator=(const GridEdits&) = delete;

    // False when a kept cell is refused now (the rest stay dropped).
    bool takeUnchecked();

private:
    Edit edit_;
    std::vector<std::pair<int, int>> unchecked_;
    QMetaObject::Connection changed_;
};

// The steel list and its label "鋼材名", added to `row`.
QComboBox* AddSteelList(QWidget& owner, QBoxLayout& row);

// The group "鋼材種別" with an option button per tendon type, side by side;
// `group` knows each button by its type (0 to 6).
struct TypeOptionButtons {
    QGroupBox* frame = nullptr;
    QButtonGroup* group = nullptr;
    std::array<QRadioButton*, kTmstTypeCount> options{};
};
TypeOptionButtons MakeTypeOptions(QWidget& owner);

// Fills a list box when its entries changed and selects the entry at
// `selected`.
void PaintList(QComboBox& box, const std::vector<std::string>& items, int selected);

// The option buttons of a method's tendon types: their captions and which of
// them are there.
void PaintTypeOptions(const std::array<QRadioButton*, kTmstTypeCount>& options, const TendonTypeOptions& types);

// A grid of names to type: the common look, `cols` by `rows` editable cells,
// one cell selected at a time, and Delete empties the selected cells.
widgets::SpreadGrid* MakeNameGrid(QWidget& owner, const QString& objectName, int cols, int rows);

// Columns as wide as their texts, and the grid large enough to show them
// and `rows` rows without scrolling (rows the grid does not have yet count
// as tall as its first).
void FitGridToRows(widgets::SpreadGrid& grid, int rows);

} // namespace tarvek::anchor::forms::TendonMasterKit

#pragma once
// The input view of the automatic-calculation window: the coordinate tables
// of the ground surface, the strata lines, the slip surface and the
// anchorage ground on their tabs, the strata table, "マウス入力", "全削除"
// and "結果表示". It edits the case's section through the section engine's
// edits and keeps which line is current and how many strata the last
// recognition found; what the window around it must redraw, check or open it
// says by signal.

#include "main/section/engine/AutoCalcFlow.h"
#include "main/section/engine/CoordinateTables.h"
#include "main/section/engine/StrataColours.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QTabWidget;

namespace tarvek {
class MessageSink;
}

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::section {

class TvColorDialog;

class CoordinateTablePanel : public QWidget {
    Q_OBJECT
public:
    // `scheme` gives the strata colour scheme as it is now (a colour per
    // soil class, 0: none set).
    CoordinateTablePanel(SlopeSection& section, MessageSink& sink, std::function<SoilClassColours()> scheme,
                         QWidget* parent);
    ~CoordinateTablePanel() override;

    // While loading, a tab or strata line chosen changes nothing else.
    void SetLoading(bool loading) { loading_ = loading; }
    // The tables as a fresh window shows them: the ground surface current,
    // no strata rows, the first strata line, the mouse input off.
    void Load();
    // The current line's points into its table.
    void FillGrid();
    // The strata table's rows, numbered, for the count of the last recognition.
    void ShowStrataRows();
    void FillStrataTable();
    // The strata count the last recognition found (the rows follow with
    // ShowStrataRows).
    void SetStrataCount(int rows) { strataRows_ = rows; }
    int StrataRowCount() const { return strataRows_; }
    int CurrentLine() const { return currentLine_; }
    void SelectTab(int tab);
    // The ground surface's tab and line current (its table is not refilled).
    void ShowGroundLine();
    bool StrataTabShown() const;
    bool MouseInput() const;
    bool MouseInputEnabled() const;
    void SetMouseInput(bool on);
    // The table of the current line and the table of a given kind.
    widgets::SpreadGrid* CurrentGrid();
    widgets::SpreadGrid* Grid(int table) { return grids_[static_cast<std::size_t>(table)]; }
    // The marker on a row's point, from what the table shows.
    void MarkRow(int table, int col, int row);
    // After "全削除": the ground tab, every table emptied, no strata rows.
    void ClearTables();
    // "コピー": one line copied onto another through its dialog.
    void CopyLineByDialog();

    // The buttons the window's lock switches.
    const std::vector<QWidget*>& Commands() const { return commands_; }

signals:
    // The whole section drawn again.
    void redrawRequested();
    // One line changed: drawn again in red.
    void lineEdited(int line);
    // The marker on a point (section coordinates).
    void pointMarked(double x, double y);
    // The strata recognised and checked again (soil classes not asked).
    void strataCheckRequested();
    void singleCircleRequested();
    void coordinatePreviewRequested();
    void coordinateWordRequested();
    void colourSchemeRequested();
    void clearAllRequested();
    void resultsRequested();
    void mouseInputToggled(bool on);

private:
    QWidget* coordinateTab(int table);
    QWidget* strataPage();
    void connectTable(int table);
    void SetStrataRows(int rows);
    // Whether typing into the cell being edited replaces what it holds.
    void SetEditReplace(int table, int col, int row);
    void GotoNextFreeRow();
    void tabChanged(int tab);
    void tableChanged(int table, int col, int row);
    void tableLeaveCell(int newRow, bool* cancel);
    void strataListChanged(int col, int row);
    void strataLeaveCell(int col, int row);
    void strataColour(int col, int row);
    void tableCommand(int command);
    void tablePopup(int table, const QPoint& at);
    void kindCellClicked(int table, int col, int row);
    void showTableOutcome(int table, const TableCommandOutcome& outcome);
    void runCaught(const std::function<void()>& command);

    SlopeSection& section_;
    MessageSink& sink_;
    std::function<SoilClassColours()> scheme_;
    bool loading_ = false;
    int currentLine_ = 0;
    int strataRows_ = 0;
    // The colour chooser of the strata table, kept with its custom colours.
    std::unique_ptr<TvColorDialog> strataColorDialog_;

    QTabWidget* tabs_ = nullptr;
    std::array<widgets::SpreadGrid*, 4> grids_{};
    widgets::SpreadGrid* strataTable_ = nullptr;
    QComboBox* strataLines_ = nullptr;
    QCheckBox* mouseInput_ = nullptr;
    std::vector<QWidget*> commands_;
};

} // namespace tarvek::section

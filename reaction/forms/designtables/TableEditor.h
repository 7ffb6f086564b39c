#pragma once
// The one table editor of the reaction-body library: every table, catalogue
// and allowable-value editor is this window shown on a TableDescription
// (reaction/engine/TableDescription.h).
//
// Edit mode: the cells take typing (a non-zero number is replaced by what is
// typed, a zero or empty one edited); OK runs the description's checks, asks
// "保存確認" and on Yes hands every sheet to the library's save (the atomic
// SaveTableFiles, after which the library holds the saved tables and the
// catalogue snapshots follow the new save generation). A save that fails
// keeps the window open with the edits. View mode: OK hidden, "閉じる", every
// cell locked, the pages still switch. Select mode: locked, "代入" or a
// double click hands the chosen values back.
//
// A table file that is missing or cannot be read is never replaced silently:
// the editor names the file (and the row and column at fault) and offers the
// factory copy, which it then shows marked as such until it is saved; when
// the user declines, or there is no factory copy, the editor does not open.

#include "reaction/engine/TableDescription.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;

namespace tarvek {
class MessageSink;
}

namespace tarvek::reaction {
class clsHanryoku;
}

namespace tarvek::widgets {
class NumberBox;
class SpreadGrid;
} // namespace tarvek::widgets

namespace tarvek::reaction::forms {

struct TableEditorSetup {
    TableEditorMode mode = TableEditorMode::Edit;
    std::filesystem::path dataFolder;    // the library's DataPath
    std::filesystem::path factoryFolder; // the shipped HanData folder; may be empty
    MessageSink* sink = nullptr;         // required
    // The library's save (clsHanryoku::SaveTableFiles); true when every file
    // was saved. It tells its own failures.
    std::function<bool(const std::vector<TableFileEdit>&)> save;
    int page = 0;       // the row page shown first
    int columnPage = 0; // the column page shown (the unit system: 0 gravitational, 1 SI)
    // Select mode: the case's unit system (1 SI, 0 gravitational); nullopt
    // takes any table.
    std::optional<int> caseUnit;
    // The page note's button (the description's noteExplanation).
    std::function<void(int)> explain;
};

// The setup of an editor on the library's tables: its data folder, the
// shipped folder for factory copies, its message sink and its save.
TableEditorSetup LibraryTableEditorSetup(clsHanryoku& lib, TableEditorMode mode);

struct TableEditorResult {
    bool opened = false;    // false: a table could not be shown (the user was told)
    bool saved = false;     // edit mode: Yes and the save succeeded
    bool confirmed = false; // select mode: "代入" or a double click
    std::optional<TableSelection> selection;
};

class TableEditor : public QDialog {
    Q_OBJECT
public:
    // Builds, shows modally and returns what happened.
    static TableEditorResult Run(QWidget* parent, TableDescription description, TableEditorSetup setup);

    TableEditor(TableDescription description, TableEditorSetup setup, QWidget* parent = nullptr);
    ~TableEditor() override;

    // False when a table could not be shown; the window is then not to be
    // shown (the user was told why).
    bool isOpen() const { return open_; }
    TableEditorResult result() const;

    const TableDescription& description() const { return description_; }
    TableEditorMode mode() const { return setup_.mode; }
    // True when sheet `sheet` shows a factory copy, not the working file.
    bool showsFactoryCopy(int sheet) const;

    int page() const { return page_; }
    void showPage(int index);

    widgets::SpreadGrid* grid(int sheet = 0) const;
    widgets::SpreadGrid* rowCaptionGrid() const { return captions_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* addButton() const { return add_; }       // null without row adding
    QPushButton* deleteButton() const { return delete_; } // null without row deleting
    QComboBox* pageList() const { return pageList_; }
    QButtonGroup* pageOptions() const { return pageOptions_; }

    // The sheets as the grids hold them now (headers and types of the files).
    std::vector<sheets::Sheet> currentSheets() const;

    void cmdOk_Click();
    void cmdAdd_Click();
    void cmdDel_Click();
    void spd1_DblClick(int col, int row);

    // How cmdAdd shows frmAddData; tests replace it.
    std::function<void(QDialog&)> execAddDialog;

private:
    bool loadSheets();
    void buildWindow();
    void editModeChanged(widgets::SpreadGrid& grid, int sheet, int col, int row, bool editing);
    void keyPressed(int key);
    void pick();
    void showProblem(const TableProblem& problem);
    void fitGridHeight(int sheet);

    TableDescription description_;
    TableEditorSetup setup_;
    std::vector<sheets::Sheet> sheets_;
    std::vector<bool> factory_;
    std::vector<widgets::SpreadGrid*> grids_;
    widgets::SpreadGrid* captions_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* delete_ = nullptr;
    QComboBox* pageList_ = nullptr;
    QButtonGroup* pageOptions_ = nullptr;
    QLabel* pageNote_ = nullptr;
    QPushButton* pageNoteButton_ = nullptr;
    int page_ = -1;
    bool open_ = false;
    bool saved_ = false;
    bool confirmed_ = false;
    std::optional<TableSelection> selection_;
};

// The add-row dialog of the editors with variable rows: one number box per
// column that has an add caption, grouped as the description groups them.
// OK refuses an empty or zero box ("全ての項目を埋めて下さい"); otherwise a row
// is appended to the grid with the boxes' values (its other cells empty).
class frmAddData : public QDialog {
    Q_OBJECT
public:
    frmAddData(const SheetDescription& sheet, widgets::SpreadGrid& grid, MessageSink& sink, QWidget* parent = nullptr);

    const std::vector<widgets::NumberBox*>& boxes() const { return boxes_; }
    void cmdOk_Click();

private:
    widgets::SpreadGrid& grid_;
    MessageSink& sink_;
    std::vector<int> columns_;
    std::vector<widgets::NumberBox*> boxes_;
};

} // namespace tarvek::reaction::forms

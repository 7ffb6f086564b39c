#pragma once
// The shape shared by the criteria dialogs that show one criteria table in
// a grid (skin friction, design safety factor, allowable tensile force):
// as an editor its value cells are edited on a copy of the table, checked as
// they are entered, and OK hands the copy to the library's save; as a
// picker the grid is read-only, a clicked value or a typed one goes into
// the value box and OK hands it to the library's pick. The dialogs describe
// their grid, texts and rules in a CriteriaTableShape and say where a cell's
// value lives in their copy; everything else is here.

#include "anchorcalc/engine/basDrawTable.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/forms/CriteriaDialogKit.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QPushButton;
class QVBoxLayout;

namespace tarvek::forms {
class EntryChecks;
} // namespace tarvek::forms

namespace tarvek::widgets {
class PictureBox;
class SpreadGrid;
class TextBox;
} // namespace tarvek::widgets

namespace tarvek::anchor::forms {

struct CriteriaTableShape {
    const char* name;     // object name, and the key the window's size is kept under
    const char* caption;  // window title
    const char* areaName; // the drawing area below the grid (reference lines, the picker's line)
    int cols;
    int rows;
    std::vector<double> columnChars; // column widths in the grid's character unit, columns 1..cols
    std::vector<double> rowPoints;   // row heights in points, rows 1..rows (empty: the grid's own)
    bool columnHeader;               // the grid's column header row shows (labels of row 0 go there)

    struct Label {
        int col;
        int row; // 0: a caption of the column header row
        const char* text;
        int colSpan = 1;
        int rowSpan = 1;
        bool centred = false;
    };
    std::vector<Label> labels;
    std::vector<std::pair<int, int>> values; // the value cells (column, row)
    int decimals;                            // of the value cells
    CriteriaDialogKit::EntryRule cellRule;   // an editor's check of a value cell
    bool blankAsZero;                        // an emptied cell is checked as 0 (not refused by name)

    // The reference lines: "参考文献：" at column refCol, the title at
    // titleCol on the same line, the edition at editionCol one line below.
    double refCol;
    double titleCol;
    double editionCol;

    // The picker's line under the references: its label at column 4, the
    // value box at column 11, the unit text at unitCol (0: none).
    const char* pickLabel;
    double unitCol;
};

class CriteriaTableDialog : public QDialog {
    Q_OBJECT
public:
    bool isPicker() const { return picker_; }
    std::int16_t okFlag() const { return okFlag_; }
    // A picker's hand-back text for the opener's box (set on "代入").
    const QString& pickedText() const { return pickedText_; }

protected:
    CriteriaTableDialog(QWidget* parent, clsAnchor& lib, const CriteriaTableShape& shape, bool picker);

    // Fills the value cells from the copy, draws the reference lines and, for
    // a picker, the value line; lays the window out. The subclass calls it
    // last in its constructor, after its own cells and widgets; the area is
    // at least `areaWidth` pixels wide (for texts the dialog draws itself).
    void finish(const std::array<std::string, 2>& reference, int areaWidth = 0);

    // Where the value of a value cell lives in the dialog's copy.
    virtual float& place(int col, int row) = 0;
    // The lower <= upper message of the copy, checked before saving.
    virtual std::optional<std::string> rangeError() const { return std::nullopt; }
    // Hands the copy to the library's save; false after its message.
    virtual bool save() = 0;

    // Picker: the value box's rule, the case's current value, the pick, and
    // the text handed back to the opener.
    virtual CriteriaDialogKit::EntryRule boxRule() const { return shape_.cellRule; }
    virtual float caseValue() const { return 0.0f; }
    virtual void pick(float /*value*/) {}
    virtual QString pickedTextFor(float value) const;

    // Before OK acts: every box and cell has its entry accepted.
    virtual bool readyForOk();

    // Draws the reference lines from `line` on.
    void drawReference(const std::array<std::string, 2>& reference, double line);

    widgets::SpreadGrid& grid() { return *grid_; }
    widgets::PictureBox& area() { return *area_; }
    const basDraw::CharCell& charCell() const { return cell_; }
    tarvek::forms::EntryChecks& checks() { return *checks_; }
    CriteriaDialogKit::CheckedCells* cells() { return cells_; }
    // Widgets a dialog puts above the grid go here.
    QVBoxLayout& top() { return *top_; }
    // The drawing area's height in lines of the character grid.
    void setAreaLines(double lines) { areaLines_ = lines; }

    clsAnchor& lib_;

private:
    void buildGrid();
    void onCellClicked(int col, int row);
    bool checkValueBox();
    void onOk();

    const CriteriaTableShape& shape_;
    bool picker_;
    std::int16_t okFlag_ = 0;
    float picked_ = 0.0f;
    QString pickedText_;
    double areaLines_ = 2.4;
    basDraw::CharCell cell_{};
    QVBoxLayout* top_;
    widgets::SpreadGrid* grid_;
    widgets::PictureBox* area_;
    widgets::TextBox* imTxtValue_;
    QPushButton* okButton_;
    tarvek::forms::EntryChecks* checks_;
    CriteriaDialogKit::CheckedCells* cells_ = nullptr;
};

} // namespace tarvek::anchor::forms

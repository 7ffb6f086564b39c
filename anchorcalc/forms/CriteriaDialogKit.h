#pragma once
// What the anchor library's criteria dialogs share beyond common/forms: the
// character-grid drawing of their free texts and the placing of their entry
// boxes on it, the checks of their entry boxes and grid cells with the
// library's input check and messages (previous value back on a refusal,
// aligned display on acceptance), and the grey label cells of their grids.

#include "anchorcalc/engine/basDrawTable.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "common/forms/FormKit.h"
#include "platform/widgets/PictureBox.h"

#include <QFont>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace tarvek::widgets {
class SpreadGrid;
class TextBox;
} // namespace tarvek::widgets

namespace tarvek::forms {
class EntryChecks;
} // namespace tarvek::forms

namespace tarvek::anchor::forms::CriteriaDialogKit {

using ::tarvek::widgets::PictureBox;
using ::tarvek::widgets::WidgetLabel;

// The shared pieces of every library's dialogs (common/forms/FormKit.h).
using tarvek::forms::ArrowKeysMoveFocus;
using tarvek::forms::ConfirmCaption;
using tarvek::forms::DialogFont;
using tarvek::forms::SelectTextOnFocus;

// The character grid of a drawing area, measured with its font and the
// dialogs' line spacing of 60 twips.
basDraw::CharCell MeasureCharGrid(const PictureBox& area);
// A free text at a grid position (no box colour, no border, normal weight).
void DrawText(PictureBox& area, const basDraw::CharCell& cell, double col, double line, const QString& text);
// Moves a control lying on the area to a grid position (no frame).
void PlaceControl(PictureBox& area, const basDraw::CharCell& cell, QWidget& control, double col, double line);
// A grid position on an area, in pixels.
QPoint GridPoint(const basDraw::CharCell& cell, double col, double line);
// Where a text printed at grid column `col` ends, in pixels.
int TextRight(const PictureBox& area, const basDraw::CharCell& cell, double col, const QString& text);

// How an entry box shows an accepted value.
enum class BlankRule {
    EmptyWhenZero,  // a value of 0 shows an empty box
    EmptyWhenBlank, // only a blank entry stays empty; a typed 0 shows as a number
};

// The check of one entry box: the item name of its messages, its range, the
// format its value is checked, rounded and restored with, and the aligned
// display of an accepted value.
struct EntryRule {
    std::string itemName;
    float minimum = 0.0f;
    float maximum = 0.0f;
    std::string format;
    int integerWidth = 1;
    int decimalWidth = 2;
    BlankRule blank = BlankRule::EmptyWhenZero;
    // A blank box is refused by name instead of counting as 0.
    bool required = false;
};

// The text an accepted value shows under the rule (`typedBlank`: the user
// left the box blank).
QString ShownText(float value, const EntryRule& rule, bool typedBlank = false);

// Leaving an entry box: its text is checked with the library's input check
// (message box through the library's sink); a blank required box is refused
// with the missing-value message. Refused: the box shows `restore(value)`
// (by default `value` in the rule's format) and false is returned. Accepted
// (a blank box counts as 0): `value` becomes the number rounded through the
// format and the box shows ShownText.
bool CheckEntry(widgets::TextBox& box, const EntryRule& rule, float& value, clsAnchor& lib,
                const std::function<QString(float)>& restore = {});

// The check of a value typed into a grid cell, whose grid has already made
// it a number (or left it blank): the missing-value message for a blank
// required cell, the range message of the library's input check for a
// number outside the rule's range. True when accepted.
bool CheckCellValue(const std::optional<double>& number, const EntryRule& rule, clsAnchor& lib);
// The message for an entry the grid itself refused (not a number).
void ShowNotANumber(const QString& text, const EntryRule& rule, clsAnchor& lib);
// Number cells that take any number a user may type, with the sign, so that
// the dialog's own check sees and refuses what is out of range instead of
// the grid dropping keystrokes.
void SetOpenNumberCell(widgets::SpreadGrid& grid, int col, int row, int decimals);

// The box's text without its blanks, read as a Single (blank 0). The box
// only ever holds a checked number or a blank.
float BoxValue(const widgets::TextBox& box);

// The value cells of a criteria grid, checked as the user enters them: an
// accepted number goes into the dialog's working copy, a refused one (out of
// range, not a number, a blank required cell) shows one message, the cell
// gets its working value back and keeps the focus. An entry left for the
// Cancel button is not checked (Cancel always cancels); should the user not
// press it after all, OK checks that cell first.
class CheckedCells : public QObject {
public:
    // The rule of a value cell; null for any other cell.
    using RuleFor = std::function<const EntryRule*(int col, int row)>;
    // An accepted value into the working copy.
    using Store = std::function<void(int col, int row, float value)>;
    // The working value back into a cell.
    using Restore = std::function<void(int col, int row)>;

    // blankAsZero: an emptied cell is checked as the number 0 (so that a
    // range starting above 0 refuses it with the range message).
    CheckedCells(widgets::SpreadGrid& grid, tarvek::forms::EntryChecks& checks, clsAnchor& lib, RuleFor ruleFor,
                 Store store, Restore restore, bool blankAsZero);

    // Before OK acts: false when a cell left unchecked refuses its entry now.
    bool readyForOk();

private:
    bool check(int col, int row);
    void refuse(int col, int row);

    widgets::SpreadGrid& grid_;
    tarvek::forms::EntryChecks& checks_;
    clsAnchor& lib_;
    RuleFor ruleFor_;
    Store store_;
    Restore restore_;
    bool blankAsZero_;
    std::vector<std::pair<int, int>> unchecked_;
};

// The grey of the grids' label cells, RGB(192, 192, 192).
QColor LabelGrey();
// A static label cell; grey unless `white`.
void SetLabelCell(widgets::SpreadGrid& grid, int col, int row, const QString& text, bool white = false);
// Hides the grid's own header row and header column.
void HideGridHeaders(widgets::SpreadGrid& grid, bool columnHeader = true, bool rowHeader = true);
// Sizes the grid to show every cell without scrolling.
void FitGridToCells(widgets::SpreadGrid& grid);
// Locks every cell and protects the grid: nothing can be edited.
void MakeReadOnly(widgets::SpreadGrid& grid);

} // namespace tarvek::anchor::forms::CriteriaDialogKit

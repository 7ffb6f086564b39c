#pragma once
// The state of one cell of a SpreadGrid: what kind of cell it is, how it
// looks, whether the user may change it, and what it holds.

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvek::widgets {

// Numbered as the old forms and stored layouts number the kinds, so that a
// code read from a stored layout or an editor's column table maps directly.
enum class CellType {
    Edit = 1,       // text, optionally limited in CP932 bytes
    Float = 2,      // number with fixed decimals, minimum and maximum
    Integer = 3,    // whole number with minimum and maximum
    StaticText = 5, // text the user can select but never edit or clear
    Button = 7,     // push button showing its caption
    ComboBox = 8,   // one item of a fixed list
    CheckBox = 10,  // ticked ("1") or not ("0")
};

struct CellFormat {
    CellType type = CellType::Edit;
    int maxBytes = -1;                // Edit: limit in CP932 bytes, -1 none
    bool multiLine = false;           // Edit, StaticText: wrap at the cell's width
    int decimals = 2;                 // Float
    bool thousands = false;           // Float, Integer: shown with "," between thousands
    double minimum = -99999999999.99; // Float, Integer
    double maximum = 99999999999.99;
    QStringList items;            // ComboBox
    QString caption;              // Button, CheckBox
    bool locked = false;          // refuses user changes while the grid is protected
    Qt::Alignment alignment = {}; // empty: by type (numbers right, others left; vertically centred)
    std::optional<QColor> back;   // empty: the grid's colour
    std::optional<QColor> fore;
    bool bold = false;
    // A solid line along the cell's bottom edge in place of the grid line
    // (the tables draw one under the last row of a group); empty: none.
    std::optional<QColor> bottomLine;
    // A note kept with the cell; a cell with a note is left alone by the
    // single-cell Delete-key clearing (CommonControl::ClearSpreadSelection).
    QString tag;
};

struct SpreadCell {
    CellFormat format;
    // What the cell holds, in its canonical text: a number cell holds its
    // value with the cell's decimals ("1.50"), a list cell the chosen item,
    // a check box "1" or "0". A button's text is separate from its caption.
    QString text;
    std::optional<double> number; // Float and Integer cells
    int listIndex = -1;           // ComboBox cells
};

// A block of cells, both corners included; columns and rows from 1.
struct CellBlock {
    int col1 = 0;
    int row1 = 0;
    int col2 = 0;
    int row2 = 0;

    bool isSingleCell() const { return col1 == col2 && row1 == row2; }
    bool isEmpty() const { return col2 < col1 || row2 < row1; }
    friend bool operator==(const CellBlock&, const CellBlock&) = default;
};

// A cell or header text as painted: the forms break lines with a carriage
// return, a line feed or both.
inline QString displayLines(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

} // namespace tarvek::widgets

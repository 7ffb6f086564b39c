#pragma once
// What the reaction-body result windows share: the results frame, the row of
// actions under it (rebar change, result list and design report as print,
// preview and Word, cost and drawing hand-off) with the close button, the
// report outputs and the busy state during a Word output.

#include "platform/widgets/SpreadGrid.h"

#include <QDialog>

#include <array>
#include <cstddef>
#include <cstdint>

class QCloseEvent;
class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace tarvek::reaction {
class clsHanryoku;
}

namespace tarvek::reaction::forms {

QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text = {});

// The note the "解説" button of the windows that print the bearing-plate
// selection sheets opens: the sheets are a standard example, to be edited
// in the Word output in special cases. A borderless note, modal, whose top
// left corner is the button's place on the screen moved down and across by
// the given twips; it may lie partly off the screen.
void ShowSelectionSheetNote(QWidget& button, int downTwips, int acrossTwips);
inline constexpr const char* kSelectionSheetNoteText =
    "ここでは、受圧板選定書が出力されますが、その内容は標準的な一例でありますので、特別な場合はWord出力で編集して"
    "ください。";
QPushButton* NamedButton(QWidget* parent, const QString& name, const QString& caption);

// Groups the column headers of a result grid by their texts: a caption
// spans the empty header cells right of it (a group over its columns) and,
// standing alone in its column, the empty cells below it; the columns then
// widen to their captions.
void SpanHeaderCaptions(widgets::SpreadGrid& grid);

// The column-header rows of a result grid, one row of texts (UTF-8) per
// header row; column 0, the row headers, has none. Grouped and fitted by
// SpanHeaderCaptions.
template <std::size_t Rows, std::size_t Cols>
void SetColumnHeaders(widgets::SpreadGrid& grid, const char* const (&texts)[Rows][Cols])
{
    grid.setColumnHeaderRows(static_cast<int>(Rows));
    for (std::size_t r = 0; r < Rows; ++r)
        for (std::size_t c = 1; c < Cols; ++c)
            grid.setHeaderText(static_cast<int>(r), static_cast<int>(c), QString::fromUtf8(texts[r][c]));
    SpanHeaderCaptions(grid);
}

class ResultWindow : public QDialog {
    Q_OBJECT
public:
    void SetBusy(bool on);
    bool IsBusy() const { return busy_; }

protected:
    // sourceFlag 1 from a calculation dialog, 0 from the automatic design.
    ResultWindow(clsHanryoku& lib, std::int16_t sourceFlag, const QString& objectName, QWidget* parent);

    void closeEvent(QCloseEvent* event) override;
    void reject() override;

    // The "計算結果" frame, stretched in outer; disabled while busy.
    QGroupBox* addResultsFrame(QVBoxLayout* outer, const QString& name);
    // The action row and the close button below it, wired to the hooks.
    void addActionRow(QVBoxLayout* outer, const QString& changeName, const QString& closeName);
    void enableReportButtons(bool on);
    // kind 1 the design report, 2 the result list; index 0 print, 1 preview,
    // 2 Word.
    void output(int index, int kind);

    virtual void changeRebar() = 0;
    virtual void reportList(int index) = 0;
    virtual void cost() = 0;
    virtual void nelvo() = 0;
    // Just before the design report is output (after the automatic-design
    // caution).
    virtual void beforeReport() {}

    clsHanryoku& lib_;
    std::int16_t source_;
    bool busy_ = false;

    QGroupBox* results_ = nullptr;
    QGroupBox* frameButton_ = nullptr;
    QPushButton* change_ = nullptr;
    std::array<QPushButton*, 3> reportList_{};
    std::array<QPushButton*, 3> report_{};
    QPushButton* gaisan_ = nullptr;
    QPushButton* nelvo_ = nullptr;
    QPushButton* close_ = nullptr;

private:
    void report(int index);
};

} // namespace tarvek::reaction::forms

/*
 * Builds the group box with the calculation results and translates between result structures and
 * its read-only fields. Button presses leave it as signals, so the panel itself neither steps nor
 * prints. The fields double as storage: ShownKey, ShownValues and the counters read back what was
 * last displayed. The rows and totals of the length grids are kept beside them in shownRows_ and
 * shownTotals_.
 */
#include "main/section/forms/CoordinateResultPanel.h"

#include "common/forms/QtText.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/VbColor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::section {

namespace {

using widgets::FlatButton;
using widgets::NumberBox;
using widgets::SpreadGrid;

// Makes a number box that can be read but not typed into. It starts at 0 instead of empty, and its
// height is fixed so that the rows do not stretch with the panel.
NumberBox* DisplayField(QWidget* parent, int decimals)
{
    auto* box = new NumberBox(parent);
    box->setDecimals(decimals);
    box->setReadOnly(true);
    box->setValue(0.0);
    box->setMinimumWidth(60);
    box->setSizePolicy(box->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    return box;
}

const QString kBlack = QStringLiteral("color: rgb(0, 0, 0);");
const QString kRed = QStringLiteral("color: rgb(255, 0, 0);");

} // namespace

// Every widget is given the panel as parent, which then deletes it. The pointers kept in members
// are for access and do not own anything.
CoordinateResultPanel::CoordinateResultPanel(QWidget* parent) : QGroupBox(QStringLiteral("計算結果"), parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* conditions = new QGridLayout;
    const char* captions[4] = {"水平間隔", "縦間隔", "施工段数", "ｱﾝｶｰ傾角"};
    const char* units[4] = {"m )", "m )", "段 )", "°)"};
    for (int r = 0; r < 4; ++r) {
        conditions->addWidget(new QLabel(QString::fromUtf8(captions[r]), this), r, 0);
        conditions->addWidget(new QLabel(QStringLiteral("("), this), r, 1);
        // Row 2 counts construction steps and so has no decimals; the other three rows show two.
        auto* from = DisplayField(this, r == 2 ? 0 : 2);
        auto* to = DisplayField(this, r == 2 ? 0 : 2);
        // The limits of row r sit at 2r and 2r + 1, so row 3, the inclination, uses 6 and 7.
        // ShowConditionRanges relies on this layout.
        rangeFields_[static_cast<std::size_t>(2 * r)] = from;
        rangeFields_[static_cast<std::size_t>(2 * r + 1)] = to;
        conditions->addWidget(from, r, 2);
        conditions->addWidget(new QLabel(QStringLiteral("-"), this), r, 3);
        conditions->addWidget(to, r, 4);
        conditions->addWidget(new QLabel(QString::fromUtf8(units[r]), this), r, 5);
        auto* current = DisplayField(this, r == 2 ? 0 : 2);
        // Holds the value of the pattern on display, next to the range it was searched in: 0
        // spacing, 1 vertical spacing, 2 rows, 3 inclination.
        patternFields_[static_cast<std::size_t>(r)] = current;
        conditions->addWidget(current, r, 6);
    }
    layout->addLayout(conditions);
    auto* values = new QGridLayout;
    values->addWidget(new QLabel(QStringLiteral("設計ｱﾝｶｰ力"), this), 0, 0);
    forceField_ = DisplayField(this, 2);
    forceField_->setObjectName("imNumber11");
    values->addWidget(forceField_, 0, 1);
    // This unit stands until SetUnitSystem chooses one.
    forceUnit_ = new QLabel(QStringLiteral("（kN/本）"), this);
    values->addWidget(forceUnit_, 0, 2);
    values->addWidget(new QLabel(QStringLiteral("ｱﾝｶｰ種別"), this), 1, 0);
    anchorType_ = new QLabel(this);
    anchorType_->setObjectName("lblSyubetu");
    values->addWidget(anchorType_, 1, 1, 1, 2);
    values->addWidget(new QLabel(QStringLiteral("ﾃﾝﾄﾞﾝ規格"), this), 2, 0);
    tendon_ = new QLabel(this);
    tendon_->setObjectName("lblTendon");
    values->addWidget(tendon_, 2, 1, 1, 2);
    values->addWidget(new QLabel(QStringLiteral("ｱﾝｶｰ体長"), this), 3, 0);
    bodyLengthField_ = DisplayField(this, 2);
    bodyLengthField_->setObjectName("imNumber9");
    values->addWidget(bodyLengthField_, 3, 1);
    values->addWidget(new QLabel(QStringLiteral("(m)"), this), 3, 2);
    layout->addLayout(values);

    resultList_ = new SpreadGrid(this);
    resultList_->setObjectName("vaSpread1");
    resultList_->setMaxCols(3);
    // Without results the list has no rows at all; ShowRowGrids sets the number for each pattern.
    resultList_->setMaxRows(0);
    widgets::CommonControl::SetSpreadStyle(*resultList_);
    resultList_->setHeaderText(0, 1, QStringLiteral("自由長\nlf(m)"));
    resultList_->setHeaderText(0, 2, QStringLiteral("ｱﾝｶｰ長\nL(m)"));
    resultList_->setHeaderText(0, 3, QStringLiteral("すべり面\nθ(°)"));
    resultList_->setProtect(true);
    resultList_->setLocked(-1, -1, true);
    resultList_->fitColumnsToTexts();
    // The stretch factor gives spare height to this list, while the totals grid below is capped.
    layout->addWidget(resultList_, 1);
    resultGrid2_ = new SpreadGrid(this);
    resultGrid2_->setObjectName("vaSpread2");
    resultGrid2_->setMaxCols(3);
    // One row for the sums and one for the values per 10 m.
    resultGrid2_->setMaxRows(2);
    widgets::CommonControl::SetSpreadStyle(*resultGrid2_);
    resultGrid2_->setLocked(-1, -1, true);
    resultGrid2_->setMaximumHeight(60);
    layout->addWidget(resultGrid2_);

    auto* steps = new QHBoxLayout;
    auto* again = new QPushButton(QStringLiteral("再表示"), this);
    again->setToolTip(QStringLiteral("ユーザの設定条件により再表示"));
    connect(again, &QPushButton::clicked, this, &CoordinateResultPanel::redisplayRequested);
    steps->addWidget(again);
    const std::pair<const char*, ResultStep> stepButtons[4] = {
        {"《", ResultStep::First}, {"<", ResultStep::Previous}, {">", ResultStep::Next}, {"》", ResultStep::Last}};
    for (const auto& [caption, step] : stepButtons) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setToolTip(QStringLiteral("ステップ計算"));
        b->setMaximumWidth(32);
        // A structured binding cannot be captured by a lambda before C++20, so the step is copied
        // into an ordinary variable first.
        const ResultStep s = step;
        connect(b, &QPushButton::clicked, this, [this, s] { emit stepRequested(s); });
        steps->addWidget(b);
        // The four step buttons come first in commands_ and the six other buttons are added at the
        // end, so code that uses positions in it depends on this order.
        commands_.push_back(b);
    }
    counterCurrent_ = DisplayField(this, 0);
    counterTotal_ = DisplayField(this, 0);
    counterCurrent_->setObjectName("CounterCurrent");
    counterTotal_->setObjectName("CounterTotal");
    steps->addWidget(counterCurrent_);
    steps->addWidget(new QLabel(QStringLiteral("/"), this));
    steps->addWidget(counterTotal_);
    layout->addLayout(steps);
    auto* row = new QHBoxLayout;
    auto* toInput = new QPushButton(QStringLiteral("座標表示"), this);
    toInput->setObjectName("CmdReplace1");
    connect(toInput, &QPushButton::clicked, this, &CoordinateResultPanel::inputRequested);
    auto* explanation = new FlatButton(QStringLiteral("解説"), this);
    explanation->setObjectName("TvFErrNo");
    connect(explanation, &QAbstractButton::clicked, this, &CoordinateResultPanel::explanationRequested);
    auto* print = new QPushButton(QStringLiteral("印刷"), this);
    print->setObjectName("CmdPrint_0");
    print->setToolTip(QStringLiteral("印刷プレビュー"));
    // Both print buttons share one signal; the number tells them apart, 0 for the preview and 1
    // for the short report.
    connect(print, &QPushButton::clicked, this, [this] { emit printRequested(0); });
    auto* printDirect = new QPushButton(QStringLiteral("簡易報告書印刷"), this);
    printDirect->setObjectName("CmdPrint_1");
    printDirect->setToolTip(QStringLiteral("地形の報告書印刷"));
    connect(printDirect, &QPushButton::clicked, this, [this] { emit printRequested(1); });
    auto* word = new QPushButton(QStringLiteral("Word"), this);
    word->setObjectName("CmdPrintWord");
    word->setToolTip(QStringLiteral("地形の報告書印刷"));
    connect(word, &QPushButton::clicked, this, &CoordinateResultPanel::wordRequested);
    row->addWidget(toInput);
    row->addWidget(explanation);
    row->addStretch();
    row->addWidget(print);
    row->addWidget(printDirect);
    row->addWidget(word);
    layout->addLayout(row);
    // This has to wait until the last button exists, as the list copies the pointers.
    commands_.insert(commands_.end(), {again, toInput, explanation, print, printDirect, word});
}

// Adapts range, decimals and unit label of the force field together: 0 is tf and 1 is kN. For any
// other value the field keeps its two decimals and the label its text.
void CoordinateResultPanel::SetUnitSystem(int unitSystem)
{
    if (unitSystem == 0) {
        forceField_->setRange(0, 9999);
        forceField_->setDecimals(2);
        forceUnit_->setText(QStringLiteral("（tf/本）"));
    } else if (unitSystem == 1) {
        forceField_->setRange(0, 99999);
        // One decimal fewer than for tf, with an upper limit one digit longer.
        forceField_->setDecimals(1);
        forceUnit_->setText(QStringLiteral("（kN/本）"));
    }
}

void CoordinateResultPanel::ShowConditionRanges(const ConditionRanges& r)
{
    // The order must match the caption rows of the constructor, because the position in this array
    // alone decides which field pair a range goes to.
    const std::array<const std::array<double, 2>*, 4> rows{&r.Spacing, &r.VerticalSpacing, &r.Rows, &r.Inclination};
    for (std::size_t k = 0; k < 4; ++k) {
        rangeFields_[2 * k]->setValue((*rows[k])[0]);
        rangeFields_[2 * k + 1]->setValue((*rows[k])[1]);
    }
}

// Shows one result while the search is running. It sets the current number but leaves the total,
// and here the colour warns about the bond length, not about the anchor type.
void CoordinateResultPanel::ShowSearchResult(const SearchResultFigures& figures)
{
    bodyLengthField_->setStyleSheet(figures.BondOutOfRange ? kRed : kBlack);
    bodyLengthField_->setValue(figures.BondLength);
    anchorType_->setText(tarvek::forms::qs(figures.AnchorType));
    tendon_->setText(tarvek::forms::qs(figures.Tendon));
    forceField_->setValue(figures.DesignForce);
    counterCurrent_->setValue(figures.ResultNumber);
}

// Shows the head figures of a saved pattern. Red for a faulty one is applied to the anchor type
// and the tendon, and black is set again for a sound one, since a style sheet stays until it is
// replaced.
void CoordinateResultPanel::ShowPattern(const PatternView& v)
{
    const QString colour = v.Faulty ? kRed : kBlack;
    anchorType_->setStyleSheet(colour);
    tendon_->setStyleSheet(colour);
    anchorType_->setText(tarvek::forms::qs(v.AnchorType));
    tendon_->setText(tarvek::forms::qs(v.Tendon));
    forceField_->setValue(v.DesignForce);
    counterCurrent_->setValue(v.Current);
    counterTotal_->setValue(v.Total);
}

// Field 1 is left out because the vertical spacing is not taken from the saved pattern;
// ShowPatternDrawing supplies it.
void CoordinateResultPanel::ShowPatternValues(const PatternView& v)
{
    patternFields_[0]->setValue(v.Spacing);
    patternFields_[2]->setValue(v.Rows);
    patternFields_[3]->setValue(v.Inclination);
}

// Adds what is known only once the pattern has been drawn. When no drawing is made and this is not
// called, these fields and grids keep their former contents.
void CoordinateResultPanel::ShowPatternDrawing(const PatternDrawing& drawing)
{
    patternFields_[1]->setValue(drawing.VerticalSpacing);
    bodyLengthField_->setValue(drawing.BodyLength);
    ShowRowGrids(drawing.Rows, drawing.Totals);
}

void CoordinateResultPanel::ShowRowGrids(const std::vector<PatternRow>& rows, const PatternTotals& totals)
{
    // The cells hold rounded text, so 3.14159 appears as 3.14; the unrounded figures remain in
    // shownRows_.
    const auto number = [](double v) { return QString::number(v, 'f', 2); };
    resultList_->setMaxRows(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Vector entry 0 belongs in grid row 1.
        const int row = static_cast<int>(r) + 1;
        resultList_->setText(1, row, number(rows[r].FreeLength));
        // Free length alone has a colour per row, supplied with the data.
        resultList_->setForeColor(1, row, widgets::fromVbColor(rows[r].FreeLengthColour));
        resultList_->setText(2, row, number(rows[r].AnchorLength));
        resultList_->setText(3, row, number(rows[r].SlipAngle));
    }
    resultGrid2_->clearBlock(1, 1, resultGrid2_->maxCols(), resultGrid2_->maxRows());
    resultGrid2_->setText(1, 1, number(totals.FreeLengthSum));
    resultGrid2_->setText(2, 1, number(totals.AnchorLengthSum));
    resultGrid2_->setText(3, 1, number(totals.Theta));
    // These three arrive as finished texts and are not formatted here.
    resultGrid2_->setText(1, 2, tarvek::forms::qs(totals.FreeLengthPer10m));
    resultGrid2_->setText(2, 2, tarvek::forms::qs(totals.AnchorLengthPer10m));
    resultGrid2_->setText(3, 2, tarvek::forms::qs(totals.ThetaModeName));
    // Copied, so the panel does not depend on how long the caller keeps its own rows and totals.
    shownRows_ = rows;
    shownTotals_ = totals;
}

// Returns fields, grids and the kept copies to their empty state together, so that the copies
// never describe a pattern the grids no longer show. Afterwards ShownPattern and ResultTotal both
// give 0.
void CoordinateResultPanel::Clear()
{
    for (NumberBox* f : rangeFields_)
        f->setValue(0.0);
    for (NumberBox* f : patternFields_)
        f->setValue(0.0);
    forceField_->setValue(0.0);
    bodyLengthField_->setValue(0.0);
    counterCurrent_->setValue(0.0);
    counterTotal_->setValue(0.0);
    anchorType_->clear();
    tendon_->clear();
    resultList_->setMaxRows(0);
    resultGrid2_->clearBlock(1, 1, resultGrid2_->maxCols(), resultGrid2_->maxRows());
    shownRows_.clear();
    shownTotals_ = {};
}

// Hides the two value labels without clearing them, so their texts are still there when they are
// shown again; their captions stay visible.
void CoordinateResultPanel::SetKindVisible(bool visible)
{
    anchorType_->setVisible(visible);
    tendon_->setVisible(visible);
}

// Builds the key for finding the displayed pattern among the saved ones. The vertical spacing is
// not part of it, and an empty field counts as 0.
ShownPatternKey CoordinateResultPanel::ShownKey() const
{
    ShownPatternKey shown;
    shown.Spacing = patternFields_[0]->value().value_or(0.0);
    shown.Rows = patternFields_[2]->value().value_or(0.0);
    shown.Inclination = patternFields_[3]->value().value_or(0.0);
    shown.AnchorType = tarvek::forms::u8(anchorType_->text());
    return shown;
}

// Collects the report's values from the display, so the report agrees with what the panel shows at
// that moment. Empty number fields are passed on as 0.
SimpleReportValues CoordinateResultPanel::ShownValues() const
{
    SimpleReportValues v;
    v.HorizontalSpacing = patternFields_[0]->value().value_or(0.0);
    v.Rows = patternFields_[2]->value().value_or(0.0);
    v.Inclination = patternFields_[3]->value().value_or(0.0);
    v.BodyLength = bodyLengthField_->value().value_or(0.0);
    v.Pattern = ShownPattern();
    v.DesignForce = forceField_->value().value_or(0.0);
    v.AnchorKind = tarvek::forms::u8(anchorType_->text());
    v.Tendon = tarvek::forms::u8(tendon_->text());
    return v;
}

// The current number is read from its counter field; 0 is what the field holds before a pattern
// has been shown.
int CoordinateResultPanel::ShownPattern() const
{
    return static_cast<int>(counterCurrent_->value().value_or(0.0));
}

// Taken from the field that ShowPattern last filled, so it does not grow while ShowSearchResult
// reports single results.
int CoordinateResultPanel::ResultTotal() const
{
    return static_cast<int>(counterTotal_->value().value_or(0.0));
}

} // namespace tarvek::section

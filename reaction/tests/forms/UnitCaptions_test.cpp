// The SI face of a window: unit captions, number-box formats from tags and
// the grids' extra decimals, on a small form built like the library's.

#include "reaction/forms/UnitCaptions.h"

#include "common/VbError.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace tarvek::reaction::forms {
namespace {

using widgets::NumberBox;
using widgets::SpreadGrid;

// Builds a control the way SetUnitCaptions finds it: the object name decides which rule applies
// and the "tag" property carries that rule's data. An empty tag sets no property at all. The form
// is the Qt parent and owns the control, so the returned pointer is good only while the form
// lives.
template <class T> T* Add(QWidget& form, const char* name, const char* tag = "")
{
    auto* w = new T(&form);
    w->setObjectName(QString::fromUtf8(name));
    if (*tag)
        w->setProperty("tag", QString::fromUtf8(tag));
    return w;
}

QLabel* AddLabel(QWidget& form, const char* name, const char* text, const char* tag = "")
{
    auto* label = Add<QLabel>(form, name, tag);
    label->setText(QString::fromUtf8(text));
    return label;
}

// Column or row -1 addresses the whole grid, so every cell starts as Float with the default two
// decimals. Eighteen columns are enough for the highest column the result-grid test looks at.
SpreadGrid* AddGrid(QWidget& form, const char* name, int cols = 18, int rows = 8)
{
    auto* grid = Add<SpreadGrid>(form, name);
    grid->setMaxCols(cols);
    grid->setMaxRows(rows);
    grid->setCellType(-1, -1, widgets::CellType::Float);
    return grid;
}

// The column comes before the row, and the cell is dereferenced unchecked, so both must lie inside
// the grid.
int Decimals(const SpreadGrid& grid, int col, int row)
{
    return grid.cell(col, row)->format.decimals;
}

// The name prefix picks the labels in either case, not the widget type: txtSigma is a QLabel too
// and keeps its text. A tag replaces the whole caption and wins over unit conversion, so "P(tf)"
// becomes "P (kN/本)" and not "P(kN)". Without a tag only the first "(tf)" is converted.
TEST(SetUnitCaptions, LabelsGetSiUnitsAndTheirTags)
{
    QWidget form;
    auto* stress = AddLabel(form, "lblSigma", "σca(kgf/cm2)");
    auto* twice = AddLabel(form, "LABEL2", "T(tf) W(tf)");
    auto* tagged = AddLabel(form, "lblNote", "係数", "係数(SI)");
    auto* taggedUnit = AddLabel(form, "Label3", "P(tf)", "P (kN/本)");
    auto* other = AddLabel(form, "txtSigma", "σca(kgf/cm2)"); // not a label by name
    SetUnitCaptions(form);
    EXPECT_EQ(stress->text(), QString::fromUtf8("σca ( N/mm2)"));
    EXPECT_EQ(twice->text(), QString::fromUtf8("T(kN) W(tf)"));
    EXPECT_EQ(tagged->text(), QString::fromUtf8("係数(SI)"));
    EXPECT_EQ(taggedUnit->text(), QString::fromUtf8("P (kN/本)"));
    EXPECT_EQ(other->text(), QString::fromUtf8("σca(kgf/cm2)"));
}

// The tag gives the whole digits, then the decimals: "41" makes ###0.0 with a maximum of 9999.9,
// and "30" makes ##0 with a maximum of 999. The minimum becomes 0 in the tagged case.
TEST(SetUnitCaptions, NumberBoxesTakeTheFormatOfTheirTags)
{
    QWidget form;
    auto* tagged = Add<NumberBox>(form, "imnLoad", "41");
    auto* whole = Add<NumberBox>(form, "IMNCount", "30");
    auto* untagged = Add<NumberBox>(form, "imnPlain");
    auto* later = Add<NumberBox>(form, "boxImn", "41"); // "imn" only later in the name
    // A format and range unlike those a tag would give, so that an untouched box can be told from
    // one that was reset.
    for (NumberBox* box : {untagged, later}) {
        box->setFormat("#0.00");
        box->setRange(-5, 50);
    }
    SetUnitCaptions(form);

    EXPECT_EQ(tagged->format(), "###0.0");
    EXPECT_EQ(tagged->displayFormat(), "###0.0;;");
    EXPECT_EQ(tagged->minimum(), 0.0);
    EXPECT_FLOAT_EQ(static_cast<float>(tagged->maximum()), 9999.9f);
    EXPECT_EQ(whole->format(), "##0");
    EXPECT_EQ(whole->displayFormat(), "##0;;");
    EXPECT_EQ(whole->maximum(), 999.0);
    for (NumberBox* box : {untagged, later}) {
        EXPECT_EQ(box->format(), "#0.00");
        EXPECT_EQ(box->minimum(), -5.0);
        EXPECT_EQ(box->maximum(), 50.0);
    }
}

// The spdKyoyou rule adds one decimal to what row 1 already has, while the spdKeijou rule writes a
// fixed number. The kyoyou cells are therefore checked before SetUnitCaptions runs again on the
// same form.
TEST(SetUnitCaptions, GridsOfSiValuesGetMoreDecimals)
{
    QWidget form;
    auto* kyoyou = AddGrid(form, "spdKyoyou", 3);
    kyoyou->setNumberFormat(1, 1, 1, 0, 1000);
    kyoyou->setNumberFormat(2, 1, 0, 0, 1000);
    auto* grasp = AddGrid(form, "spdGrasp");
    auto* shiatsu = AddGrid(form, "spdShiatsuD");
    auto* keijou1 = AddGrid(form, "spdKeijouS");
    keijou1->setProperty("index", 1);
    auto* keijou0 = AddGrid(form, "spdKeijouH");
    keijou0->setProperty("index", 0);
    auto* otherCase = AddGrid(form, "SPDGRASP"); // the grid rules match names exactly
    SetUnitCaptions(form);

    EXPECT_EQ(Decimals(*kyoyou, 1, 1), 2);
    EXPECT_EQ(Decimals(*kyoyou, 2, 1), 1);
    EXPECT_EQ(Decimals(*kyoyou, 3, 1), 3); // from the default 2
    EXPECT_EQ(Decimals(*kyoyou, 1, 2), 2); // other rows untouched
    EXPECT_EQ(Decimals(*grasp, 1, 5), 1);
    EXPECT_EQ(Decimals(*grasp, 2, 5), 2);
    EXPECT_EQ(Decimals(*shiatsu, 1, 1), 1);
    EXPECT_EQ(Decimals(*shiatsu, 1, 2), 2);
    EXPECT_EQ(Decimals(*keijou1, 4, 6), 2);
    // The default is already 2, so the check above cannot show that the rule did anything. From 0,
    // row 6 returns to 2 and row 5 stays at 0.
    keijou1->setNumberFormat(-1, -1, 0, 0, 100);
    SetUnitCaptions(form);
    EXPECT_EQ(Decimals(*keijou1, 4, 6), 2);
    EXPECT_EQ(Decimals(*keijou1, 4, 5), 0);
    keijou0->setNumberFormat(-1, -1, 0, 0, 100);
    SetUnitCaptions(form);
    EXPECT_EQ(Decimals(*keijou0, 4, 6), 0);
    otherCase->setNumberFormat(-1, -1, 0, 0, 100);
    SetUnitCaptions(form);
    EXPECT_EQ(Decimals(*otherCase, 1, 1), 0);
}

// These rules need both the form's name and the grid's: grdKHRes1 on frmOther keeps its 0
// decimals. Each grid starts from 0, so a column that a rule sets stands out from its neighbours.
TEST(SetUnitCaptions, ResultGridsOfTheirOwnForms)
{
    QWidget kh;
    kh.setObjectName("frmKHRes1");
    auto* khGrid = AddGrid(kh, "grdKHRes1");
    khGrid->setNumberFormat(-1, -1, 0, 0, 100);
    QWidget br;
    br.setObjectName("frmBR2");
    auto* brGrid = AddGrid(br, "grdBRRes1");
    brGrid->setNumberFormat(-1, -1, 0, 0, 100);
    QWidget elsewhere;
    elsewhere.setObjectName("frmOther");
    auto* otherGrid = AddGrid(elsewhere, "grdKHRes1");
    otherGrid->setNumberFormat(-1, -1, 0, 0, 100);
    SetUnitCaptions(kh);
    SetUnitCaptions(br);
    SetUnitCaptions(elsewhere);

    for (int col = 1; col <= 18; ++col) {
        const bool kh2 = col == 14 || col == 16 || col == 17;
        const bool br1 = col == 4 || col == 6 || col == 7 || col == 11 || col == 15;
        EXPECT_EQ(Decimals(*khGrid, col, 3), kh2 ? 2 : 0) << "column " << col;
        EXPECT_EQ(Decimals(*brGrid, col, 3), br1 ? 1 : 0) << "column " << col;
        EXPECT_EQ(Decimals(*otherGrid, col, 3), 0) << "column " << col;
    }
}

// The name alone selects the number-box rule, and a push button has no number format to set. The
// result is error 438, Visual Basic's "Object doesn't support this property or method".
TEST(SetUnitCaptions, AControlNamedAsAnotherKindIsALayoutFault)
{
    QWidget form;
    Add<QPushButton>(form, "imnButton", "41");
    try {
        SetUnitCaptions(form);
        // FAIL returns from the test and does not throw, so the handler below sees only what
        // SetUnitCaptions raised.
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 438);
    }
}

// The value is first held to the range (0.2 gives 1, 812 gives 500) and then rounded to the
// decimals of the format. The double nearest 12.35 lies slightly below it, so rounding the binary
// value would give 12.3; rounding its decimal text gives 12.4.
TEST(SetNumberBoxValue, KeepsTheValueWithinTheBoxAndItsPicture)
{
    NumberBox box;
    box.setFormat("##0.0");
    box.setRange(1, 500);
    SetNumberBoxValue(box, 0.2);
    EXPECT_EQ(box.value(), 1.0);
    SetNumberBoxValue(box, 812);
    EXPECT_EQ(box.value(), 500.0);
    SetNumberBoxValue(box, 12.35);
    EXPECT_EQ(box.value(), 12.4); // rounded half away from zero on its text
    // No value means "leave the box alone", not "empty it": 12.4 stays, and a box already cleared
    // stays empty. A caller that wants an empty box has to clear it.
    SetNumberBoxValue(box, std::nullopt);
    EXPECT_EQ(box.value(), 12.4);
    box.clear();
    SetNumberBoxValue(box, std::nullopt);
    EXPECT_FALSE(box.value().has_value());
}

} // namespace
} // namespace tarvek::reaction::forms

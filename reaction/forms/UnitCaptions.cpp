#include "reaction/forms/UnitCaptions.h"

#include "common/VbError.h"
#include "common/forms/QtText.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/UnitTexts.h"

#include <QLabel>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <initializer_list>

namespace tarvek::reaction::forms {

namespace {

using tarvek::forms::qs;
using tarvek::forms::u8;
using widgets::NumberBox;
using widgets::SpreadGrid;

constexpr int kObjectDoesNotSupport = 438; // "Object doesn't support this property or method"

[[noreturn]] void NotSupported(const QWidget& control)
{
    throw VbError(kObjectDoesNotSupport, "Object doesn't support this property or method: " + u8(control.objectName()));
}

QString TagOf(const QObject& control)
{
    return control.property("tag").toString();
}

bool NameBegins(const QString& name, const char* prefix)
{
    return name.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

template <class T> T& As(QWidget& control)
{
    auto* typed = qobject_cast<T*>(&control);
    if (!typed)
        NotSupported(control);
    return *typed;
}

void SetDecimals(SpreadGrid& grid, int col, int row, int decimals)
{
    grid.setCellFormat(col, row, [decimals](widgets::CellFormat& f) { f.decimals = decimals; });
}

void SetColumnsDecimals(SpreadGrid& grid, std::initializer_list<int> cols, int decimals)
{
    for (const int col : cols)
        SetDecimals(grid, col, -1, decimals);
}

void SiNumberBox(QWidget& control)
{
    const QString tag = TagOf(control);
    if (tag.isEmpty())
        return;
    auto& box = As<NumberBox>(control);
    const NumberBoxFormat f = NumberBoxFormatFromTag(u8(tag));
    box.setFormat(qs(f.format));
    box.setDisplayFormat(qs(f.displayFormat));
    box.setRange(f.minimum, f.maximum);
}

void SiLabel(QWidget& control)
{
    auto& label = As<QLabel>(control);
    label.setText(qs(SiUnitCaption(u8(label.text()))));
    const QString tag = TagOf(control);
    if (!tag.isEmpty())
        label.setText(tag);
}

void SiGrid(QWidget& control)
{
    const QString name = control.objectName();
    if (name == QLatin1String("spdKyoyou")) {
        auto& grid = As<SpreadGrid>(control);
        for (int col = 1; col <= grid.maxCols(); ++col) {
            const widgets::SpreadCell* cell = grid.cell(col, 1);
            const int decimals = cell ? cell->format.decimals : widgets::CellFormat{}.decimals;
            SetDecimals(grid, col, 1, decimals + 1);
        }
    } else if (name == QLatin1String("spdGrasp")) {
        SetDecimals(As<SpreadGrid>(control), 1, -1, 1);
    } else if (name == QLatin1String("spdShiatsu") || name == QLatin1String("spdShiatsuS") ||
               name == QLatin1String("spdShiatsuD")) {
        SetDecimals(As<SpreadGrid>(control), 1, 1, 1);
    } else if (name == QLatin1String("spdKeijou") || name == QLatin1String("spdKeijouS") ||
               name == QLatin1String("spdKeijouH")) {
        if (control.property("index").toInt() == 1)
            SetDecimals(As<SpreadGrid>(control), -1, 6, 2);
    }
}

} // namespace

void SetUnitCaptions(QWidget& form)
{
    const QString formName = form.objectName();
    const auto controls = form.findChildren<QWidget*>();
    for (QWidget* control : controls) {
        const QString name = control->objectName();
        if (NameBegins(name, "imn"))
            SiNumberBox(*control);
        if (NameBegins(name, "lbl") || NameBegins(name, "label"))
            SiLabel(*control);
        if (NameBegins(name, "spd"))
            SiGrid(*control);
        if (formName == QLatin1String("frmKHRes1") && name == QLatin1String("grdKHRes1"))
            SetColumnsDecimals(As<SpreadGrid>(*control), {14, 16, 17}, 2);
        if (formName == QLatin1String("frmBR2") && name == QLatin1String("grdBRRes1"))
            SetColumnsDecimals(As<SpreadGrid>(*control), {4, 6, 7, 11, 15}, 1);
    }
}

void SetNumberBoxValue(NumberBox& box, std::optional<double> value)
{
    if (!value)
        return;
    double v = *value;
    if (v < box.minimum())
        v = box.minimum();
    if (v > box.maximum())
        v = box.maximum();
    box.setValue(vb::CDbl(vb::Format(v, u8(box.format()))));
}

} // namespace tarvek::reaction::forms

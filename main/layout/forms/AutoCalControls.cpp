#include "main/layout/forms/AutoCalControls.h"

#include "common/forms/QtText.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "platform/widgets/FlatButton.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <optional>
#include <string>

namespace tarvek::layout {

using forms::u8;
using widgets::NumberBox;

std::string acShownText(const NumberBox& box)
{
    const auto v = box.value();
    if (!v)
        return {};
    const QString picture = box.displayFormat().isEmpty() ? box.format() : box.displayFormat();
    return vb::Format(*v, picture.toStdString());
}

double acLeaveZeroText(NumberBox& b, ZeroTextField field)
{
    const ZeroTextOutcome out = ApplyZeroText(field, acShownText(b), b.value());
    if (out.ClearText)
        b.clear();
    return out.Value;
}

double acTypedZeroText(NumberBox& b, ZeroTextField field)
{
    const ZeroTextOutcome out = ApplyZeroText(field, u8(b.text().trimmed()), b.value());
    if (out.ClearText && !b.text().isEmpty())
        b.lineEdit()->clear();
    return out.Value;
}

std::optional<double> acShown(double v, double none)
{
    if (v == none)
        return std::nullopt;
    return v;
}

QLabel* acLabel(QWidget* parent, const QString& text, const QString& name)
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

widgets::FlatButton* acFlat(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new widgets::FlatButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QPushButton* acButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QCheckBox* acCheck(QWidget* parent, const QString& name, const QString& caption)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    return c;
}

QGroupBox* acFrame(QWidget* parent, const QString& caption, const QString& name)
{
    auto* g = new QGroupBox(caption, parent);
    if (!name.isEmpty())
        g->setObjectName(name);
    return g;
}

} // namespace tarvek::layout

#pragma once
// The small builders of the layout conditions dialog: labels, buttons, check
// boxes and frames made the same way on every page, and the zero-text rules
// of its number fields.

#include "main/layout/engine/LayoutConditionsSet.h"
#include "platform/widgets/NumberBox.h"

#include <QString>

#include <optional>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace tarvek::widgets {
class FlatButton;
}

namespace tarvek::layout {

// The text a number field shows once the focus has left it: the old fields'
// texts that the zero-text rules compare with.
std::string acShownText(const widgets::NumberBox& box);

// A number field's zero-text rule once the focus leaves it: the working
// value, with the shown text emptied where the rule says "not entered".
double acLeaveZeroText(widgets::NumberBox& b, ZeroTextField field);

// The same rule as the user types: the text is taken as typed, and an empty
// field is left alone so that typing can go on.
double acTypedZeroText(widgets::NumberBox& b, ZeroTextField field);

std::optional<double> acShown(double v, double none);

QLabel* acLabel(QWidget* parent, const QString& text, const QString& name = {});

widgets::FlatButton* acFlat(QWidget* parent, const QString& name, const QString& caption = QStringLiteral("解説"));

QPushButton* acButton(QWidget* parent, const QString& name, const QString& caption);

QCheckBox* acCheck(QWidget* parent, const QString& name, const QString& caption);

QGroupBox* acFrame(QWidget* parent, const QString& caption, const QString& name = {});

} // namespace tarvek::layout

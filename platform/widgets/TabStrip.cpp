#include "platform/widgets/TabStrip.h"

#include <QFontMetrics>
#include <QRegularExpression>

#include <algorithm>

namespace tarvek::widgets {

QString TabStrip::TwoLineCaption(const QString& caption)
{
    static const QRegularExpression spaces(QStringLiteral("[ \u3000]+"));
    const QStringList words = caption.split(spaces, Qt::SkipEmptyParts);
    if (words.size() != 2)
        return caption;
    return words[0] + QLatin1Char('\n') + words[1];
}

QSize TabStrip::tabSizeHint(int index) const
{
    QSize hint = QTabBar::tabSizeHint(index);
    qsizetype lines = 1;
    for (int i = 0; i < count(); ++i)
        lines = std::max(lines, tabText(i).count(QLatin1Char('\n')) + 1);
    if (lines > 1)
        hint.setHeight(hint.height() + static_cast<int>(lines - 1) * fontMetrics().lineSpacing());
    return hint;
}

} // namespace tarvek::widgets

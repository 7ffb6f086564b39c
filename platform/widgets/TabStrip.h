#pragma once
// A row of page tabs whose captions may take two lines ("加工・組立" over
// "挿入工"): Qt sizes a tab for one line of text whatever its caption holds,
// so the second line was cut off. Every tab of the strip is as tall as the
// caption with the most lines.

#include <QTabBar>

namespace tarvek::widgets {

class TabStrip : public QTabBar {
    Q_OBJECT
public:
    using QTabBar::QTabBar;

    // The caption as a tab shows it: a caption that runs to two words
    // separated by a space (full or half width) is set on two lines, the
    // padding spaces of a fixed-width caption dropped.
    static QString TwoLineCaption(const QString& caption);

protected:
    QSize tabSizeHint(int index) const override;
};

} // namespace tarvek::widgets

#pragma once
// The colours and alignments the results windows paint their lists with.

#include "main/results/engine/ResultList.h"

#include <QColor>
#include <Qt>

namespace tarvek::results::painting {

inline const QColor kRed(255, 0, 0);
inline const QColor kBlack(0, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kPicked(225, 255, 225); // the picked row

inline Qt::Alignment AlignmentOf(CellAlign align)
{
    switch (align) {
    case CellAlign::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case CellAlign::Centre:
        return Qt::AlignCenter;
    case CellAlign::Right:
    case CellAlign::Default:
        break;
    }
    return Qt::AlignRight | Qt::AlignVCenter;
}

} // namespace tarvek::results::painting

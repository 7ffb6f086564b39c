#include "main/layout/engine/RowLengthGrids.h"

#include "common/VbError.h"
#include "common/vbformat.h"

namespace tarvek::layout {

double SumFreeLengths(const RowLengths& freeLengths, int count)
{
    if (count > kLayoutRowCount)
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: RowFreeLength");
    double sum = 0.0;
    for (int i = 0; i < count; ++i)
        sum += freeLengths[static_cast<std::size_t>(i)];
    return sum;
}

RowLengthGrids FillRowLengthGrids(const RowGridInput& in, const RowLengths& slipAngles, float freeLengthUpper)
{
    if (in.Rows > kLayoutRowCount)
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: RowFreeLength");
    RowLengthGrids out;
    double anchorSum = 0.0;
    for (int i = 0; i < in.Rows; ++i) {
        const auto r = static_cast<std::size_t>(i);
        RowLengthLine line;
        line.FreeLength = in.FreeLengths[r];
        line.AnchorLength = in.TotalLengths[r];
        line.SlipAngle = slipAngles[r];
        line.FreeLengthColour = static_cast<float>(in.FreeLengths[r]) > freeLengthUpper ? kGridRed : kGridBlack;
        if (in.Raised[r] == 1)
            line.FreeLengthColour = kGridBlue;
        anchorSum += in.TotalLengths[r];
        out.Rows.push_back(line);
    }
    RowLengthTotals& t = out.Totals;
    t.FreeLengthSum = SumFreeLengths(in.FreeLengths, in.Rows);
    t.AnchorLengthSum = anchorSum;
    if (in.Spacing != 0.0) {
        t.FreeLengthPer10m = vb::Format(10.0 / in.Spacing * t.FreeLengthSum, "0.00");
        t.AnchorLengthPer10m = vb::Format(t.AnchorLengthSum * 10.0 / in.Spacing, "0.00");
    } else {
        t.FreeLengthPer10m = "0";
        t.AnchorLengthPer10m = "0";
    }
    t.Theta = in.Theta;
    t.ThetaModeName = in.ThetaModeText;
    return out;
}

} // namespace tarvek::layout

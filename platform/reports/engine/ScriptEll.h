#pragma once
// The script letter l of the printed reports' formulas. A field gets it
// drawn in the "MT Extra" face (or as an italic Times letter) over a blank
// field text, or, with neither face, the plain letter as its text.
//
// The two flags say which faces the report control can draw; take them from
// EllFontFlags::Available(), which asks the control's own fonts table: the
// families installed on the machine say nothing about what the control
// draws (an installed Times face would make FontName fail).

#include "platform/reports/engine/ReportControl.h"

#include <string_view>

namespace tarvek::reports {

struct EllFontFlags {
    bool mtExtra = false;
    bool times = false;

    // The faces of the report control's fonts table.
    static EllFontFlags Available();
};

// Sets the letter into `field` of the current form part. The font of
// DrawText is "ＭＳ 明朝" afterwards in every case. Errors of the control
// (a missing field: 1043) are thrown as they come.
void SetEllField(ReportControl& rpt, std::string_view field, const EllFontFlags& fonts);

} // namespace tarvek::reports

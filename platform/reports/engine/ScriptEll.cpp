/*
 * Blanks a field and draws the letter l over its place in a face the control has, or sets a plain
 * "l" as the field's text when it has neither face.
 */
#include "platform/reports/engine/ScriptEll.h"

#include "platform/reports/engine/ReportFonts.h"

namespace tarvek::reports {

EllFontFlags EllFontFlags::Available()
{
    // With the present fonts table this gives true and false, since "Times New Roman" has no entry
    // there.
    return {ReportFonts::Has("MT Extra"), ReportFonts::Has("Times New Roman")};
}

void SetEllField(ReportControl& rpt, std::string_view field, const EllFontFlags& fonts)
{
    bool blank = true;
    if (fonts.mtExtra) {
        rpt.FontItalic(0);
        rpt.FontName("MT Extra");
    } else if (fonts.times) {
        rpt.FontItalic(1);
        rpt.FontName("Times New Roman");
    } else {
        blank = false;
    }
    // The face is set back even when the field fails.
    struct Restore {
        ReportControl& rpt;
        ~Restore()
        {
            // An exception leaving a destructor would end the program, so none may pass.
            try {
                rpt.FontName("ＭＳ 明朝");
            } catch (...) {
                // The table always has the default face.
            }
        }
    } restore{rpt};
    const long set = rpt.SetFieldText(field, blank ? "" : "l");
    if (blank && set == 0) {
        rpt.fieldname(field);
        // A field 300 high still gets 80, one of 301 gets 120.
        rpt.FontSize(rpt.FieldEy() - rpt.FieldSy() > 300 ? 120 : 80);
        rpt.DrawText(rpt.FieldSx(), rpt.FieldSy(), rpt.FieldEx(), rpt.FieldEy(), 0, 0, 2, 0, 0, 0, 0, "l");
    }
}

} // namespace tarvek::reports

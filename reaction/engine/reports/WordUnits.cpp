/*
 * Puts unit texts into a Word document: the caller lists the unit kinds its template names, and
 * each kind fills one named field. The report state's unit system picks the SI or the
 * gravitational text for the whole call. Only labels are written, so the values beside them must
 * already stand in the same system. The callers run it after inserting their template, and nothing
 * is kept between calls.
 */
#include "reaction/engine/reports/WordUnits.h"

namespace tarvek::reaction::bodyreports::basHeiDoc {

void SetWordUnits(PrnRtnDoc& out, const ReportState& state, std::initializer_list<WordUnit> units)
{
    // Just the value 2 means SI; any other value gives the tf and kgf texts.
    const bool si = state.PrintUnit == 2;
    for (const WordUnit unit : units) {
        switch (unit) {
        case WordUnit::ForcePerAnchor:
            out.SetWordFieldAll("単位力本", si ? "(kN/本)" : "(tf/本)");
            break;
        case WordUnit::Pressure: // the exponent stands in the template
            out.SetWordFieldAll("単位面圧", si ? "(kN/m" : "(tf/m");
            break;
        case WordUnit::LineLoad:
            out.SetWordFieldAll("単位線荷重", si ? "(kN/m)" : "(tf/m)");
            break;
        case WordUnit::Moment:
            out.SetWordFieldAll("単位モーメント", si ? "(kN・m)" : "(tf・m)");
            break;
        case WordUnit::Force:
            out.SetWordFieldAll("単位力", si ? "(kN)" : "(tf)");
            break;
        case WordUnit::BareForce:
            out.SetWordFieldAll("単位力字", si ? "kN" : "tf");
            break;
        case WordUnit::Stress:
            // Left open like the pressure, since the exponent follows from the page.
            out.SetWordFieldAll("単位応力", si ? "(N/mm" : "(kgf/cm");
            break;
        case WordUnit::Length:
            out.SetWordFieldAll("単位長", si ? "mm" : "cm");
            break;
        case WordUnit::BarePressure:
            out.SetWordFieldAll("単位面圧字", si ? "kN/m" : "tf/m");
            break;
        case WordUnit::BareLineLoad:
            // Reads the same as the bare pressure but is complete as it stands, with no exponent
            // to follow.
            out.SetWordFieldAll("単位線荷重字", si ? "kN/m" : "tf/m");
            break;
        case WordUnit::BareMoment:
            out.SetWordFieldAll("単位モーメント字", si ? "kN･m" : "tf･m");
            break;
        case WordUnit::BareStress:
            out.SetWordFieldAll("単位応力字", si ? "N/mm" : "kgf/cm");
            break;
        case WordUnit::BareSectionMoment:
            out.SetWordFieldAll("単位断面モーメント字", si ? "N･mm" : "kgf･cm");
            break;
        case WordUnit::BareSectionForce:
            out.SetWordFieldAll("単位断面力字", si ? "N" : "kgf");
            break;
        case WordUnit::BareModulus:
            out.SetWordFieldAll("単位係数字", si ? "kN/m" : "kgf/cm");
            break;
        }
    }
}

} // namespace tarvek::reaction::bodyreports::basHeiDoc

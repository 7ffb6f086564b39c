#pragma once
// The pages every body report opens with, in both targets: the title block,
// the materials page, the sectional-forces page and (design report only)
// the stresses page. One table of fields per page (CommonPageFields) is
// walked onto page forms by PrnCommon and into Word templates by
// PrnCommonDoc, so both targets fill the same fields.
//
// The values come as a plain record that the body report fills from the
// report data block before it calls the pages.

#include "reaction/engine/reports/PageFormReport.h"
#include "reaction/engine/reports/ReportState.h"
#include "reaction/engine/reports/WordReport.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvek::reaction::bodyreports {

// One beam slot of the summary pages. Forces and stresses in the case's
// units; areas cm² (gravitational) or mm² (SI).
struct CommonSlotValues {
    double Mmax = 0, Smax = 0; // the stored entry of this slot as it is
    double As1 = 0, As2 = 0;   // required tensile / compressive rebar area
    double SigmaS = 0, SigmaC = 0, TauC = 0, TauO = 0, SigmaSdash = 0;
    std::string TensionName, CompressionName; // "D13"
    std::int16_t TensionCount = 0, CompressionCount = 0;
    double TensionArea = 0, CompressionArea = 0;
    bool SectionOk = false;
    std::string StirrupName;        // empty: no stirrup
    std::int16_t StirrupResult = 0; // 0: no stirrup spacing works
    double StirrupSpacing = 0;
    bool StirrupNote = false; // the shear is carried by the stirrups
};

struct CommonPagesValues {
    std::string Chikumei, Sokusenmei, Bikou;
    std::string WakuzaiName;
    double SigmaCk = 0, SigmaCa = 0, TauCa = 0, TauOa = 0, SigmaSa = 0;
    // Selectors stored plus one: reinforcement 1 single / 2 double, section
    // 1 one for both directions / 2 one per direction, load sharing 1 both
    // directions / 2 direction 1 alone / 3 direction 2 alone.
    std::int16_t Haikin = 1, Danmen = 1, Buntan = 1;
    // [0] the loaded direction (direction 2 when direction 2 bears alone,
    // else direction 1), [1] direction 1, [2] direction 2. A one-direction
    // page takes the slot numbered by the load-sharing selector.
    std::array<CommonSlotValues, 3> Slots{};
};

// Both directions on one page: a section per direction shared by both.
bool BothDirectionLayout(const CommonPagesValues& v);

// The page names by the selectors.
std::string SectionForcesPage(const CommonPagesValues& v); // "F100_3_1" .. "F100_3_4"
std::string StressesPage(const CommonPagesValues& v);      // "F100_4_1" ... "F100_4_4"

// One field of a common page as both targets write it.
struct CommonField {
    enum class Kind { Text, Number };
    std::string Name;
    Kind Type = Kind::Text;
    std::string Text;
    double Value = 0;
    std::string Gravity, Si; // page-form pictures, trailing blanks kept
    bool WordAll = false;    // Word: every numbered placeholder
    bool FormOnly = false;   // the page-form target alone writes it
    // The picture of the report's unit system without its blanks: Word
    // prints the value in the unit its label names, as the page form does.
    std::string WordPicture(bool si) const;
};

std::vector<CommonField> TitleFields(const std::string& title, const std::string& frame, const CommonPagesValues& v);
std::vector<CommonField> MaterialsFields(const CommonPagesValues& v);
std::vector<CommonField> SectionForcesFields(const CommonPagesValues& v);
std::vector<CommonField> StressesFields(const CommonPagesValues& v, const ReportState& state);

// The text of the stirrup note.
inline constexpr const char* kStirrupNoteText =
    "※せん断応力度は、十分なスターラップを配置してせん断力を受けさせているため安全と判断する。";

namespace PrnCommon {
// Each returns the position of the next block (the title 4800, the
// materials position + 3800, the sectional forces position + 3200).
long WriteTitlePage(PrnRtn& out, const ReportState& state, const CommonPagesValues& v, const std::string& title,
                    const std::string& frame);
long WriteF100_2(PrnRtn& out, const ReportState& state, const CommonPagesValues& v, long position);
long WriteF100_3(PrnRtn& out, const ReportState& state, const CommonPagesValues& v, long position);
void WriteF100_4(PrnRtn& out, const ReportState& state, const CommonPagesValues& v, long position);
} // namespace PrnCommon

namespace PrnCommonDoc {
// The title template, then "TableHeader.doc" and a closed block.
void WriteTitlePage(PrnRtnDoc& out, const CommonPagesValues& v, const std::string& title, const std::string& frame);
// The units stand in the case's unit system (`state.PrintUnit`).
void WriteF100_2(PrnRtnDoc& out, const ReportState& state, const CommonPagesValues& v);
void WriteF100_3(PrnRtnDoc& out, const ReportState& state, const CommonPagesValues& v);
void WriteF100_4(PrnRtnDoc& out, const ReportState& state, const CommonPagesValues& v);
} // namespace PrnCommonDoc

} // namespace tarvek::reaction::bodyreports

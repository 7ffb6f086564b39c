#pragma once
// What every reaction-body report writer shares with the two report drivers
// (page forms and Word): the form folder, the unit system and kind of the
// run, the page-number switch and the running chapter number the chapter
// writers print, and the body's words. The drivers set the run's values
// before they call a body's writer; a body's entry sets the rest.

#include <cstdint>
#include <string>

namespace tarvek::reaction::bodyreports {

class ReportFigureSink;

struct ReportState {
    // The form folder, ending in a separator; page forms are FormPath + page
    // + ".jfm", Word templates the page + ".doc" inside it.
    std::string FormPath;
    // 1 gravitational units, 2 SI (the library's SIunit + 1).
    std::int16_t PrintUnit = 1;
    // 1 design-calculation report, 2 list.
    std::int16_t PrintKind = 1;
    // -1 after the user stopped the Word output, else 0.
    std::int16_t WordCanceled = 0;
    // Not 0 while a steel-wale report runs.
    std::int16_t SteelWaleReport = 0;
    // -1: page numbers are printed.
    std::int16_t PrintPageNo = 0;
    // The chapter number the next chapter prints in its "節" fields.
    std::int16_t ChapterNo = 0;
    std::string BodyName;
    std::string PlateName;
    // 1: the stirrup rows of the summary and list pages are printed.
    std::int16_t PrintStirrup = 0;
    // Draws the figures a run makes from the case (ReportFigure.h), for the
    // run's length; none: the pages go without them.
    ReportFigureSink* Figures = nullptr;

    bool Gravitational() const noexcept { return PrintUnit == 1; }
};

// A chapter number as the page forms print it, in full-width digits ("３");
// the Word templates take ordinary digits.
std::string FullWidthDigits(int number);

} // namespace tarvek::reaction::bodyreports

#pragma once
// The crib-frame report's rebar-stress chapter, which the other bodies'
// reports call as their section check (the GRASP report for its RC plate),
// in both targets. The report drivers implement it on the report data block;
// tests record the calls.
//
// What a body's report sets in the report data block before the chapter is
// SectionCheckSettings: the chapter reads the section and rebar data of the
// beam slots, the selectors below and ReportState::ChapterNo; another body's
// report gets ChapterNo back as it was, while the crib frame's own report,
// which numbers a section per direction, finds it advanced past the chapter.

#include <cstdint>

namespace tarvek::reaction::bodyreports {

// The report copies of the selectors the chapter chooses its pages by,
// stored plus one as in the report data block (1 = the first choice), and
// the section width the chapter uses for the load-sharing direction (mm).
struct SectionCheckSettings {
    std::int16_t Type_Haikin = 1; // reinforcement kind
    std::int16_t Buntan = 1;      // load sharing
    std::int16_t Type_Danmen = 1; // section type
    double LoadSharingWidthMm = 0;

    bool operator==(const SectionCheckSettings&) const = default;
};

// Page-form target.
class PrnNori {
public:
    virtual ~PrnNori() = default;
    virtual void WriteSectionCheck() = 0;
};

// Word target.
class PrnNoriDoc {
public:
    virtual ~PrnNoriDoc() = default;
    virtual void WriteSectionCheck() = 0;
};

} // namespace tarvek::reaction::bodyreports

// Stand-ins for the crib-frame chapters whose files are not in the library
// yet: each says that the report cannot be written, so a report never comes
// out with a chapter missing. When a chapter file arrives, delete its group
// here (a duplicate definition fails the build, so none is missed); delete
// the file when all groups are gone.

#include "reaction/engine/reports/PrnNori.h"

#include <stdexcept>

namespace tarvek::reaction::bodyreports::prnNori {

namespace nori_chapter_standin_detail {
[[noreturn]] void NotYet()
{
    throw std::runtime_error("帳票出力はまだ使用できません。");
}
} // namespace nori_chapter_standin_detail

// -- performance-check sheets
void WriteN15S(CribRun&)
{
    nori_chapter_standin_detail::NotYet();
}

// -- rebar stresses, bearing stress, anchor plate, joints
void Write152(CribRun&, std::int16_t, std::int16_t)
{
    nori_chapter_standin_detail::NotYet();
}
void Write171(CribRun&)
{
    nori_chapter_standin_detail::NotYet();
}
void Write191(CribRun&)
{
    nori_chapter_standin_detail::NotYet();
}
void WriteTugite(CribRun&)
{
    nori_chapter_standin_detail::NotYet();
}

} // namespace tarvek::reaction::bodyreports::prnNori

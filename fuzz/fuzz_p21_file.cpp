// The SXF AP202 files: a file is either refused with a VbError or read with
// every reference naming an instance it holds; a structure the drawing
// reader takes is either refused by it with a VbError or read into a drawing
// that the writer either refuses with a VbError or writes, and what it
// writes reads back and writes the same bytes again.
#include "fuzz/FuzzSupport.h"
#include "platform/sxf/P21File.h"
#include "platform/sxf/StepFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

using namespace tarvek;

namespace {

void checkReferences(const sxf::StepFile& file, const sxf::StepValue& v)
{
    if (v.kind == sxf::StepValue::Kind::Reference) {
        FUZZ_CHECK(v.first < file.instances.size() && file.contains(file.referenced(v).id));
    }
    for (const sxf::StepValue& item : file.items(v)) {
        checkReferences(file, item);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzz::expectingVbErrors([&] {
        const sxf::StepFile file = sxf::readStepFile(bytes, "fuzz.p21");
        for (const sxf::StepInstance& inst : file.instances) {
            FUZZ_CHECK(inst.entityCount > 0);
            FUZZ_CHECK(&file.at(inst.id) == &inst);
            for (const sxf::StepEntity& e : file.entities(inst)) {
                for (const sxf::StepValue& v : file.params(e)) {
                    checkReferences(file, v);
                }
            }
        }
        const sxf::SxfDocument doc = sxf::readP21(bytes, "fuzz.p21");
        const std::string written = sxf::writeP21(doc);
        try {
            const sxf::SxfDocument again = sxf::readP21(written, "written.p21");
            FUZZ_CHECK(sxf::writeP21(again) == written);
        } catch (const VbError& e) {
            std::fprintf(stderr, "written file refused: %s\n", e.what());
            FUZZ_CHECK(false);
        }
    });
    return 0;
}

// The SXF feature-comment reader: a file is either refused with a VbError
// or read into a drawing that the writer either refuses with a VbError or
// writes; what it writes reads back and writes the same bytes again. The
// load that reads the file a block at a time, its sheet's members held
// apart, refuses the file with the same message or reads the same drawing.
#include "fuzz/FuzzSupport.h"
#include "platform/sxf/SfcFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

using namespace tarvek;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::optional<std::string> refusal;
    std::optional<sxf::SxfDocument> read;
    try {
        read = sxf::readSfc(bytes, "fuzz.sfc");
    } catch (const VbError& e) {
        refusal = e.what();
    }
    const std::filesystem::path path = fuzz::scratchFolder() / "fuzz.sfc";
    fuzz::writeFile(path, bytes);
    sxf::SxfMemberQueue members;
    try {
        sxf::SxfDocument loaded = sxf::loadSfc(path, "fuzz.sfc", members);
        FUZZ_CHECK(read.has_value());
        while (!members.empty()) {
            loaded.sheet.members.push_back(members.take_front());
        }
        FUZZ_CHECK(loaded == *read);
    } catch (const VbError& e) {
        FUZZ_CHECK(refusal.has_value() && *refusal == e.what());
    }
    if (!read) {
        return 0;
    }
    fuzz::expectingVbErrors([&] {
        const std::string written = sxf::writeSfc(*read);
        // What the writer writes its reader takes.
        try {
            const sxf::SxfDocument again = sxf::readSfc(written, "written.sfc");
            FUZZ_CHECK(sxf::writeSfc(again) == written);
        } catch (const VbError& e) {
            std::fprintf(stderr, "written file refused: %s\n", e.what());
            FUZZ_CHECK(false);
        }
    });
    return 0;
}

// INI files: any bytes parse or raise VbError; whatever parses must keep its
// bytes, and every value read must write back unchanged and read back as
// written.
#include "common/IniFile.h"
#include "fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace tarvek;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    fuzz::expectingVbErrors([&] {
        IniFile file = IniFile::fromBytes(bytes);
        FUZZ_CHECK(file.bytes() == bytes);
        for (const std::string& section : file.sectionNames()) {
            for (const auto& [key, value] : file.readSection(section)) {
                (void)file.read(section, key, "default", 20);
                (void)file.read(section, key);
                // What a reader got, a writer must be able to put back
                // without a change. (A duplicate key reads as its first.)
                const std::optional<std::string> first = file.readRaw(section, key);
                FUZZ_CHECK(first.has_value());
                file.write(section, key, *first);
                FUZZ_CHECK(!file.modified());
            }
        }
        // A value written reads back as itself, and the file still parses.
        const std::string probe = bytes.substr(0, 40);
        try {
            file.write("fuzz", "probe", probe);
        } catch (const VbError&) {
            return; // a value the file cannot hold: refused, fine
        }
        FUZZ_CHECK(file.readRaw("fuzz", "probe") == probe);
        const IniFile again = IniFile::fromBytes(file.bytes());
        FUZZ_CHECK(again.readRaw("fuzz", "probe") == probe);
    });
    return 0;
}

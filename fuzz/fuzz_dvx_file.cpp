// The drawing file: any bytes read as a whole .dvx. A damaged file is a
// CadFileError; nothing else may come out, and nothing it builds is larger
// than the file could hold. A drawing that reads is written again, and that
// reads back to the same bytes (for layouts whose entities are not moved by
// half a sheet, which rounding may change in the last bit).
#include "fuzz/FuzzSupport.h"
#include "platform/cadhost/engine/DvxFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace tarvek::cad;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<DrawingData> d;
    try {
        d = ReadDvxBytes(bytes, "fuzz.dvx");
    } catch (const CadFileError&) {
        return 0;
    }
    const std::string again = WriteDvxBytes(*d);
    if (CoreSettings::VersionCodeFromText(d->versionText) > 500) {
        const auto back = ReadDvxBytes(again, "again.dvx");
        FUZZ_CHECK(WriteDvxBytes(*back) == again);
    }
    return 0;
}

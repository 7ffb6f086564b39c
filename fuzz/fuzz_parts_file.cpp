// The parts file: any bytes read as a whole .dcp. A damaged file is a
// CadFileError; a part that reads is written again and reads back the same.
#include "fuzz/FuzzSupport.h"
#include "platform/cadhost/engine/PartsFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace tarvek::cad;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    PartsFileContent part;
    try {
        part = ReadPartsBytes(bytes, "fuzz.dcp");
    } catch (const CadFileError&) {
        return 0;
    }
    const std::string again = WritePartsBytes(part.picture, *part.strokes, part.basePoint);
    const PartsFileContent back = ReadPartsBytes(again, "again.dcp");
    FUZZ_CHECK(WritePartsBytes(back.picture, *back.strokes, back.basePoint) == again);
    FUZZ_CHECK(back.basePoint == part.basePoint);
    return 0;
}

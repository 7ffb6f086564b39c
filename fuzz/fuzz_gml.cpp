// The GML reader of the import command over any bytes. It either takes the
// file or refuses it with a message naming the file and a line of it; what
// it takes is finite plane coordinates with every curve of two points or
// more, which the entities accept.
#include "fuzz/FuzzSupport.h"
#include "platform/cadhost/engine/GmlImport.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace tarvek::cad;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const GmlGeometry g = ReadGmlBytes(bytes, "fuzz.xml", 8);
        for (const auto& curve : g.curves) {
            FUZZ_CHECK(curve.size() >= 2);
            for (const PlaneRectangularPoint& p : curve)
                FUZZ_CHECK(std::isfinite(p.x) && std::isfinite(p.y));
        }
        for (const PlaneRectangularPoint& p : g.points)
            FUZZ_CHECK(std::isfinite(p.x) && std::isfinite(p.y));
    } catch (const CadFileError& e) {
        FUZZ_CHECK(e.path() == "fuzz.xml");
        FUZZ_CHECK(std::string(e.what()).find("fuzz.xml の ") != std::string::npos);
    }
    return 0;
}

// The CSV polyline reader of the CSV import over any bytes. It takes the
// file or refuses it at a line: what it takes is finite points, one for each
// line, and a refusal names a line that is there and gives no points.
#include "cad/drawcommands/engine/imports/CsvPolyline.h"
#include "fuzz/FuzzSupport.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace tarvek::cad::draw;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const CsvPolylineRead read = ReadCsvPolyline(bytes);
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    // The lines: one per LF, and one more for text after the last LF.
    const auto breaks = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    const std::size_t lines = breaks + (bytes.empty() || bytes.back() == '\n' ? 0 : 1);
    if (read.readable) {
        FUZZ_CHECK(read.badLine == 0);
        FUZZ_CHECK(read.points.size() == lines);
        for (const auto& p : read.points)
            FUZZ_CHECK(std::isfinite(p.x) && std::isfinite(p.y));
    } else {
        FUZZ_CHECK(read.points.empty());
        FUZZ_CHECK(read.badLine >= 1 && static_cast<std::size_t>(read.badLine) <= lines);
    }
    return 0;
}

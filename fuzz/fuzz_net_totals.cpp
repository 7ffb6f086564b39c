// The rockfall net's totals grid read back from any text: tab-separated
// cells, rows ended by line feeds (as a paste brings them), read into the
// shared list, filled into the grid again and drawn as a table. Every
// number read is finite, the drawn table has a row for each named row, and
// filling the grid from what was read and reading it again gives the same
// names and kinds.
#include "cad/slopecommands/engine/rocknet/Com132.h"
#include "fuzz/FuzzSupport.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

using namespace tarvek;
using namespace tarvek::cad;
using namespace tarvek::cad::slope;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    FUZZ_CHECK(std::isfinite(NetTotalsLeadingNumber(text)));
    (void)NetTotalsLeadingInt(text);

    NetQuantityLibrary library;
    CMyObList none;
    RecordingMessageSink sink;
    NetQuantityTotalsSession session(library, none, sink);
    session.Open();
    int row = 1;
    int col = 1;
    std::string cell;
    const auto put = [&] {
        session.CellChanged(row, col, cell);
        cell.clear();
    };
    for (const char c : text) {
        if (c == '\t') {
            put();
            ++col;
        } else if (c == '\n') {
            put();
            ++row;
            col = 1;
        } else {
            cell += c;
        }
    }
    put();
    session.ReadGrid();
    int named = 0;
    for (const CCom132data& r : library.table.m_data) {
        FUZZ_CHECK(std::isfinite(r.quantity));
        named += r.name.empty() ? 0 : 1;
    }
    const CCom132table before = library.table;
    session.FillGrid();
    session.ReadGrid();
    for (std::size_t i = 0; i < before.m_data.size(); ++i) {
        FUZZ_CHECK(library.table.m_data[i].name == before.m_data[i].name);
        FUZZ_CHECK(library.table.m_data[i].kind == before.m_data[i].kind);
    }
    const auto table = library.table.MakeTable();
    int lines = 0;
    for (const CStroke& s : *table)
        lines += s.GetStrokeType() == stroke_type::kLine ? 1 : 0;
    FUZZ_CHECK(lines == named + 2 + 6);
    return 0;
}

// The rockfall net's profile strings and parts file names on any bytes: the
// first byte picks the table (of five), the rest is the text, read into the
// factory tables as a profile string and split as a parts file name. Every
// entry read lies in its table's range, a table written and read again is
// the same table, and the name's fields are "#"-free pieces of it.
#include "cad/slopecommands/engine/rocknet/RocknetLibrary.h"
#include "cad/slopecommands/engine/rocknet/RocknetParts.h"
#include "fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace tarvek::cad::slope;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int table = data[0] % kRocknetTableCount;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    RocknetTables tables = RocknetDefaultTables();
    ParseRocknetTableText(text, table, tables);
    const int columns = RocknetTableColumns(table);
    for (int p = 0; p < kRocknetPatternCount; ++p)
        for (int c = 0; c < columns; ++c)
            FUZZ_CHECK(RocknetTableValueInRange(table, RocknetTableValue(tables, table, p, c)));
    RocknetTables again = RocknetDefaultTables();
    ParseRocknetTableText(MakeRocknetTableText(tables, table), table, again);
    FUZZ_CHECK(again == tables);

    const int kind = GetPartsTypeFromName(text);
    FUZZ_CHECK(kind == -1 || kind == 0 || kind == 3 || kind == 5 || kind == 6 || kind == 7 || kind == 8);
    for (int n = 0; n < 4; ++n) {
        const std::string field = SeparatePartsName(text, n);
        FUZZ_CHECK(field.find('#') == std::string::npos);
        FUZZ_CHECK(text.find(field) != std::string::npos);
    }
    const std::string entity = RocknetPartEntityName(text, data[0] % kRocknetPartKinds);
    FUZZ_CHECK(entity.rfind(SeparatePartsName(text, 0), 0) == 0);
    return 0;
}

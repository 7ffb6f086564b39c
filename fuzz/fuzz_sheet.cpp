// A table file of the reaction-body library: any bytes read as a sheet. A
// refusal is a SheetFormatError (a VbError); a sheet that was accepted must
// come back unchanged after being written out and read again.
#include "fuzz/FuzzSupport.h"
#include "platform/sheets/Sheet.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace tarvek;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzz::expectingVbErrors([&] {
        const sheets::Sheet sheet = sheets::parseSheet(bytes, "fuzz.dat");
        const sheets::Sheet again = sheets::parseSheet(sheets::formatSheet(sheet), "fuzz.dat");
        FUZZ_CHECK(again == sheet);
        for (int r = 1; r <= sheet.rowCount() + 1; ++r) {
            for (int c = 1; c <= sheet.columnCount(); ++c) {
                FUZZ_CHECK(sheet.columnType(c) != sheets::CellType::Number || sheets::isNumberCell(sheet.cell(r, c)));
            }
        }
    });
    return 0;
}

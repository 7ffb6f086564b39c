// Workbook layouts (the check sheet's AnchorIchiran.xml and every other
// template): any bytes read as a layout. A damaged one is VbError 321 naming
// the file and a line; nothing else may come out. A layout that reads is
// written again and reads back to the same model, and each sheet's first
// rows repeat as a block (formulas shifted, charts copied) without a fault.
#include "fuzz/FuzzSupport.h"
#include "platform/xlsx/LayoutFile.h"
#include "platform/xlsx/Workbook.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace tarvek;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    xlsx::Workbook book;
    try {
        book = xlsx::ParseLayout(bytes, "fuzz.xml");
    } catch (const VbError& e) {
        FUZZ_CHECK(e.number() == VbError::kInvalidFileFormat);
        FUZZ_CHECK(std::string_view(e.what()).substr(0, 15) == "fuzz.xml: line ");
        return 0;
    }
    FUZZ_CHECK(book.sheetCount() > 0);
    const std::string again = xlsx::WriteLayout(book);
    FUZZ_CHECK(xlsx::ParseLayout(again, "again.xml") == book);
    for (std::size_t i = 0; i < book.sheetCount(); ++i) {
        fuzz::expectingVbErrors([&] { book.sheet(i).repeatRows(1, 2, 2); });
        fuzz::expectingVbErrors([&] { book.sheet(i).deleteRows(1, 3); });
    }
    return 0;
}

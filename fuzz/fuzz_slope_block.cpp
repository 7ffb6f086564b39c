// The slope block text file: any bytes read as a whole .txn. A file that is
// not of the format leaves the table as it was; one that reads gives 1 to
// 200 blocks of at most 200 points each and a scale of 1 to 10000, writes
// again (unless a name holds a character CP932 cannot take back), and what
// is written reads back and writes to the same bytes.
#include "cad/slopecommands/engine/slopearea/SlopeBlockFile.h"
#include "common/cp932.h"
#include "fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace tarvek::cad::slope;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CBlockArray arr;
    arr.gbName = "before";
    arr.gbScale = 300;
    arr.AddBlock(std::make_unique<CTriangleBlock>("kept"));
    if (!ReadBlockBytes(bytes, arr)) {
        FUZZ_CHECK(arr.GetSize() == 1 && arr.GetBlock(0)->blockName == "kept");
        FUZZ_CHECK(arr.gbName == "before" && arr.gbScale == 300);
        return 0;
    }
    FUZZ_CHECK(arr.GetSize() >= 1 && arr.GetSize() <= kMaxBlocks);
    FUZZ_CHECK(arr.curBlock == 0);
    FUZZ_CHECK(arr.gbScale >= 1 && arr.gbScale <= 10000);
    for (int i = 0; i < arr.GetSize(); ++i) {
        const CTriangleBlock& b = *arr.GetBlock(i);
        FUZZ_CHECK(b.GetPointCount() <= kMaxSurveyPoints);
        for (int r = 0; r < b.GetSize(); ++r) {
            const CTriangle& t = *b.GetTriangle(r);
            FUZZ_CHECK(t.dirFlag == 0 || t.dirFlag == 1);
            FUZZ_CHECK(t.stepFlag >= 0 && t.stepFlag <= 2);
            FUZZ_CHECK(t.shapeFlag == 0 || t.shapeFlag == 1);
        }
    }

    std::string again;
    try {
        again = WriteBlockBytes(arr);
    } catch (const tarvek::cp932::ConversionError&) {
        return 0;
    }
    CBlockArray back;
    FUZZ_CHECK(ReadBlockBytes(again, back));
    FUZZ_CHECK(back.GetSize() == arr.GetSize());
    FUZZ_CHECK(WriteBlockBytes(back) == again);
    return 0;
}

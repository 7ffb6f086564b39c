// The anchor plan's file: any bytes read as a whole .dak. A damaged file is
// a DakFileError of the format kind; nothing else may come out, and what is
// read is a grid of at most 20 by 50 with one anchor per position. A plan
// that reads is written again (unless a Unicode-tagged text holds a
// character the file's code page lacks, which the writer refuses), and that
// reads back to the same bytes.
#include "cad/slopecommands/engine/anchorplan/DakFile.h"
#include "fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace tarvek::cad::slope;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    DakContent content;
    try {
        content = DakFile::ReadBytes(bytes, "fuzz.dak");
    } catch (const DakFileError& e) {
        FUZZ_CHECK(e.kind() == DakFileError::Kind::BadFormat);
        FUZZ_CHECK(e.offset() <= size);
        return 0;
    }
    const CAncArray& anchors = content.anchors;
    FUZZ_CHECK(anchors.m_nDanNum >= 0 && anchors.m_nDanNum <= kDakMaxDan);
    FUZZ_CHECK(anchors.m_nRetuNum >= 0 && anchors.m_nRetuNum <= kDakMaxRetu);
    FUZZ_CHECK(anchors.GetSize() == anchors.m_nDanNum * anchors.m_nRetuNum);
    FUZZ_CHECK(content.types.GetSize() <= kDakMaxDan * kDakMaxRetu);
    FUZZ_CHECK(content.warning.empty() == (content.version > 0));

    std::string again;
    try {
        again = DakFile::WriteBytes(anchors, content.types);
    } catch (const DakFileError& e) {
        FUZZ_CHECK(e.kind() == DakFileError::Kind::TextNotCp932);
        FUZZ_CHECK(!e.field().empty());
        return 0;
    }
    const DakContent back = DakFile::ReadBytes(again, "again.dak");
    FUZZ_CHECK(DakFile::WriteBytes(back.anchors, back.types) == again);
    return 0;
}

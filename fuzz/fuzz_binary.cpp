// Binary fields: the first byte says how many of the following bytes are a
// "program" of field types; the rest is the file the program reads, again
// and again, until the file is spent or a read fails.
#include "common/BinaryFile.h"
#include "common/TvFileIO.h"
#include "fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace tarvek;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::size_t programSize = std::min<std::size_t>(data[0] % 16 + 1, size - 1);
    const std::string program(reinterpret_cast<const char*>(data) + 1, programSize);
    BinaryFile file = BinaryFile::fromBytes(
        std::string(reinterpret_cast<const char*>(data) + 1 + programSize, size - 1 - programSize));
    if (program.empty()) {
        return 0;
    }
    bool failed = false;
    // Zero-width reads (an empty fixed text) do not move, hence the bound.
    for (std::size_t step = 0; !failed && !file.atEnd() && step <= 2 * size + 16; ++step) {
        const std::size_t before = file.position();
        try {
            switch (static_cast<unsigned char>(program[step % program.size()]) % 10) {
            case 0:
                (void)TvFileIO::GetFileLong(file);
                break;
            case 1:
                (void)TvFileIO::GetFileInt(file);
                break;
            case 2:
                (void)TvFileIO::GetFileCur(file);
                break;
            case 3:
                (void)TvFileIO::GetFileDbl(file);
                break;
            case 4:
                (void)TvFileIO::GetFileBool(file);
                break;
            case 5:
                (void)TvFileIO::GetFileSng(file);
                break;
            case 6:
                (void)TvFileIO::GetFileByte(file);
                break;
            case 7: {
                // A text read writes back as a field that reads the same
                // (unless it holds the U+FFFD of bytes that were not CP932,
                // which the writer refuses).
                const std::string text = TvFileIO::GetFileStr(file);
                if (text.find("\xEF\xBF\xBD") == std::string::npos) {
                    bool writable = true;
                    BinaryFile out = BinaryFile::forWrite();
                    try {
                        TvFileIO::PutFileStr(out, text);
                    } catch (const VbError&) {
                        writable = false;
                    }
                    FUZZ_CHECK(writable);
                    BinaryFile back = BinaryFile::fromBytes(out.bytes());
                    FUZZ_CHECK(TvFileIO::GetFileStr(back) == text);
                }
                break;
            }
            case 8:
                (void)TvFileIO::GetFileFixedStr(file, static_cast<unsigned char>(program[step % program.size()]) % 7);
                break;
            default:
                (void)file.readBytes(static_cast<unsigned char>(program[step % program.size()]) % 5);
                break;
            }
        } catch (const VbError&) {
            // A failed read leaves the position where it was.
            FUZZ_CHECK(file.position() == before);
            failed = true;
        }
    }
    return 0;
}

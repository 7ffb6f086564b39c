// Sequential files: Input # and Line Input # over any bytes either read or
// raise VbError, and always make progress.
#include "common/SeqFile.h"
#include "fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace tarvek;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // Field by field, each typed read in turn. A failed read consumes its
    // field, so the loop ends within a bound of the input's size.
    {
        SeqReader reader(bytes, "fuzz");
        for (std::size_t step = 0; !reader.eof() && step <= 2 * size + 2; ++step) {
            fuzz::expectingVbErrors([&] {
                switch (step % 8) {
                case 0:
                    (void)reader.readField();
                    break;
                case 1:
                    (void)reader.readText();
                    break;
                case 2:
                    (void)reader.readDouble();
                    break;
                case 3:
                    (void)reader.readSingle();
                    break;
                case 4:
                    (void)reader.readInteger();
                    break;
                case 5:
                    (void)reader.readLong();
                    break;
                case 6:
                    (void)reader.readByte();
                    break;
                default:
                    (void)reader.readBoolean();
                    break;
                }
            });
        }
    }
    // Line by line: each line read moves on.
    {
        SeqReader reader(bytes, "fuzz");
        std::size_t lines = 0;
        while (!reader.eof()) {
            fuzz::expectingVbErrors([&] { (void)reader.readLine(); });
            FUZZ_CHECK(++lines <= size + 1);
        }
    }
    return 0;
}

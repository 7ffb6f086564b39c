// The reaction-body database: any bytes opened as dbHanryoku.sqlite and read
// through every reader (GRASP member tables, standard frames) and written
// back. Every failure comes back as a flag after the "ＤＢエラー" box, and a
// reader that fails leaves the tables it was given as they were.
#include "common/MessageSink.h"
#include "fuzz/FuzzSupport.h"
#include "reaction/engine/dbHanryoku.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

using namespace tarvek;
using namespace tarvek::reaction;
namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fs::path folder = [] {
        const fs::path f = fuzz::scratchFolder() / "HanData";
        fs::create_directories(f);
        return f;
    }();
    const fs::path file = dbHanryoku::FilePath(folder);
    fs::remove(file.string() + "-journal");
    fs::remove(file.string() + "-wal");
    fuzz::writeFile(file, std::string_view(reinterpret_cast<const char*>(data), size));
    RecordingMessageSink sink;

    GraspMemberTables tables;
    tables.BasePlateTable.push_back({77, "kept", 1, 2, 3, 4, 5});
    (void)dbHanryoku::LoadDatabaseTables(folder, tables, sink);
    // A table is the old one or a complete new one, never emptied.
    FUZZ_CHECK(!tables.BasePlateTable.empty());

    StandardFrameTable frames{};
    frames[0].Sections[0].b = 4242;
    if (!dbHanryoku::LoadStandardFrameTables(folder, frames, sink))
        FUZZ_CHECK(frames[0].Sections[0].b == 4242);
    else
        (void)dbHanryoku::WriteStandardFrameTables(folder, frames, sink);
    (void)dbHanryoku::SaveLowerBasePlateTable(folder, tables.LowerBasePlateTable, sink);
    return 0;
}

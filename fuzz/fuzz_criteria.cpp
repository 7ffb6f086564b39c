// The criteria loader over a criteria folder made from the factory files,
// one of which the input replaces: the first byte chooses the file, the rest
// is its content. The load must end with true, or false after its message.
#include "anchorcalc/engine/basAncIni.h"
#include "common/MessageSink.h"
#include "fuzz/FuzzSupport.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using namespace tarvek;
namespace fs = std::filesystem;

namespace {

struct CriteriaFolder {
    fs::path dir;
    std::vector<std::pair<fs::path, std::string>> files; // path, factory bytes
};

const CriteriaFolder& criteriaFolder()
{
    static const CriteriaFolder folder = [] {
        CriteriaFolder f;
        f.dir = fuzz::scratchFolder() / "DividoDova";
        fs::create_directories(f.dir);
        std::vector<fs::path> names;
        for (const auto& entry : fs::directory_iterator(fs::path(TARVEK_SOURCE_DIR) / "data" / "DividoDova")) {
            if (entry.path().extension() == ".ini") {
                names.push_back(entry.path());
            }
        }
        std::sort(names.begin(), names.end()); // the seeds' first byte counts in this order
        for (const fs::path& source : names) {
            const fs::path copy = f.dir / source.filename();
            const std::string bytes = fuzz::readFile(source);
            fuzz::writeFile(copy, bytes);
            f.files.emplace_back(copy, bytes);
        }
        return f;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CriteriaFolder& folder = criteriaFolder();
    if (size == 0 || folder.files.empty()) {
        return 0;
    }
    const auto& [path, factory] = folder.files[data[0] % folder.files.size()];
    fuzz::writeFile(path, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));

    anchor::CriteriaTables tables;
    RecordingMessageSink sink;
    bool finished = false;
    bool loaded = false;
    fuzz::expectingVbErrors([&] {
        loaded = anchor::basAncIni::LoadAllIni(tables, folder.dir, sink);
        finished = true;
    });
    // A failed load says why; a good one says nothing.
    FUZZ_CHECK(!finished || loaded == sink.messages.empty());

    // The next input starts from the factory folder again (the loader
    // recreates a self-creating file it found unreadable).
    for (const auto& [file, bytes] : folder.files) {
        if (file == path || !fs::exists(file)) {
            fuzz::writeFile(file, bytes);
        }
    }
    return 0;
}

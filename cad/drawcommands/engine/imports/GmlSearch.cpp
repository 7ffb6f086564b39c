/*
 * Collects the XML files of a folder tree into one flat queue with a repeatable order.
 * SearchGmlFolder starts a recursive walk that appends to a single shared vector; at each level
 * the entries are listed, sorted, filtered and queued before the walk goes deeper. File system
 * errors are taken as error codes and shorten the result without reporting a failure.
 */
#include "cad/drawcommands/engine/imports/GmlSearch.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace tarvek::cad::draw {

namespace {

namespace fs = std::filesystem;

// Changes the letters A to Z and no others, independent of the locale.
std::string gmlSearchFold(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool gmlSearchIsXml(const fs::path& name)
{
    return gmlSearchFold(name.extension().string()) == ".xml";
}

// Name order ignoring ASCII case; names equal but for case by their bytes,
// so that the order never depends on the listing.
bool gmlSearchBefore(const fs::path& a, const fs::path& b)
{
    // For "a.xml" and "A.xml" the folded names are equal, so the raw bytes decide and "A.xml"
    // comes first. Without this tie-break their order would be left to the sort.
    const std::string na = a.filename().string();
    const std::string nb = b.filename().string();
    const std::string fa = gmlSearchFold(na);
    const std::string fb = gmlSearchFold(nb);
    return fa != fb ? fa < fb : na < nb;
}

// `folder` is the real path to list; `below` is the same place relative to the chosen folder,
// empty at the top, and serves the "-DEM" test alone.
void gmlSearchWalk(const fs::path& folder, const fs::path& below, std::vector<std::string>& queued)
{
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec)
        return;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec)
            break; // what was listed before the fault is still searched
        const fs::directory_entry& entry = *it;
        std::error_code kindError;
        // Links must be tested first, because is_directory follows a link and would report a
        // linked folder as an ordinary one.
        if (entry.is_symlink(kindError)) {
            // Linked files count; linked folders are not entered.
            if (entry.is_regular_file(kindError) && gmlSearchIsXml(entry.path().filename()))
                files.push_back(entry.path());
            continue;
        }
        if (entry.is_directory(kindError))
            folders.push_back(entry.path());
        else if (gmlSearchIsXml(entry.path().filename()))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end(), gmlSearchBefore);
    std::sort(folders.begin(), folders.end(), gmlSearchBefore);
    for (const fs::path& file : files) {
        // With "X-DEMO" chosen, its file "a/b.xml" is tested as "a/b.xml" and kept, while
        // "a-DEM/b.xml" is skipped: one matching sub-folder name drops everything beneath it.
        const fs::path relative = below / file.filename();
        if (relative.string().find("-DEM") != std::string::npos)
            continue;
        queued.push_back(file.string());
    }
    for (const fs::path& sub : folders)
        gmlSearchWalk(sub, below / sub.filename(), queued);
}

} // namespace

std::vector<std::string> SearchGmlFolder(const std::string& folder)
{
    std::vector<std::string> queued;
    if (folder.empty())
        return queued;
    gmlSearchWalk(fs::path(folder), fs::path(), queued);
    return queued;
}

} // namespace tarvek::cad::draw

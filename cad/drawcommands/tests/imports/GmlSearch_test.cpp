/*
 * Checks which files a chosen folder gives to the GML import's queue, and in what order. Each
 * table row builds its own tree in a scratch folder, searches it and compares the paths relative
 * to the chosen folder. The last test covers what that comparison hides: the paths returned are
 * full ones, and the search leaves the current directory alone.
 */
#include "cad/drawcommands/engine/imports/GmlSearch.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tarvek::cad::draw {
namespace {

namespace fs = std::filesystem;

// A tree to search: files (relative to the scratch folder, folders made on
// the way), links (relative place, target as the link holds it) and the
// folder chosen; the queue expected, relative to the chosen folder.
struct GmlSearchTestRow {
    const char* name;
    std::vector<std::string> files;
    std::vector<std::pair<std::string, std::string>> links;
    std::string chosen;
    std::vector<std::string> expected;
};

// Works on the text of the paths and does not resolve links, so a linked file keeps the name it
// has inside the tree. Forward slashes keep the expected values the same on any platform.
std::vector<std::string> gmlSearchTestRelative(const std::vector<std::string>& queued, const fs::path& chosen)
{
    std::vector<std::string> out;
    for (const std::string& path : queued)
        out.push_back(fs::path(path).lexically_relative(chosen).generic_string());
    return out;
}

TEST(GmlSearchTest, QueuesTheXmlFilesOfATreeWithoutTheElevationModels)
{
    // The -DEM test applies to the names found, not to the chosen folder: "FG-GML-DEMO" contains
    // -DEM and is still searched. The folders a and C show the order: by character code C would
    // come first. The link sub/loop leads back to t, so entering it would find a.xml again without
    // end.
    const GmlSearchTestRow rows[] = {
        {"the elevation model is left out, the sub-folder searched",
         {"a.xml", "b-DEM.xml", "sub/c.xml"},
         {},
         "",
         {"a.xml", "sub/c.xml"}},
        {"files first, then folders, each in name order ignoring case",
         {"z.xml", "B.xml", "a/y.xml", "C/x.xml"},
         {},
         "",
         {"B.xml", "z.xml", "a/y.xml", "C/x.xml"}},
        {"the extension in any case, no other extension",
         {"A.XML", "d.Xml", "n.txt", "x.xmlx", "xml"},
         {},
         "",
         {"A.XML", "d.Xml"}},
        {"a chosen folder named -DEMO still gives its files, its DEM sub-folder not",
         {"FG-GML-DEMO/d.xml", "FG-GML-DEMO/e-DEM5A/f.xml", "FG-GML-DEMO/g/h.xml"},
         {},
         "FG-GML-DEMO",
         {"d.xml", "g/h.xml"}},
        {"the -DEM test is exact in case", {"dem/a-dem.xml", "b-Dem.xml"}, {}, "", {"b-Dem.xml", "dem/a-dem.xml"}},
        {"a link back up the tree is not entered",
         {"t/a.xml", "t/sub/c.xml"},
         {{"t/sub/loop", ".."}, {"t/self", "."}},
         "t",
         {"a.xml", "sub/c.xml"}},
        {"a linked file is a file",
         {"t/a.xml", "outside/o.xml"},
         {{"t/o.xml", "../outside/o.xml"}},
         "t",
         {"a.xml", "o.xml"}},
        {"a folder without xml files gives none", {"t/readme.txt", "t/sub/n.csv"}, {}, "t", {}},
        {"a folder that is not there gives none", {}, {}, "missing", {}},
    };
    for (const GmlSearchTestRow& row : rows) {
        SCOPED_TRACE(row.name);
        ::tarvek::test_support::ScratchDir scratch;
        for (const std::string& file : row.files)
            scratch.put(file, "<Dataset/>");
        for (const auto& [place, target] : row.links) {
            // A link can't be created in a folder that does not exist, and a row may place one
            // where no file was put.
            fs::create_directories((scratch / place).parent_path());
            // The target is stored as written, so ".." counts from the link's own folder, not from
            // the scratch folder.
            fs::create_symlink(target, scratch / place);
        }
        const fs::path chosen = row.chosen.empty() ? scratch.path() : scratch / row.chosen;
        EXPECT_EQ(gmlSearchTestRelative(SearchGmlFolder(chosen.string()), chosen), row.expected);
    }
}

TEST(GmlSearchTest, LeavesTheCurrentDirectoryAndGivesFullPaths)
{
    ::tarvek::test_support::ScratchDir scratch;
    scratch.put("sub/c.xml", "<Dataset/>");
    // Taken before the search, so that a change of directory during it would show.
    const fs::path before = fs::current_path();
    const std::vector<std::string> queued = SearchGmlFolder(scratch.path().string());
    EXPECT_EQ(fs::current_path(), before);
    ASSERT_EQ(queued.size(), 1U);
    EXPECT_EQ(queued[0], (scratch.path() / "sub" / "c.xml").string());
    // An empty name gives no files; it must not be read as the current directory.
    EXPECT_TRUE(SearchGmlFolder("").empty());
}

} // namespace
} // namespace tarvek::cad::draw

#pragma once
// The folder search of the GML import: every fundamental geospatial data
// file (*.xml) in a folder tree, without the elevation models.
//
// - The process's current directory is never touched: the search walks
//   the tree by path, so a search cannot leave the program in another
//   folder.
// - A folder reached through a link is not entered: a link back up the
//   tree would otherwise make the search endless. A link to a file is a
//   file like any other.
// - Each folder gives its files first, then its sub-folders, each group
//   in name order (ignoring ASCII case, as Windows lists them), so the
//   queue is the same on every file system.
// - "*.xml" matches the extension in any case ("A.XML" too), as Windows'
//   own matching did.
// - The elevation models ("-DEM" in the path, exact case) are left out by
//   the part of the path below the chosen folder only: a chosen folder
//   whose own name holds "-DEM" (a "…-DEMO" folder) still gives its files.
// - A folder that cannot be listed gives what was listed of it; the rest
//   is searched.

#include <string>
#include <vector>

namespace tarvek::cad::draw {

// The full paths (UTF-8) of the files the search queues, in queue order;
// empty for a folder that does not exist or holds none.
std::vector<std::string> SearchGmlFolder(const std::string& folder);

} // namespace tarvek::cad::draw

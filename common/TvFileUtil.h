#pragma once
// Path texts as the program has always split and joined them. Settings and
// project files written on Windows carry "\" separators, the paths we make
// on Linux carry "/": every helper takes both.
//
// The splitting rules keep their old quirks, which callers rely on:
//   GetFileName of a path without any "." is empty ("C:\data\case1" -> "");
//   a "." in a folder name counts ("C:\a.b\file" -> "file");
//   GetFileExt ignores separators ("C:\a.b\file" -> "b\file").
// Texts are UTF-8; only ASCII characters are looked at, so multi-byte
// characters never split.
//
// Stateless, so plain functions: there is no instance to share.

#include <string>
#include <string_view>

namespace tarvek::TvFileUtil {

// Attribute bits of the directory lookup.
inline constexpr int kAttrNormal = 0;
inline constexpr int kAttrHidden = 2; // also names starting with "."
inline constexpr int kAttrDirectory = 16;

// The first file (or, with kAttrDirectory, file or folder) matching `path`,
// as a bare name. The last component may hold the wildcards * and ?; all
// components match ignoring ASCII case, an exact spelling first. A path
// ending in a separator lists that folder; with kAttrDirectory an existing
// folder so named answers "." (the "does this folder exist" test). A
// blank path gives "" without a lookup; any failure (missing folder or
// drive, bad pattern) gives "" and never throws.
std::string DirEx(std::string_view path, int attributes);

// `path` with a separator appended unless it already ends in one. The
// separator is the last one the path uses ("\" for a Windows-style path),
// "/" when it has none.
std::string AddLastEnMark(std::string_view path);

// `path` without its last character when that is a separator.
std::string ExtractLastEnMark(std::string_view path);

// The folder part including its final separator: `fullPath` less
// GetFileName(fullPath); the whole path when the name is not shorter.
std::string GetDir(std::string_view fullPath);

// The part after the last separator (or, without one, after the last ":"),
// or "" when the path has no "." at all.
std::string GetFileName(std::string_view fullPath);

// `fileName` less its last "." and the extension; unchanged when
// GetFileExt gives "".
std::string ExtractExt(std::string_view fileName);

// The text after the last "."; "" when there is none.
std::string GetFileExt(std::string_view fileName);

} // namespace tarvek::TvFileUtil

#pragma once
// The maker's common terrain file: one slope section as an XML document
// (root TAVIK_APP_COMMON_DATASTRUCTURE, FILE_VERSION 1.00) with its site
// texts, display range, one list of distinct vertices and the features
// (ground surface, slip surface, anchorage ground, stratum lines, strata
// polygons) as lists of vertex numbers. The file is Shift-JIS (CP932); the
// texts here are UTF-8.
//
// The reader is strict: it works on a copy and hands the section back only
// when the whole file was read. Anything it cannot take (the parser's
// complaint, a vertex that is not a number, a missing element, a vertex
// number outside the list, more points than a line holds, more stratum
// lines or strata polygons than the section holds) fails the read with one
// message and leaves the caller's data as it was.

#include "common/MessageSink.h"
#include "main/data/SectionData.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::cadlink {

inline constexpr std::string_view kTerrainReadFailed = "TAVIK共通地形XMLファイルの読込みに失敗しました。";

// The site texts of the case (strDistName, strLineName, strNote).
struct TerrainSiteTexts {
    std::string DistrictName;
    std::string LineName;
    std::string Note;

    bool operator==(const TerrainSiteTexts&) const = default;
};

// What a read fills: the section (lines, counts, point kinds, soil classes of
// the strata entries, the display range's bounds and grid intervals) and the
// site texts. Everything the file does not mention keeps the value it had
// when the read began, so a reader starts from the cleared section.
struct TerrainXmlData {
    section::SlopeSection Section;
    TerrainSiteTexts Site;
};

// What a save writes besides the section.
struct TerrainXmlExtras {
    TerrainSiteTexts Site;
    // The fill colours of soil classes 0 to 10 (&H00BBGGRR&).
    std::array<std::uint32_t, 11> SoilClassColours{};
    // The strata polygons, polygon k belonging to strata entry k; entries
    // without a polygon may be missing or empty.
    std::vector<std::vector<section::typPoint2D>> StrataPolygons;
    // The program's version, written as APP_VER major.minor (two digits).
    int VersionMajor = 14;
    int VersionMinor = 0;
};

struct TerrainReadResult {
    bool Ok = false;
    Message Failure; // the one message of a failed read
};

// The document as CP932 bytes. Throws VbError when a text has a character
// CP932 lacks.
std::string TerrainXmlBytes(const section::SlopeSection& section, const TerrainXmlExtras& extras);

// Saves the document atomically, making a missing folder (one level);
// failures throw VbError naming the file.
void WriteTerrainXml(const std::filesystem::path& path, const section::SlopeSection& section,
                     const TerrainXmlExtras& extras);

// Reads a document. On success `data` holds the file's section and texts;
// on failure `data` is exactly as it was and the result carries the message.
TerrainReadResult ReadTerrainXmlBytes(std::string_view bytes, TerrainXmlData& data);
TerrainReadResult ReadTerrainXml(const std::filesystem::path& path, TerrainXmlData& data);

// The n-th (1-based) field of `text` split at `separator`: the text after the
// (n - 1)-th separator up to the next one; when fewer separators follow,
// what is left of the text (so the last field answers any larger n).
std::string_view GetField(std::string_view text, char separator, int n);

// The soil-class code of a name ("削孔なし" 1 ... "硬岩" 10), 0 for any other
// name; and the name of a code, "未設定" for any other code.
std::int16_t SoilClassCode(std::string_view name);
std::string_view SoilClassNameOrUnset(std::int16_t code);

} // namespace tarvek::cadlink

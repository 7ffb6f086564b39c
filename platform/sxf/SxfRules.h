#pragma once
// The code tables and rules every SXF file keeps, shared by the writers
// (which refuse a document that breaks one) and the readers (which refuse a
// file that does): pre-defined colours, line types and widths; the codes a
// document declares; limits; what may stand in which assembly.

#include "platform/sxf/SxfDocument.h"
#include "platform/sxf/SxfMemberQueue.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::sxf {

inline constexpr std::size_t kMaxLayers = 256;
inline constexpr std::size_t kMaxUserColours = 240;
inline constexpr std::size_t kMaxUserLineTypes = 16;
inline constexpr std::size_t kMaxUserWidths = 6;
inline constexpr std::size_t kMaxFonts = 1024;
inline constexpr std::size_t kMaxTextBytes = 256; // CP932 bytes of a name or text
inline constexpr std::size_t kMaxHatchPatterns = 4;
// Beyond this a coordinate, radius or scale is no drawing's; the fixed-point
// forms of the file would also lose their digits.
inline constexpr double kMaxMagnitude = 1e15;

struct PreColour {
    std::string_view name;
    int red, green, blue;
};
// Codes 1-16 in order.
extern const std::array<PreColour, 16> kPreColours;
// Codes 1-15 in order.
extern const std::array<std::string_view, 15> kPreLineTypes;
// Codes 1-9 in order, mm.
extern const std::array<double, 9> kPreWidths;

// The fixed code of a pre-defined name or width, 0 for none.
int preColourCode(std::string_view name);
int preLineTypeCode(std::string_view name);
int preWidthCode(double mm);

// The paper sizes of codes 0-4 (A0-A4), long side first.
struct PaperSize {
    int longSide, shortSide;
};
extern const std::array<PaperSize, 5> kPaperSizes;

// Where in a document a rule is broken.
struct SxfPlace {
    enum class Area { Layer, PreColour, UserColour, PreLineType, UserLineType, Width, Font, Assembly, Sheet };
    Area area = Area::Sheet;
    int index = -1;  // the table entry or the assembly (from 0)
    int member = -1; // the member of the assembly or sheet, -1 for its own record
    bool operator==(const SxfPlace&) const = default;
};

struct SxfBreach {
    SxfPlace place;
    std::string what;
};

// The codes a document declares.
class SxfCodes {
public:
    explicit SxfCodes(const SxfDocument& doc);

    bool layer(int code) const { return code >= 1 && code <= layerCount_; }
    bool colour(int code) const;
    bool lineType(int code) const;
    bool width(int code) const;
    bool font(int code) const { return code >= 1 && code <= fontCount_; }
    // The width code of the document's i-th width_feature.
    int widthCode(std::size_t i) const { return widthCodes_.at(i); }
    // The width code for a width in mm, 0 when the document declares none.
    int widthCodeFor(double mm) const;

private:
    int layerCount_ = 0;
    int fontCount_ = 0;
    int userColourCount_ = 0;
    int userLineTypeCount_ = 0;
    std::array<bool, 17> preColour_{};
    std::array<bool, 17> preLineType_{};
    std::vector<int> widthCodes_;
    std::vector<double> widths_;
};

// The first rule the document breaks, in file order, or nothing. Checks the
// tables (names, limits, repeats), the codes every member uses, the
// assemblies (members allowed, none empty, figures defined before they are
// placed and placed as their kind allows, hatch boundaries naming earlier
// composite curves) and the sheet, and the value ranges of the codes and
// flags. Texts are checked in CP932 bytes by the codecs, not here.
std::optional<SxfBreach> checkDocument(const SxfDocument& doc);
// The same for a document whose sheet's members are held apart, in
// `sheetMembers`, rather than in the sheet.
std::optional<SxfBreach> checkDocument(const SxfDocument& doc, const SxfMemberQueue& sheetMembers);

// The place in words for a message: "the sheet, member 12 (line_feature)".
std::string describePlace(const SxfPlace& place, const SxfDocument& doc);

} // namespace tarvek::sxf

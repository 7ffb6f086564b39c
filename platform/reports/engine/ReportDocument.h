#pragma once
// A finished report: its sheets, each a display list of what is printed on
// it, and the problems met while it was composed. Zoom-free: every position
// is in hundredths of a millimetre from the sheet's top-left corner at true
// size, every font size in tenths of a point, so one document feeds the
// screen at any zoom, the printer and PDF alike.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarvek::reports {

// Paper sizes in tenths of a millimetre, portrait.
struct PaperSize {
    int widthTenthMm = 2100;
    int heightTenthMm = 2970;

    friend bool operator==(const PaperSize&, const PaperSize&) = default;
};

inline constexpr PaperSize kPaperA4{2100, 2970};
inline constexpr PaperSize kPaperA3{2970, 4200};
inline constexpr PaperSize kPaperB4{2570, 3640}; // JIS B4

enum class Orientation { Portrait, Landscape };

// Tenths of a millimetre to twips (1440 to the inch), rounded to a whole
// number as the windows size their pages: 2100 -> 11906, 2970 -> 16838.
int TenthMmToTwips(int tenthMm);

// A rectangle in hundredths of a millimetre: left, top, right, bottom.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const noexcept { return right - left; }
    int height() const noexcept { return bottom - top; }
    friend bool operator==(const Box&, const Box&) = default;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// Text placed in a box. `condense` below 1 narrows the glyphs so that a text
// too wide for its box still fits it (the fixed-pitch width rule of
// ReportFonts decides).
struct TextItem {
    Box box;
    std::string text;               // UTF-8
    std::string font = "ＭＳ 明朝"; // a name of the fonts table
    int sizeTenthPt = 105;
    bool bold = false;
    bool italic = false;
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Middle;
    double condense = 1.0;
};

// Line width in hundredths of a millimetre (0: the thinnest the device draws).
struct LineItem {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int width = 0;
};

struct RectItem {
    Box box;
    int width = 0;
    bool filled = false; // filled black (shading rows is done with lines)
};

// A picture (PNG, JPEG or BMP) stretched into its box. The document keeps
// the file's bytes: builders delete their picture files (the section
// picture) as soon as the run ends, long before the pages are shown.
struct PictureItem {
    Box box;
    std::string file;                         // where it was read, UTF-8 (for messages)
    std::shared_ptr<const std::string> bytes; // the file's contents; null: read `file` when drawn
};

// The bytes of a picture file, or nullptr when it cannot be read (or is
// larger than any picture of a report: 64 MB).
std::shared_ptr<const std::string> ReadPictureBytes(const std::string& file);

// The vector drawing a printed page draws for the picture `file`, or an
// empty path when there is none. A figure drawn as vectors ships as an SVG
// beside its bitmap, so that the PDF carries lines and not pixels (the Word
// documents take the bitmap): a metafile's or a PNG's as the ".svg" of its
// name ("PlateS.emf", "PlateS.png": "PlateS.svg"), a bitmap's with ".svg"
// added ("SSLCEP1.bmp": "SSLCEP1.bmp.svg"), as a sheet may show a bitmap and
// a metafile of one name side by side.
std::filesystem::path PrintedPicture(const std::filesystem::path& file);

// Whether `bytes` hold an SVG drawing rather than a bitmap.
bool IsSvg(std::string_view bytes);

using SheetItem = std::variant<TextItem, LineItem, RectItem, PictureItem>;

struct Sheet {
    PaperSize paper = kPaperA4; // portrait dimensions
    Orientation orientation = Orientation::Portrait;
    std::vector<SheetItem> items;

    // The sheet as it lies, in tenths of a millimetre and in twips.
    int widthTenthMm() const noexcept;
    int heightTenthMm() const noexcept;
    int widthTwips() const { return TenthMmToTwips(widthTenthMm()); }
    int heightTwips() const { return TenthMmToTwips(heightTenthMm()); }
};

// Something a reader of the report should know although the run went on: a
// value that reached no field of its name, a missing picture, a condensed
// text, a form drawn past the foot of the sheet. Sheet is 1-based, 0 when
// no sheet was open.
struct Problem {
    int sheet = 0;
    std::string text;
};

class ReportDocument {
public:
    std::vector<Sheet> sheets;
    std::vector<Problem> problems;

    int PageCount() const noexcept { return static_cast<int>(sheets.size()); }
    bool Empty() const noexcept { return sheets.empty(); }
    // 1-based; throws VbError 9 outside 1..PageCount().
    const Sheet& Page(int number) const;
};

} // namespace tarvek::reports

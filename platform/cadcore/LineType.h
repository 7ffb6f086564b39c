#pragma once
// Line types of a drawing and the table that numbers them.
//
// Colours are COLORREF values, 0x00BBGGRR: 0x0000FF is red, 0xFF0000 blue.
// Texts are UTF-8.
//
// Width numbers 1 to 9 stand for one table of pen widths in millimetres that
// the DXF and the SXF exchange share (GetLogWidth, WidthNumberFromMm): the
// DXF writer's lineweight and the SXF reader's bins must agree, or a drawing
// read from SXF and written to DXF changes its widths.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tarvek::cad {

using ColorRef = std::uint32_t;

// A pen as the drawing code selects it: colour, width on paper and the dash
// pattern number of its line type.
struct LinePen {
    ColorRef color = 0;
    double widthMm = 0.13;
    int pattern = 0;

    bool operator==(const LinePen&) const = default;
};

// Name, pattern, width number and the two colours: the part of a line type
// that every file layout carries.
class CLineType {
public:
    CLineType() = default;
    CLineType(std::string name, int pattern, int width, ColorRef printColor, ColorRef dispColor);

    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // 0 solid, 1 dashed, 2 dotted, 3 one-dot chain, 4 two-dot chain.
    int GetPattern() const { return pattern_; }
    void SetPattern(int pattern) { pattern_ = pattern; }
    // Kept as given, also outside 1 to 9: old files divide it by 3 and give 0.
    int GetWidth() const { return width_; }
    void SetWidth(int width) { width_ = width; }
    ColorRef GetPrintColor() const { return printColor_; }
    void SetPrintColor(ColorRef c) { printColor_ = c; }
    ColorRef GetDispColor() const { return dispColor_; }
    void SetDispColor(ColorRef c) { dispColor_ = c; }

    // The DXF colour index (1 to 255) nearest to a colour in the standard
    // AutoCAD Color Index palette, by the least squared RGB distance, the
    // lower index on a tie; black and white both give 7 (AutoCAD shows 7
    // against its background, black on paper and white on screen).
    static int GetRGBToDxf(ColorRef color);
    // The palette colour of a DXF colour index 1 to 255; white for any other
    // (7's screen colour, the by-layer and by-block codes).
    static ColorRef GetDxfRGB(int index);

    bool operator==(const CLineType&) const = default;

private:
    std::string name_;
    int pattern_ = 0;
    int width_ = 1;
    ColorRef printColor_ = 0x000000;
    ColorRef dispColor_ = 0xFFFFFF;
};

class CLineType2 : public CLineType {
public:
    static constexpr int kMaxSegments = 20;

    CLineType2() = default;
    // The width in millimetres follows the width number and the dashes the
    // pattern (SetDefaultSegment). The last argument of both constructors is
    // the colour switch: every caller passes 0, and the exchange writers'
    // choice of colour is the one setting of a line type that the other
    // arguments leave out.
    CLineType2(std::string name, int pattern, int width, ColorRef printColor, ColorRef dispColor, int colorSwitch);
    // The first count segments are taken, at most 20; a count below 0 takes
    // none. Throws CadError (NonFinite) for a non-finite width or segment,
    // (InvalidArgument) for a negative width or segment, or when the span
    // holds fewer than the count.
    CLineType2(std::string name, int pattern, int width, double widthMm, ColorRef printColor, ColorRef dispColor,
               int count, std::span<const double> segments, int colorSwitch);
    // The text form made by MakeProfileString. A text that does not read as
    // one (the empty text included) gives a solid line type of width number
    // 1, black on paper and white on screen, named by the whole text: the
    // commands look such a line type up and add it like any other.
    explicit CLineType2(const std::string& profile);

    // The pen width of width number index + 1 from the shared table
    // 0.13, 0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0 mm; an index outside
    // 0 to 8 takes the nearest end of the table.
    static double GetLogWidth(int index);
    // The width number a width in millimetres falls into (below 0.18 is 1,
    // ..., 2.0 and above is 9): the inverse of GetLogWidth on its values.
    static int WidthNumberFromMm(double widthMm);

    double GetWidthMm() const { return widthMm_; }
    void SetWidthMm(double widthMm);
    // Dash and gap lengths in paper millimetres, dash first, all positive;
    // none for a solid line.
    std::span<const double> GetSegments() const { return {segments_.data(), segmentCount_}; }
    int GetSegmentCount() const { return static_cast<int>(segmentCount_); }
    // The dashes of the pattern number, those the exchange files write:
    // dashed 10.5/2.1, dotted 4.0/4.0, one-dot chain 31.5/6.3/6.3/6.3,
    // two-dot chain 29.0 and five times 5.8; solid (and any other number)
    // none.
    void SetDefaultSegment();

    // Which of the two colours the exchange files take for the layer of this
    // line type: 0 the print colour, non-zero the display colour.
    int GetColorSwitch() const { return colorSwitch_; }
    void SetColorSwitch(int n) { colorSwitch_ = n; }
    // How the entity writers colour the DXF output; set by the host on the
    // whole table, and back to 0 by the DXF writer on every line type it
    // uses.
    int GetDXFColorKind() const { return dxfColorKind_; }
    void SetDXFColorKind(int n) { dxfColorKind_ = n; }
    // Four line-type scale values handed to the entity writers; 1.0 each
    // until set. Throws CadError (NonFinite) for a non-finite value.
    void SetSenSyakudo(double a, double b, double c, double d);
    const std::array<double, 4>& GetSenSyakudo() const { return senSyakudo_; }
    // Position in its table, renewed by CLTypeArray::SetSequentialID; -1
    // outside any table.
    int GetID() const { return id_; }
    void SetID(int id) { id_ = id; }

    // Display pen (colour type 0, the screen) and print pen.
    LinePen GetDispPen() const { return {GetDispColor(), widthMm_, GetPattern()}; }
    LinePen GetPrintPen() const { return {GetPrintColor(), widthMm_, GetPattern()}; }

    // The line type as text, independent of any table: fields separated by
    // ';': pattern, width number, width in mm, print colour and display
    // colour as six hex digits, colour switch, segment count, the segments,
    // then the name, which may itself hold ';'. The DXF colour kind, the
    // scale values and the id are settings of one drawing and stay out.
    std::string MakeProfileString() const;

    bool operator==(const CLineType2&) const = default;

private:
    double widthMm_ = 0.13;
    std::array<double, kMaxSegments> segments_{};
    std::size_t segmentCount_ = 0;
    int colorSwitch_ = 0;
    int dxfColorKind_ = 0;
    std::array<double, 4> senSyakudo_{1.0, 1.0, 1.0, 1.0};
    int id_ = -1;
};

// The line-type table of one drawing, addressed by number from 0. It holds
// its line types by value.
class CLTypeArray {
public:
    CLTypeArray() = default;

    // Empties the table.
    void InitLType() { types_.clear(); }
    // Makes the table exactly the nine line types of a new drawing.
    void SetDefaultLType();

    int GetSize() const { return static_cast<int>(types_.size()); }
    // Adds default line types or drops the last ones.
    void SetSize(int n);
    // Null outside the table.
    CLineType2* GetLtype(int index);
    const CLineType2* GetLtype(int index) const;
    // Gives it its number as id. Throws CadError (InvalidArgument) outside
    // the table.
    void SetAt(int index, CLineType2 type);
    // Appends and returns the new number, the count before the call.
    int AddLineType(CLineType2 type);
    // Number of the first line type equal to type in the parts chosen: the
    // name, the pattern with the width number, the width in mm and the
    // segments, and the two colours with the colour switch. -1 when none.
    int SerchIndex(const CLineType2& type, int byName, int byShape, int byColor) const;
    // Gives every line type its position as its id.
    void SetSequentialID();

    bool operator==(const CLTypeArray&) const = default;

private:
    std::vector<CLineType2> types_;
};

} // namespace tarvek::cad

#pragma once
// The settings that the entities of one drawing are made, read and written
// with. Each document holds its own: a DXF load that changes them for its
// duration, or leaves the unit divisor at 1, changes that drawing only, and
// two drawings open at once never see each other's values. A load saves the
// whole struct by copying it and restores it the same way.

#include <string>
#include <string_view>

namespace tarvek::cad {

// End marks of leaders and dimensions.
struct MarkDefaults {
    // Paper millimetres along the arrow's side.
    double defMarkLengthArrow = 3.0;
    // Diameter of a circle mark.
    double defMarkLengthCircle = 1.0;
    // Half the opening angle of an arrow, radians (15 degrees).
    double defMarkAngleArrow = 0.26179938779914941;

    bool operator==(const MarkDefaults&) const = default;
};

struct DimensionDefaults {
    // Extension lines: how far they pass the dimension line and how far they
    // stay off the measured points, paper millimetres.
    double defSubExt = 2.0;
    double defSubBlk = 1.0;
    std::string defTextFont = "ＭＳ ゴシック";
    // SHIFTJIS_CHARSET.
    int defTextCharset = 128;
    double defTextXSize = 2.5;
    double defTextYSize = 2.5;
    // Spacing between characters and the text's distance off the line.
    double defTextBlank = 0.0;
    double defTextDist = 1.0;
    // Decimals of lengths and of angles; angle unit 0 degrees, 1 radians.
    int defTextLDigit = 0;
    int defTextAUnit = 0;
    int defTextADigit = 0;
    // Line-type numbers of dimension lines and of their extension lines.
    int defSizeLTypeL = 0;
    int defSizeLTypeM = 0;

    bool operator==(const DimensionDefaults&) const = default;
};

// How the contour command sets the elevations of the contour lines it
// crosses, as its settings window left them. The drawing keeps one while
// it is open; it is not saved.
struct CContourSettings {
    // Number sizes: 0 hides the numbers, 1 to 4 are 1.5, 2.5, 3.5 and 5 mm.
    static constexpr int kNumberSizeCount = 5;

    // 1: the first line crossed keeps its own elevation and the next ones
    // count from it.
    int firstLine = 0;
    // 1: the lines crossed lose their elevation instead.
    int clear = 0;
    // 0: the drawn line runs from the low elevation to the high one; 1:
    // from high to low.
    int direction = 0;
    double low = 0.0;
    double high = 100.0;
    double pitch = 1.0;
    // Line-type numbers of the drawing's table: ordinary lines (主線) and
    // every fifth pitch (計線).
    int mainLineType = 0;
    int indexLineType = 0;
    int numberSize = 1;

    bool operator==(const CContourSettings&) const = default;
};

// The height in paper mm of the elevation numbers drawn on a contour line
// of `lineType`: only index lines carry them, and size 0 (or a size out of
// range) shows none.
double ContourNumberHeight(const CContourSettings& settings, int lineType);

class CoreSettings {
public:
    // The version code of a version text: 100 for an empty text, else the
    // four characters from position 10 read as a decimal number, times 100,
    // plus one half and truncated ("DROVA5 ver6.00 DATE 2015/10/01" gives 600). Read
    // like atof: the longest leading number, 0 when there is none.
    static int VersionCodeFromText(std::string_view text);

    // Paper millimetres are divided by it (after the scale) for DXF
    // coordinates: 1000 writes metres, 1 millimetres.
    double dxf_mm_m() const { return dxfUnitDivisor_; }
    // Throws CadError unless finite and above 0.
    void set_dxf_mm_m(double divisor);

    // The file version the entity readers and writers follow; the version
    // code of the current format until a file or the host sets another.
    int current_version_use_for_ocx = 600;
    void SetEntityVersionText(std::string_view text) { current_version_use_for_ocx = VersionCodeFromText(text); }

    MarkDefaults marks;
    DimensionDefaults dimensions;
    // The contour command's settings (GetContourParam / SetContourParam).
    CContourSettings contour;

    bool operator==(const CoreSettings&) const = default;

private:
    double dxfUnitDivisor_ = 1000.0;
};

} // namespace tarvek::cad

#pragma once
// The settings of one rockfall protection net (落石防護網) development
// drawing: the net pattern (type and size class), the counts and spacings
// of the main ropes, the rope extensions beyond the net and the drawing
// scale, with the lookups into the library's shared tables
// (RocknetLibrary.h) for the current pattern and the part sources the
// drawing is built from (RocknetParts.cpp).
//
// Field lengths are metres; entities are paper millimetres, metres x 1000 /
// scale (M2mm; mm2M the inverse).

#include "cad/slopecommands/engine/rocknet/RocknetLibrary.h"

#include "platform/cadcore/Block.h"
#include "platform/cadcore/ObList.h"

#include <array>
#include <memory>
#include <string>

namespace tarvek::cad {
class HostView;
}

namespace tarvek::cad::slope {

// The specification names: ropes (kinds 0 to 4) and the wire net (kind 5).
inline constexpr std::array<const char*, 4> kRopeKikaku = {"φ12", "φ14", "φ16", "φ18"};
inline constexpr std::array<const char*, 4> kNetKikaku = {"φ2.6×50", "φ3.2×50", "φ4.0×50", "φ5.0×50"};

// The size factor of a size class (0 large 1.5, 1 medium 1.0, 2 small
// 0.5); a class outside 0..2 is taken as medium.
double RocknetSizeFactor(int sizeClass);

// The line type an entity is drawn with for a table value, given how many
// line types the host has: a value outside the host's list (-1 among them)
// draws with the first.
int RocknetDrawnLineType(int value, int hostLineTypeCount);

// The device rectangle of the last preview.
struct RocknetPreviewRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class CCom130Setting {
public:
    // The defaults; the library's tables are left as they are.
    explicit CCom130Setting(RocknetLibrary& library);
    ~CCom130Setting();
    CCom130Setting(const CCom130Setting&) = delete;
    CCom130Setting& operator=(const CCom130Setting&) = delete;

    RocknetLibrary& Library() noexcept { return library_; }
    const RocknetLibrary& Library() const noexcept { return library_; }

    void SetScale(double scale) noexcept { m_scale = scale; }
    int GetPatternID() const noexcept { return m_patternId; }
    // pattern id = type x 3 + size.
    void SetPatternID(int type, int size) noexcept { m_patternId = type * 3 + size; }
    // 1 for a pocket type (pattern id above 2).
    int IsPocketType() const noexcept { return m_patternId > 2 ? 1 : 0; }
    // Width and height from the counts and spacings; a count of 0 or 1
    // gives 0.
    void RecalcArea();
    double M2mm(double m) const { return m / m_scale * 1000.0; }
    double mm2M(double mm) const { return mm / 1000.0 * m_scale; }

    // The specification name of rope kind 0..5 for the current pattern; an
    // index outside the name list is taken as its first entry, a kind
    // outside 0..5 gives "".
    std::string KikakuName(int kind) const;
    // The table's line type of rope kind 0..5 for the current pattern (0 for
    // a kind outside).
    int LinetypeSel(int kind) const;

    // The library's tables by table number (RocknetLibrary.h): an unknown
    // table reads 0 and sets nothing.
    static int GetProfValue(const RocknetLibrary& library, int table, int pattern, int index);
    static void SetProfValue(RocknetLibrary& library, int table, int pattern, int index, int value);
    // The five profile strings into the tables; the tables into the strings.
    static void ParseProfString(RocknetLibrary& library);
    static void MakeProfString(RocknetLibrary& library);
    // Every table back to its defaults.
    static void ResetTables(RocknetLibrary& library);

    // --- parts (RocknetParts.cpp) -------------------------------------------------
    // The part of `kind` in file number `index` of that kind's list, named
    // and on the host's current layer; null (with PartsMessage saying why,
    // naming the file) when there is no such file, it cannot be read or
    // its first entity is no block.
    std::unique_ptr<CBlock> CreateParts(HostView& host, int kind, int index);
    // The part chosen by its position in the kind's list (a negative
    // position, no selection, takes the first entry), its reference point
    // chosen by `flags` (1, 2, 4: x minimum, centre, maximum; 0x100, 0x200,
    // 0x400: y minimum, centre, maximum; an axis without a bit keeps the
    // part's own origin) moved to (0, 0), scaled by `size` about it and
    // turned by `angle` (radians, counter-clockwise). Null as CreateParts.
    std::unique_ptr<CBlock> CreateParts2(HostView& host, int kind, int index, unsigned flags, double angle,
                                         double size);
    // Loads the part source of every kind the drawing places for the
    // current pattern (the kinds switched on; the joining coil is never
    // placed), with the scale set; the others stay empty. false when a
    // placed kind has no part (PartsMessage says which).
    bool PreparePartsSource(HostView& host);
    void ClearPartsSource() noexcept;
    const CBlock* PartsSource(int kind) const noexcept;
    // The width (the height when `height` is not 0) of the loaded part of
    // the kind times its size factor, paper millimetres; 0 without a part.
    double GetPartWd(int kind, int height) const;
    // Why the last CreateParts, CreateParts2 or PreparePartsSource gave no
    // part ("" after one that did).
    const std::string& PartsMessage() const noexcept { return m_partsMessage; }

    // --- the settings record ------------------------------------------------------
    int m_patternId = 0;
    double m_spanV = 4.0;  // between neighbouring vertical main ropes
    double m_spanH = 10.0; // between neighbouring horizontal main ropes
    int m_countV = 6;      // vertical main ropes
    int m_countH = 4;      // horizontal main ropes
    double m_width = 0.0;  // RecalcArea
    double m_height = 0.0; // RecalcArea
    int m_netType = 0;     // as chosen: 0 cover, 1 pocket
    int m_sizeClass = 0;   // as chosen: 0, 1, 2
    int m_extVOn = 1;
    int m_extHOn = 1;
    int m_extTopOn = 1;
    double m_extV = 10.0;  // the vertical main (or hanging) ropes above the net
    double m_extH = 5.0;   // every horizontal main rope beyond each side
    double m_extTop = 5.0; // the topmost horizontal main rope beyond each side
    double m_scale = 200.0;
    double m_previewFactor = 1.0; // device pixels per metre of the last preview
    RocknetPreviewRect m_previewRect;
    // The last development drawing built, while the settings hold it.
    std::unique_ptr<CMyObList> m_pBlockList;

private:
    RocknetLibrary& library_;
    std::array<std::unique_ptr<CBlock>, kRocknetPartKinds> m_partsSource;
    std::string m_partsMessage;
};

} // namespace tarvek::cad::slope

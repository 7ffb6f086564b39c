#pragma once
// The slope-area block model: a slope face measured as blocks (ブロック) of
// rows, each row a triangle given by its three sides or a trapezoid given by
// its two parallel sides and its height. One CBlockArray holds the blocks of
// a drawing with the drawing and table settings; the command, its dialogs,
// the block text file, figure recognition, the development drawing, the area
// table and the preview all work on it.
//
// Lengths are metres; -1.0 marks a side or bracketed value not entered.
// Laid-out vertices are derived data (LayoutTriangles, MakeTrianglesFromPoints).

#include "platform/cadcore/CDPoint.h"
#include "platform/cadcore/Geometry.h"
#include "platform/cadcore/ObList.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad {
class CLine;
class CLTypeArray;
class CObjManage;
} // namespace tarvek::cad

namespace tarvek::cad::slope {

// The single-precision -9e20 widened: an empty surveyed coordinate, an empty
// number cell, and the start of extents (+ for minima, - for maxima).
inline constexpr double kSlopeEmpty = -8.999999828524175e20;
// A block's rows and surveyed points, and the blocks of a table, stop here.
inline constexpr int kMaxSurveyPoints = 200;
inline constexpr int kMaxBlocks = 200;

// The settings in force while one drawing or table is built. They used to be
// module statics; here the builder holds one and hands it on, so two builds
// never see each other's decimals. Values at construction are those of a
// library just loaded.
struct CurrentDrawingSettings {
    // Index: 0 side length, 1 area, 2 bracketed side, 3 bracketed area.
    std::array<int, 4> curKeta1{2, 2, 2, 2};
    std::array<int, 4> curKeta2{2, 2, 2, 2};
    std::array<int, 4> curMarume{0, 0, 0, 0};
    std::array<int, 4> curTan5{0, 0, 0, 0};
    int curSHidden = 0; // 1 while the half-perimeter column is left out
    std::string curFont = "ＭＳ ゴシック";
    int curCharSet = -1;
    // The development drawing's own (MakeDevelopment copies them).
    double curZuTextW = 2.5;
    double curZuTextH = 2.5;
    int curOuterLType = 1;
    int curInnerLType = 6;
    int curTextLType = 2;
    int curKakkoLType = 3;
    int curKakkoOn1 = 1;
    int curKakkoDisp1 = 1;
    int curKakkoPos = 0;
};

// One row.
class CTriangle {
public:
    double sideA = -1.0;                                // triangle side A; trapezoid: one parallel side
    double sideB = -1.0;                                // triangle side B; trapezoid: the height
    double sideC = -1.0;                                // triangle side C; trapezoid: the other parallel side
    double kakkoA = -1.0, kakkoB = -1.0, kakkoC = -1.0; // bracketed design values
    int dirFlag = 0;                                    // 0 L, 1 R
    int stepFlag = 0;                                   // 0 U, 1 D, 2 N: how it stands on the row before
    int shapeFlag = 0;                                  // 0 S (triangle), 1 D (trapezoid)
    std::array<CDPoint, 4> pt{};                        // P0..P3 as laid out; P3 closes the polygon

    CTriangle() = default;
    CTriangle(double a, double b, double c) : sideA(a), sideB(b), sideC(c) {}

    // A copy with the same vertices, values and flags; the caller owns it.
    std::unique_ptr<CTriangle> Clone() const { return std::make_unique<CTriangle>(*this); }
    // (min x, min y) - (max x, max y) of the four vertices.
    CVect GetBoundRect() const;
    // Of the polygon P0..P3: 1 clockwise (negative area), 0 counter-clockwise,
    // -1 no area.
    int GetOrientation() const;
    // 1 when p lies inside P0-P1-P2-P3 (odd count of proper crossings of the
    // ray to (p.x + 1000, p.y + 1000)), else 0.
    int IsInside(const CDPoint& p) const;
    // 1 when this row's figure may stand beside the other's, 0 when they overlap.
    int IsApart(const CTriangle& other) const;
    // Text of one area-table column: 0..2 sides A, B, C, 3 half perimeter
    // ("台形", "〃" after a trapezoid), 4 area; others empty. `bracketed`
    // non-zero takes the bracketed values and their settings. An area whose
    // sides do not close (Heron's radicand below 0) reads kBadAreaText.
    std::string GetCellText(int column, int bracketed, int prevTrapezoid, const CurrentDrawingSettings& cur) const;
    // The area GetCellText shows, as a number; false (area left alone) when
    // the sides do not close or a value is not set, so tables leave it out of
    // their totals.
    bool GetRoundedArea(int bracketed, const CurrentDrawingSettings& cur, double& area) const;

private:
    // The area of the rounded sides before its own rounding.
    bool RawArea(int bracketed, const CurrentDrawingSettings& cur, double& area) const;
};

// The text of an area whose sides do not close.
inline constexpr const char* kBadAreaText = "***";

// A surveyed point; all three coordinates kSlopeEmpty when the slot is empty.
struct SurveyPoint {
    double x = kSlopeEmpty;
    double y = kSlopeEmpty;
    double z = kSlopeEmpty;
    bool IsEmpty() const { return x == kSlopeEmpty || y == kSlopeEmpty || z == kSlopeEmpty; }
    bool operator==(const SurveyPoint&) const = default;
};

// One block: its rows in order (owned), numbered from blockHead.
class CTriangleBlock {
public:
    int curTriangle = 0;
    int blockHead = 1;
    int headFlag = 1; // 1: RenumberBlocks continues the previous block's numbers
    double blockAngle = 0.0;
    int blockGroup = -1; // index of the block whose area table this one joins
    int selectMark = 0;
    std::string blockName;
    int inputMode = 0; // 0 side lengths, otherwise surveyed points
    std::array<SurveyPoint, kMaxSurveyPoints> points{};
    int numSymbolCode = 1; // 0 none, 1 ○, 2 □, 3 △
    int numMojiCode = 0;   // 0 digits, 1 letters, 2 イロハ

    CTriangleBlock() = default;
    explicit CTriangleBlock(std::string name) : blockName(std::move(name)) {}
    CTriangleBlock(const CTriangleBlock&) = delete;
    CTriangleBlock& operator=(const CTriangleBlock&) = delete;

    // --- rows ---------------------------------------------------------------
    int GetSize() const noexcept { return static_cast<int>(rows_.size()); }
    // Null outside 0 .. count - 1.
    CTriangle* GetTriangle(int i) noexcept;
    const CTriangle* GetTriangle(int i) const noexcept;
    // Appends (the block owns it); returns its index.
    int AddTriangle(std::unique_ptr<CTriangle> t);
    int AddTriangle(const CTriangle& t) { return AddTriangle(std::make_unique<CTriangle>(t)); }
    // A default row before index i; nothing outside 0 .. count - 1.
    void InsertTriangle(int i);
    // Deletes row i; nothing outside 0 .. count - 1.
    void RemoveTriangle(int i);
    void RemoveAllTriangles() noexcept
    {
        rows_.clear();
        laidOut_ = 0;
    }
    CTriangleBlock* SetCurTriangle(int i) noexcept
    {
        curTriangle = i;
        return this;
    }
    int GetBlockHead() const noexcept { return blockHead; }
    // A full copy: fields, rows, points.
    std::unique_ptr<CTriangleBlock> Clone() const;

    // --- chain layout (TriangleChain.cpp) -----------------------------------
    // Places every row in order; -1 when all are placed as their direction
    // asks, else the first row that is not. Rows from that one on keep the
    // vertices of an earlier layout: GetLaidOutCount says how many are current.
    int LayoutTriangles();
    // Rows whose vertices the last LayoutTriangles or MakeTrianglesFromPoints
    // placed, lowered when rows are inserted or removed before them. A
    // caller that changes a row's values lays the block out again.
    int GetLaidOutCount() const noexcept { return std::min(laidOut_, GetSize()); }
    // Row i from the row before it; mirror 0 base start at P0, 1 at P1.
    // 1 placed, 0 not.
    int PlaceTriangle(int i, int mirror);
    // 1 when the candidate t for row i overlaps no earlier row and does not
    // land on the previous base's ends.
    int CheckPlacement(int i, const CTriangle& t) const;
    // Reverses the chain (sides A/C, brackets, directions, steps) and lays it
    // out again; LayoutTriangles' result.
    int ReverseTriangles();
    void SetAngleFromLine(const CLine& line);
    void SetAngleFromOutline(const CLine& first, const CLine& second);
    // Extents of all vertices of all rows (sentinel box when empty).
    CVect GetBoundRect() const;
    // Clones of all rows with their vertices turned about centre by angle.
    std::unique_ptr<CTriangleBlock> MakeRotatedCopy(const CDPoint& centre, double angle) const;

    // --- surveyed points (SurveyTriangles.cpp) ------------------------------
    // Rebuilds the rows from the points, lengths rounded half up at
    // `sideDecimals` (the array's keta1[0]: the table's own side decimals,
    // not those of whatever drawing was made last); the count of rows (0
    // when fewer than three points or the development fails, the block then
    // without rows). The first base ends on the y axis, pointing down for L
    // and up for R, as the chain layout places it.
    int MakeTrianglesFromPoints(int sideDecimals);
    // Appends the rows developed from the first n points; their count, or a
    // negative number when the development fails (nothing appended): -1 a
    // zero length or the first circles apart, -(k + 1) the point after
    // triangle k folds back over it, -(k + 2) its circles do not cross.
    int DevelopPoints(int n, int sideDecimals);
    int GetPointCount() const noexcept;
    void InsertPoint(int i);
    void RemovePoint(int i);

private:
    std::vector<std::unique_ptr<CTriangle>> rows_;
    int laidOut_ = 0;
};

// The drawing and table settings a CBlockArray carries; the command's
// factory settings are one of these too (LoadDefaults copies them over).
struct SlopeAreaSettings {
    std::array<int, 4> keta1{};  // display decimals
    std::array<int, 4> keta2{};  // effective decimals
    std::array<int, 4> marume{}; // 0 up, 1 half up, 2 down
    std::array<int, 4> tan5{};   // five-unit rounding
    double bangouSize = 5.0;
    int kakkoOn1 = 1;
    int kakkoDisp1 = 1;
    double zuTextW = 2.0;
    double zuTextH = 2.0;
    int kakkoPos = 0;
    double cellH = 6.0;
    double cellW = 20.0;
    double strH = 2.5;
    int kakkoOn2 = 1;
    int kakkoDisp2 = 1;
    int kakkoDisp3 = 1;
    int cellTytle = 0;
    int hyouTytleOn = 1;
    double strW = 2.5;
    std::string font;
    int charSet = 0;
    std::array<int, 6> lType{};
    std::array<int, 7> layerNum{};
    int maxRow = 10;
    int copyCtoA = 0;
    bool operator==(const SlopeAreaSettings&) const = default;
};

// The blocks of one drawing (owned) and its settings. The development
// drawing, the area tables and figure recognition are free functions in
// their own files, on a CBlockArray and a CurrentDrawingSettings.
class CBlockArray : public SlopeAreaSettings {
public:
    const CLTypeArray* lTypeTable = nullptr; // the host's, not owned
    int curBlock = 0;                        // a valid index whenever blocks exist
    std::string gbName;                      // site name
    double gbScale = 100.0;                  // 1 : gbScale
    CObjManage* manage = nullptr;            // set by recognition, not owned
    int groupId = 0;
    int triNumber = 0;
    int firstBlock = -1;
    std::unique_ptr<CMyObList> sourceGroup; // figures taken for recognition (owned)
    std::vector<CStroke*> outlineLines;     // of sourceGroup, not owning
    std::vector<CStroke*> innerLines;       // of sourceGroup, not owning

    CBlockArray() = default;
    CBlockArray(const CBlockArray&) = delete;
    CBlockArray& operator=(const CBlockArray&) = delete;

    int GetSize() const noexcept { return static_cast<int>(blocks_.size()); }
    // Null below 0 or not below the count.
    CTriangleBlock* GetBlock(int i) noexcept;
    const CTriangleBlock* GetBlock(int i) const noexcept;
    // The block at curBlock (null when curBlock names none).
    CTriangleBlock* GetCurBlock() noexcept { return GetBlock(curBlock); }
    const CTriangleBlock* GetCurBlock() const noexcept { return GetBlock(curBlock); }
    int AddBlock(std::unique_ptr<CTriangleBlock> b);
    // Before index i (0 .. count); returns the index, -1 when out of range.
    int InsertBlock(int i, std::unique_ptr<CTriangleBlock> b);
    // Deletes block i; nothing out of range.
    void RemoveBlock(int i);
    // All blocks, then the recognition's source figures.
    void RemoveAllBlocks();
    // Derives blockHead of every block with headFlag 1; the block count.
    int RenumberBlocks();
    // Rows of block `start` and of every later block whose blockGroup is start.
    int GetGroupTriangleCount(int start) const;
    // Lays out block `head` and every later block of its group; true when all
    // rows stand. Otherwise false with the first block and row that do not
    // (its number is that block's blockHead + row), so nothing is drawn
    // from stale vertices.
    bool LayoutGroup(int head, int& badBlock, int& badRow);
    // The settings from the command's (factory or user) settings, and the
    // host's line-type table.
    void LoadDefaults(const SlopeAreaSettings& defaults, const CLTypeArray* table);
    // The current drawing settings' rounding arrays from this array's.
    void CopyRoundingTo(CurrentDrawingSettings& cur) const;
    CObjManage* GetManage() const noexcept { return manage; }
    // Exchanges blocks and every field with `other`: for a table built aside
    // (a read, a recognition) that takes the place of this one only whole.
    void Swap(CBlockArray& other) noexcept;

private:
    std::vector<std::unique_ptr<CTriangleBlock>> blocks_;
};

} // namespace tarvek::cad::slope

#pragma once
// The drawing control's document: one drawing (the host's DrawingData, kept
// whole so the host's files read and write it) and what the control's host
// builds it with: the settings every new entity takes (line type, layer,
// scale, group, fill colour), the coordinate mode, and the pending entity.
//
// Coordinates. In paper mode the host's coordinates are paper millimetres.
// In real-scale mode, with paper origin (px, py), real origin (rx, ry), unit
// factor f (1000 for metres, else 1) and scale s (the scale property):
//   X(x) = (x - rx) / s * f + px,  Y(y) = (y - ry) / s * f + py,
//   L(d) = d / s * f
// and back x = (X - px) * s / f + rx, d = s * D / f. Angles, text and mark
// sizes, hatch values and image rectangles are never converted.
//
// The pending entity is the one a create member started: it is not drawn,
// saved or queried until EntryShape enters it, and the next create member
// drops it.
//
// Members taking coordinates may throw CadError for a value an entity
// refuses (not finite, a negative size); the control catches at its members.

#include "cad/drawingcontrol/engine/Dt_dr5gen6.h"

#include "platform/cadcore/CDPoint.h"
#include "platform/cadcore/Paper.h"
#include "platform/cadcore/Stroke.h"
#include "platform/cadhost/engine/DrawingData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad {

class CZelWinDoc {
public:
    CZelWinDoc();
    ~CZelWinDoc();
    CZelWinDoc(const CZelWinDoc&) = delete;
    CZelWinDoc& operator=(const CZelWinDoc&) = delete;

    DrawingData& Data() noexcept { return *data_; }
    const DrawingData& Data() const noexcept { return *data_; }
    // Swaps in a drawing read from a file (null: nothing). The pending entity
    // and the query are dropped; the working origins become the new
    // drawing's; the settings and the coordinate mode stay.
    void ReplaceData(std::unique_ptr<DrawingData> data);

    // --- settings of new entities --------------------------------------------
    void SetPropScale(int scale) noexcept { scale_ = scale; }
    void SetPropLineType(int lineType) noexcept { lineType_ = lineType; }
    void SetPropLayer(int layer) noexcept { layer_ = layer; }
    void SetPropGroup(int group) noexcept { group_ = group; }
    void SetFillColor(int colour) noexcept { fillColor_ = colour; }
    int PropScale() const noexcept { return scale_; }
    int PropLineType() const noexcept { return lineType_; }
    int PropLayer() const noexcept { return layer_; }
    int PropGroup() const noexcept { return group_; }
    int FillColor() const noexcept { return fillColor_; }

    // --- coordinate mode -------------------------------------------------------
    void SetCoordSpacifyOnthePaper() noexcept { realScale_ = false; }
    void SetCoordSpacifyRealscale(int inMetres, double paperX, double paperY, double realX, double realY);
    bool IsRealScale() const noexcept { return realScale_; }
    double UnitFactor() const noexcept { return unitFactor_; }
    // The real origin and its working copy (the DXF reader's real origin).
    void SetRealOrigin(const CDPoint& origin);
    CDPoint ToPaper(double x, double y) const;
    double LengthToPaper(double d) const;
    CDPoint FromPaper(const CDPoint& p) const;
    double LengthFromPaper(double d) const;

    // --- sheet -------------------------------------------------------------------
    // byTable non-zero: the size's width and height from the sheet table (a
    // size outside 0 to 13 takes row 1); the size number is kept as given.
    // The sheet keeps its centre.
    void SetPaperInfo(int size, int byTable, double third, double width, double height);
    // The active sheet of the drawing (a new sheet when the list has none
    // that is active).
    const CPaperSpec& CurrentPaper() const;

    // --- line types and layers -----------------------------------------------
    void InitLineType();
    void SetDefaultLineType();
    int AddLineType(const std::string& name, int pattern, int width, std::int32_t printColour,
                    std::int32_t displayColour);
    // At most 20 segments are taken; none when segments is null.
    int AddLineType2(const std::string& name, int pattern, int width, double widthMm, std::int32_t printColour,
                     std::int32_t displayColour, int count, const double* segments);
    // A layer the drawing does not have: nothing.
    void SetLayerName(int layer, const std::string& name, const std::string& exportName);
    void SetDependLinetypeId(int layer, int lineType);
    void SetSenSyakudo(double a, double b, double c, double d);
    void SetDXFColorKind(int kind);

    // --- entities ------------------------------------------------------------------
    void CreateLine();
    void CreateCircle(double cx, double cy, double r);
    void CreateArc(double cx, double cy, double r, double start, double end);
    void CreateEllipseCs(double cx, double cy, double rotation, double radius1, double radius2);
    void CreateEllipseOp(double cx, double cy, double rotation, double start, double end, double radius1,
                         double radius2);
    void CreateSplineSc();
    void CreateSplineOp();
    void CreateCrossHatch(int kind, double first, double second, double third);
    void CreatePatternHatch(const std::string& pattern);
    void CreateArrow(const std::string& text, double m1, double m2, double m3);
    void CreateArrow2(const std::string& text, double m1, double m2, double m3, double m4);
    void CreateArrow3(const std::string& text, double m1, double m2, double m3, double m4, int kind);
    void CreateText(const std::string& text, double x, double y, double height, double width, double third,
                    double angle, int code);
    // The picture file is outside input: one that cannot be read leaves the
    // image without a picture.
    void CreateImageObj(const std::string& file);
    void CreateImageObj2(const std::string& file, double left, double right, double bottom, double top);
    void CreateSizeLine(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, int a,
                        int b);
    void CreateSizeLine2(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, int a,
                         int b, int flags, double extensionA, double extensionB, double markSize, double storedValue,
                         double textHeight);
    void SetSizeLineExt(int style, int automaticText, const std::string& text, int automaticPosition, double x,
                        std::int16_t y);
    void CreateSizeAngle(double cx, double cy, double x1, double y1, double x2, double y2, double ax, double ay,
                         double bx, double by, int b);
    void CreateSizeAngle2(double cx, double cy, double x1, double y1, double x2, double y2, double ax, double ay,
                          double bx, double by, int b, int automaticText, const std::string& text, double textSize);
    void AddPoint(double x, double y);
    void EntryShape();
    // Null when none.
    const CStroke* PendingEntity() const noexcept { return pending_.get(); }

    // --- queries ---------------------------------------------------------------
    // A null record: nothing (0).
    int PreQueryShape(QueryRecord* record, int type, const std::string& layerName);
    int QueryShape(int index, QueryRecord* record);
    void EndQueryShape(QueryRecord* record);
    int QueryCount() const noexcept { return static_cast<int>(query_.size()); }
    // A layer the drawing does not have: "" and 0.
    std::string GetLayerInfo(int layer, std::int32_t* count) const;
    double GetFieldOrignX() const noexcept { return data_->realOrigin.x; }
    double GetFieldOrignY() const noexcept { return data_->realOrigin.y; }

private:
    // Drops the pending entity and its side values.
    void StartPending(std::unique_ptr<CStroke> stroke);
    // The properties of the create members' entities.
    void ApplyProperties(CStroke& stroke) const;
    CPaperSpec* CurrentPaperOrNull();

    std::unique_ptr<DrawingData> data_;
    std::unique_ptr<CStroke> pending_;
    // What a pending hatch is generated from at its entry (the hatch's own
    // values until a cross hatch sets them).
    struct PendingHatch {
        std::string pattern;
        double first = 1.0;
        double second = 0.0;
        double third = 0.0;
    };
    PendingHatch hatch_;
    // A pending image's outline, whose box becomes its corners.
    std::vector<CDPoint> imageOutline_;
    std::vector<const CStroke*> query_;

    double unitFactor_ = 1000.0;
    bool realScale_ = false;
    double paperX_ = 0.0;
    double paperY_ = 0.0;
    double realX_ = 0.0;
    double realY_ = 0.0;
    int lineType_ = 0;
    int layer_ = 0;
    int scale_ = 1000;
    int group_ = 0;
    int fillColor_ = -1;
};

} // namespace tarvek::cad

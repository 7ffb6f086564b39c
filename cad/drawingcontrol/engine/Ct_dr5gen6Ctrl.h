#pragma once
// The drawing control: one drawing document and one view, built entity by
// entity from its host's calls, shown through the window that implements
// ControlSurface (none for a hidden control), read and written as .dvx, DXF
// and SXF (.sfc and .p21) files.
//
// The window hands its events to the members below (values in, values out);
// the control decides what they do to the view and asks the surface for a
// paint. Painting itself is the window's: it prepares the view
// (PrepareViewForPaint) and draws the document's entities through it with
// the control's colour type.

#include "cad/drawingcontrol/engine/ControlSurface.h"
#include "cad/drawingcontrol/engine/Dt_dr5gen6.h"
#include "cad/drawingcontrol/engine/ZelWinDoc.h"

#include "platform/cadcore/CDPoint.h"
#include "platform/cadcore/LineType.h"
#include "platform/cadcore/ViewInfo.h"
#include "platform/cadhost/engine/DwgConverter.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tarvek::cad {

// The scroll-bar requests the window passes on.
enum class ScrollCode { LineUp, LineDown, PageUp, PageDown, ThumbPosition, ThumbTrack, Top, Bottom, EndScroll };

// The member calls the drawing refused (an argument it cannot use: a
// coordinate that is not finite, a size an entity cannot take): how many,
// and the text of the last.
struct ControlRefusals {
    int count = 0;
    std::string last;
    void Note(const char* text) noexcept
    {
        ++count;
        try {
            last = text;
        } catch (...) {
        }
    }
};

class Ct_dr5gen6Ctrl : public Dt_dr5gen6 {
public:
    // The context menu's one item, "初期状態に戻す".
    static constexpr int kResetViewCommandId = 32769;

    Ct_dr5gen6Ctrl();
    ~Ct_dr5gen6Ctrl() override;

    // surface and sink may be null (hidden control: nothing shown, failures
    // only kept); both must outlive the control otherwise.
    void SetSurface(ControlSurface* surface) noexcept;
    void SetMessageSink(MessageSink* sink) noexcept;
    // The control's DWG setting: the converter it uses for the releases
    // GDAL does not read and for every DWG save (none named: the one found
    // on the search path), the folder it converts in (the host's private
    // temporary folder) and how long a conversion may take.
    void SetDwgExchange(DwgExchange exchange);
    const DwgExchange& DwgExchangeSetting() const noexcept { return dwgExchange_; }
    // The text of the last failure of a file member; empty after a success.
    const std::string& LastFailure() const noexcept;
    // The other members do nothing with arguments they cannot use, as the
    // hosts expect; what they refused is counted here (since the control was
    // made), for a host to say that its drawing is not whole.
    const ControlRefusals& Refusals() const noexcept { return refusals_; }

    CZelWinDoc& Document() noexcept;
    const CZelWinDoc& Document() const noexcept;
    CViewInfo& View() noexcept;
    const CViewInfo& View() const noexcept;

    // Properties the host's form sets.
    bool ClientBorder() const noexcept;
    void SetClientBorder(bool on) noexcept;
    bool StaticBorder() const noexcept;
    void SetStaticBorder(bool on) noexcept;
    // 0x00BBGGRR; black by default, the ground the line types' display
    // colours are made for.
    std::uint32_t BackColor() const noexcept;
    void SetBackColor(std::uint32_t colour) noexcept;

    // 1 draws with the line types' second pen, anything else the first.
    int ColorType() const noexcept;
    int MouseWheelMode() const noexcept;
    // The window has scroll bars only when the mode is exactly 1 at its
    // creation.
    bool WantsScrollBars() const noexcept { return MouseWheelMode() == 1; }
    bool IsPanning() const noexcept;
    // The scroll position last taken from the view.
    int ScrollX() const noexcept;
    int ScrollY() const noexcept;

    // --- the window's events -------------------------------------------------
    // Before every paint: the view gets the current sheet and the client
    // size (the zoom stays).
    void PrepareViewForPaint();
    // delta in wheel units (120 a notch), (x, y) the pointer in client
    // pixels. Does nothing while the mouse-wheel mode is 0.
    void OnMouseWheel(int delta, int x, int y);
    // Does nothing while the mouse-wheel mode is 0.
    void OnHScroll(ScrollCode code, int position);
    void OnVScroll(ScrollCode code, int position);
    void OnMiddleButtonDown(int x, int y);
    void OnMouseMove(int x, int y);
    void OnMiddleButtonUp();
    // Menu command 32769 "初期状態に戻す": the entities' extents, scroll
    // position (0, 0).
    void ResetView();

    // --- Dt_dr5gen6 ----------------------------------------------------------
    void AboutBox() override;
    void AddPoint(double x, double y) override;
    void EntryShape() override;
    std::int16_t LoadFile(const std::string& path) override;
    std::int16_t SaveFile(const std::string& path) override;
    void CreateLine() override;
    void UpdateView() override;
    void SetPaperInfo(std::int16_t size, std::int16_t byTable, double third, double width, double height) override;
    void SetDefaultLineType() override;
    void InitLineType() override;
    void SetLayerName(std::int16_t layer, const std::string& name, const std::string& exportName) override;
    void SetPropScale(std::int16_t scale) override;
    void SetPropLineType(std::int16_t lineType) override;
    void SetPropLayer(std::int16_t layer) override;
    void SetPropGroup(std::int16_t group) override;
    void CreateCircle(double cx, double cy, double r) override;
    void CreateArc(double cx, double cy, double r, double start, double end) override;
    void CreateEllipseCs(double cx, double cy, double rotation, double radius1, double radius2) override;
    void CreateEllipseOp(double cx, double cy, double rotation, double start, double end, double radius1,
                         double radius2) override;
    void CreateSplineSc() override;
    void CreateSplineOp() override;
    void CreateCrossHatch(std::int16_t kind, double first, double second, double third) override;
    void CreatePatternHatch(const std::string& pattern) override;
    void CreateArrow(const std::string& text, double m1, double m2, double m3) override;
    void CreateSizeLine(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                        std::int16_t a, std::int16_t b) override;
    void SetCoordSpacifyOnthePaper() override;
    void SetCoordSpacifyRealscale(std::int16_t inMetres, double paperX, double paperY, double realX,
                                  double realY) override;
    std::int16_t AddLineType(const std::string& name, std::int16_t pattern, std::int16_t width,
                             std::int32_t printColour, std::int32_t displayColour) override;
    void CreateText(const std::string& text, double x, double y, double height, double width, double third,
                    double angle, std::int16_t code) override;
    void Initialize() override;
    std::int16_t QueryShape(std::int32_t index, QueryRecord* record) override;
    void EndQueryShape(QueryRecord* record) override;
    std::int32_t PreQueryShape(QueryRecord* record, std::int16_t type, const std::string& layerName) override;
    std::string GetLayerInfo(std::int16_t layer, std::int32_t* count) override;
    void SetSizeLineExt(std::int16_t style, std::int16_t automaticText, const std::string& text,
                        std::int16_t automaticPosition, double x, std::int16_t y) override;
    void SetDependLinetypeId(std::int16_t layer, std::int16_t lineType) override;
    void CreateSizeLine2(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                         std::int16_t a, std::int16_t b, std::int16_t flags, double extensionA, double extensionB,
                         double markSize, double storedValue, double textHeight) override;
    void SetUseColorType(std::int16_t type) override;
    void CreateArrow2(const std::string& text, double m1, double m2, double m3, double m4) override;
    double GetFieldOrignX() override;
    double GetFieldOrignY() override;
    void Print(std::int16_t a, std::int16_t b) override;
    std::int16_t FileOpen(const std::string& path) override;
    void SetFillColor(std::int32_t colour) override;
    void CreateImageObj(const std::string& file) override;
    void CreateImageObj2(const std::string& file, double left, double right, double bottom, double top) override;
    void SetMouseWheel(std::int32_t mode) override;
    void SetSenSyakudo(double a, double b, double c, double d) override;
    void SetDXFColorKind(std::int16_t kind) override;
    void CreateArrow3(const std::string& text, double m1, double m2, double m3, double m4, std::int16_t kind,
                      std::int16_t notUsed1, double notUsed2) override;
    std::int16_t AddLineType2(const std::string& name, std::int16_t pattern, std::int16_t width, double widthMm,
                              std::int32_t printColour, std::int32_t displayColour, std::int16_t count,
                              const double* segments) override;
    void CreateSizeAngle(double cx, double cy, double x1, double y1, double x2, double y2, double ax, double ay,
                         double bx, double by, std::int16_t notUsed, std::int16_t b) override;
    void CreateSizeAngle2(double cx, double cy, double x1, double y1, double x2, double y2, double ax, double ay,
                          double bx, double by, std::int16_t notUsed, std::int16_t b, std::int16_t automaticText,
                          const std::string& text, double textSize) override;
    void ZoomSizeInit() override;
    void DeleteAll() override;

    // The pen line type lineType draws with on this control: colour type 1
    // the line type's second (print) pen, any other the first (display) pen.
    // A negative number, or one beyond the table, answers for line type 0;
    // an empty table the pen a new line type has.
    LinePen PenOf(int lineType) const;

private:
    // The view takes the client size (and, mode 3, the entities' extents);
    // the control takes the view's scroll ranges.
    void SizeView(int mode);
    // After a scroll or a pan: the scroll position from the view onto both
    // bars, and a paint.
    void SyncScroll();
    void Scroll(bool horizontal, ScrollCode code, int position);
    void Invalidate(bool erase);
    void Fail(std::string text);
    void Tell(const std::string& text);
    void Succeed() { lastFailure_.clear(); }
    std::int16_t LoadChecked(const std::string& path);
    std::int16_t LoadSxf(const std::string& path);
    std::int16_t SaveChecked(const std::string& path);

    std::unique_ptr<CZelWinDoc> document_;
    std::unique_ptr<CViewInfo> view_;
    ControlSurface* surface_ = nullptr;
    MessageSink* sink_ = nullptr;
    std::string lastFailure_;
    DwgExchange dwgExchange_;
    ControlRefusals refusals_;
    int colorType_ = 0;
    int scrollX_ = 0;
    int scrollY_ = 0;
    int mouseWheel_ = 0;
    bool panning_ = false;
    int panStartX_ = 0;
    int panStartY_ = 0;
    CDPoint panStartOrigin_;
    CDPoint scrollRanges_;
    bool clientBorder_ = false;
    bool staticBorder_ = true;
    std::uint32_t backColor_ = 0x000000;
};

} // namespace tarvek::cad

#pragma once
// The rotation of the selection ("回転"): the centre, a reference direction,
// then the direction it turns to, pressed or typed (degrees, counted
// counter-clockwise from the x axis) into the value-input window "角度",
// which shows the cursor's direction from the centre while the turn is
// taken. The selected entities go (erased) and their turned copies come,
// still selected.
//
// A typed angle acts only once the centre is placed: before it, it is
// ignored (it used to become a press 100 mm from wherever the centre was
// left, which then was the centre). A reference press on the centre is
// ignored.

#include "cad/drawcommands/engine/transforms/Com21.h"

namespace tarvek::cad::draw {

inline constexpr int kGuideRotateSelect = 33044;
inline constexpr int kGuideRotateCentre = 33045;
inline constexpr int kGuideRotateReference = 33046;
inline constexpr int kGuideRotateTurn = 33047;

// The distance from the centre at which a typed angle presses.
inline constexpr double kRotateTypedReach = 100.0;

class CCom23 : public CCom21 {
public:
    explicit CCom23(const HostStrings& strings);
    ~CCom23() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    // The shared selection handling, then the value-input window "角度"
    // (hidden until the reference is pressed).
    void OnCommandChoice() override;
    void OnInputParam(double value) override;
    // Guide stage 0: the first text; 1: the text of counter + 1, at most
    // the fourth.
    void GetGuideString(std::string& text) const override;
    std::string GetComCaption() const override { return "回転"; }

    const CDPoint& CentrePoint() const noexcept { return m_basePoint; }
    const CDPoint& ReferencePoint() const noexcept { return m_refPoint; }
    double RotationAngle() const noexcept { return m_angle; }

protected:
    CCom23(const HostStrings& strings, std::initializer_list<int> guides);

    // The presses at counters 0 (centre) and 1 (reference) both commands
    // share; the press's answer.
    unsigned long PressCentreOrReference(Canvas& dc, const CDPoint& p);
    // The band of the counter: 1 the line from the centre to the
    // reference; 2 and on the turned copies and the lines from the centre
    // to the reference and to the current point. Once, in XOR.
    void DrawTurnBand(Canvas& dc);
    // A cursor move over DrawTurnBand by the move states; at counter 2 and
    // on the cursor's direction shown in the value-input window.
    void FollowTurnBand(Canvas& dc, const CDPoint& p);
    void EraseTurnBand(Canvas& dc);
    void DrawBandOnce(Canvas& dc) override { DrawTurnBand(dc); }
    // The press a typed angle makes: 100 mm from the centre in the
    // direction typed, then the view painted again; ignored before the
    // centre and for a non-finite value.
    void PressTypedAngle(double value);
    void HideInput();

    CDPoint m_refPoint;
    CDPoint m_curPoint;
    double m_angle = 0.0;
};

} // namespace tarvek::cad::draw

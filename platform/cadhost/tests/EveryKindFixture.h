/*
 * Builds labelled sample strokes and turns a stroke into text by which two copies of it can be
 * compared. EveryKindStrokes makes the samples; a test can compare the DescribeStroke text of a
 * stroke before and after a file, which covers the values, and its DrawnCalls, which cover the
 * drawing. DescribeStroke writes the common values first, then a part for each type the stroke can
 * be cast to, and is entered again for the texts and blocks held inside. No state is kept between
 * calls, so each call builds or describes afresh.
 */
#pragma once
// One entity of every kind, several in states that only edits reach (turned,
// mirrored, renumbered without re-placing), and a description of an entity
// by its getters alone, for the tests that a file brings entities back equal.

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Block.h"
#include "platform/cadcore/Ellipse.h"
#include "platform/cadcore/Hatch.h"
#include "platform/cadcore/ImageObject.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/PointMark.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/SizeObj.h"
#include "platform/cadcore/Spline.h"
#include "platform/cadcore/Text.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <cstdio>
#include <memory>
#include <numbers>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace tarvek::cad::test_support {

// The caller owns the line. Its points keep the order of the list, and it stays as CLine's
// constructor leaves it until SetClosed is called, as the first sample does.
inline std::unique_ptr<CLine> EveryKindPolyline(std::initializer_list<CDPoint> points)
{
    auto line = std::make_unique<CLine>();
    for (const CDPoint& p : points)
        line->AddPt(p);
    return line;
}

// T must be default constructible and have an AddPt that takes a CDPoint. It is named at the call,
// since a braced list of points says nothing about the curve wanted.
template <class T> std::unique_ptr<T> EveryKindPoints(std::initializer_list<CDPoint> points)
{
    auto curve = std::make_unique<T>();
    for (const CDPoint& p : points)
        curve->AddPt(p);
    return curve;
}

// Pairs a label for failure messages with a stroke the caller owns. Each setter has to run before
// its pointer is moved into the list, because the local pointer is null after the move.
inline std::vector<std::pair<std::string, std::unique_ptr<CStroke>>> EveryKindStrokes()
{
    std::vector<std::pair<std::string, std::unique_ptr<CStroke>>> all;
    const double pi = std::numbers::pi;
    auto line = EveryKindPolyline({{-20, 0, 1}, {20, 0}, {20, 15}});
    line->SetClosed(true);
    // Sets bits 31 and 0, which is 2147483649 in decimal and beyond a signed 32-bit integer, so a
    // file that narrows or signs the attribute brings back another value.
    line->SetAttribute(0x80000001u);
    line->SetGroupID(4);
    line->SetLineType(-1);
    line->SetLayer(255);
    line->SetScale(500);
    line->SetFillColor(0x00FF00);
    // The name holds a character outside ASCII and a '#', so encoding and any escaping of names
    // are put to the test.
    line->SetEntName("枠#1");
    all.emplace_back("line", std::move(line));
    all.emplace_back("circle", std::make_unique<CArc>(CDPoint(0, 0), 20, 0, 0, 2 * pi));
    // The three points are calculated before the turn, and DescribeStroke prints them beside the
    // angles, so a difference in either one shows.
    auto arc = std::make_unique<CArc>(CDPoint(1, 2), 20, 1, 0.1, pi / 2);
    arc->Calc3Points();
    arc->Rotate(CDPoint(5, 5), 0.3);
    all.emplace_back("arc", std::move(arc));
    auto ellipse = std::make_unique<CEllipse>(CDPoint(0, 0), 30, 10, 0.2, 0.5, 4, 1);
    // The axis runs through (0, 0) and (1, 2), aligned with neither coordinate axis, so the mirror
    // is more than a change of one sign.
    ellipse->Mirror(CDPoint(0, 0), CDPoint(1, 2));
    all.emplace_back("ellipse", std::move(ellipse));
    all.emplace_back("spline", EveryKindPoints<CSpline>({{-20, 0}, {0, 15}, {20, 0}}));
    all.emplace_back("closed spline", EveryKindPoints<CClosedSpline>({{-20, 0}, {0, 15}, {20, 0}, {0, -15}}));
    all.emplace_back("bezier", EveryKindPoints<CBezeirCurve>({{-20, 0}, {-10, 15}, {10, 15}, {20, 0}}));
    // The string carries a CR LF break and Japanese characters, so both the row break and the
    // encoding must survive.
    auto text = std::make_unique<CText>("アンカー\r\n2段目", CDPoint(-10, 0), 3.5, 5, 0.5, 0.25, 22);
    text->addStyle("ＭＳ 明朝", 128);
    text->SetRectMode(1);
    text->SetMultitextLType({2, 5});
    all.emplace_back("text", std::move(text));
    // One leader serves three pull-outs by raw pointer. It stays owned here and is destroyed on
    // return, while the pull-outs go on living in the list, so their constructors must copy what
    // they keep of it.
    const auto leader = EveryKindPolyline({{-20, -20}, {0, 0}, {20, 0}});
    auto pullout = std::make_unique<CPulloutLine>(leader.get(), "L=3.5m");
    pullout->GetLineText().SetSize(2, 2.5, 0.1);
    pullout->SetTextOffset(0.5);
    pullout->SetFirstMark(2.5);
    pullout->SetSecondMark(1, 2, 3);
    // The turn comes last, after the text size, offset and marks are set, so it acts on the
    // finished pull-out.
    pullout->Rotate(CDPoint(0, 0), 0.7);
    all.emplace_back("pull-out", std::move(pullout));
    auto iron = std::make_unique<CPulloutIron>(leader.get(), 2, "D13", "@200", "x");
    iron->SetKind(3);
    iron->Mirror(CDPoint(0, 0), CDPoint(0, 1));
    all.emplace_back("iron", std::move(iron));
    auto balloon = std::make_unique<CPulloutBalloon>(leader.get(), 0, "3.5", "A1", "note");
    balloon->SetBalloonType(2);
    balloon->GetBalloonText().SetSize(2.5, 3, 0.2);
    // This call passes 1 and the next one 0. The text ends as A12345 while the centre and radius
    // remain those placed before, so a reader that works the circle out anew from the text gives
    // another DescribeStroke.
    balloon->SetPulloutStr("3.5", "A1", 1);
    balloon->SetPulloutStr("4.25", "A12345", 0); // renumbered in place: the circle stays
    all.emplace_back("balloon", std::move(balloon));
    auto sizeLine = std::make_unique<CSizeLine>(CDPoint(-20, 10), CDPoint(20, 10), CDPoint(-20, 0), CDPoint(20, 0));
    sizeLine->SetExtension(1.5, 2.5);
    sizeLine->SetTextAuto();
    sizeLine->SetMarkKind(1, 0);
    sizeLine->SetTextMode(1);
    // The two ends lie 40 apart, from x -20 to x 20, but the stored value is 12.5. A reader that
    // measures the value again instead of keeping it is found out.
    sizeLine->SetStoredValue(12.5);
    all.emplace_back("size line", std::move(sizeLine));
    auto radius = std::make_unique<CSizeRadius>(CDPoint(0, 0), CDPoint(20, 0));
    radius->SetTextAuto();
    all.emplace_back("size radius", std::move(radius));
    auto sizeArc = std::make_unique<CSizeArc>(CDPoint(0, 0), CDPoint(20, 0), CDPoint(0, 20));
    sizeArc->SetMarkSize(4);
    // The mirror in the line y = x swaps x and y, so (20, 0) and (0, 20) change places and the
    // order of the two ends is tested as well.
    sizeArc->Mirror(CDPoint(0, 0), CDPoint(1, 1));
    all.emplace_back("size arc", std::move(sizeArc));
    all.emplace_back("size angle", std::make_unique<CSizeAngle>(CDPoint(0, 0), CDPoint(20, 0), CDPoint(0, 20),
                                                                CDPoint(30, 0), CDPoint(0, 30)));
    // Four points in a row give three unequal intervals, 20, 15 and 5, so a swapped or dropped
    // point cannot go unseen.
    auto chain = std::make_unique<CSizeJntLine>(std::vector<CDPoint>{{-20, 0}, {0, 0}, {15, 0}, {20, 0}});
    chain->SetTextPosCode(3);
    chain->SetStyle(1);
    all.emplace_back("size chain", std::move(chain));
    auto hatch = std::make_unique<CHatch>();
    for (const CDPoint p : {CDPoint(-20, -20), CDPoint(20, -20), CDPoint(20, 20), CDPoint(-20, 20)})
        hatch->AddPt(p);
    // The outline must be complete before Create, and the mirror follows it, so the description
    // holds hatch lines that have been through an edit.
    hatch->Create(nullptr, "_DOUBLE_CROSS", 30, 5, 1);
    hatch->Mirror(CDPoint(0, 0), CDPoint(1, 3));
    hatch->SetShowEdge(1);
    all.emplace_back("hatch", std::move(hatch));
    auto mark = std::make_unique<CPointMark>();
    mark->SetPoint(0, CDPoint(3, 4));
    mark->SetMarkType(2);
    mark->SetMarkSize10(35);
    all.emplace_back("point mark", std::move(mark));
    auto inner = std::make_unique<CBlock>("inner");
    inner->AddTail(std::make_unique<CArc>(CDPoint(0, 0), 5, 0, 0, 2 * pi));
    // Set before inner is moved into the outer block, after which the pointer is null. The two
    // blocks have different base points, (1, 1) and (-15, -15), so mixing them up shows.
    inner->SetBasePoint(CDPoint(1, 1));
    auto block = std::make_unique<CBlock>("プレート");
    // The last point repeats the first and SetClosed is not called: the line closes by its points,
    // unlike the first sample, which is closed by its flag.
    block->AddTail(EveryKindPolyline({{-15, -15}, {15, -15}, {15, 15}, {-15, 15}, {-15, -15}}));
    block->AddTail(std::move(inner));
    block->SetBasePoint(CDPoint(-15, -15));
    block->SetLayer(3);
    all.emplace_back("block", std::move(block));
    auto image = std::make_unique<CImageObject>();
    // Eight bytes with a zero at the fifth place. Handled as a C string they would end after four,
    // and the byte count in the description would differ.
    image->SetImageData("写真/a.png", {0x89, 'P', 'N', 'G', 0, 1, 2, 0xFF});
    image->SetLeftBottom(CDPoint(-20, -10));
    image->SetRightTop(CDPoint(20, 10));
    // The edge is reset after both corners are set and before the turn; the description prints the
    // corners and the edge, so both must come back.
    image->ResetEdgeCoord();
    image->Rotate(CDPoint(0, 0), 0.5);
    all.emplace_back("image", std::move(image));
    return all;
}

// Seventeen significant digits are enough to tell any two different finite doubles apart, so equal
// text means equal values: 0.1 becomes 0.10000000000000001. Minus zero prints as -0 and so differs
// from 0. The longest result, about 24 characters, fits the buffer.
inline std::string EveryKindNumber(double v)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// The flag is part of the text, so points at the same place with different flags differ: (3, 4)
// with flag 0 gives "(3,4,0)".
inline std::string EveryKindPoint(const CDPoint& p)
{
    return "(" + EveryKindNumber(p.x) + "," + EveryKindNumber(p.y) + "," + std::to_string(p.GetFlag()) + ")";
}

// Declared ahead because DescribeText calls it before its definition, and it calls DescribeText in
// turn for texts held by other strokes.
inline std::string DescribeStroke(const CStroke& s);
inline std::string DescribeTextFields(const CText& t);

// For a text inside another stroke, with its own layer, colour and other common values. The
// recursion ends there, since DescribeStroke answers a CText with DescribeTextFields and not with
// this function.
inline std::string DescribeText(const CText& t)
{
    return "text{" + DescribeStroke(t) + "}";
}

inline std::string DescribeTextFields(const CText& t)
{
    std::string out = t.GetString() + " " + EveryKindPoint(t.GetOrg()) + " " + EveryKindNumber(t.GetWidth()) + " " +
                      EveryKindNumber(t.GetHeight()) + " " + EveryKindNumber(t.GetSpacing()) + " " +
                      EveryKindNumber(t.GetAngle()) + " " + std::to_string(t.GetPosition()) + " " + t.GetFontName() +
                      " " + std::to_string(t.GetCharSet()) + " " + std::to_string(t.GetRectMode());
    // Each line type is appended in order with its own tag, so {2, 5} gives " lt2 lt5" and an
    // empty list adds nothing.
    for (int lt : t.GetMultitextLType())
        out += " lt" + std::to_string(lt);
    return out;
}

// Leaves out the common values, so leaders and hatch outlines described through it are compared by
// shape alone.
inline std::string DescribeLine(const CLine& l)
{
    std::string out = l.IsClosed() ? "closed" : "open";
    for (const CDPoint& p : l.GetPointArray())
        out += " " + EveryKindPoint(p);
    // Written just when there is one, so a line without elevation differs from a line at elevation
    // 0.
    if (l.HasElevation())
        out += " elevation " + EveryKindNumber(l.GetElevation());
    return out;
}

// Every value the getters show, the common ones first.
inline std::string DescribeStroke(const CStroke& s)
{
    // The type name comes from the compiler: use it to compare strokes within one program, not
    // against text written into a test. It tells apart classes whose getters give the same values.
    std::string out = std::string(typeid(s).name()) + " a" + std::to_string(s.GetAttribute()) + " g" +
                      std::to_string(s.GetGroupID()) + " t" + std::to_string(s.GetLineType()) + " l" +
                      std::to_string(s.GetLayer()) + " s" + std::to_string(s.GetScale()) + " f" +
                      std::to_string(s.GetFillColor()) + " n" + s.GetEntName() + " ";
    // A text is finished here. The checks below are separate ifs without else, so a stroke that
    // can be cast to several of the types collects a part from each.
    if (const auto* t = dynamic_cast<const CText*>(&s))
        return out + DescribeTextFields(*t);
    if (const auto* l = dynamic_cast<const CLine*>(&s))
        out += DescribeLine(*l);
    if (const auto* a = dynamic_cast<const CArc*>(&s))
        out += EveryKindPoint(a->GetOri()) + " " + EveryKindNumber(a->GetRad()) + " " +
               std::to_string(a->GetArcFlag()) + " " + EveryKindNumber(a->GetAngleS()) + " " +
               EveryKindNumber(a->GetAngleE()) + " " + EveryKindPoint(a->GetStartPt()) + EveryKindPoint(a->GetMidPt()) +
               EveryKindPoint(a->GetEndPt());
    if (const auto* e = dynamic_cast<const CEllipse*>(&s))
        out += EveryKindPoint(e->GetOri()) + " " + EveryKindNumber(e->GetRad1()) + " " + EveryKindNumber(e->GetRad2()) +
               " " + EveryKindNumber(e->GetAngleO()) + " " + EveryKindNumber(e->GetAngleS()) + " " +
               EveryKindNumber(e->GetAngleE()) + " " + std::to_string(e->GetArcFlag());
    if (const auto* p = dynamic_cast<const CPulloutLine*>(&s)) {
        out += DescribeLine(p->GetLeader()) + DescribeText(p->GetLineText()) + " " +
               EveryKindNumber(p->GetPulloutTextPosAngle()) + " " + EveryKindNumber(p->GetTextOffset()) + " " +
               EveryKindNumber(p->GetFirstMark());
        for (int i = 0; i < 3; ++i)
            out += " " + EveryKindNumber(p->GetSecondMark()[i]);
    }
    if (const auto* i = dynamic_cast<const CPulloutIron*>(&s))
        out += " " + std::to_string(i->GetArrowCount()) + " " + std::to_string(i->GetKind()) +
               DescribeText(i->GetLargeMark()) + DescribeText(i->GetSmallMark());
    if (const auto* b = dynamic_cast<const CPulloutBalloon*>(&s))
        out += DescribeText(b->GetBalloonText()) + " " + b->GetNoteText() + " " + std::to_string(b->GetBalloonType()) +
               " " + std::to_string(b->GetMainTextDrawing()) + " " + EveryKindPoint(b->GetBalloonCentre()) + " " +
               EveryKindNumber(b->GetBalloonRadius());
    if (const auto* z = dynamic_cast<const CSizeObj*>(&s)) {
        for (const CDPoint& p : z->GetPoints())
            out += EveryKindPoint(p);
        out += DescribeText(z->GetText()) + " " + std::to_string(z->GetTextMode()) + " " +
               std::to_string(z->GetTextPosCode()) + " " + std::to_string(z->GetStyle()) + " " +
               EveryKindNumber(z->GetStoredValue()) + " " + std::to_string(z->GetMarkKind(0)) +
               std::to_string(z->GetMarkKind(1)) + " " + EveryKindNumber(z->GetMarkSize());
        // The points of the marks are written besides their kind and size, so marks placed
        // differently show even when the settings agree.
        for (const auto& mark : z->GetMarks())
            for (const CDPoint& p : mark)
                out += EveryKindPoint(p);
    }
    if (const auto* z = dynamic_cast<const CSizeLine*>(&s))
        out += " " + EveryKindNumber(z->GetExtension(0)) + " " + EveryKindNumber(z->GetExtension(1));
    if (const auto* h = dynamic_cast<const CHatch*>(&s)) {
        out += DescribeLine(h->GetOutline()) + " " + h->GetPatternName() + " " + EveryKindNumber(h->GetHatchAngle()) +
               " " + EveryKindNumber(h->GetSpacing()) + " " + EveryKindNumber(h->GetOffset()) + " " +
               EveryKindPoint(h->GetBasePoint()) + " " + std::to_string(h->GetShowEdge());
        // The lines themselves are compared, not just the pattern settings, so lines generated
        // differently from equal settings show.
        for (const CVect& v : h->GetHatchLines())
            out += EveryKindPoint(v.start) + EveryKindPoint(v.end);
    }
    if (const auto* m = dynamic_cast<const CPointMark*>(&s))
        out += EveryKindPoint(m->GetPoint()) + " " + std::to_string(m->GetMarkType()) + " " +
               std::to_string(m->GetMarkSize10());
    // Children are described in their order and with their own common values, to any depth. A
    // block with the same children in another order therefore gives another text.
    if (const auto* b = dynamic_cast<const CBlock*>(&s)) {
        out += b->GetBlockName() + " " + EveryKindPoint(b->GetBasePoint()) + " [";
        for (int i = 0; i < b->GetCount(); ++i)
            out += DescribeStroke(b->GetAt(i)) + ";";
        out += "]";
    }
    // Gives the number of image bytes and not their content; a test that cares about the content
    // has to compare GetImageBytes itself.
    if (const auto* img = dynamic_cast<const CImageObject*>(&s)) {
        out += img->GetPath() + " " + std::to_string(img->GetImageBytes().size()) + " " +
               EveryKindPoint(img->GetLeftBottom()) + EveryKindPoint(img->GetRightTop());
        for (const CDPoint& p : img->GetEdgeCoord())
            out += EveryKindPoint(p);
    }
    return out;
}

// Draws with a default pen and a default point and returns a copy of the recorded calls, as the
// canvas ends with the function. It complements DescribeStroke by covering what is drawn instead
// of what the getters return.
inline std::vector<std::string> DrawnCalls(const CStroke& s)
{
    RecordingCanvas canvas;
    s.Draw(canvas, DrawMode::Final, CDPoint(), CanvasPen{});
    return canvas.calls;
}

} // namespace tarvek::cad::test_support

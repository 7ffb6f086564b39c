/*
 * Builds the drawing of a rope net as one entity list and counts a quantity table from such a
 * list. MakeBlockData checks the settings, loads the part sources and only then creates the
 * builder, whose constructor derives positions from the part heights. The rope loops work in
 * metres, and the Add methods turn these into paper millimetres and append to the shared list.
 * Because parts keep their size on paper, their length in metres grows with the scale and shifts
 * the ropes and dimensions next to them. The finished list is centred on the origin before it is
 * handed over.
 */
#include "cad/slopecommands/engine/rocknet/NetDrawingBuilder.h"

#include "cad/slopecommands/engine/common/FixedText.h"

#include "cad/slopecommands/engine/rocknet/CCom132Table.h"
#include "cad/slopecommands/engine/rocknet/RocknetParts.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Block.h"
#include "platform/cadcore/Hatch.h"
#include "platform/cadcore/LineType.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/SizeObj.h"
#include "platform/cadcore/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace tarvek::cad::slope {

namespace {

constexpr double kNetbuildPi = 3.141592654;
constexpr const char* kNetbuildFont = "ＭＳ ゴシック";
// Label and dimension texts: a full-width character 3 mm wide and high.
constexpr double kNetbuildTextWidth = 1.5;
constexpr double kNetbuildTextHeight = 3.0;
constexpr double kNetbuildTextSpacing = 0.0;

int netbuildEntityScale(const CCom130Setting& s)
{
    // Entities carry a whole denominator, 250.7 becoming 250, while the part heights and grip
    // insets are derived from the untruncated scale.
    return static_cast<int>(s.m_scale);
}

int netbuildPattern(const CCom130Setting& s)
{
    // The pattern indexes the part tables. MakeBlockData has already refused a bad one, but the
    // builder can also be created directly, and the clamp keeps those lookups inside the tables.
    return std::clamp(s.GetPatternID(), 0, kRocknetPatternCount - 1);
}

CDPoint netbuildPaper(const CCom130Setting& s, double x, double y)
{
    // At a scale of 1:200 a point 3 m along the net lies at 15 mm on paper.
    return CDPoint(s.M2mm(x), s.M2mm(y));
}

} // namespace

std::optional<std::string> CheckNetSettings(const CCom130Setting& s)
{
    // Infinity is above 0 and would pass the comparison alone, so finiteness is tested as well.
    // The extensions must be valid even when their flags are off.
    const auto positive = [](double v) { return std::isfinite(v) && v > 0.0; };
    const auto notNegative = [](double v) { return std::isfinite(v) && v >= 0.0; };
    if (!positive(s.m_scale) || !positive(s.m_spanV) || !positive(s.m_spanH) || !notNegative(s.m_extV) ||
        !notNegative(s.m_extH) || !notNegative(s.m_extTop) || s.m_countV < 0 || s.m_countV > kRocknetMaxRopeCount ||
        s.m_countH < 0 || s.m_countH > kRocknetMaxRopeCount || s.GetPatternID() < 0 ||
        s.GetPatternID() >= kRocknetPatternCount)
        return std::string(kRocknetBadSettingsText);
    return std::nullopt;
}

RocknetNetValues RocknetDerivedValues(CCom130Setting& s)
{
    const RocknetTables& t = s.Library().tables;
    const int p = netbuildPattern(s);
    // Must come before the width and height are read below, or they would belong to earlier counts
    // and spacings.
    s.RecalcArea();
    RocknetNetValues v;
    v.nV = s.m_countV;
    v.nH = s.m_countH;
    v.sx = s.m_spanV;
    v.sy = s.m_spanH;
    v.W = s.m_width;
    v.H = s.m_height;
    // One auxiliary rope lies between each two neighbouring main ropes: 4 main ropes give 3. The
    // max keeps a net without ropes at 0 instead of -1.
    v.nA = s.IsPocketType() ? 0 : std::max(v.nH - 1, 0);
    v.eV = s.m_extVOn == 1 ? s.m_extV : 0.0;
    v.eH = s.m_extHOn == 1 ? s.m_extH : 0.0;
    v.eT = s.m_extTopOn == 1 ? s.m_extTop : 0.0;
    v.eTm = std::max(v.eH, v.eT);
    // 1.5 mm on paper expressed in metres: at 1:200 this is 0.3 m, so the grips keep the same
    // distance from the rope end on paper at any scale.
    v.u = 0.0015 * s.m_scale;
    v.gM = v.u * RocknetSizeFactor(t.buhinSize[p][kRocknetPartGripMain]);
    v.gA = v.u * RocknetSizeFactor(t.buhinSize[p][kRocknetPartGripSub]);
    // A part's height is in paper millimetres and is turned back into metres here: 10 mm at 1:200
    // takes up 2 m. A part that is switched off takes exactly 0, which MakeBlockData relies on
    // when it chooses a dimension text.
    v.Hp = t.buhinOn[p][kRocknetPartPost] == 1 ? s.GetPartWd(kRocknetPartPost, 1) * s.m_scale / 1000.0 : 0.0;
    v.Ht =
        t.buhinOn[p][kRocknetPartTurnbuckle] == 1 ? s.GetPartWd(kRocknetPartTurnbuckle, 1) * s.m_scale / 1000.0 : 0.0;
    // Posts stand on the net's top edge, turnbuckles on the posts and hanging ropes on the
    // turnbuckles. With H 10, Hp 2, Ht 1 and eV 3 the rope runs from 13 up to 16.
    v.Yb = v.H + v.Hp + v.Ht;
    v.Yt = v.Yb + v.eV;
    // Moves the left dimensions out past a longer top rope and its turnbuckle. With eT 2, eH 1 and
    // Ht 1 at 1:200 the shift is -(2 - 1 + 1) * 1000 / 200 = -10 mm.
    v.d0 = s.m_extTopOn == 1 ? -(v.eT - v.eH + v.Ht) * 1000.0 / s.m_scale : 0.0;
    return v;
}

std::unique_ptr<CLine> CreateNetLine(const CCom130Setting& s, const std::string& name, double x1, double y1, double x2,
                                     double y2)
{
    auto line = std::make_unique<CLine>();
    line->AddPt(netbuildPaper(s, x1, y1));
    line->AddPt(netbuildPaper(s, x2, y2));
    line->SetScale(netbuildEntityScale(s));
    line->SetEntName(name);
    return line;
}

std::string RocknetRopeName(const CCom130Setting& s, int kind)
{
    static constexpr std::array<const char*, 5> kSuffix = {"#HUNG", "#MAIN", "#MAIN", "#SUB", "#SUB"};
    // Both main rope directions share one suffix, as do both auxiliary ones, so the name does not
    // tell vertical from horizontal. A kind outside 0..4 gets no suffix.
    return "ROPE#" + s.KikakuName(kind) + (kind >= 0 && kind < 5 ? kSuffix[static_cast<std::size_t>(kind)] : "");
}

NetDrawingBuilder::NetDrawingBuilder(CCom130Setting& setting, int hostLineTypes)
    : s_(setting), hostLineTypes_(hostLineTypes), pattern_(netbuildPattern(setting)), v_(RocknetDerivedValues(setting))
{
}

int NetDrawingBuilder::DrawnLineType(int ropeKind) const
{
    return RocknetDrawnLineType(s_.Library().tables.ltype[pattern_][ropeKind], hostLineTypes_);
}

void NetDrawingBuilder::AddLine(int kind, double x1, double y1, double x2, double y2)
{
    std::unique_ptr<CLine> line = CreateNetLine(s_, RocknetRopeName(s_, kind), x1, y1, x2, y2);
    line->SetLineType(DrawnLineType(kind));
    list_->AddTail(std::move(line));
}

void NetDrawingBuilder::AddLine(const std::string& name, double x1, double y1, double x2, double y2)
{
    list_->AddTail(CreateNetLine(s_, name, x1, y1, x2, y2));
}

void NetDrawingBuilder::AddPart(int kind, unsigned flags, const CDPoint& pos, double angle, double size)
{
    const CBlock* source = s_.PartsSource(kind);
    if (!source)
        return;
    // Written as a negation so that NaN also falls back to the kind's size factor.
    if (!(size > 0.0))
        size = RocknetSizeFactor(s_.Library().tables.buhinSize[pattern_][kind]);
    // Found on the unturned source, so the flags name the part's own top or bottom even when it is
    // drawn lying on its side.
    const CDPoint r = RocknetPartReference(*source, flags);
    // r onto the origin, scaled and turned there, then onto the position.
    auto block = std::make_unique<CBlock>(*source);
    std::unique_ptr<CMyObList> placed = RocknetPartMembersAt(*block, r, size, angle * kNetbuildPi / 180.0);
    const CDPoint at = netbuildPaper(s_, pos.x, pos.y);
    // With 1 as its second argument Offset subtracts the point, so the negated position moves the
    // members onto it.
    placed->Offset(CDPoint(-at.x, -at.y), 1);
    while (!placed->IsEmpty())
        block->AddTail(placed->RemoveAt(0));
    block->SetBasePoint(at);
    // Every part takes the vertical main rope's line type.
    block->SetLineType(DrawnLineType(1));
    list_->AddTail(std::move(block));
}

void NetDrawingBuilder::AddPullout(double x, double y, double ox, double oy, double dx, double dy,
                                   const std::string& text)
{
    auto pullout = std::make_unique<CPulloutLine>();
    pullout->SetScale(netbuildEntityScale(s_));
    CText& label = pullout->GetLineText();
    label.SetSize(kNetbuildTextWidth, kNetbuildTextHeight, kNetbuildTextSpacing);
    // The label carries its font: a font set for the drawing would reach
    // every later text.
    label.addStyle(kNetbuildFont, 128);
    // The shelf below is as long as the text, so size, font and text must all be set before
    // GetTextLength is asked.
    pullout->SetPulloutStr(text);
    const CDPoint at = netbuildPaper(s_, x, y);
    const CDPoint p1(at.x + ox, at.y + oy);
    const CDPoint p2(p1.x + dx, p1.y + dy);
    // The shelf goes on in the direction of the leader: with dx -15 it runs further left, and with
    // dx 0 it runs right.
    const double side = dx < 0.0 ? -1.0 : 1.0;
    const CDPoint p3(p2.x + side * pullout->GetLineText().GetTextLength(), p2.y);
    pullout->AddPt(p1);
    pullout->AddPt(p2);
    pullout->AddPt(p3);
    list_->AddTail(std::move(pullout));
}

void NetDrawingBuilder::AddSize(double x1, double y1, double x2, double y2, double offset, int type,
                                const std::string& text)
{
    const CDPoint p1 = netbuildPaper(s_, x1, y1);
    const CDPoint p2 = netbuildPaper(s_, x2, y2);
    CDPoint a, b;
    int mode = 3;
    if (type == 0) {
        // Both ends take their height from the first point, so the dimension line stays level even
        // when the measured points do not. The vertical case does the same with x.
        a = CDPoint(p1.x, p1.y + offset);
        b = CDPoint(p2.x, p1.y + offset);
    } else if (type == 1) {
        a = CDPoint(p1.x + offset, p1.y);
        b = CDPoint(p1.x + offset, p2.y);
    } else {
        // Adds a quarter turn to the line's direction, so a positive offset lies to its left: for
        // a line running right, 10 moves the dimension up by 10 mm.
        const double across = MyAtan(p1, p2) + 1.570796327;
        const CDPoint d(offset * std::cos(across), offset * std::sin(across));
        a = CDPoint(p1.x + d.x, p1.y + d.y);
        b = CDPoint(p2.x + d.x, p2.y + d.y);
        mode = 2;
    }
    auto size = std::make_unique<CSizeLine>(a, b, p1, p2);
    size->SetScale(netbuildEntityScale(s_));
    // One style for every dimension of the drawing.
    size->SetStyle(1);
    size->SetTextPosCode(2);
    size->SetMarkKind(0, 1);
    size->SetMarkKind(1, 1);
    size->GetText().SetSize(kNetbuildTextWidth, kNetbuildTextHeight, kNetbuildTextSpacing);
    size->GetText().addStyle(kNetbuildFont, 128);
    size->SetTextAuto();
    size->SetTextMode(mode);
    // A given text takes the place of the measured value, so its mode and string are set after the
    // automatic ones.
    if (!text.empty()) {
        size->SetTextMode(1);
        size->GetText().SetString(text);
    }
    list_->AddTail(std::move(size));
}

void NetDrawingBuilder::AddHatch()
{
    // A full patch is 6.5 m high and 5.5 m wide. A lower net gets a smaller one that still fits
    // its height: at H 4 the factor is 0.4 and the patch is 2.6 m by 2.2 m.
    const double f = v_.H >= 6.5 ? 1.0 : v_.H / 10.0;
    static constexpr std::array<double, 11> a = {0, 0, -1.107, -2.012, -2.422, -3.395, -4.351, -5.538, -6.226, -6.5, 0};
    static constexpr std::array<double, 11> b = {0, 5.5, 5.027, 4.276, 3.32, 2.432, 2.073, 1.366, 0.635, 0, 0};
    const std::string name = "NET#" + s_.KikakuName(5);
    for (int patch = 0; patch < 2; ++patch) {
        CLine outline;
        for (std::size_t i = 0; i < a.size(); ++i) {
            // The points in a go down from the top edge and those in b go in from the side. The
            // second patch is the first turned by half a turn about the net's centre.
            if (patch == 0)
                outline.AddPt(netbuildPaper(s_, b[i] * f, v_.H + a[i] * f));
            else
                outline.AddPt(netbuildPaper(s_, v_.W - b[i] * f, -a[i] * f));
        }
        outline.SetClosed(true);
        auto hatch = std::make_unique<CHatch>();
        // A net of no height has no patch to fill: the hatch holds no lines.
        if (f > 0.0)
            hatch->Create(&outline, "_DIAMOND_CROSS", 45.0, 2.0, 0.0);
        hatch->SetEntName(name);
        hatch->SetProperty(stroke_property::kLineType, DrawnLineType(5));
        hatch->SetScale(netbuildEntityScale(s_));
        list_->AddTail(std::move(hatch));
    }
}

std::unique_ptr<CMyObList> MakeBlockData(CCom130Setting& s, HostView& host, std::string* why)
{
    // Comes before any part is read and before the rope loops, whose length depends on the counts
    // checked here.
    if (std::optional<std::string> refusal = CheckNetSettings(s)) {
        if (why)
            *why = *refusal;
        return nullptr;
    }
    if (!s.PreparePartsSource(host)) {
        if (why) {
            *why = kRocknetBuildFailedText;
            if (!s.PartsMessage().empty())
                *why += "\n" + s.PartsMessage();
        }
        return nullptr;
    }
    // A host without a line type list counts as having none.
    const CLTypeArray* types = host.GetLineTypes();
    NetDrawingBuilder d(s, types ? types->GetSize() : 0);
    const RocknetNetValues& v = d.Values();
    const RocknetTables& t = s.Library().tables;
    const int p = netbuildPattern(s);
    const auto on = [&](int kind) { return t.buhinOn[p][kind] == 1; };
    // Becomes -1 when there are no ropes; the loops that compare with it then do not run.
    const int lastV = v.nV - 1;
    const int lastH = v.nH - 1;

    // Hanging ropes, anchors, posts and turnbuckles above the net.
    for (int i = 0; i < v.nV; ++i) {
        const double x = i * v.sx;
        // Hanging ropes exist only together with turnbuckles. Without them the vertical main ropes
        // reach up through the extension themselves.
        if (on(kRocknetPartTurnbuckle)) {
            d.AddLine(0, x, v.Yt, x, v.Yb);
            if (i == 0)
                d.AddPullout(0, (v.Yb + v.Yt) / 2, 0, 0, -10, 10, "吊りロープ");
            if (on(kRocknetPartGripMain)) {
                d.AddPart(kRocknetPartGripMain, kRocknetTopCentre, CDPoint(x, v.Yt - v.gM), 0);
                d.AddPart(kRocknetPartGripMain, kRocknetBottomCentre, CDPoint(x, v.Yb + v.gM), 0);
            }
        }
        if (on(kRocknetPartAnchor)) {
            d.AddPart(kRocknetPartAnchor, kRocknetBottomCentre, CDPoint(x, v.Yt), 0);
            if (i == lastV)
                d.AddPullout(x, v.Yt, 2, 0, 10, -10, "アンカー");
        }
        if (on(kRocknetPartPost)) {
            d.AddPart(kRocknetPartPost, kRocknetBottomCentre, CDPoint(x, v.H), 0);
            // This label and the turnbuckle's start from the same point. Their shelves end up 14
            // mm and 20 mm above the net's top, which keeps the 3 mm high texts apart.
            if (i == lastV)
                d.AddPullout(x, v.H, 2, 4, 10, 10, "ポケット式支柱");
        }
        if (on(kRocknetPartTurnbuckle)) {
            d.AddPart(kRocknetPartTurnbuckle, kRocknetBottomCentre, CDPoint(x, v.H + v.Hp), 0);
            if (i == lastV)
                d.AddPullout(x, v.H, 2, 10, 10, 10, "ターンバックル");
        }
    }

    // Vertical main ropes.
    for (int j = 0; j < v.nV; ++j) {
        const double x = j * v.sx;
        // With turnbuckles the hanging rope covers the extension, so the main rope stops at the
        // net's top edge.
        const double top = on(kRocknetPartTurnbuckle) ? v.H : v.H + v.eV;
        d.AddLine(1, x, top, x, 0);
        if (j == 0) {
            d.AddPullout(0, 1.25 * v.sy, 0, 0, -15, 10, "縦主ロープ");
            d.AddSize(-(v.eTm + v.Ht), v.H, -(v.eH + v.Ht), 0, -40, 1);
            // Posts and turnbuckles are drawn at paper size, so the distance across them is no
            // real length. With Hp 1, Ht 1 and eV 3 the dimension spans 5 m but has to read
            // "3.0m". Without these parts the measured value is right as it is.
            if (v.Hp + v.Ht == 0.0) {
                d.AddSize(-v.eH, v.H, 0, v.H + v.eV, -40, 1);
            } else {
                d.AddSize(-(v.eTm + v.Ht), v.H, 0, v.Yt, -40, 1, FixedText(v.eV, 1) + "m");
            }
            // Left extension, net width and right extension form one row 30 mm below the net. The
            // half spacings of the auxiliary ropes use the row at 20 mm.
            d.AddSize(-v.eH, 0, 0, 0, -30, 0);
            d.AddSize(0, 0, v.W, 0, -30, 0);
            d.AddSize(v.W, 0, v.W + v.eH, 0, -30, 0);
        }
        if (on(kRocknetPartGripMain)) {
            d.AddPart(kRocknetPartGripMain, kRocknetBottomCentre, CDPoint(x, v.gM), 0);
            d.AddPart(kRocknetPartGripMain, kRocknetTopCentre, CDPoint(x, top - v.gM), 0);
            if (j == lastV)
                d.AddPullout(x, v.gM, 2, 2, 10, 10, "ワイヤグリップ");
        }
        if (on(kRocknetPartClipEnd))
            d.AddPart(kRocknetPartClipEnd, kRocknetCentred, CDPoint(x, 0), 0);
        if (on(kRocknetPartClipMain)) {
            for (int k = 0; k < v.nH; ++k) {
                // Skips crossings already taken by an end clip at the bottom or by the turnbuckle
                // arrangement at the top. With 4 horizontal ropes and both parts on, only k 1 and
                // 2 get a clip.
                if ((k == 0 && on(kRocknetPartClipEnd)) || (k == lastH && on(kRocknetPartTurnbuckle)))
                    continue;
                d.AddPart(kRocknetPartClipMain, kRocknetCentred, CDPoint(x, k * v.sy), 0);
            }
            // Crossings with the horizontal auxiliary ropes lie half a spacing up: at 3 m spacing
            // they are at 1.5, 4.5 and so on. Pocket types have none, as nA is 0.
            for (int l = 0; l < v.nA; ++l)
                d.AddPart(kRocknetPartClipMain, kRocknetCentred, CDPoint(x, l * v.sy + v.sy / 2), 0);
            if (j == lastV)
                d.AddPullout(x, v.sy, 1, 1, 10, 10, "クロスクリップ");
        }
    }

    // Vertical auxiliary ropes.
    for (int m = 0; m + 1 < v.nV; ++m) {
        const double x = m * v.sx + v.sx / 2;
        d.AddLine(3, x, v.H, x, 0);
        if (m == 0) {
            d.AddPullout(x, 0.25 * v.sy, 0, 0, -25, 6, "縦補助ロープ");
            d.AddSize(0, 0, v.sx / 2, 0, -20, 0);
            d.AddSize(v.sx / 2, 0, v.sx, 0, -20, 0);
        }
        if (on(kRocknetPartGripSub)) {
            d.AddPart(kRocknetPartGripSub, kRocknetTopCentre, CDPoint(x, v.H - v.gA), 0);
            d.AddPart(kRocknetPartGripSub, kRocknetBottomCentre, CDPoint(x, v.gA), 0);
        }
        if (on(kRocknetPartClipEnd)) {
            d.AddPart(kRocknetPartClipEnd, kRocknetCentred, CDPoint(x, 0), 0);
            d.AddPart(kRocknetPartClipEnd, kRocknetCentred, CDPoint(x, v.H), 0);
        }
        if (on(kRocknetPartClipSub)) {
            for (int k = 0; k < v.nH; ++k) {
                if ((k == 0 || k == lastH) && on(kRocknetPartClipEnd))
                    continue;
                d.AddPart(kRocknetPartClipMain, kRocknetCentred, CDPoint(x, k * v.sy), 0);
            }
            for (int l = 0; l < v.nA; ++l)
                d.AddPart(kRocknetPartClipSub, kRocknetCentred, CDPoint(x, l * v.sy + v.sy / 2), 0);
        }
    }

    // Horizontal main ropes.
    for (int K = 0; K < v.nH; ++K) {
        const double y = K * v.sy;
        // Only the topmost rope uses the longer of the two extensions. A single rope counts as the
        // topmost.
        const double e = K == lastH ? v.eTm : v.eH;
        const double xL = -e;
        const double xR = v.W + e;
        d.AddLine(2, xL, y, xR, y);
        if (K == 1)
            d.AddPullout(0.25 * v.sx, y, 0, 0, -20, 10, "横主ロープ");
        if (K <= v.nH - 2) {
            // The upper end of the top row is measured from the topmost rope, which reaches
            // further out. The dimension line itself takes its x from the first point, so all rows
            // still stand in one line.
            if (K == v.nH - 2)
                d.AddSize(-v.eH, y, -(v.eTm + v.Ht), y + v.sy, v.d0 - 30, 1);
            else
                d.AddSize(-v.eH, y, -v.eH, y + v.sy, v.d0 - 30, 1);
        }
        if (K == lastH) {
            if (on(kRocknetPartTurnbuckle)) {
                // Turning an upright part by 90 degrees points it left and by 270 points it right,
                // so both face away from the net. The anchors follow one turnbuckle length further
                // out.
                d.AddPart(kRocknetPartTurnbuckle, kRocknetBottomCentre, CDPoint(xL, y), 90);
                d.AddPart(kRocknetPartTurnbuckle, kRocknetBottomCentre, CDPoint(xR, y), 270);
            }
            if (on(kRocknetPartAnchor)) {
                d.AddPart(kRocknetPartAnchor, kRocknetBottomCentre, CDPoint(xL - v.Ht, y), 90);
                d.AddPart(kRocknetPartAnchor, kRocknetBottomCentre, CDPoint(xR + v.Ht, y), 270);
                d.AddPullout(xR + v.Ht, y, 4, 3, 10, 10, "アンカー");
            }
        } else if (on(kRocknetPartAnchor)) {
            d.AddPart(kRocknetPartAnchor, kRocknetBottomCentre, CDPoint(xL, y), 90);
            d.AddPart(kRocknetPartAnchor, kRocknetBottomCentre, CDPoint(xR, y), 270);
        }
        if (on(kRocknetPartGripMain)) {
            // Both grips are turned the same way but held at opposite ends, so each one extends
            // from its inset towards the middle of the rope.
            d.AddPart(kRocknetPartGripMain, kRocknetTopCentre, CDPoint(xL + v.gM, y), 90);
            d.AddPart(kRocknetPartGripMain, kRocknetBottomCentre, CDPoint(xR - v.gM, y), 90);
        }
    }

    // Horizontal auxiliary ropes.
    for (int L = 0; L < v.nA; ++L) {
        const double y = L * v.sy + v.sy / 2;
        // Auxiliary ropes end at the net's edges and have no extension.
        d.AddLine(4, 0, y, v.W, y);
        if (L == 0) {
            d.AddPullout(0.25 * v.sx, y, 0, 0, -20, 15, "横補助ロープ");
            // Two halves of the lowest spacing, measured from the ropes at 0 and sy to the
            // auxiliary rope between them. The second rope is sure to exist, since nA above 0
            // means at least two main ropes.
            d.AddSize(-v.eH, 0, 0, v.sy / 2, v.d0 - 20, 1);
            d.AddSize(-v.eH, v.sy, 0, v.sy / 2, v.d0 - 20, 1);
        }
        if (on(kRocknetPartGripSub)) {
            d.AddPart(kRocknetPartGripSub, kRocknetTopCentre, CDPoint(v.gA, y), 90);
            d.AddPart(kRocknetPartGripSub, kRocknetBottomCentre, CDPoint(v.W - v.gA, y), 90);
        }
    }

    d.AddHatch();
    // On a full-size patch the point 1 m in and 3 m down lies inside the hatch, so the leader
    // starts on the wire net.
    d.AddPullout(1.0, v.H - 3.0, 0, 0, -15, 5, "金網");

    // Take moves the list out of the builder, so nothing may be added through d after this.
    std::unique_ptr<CMyObList> list = d.Take();
    // Subtracting the centre puts the drawing around the origin: extents of -40 to 160 have their
    // centre at 60 and become -100 to 100. An empty list has no extents and is not moved.
    if (const std::optional<CVect> box = list->SetMinMax())
        list->Offset(CDPoint((box->start.x + box->end.x) / 2, (box->start.y + box->end.y) / 2), 1);
    // The extents were measured before the move and are taken again for the new position.
    list->SetMinMax();
    return list;
}

std::unique_ptr<CMyObList> MakeHyouData(CCom130Setting& setting, const NetQuantityLibrary& quantities, HostView& host,
                                        const CMyObList* drawing, std::string* why)
{
    // Owns the drawing made for counting only, keeps it alive until the table is made and frees it
    // on return. A drawing passed in stays the caller's.
    std::unique_ptr<CMyObList> own;
    if (!drawing) {
        // On failure MakeBlockData has already filled in `why`, so null is simply passed on.
        own = MakeBlockData(setting, host, why);
        if (!own)
            return nullptr;
        drawing = own.get();
    }
    CCom132table table;
    // The quantity settings go into the table before the entities are collected, and the table is
    // made from that count.
    LoadQuantitySettings(quantities, table);
    table.Collect(drawing, 1);
    return table.MakeTable();
}

} // namespace tarvek::cad::slope

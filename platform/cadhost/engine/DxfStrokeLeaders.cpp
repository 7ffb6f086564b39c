// LEADER: a leader with its texts as parts for other programs; an iron or
// balloon leader made from its data (or from a POINT where it has fewer
// than two vertices).

#include "platform/cadhost/engine/DxfStrokeKit.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad::dxfst {

// Writes the leader itself with its full data, then its texts and circle as separate entities
// tagged PART. The data has no field names: dxfStReadLeader takes it back by position, so each
// group added, dropped or moved here must be matched there. Once a group of another code turns up,
// the reader's cursor stays on it and answers defaults for values of other kinds.
void dxfStWriteLeader(const DxfStWriter& w, const CPulloutLine& p)
{
    const CLine& leader = p.GetLeader();
    const auto* iron = dynamic_cast<const CPulloutIron*>(&p);
    const auto* balloon = dynamic_cast<const CPulloutBalloon*>(&p);
    // A leader needs two vertices; with fewer, the data rides on a point
    // at its vertex, or at its text.
    const bool asPoint = leader.GetSize() < 2;
    // The room asked for counts three groups a vertex (10, 20, 30) on top of 48 for the rest; it
    // is a reservation, not a limit.
    DxfStEntity e(w, p, asPoint ? "POINT" : "LEADER", 48 + 3 * static_cast<std::size_t>(leader.GetSize()));
    if (asPoint) {
        const CDPoint q = leader.GetSize() == 1 ? leader.GetPt(0) : p.GetLineText().GetOrg();
        const CDPoint t = w.P(q);
        e.Add(100, "AcDbPoint");
        e.AddNumber(10, t.x);
        e.AddNumber(20, t.y);
        e.Add(30, "0.0");
    } else {
        e.Add(100, "AcDbLeader");
        e.Add(3, "Standard");
        e.AddInt(71, 1);
        e.AddInt(72, 0);
        e.AddInt(73, 3);
        e.AddInt(74, 0);
        e.AddInt(75, 0);
        e.AddNumber(40, 0.0);
        e.AddNumber(41, 0.0);
        // The count must equal the number of vertices written by the loop below.
        e.AddInt(76, leader.GetSize());
        for (const CDPoint& q : leader.GetPointArray()) {
            w.Point(e, 10, q);
        }
    }
    dxfStBeginData(e, p, iron ? "IRON" : (balloon ? "BALLOON" : "LEADER"));
    // Offset and inset are stored as multiples of the text height, so a height of zero or less is
    // replaced by 1 to keep the division valid. With height 2.5 an offset of 5 is stored as 2, and
    // the reader gets 2 * 2.5 = 5 back.
    const double h = p.GetLineText().GetHeight() > 0.0 ? p.GetLineText().GetHeight() : 1.0;
    e.Add(1000, p.GetLineText().GetString());
    e.AddNumber(1040, h);
    e.AddNumber(1040, p.GetTextOffset() / h);
    e.AddNumber(1040, p.GetFirstMark());
    for (int i = 0; i < 3; ++i) {
        e.AddNumber(1040, p.GetSecondMark()[i]);
    }
    e.AddNumber(1040, p.GetPulloutTextPosAngle());
    dxfStTextData(e, p.GetLineText());
    if (iron) {
        e.AddInt(1071, iron->GetArrowCount());
        e.AddInt(1071, iron->GetKind());
        for (const CText* t : {&iron->GetLargeMark(), &iron->GetSmallMark()}) {
            e.Add(1000, t->GetString());
            e.AddNumber(1040, t->GetHeight());
            dxfStTextData(e, *t);
        }
    }
    if (balloon) {
        e.Add(1000, balloon->GetNoteText());
        e.AddInt(1071, balloon->GetBalloonType());
        e.AddInt(1071, balloon->GetMainTextDrawing());
        const CText& t = balloon->GetBalloonText();
        e.Add(1000, t.GetString());
        e.AddNumber(1040, t.GetHeight());
        dxfStTextData(e, t);
    }
    // Where the line text starts along the shelf, when not at its end: a
    // file without it reads as there.
    if (p.GetTextInset() != 0.0) {
        e.AddNumber(1040, p.GetTextInset() / h);
    }
    // The entity must be ended before a part is begun: while a save streams, groups go into the
    // file as they are added, and those of two entities would mix.
    e.Push();
    dxfStWriteText(w, p, p.GetLineText(), "PART");
    if (iron) {
        dxfStWriteText(w, p, iron->GetLargeMark(), "PART");
        dxfStWriteText(w, p, iron->GetSmallMark(), "PART");
    }
    // Without a radius neither the circle nor its text is drawn, though the data above still
    // carries the balloon's text and type.
    if (balloon && balloon->GetBalloonRadius() > 0.0) {
        DxfStEntity c(w, p, "CIRCLE");
        c.Add(100, "AcDbCircle");
        w.Point(c, 10, balloon->GetBalloonCentre());
        // Drawn geometry is converted to DXF lengths, while the heights in the data stay as the
        // leader holds them.
        c.AddNumber(40, w.L(balloon->GetBalloonRadius()));
        dxfStBeginData(c, p, "PART");
        c.Push();
        dxfStWriteText(w, p, balloon->GetBalloonText(), "PART");
    }
}

namespace {

// A damaged inset is dropped: the text stands at the shelf's end.
void dxfStSetInset(CPulloutLine& leader, double inset)
{
    if (std::isfinite(inset)) {
        leader.SetTextInset(inset);
    }
}

} // namespace

// Returns 0 when read and -1 when rejected. An iron or balloon comes back through replacement, and
// the leader passed in then gets neither points nor texts.
int dxfStReadLeader(const DxfStReader& r, CPulloutLine& leader, const DxfStIn& in,
                    std::unique_ptr<CStroke>* replacement)
{
    const DxfEntity& e = in.e;
    const bool isLeader = in.kind == DxfStType::kLeader;
    std::vector<CDPoint> pts = isLeader ? dxfStPoints(r, e, 10) : std::vector<CDPoint>{};
    DxfStData d(in);
    const std::string tag = d.Text();
    // An entity of another kind counts only with one of the three leader tags, which also turns
    // away our own PART circles. A LEADER without our data passes with an empty tag and is read as
    // a plain leader from the defaults below.
    if (!isLeader && tag != "LEADER" && tag != "IRON" && tag != "BALLOON") {
        return -1;
    }
    if (isLeader && pts.size() < 2) {
        return -1;
    }
    // Group, scale, fill colour and name are passed over just to bring the cursor to the line
    // text.
    d.Int();
    d.Int();
    d.Int();
    d.Text();
    const std::string lineText = d.Text();
    const double h = d.Real(2.5);
    const double offset = d.Real(0.0) * h;
    const double firstMark = d.Real(leader.GetFirstMark());
    // Declarators are evaluated left to right, which keeps the marks in file order; as arguments
    // of one call their order would be unspecified.
    const double m1 = d.Real(0.0), m2 = d.Real(0.0), m3 = d.Real(0.0);
    const double posAngle = d.Real(0.0);
    std::unique_ptr<CPulloutLine> made;
    CPulloutLine* target = &leader;
    if (tag == "IRON" || tag == "BALLOON") {
        if (replacement == nullptr) {
            return -1;
        }
        // The leader's points for the one made here; a plain leader takes
        // them itself.
        CLine poly;
        for (const CDPoint& p : pts) {
            poly.AddPt(p);
        }
        if (tag == "IRON") {
            made = std::make_unique<CPulloutIron>(&poly, 1, std::string(), std::string(), std::string());
        } else {
            // The note is given only when the balloon is made: read it
            // ahead, past the line text's data.
            DxfStData ahead = d;
            CText scratch;
            dxfStReadTextData(ahead, scratch, h);
            const std::string note = ahead.Text();
            made = std::make_unique<CPulloutBalloon>(&poly, 1, std::string(), std::string(), note);
        }
        target = made.get();
    } else {
        for (const CDPoint& p : pts) {
            leader.AddPt(p);
        }
    }
    target->SetTextOffset(offset);
    target->SetFirstMark(firstMark);
    target->SetSecondMark(m1, m2, m3);
    target->SetPulloutTextPosAngle(posAngle);
    dxfStReadTextData(d, target->GetLineText(), h);
    // Sets the height while keeping the width and spacing just read.
    target->GetLineText().SetSize(target->GetLineText().GetWidth(), h, target->GetLineText().GetSpacing());
    if (auto* iron = dynamic_cast<CPulloutIron*>(target)) {
        iron->SetArrowCount(static_cast<int>(d.Int(1)));
        iron->SetKind(static_cast<int>(d.Int(0)));
        for (CText* t : {&iron->GetLargeMark(), &iron->GetSmallMark()}) {
            t->SetString(d.Text());
            const double th = d.Real(2.5);
            t->SetSize(t->GetWidth(), th, t->GetSpacing());
            dxfStReadTextData(d, *t, th);
        }
    }
    if (auto* balloon = dynamic_cast<CPulloutBalloon*>(target)) {
        // The note went in at construction; it is read again only to move the cursor past it.
        d.Text();
        balloon->SetBalloonType(static_cast<int>(d.Int(0)));
        balloon->SetMainTextDrawing(static_cast<int>(d.Int(1)));
        const std::string btext = d.Text();
        const double th = d.Real(2.5);
        CText& t = balloon->GetBalloonText();
        t.SetSize(t.GetWidth(), th, t.GetSpacing());
        dxfStReadTextData(d, t, th);
        // Read after the balloon's own data, as it was written; where it is absent the default
        // gives an inset of 0.
        dxfStSetInset(*target, d.Real(0.0) * h);
        balloon->SetPulloutStr(lineText, btext, 1);
    } else {
        dxfStSetInset(*target, d.Real(0.0) * h);
        target->SetPulloutStr(lineText);
    }
    if (made) {
        // Must come before the move below, which leaves made null.
        made->CopyData(leader);
        *replacement = std::move(made);
    }
    return 0;
}

} // namespace tarvek::cad::dxfst

// Each kind of entity the readers take, told from its type once: the stroke
// it becomes and a value it carries, the types read by no reader, our parts
// left out, a stroke handed in that is of another kind, and the angles of
// an arc that an insert turns or mirrors.

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Ellipse.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/PointMark.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/SizeObj.h"
#include "platform/cadcore/Spline.h"
#include "platform/cadcore/Text.h"
#include "platform/cadhost/engine/DxfStroke.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

namespace tarvek::cad {
namespace {

constexpr double kPi = std::numbers::pi;

// Drawing units as they are: scale 1, divisor 1, both origins at 0.
DxfPlacement KindsPlace()
{
    DxfPlacement place;
    place.scale = 1.0;
    place.divisor = 1.0;
    return place;
}

DxfEntity KindsEntity(const std::string& type, std::vector<DxfGroup> groups)
{
    DxfEntity e;
    e.type = type;
    e.groups = std::move(groups);
    return e;
}

// Our data on an entity: the application, the kind tag, group, scale,
// fill colour and name.
void KindsOurs(DxfEntity& e, const char* tag)
{
    e.groups.insert(e.groups.end(), {{1001, "TARVEK"}, {1000, tag}, {1071, "0"}, {1071, "1"}, {1071, "0"}, {1000, ""}});
}

TEST(DxfStrokeKinds, EachTypeBecomesItsStroke)
{
    struct Case {
        const char* type;
        std::vector<DxfGroup> groups;
        // What the stroke read must hold; null: no stroke.
        bool (*holds)(const CStroke*);
    };
    const std::vector<Case> cases = {
        {"LINE",
         {{10, "1.0"}, {20, "2.0"}, {11, "4.0"}, {21, "6.0"}},
         [](const CStroke* s) {
             const auto* l = dynamic_cast<const CLine*>(s);
             return l != nullptr && l->GetSize() == 2 && l->GetPt(0) == CDPoint(1.0, 2.0) &&
                    l->GetPt(1) == CDPoint(4.0, 6.0) && !l->IsClosed();
         }},
        {"LWPOLYLINE",
         {{90, "3"}, {70, "1"}, {10, "0.0"}, {20, "0.0"}, {10, "5.0"}, {20, "0.0"}, {10, "5.0"}, {20, "5.0"}},
         // flag 1: closed, its three vertices as they are
         [](const CStroke* s) {
             const auto* l = dynamic_cast<const CLine*>(s);
             return l != nullptr && l->GetSize() == 3 && l->IsClosed() && l->GetPt(2) == CDPoint(5.0, 5.0);
         }},
        {"CIRCLE",
         {{10, "3.0"}, {20, "4.0"}, {40, "2.0"}},
         [](const CStroke* s) {
             const auto* a = dynamic_cast<const CArc*>(s);
             return a != nullptr && a->GetArcFlag() == 0 && a->GetRad() == 2.0 && a->GetOri() == CDPoint(3.0, 4.0);
         }},
        {"ARC",
         {{10, "0.0"}, {20, "0.0"}, {40, "1.0"}, {50, "90.0"}, {51, "180.0"}},
         // 90 and 180 degrees: pi / 2 and pi, unturned
         [](const CStroke* s) {
             const auto* a = dynamic_cast<const CArc*>(s);
             return a != nullptr && a->GetArcFlag() == 1 && a->GetAngleS() == 90.0 * kPi / 180.0 &&
                    a->GetAngleE() == 180.0 * kPi / 180.0;
         }},
        {"TEXT",
         {{10, "1.0"}, {20, "1.0"}, {40, "2.5"}, {1, "AB"}, {50, "30.0"}},
         [](const CStroke* s) {
             const auto* t = dynamic_cast<const CText*>(s);
             return t != nullptr && t->GetString() == "AB" && t->GetHeight() == 2.5 &&
                    t->GetAngle() == 30.0 * kPi / 180.0;
         }},
        {"MTEXT",
         {{10, "1.0"}, {20, "1.0"}, {40, "2.0"}, {1, "A\\PB"}},
         // \P parts the rows
         [](const CStroke* s) {
             const auto* t = dynamic_cast<const CText*>(s);
             return t != nullptr && t->GetRows() == std::vector<std::string>{"A", "B"};
         }},
        {"ATTRIB",
         {{10, "0.0"}, {20, "0.0"}, {40, "1.0"}, {1, "V"}},
         [](const CStroke* s) {
             const auto* t = dynamic_cast<const CText*>(s);
             return t != nullptr && t->GetString() == "V";
         }},
        {"ELLIPSE",
         {{10, "0.0"}, {20, "0.0"}, {11, "4.0"}, {21, "0.0"}, {40, "0.5"}, {41, "0.0"}, {42, "6.283185307179586"}},
         // major axis 4 along x, minor 4 x 0.5 = 2
         [](const CStroke* s) {
             const auto* el = dynamic_cast<const CEllipse*>(s);
             return el != nullptr && el->GetRad1() == 4.0 && el->GetRad2() == 2.0;
         }},
        {"SPLINE",
         {{11, "0.0"}, {21, "0.0"}, {11, "1.0"}, {21, "1.0"}, {11, "2.0"}, {21, "0.0"}},
         // through its three fit points
         [](const CStroke* s) {
             const auto* sp = dynamic_cast<const CSpline*>(s);
             return sp != nullptr && sp->GetSize() == 3 && sp->GetPt(1) == CDPoint(1.0, 1.0);
         }},
        {"POINT",
         {{10, "7.0"}, {20, "8.0"}},
         [](const CStroke* s) {
             const auto* p = dynamic_cast<const CPointMark*>(s);
             return p != nullptr && p->GetPoint(0) == CDPoint(7.0, 8.0);
         }},
        {"LEADER",
         {{76, "2"}, {10, "0.0"}, {20, "0.0"}, {10, "3.0"}, {20, "4.0"}},
         [](const CStroke* s) {
             const auto* p = dynamic_cast<const CPulloutLine*>(s);
             return p != nullptr && p->GetLeader().GetSize() == 2 && p->GetLeader().GetPt(1) == CDPoint(3.0, 4.0);
         }},
        {"DIMENSION",
         {{10, "0.0"}, {20, "5.0"}, {70, "32"}, {13, "0.0"}, {23, "0.0"}, {14, "10.0"}, {24, "0.0"}, {50, "0.0"}},
         // type 0, rotated 0: a linear dimension from (0, 0) to (10, 0)
         [](const CStroke* s) { return dynamic_cast<const CSizeLine*>(s) != nullptr; }},
        // The types compare exactly: no reader takes these.
        {"line", {{10, "1.0"}, {20, "2.0"}, {11, "4.0"}, {21, "6.0"}}, nullptr},
        {"3DFACE", {{10, "1.0"}, {20, "2.0"}}, nullptr},
        {"INSERT", {{2, "NONE"}, {10, "1.0"}, {20, "2.0"}}, nullptr},
    };
    const DxfDatabase db;
    for (const Case& c : cases) {
        const DxfEntity e = KindsEntity(c.type, c.groups);
        const auto s = StrokeFromDxf(e, db, dxfLTypes{}, KindsPlace());
        if (c.holds == nullptr) {
            EXPECT_EQ(s, nullptr) << c.type;
        } else {
            EXPECT_TRUE(c.holds(s.get())) << c.type;
        }
    }
}

// The strokes MakeStrokeForDxf makes stand for the kinds a load counts as
// rejected when its reader gives nothing: ATTRIB is read only for an insert,
// DIMENSION by a reader of its own.
TEST(DxfStrokeKinds, MadeForTheKindsTheReadersTake)
{
    for (const char* type : {"LINE", "LWPOLYLINE", "POLYLINE", "CIRCLE", "ARC", "TEXT", "MTEXT", "SPLINE", "ELLIPSE",
                             "LEADER", "HATCH", "POINT", "IMAGE"}) {
        EXPECT_NE(MakeStrokeForDxf(type), nullptr) << type;
    }
    for (const char* type : {"ATTRIB", "DIMENSION", "INSERT", "Line", "", "LINES"}) {
        EXPECT_EQ(MakeStrokeForDxf(type), nullptr) << type;
    }
    EXPECT_NE(dynamic_cast<CArc*>(MakeStrokeForDxf("CIRCLE").get()), nullptr);
    EXPECT_NE(dynamic_cast<CText*>(MakeStrokeForDxf("MTEXT").get()), nullptr);
}

TEST(DxfStrokeKinds, OurPartsAreLeftOutAndOnlyThey)
{
    const DxfDatabase db;
    DxfEntity part = KindsEntity("TEXT", {{10, "0.0"}, {20, "0.0"}, {40, "1.0"}, {1, "P"}});
    KindsOurs(part, "PART");
    EXPECT_TRUE(IsDxfPartOfOurs(part));
    EXPECT_EQ(StrokeFromDxf(part, db, dxfLTypes{}, KindsPlace()), nullptr);

    DxfEntity text = KindsEntity("TEXT", {{10, "0.0"}, {20, "0.0"}, {40, "1.0"}, {1, "T"}});
    KindsOurs(text, "TEXT");
    EXPECT_FALSE(IsDxfPartOfOurs(text));
    EXPECT_NE(StrokeFromDxf(text, db, dxfLTypes{}, KindsPlace()), nullptr);

    // PART as the data of another application is no part of ours.
    DxfEntity foreign = KindsEntity("TEXT", {{10, "0.0"}, {20, "0.0"}, {40, "1.0"}, {1, "F"}});
    foreign.groups.insert(foreign.groups.end(), {{1001, "OTHER"}, {1000, "PART"}});
    EXPECT_FALSE(IsDxfPartOfOurs(foreign));
    EXPECT_NE(StrokeFromDxf(foreign, db, dxfLTypes{}, KindsPlace()), nullptr);
}

// A stroke the caller hands in is read only from an entity of its kind.
TEST(DxfStrokeKinds, AStrokeHandedInTakesOnlyItsKind)
{
    const DxfDatabase db;
    const DxfEntity line = KindsEntity("LINE", {{10, "0.0"}, {20, "0.0"}, {11, "1.0"}, {21, "0.0"}});
    CArc arc;
    EXPECT_LT(SetFromDxf(arc, line, db, dxfLTypes{}, KindsPlace()), 0);
    CLine into;
    EXPECT_EQ(SetFromDxf(into, line, db, dxfLTypes{}, KindsPlace()), 0);
    EXPECT_EQ(into.GetSize(), 2);

    // A point carrying our leader's data is read into a leader.
    DxfEntity point = KindsEntity("POINT", {{10, "2.0"}, {20, "3.0"}});
    KindsOurs(point, "LEADER");
    CPulloutLine leader;
    EXPECT_EQ(SetFromDxf(leader, point, db, dxfLTypes{}, KindsPlace()), 0);
    // A point mark handed in takes the point, whatever our data says.
    CPointMark mark;
    EXPECT_EQ(SetFromDxf(mark, point, db, dxfLTypes{}, KindsPlace()), 0);
    EXPECT_EQ(mark.GetPoint(0), CDPoint(2.0, 3.0));
    const auto read = StrokeFromDxf(point, db, dxfLTypes{}, KindsPlace());
    EXPECT_NE(dynamic_cast<const CPulloutLine*>(read.get()), nullptr);
}

// An arc of a block from 0 to 90 degrees, radius 1 about its base (0, 0),
// inserted at (10, 0): turned a quarter it runs from 90 to 180 degrees;
// mirrored in x (x scale -1) it runs from 90 to 180 degrees too, its ends
// swapped (the mirror of 0 is 180, of 90 is 90; counter-clockwise from 90).
TEST(DxfStrokeKinds, AnInsertTurnsAndMirrorsAnArcsAngles)
{
    DxfDatabase db;
    DxfBlock block;
    block.name = "Q";
    block.entities.push_back(KindsEntity("ARC", {{10, "0.0"}, {20, "0.0"}, {40, "1.0"}, {50, "0.0"}, {51, "90.0"}}));
    db.AddBlock(std::move(block));
    struct Case {
        std::vector<DxfGroup> groups;
        double start;
        double end;
        const char* what;
    };
    for (const Case& c : {Case{{{2, "Q"}, {10, "10.0"}, {20, "0.0"}, {50, "90.0"}}, kPi / 2.0, kPi, "turned"},
                          Case{{{2, "Q"}, {10, "10.0"}, {20, "0.0"}, {41, "-1.0"}}, kPi / 2.0, kPi, "mirrored"},
                          Case{{{2, "Q"}, {10, "10.0"}, {20, "0.0"}}, 0.0, kPi / 2.0, "as it is"}}) {
        const DxfEntity insert = KindsEntity("INSERT", c.groups);
        const auto list = GetDxfInsertBlock(insert, db, dxfLTypes{}, KindsPlace());
        ASSERT_NE(list, nullptr) << c.what;
        ASSERT_EQ(list->GetCount(), 1) << c.what;
        const auto* arc = dynamic_cast<const CArc*>(&list->GetAt(0));
        ASSERT_NE(arc, nullptr) << c.what;
        EXPECT_NEAR(arc->GetAngleS(), c.start, 1e-12) << c.what;
        EXPECT_NEAR(arc->GetAngleE(), c.end, 1e-12) << c.what;
        EXPECT_NEAR(arc->GetOri().x, 10.0, 1e-12) << c.what;
    }
}

} // namespace
} // namespace tarvek::cad

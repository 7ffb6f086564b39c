// What we write passes the audit of an independent DXF library: ezdxf
// (Debian's python3-ezdxf) reads each release we write and its auditor
// reports neither errors nor fixes. Skipped where python3 or ezdxf is
// missing; the program is started with an argument list, never a shell.

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Ellipse.h"
#include "platform/cadcore/Hatch.h"
#include "platform/cadcore/ImageObject.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/PointMark.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/Spline.h"
#include "platform/cadcore/Text.h"
#include "platform/cadhost/engine/DxfReader.h"
#include "platform/cadhost/engine/DxfStroke.h"
#include "platform/cadhost/tests/EzdxfRunner.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <optional>

namespace tarvek::cad {
namespace {

// These tests check the DXF writer and reader against ezdxf in both directions. On the way out,
// AuditDrawing builds strokes in memory and turns them into a DxfDatabase, WriteDxfFile saves that
// in the release under test, and a Python script prints its findings for the test to search as
// text. On the way back, a second script saves two files, and ReadDxfFile, SetFromDxf and
// StrokeFromDxf turn them into strokes compared with the values in the script. The two sides share
// nothing but the scratch directory passed on the command line, so script and expectations have to
// be changed together.
constexpr const char* kAuditScript = R"PY(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
for e in auditor.errors:
    print('error', e.code, e.message)
for f in auditor.fixes:
    print('fix', f.code, f.message)
print('version', doc.dxfversion, 'entities', len(doc.modelspace()))
for layer in doc.layers:
    print('layer', layer.dxf.name)
)PY";

// One entity of every kind, on Japanese-named layers.
DxfDatabase AuditDrawing()
{
    CLTypeArray types;
    types.SetDefaultLType();
    DxfDatabase db;
    for (int p = 0; p <= 4; ++p) {
        db.AddLineType(DxfLineTypeOfPattern(p));
    }
    db.AddLayer({"基礎", 94, "Continuous", 25});
    db.AddLayer({"寸法", 5, "DASHED", 13, true, false, false, false});
    DxfTextStyle standard;
    standard.name = "STANDARD";
    standard.font = "txt.shx";
    standard.bigFont = "extfont.shx";
    standard.lastHeight = 0.2;
    addStyle(db, standard);
    DxfPlacement place;
    place.scale = 100.0;
    place.divisor = 1000.0;
    db.SetHeaderPoint3("$EXTMIN", -10.0, -10.0, 0.0);
    db.SetHeaderPoint3("$EXTMAX", 10.0, 10.0, 0.0);

    // The position in this list decides the layer in the loop below, so a stroke inserted in the
    // middle moves those after it to the other layer.
    std::vector<std::unique_ptr<CStroke>> all;
    auto line = std::make_unique<CLine>();
    line->AddPt({0.0, 0.0});
    line->AddPt({10.0, 5.0});
    // The number is used below as an index into types, so the default table must have at least six
    // entries.
    line->SetLineType(5);
    all.push_back(std::move(line));
    // The end angle is two pi rounded up in the ninth decimal, which makes this a full circle; the
    // next arc, from 0.5 to 2.0, is an open one.
    all.push_back(std::make_unique<CArc>(CDPoint(3.0, 3.0), 2.0, 0, 0.0, 6.283185308));
    all.push_back(std::make_unique<CArc>(CDPoint(3.0, 3.0), 4.0, 1, 0.5, 2.0));
    all.push_back(std::make_unique<CEllipse>(CDPoint(1.0, 1.0), 2.0, 5.0, 0.2, 0.0, 6.283185308, 0));
    auto spline = std::make_unique<CSpline>();
    auto closed = std::make_unique<CClosedSpline>();
    auto bezier = std::make_unique<CBezeirCurve>();
    // The three curves get the same points through borrowed base-class pointers. This must come
    // before the moves below, which leave the three owners null.
    for (CCurveLine* c : std::initializer_list<CCurveLine*>{spline.get(), closed.get(), bezier.get()}) {
        c->AddPt({0.0, 0.0});
        c->AddPt({5.0, 5.0});
        c->AddPt({10.0, 0.0});
    }
    all.push_back(std::move(spline));
    all.push_back(std::move(closed));
    all.push_back(std::move(bezier));
    // The circled digit is in CP932 but not in the plain JIS X 0208 set, so the text needs more
    // than basic Japanese encoding.
    all.push_back(std::make_unique<CText>("基礎工 ①", CDPoint(1.0, 2.0), 1.5, 3.0, 0.0, 0.0, 8));
    all.push_back(std::make_unique<CText>("上\r\n下", CDPoint(1.0, 2.0), 1.5, 3.0, 0.0, 0.3, 22));
    auto dim =
        std::make_unique<CSizeLine>(CDPoint(0.0, 10.0), CDPoint(20.0, 10.0), CDPoint(0.0, 0.0), CDPoint(20.0, 0.0));
    dim->SetTextAuto();
    all.push_back(std::move(dim));
    auto radius = std::make_unique<CSizeRadius>(CDPoint(0.0, 0.0), CDPoint(3.0, 4.0));
    radius->SetTextAuto();
    all.push_back(std::move(radius));
    // The rays through (5, 0) and (0, 5) from the origin enclose a right angle.
    auto angle = std::make_unique<CSizeAngle>(CDPoint(0.0, 0.0), CDPoint(5.0, 0.0), CDPoint(0.0, 5.0),
                                              CDPoint(8.0, 0.0), CDPoint(0.0, 8.0));
    angle->SetTextAuto();
    all.push_back(std::move(angle));
    // Both leaders below are built from this one line by address; it stays alive until the
    // function returns, after the writing loop.
    CLine poly;
    poly.AddPt({0.0, 0.0});
    poly.AddPt({5.0, 5.0});
    poly.AddPt({15.0, 5.0});
    all.push_back(std::make_unique<CPulloutLine>(&poly, "引出し"));
    all.push_back(std::make_unique<CPulloutBalloon>(&poly, 1, "番号", "A1", ""));
    CLine outline;
    outline.AddPt({0.0, 0.0});
    outline.AddPt({10.0, 0.0});
    outline.AddPt({10.0, 10.0});
    // Closing is a flag: the triangle has three points and the first is not repeated.
    outline.SetClosed(true);
    auto hatch = std::make_unique<CHatch>();
    hatch->Create(&outline, "_DOUBLE_CROSS", 45.0, 1.0, 0.0);
    hatch->SetShowEdge(1);
    all.push_back(std::move(hatch));
    auto mark = std::make_unique<CPointMark>();
    mark->SetPoint(0, {4.0, 4.0});
    all.push_back(std::move(mark));
    auto block = std::make_unique<CBlock>("部品");
    block->SetBasePoint({1.0, 1.0});
    block->AddTail(std::make_unique<CArc>(CDPoint(1.0, 1.0), 1.0, 0, 0.0, 6.283185308));
    all.push_back(std::move(block));
    auto image = std::make_unique<CImageObject>();
    image->SetImageData("写真.png", {});
    image->SetLeftBottom({0.0, 0.0});
    image->SetRightTop({4.0, 3.0});
    image->ResetEdgeCoord();
    all.push_back(std::move(image));

    for (std::size_t i = 0; i < all.size(); ++i) {
        // A negative line type is no index, so such a stroke is written with entry 0.
        const CLineType2& lt = *types.GetLtype(all[i]->GetLineType() < 0 ? 0 : all[i]->GetLineType());
        // Even positions go to the first layer and odd ones to the second: the line at 0 to 基礎,
        // the circle at 1 to 寸法. The names must match those given to AddLayer above.
        WriteDxf(*all[i], db, place, i % 2 == 0 ? "基礎" : "寸法", lt.GetPrintPen(), lt, &types);
    }
    return db;
}

class DxfEzdxfAudit : public ::testing::TestWithParam<DxfVersion> {};

TEST_P(DxfEzdxfAudit, ReadsWithoutErrorsOrFixes)
{
    const std::optional<std::string> python = ezdxf_runner::Python();
    if (!python) {
        GTEST_SKIP() << "python3 with ezdxf is not installed (python3-ezdxf)";
    }
    const ::tarvek::test_support::ScratchDir dir;
    const std::string path = (dir / "audit.dxf").string();
    WriteDxfFile(AuditDrawing(), GetParam(), path);
    const std::optional<std::string> out = ezdxf_runner::Run({*python, "-c", kAuditScript, path});
    ASSERT_TRUE(out.has_value()) << "ezdxf could not read the file";
    // The script prints one line for each finding, starting with its kind, so a clean audit leaves
    // neither word in the output. A layer name containing either word would fail the test as well.
    EXPECT_EQ(out->find("error"), std::string::npos) << *out;
    EXPECT_EQ(out->find("fix"), std::string::npos) << *out;
    EXPECT_NE(out->find(std::string("version ") + DxfVersionName(GetParam())), std::string::npos) << *out;
    // DXF text is UTF-8 from AC1021 on and in a code page before that, so finding the names shows
    // that ezdxf decoded them in either form.
    EXPECT_NE(out->find("layer 基礎"), std::string::npos) << *out;
    EXPECT_NE(out->find("layer 寸法"), std::string::npos) << *out;
}

// The other way: files ezdxf writes, R12 in CP932 and 2018 in UTF-8, read by
// our reader into the core.
constexpr const char* kWriteScript = R"PY(
import sys, ezdxf
for ver, name in (('R12', 'r12.dxf'), ('R2018', 'r2018.dxf')):
    doc = ezdxf.new(ver)
    if ver == 'R12':
        doc.encoding = 'cp932'
    doc.layers.add('基礎', color=3)
    msp = doc.modelspace()
    attribs = {'layer': '基礎'}
    if ver != 'R12':
        attribs['lineweight'] = 35
    msp.add_line((1, 2), (3, 4), dxfattribs=attribs)
    msp.add_circle((5, 5), 2.5)
    msp.add_text('天端 高さ', dxfattribs={'height': 2.5, 'insert': (7, 8), 'layer': '基礎'})
    if ver == 'R12':
        msp.add_polyline2d([(0, 0), (10, 0), (10, 5)], close=True)
        doc.saveas(sys.argv[1] + '/' + name)
    else:
        msp.add_lwpolyline([(0, 0), (10, 0), (10, 5)], close=True)
        msp.add_ellipse((0, 0), major_axis=(4, 0), ratio=0.5)
        msp.add_mtext('一行\\P二行', dxfattribs={'char_height': 1.0})
        doc.saveas(sys.argv[1] + '/' + name)
)PY";

TEST(DxfEzdxfFiles, OurReaderReadsWhatEzdxfWrites)
{
    const std::optional<std::string> python = ezdxf_runner::Python();
    if (!python) {
        GTEST_SKIP() << "python3 with ezdxf is not installed (python3-ezdxf)";
    }
    const ::tarvek::test_support::ScratchDir dir;
    ASSERT_TRUE(ezdxf_runner::Run({*python, "-c", kWriteScript, dir.path().string()}).has_value());
    for (const char* name : {"r12.dxf", "r2018.dxf"}) {
        SCOPED_TRACE(name);
        const auto db = ReadDxfFile((dir / name).string());
        ASSERT_NE(db->FindLayer("基礎"), nullptr);
        CLTypeArray types;
        types.SetDefaultLType();
        CLayerActivation layers;
        SetFromDxf(layers, *db, types, 256);
        // With both factors at 1 the coordinates are expected back just as the script gave them.
        DxfPlacement place;
        place.scale = 1.0;
        place.divisor = 1.0;
        // The context points at the two tables instead of holding them, so they must be filled
        // first and outlive the conversions below.
        const dxfLTypes ctx{&types, &layers, 0, {}};
        std::vector<std::unique_ptr<CStroke>> got;
        for (const DxfEntity& e : db->entities) {
            // An entity that yields no stroke is dropped here; the count below is what notices the
            // loss.
            if (auto s = StrokeFromDxf(e, *db, ctx, place)) {
                got.push_back(std::move(s));
            }
        }
        // Line, circle, text and polyline make 4; the 2018 file adds an ellipse and an MTEXT for
        // 6. The R12 polyline is stored with separate vertex records yet must count as one stroke.
        // The indices used below follow the order of the script's add calls.
        ASSERT_EQ(got.size(), std::string(name) == "r12.dxf" ? 4u : 6u);
        const auto* line = dynamic_cast<const CLine*>(got[0].get());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->GetPt(0), CDPoint(1.0, 2.0));
        EXPECT_EQ(line->GetPt(1), CDPoint(3.0, 4.0));
        EXPECT_EQ(layers.GetLayer(line->GetLayer())->GetName(), "基礎");
        // DXF gives line weights in hundredths of a millimetre, and the script sets its 35 just
        // for the 2018 file.
        if (std::string(name) == "r2018.dxf") {
            // 0.35 mm is width number 4.
            EXPECT_EQ(types.GetLtype(line->GetLineType())->GetWidth(), 4);
        }
        const auto* circle = dynamic_cast<const CArc*>(got[1].get());
        ASSERT_NE(circle, nullptr);
        EXPECT_EQ(circle->GetRad(), 2.5);
        const auto* text = dynamic_cast<const CText*>(got[2].get());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetString(), "天端 高さ");
        EXPECT_EQ(text->GetOrg(), CDPoint(7.0, 8.0));
        const auto* poly = dynamic_cast<const CLine*>(got[3].get());
        ASSERT_NE(poly, nullptr);
        // The closing edge must come back as the flag, not as a fourth point equal to the first.
        EXPECT_EQ(poly->GetSize(), 3);
        EXPECT_TRUE(poly->IsClosed());
        if (std::string(name) == "r2018.dxf") {
            const auto* el = dynamic_cast<const CEllipse*>(got[4].get());
            ASSERT_NE(el, nullptr);
            EXPECT_EQ(el->GetRad1(), 4.0);
            // The script gives the second radius as a ratio of the first: 4 * 0.5 = 2.
            EXPECT_EQ(el->GetRad2(), 2.0);
            const auto* mtext = dynamic_cast<const CText*>(got[5].get());
            ASSERT_NE(mtext, nullptr);
            // MTEXT marks a new line with \P, which the core holds as CR LF.
            EXPECT_EQ(mtext->GetString(), "一行\r\n二行");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, DxfEzdxfAudit,
                         ::testing::Values(DxfVersion::AC1015, DxfVersion::AC1018, DxfVersion::AC1021),
                         [](const ::testing::TestParamInfo<DxfVersion>& i) {
                             // GoogleTest allows just letters, digits and underscores in this
                             // suffix, and it must differ between parameters.
                             return std::string(DxfVersionName(i.param));
                         });

} // namespace
} // namespace tarvek::cad

// What a drawing read from SXF holds beyond plain entities (a slanted and a
// vertical text, a dimension whose extension lines start clear of the
// outline, a leader whose text stands where the file put it, a sub-figure
// placed at 1:20, the title blocks) saved as .dvx and as DXF and read back;
// and ezdxf reading the slant and the direction from our DXF.

#include "cad/drawingcontrol/engine/DrawingDxf.h"

#include "common/ArchiveStream.h"
#include "platform/cadcore/Block.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/SizeObj.h"
#include "platform/cadcore/Text.h"
#include "platform/cadhost/engine/DvxFile.h"
#include "platform/cadhost/engine/DxfDatabase.h"
#include "platform/cadhost/tests/EzdxfRunner.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace tarvek::cad {
namespace {

constexpr double kPi = std::numbers::pi;

// 15 degrees.
constexpr double kSlant = kPi / 12.0;

sxf::DrawingAttribute SdfTitle(const std::string& title, int day)
{
    sxf::DrawingAttribute a;
    a.projectName = "法面対策工事";
    a.contractName = "第2工区";
    a.contractType = "設計";
    a.title = title;
    a.number = "S-01";
    a.kind = "構造図";
    a.scale = "1:100";
    a.year = 2026;
    a.month = 12;
    a.day = day;
    a.contractor = "施工者";
    a.owner = "発注者";
    return a;
}

// The drawing, in this order: the slanted text, the vertical text, the
// dimension, the leader, the sub-figure.
void SdfFill(DrawingData& d)
{
    auto slanted = std::make_unique<CText>("斜体", CDPoint(10, 20), 3, 3, 0, 0, 8);
    slanted->SetSlant(kSlant);
    d.Manage().AddTail(std::move(slanted));
    auto vertical = std::make_unique<CText>("縦書", CDPoint(40, 20), 3, 3, 0, 0, 8);
    vertical->SetVertical(true);
    d.Manage().AddTail(std::move(vertical));

    // Measured points (0, 0) and (50, 0), the dimension line 10 above them,
    // the extension lines starting 1.5 and 2 above the points.
    auto size = std::make_unique<CSizeLine>(CDPoint(0, 10), CDPoint(50, 10), CDPoint(0, 0), CDPoint(50, 0));
    size->SetGap(1.5, 2.0);
    d.Manage().AddTail(std::move(size));

    CLine leg;
    for (const CDPoint& p : {CDPoint(60, 0), CDPoint(70, 10), CDPoint(90, 10)})
        leg.AddPt(p);
    auto leader = std::make_unique<CPulloutLine>(&leg, "注記");
    leader->SetTextInset(2.5);
    leader->SetTextOffset(1.0);
    d.Manage().AddTail(std::move(leader));

    // A sub-figure of one line from its base (0, 0) to (100, 0), placed at
    // (100, 50) at 1:20: its line runs from (100, 50) to (105, 50).
    auto definition = std::make_shared<CBlock>("部分図A");
    auto line = std::make_unique<CLine>();
    line->AddPt({0, 0});
    line->AddPt({100, 0});
    definition->AddTail(std::move(line));
    auto figure = std::make_unique<CBlock>("部分図A");
    auto placed = std::make_unique<CLine>();
    placed->AddPt({100, 50});
    placed->AddPt({105, 50});
    figure->AddTail(std::move(placed));
    figure->SetBasePoint({100, 50});
    figure->SetInsert({definition, 0.0, 0.05, 0.05, 1, true});
    d.Manage().AddTail(std::move(figure));

    d.sxfFonts = {"ＭＳ 明朝", "ＭＳ ゴシック"};
    d.sxfTitleBlock = SdfTitle("一般図", 31);
    d.sxfFigureTitleBlocks.emplace("部分図A", SdfTitle("詳細図", 30));
}

template <class T> const T& SdfAt(const DrawingData& d, int i)
{
    return dynamic_cast<const T&>(d.Manage().GetStrokeList().GetAt(i));
}

TEST(SxfDetailsFiles, ADrawingFileKeepsEveryOneOfThem)
{
    DrawingData d;
    SdfFill(d);
    const auto back = ReadDvxBytes(WriteDvxBytes(d), "sxf.dvx");
    ASSERT_EQ(back->Manage().GetStrokeList().GetCount(), 5);

    EXPECT_EQ(SdfAt<CText>(*back, 0).GetSlant(), kSlant);
    EXPECT_FALSE(SdfAt<CText>(*back, 0).IsVertical());
    EXPECT_TRUE(SdfAt<CText>(*back, 1).IsVertical());
    EXPECT_EQ(SdfAt<CText>(*back, 1).GetSlant(), 0.0);

    const auto& size = SdfAt<CSizeLine>(*back, 2);
    EXPECT_EQ(size.GetGap(0), 1.5);
    EXPECT_EQ(size.GetGap(1), 2.0);
    // The measured points stay where they were.
    EXPECT_EQ(size.GetPoints()[2], CDPoint(0, 0));
    EXPECT_EQ(size.GetPoints()[3], CDPoint(50, 0));

    const auto& leader = SdfAt<CPulloutLine>(*back, 3);
    EXPECT_EQ(leader.GetTextInset(), 2.5);
    EXPECT_EQ(leader.GetTextOffset(), 1.0);
    // The shelf's left end (70, 10), 2.5 along it and 1 above it.
    EXPECT_EQ(leader.GetLineText().GetOrg(), CDPoint(72.5, 11));

    const auto& figure = SdfAt<CBlock>(*back, 4);
    ASSERT_NE(figure.GetInsert().definition, nullptr);
    EXPECT_EQ(figure.GetInsert().figureKind, 1);
    EXPECT_TRUE(figure.GetInsert().onNoLayer);
    EXPECT_EQ(figure.GetInsert().scaleX, 0.05);
    EXPECT_EQ(figure.GetInsert().scaleY, 0.05);

    EXPECT_EQ(back->sxfFonts, d.sxfFonts);
    ASSERT_TRUE(back->sxfTitleBlock.has_value());
    EXPECT_EQ(*back->sxfTitleBlock, SdfTitle("一般図", 31));
    ASSERT_EQ(back->sxfFigureTitleBlocks.size(), 1u);
    EXPECT_EQ(back->sxfFigureTitleBlocks.at("部分図A"), SdfTitle("詳細図", 30));
}

// A damaged SXF record is an error naming the file and the place of the
// value: a title-block flag of 2, and a second title block of the same
// figure.
TEST(SxfDetailsFiles, ADamagedDrawingFileRecordIsAnErrorAtItsPlace)
{
    DrawingData d;
    SdfFill(d);
    d.sxfFigureTitleBlocks.emplace("部分図B", SdfTitle("詳細図", 29));
    const std::string whole = WriteDvxBytes(d);
    const auto stored = [](const std::string& text) {
        ArchiveWriter w;
        w.WriteString(text);
        return w.take();
    };
    // The flag follows the second font's name.
    const std::string font = stored("ＭＳ ゴシック");
    const std::size_t flag = whole.find(font) + font.size();
    // The second figure's name comes right after the first's title block;
    // made "部分図A", of as many bytes.
    const std::string second = stored("部分図B");
    const std::size_t secondName = whole.find(second);
    ASSERT_NE(whole.find(font), std::string::npos);
    ASSERT_NE(secondName, std::string::npos);
    struct Damage {
        const char* name;
        std::size_t at;
        std::string bytes;
    };
    std::string renamed = whole;
    renamed.replace(secondName, second.size(), stored("部分図A"));
    std::string flagged = whole;
    flagged[flag] = 2;
    const Damage cases[] = {{"title-block flag 2", flag, flagged},
                            {"two title blocks of one figure", secondName, renamed}};
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ReadDvxBytes(c.bytes, "damaged.dvx");
            ADD_FAILURE() << "read";
        } catch (const CadFileError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("damaged.dvx"), std::string::npos) << what;
            EXPECT_NE(what.find("位置 " + std::to_string(c.at)), std::string::npos) << what;
        }
    }
}

TEST(SxfDetailsFiles, ADxfFileKeepsTheTextsLeanTheGapsAndTheLeadersText)
{
    DrawingData d;
    SdfFill(d);
    const auto db = DrawingToDxf(d, 1.0);
    std::vector<const DxfEntity*> texts;
    for (const DxfEntity& e : db->entities)
        if ((e.type == "TEXT" || e.type == "MTEXT") && (e.GetString(1) == "斜体" || e.GetString(1) == "縦書"))
            texts.push_back(&e);
    ASSERT_EQ(texts.size(), 2u);
    // The slanted one a TEXT of oblique 15 degrees, the vertical one an
    // MTEXT drawn top to bottom.
    EXPECT_EQ(texts[0]->type, "TEXT");
    EXPECT_NEAR(texts[0]->GetDouble(51), 15.0, 1e-9);
    EXPECT_EQ(texts[1]->type, "MTEXT");
    EXPECT_EQ(texts[1]->GetInt(72), 3);

    const DrawingData current;
    const auto back = DrawingFromDxf(*db, current, 1.0, {});
    ASSERT_EQ(back->Manage().GetStrokeList().GetCount(), 5);
    EXPECT_NEAR(SdfAt<CText>(*back, 0).GetSlant(), kSlant, 1e-12);
    EXPECT_FALSE(SdfAt<CText>(*back, 0).IsVertical());
    EXPECT_TRUE(SdfAt<CText>(*back, 1).IsVertical());
    EXPECT_EQ(SdfAt<CText>(*back, 1).GetSlant(), 0.0);
    EXPECT_EQ(SdfAt<CText>(*back, 1).GetString(), "縦書");

    const auto& size = SdfAt<CSizeLine>(*back, 2);
    EXPECT_NEAR(size.GetGap(0), 1.5, 1e-12);
    EXPECT_NEAR(size.GetGap(1), 2.0, 1e-12);

    const auto& leader = SdfAt<CPulloutLine>(*back, 3);
    EXPECT_NEAR(leader.GetTextInset(), 2.5, 1e-12);
    EXPECT_NEAR(leader.GetTextOffset(), 1.0, 1e-12);
    EXPECT_NEAR(leader.GetLineText().GetOrg().x, 72.5, 1e-9);
    EXPECT_NEAR(leader.GetLineText().GetOrg().y, 11.0, 1e-9);

    // The sub-figure comes back an insert at 1:20; DXF has no place for its
    // kind, nor for the title blocks.
    const auto& figure = SdfAt<CBlock>(*back, 4);
    ASSERT_NE(figure.GetInsert().definition, nullptr);
    EXPECT_NEAR(figure.GetInsert().scaleX, 0.05, 1e-12);
    EXPECT_NEAR(figure.GetInsert().scaleY, 0.05, 1e-12);
    EXPECT_EQ(figure.GetInsert().figureKind, 0);
    EXPECT_FALSE(back->sxfTitleBlock.has_value());
}

// A text that another program wrote: a TEXT upright in a vertical style, an
// MTEXT whose direction is its style's, one slanted by its leading code.
TEST(SxfDetailsFiles, ADxfTextIsVerticalByItsStyleAndSlantedByItsMtextCode)
{
    DxfDatabase db;
    DxfTextStyle style;
    style.name = "TATE";
    style.flags = 4;
    db.styles.push_back(style);
    const auto text = [&db](const char* type, const char* value, const char* styleName, int direction) {
        DxfEntity e;
        e.type = type;
        e.layer = "0";
        e.AddNumber(10, 5.0);
        e.AddNumber(20, 5.0);
        e.AddNumber(40, 2.5);
        e.Add(1, value);
        e.Add(7, styleName);
        if (direction != 0)
            e.AddInt(72, direction);
        db.entities.push_back(std::move(e));
    };
    text("TEXT", "縦", "TATE", 0);
    text("MTEXT", "様式", "TATE", 5);
    text("MTEXT", "\\Q-20;傾き", "STANDARD", 1);
    text("TEXT", "横", "STANDARD", 0);
    const DrawingData current;
    const auto back = DrawingFromDxf(db, current, 1.0, {});
    ASSERT_EQ(back->Manage().GetStrokeList().GetCount(), 4);
    EXPECT_TRUE(SdfAt<CText>(*back, 0).IsVertical());
    EXPECT_TRUE(SdfAt<CText>(*back, 1).IsVertical());
    EXPECT_FALSE(SdfAt<CText>(*back, 2).IsVertical());
    // -20 degrees: leaning back.
    EXPECT_NEAR(SdfAt<CText>(*back, 2).GetSlant(), -20.0 * kPi / 180.0, 1e-12);
    EXPECT_EQ(SdfAt<CText>(*back, 2).GetString(), "傾き");
    EXPECT_FALSE(SdfAt<CText>(*back, 3).IsVertical());
}

constexpr const char* kSdfEzdxfScript = R"PY(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
for e in auditor.errors:
    print('error', e.code, e.message)
for f in auditor.fixes:
    print('fix', f.code, f.message)
for e in doc.modelspace():
    if e.dxftype() == 'TEXT' and e.dxf.text == '斜体':
        print('oblique %.6f' % e.dxf.oblique)
    if e.dxftype() == 'MTEXT' and e.plain_text() == '縦書':
        print('direction', e.dxf.flow_direction)
)PY";

TEST(SxfDetailsFiles, EzdxfReadsTheSlantAndTheDirectionWeWrite)
{
    const std::optional<std::string> python = ezdxf_runner::Python();
    if (!python) {
        GTEST_SKIP() << "python3 with ezdxf is not installed (python3-ezdxf)";
    }
    DrawingData d;
    SdfFill(d);
    const ::tarvek::test_support::ScratchDir dir;
    for (int kind : {5, 7}) {
        SCOPED_TRACE(kind);
        const std::string path = (dir / ("lean" + std::to_string(kind) + ".dxf")).string();
        SaveDrawingDxf(d, 1.0, kind, path);
        const std::optional<std::string> out = ezdxf_runner::Run({*python, "-c", kSdfEzdxfScript, path});
        ASSERT_TRUE(out.has_value()) << "ezdxf could not read the file";
        EXPECT_EQ(out->find("error"), std::string::npos) << *out;
        EXPECT_EQ(out->find("fix"), std::string::npos) << *out;
        EXPECT_NE(out->find("oblique 15.000000\n"), std::string::npos) << *out;
        // 3: top to bottom.
        EXPECT_NE(out->find("direction 3\n"), std::string::npos) << *out;
    }
}

} // namespace
} // namespace tarvek::cad

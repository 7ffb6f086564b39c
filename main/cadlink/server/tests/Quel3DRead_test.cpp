// The design text of the slope-stability program: its field splitter, the
// fields it reads into the cost globals, what it refuses, and the price
// reply built from the estimate's cost lines.

#include "main/cadlink/server/Quel3DRead.h"

#include "anchorcalc/engine/clsAnchor.h"
#include "common/MessageSink.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/clsAmount.h"
#include "estimate/engine/clsAmountCol.h"
#include "estimate/engine/clsRodoCalc.h"
#include "main/data/DesignCase.h"
#include "main/quantity/engine/CostBridge.h"
#include "main/quantity/engine/QuantityState.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tarvek::cadlink {
namespace {

// ---- the field splitter ---------------------------------------------------------------

TEST(NextField, TakesTheTrimmedTextBeforeTheFirstComma)
{
    struct Case {
        const char* text;
        const char* field;
        const char* rest;
    };
    const Case cases[] = {
        {"  DataVersion 1.00 ,KTB", "DataVersion 1.00", "KTB"},
        {"a,b,c", "a", "b,c"},
        {",x", "", "x"},
        {" \t a\t ,", "\t a\t", ""}, // only spaces count as blanks
        {"no comma at all", "", "no comma at all"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        EXPECT_EQ(NextField(text), c.field);
        EXPECT_EQ(text, c.rest);
    }
}

// ---- the design text on the factory catalogues and cost files -----------------------------

class RecordingPoster final : public ReplyPoster {
public:
    void Post(std::string_view item, std::string text) override
    {
        posts.emplace_back(std::string(item), std::move(text));
    }
    std::vector<std::pair<std::string, std::string>> posts;
};

// The fields of a design text, 1 to 57, for a KTB anchor of the factory
// catalogue: 10 m long (5 m free, 5 m fixed), 2.5 m apart, Td 300 kN,
// drilled 6 m in soil class 2 and 4 m in class 8.
std::vector<std::string> KtbFields()
{
    std::vector<std::string> f(57);
    f[0] = "DataVersion 1.00";
    f[1] = "KTB・荷重分散型永久アンカー";
    f[2] = "";
    f[3] = "KTB5-4";
    f[4] = "1";
    for (int k = 6; k <= 9; ++k)
        f[static_cast<std::size_t>(k - 1)] = "unused " + std::to_string(k);
    f[9] = "10.0";
    f[10] = "5.0";
    f[11] = "5.0";
    f[12] = "2.5";
    f[13] = "300";
    f[14] = "0";
    f[15] = "0";
    f[16] = "2";
    f[17] = "0";
    f[18] = "1";
    f[19] = "0";
    f[20] = "Tanka.t140";
    f[21] = "Bugakari.b140";
    f[22] = "0.3";
    for (int k = 24; k <= 44; ++k)
        f[static_cast<std::size_t>(k - 1)] = "x";
    // numbers 0 to 12 (fields 45 to 57)
    for (int n = 0; n <= 12; ++n)
        f[static_cast<std::size_t>(44 + n)] = "0";
    f[44 + 2] = "6.0";
    f[44 + 8] = "4.0";
    return f;
}

// Every field followed by a comma, as the client sends it.
std::string Joined(const std::vector<std::string>& fields)
{
    std::string text;
    for (const std::string& f : fields)
        text += f + ",";
    return text;
}

class DesignText : public testing::Test {
protected:
    DesignText()
    {
        // The anchor library holds its catalogues exclusively: a copy of
        // this test's own, so that tests running side by side do not meet.
        const std::filesystem::path factory = dir.path();
        for (const char* folder : {"DividoDova", "DirOrov"})
            std::filesystem::copy(std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / folder, factory / folder,
                                  std::filesystem::copy_options::recursive);
        anchors.MainEXEPath(factory);
        anchors.DataPath(factory / "DividoDova");
        anchors.DatabaseFolder("AncDB00\\");
        rodo.MainEXEPath = factory;
        rodo.AncDBDataPath = "DividoDova\\AncDB00\\";
        bridge = std::make_unique<quantity::CostBridge>(c, s, rodo, quantity::CostBridgeSources{nullptr, 2}, [this] {
            return std::make_unique<quantity::CostSummaryStandIn>(sink);
        });
        Quel3DParts parts;
        parts.Anchors = &anchors;
        parts.Case = &c;
        parts.State = &s;
        parts.Rodo = &rodo;
        parts.Bridge = bridge.get();
        parts.Sink = &sink;
        parts.ReportPoster = &poster;
        parts.MakeSummary = [this] { return std::make_unique<quantity::CostSummaryStandIn>(sink); };
        reader = std::make_unique<Quel3DRead>(std::move(parts));
    }
    void SetUp() override
    {
        ASSERT_TRUE(anchors.DataInit_LoadAnchorMDB());
        // The user's estimate conditions: a relocation length, without which
        // the anchor works have no value.
        c.RodoChoice.IsetuEntyou = 10.0;
    }

    bool Parse(std::string text)
    {
        estimate::clsRodoCalc estimator(rodo);
        return reader->ParseDesignText(text, estimator, poster);
    }

    test_support::ScratchDir dir;
    RecordingMessageSink sink;
    anchor::clsAnchor anchors{sink};
    casedata::DesignCase c;
    quantity::QuantityState s;
    estimate::RodoState rodo;
    std::unique_ptr<quantity::CostBridge> bridge;
    RecordingPoster poster;
    std::unique_ptr<Quel3DRead> reader;
};

TEST_F(DesignText, FillsTheCostGlobalsOfOneAnchor)
{
    std::vector<std::string> f = KtbFields();
    f[0] = "  DataVersion 1.00  "; // blanks around the first field count for nothing
    f[1] = " KTB・荷重分散型永久アンカー ";
    f[19] = "1";
    ASSERT_TRUE(Parse(Joined(f)));
    EXPECT_TRUE(poster.posts.empty());

    const estimate::typCOND_CHOICE& choice = c.RodoChoice;
    EXPECT_EQ(choice.bytDigTypeANC, 1);
    EXPECT_EQ(choice.bytAssembleType, 1);
    EXPECT_EQ(choice.strFileNameT, "Tanka.t140");
    EXPECT_EQ(choice.strFileNameB, "Bugakari.b140");
    EXPECT_EQ(choice.TeityakuMethod, 1);
    EXPECT_EQ(choice.IsDaiza, 0);

    const estimate::typCOND_COMM& comm = s.CostCondComm;
    EXPECT_EQ(comm.bytBroadKind, 0);
    EXPECT_EQ(comm.bytSI, 1);
    EXPECT_EQ(comm.bytUnit, 0);
    EXPECT_EQ(comm.intStepNumAnc, 1);
    EXPECT_EQ(comm.intStepNumFrame, 0);
    EXPECT_EQ(comm.intStepNo, 1);

    const estimate::typCOND_ANC& row = c.CostCondRecords[1];
    EXPECT_FLOAT_EQ(row.sglFreeL, 5.3f); // free length plus the frame thickness
    EXPECT_FLOAT_EQ(row.sglFrameThick, 0.3f);
    for (int k = 0; k <= 12; ++k) {
        const float expected = k == 2 ? 6.0f : k == 8 ? 4.0f : 0.0f;
        EXPECT_FLOAT_EQ(row.usrDigL.sglLength[k], expected) << "soil class " << k;
    }
    EXPECT_FLOAT_EQ(row.usrComm.sglAncNum, 1.0f);
    EXPECT_EQ(row.usrComm.bytIsWork, 1);
    EXPECT_FLOAT_EQ(row.usrComm.sglHorzSpace, 2.5f);
    EXPECT_FLOAT_EQ(row.usrComm.sglTd[1], 300.0f);
    EXPECT_EQ(row.intAncTaiGeo, 2);
    EXPECT_EQ(row.usrComm.intSekouDan, 1); // one anchor in one row
    // The estimate ran: with its one row the relocation, and so the total, has a value.
    EXPECT_GT(s.DirOrovResult.lngSumAnc, 0);
}

TEST_F(DesignText, ReadsTheDrillingNumbersOnlyWhenACommaFollows)
{
    std::vector<std::string> f = KtbFields();
    for (int n = 1; n <= 10; ++n)
        f[static_cast<std::size_t>(44 + n)] = std::to_string(n) + ".5 m"; // leading numeric part
    f[44 + 3] = "none";                                                   // no number: 0
    std::string text = Joined(f);
    text += "99,"; // past number 12: ignored
    ASSERT_TRUE(Parse(text));
    const estimate::typCOND_ANC& row = c.CostCondRecords[1];
    for (int n = 1; n <= 10; ++n)
        EXPECT_FLOAT_EQ(row.usrDigL.sglLength[n], n == 3 ? 0.0f : static_cast<float>(n) + 0.5f) << n;

    // Number 10 as the last one without its comma reads as 0.
    f.resize(54);
    f[53] = "7";            // number 9
    text = Joined(f) + "8"; // number 10 = "8" has no comma after it
    ASSERT_TRUE(Parse(text));
    EXPECT_FLOAT_EQ(c.CostCondRecords[1].usrDigL.sglLength[9], 7.0f);
    EXPECT_FLOAT_EQ(c.CostCondRecords[1].usrDigL.sglLength[10], 0.0f);
}

TEST_F(DesignText, RefusedTextsAnswerMinusOneAndAWrongVersionNothing)
{
    struct Case {
        const char* what;
        std::size_t field; // 0-based
        const char* value;
        bool answered;
    };
    const Case cases[] = {
        {"version in other case", 0, "dataversion 1.00", false},
        {"other version", 0, "DataVersion 1.01", false},
        {"total length 0", 9, "0", true},
        {"no specification name", 3, "", true},
        {"unknown method", 1, "どこにもない工法", true},
        {"unknown specification", 3, "XX-1", true},
        {"total length not a number", 9, "ten", true},
        {"empty free length", 10, "", true},
        {"anchor type past an Integer", 4, "40000", true},
        {"Td beyond a Single", 13, "1E+300", true},
        {"frame thickness not a number", 22, "0.3m", true},
        {"drilling length beyond a Single", 46, "1E+300", true},
        {"drilling length beyond a Double", 46, "1E+400", true},
        {"drilling type 256", 18, "256", true},
        {"assembly type -1", 19, "-1", true},
        {"price file with a folder", 20, "../Tanka.t140", true},
        {"price file of the rate kind", 20, "Bugakari.b140", true},
        {"rate file absolute", 21, "/etc/Bugakari.b140", true},
        {"rate file without its extension", 21, "Bugakari", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        poster.posts.clear();
        c.CostCondRecords[1].sglFreeL = 42.0f; // nothing is filled for a refused text
        std::vector<std::string> f = KtbFields();
        f[k.field] = k.value;
        EXPECT_FALSE(Parse(Joined(f)));
        if (k.answered) {
            ASSERT_EQ(poster.posts.size(), 1u);
            EXPECT_EQ(poster.posts[0].first, "PRICE_RESULT");
            EXPECT_EQ(poster.posts[0].second, "-1");
        } else {
            EXPECT_TRUE(poster.posts.empty());
        }
        EXPECT_FLOAT_EQ(c.CostCondRecords[1].sglFreeL, 42.0f);
    }
}

TEST_F(DesignText, AnUnknownTendonTypeIsLookedForUnderEveryType)
{
    std::vector<std::string> f = KtbFields();
    f[2] = "no such type";
    EXPECT_TRUE(Parse(Joined(f)));
}

TEST_F(DesignText, TextsCutShortNeverReadPastTheirEnd)
{
    const std::string full = Joined(KtbFields());
    for (std::size_t n = 0; n < full.size(); n += 7) {
        poster.posts.clear();
        Parse(full.substr(0, n));
        EXPECT_LE(poster.posts.size(), 1u);
    }
}

// ---- the price reply ----------------------------------------------------------------------

// Two general groups of step 1 as the estimator forms them, the first with
// commas in its texts and a zero character in its remark.
estimate::clsAmountCol TwoGroups()
{
    estimate::clsAmountCol col;
    col.RedimStartIndex(2);
    std::uint8_t first = 1;
    auto add = [&](std::uint8_t level, std::string name, std::string spec, std::string unit, float qty,
                   estimate::Yen price, estimate::Yen amount, std::string remark) {
        auto line = std::make_shared<estimate::clsAmount>();
        const bool opens = col.NumberNewLine(*line, level, 1, first);
        line->strName = std::move(name);
        line->strKikaku = std::move(spec);
        line->strTani = std::move(unit);
        line->sglSuryo = qty;
        line->lngTanka = price;
        line->lngKingaku = amount;
        line->strBikou = std::move(remark);
        col.AddNumbered(line, opens);
    };
    add(estimate::kItemLevel, "item", "", "", 1.0f, 1, 1, "");
    add(estimate::kGeneralLevel, "削孔工,1", "φ135,単管", "m", 10.5f, 12000, 126000, std::string("r\0x", 3));
    add(estimate::kItemLevel, "item", "", "", 1.0f, 1, 1, "");
    add(estimate::kGeneralLevel, "グラウト工", "", "式", 0.1f, 0, 98765, "");
    return col;
}

TEST(PriceReply, ListsTheGeneralItemsOfStepOneAndEndsWithEof)
{
    const estimate::clsAmountCol col = TwoGroups();
    const std::string expected = std::string("224765,") +
                                 "削孔工1,φ135単管,m,10.5,12000,126000,rx," + // commas and the zero removed
                                 "グラウト工,,式,0.1,0,98765,," + "[EOF]," + std::string(1, '\0');
    EXPECT_EQ(PriceReply(224765, &col), expected);
}

TEST(PriceReply, WithoutRowsSaysNoInformation)
{
    const std::string expected = std::string("0,(No Information)[EOF],") + std::string(1, '\0');
    EXPECT_EQ(PriceReply(0, nullptr), expected);
    const estimate::clsAmountCol empty;
    EXPECT_EQ(PriceReply(0, &empty), expected);
}

TEST_F(DesignText, APriceRequestOfAFactoryAnchorAnswersTotalRowsAndEof)
{
    reader->ExecuteGaisan(Joined(KtbFields()), poster);
    ASSERT_EQ(poster.posts.size(), 1u);
    EXPECT_EQ(poster.posts[0].first, "PRICE_RESULT");
    const std::string& reply = poster.posts[0].second;
    ASSERT_GE(reply.size(), 8u);
    EXPECT_EQ(reply.back(), '\0');
    const std::string body = reply.substr(0, reply.size() - 1);
    ASSERT_TRUE(body.ends_with("[EOF],"));
    EXPECT_EQ(body.find('\0'), std::string::npos);

    // The total first, then seven fields per general item.
    const std::size_t comma = body.find(',');
    EXPECT_EQ(body.substr(0, comma), std::to_string(s.DirOrovResult.lngSumAnc));
    const std::string rows = body.substr(comma + 1, body.size() - comma - 1 - 6);
    ASSERT_NE(rows, "(No Information)");
    std::vector<std::string> fields;
    std::string rest = rows;
    while (!rest.empty()) {
        const std::size_t k = rest.find(',');
        ASSERT_NE(k, std::string::npos);
        fields.push_back(rest.substr(0, k));
        rest.erase(0, k + 1);
    }
    ASSERT_EQ(fields.size() % 7, 0u);
    ASSERT_GE(fields.size(), 14u);
    // The drilling in clay: 6 m of the text at the catalogue's 90 mm, the
    // amount the quantity times the unit price.
    EXPECT_EQ(fields[0], "削孔工(粘性土)");
    EXPECT_EQ(fields[1], "φ90");
    EXPECT_EQ(fields[2], "m");
    EXPECT_EQ(fields[3], "6");
    EXPECT_EQ(std::stoll(fields[5]), 6 * std::stoll(fields[4]));
    // ... and 4 m in soft rock.
    EXPECT_EQ(fields[7], "削孔工(軟岩)");
    EXPECT_EQ(fields[10], "4");
    EXPECT_EQ(std::stoll(fields[12]), 4 * std::stoll(fields[11]));
    // The last general item closes the step: its amount is the total, the
    // sum of the items above it.
    const std::size_t last = fields.size() - 7;
    EXPECT_EQ(fields[last], "      合　計");
    long long sum = 0;
    for (std::size_t i = 0; i < last; i += 7)
        sum += std::stoll(fields[i + 5]);
    EXPECT_EQ(std::to_string(sum), fields[last + 5]);
    EXPECT_EQ(body.substr(0, comma), fields[last + 5]);
    EXPECT_GT(sum, 0);
}

TEST_F(DesignText, AReportPokeShowsTheSummaryAndStartsANewProject)
{
    c.CostCondRecords[2].sglFreeL = 9.0f;
    c.RodoChoice.bytDigTypeANC = 0;
    reader->ShowDesignTextSummary(Joined(KtbFields()));
    // The summary stand-in said it cannot be shown yet; then the project was reset.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(c.CostCondRecords[1].sglFreeL, casedata::DesignCase().CostCondRecords[1].sglFreeL);
    EXPECT_EQ(c.CostCondRecords[2].sglFreeL, casedata::DesignCase().CostCondRecords[2].sglFreeL);
    EXPECT_EQ(c.RodoChoice.strFileNameT, "Tanka.t140");
    EXPECT_TRUE(poster.posts.empty());

    // A refused report text answers "-1" and shows nothing.
    std::vector<std::string> f = KtbFields();
    f[9] = "0";
    reader->ShowDesignTextSummary(Joined(f));
    ASSERT_EQ(poster.posts.size(), 1u);
    EXPECT_EQ(poster.posts[0].second, "-1");
    EXPECT_EQ(sink.messages.size(), 1u);
}

} // namespace
} // namespace tarvek::cadlink

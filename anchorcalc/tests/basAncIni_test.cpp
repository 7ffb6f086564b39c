/*
 * Runs the criteria file readers and writers on a scratch copy of the factory INI files.
 * LoadAllIni reads the files in a fixed order into one CriteriaTables and stops at the first
 * failure, which it reports through the message sink. Some files are required, while others are
 * written anew from built-in values when absent, and the tests treat the two groups separately. A
 * typical test alters the copy, loads, and compares tables, messages or file bytes. Tables and
 * messages pile up in the fixture, so a test that loads twice resets them in between.
 */
#include "anchorcalc/engine/basAncIni.h"

#include "common/IniFile.h"
#include "common/cp932.h"
#include "testsupport/CaseName.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tarvek::anchor {
namespace {

namespace fs = std::filesystem;
using namespace basAncIni;
using test_support::ScratchDir;

// Only read from: the tests write to the scratch copy. TARVEK_SOURCE_DIR has to be defined by the
// build.
const fs::path kFactoryDir = fs::path(TARVEK_SOURCE_DIR) / "data" / "DividoDova";

// A copy of the factory criteria files in a scratch folder.
class BasAncIniTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so no edit to the files carries over
    // to the next one.
    void SetUp() override { copyFactoryFiles(); }

    // A fresh copy of the factory files, whatever the folder held.
    void copyFactoryFiles()
    {
        dir_ = scratch_ / "DividoDova";
        // copy_file refuses an existing target by default, so the folder is emptied first. This
        // also clears any entry a test has replaced or added.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (const auto& entry : fs::directory_iterator(kFactoryDir)) {
            if (entry.path().extension() == ".ini") {
                fs::copy_file(entry.path(), dir_ / entry.path().filename());
            }
        }
    }

    // Only joins the path, so it serves equally for files that do not exist.
    fs::path file(const std::string& name) const { return dir_ / name; }

    // Writes an INI text given in UTF-8 lines as the program's files are: CP932, CRLF.
    void put(const std::string& name, const std::vector<std::string>& lines) const
    {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\r\n";
        }
        // The path is relative to the scratch root, so the folder name must match the one
        // copyFactoryFiles gives dir_.
        scratch_.put(fs::path("DividoDova") / name, cp932::fromUtf8(text));
    }

    // Changes one entry of a scratch file. The other entries keep their factory values, which
    // several tests rely on.
    void set(const std::string& name, const std::string& section, const std::string& key, const std::string& value)
    {
        IniFile::writeTo(file(name), section, key, value);
    }

    // Deletes an entry, not a file. Inside the fixture the bare name means this method, so whole
    // files are deleted with fs::remove.
    void remove(const std::string& name, const std::string& section, const std::string& key)
    {
        IniFile::deleteKeyFrom(file(name), section, key);
    }

    // Maps file names to raw bytes, so comparing two snapshots reveals changed, added and deleted
    // files alike. A rewrite with identical bytes goes unnoticed.
    std::map<std::string, std::string> snapshot() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            files[entry.path().filename().string()] = ScratchDir::read(entry.path());
        }
        return files;
    }

    // Adds to sink_ and fills tables_ without clearing either. Values from an earlier load would
    // therefore hide a field that the second load failed to set.
    bool loadAll() { return LoadAllIni(tables_, dir_, sink_); }

    // Expects exactly one message with the standard caption and icon, and returns its text. ASSERT
    // macros cannot be used in a function that returns a value, so the early return keeps
    // messages[0] from reading an empty list.
    std::string onlyMessage() const
    {
        EXPECT_EQ(sink_.messages.size(), 1u);
        if (sink_.messages.empty()) {
            return {};
        }
        EXPECT_EQ(sink_.messages[0].caption, "環境エラー");
        EXPECT_EQ(sink_.messages[0].icon, MessageIcon::Critical);
        return sink_.messages[0].text;
    }

    // Lines are separated by a lone CR. The file label is padded with a full-width space here,
    // unlike the one in accessText, and the comparisons are exact.
    static std::string missingEntryText(const fs::path& path, const std::string& section, const std::string& key)
    {
        return "設定ファイルに以下の項目が設定されていません。\r処理を終了します。\r\rファイル名　：" + path.string() +
               "\rセクション名：" + section + "\rエントリー名：" + key;
    }

    static std::string accessText(const std::string& reason, const fs::path& path)
    {
        return reason + "\r\rファイル名：" + path.string();
    }

    // Owns the folder that dir_ points into, so dir_ is of use only as long as this member lives.
    ScratchDir scratch_;
    fs::path dir_;
    CriteriaTables tables_;
    RecordingMessageSink sink_;
};

TEST_F(BasAncIniTest, FactoryFilesLoadCompleteWithoutWritingAnything)
{
    const auto before = snapshot();
    ASSERT_TRUE(loadAll());
    EXPECT_TRUE(sink_.messages.empty());
    EXPECT_EQ(snapshot(), before);

    const CriteriaTables& t = tables_;
    // Contains a full-width comma, which makes it a test of the value splitting as well.
    const std::string jgs = "グラウンドアンカー設計・施工基準，同解説";

    EXPECT_EQ(t.pusrIniKTB.sngMinSpace, 1.5f);
    EXPECT_EQ(t.pusrIniKTB.sngMaxSpace, 3.0f);
    EXPECT_EQ(t.pusrIniSUPERMC.sngMaxSpace, 3.0f);

    // JGS bond stress tendon/grout: (unit, strength column, case)
    EXPECT_EQ(t.pusrIniSK00.strKyodo[1], (std::array<std::string, 5>{"18", "24", "30", "40以上", ""}));
    EXPECT_EQ(t.pusrIniSK00.strKyodo[0][3], "400以上");
    EXPECT_EQ(t.pusrIniSK00.strKind[0][3], "多重PC鋼より線");
    EXPECT_EQ(t.pusrIniSK00.strKind[1][0], "異形PC鋼棒");
    EXPECT_EQ(t.pusrIniSK00.strRef[0], jgs); // the full-width comma is no separator
    // The first index is the unit: 1 for SI, 0 for the older units, where the same stress reads
    // 13.5. The f suffix matters, because a double 1.35 would not equal the stored Single.
    EXPECT_EQ(t.pusrIniSK00.sngTau[1][2][0], 1.35f);
    EXPECT_EQ(t.pusrIniSK00.sngTau[0][2][0], 13.5f);
    EXPECT_EQ(t.pusrIniSK00.sngTau[1][0][2], 0.0f); // permanent anchors need 24 N/mm2 grout
    EXPECT_EQ(t.pusrIniSK00.sngTau[1][3][3], 2.0f);

    // SEEE F type: (strength column, case, unit)
    EXPECT_EQ(t.pusrIniSK01.sngTau[1][1][1], 0.8f);
    // The unit is the last index here, while it comes first in the SK00 table.
    EXPECT_EQ(t.pusrIniSK01.sngTau[2][2][0], 9.0f);
    EXPECT_EQ(t.pusrIniSK01.strRef[2], jgs);

    EXPECT_EQ(t.pusrIniSK02.sngTau[1], (std::array<float, 3>{0.8f, 1.2f, 1.2f}));
    EXPECT_EQ(t.pusrIniSK02.sngShortFactor, 1.5f);

    EXPECT_EQ(t.pusrIniSK03.sngTau[1][2], 1.6f);
    EXPECT_EQ(t.pusrIniSK03.sngSigmaCa[0][2], 54.0f);

    // The factory files and the built-in values must agree, so a change to one needs the same
    // change in the other. SelfCreatingFileTest depends on this too.
    EXPECT_EQ(t.pusrIniSK05, BuiltInSK05());
    EXPECT_EQ(t.pusrIniSK06, BuiltInSK06());
    EXPECT_EQ(t.pusrIniSK07, BuiltInSK07());
    EXPECT_EQ(t.pusrIniSK08, BuiltInSK08());
    EXPECT_EQ(t.pusrIniSK09, BuiltInSK09());
    EXPECT_EQ(t.pusrIniM0, BuiltInM0());

    // Skin friction: (bound, row, unit)
    EXPECT_EQ(t.pusrIniSK1.intN, (std::array<std::int16_t, 5>{10, 20, 30, 40, 50}));
    // Bound 0 is the lower and bound 1 the upper limit, so hard rock ranges from 1.5 to 2.5.
    EXPECT_EQ(t.pusrIniSK1.sngFric[0][0][1], 1.5f); // hard rock
    EXPECT_EQ(t.pusrIniSK1.sngFric[1][0][1], 2.5f);
    EXPECT_EQ(t.pusrIniSK1.sngFric[1][8][1], 0.7f);  // gravel N = 50
    // Sand at N = 50 is row 13, five rows after gravel at N = 50, one for each of the five N
    // values.
    EXPECT_EQ(t.pusrIniSK1.sngFric[0][13][0], 3.0f); // sand N = 50, kgf/cm2
    EXPECT_EQ(t.pusrIniSK1.sngCohesion, 1.0f);
    EXPECT_EQ(t.pusrIniSK1.strRef[1][0], jgs);

    EXPECT_EQ(t.pusrIniSK3.sngFs, (std::array<float, 4>{1.5f, 2.5f, 1.5f, 2.0f}));
    EXPECT_EQ(t.pusrIniSK4.strKyodo[1][3], "24以上");
    EXPECT_EQ(t.pusrIniSK4.sngTau[3][1], 1.0f);

    // Allowable tensile force factors (target Tus/Tys, case)
    EXPECT_EQ(t.pusrIniSK5[0].sngFactor[0], (std::array<float, 3>{0.65f, 0.60f, 0.75f}));
    EXPECT_EQ(t.pusrIniSK5[0].sngFactor[1], (std::array<float, 3>{0.80f, 0.75f, 0.90f}));
    EXPECT_EQ(t.pusrIniSK5[1].sngFactor[0][2], 0.7f);
    EXPECT_EQ(t.pusrIniSK5[1].strRef[0], "建築地盤アンカー設計施工指針・同解説");

    EXPECT_EQ(t.pintIniM1, 0);
    EXPECT_EQ(t.pusrIniM2.sngLow, 3.0f);
    EXPECT_EQ(t.pusrIniM2.sngUpp, 10.0f);
    EXPECT_EQ(t.pusrIniM2.intReCal, 0);
    EXPECT_EQ(t.pusrIniM3.sngLow, 4.0f);
    EXPECT_EQ(t.pusrIniM3.intReCal, 0);
}

TEST_F(BasAncIniTest, MissingEntryOfTheLastFileFailsNamingFileSectionAndKey)
{
    // The load reads SUPERMC.ini last, so a failure here leaves the other tables filled.
    remove("SUPERMC.ini", "その他", "耐荷体最大間隔");
    EXPECT_FALSE(loadAll());
    EXPECT_EQ(onlyMessage(), missingEntryText(file("SUPERMC.ini"), "その他", "耐荷体最大間隔"));
    EXPECT_EQ(tables_.pusrIniM3.sngLow, 4.0f); // every file before it was read
}

TEST_F(BasAncIniTest, MissingRequiredFileStopsTheLoadThere)
{
    fs::remove(file("SK_3.ini"));
    // M_0.ini would normally be written anew. Deleting it as well shows whether the load went on
    // after SK_3.ini.
    fs::remove(file("M_0.ini"));
    EXPECT_FALSE(loadAll());
    EXPECT_EQ(onlyMessage(), accessText("ファイルが見つかりません。", file("SK_3.ini")));
    EXPECT_EQ(tables_.pusrIniSK1.sngCohesion, 1.0f);
    // The tables after SK_3.ini still equal default-constructed ones, so the load did not touch
    // them.
    EXPECT_EQ(tables_.pusrIniSK4, typIniSK4{});
    EXPECT_EQ(tables_.pusrIniSK5, (std::array<typIniSK5, 2>{}));
    EXPECT_EQ(tables_.pusrIniM2, typM2l{});
    EXPECT_EQ(tables_.pusrIniSUPERMC, typIniTaikatai{});
    EXPECT_FALSE(fs::exists(file("M_0.ini"))); // never reached, so never re-created
}

// Takes WithParamInterface because the fixture already derives from Test; TestWithParam would
// bring in a second Test base.
class SelfCreatingFileTest : public BasAncIniTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SelfCreatingFileTest, MissingFileIsRecreatedWithTheBuiltInValues)
{
    const std::string name = GetParam();
    // The first load supplies the reference values while the factory file is still present.
    ASSERT_TRUE(loadAll());
    const CriteriaTables factory = tables_;

    fs::remove(file(name));
    // Without this reset the values of the first load could stand in for ones the re-created file
    // lacks.
    tables_ = CriteriaTables{};
    ASSERT_TRUE(loadAll());
    EXPECT_TRUE(sink_.messages.empty());
    EXPECT_TRUE(fs::exists(file(name)));
    EXPECT_EQ(tables_, factory); // the factory files hold the built-in values

    // The load that creates the file may fill the table straight from memory. A further load has
    // to get the same values from the written file, and must not write it again.
    const auto written = snapshot();
    tables_ = CriteriaTables{};
    ASSERT_TRUE(loadAll());
    EXPECT_EQ(tables_, factory);
    EXPECT_EQ(snapshot(), written);
}

// Test names may hold only letters, digits and underscores, so the dot in a file name has to go
// through CaseName.
INSTANTIATE_TEST_SUITE_P(BasAncIni, SelfCreatingFileTest,
                         ::testing::Values("SK_05.ini", "SK_06.ini", "SK_07.ini", "SK_08.ini", "SK_09.ini", "M_0.ini"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return test_support::CaseName(info.param);
                         });

TEST_F(BasAncIniTest, RecreatedSK09HoldsTheQsaValues)
{
    fs::remove(file("SK_09.ini"));
    typIniSK03 t;
    // Reading an absent file counts as success: it returns 0, fills the table and leaves the file
    // behind.
    ASSERT_EQ(ReadSK09Ini(t, dir_, sink_), 0);
    EXPECT_EQ(t.strKyodo[1], (std::array<std::string, 5>{"15", "18", "24", "30", "40以上"}));
    EXPECT_EQ(t.sngTau[1], (std::array<float, 5>{0, 0, 1.6f, 0, 0}));
    EXPECT_EQ(t.sngSigmaCa[1], (std::array<float, 5>{0, 0, 5.4f, 0, 0}));
    // The keys count from 1 and the array from 0, so σca3 is element 2.
    EXPECT_EQ(IniFile::readFrom(file("SK_09.ini"), "許容圧縮応力度", "σca3"), "5.4");
    EXPECT_EQ(IniFile::readFrom(file("SK_09.ini"), "参考文献", "文献2"), "(平成27年1月 サンスイ・ナビコ(株))");
}

TEST_F(BasAncIniTest, SK09BondStressesAreTakenByKey)
{
    // The keys are deliberately out of order. τb3=3 must land in element 2 although it is the
    // second line, so the reader has to look up names, not positions.
    put("SK_09.ini", {"[設計基準強度]", "τb5=5", "τb3=3", "τb1=1", "τb4=4", "τb2=2", "[許容圧縮応力度]", "σca1=0",
                      "σca2=0", "σca3=5.4", "σca4=0", "σca5=0"});
    typIniSK03 t;
    ASSERT_EQ(ReadSK09Ini(t, dir_, sink_), 0);
    EXPECT_EQ(t.sngTau[1], (std::array<float, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(t.strKyodo[1][0], ""); // texts simply read empty
}

TEST_F(BasAncIniTest, RequiredFileValuesAreSplitAtAsciiCommas)
{
    struct Case {
        std::string text;
        std::vector<std::string> values;
    };
    // Trailing blanks of a value are dropped, but a blank after a comma stays, as in " 2.0". Empty
    // values count, so "1,2," gives three. At most 21 values are kept: the last case lists 25 and
    // loses 22 to 25.
    const std::vector<Case> cases{
        {"1.5, 2.0", {"1.5", " 2.0"}},
        {"  a  ,b  ", {"a", "b"}},
        {"1,,3", {"1", "", "3"}},
        {"1,2,", {"1", "2", ""}},
        {"ab，cd", {"ab，cd"}},
        {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25",
         {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11",
          "12", "13", "14", "15", "16", "17", "18", "19", "20", "21"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Parsed from memory, so no x.ini has to exist; the name is only for messages.
        const IniFile ini = IniFile::fromBytes(cp932::fromUtf8("[s]\r\nk=" + c.text + "\r\n"), "x.ini");
        typIniEntry e;
        e.strFile = "x.ini";
        e.strSection = "s";
        e.strEntry = "k";
        ASSERT_EQ(ReadIniEntry(ini, e, sink_), 0);
        // strValue has a fixed size, and only its first intCount elements belong to the result.
        EXPECT_EQ(std::vector<std::string>(e.strValue.begin(), e.strValue.begin() + e.intCount), c.values);
    }
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(BasAncIniTest, EntryReaderReportsMissingMarkedAndEmptyEntries)
{
    struct Case {
        std::string line;
        bool missingMessage; // else the general access message
    };
    // A value that begins with INIERROR is treated like an absent key, whatever follows it. An
    // empty value is a different failure with the general message.
    for (const Case& c : {Case{"other=1", true}, Case{"k=INIERROR and more", true}, Case{"k=", false}}) {
        SCOPED_TRACE(c.line);
        // onlyMessage expects a single message, so those of the previous case must go.
        sink_.messages.clear();
        put("T.ini", {"[s]", c.line});
        typIniEntry e;
        e.strFile = file("T.ini").string();
        e.strSection = "s";
        e.strEntry = "k";
        // This overload opens the file named in the entry itself, unlike the one above that is
        // given a parsed IniFile.
        EXPECT_EQ(ReadIniEntry(e, sink_), 1);
        EXPECT_EQ(e.intCount, 0);
        EXPECT_EQ(onlyMessage(), c.missingMessage
                                     ? missingEntryText(file("T.ini"), "s", "k")
                                     : accessText("設定ファイルアクセスで異常が発生しました。", file("T.ini")));
    }
}

TEST_F(BasAncIniTest, NumbersOfRequiredFiles)
{
    set("SK_3.ini", "安全率", "永久地震", "1.6, 2.1");
    set("SK_3.ini", "安全率", "仮設", "");
    set("SK_3.ini", "参考文献", "文献", "Manual, 3rd edition");
    typIniSK3 t;
    // An empty entry fails; a blank value inside a list counts as 0.
    EXPECT_EQ(ReadSK3Ini(t, dir_, sink_), 1);
    // Drops the message of the failed read so that the final state of the sink belongs to the
    // second one.
    sink_.messages.clear();
    set("SK_3.ini", "安全率", "仮設", ",9");
    ASSERT_EQ(ReadSK3Ini(t, dir_, sink_), 0);
    // For ",9" the blank first value gives 0 and the 9 is ignored. "1.6, 2.1" fills the last two
    // places, the blank before 2.1 doing no harm.
    EXPECT_EQ(t.sngFs, (std::array<float, 4>{0.0f, 2.5f, 1.6f, 2.1f}));
    // Required files split reference texts at commas too, so only the part before the first comma
    // is kept.
    EXPECT_EQ(t.strRef[0], "Manual");
}

TEST_F(BasAncIniTest, NValuesAreTheRoundedLeadingNumber)
{
    // Halves go to the even neighbour: 10.5 becomes 10 but 11.5 becomes 12. Text after the number
    // is ignored, and text before it gives 0 without an error.
    const std::vector<std::pair<std::string, std::int16_t>> cases{{"10", 10},   {"10.6", 11}, {"10.5", 10},
                                                                  {"11.5", 12}, {"15 m", 15}, {"N値10", 0}};
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        set("SK_1.ini", "Ｎ値", "N3", text);
        typIniSK1 t;
        ASSERT_EQ(ReadSK1Ini(t, dir_, sink_), 0);
        // N3 is the third key, hence element 2.
        EXPECT_EQ(t.intN[2], expected);
    }
}

TEST_F(BasAncIniTest, FlagsKeepTheSettingForOtherTexts)
{
    const std::vector<std::pair<std::string, std::int16_t>> cases{{"する", 1}, {" しない ", 0}, {"yes", 7}};
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        set("M_1.ini", "その他", "置換", text);
        // A value that neither text produces. If 7 comes back, the reader left the caller's
        // setting alone.
        std::int16_t intRe = 7;
        ASSERT_EQ(ReadM1Ini(intRe, dir_, sink_), 0);
        EXPECT_EQ(intRe, expected);
    }
}

TEST_F(BasAncIniTest, BadValuesFailTheLoadWithAClearMessage)
{
    struct Case {
        std::string file, section, key, value, message;
    };
    const std::string badNumber = "設定ファイルの以下の項目に数値が正しく設定されていません。";
    const std::string tooFew = "設定ファイルの以下の項目に必要な数の値が設定されていません。";
    // Trailing text such as "1.5倍" is refused here, although an N value of "15 m" reads as 15.
    // 99999 is a proper number, but too large for the 16-bit N values, which end at 32767. A list
    // with fewer values than the table needs has a message of its own.
    const std::vector<Case> cases{
        {"SK_3.ini", "安全率", "仮設", "1.5倍", badNumber},
        {"SK_00.ini", "永久SI", "PC", "0,0.8,x", badNumber},
        {"SK_3.ini", "安全率", "永久地震", "1.5", tooFew},
        {"SK_03.ini", "許容圧縮応力度SI", "CE", "0,0,5.4", tooFew},
        {"SK_1.ini", "Ｎ値", "N1", "99999", badNumber},
        {"SK_07.ini", "許容付着応力度", "永久", "abc", badNumber},
        {"SK_09.ini", "設計基準強度", "τb2", "", badNumber},
        // An exponent too long for any integer is a value beyond range, not 0.
        {"SK_1.ini", "Ｎ値", "N1", "1D8" + std::string(20, '0'), badNumber},
        {"SK_00.ini", "永久SI", "PC", "0,0.8,1e99999999999999999999", badNumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + " " + c.key + "=" + c.value);
        // Puts back the entry that the previous case spoiled; otherwise the load could stop there
        // instead of at the current one.
        copyFactoryFiles();
        sink_.messages.clear();
        set(c.file, c.section, c.key, c.value);
        EXPECT_FALSE(loadAll());
        const std::string text = onlyMessage();
        // rfind with start position 0 returns 0 only if the text begins with the expected part, so
        // the message may carry more after the entry name.
        EXPECT_EQ(text.rfind(c.message + "\r処理を終了します。\r\rファイル名　：" + file(c.file).string() +
                                 "\rセクション名：" + c.section + "\rエントリー名：" + c.key,
                             0),
                  0u)
            << text;
    }
}

TEST_F(BasAncIniTest, PartialStrengthHeadsKeepTheOtherColumns)
{
    typIniSK00 t;
    // Marker texts show which columns the reader leaves alone: three values replace o0 to o2,
    // while o3 and o4 remain.
    t.strKyodo[0] = {"o0", "o1", "o2", "o3", "o4"};
    set("SK_00.ini", "グラウトの設計基準強度", "強度", "a,b,c");
    set("SK_00.ini", "グラウトの設計基準強度SI", "強度", "1,2,3,4,5,6,7");
    ASSERT_EQ(ReadSK00Ini(t, dir_, sink_), 0);
    EXPECT_EQ(t.strKyodo[0], (std::array<std::string, 5>{"a", "b", "c", "o3", "o4"}));
    // Seven values are given for five columns, and the last two are ignored.
    EXPECT_EQ(t.strKyodo[1], (std::array<std::string, 5>{"1", "2", "3", "4", "5"}));
}

TEST_F(BasAncIniTest, SK02SavesAndLoadsBothUnitSystems)
{
    typIniSK02 t;
    ASSERT_EQ(ReadSK02Ini(t, dir_, sink_), 0);
    t.sngTau[0] = {7.5f, 11.25f, 12.34567f};
    // 1.0e-5 is small enough to be written with an exponent, which the reader must understand as
    // well.
    t.sngTau[1] = {0.75f, 1.125f, 1.0e-5f};
    t.sngShortFactor = 9.0f;  // never written
    t.strKind[0] = "changed"; // never written
    ASSERT_EQ(WriteSK02Ini(t, dir_, sink_), 0);
    EXPECT_EQ(IniFile::readFrom(file("SK_02.ini"), "長期SI", "仮設"), "1E-05");
    EXPECT_EQ(IniFile::readFrom(file("SK_02.ini"), "長期", "仮設"), "12.34567");

    typIniSK02 back;
    ASSERT_EQ(ReadSK02Ini(back, dir_, sink_), 0);
    // Exact equality: the written text must carry enough digits to give back the same Single, as
    // the seven of 12.34567 do.
    EXPECT_EQ(back.sngTau, t.sngTau);
    // The 9.0 and "changed" stayed in memory, so the file still yields its factory values.
    EXPECT_EQ(back.sngShortFactor, 1.5f);
    EXPECT_EQ(back.strKind[0], "PC鋼線");
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(BasAncIniTest, WritersRoundTripTheEditedValues)
{
    ASSERT_TRUE(loadAll());
    // Editing a full copy means the final comparison also covers the fields that were not edited,
    // so a writer that damages a neighbouring entry is caught.
    CriteriaTables edited = tables_;
    edited.pusrIniSK00.sngTau[1][4][3] = 2.2f;
    edited.pusrIniSK01.sngTau[3][2][1] = 1.1f;
    edited.pusrIniSK03.sngSigmaCa[1][4] = 9.0f;
    edited.pusrIniSK1.sngFric[1][12][0] = 3.6f;
    edited.pusrIniSK3.sngFs[3] = 1.8f;
    edited.pusrIniSK4.sngTau[2][1] = 2.1f;
    edited.pusrIniSK5[1].sngFactor[1][1] = 0.85f;
    edited.pintIniM1 = 1;
    // The order is lower limit, upper limit, recalculation flag, references. The references are
    // passed on because the writer would otherwise get empty ones.
    edited.pusrIniM2 = {2.5f, 12.0f, 1, edited.pusrIniM2.strRef};
    edited.pusrIniM3.sngUpp = 50.0f;
    edited.pusrIniKTB = {1.0f, 2.0f};
    edited.pusrIniSK06.sngTau[0][1][1] = 8.0f;
    edited.pusrIniSK07.sngTau[0] = 1.4f;
    edited.pusrIniSK08.sngTau = 1.2f;
    edited.pusrIniSK09.sngSigmaCa[1][3] = 6.0f;
    edited.pusrIniM0.usrVal[1] = {0.0f, 60.0f};

    // With 0 the values come back as pusrIniKTB, while pusrIniSUPERMC stays as loaded.
    EXPECT_EQ(WriteTaikataiIni(edited.pusrIniKTB, 0, dir_, sink_), 0);
    EXPECT_EQ(WriteSK00Ini(edited.pusrIniSK00, dir_, sink_), 0);
    EXPECT_EQ(WriteSK01Ini(edited.pusrIniSK01, dir_, sink_), 0);
    EXPECT_EQ(WriteSK03Ini(edited.pusrIniSK03, dir_, sink_), 0);
    EXPECT_EQ(WriteSK1Ini(edited.pusrIniSK1, dir_, sink_), 0);
    EXPECT_EQ(WriteSK3Ini(edited.pusrIniSK3, dir_, sink_), 0);
    EXPECT_EQ(WriteSK4Ini(edited.pusrIniSK4, dir_, sink_), 0);
    EXPECT_EQ(WriteSK5Ini(edited.pusrIniSK5, dir_, sink_), 0);
    EXPECT_EQ(WriteM1Ini(edited.pintIniM1, dir_, sink_), 0);
    EXPECT_EQ(WriteM2Ini(edited.pusrIniM2, dir_, sink_), 0);
    EXPECT_EQ(WriteM3Ini(edited.pusrIniM3, dir_, sink_), 0);
    // From here on the writers take the sink as a pointer, because they can also run without one
    // and then report only through the return value.
    EXPECT_EQ(WriteSK06Ini(edited.pusrIniSK06, dir_, &sink_), 0);
    EXPECT_EQ(WriteSK07Ini(edited.pusrIniSK07, dir_, &sink_), 0);
    EXPECT_EQ(WriteSK08Ini(edited.pusrIniSK08, dir_, &sink_), 0);
    EXPECT_EQ(WriteSK09Ini(edited.pusrIniSK09, dir_, &sink_), 0);
    EXPECT_EQ(WriteM0Ini(edited.pusrIniM0, dir_, &sink_), 0);

    // Forces the values to come from the files and not from the first load.
    tables_ = CriteriaTables{};
    ASSERT_TRUE(loadAll());
    EXPECT_EQ(tables_, edited);
    EXPECT_TRUE(sink_.messages.empty());
    // The flag is stored as a word: 1 is written as する, the text the readers turn back into 1.
    EXPECT_EQ(IniFile::readFrom(file("M_2.ini"), "その他", "再計算"), "する");
    // The remarks section has to stay at the top of the file after saving.
    EXPECT_EQ(IniFile(file("M_0.ini")).sectionNames().front(), "Iniファイルについての備考");
}

TEST_F(BasAncIniTest, FailedWriteShowsTheAccessMessageAndChangesNothing)
{
    struct Case {
        const char* what;
        std::string reason;
    };
    // Tests run with every permission, so the write is made to fail by the
    // file system's shape: a folder where the file should be, or a plain
    // file where the folder should be.
    for (const Case& c : {Case{"folder in place of the file", "アクセスが拒否されました。"},
                          Case{"file in place of the folder", "パスが見つかりません。"}}) {
        SCOPED_TRACE(c.what);
        sink_.messages.clear();
        fs::path folder = dir_;
        // The expected text also selects the setup, so it must match the first case literally.
        if (c.reason == "アクセスが拒否されました。") {
            // One required and one self-creating file, since both kinds of writer are called
            // below.
            for (const char* name : {"SK_3.ini", "SK_07.ini"}) {
                fs::remove(file(name));
                fs::create_directory(file(name));
            }
        } else {
            folder = scratch_ / "plain-file";
            // A regular file now stands where the writers expect their folder, so no file can be
            // opened beneath it.
            scratch_.put("plain-file", "x");
        }
        typIniSK3 t;
        t.sngFs = {1.1f, 2.2f, 3.3f, 4.4f};
        EXPECT_EQ(WriteSK3Ini(t, folder, sink_), 1);
        EXPECT_EQ(onlyMessage(), accessText(c.reason, folder / "SK_3.ini"));
        // The self-creating writers report the same way when asked to.
        sink_.messages.clear();
        EXPECT_EQ(WriteSK07Ini(BuiltInSK07(), folder, &sink_), 1);
        // Without a sink the failure still returns 1 but shows nothing, so the message count below
        // stays at 1.
        EXPECT_EQ(WriteSK07Ini(BuiltInSK07(), folder), 1);
        EXPECT_EQ(sink_.messages.size(), 1u);
    }
    // The failed writes must not have replaced the file standing in the folder's place.
    EXPECT_EQ(ScratchDir::read(scratch_ / "plain-file"), "x");
}

// An editor saves what it read: a lone CR or a quoted reference text in a
// criteria file must neither stop the save nor change on the way.
TEST_F(BasAncIniTest, EditorSavesWhatItReadWithLineBreaksAndQuotes)
{
    // The lone CR ends the first entry just as a CRLF would. Reading strips one outer pair of
    // quotes, so three quotes on each side leave two.
    const std::string cp932Text = cp932::fromUtf8("[参考文献]\r\n文献=\"\"\"OPC\"\"\"\r日付=\"H12年\"\r\n");
    std::string bytes = ScratchDir::read(file("SK_07.ini"));
    const std::string header = cp932::fromUtf8("[参考文献]");
    const auto at = bytes.find(header);
    ASSERT_NE(at, std::string::npos);
    // Everything from the section header to the end of the file is replaced. The search uses CP932
    // bytes because the file is read undecoded.
    bytes = bytes.substr(0, at) + cp932Text;
    scratch_.put(fs::path("DividoDova") / "SK_07.ini", bytes);

    // Saving repeatedly would show any quote or line break that is lost or added with each pass.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        typIniSK07 t;
        ASSERT_EQ(ReadSK07Ini(t, dir_, sink_), 0);
        EXPECT_EQ(t.strRef[0], "\"\"OPC\"\"");
        EXPECT_EQ(t.strRef[1], "H12年");
        EXPECT_EQ(WriteSK07Ini(t, dir_, &sink_), 0);
        EXPECT_TRUE(sink_.messages.empty());
        // Compares bytes, so the lone CR must not even be turned into CRLF.
        EXPECT_EQ(ScratchDir::read(file("SK_07.ini")), bytes);
    }
}

TEST_F(BasAncIniTest, AValueTheFileCannotHoldIsReportedWithItsEntry)
{
    const std::string before = ScratchDir::read(file("SK_07.ini"));
    typIniSK07 t;
    ASSERT_EQ(ReadSK07Ini(t, dir_, sink_), 0);
    // A CR inside a value would end the line early and leave 24年 as a line of its own, so the
    // writer has to refuse it.
    t.strRef[1] = "平成\r24年";
    EXPECT_EQ(WriteSK07Ini(t, dir_, &sink_), 1);
    // This text combines the general access reason with the padded label and the entry lines, so
    // neither helper of the fixture can build it.
    EXPECT_EQ(onlyMessage(), "設定ファイルアクセスで異常が発生しました。\r\rファイル名　：" +
                                 file("SK_07.ini").string() + "\rセクション名：参考文献\rエントリー名：日付");
    // The refusal must come before anything reaches the disk, including the entries that were
    // valid.
    EXPECT_EQ(ScratchDir::read(file("SK_07.ini")), before);
}

TEST(BasAncIniErrorCodes, SystemErrorsChooseTheAccessMessage)
{
    // Several system errors share one code: EACCES, EPERM and EISDIR all become 5, access denied.
    const std::vector<std::pair<int, int>> cases{{ENOENT, 2}, {ENOTDIR, 3}, {EMFILE, 4}, {EACCES, 5},   {EPERM, 5},
                                                 {EISDIR, 5}, {ENOMEM, 8},  {EROFS, 19}, {ENOSPC, 112}, {EIO, 31}};
    for (const auto& [e, code] : cases) {
        EXPECT_EQ(WindowsErrorForErrno(e), code) << e;
    }
    RecordingMessageSink sink;
    ShowIniAccessError(19, "/d/SK_3.ini", sink);
    // A code without a text of its own falls back to the general access message.
    ShowIniAccessError(1234, "/d/SK_3.ini", sink);
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[0].text, "書き込み禁止ファイルです。\r\rファイル名：/d/SK_3.ini");
    EXPECT_EQ(sink.messages[1].text, "設定ファイルアクセスで異常が発生しました。\r\rファイル名：/d/SK_3.ini");
}

TEST_F(BasAncIniTest, RsiTauTaIsCreatedWithItsDefaults)
{
    fs::remove(file("RSI_Tta.ini"));
    // Element 0 has no key in the file: τta1 belongs to element 1 and τta2 to element 2.
    std::array<float, 3> tta{};
    ReadRsiTtaIni(tta, dir_);
    EXPECT_EQ(tta[1], 0.5f);
    EXPECT_EQ(tta[2], 0.75f);
    // The defaults must also be in the new file, not just in the array.
    EXPECT_EQ(ReadIniText(file("RSI_Tta.ini"), "インジェクションパイプとグラウトの許容付着力", "τta1"), "0.5");
    EXPECT_EQ(ReadIniText(file("RSI_Tta.ini"), "インジェクションパイプとグラウトの許容付着力", "τta2"), "0.75");

    // An entry that is not a number leaves its place alone.
    set("RSI_Tta.ini", "インジェクションパイプとグラウトの許容付着力", "τta1", "?");
    set("RSI_Tta.ini", "インジェクションパイプとグラウトの許容付着力", "τta2", "0.8");
    // The 9.0 marks values from before the call: "?" leaves it in element 1, while 0.8 replaces it
    // in element 2.
    tta = {0.0f, 9.0f, 9.0f};
    ReadRsiTtaIni(tta, dir_);
    EXPECT_EQ(tta, (std::array<float, 3>{0.0f, 9.0f, 0.8f}));
}

TEST_F(BasAncIniTest, FileNamesMatchIgnoringCase)
{
    fs::rename(file("SK_3.ini"), file("sk_3.INI"));
    // Taken after the renaming, so the comparison shows that the load did not create a second file
    // under the usual spelling.
    const auto before = snapshot();
    ASSERT_TRUE(loadAll());
    EXPECT_EQ(snapshot(), before);
    // SK_3.ini is a required file, so this value can only come from the renamed one.
    EXPECT_EQ(tables_.pusrIniSK3.sngFs[1], 2.5f);
}

} // namespace
} // namespace tarvek::anchor

/*
 * Pins down the text handed to the cost estimate and the way the library makes the call. The first
 * tests build the file image in memory with HandOffFileBytes and compare it line by line, so a
 * moved or reformatted value shows up by its position. The fixture tests then run clsHanryoku in a
 * scratch folder against RecordingEstimate, which reads the file while the call is in progress,
 * because a successful hand-off deletes it afterwards. Failures are observed through a recording
 * message sink: a failed hand-off returns false and leaves one message, whereas the back-fill
 * editors let the error reach the caller.
 */
#include "reaction/engine/CostHandOff.h"

#include "common/MessageSink.h"
#include "common/VbError.h"
#include "reaction/engine/CDataUragome.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/tests/HanryokuStateAccess.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// The hand-off file to the cost estimate and the calls through GaisanLink.

namespace tarvek::reaction {
namespace cost_hand_off_test {

namespace fs = std::filesystem;
using test_support::ScratchDir;

// The lines of a file image, each without its CR LF; a last line without
// one shows as "<no CR LF>".
std::vector<std::string> linesOf(const std::string& bytes)
{
    // Only the pair CR LF ends a line; a lone CR or LF stays inside the text, so a wrong line end
    // changes the line count. An empty image gives an empty list.
    std::vector<std::string> lines;
    std::size_t at = 0;
    // The loop ends when the position reaches the end of the bytes, so a final CR LF adds no empty
    // last line. For "a\r\nb" the result is "a" and the marker; the unterminated "b" itself is not
    // kept.
    while (at < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos) {
            lines.push_back("<no CR LF>");
            break;
        }
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// The estimate's side: what it was handed and what the file held while it
// read it.
class RecordingEstimate : public GaisanLink {
public:
    // The content has to be read here and not after SendToCostEstimate, since by then the file is
    // gone. Both records are made before the fault is raised, so a failing call is still seen as a
    // call.
    void Soukatsu_Show_fromHan(const fs::path& handOffFile) override
    {
        paths.push_back(handOffFile);
        contents.push_back(ScratchDir::read(handOffFile));
        if (fault)
            fault();
    }
    void TankaUragome_Show_fromHan(std::int16_t index) override { unitPriceIndexes.push_back(index); }
    void SekouryouUragome_Show_fromHan(std::int16_t index) override { quantityIndexes.push_back(index); }
    void UragomeTanka_Show_fromHan() override { ++priceNotes; }

    // One entry per summary call, with paths and contents kept in step by index.
    std::vector<fs::path> paths;
    std::vector<std::string> contents;
    std::vector<std::int16_t> unitPriceIndexes;
    std::vector<std::int16_t> quantityIndexes;
    int priceNotes = 0;
    // A plain function pointer, so only a lambda without captures fits. Null means the estimate
    // accepts the hand-off without an error.
    void (*fault)() = nullptr;
};

// The 49 lines are 27 numbers, one flag, three back-fill values, five groups of three, and three
// closing values: 27 + 1 + 3 + 15 + 3. The reader depends on position alone, so even values nobody
// set must keep their lines.
TEST(HandOffFile, AFreshBackFillBlockAndNoOtherValuesGiveTheseLines)
{
    const CDataUragome fresh;
    const std::vector<std::string> lines = linesOf(HandOffFileBytes(HanGaisanValues{}, fresh, 0.0));
    // Fatal on a wrong count, because the fixed indexes below would otherwise read past the end of
    // the vector.
    ASSERT_EQ(lines.size(), 49u);
    for (int i = 0; i < 27; ++i)
        EXPECT_EQ(lines[static_cast<std::size_t>(i)], "0") << "line " << i + 1;
    EXPECT_EQ(lines[27], "#FALSE#");
    const std::vector<std::string> backFill = {"#FALSE#", "100", "-32768"};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(lines[28 + i], backFill[i]) << "line " << 29 + i;
    // Each group holds size, price and days side by side. The last group, k = 4, starts at 31 + 12
    // = 43 and ends at 45, which puts the closing values at 46 to 48.
    for (std::size_t k = 0; k < 5; ++k) {
        // Unset sizes and prices are written as the smallest 32-bit integer, not as 0 or an empty
        // line. The unset mortar value above is likewise the smallest 16-bit integer.
        EXPECT_EQ(lines[31 + 3 * k], "-2147483648") << "size " << k + 1;
        EXPECT_EQ(lines[32 + 3 * k], "-2147483648") << "price " << k + 1;
        EXPECT_EQ(lines[33 + 3 * k], "-1E+38") << "days " << k + 1;
    }
    EXPECT_EQ(lines[46], "0");
    EXPECT_EQ(lines[47], "-1");
    EXPECT_EQ(lines[48], "0");
}

// Most of the first 27 values are chosen near their own line number, so two swapped fields give a
// readable difference. The expected list also fixes the number format: 9.0f is written as "9", and
// 0.02f as "0.02" without the digits a widening to double would bring in.
TEST(HandOffFile, EveryValueHasItsLine)
{
    HanGaisanValues v;
    v.Body = GaisanBodyValues{1,     2,     3,     -4,   5.5f, 6,     7.25f, 8.5f,  9.0f,
                              10.0f, 11.0f, 12.0f, 1.3f, 1.4f, 15.0f, 16.0f, 17.0f, 184.5f};
    v.Grasp = GaisanGraspValues{19, 0.02f};
    v.Product = GaisanProductValues{21, 22.5f, 23.5f, 24.5f, 25.5f, 26, 27.5f, -1};
    CDataUragome uragome;
    // Flags use the Visual Basic convention, where -1 is true, and come out as "#TRUE#", not as a
    // number.
    uragome.IsUragome = -1;
    uragome.Ritu = 50;
    uragome.SetMortarH = 10;
    // The three lists count from 1. Entry k gets 100k, 1000k and 1.5k, so for k = 3 the group
    // reads 300, 3000, 4.5; a file written list after list instead of group after group would
    // fail.
    for (int k = 1; k <= 5; ++k) {
        uragome.SetSizeList()->setItem(k, 100 * k);
        uragome.SetPriceList()->setItem(k, 1000 * k);
        uragome.SetDayList()->setItem(k, 1.5f * static_cast<float>(k));
    }
    uragome.TankaType = 1;
    uragome.RegMortarHIndex = 2;
    const std::vector<std::string> lines = linesOf(HandOffFileBytes(v, uragome, 0.35));
    const std::vector<std::string> expected = {
        "1",    "2",      "3",      "-4", "5.5",   "6",    "7.25", "8.5", "9",    "10",   "11",   "12",   "1.3",
        "1.4",  "15",     "16",     "17", "184.5", "19",   "0.02", "21",  "22.5", "23.5", "24.5", "25.5", "26",
        "27.5", "#TRUE#", "#TRUE#", "50", "10",    "100",  "1000", "1.5", "200",  "2000", "3",    "300",  "3000",
        "4.5",  "400",    "4000",   "6",  "500",   "5000", "7.5",  "1",   "2",    "0.35"};
    EXPECT_EQ(lines, expected);
}

TEST(HandOffFile, ABackFillListShorterThanTheSizesIsAnError)
{
    // With the fifth price removed, the last group has a size but no price. The builder has to
    // throw, since a skipped line would shift every line after it.
    CDataUragome uragome;
    uragome.SetPriceList()->Remove(5);
    EXPECT_THROW(HandOffFileBytes(HanGaisanValues{}, uragome, 0.0), VbError);
}

class HandOffTest : public ::testing::Test {
protected:
    // The members, estimate included, are already built when this body runs. Program folder and
    // temporary folder are kept apart so that the tests can tell which of the two the file was
    // written to.
    HandOffTest()
    {
        program = scratch / "program";
        temporary = scratch / "private-tmp";
        fs::create_directories(program / "HanData");
        fs::create_directories(temporary);
        lib.MainEXEPath(program);
        lib.DataPath(program / "HanData");
        lib.TemporaryPath(temporary);
        lib.clsGaisan(estimate);
        // The later tests cut the link by resetting this pointer alone, so it is the one the
        // library's calls depend on.
        MutableState(lib).GaisanObject = estimate;
        // A hand-off needs back-fill data even when the body uses none, because its lines are part
        // of each file.
        MutableState(lib).CurUragome = std::make_shared<CDataUragome>();
    }

    // Three values are set, each with a known place: bytSI on the first line, the kind on the
    // second and sglTd on the eighteenth. The product and GRASP groups stay at their defaults.
    static HanGaisanValues body(std::int16_t kind)
    {
        HanGaisanValues b;
        b.Body.bytSI = 1;
        b.Body.intNo = kind;
        b.Body.sglTd = 250.0f;
        return b;
    }

    // Declaration order matters here. The scratch folder comes first and so is removed last, and
    // sink has to exist before lib, which is constructed with it.
    ScratchDir scratch;
    fs::path program;
    fs::path temporary;
    RecordingMessageSink sink;
    clsHanryoku lib{sink};
    std::shared_ptr<RecordingEstimate> estimate = std::make_shared<RecordingEstimate>();
};

TEST_F(HandOffTest, TheFileIsWrittenInThePrivateFolderHandedOverAndDeleted)
{
    EXPECT_TRUE(lib.SendToCostEstimate(body(3)));
    ASSERT_EQ(estimate->paths.size(), 1u);
    EXPECT_EQ(estimate->paths[0], temporary / "~HanRes.tmp");
    // These lines come from the copy taken during the call; the checks below show that the file no
    // longer exists on disk.
    const std::vector<std::string> lines = linesOf(estimate->contents[0]);
    ASSERT_EQ(lines.size(), 49u);
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[1], "3");
    EXPECT_EQ(lines[17], "250");
    EXPECT_FALSE(fs::exists(temporary / "~HanRes.tmp"));
    EXPECT_FALSE(fs::exists(program / "~HanRes.tmp"));
    EXPECT_TRUE(sink.messages.empty());
}

// Each hand-off sends the block its window built: a crib frame after a
// precast product and a GRASP body sends no product or GRASP values of them.
TEST_F(HandOffTest, EachHandOffCarriesOnlyItsOwnBlock)
{
    // The order of the three calls is the point: product, then GRASP, then a plain body. Values
    // kept in the library between calls would surface in the third file at indexes 18, 19, 24, 25
    // or 27.
    HanGaisanValues product = body(20);
    product.Product.intJointRodo = 2;
    product.Product.sngPlateW = 0.45f;
    product.Product.IsAPLSheetRodo = -1;
    ASSERT_TRUE(lib.SendToCostEstimate(product));
    HanGaisanValues grasp = body(6);
    grasp.Grasp = GaisanGraspValues{8, 0.025f};
    ASSERT_TRUE(lib.SendToCostEstimate(grasp));
    ASSERT_TRUE(lib.SendToCostEstimate(body(1)));
    ASSERT_EQ(estimate->contents.size(), 3u);
    const std::vector<std::string> first = linesOf(estimate->contents[0]);
    EXPECT_EQ(first[24], "0.45");
    EXPECT_EQ(first[25], "2");
    EXPECT_EQ(first[27], "#TRUE#");
    EXPECT_EQ(linesOf(estimate->contents[1])[18], "8");
    const std::vector<std::string> crib = linesOf(estimate->contents[2]);
    EXPECT_EQ(crib[1], "1");
    EXPECT_EQ(crib[18], "0");
    EXPECT_EQ(crib[19], "0");
    EXPECT_EQ(crib[24], "0");
    EXPECT_EQ(crib[25], "0");
    EXPECT_EQ(crib[27], "#FALSE#");
}

TEST_F(HandOffTest, TheCasesGraspFactorIsTheLastLine)
{
    // The factor is no member of the block passed in; the library takes it from its current
    // Han2Inf at the time of the call and writes it at index 48, after the back-fill lines.
    typHan2Inf h2;
    h2.Grasp_c = 0.4;
    MutableState(lib).Han2Inf = h2;
    ASSERT_TRUE(lib.SendToCostEstimate(body(5)));
    EXPECT_EQ(linesOf(estimate->contents[0])[48], "0.4");
}

// Mend: a failed hand-off used to close every window of the library, the
// result window that asked included. Now the message is shown and the call
// returns to that window.
TEST_F(HandOffTest, WithoutAnEstimateTheMessageIsShownAndTheFileStaysForTheNextHandOff)
{
    // The file is written before the estimate is called, so with no object the write succeeds and
    // only the call fails. That is why this failure leaves a file behind.
    MutableState(lib).GaisanObject.reset();
    EXPECT_FALSE(lib.SendToCostEstimate(body(1)));
    ASSERT_EQ(sink.messages.size(), 1u);
    const Message& m = sink.messages[0];
    // The check covers just the start of the text, with the CR included so that the number is
    // matched as a whole. 91 is Visual Basic's number for an object variable that is not set.
    EXPECT_EQ(m.text.rfind("概算工事費設定ファイル書き込みエラー　エラー番号：91\r", 0), 0u) << m.text;
    EXPECT_EQ(m.icon, MessageIcon::None);
    EXPECT_EQ(m.buttons, MessageButtons::Ok);
    EXPECT_EQ(m.caption, "");
    EXPECT_TRUE(fs::exists(temporary / "~HanRes.tmp"));
}

TEST_F(HandOffTest, AFolderThatCannotBeWrittenGivesTheMessageBeforeTheEstimateIsAsked)
{
    // This folder is never created, so writing fails first and the estimate must see no call. The
    // prefix stops before the number, which leaves the error code open.
    lib.TemporaryPath(scratch / "no such folder");
    EXPECT_FALSE(lib.SendToCostEstimate(body(1)));
    EXPECT_TRUE(estimate->paths.empty());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text.rfind("概算工事費設定ファイル書き込みエラー　エラー番号：", 0), 0u);
}

TEST_F(HandOffTest, WithoutATemporaryFolderNothingIsWrittenAnywhere)
{
    // An empty path must not fall back to the program folder. The error is 76, "path not found" in
    // Visual Basic, and it is raised before the estimate is reached.
    lib.TemporaryPath({});
    EXPECT_FALSE(lib.SendToCostEstimate(body(1)));
    EXPECT_TRUE(estimate->paths.empty());
    EXPECT_FALSE(fs::exists(program / "~HanRes.tmp"));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text.rfind("概算工事費設定ファイル書き込みエラー　エラー番号：76\r", 0), 0u);
}

TEST_F(HandOffTest, AnErrorOfTheEstimateShowsItsNumberAndDescription)
{
    // A VbError keeps its own number, here 5, and its description follows after a CR.
    estimate->fault = [] { throw VbError(VbError::kInvalidArgument, "見積りできません"); };
    EXPECT_FALSE(lib.SendToCostEstimate(body(1)));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "概算工事費設定ファイル書き込みエラー　エラー番号：5\r見積りできません");

    // Other standard exceptions carry no number, so they are reported as 440, the Visual Basic
    // automation error, with what() as the description. The sink still holds the first message,
    // hence the count of 2.
    estimate->fault = [] { throw std::runtime_error("automation"); };
    EXPECT_FALSE(lib.SendToCostEstimate(body(1)));
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[1].text, "概算工事費設定ファイル書き込みエラー　エラー番号：440\rautomation");
}

TEST_F(HandOffTest, WithoutBackFillDataTheHandOffFails)
{
    // Building the file fails for lack of a block to read, so the estimate is not called although
    // it is available.
    MutableState(lib).CurUragome.reset();
    EXPECT_FALSE(lib.SendToCostEstimate(body(1)));
    EXPECT_TRUE(estimate->paths.empty());
    ASSERT_EQ(sink.messages.size(), 1u);
}

// The editors pass their index through unchanged and write no file. Unlike SendToCostEstimate they
// do not turn an error into a message: it leaves as a VbError, and the sink stays empty.
TEST_F(HandOffTest, TheBackFillEditorsGoThroughTheSameEstimate)
{
    lib.ShowUragomeUnitPrices(2);
    lib.ShowUragomeQuantities(3);
    lib.ShowUragomeTanka();
    EXPECT_EQ(estimate->unitPriceIndexes, std::vector<std::int16_t>{2});
    EXPECT_EQ(estimate->quantityIndexes, std::vector<std::int16_t>{3});
    EXPECT_EQ(estimate->priceNotes, 1);
    MutableState(lib).GaisanObject.reset();
    // EXPECT_THROW would not show the error number, so the first editor is checked by hand. FAIL
    // returns from the test if nothing was thrown.
    try {
        lib.ShowUragomeUnitPrices(2);
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kObjectNotSet);
    }
    EXPECT_THROW(lib.ShowUragomeQuantities(2), VbError);
    EXPECT_THROW(lib.ShowUragomeTanka(), VbError);
    EXPECT_TRUE(sink.messages.empty());
}

} // namespace cost_hand_off_test
} // namespace tarvek::reaction

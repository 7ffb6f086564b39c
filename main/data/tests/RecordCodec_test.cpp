#include "main/data/RecordCodec.h"

#include "anchorcalc/engine/AncRecords.h"
#include "common/VbError.h"
#include "estimate/engine/CondRecords.h"
#include "main/data/DesignCase.h"
#include "main/data/LayoutConditions.h"
#include "main/data/SectionData.h"
#include "reaction/engine/HanDefaults.h"
#include "reaction/engine/HanRecords.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

namespace tarvek::casedata {
namespace {

std::string variantBytes(const reaction::HanVariant& v)
{
    BinaryFile out = BinaryFile::forWrite();
    WriteVariant(out, v);
    return out.bytes();
}

reaction::HanVariant variantFrom(const std::string& bytes)
{
    BinaryFile in = BinaryFile::fromBytes(bytes);
    reaction::HanVariant v = ReadVariant(in);
    EXPECT_TRUE(in.atEnd());
    return v;
}

TEST(RecordCodec, AVariantIsItsTypeCodeAndItsValue)
{
    EXPECT_EQ(variantBytes(std::monostate{}), std::string("\x00\x00", 2));
    EXPECT_EQ(variantBytes(std::int16_t{-2}), std::string("\x02\x00\xFE\xFF", 4));
    EXPECT_EQ(variantBytes(std::int32_t{70000}), std::string("\x03\x00\x70\x11\x01\x00", 6));
    EXPECT_EQ(variantBytes(1.0f), std::string("\x04\x00\x00\x00\x80\x3F", 6));
    EXPECT_EQ(variantBytes(2.0), std::string("\x05\x00\x00\x00\x00\x00\x00\x00\x00\x40", 10));
    EXPECT_EQ(variantBytes(std::string("D13")), std::string("\x08\x00\x03\x00"
                                                            "D13",
                                                            7));
}

// Every stored Variant type is read as itself and written back as it was
// read: a Boolean stays a Boolean (code 11), not an Integer (code 2).
TEST(RecordCodec, EveryStoredVariantTypeIsKeptThroughReadAndWrite)
{
    const struct {
        const char* name;
        std::string bytes;
        reaction::HanVariant value;
    } cases[] = {
        {"Empty", std::string("\x00\x00", 2), std::monostate{}},
        {"Null", std::string("\x01\x00", 2), VbNull{}},
        {"Integer", std::string("\x02\x00\xFF\xFF", 4), std::int16_t{-1}},
        {"Boolean", std::string("\x0B\x00\xFF\xFF", 4), VbBoolean{-1}},
        {"Byte", std::string("\x11\x00\xC8", 3), std::uint8_t{200}},
        // Currency 1.5 is stored as 15000.
        {"Currency", std::string("\x06\x00\x98\x3A\x00\x00\x00\x00\x00\x00", 10), VbCurrency{15000}},
        // Date 2.0: 1 January 1900.
        {"Date", std::string("\x07\x00\x00\x00\x00\x00\x00\x00\x00\x40", 10), VbDate{2.0}},
        {"Double", std::string("\x05\x00\x00\x00\x00\x00\x00\x00\x00\x40", 10), 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const reaction::HanVariant read = variantFrom(c.bytes);
        EXPECT_EQ(read.index(), c.value.index());
        EXPECT_EQ(read, c.value);
        EXPECT_EQ(variantBytes(read), c.bytes);
    }
}

TEST(RecordCodec, AnUnknownVariantCodeIsAnInvalidFile)
{
    for (const std::string& bytes :
         {std::string("\x09\x00", 2), std::string("\xFF\xFF", 2), std::string("\x0C\x00", 2)}) {
        BinaryFile in = BinaryFile::fromBytes(bytes);
        try {
            ReadVariant(in);
            ADD_FAILURE() << "read an unknown code";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), VbError::kInvalidFileFormat);
        }
    }
}

// The fixed part of each stored record: its fields without gaps, each text as
// its two count bytes, each Variant as its two code bytes.
TEST(RecordCodec, StoredRecordsTakeTheirFieldsWithoutGaps)
{
    EXPECT_EQ(StoredRecordBytes<layout::typAutoCondAN>(), 134u);
    EXPECT_EQ(StoredRecordBytes<layout::typAutoCondAH>(), 84u);
    EXPECT_EQ(StoredRecordBytes<layout::typAutoCondAJ>(), 96u);
    EXPECT_EQ(StoredRecordBytes<layout::typAutoCondAR>(), 102u);
    EXPECT_EQ(StoredRecordBytes<layout::typAutoCondAG>(), 54u);
    EXPECT_EQ(StoredRecordBytes<reaction::typHan2Inf>(), 48u);
    EXPECT_EQ(StoredRecordBytes<section::typDrawRange>(), 68u);
    // with its start name "のり枠" (6 bytes)
    EXPECT_EQ(StoredRecordBytes<layout::typSlopeProtectionCost>(), 8u + 2 + 6);
    EXPECT_EQ(StoredRecordBytes<estimate::typCOND_CHOICE>(), 103u); // 97 + 3 texts
    EXPECT_EQ(StoredRecordBytes<anchor::typANCINF>(), 2754u);       // 2616 + 69 texts
    EXPECT_EQ(StoredRecordBytes<reaction::typHanInf>(), 1026u);     // 974 + 10 texts + 16 Variants
    EXPECT_EQ(StoredRecordBytes<typSaveInfo>(), 10u);
}

TEST(RecordCodec, ATwoDimensionalArrayIsStoredFirstIndexFastest)
{
    reaction::typHanInf rec;
    rec.HaitiLenKeijyou(1, 1) = 11.0f;
    rec.HaitiLenKeijyou(2, 1) = 21.0f;
    rec.HaitiLenKeijyou(1, 2) = 12.0f;
    rec.HaitiLenKeijyou(2, 2) = 22.0f;
    std::vector<float> order;
    forEachField(rec, [&](const char* name, const auto& v) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>)
            if (std::string(name) == "HaitiLenKeijyou")
                order.push_back(v);
    });
    EXPECT_EQ(order, (std::vector<float>{11.0f, 21.0f, 12.0f, 22.0f}));
}

TEST(RecordCodec, RecordsReadBackEqualAndAFailedReadKeepsTheRecord)
{
    reaction::typHanInf rec;
    reaction::typHan2Inf rec2;
    reaction::MakeDefaultRecords(rec, rec2);
    rec.Han_Title = "のり枠工";
    rec.G_Select[1] = std::int16_t{3};
    rec.G_Select[2] = std::string("D16");
    rec.G_Select[16] = 0.25;
    BinaryFile out = BinaryFile::forWrite();
    WriteRecord(out, rec);

    reaction::typHanInf back;
    BinaryFile in = BinaryFile::fromBytes(out.bytes());
    ReadRecord(in, back);
    EXPECT_EQ(back, rec);

    reaction::typHanInf kept;
    kept.Han_Title = "元";
    BinaryFile cut = BinaryFile::fromBytes(out.bytes().substr(0, out.size() - 1));
    EXPECT_THROW(ReadRecord(cut, kept), VbError);
    EXPECT_EQ(kept.Han_Title, "元");
}

} // namespace
} // namespace tarvek::casedata

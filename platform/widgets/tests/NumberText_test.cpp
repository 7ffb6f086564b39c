#include "platform/widgets/NumberText.h"

#include <gtest/gtest.h>

namespace tarvek::widgets {
namespace {

TEST(NumberText, ReadsPlainDecimalNumbersOnly)
{
    struct Case {
        QString text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"12.5", 12.5}, {" -3 ", -3.0}, {"+.5", 0.5},  {"1.", 1.0},  {"１２．５", 12.5},
        {"－２", -2.0}, {"", {}},       {"-", {}},     {".", {}},    {"1e3", {}},
        {"1,000", {}},  {"inf", {}},    {"1.2.3", {}}, {"0x10", {}}, {"٣", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(NumberText::parse(c.text), c.value);
    }
}

TEST(NumberText, PictureDigitsAndRangeDigits)
{
    EXPECT_EQ(NumberText::pictureDigits(QStringLiteral("###0.00")).whole, 4);
    EXPECT_EQ(NumberText::pictureDigits(QStringLiteral("###0.00")).decimals, 2);
    EXPECT_EQ(NumberText::pictureDigits(QStringLiteral("##0;;")).decimals, 0);
    EXPECT_EQ(NumberText::wholeDigits(0.01, 9.999), 1);
    EXPECT_EQ(NumberText::wholeDigits(-1000, 10), 4);
    EXPECT_EQ(NumberText::wholeDigits(0, 9999.9), 4);
}

} // namespace
} // namespace tarvek::widgets

#include "platform/catalogdb/Identifier.h"

#include <gtest/gtest.h>

#include "platform/catalogdb/DbError.h"

namespace tarvek::catalogdb {
namespace {

TEST(CatalogIdentifier, AcceptsTheCatalogueNames)
{
    for (const char* name :
         {"TENDON", "TD_SSL_Shiatutai", "MT_TYPNAME54", "_x", "1abc", "辺長呼び名", "厚さ1", "IndexRC辺長"}) {
        EXPECT_TRUE(isValidIdentifier(name)) << name;
        EXPECT_EQ(quoteIdentifier(name), std::string("\"") + name + "\"");
    }
    EXPECT_TRUE(isValidIdentifier(std::string(64, 'a')));
}

TEST(CatalogIdentifier, RefusesAnythingThatCouldLeaveTheQuotes)
{
    const std::string refused[] = {
        "",
        "a b",
        "x\"y",
        "t\"; DROP TABLE t; --",
        "[TD_CODE]",
        "a.b",
        "a-b",
        "a'b",
        std::string("a\0b", 3),
        "tab\there",
        "全角　空白",  // ideographic space
        "bad\x80utf8", // stray continuation byte
        "\xC0\xAF",    // overlong encoding of '/'
        "cut\xE3\x81", // sequence cut short
        std::string(65, 'a'),
    };
    for (const auto& name : refused) {
        EXPECT_FALSE(isValidIdentifier(name)) << name;
        try {
            quoteIdentifier(name);
            ADD_FAILURE() << "accepted: " << name;
        } catch (const DbError& e) {
            EXPECT_EQ(e.number(), DbError::kInvalidName);
        }
    }
}

} // namespace
} // namespace tarvek::catalogdb

/*
 * Pins down which names may be placed in SQL text. A single name goes through isValidIdentifier
 * and quoteIdentifier, a table name with an optional schema through parseTableName and
 * quoteTableName. The checking functions answer without throwing, while the quoting ones throw a
 * DbError for the same names, so the tests run both on each refused name.
 */
#include "platform/catalogdb/Identifier.h"

#include <gtest/gtest.h>

#include "platform/catalogdb/DbError.h"

namespace tarvek::catalogdb {
namespace {

TEST(CatalogIdentifier, AcceptsTheCatalogueNames)
{
    // A leading digit and Japanese letters are allowed, since the name always stands between
    // quotes.
    for (const char* name :
         {"TENDON", "TD_SSL_Shiatutai", "MT_TYPNAME54", "_x", "1abc", "辺長呼び名", "厚さ1", "IndexRC辺長"}) {
        EXPECT_TRUE(isValidIdentifier(name)) << name;
        EXPECT_EQ(quoteIdentifier(name), std::string("\"") + name + "\"");
    }
    // 64 letters are the longest that pass; the list below refuses 65.
    EXPECT_TRUE(isValidIdentifier(std::string(64, 'a')));
}

TEST(CatalogIdentifier, RefusesAnythingThatCouldLeaveTheQuotes)
{
    // The entry with an embedded zero byte gives its length, because the string would otherwise
    // end after "a".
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

// A table of an attached file is named "schema.TABLE": one dot between two
// valid names, each quoted on its own so that no dot can join a third part.
TEST(Identifier, TableNamesMayNameTheFileTheyAreIn)
{
    struct Case {
        std::string name;
        const char* quoted; // nullptr: refused
    };
    const Case cases[] = {
        {"TENDON", "\"TENDON\""},
        {"tendon.TENDON", "\"tendon\".\"TENDON\""},
        {"main.辺長", "\"main\".\"辺長\""},
        {"a.b.c", nullptr},
        {".TENDON", nullptr},
        {"tendon.", nullptr},
        {"ten don.TENDON", nullptr},
        {"x\".\"y", nullptr},
        {"tendon.TENDON; --", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseTableName(c.name).has_value(), c.quoted != nullptr);
        if (c.quoted) {
            EXPECT_EQ(quoteTableName(c.name), c.quoted);
        } else {
            EXPECT_THROW(quoteTableName(c.name), DbError);
        }
    }
    EXPECT_EQ(parseTableName("tendon.TENDON")->schema, "tendon");
    EXPECT_EQ(parseTableName("tendon.TENDON")->table, "TENDON");
    // A name without a dot leaves the schema empty instead of filling in "main".
    EXPECT_TRUE(parseTableName("TENDON")->schema.empty());
}

} // namespace
} // namespace tarvek::catalogdb

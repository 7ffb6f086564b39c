#include "platform/widgets/TextBox.h"

#include "platform/widgets/CommonControl.h"

#include "WidgetTestSupport.h"

#include <QTest>

namespace tarvek::widgets {
namespace {

using testing::typeText;

TEST(TextBox, LimitCountsCp932Bytes)
{
    struct Case {
        const char* what;
        int limit;
        QString written;
        QString kept;
    };
    const Case cases[] = {
        {"half-width kana are one byte each", 4, "ｱﾝｶｰ", "ｱﾝｶｰ"},
        {"full-width kana two", 8, "アンカー", "アンカー"},
        {"cut at the limit", 7, "アンカー", "アンカ"},
        {"a cut never splits a character", 3, "アンカー", "ア"},
        {"no limit", -1, "アンカー体長", "アンカー体長"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextBox box;
        box.setMaxBytes(c.limit);
        box.setText(c.written);
        EXPECT_EQ(box.text(), c.kept);

        TextBox typed;
        typed.setMaxBytes(c.limit);
        typeText(&typed, c.written);
        EXPECT_EQ(typed.text(), c.kept);
    }
}

TEST(TextBox, ALowerLimitCutsTheTextItHolds)
{
    TextBox box;
    box.setText(QStringLiteral("アンカー"));
    box.setMaxBytes(4);
    EXPECT_EQ(box.text(), QStringLiteral("アン"));
}

TEST(TextBox, DeleteKeyHelperEmptiesIt)
{
    TextBox box;
    box.setText(QStringLiteral("KTB"));
    CommonEvent::ClearOnDeleteKey(box, Qt::Key_A);
    EXPECT_EQ(box.text(), QStringLiteral("KTB"));
    CommonEvent::ClearOnDeleteKey(box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), QString());
}

} // namespace
} // namespace tarvek::widgets

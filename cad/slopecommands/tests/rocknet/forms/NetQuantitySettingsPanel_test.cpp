// The six quantity settings piece: fields found by their captions, values
// in and out, the fold-back field following its check box, ranges refused.

#include "cad/slopecommands/forms/rocknet/NetQuantitySettingsPanel.h"

#include "cad/slopecommands/forms/common/CT_Edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace tarvek::cad::slope {
namespace {

// Goes from the caption's label to its buddy, so a field is found only if label and entry are
// really linked. Gives null when no label has that text, or when the buddy is missing or is not a
// line edit; the first matching label decides.
QLineEdit* netQtyPanelField(const QWidget& panel, const char* caption)
{
    for (QLabel* label : panel.findChildren<QLabel*>())
        if (label->text() == QString::fromUtf8(caption))
            return qobject_cast<QLineEdit*>(label->buddy());
    return nullptr;
}

// Replaces the whole content in one step through the clipboard, unlike typing, which hands over
// one character at a time. Whatever the clipboard held before is lost.
void netQtyPanelPaste(QLineEdit* edit, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

TEST(NetQuantitySettingsPanelTest, FieldsByCaptionShowAndGiveTheSettings)
{
    NetQuantitySettingsPanel panel;
    for (const char* caption : {"1本あたり片側", "重ねしろ", "上部折り返し長", "主・吊", "補助"})
        EXPECT_NE(netQtyPanelField(panel, caption), nullptr) << caption;
    QStringList groups;
    for (QGroupBox* g : panel.findChildren<QGroupBox*>())
        groups << g->title();
    EXPECT_EQ(groups, (QStringList{QStringLiteral("ロープ端部折り返し長"), QStringLiteral("金網"),
                                   QStringLiteral("グリップ　１箇所当り個数")}));
    EXPECT_EQ(panel.foldOnBox()->text(), QStringLiteral("折り返し長を考慮する"));
    EXPECT_EQ(panel.settings(), NetQuantitySettings{});

    // Six different values, so two fields swapped on the way in or out would be noticed. The first
    // is the overlap and the fifth the grips of the main ropes, as the checks below show.
    const NetQuantitySettings s{0.5, 0.4, 1.5, 1, 3, 2};
    panel.setSettings(s);
    EXPECT_EQ(panel.settings(), s);
    // Lengths are shown with two decimals, piece counts as whole numbers.
    EXPECT_EQ(netQtyPanelField(panel, "重ねしろ")->text(), QStringLiteral("0.50"));
    EXPECT_EQ(netQtyPanelField(panel, "主・吊")->text(), QStringLiteral("3"));
}

TEST(NetQuantitySettingsPanelTest, FoldBackFieldFollowsTheCheckBox)
{
    NetQuantitySettingsPanel panel;
    int clicks = 0;
    QObject::connect(&panel, &NetQuantitySettingsPanel::foldOnClicked, [&] { ++clicks; });
    EXPECT_FALSE(panel.ropeFoldEdit()->isEnabled());
    panel.foldOnBox()->click();
    EXPECT_TRUE(panel.ropeFoldEdit()->isEnabled());
    EXPECT_EQ(panel.settings().foldOn, 1);
    panel.foldOnBox()->click();
    EXPECT_FALSE(panel.ropeFoldEdit()->isEnabled());
    // One signal for each click, whether it switches the box on or off.
    EXPECT_EQ(clicks, 2);
    NetQuantitySettings on;
    on.foldOn = 1;
    // The field also has to follow when the value arrives through setSettings, without a click on
    // the box.
    panel.setSettings(on);
    EXPECT_TRUE(panel.ropeFoldEdit()->isEnabled());
}

TEST(NetQuantitySettingsPanelTest, EntriesOutsideTheirRangeAreRefused)
{
    struct Case {
        const char* caption;
        const char* typed;
        const char* message;
    };
    // The values lie on both sides of the allowed ranges: 12 and 10.5 above a limit of 10, the
    // second only just, and 0 below a minimum of 1.
    const Case cases[] = {
        {"重ねしろ", "12", "重ねしろには 0 から 10 までの数値を入力してください。"},
        {"上部折り返し長", "10.5", "上部折り返し長には 0 から 10 までの数値を入力してください。"},
        {"主・吊", "0", "主・吊には 1 から 99 までの数値を入力してください。"},
        {"補助", "0", "補助には 1 から 99 までの数値を入力してください。"},
    };
    for (const Case& c : cases) {
        // A fresh panel and recorder for each case, so that exactly one message can be demanded
        // and a refused entry does not carry over into the next case.
        NetQuantitySettingsPanel panel;
        RecordingMessageSink sink;
        panel.setMessageSink(&sink);
        panel.show();
        netQtyPanelPaste(netQtyPanelField(panel, c.caption), QString::fromUtf8(c.typed));
        EXPECT_FALSE(panel.commitEntries()) << c.caption;
        ASSERT_EQ(sink.messages.size(), 1u) << c.caption;
        EXPECT_EQ(sink.messages[0].text, c.message);
    }
    NetQuantitySettingsPanel panel;
    RecordingMessageSink sink;
    panel.setMessageSink(&sink);
    panel.show();
    // The upper limit itself is allowed: 10 is taken without a message, where 10.5 was refused
    // above.
    netQtyPanelPaste(netQtyPanelField(panel, "重ねしろ"), QStringLiteral("10"));
    EXPECT_TRUE(panel.commitEntries());
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(panel.settings().overlap, 10.0);
}

} // namespace
} // namespace tarvek::cad::slope

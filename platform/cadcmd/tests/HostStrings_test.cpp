#include "platform/cadcmd/HostStrings.h"

#include "platform/cadcore/CadError.h"

#include <gtest/gtest.h>

namespace tarvek::cad {
namespace {

TEST(HostStrings, OnlyTheGuideNumbersHoldTexts)
{
    struct Case {
        int id;
        bool guide;
    };
    for (const Case c : {Case{32999, false}, Case{33000, true}, Case{33155, true}, Case{33156, false},
                         Case{61446, false}, Case{61447, true}, Case{61461, true}, Case{61462, false}}) {
        HostStrings s;
        EXPECT_EQ(HostStrings::IsGuideNumber(c.id), c.guide) << c.id;
        if (c.guide) {
            s.Set(c.id, "点を指示して下さい");
            EXPECT_EQ(s.Get(c.id), "点を指示して下さい") << c.id;
        } else {
            EXPECT_THROW(s.Set(c.id, "x"), CadError) << c.id;
        }
    }
    EXPECT_EQ(HostStrings().Get(33001), "") << "a number without a text reads empty";
}

TEST(AppProfile, IntsAndStringsWithTheirDefaults)
{
    AppProfile p;
    EXPECT_EQ(p.GetProfileInt("CCom143", "Param", 7), 7);
    p.WriteProfileInt("CCom143", "Param", -3);
    EXPECT_EQ(p.GetProfileInt("CCom143", "Param", 7), -3);
    EXPECT_EQ(p.GetProfileString("Net", "Profile", "なし"), "なし");
    p.WriteProfileString("Net", "Profile", "1,2,3");
    EXPECT_EQ(p.GetProfileString("Net", "Profile", "なし"), "1,2,3");
    // a text that is no whole number reads as the default
    p.WriteProfileString("CCom143", "Param", "12a");
    EXPECT_EQ(p.GetProfileInt("CCom143", "Param", 7), 7);
    EXPECT_EQ(p.Values().size(), 2u);
}

} // namespace
} // namespace tarvek::cad

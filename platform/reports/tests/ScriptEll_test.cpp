#include "platform/reports/engine/ScriptEll.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvek::reports {
namespace {

using test_support::ScratchDir;

class ScriptEllTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.put("Ell.jfm", R"(<pageform version="1"><page>
  <field name="Big" box="1000 0 2000 400"/>
  <field name="Small" box="3000 0 4000 300"/>
</page></pageform>)");
        control.FormPath(dir.path().string());
        control.OutDevice(5);
        control.ImageFileName("ELL.RDF");
        control.Start();
        control.FormName("Ell.jfm");
    }

    std::vector<TextItem> Run(const EllFontFlags& fonts, std::string_view field)
    {
        SetEllField(control, field, fonts);
        EXPECT_EQ(control.FontName(), "ＭＳ 明朝");
        control.DrawForm();
        control.End();
        std::vector<TextItem> texts;
        for (const SheetItem& item : control.Document().Page(1).items)
            if (const auto* text = std::get_if<TextItem>(&item))
                if (!text->text.empty())
                    texts.push_back(*text);
        return texts;
    }

    ScratchDir dir;
    ReportImageStore store;
    ReportControl control{store};
};

// The control draws MT Extra from its own table and has no Times face: the
// flags come from the table, whatever is installed on the machine.
TEST_F(ScriptEllTest, TheFlagsAreTheControlsOwnFaces)
{
    const EllFontFlags fonts = EllFontFlags::Available();
    EXPECT_TRUE(fonts.mtExtra);
    EXPECT_FALSE(fonts.times);
    const auto texts = Run(fonts, "Big");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "ℓ");        // the letter MT Extra draws
    EXPECT_EQ(texts[0].sizeTenthPt, 120); // the field is more than 300 high
    EXPECT_EQ(texts[0].align, HAlign::Center);
    EXPECT_EQ(texts[0].box, (Box{1000, 0, 2000, 400}));
}

TEST_F(ScriptEllTest, ALowFieldTakesTheSmallSize)
{
    const auto texts = Run(EllFontFlags::Available(), "Small");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].sizeTenthPt, 80);
}

TEST_F(ScriptEllTest, WithoutEitherFaceThePlainLetter)
{
    const auto texts = Run(EllFontFlags{}, "Big");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "l");
    EXPECT_EQ(texts[0].font, "ＭＳ 明朝");
}

// A Times face the control does not have fails, as the shell's old flags
// made it whenever the machine had the family installed; the face is set
// back all the same.
TEST_F(ScriptEllTest, AFaceTheControlLacksFails)
{
    try {
        SetEllField(control, "Big", EllFontFlags{false, true});
        FAIL();
    } catch (const ReportError& e) {
        EXPECT_EQ(e.number(), ReportError::kFormError);
    }
    EXPECT_EQ(control.FontName(), "ＭＳ 明朝");
    EXPECT_THROW(SetEllField(control, "Nothing", EllFontFlags::Available()), ReportError);
}

} // namespace
} // namespace tarvek::reports

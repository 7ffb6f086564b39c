// The strata colour rules: a row's colour by its soil class, a chosen class
// taking the scheme's colour, the dialog's edited copy and the chooser's
// custom-colour table with its index rules.

#include "main/section/engine/StrataColours.h"

#include <gtest/gtest.h>

namespace tarvek::section {
namespace {

const SoilClassColours kScheme = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110};

TEST(StrataColourRules, ARowWithoutSoilClassShowsColour0OfTheScheme)
{
    StrataSettingsTable settings;
    settings.Colour[2] = 4242;
    EXPECT_EQ(StrataRowColour(settings, 2, kScheme), 100);
    settings.SoilClass[2] = 7;
    EXPECT_EQ(StrataRowColour(settings, 2, kScheme), 4242);
    EXPECT_THROW(StrataRowColour(settings, 21, kScheme), VbError);
}

TEST(StrataColourRules, AChosenSoilClassTakesTheSchemesColour)
{
    StrataSettingsTable settings;
    ChooseSoilClass(settings, 4, 9, kScheme);
    EXPECT_EQ(settings.SoilClass[4], 9);
    EXPECT_EQ(settings.Colour[4], 109);
    ChooseSoilClass(settings, 4, 0, kScheme);
    EXPECT_EQ(settings.Colour[4], 100);
    EXPECT_THROW(ChooseSoilClass(settings, 4, 11, kScheme), VbError);
}

TEST(StrataColourEdit, ChangesOnlyItsCopy)
{
    SoilClassColours scheme = kScheme;
    SoilClassColourEdit edit(scheme);
    edit.SetSwatch(3, 7);
    EXPECT_EQ(edit.Swatch(3), 7);
    SoilClassColours factory{};
    factory.fill(1);
    edit.SetDefaultColors(factory);
    EXPECT_EQ(edit.Colours(), factory);
    EXPECT_EQ(scheme, kScheme);
    EXPECT_THROW(edit.SetSwatch(11, 0), VbError);
}

TEST(CustomColours, StartWhiteAndIgnoreIndexesOutside0To15)
{
    CustomColourTable table;
    EXPECT_EQ(table.Get(0), kStrataColourWhite);
    EXPECT_EQ(table.Get(15), kStrataColourWhite);
    table.Set(16, 5);
    table.Set(-1, 5);
    EXPECT_EQ(table.Get(16), 0);
    EXPECT_EQ(table.Get(-1), 0);
    table.Set(15, 5);
    EXPECT_EQ(table.Get(15), 5);
}

} // namespace
} // namespace tarvek::section

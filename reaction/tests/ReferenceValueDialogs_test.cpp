// The reference values behind the settings dialog's "参考値" buttons: the
// rows the material tables hand back, and the ground reaction coefficient
// with its rounding, its missing inputs and its accepted range.

#include "reaction/engine/GroundReactionCalc.h"
#include "reaction/engine/MaterialReferenceTables.h"

#include <gtest/gtest.h>

namespace tarvek::reaction::referencevalues_test {
namespace {

using groundreaction::Acceptable;
using groundreaction::GroundReactionWork;
using groundreaction::Recompute;
using groundreaction::TakeAlfa;
using groundreaction::TakeArea;
using groundreaction::TakeModulus;
using materialref::FrameRow;
using materialref::FrameStrengthTable;
using materialref::RebarStrengthTable;

// Rows count from 1, and the row under the cursor at first is 2 for the rebar table and 1 for the
// frame table.
TEST(MaterialReferenceTables, EachRowHandsBackItsValues)
{
    EXPECT_EQ(RebarStrengthTable().CursorRow, 2);
    const auto sd345 = materialref::RebarRow(2);
    // Ends the test when the row is missing, since the lines below dereference the optional.
    ASSERT_TRUE(sd345);
    EXPECT_EQ(sd345->Name, "SD345");
    EXPECT_EQ(sd345->Fyk, 345.0f);
    EXPECT_EQ(sd345->Es, 200.0f);
    const auto sd295 = materialref::RebarRow(1);
    ASSERT_TRUE(sd295);
    EXPECT_EQ(sd295->Name, "SD295A");
    EXPECT_EQ(sd295->Fyk, 295.0f);
    EXPECT_EQ(sd295->Es, 200.0f);
    EXPECT_FALSE(materialref::RebarRow(3));

    EXPECT_EQ(FrameStrengthTable().CursorRow, 1);
    struct Case {
        int row;
        float fck, ec;
    };
    // These strengths and moduli have exact binary forms, 23.5 included, so plain equality is
    // enough.
    for (const Case c : {Case{1, 18, 22.0f}, Case{2, 21, 23.5f}, Case{3, 24, 25.0f}, Case{4, 30, 28.0f}}) {
        const auto v = FrameRow(c.row);
        ASSERT_TRUE(v) << c.row;
        EXPECT_EQ(v->Fck, c.fck) << c.row;
        EXPECT_EQ(v->Ec, c.ec) << c.row;
    }
    EXPECT_FALSE(FrameRow(0));
    EXPECT_FALSE(FrameRow(5));
}

// Each step works on the rounded result of the one before. For Av 2, Eo 28000 and α 4, Bv is √2 to
// four places, 1.4142; Kvo is 37.33 to two places; K is 37.33·(1.4142/0.3)^-0.75, to one place
// 11.7. A zero input empties only what depends on it: without Av, Kvo is still 10.
TEST(GroundReactionCoefficient, RoundsEachStepAsShown)
{
    struct Case {
        double av, eo, alfa;
        float bv, kvo, k;
    };
    const Case cases[] = {
        {1.0, 30000.0, 1.0, 1.0f, 10.0f, 4.1f},      // K = 10·(1/0.3)^-0.75 = 4.0536
        {2.0, 28000.0, 4.0, 1.4142f, 37.33f, 11.7f}, // √2 = 1.41421, Kvo 37.333, K 11.6685
        {0.25, 5000.0, 2.0, 0.5f, 3.33f, 2.3f},      // K = 3.33·(0.5/0.3)^-0.75 = 2.2702
        {1.0, 0.0, 1.0, 1.0f, 0.0f, 0.0f},           // no Eo
        {0.0, 30000.0, 1.0, 0.0f, 10.0f, 0.0f},      // no Av
        {1.0, 30000.0, 0.0, 1.0f, 0.0f, 0.0f},       // no α
        {1.0, 1.0e30, 1.0, 1.0f, 0.0f, 0.0f},        // a damaged record: not computed, no error
    };
    for (const Case& c : cases) {
        GroundReactionWork w{c.av, 0.0, c.eo, c.alfa, 0.0, 0.0};
        Recompute(w);
        // The work record holds doubles, so the results are narrowed before they are compared with
        // float literals; a double near 4.1 does not equal 4.1f unnarrowed.
        EXPECT_EQ(static_cast<float>(w.Bv), c.bv) << c.av;
        EXPECT_EQ(static_cast<float>(w.Kvo), c.kvo) << c.eo;
        EXPECT_EQ(static_cast<float>(w.K), c.k) << c.av << " " << c.eo << " " << c.alfa;
    }
}

// A missing number sets the input to 0, whereas a negative area is dropped and the earlier one
// kept.
TEST(GroundReactionCoefficient, BoxesFeedTheRecordAndTheRangeDecidesTheAssignment)
{
    GroundReactionWork w{1.0, 0.0, 30000.0, 1.0, 0.0, 0.0};
    TakeArea(w, -2.0); // ignored: the previous area stays
    EXPECT_EQ(w.Av, 1.0);
    TakeArea(w, std::nullopt);
    EXPECT_EQ(w.Av, 0.0);
    TakeModulus(w, std::nullopt);
    EXPECT_EQ(w.Eo, 0.0);
    TakeAlfa(w, std::nullopt);
    EXPECT_EQ(w.Alfa, 0.0);

    struct Case {
        double k;
        bool ok;
    };
    // The limits are tried as floats widened to double. 9999.9f widens to 9999.900390625, a little
    // above 9999.9, and must still be accepted, so comparing with the double 9999.9 as the upper
    // limit would refuse it.
    for (const Case c : {Case{0.0, false}, Case{0.05, false}, Case{static_cast<double>(0.1f), true}, Case{4.1, true},
                         Case{static_cast<double>(9999.9f), true}, Case{10000.0, false}, Case{-3.0, false}})
        EXPECT_EQ(Acceptable(c.k), c.ok) << c.k;
}

} // namespace
} // namespace tarvek::reaction::referencevalues_test

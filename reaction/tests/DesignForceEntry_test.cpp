// The design anchor force of the calculation dialogs: Td' with and without
// the correction by the oblique angles, in both unit systems, and an emptied
// box that stores 0 rather than a value the user no longer sees.

#include "reaction/engine/DesignForceEntry.h"

#include <gtest/gtest.h>

namespace tarvek::reaction::design_force_test {
namespace {

TEST(DesignForceEntry, TdPrimeFollowsTdThroughTheCorrection)
{
    struct Case {
        const char* name;
        std::int16_t hosei;
        float h, v;
        std::int16_t unitType;
        float td;
        float tdDash;
        std::optional<float> shown;
    };
    const Case cases[] = {
        {"no correction", 0, 30.0f, 20.0f, 1, 123.45f, 123.45f, std::nullopt},
        // Both angles 0: Td rounded half up to one decimal of kN ...
        {"SI, angles 0", 1, 0.0f, 0.0f, 1, 100.25f, 100.3f, 100.3f},
        // ... or two decimals of tf.
        {"gravitational, angles 0", 1, 0.0f, 0.0f, 0, 10.125f, 10.13f, 10.13f},
        // 200 x cos 60 x cos 0 = 100.
        {"SI, 60 degrees", 1, 60.0f, 0.0f, 1, 200.0f, 100.0f, 100.0f},
    };
    for (const Case& c : cases) {
        typHanInf r{};
        r.Hosei = c.hosei;
        r.Hosei_H = c.h;
        r.Hosei_V = c.v;
        TakeDesignForce(r, c.td, c.unitType);
        EXPECT_FLOAT_EQ(r.SekkeiAnchor, c.td) << c.name;
        EXPECT_FLOAT_EQ(r.HoseiAnchor, c.tdDash) << c.name;
        EXPECT_EQ(ShownCorrectedForce(r), c.shown) << c.name;
    }
}

TEST(DesignForceEntry, AnEmptiedBoxStoresZeroAndShowsNoTdPrime)
{
    typHanInf r{};
    r.Hosei = 1;
    TakeDesignForce(r, 150.0f, 1);
    TakeDesignForce(r, std::nullopt, 1);
    EXPECT_EQ(r.SekkeiAnchor, 0.0f);
    EXPECT_EQ(r.HoseiAnchor, 0.0f);
    EXPECT_EQ(ShownCorrectedForce(r), std::nullopt);
}

} // namespace
} // namespace tarvek::reaction::design_force_test

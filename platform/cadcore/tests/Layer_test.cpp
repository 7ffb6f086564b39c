/*
 * Checks the defaults of one layer and a set of 256 layers reached by index or found by name. An
 * index outside 0 to 255 reads as a null layer or as 0 and is ignored by the setters, while
 * SetActive throws on it. Display state and enable flag are independent of each other, and a name
 * lookup goes through the export names before the plain ones.
 */
#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Layer.h"

#include <gtest/gtest.h>

namespace {

using tarvek::cad::CadError;
using tarvek::cad::CLayer;
using tarvek::cad::CLayerActivation;

TEST(CLayerTest, DefaultLayerIsNamedLayerAndShown)
{
    const CLayer layer;
    EXPECT_EQ(layer.GetName(), "LAYER");
    EXPECT_EQ(layer.GetExportName(), "LAYER");
    EXPECT_EQ(layer.GetDependLinetypeId(), 0);
    EXPECT_EQ(layer.GetDispState(), 1);
    EXPECT_EQ(layer.GetEnable(), 1);
}

TEST(CLayerActivationTest, TwoHundredFiftySixLayersWithDistinctNames)
{
    const CLayerActivation layers;
    ASSERT_EQ(layers.GetCount(), 256);
    EXPECT_EQ(layers.GetLayer(0)->GetName(), "LAYER0");
    EXPECT_EQ(layers.GetLayer(0)->GetExportName(), "LAYER0");
    EXPECT_EQ(layers.GetLayer(255)->GetName(), "LAYER255");
    // One step past either end gives a null pointer, not an exception, so a caller has to test the
    // result.
    EXPECT_EQ(layers.GetLayer(-1), nullptr);
    EXPECT_EQ(layers.GetLayer(256), nullptr);
    EXPECT_EQ(layers.GetActive(), 0);
    for (int i : {0, 17, 255}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(layers.IsVisible(i), 1);
        EXPECT_EQ(layers.IsEnable(i), 1);
        EXPECT_EQ(layers.GetLayer(i)->GetDependLinetypeId(), 0);
        EXPECT_EQ(layers.GetLayerIndex("LAYER" + std::to_string(i)), i);
    }
}

TEST(CLayerActivationTest, NamesAndOwnLineTypeOfALayer)
{
    CLayerActivation layers;
    layers.SetLayerName(5, "地形線", "Tikeisen");
    layers.SetDependLinetypeId(5, 7);
    EXPECT_EQ(layers.GetLayer(5)->GetName(), "地形線");
    EXPECT_EQ(layers.GetLayer(5)->GetExportName(), "Tikeisen");
    EXPECT_EQ(layers.GetLayer(5)->GetDependLinetypeId(), 7);
    EXPECT_EQ(layers.GetLayerIndex("Tikeisen"), 5);
    EXPECT_EQ(layers.GetLayerIndex("地形線"), 5);
    // The default name is gone once both names are replaced, and an empty name finds no layer.
    EXPECT_EQ(layers.GetLayerIndex("LAYER5"), -1);
    EXPECT_EQ(layers.GetLayerIndex(""), -1);
}

TEST(CLayerActivationTest, ExportNamesComeFirstAndTheFirstLayerWins)
{
    CLayerActivation layers;
    // Layer 3 has "A" as its plain name and layer 7 as its export name. Layer 7 is found although
    // 3 has the lower index.
    layers.SetLayerName(3, "A", "X3");
    layers.SetLayerName(7, "Y7", "A");
    EXPECT_EQ(layers.GetLayerIndex("A"), 7);
    // Now 7 and 9 share the export name, and the lower index is the one found.
    layers.SetLayerName(9, "Y9", "A");
    EXPECT_EQ(layers.GetLayerIndex("A"), 7);
}

TEST(CLayerActivationTest, MissingLayersAreLeftAloneAndNeverShown)
{
    CLayerActivation layers;
    const CLayerActivation fresh;
    layers.SetLayerName(256, "n", "e");
    layers.SetLayerName(-1, "n", "e");
    layers.SetDependLinetypeId(300, 2);
    layers.SetVisible(256, 0);
    layers.SetEnable(-1, 0);
    // Comparing the whole set with a fresh one shows that none of the five calls reached a
    // neighbouring layer.
    EXPECT_EQ(layers, fresh);
    EXPECT_EQ(layers.IsVisible(256), 0);
    EXPECT_EQ(layers.IsEnable(-1), 0);
}

TEST(CLayerActivationTest, VisibleIsTheDisplayStateAndEnabledIsItsOwnFlag)
{
    CLayerActivation layers;
    layers.SetVisible(2, 0);
    EXPECT_EQ(layers.IsVisible(2), 0);
    EXPECT_EQ(layers.GetLayer(2)->GetDispState(), 0);
    EXPECT_EQ(layers.IsEnable(2), 1);
    layers.SetEnable(3, 0);
    EXPECT_EQ(layers.IsEnable(3), 0);
    EXPECT_EQ(layers.IsVisible(3), 1);
    // The display state is stored as given, here 2, while IsVisible reduces any nonzero state
    // tried here to 1.
    layers.SetVisible(2, 2);
    EXPECT_EQ(layers.IsVisible(2), 1);
    EXPECT_EQ(layers.GetLayer(2)->GetDispState(), 2);
}

TEST(CLayerActivationTest, ActiveLayerStaysInsideTheSet)
{
    CLayerActivation layers;
    layers.SetActive(255);
    EXPECT_EQ(layers.GetActive(), 255);
    EXPECT_THROW(layers.SetActive(256), CadError);
    EXPECT_THROW(layers.SetActive(-1), CadError);
    // The refused calls leave the active layer as it was.
    EXPECT_EQ(layers.GetActive(), 255);
}

} // namespace

/*
 * Checks that layer names and layer numbers translate into each other both ways, and that masks
 * built from either agree.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "platform/physics/layers.h"

namespace lc {
namespace {

// Names come from data (prefabs, tables); code uses the Layers:: numbers. Both
// must name the same layer.
TEST(LayersTest, NamesLookUpTheNumbersTheCodeUses) {
    struct Case {
        std::string_view name;
        int layer;
    };
    const Case cases[] = {{"Default", Layers::Default},         {"UI", Layers::UI},
                          {"MapMesh", Layers::MapMesh},         {"MovePointer", Layers::MovePointer},
                          {"NoCut", Layers::NoCut},             {"CuttingBlock", Layers::CuttingBlock},
                          {"TutoCol", Layers::TutoCol},         {"MapCollision", Layers::MapCollision},
                          {"PutOut", Layers::PutOut},           {"Ignore Raycast", Layers::IgnoreRaycast}};
    for (const Case& c : cases) {
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
        EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
    }
    EXPECT_EQ(Layers::MapMesh, 8);  // fixed by the map format
    // Lookup is case-sensitive: a name that differs in one letter's case is unknown and gives -1,
    // while a number without a name gives an empty string.
    EXPECT_EQ(LayerMask::NameToLayer("Mapmesh"), -1);
    EXPECT_EQ(LayerMask::LayerToName(31), "");
}

TEST(LayersTest, MaskByNameMatchesMaskByNumber) {
    // An unknown name adds no bit and does not spoil the rest of the mask.
    EXPECT_EQ(LayerMask::GetMask({"MapMesh", "TutoCol", "Unknown"}),
              Layers::MaskOf(Layers::MapMesh) | Layers::MaskOf(Layers::TutoCol));
    // Layer numbers wrap at 32, so 8 + 32 = 40 gives the same bit as 8.
    EXPECT_EQ(Layers::MaskOf(Layers::MapMesh + 32), Layers::MaskOf(Layers::MapMesh));
    // Layer 31 is the sign bit, so its mask is a negative int.
    EXPECT_EQ(Layers::MaskOf(31), static_cast<int>(0x80000000u));
}

}  // namespace
}  // namespace lc

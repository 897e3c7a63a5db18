#include "platform/physics/layers.h"

#include <array>

namespace lc {
namespace {
struct Named {
    int layer;
    std::string_view name;
};
constexpr std::array<Named, 12> kTable{{
    {Layers::Default, "Default"},
    {Layers::TransparentFX, "TransparentFX"},
    {Layers::IgnoreRaycast, "Ignore Raycast"},
    {Layers::Water, "Water"},
    {Layers::UI, "UI"},
    {Layers::MapMesh, "MapMesh"},
    {Layers::MovePointer, "MovePointer"},
    {Layers::NoCut, "NoCut"},
    {Layers::CuttingBlock, "CuttingBlock"},
    {Layers::TutoCol, "TutoCol"},
    {Layers::MapCollision, "MapCollision"},
    {Layers::PutOut, "PutOut"},
}};
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    for (const auto& n : kTable)
        if (n.name == name) return n.layer;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    for (const auto& n : kTable)
        if (n.layer == layer) return std::string(n.name);
    return {};
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto name : names) {
        int l = NameToLayer(name);
        if (l >= 0) mask |= 1 << l;
    }
    return mask;
}

}  // namespace lc

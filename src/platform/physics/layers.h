#pragma once
// The project's layer table. "MapMesh" is 8 by the map format; the others are
// this project's choice. Code names layers through Layers::; the names are
// for lookups of names that come from data.

#include <initializer_list>
#include <string>
#include <string_view>

namespace lc {

namespace Layers {
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int MapMesh = 8;
inline constexpr int MovePointer = 9;
inline constexpr int NoCut = 10;  // objects that forbid a cut where they lie
inline constexpr int CuttingBlock = 11;
inline constexpr int TutoCol = 12;
inline constexpr int MapCollision = 13;
inline constexpr int PutOut = 14;
inline constexpr int kAllLayers = ~0;

// The layer mask that holds only `layer`; masks of several layers are or-ed.
constexpr int MaskOf(int layer) { return static_cast<int>(1u << (layer & 31)); }
}  // namespace Layers

class LayerMask {
public:
    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer.
    static std::string LayerToName(int layer);
    // Mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace lc

#pragma once
// Families of line layouts a player recognises: grids, rings and nested rings,
// spokes, trees, ladders, spirals, crossing diagonals and islands joined by
// bridges, each in mirrored and turned variants. A layout is only lines; the
// dot sources and tools come later (StageDraft). `complexity` (0..1) grows the
// number of parts: more rows, rings, spokes, branches, rungs, turns.
//
// Every layout keeps inside the play area (x within +-3.3, y within +-5.3),
// keeps its lines apart, lets open ends stop on a line or stay clear of every
// other one, and moves its lines off round numbers by a few thousandths so
// that no two crossings or dots meet exactly by symmetry.

#include <optional>
#include <string_view>
#include <vector>

#include "GenRandom.h"
#include "linemap/authoring/StageSource.h"

namespace lc::stagegen {

enum class Family { Grid, Rings, Spokes, Tree, Ladder, Spiral, Diagonals, Islands };
enum class Variant { Plain, MirrorX, MirrorY, Turn180, Turn90 };

inline constexpr Family kAllFamilies[] = {Family::Grid,   Family::Rings,  Family::Spokes,    Family::Tree,
                                          Family::Ladder, Family::Spiral, Family::Diagonals, Family::Islands};

std::string_view FamilyName(Family family);
std::optional<Family> FamilyFromName(std::string_view name);
std::string_view VariantName(Variant variant);

std::vector<StageLine> MakeLayout(Family family, float complexity, GenRandom& random);
// Mirrors or turns the layout about the centre of the play area; a quarter
// turn is stretched back into the tall play area.
void ApplyVariant(std::vector<StageLine>& lines, Variant variant);

// The play area's half extents.
inline constexpr float kHalfWidth = 3.3f;
inline constexpr float kHalfHeight = 5.3f;

}  // namespace lc::stagegen

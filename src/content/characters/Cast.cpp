// The cast: all forty characters gathered from their families of shapes, and
// the colours each takes from its family.

#include <algorithm>

#include "content/characters/Design.h"
#include "content/characters/Paint.h"
#include "gamedata/GameInfo.h"

namespace lc::characters {

Color FamilyColour(int idx) {
    if (idx >= 1 && idx <= 9) return GameInfo::Yellow;
    if (idx >= 10 && idx <= 18) return GameInfo::Orange;
    if (idx >= 19 && idx <= 27) return GameInfo::SkyBlue;
    if (idx >= 28 && idx <= 36) return GameInfo::Green;
    switch (idx) {
        case 38: return GameInfo::Magenta;
        case 39: return GameInfo::Cyan;
        case 40: return GameInfo::Purple;
        default: return GameInfo::Red;
    }
}

Palette MakePalette(Color family, float tone) {
    Palette pal;
    // Pure dot colours are loud on a large body; soften them a little, then
    // move towards white or a deeper shade for this character's tone.
    const Color soft = Mix(family, Color::white(), 0.12f);
    pal.body = tone >= 0.0f ? Mix(soft, Color::white(), 0.45f * tone) : Mix(soft, Times(family, 0.55f), -tone);
    pal.body.a = 1.0f;
    pal.light = Mix(pal.body, Color::white(), 0.55f);
    pal.shade = Mix(pal.body, Times(pal.body, 0.6f), 0.6f);
    pal.line = Mix(Times(family, 0.28f), Color{0.10f, 0.08f, 0.16f, 1.0f}, 0.55f);
    pal.line.a = 1.0f;
    pal.ink = {0.11f, 0.09f, 0.15f, 1.0f};
    pal.white = {1.0f, 1.0f, 1.0f, 1.0f};
    pal.blush = {1.0f, 0.42f, 0.52f, 0.55f};
    pal.tongue = {0.98f, 0.45f, 0.52f, 1.0f};
    return pal;
}

const std::vector<Design>& AllDesigns() {
    static const std::vector<Design> cast = [] {
        std::vector<Design> all;
        AddRoundDesigns(all);
        AddDropDesigns(all);
        AddBlockDesigns(all);
        AddPointedDesigns(all);
        AddPuffDesigns(all);
        AddGhostDesigns(all);
        AddEaredDesigns(all);
        AddCritterDesigns(all);
        AddPlantDesigns(all);
        std::sort(all.begin(), all.end(), [](const Design& a, const Design& b) { return a.index < b.index; });
        return all;
    }();
    return cast;
}

const Design* FindDesign(int idx) {
    const std::vector<Design>& all = AllDesigns();
    const auto it = std::lower_bound(all.begin(), all.end(), idx, [](const Design& d, int i) { return d.index < i; });
    return it != all.end() && it->index == idx ? &*it : nullptr;
}

}  // namespace lc::characters

#include "content/characters/CharacterArtWarmup.h"

#include <vector>

#include "content/characters/CharacterModels.h"
#include "content/characters/Design.h"

namespace lc {

void CharacterArtWarmup::Update() {
    if (held_ > 0) {
        --held_;
        return;
    }
    const std::vector<characters::Design>& designs = characters::AllDesigns();
    if (next_ >= designs.size()) {
        SetFrameHooksPaused(true);
        return;
    }
    // Pictures drawn already (a character asked for earlier) cost a lookup.
    characters::GetCharacterArt(designs[next_++].index);
}

}  // namespace lc

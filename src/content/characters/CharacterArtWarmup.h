#pragma once
// Draws the characters' pictures ahead of need, one character a frame from the
// game's first frame on. The logo's seconds are enough for all forty, so the
// shop's first visit (36 characters at once) only places pictures already
// drawn instead of drawing them in one long frame.

#include <cstddef>

#include "platform/component.h"

namespace lc {

class CharacterArtWarmup : public Component {
public:
    // Characters whose pictures this has drawn so far (in design order).
    size_t drawn() const { return next_; }

protected:
    void Update() override;

private:
    size_t next_ = 0;
};

}  // namespace lc

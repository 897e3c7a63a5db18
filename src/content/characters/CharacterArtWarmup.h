#pragma once
// Draws the characters' pictures ahead of need, one character a frame once the
// logo is on screen (the window's first frame draws nothing but it, so that it
// shows as soon as a bare window would). The logo's seconds are enough for all
// forty, so the shop's first visit (36 characters at once) only places
// pictures already drawn instead of drawing them in one long frame.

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
    // Frames left before the first picture is drawn: the first one only shows the logo.
    int held_ = 1;
    size_t next_ = 0;
};

}  // namespace lc

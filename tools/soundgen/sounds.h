#pragma once
// The game's music and sound effects, each named as its audio resource
// ("Sound/<name>" reads sounds/<name>.wav).

#include <string>
#include <vector>

#include "synth.h"

namespace soundgen {

struct Sound {
    std::string name;
    Buffer buffer;
};

// The two looping tracks: the lobby's and the game's.
std::vector<Sound> MakeMusic();
// victory, lose, occupy, occupy percent, star, coin, dot, cut, join
std::vector<Sound> MakeEffects();

// Instruments shared by the music and the effects.
namespace timbres {
Timbre Pad();
Timbre Bell();
Timbre Pluck();
Timbre Bass();
Timbre Lead();
Timbre Soft();  // a mellow triangle-like tone
}  // namespace timbres

}  // namespace soundgen

#pragma once
// Sound through SDL_mixer: each voice plays on a mixer channel. The device is
// opened in the game's own format (mono, 16 bits, 44.1 kHz) so that clips play
// from their own samples; a clip in another format is converted once and the
// copy kept while it is in use.

#include <memory>
#include <string>

#include "platform/audio.h"

namespace lc {

// Null (with the reason in `error`) when no sound device can be opened.
std::unique_ptr<AudioBackend> CreateSdlMixerBackend(std::string& error);

}  // namespace lc

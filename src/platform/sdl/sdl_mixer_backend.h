#pragma once
// Sound through SDL_mixer: each voice plays on a mixer channel; clips are
// converted to the device's format once and kept while they are in use.

#include <memory>
#include <string>

#include "platform/audio.h"

namespace lc {

// Null (with the reason in `error`) when no sound device can be opened.
std::unique_ptr<AudioBackend> CreateSdlMixerBackend(std::string& error);

}  // namespace lc

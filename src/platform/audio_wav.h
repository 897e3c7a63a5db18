#pragma once
// WAV files of 16-bit PCM: decoding into clips, encoding clips, and the loader
// that serves the audio resources "Sound/<name>" from data/sounds/<name>.wav.

#include <string>
#include <string_view>

#include "platform/assets.h"

namespace lc {

// False with a reason for anything but a well-formed 16-bit PCM file; `out`
// is only written on success.
bool DecodeWav(std::string_view bytes, AudioClip& out, std::string& error);
std::string EncodeWav(const AudioClip& clip);

// The data file of an audio resource path ("Sound/Eff_Dot" -> "sounds/Eff_Dot.wav"),
// or empty for a path that names no sound.
std::string WavFileForResource(std::string_view path);
// Installs the loader in AudioClipAssets (once: calling again replaces it); a
// file that fails to decode is logged and reads as missing.
void RegisterWavClipLoader();

}  // namespace lc

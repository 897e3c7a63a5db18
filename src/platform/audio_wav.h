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
// file that fails to decode is logged and reads as missing. Long files (the
// music) are not decoded but mapped: their samples are read from the file as
// they play.
void RegisterWavClipLoader();
// Lets the pages of a mapped clip's samples that have been read go from the
// process's memory (they are read again from the file when played again);
// nothing for a decoded clip.
void ReleaseResidentSamples(const AudioClip& clip);

}  // namespace lc

#include "platform/audio_wav.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "platform/log.h"
#include "platform/resources.h"

namespace lc {
namespace {

uint32_t U32(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint16_t U16(std::string_view b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& s, uint16_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}

struct Format {
    uint16_t tag = 0, channels = 0, bits = 0, blockAlign = 0;
    uint32_t rate = 0;
    bool seen = false;
};

bool ReadFormat(std::string_view body, Format& f, std::string& error) {
    if (body.size() < 16) {
        error = "fmt chunk is too short";
        return false;
    }
    f.tag = U16(body, 0);
    f.channels = U16(body, 2);
    f.rate = U32(body, 4);
    f.blockAlign = U16(body, 12);
    f.bits = U16(body, 14);
    // WAVE_FORMAT_EXTENSIBLE carries the real format tag in its sub-format GUID.
    if (f.tag == 0xFFFE && body.size() >= 26) f.tag = U16(body, 24);
    if (f.tag != 1 || f.bits != 16) {
        error = "only 16-bit PCM is supported (format " + std::to_string(f.tag) + ", " + std::to_string(f.bits) + " bits)";
        return false;
    }
    if (f.channels < 1 || f.channels > 8 || f.rate < 1000 || f.rate > 384000 || f.blockAlign != f.channels * 2) {
        error = "implausible format (" + std::to_string(f.channels) + " channels at " + std::to_string(f.rate) + " Hz)";
        return false;
    }
    f.seen = true;
    return true;
}

}  // namespace

namespace {

// Where the samples lie in a WAV file's bytes, and their format.
bool FindSamples(std::string_view b, Format& fmt, std::string_view& data, std::string& error) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") {
        error = "not a RIFF/WAVE file";
        return false;
    }
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string_view id = b.substr(at, 4);
        const uint32_t size = U32(b, at + 4);
        if (size > b.size() - at - 8) {
            error = "chunk '" + std::string(id) + "' runs past the end of the file";
            return false;
        }
        const std::string_view body = b.substr(at + 8, size);
        if (id == "fmt " && !ReadFormat(body, fmt, error)) return false;
        if (id == "data") {
            if (!fmt.seen) {
                error = "data chunk before the fmt chunk";
                return false;
            }
            if (size % fmt.blockAlign != 0) {
                error = "data chunk holds a partial sample frame";
                return false;
            }
            data = body;
            return true;
        }
        at += 8 + size + (size & 1);  // chunks are padded to an even length
    }
    error = fmt.seen ? "no data chunk" : "no fmt chunk";
    return false;
}

// Files at least this long are mapped rather than decoded: the music, which
// would otherwise sit whole in memory while a few seconds of it play.
constexpr uintmax_t kMapFromBytes = 1u << 20;

struct Mapping {
    void* at = MAP_FAILED;
    size_t size = 0;
    ~Mapping() {
        if (at != MAP_FAILED) munmap(at, size);
    }
};

// The clip of a long 16-bit PCM file, its samples left in a mapping of the
// file; null when it cannot be mapped (the caller decodes it instead).
AudioClipPtr MapWav(const std::filesystem::path& file, std::string_view name) {
    if constexpr (std::endian::native != std::endian::little) return nullptr;  // WAV samples are little-endian
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    auto mapping = std::make_shared<Mapping>();
    if (fstat(fd, &st) == 0 && st.st_size > 0) {
        mapping->size = static_cast<size_t>(st.st_size);
        mapping->at = mmap(nullptr, mapping->size, PROT_READ, MAP_PRIVATE, fd, 0);
    }
    close(fd);
    if (mapping->at == MAP_FAILED) return nullptr;
    const std::string_view bytes(static_cast<const char*>(mapping->at), mapping->size);
    Format fmt;
    std::string_view data;
    std::string error;
    // The data of a well-formed file starts at an even offset: the samples are aligned.
    if (!FindSamples(bytes, fmt, data, error) || reinterpret_cast<uintptr_t>(data.data()) % alignof(int16_t) != 0)
        return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::string(name);
    clip->sampleRate = static_cast<int>(fmt.rate);
    clip->channels = fmt.channels;
    clip->mapped = {reinterpret_cast<const int16_t*>(data.data()), data.size() / 2};
    clip->mapping = std::move(mapping);
    return clip;
}

}  // namespace

bool DecodeWav(std::string_view b, AudioClip& out, std::string& error) {
    Format fmt;
    std::string_view data;
    if (!FindSamples(b, fmt, data, error)) return false;
    AudioClip clip;
    clip.name = out.name;
    clip.sampleRate = static_cast<int>(fmt.rate);
    clip.channels = fmt.channels;
    clip.samples.resize(data.size() / 2);
    for (size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = static_cast<int16_t>(U16(data, i * 2));
    out = std::move(clip);
    return true;
}

void ReleaseResidentSamples(const AudioClip& clip) {
    if (!clip.mapping || clip.mapped.empty()) return;
    const auto* mapping = static_cast<const Mapping*>(clip.mapping.get());
    // Read-only pages of a file come back from it unchanged the next time they are read.
    madvise(mapping->at, mapping->size, MADV_DONTNEED);
}

std::string EncodeWav(const AudioClip& clip) {
    const uint32_t dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
    const uint16_t channels = static_cast<uint16_t>(clip.channels);
    std::string s;
    s.reserve(44 + dataBytes);
    s += "RIFF";
    Put32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 1);
    Put16(s, channels);
    Put32(s, static_cast<uint32_t>(clip.sampleRate));
    Put32(s, static_cast<uint32_t>(clip.sampleRate) * channels * 2);
    Put16(s, static_cast<uint16_t>(channels * 2));
    Put16(s, 16);
    s += "data";
    Put32(s, dataBytes);
    for (int16_t v : clip.samples) Put16(s, static_cast<uint16_t>(v));
    return s;
}

std::string WavFileForResource(std::string_view path) {
    constexpr std::string_view kPrefix = "Sound/";
    if (path.substr(0, kPrefix.size()) != kPrefix) return {};
    const std::string_view name = path.substr(kPrefix.size());
    if (name.empty() || name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos ||
        name.find("..") != std::string_view::npos)
        return {};
    return "sounds/" + std::string(name) + ".wav";
}

void RegisterWavClipLoader() {
    AudioClipAssets::SetLoader("wav", [](std::string_view path) -> AudioClipPtr {
        const std::string file = WavFileForResource(path);
        if (file.empty()) return nullptr;
        std::error_code ec;
        if (const auto found = Resources::FindFile(file); found && std::filesystem::file_size(*found, ec) >= kMapFromBytes)
            if (AudioClipPtr clip = MapWav(*found, path)) return clip;
        const auto bytes = Resources::LoadBytes(file);
        if (!bytes) return nullptr;
        auto clip = std::make_shared<AudioClip>();
        clip->name = std::string(path);
        std::string error;
        if (!DecodeWav(*bytes, *clip, error)) {
            Debug::LogError("Audio clip \"" + std::string(path) + "\" (" + file + "): " + error);
            return nullptr;
        }
        return clip;
    });
}

}  // namespace lc

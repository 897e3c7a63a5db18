#pragma once
// Little-endian field writer and a bounds-checked reader for map files. The
// reader never reads past its end: a short read marks it failed and yields
// zeros, and the caller reports the first fault.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/math.h"

namespace lc::map_bytes {

class Writer {
public:
    void U8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
    }
    void U64(uint64_t v) {
        for (int i = 0; i < 8; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
    }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void F32(float v) { U32(std::bit_cast<uint32_t>(v)); }
    void Bool(bool v) { U8(v ? 1 : 0); }
    void Vec3(Vector3 v) {
        F32(v.x);
        F32(v.y);
        F32(v.z);
    }
    void Count(size_t n) { U32(static_cast<uint32_t>(n)); }
    void Str(std::string_view s) {
        Count(s.size());
        out_.append(s);
    }
    std::string& bytes() { return out_; }

private:
    std::string out_;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : in_(bytes) {}

    bool ok() const { return fault_.empty(); }
    const std::string& fault() const { return fault_; }
    size_t remaining() const { return in_.size() - pos_; }
    void Fail(std::string what) {
        if (fault_.empty()) fault_ = std::move(what);
    }

    uint8_t U8() {
        if (!Need(1)) return 0;
        return static_cast<uint8_t>(in_[pos_++]);
    }
    uint32_t U32() {
        if (!Need(4)) return 0;
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(in_[pos_++])) << (8 * i);
        return v;
    }
    uint64_t U64() {
        uint64_t lo = U32();
        uint64_t hi = U32();
        return lo | (hi << 32);
    }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    float F32() { return std::bit_cast<float>(U32()); }
    bool Bool(std::string_view what) {
        uint8_t v = U8();
        if (v > 1) Fail(std::string(what) + " is neither true nor false");
        return v == 1;
    }
    Vector3 Vec3() {
        float x = F32(), y = F32(), z = F32();
        return {x, y, z};
    }
    // A count of elements of at least `elementBytes` each: more than the bytes
    // left is a damaged file, not an allocation to attempt.
    size_t Count(std::string_view what, size_t elementBytes) {
        uint32_t n = U32();
        if (ok() && static_cast<uint64_t>(n) * elementBytes > remaining()) {
            Fail(std::string(what) + " count " + std::to_string(n) + " runs past the end of the file");
            return 0;
        }
        return ok() ? n : 0;
    }
    std::string Str(std::string_view what) {
        size_t n = Count(what, 1);
        if (!ok()) return {};
        std::string s(in_.substr(pos_, n));
        pos_ += n;
        return s;
    }

private:
    bool Need(size_t n) {
        if (!ok()) return false;
        if (remaining() < n) {
            Fail("the file ends early (truncated)");
            return false;
        }
        return true;
    }
    std::string_view in_;
    size_t pos_ = 0;
    std::string fault_;
};

}  // namespace lc::map_bytes

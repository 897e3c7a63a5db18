#pragma once
// SHA-256 digests (OpenSSL's libcrypto), written as 64 lower-case hex digits.

#include <string>
#include <string_view>

namespace lc::Hash {

std::string Sha256Hex(std::string_view bytes);
// 64 characters of 0-9 and a-f.
bool IsSha256Hex(std::string_view text);

}  // namespace lc::Hash

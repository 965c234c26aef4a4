#pragma once
// MD5 (RFC 1321) and SHA-256 (FIPS 180-4) computed here rather than through
// OpenSSL. The start digests the configuration document and a few log texts
// with them, and OpenSSL's first use builds its provider tables, which
// costs more start-up time than the digests themselves; SHA-1, long
// SHA-256 texts, the keyed digests and the ciphers still go through OpenSSL.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Engine::BuiltInDigests {

// The longest text Digest takes SHA-256 of here: up to about 25 µs, where
// OpenSSL, once up, is several times faster on long texts.
inline constexpr size_t kShortSHA256Text = 4096;

std::array<uint8_t, 16> MD5(std::string_view data);
std::array<uint8_t, 32> SHA256(std::string_view data);

}  // namespace Engine::BuiltInDigests

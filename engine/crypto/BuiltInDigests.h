#pragma once
// MD5 (RFC 1321) and SHA-256 (FIPS 180-4) computed here rather than through
// OpenSSL. The start digests the configuration document and a few log texts
// with them, and OpenSSL's first use builds its provider tables, which
// costs more start-up time than the digests themselves; the other digests,
// the keyed ones and the ciphers still go through OpenSSL.

#include <array>
#include <cstdint>
#include <string_view>

namespace Engine::BuiltInDigests {

std::array<uint8_t, 16> MD5(std::string_view data);
std::array<uint8_t, 32> SHA256(std::string_view data);

}  // namespace Engine::BuiltInDigests

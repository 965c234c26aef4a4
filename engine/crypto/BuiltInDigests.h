#pragma once
// MD5 (RFC 1321) and SHA-256 (FIPS 180-4) computed here rather than through
// OpenSSL. The start digests the configuration document and a few log texts
// (one of them the whole cloud save) with them, and OpenSSL's first use
// builds its provider tables, which costs more start-up time than the
// digests themselves. SHA-256 uses the processor's SHA extensions where it
// has them. SHA-1, the keyed digests and the ciphers still go through
// OpenSSL, and so do long SHA-256 texts on a processor without the
// extensions.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Engine::BuiltInDigests {

// The longest text Digest takes SHA-256 of here without the extensions: the
// plain rounds take up to about 25 µs for it, where OpenSSL, once up, is
// several times faster on long texts.
inline constexpr size_t kShortSHA256Text = 4096;

std::array<uint8_t, 16> MD5(std::string_view data);
// With the extensions when the processor has them.
std::array<uint8_t, 32> SHA256(std::string_view data);
// Always the plain rounds: what SHA256 does on a processor without them.
std::array<uint8_t, 32> SHA256Portable(std::string_view data);
bool HasSHAInstructions();

}  // namespace Engine::BuiltInDigests

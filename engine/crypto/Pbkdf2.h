#pragma once
// Password-based key derivation (PBKDF2, RFC 8018) with HMAC-SHA1 or
// HMAC-SHA256.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/crypto/ByteView.h"
#include "engine/crypto/Digest.h"

namespace Engine {

class Pbkdf2 {
 public:
  // keyLength bytes derived from the password and salt; none when the
  // iteration count or the key length is below 1.
  static std::optional<std::vector<uint8_t>> DeriveKey(DigestKind kind, ByteView password, ByteView salt,
                                                      int iterations, size_t keyLength);
};

}  // namespace Engine

#pragma once
// Keyed-hash message authentication codes (RFC 2104) over MD5, SHA-1 or
// SHA-256, as raw bytes or lower-case hex.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/crypto/ByteView.h"
#include "engine/crypto/Digest.h"

namespace Engine {

class Hmac {
 public:
  static std::vector<uint8_t> Bytes(DigestKind kind, ByteView key, ByteView data);
  static std::string Hex(DigestKind kind, ByteView key, ByteView data);
};

}  // namespace Engine

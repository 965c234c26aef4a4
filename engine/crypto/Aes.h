#pragma once
// AES in CBC mode with PKCS#7 padding. The key length picks the variant:
// 16, 24 or 32 bytes for AES-128, -192 or -256; the IV is one 16-byte block.
// A wrong key or IV length, a cipher text that is not whole blocks, or bad
// padding gives no result (and an error line), never a crash.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/crypto/ByteView.h"

namespace Engine {

class Aes {
 public:
  static constexpr size_t BlockSize = 16;

  static std::optional<std::vector<uint8_t>> EncryptCbc(ByteView key, ByteView iv, ByteView plain);
  static std::optional<std::vector<uint8_t>> DecryptCbc(ByteView key, ByteView iv, ByteView cipher);
};

}  // namespace Engine

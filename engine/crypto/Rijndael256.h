#pragma once
// Rijndael with a 256-bit block and a 256-bit key (14 rounds), in CBC mode
// with PKCS#7 padding. This is not AES, whose block is 128 bits, so OpenSSL
// cannot do it; the game server's stored values need exactly this cipher.
// A key or IV that is not 32 bytes is a caller's mistake (an error line and
// no result); a cipher text that is not whole blocks or whose padding does
// not check out gives no result without a line, because a wrong password
// ends that way and the caller says what failed.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/crypto/ByteView.h"

namespace Engine {

class Rijndael256 {
 public:
  static constexpr size_t BlockSize = 32;
  static constexpr size_t KeySize = 32;
  static constexpr int Rounds = 14;
  using Block = std::array<uint8_t, BlockSize>;

  // Expands the key; key must be KeySize bytes.
  explicit Rijndael256(const std::array<uint8_t, KeySize>& key);

  // One block, in place.
  void EncryptBlock(Block& block) const;
  void DecryptBlock(Block& block) const;

  static std::optional<std::vector<uint8_t>> EncryptCbc(ByteView key, ByteView iv, ByteView plain);
  static std::optional<std::vector<uint8_t>> DecryptCbc(ByteView key, ByteView iv, ByteView cipher);

 private:
  // Round keys as 4-byte columns: BlockSize / 4 per round, Rounds + 1 rounds.
  std::array<std::array<uint8_t, 4>, (BlockSize / 4) * (Rounds + 1)> roundKeys_{};
};

}  // namespace Engine

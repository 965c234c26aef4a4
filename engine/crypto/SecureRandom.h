#pragma once
// Bytes from the system's cryptographically secure generator (OpenSSL's
// DRBG), for keys, IVs, salts and GUIDs. Safe on any thread.

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class SecureRandom {
 public:
  // Fills the buffer; false (and an error line) if the generator failed.
  static bool Fill(std::span<uint8_t> buffer);
  // count fresh bytes; empty if the generator failed.
  static std::vector<uint8_t> Bytes(size_t count);
};

}  // namespace Engine

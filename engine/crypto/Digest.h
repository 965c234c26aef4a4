#pragma once
// Message digests, as raw bytes or lower-case hex: MD5 and short SHA-256
// texts computed by our own code (BuiltInDigests.h), the rest through
// OpenSSL EVP.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class DigestKind { MD5, SHA1, SHA256 };

class Digest {
 public:
  static std::vector<uint8_t> Bytes(DigestKind kind, std::string_view data);
  static std::string Hex(DigestKind kind, std::string_view data);

  static std::string MD5Hex(std::string_view data) { return Hex(DigestKind::MD5, data); }
  static std::string SHA1Hex(std::string_view data) { return Hex(DigestKind::SHA1, data); }
  static std::string SHA256Hex(std::string_view data) { return Hex(DigestKind::SHA256, data); }

  static std::string ToHex(const std::vector<uint8_t>& bytes);
};

}  // namespace Engine

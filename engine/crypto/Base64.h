#pragma once
// Base64 with the standard alphabet and padding (RFC 4648). Decoding is
// strict: the length must be whole quads, only alphabet characters, padding
// only at the end, and the unused bits of the last quad zero; anything else
// gives no result. Whitespace is not skipped.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/crypto/ByteView.h"

namespace Engine {

class Base64 {
 public:
  static std::string Encode(ByteView bytes);
  static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
  // The decoded bytes as a string (for text that was encoded as UTF-8).
  static std::optional<std::string> DecodeToString(std::string_view text);
};

}  // namespace Engine

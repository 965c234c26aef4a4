#pragma once
// MD5 digests as 32 lower-case hexadecimal characters.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Orvandel::Utility {

class CryptographyUtility {
 public:
  // Of the text's UTF-8 bytes.
  static std::string MD5(std::string_view text);
  static std::string MD5(const std::vector<uint8_t>& bytes);
};

}  // namespace Orvandel::Utility

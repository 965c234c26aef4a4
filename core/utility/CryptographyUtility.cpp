/*
 * Both overloads hand raw bytes to one digest routine, so a text and a vector with equal bytes
 * give equal digests.
 */
#include "core/utility/CryptographyUtility.h"

#include "engine/crypto/Digest.h"

namespace Orvandel::Utility {

std::string CryptographyUtility::MD5(std::string_view text) { return Engine::Digest::MD5Hex(text); }

std::string CryptographyUtility::MD5(const std::vector<uint8_t>& bytes) {
  return Engine::Digest::MD5Hex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace Orvandel::Utility

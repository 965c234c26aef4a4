/*
 * Hashes the referenced text anew at each call and keeps 12 of 64 hex digits.
 */
#include "core/logging/TextDigest.h"

#include "engine/crypto/Digest.h"

namespace Orvandel {

std::string TextDigest::ToString() const {
  return std::to_string(text_.size()) + " bytes (sha256 " + Engine::Digest::SHA256Hex(text_).substr(0, 12) + ")";
}

}  // namespace Orvandel

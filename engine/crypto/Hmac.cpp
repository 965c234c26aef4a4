/*
 * Computes keyed digests in one OpenSSL call; a failure gives an empty result and an error line.
 */
#include "engine/crypto/Hmac.h"

#include <openssl/err.h>
#include <openssl/hmac.h>

#include <climits>

#include "engine/core/Debug.h"
#include "engine/crypto/DigestAlgorithm.h"

namespace Engine {

std::vector<uint8_t> Hmac::Bytes(DigestKind kind, ByteView key, ByteView data) {
  static const uint8_t kNothing = 0;  // OpenSSL wants a pointer even for empty input
  // OpenSSL takes the key length as an int, so the cast below needs this bound.
  if (key.size() > INT_MAX) {
    Debug::LogError("HMAC key too long");
    return {};
  }
  std::vector<uint8_t> out(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  if (!HMAC(DigestAlgorithm(kind), key.empty() ? &kNothing : key.data(), static_cast<int>(key.size()),
            data.empty() ? &kNothing : data.data(), data.size(), out.data(), &length)) {
    ERR_clear_error();
    Debug::LogError("HMAC failed");
    return {};
  }
  // The buffer had room for the longest digest; SHA-256, for one, keeps 32 bytes.
  out.resize(length);
  return out;
}

std::string Hmac::Hex(DigestKind kind, ByteView key, ByteView data) { return Digest::ToHex(Bytes(kind, key, data)); }

}  // namespace Engine

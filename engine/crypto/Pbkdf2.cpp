/*
 * Derives a key of the asked length from a password and a salt through OpenSSL, after checking the
 * ranges its int parameters can hold.
 */
#include "engine/crypto/Pbkdf2.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>

#include "engine/core/Debug.h"
#include "engine/crypto/DigestAlgorithm.h"

namespace Engine {

std::optional<std::vector<uint8_t>> Pbkdf2::DeriveKey(DigestKind kind, ByteView password, ByteView salt,
                                                     int iterations, size_t keyLength) {
  // Every size is checked before the casts below, which would otherwise cut a larger value. An
  // empty password or salt passes.
  if (iterations < 1 || keyLength < 1 || keyLength > INT_MAX || password.size() > INT_MAX ||
      salt.size() > INT_MAX) {
    Debug::LogError("PBKDF2: invalid iteration count or key length");
    return std::nullopt;
  }
  // Stands in for the null pointer an empty view may hold; its length is still passed as 0.
  static const uint8_t kNothing = 0;
  std::vector<uint8_t> key(keyLength);
  if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password.empty() ? &kNothing : password.data()),
                        static_cast<int>(password.size()), salt.empty() ? &kNothing : salt.data(),
                        static_cast<int>(salt.size()), iterations, DigestAlgorithm(kind),
                        static_cast<int>(keyLength), key.data()) != 1) {
    // Empties this thread's OpenSSL error queue, so a later call does not find this failure there.
    ERR_clear_error();
    Debug::LogError("PBKDF2 failed");
    return std::nullopt;
  }
  return key;
}

}  // namespace Engine

/*
 * Draws random bytes from OpenSSL, whole or not at all as far as the caller of Bytes can tell.
 */
#include "engine/crypto/SecureRandom.h"

#include <openssl/err.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>

#include "engine/core/Debug.h"

namespace Engine {

bool SecureRandom::Fill(std::span<uint8_t> buffer) {
  size_t done = 0;
  while (done < buffer.size()) {
    // RAND_bytes takes an int count, so a larger buffer is filled in several calls.
    int chunk = static_cast<int>(std::min<size_t>(buffer.size() - done, INT_MAX));
    if (RAND_bytes(buffer.data() + done, chunk) != 1) {
      ERR_clear_error();
      Debug::LogError("secure random generator failed");
      return false;
    }
    done += static_cast<size_t>(chunk);
  }
  return true;
}

// A count of 0 also gives an empty vector, without a failure.
std::vector<uint8_t> SecureRandom::Bytes(size_t count) {
  std::vector<uint8_t> bytes(count);
  if (!Fill(bytes)) return {};
  return bytes;
}

}  // namespace Engine

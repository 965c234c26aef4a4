#pragma once
// The OpenSSL digest behind each DigestKind; for the crypto sources only.

#include <openssl/evp.h>

#include "engine/crypto/Digest.h"

namespace Engine {

inline const EVP_MD* DigestAlgorithm(DigestKind kind) {
  switch (kind) {
    case DigestKind::MD5: return EVP_md5();
    case DigestKind::SHA1: return EVP_sha1();
    case DigestKind::SHA256: return EVP_sha256();
  }
  return EVP_sha256();
}

}  // namespace Engine

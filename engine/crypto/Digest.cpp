#include "engine/crypto/Digest.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "engine/crypto/DigestAlgorithm.h"

namespace Engine {

std::vector<uint8_t> Digest::Bytes(DigestKind kind, std::string_view data) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  std::vector<uint8_t> out(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  if (!ctx || EVP_DigestInit_ex(ctx.get(), DigestAlgorithm(kind), nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1 ||
      EVP_DigestFinal_ex(ctx.get(), out.data(), &length) != 1)
    throw std::runtime_error("digest failed");
  out.resize(length);
  return out;
}

std::string Digest::ToHex(const std::vector<uint8_t>& bytes) {
  static const char* kDigits = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    hex.push_back(kDigits[b >> 4]);
    hex.push_back(kDigits[b & 15]);
  }
  return hex;
}

std::string Digest::Hex(DigestKind kind, std::string_view data) { return ToHex(Bytes(kind, data)); }

}  // namespace Engine

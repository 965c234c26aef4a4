#include "engine/crypto/Digest.h"

#include <openssl/evp.h>

#include <iterator>
#include <memory>
#include <stdexcept>

#include "engine/crypto/BuiltInDigests.h"
#include "engine/crypto/DigestAlgorithm.h"

namespace Engine {

namespace {

struct ContextFree {
  void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

// One context per thread, reset by each use: making one for every digest
// costs more than hashing a short text.
EVP_MD_CTX* ThreadContext() {
  thread_local std::unique_ptr<EVP_MD_CTX, ContextFree> ctx(EVP_MD_CTX_new());
  return ctx.get();
}

// The provider's algorithm, fetched once: the built-in descriptions make
// OpenSSL look it up by name again at every use. Each kind is fetched on its
// first use only: a fetch is not cheap.
template <DigestKind Kind>
const EVP_MD* FetchedOnce() {
  static const EVP_MD* const fetched = [] {
    const EVP_MD* found = EVP_MD_fetch(nullptr, EVP_MD_get0_name(DigestAlgorithm(Kind)), nullptr);
    return found ? found : DigestAlgorithm(Kind);
  }();
  return fetched;
}

const EVP_MD* Fetched(DigestKind kind) {
  static constexpr const EVP_MD* (*table[])() = {&FetchedOnce<DigestKind::MD5>, &FetchedOnce<DigestKind::SHA1>,
                                                 &FetchedOnce<DigestKind::SHA256>};
  static_assert(std::size(table) == static_cast<size_t>(DigestKind::SHA256) + 1, "one entry per digest kind");
  return table[static_cast<size_t>(kind)]();
}

}  // namespace

std::vector<uint8_t> Digest::Bytes(DigestKind kind, std::string_view data) {
  // The digests the start takes are computed here, so a start that signs
  // and ciphers nothing never brings OpenSSL up. Our MD5 keeps pace with
  // OpenSSL's, and so does our SHA-256 with the processor's SHA extensions;
  // without them, only short texts are taken here.
  if (kind == DigestKind::MD5) {
    const auto digest = BuiltInDigests::MD5(data);
    return {digest.begin(), digest.end()};
  }
  if (kind == DigestKind::SHA256 &&
      (BuiltInDigests::HasSHAInstructions() || data.size() <= BuiltInDigests::kShortSHA256Text)) {
    const auto digest = BuiltInDigests::SHA256(data);
    return {digest.begin(), digest.end()};
  }
  EVP_MD_CTX* ctx = ThreadContext();
  std::vector<uint8_t> out(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  if (!ctx || EVP_DigestInit_ex(ctx, Fetched(kind), nullptr) != 1 ||
      EVP_DigestUpdate(ctx, data.data(), data.size()) != 1 || EVP_DigestFinal_ex(ctx, out.data(), &length) != 1)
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

/*
 * Encryption and decryption share one helper, Run, which checks the key, IV and input lengths
 * before it makes any OpenSSL call, then does one init, update and final pass over the whole
 * input. A failed check or call is logged under the direction's name and returned as nullopt. No
 * state is kept between calls.
 */
#include "engine/crypto/Aes.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <string>

#include "engine/core/Debug.h"

namespace Engine {
namespace {

const EVP_CIPHER* CipherFor(size_t keyLength) {
  switch (keyLength) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
  }
}

std::optional<std::vector<uint8_t>> Run(bool encrypt, ByteView key, ByteView iv, ByteView input) {
  const char* what = encrypt ? "AES encrypt" : "AES decrypt";
  const EVP_CIPHER* cipher = CipherFor(key.size());
  if (!cipher) {
    Debug::LogError(std::string(what) + ": key must be 16, 24 or 32 bytes, not " + std::to_string(key.size()));
    return std::nullopt;
  }
  if (iv.size() != Aes::BlockSize) {
    Debug::LogError(std::string(what) + ": IV must be 16 bytes, not " + std::to_string(iv.size()));
    return std::nullopt;
  }
  // Padding adds at least one byte, so even an empty plain text encrypts to a whole block and an
  // empty cipher text is refused.
  if (!encrypt && (input.empty() || input.size() % Aes::BlockSize != 0)) {
    Debug::LogError(std::string(what) + ": cipher text is not whole blocks");
    return std::nullopt;
  }
  // OpenSSL takes the length as an int; leaving room for one more block also keeps written + last
  // in range.
  if (input.size() > INT_MAX - Aes::BlockSize) {
    Debug::LogError(std::string(what) + ": input too large");
    return std::nullopt;
  }
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  // Room for the padding: 16 bytes of plain text become 32, 15 become 16. The resize below cuts
  // off what was not written.
  std::vector<uint8_t> out(input.size() + Aes::BlockSize);
  int written = 0, last = 0;
  bool ok = ctx && EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) == 1 &&
            EVP_CIPHER_CTX_set_padding(ctx.get(), 1) == 1 &&
            EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) == 1 &&
            EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) == 1;
  if (!ok) {
    ERR_clear_error();
    Debug::LogError(std::string(what) + (encrypt ? " failed" : ": bad padding or wrong key"));
    return std::nullopt;
  }
  out.resize(static_cast<size_t>(written + last));
  return out;
}

}  // namespace

std::optional<std::vector<uint8_t>> Aes::EncryptCbc(ByteView key, ByteView iv, ByteView plain) {
  return Run(true, key, iv, plain);
}

std::optional<std::vector<uint8_t>> Aes::DecryptCbc(ByteView key, ByteView iv, ByteView cipher) {
  return Run(false, key, iv, cipher);
}

}  // namespace Engine

#pragma once
// Encrypted entries in the engine's preference store. The key of an entry
// is the MD5 of its name as 32 upper-case hex digits; the value is
// Base64([32-byte IV][cipher]) of its UTF-8 text under Rijndael-256 CBC,
// keyed by PBKDF2-HMAC-SHA1 (1000 iterations, the IV as salt) over a
// password. Values use a per-install password, made on first use and kept
// under "OPLUX_Pass", itself encrypted with the master password of the
// "OPLUX" node ("prefsMasterPassword"). Passwords are never logged. The
// engine store is not flushed here. Main thread.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/RunWide.h"

namespace OPLUX {

class IEncryption {
 public:
  virtual ~IEncryption() = default;
  // The encrypted value; empty, with an error line, for an empty password.
  virtual std::string Encrypt(std::string_view plainText, std::string_view password) = 0;
  // True and the text on success; false and the empty text when either
  // input is empty or the value does not decode or decrypt (logged).
  virtual bool TryDecrypt(std::string_view cipherText, std::string_view password, std::string& plainText) = 0;
};

class AESEncryption : public IEncryption {
 public:
  static constexpr int Iterations = 1000;
  static constexpr size_t IvSize = 32;

  std::string Encrypt(std::string_view plainText, std::string_view password) override;
  bool TryDecrypt(std::string_view cipherText, std::string_view password, std::string& plainText) override;
};

class SecurePlayerPrefs {
 public:
  static constexpr const char* defaultPassPrefsKey = "OPLUX_Pass";

  static bool HasKey(const std::string& key);
  // The decrypted value under the per-install password; "" when absent or
  // unreadable.
  static std::string GetString(const std::string& key);
  static std::string GetString(const std::string& key, const std::string& password);
  // defaultValue when the key is absent; "" when present but unreadable.
  static std::string GetString(const std::string& key, const std::string& defaultValue, const std::string& password);
  static void SetString(const std::string& key, const std::string& value);
  static void SetString(const std::string& key, const std::string& value, const std::string& password);

  // 0 for an absent, empty or blank value, and for one that is not a
  // number (with one error line). Numbers are stored in the invariant form.
  static int32_t GetInt(const std::string& key);
  static float GetFloat(const std::string& key);
  static void SetInt(const std::string& key, int32_t value);
  static void SetFloat(const std::string& key, float value);

  // The per-install password: read from the store, or made and stored when
  // absent or no longer readable. Empty only while no master password is
  // configured.
  static const std::string& defaultPass();

  // The store key of an entry name.
  static std::string HashedKey(std::string_view key);

 private:
  static inline std::string _defaultPass;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{_defaultPass};
};

}  // namespace OPLUX

/*
 * Stores text and numbers encrypted in PlayerPrefs, in two layers. SecurePlayerPrefs turns an
 * entry name into a hashed key and a number into text; AESEncryption turns that text and a
 * password into Base64 and back, with a newly drawn IV for each write. Calls that name no password
 * take the one from defaultPass, which loads or makes it on first use and keeps it in
 * _defaultPass. That password is itself an entry of the same store, written and read with the
 * master password.
 */
#include "net/server/SecurePlayerPrefs.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "core/logging/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/Rijndael256.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/text/GeneralFormat.h"
#include "engine/text/NumberParse.h"
#include "engine/text/Utf8.h"
#include "net/server/Xor.h"
#include "net/server/api/OPLUXNodeSettings.h"

namespace OPLUX {
namespace {

// Runs all the iterations on each call and keeps no key: the salt is the IV of one value, so a key
// serves that value alone. Reading or writing an entry therefore costs one derivation, and more on
// first use, when defaultPass has to handle its own entry as well.
std::optional<std::vector<uint8_t>> DeriveKey(std::string_view password, ::Engine::ByteView salt) {
  return ::Engine::Pbkdf2::DeriveKey(::Engine::DigestKind::SHA1, password, salt, AESEncryption::Iterations,
                                     ::Engine::Rijndael256::KeySize);
}

// Uniform over [0, count) from the secure generator, by rejection.
int Draw(int count) {
  // The largest multiple of count within the 256 values of a byte. Bytes at or above it are drawn
  // again, since they would favour the low results: the limit is 188 for a count of 94 and 250 for
  // a count of 10. count must lie in 1 to 256.
  const int limit = 256 - 256 % count;
  for (;;) {
    const std::vector<uint8_t> drawn = ::Engine::SecureRandom::Bytes(1);
    if (drawn.empty()) return 0;
    if (drawn[0] < limit) return drawn[0] % count;
  }
}

// 10 to 19 characters from " " to "}", from the secure generator: the
// password guards the player's stored values.
std::string MakePassword() {
  // Draw(10) gives 0 to 9, hence 10 to 19 characters, and Draw(94) gives 0 to 93, hence codes 32
  // to 125. IsMadePassword tests the same two ranges, so both must change together, or a good
  // stored password would be rejected and replaced.
  std::string password(static_cast<size_t>(10 + Draw(10)), ' ');
  for (char& c : password) c = static_cast<char>(32 + Draw(94));
  return password;
}

// A cipher read under the wrong key still passes its padding check about
// once in 256 tries and yields noise: only text of the made form counts.
bool IsMadePassword(const std::string& text) {
  if (text.size() < 10 || text.size() > 19) return false;
  for (const char c : text)
    if (c < ' ' || c > '}') return false;
  return true;
}

}  // namespace

// ---------------------------------------------------------------- cipher

std::string AESEncryption::Encrypt(std::string_view plainText, std::string_view password) {
  if (password.empty()) {
    ::Orvandel::Log::Error("AESEncryption.Encrypt: the password is empty");
    return {};
  }
  std::vector<uint8_t> value = ::Engine::SecureRandom::Bytes(IvSize);
  if (value.size() != IvSize) return {};
  auto key = DeriveKey(password, value);
  auto cipher = key ? ::Engine::Rijndael256::EncryptCbc(*key, value, plainText) : std::nullopt;
  if (!cipher) {
    ::Orvandel::Log::Error("AESEncryption.Encrypt: the value could not be encrypted");
    return {};
  }
  // The IV goes in front, unencrypted, because TryDecrypt needs it to derive the key before it can
  // read the rest.
  value.insert(value.end(), cipher->begin(), cipher->end());
  return ::Engine::Base64::Encode(value);
}

bool AESEncryption::TryDecrypt(std::string_view cipherText, std::string_view password, std::string& plainText) {
  // Cleared first so that every failure leaves the empty text. SecurePlayerPrefs::GetString
  // ignores the returned flag and relies on this.
  plainText.clear();
  if (cipherText.empty() || password.empty()) return false;
  auto bytes = ::Engine::Base64::Decode(cipherText);
  // The minimum is 64 bytes: the 32-byte IV and one 32-byte cipher block. Padding gives even an
  // empty text a full block, so anything shorter cannot have come from Encrypt.
  if (!bytes || bytes->size() < 2 * IvSize) {
    ::Orvandel::Log::Info("AESEncryption.TryDecrypt: the value is not an encrypted value");
    return false;
  }
  const ::Engine::ByteView iv(bytes->data(), IvSize);
  const ::Engine::ByteView cipher(bytes->data() + IvSize, bytes->size() - IvSize);
  auto key = DeriveKey(password, iv);
  auto plain = key ? ::Engine::Rijndael256::DecryptCbc(*key, iv, cipher) : std::nullopt;
  if (!plain) {
    ::Orvandel::Log::Info("AESEncryption.TryDecrypt: the value does not decrypt with this password");
    return false;
  }
  plainText = ::Engine::BytesToText(*plain);
  ::Engine::Utf8::SanitizeInPlace(plainText);
  return true;
}

// ---------------------------------------------------------------- store

std::string SecurePlayerPrefs::HashedKey(std::string_view key) {
  std::string hex = ::Engine::Digest::MD5Hex(key);
  // Raises the hex digits to upper case, so a3f0 becomes A3F0. The form is part of the stored
  // data: with another one, existing entries would no longer be found.
  for (char& c : hex)
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  return hex;
}

bool SecurePlayerPrefs::HasKey(const std::string& key) { return ::Engine::PlayerPrefs::HasKey(HashedKey(key)); }

std::string SecurePlayerPrefs::GetString(const std::string& key) { return GetString(key, defaultPass()); }

std::string SecurePlayerPrefs::GetString(const std::string& key, const std::string& password) {
  return GetString(key, std::string(), password);
}

std::string SecurePlayerPrefs::GetString(const std::string& key, const std::string& defaultValue,
                                         const std::string& password) {
  const std::string hashed = HashedKey(key);
  if (!::Engine::PlayerPrefs::HasKey(hashed)) return defaultValue;
  std::string plain;
  AESEncryption().TryDecrypt(::Engine::PlayerPrefs::GetString(hashed), password, plain);
  return plain;
}

void SecurePlayerPrefs::SetString(const std::string& key, const std::string& value) {
  SetString(key, value, defaultPass());
}

void SecurePlayerPrefs::SetString(const std::string& key, const std::string& value, const std::string& password) {
  // An empty result can only mean failure, because the IV alone already makes the Base64 text
  // non-empty. The store is then left untouched, so an earlier value under this key stays.
  std::string encrypted = AESEncryption().Encrypt(value, password);
  if (encrypted.empty()) {
    ::Orvandel::Log::Error("SecurePlayerPrefs: " + key + " was not stored");
    return;
  }
  ::Engine::PlayerPrefs::SetString(HashedKey(key), encrypted);
}

int32_t SecurePlayerPrefs::GetInt(const std::string& key) {
  const std::string text = GetString(key);
  // Blank text also stands for an entry that did not decrypt, so that case gives 0 without a
  // further error line here.
  if (ExtensionMethods::IsNullOrWhiteSpace(text)) return 0;
  if (auto value = ::Engine::ParseInt(text, ::Engine::ParseStyle::Whitespace | ::Engine::ParseStyle::Sign))
    return *value;
  ::Orvandel::Log::Error("SecurePlayerPrefs: the stored " + key + " is not a whole number; read as 0");
  return 0;
}

float SecurePlayerPrefs::GetFloat(const std::string& key) {
  const std::string text = GetString(key);
  if (ExtensionMethods::IsNullOrWhiteSpace(text)) return 0.0f;
  if (auto value = ::Engine::ParseFloat(text, ::Engine::ParseStyle::Whitespace | ::Engine::ParseStyle::Float))
    return *value;
  ::Orvandel::Log::Error("SecurePlayerPrefs: the stored " + key + " is not a number; read as 0");
  return 0.0f;
}

void SecurePlayerPrefs::SetInt(const std::string& key, int32_t value) { SetString(key, std::to_string(value)); }

void SecurePlayerPrefs::SetFloat(const std::string& key, float value) {
  // std::to_chars has its own spelling for infinities and NaN, so these go through the engine's
  // formatter instead.
  if (!std::isfinite(value)) {
    SetString(key, ::Engine::FloatToText(value));
    return;
  }
  // The shortest text that reads back as the same float.
  char buffer[32];
  // For example, 0.1f is written as 0.1. The buffer holds the shortest form of any finite float,
  // so the error code is not looked at.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  SetString(key, std::string(buffer, end));
}

const std::string& SecurePlayerPrefs::defaultPass() {
  if (!_defaultPass.empty()) return _defaultPass;
  const std::string master = OPLUXNodeSettings::PrefsMasterPassword();
  // Nothing is cached here, so a later call tries again once a master password is configured.
  // Until then Encrypt refuses the empty password and SetString stores nothing.
  if (master.empty()) return _defaultPass;
  if (HasKey(defaultPassPrefsKey)) {
    // The master password is passed explicitly here and in the SetString below. The overloads
    // without a password would call defaultPass again while _defaultPass is still empty, and
    // recurse without end.
    _defaultPass = GetString(defaultPassPrefsKey, std::string(), master);
    if (IsMadePassword(_defaultPass)) return _defaultPass;
    _defaultPass.clear();
    // Values kept under the old password are lost either way; a new one
    // at least lets every later value be stored.
    ::Orvandel::Log::Error("SecurePlayerPrefs: the stored per-install password no longer decrypts; a new one is made");
  }
  std::string password = MakePassword();
  SetString(defaultPassPrefsKey, password, master);
  _defaultPass = std::move(password);
  return _defaultPass;
}

}  // namespace OPLUX

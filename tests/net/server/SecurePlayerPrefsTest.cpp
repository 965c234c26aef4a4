// Encrypted preference entries: hashed keys, fresh IVs, refusal under
// another password, the per-install password kept under the configured
// master password, and numbers that read 0 when they cannot be read.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/Core.h"
#include "core/config/Config.h"
#include "engine/core/RunWide.h"
#include "engine/crypto/Base64.h"
#include "engine/device/PlayerPrefs.h"
#include "net/server/Client.h"
#include "net/server/SecurePlayerPrefs.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using OPLUX::AESEncryption;
using OPLUX::SecurePlayerPrefs;
using Quenthal::Testing::LogCapture;

class SecurePlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(core.Started()); }
  void TearDown() override {
    Engine::PlayerPrefs::DeleteAll();
    Engine::RunWideState::Reset();
    OPLUX::Client::Reset();
  }
  static std::string MasterPassword() {
    auto property = Orvandel::Core::Config()->GetProperty("OPLUX/prefsMasterPassword");
    return property ? property->Value() : std::string();
  }
  // A new run of the game on the same device: the held password is gone,
  // the store is not.
  static void NextRun() { Engine::RunWideState::Reset(); }

  Quenthal::Testing::ShippedCoreHost core;
};

TEST_F(SecurePlayerPrefsTest, TwoEncryptionsDifferAndBothDecrypt) {
  AESEncryption aes;
  const std::string first = aes.Encrypt("Zoë's secret", "pass word"), second = aes.Encrypt("Zoë's secret", "pass word");
  EXPECT_NE(first, second);
  for (const std::string& value : {first, second}) {
    std::string plain;
    EXPECT_TRUE(aes.TryDecrypt(value, "pass word", plain));
    EXPECT_EQ(plain, "Zoë's secret");
    // The IV, then whole 32-byte blocks.
    const auto bytes = Engine::Base64::Decode(value);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 64u);
  }
}

TEST_F(SecurePlayerPrefsTest, AValueOfAnotherPasswordIsRefused) {
  // Made with "right"; under "wrong" its padding does not check out.
  const std::string value = "syV4i283RGMgnYEWRZ5V34Vfi852TcW8Uy9jzfqsE9dccZXRxAlJ6EIQINMQY34wq6ktFXDPUBrrzwdP+wiigg==";
  AESEncryption aes;
  std::string plain = "left over";
  EXPECT_TRUE(aes.TryDecrypt(value, "right", plain));
  EXPECT_EQ(plain, "the stored secret");
  LogCapture log;
  EXPECT_FALSE(aes.TryDecrypt(value, "wrong", plain));
  EXPECT_EQ(plain, "");
  EXPECT_EQ(log.Count(Engine::LogType::Info), 1u);
  // Nor do empty inputs, texts that are not Base64 or too short to hold an IV and a block.
  for (const auto& [cipher, password] : {std::pair<std::string, std::string>{"", "right"}, {value, ""},
                                         {"not base64!", "right"}, {value.substr(0, 44), "right"}}) {
    plain = "left over";
    EXPECT_FALSE(aes.TryDecrypt(cipher, password, plain));
    EXPECT_EQ(plain, "");
  }
  // Encrypting with no password is refused, with a line.
  log.Clear();
  EXPECT_EQ(aes.Encrypt("text", ""), "");
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST_F(SecurePlayerPrefsTest, EntriesAreStoredUnderTheUpperCaseMd5OfTheirName) {
  EXPECT_EQ(SecurePlayerPrefs::HashedKey("abc"), "900150983CD24FB0D6963F7D28E17F72");
  SecurePlayerPrefs::SetString("abc", "hidden");
  EXPECT_TRUE(SecurePlayerPrefs::HasKey("abc"));
  EXPECT_TRUE(Engine::PlayerPrefs::HasKey("900150983CD24FB0D6963F7D28E17F72"));
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("abc"));
  const std::string stored = Engine::PlayerPrefs::GetString("900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(stored.find("hidden"), std::string::npos);
  std::string plain;
  EXPECT_TRUE(AESEncryption().TryDecrypt(stored, SecurePlayerPrefs::defaultPass(), plain));
  EXPECT_EQ(plain, "hidden");
  EXPECT_EQ(SecurePlayerPrefs::GetString("abc"), "hidden");
  // Absent entries: the empty text, or the default given.
  EXPECT_EQ(SecurePlayerPrefs::GetString("never set"), "");
  EXPECT_EQ(SecurePlayerPrefs::GetString("never set", "fallback", "any"), "fallback");
  // Present but unreadable under the password asked for: the empty text. A
  // wrong key passes the padding check about once in 256 ciphers, so the
  // entry is one that this password does not read.
  AESEncryption aes;
  std::string cipher, noise;
  do cipher = aes.Encrypt("hidden", SecurePlayerPrefs::defaultPass());
  while (aes.TryDecrypt(cipher, "another password", noise));
  Engine::PlayerPrefs::SetString("900150983CD24FB0D6963F7D28E17F72", cipher);
  EXPECT_EQ(SecurePlayerPrefs::GetString("abc", "fallback", "another password"), "");
}

TEST_F(SecurePlayerPrefsTest, ThePerInstallPasswordIsMadeOnceUnderTheConfiguredMasterPassword) {
  const std::string master = MasterPassword();
  ASSERT_FALSE(master.empty());
  LogCapture log;
  const std::string password = SecurePlayerPrefs::defaultPass();
  EXPECT_GE(password.size(), 10u);
  EXPECT_LE(password.size(), 19u);
  for (char c : password) {
    EXPECT_GE(c, ' ');
    EXPECT_LE(c, '}');
  }
  EXPECT_EQ(SecurePlayerPrefs::GetString("OPLUX_Pass", "", master), password);
  SecurePlayerPrefs::SetInt("coins", 12);
  NextRun();
  EXPECT_EQ(SecurePlayerPrefs::defaultPass(), password);
  EXPECT_EQ(SecurePlayerPrefs::GetInt("coins"), 12);
  // Neither password reaches the log.
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.message.find(master), std::string::npos) << line.message;
    EXPECT_EQ(line.message.find(password), std::string::npos) << line.message;
  }
}

TEST_F(SecurePlayerPrefsTest, AStoredPasswordThatNoLongerDecryptsIsReplaced) {
  // As after a build with another master password.
  SecurePlayerPrefs::SetString("OPLUX_Pass", "an old password", "an old master password");
  LogCapture log;
  const std::string password = SecurePlayerPrefs::defaultPass();
  EXPECT_FALSE(password.empty());
  EXPECT_TRUE(log.Contains("no longer decrypts"));
  EXPECT_EQ(SecurePlayerPrefs::GetString("OPLUX_Pass", "", MasterPassword()), password);
  SecurePlayerPrefs::SetString("name", "Kestrel");
  NextRun();
  EXPECT_EQ(SecurePlayerPrefs::GetString("name"), "Kestrel");

  // An old cipher that happens to pass the padding check under the new
  // master password reads as noise, which is no password either.
  AESEncryption aes;
  std::string cipher, noise;
  do cipher = aes.Encrypt("an old password", "an old master password");
  while (!aes.TryDecrypt(cipher, MasterPassword(), noise));
  Engine::PlayerPrefs::SetString(SecurePlayerPrefs::HashedKey("OPLUX_Pass"), cipher);
  NextRun();
  log.Clear();
  const std::string replaced = SecurePlayerPrefs::defaultPass();
  EXPECT_TRUE(log.Contains("no longer decrypts"));
  EXPECT_NE(replaced, noise);
  EXPECT_EQ(SecurePlayerPrefs::GetString("OPLUX_Pass", "", MasterPassword()), replaced);
}

TEST_F(SecurePlayerPrefsTest, NumbersReadBackAndAnUnreadableOneIsZero) {
  EXPECT_EQ(SecurePlayerPrefs::GetInt("never set"), 0);
  EXPECT_EQ(SecurePlayerPrefs::GetFloat("never set"), 0.0f);
  for (int32_t value : {0, 7, -42, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
    SecurePlayerPrefs::SetInt("i", value);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("i"), value);
  }
  for (float value : {0.1f, -2.5f, 3.4e38f, 1e-30f, 16777217.0f}) {
    SecurePlayerPrefs::SetFloat("f", value);
    EXPECT_EQ(SecurePlayerPrefs::GetFloat("f"), value);
  }
  // Written in the invariant form, read with blanks around.
  SecurePlayerPrefs::SetFloat("f", 1.5f);
  EXPECT_EQ(SecurePlayerPrefs::GetString("f"), "1.5");
  SecurePlayerPrefs::SetString("i", " 12 ");
  EXPECT_EQ(SecurePlayerPrefs::GetInt("i"), 12);
  LogCapture log;
  SecurePlayerPrefs::SetString("blank", " \t");
  EXPECT_EQ(SecurePlayerPrefs::GetInt("blank"), 0);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
  for (const char* text : {"twelve", "1.5", "99999999999"}) {
    SecurePlayerPrefs::SetString("i", text);
    log.Clear();
    EXPECT_EQ(SecurePlayerPrefs::GetInt("i"), 0) << text;
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u) << text;
  }
  SecurePlayerPrefs::SetString("f", "1,5x");
  log.Clear();
  EXPECT_EQ(SecurePlayerPrefs::GetFloat("f"), 0.0f);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

}  // namespace

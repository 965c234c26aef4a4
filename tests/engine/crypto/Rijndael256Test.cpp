// The 256-bit-block cipher against libmcrypt's rijndael-256, the reference
// implementation the game server's values were made with, byte for byte.

#include <gtest/gtest.h>
#include <mcrypt.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "engine/crypto/Rijndael256.h"
#include "tests/support/LogCapture.h"

namespace Engine {
namespace {

std::vector<uint8_t> RandomBytes(std::mt19937& random, size_t count) {
  std::vector<uint8_t> bytes(count);
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
  return bytes;
}

// mcrypt's CBC, which does not pad: the text is padded with PKCS#7 first.
std::vector<uint8_t> McryptCbc(std::vector<uint8_t> key, std::vector<uint8_t> iv, const std::vector<uint8_t>& plain) {
  std::vector<uint8_t> padded = plain;
  const size_t padding = Rijndael256::BlockSize - plain.size() % Rijndael256::BlockSize;
  padded.insert(padded.end(), padding, static_cast<uint8_t>(padding));
  MCRYPT module = mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>("cbc"), nullptr);
  EXPECT_TRUE(module != MCRYPT_FAILED);
  if (module == MCRYPT_FAILED) return {};
  EXPECT_EQ(mcrypt_enc_get_block_size(module), 32);
  EXPECT_EQ(mcrypt_generic_init(module, key.data(), static_cast<int>(key.size()), iv.data()), 0);
  EXPECT_EQ(mcrypt_generic(module, padded.data(), static_cast<int>(padded.size())), 0);
  mcrypt_generic_deinit(module);
  mcrypt_module_close(module);
  return padded;
}

TEST(Rijndael256Test, CbcEqualsTheReferenceOnRandomKeysIvsAndTexts) {
  std::mt19937 random(256);
  std::vector<size_t> lengths;
  for (size_t length = 0; length <= 97; ++length) lengths.push_back(length);
  lengths.push_back(1000);
  lengths.push_back(4096 + 5);
  for (size_t length : lengths) {
    SCOPED_TRACE(std::to_string(length) + " bytes");
    const auto key = RandomBytes(random, 32), iv = RandomBytes(random, 32), plain = RandomBytes(random, length);
    const auto ours = Rijndael256::EncryptCbc(key, iv, plain);
    ASSERT_TRUE(ours);
    EXPECT_EQ(*ours, McryptCbc(key, iv, plain));
    EXPECT_EQ(Rijndael256::DecryptCbc(key, iv, *ours), plain);
  }
}

// The block function alone, so a fault in the chaining cannot hide one in
// the rounds: a zero IV makes the first cipher block the block cipher of the
// first plain block.
TEST(Rijndael256Test, OneBlockEqualsTheReference) {
  std::mt19937 random(14);
  for (int round = 0; round < 20; ++round) {
    const auto key = RandomBytes(random, 32), plain = RandomBytes(random, 32);
    std::array<uint8_t, 32> keyArray{};
    std::copy(key.begin(), key.end(), keyArray.begin());
    Rijndael256::Block block{};
    std::copy(plain.begin(), plain.end(), block.begin());
    Rijndael256 cipher(keyArray);
    cipher.EncryptBlock(block);
    const auto reference = McryptCbc(key, std::vector<uint8_t>(32, 0), plain);
    EXPECT_TRUE(std::equal(block.begin(), block.end(), reference.begin()));
    cipher.DecryptBlock(block);
    EXPECT_TRUE(std::equal(block.begin(), block.end(), plain.begin()));
  }
}

TEST(Rijndael256Test, RefusesWrongSizesAndBadPadding) {
  std::mt19937 random(7);
  const auto key = RandomBytes(random, 32), iv = RandomBytes(random, 32);
  const auto cipher = *Rijndael256::EncryptCbc(key, iv, std::string("a stored value"));
  ASSERT_EQ(cipher.size(), 32u);
  {
    // A caller's mistake names itself.
    Quenthal::Testing::LogCapture log;
    EXPECT_FALSE(Rijndael256::EncryptCbc(std::vector<uint8_t>(16, 1), iv, std::string("x")));
    EXPECT_FALSE(Rijndael256::DecryptCbc(key, std::vector<uint8_t>(16, 1), cipher));
    EXPECT_EQ(log.Count(LogType::Error), 2u);
  }
  Quenthal::Testing::LogCapture log;
  // Data faults give no result and leave the line to the caller.
  EXPECT_FALSE(Rijndael256::DecryptCbc(key, iv, std::vector<uint8_t>{}));
  EXPECT_FALSE(Rijndael256::DecryptCbc(key, iv, std::vector<uint8_t>(cipher.begin(), cipher.end() - 1)));
  // Padding bytes that disagree, a count of 0 and one above the block:
  // made by encrypting a last block with exactly those bytes and no padding.
  for (const std::vector<uint8_t>& tail :
       {std::vector<uint8_t>{3, 3, 2}, std::vector<uint8_t>{0}, std::vector<uint8_t>{33}}) {
    std::vector<uint8_t> last(32, 'z');
    std::copy(tail.begin(), tail.end(), last.end() - static_cast<long>(tail.size()));
    // The padded form of 32 bytes is two blocks; its first is the block itself.
    auto encrypted = *Rijndael256::EncryptCbc(key, iv, last);
    encrypted.resize(32);
    EXPECT_FALSE(Rijndael256::DecryptCbc(key, iv, encrypted));
  }
  EXPECT_EQ(log.Count(LogType::Error), 0u);
}

}  // namespace
}  // namespace Engine

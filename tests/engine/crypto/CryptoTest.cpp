/*
 * Checks the engine's digests, keyed hashes, key derivation, AES, Base64, GUIDs and random bytes,
 * using known answers, OpenSSL as a second opinion and round trips. Expected values are mostly
 * written as hex text, which FromHex turns into bytes where a test compares or feeds in raw data.
 * Calls that can refuse their input return a result that tests false, so the tests assert on it
 * before reading the value and expect false for bad input. The tests share no state, so they can
 * run alone or in any order.
 */
#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <random>
#include <set>
#include <string>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/BuiltInDigests.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/Guid.h"
#include "engine/crypto/Hmac.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/SecureRandom.h"

namespace Engine {
namespace {

// Takes two digits per byte, so "0b16" becomes 0x0b, 0x16. The bound i + 1 < size drops an odd
// last digit and gives no bytes for empty text. std::stoi throws when a pair does not start with a
// number, so a typing slip in a vector can end the test with an exception.
std::vector<uint8_t> FromHex(std::string_view hex) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

TEST(DigestTest, PublishedVectors) {
  EXPECT_EQ(Digest::MD5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Digest::SHA1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(Digest::SHA256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Digest::MD5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  // Compares raw bytes as well as text, so that a fault in the hex formatting cannot be mistaken
  // for one in the digest.
  EXPECT_EQ(Digest::Bytes(DigestKind::SHA1, "abc"), FromHex("a9993e364706816aba3e25717850c26c9cd0d89d"));
}

// MD5 and SHA-256 are computed by our own code (SHA-256 with the processor's
// SHA extensions where it has them, and by OpenSSL for long texts where it
// has not): the fast rounds, the plain ones and Digest must all give
// OpenSSL's digest for every length around the block and padding edges (55,
// 56, 63, 64, 119, 120 bytes...), on each side of the length where Digest
// changes hands without the extensions, and for a long text.
TEST(DigestTest, OwnDigestsMatchOpenSsl) {
  // The fixed seed gives the same texts on each run, so a failing length can be reproduced.
  std::mt19937 random(49);
  std::vector<size_t> lengths;
  for (size_t length = 0; length <= 260; ++length) lengths.push_back(length);
  // 100003 is 1562 blocks of 64 bytes plus 35, so the long text also ends in a partial block.
  for (size_t length : {BuiltInDigests::kShortSHA256Text - 1, BuiltInDigests::kShortSHA256Text,
                        BuiltInDigests::kShortSHA256Text + 1, size_t{100003}})
    lengths.push_back(length);
  // The buffer starts at the largest size OpenSSL may write and is then cut to the length it
  // reports, 16 bytes for MD5 and 32 for SHA-256. Without the cut, the trailing zeros would make
  // the vector comparisons fail.
  auto peer = [](const EVP_MD* algorithm, const std::string& text) {
    std::vector<uint8_t> digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    // This has to be EXPECT: a failing ASSERT returns without a value, which does not compile in a
    // lambda that returns a vector.
    EXPECT_EQ(EVP_Digest(text.data(), text.size(), digest.data(), &length, algorithm, nullptr), 1);
    digest.resize(length);
    return digest;
  };
  for (size_t length : lengths) {
    SCOPED_TRACE(std::to_string(length) + " bytes");
    std::string text(length, '\0');
    // Keeps the low eight bits of each draw, so texts may hold zero bytes and the digests must go
    // by the size, not by a terminator.
    for (char& c : text) c = static_cast<char>(random());
    const std::vector<uint8_t> md5 = peer(EVP_md5(), text), sha256 = peer(EVP_sha256(), text);
    const auto ownMD5 = BuiltInDigests::MD5(text);
    const auto ownSHA256 = BuiltInDigests::SHA256(text);
    EXPECT_EQ(std::vector<uint8_t>(ownMD5.begin(), ownMD5.end()), md5);
    EXPECT_EQ(std::vector<uint8_t>(ownSHA256.begin(), ownSHA256.end()), sha256);
    const auto plainSHA256 = BuiltInDigests::SHA256Portable(text);
    EXPECT_EQ(std::vector<uint8_t>(plainSHA256.begin(), plainSHA256.end()), sha256);
    EXPECT_EQ(Digest::Bytes(DigestKind::MD5, text), md5);
    EXPECT_EQ(Digest::Bytes(DigestKind::SHA256, text), sha256);
  }
  EXPECT_EQ(Digest::SHA256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  // A million bytes is exactly 15625 blocks of 64, so the padding falls in a block of its own.
  EXPECT_EQ(Digest::MD5Hex(std::string(1000000, 'a')), "7707d6ae4e027c70eea2a935c2296f21");
  for (const auto& million : {BuiltInDigests::SHA256(std::string(1000000, 'a')),
                               BuiltInDigests::SHA256Portable(std::string(1000000, 'a'))})
    EXPECT_EQ(Digest::ToHex(std::vector<uint8_t>(million.begin(), million.end())),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(HmacTest, PublishedVectors) {
  struct Case {
    DigestKind kind;
    std::string key, data, hex;
  };
  const std::string jefeData = "what do ya want for nothing?";
  const Case cases[] = {
      // RFC 2202
      {DigestKind::MD5, std::string(16, '\x0b'), "Hi There", "9294727a3638bb1c13f48ef8158bfc9d"},
      {DigestKind::MD5, "Jefe", jefeData, "750c783e6ab0b503eaa86e310a5db738"},
      {DigestKind::SHA1, std::string(20, '\x0b'), "Hi There", "b617318655057264e28bc0b6fb378c8ef146be00"},
      {DigestKind::SHA1, "Jefe", jefeData, "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
      // RFC 4231, including a key longer than the block
      {DigestKind::SHA256, std::string(20, '\x0b'), "Hi There",
       "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
      {DigestKind::SHA256, "Jefe", jefeData, "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
      {DigestKind::SHA256, std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
       "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
  };
  // Runs each vector through both forms of the result. The 131-byte key is above SHA-256's 64-byte
  // block, so HMAC replaces it by its digest before use.
  for (const Case& c : cases) {
    EXPECT_EQ(Hmac::Hex(c.kind, c.key, c.data), c.hex) << c.data;
    EXPECT_EQ(Hmac::Bytes(c.kind, c.key, c.data), FromHex(c.hex)) << c.data;
  }
  // An empty key and empty data are valid input.
  EXPECT_EQ(Hmac::Hex(DigestKind::SHA256, "", ""), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

TEST(Pbkdf2Test, PublishedVectors) {
  struct Case {
    DigestKind kind;
    std::string password, salt;
    int iterations;
    std::string hex;
  };
  // The password and salt with an embedded zero are built with explicit lengths, 9 and 5. A plain
  // literal would stop at the zero and test "pass" and "sa" instead.
  const Case cases[] = {
      // RFC 6070
      {DigestKind::SHA1, "password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
      {DigestKind::SHA1, "password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
      {DigestKind::SHA1, "password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
      {DigestKind::SHA1, "passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
       "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
      {DigestKind::SHA1, std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096,
       "56fa6aa75548099dcc37d7f03425e0c3"},
      // RFC 7914
      {DigestKind::SHA256, "passwd", "salt", 1,
       "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc49ca9cccf179b645991664b39d77ef317c71b845b1e3"
       "0bd509112041d3a19783"},
  };
  for (const Case& c : cases) {
    // The wanted key length comes from the expected text, two digits per byte. The 50-digit case
    // asks for 25 bytes, more than SHA-1's 20, so a second output block must be derived and cut.
    // The 32-digit case asks for 16, less than one block.
    auto key = Pbkdf2::DeriveKey(c.kind, c.password, c.salt, c.iterations, c.hex.size() / 2);
    ASSERT_TRUE(key) << c.password;
    EXPECT_EQ(Digest::ToHex(*key), c.hex) << c.password << " x" << c.iterations;
  }
}

// Each call has one bad argument, a zero count, a negative count or a zero key length, so a
// refusal can only come from that one.
TEST(Pbkdf2Test, RefusesNonsenseParameters) {
  EXPECT_FALSE(Pbkdf2::DeriveKey(DigestKind::SHA1, "p", "s", 0, 16));
  EXPECT_FALSE(Pbkdf2::DeriveKey(DigestKind::SHA1, "p", "s", -5, 16));
  EXPECT_FALSE(Pbkdf2::DeriveKey(DigestKind::SHA1, "p", "s", 10, 0));
}

// NIST SP 800-38A, F.2.1 / F.2.3 / F.2.5 (four blocks, so PKCS#7 adds a fifth).
TEST(AesTest, NistCbcVectorsAndPaddedRoundTrip) {
  const auto iv = FromHex("000102030405060708090a0b0c0d0e0f");
  const auto plain = FromHex(
      "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e5130c81c46a35ce411e5fbc1191a0a52eff69f2445df4f"
      "9b17ad2b417be66c3710");
  struct Case {
    const char* key;
    const char* cipher;
  };
  const Case cases[] = {
      {"2b7e151628aed2a6abf7158809cf4f3c",
       "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b273bed6b8e3c1743b7116e69e222295163ff1caa1681f"
       "ac09120eca307586e1a7"},
      {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
       "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a571b242012fb7ae07fa9baac3df102e008b0e2798859"
       "8881d920a9e64f5615cd"},
      {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
       "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d39f23369a9d9bacfa530e26304231461b2eb05e2c39b"
       "e9fcda6c19078c6a9d1b"},
  };
  // The keys are 16, 24 and 32 bytes long, which covers AES-128, AES-192 and AES-256 with the same
  // IV and text.
  for (const Case& c : cases) {
    const auto key = FromHex(c.key);
    auto cipher = Aes::EncryptCbc(key, iv, plain);
    ASSERT_TRUE(cipher) << c.key;
    // A text that already fills its blocks still gets a whole block of padding: 64 + 16 = 80
    // bytes.
    ASSERT_EQ(cipher->size(), plain.size() + Aes::BlockSize);
    // Only the first 64 bytes have a published value. In CBC a block depends on the blocks before
    // it and not on later ones, so the added padding block leaves these four unchanged.
    EXPECT_EQ(Digest::ToHex(std::vector<uint8_t>(cipher->begin(), cipher->begin() + 64)), c.cipher) << c.key;
    auto back = Aes::DecryptCbc(key, iv, *cipher);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, plain);
  }
}

TEST(AesTest, PaddingCoversEveryLength) {
  const auto key = FromHex("000102030405060708090a0b0c0d0e0f");
  const auto iv = FromHex("0f0e0d0c0b0a09080706050403020100");
  for (size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 100u}) {
    std::string text(length, 'x');
    auto cipher = Aes::EncryptCbc(key, iv, text);
    ASSERT_TRUE(cipher);
    // Padding adds 1 to 16 bytes, never none. So 15 gives (0 + 1) * 16 = 16, 16 gives 32 and 100
    // gives (6 + 1) * 16 = 112.
    EXPECT_EQ(cipher->size(), (length / 16 + 1) * 16) << length;
    auto back = Aes::DecryptCbc(key, iv, *cipher);
    ASSERT_TRUE(back);
    EXPECT_EQ(BytesToText(*back), text);
  }
}

TEST(AesTest, BadInputIsAFailureNotACrash) {
  const auto key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
  const auto iv = FromHex("000102030405060708090a0b0c0d0e0f");
  // The 14 bytes and two bytes of padding make a single block, so the changes below all strike the
  // block that holds the padding.
  auto cipher = Aes::EncryptCbc(key, iv, "secret message");
  ASSERT_TRUE(cipher);

  // Differs from the right key in its last bit only.
  auto wrongKey = FromHex("2b7e151628aed2a6abf7158809cf4f3d");
  auto tampered = *cipher;
  tampered.back() ^= 0x01;  // corrupts the padding of the last block
  auto cut = std::vector<uint8_t>(cipher->begin(), cipher->end() - 1);

  struct Case {
    const char* what;
    // Holds the outcome itself: the calls run while the table is being built, and the loop below
    // only looks at what they returned.
    std::optional<std::vector<uint8_t>> result;
  };
  const Case cases[] = {
      {"tampered padding", Aes::DecryptCbc(key, iv, tampered)},
      {"not whole blocks", Aes::DecryptCbc(key, iv, cut)},
      {"empty cipher text", Aes::DecryptCbc(key, iv, std::vector<uint8_t>{})},
      {"key of 15 bytes", Aes::EncryptCbc(std::vector<uint8_t>(15, 1), iv, "x")},
      {"key of 33 bytes", Aes::DecryptCbc(std::vector<uint8_t>(33, 1), iv, *cipher)},
      {"short IV", Aes::EncryptCbc(key, std::vector<uint8_t>(8, 0), "x")},
  };
  for (const Case& c : cases) EXPECT_FALSE(c.result) << c.what;

  // A wrong key almost always breaks the padding; when it does not, the
  // result is still not the plain text.
  auto withWrongKey = Aes::DecryptCbc(wrongKey, iv, *cipher);
  if (withWrongKey) {
    EXPECT_NE(BytesToText(*withWrongKey), "secret message");
  }
}

TEST(Base64Test, EncodesAndDecodesRfc4648Vectors) {
  // The lengths cover no padding, one pad and two. The last entry needs its explicit length
  // because it starts with a zero byte; its bits split into 0, 15, 63 and 62, which brings in both
  // symbols, '/' and '+'.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {std::string("\0\xff\xfe", 3), "AP/+"},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(Base64::Encode(plain), encoded);
    auto decoded = Base64::DecodeToString(encoded);
    ASSERT_TRUE(decoded) << encoded;
    EXPECT_EQ(*decoded, plain);
  }
  // Holds each byte value once. 256 is 85 groups of three plus one byte, so the text also ends in
  // a padded quad.
  std::vector<uint8_t> all(256);
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<uint8_t>(i);
  EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
}

TEST(Base64Test, StrictDecodingRefusesMalformedText) {
  // On the bits under the padding: "Zg==" is "f", and 'g' is 32, binary 100000, whose low four
  // bits are unused. 'h' is 33, so "Zh==" would give the same byte from a second spelling.
  // Refusing it keeps one text per value.
  const char* cases[] = {
      "Zg",        // not whole quads
      "Zg=",       // short padding
      "Z===",      // too much padding
      "Zg==Zg==",  // padding in the middle
      "Zm9v\n",    // whitespace
      "Zm-v",      // URL-safe alphabet
      "Zm-vZm9v",  // the same before the last quad
      "Zh==",      // non-zero bits under the padding
      "Zm9=",      // same, one pad
      "=Zm9",      // padding first
  };
  for (const char* text : cases) EXPECT_FALSE(Base64::Decode(text)) << text;
}

TEST(GuidTest, NewGuidsAreVersionFourAndDistinct) {
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    Guid guid = Guid::NewGuid();
    std::string text = guid.ToString();
    // Must stop the test on failure, since the fixed positions read below rely on 36 characters.
    ASSERT_EQ(text.size(), 36u);
    for (size_t k = 0; k < text.size(); ++k) {
      // The dashes of the 8-4-4-4-12 grouping; the other positions must be lower-case hex digits.
      if (k == 8 || k == 13 || k == 18 || k == 23)
        ASSERT_EQ(text[k], '-') << text;
      else
        ASSERT_TRUE(std::isxdigit(static_cast<unsigned char>(text[k])) && !std::isupper(static_cast<unsigned char>(text[k])))
            << text;
    }
    // Position 14 opens the third group and carries the version.
    EXPECT_EQ(text[14], '4') << text;
    // Position 19 opens the fourth group. Its top two bits are the variant, 10, which leaves 8, 9,
    // a or b.
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
    EXPECT_EQ(guid.Version(), 4);
    seen.insert(text);
  }
  // The set drops duplicates, so a repeated GUID would leave fewer than 200.
  EXPECT_EQ(seen.size(), 200u);
}

TEST(GuidTest, ParseAndTextRoundTrip) {
  // Parsing accepts upper case, and the text form comes back in lower case.
  auto guid = Guid::Parse("6F9619FF-8B86-D011-B42D-00C04FC964FF");
  ASSERT_TRUE(guid);
  EXPECT_EQ(guid->ToString(), "6f9619ff-8b86-d011-b42d-00c04fc964ff");
  // Bytes follow the order of the text. A layout with the first field in little-endian order would
  // start with 0xFF here.
  EXPECT_EQ(guid->Bytes()[0], 0x6F);
  EXPECT_EQ(guid->Bytes()[15], 0xFF);
  EXPECT_EQ(Guid::Parse("{6f9619ff-8b86-d011-b42d-00c04fc964ff}"), guid);
  Guid fresh = Guid::NewGuid();
  EXPECT_EQ(Guid::Parse(fresh.ToString()), fresh);
  EXPECT_TRUE(Guid().IsEmpty());
  EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");

  // Nearly all of these are one slip away from the valid text above, so each points at one check
  // in the parser.
  const char* bad[] = {
      "",
      "6f9619ff8b86d011b42d00c04fc964ff",        // no dashes
      "6f9619ff-8b86-d011-b42d-00c04fc964f",     // short
      "6f9619ff-8b86-d011-b42d-00c04fc964fff",   // long
      "6f9619ff-8b86-d011-b42d_00c04fc964ff",    // wrong separator
      "6f9619fg-8b86-d011-b42d-00c04fc964ff",    // not hex
      "6f9619f-f8b86-d011-b42d-00c04fc964ff",    // dash misplaced
      "{6f9619ff-8b86-d011-b42d-00c04fc964ff",   // unbalanced brace
  };
  for (const char* text : bad) EXPECT_FALSE(Guid::Parse(text)) << text;
}

TEST(SecureRandomTest, FillsFreshBytes) {
  auto a = SecureRandom::Bytes(32), b = SecureRandom::Bytes(32);
  ASSERT_EQ(a.size(), 32u);
  ASSERT_EQ(b.size(), 32u);
  // Two equal draws of 32 random bytes have a chance of 1 in 2^256, so equality here means the
  // source repeats itself.
  EXPECT_NE(a, b);
  EXPECT_TRUE(SecureRandom::Bytes(0).empty());
}

}  // namespace
}  // namespace Engine

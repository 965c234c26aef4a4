// Record scrambling with the per-install byte, the older 16-bit scrambling
// of texts, and the blank-text check.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Core.h"
#include "data/IDataService.h"
#include "engine/core/RunWide.h"
#include "net/server/Client.h"
#include "net/server/Xor.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using OPLUX::ExtensionMethods;
using OPLUX::Xor;

// Checks two ways of scrambling, each undone by applying it a second time, and the blank-text
// test. Xor works on bytes with a key that is drawn on first use and kept in the client's
// container, so its tests need a started core. ExtensionMethods works on texts with a key given by
// the caller and needs none.
class XorTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(core.Started()); }
  // Runs while the core still exists, as members go only after TearDown. Without it the next test
  // would begin with this one's statics.
  void TearDown() override {
    Engine::RunWideState::Reset();
    OPLUX::Client::Reset();
  }
  Quenthal::Testing::ShippedCoreHost core;
};

TEST_F(XorTest, TheByteIsDrawnOnceIntoTheClientsContainer) {
  auto* data = Orvandel::Core::Data();
  ASSERT_NE(data, nullptr);
  const std::string container = OPLUX::Client::Config().dataContainerKey;
  ASSERT_FALSE(container.empty());
  // Must come before the first xorByte call, which creates the property.
  EXPECT_FALSE(data->ContainsPropertyKey("oplux_xor_byte"));
  const uint8_t key = Xor::xorByte();
  EXPECT_LT(key, 255);
  EXPECT_TRUE(data->ContainsPropertyKey("oplux_xor_byte"));
  // The default of -1 can never equal a byte, so a match proves that the key was stored in this
  // container.
  EXPECT_EQ(data->GetPropertyValue<int32_t>("oplux_xor_byte", -1, container), key);
  EXPECT_EQ(Xor::xorByte(), key);
  // A stored byte is the one used.
  data->SetPropertyValue<int32_t>("oplux_xor_byte", 0x5A, container);
  // Setting the property replaces the key at once: 0x00 gives 0x5A, 0xFF gives 0xA5, and the key
  // itself gives 0x00.
  EXPECT_EQ(Xor::XorBytes({0x00, 0xFF, 0x5A}), (std::vector<uint8_t>{0x5A, 0xA5, 0x00}));
}

TEST_F(XorTest, ScramblingTextAndBackRestoresIt) {
  for (const std::string text : {"", "plain", "{\"wins\":4,\"loses\":1}", "Zoë 🗡"}) {
    const std::vector<uint8_t> scrambled = Xor::XOR(text);
    // Lengths are in bytes, so a character of several bytes counts several times.
    EXPECT_EQ(scrambled.size(), text.size());
    EXPECT_EQ(Xor::XOR(scrambled), text);
  }
}

TEST(ExtensionMethodsTest, XorTwiceWithOneKeyRestoresTheText) {
  // 0xD800 turns every character of these texts into a lone surrogate.
  for (uint16_t key : {0x0000, 0x0041, 0x1234, 0xD800, 0xDC00, 0xFFFF}) {
    for (const std::string text : {"", "stats", "Zoë", "🗡 x", "\xED\x9F\xBF"}) {
      const std::string once = ExtensionMethods::Xor(text, key);
      EXPECT_EQ(ExtensionMethods::Xor(once, key), text) << key << " " << text;
    }
  }
  // 0x41 ^ 1 = 0x40 is "@" and 0x42 ^ 1 = 0x43 is "C".
  EXPECT_EQ(ExtensionMethods::Xor("AB", 0x0001), "@C");
  // 0x61 ^ 0x100 = 0x161, which takes two bytes in UTF-8: the key applies to 16-bit units, not
  // bytes.
  EXPECT_EQ(ExtensionMethods::Xor("a", 0x0100), "\xC5\xA1");  // U+0161
}

TEST(ExtensionMethodsTest, OnlyWhiteSpaceIsBlank) {
  // The last two hold a no-break space and an ideographic space, both white space outside ASCII.
  for (const char* text : {"", " ", "\t\r\n", "\xC2\xA0", "\xE3\x80\x80 "}) EXPECT_TRUE(ExtensionMethods::IsNullOrWhiteSpace(text)) << text;
  // The last is a zero width space, invisible but not counted as white space.
  for (const char* text : {"a", " 0 ", "\xE2\x80\x8B"}) EXPECT_FALSE(ExtensionMethods::IsNullOrWhiteSpace(text)) << text;
}

}  // namespace

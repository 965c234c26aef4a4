// The texts the forms and the client's utilities make: numbers in the
// invariant culture, room results, picture addresses, compressed Base64 and
// the remote on/off switch.

#include <gtest/gtest.h>

#include <locale>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/RunWide.h"
#include "net/server/CompressionHelper.h"
#include "net/server/api/AnonymousWWWFormBase.h"
#include "net/server/api/MultiplayerSettings.h"
#include "net/server/api/OPLUXUtil.h"
#include "net/server/api/ReportRoomScoreParams.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using OPLUX::AnonymousWWWFormBase;
using OPLUX::OPLUXUtil;

// A device whose language writes "1,5".
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // Groups of three digits: a writer that used this locale would turn 1234567 into "1.234.567".
  std::string do_grouping() const override { return "\3"; }
};

class FormValuesTest : public ::testing::Test {
 protected:
  void TearDown() override { Engine::RunWideState::Reset(); }
};

TEST_F(FormValuesTest, NumbersAreWrittenInTheInvariantCultureWhateverTheDevice) {
  // The locale takes ownership of the facet made with new, so nothing deletes it here.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  struct Case {
    float value;
    const char* text;
  };
  // Seven significant digits decide the form: 1234567 fits and is written in full, while 10000000
  // has eight and becomes "1E+07".
  const Case floats[] = {{1.5f, "1.5"}, {0.5f, "0.5"}, {10000000.0f, "1E+07"}, {-2.25f, "-2.25"},
                         {1234567.0f, "1234567"}, {0.1f, "0.1"}};
  for (const Case& c : floats) {
    // A fresh form for each value keeps Get("f") from finding one left by an earlier case.
    AnonymousWWWFormBase form;
    form.AddField("f", c.value);
    EXPECT_EQ(*form.Get("f"), c.text) << c.text;
  }
  AnonymousWWWFormBase form;
  form.AddField("i", int32_t{100});
  form.AddField("big", int32_t{1234567});
  form.AddField("neg", int64_t{-42});
  // Fields come out in the order they were added, and the numbers carry no group separators.
  EXPECT_EQ(form.Encoded(), "i=100&big=1234567&neg=-42");
  // TearDown does not restore the global locale, so the test has to.
  std::locale::global(previous);
}

TEST_F(FormValuesTest, ARoomResultKeepsItsThreePartsApart) {
  using Result = OPLUX::ReportRoomScoreParams::Result;
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  EXPECT_EQ((Result{"p1", std::nullopt, 0}.ToString()), "p1,-,-");
  // Without the middle number the score is dropped too: 7.5 gives the same text as 0.
  EXPECT_EQ((Result{"p1", std::nullopt, 7.5f}.ToString()), "p1,-,-");
  // The comma separates the parts, so a score written as "10,5" would turn three parts into four.
  EXPECT_EQ((Result{"p1", 2, 10.5f}.ToString()), "p1,2,10.5");
  EXPECT_EQ((Result{"p3", 1, 1234.75f}.ToString()), "p3,1,1234.75");
  std::locale::global(previous);
}

TEST_F(FormValuesTest, PictureAddressesNeedAnId) {
  EXPECT_EQ(OPLUXUtil::GetPictureURL(""), std::nullopt);
  EXPECT_EQ(OPLUXUtil::GetPictureURL("", 64, 64, "square"), std::nullopt);
  // Without a configuration the placeholder address stands in.
  EXPECT_EQ(OPLUXUtil::GetPictureURL("1234"),
            "https://pictures.placeholder.invalid/1234/picture?g&width=256&height=256");
  // The setting is read at each call: the same id now gets 64 by 64 instead of 256 by 256.
  OPLUX::MultiplayerSettings::facebookPictureResolution = 64;
  EXPECT_EQ(OPLUXUtil::GetPictureURL("1234"), "https://pictures.placeholder.invalid/1234/picture?g&width=64&height=64");
  // A size passed in wins over the setting, and the type is added at the end.
  EXPECT_EQ(OPLUXUtil::GetPictureURL("7", 50, 40, "large"),
            "https://pictures.placeholder.invalid/7/picture?g&width=50&height=40&type=large");
}

TEST_F(FormValuesTest, TheRemoteSwitchBlocksOnlyOnAReadableFalse) {
  Quenthal::Testing::RemoteParametersFake plugins;
  struct Case {
    const char* value;  // null: the parameter is missing
    bool blocked;
  };
  // Case and surrounding spaces do not matter, so " false " blocks. "yes", "0" and a missing
  // parameter leave multiplayer open.
  const Case cases[] = {{"False", true}, {" false ", true}, {"FALSE", true}, {"TRUE", false},
                        {"true", false}, {"yes", false},    {"0", false},    {nullptr, false}};
  for (const Case& c : cases) {
    // Clearing first makes the last row truly missing, not left over from the row before.
    plugins.remote.clear();
    if (c.value) plugins.remote["OPLUX_ENABLED"] = c.value;
    // The switch starts at the opposite of the expected value, so a call that wrote nothing would
    // fail. The missing parameter, for example, starts blocked and must end unblocked.
    OPLUX::MultiplayerSettings::multiplayerBlocked = !c.blocked;
    OPLUXUtil::GetRemoteParameters();
    EXPECT_EQ(OPLUX::MultiplayerSettings::multiplayerBlocked, c.blocked) << (c.value ? c.value : "(missing)");
  }
}

TEST_F(FormValuesTest, CompressedTextsRoundTripAndTheEmptyCasesStayEmpty) {
  std::vector<uint8_t> bytes;
  // The values repeat every 13 bytes, which gives the compressor plenty to shorten.
  for (int i = 0; i < 5000; ++i) bytes.push_back(static_cast<uint8_t>((i * 7) % 13));
  auto packed = OPLUXUtil::CompressBytes(bytes);
  ASSERT_TRUE(packed);
  // The size is that of the Base64 text, which is a third longer than the packed bytes, and it
  // must still be under half the input.
  EXPECT_LT(packed->size(), bytes.size() / 2);
  EXPECT_EQ(OPLUXUtil::DecompressString(packed), bytes);

  // Random bytes do not shrink; they still come back whole.
  std::vector<uint8_t> noise;
  // A fixed seed gives the same noise on each run. The unsigned arithmetic wraps by definition,
  // and the shift keeps the top eight bits.
  uint32_t x = 12345;
  for (int i = 0; i < 3000; ++i) noise.push_back(static_cast<uint8_t>((x = x * 1103515245u + 12345u) >> 24));
  EXPECT_EQ(OPLUXUtil::DecompressString(OPLUXUtil::CompressBytes(noise)), noise);

  // Empty input gives an empty result and null input gives null, in both directions.
  EXPECT_EQ(OPLUXUtil::CompressBytes(std::vector<uint8_t>{}), "");
  EXPECT_EQ(OPLUXUtil::CompressBytes(std::nullopt), std::nullopt);
  EXPECT_EQ(OPLUXUtil::DecompressString(std::string()), std::vector<uint8_t>{});
  EXPECT_EQ(OPLUXUtil::DecompressString(std::nullopt), std::nullopt);

  auto text = OPLUXUtil::DecompressString(OPLUXUtil::CompressString("Zoë ghost ghost ghost"));
  ASSERT_TRUE(text);
  // Text is reduced to ASCII before packing, so the two-byte "ë" comes back as a single "?".
  EXPECT_EQ(std::string(text->begin(), text->end()), "Zo? ghost ghost ghost");
}

TEST_F(FormValuesTest, DamagedCompressedTextsGiveNothingAndSaySo) {
  Quenthal::Testing::LogCapture log;
  EXPECT_EQ(OPLUXUtil::DecompressString(std::string("not base64!")), std::nullopt);
  // Valid Base64 of a back reference before any output: not an LZF stream.
  EXPECT_EQ(OPLUXUtil::DecompressString(std::string("4P8A")), std::nullopt);
  // One error for each of the two texts.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
}

// The asynchronous form answers as the synchronous one does, on the
// helper's worker thread; a text that is not Base64 answers at once.
TEST_F(FormValuesTest, TheAsynchronousDecompressionAnswersEachTextOnTheWorker) {
  const std::vector<uint8_t> bytes(5000, 'g');
  // The callback runs on another thread, so the mutex guards both lists.
  std::mutex mutex;
  std::vector<std::optional<std::vector<uint8_t>>> answers;
  std::vector<std::thread::id> threads;
  auto record = [&](std::optional<std::vector<uint8_t>> got) {
    std::lock_guard lock(mutex);
    answers.push_back(std::move(got));
    threads.push_back(std::this_thread::get_id());
  };
  OPLUXUtil::DecompressStringAsync(*OPLUXUtil::CompressBytes(bytes), record);
  OPLUXUtil::DecompressStringAsync("", record);
  OPLUXUtil::DecompressStringAsync("4P8A", record);
  // After this wait the lists can be read without the lock, and no pending callback still refers
  // to the locals.
  OPLUX::CompressionHelper::WaitForDecompression();
  ASSERT_EQ(answers.size(), 3u);
  // The answers arrive in the order of the calls, so each index matches its request.
  EXPECT_EQ(answers[0], bytes);
  EXPECT_EQ(answers[1], std::vector<uint8_t>{});
  EXPECT_EQ(answers[2], std::nullopt) << "no LZF stream";
  for (const auto& id : threads) EXPECT_NE(id, std::this_thread::get_id());

  Quenthal::Testing::LogCapture log;
  // Starting with a value shows that the callback really ran: if it had not, the byte would still
  // be there.
  std::optional<std::vector<uint8_t>> broken = std::vector<uint8_t>{1};
  OPLUXUtil::DecompressStringAsync("not base64!", [&](std::optional<std::vector<uint8_t>> got) { broken = got; });
  EXPECT_EQ(broken, std::nullopt) << "answered at once";
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST_F(FormValuesTest, Base64TextsAndGuestNames) {
  EXPECT_EQ(OPLUXUtil::EncodeTo64("ghost"), "Z2hvc3Q=");
  EXPECT_EQ(OPLUXUtil::DecodeFrom64("Z2hvc3Q="), "ghost");
  // "é" is not ASCII either, so this is the Base64 of "?".
  EXPECT_EQ(OPLUXUtil::EncodeTo64("é"), "Pw==");
  const std::string name = OPLUXUtil::CreateGuestName();
  // regex_match must cover the whole name: exactly five digits, with nothing after them.
  EXPECT_TRUE(std::regex_match(name, std::regex("Guest_[0-9]{5}"))) << name;
}

}  // namespace

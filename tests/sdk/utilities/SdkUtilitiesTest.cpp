// The plug-in manager's own utilities: its logger's gates, link-free log
// texts, the device's font size and its good-device test, and the SDK's
// prefixed device keys.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/RunWide.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/resources/RuntimePictures.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Screen.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "sdk/utilities/AbstractManager.h"
#include "sdk/utilities/DeviceInfo.h"
#include "sdk/utilities/NativeDataStorage.h"
#include "sdk/utilities/PMNativeUtils.h"
#include "sdk/utilities/PMUtils.h"
#include "sdk/utilities/QZLogger.h"
#include "sdk/utilities/StringUtils.h"

namespace {

using PM::QZLogger;

// Checks the plug-in manager's helpers by calling them and comparing results with the engine's
// log, screen, preferences and pictures. The logger test uses a fixture that redirects the debug
// sink into a list of lines, with Probe lending its type name to the log texts. The other tests
// set the screen size or the device figures themselves. Those settings are static and outlive a
// test, so a test that changes the screen size ends by setting 1280 by 720 again.
struct Probe {};

class SdkUtilitiesTest : public ::testing::Test {
 protected:
  SdkUtilitiesTest() {
    // SetSink returns the sink it replaces, which is kept for the destructor. The log type is
    // dropped, so the tests read the level from the text.
    previous = Engine::Debug::SetSink([this](Engine::LogType, std::string_view line) { lines.emplace_back(line); });
  }
  // The installed sink writes into lines through this, so the former sink has to be back before
  // the members are destroyed.
  ~SdkUtilitiesTest() override {
    Engine::Debug::SetSink(previous);
    Engine::RunWideState::Reset();
    Engine::Screen::SetResolution(1280, 720);
  }
  Engine::Debug::Sink previous;
  std::vector<std::string> lines;
};

// Seven calls follow EnableDebug and four lines come out: "low" is dropped at STANDARD, "hidden"
// at NONE, and "unranked", which was given no priority, at IMPORTANT.
TEST_F(SdkUtilitiesTest, TheLoggerIsSilentUntilDebugAndThenFollowsTheLevelToShow) {
  const Probe probe;
  QZLogger::Info("before");
  QZLogger::Warning("before");
  EXPECT_TRUE(lines.empty()) << "off at start";
  EXPECT_EQ(QZLogger::LogsToShow, PM::ShowLogs::STANDARD);
  QZLogger::EnableDebug();
  QZLogger::Info("plain");
  QZLogger::Info("low", PM::LogPriority::Low);
  QZLogger::Info("high", PM::LogPriority::High, &probe);
  QZLogger::Warning("careful", &probe);
  // The cast keeps the type known to the compiler while the pointer is null. A null sender adds no
  // name, so the text follows the level directly.
  QZLogger::Warning("from nobody", static_cast<const Probe*>(nullptr));
  QZLogger::LogsToShow = PM::ShowLogs::NONE;
  QZLogger::Warning("hidden");
  QZLogger::LogsToShow = PM::ShowLogs::IMPORTANT;
  QZLogger::Info("unranked");
  // Fatal on purpose, since the checks below index the first four lines.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[0].find("INFO : plain"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("INFO : Probe : high"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("WARN : Probe : careful"), std::string::npos) << lines[2];
  EXPECT_NE(lines[3].find("WARN : from nobody"), std::string::npos) << lines[3];
}

TEST(SdkUtilities, LinkPrefixesAreBrokenInOrder) {
  // Traced: http becomes htpt, www becomes wuwu and ftp becomes fpt, each wherever it stands in
  // the text. The https case shows the same first change with its s left behind it.
  EXPECT_EQ(PM::StringUtils::ChangeLinkPrefixes("http://www.x/ftp"), "htpt://wuwu.x/fpt");
  EXPECT_EQ(PM::StringUtils::ChangeLinkPrefixes("https://a"), "htpts://a");
  // Split at the commas this gives five pieces, three of them empty: before the first comma,
  // between the middle two and after the last.
  EXPECT_EQ(PM::StringExtensions::SplitWithoutEmpty(",a,,b,", ','), (std::vector<std::string>{"a", "b"}));
}

TEST(SdkUtilities, TheGuiFontSizeFollowsTheLongerScreenSide) {
  // The figures fit a seventieth of the longer side: 1920 / 70 is 27.4 and gives 27, 770 / 70 is
  // exactly 11. The 769 rows give 11 as well, although 769 / 70 lies just below it, so cutting off
  // the fraction would not pass. Swapping the sides changes nothing.
  const std::pair<std::pair<int, int>, int> cases[] = {{{769, 500}, 11}, {{500, 769}, 11}, {{1920, 1080}, 27}, {{770, 480}, 11}};
  for (const auto& [size, font] : cases) {
    Engine::Screen::SetResolution(size.first, size.second);
    EXPECT_EQ(PM::DeviceInfo::GetFontSizeForGUI(), font) << size.first << "x" << size.second;
  }
  Engine::Screen::SetResolution(1280, 720);
}

TEST(SdkUtilities, AGoodDeviceNeedsEveryLimit) {
  struct Case {
    int cores, memory, graphics;
    bool good;
  };
  // The first row sits exactly on all three limits and passes, so the limits are inclusive. Each
  // other row lowers one figure by 1, and a failing row thus points at a single limit.
  const Case cases[] = {{4, 1500, 200, true}, {3, 1500, 200, false}, {4, 1499, 200, false}, {4, 1500, 199, false}};
  for (const Case& c : cases) {
    PM::DeviceInfo::SetProcessorCount(c.cores);
    PM::DeviceInfo::SetSystemMemorySize(c.memory);
    PM::DeviceInfo::SetGraphicsMemorySize(c.graphics);
    EXPECT_EQ(PM::DeviceInfo::IsGoodDevice(true), c.good) << c.cores << " " << c.memory << " " << c.graphics;
  }
  // Drops the three figures set above, so the getters below answer for the machine the test runs
  // on.
  Engine::RunWideState::Reset();
  EXPECT_GT(PM::DeviceInfo::SystemMemorySize(), 0) << "read from /proc/meminfo";
  EXPECT_EQ(PM::DeviceInfo::GraphicsMemorySize(), 0) << "headless";
}

TEST(SdkUtilities, TheSdksDeviceKeysArePrefixedAndResetAlone) {
  Engine::TestHost host;
  // Written past the SDK's storage and without its prefix, so ResetValues has to leave it alone.
  Engine::PlayerPrefs::SetString("game", "kept");
  PM::NativeDataStorage::SetString("token", "abc");
  PM::NativeDataStorage::SetInt("count", 3);
  PM::NativeDataStorage::SetString("KEYS", "a key like any other");
  // A key with a line break is refused as a whole. The loop after the reset also tries "two" and
  // "lines", the halves such a key would fall into.
  PM::NativeDataStorage::SetString("two\nlines", "refused");
  EXPECT_FALSE(PM::NativeDataStorage::HasKey("two\nlines"));
  EXPECT_EQ(Engine::PlayerPrefs::GetString("PMNDS_token"), "abc");
  EXPECT_EQ(PM::NativeDataStorage::GetInt("count"), 3);
  EXPECT_EQ(PM::NativeDataStorage::GetString("KEYS"), "a key like any other");
  PM::NativeDataStorage::ResetValues();
  for (const char* key : {"token", "count", "KEYS", "two", "lines"}) {
    EXPECT_FALSE(PM::NativeDataStorage::HasKey(key)) << key;
  }
  EXPECT_EQ(Engine::PlayerPrefs::GetString("game"), "kept");

  EXPECT_EQ(PM::PMNativeUtils::GetBundleIdentifier(), Engine::Application::Identifier());
  EXPECT_FALSE(PM::PMNativeUtils::GetBundleIdentifier().empty());
  PM::CoroutineHelper* helper = PM::AbstractManager::CoroutineHelper();
  EXPECT_EQ(helper->GetGameObject()->Name(), "AbstractGO");
  EXPECT_EQ(PM::AbstractManager::CoroutineHelper(), helper) << "made once";
}

TEST(SdkUtilities, ViewHelpersMeasureTheScreenAndKeepDatesAndColours) {
  Engine::TestHost host;
  Engine::Screen::SetResolution(1000, 500);
  // On a 1000 by 500 screen x is 123.4 and becomes 123, y is 250, the width is 250, and the height
  // of 50.5 keeps its fraction.
  EXPECT_EQ(PM::PMUtils::MakeRect(0.1234f, 0.5f, 0.25f, 0.101f), (Engine::Rect{123, 250, 250, 50.5f}));
  EXPECT_EQ(PM::PMUtils::GetPixelWidth(0.3333f), 333);
  EXPECT_EQ(PM::PMUtils::GetVerticalScrollbarThumbOptimalHeight(), 45);
  EXPECT_EQ(PM::PMUtils::GetProvidersDataFilePath(1), "PluginManager/common/pm_android_providers_data");
  EXPECT_EQ(PM::PMUtils::GetProvidersDataFilePath(7), "PluginManager/common/pm_editor_providers_data");

  const Engine::GUIStyle box = PM::PMUtils::CreateBackgroundBoxStyle({1, 0.5f, 0}, 0.25f);
  // The colour has three parts here; the second argument becomes the alpha of the background.
  EXPECT_EQ(box.background, (Engine::Color{1, 0.5f, 0, 0.25f}));
  EXPECT_EQ(PM::PMUtils::CreateStyle(Engine::GUIStyle{}).fontSize, 14) << "1000 / 70";
  EXPECT_TRUE(PM::PMUtils::CreateStyle(Engine::GUIStyle{}, 30).wordWrap);
  const auto pixel = PM::PMUtils::CreateColorTexture({0, 1, 0, 1});
  ASSERT_EQ(pixel->Width(), 1);
  EXPECT_EQ(pixel->GetPixel(0, 0), (std::array<uint8_t, 4>{0, 255, 0, 255}));
  // Out as PNG and back; shown by the window under a resource path.
  Orvandel::Assets::Texture2D back(0, 0);
  ASSERT_TRUE(back.LoadImage(*pixel->EncodeToPNG()));
  EXPECT_EQ(back.GetPixel(0, 0), pixel->GetPixel(0, 0));
  ASSERT_TRUE(pixel->ShowAs("Textures/pm_green"));
  EXPECT_EQ(Engine::RuntimePictures::Find("Textures/pm_green")->Rgba(), pixel->Pixels());
  // Shown pixels are shared, not copied: a later change leaves them as shown.
  pixel->SetPixel(0, 0, {255, 0, 0, 255});
  // Writing to a texture whose pixels are shown has to give it pixels of its own first: the shown
  // picture stays green while the texture turns red.
  EXPECT_EQ(Engine::RuntimePictures::Find("Textures/pm_green")->Rgba(), (std::vector<uint8_t>{0, 255, 0, 255}));
  EXPECT_EQ(pixel->GetPixel(0, 0), (std::array<uint8_t, 4>{255, 0, 0, 255}));
  // A picture of 0 by 0 has nothing to encode, and the result says so by being empty.
  EXPECT_FALSE(Orvandel::Assets::Texture2D(0, 0).EncodeToPNG());

  const auto when = Engine::DateTime::Parse("2026-02-03T04:05:06.0000000Z");
  ASSERT_TRUE(when);
  PM::PMUtils::PlayerPrefsSetDate("seen", *when);
  // The fallback differs from the stored date, so a read that failed could not pass for a good
  // one.
  EXPECT_EQ(PM::PMUtils::PlayerPrefsGetDate("seen", Engine::DateTime::MinValue()), *when);
  Engine::PlayerPrefs::SetString("broken", "yesterday");
  // Text that is no date gives the fallback, just as a missing key does on the next line.
  EXPECT_EQ(PM::PMUtils::PlayerPrefsGetDate("broken", *when), *when);
  EXPECT_EQ(PM::PMUtils::PlayerPrefsGetDate("absent", *when), *when);
  Engine::Screen::SetResolution(1280, 720);
  Engine::RunWideState::Reset();
}

}  // namespace

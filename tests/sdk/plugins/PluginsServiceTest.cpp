/*
 * Covers the plug-ins bridge on the desktop: its start and stop, the default services it hands
 * out, and the rewarded videos it passes on to the plug-in manager. Tests subscribe to the bridge,
 * call it, and then raise the manager's or the tester's static events by hand to play the other
 * side. Those events and the manager's backend are shared by the whole process, so several tests
 * count the handlers left behind or put the backend back to null. The videos follow one path: Show
 * reaches the backend, and a facade event brings the result back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <optional>
#include <vector>

#include "engine/device/Device.h"
#include "sdk/manager/DesktopPluginManagerBackend.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/plugins/PluginsService.h"
#include "sdk/testing/TesterEvents.h"
#include "framework/FrameworkTypes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using PM::CoreModule::PluginsService;

// An account that is signed in from the start. LogIn and LogOut do nothing and the events are
// never raised from here, so a fixed player id is enough to tell it from the desktop sign-in.
struct SignedInGameServices : PM::CoreModule::IGameServices {
  bool IsLoggedIn() override { return true; }
  std::string GetPlayerUniqueId() override { return "player-1"; }
  void LogIn() override {}
  void LogOut() override {}
  Engine::Event<>& LoginSuccess() override { return loginSuccess; }
  Engine::Event<>& LoginFail() override { return loginFail; }
  Engine::Event<>& LoggedOut() override { return loggedOut; }
  Engine::Event<> loginSuccess, loginFail, loggedOut;
};

TEST(DesktopPluginsService, IsReadyFromItsStartAndRaisesInitializedOnce) {
  PluginsService bridge;
  int raised = 0;
  bool readyWhenRaised = false;
  bridge.Initialized() += [&] {
    ++raised;
    // Read inside the handler, since a check after Initialize could not tell whether the state was
    // set before or after the event.
    readyWhenRaised = bridge.IsInitialized();
  };
  EXPECT_FALSE(bridge.IsInitialized());
  bridge.Initialize();
  EXPECT_TRUE(bridge.IsInitialized());
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(readyWhenRaised);
  // A second start changes nothing and raises nothing.
  bridge.Initialize();
  EXPECT_EQ(raised, 1);
  bridge.Deinitialize();
  EXPECT_FALSE(bridge.IsInitialized());
}

TEST(DesktopPluginsService, AnswersWithDefaultsAndLogsTracking) {
  Orvandel::RegisterFrameworkTypes();
  Quenthal::Testing::LogCapture logs;
  PluginsService bridge;
  bridge.Initialize();
  ASSERT_NE(bridge.Config(), nullptr);
  // The caller's own fallback comes back, so a different fallback gives a different answer, as the
  // empty one below shows.
  EXPECT_EQ(bridge.Config()->GetParameter("CORE_CONFIG_DIFF", "fallback"), "fallback");
  EXPECT_EQ(bridge.Config()->GetParameter("anything", ""), "");
  EXPECT_FALSE(bridge.Config()->IsInReview());
  bridge.Tracking()->LogEvent("core_config_hash_mismatch");
  EXPECT_TRUE(logs.Contains("core_config_hash_mismatch"));
  ASSERT_NE(bridge.System(), nullptr);
  // Two calls must give the same object, so callers may compare or keep the pointer while the
  // bridge lives.
  EXPECT_EQ(bridge.System(), bridge.System());
}

TEST(DesktopPluginsService, RelaysTheTestersResetOfPurchasesWhileInitialised) {
  int resets = 0;
  {
    PluginsService bridge;
    bridge.ResetInapps() += [&] { ++resets; };
    PM::TesterEvents::ResetInappsEvent().Raise();
    EXPECT_EQ(resets, 0) << "not before its start";
    bridge.Initialize();
    // The second start must not subscribe again. Two subscriptions would turn the single raise
    // below into 2 resets.
    bridge.Initialize();
    PM::TesterEvents::ResetInappsEvent().Raise();
    EXPECT_EQ(resets, 1) << "once, however often it was started";
    bridge.Deinitialize();
    PM::TesterEvents::ResetInappsEvent().Raise();
    EXPECT_EQ(resets, 1);
    // Started once more so that the bridge is destroyed while still subscribed. This makes the
    // destructor, and not Deinitialize, responsible for leaving the static event.
    bridge.Initialize();
  }
  PM::TesterEvents::ResetInappsEvent().Raise();
  EXPECT_EQ(resets, 1) << "a gone bridge relays nothing";
  EXPECT_EQ(PM::TesterEvents::ResetInappsEvent().Count(), 0u);
}

// The country is a two-letter last part, split off at a hyphen or an underscore and put in upper
// case: "en-us" gives "US" and "zh-Hans-CN" skips the script and gives "CN". A culture without
// such a part gives an empty text, as with "en", the number in "es-419" and the four-letter script
// in "sr-Latn".
TEST(DesktopPluginsService, CountryIsTheRegionOfTheDeviceCulture) {
  PluginsService bridge;
  const struct {
    const char* culture;
    const char* country;
  } cases[] = {{"pl-PL", "PL"}, {"en-us", "US"}, {"zh-Hans-CN", "CN"}, {"de_AT", "AT"},
               {"en", ""},      {"", ""},        {"es-419", ""},       {"sr-Latn", ""}};
  for (const auto& k : cases) {
    Engine::Device::SetCurrentCultureName(std::string(k.culture));
    EXPECT_EQ(bridge.System()->GetDeviceLocalization(), k.country) << k.culture;
  }
  // The culture is set through a static call and would outlive this test, so it is put back to no
  // value.
  Engine::Device::SetCurrentCultureName(std::nullopt);
}

TEST(DesktopPluginsService, TrackingLogsPropertiesAsCompactJson) {
  Orvandel::RegisterFrameworkTypes();
  Quenthal::Testing::LogCapture logs;
  PluginsService bridge;
  ASSERT_NE(bridge.Social()->Facebook(), nullptr);
  // The log line carries the event name in quotes and then the properties without added spaces,
  // which is the exact text searched for below.
  bridge.Tracking()->LogEvent("reward", R"({"amount":3})");
  EXPECT_TRUE(logs.Contains(R"('reward' {"amount":3})"));
}

// ---------------------------------------------------------------- rewarded videos

// The three results of a video as the bridge's video raises them.
struct VideoResults {
  // The handlers keep a pointer to this object, so it must stay in place while the video can still
  // raise results.
  explicit VideoResults(PM::CoreModule::IVideo& video) {
    video.ShowingSuccess() += [this](const std::string& text) { seen.push_back("success:" + text); };
    video.ShowingCancel() += [this](const std::string& text) { seen.push_back("cancel:" + text); };
    video.ShowingFail() += [this](const std::string& text) { seen.push_back("fail:" + text); };
  }
  std::vector<std::string> seen;
};

TEST(PluginsVideo, AShownVideoGoesToThePlugInManagerAndItsAnswerComesBackOnce) {
  Quenthal::Testing::RemoteParametersFake pm;
  PluginsService bridge;
  PM::CoreModule::IVideo& video = *bridge.Ads()->Video();
  VideoResults results(video);
  using Raise = Engine::Event<const std::string&>& (*)();
  const struct {
    const char* name;
    // A pointer to the static accessor of the event, so each row can choose which answer the
    // plug-in manager gives.
    Raise facadeEvent;
    const char* seen;
  } cases[] = {{"success", &PM::PluginManager::VideoSuccessEvent, "success:MENU"},
               {"cancel", &PM::PluginManager::VideoCancelEvent, "cancel:MENU"},
               {"fail", &PM::PluginManager::VideoFailEvent, "fail:MENU"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The same video and the same lists serve all rows, so both lists are emptied before each one.
    results.seen.clear();
    pm.shownVideoVariants.clear();
    video.Show("MENU");
    EXPECT_EQ(pm.shownVideoVariants, std::vector<std::string>{"MENU"});
    EXPECT_TRUE(results.seen.empty()) << "nothing before the plug-in manager answers";
    c.facadeEvent().Raise("MENU");
    // A second answer for the same video is not another result.
    c.facadeEvent().Raise("MENU");
    // A different kind of answer is ignored too once the video has its result. In the cancel row
    // the raises are cancel, cancel and success, and just "cancel:MENU" is seen.
    PM::PluginManager::VideoSuccessEvent().Raise("MENU");
    EXPECT_EQ(results.seen, std::vector<std::string>{c.seen});
  }
  // However many videos were shown, one handler per facade event.
  EXPECT_EQ(PM::PluginManager::VideoSuccessEvent().Count(), 1u);
}

TEST(PluginsVideo, WithoutAPlugInManagerOrOnTheDesktopAVideoFailsAtOnce) {
  PluginsService bridge;
  VideoResults results(*bridge.Ads()->Video());
  PM::PluginManager::SetBackend(nullptr);
  bridge.Ads()->Video()->Show("MENU");
  // The failure is already there when Show returns: no frame is stepped and no facade event is
  // raised by the test.
  EXPECT_EQ(results.seen, std::vector<std::string>{"fail:no plug-in manager"});

  Quenthal::Testing::LogCapture logs;
  auto desktop = std::make_shared<PM::DesktopPluginManagerBackend>();
  PM::PluginManager::SetBackend(desktop);
  // The backend has to be set before the start. From here on the failure carries the desktop's own
  // reason, where before it told of a missing plug-in manager.
  PM::PluginManager::StartPluginManager();
  results.seen.clear();
  bridge.Ads()->Video()->Show("MENU");
  EXPECT_EQ(results.seen, std::vector<std::string>{"fail:no video on desktop"});
  // The backend is static, so it is taken out again to keep later tests from finding the desktop
  // one.
  PM::PluginManager::SetBackend(nullptr);
}

TEST(PluginsVideo, AGoneVideoLeavesTheFacadeEvents) {
  Quenthal::Testing::RemoteParametersFake pm;
  {
    PluginsService bridge;
    bridge.Ads()->Video()->Show("MENU");
    // Shows that a handler was really attached, without which the zero counts after the scope
    // would prove nothing.
    EXPECT_EQ(PM::PluginManager::VideoFailEvent().Count(), 1u);
  }
  EXPECT_EQ(PM::PluginManager::VideoSuccessEvent().Count(), 0u);
  EXPECT_EQ(PM::PluginManager::VideoCancelEvent().Count(), 0u);
  EXPECT_EQ(PM::PluginManager::VideoFailEvent().Count(), 0u);
  PM::PluginManager::VideoFailEvent().Raise("late");  // reaches nobody
}

TEST(PluginsVideo, AvailabilityChangesAreRaisedPerPlacement) {
  Quenthal::Testing::RemoteParametersFake pm;
  PluginsService bridge;
  PM::CoreModule::IVideo& video = *bridge.Ads()->Video();
  std::vector<bool> changes;
  video.AvailabilityChanged() += [&](bool available) { changes.push_back(available); };
  // An event is raised when the answer for a placement differs from its last one. MENU goes false,
  // true, true, false and raises true and then false; SHOP raises one true in between. That gives
  // true, true, false in all.
  EXPECT_FALSE(video.IsAvailable("MENU"));
  EXPECT_TRUE(changes.empty()) << "unavailable is where every placement starts";
  pm.videoAvailable = true;
  EXPECT_TRUE(video.IsAvailable("MENU"));
  EXPECT_TRUE(video.IsAvailable("MENU"));
  // Another placement has its own last answer.
  EXPECT_TRUE(video.IsAvailable("SHOP"));
  pm.videoAvailable = false;
  EXPECT_FALSE(video.IsAvailable("MENU"));
  EXPECT_EQ(changes, (std::vector<bool>{true, true, false}));
}

TEST(DesktopPluginsService, GameServicesAreTheDesktopSignInUnlessReplaced) {
  PluginsService bridge;
  bridge.Initialize();
  // The cast gives null for any other type, so this checks which class answers and not just that
  // something does.
  ASSERT_NE(dynamic_cast<PM::CoreModule::DesktopGameServices*>(bridge.GameServices()), nullptr);
  // Replaced after the bridge has started, which shows that a running bridge takes the new
  // services at once.
  bridge.SetGameServices(std::make_unique<SignedInGameServices>());
  ASSERT_NE(bridge.GameServices(), nullptr);
  EXPECT_EQ(bridge.GameServices()->GetPlayerUniqueId(), "player-1");
}

}  // namespace

// Menu interstitials and their gates, the advertisement limits by country
// and story progress, the game state told to the plug-in manager, and the
// rewarded video from WatchVideo to the caller's answer.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "combat/records/StoryManager.h"
#include "config/binding/PluginManagerBinding.h"
#include "screens/shop/IAPManager.h"
#include "sdk/manager/DesktopPluginManagerBackend.h"
#include "sdk/manager/PluginManager.h"
#include "tests/state/OutsideServicesFixture.h"
#include "tests/support/TutorialProgressFake.h"

namespace {

using PM::PluginManager;
using Quenthal::PluginManagerBinding;
using Quenthal::SharedManager;
using Quenthal::StoryManager;

// Runs SharedManager's advertisement code against a recording plug-in manager, pm, whose remote
// map supplies settings and whose lists keep what was asked of it. Tests set the country, scene,
// server time and story level, then read the answers or those lists. The interstitial tests count
// calls of ShowMenuInterstitialAd; the rewarded ones start with WatchVideo and mostly raise the
// plug-in manager's events by hand, which use up the one pending VideoCallback. That callback is
// static, so the rewarded fixture clears it before and after each test.
class Ads : public Quenthal::Testing::OutsideServicesFixture {};

TEST_F(Ads, WithTheDefaultsTopTierCountriesStayLimitedLonger) {
  struct Case {
    const char* country;
    int32_t level;
    bool limited;
  };
  // With the defaults FR is limited at 39 and SE free at 40, so the top-tier limit ends at 40. PL
  // is limited at 19 and free at 30, and an empty country is treated like PL at that level.
  for (const Case& c : {Case{"SE", 30, true}, Case{"PL", 30, false}, Case{"SE", 40, false}, Case{"PL", 19, true},
                        Case{"", 30, false}, Case{"FR", 39, true}}) {
    SCOPED_TRACE(std::string(c.country) + " at " + std::to_string(c.level));
    country = c.country;
    StoryManager::SetLastPassedLevelMain(c.level);
    EXPECT_EQ(SharedManager::IsAdLimited(), c.limited);
    EXPECT_EQ(SharedManager::IsChestTokensRefillByAdLimited(), c.limited);
  }
  const auto& list = SharedManager::countryListLimitedAds();
  // The 14 entries include both mentions of FR, so removing the duplicate would change this
  // number.
  EXPECT_EQ(list.size(), 14u);
  EXPECT_EQ(std::count(list.begin(), list.end(), "FR"), 2) << "the shipped list names FR twice";
}

TEST_F(Ads, TheCountryListIsReadOnceAndEachLimitHasItsOwnLevels) {
  country = "PL";
  StoryManager::SetLastPassedLevelMain(30);
  // PL was free at level 30 with the default list; naming it here makes it top tier, and the
  // longer limits apply.
  pm.remote["_GAME_TOP_TIER_COUNTRIES"] = "PL,CZ";
  pm.remote["_GAME_LIMITED_CHEST_TOKENS_REFILL_AD_UNTIL_LEVEL_HI_TIER"] = "31";
  EXPECT_TRUE(SharedManager::isHiTierCountry());
  EXPECT_TRUE(SharedManager::IsAdLimited());
  EXPECT_TRUE(SharedManager::IsChestTokensRefillByAdLimited());
  // Level 30 with a limit of 30 is already free, so the limit's own level is no longer limited.
  // The chest tokens keep their own limit of 31 and stay limited.
  pm.remote["_GAME_LIMITED_ADS_UNTIL_LEVEL_HI_TIER"] = "30";
  EXPECT_FALSE(SharedManager::IsAdLimited());
  EXPECT_TRUE(SharedManager::IsChestTokensRefillByAdLimited());
  pm.remote["_GAME_TOP_TIER_COUNTRIES"] = "SE";
  EXPECT_TRUE(SharedManager::isHiTierCountry()) << "kept for the run";
}

// ---------------------------------------------------------------- menu interstitials

class MenuInterstitial : public Ads {
 protected:
  // Level 25 opens the story gate, which the gate test closes with 19. The large server time means
  // the two-minute wait does not hold back a test's first ad.
  void SetUp() override {
    Ads::SetUp();
    StoryManager::SetLastPassedLevelMain(25);
    serverTime = 1'000'000;
  }
  // Chances until the counter reaches the frequency; true when one showed.
  bool Chances(int count) {
    // Compares the list's size before and after, so ads shown by earlier calls in the same test do
    // not count.
    const size_t before = pm.shownAdVariants.size();
    for (int i = 0; i < count; ++i) shared->ShowMenuInterstitialAd();
    return pm.shownAdVariants.size() > before;
  }
};

TEST_F(MenuInterstitial, TheTenthChanceShowsOneAndCachesTheNext) {
  EXPECT_FALSE(Chances(9));
  EXPECT_TRUE(Chances(1));
  EXPECT_EQ(pm.shownAdVariants, std::vector<std::string>{"MENU_AD"});
  EXPECT_EQ(pm.cachedAdVariants, std::vector<std::string>{"MENU_AD"});
  EXPECT_EQ(shared->lastAdTime, 1'000'000);
}

// The first ad shows at 1,000,000. After the reset ten chances reach the frequency, but no time
// has passed. At 119 seconds the eleventh is refused, at exactly 120 the twelfth shows, and the
// counter stands at 12 because showing an ad does not lower it.
TEST_F(MenuInterstitial, PastTheCounterItWaitsTwoMinutesOfServerTimeWhileTheCounterGrows) {
  EXPECT_TRUE(Chances(10));
  // Called by hand in place of the end of the ad, which is what normally sets the counter back.
  shared->ResetAdCounter();
  EXPECT_FALSE(Chances(10));
  serverTime += 119;
  EXPECT_FALSE(Chances(1));
  EXPECT_EQ(shared->showAdCounter, 11);
  serverTime += 1;
  EXPECT_TRUE(Chances(1));
  EXPECT_EQ(shared->showAdCounter, 12) << "only an ad's end resets it";
}

TEST_F(MenuInterstitial, EachGateStopsItBeforeTheCounter) {
  struct Case {
    const char* name;
    std::function<void(MenuInterstitial&)> close;
  };
  // Lives outside the rows, so the fake made by the tutorial row is still in place while Chances
  // runs and is removed at the end of that row.
  std::unique_ptr<Quenthal::Testing::TutorialProgressFake> tutorial;
  const std::vector<Case> cases = {
      {"menu ads off", [](MenuInterstitial& t) { t.pm.remote["GAME_MENU_ADS_ENABLED"] = "false"; }},
      {"story level too low", [](MenuInterstitial&) { StoryManager::SetLastPassedLevelMain(19); }},
      {"fights tutorial running",
       [&](MenuInterstitial&) { tutorial = std::make_unique<Quenthal::Testing::TutorialProgressFake>(false, true); }},
      {"one purchase", [](MenuInterstitial& t) { t.shared->SetallPurchases(1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shared->showAdCounter = 0;
    c.close(*this);
    // Thirty chances are three times the frequency. The counter staying at 0 shows that a closed
    // gate returns before counting, so no chances are saved up for later.
    EXPECT_FALSE(Chances(30));
    EXPECT_EQ(shared->showAdCounter, 0);
    // Opens again whatever the row closed, so the next row is stopped by its own gate alone.
    pm.remote.clear();
    StoryManager::SetLastPassedLevelMain(25);
    shared->SetallPurchases(0);
    tutorial.reset();
  }
  EXPECT_TRUE(Chances(10)) << "with every gate open again";
}

TEST_F(Ads, ThePlugInManagerHearsWhetherTheGamePlays) {
  const struct {
    const char* scene;
    PM::PMGameState state;
    bool inGameplay;
  } cases[] = {{"FightScene", PM::PMGameState::gameplay, true},
               {"SplashScene", PM::PMGameState::gameplay, true},
               {"Main_Scene", PM::PMGameState::main_menu, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    scene = c.scene;
    pm.gameStates.clear();
    shared->HandlePMState();
    EXPECT_EQ(pm.gameStates, std::vector<PM::PMGameState>{c.state});
    EXPECT_EQ(pm.inGameplay, c.inGameplay);
  }
  // The scene is still Main_Scene from the last row, so the argument alone turns the state into
  // gameplay.
  shared->HandlePMState(true);
  EXPECT_EQ(pm.gameStates.back(), PM::PMGameState::gameplay);
  EXPECT_TRUE(pm.inGameplay);
}

// ---------------------------------------------------------------- rewarded videos

class RewardedVideo : public Ads {
 protected:
  // The callback is cleared before the managers exist, and the host step gives both components a
  // frame to start up before a test raises an event.
  void SetUp() override {
    Ads::SetUp();
    PluginManagerBinding::VideoCallback = nullptr;
    managers = Engine::GameObject::Create("VARNManagers");
    managers->AddComponent<Quenthal::IAPManager>();
    managers->AddComponent<PluginManagerBinding>();
    Host().Step();
  }
  // The step after Destroy lets the components go while the base fixture is still up.
  void TearDown() override {
    Engine::Object::Destroy(managers);
    Host().Step();
    PluginManagerBinding::VideoCallback = nullptr;
    Ads::TearDown();
  }
  // The delegate holds a reference to the list, so the list has to outlive the pending callback;
  // the tests declare it before calling WatchVideo.
  Engine::Delegate<void(bool)> Answer(std::vector<bool>& into) {
    return [&into](bool ok) { into.push_back(ok); };
  }
  Engine::GameObject* managers = nullptr;
};

TEST_F(RewardedVideo, ThePlacementReachesThePlugInManagerAndItsResultTheCallerOnce) {
  using Raise = Engine::Event<const std::string&>& (*)();
  // Points to the accessor that returns an event, so a table row can pick the event it raises.
  const struct {
    const char* name;
    Raise result;
    bool ok;
  } cases[] = {{"success", &PluginManager::VideoSuccessEvent, true},
               {"cancel", &PluginManager::VideoCancelEvent, false},
               {"fail", &PluginManager::VideoFailEvent, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<bool> answers;
    pm.shownVideoVariants.clear();
    SharedManager::WatchVideo(Answer(answers), Quenthal::VIDEO_VARIANTS::MENU);
    EXPECT_EQ(pm.shownVideoVariants, std::vector<std::string>{"MENU"});
    EXPECT_TRUE(answers.empty()) << "the video is still showing";
    c.result().Raise("MENU");
    // The first raise used up the callback. The repeat and the success after it find nothing
    // pending, so the list keeps its single answer even in the cancel and fail rows.
    c.result().Raise("MENU");
    PluginManager::VideoSuccessEvent().Raise("MENU");
    EXPECT_EQ(answers, std::vector<bool>{c.ok});
    EXPECT_FALSE(PluginManagerBinding::VideoCallback);
  }
}

TEST_F(RewardedVideo, ASecondRequestReplacesTheFirstCallback) {
  std::vector<bool> first, second;
  SharedManager::WatchVideo(Answer(first), "MENU");
  SharedManager::WatchVideo(Answer(second), "MENU");
  PluginManager::VideoSuccessEvent().Raise("MENU");
  // The replaced caller is dropped without any answer, not told false.
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, std::vector<bool>{true});
}

// The plain desktop has no video and fails the one asked for; the desktop
// of a run with watched videos offers one and answers true at once.
TEST_F(RewardedVideo, OnTheDesktopTheCallerHearsItsAnswerAtOnce) {
  for (const bool watched : {false, true}) {
    SCOPED_TRACE(watched ? "watched videos" : "no videos");
    auto desktop = std::make_shared<PM::DesktopPluginManagerBackend>(watched);
    PluginManager::SetBackend(desktop);
    PluginManager::StartPluginManager();
    std::vector<bool> answers;
    EXPECT_EQ(SharedManager::IsVideoAvailable(Quenthal::VIDEO_VARIANTS::MENU), watched);
    SharedManager::WatchVideo(Answer(answers), Quenthal::VIDEO_VARIANTS::MENU);
    // No event is raised by the test and no frame passes: the desktop backend has answered by the
    // time WatchVideo returns.
    EXPECT_EQ(answers, std::vector<bool>{watched});
    EXPECT_FALSE(PluginManagerBinding::VideoCallback) << "nothing left waiting";
  }
  // The recording plug-in manager takes its place again for the rest.
  PluginManager::SetBackend(std::shared_ptr<PM::IPluginManagerBackend>(std::shared_ptr<void>(), &pm));
}

TEST_F(RewardedVideo, AvailabilityIsThePlugInManagersAnswerAndForgetsTheLastProvider) {
  SharedManager::videoProvider = "applovin";
  EXPECT_FALSE(SharedManager::IsVideoAvailable(Quenthal::VIDEO_VARIANTS::MENU));
  // Asking clears the provider's name even when the answer is that no video is available.
  EXPECT_TRUE(SharedManager::videoProvider.empty());
  pm.videoAvailable = true;
  EXPECT_TRUE(SharedManager::IsVideoAvailable(Quenthal::VIDEO_VARIANTS::MENU));
}

}  // namespace

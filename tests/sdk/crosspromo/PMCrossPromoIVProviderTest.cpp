// The cross-promotion video provider "AAV" and the receivers of the native
// player's notifications: a click and its store page, closings, the nested
// touch count, the switch that turns the videos off, the desktop without a
// native player, and receivers that raise only their own events.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "sdk/crosspromo/CrossPromoAdsBinding.h"
#include "sdk/crosspromo/PMCrossPromoIVProvider.h"
#include "sdk/crosspromo/PMCrossPromoMechanism.h"
#include "sdk/providers/PMAdTracker.h"
#include "sdk/providers/PMProvidersManager.h"
#include "sdk/providers/ProviderClasses.h"
#include "tests/sdk/crosspromo/CrossPromoTestHost.h"

namespace PM::Testing {
namespace {

// Follows a cross-promotion video from being cached to its end and records the order of the events
// the provider raises. The engine's cache event marks a video as ready, showing it uses that up
// and turns the touches off, and a click, close or cancel reported to the ads manager ends the
// advertisement and turns them on again. Disables and enables are counted, so each must be matched
// for the count to return to zero. The last test leaves the provider out and checks the receiver's
// events alone.
class CrossPromoVideoProvider : public CrossPromoTest {
 protected:
  CrossPromoVideoProvider() {
    // An engine without a document: the provider takes it at its start.
    PMCrossPromoMechanism::StartCrossPromoMechanism(nullptr);
    mechanism = PMCrossPromoMechanism::Instance();
    provider = ::Engine::GameObject::Create("PMCrossPromoIVProvider")->AddComponent<PMCrossPromoIVProvider>();
    provider->Initialize(nullptr, {});
    // Every handler writes into the same list, so a test can compare the order across different
    // events and not just whether each one came. The handlers hold a pointer to the fixture, so
    // they are valid only while it lives.
    provider->InterstitialCachedSuccessfulEvent() += [this](const std::string& tag) { record("cached " + tag); };
    provider->InterstitialCachedFailEvent() += [this](const std::string& tag) { record("cache failed " + tag); };
    provider->InterstitialClickedEvent() += [this](const std::string& tag) { record("clicked " + tag); };
    provider->InterstitialDisplayEvent() += [this](const std::string& tag) { record("displayed " + tag); };
    provider->FalseBackFromBackgroundEvent() += [this] { record("false back"); };
    provider->EndOfAdEvent() += [this] { record("end of ad"); };
    provider->TouchesDisableEvent() += [this] { record("touches off"); };
    provider->TouchesEnableEvent() += [this] { record("touches on"); };
  }

  void record(const std::string& what) { events.push_back(what); }
  // A video of the application cached, as the engine reports it where a
  // native player has loaded one.
  void Cached(const std::string& appId) { mechanism->interstitialVideoCacheSucces.Raise(appId); }

  // Both pointers are borrowed: the fixture uses them but never deletes them.
  PMCrossPromoMechanism* mechanism = nullptr;
  PMCrossPromoIVProvider* provider = nullptr;
  std::vector<std::string> events;
};

TEST_F(CrossPromoVideoProvider, AClickTracksOpensTheStorePageEndsTheAdAndGivesTheTouchesBack) {
  ASSERT_NE(mechanism, nullptr);
  ASSERT_NE(provider->AdsManager(), nullptr);
  EXPECT_EQ(provider->AdsManager()->GetGameObject()->Name(), "CrossPromoInterstitialVideoAdsManager");
  // The game's own id differs from the promoted one, so the check on the store page shows which of
  // the two is opened.
  pluginManager.local["appId"] = "com.quenthal.game";
  Cached("com.promoted");
  EXPECT_TRUE(provider->IsInterstitialCached());
  EXPECT_TRUE(provider->ShowAd("after_fight"));
  EXPECT_FALSE(provider->IsInterstitialCached()) << "a shown video is no longer cached";
  // The show took one hold on the touches, which the end of the advertisement has to give back.
  EXPECT_EQ(provider->TouchesSemafor(), 1);
  provider->AdsManager()->InterstitialVideoClicked("");
  // The order matters: the click is reported before the end, and the touches return last, when the
  // advertisement is already over.
  EXPECT_EQ(events, (std::vector<std::string>{"cached AAV", "displayed AAV", "false back", "touches off", "clicked AAV",
                                              "end of ad", "touches on"}));
  // Clicks are counted under "AA", while the provider's events carry "AAV".
  EXPECT_EQ(PMAdTracker::Clicks("AA", PMAdType::interstitial), 1);
  // The page opened belongs to the application named when the video was cached.
  EXPECT_EQ(pluginManager.storePages, std::vector<std::string>{"com.promoted"});
  EXPECT_EQ(pluginManager.storeCampaigns, std::vector<std::string>{"crosspromo_intesrtitialVideo"});
  EXPECT_EQ(provider->TouchesSemafor(), 0);
}

TEST_F(CrossPromoVideoProvider, ACloseAndACancelEndTheAdAlike) {
  // Both endings run through the same steps and must give the same events, so neither may leave
  // the touches off.
  const std::vector<std::pair<const char*, std::function<void(CrossPromoInterstitialVideoAdsManager&)>>> endings = {
      {"close", [](CrossPromoInterstitialVideoAdsManager& m) { m.InterstitialVideoClose(""); }},
      {"cancel", [](CrossPromoInterstitialVideoAdsManager& m) { m.InterstitialVideoCanceled(""); }},
  };
  for (const auto& [name, end] : endings) {
    events.clear();
    // A show uses up the cached video, so each round needs a new one. The second round also shows
    // that the provider can be used again after an ending.
    Cached("com.promoted");
    provider->ShowAd("menu");
    end(*provider->AdsManager());
    EXPECT_EQ(events, (std::vector<std::string>{"cached AAV", "displayed AAV", "false back", "touches off",
                                                "end of ad", "touches on"}))
        << name;
    // Only a click leads to the store.
    EXPECT_TRUE(pluginManager.storePages.empty()) << name;
  }
  // A success or failure notification is not an end the provider hears.
  events.clear();
  provider->AdsManager()->InterstitialVideoSuccess("");
  provider->AdsManager()->InterstitialVideoFail("");
  EXPECT_TRUE(events.empty());
}

TEST_F(CrossPromoVideoProvider, TouchesComeBackAtTheLastOfNestedEnables) {
  // The count goes 1, 2, 1 and then 0. Each disable raises its event, but an enable raises one
  // only when the count reaches zero.
  provider->OnTouchesDisable();
  provider->OnTouchesDisable();
  provider->OnTouchesEnable();
  EXPECT_EQ(events, (std::vector<std::string>{"touches off", "touches off"})) << "one enable of two stays off";
  provider->OnTouchesEnable();
  // The extra enable must not push the count below zero. At -1 the next disable would only bring
  // it back to 0, and the pairs would no longer match.
  provider->OnTouchesEnable();
  EXPECT_EQ(events, (std::vector<std::string>{"touches off", "touches off", "touches on"}))
      << "the second gives them back, a third does nothing";
  EXPECT_EQ(provider->TouchesSemafor(), 0);
}

TEST_F(CrossPromoVideoProvider, VideosSwitchedOffFailEveryCache) {
  struct Case {
    const char* remote;
    const char* local;
  };
  // The remote value wins when it is not empty, as "FALSE" does over a local "TRUE". An empty one
  // lets the local value decide. Case does not matter.
  for (const Case& c : {Case{"false", ""}, Case{"FALSE", "TRUE"}, Case{"", "False"}}) {
    events.clear();
    log.Clear();
    pluginManager.remote["PM_CROSS_PROMO_INTERSTITIAL_VIDEOS"] = c.remote;
    pluginManager.local["PM_CROSS_PROMO_INTERSTITIAL_VIDEOS"] = c.local;
    // A video is ready before the cache is asked for, so the switch has to discard it and not
    // merely refuse new ones.
    Cached("com.promoted");
    provider->CacheInterstitial("menu");
    EXPECT_EQ(events, (std::vector<std::string>{"cached AAV", "cache failed AAV"})) << c.remote << "/" << c.local;
    EXPECT_FALSE(provider->IsInterstitialCached());
    EXPECT_FALSE(log.Contains("no native video player")) << "switched off, the player is not asked about";
  }
}

// This platform plays no native video: a cache must not report one, or its
// show would hold the touches for an end that never comes.
TEST_F(CrossPromoVideoProvider, WithoutANativePlayerEveryCacheFailsAtOnceAndSaysSoOnce) {
  // The rest holds only where no native player exists, so the test stops here if there is one.
  ASSERT_FALSE(CrossPromoAdsBinding::HasNativePlayer());
  provider->CacheInterstitial("menu");
  provider->CacheInterstitial("menu");
  EXPECT_EQ(events, (std::vector<std::string>{"cache failed AAV", "cache failed AAV"}));
  EXPECT_FALSE(provider->IsInterstitialCached());
  EXPECT_EQ(provider->TouchesSemafor(), 0);
  // Both requests fail with an event of their own, but the warning is written once so that
  // repeated requests do not fill the log.
  EXPECT_EQ(log.Count(::Engine::LogType::Warning, "Cross-promotion videos: no native video player"), 1u);
}

TEST_F(CrossPromoVideoProvider, TheProviderIsMadeByItsClassName) {
  // The class names must be registered before a provider can be looked up or created by name.
  RegisterProviderClasses();
  EXPECT_TRUE(PMProvidersManager::KnowsProviderClass("PMCrossPromoIVProvider"));
  ::Engine::GameObject* object = ::Engine::GameObject::Create("AAV");
  IProvider* made = PMProvidersManager::CreateProvider("PMCrossPromoIVProvider", *object);
  ASSERT_NE(made, nullptr);
  // The provider comes back through its interface, so the cast checks that the name led to the
  // right class.
  EXPECT_NE(dynamic_cast<PMCrossPromoIVProvider*>(made), nullptr);
  // Switching it off is accepted but has no effect on this provider.
  made->SetIsProviderEnable(false);
  EXPECT_TRUE(made->IsProviderEnable()) << "always on";
}

// Each notification of the receiver of both kinds raises its own event
// only, whoever listens to the others.
TEST(CrossPromoAdsManagerNotifications, EachRaisesOnlyItsOwnEvent) {
  ::Engine::TestHost host;
  auto* manager = ::Engine::GameObject::Create("CrossPromoAdsManager")->AddComponent<CrossPromoAdsManager>();
  using M = CrossPromoAdsManager;
  // Ties a notification to the member event it should raise, so one loop can cover them all.
  struct Pair {
    std::function<void(M&)> notify;
    ::Engine::Event<> M::*event;
  };
  // The position in this list is used below, where 5 means the interstitial click. A pair added
  // before it would shift that index.
  const std::vector<Pair> pairs = {
      {[](M& m) { m.VideoClicked(""); }, &M::CrossPromoAdsManagerVideoClickEvent},
      {[](M& m) { m.VideoSuccess(""); }, &M::CrossPromoAdsManagerVideoSuccessEvent},
      {[](M& m) { m.VideoClose(""); }, &M::CrossPromoAdsManagerVideoCloseEvent},
      {[](M& m) { m.VideoFail(""); }, &M::CrossPromoAdsManagerVideoFailEvent},
      {[](M& m) { m.VideoCanceled(""); }, &M::CrossPromoAdsManagerVideoCanceledEvent},
      {[](M& m) { m.InterstitialVideoClicked(""); }, &M::CrossPromoAdsManagerInterstitialVideoClickEvent},
      {[](M& m) { m.InterstitialVideoSuccess(""); }, &M::CrossPromoAdsManagerInterstitialVideoSuccessEvent},
      {[](M& m) { m.InterstitialVideoClose(""); }, &M::CrossPromoAdsManagerInterstitialVideoCloseEvent},
      {[](M& m) { m.InterstitialVideoFail(""); }, &M::CrossPromoAdsManagerInterstitialVideoFailEvent},
      {[](M& m) { m.InterstitialVideoCanceled(""); }, &M::CrossPromoAdsManagerInterstitialVideoCanceledEvent},
  };
  std::vector<int> raised(pairs.size(), 0);
  // Every event but the interstitial click has a listener.
  for (size_t i = 0; i < pairs.size(); ++i)
    if (i != 5) (manager->*pairs[i].event) += [&raised, i] { ++raised[i]; };
  // Raising an event nobody listens to must be harmless, and must not reach the listener of the
  // plain click at index 0.
  pairs[5].notify(*manager);
  EXPECT_EQ(raised, std::vector<int>(pairs.size(), 0)) << "the plain video click is not raised for it";
  for (size_t i = 0; i < pairs.size(); ++i) {
    if (i == 5) continue;
    // Counts start again for each notification, so the comparison catches both a missing event and
    // an extra one.
    std::fill(raised.begin(), raised.end(), 0);
    pairs[i].notify(*manager);
    std::vector<int> expected(pairs.size(), 0);
    expected[i] = 1;
    EXPECT_EQ(raised, expected) << i;
  }
}

}  // namespace
}  // namespace PM::Testing

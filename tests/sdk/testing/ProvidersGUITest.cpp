// The providers panel over a registry of recording providers: what it
// lists and in which order, the periodic cache check, the test buttons and
// the events that bring it back after a test advertisement.

#include "sdk/testing/ProvidersGUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/providers/AdsProviderInterfaces.h"
#include "sdk/providers/IProvider.h"
#include "sdk/providers/PMProvidersManager.h"
#include "tests/sdk/testing/TesterPanelHost.h"

namespace {

using Kind = Engine::GUI::Kind;
using PM::ProvidersGUI;

class PlainProvider : public Engine::Behaviour, public PM::IProvider {
 public:
  Engine::Event<>& FalseBackFromBackgroundEvent() override { return falseBack_; }
  bool IsProviderEnable() const override { return enabled; }
  void SetIsProviderEnable(bool enable) override { enabled = enable; }
  std::string PluginVersion() const override { return "1.0"; }
  void SetPluginVersion(std::string) override {}
  void Initialize(Engine::Transform*, const std::vector<std::string>&) override {}
  bool enabled = true;

 private:
  Engine::Event<> falseBack_;
};

// Caches interstitials and holds videos; counts what it is asked.
class AdsProvider final : public PlainProvider,
                          public PM::IAdsProvider,
                          public PM::ICachedInterstitial,
                          public PM::IVideoProvider,
                          public PM::IBannerProvider {
 public:
  Engine::Event<>& AdFailEvent() override { return plain_; }
  Engine::Event<>& EndOfAdEvent() override { return plain_; }
  Engine::Event<>& EndOfMoreGamesEvent() override { return plain_; }
  bool IsAdShowed() const override { return false; }
  bool ShowAd(const std::string& variant) override {
    shown.push_back(variant);
    return acceptsAds;
  }
  bool ShowMoreGames(const std::string&) override { return false; }
  void CacheInterstitial(const std::string& variant) override { cacheAsked.push_back(variant); }
  bool IsInterstitialCached() const override { return cached; }
  Engine::Event<const std::string&, const std::string&>& GetInterstitialRequestEvent() override { return request_; }
  Engine::Event<const std::string&>& InterstitialCachedSuccessfulEvent() override { return text_; }
  Engine::Event<const std::string&>& InterstitialCachedFailEvent() override { return text_; }
  bool IsVideoAvailable(const std::string&) override {
    ++videoChecks;
    return videoAvailable;
  }
  void CacheVideo(const std::string&) override {}
  void ShowVideo(const std::string&) override { ++videosShown; }
  bool ShowBanner(PM::BannerPosition) override { return true; }
  void HideBanner() override { ++bannersHidden; }

  bool cached = false;
  bool videoAvailable = false;
  bool acceptsAds = true;
  int videoChecks = 0;
  int videosShown = 0;
  int bannersHidden = 0;
  std::vector<std::string> shown, cacheAsked;

 private:
  Engine::Event<> plain_;
  Engine::Event<const std::string&> text_;
  Engine::Event<const std::string&, const std::string&> request_;
};

class ProvidersPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registry reads the shipped records (MG, AAV, BRV) and starts none.
    PM::PMProvidersManager::FrameRateAllowsNextStart = [] { return false; };
    registry = Engine::GameObject::Create(PM::PMProvidersManager::ObjectName)->AddComponent<PM::PMProvidersManager>();
    registry->Initialize();
    panel = Engine::GameObject::Create("TesterGUI")->AddComponent<ProvidersGUI>();
  }
  template <class T>
  T* Live(const std::string& tag) {
    Engine::GameObject* object = Engine::GameObject::Create(tag);
    T* provider = object->AddComponent<T>();
    registry->Register(tag, provider, object);
    return provider;
  }
  void Show() {
    panel->ShowProvidersGUI();
    ph.host.Step();
  }

  Quenthal::Testing::TesterPanelHost ph;
  PM::PMProvidersManager* registry = nullptr;
  ProvidersGUI* panel = nullptr;
};

// Live providers by tag, never one tagged "Empty" in any case; then the
// declared ones not started, each "FALSE" (started) and "TRUE"; a disabled
// live one reads "TRUE", "FALSE" and offers no test button.
TEST_F(ProvidersPanel, ListsLiveProvidersByTagThenTheDeclaredOnes) {
  Live<PlainProvider>("Zed")->enabled = false;
  Live<AdsProvider>("Ads");
  Live<PlainProvider>("Empty");
  Live<PlainProvider>("eMPTY");
  Live<PlainProvider>("MG");
  Show();
  EXPECT_EQ(ph.Texts(Kind::TextField), (std::vector<std::string>{"Ads 1.0", "MG 1.0", "Zed 1.0", "AAV", "BRV"}));
  const std::vector<std::string> labels = ph.Texts(Kind::Label);
  const std::vector<std::string> expected = {"Provider", "Initialized", "Available", "TEST SHOW (BETA)",
                                             "TRUE", "TRUE",             // Ads
                                             "TRUE", "TRUE",             // MG
                                             "TRUE", "FALSE",            // Zed
                                             "FALSE", "TRUE",            // AAV
                                             "FALSE", "TRUE"};           // BRV
  EXPECT_EQ(labels, expected);
  EXPECT_TRUE(ph.log.Contains("2.9.0. ShowProvidersGUI"));
  EXPECT_TRUE(ph.log.Contains("GetProviders : providers initialized: 5"));
  EXPECT_TRUE(ph.log.Contains("GetProviders : providers not-initialized: 2"));
}

// The check every two seconds: a cached interstitial's tag skips the video
// check until "Show AD" takes it away; the button then reads "Cache AD"
// until the next check sees a new one.
TEST_F(ProvidersPanel, ACachedInterstitialSkipsTheVideoCheckUntilItIsShown) {
  AdsProvider* ads = Live<AdsProvider>("Ads");
  Show();
  EXPECT_TRUE(ph.Shows("Cache AD"));
  EXPECT_TRUE(ph.Tap("Cache AD"));
  EXPECT_EQ(ads->cacheAsked, std::vector<std::string>{"TesterGUI"});
  ads->cached = true;
  ph.host.StepSeconds(2.2);
  EXPECT_EQ(panel->CachedAds().count("Ads"), 1u);
  EXPECT_EQ(ads->videoChecks, 1) << "the check that found it still asked for a video";
  ph.host.StepSeconds(4.4);
  EXPECT_EQ(ads->videoChecks, 1) << "a cached interstitial skips the rest";
  ASSERT_TRUE(ph.Tap("Show AD"));
  EXPECT_EQ(ads->shown, std::vector<std::string>{"TesterGUI"});
  EXPECT_TRUE(panel->CachedAds().empty());
  ads->cached = false;
  // Shown, the interstitial hides the panel until an end of advertisement.
  EXPECT_FALSE(ph.Shows("Cache AD"));
  PM::PluginManager::EndOfAdEvent().Raise();
  ph.host.Step();
  EXPECT_TRUE(ph.Shows("Cache AD"));
  ph.host.StepSeconds(2.2);
  EXPECT_GE(ads->videoChecks, 2) << "the video check runs again";
  EXPECT_TRUE(ph.log.Contains("ShowAd interstitial SUCCESS for Ads"));
}

// A refused interstitial is a failure the tester is told of by popup.
TEST_F(ProvidersPanel, ARefusedInterstitialShowsTheFailPopup) {
  AdsProvider* ads = Live<AdsProvider>("Ads");
  ads->acceptsAds = false;
  ads->cached = true;
  Show();
  ph.host.StepSeconds(2.2);
  ASSERT_TRUE(ph.Tap("Show AD"));
  ASSERT_EQ(ph.fake.popups.size(), 1u);
  EXPECT_EQ(ph.fake.popups[0].title, "ShowAd FAIL");
  EXPECT_EQ(ph.fake.popups[0].message, "ShowAd interstitial FAILED for Ads\nCheck log for more info.");
  EXPECT_TRUE(ph.Shows("Cache AD")) << "the panel stays";
}

// "Show BANNER" on one provider turns every banner button into "Hide
// BANNER", which hides the banner of the one that shows it.
TEST_F(ProvidersPanel, OneBannerShownTurnsEveryBannerButtonIntoHide) {
  AdsProvider* first = Live<AdsProvider>("A1");
  AdsProvider* second = Live<AdsProvider>("A2");
  Show();
  EXPECT_EQ(ph.Texts(Kind::Button).size(), 4u + 6u) << "cache, banner and video for each, and the side buttons";
  ASSERT_TRUE(ph.Tap("Show BANNER"));
  EXPECT_EQ(panel->BannerShown(), "A1");
  ph.host.Step();
  std::vector<std::string> buttons = ph.Texts(Kind::Button);
  EXPECT_EQ(std::count(buttons.begin(), buttons.end(), "Hide BANNER"), 2);
  ASSERT_TRUE(ph.Tap("Hide BANNER"));
  EXPECT_EQ(first->bannersHidden, 1);
  EXPECT_EQ(second->bannersHidden, 0);
  EXPECT_TRUE(panel->BannerShown().empty());
}

// With background advertisements active (the key's default), the return
// from the background leaves the panel hidden behind the ad; the ad's end
// brings it back. Switched off, the return brings it back itself.
TEST_F(ProvidersPanel, TheReturnFromTheBackgroundWaitsForABackgroundAd) {
  AdsProvider* ads = Live<AdsProvider>("Ads");
  ads->videoAvailable = true;
  Show();
  ph.host.StepSeconds(2.2);
  ASSERT_TRUE(ph.Tap("Show VIDEO"));
  EXPECT_EQ(ads->videosShown, 1);
  EXPECT_TRUE(panel->AdIsCurrentlyDisplayed());
  for (const int active : {1, 0}) {
    SCOPED_TRACE(active);
    Engine::PlayerPrefs::SetInt("PM_BACKGROUND_AD_ACTIVE", active);
    PM::PluginManager::BackFromBackgroundEvent().Raise();
    EXPECT_EQ(panel->AdIsCurrentlyDisplayed(), active == 1);
    if (active == 1) {
      PM::PluginManager::EndOfAdEvent().Raise();
      EXPECT_FALSE(panel->AdIsCurrentlyDisplayed());
      // Hidden again by the next test advertisement.
      ph.host.StepSeconds(2.2);
      ASSERT_TRUE(ph.Tap("Show VIDEO"));
    }
  }
  EXPECT_TRUE(ph.log.Contains("BackFromBackground - show providers list."));
  EXPECT_TRUE(ph.log.Contains("EndOfAdEvent. Show providers list."));
}

// A platform's providers data takes the table's place, a missing one only
// warns; refresh brings the table back. Hidden, the panel hears none of the
// events.
TEST_F(ProvidersPanel, ShowsAPlatformsProvidersDataAndHearsNothingWhileHidden) {
  Live<AdsProvider>("Ads");
  Show();
  ASSERT_TRUE(ph.Tap("Show Android Configuration"));
  EXPECT_FALSE(panel->ShowsProvidersConfig()) << "the desktop ships no Android data";
  EXPECT_TRUE(ph.log.Contains("Providers file not found in Resources catalog! PluginManager/common/pm_android_providers_data"));
  panel->LoadProvidersConfig(ProvidersGUI::Platform::Editor);
  ph.host.Step();
  EXPECT_TRUE(panel->ShowsProvidersConfig());
  EXPECT_NE(panel->ProvidersConfigText().find("VMMoreGamesProvider"), std::string::npos);
  EXPECT_EQ(ph.Texts(Kind::TextArea), std::vector<std::string>{panel->ProvidersConfigText()});
  ASSERT_TRUE(ph.Tap("Refresh Providers"));
  EXPECT_FALSE(panel->ShowsProvidersConfig());
  panel->HideProvidersGUI();
  ph.host.Step();
  EXPECT_FALSE(ph.Shows("Refresh Providers"));
  EXPECT_TRUE(PM::PluginManager::EndOfAdEvent().Empty());
}

// Without a registry it waits for the plug-in manager, then offers to read
// the registry again; the ready event reads it by itself.
TEST(ProvidersPanelAlone, WithoutARegistryItOffersToInitializeAgain) {
  Quenthal::Testing::TesterPanelHost ph;
  ph.fake.SetReady(false);
  auto* panel = Engine::GameObject::Create("TesterGUI")->AddComponent<ProvidersGUI>();
  panel->ShowProvidersGUI();
  ph.host.Step();
  EXPECT_TRUE(ph.Shows("Start PM again"));
  ph.fake.SetReady(true);
  ph.host.Step();
  EXPECT_FALSE(panel->Initialized());
  EXPECT_TRUE(ph.Shows("Initialize again"));
  Engine::GameObject::Create(PM::PMProvidersManager::ObjectName)->AddComponent<PM::PMProvidersManager>();
  ASSERT_TRUE(ph.Tap("Initialize again"));
  EXPECT_TRUE(panel->Initialized());
  EXPECT_FALSE(ph.Shows("Initialize again"));
}

}  // namespace

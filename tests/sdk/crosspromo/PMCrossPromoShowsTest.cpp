// The cross-promotion engine's display side with its real view and overlay
// camera: shows and caches of interstitials, the one-shot cancel-fail
// signal, banners hidden during their download, clicked and reloaded,
// screen advertisements without a campaign, the first advertisement at
// start and its picture kept for the next start, and the touches given
// back at every end. Pictures come from a recording downloader that can
// hold them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/image/ImageEncoder.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Camera.h"
#include "sdk/crosspromo/CrossPromoTemplates.h"
#include "sdk/crosspromo/PMCameraControler.h"
#include "sdk/crosspromo/PMCrossPromoApplication.h"
#include "sdk/crosspromo/PMCrossPromoCreative.h"
#include "sdk/crosspromo/PMCrossPromoMechanism.h"
#include "sdk/crosspromo/PMCrossPromoObject.h"
#include "sdk/crosspromo/VelmoCameraScript.h"
#include "sdk/gui/DragObserverPMGUI.h"
#include "sdk/manager/PluginManagerTypes.h"
#include "sdk/plugins/PMIOSApplicationInfo.h"
#include "sdk/providers/PMAdTracker.h"
#include "sdk/utilities/PMNewResourceManager.h"
#include "tests/sdk/crosspromo/CrossPromoTestHost.h"
#include "tests/support/TempFolder.h"

namespace PM::Testing {
namespace {

// One application with a portrait interstitial and a banner, or two.
std::string App(const std::string& id) {
  return R"(["com.)" + id + R"(", [[100, [[1.7778, 1080, 0, ")" + id + R"(.png"]], 2], [100, [[0.1, 1080, 0, ")" + id +
         R"(_banner.png"]], 3]], 0, 0, "", 1])";
}
// The applications share one campaign, DEFAULT, which is the location the tests ask for when they
// want a result. A name such as NOWHERE finds no campaign.
std::string Document(const std::vector<std::string>& apps) {
  std::string list;
  for (const std::string& app : apps) list += (list.empty() ? "" : ",") + App(app);
  return R"({"domain": "https://img.test/", "campaigns": [{"name": "DEFAULT", "applications": [)" + list + "]}]}";
}

// A test puts pictures in place, starts a mechanism, calls it and lets frames pass with host.Step,
// then reads what was recorded: downloads for the requests made, events for what the mechanism
// raised, and Shown for what the view displays. The records belong to the fixture and not to the
// mechanism, so they carry on when a test destroys one mechanism and starts another. Tests that
// loop clear what they compare exactly.
class CrossPromoShows : public CrossPromoTest {
 protected:
  CrossPromoShows() {
    // Registration comes before the camera is instantiated from its template path, and the
    // destructor takes it back.
    CrossPromoTemplates::Register();
    ::Engine::InputSystem::Install(host.GetRuntime()).SetSource(input);
    // The overlay camera as the platform engine makes it.
    EXPECT_NE(::Engine::Templates::Instantiate(VelmoCameraScript::TemplatePath), nullptr);
    PMCameraControler::UpdateCamera();
    // The request is recorded before hold is looked at, so downloads counts held requests too.
    // Without hold the answer comes inside the request itself, before the caller gets control
    // back.
    PMNewResourceManager::SetDownloader([this](const std::string& url, std::function<void(std::optional<std::string>)> done) {
      downloads.push_back(url);
      if (hold) {
        held.emplace_back(url, std::move(done));
        return;
      }
      done(PictureFile(url));
    });
    for (const char* name : {"a", "b"}) {
      // The sizes agree with the ratios App writes, height over width: 1920 / 1080 is 1.7778 and
      // 100 / 1000 is 0.1.
      pictures["https://img.test/" + std::string(name) + ".png"] = {1080, 1920};
      pictures["https://img.test/" + std::string(name) + "_banner.png"] = {1000, 100};
    }
  }
  ~CrossPromoShows() override { CrossPromoTemplates::Unregister(); }

  // A mechanism with the document's campaigns, as a first load leaves it.
  PMCrossPromoMechanism* Start(const std::vector<std::string>& apps = {"a"}) {
    // A gtest ASSERT needs a function returning void, so a missing mechanism is reported here and
    // handed back as null. Callers therefore assert on the result before they use it.
    PMCrossPromoMechanism::StartCrossPromoMechanism(nullptr);
    PMCrossPromoMechanism* mechanism = PMCrossPromoMechanism::Instance();
    EXPECT_NE(mechanism, nullptr);
    if (!mechanism) return nullptr;
    host.Step();
    mechanism->ParseCrossPromoConfig(Document(apps), true);
    // Listening starts after the parse, so events raised while the document is read are not
    // recorded. Downloads the parse causes are, because the downloader is set in the constructor.
    Listen(*mechanism);
    return mechanism;
  }
  void Listen(PMCrossPromoMechanism& mechanism) {
    // Pointers to members let one loop subscribe to events of the same type on whichever mechanism
    // is passed in. Each becomes a line of text such as "failed DEFAULT", so a test can compare
    // names, locations and order in one step.
    const std::pair<PMCrossPromoMechanism::LocationEvent PMCrossPromoMechanism::*, const char*> named[] = {
        {&PMCrossPromoMechanism::InterstitialFinnishedEvent, "finished"},
        {&PMCrossPromoMechanism::InterstitialFailEvent, "failed"},
        {&PMCrossPromoMechanism::InterstitialCacheFinnishedEvent, "cached"},
        {&PMCrossPromoMechanism::InterstitialCacheFailEvent, "cache failed"},
        {&PMCrossPromoMechanism::BannerClickedEvent, "banner clicked"},
        {&PMCrossPromoMechanism::BannerHideEvent, "banner hidden"},
        {&PMCrossPromoMechanism::BannerFailEvent, "banner failed"},
        {&PMCrossPromoMechanism::ScreenAdFailEvent, "screen ad failed"},
        {&PMCrossPromoMechanism::ScreenAdHideEvent, "screen ad hidden"},
    };
    for (const auto& [event, name] : named)
      (mechanism.*event) += [this, name = std::string(name)](const std::string& at) { events.push_back(name + " " + at); };
    // The handlers change fixture counters, which outlive the mechanism, so they may still run
    // while it is being destroyed.
    mechanism.TouchesDisableEvent += [this] { ++touchesOff; };
    mechanism.TouchesEnableEvent += [this] { ++touchesOn; };
  }

  // The downloaded file of a picture, written as the downloader would.
  std::optional<std::string> PictureFile(const std::string& url) {
    // An address without an entry stands for a failed download: tests erase an entry, or ask for
    // one that was not added, to get that.
    const auto found = pictures.find(url);
    if (found == pictures.end()) return std::nullopt;
    const auto [width, height] = found->second;
    const std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 200);
    const std::filesystem::path file = folder.Path() / std::to_string(downloads.size());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its path is returned. The encoded bytes are temporaries as well and live until the
    // same point, which keeps the string view valid while it is written.
    std::ofstream(file, std::ios::binary) << std::string_view(
        reinterpret_cast<const char*>(::Engine::ImageEncoder::EncodePng(width, height, pixels)->data()),
        ::Engine::ImageEncoder::EncodePng(width, height, pixels)->size());
    return file.string();
  }
  void ReleaseHeld(bool succeed = true) {
    // The list is emptied before the callbacks run. A callback may ask for another picture, and
    // with hold still on that request is added to held, which must not happen to the list being
    // walked.
    auto waiting = std::exchange(held, {});
    // With succeed false each waiting request is told of a failure, whether or not its picture
    // exists.
    for (auto& [url, done] : waiting) done(succeed ? PictureFile(url) : std::nullopt);
    host.Step(2);
  }
  // The Escape key plays the part of the back button. The key is only scripted here and takes
  // effect during the steps.
  void PressBack() {
    input->TapKey(::Engine::KeyCode::Escape);
    host.Step(3);
  }
  PMCrossPromoObject* View() const { return PMCrossPromoObject::Instance(); }
  // The creative refers to its application weakly. "?" therefore means a picture on screen whose
  // application is gone, which is kept apart from "nothing", where there is no view, no display or
  // no creative.
  std::string Shown() const {
    PMCrossPromoObject* view = View();
    if (!view || !view->IsDisplayed() || !view->Creative()) return "nothing";
    const auto app = view->Creative()->App.lock();
    return app ? app->appId : "?";
  }

  Quenthal::Testing::TempFolder folder;
  std::shared_ptr<::Engine::InputScript> input = std::make_shared<::Engine::InputScript>();
  std::map<std::string, std::pair<int, int>> pictures;
  std::vector<std::string> downloads;
  bool hold = false;
  // Address and callback of requests not yet answered, in the order they were made.
  std::vector<std::pair<std::string, std::function<void(std::optional<std::string>)>>> held;
  std::vector<std::string> events;
  // How often touches were taken and given back, summed over the mechanisms a test starts. Tests
  // with several mechanisms compare the two with each other instead of with a fixed number.
  int touchesOff = 0;
  int touchesOn = 0;
};

// ---------------------------------------------------------------- interstitials

TEST_F(CrossPromoShows, WithoutACampaignAnInterstitialFailsWithItsLocationAndAScreenAdRaisesNothing) {
  PMCrossPromoMechanism* mechanism = Start();
  ASSERT_NE(mechanism, nullptr);
  mechanism->ShowInterstitial("NOWHERE", false);
  mechanism->ShowScreenAd("NOWHERE");
  host.Step(2);
  // The one expected entry covers both calls: the interstitial reports its failure, and the screen
  // advertisement adds nothing although its fail and hide events are listened to.
  EXPECT_EQ(events, std::vector<std::string>{"failed NOWHERE"});
  EXPECT_EQ(touchesOff, touchesOn) << "touches taken are given back";
  EXPECT_TRUE(downloads.empty());
}

TEST_F(CrossPromoShows, ACachedInterstitialShowsWithoutADownloadUnlessItIsTheFirstAd) {
  PMCrossPromoMechanism* mechanism = Start();
  ASSERT_NE(mechanism, nullptr);
  // The camera's use count need not be zero at this point, so the test compares with this value:
  // one more while the interstitial shows, the same again after it closes.
  const int cameraUses = PMCameraControler::CameraSemafor();
  mechanism->CacheInterstitial("DEFAULT", "menu");
  host.Step(2);
  EXPECT_EQ(events, std::vector<std::string>{"cached DEFAULT"});
  EXPECT_TRUE(mechanism->IsCachedInterstitial("DEFAULT"));
  EXPECT_FALSE(mechanism->IsCachedInterstitial("MENU"));
  ASSERT_EQ(downloads.size(), 1u);
  EXPECT_EQ(PMAdTracker::Requests("AA", PMAdType::interstitial), 1);

  mechanism->ShowInterstitial("DEFAULT", false);
  EXPECT_EQ(downloads.size(), 1u) << "the cached picture is shown";
  // No step lies between the show and this check: a cached picture is on screen as soon as
  // ShowInterstitial returns.
  EXPECT_EQ(Shown(), "com.a");
  EXPECT_EQ(PMAdTracker::Displays("AA", PMAdType::interstitial), 1);
  EXPECT_EQ(PMCameraControler::CameraSemafor(), cameraUses + 1);
  // Closing does several things at once, checked below: the finished event is raised, the cache
  // entry goes, the camera use is returned and the touches come back.
  PressBack();
  EXPECT_EQ(Shown(), "nothing");
  EXPECT_EQ(events, (std::vector<std::string>{"cached DEFAULT", "finished DEFAULT"}));
  EXPECT_FALSE(mechanism->IsCachedInterstitial("DEFAULT")) << "a closed interstitial leaves the cache";
  EXPECT_EQ(PMCameraControler::CameraSemafor(), cameraUses);
  EXPECT_EQ(touchesOff, 1);
  EXPECT_EQ(touchesOn, 1);

  mechanism->CacheInterstitial("DEFAULT", "menu");
  host.Step(2);
  mechanism->ShowInterstitial("DEFAULT", true);
  host.Step(2);
  // The three are the first cache, the second cache, needed because closing had emptied the entry,
  // and the first ad's own download although a cached picture was there.
  EXPECT_EQ(downloads.size(), 3u) << "the first ad downloads its own picture";
  EXPECT_EQ(Shown(), "com.a");
}

TEST_F(CrossPromoShows, ACacheListenerStillSeesTheEntryTheNewPictureReplaces) {
  PMCrossPromoMechanism* mechanism = Start();
  ASSERT_NE(mechanism, nullptr);
  std::vector<PMCrossPromoMechanism::Texture> seen;
  // The listener reads the cache while the event is being raised. What it sees shows that the
  // event comes before the new picture is stored, an order that listeners may depend on.
  mechanism->InterstitialCacheFinnishedEvent += [&](const std::string&) {
    const auto& cached = mechanism->CachedTexture();
    seen.push_back(cached.contains("DEFAULT") ? cached.at("DEFAULT").second : nullptr);
  };
  // Two caches of one location at once: the later result replaces the earlier.
  hold = true;
  mechanism->CacheInterstitial("DEFAULT", "menu");
  mechanism->CacheInterstitial("DEFAULT", "menu");
  ASSERT_EQ(held.size(), 2u);
  // The two requests are taken out and answered by hand, with steps between, because ReleaseHeld
  // would answer both before any frame passed.
  auto first = std::move(held[0]);
  auto second = std::move(held[1]);
  held.clear();
  first.second(PictureFile(first.first));
  host.Step(2);
  // A copy of the entry is kept, since the second picture is about to replace it in the map and
  // both checks below compare with the first.
  const auto firstPicture = mechanism->CachedTexture().at("DEFAULT").second;
  second.second(PictureFile(second.first));
  host.Step(2);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], nullptr) << "nothing was cached before the first";
  EXPECT_EQ(seen[1], firstPicture) << "the second's listener sees the first's entry";
  EXPECT_NE(mechanism->CachedTexture().at("DEFAULT").second, firstPicture);
}

TEST_F(CrossPromoShows, AFailedFirstInterstitialCancelsThePluginManagersFallbackOnce) {
  PMCrossPromoMechanism* mechanism = Start();
  ASSERT_NE(mechanism, nullptr);
  // Without this entry the downloader reports a failure, which is how the first interstitial
  // fails.
  pictures.erase("https://img.test/a.png");
  // Set to true beforehand, so that the check for false below proves that the failure clears it.
  PMCrossPromoMechanism::SetFirstInterstitialOn(true);
  mechanism->ShowInterstitial("DEFAULT", true);
  host.Step(2);
  EXPECT_EQ(events, std::vector<std::string>{"failed DEFAULT"});
  EXPECT_FALSE(PMCrossPromoMechanism::FirstInterstitialOn());
  // Reading the flag also resets it: the first call gives true and the second false. Another read
  // placed before this one would use the signal up.
  EXPECT_TRUE(PMCrossPromoMechanism::CancelFail());
  EXPECT_FALSE(PMCrossPromoMechanism::CancelFail()) << "read once";
  EXPECT_EQ(touchesOff, touchesOn);
}

// The engine sets up the touch dispatcher through the overlay camera, which
// readiness has switched off by then: a tap on the cross closes the
// interstitial, a tap on the picture opens the store page.
TEST_F(CrossPromoShows, TapsReachTheInterstitialThroughTheEnginesDispatcher) {
  // Both quads end the interstitial with the same finished event. The number of store pages opened
  // is what tells them apart: none for the cross, one for the picture.
  const struct {
    const char* quad;
    size_t storePages;
  } taps[] = {{"Close", 0}, {"GetIt", 1}};
  for (const auto& tap : taps) {
    PMCrossPromoMechanism* mechanism = Start();
    ASSERT_NE(mechanism, nullptr);
    DragObserverPMGUI* dispatcher = DragObserverPMGUI::Instance();
    ASSERT_NE(dispatcher, nullptr) << "the engine makes the dispatcher";
    ::Engine::Camera* camera = PMCameraControler::VelmoCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(dispatcher->Cam.Get(), camera);
    mechanism->ShowInterstitial("DEFAULT", false);
    host.Step(2);
    ASSERT_EQ(Shown(), "com.a") << tap.quad;
    // The scripted tap takes screen coordinates, so the quad's world position is projected through
    // the overlay camera, the same one the dispatcher holds.
    const ::Engine::Vector3 at = camera->WorldToScreenPoint(View()->GetTransform()->Find(tap.quad)->Position());
    input->Tap(0, {at.x, at.y});
    host.Step(3);
    EXPECT_EQ(Shown(), "nothing") << tap.quad;
    EXPECT_EQ(events, std::vector<std::string>{"finished DEFAULT"}) << tap.quad;
    EXPECT_EQ(pluginManager.storePages.size(), tap.storePages) << tap.quad;
    EXPECT_EQ(touchesOff, touchesOn) << tap.quad;
    ::Engine::Object::Destroy(mechanism->GetGameObject());
    // The step gives the destroyed engine a frame to go before the next round starts another. The
    // events and store pages are then cleared, while the touch counters run on.
    host.Step();
    events.clear();
    pluginManager.storePages.clear();
  }
}

// An engine that goes with an interstitial on screen ends it: the touches
// it took come back.
TEST_F(CrossPromoShows, AnEngineThatGoesWithAnInterstitialOnScreenGivesTheTouchesBack) {
  PMCrossPromoMechanism* mechanism = Start();
  ASSERT_NE(mechanism, nullptr);
  mechanism->ShowInterstitial("DEFAULT", false);
  host.Step(2);
  ASSERT_EQ(Shown(), "com.a");
  // Checked first, so that the touches given back below have a matching take.
  ASSERT_EQ(touchesOff, 1);
  ::Engine::Object::Destroy(mechanism->GetGameObject());
  host.Step();
  EXPECT_EQ(touchesOn, 1);
}

// A landscape picture on this portrait screen is refused by the view: the
// failure still gives the touches back.
TEST_F(CrossPromoShows, AnInterstitialTheViewRefusesFailsAndGivesTheTouchesBack) {
  PMCrossPromoMechanism* mechanism = Start();
  ASSERT_NE(mechanism, nullptr);
  // The document still announces a portrait picture, so the application is chosen and the download
  // succeeds. The refusal comes when the view gets the landscape picture.
  pictures["https://img.test/a.png"] = {1920, 1080};
  mechanism->ShowInterstitial("DEFAULT", false);
  host.Step(2);
  EXPECT_EQ(events, std::vector<std::string>{"failed DEFAULT"});
  EXPECT_EQ(Shown(), "nothing");
  EXPECT_EQ(touchesOff, 1);
  EXPECT_EQ(touchesOn, 1);
}

// The document's close-button picture is fetched as it is read; a failed
// one leaves the view its own picture.
TEST_F(CrossPromoShows, TheDocumentsCloseButtonPictureIsFetchedWhenItIsRead) {
  PMCrossPromoMechanism* mechanism = Start();
  ASSERT_NE(mechanism, nullptr);
  // cross.png has a picture and missing.png has none, so of the two parses below one fetch
  // succeeds and the other fails.
  pictures["https://img.test/cross.png"] = {64, 64};
  mechanism->ParseCrossPromoConfig(R"({"cross": "https://img.test/cross.png"})", false);
  mechanism->ParseCrossPromoConfig(R"({"cross": "https://img.test/missing.png"})", false);
  host.Step(2);
  // The list holds just these two, so neither starting the mechanism nor reading its campaigns
  // fetched a picture.
  EXPECT_EQ(downloads, (std::vector<std::string>{"https://img.test/cross.png", "https://img.test/missing.png"}));
  EXPECT_TRUE(log.Contains("no close button picture from https://img.test/missing.png"));
}

// ---------------------------------------------------------------- banners

TEST_F(CrossPromoShows, ABannerHiddenDuringItsDownloadIsNeverShown) {
  PMCrossPromoMechanism* mechanism = Start();
  ASSERT_NE(mechanism, nullptr);
  const int cameraUses = PMCameraControler::CameraSemafor();
  hold = true;
  mechanism->ShowBanner("DEFAULT");
  // The banner counts as showing from the request on, while its picture is still being fetched.
  EXPECT_TRUE(mechanism->ShowingBanner());
  mechanism->HideBanner();
  // The download succeeds here. What keeps the banner off the screen is the hide asked for in the
  // meantime, and so neither a camera use nor a display is counted.
  ReleaseHeld();
  EXPECT_EQ(events, std::vector<std::string>{"banner hidden DEFAULT"});
  EXPECT_EQ(Shown(), "nothing");
  EXPECT_FALSE(mechanism->ShowingBanner());
  EXPECT_EQ(PMCameraControler::CameraSemafor(), cameraUses);
  EXPECT_EQ(PMAdTracker::Displays("AA", PMAdType::banner), 0);
}

TEST_F(CrossPromoShows, ABannerClickReloadsAnotherApplicationOrKeepsTheBannerWhenThereIsNone) {
  for (const bool two : {true, false}) {
    PMCrossPromoMechanism* mechanism = Start(two ? std::vector<std::string>{"a", "b"} : std::vector<std::string>{"a"});
    ASSERT_NE(mechanism, nullptr);
    mechanism->ShowBanner("DEFAULT");
    host.Step(2);
    // With two applications of equal priority either may come first, so the expected successor is
    // worked out from the one actually shown.
    const std::string first = Shown();
    ASSERT_NE(first, "nothing") << two;
    const int cameraUses = PMCameraControler::CameraSemafor();
    events.clear();
    // The click is raised on the view's event directly, with the application on display, so this
    // test depends on the mechanism's answer and not on where a tap lands.
    View()->BannerClickEvent.Raise("DEFAULT", View()->Creative()->App.lock());
    host.Step(2);
    EXPECT_EQ(events, std::vector<std::string>{"banner clicked DEFAULT"}) << two;
    // The application just clicked is passed over for the reload. With two the other one appears;
    // with one there is no successor and the banner stays as it is.
    EXPECT_EQ(Shown(), two ? (first == "com.a" ? "com.b" : "com.a") : first) << two;
    EXPECT_EQ(PMCameraControler::CameraSemafor(), cameraUses) << "a reload keeps the banner's camera use";
    mechanism->HideBanner();
    ::Engine::Object::Destroy(mechanism->GetGameObject());
    host.Step();
    events.clear();
    downloads.clear();
  }
}

// A reload whose download fails ends like any other banner download: the
// flag goes and a hide asked for meanwhile is carried out; it reports no
// failure of its own.
TEST_F(CrossPromoShows, AFailedReloadEndsTheDownloadAndCarriesOutAPendingHide) {
  for (const bool hideMeanwhile : {false, true}) {
    PMCrossPromoMechanism* mechanism = Start({"a", "b"});
    ASSERT_NE(mechanism, nullptr);
    mechanism->ShowBanner("DEFAULT");
    host.Step(2);
    const std::string first = Shown();
    events.clear();
    // Hold goes on after the first banner is up, so that just the reload waits.
    hold = true;
    View()->BannerClickEvent.Raise("DEFAULT", View()->Creative()->App.lock());
    ASSERT_TRUE(mechanism->ShowingBanner());
    if (hideMeanwhile) mechanism->HideBanner();
    ReleaseHeld(false);
    EXPECT_FALSE(mechanism->ShowingBanner()) << hideMeanwhile;
    if (hideMeanwhile) {
      // The order counts: the click is reported at once, the hide when the failed download ends.
      // No "banner failed" appears in either round.
      EXPECT_EQ(events, (std::vector<std::string>{"banner clicked DEFAULT", "banner hidden DEFAULT"}));
      EXPECT_EQ(Shown(), "nothing");
    } else {
      EXPECT_EQ(events, std::vector<std::string>{"banner clicked DEFAULT"});
      EXPECT_EQ(Shown(), first) << "the clicked banner stays";
      mechanism->HideBanner();
      EXPECT_EQ(Shown(), "nothing") << "and hides at once: no download is under way";
    }
    // Left on, hold would keep the next round's first banner from arriving.
    hold = false;
    ::Engine::Object::Destroy(mechanism->GetGameObject());
    host.Step();
  }
}

// ---------------------------------------------------------------- the first advertisement at start

TEST_F(CrossPromoShows, TheFirstAdShowsOnlyWhenItsStartConditionsHoldAndOnce) {
  struct Case {
    const char* what;
    int starts, afterWhich;
    PMGameState state;
    bool shows;
  };
  // The rows that show nothing each differ from the one that shows in a single condition: one
  // start too few, or gameplay in place of the main menu. Reaching the number exactly, 3 of 3, is
  // enough.
  const Case cases[] = {
      {"2 starts of 3", 2, 3, PMGameState::main_menu, false},
      {"3 starts of 3", 3, 3, PMGameState::main_menu, true},
      {"in gameplay", 3, 3, PMGameState::gameplay, false},
  };
  PMCrossPromoMechanism::AfterFirstConfig(true);
  for (const Case& c : cases) {
    ::Engine::PlayerPrefs::SetInt("PM_NUMBER_OF_STARTS", c.starts);
    ::Engine::PlayerPrefs::SetInt("PM_CP_AFTER_WHICH_START", c.afterWhich);
    pluginManager.gameStates = {c.state};
    PMCrossPromoMechanism* mechanism = Start();
    ASSERT_NE(mechanism, nullptr);
    int willShow = 0;
    // This event is static and outlives the mechanism, while the handler refers to a counter local
    // to this round. It has to be cleared at the end of the round, before the counter goes out of
    // scope.
    PMCrossPromoMechanism::InterstitialWillShowEvent += [&] { ++willShow; };
    mechanism->InitFirstAd(false);
    host.Step(2);
    EXPECT_EQ(Shown(), c.shows ? "com.a" : "nothing") << c.what;
    EXPECT_EQ(willShow, c.shows ? 1 : 0) << c.what;
    // The try is used up even in the rows where nothing was shown.
    EXPECT_FALSE(mechanism->IsFirstInit()) << c.what << ": tried once the first configuration is in";
    // Closes the advertisement in the row that has one, so that the last check speaks of the
    // second call alone.
    PressBack();
    mechanism->InitFirstAd(false);
    host.Step(2);
    EXPECT_EQ(Shown(), "nothing") << c.what << ": no second try";
    ::Engine::Object::Destroy(mechanism->GetGameObject());
    host.Step();
    PMCrossPromoMechanism::InterstitialWillShowEvent.Clear();
  }
}

TEST_F(CrossPromoShows, BeforeTheFirstConfigurationAReloadDoesNotUseUpTheFirstAd) {
  PMIOSApplicationInfo::UpdateRegisteredApps();
  PMCrossPromoMechanism* mechanism = Start();
  ASSERT_NE(mechanism, nullptr);
  // False marks a reload, in contrast to the first load in Start. A reload tries the first
  // advertisement by itself, without a call to InitFirstAd. While the first configuration is not
  // in, it logs that and leaves the try unspent.
  mechanism->ParseCrossPromoConfig(Document({"a"}), false);
  host.Step(2);
  EXPECT_TRUE(log.Contains("PMCrossPromoMechanism, first config is still not loaded."));
  EXPECT_EQ(Shown(), "nothing");
  EXPECT_TRUE(mechanism->IsFirstInit());
  PMCrossPromoMechanism::AfterFirstConfig(true);
  mechanism->ParseCrossPromoConfig(Document({"a"}), false);
  host.Step(2);
  EXPECT_EQ(Shown(), "com.a") << "a reload after it shows the first ad";
}

TEST_F(CrossPromoShows, ASecondStartShowsTheFirstAdFromTheKeptPictureWithoutADownload) {
  PMCrossPromoMechanism::AfterFirstConfig(true);
  PMCrossPromoMechanism* mechanism = Start();
  ASSERT_NE(mechanism, nullptr);
  mechanism->InitFirstAd(false);
  host.Step(2);
  ASSERT_EQ(Shown(), "com.a");
  ASSERT_EQ(downloads.size(), 1u);
  // The picture is kept under a prefix followed by the application's id, so the next start can
  // find it once the same application is chosen.
  EXPECT_TRUE(PMNewResourceManager::IsReourceExist("PMCPFIRST_com.a"));
  PressBack();
  ::Engine::Object::Destroy(mechanism->GetGameObject());
  host.Step();

  // A new mechanism in the same test plays the second start. The downloads are not cleared, so a
  // count still at one proves that the kept picture was used.
  mechanism = Start();
  ASSERT_NE(mechanism, nullptr);
  mechanism->InitFirstAd(false);
  host.Step(3);
  EXPECT_EQ(Shown(), "com.a");
  EXPECT_EQ(downloads.size(), 1u) << "the kept picture is loaded from the cache";
  PressBack();
  EXPECT_EQ(touchesOff, touchesOn);
}

}  // namespace
}  // namespace PM::Testing

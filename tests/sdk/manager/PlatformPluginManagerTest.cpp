/*
 * Drives the plug-in engine and its provider registry with test providers that write each call
 * they receive into one shared list, so the tests can compare the exact order of consent and start
 * calls. The fixture tests run on a bare test host with faked remote and local parameters. The
 * consent tests instead build a core, or only a host, inside an inner scope and change the consent
 * underneath a live engine. The call list is static and outlives a test, so it is cleared before
 * and after, and the run-wide engine state is reset at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Core.h"
#include "data/consent/ConsentTypes.h"
#include "data/consent/IConsentService.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/testing/TestHost.h"
#include "sdk/crosspromo/IMoreGamesWindow.h"
#include "sdk/crosspromo/PMCrossPromoMechanism.h"
#include "sdk/manager/PlatformPluginManager.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/providers/IConsent.h"
#include "sdk/providers/IProvider.h"
#include "sdk/providers/PMProvidersManager.h"
#include "sdk/providers/ProviderClasses.h"
#include "sdk/providers/VMMoreGamesProvider.h"
#include "sdk/utilities/QZLogger.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using PM::PlatformPluginManager;
using PM::PluginManager;

// What the providers were told, in order, across all of them.
std::vector<std::string>& Calls() {
  // Built on first use and shared by all provider instances. Nothing empties it on its own, so a
  // test that compares the whole list has to clear it first.
  static std::vector<std::string> calls;
  return calls;
}

// Implements IConsent beside IProvider, which is what makes the engine hand it the consent. Its
// entries are compared as text, so changing a wording here means changing the expectations below.
class RecordingProvider : public Engine::Behaviour, public PM::IProvider, public PM::IConsent {
 public:
  Engine::Event<>& FalseBackFromBackgroundEvent() override { return falseBack_; }
  bool IsProviderEnable() const override { return enabled_; }
  void SetIsProviderEnable(bool enable) override { enabled_ = enable; }
  std::string PluginVersion() const override { return "1"; }
  void SetPluginVersion(std::string) override {}
  void Initialize(Engine::Transform* parent, const std::vector<std::string>& ids) override {
    std::string joined;
    // Each id gets its own brackets so that an empty one still shows: remote-1, local-2 and an
    // empty id give "Initialize [remote-1][local-2][]", while no ids at all leave "Initialize "
    // with its trailing space.
    for (const auto& id : ids) joined += "[" + id + "]";
    Calls().push_back("Initialize " + joined);
    parentSeen = parent;
  }
  // Worded differently from ChangeConsent, so a test can tell the consent given at the start from
  // a later change.
  void SetConsent(bool hasConsent) override { Calls().push_back(hasConsent ? "SetConsent true" : "SetConsent false"); }
  void ChangeConsent(bool hasConsent) override {
    Calls().push_back(hasConsent ? "ChangeConsent true" : "ChangeConsent false");
  }
  // Borrowed, not owned; kept to check which transform the engine passes as the parent.
  Engine::Transform* parentSeen = nullptr;

 private:
  Engine::Event<> falseBack_;
  bool enabled_ = false;
};

// Takes no consent, because it does not implement IConsent. Its single entry "plain" therefore
// marks a start with no consent call before it.
class PlainProvider : public Engine::Behaviour, public PM::IProvider {
 public:
  Engine::Event<>& FalseBackFromBackgroundEvent() override { return falseBack_; }
  bool IsProviderEnable() const override { return false; }
  void SetIsProviderEnable(bool) override {}
  std::string PluginVersion() const override { return ""; }
  void SetPluginVersion(std::string) override {}
  void Initialize(Engine::Transform*, const std::vector<std::string>&) override { Calls().push_back("plain"); }

 private:
  Engine::Event<> falseBack_;
};

class PlatformPluginManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Calls().clear();
    // Provider records name their class by text, so the names registered here must match the
    // className values used in the tests. A name that nobody registered creates no provider.
    PM::PMProvidersManager::RegisterProviderClass<RecordingProvider>("RecordingProvider");
    PM::PMProvidersManager::RegisterProviderClass<PlainProvider>("PlainProvider");
  }
  // Runs before the fixture's members are destroyed, so the host and the parameters fake still
  // exist during the reset.
  void TearDown() override {
    Calls().clear();
    Engine::RunWideState::Reset();
  }

  // Declared before the fake, so it is destroyed after it.
  Engine::TestHost host;
  Quenthal::Testing::RemoteParametersFake fake;
};

// The count lives in the player prefs and not in the engine object. Calling Initialize twice on
// one engine therefore acts as two starts: the missing key counts as 0, then 1 and 2 are stored.
TEST_F(PlatformPluginManagerTest, EachStartCountsOneMoreFromZero) {
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("PM_NUMBER_OF_STARTS"));
  PlatformPluginManager* engine = PlatformPluginManager::Create(nullptr);
  engine->Initialize();
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("PM_NUMBER_OF_STARTS"), 1);
  engine->Initialize();
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("PM_NUMBER_OF_STARTS"), 2);
  ASSERT_NE(engine->ProvidersManager(), nullptr) << "the registry is made under the engine";
  EXPECT_EQ(engine->ProvidersManager()->GetGameObject()->Name(), "PMProvidersManager");
}

TEST_F(PlatformPluginManagerTest, MainParametersWriteTheCrossPromotionStartKeys) {
  // Only the exact upper-case word that differs from the default has an effect. The start switch
  // is stored as "TRUE" unless the parameter is "FALSE", and the video switch as "FALSE" unless it
  // is "TRUE", so "false" and "true" in lower case fall back to the defaults.
  struct Case {
    std::string startOn, startIsVideo;
    std::string storedStartOn, storedStartIsVideo;
  } cases[] = {
      {"FALSE", "TRUE", "FALSE", "TRUE"},
      {"", "", "TRUE", "FALSE"},
      {"false", "true", "TRUE", "FALSE"},
      {"TRUE", "FALSE", "TRUE", "FALSE"},
      {"no", "yes", "TRUE", "FALSE"},
  };
  PlatformPluginManager* engine = PlatformPluginManager::Create(nullptr);
  for (const auto& c : cases) {
    // Replaces the whole remote document, so no value is left over from the row before. The engine
    // is the same for all rows, which also shows that the stored keys are overwritten each time.
    fake.remote = {{"PM_CP_START_ON", c.startOn}, {"PM_CP_START_IS_VIDEO", c.startIsVideo}};
    engine->SetMainParameters();
    EXPECT_EQ(Engine::PlayerPrefs::GetString("PM_CP_START_ON"), c.storedStartOn) << c.startOn;
    EXPECT_EQ(Engine::PlayerPrefs::GetString("PM_CP_START_IS_VIDEO"), c.storedStartIsVideo) << c.startIsVideo;
  }
  // The start switch is a parameter of either document; the video switch
  // only of the remote one.
  fake.remote.clear();
  // Both local values are the opposite of the defaults. The stored "FALSE" for the start switch
  // can then only come from this document, and the "FALSE" for the video switch shows that its
  // "TRUE" here was not read.
  fake.local = {{"PM_CP_START_ON", "FALSE"}, {"PM_CP_START_IS_VIDEO", "TRUE"}};
  engine->SetMainParameters();
  EXPECT_EQ(Engine::PlayerPrefs::GetString("PM_CP_START_ON"), "FALSE");
  EXPECT_EQ(Engine::PlayerPrefs::GetString("PM_CP_START_IS_VIDEO"), "FALSE");
}

TEST_F(PlatformPluginManagerTest, AFailedFirstCrossPromotionSkipsTheFallbackOnce) {
  PM::QZLogger::EnableDebug();
  Quenthal::Testing::LogCapture logs;
  PlatformPluginManager* engine = PlatformPluginManager::Create(nullptr);
  int fallbacks = 0;
  // The fallback is a static hook, so counting its runs shows whether AdFail went on to it or
  // stopped early.
  PlatformPluginManager::ShowSaveAd = [&] { ++fallbacks; };

  // Together these two calls produce a first cross promotion that failed. The next AdFail uses
  // that state up: the fallback count stays 0 after the first call and becomes 1 after the second.
  PM::PMCrossPromoMechanism::SetFirstInterstitialOn(true);
  PM::PMCrossPromoMechanism::OnInterstitialShowFailed();
  // Forbidden on purpose, so that the permission seen after AdFail can only have been given by
  // AdFail itself.
  engine->SetBannerAllowed(false);
  engine->AdFail();
  EXPECT_EQ(fallbacks, 0);
  EXPECT_EQ(logs.Count(Engine::LogType::Info, "INFO : Cancel Fail, after start CP"), 1u);
  EXPECT_TRUE(engine->BannerAllowed()) << "the banner may show again";

  engine->AdFail();
  EXPECT_EQ(fallbacks, 1) << "the flag is read once";
  EXPECT_EQ(logs.Count(Engine::LogType::Info, "INFO : Cancel Fail, after start CP"), 1u);
}

TEST_F(PlatformPluginManagerTest, TheTesterTouchCounterStaysBetweenZeroAndOne) {
  int disables = 0, enables = 0;
  // Kept in named constants because the same delegates are needed again for the removal at the
  // end. The events are static and the handlers refer to locals of this test, so they must not
  // stay subscribed.
  const Engine::Delegate<void()> disabled = [&] { ++disables; };
  const Engine::Delegate<void()> enabled = [&] { ++enables; };
  PluginManager::DisableAllTouchesEvent() += disabled;
  PluginManager::EnableAllTouchesEvent() += enabled;

  PlatformPluginManager::DisableTouchesforTesterGUI();
  EXPECT_EQ(disables, 0) << "nothing without an engine";
  PlatformPluginManager* engine = PlatformPluginManager::Create(nullptr);
  std::vector<int> counters;
  // Two disables and three enables move the counter through 1, 1, 0, 0, 0. An event is raised only
  // when the counter really changes, from 0 to 1 and from 1 to 0, which is why each handler runs
  // once.
  for (bool disable : {true, true, false, false, false}) {
    disable ? PlatformPluginManager::DisableTouchesforTesterGUI() : PlatformPluginManager::EnableTouchesforTesterGUI();
    counters.push_back(engine->TesterTouchCounter());
  }
  EXPECT_EQ(counters, (std::vector<int>{1, 1, 0, 0, 0}));
  EXPECT_EQ(disables, 1);
  EXPECT_EQ(enables, 1);
  PluginManager::DisableAllTouchesEvent() -= disabled;
  PluginManager::EnableAllTouchesEvent() -= enabled;
}

TEST_F(PlatformPluginManagerTest, AProviderIsBornOnceUnderItsClassNameWithItsIds) {
  PlatformPluginManager* engine = PlatformPluginManager::Create(nullptr);
  // The record's keys are parameter names, looked up remote first. FIRST gives "remote-1", SECOND
  // is empty in the remote document and falls through to "local-2", and MISSING gives an empty id
  // that still keeps its place in the list.
  fake.remote = {{"FIRST", "remote-1"}, {"SECOND", ""}};
  fake.local = {{"FIRST", "local-1"}, {"SECOND", "local-2"}};
  const PM::PMProvider record{"BRV", "RecordingProvider", {"FIRST", "SECOND", "MISSING"}};

  // Neither record may leave a trace: the blocked tag is refused although its class is registered,
  // and the unknown class name must not even leave an empty game object behind.
  engine->BlockProvider("BLOCKED");
  engine->InitProvider("BLOCKED", {"BLOCKED", "RecordingProvider", {}});
  engine->InitProvider("UNKNOWN", {"UNKNOWN", "NoSuchProvider", {}});
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(Engine::GameObject::Find("NoSuchProvider"), nullptr);

  engine->InitProvider("BRV", record);
  engine->InitProvider("BRV", record);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"SetConsent false", "Initialize [remote-1][local-2][]"}))
      << "consent before the start, and the tag only once";
  // The provider's object carries the class name, not the tag, and hangs under the engine. The
  // registry, in contrast, finds the provider by its tag.
  auto* object = Engine::GameObject::Find("PlatformPluginManager/RecordingProvider");
  ASSERT_NE(object, nullptr);
  auto* provider = object->GetComponent<RecordingProvider>();
  EXPECT_EQ(provider->parentSeen, engine->GetTransform());
  EXPECT_EQ(engine->ProvidersManager()->Item("BRV"), provider);
  EXPECT_FALSE(engine->ProvidersManager()->IsRegistered("BLOCKED"));
  EXPECT_FALSE(engine->IgnoresNextResume());
  provider->FalseBackFromBackgroundEvent().Raise();
  EXPECT_TRUE(engine->IgnoresNextResume()) << "the engine listens to its providers";

  // A provider that takes no consent is only started.
  engine->InitProvider("MG", {"MG", "PlainProvider", {}});
  EXPECT_EQ(Calls().back(), "plain");
}

TEST_F(PlatformPluginManagerTest, TheRegistryStartsOneRecordAFrameOutsideGameplay) {
  PlatformPluginManager* engine = PlatformPluginManager::Create(nullptr);
  // The registry is put under the engine by hand, without initializing the engine, so that the
  // test decides when the registry starts.
  auto* registryObject = Engine::GameObject::Create("PMProvidersManager", engine->GetTransform());
  auto* registry = registryObject->AddComponent<PM::PMProvidersManager>();
  const auto records = PM::PMProvidersManager::ParseProvidersData(
      R"({"providers":[{"tag":"A","className":"PlainProvider","keys":[]},{"tag":"B","className":"PlainProvider"},)"
      R"({"className":"PlainProvider"},{"tag":"C","className":"PlainProvider","keys":["K",3]}]})");
  // Of the four records, A, B and C remain. B has no keys entry and is still accepted, and the
  // number 3 among the keys of C is dropped, since only texts count as keys.
  ASSERT_EQ(records.size(), 3u) << "a record without its tag is passed over";
  EXPECT_EQ(records[2].keys, std::vector<std::string>{"K"});

  // The shipped desktop records: the more-games window, the videos, the radio.
  registry->Initialize();
  EXPECT_EQ(registry->providersData().size(), 3u);
  EXPECT_EQ(registry->providersData().at("BRV").className, "VPlayerProvider");
  EXPECT_EQ(registry->providersData().at("BRV").keys.front(), "BREVUND_APP_ID");
  // Two of the three shipped class names are bound to test providers here. The third stays
  // unregistered, so the queue also has to get past a record it cannot start.
  PM::PMProvidersManager::RegisterProviderClass<PlainProvider>("VMMoreGamesProvider");
  PM::PMProvidersManager::RegisterProviderClass<RecordingProvider>("VPlayerProvider");

  bool gateOpen = false;
  // A static hook that is asked again as the frames go by, so changing gateOpen takes effect
  // without installing it anew.
  PM::PMProvidersManager::FrameRateAllowsNextStart = [&] { return gateOpen; };
  fake.gameStates = {PM::PMGameState::main_menu};
  // Three frames would be enough to start all three records, so an empty call list shows that the
  // gate held them and not that time was short.
  host.Step(3);
  EXPECT_TRUE(Calls().empty()) << "the frame-rate gate holds them";
  gateOpen = true;
  fake.gameStates = {PM::PMGameState::gameplay};
  host.Step(3);
  EXPECT_TRUE(Calls().empty()) << "not during gameplay";
  fake.gameStates = {PM::PMGameState::main_menu};
  // The queue goes from 3 to 2 in this frame and to 0 in the next two. The record that cannot be
  // started leaves the queue as well and does not block the one behind it.
  host.Step(1);
  EXPECT_EQ(Calls(), std::vector<std::string>{"plain"});
  EXPECT_EQ(registry->QueuedCount(), 2u);
  host.Step(2);
  // The single key of this record has no value in either document, which gives one empty id and so
  // "[]". The consent is false because no consent service runs here.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"plain", "SetConsent false", "Initialize []"}))
      << "one a frame; the videos' class is not there, so it is passed over";
  EXPECT_EQ(registry->QueuedCount(), 0u);
}

// Showing only sets a flag, and raising the closed or failed event does not clear it. The test has
// to set shown back to false before the window can be shown again.
struct MoreGamesWindowFake : PM::IMoreGamesWindow {
  void Initialize(Engine::Transform* parent) override { initializedUnder = parent; }
  bool IsShown() const override { return shown; }
  void ShowMoreGames() override { shown = true; }
  int CountMoreGamesAppsToShow() override { return 4; }
  Engine::Event<>& MoreGamesClosed() override { return closed; }
  Engine::Event<>& MoreGamesFailed() override { return failed; }
  Engine::Transform* initializedUnder = nullptr;
  bool shown = false;
  Engine::Event<> closed, failed;
};

TEST_F(PlatformPluginManagerTest, TheMoreGamesProviderReachesItsWindowThroughTheEngine) {
  PM::RegisterProviderClasses();
  PlatformPluginManager* engine = PlatformPluginManager::Create(nullptr);
  EXPECT_EQ(engine->CountMoreGames(), 0) << "no window, nothing to count";
  engine->InitProvider("MG", {"MG", "VMMoreGamesProvider", {}});
  // The registry hands out providers by their common interface, so the cast is needed to reach the
  // more-games calls and gives null if another class was created.
  auto* early = dynamic_cast<PM::VMMoreGamesProvider*>(engine->ProvidersManager()->Item("MG"));
  ASSERT_NE(early, nullptr);
  EXPECT_FALSE(early->ShowMoreGames("menu")) << "no window to show";

  MoreGamesWindowFake window;
  // The hook is asked at the time of the call, so a provider created before the window existed
  // still finds it.
  PlatformPluginManager::MoreGamesWindow = [&] { return &window; };
  EXPECT_EQ(engine->CountMoreGames(), 4);
  // The provider's first start had no window to pass its parent to, so it is started again now
  // that there is one.
  early->Initialize(engine->GetTransform(), {});
  EXPECT_EQ(window.initializedUnder, engine->GetTransform());
  int touchesDisabled = 0, touchesEnabled = 0, closed = 0, failed = 0;
  early->TouchesDisableEvent() += [&] { ++touchesDisabled; };
  early->TouchesEnableEvent() += [&] { ++touchesEnabled; };
  early->MoreGamesClosedEvent() += [&] { ++closed; };
  early->MoreGamesFailedEvent() += [&] { ++failed; };
  EXPECT_TRUE(early->ShowMoreGames("menu"));
  // The window's own shown flag causes the refusal. The refused call must not take the touches a
  // second time, so the count of disables stays at 1.
  EXPECT_FALSE(early->ShowMoreGames("menu")) << "refused while it shows";
  EXPECT_EQ(touchesDisabled, 1);
  window.closed.Raise();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(touchesEnabled, 1) << "the closing gives the touches back";
  window.closed.Raise();
  EXPECT_EQ(touchesEnabled, 1) << "only what was taken is given back";

  window.shown = false;
  EXPECT_TRUE(early->ShowMoreGames("menu"));
  window.failed.Raise();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(touchesDisabled, 2);
  EXPECT_EQ(touchesEnabled, 2) << "a failure gives them back too";

  window.shown = false;
  EXPECT_TRUE(early->ShowMoreGames("menu"));
  // The touches are still taken at this point, and neither closed nor failed will be raised.
  // Destroying the provider and running a frame has to give them back, which makes three enables
  // for three shows.
  Engine::Object::Destroy(early);
  host.Step();
  EXPECT_EQ(touchesEnabled, 3) << "a provider going while its window shows gives them back";
}

// The advertising consent as the consent service keeps it on the device.
void StoreAdvertisingConsent(Orvandel::Privacy::ConsentStatus status) {
  // Only writes the stored value, under a key made of the prefix and the text of the consent type.
  // It raises no event, so a test that wants the engine to notice must raise ConsentStatusChanged
  // itself.
  Engine::PlayerPrefs::SetInt(
      "consent_status_" + Orvandel::Privacy::ToText(Orvandel::Privacy::ConsentType::AdvertisingIdentifier),
      static_cast<int>(status));
}

// An engine with the recording provider started under "BRV".
PlatformPluginManager* EngineWithRecordingProvider() {
  // Registered here because the consent tests do not use the fixture. The provider gets its
  // consent inside InitProvider, so the status must be stored before this function is called.
  PM::PMProvidersManager::RegisterProviderClass<RecordingProvider>("RecordingProvider");
  PlatformPluginManager* engine = PlatformPluginManager::Create(nullptr);
  engine->InitProvider("BRV", {"BRV", "RecordingProvider", {}});
  return engine;
}

// The player's own advertising consent, as the consent service records it.
TEST(PlatformPluginManagerConsent, ProvidersGetTheRecordedConsentAndItsChanges) {
  using Orvandel::Privacy::ConsentStatus;
  using Orvandel::Privacy::ConsentType;
  // Cleared by hand, as there is no fixture to do it. The inner scope then ends the core and the
  // fake before the run-wide state is reset.
  Calls().clear();
  {
    Quenthal::Testing::ShippedCoreHost core;
    ASSERT_TRUE(core.Started());
    Quenthal::Testing::RemoteParametersFake fake;
    auto* consent = Orvandel::Core::GetService<Orvandel::Privacy::IConsentService>();
    ASSERT_NE(consent, nullptr);
    StoreAdvertisingConsent(ConsentStatus::Granted);
    // Confirms that the service reads the value just written to the prefs; otherwise the
    // expectations on the provider would prove nothing.
    ASSERT_EQ(consent->GetConsentStatus(ConsentType::AdvertisingIdentifier), ConsentStatus::Granted);

    PlatformPluginManager* engine = EngineWithRecordingProvider();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"SetConsent true", "Initialize "}));

    Calls().clear();
    consent->ConsentStatusChanged().Raise(ConsentType::Analytics, ConsentStatus::Denied);
    consent->ConsentStatusChanged().Raise(ConsentType::AdvertisingIdentifier, ConsentStatus::Granted);
    EXPECT_TRUE(Calls().empty()) << "another kind, or the same consent, changes nothing";
    // Stored before the event is raised, so that the event and the service agree on the new
    // status.
    StoreAdvertisingConsent(ConsentStatus::Denied);
    consent->ConsentStatusChanged().Raise(ConsentType::AdvertisingIdentifier, ConsentStatus::Denied);
    EXPECT_EQ(Calls(), std::vector<std::string>{"ChangeConsent false"});

    // The destruction is completed by the frame that follows. The later event would otherwise add
    // a second entry beside the "ChangeConsent false" already in the list.
    Engine::Object::Destroy(engine->GetGameObject());
    core.Host().Step();
    StoreAdvertisingConsent(ConsentStatus::Granted);
    consent->ConsentStatusChanged().Raise(ConsentType::AdvertisingIdentifier, ConsentStatus::Granted);
    EXPECT_EQ(Calls().size(), 1u) << "a gone engine hears nothing";
  }
  Calls().clear();
  Engine::RunWideState::Reset();
}

// The engine outlives a restarted core: the new core's consent service is
// the one listened to, and what it records reaches the live providers.
TEST(PlatformPluginManagerConsent, ARestartedCoresConsentReachesTheLiveProviders) {
  using Orvandel::Privacy::ConsentStatus;
  using Orvandel::Privacy::ConsentType;
  Calls().clear();
  {
    Quenthal::Testing::ShippedCoreHost core;
    ASSERT_TRUE(core.Started());
    Quenthal::Testing::RemoteParametersFake fake;
    StoreAdvertisingConsent(ConsentStatus::Granted);
    // The returned pointer is not needed, since the test later looks the engine up by name to show
    // that it is still there.
    EngineWithRecordingProvider();
    ASSERT_EQ(Calls().front(), "SetConsent true");

    Calls().clear();
    Orvandel::Core::Deinitialize();
    // Going down and coming up both take frames, so the host is run until the state is reached,
    // with a limit that keeps a stuck core from hanging the test.
    ASSERT_TRUE(core.Host().RunUntil([] { return !Orvandel::Core::IsInitialized(); }, 200));
    // Written while no core is running, so that the new one finds the denial when it starts. The
    // provider is already live and therefore gets ChangeConsent, not a second SetConsent.
    StoreAdvertisingConsent(ConsentStatus::Denied);
    Orvandel::Core::Initialize();
    ASSERT_TRUE(core.Host().RunUntil([] { return Orvandel::Core::IsInitialized(); }, 200));
    ASSERT_NE(Engine::GameObject::Find("PlatformPluginManager"), nullptr) << "the engine survives the core";
    EXPECT_EQ(Calls(), std::vector<std::string>{"ChangeConsent false"}) << "the new core records a denial";

    // Fetched only now, because a pointer taken before the restart would belong to the old core.
    auto* consent = Orvandel::Core::GetService<Orvandel::Privacy::IConsentService>();
    ASSERT_NE(consent, nullptr);
    StoreAdvertisingConsent(ConsentStatus::Granted);
    consent->ConsentStatusChanged().Raise(ConsentType::AdvertisingIdentifier, ConsentStatus::Granted);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"ChangeConsent false", "ChangeConsent true"}))
        << "the new service is heard";
  }
  Calls().clear();
  Engine::RunWideState::Reset();
}

// Runs on a bare host with no core, so there is no service to ask. The engine must then treat the
// consent as refused and still tell the provider so before starting it.
TEST(PlatformPluginManagerConsent, WithoutAConsentServiceTheConsentIsFalse) {
  Calls().clear();
  {
    Engine::TestHost host;
    Quenthal::Testing::RemoteParametersFake fake;
    EngineWithRecordingProvider();
    EXPECT_EQ(Calls().front(), "SetConsent false");
  }
  Calls().clear();
  Engine::RunWideState::Reset();
}

}  // namespace

// The hub's boot: what every entry into the hub puts back, the counters'
// wallet subscriptions across entries, and the two fight starts it offers.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "combat/records/CurrentFight.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "screens/hub/InternetReachabilityManager.h"
#include "screens/hub/IntroSceneManager.h"
#include "screens/hub/MenuManager.h"
#include "screens/hub/TopHUDController.h"
#include "state/SharedManager.h"
#include "tests/support/FakeMenuHero.h"
#include "tests/support/StandInRecorders.h"

namespace {

using namespace Quenthal;
using Testing::RecordingFreePacksManager;

constexpr const char* kHub = "BootTestHub";
constexpr const char* kElsewhere = "BootTestElsewhere";

// A hub of the boot's neighbours, over managers that outlive it as the
// game's do: the game state, the scene, back-key and audio managers.
class HubBoot : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hub is registered as a function that builds it, so loading the scene makes new
    // components each time. The options are read at that moment, which lets a test change them
    // between two entries.
    Engine::SceneRegistry::Register(kHub, [](Engine::Scene&) {
      Engine::GameObject* hub = Engine::GameObject::Create("Hub");
      // The bar first, as the hub builds it (its facade then ties the
      // refreshers before the boot starts), unless asked otherwise.
      if (Built().bootFirst) hub->AddComponent<IntroSceneManager>();
      auto* menu = hub->AddComponent<MenuManager>();
      menu->TopHUD = hub->AddComponent<TopHUDController>();
      hub->AddComponent<RecordingFreePacksManager>()->IsTimeLoaded = Built().timeLoaded;
      if (Built().monitor) hub->AddComponent<InternetReachabilityManager>();
      if (!Built().bootFirst) hub->AddComponent<IntroSceneManager>();
    });
    Engine::SceneRegistry::Register(kElsewhere, [](Engine::Scene&) {});
    Engine::Device::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Engine::GameObject* managers = Engine::GameObject::Create("Managers");
    // The managers survive scene loads, so their events can gather handlers from one hub after
    // another. The subscription tests rely on this.
    Engine::GameObject::DontDestroyOnLoad(managers);
    shared = managers->AddComponent<SharedManager>();
    scenes = managers->AddComponent<VARNScenesManager>();
    back = managers->AddComponent<VARNBackButtonManager>();
    audio = managers->AddComponent<VARNAudioManager>();
    audio->MusicAudioSource =
        Engine::GameObject::Create("Music", managers->GetTransform())->AddComponent<Engine::AudioSource>();
    host.Step();
    audio->MusicMenu = Engine::AudioClip::Create("menu", 60);
  }
  void TearDown() override {
    // The options live in a function's static variable and would otherwise shape the hub of the
    // next test.
    Built() = {};
    SharedManager::IsSetupComplete = false;
    Engine::Device::SetInternetReachability(std::nullopt);
    Engine::Time::SetTimeScale(1);
    Engine::RunWideState::Reset();
  }

  // What the next hub is built with.
  struct Options {
    bool timeLoaded = false;
    // The monitor loads the time itself whenever it finds the network.
    bool monitor = true;
    // The boot starts before the bar's facade and ties the refreshers itself.
    bool bootFirst = false;
  };
  static Options& Built() {
    static Options options;
    return options;
  }
  // Loads the hub (a fresh one each time) and runs its first frame.
  void EnterHub() {
    // A failed assertion in a helper leaves only the helper, not the test that called it.
    ASSERT_TRUE(Engine::SceneManager::LoadScene(kHub));
    host.Step();
  }
  // Three hub entries, then a scene without the hub.
  void ExpectOneTiePerRefresherAcrossEntries();
  static bool FightRequested() {
    // Looks at the change the scene manager has been asked for, so no fight scene has to be
    // registered or loaded.
    return VARNScenesManager::IsWhileChangingScene && VARNScenesManager::newScene == "FightScene";
  }

  Engine::TestHost host;
  SharedManager* shared = nullptr;
  VARNScenesManager* scenes = nullptr;
  VARNBackButtonManager* back = nullptr;
  VARNAudioManager* audio = nullptr;
};

// ---------------------------------------------------------------- the hub start

TEST_F(HubBoot, EnteringTheHubAfterAFastFightPutsBackTheMenusPaceModeMusicAndCounters) {
  // Frame rate, pace, mode and the loaded flag are first set to values the hub must replace, so
  // defaults that were never touched cannot pass.
  host.GetRuntime().SetTargetFrameRate(30);
  Engine::Time::SetTimeScale(4);
  CurrentFight::CurrentGameMode = GameMode::MultiPlayerRealTime;
  shared->GameLoaded = true;

  EnterHub();
  EXPECT_EQ(host.GetRuntime().TargetFrameRate(), 60);
  EXPECT_EQ(Engine::Time::TimeScale(), 1);
  EXPECT_EQ(CurrentFight::CurrentGameMode, GameMode::SinglePlayer);
  EXPECT_FALSE(shared->GameLoaded);
  EXPECT_EQ(audio->MusicAudioSource->Clip(), audio->MusicMenu);
  EXPECT_TRUE(audio->MusicAudioSource->IsPlaying());
  ASSERT_NE(TopHUDController::Instance(), nullptr);
  // Compared with the wallet itself and not with fixed amounts, so the starting balance may change
  // freely.
  EXPECT_EQ(TopHUDController::Instance()->lastGold, shared->Gold()) << "the counters were refreshed";
  EXPECT_EQ(TopHUDController::Instance()->lastDiamond, shared->Diamonds());
  EXPECT_TRUE(InternetReachabilityManager::Instance()->monitorIsActivated);
  EXPECT_EQ(IntroSceneManager::instance(), IntroSceneManager::Instance());
  // Needed next to the line before it, which would also hold if both accessors gave null.
  EXPECT_NE(IntroSceneManager::Instance(), nullptr);
}

TEST_F(HubBoot, TheMenuMusicTheSplashStartedPlaysOnWithoutARestart) {
  audio->PlayMusic(audio->MusicMenu);
  host.StepSeconds(2);
  // A restart would put the position back to about one frame, far below the more than 1 s played
  // so far. Comparing positions therefore tells playing on from starting again.
  const float playedFor = audio->MusicAudioSource->Time();
  ASSERT_GT(playedFor, 1);
  EnterHub();
  EXPECT_TRUE(audio->MusicAudioSource->IsPlaying());
  EXPECT_GE(audio->MusicAudioSource->Time(), playedFor);
}

TEST_F(HubBoot, TheFreePacksTimeIsAskedForOnlyWhileNotLoaded) {
  for (const bool loaded : {false, true}) {
    SCOPED_TRACE(loaded ? "loaded" : "not loaded");
    // The monitor is left out because it would load the time itself once it found the network, and
    // the boot's own request could not be told apart.
    Built() = {.timeLoaded = loaded, .monitor = false};
    EnterHub();
    auto* packs = dynamic_cast<RecordingFreePacksManager*>(FreePacksManager::Instance());
    ASSERT_NE(packs, nullptr);
    EXPECT_EQ(packs->loads, loaded ? std::vector<bool>{} : std::vector<bool>{false});
  }
}

TEST_F(HubBoot, TheHubFiguresAreRebuiltAndShownOnceTheGameStateIsSetUp) {
  int created = 0;
  std::vector<bool> shown;
  // The two hooks are replaced by counting ones, so the test sees how often the boot makes a
  // figure and whether it shows them.
  NeighbourEntry<MenuHeroView()> make{SharedManagerNeighbours::CreateMenuHero, [&] {
                                        ++created;
                                        return MenuHeroView(TestSupport::FakeMenuHero::Make(EnumClass::WeaponShield));
                                      }};
  NeighbourEntry<void(bool)> show{SharedManagerNeighbours::ShowHubHeroes, [&](bool on) { shown.push_back(on); }};

  // Before the set-up there is no save to build them from.
  EnterHub();
  EXPECT_EQ(created, 0);
  EXPECT_TRUE(shown.empty());

  // Set between two entries of the same test, so the set-up flag is the only difference between
  // building nothing and building the figures.
  SharedManager::IsSetupComplete = true;
  EnterHub();
  // Three figures are made but shown with a single call. The loop below checks that each was kept
  // by the game state and is active.
  EXPECT_EQ(created, 3);
  EXPECT_EQ(shown, std::vector<bool>{true});
  for (const MenuHeroView& view : shared->PlayerUI) {
    ASSERT_NE(view.Get(), nullptr);
    EXPECT_TRUE(view.Get()->HeroObject()->ActiveSelf());
  }
}

// ---------------------------------------------------------------- the counters' subscriptions

TEST_F(HubBoot, EveryEntryLeavesOneSubscriptionPerRefresherAndNoneOnceTheHubIsGone) {
  for (const bool bootFirst : {false, true}) {
    SCOPED_TRACE(bootFirst ? "the boot ties first" : "the bar's facade ties first");
    // Each order starts without a hub, since the helper ends by loading the scene that has none.
    Built() = {.bootFirst = bootFirst};
    ExpectOneTiePerRefresherAcrossEntries();
  }
}

void HubBoot::ExpectOneTiePerRefresherAcrossEntries() {
  // Events and refreshers are matched by index, so both lists must keep the same order: gold,
  // diamonds, rubies, skip tokens.
  std::vector<Engine::Event<>*> events{&shared->OnGoldChanged, &shared->OnDiamondsChanged, &shared->OnRubiesChanged,
                                       &shared->OnSkipTokensChanged};
  using Refresher = void (MenuManager::*)();
  const Refresher refreshers[] = {&MenuManager::UpdateTopHUDMinimalGold, &MenuManager::UpdateTopHUDMinimalDiamonds,
                                  &MenuManager::UpdateTopHUDMinimalRubies,
                                  &MenuManager::UpdateTopHUDMinimalSkipTokens};
  std::vector<size_t> before;
  // The counts before the first entry are the baseline, so handlers of others on these events do
  // not disturb the test.
  for (Engine::Event<>* event : events) before.push_back(event->Count());

  for (int entry = 1; entry <= 3; ++entry) {
    SCOPED_TRACE(entry);
    EnterHub();
    MenuManager* menu = MenuManager::Instance();
    for (size_t i = 0; i < events.size(); ++i) {
      EXPECT_EQ(events[i]->Count(), before[i] + 1) << "event " << i;
      // The bar is new on each entry, so the handler must be bound to the present one. Together
      // with the count of one above the baseline, this rules out a handler left by an earlier hub:
      // after the third entry it is still one more, not three.
      EXPECT_TRUE(events[i]->Contains(Engine::Delegate<void()>::Bind(menu, refreshers[i]))) << "event " << i;
    }
  }

  // The hub ends: its bar hears no more of the wallet.
  ASSERT_TRUE(Engine::SceneManager::LoadScene(kElsewhere));
  host.Step();
  EXPECT_EQ(IntroSceneManager::Instance(), nullptr);
  // Back to the baseline: a remaining handler would point at a bar that went with its scene.
  for (size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i]->Count(), before[i]) << "event " << i;
}

// ---------------------------------------------------------------- the fight starts

TEST_F(HubBoot, ContinueStartsTheCallersFightAsASinglePlayerStoryStartOfLevelOne) {
  EnterHub();
  // The five values are all set away from what a story start needs. The game type is the one that
  // has to survive the call.
  CurrentFight::CurrentGameType = GameType::SpecialGameEvent;
  CurrentFight::CurrentGameMode = GameMode::MultiPlayerRealTime;
  shared->SelectedLevelMain = 7;
  shared->SelectedLevelBossID = 4;
  shared->IsSelectedLevelMain = false;

  IntroSceneManager::Instance()->Continue();
  EXPECT_EQ(CurrentFight::CurrentGameType, GameType::SpecialGameEvent) << "the caller's type is kept";
  EXPECT_EQ(CurrentFight::CurrentGameMode, GameMode::SinglePlayer);
  EXPECT_EQ(shared->SelectedLevelMain, 1);
  // The boss id goes from 4 to -1, so a boss chosen earlier does not enter this fight.
  EXPECT_EQ(shared->SelectedLevelBossID, -1);
  EXPECT_TRUE(shared->IsSelectedLevelMain);
  EXPECT_TRUE(FightRequested());
  EXPECT_EQ(scenes->intro, TransitionType::BackgroundIn);
  EXPECT_EQ(scenes->outro, TransitionType::BackgroundOut);
}

TEST_F(HubBoot, TheTrainingDummyStartsOnlyWhileTheBackKeyIsFree) {
  CurrentFight::CurrentGameType = GameType::QuickMatch;
  CurrentFight::CurrentGameMode = GameMode::MultiPlayerRealTime;
  back->Lock();
  // No hub was entered, so the static call must manage without a boot instance. While the back key
  // is locked it returns without changing anything: type, mode and the level of -1 stay as they
  // were.
  IntroSceneManager::DummyArena_Static();
  EXPECT_FALSE(FightRequested());
  EXPECT_EQ(CurrentFight::CurrentGameType, GameType::QuickMatch);
  EXPECT_EQ(CurrentFight::CurrentGameMode, GameMode::MultiPlayerRealTime);
  EXPECT_EQ(shared->SelectedLevelMain, -1);

  back->Unlock();
  // The same call after the unlock now goes through, which shows that the lock alone held it back.
  IntroSceneManager::DummyArena_Static();
  EXPECT_TRUE(FightRequested());
  EXPECT_EQ(CurrentFight::CurrentGameType, GameType::Dummy);
  EXPECT_EQ(CurrentFight::CurrentGameMode, GameMode::SinglePlayer);
  EXPECT_EQ(shared->SelectedLevelMain, 1);
}

}  // namespace

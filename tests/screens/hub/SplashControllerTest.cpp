// The splash's two roads out of the start-up scene: the normal road's three
// waits and where it leads, the instant road, and the failed cloud save.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/audio/VARNAudioManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "screens/hub/SessionFailedIndicatorController.h"
#include "screens/hub/SplashController.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using Quenthal::EnumTutorialEntryStep;
using Quenthal::SessionFailedIndicatorController;
using Quenthal::SharedManager;
using Quenthal::SplashController;
using Quenthal::TransitionType;
using Quenthal::TutorialManager;
using Quenthal::VARNAudioManager;
using Quenthal::VARNScenesManager;

// Kept in one place because one test counts this line exactly once and another requires that it is
// absent, so both must match the same text.
constexpr const char* kNotReadyLine = "SplashController - PM not ready setup on PluginManagerIsReadyEvent";

// Tests share one order of calls. StartGame brings up the core, the fakes are set to the state the
// splash should find, MakeSplash creates it, and a host step lets it start. After that the tests
// raise events by hand and read the outcome from Requested, the active scene, the logs or the
// overlay. A flag changed after the step no longer affects what the splash found at its start.
class Splash : public Quenthal::Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    for (const char* scene : {"Main_Scene", "FightScene", "IntroScene"})
      Engine::SceneRegistry::Register(scene, [](Engine::Scene& built) {
        // The listener is looked up when a scene is built, not when it is registered, so a test
        // can install one long after SetUp. With none installed the build passes silently.
        if (OnBuilt()) OnBuilt()(built.Name());
      });
    Engine::GameObject* managers = Engine::GameObject::Create("Managers");
    // The instant road really loads Main_Scene. Without this the managers would go away with the
    // old scene and leave the raw pointers below dangling.
    Engine::GameObject::DontDestroyOnLoad(managers);
    scenes = managers->AddComponent<VARNScenesManager>();
    audio = managers->AddComponent<VARNAudioManager>();
    audio->MusicAudioSource = Engine::GameObject::Create("Music", managers->GetTransform())
                                  ->AddComponent<Engine::AudioSource>();
    tutorial = managers->AddComponent<TutorialManager>();
    // Finished keeps the first-fight detour out of the way, so the splash heads for its own
    // SceneToLoad unless a test picks another step.
    tutorial->currentTutorialEntryStep = EnumTutorialEntryStep::Finished;
  }
  void TearDown() override {
    // The listener is static and may hold references to a finished test's locals, so it is dropped
    // before the base tears anything down.
    OnBuilt() = nullptr;
    // The hook is static too. A splash that was still waiting would otherwise leave its handler
    // there for the next test.
    SharedManager::OnSetupComplete.Clear();
    CloudSaveFixture::TearDown();
  }

  // The core with the fake cloud save. The menu clip is given after the
  // audio manager has started, so only the splash can play it.
  void StartGame() {
    StartCore();
    host->Step(1);
    audio->MusicMenu = Engine::AudioClip::Create("menu", 60);
  }
  // A splash that starts on the next frame, with the game's target scene.
  SplashController* MakeSplash(bool instant = false, bool waitForSave = false) {
    Engine::GameObject* object = Engine::GameObject::Create("Splash");
    object->AddComponent<Engine::Sprite>();
    auto* splash = object->AddComponent<SplashController>();
    splash->SceneToLoad = "Main_Scene";
    splash->InstantNavigation = instant;
    splash->WaitForSaveDataReady = waitForSave;
    return splash;
  }
  // Told the name of every scene built.
  static std::function<void(const std::string&)>& OnBuilt() {
    // A function-local static returned by reference gives the scene builders and the tests the
    // same slot to call, assign and clear.
    static std::function<void(const std::string&)> heard;
    return heard;
  }
  // Compares clips, not playback: true means the source holds the menu clip. It is meaningful only
  // after StartGame has set MusicMenu.
  bool MusicPlaying() const { return audio->MusicAudioSource->Clip() == audio->MusicMenu; }
  // The scene the scene manager was asked for; empty when none.
  static std::string Requested() { return VARNScenesManager::IsWhileChangingScene ? VARNScenesManager::newScene : ""; }
  // The key names the container concerned. Tests raise "Cloud" for the one the splash answers to
  // and "Local" for one it must ignore.
  void ContainerSucceeded(const std::string& key) { data->ContainerInitializationSucceeded().Raise(key); }
  void ContainerFailed(const std::string& key) { data->ContainerInitializationFailed().Raise(key); }

  Quenthal::Testing::RemoteParametersFake pm;
  Quenthal::Testing::LogCapture logs;
  // Borrowed pointers: the components belong to the Managers object, which lives across scene
  // loads.
  VARNScenesManager* scenes = nullptr;
  VARNAudioManager* audio = nullptr;
  TutorialManager* tutorial = nullptr;
};

// ---------------------------------------------------------------- the normal road

TEST_F(Splash, EverythingReadyAtStartPlaysTheMusicAndChangesSceneInTheSameFrame) {
  StartGame();
  // With the plugin manager and the container ready by default, this meets the last of the three
  // waits, so no event has to be raised.
  SharedManager::IsSetupComplete = true;
  MakeSplash();
  host->Step(1);
  EXPECT_TRUE(MusicPlaying());
  EXPECT_EQ(Requested(), "Main_Scene");
  EXPECT_EQ(scenes->intro, TransitionType::BackgroundIn);
  EXPECT_EQ(scenes->outro, TransitionType::BackgroundOut);
  EXPECT_FALSE(logs.Contains(kNotReadyLine));
}

TEST_F(Splash, APluginManagerNotReadyIsWaitedForOnItsEventWithOneLogLine) {
  pm.SetReady(false);
  StartGame();
  SharedManager::IsSetupComplete = true;
  MakeSplash();
  // Three frames rather than one, so a line logged on each frame would push the count above 1.
  host->Step(3);
  EXPECT_EQ(logs.Count(Engine::LogType::Info, kNotReadyLine), 1u);
  EXPECT_EQ(Requested(), "");
  // No step follows, so the scene must be requested inside the readiness event itself and not on a
  // later frame.
  pm.SetReady(true);
  EXPECT_EQ(Requested(), "Main_Scene");
}

TEST_F(Splash, OnlyTheFirstSuccessOfTheDefaultContainerLeadsOn) {
  StartGame();
  // Set before the splash starts, so it finds no container ready and has to wait for the success
  // event.
  data->containerReady = false;
  SharedManager::IsSetupComplete = true;
  MakeSplash();
  host->Step(1);
  ContainerSucceeded("Local");
  EXPECT_EQ(Requested(), "") << "another container's success";
  ContainerSucceeded("Cloud");
  EXPECT_EQ(Requested(), "Main_Scene");
  // Ends the first change so that Requested reads empty again. Otherwise "Main_Scene" would still
  // be there and a second navigation could not be told from the first.
  scenes->StopChangingScenes();
  ContainerSucceeded("Cloud");
  EXPECT_EQ(Requested(), "") << "a second success navigates no further";
}

TEST_F(Splash, ASetUpCompletingAfterTheSaveNavigatesInItsHookAndEmptiesIt) {
  StartGame();
  // The save is ready but IsSetupComplete has not been set, which leaves set-up as the one wait
  // still open.
  MakeSplash();
  host->Step(1);
  EXPECT_EQ(Requested(), "");
  EXPECT_FALSE(MusicPlaying());
  ASSERT_FALSE(SharedManager::OnSetupComplete.Empty()) << "the splash waits in the set-up hook";
  // The flag goes up before the hook is raised, so a handler that reads it sees set-up as
  // complete.
  SharedManager::IsSetupComplete = true;
  SharedManager::OnSetupComplete.Raise();
  EXPECT_TRUE(MusicPlaying());
  EXPECT_EQ(Requested(), "Main_Scene");
  EXPECT_TRUE(SharedManager::OnSetupComplete.Empty());
}

TEST_F(Splash, AFirstFightNotFinishedGoesIntoItWhateverTheTarget) {
  StartGame();
  SharedManager::IsSetupComplete = true;
  tutorial->currentTutorialEntryStep = EnumTutorialEntryStep::StartEasyFight;
  // The target is replaced before the step that starts the splash. It differs from both the usual
  // Main_Scene and the expected FightScene, so the result can come only from the tutorial step.
  MakeSplash()->SceneToLoad = "IntroScene";
  host->Step(1);
  EXPECT_TRUE(MusicPlaying());
  EXPECT_EQ(Requested(), "FightScene");
  EXPECT_EQ(scenes->intro, TransitionType::BackgroundIn);
  EXPECT_EQ(scenes->outro, TransitionType::BackgroundOut);
}

// ---------------------------------------------------------------- the instant road

TEST_F(Splash, InstantNavigationWithoutTheSaveWaitLoadsAtReadinessThroughTheEngine) {
  pm.SetReady(false);
  StartGame();
  // The container stays unready to the end and set-up is never marked complete, so plugin manager
  // readiness alone has to trigger the load.
  data->containerReady = false;
  MakeSplash(true);
  host->Step(1);
  // Copied as a string before the load, because the scene it comes from is about to be replaced.
  // Comparing it later proves that the active scene really changed.
  const std::string before = Engine::SceneManager::GetActiveScene()->Name();
  pm.SetReady(true);
  host->Step(1);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->Name(), "Main_Scene");
  EXPECT_NE(before, "Main_Scene");
  EXPECT_EQ(Requested(), "") << "no scene manager, curtains or loading indicator";
  EXPECT_FALSE(MusicPlaying());
  EXPECT_TRUE(logs.Contains("<<< instantNavigation"));
}

TEST_F(Splash, InstantNavigationWaitingForTheSaveClearsOfflineModeAndLoadsOnce) {
  StartGame();
  data->containerReady = false;
  SharedManager::IsOfflineGameMode = false;
  SplashController* splash = MakeSplash(true, true);
  host->Step(1);
  // An unready container at the start is an ordinary wait: the state is logged with both values
  // False, and the error form must not appear.
  EXPECT_EQ(logs.Count(Engine::LogType::Error,
                       "<<< performInstantNavigation - IsContainerInitialized: True IsContainerAvailable: False"),
            0u);
  EXPECT_TRUE(logs.Contains("<<< performInstantNavigation - IsContainerInitialized: False IsContainerAvailable: False"));
  EXPECT_FALSE(splash->isNavigationPerformed);
  // Turned on only now, after the splash has started, so that finding it off during the load shows
  // the success path cleared it.
  SharedManager::IsOfflineGameMode = true;
  data->containerReady = true;
  int loads = 0;
  // Starts as true so that a load that never happens fails the check instead of passing by
  // default.
  bool offlineAtLoad = true;
  // Runs while the scene is being built, so it records the flag as it stood at the load, not
  // afterwards.
  OnBuilt() = [&](const std::string&) {
    ++loads;
    offlineAtLoad = SharedManager::IsOfflineGameMode;
  };
  ContainerSucceeded("Cloud");
  host->Step(1);
  EXPECT_FALSE(offlineAtLoad) << "offline game mode is cleared before the load";
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->Name(), "Main_Scene");
  ContainerSucceeded("Cloud");
  host->Step(1);
  EXPECT_EQ(loads, 1) << "a second success loads nothing";
}

// ---------------------------------------------------------------- the failed container

TEST_F(Splash, AFailedContainerShowsTheOverlayAndALaterSuccessStillLeadsOn) {
  StartGame();
  data->containerReady = false;
  SharedManager::IsSetupComplete = true;
  SplashController* splash = MakeSplash();
  auto* overlay = Engine::GameObject::Create("Overlay")->AddComponent<SessionFailedIndicatorController>();
  // Its message's object is what shows.
  Engine::GameObject* message = Engine::GameObject::Create("Message", overlay->GetTransform());
  message->AddComponent<Engine::TextMesh>();
  overlay->noInternetLabel = message->AddComponent<Orvandel::Localization::TextMeshOutline>();
  // Hidden at first, so IsShown can turn true only through the splash's reaction to the failure.
  message->SetActive(false);
  splash->noInternetIndicator = overlay;
  host->Step(1);
  ContainerFailed("Local");
  EXPECT_FALSE(logs.Contains("<<< coreInitializedResultFail"));
  ContainerFailed("Cloud");
  EXPECT_EQ(logs.Count(Engine::LogType::Error, "<<< coreInitializedResultFail"), 1u);
  EXPECT_TRUE(splash->noInternetIndicator->IsShown());
  // The failure must not end the wait: the same splash still answers this success.
  ContainerSucceeded("Cloud");
  EXPECT_EQ(Requested(), "Main_Scene");
}

// ---------------------------------------------------------------- a damaged cloud save

constexpr const char* kDamagedLine =
    "SplashController: the cloud save 'Cloud' is damaged and cannot be loaded; it is kept as it is and nothing is "
    "saved over it";

// The overlay as the game lays it out, with the damaged save's buttons.
SessionFailedIndicatorController* MakeOverlay() {
  auto* overlay = Engine::GameObject::Create("Overlay")->AddComponent<SessionFailedIndicatorController>();
  Engine::GameObject* message = Engine::GameObject::Create("Message", overlay->GetTransform());
  message->AddComponent<Engine::TextMesh>();
  overlay->noInternetLabel = message->AddComponent<Orvandel::Localization::TextMeshOutline>();
  // Left active while the damaged save's pair starts hidden, so a test can see the two swap. Both
  // sit under the message, hence the checks on ActiveSelf, which ignores the parents' state.
  overlay->LaunchOfflineButton = Engine::GameObject::Create("LaunchOfflineButton", message->GetTransform());
  overlay->DamagedSaveButtons = Engine::GameObject::Create("DamagedSaveButtons", message->GetTransform());
  overlay->DamagedSaveButtons->SetActive(false);
  message->SetActive(false);
  return overlay;
}

// Marked damaged before the splash waits (the core loads the save first) or
// while it waits: either way it is said once and shown, and the splash waits
// on; another container's damage is not the save's.
TEST_F(Splash, ADamagedCloudSaveIsShownOnTheOverlayWithItsReasonWhenItIsFoundOrReported) {
  StartGame();
  for (bool beforeTheWait : {true, false}) {
    SCOPED_TRACE(beforeTheWait ? "marked before the wait" : "reported during the wait");
    data->containerReady = false;
    // The first pass starts with the save already marked damaged. The second starts with it sound
    // and marks it only after the splash is waiting.
    data->formatCorrect = !beforeTheWait;
    SharedManager::IsSetupComplete = true;
    SplashController* splash = MakeSplash();
    splash->noInternetIndicator = MakeOverlay();
    host->Step(1);
    // Raised in both passes: it must neither add to the damaged line's count nor, in the second
    // pass, show the overlay.
    data->DataFormatError().Raise("Local");
    if (!beforeTheWait) {
      EXPECT_FALSE(splash->noInternetIndicator->IsShown());
      data->formatCorrect = false;
      data->DataFormatError().Raise("Cloud");
    }
    EXPECT_EQ(logs.Count(Engine::LogType::Error, kDamagedLine), 1u);
    SessionFailedIndicatorController* overlay = splash->noInternetIndicator.Get();
    EXPECT_TRUE(overlay->IsShowingDamagedSave());
    EXPECT_TRUE(overlay->DamagedSaveButtons->ActiveSelf());
    EXPECT_FALSE(overlay->LaunchOfflineButton->ActiveSelf()) << "the damaged save's pair replaces it";
    // A long wait shows that the splash neither gives up and navigates nor lets the damaged
    // message lapse.
    host->StepSeconds(8);
    EXPECT_EQ(Requested(), "");
    EXPECT_TRUE(overlay->IsShowingDamagedSave());
    if (beforeTheWait) {
      EXPECT_FALSE(logs.Contains("SplashController: waiting for the cloud save")) << "said as damaged, not as a wait";
    }
    // The first pass's splash is still waiting and could answer the second pass's events. Both
    // objects are removed, a frame is run, and the log is emptied so that the next count starts
    // from 0.
    Engine::Object::Destroy(splash->GetGameObject());
    Engine::Object::Destroy(overlay->GetGameObject());
    host->Step(1);
    logs.Clear();
  }
}

// A new game restarts the module core: the splash waits on the new data
// service, whose save is sound, and leads on.
TEST_F(Splash, ARestartedCoreIsWaitedOnAndItsSoundSaveLeadsOn) {
  StartGame();
  data->containerReady = false;
  data->formatCorrect = false;
  SharedManager::IsSetupComplete = true;
  MakeSplash()->noInternetIndicator = MakeOverlay();
  host->Step(1);
  ASSERT_TRUE(logs.Contains(kDamagedLine));
  bool stopped = false;
  Orvandel::Core::Deinitialize([&] { stopped = true; });
  // Shutdown reports its end through a callback, so the host is run until that arrives, with a
  // limit in case it never does.
  ASSERT_TRUE(host->RunUntil([&] { return stopped; }, 50));
  EXPECT_EQ(Requested(), "");
  // StartCore is enough here, since the managers and the menu clip outlast the restart. The
  // damaged marks were put on the old data service.
  StartCore();
  host->Step(1);
  EXPECT_TRUE(logs.Contains("SplashController: the module core started again"));
  EXPECT_EQ(Requested(), "Main_Scene");
}

TEST_F(Splash, WithoutAnOverlayAFailureIsOnlyLogged) {
  StartGame();
  data->containerReady = false;
  // Its noInternetIndicator stays unset, so the failure path has to manage without an overlay.
  MakeSplash();
  host->Step(1);
  ContainerFailed("Cloud");
  EXPECT_EQ(logs.Count(Engine::LogType::Error, "<<< coreInitializedResultFail"), 1u);
  EXPECT_EQ(Requested(), "");
}

TEST_F(Splash, TheSplashColourIsTheInverseShadeWithFullAlpha) {
  StartGame();
  data->containerReady = false;
  SplashController* splash = MakeSplash();
  host->Step(1);
  // Each colour channel becomes 1 - 0.25 = 0.75, while alpha stays at 1 whatever the shade.
  splash->changeSplashColor(0.25f);
  const Engine::Color c = splash->sprite->GetColor();
  EXPECT_FLOAT_EQ(c.r, 0.75f);
  EXPECT_FLOAT_EQ(c.g, 0.75f);
  EXPECT_FLOAT_EQ(c.b, 0.75f);
  EXPECT_FLOAT_EQ(c.a, 1);
}

}  // namespace

/*
 * Loads the cutscene scenes one at a time beside the built managers and checks how they are
 * assembled and how they end. Load notes the moment a scene came up, and the timed checks step the
 * host to moments counted from it, mostly written as the start wait plus an offset. A scene can be
 * left through its CutSceneManager or through the OnDirectorFinished on the same object, and the
 * tests drive both by clicks, scripted touches and direct calls. How many changes were taken on,
 * and to where, is read from the scene manager's log lines, so those checks depend on their
 * wording.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/popups/VARNBackButtonManager.h"
#include "app/scenes/CutSceneElementLocaleController.h"
#include "app/scenes/CutSceneManager.h"
#include "app/audio/VARNAudioManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "app/widgets/RadialSprite.h"
#include "app/widgets/text/TextMeshWriter.h"
#include "balance/constants/VARNConstants.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/animation/TimelineAsset.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIManager.h"
#include "game/content/CutsceneScenes.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "screens/hub/AutoPlayVO.h"
#include "screens/hub/CutSceneCameraScaler.h"
#include "screens/hub/OnDirectorFinished.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using Quenthal::AutoPlayVO;
using Quenthal::CutSceneElementLocaleController;
using Quenthal::CutSceneManager;
using Quenthal::OnDirectorFinished;
using Quenthal::VARNBackButtonManager;

// The director's wait before the timeline plays.
constexpr double kStartWait = 2;

// A cutscene scene loaded as the game loads it, beside the first scene's
// managers, with scripted touches.
class CutsceneScenesTest : public ::testing::Test {
 protected:
  // The UI manager and the scripted input are installed before the managers are built, and one
  // step gives the managers a frame of their own before a test loads its scene.
  void SetUp() override {
    Quenthal::RegisterUIAtlases();
    Quenthal::RegisterCutsceneScenes();
    Engine::UIManager::Install(host.GetRuntime());
    Engine::InputSystem::Install(host.GetRuntime()).SetSource(input);
    Quenthal::BuildVARNManagers();
    host.Step();
  }
  // Stops a change that a test left running and puts the time scale back to 1 for whatever runs
  // next.
  void TearDown() override {
    if (auto* scenes = Quenthal::VARNScenesManager::Instance()) scenes->StopChangingScenes();
    Engine::Time::SetTimeScale(1);
  }

  // Finds the root by the scene's own name and returns the manager below it, or null, which
  // callers must check. A missing root is reported with ADD_FAILURE because the ASSERT macros only
  // work in functions that return void. Each load restarts the clock that Since and StepTo read.
  CutSceneManager* Load(const std::string& scene) {
    EXPECT_TRUE(Engine::SceneManager::LoadScene(scene));
    Engine::GameObject* root = Engine::GameObject::Find(scene);
    if (!root) {
      ADD_FAILURE() << scene << " built no root";
      return nullptr;
    }
    loadedAt = host.GetRuntime().GetTime().time;
    return root->GetComponentInChildren<CutSceneManager>(true);
  }
  // The director and the skip control sit on the manager's own object, so both are looked up there
  // and not among its children.
  static Engine::PlayableDirector* Director(CutSceneManager* m) {
    return m->GetGameObject()->GetComponent<Engine::PlayableDirector>();
  }
  static OnDirectorFinished* Skipper(CutSceneManager* m) {
    return m->GetGameObject()->GetComponent<OnDirectorFinished>();
  }
  int Locks() const { return VARNBackButtonManager::Instance()->LockCounter(); }
  double Since() { return host.GetRuntime().GetTime().time - loadedAt; }
  // Steps whole frames up to a moment counted from the last load; a moment already past takes no
  // step. The 0.01 is half a frame, so a rounding error in the summed time does not cost an extra
  // frame.
  void StepTo(double seconds) {
    while (Since() < seconds - 0.01) host.Step();
  }
  // The screen point of the skip button, seen through the cutscene's camera.
  Engine::Vector2 SkipPoint(CutSceneManager* m) {
    // The button is drawn by the cutscene's camera and not the UI's, so a touch has to be placed
    // through this one.
    auto* camera = m->SceneCamera->GetComponent<Engine::Camera>();
    const Engine::Vector3 at =
        camera->WorldToScreenPoint(Skipper(m)->buttonSkipCutscene->GetTransform()->Position());
    return {at.x, at.y};
  }
  // The changes the scene manager has taken on, by their target.
  size_t Changes(const std::string& to = {}) const {
    // An empty target counts every change. A named one must match the end of the line with its
    // leading " to ", so a name that is only the tail of a longer one does not count. Tests ask
    // for both counts to show that the one change was also the only one.
    size_t count = 0;
    for (const auto& line : log.Lines())
      if (line.message.starts_with("Scene change: from ") && (to.empty() || line.message.ends_with(" to " + to)))
        ++count;
    return count;
  }

  // The 0.02 s frame is relied on by the half-frame margin in StepTo and by the step limits worked
  // out in the tests. The host must stay above the audio member, whose initializer uses it.
  Engine::TestHost host{{.frameTime = 0.02f}};
  Engine::AudioSystem& audio = Engine::AudioSystem::Install(host.GetRuntime());
  std::shared_ptr<Engine::InputScript> input = std::make_shared<Engine::InputScript>();
  Quenthal::Testing::LogCapture log;
  double loadedAt = 0;
};

TEST_F(CutsceneScenesTest, EveryCutsceneHasItsManagerContentLocaleElementAndATimelineOfItsOperations) {
  for (const char* scene : Quenthal::kCutsceneScenes) {
    SCOPED_TRACE(scene);
    EXPECT_TRUE(Quenthal::VARNConstants::IsCutscene(scene));
    CutSceneManager* m = Load(scene);
    ASSERT_NE(m, nullptr);
    // The intro is the exception among the scenes: it alone carries the first-cutscene flag and
    // leads to character creation, while the others lead to the hub.
    const bool intro = std::string_view(scene) == "Cutscene_Intro";
    EXPECT_EQ(m->IsFirstCutScene, intro);
    EXPECT_EQ(m->SceneToLoad, intro ? "CharacterCreationScene" : "Main_Scene");
    EXPECT_EQ(Skipper(m)->SceneToLoad, m->SceneToLoad) << "a skip leads where the end does";
    ASSERT_TRUE(m->SceneCamera && m->Overlay && m->Text1 && m->Text2 && m->TapToContinue);
    EXPECT_FALSE(m->SkipObject) << "the director's button is the one skip control";
    EXPECT_EQ(static_cast<bool>(m->alternativeContinueButton), std::string_view(scene) == "Cutscene_8");
    EXPECT_FALSE(m->Overlay->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(m->Text1->Alpha(), 0);
    EXPECT_FLOAT_EQ(m->Text2->Alpha(), 0);

    // The scene's own camera sees its content and nothing of the UI layer.
    auto* camera = m->SceneCamera->GetComponent<Engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->SeesLayer(m->Text1->GetGameObject()->Layer()));
    EXPECT_FALSE(camera->SeesLayer(Quenthal::kUILayer));
    auto* scaler = m->SceneCamera->GetComponent<Quenthal::CutSceneCameraScaler>();
    ASSERT_NE(scaler, nullptr);
    ASSERT_TRUE(scaler->LeftAnchor && scaler->RightAnchor);

    // The director with its skip button, its scale-in target and both rings,
    // all hidden until shown.
    OnDirectorFinished* skipper = Skipper(m);
    ASSERT_NE(skipper, nullptr);
    EXPECT_EQ(skipper->playableDirector.Get(), Director(m));
    ASSERT_TRUE(skipper->buttonSkipCutscene && skipper->buttonSkipTweenTarget &&
                skipper->spriteRadialSkipProgressBackground && skipper->spriteRadialSkipProgress);
    EXPECT_TRUE(camera->SeesLayer(skipper->buttonSkipCutscene->GetGameObject()->Layer()));
    EXPECT_FALSE(skipper->buttonSkipCutscene->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(skipper->spriteRadialSkipProgress->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Director(m)->PlayOnAwake()) << "the director starts it";

    // Each caption types its own line and has a voice clip of that key.
    for (const auto& caption : {m->Text1, m->Text2}) {
      EXPECT_FALSE(caption->GetGameObject()->ActiveSelf());
      auto* voice = caption->GetGameObject()->GetComponent<AutoPlayVO>();
      ASSERT_NE(voice, nullptr);
      ASSERT_TRUE(voice->textComponent);
      // The typed line and the caption must share one key, because the voice clip is found by it:
      // the folder plus the key, as in Audio/Cutscenes/ID_CUTSCENE_6_TEXT_1.
      EXPECT_EQ(voice->textComponent->localeKeyOnEnable, caption->LocalizedStringKey());
      EXPECT_TRUE(AutoPlayVO::LoadClip(AutoPlayVO::ClipFolder + voice->textComponent->localeKeyOnEnable))
          << voice->textComponent->localeKeyOnEnable;
    }

    Engine::GameObject* root = Engine::GameObject::Find(scene);
    const auto elements = root->GetComponentsInChildren<CutSceneElementLocaleController>(true);
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_TRUE(elements[0]->bubble);
    ASSERT_FALSE(elements[0]->EnglishGraphics.empty());
    ASSERT_FALSE(elements[0]->OthersText.empty());
    for (const auto& r : elements[0]->EnglishGraphics) EXPECT_TRUE(r);
    for (const auto& r : elements[0]->OthersText) EXPECT_TRUE(r);

    Engine::PlayableDirector* director = Director(m);
    ASSERT_NE(director, nullptr);
    ASSERT_TRUE(director->Asset());
    const auto& markers = director->Asset()->Markers();
    ASSERT_FALSE(markers.empty());
    auto& receiver = Engine::AnimationEventReceiver::On(*m->GetGameObject());
    // Markers name their functions as text, so a misspelt one would not show when building.
    // Looking each up on the receiver finds it here.
    for (const auto& marker : markers) EXPECT_TRUE(receiver.Has(marker.functionName)) << marker.functionName;
    EXPECT_EQ(markers.back().functionName, "navigateFromCutScenes");
    // The call that leaves the scene has to sit exactly at the timeline's end; earlier, it would
    // cut off what follows it.
    EXPECT_FLOAT_EQ(markers.back().time, static_cast<float>(director->Duration()));
  }
}

TEST_F(CutsceneScenesTest, TheIntroHoldsTheBackKeyFromItsFirstFrameUntilItLeavesAtItsEnd) {
  CutSceneManager* m = Load("Cutscene_Intro");
  ASSERT_NE(m, nullptr);
  const double length = Director(m)->Duration();
  // One frame past the wait, so the timeline has surely been started.
  StepTo(kStartWait + 0.02);
  ASSERT_EQ(Director(m)->State(), Engine::PlayState::Playing);
  bool heldThroughout = true;
  // The second condition ends the loop a second after the expected end, so a manager that does not
  // leave fails the test and does not hang it. The lock is read before each step, which keeps the
  // frame of the exit itself out of the check.
  while (!m->isWhileExit && Since() < kStartWait + length + 1) {
    heldThroughout = heldThroughout && Locks() == 1;
    host.Step();
  }
  EXPECT_TRUE(heldThroughout);
  EXPECT_TRUE(m->isWhileExit);
  // The cutscene's lock is gone; the change it started holds its own.
  EXPECT_TRUE(Quenthal::VARNScenesManager::IsWhileChangingScene);
  EXPECT_EQ(Locks(), 1);
  Quenthal::VARNScenesManager::Instance()->StopChangingScenes();
}

TEST_F(CutsceneScenesTest, SkippingTheIntroStartsTheChangeToItsNextSceneAtOnce) {
  CutSceneManager* m = Load("Cutscene_Intro");
  ASSERT_NE(m, nullptr);
  host.Step();
  m->skip();
  // Nothing is stepped between the skip and these checks: the change must already be under way,
  // with its target set, when skip returns.
  EXPECT_TRUE(Quenthal::VARNScenesManager::IsWhileChangingScene);
  EXPECT_EQ(Quenthal::VARNScenesManager::newScene, m->SceneToLoad);
  EXPECT_EQ(m->SceneToLoad, "CharacterCreationScene");
  Quenthal::VARNScenesManager::Instance()->StopChangingScenes();
}

TEST_F(CutsceneScenesTest, ALaterCutsceneWaitsAtItsEndWithThePromptShown) {
  CutSceneManager* m = Load("Cutscene_2");
  ASSERT_NE(m, nullptr);
  const double length = Director(m)->Duration();
  // The limit turns the timeline's length into steps and adds 20 to spare: a 10 second timeline
  // gives (2 + 10) / 0.02, about 600, so 620 in all.
  ASSERT_TRUE(host.RunUntil([&] { return m->waitingForTap; }, static_cast<int>((kStartWait + length) / 0.02) + 20));
  // The prompt needs some time to reach full alpha after the wait begins. The back key stays
  // locked meanwhile, as the cutscene has not been left.
  host.StepSeconds(0.6);
  EXPECT_FALSE(m->isWhileExit);
  EXPECT_FLOAT_EQ(m->TapToContinue->Alpha(), 1);
  EXPECT_EQ(Locks(), 1);
}

TEST_F(CutsceneScenesTest, TheContinueButtonsCallContinueAndTheCommunityLink) {
  // The scene is loaded afresh for each button, since a click on either one leaves it.
  for (const char* button : {"ContinueButton", "CommunityButton"}) {
    SCOPED_TRACE(button);
    CutSceneManager* m = Load("Cutscene_8");
    ASSERT_NE(m, nullptr);
    host.Step();
    // This is the function the timeline's last marker names; calling it directly reaches the end
    // without playing the scene through.
    m->navigateFromCutScenes();
    Engine::Transform* t = m->alternativeContinueButton->GetTransform()->Find(button);
    ASSERT_NE(t, nullptr);
    auto* item = t->GetGameObject()->GetComponent<Engine::UIItem>();
    ASSERT_NE(item, nullptr);
    item->SimulateClick();
    EXPECT_TRUE(m->isWhileExit);
    Quenthal::VARNScenesManager::Instance()->StopChangingScenes();
  }
}

TEST_F(CutsceneScenesTest, TheSkipButtonTakesATapOnceScaledInAndLeavesForTheHub) {
  CutSceneManager* m = Load("Cutscene_3");
  ASSERT_NE(m, nullptr);
  // At 1.2 s after the start the button is active but still growing, so this tap must be ignored.
  // The same tap at 1.5 s is taken.
  StepTo(kStartWait + 1.2);
  ASSERT_TRUE(Skipper(m)->buttonSkipCutscene->GetGameObject()->ActiveInHierarchy());
  input->Tap(0, SkipPoint(m));
  StepTo(kStartWait + 1.35);
  EXPECT_EQ(Changes(), 0u) << "still scaling in";
  StepTo(kStartWait + 1.5);
  input->Tap(0, SkipPoint(m));
  host.Step(2);
  EXPECT_EQ(Changes("Main_Scene"), 1u);
  // The total is checked as well, so the early tap cannot have led to a change of its own.
  EXPECT_EQ(Changes(), 1u);
}

TEST_F(CutsceneScenesTest, HoldingTheSkipButtonFillsItsRingAndSkips) {
  CutSceneManager* m = Load("Cutscene_5");
  ASSERT_NE(m, nullptr);
  OnDirectorFinished* skipper = Skipper(m);
  StepTo(kStartWait + 1.5);
  input->BeginTouch(0, SkipPoint(m));
  // One second of holding is enough to show both rings and a partly filled amount, but too short
  // to skip.
  StepTo(kStartWait + 2.5);
  Quenthal::RadialSprite* ring = skipper->spriteRadialSkipProgress.Get();
  EXPECT_TRUE(ring->GetGameObject()->ActiveSelf()) << "the ring shows once pressed";
  EXPECT_TRUE(skipper->spriteRadialSkipProgressBackground->GetGameObject()->ActiveSelf());
  EXPECT_GT(ring->VisibleAmount(), 0);
  // Let go away from the button: no click, the ring empties.
  input->MoveTouch(0, {1, 1});
  input->EndTouch(0);
  StepTo(kStartWait + 2.8);
  EXPECT_EQ(ring->VisibleAmount(), 0);
  EXPECT_EQ(Changes(), 0u);

  input->BeginTouch(0, SkipPoint(m));
  // The second hold starts at 2.8 s and is checked after 2.9 and 3.1 seconds, which puts the skip
  // at about three seconds of holding. Had the first hold's second been kept, the change would
  // have come after about two and failed the first check.
  StepTo(kStartWait + 2.8 + 2.9);
  EXPECT_EQ(Changes(), 0u);
  StepTo(kStartWait + 2.8 + 3.1);
  EXPECT_EQ(Changes("Main_Scene"), 1u);
  // Letting go over the button after the skip must not count as a click and ask for another
  // change.
  input->EndTouch(0);
  host.Step(2);
  EXPECT_EQ(Changes(), 1u);
}

// Whoever leaves first wins, and the scene manager drops the other.
TEST_F(CutsceneScenesTest, TheDirectorAndTheManagerLeavingTogetherChangeTheSceneOnce) {
  {
    SCOPED_TRACE("the intro's manager leaves at its end, before the director's second");
    CutSceneManager* m = Load("Cutscene_Intro");
    ASSERT_NE(m, nullptr);
    const double length = Director(m)->Duration();
    // Two seconds past the timeline's end takes in both exits, the manager's at the end and the
    // director's a second later.
    StepTo(kStartWait + length + 2);
    EXPECT_EQ(Changes("CharacterCreationScene"), 1u);
    EXPECT_EQ(Changes(), 1u);
    Quenthal::VARNScenesManager::Instance()->StopChangingScenes();
  }
  {
    SCOPED_TRACE("a tap at a later cutscene's end is the manager's and the skip button's");
    // Drops the lines of the block before, so the counts below are this scene's alone.
    log.Clear();
    CutSceneManager* m = Load("Cutscene_2");
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return m->waitingForTap; }, 500));
    // The manager takes a tap while it waits at the end, so one placed on the skip button reaches
    // both ways out in the same moment.
    input->Tap(0, SkipPoint(m));
    host.Step(2);
    EXPECT_TRUE(m->isWhileExit) << "the manager took the tap too";
    // The director's own end comes a second after the timeline's; the
    // change may have replaced the scene by then (m is gone with it).
    StepTo(Since() + 1.2);
    EXPECT_EQ(Changes("Main_Scene"), 1u);
    EXPECT_EQ(Changes(), 1u);
    Quenthal::VARNScenesManager::Instance()->StopChangingScenes();
  }
  {
    SCOPED_TRACE("a hold completing as the manager leaves");
    log.Clear();
    CutSceneManager* m = Load("Cutscene_4");
    ASSERT_NE(m, nullptr);
    StepTo(kStartWait + 1.5);
    // The hold is begun by a direct call and has run for ten frames, 0.2 s, when the manager is
    // told to leave.
    Skipper(m)->OnDownSkip();
    host.Step(10);
    m->exitCutscene();
    host.Step(2);
    EXPECT_EQ(Changes("Main_Scene"), 1u);
    EXPECT_EQ(Changes(), 1u);
  }
}

TEST_F(CutsceneScenesTest, TheCaptionsSpeakUnlessVoicesAreOffAndTheMusicIsDuckedEitherWay) {
  Quenthal::Testing::RemoteParametersFake remote;
  auto* sounds = Quenthal::VARNAudioManager::Instance();
  ASSERT_NE(sounds, nullptr);
  for (const bool voicesOff : {false, true}) {
    SCOPED_TRACE(voicesOff);
    remote.remote["_GAME_NO_VOICE_OVER"] = voicesOff ? "TRUE" : "FALSE";
    // Without clearing, the lines spoken in the first pass would still be in the log when the
    // silent pass is checked.
    audio.Recorder()->Clear();
    CutSceneManager* m = Load("Cutscene_6");
    ASSERT_NE(m, nullptr);
    StepTo(1);
    EXPECT_EQ(sounds->MusicAudioSource->Clip(), sounds->MusicMenu_CutSceneResurrection)
        << "the cutscene's own music plays";
    // Taken a second after loading, while the timeline is still waiting to start, so it is the
    // level before the music is lowered.
    const float level = sounds->MusicAudioSource->Volume();
    // Just before the end both captions have come up and the scene has not yet reached its last
    // marker.
    StepTo(kStartWait + Director(m)->Duration() - 0.1);
    EXPECT_TRUE(m->Text1->GetGameObject()->ActiveSelf() && m->Text2->GetGameObject()->ActiveSelf());
    EXPECT_LT(sounds->MusicAudioSource->Volume(), level);
    std::vector<std::string> spoken;
    // Only one-shots from the voice source count, so music and other sounds do not get into the
    // list. The log keeps their order, and the captions must be spoken first to second.
    for (const auto& c : audio.Recorder()->Log())
      if (c.kind == Engine::AudioCommand::Kind::OneShot && c.source == sounds->SFXVOSource->GetInstanceID())
        spoken.push_back(c.clip);
    const std::vector<std::string> lines = {"Audio/Cutscenes/ID_CUTSCENE_6_TEXT_1",
                                            "Audio/Cutscenes/ID_CUTSCENE_6_TEXT_2"};
    EXPECT_EQ(spoken, voicesOff ? std::vector<std::string>{} : lines);
  }
}

TEST_F(CutsceneScenesTest, TheCameraIsFittedToTheScreensWidth) {
  CutSceneManager* m = Load("Cutscene_7");
  ASSERT_NE(m, nullptr);
  host.Step();
  const float aspect = static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
  // Unclamped, this size keeps 925 units across the view at any aspect. At 1280 by 720 it is 360 /
  // (1280 / 925), about 260.2, just over the lower bound; at 4 to 3 it is about 347. A 2 to 1
  // screen would give about 231 and is held at 260, and a tall 9 to 16 one would give about 822
  // and is held at 500.
  const float expected = std::clamp(360 / (720 * aspect / 925), 260.0f, 500.0f);
  EXPECT_FLOAT_EQ(m->SceneCamera->GetComponent<Engine::Camera>()->OrthographicSize(), expected);
}

}  // namespace

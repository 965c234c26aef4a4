/*
 * Drives a cutscene manager frame by frame with scripted mouse, touch and back-key input, and
 * checks how it locks the back key, waits for a tap, leaves, fades, shakes the camera and slides
 * the skip button. The fixture installs input and builds the managers; a case then builds a
 * cutscene and steps once, so that the manager's first frame has run before it is driven. Locks
 * are counted on one shared back-button manager, so cases that leave in a loop end the scene
 * change and drop the remaining locks between rounds. The last two cases check how a cutscene
 * element picks artwork or text by language.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/scenes/CutSceneElementLocaleController.h"
#include "app/scenes/CutSceneManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "game/content/VARNManagers.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using Engine::Color;
using Orvandel::Localization::TextMeshOutline;
using Quenthal::CutSceneElementLocaleController;
using Quenthal::CutSceneManager;
using Quenthal::VARNBackButtonManager;

// Short enough to stop just before and just after the moments under test, such as 0.99 s for a
// slide that begins at 1 s.
constexpr float kFrame = 0.01f;

// A cutscene manager with all its content, beside the managers of the first
// scene (audio with the shipped clip table, back key, scene manager), on a
// host with a scripted pointer and back key.
class CutSceneTest : public ::testing::Test {
 protected:
  // The recorder is cleared last, after the managers have had their first frame, so sounds from
  // start-up do not count in a case.
  void SetUp() override {
    Quenthal::RegisterUIAtlases();
    Engine::InputSystem::Install(host.GetRuntime()).SetSource(input);
    Quenthal::BuildVARNManagers();
    back = VARNBackButtonManager::Instance();
    ASSERT_NE(back, nullptr);
    host.Step();
    audio.Recorder()->Clear();
  }
  // Undoes what a case may leave behind: a running scene change, and the time scale of 0 that the
  // fade cases set.
  void TearDown() override {
    EndChange();
    Engine::Time::SetTimeScale(1);
  }

  // A leave starts a real scene change, which holds one back-key lock of its
  // own while it runs; the cutscene's own locks are the rest.
  int CutsceneLocks() const {
    // With a foreign lock held when the cutscene leaves, the counter reads 2: that lock and the
    // change's own. Taking off 1 for the running change leaves 1, which shows that the cutscene
    // has released its lock and no more.
    return back->LockCounter() - (Quenthal::VARNScenesManager::IsWhileChangingScene ? 1 : 0);
  }
  // Ends the change a leave started, so the next case starts from rest.
  void EndChange() {
    // TearDown also runs when SetUp stops at its assertion, so the scene manager is not assumed to
    // exist.
    if (auto* scenes = Quenthal::VARNScenesManager::Instance()) scenes->StopChangingScenes();
  }

  // Builds the cutscene; its first frame runs with the next step.
  CutSceneManager* Cutscene(bool first, bool continueButton = false) {
    // Everything hangs below one root, so a case removes the whole cutscene by destroying the
    // manager's parent.
    Engine::GameObject* root = Engine::GameObject::Create("Cutscene");
    camera = Engine::GameObject::Create("Camera", root->GetTransform());
    // Off the origin, so a shake that put the camera back to zero instead of to its own place
    // would be noticed.
    camera->GetTransform()->SetLocalPosition({1, 2, -10});
    auto* m = Engine::GameObject::Create("Manager", root->GetTransform())->AddComponent<CutSceneManager>();
    m->IsFirstCutScene = first;
    m->SceneCamera = camera;
    m->Overlay = Engine::GameObject::Create("Overlay", root->GetTransform())->AddComponent<Engine::Sprite>();
    // Starts transparent and inactive, so showOverlay has to activate the object as well as fade
    // it.
    m->Overlay->SetColor(Color::black().WithAlpha(0));
    m->Overlay->GetGameObject()->SetActive(false);
    // The two texts get different colours, neither of them white, so a fade that lost or swapped a
    // colour would fail the comparison.
    m->Text1 = Label("Text1", root, Color::FromBytes(250, 240, 200, 255));
    m->Text2 = Label("Text2", root, Color::FromBytes(200, 240, 250, 255));
    m->TapToContinue = Label("Prompt", root, Color::white());
    skipObject = Engine::GameObject::Create("Skip", root->GetTransform());
    skipObject->GetTransform()->SetLocalPosition({4, -6, 0});
    m->SkipObject = skipObject;
    // With this button set, the end of the cutscene shows it instead of accepting taps.
    if (continueButton) m->alternativeContinueButton = Engine::GameObject::Create("Continue", root->GetTransform());
    return m;
  }
  static TextMeshOutline* Label(const char* name, Engine::GameObject* root, Color color) {
    auto* label = Quenthal::AddUILabel(Engine::GameObject::Create(name, root->GetTransform()), 30, 600, 60);
    label->SetTextDirectly(name);
    label->SetColor(color);
    return label;
  }

  enum class Tap { Mouse, Finger, BackKey };
  // The press arrives in the next frame, which is run, and ends in the one after.
  void Press(Tap kind) {
    // Mouse and finger are held for one full frame and released for the next. The back key is a
    // single tap and needs no release, but gets the same two frames.
    switch (kind) {
      case Tap::Mouse:
        input->PressMouse(0);
        host.Step();
        input->ReleaseMouse(0);
        break;
      case Tap::Finger:
        input->BeginTouch(0, {10, 10});
        host.Step();
        input->EndTouch(0);
        break;
      case Tap::BackKey:
        input->TapKey(Engine::Input::BackKey);
        host.Step();
        break;
    }
    host.Step();
  }

  // Clip names in the order played since the recorder was last cleared; other audio commands are
  // left out.
  std::vector<std::string> OneShots() const {
    std::vector<std::string> out;
    for (const auto& c : audio.Recorder()->Log())
      if (c.kind == Engine::AudioCommand::Kind::OneShot) out.push_back(c.clip);
    return out;
  }

  Engine::TestHost host{{.frameTime = kFrame}};
  // Must stay below host: members are initialised in declaration order, and this one needs the
  // host's runtime.
  Engine::AudioSystem& audio = Engine::AudioSystem::Install(host.GetRuntime());
  std::shared_ptr<Engine::InputScript> input = std::make_shared<Engine::InputScript>();
  VARNBackButtonManager* back = nullptr;
  Engine::GameObject* camera = nullptr;
  Engine::GameObject* skipObject = nullptr;
};

TEST_F(CutSceneTest, FirstFrameLocksTheBackKeyClearsThePromptHidesContinueAndPlaysTheCutsceneMusic) {
  CutSceneManager* m = Cutscene(false, true);
  // Stale values on purpose: the first frame has to reset them, and fresh defaults would pass
  // without any reset.
  m->counter = 5;
  m->waitingForTap = m->isWhileExit = true;
  m->TapToContinue->SetAlpha(1);
  host.Step();
  EXPECT_EQ(back->LockCounter(), 1);
  EXPECT_FALSE(m->waitingForTap);
  EXPECT_FALSE(m->isWhileExit);
  EXPECT_EQ(m->counter, 0);
  EXPECT_FALSE(m->alternativeContinueButton->ActiveSelf());
  EXPECT_FLOAT_EQ(m->TapToContinue->Alpha(), 0);
  auto* music = Quenthal::VARNAudioManager::Instance();
  // Without this check the comparison below would also hold if both clips were null.
  ASSERT_TRUE(music->MusicMenu_CutSceneResurrection);
  EXPECT_EQ(music->MusicAudioSource->Clip(), music->MusicMenu_CutSceneResurrection);
}

TEST_F(CutSceneTest, TheIntroLeavesOnSkipOrEndAtOnceAndOnlyOnce) {
  for (bool bySkip : {true, false}) {
    SCOPED_TRACE(bySkip ? "skip" : "end");
    CutSceneManager* m = Cutscene(true);
    host.Step();
    back->Lock();  // someone else's lock, which the leave must not take
    bySkip ? m->skip() : m->navigateFromCutScenes();
    EXPECT_TRUE(m->isWhileExit);
    EXPECT_FALSE(m->waitingForTap);
    EXPECT_EQ(CutsceneLocks(), 1);
    // Each further way out has to be ignored. If one released a lock again, the foreign lock would
    // go and the count would fall to 0.
    m->skip();
    m->navigateFromCutScenes();
    m->exitCutscene();
    EXPECT_EQ(CutsceneLocks(), 1);
    EndChange();
    // The foreign lock is still held here and would be counted in the next round.
    back->ForceUnlock();
    Engine::Object::Destroy(m->GetTransform()->Parent()->GetGameObject());
    host.Step();
  }
}

TEST_F(CutSceneTest, ALaterCutsceneIgnoresTapsUntilItsEndThenLeavesOnTheFirst) {
  for (Tap tap : {Tap::Mouse, Tap::Finger, Tap::BackKey}) {
    SCOPED_TRACE(static_cast<int>(tap));
    CutSceneManager* m = Cutscene(false);
    host.Step();
    Press(tap);
    EXPECT_FALSE(m->isWhileExit) << "a tap before the end";
    EXPECT_EQ(back->LockCounter(), 1);

    // For a later cutscene the end only opens the wait for a tap; the intro leaves at this same
    // call.
    m->navigateFromCutScenes();
    EXPECT_TRUE(m->waitingForTap);
    EXPECT_FALSE(m->isWhileExit);
    // A foreign lock, so that a second release by the cutscene would show as 0 instead of stopping
    // unnoticed at nothing held.
    back->Lock();
    Press(tap);
    EXPECT_TRUE(m->isWhileExit);
    EXPECT_EQ(CutsceneLocks(), 1) << "the cutscene's own lock is released once";
    EXPECT_FALSE(skipObject->ActiveSelf());
    EXPECT_FLOAT_EQ(m->TapToContinue->Alpha(), 0);
    Press(tap);
    EXPECT_EQ(CutsceneLocks(), 1) << "a second tap is ignored";
    EndChange();
    back->ForceUnlock();
    Engine::Object::Destroy(m->GetTransform()->Parent()->GetGameObject());
    host.Step();
  }
}

TEST_F(CutSceneTest, SkippingALaterCutsceneLeavesWithoutWaitingForATap) {
  CutSceneManager* m = Cutscene(false);
  host.Step();
  m->skip();
  EXPECT_TRUE(m->isWhileExit);
  EXPECT_FALSE(m->waitingForTap);
  // Nobody else holds a lock in this case, so 0 means the cutscene gave its own back.
  EXPECT_EQ(CutsceneLocks(), 0);
  EXPECT_FALSE(skipObject->ActiveSelf());
}

// The director's skip leaves without the manager: the cutscene's lock goes
// with its scene, or the next scene would start with the back key (and
// every tap handler that heeds it) dead.
TEST_F(CutSceneTest, ACutsceneLeftWithoutItsManagerGivesItsLockBackAsItGoes) {
  for (bool first : {true, false}) {
    SCOPED_TRACE(first ? "the intro" : "a later cutscene");
    CutSceneManager* m = Cutscene(first);
    host.Step();
    ASSERT_EQ(CutsceneLocks(), 1);
    Engine::Object::Destroy(m->GetGameObject()->GetTransform()->Parent()->GetGameObject());
    host.Step();
    EXPECT_EQ(CutsceneLocks(), 0);
  }
}

TEST_F(CutSceneTest, WithAContinueButtonOnlyTheButtonLeaves) {
  CutSceneManager* m = Cutscene(false, true);
  host.Step();
  m->navigateFromCutScenes();
  EXPECT_TRUE(m->alternativeContinueButton->ActiveSelf());
  // All three kinds of tap come after the end, when any of them would leave a cutscene that has no
  // button.
  for (Tap tap : {Tap::Mouse, Tap::Finger, Tap::BackKey}) Press(tap);
  EXPECT_FALSE(m->isWhileExit);
  EXPECT_EQ(CutsceneLocks(), 1);
  m->exitCutscene();  // the button's action
  EXPECT_TRUE(m->isWhileExit);
  EXPECT_EQ(CutsceneLocks(), 0);
}

TEST_F(CutSceneTest, ThePromptFadesInAtTheEndOnUnscaledTime) {
  CutSceneManager* m = Cutscene(false);
  host.Step();
  // With scaled time standing still, a fade that ran on it would stay at alpha 0.
  Engine::Time::SetTimeScale(0);
  m->navigateFromCutScenes();
  host.StepSeconds(0.25);
  EXPECT_GT(m->TapToContinue->Alpha(), 0.2f);
  EXPECT_LT(m->TapToContinue->Alpha(), 0.8f);
  // 0.55 s in total since the end, by which time the prompt must be fully opaque.
  host.StepSeconds(0.3);
  EXPECT_EQ(m->TapToContinue->Color(), Color::white());
}

TEST_F(CutSceneTest, TextsAndOverlayFadeInOnUnscaledTimeKeepingTheirColour) {
  CutSceneManager* m = Cutscene(false);
  host.Step();
  Engine::Time::SetTimeScale(0);
  // Taken before the alpha is touched, so these are the full colours the fades must arrive at.
  const Color c1 = m->Text1->Color(), c2 = m->Text2->Color();
  // A text that is already partly visible must still start its fade from 0.
  m->Text1->SetAlpha(0.7f);
  m->showText1();
  EXPECT_FLOAT_EQ(m->Text1->Alpha(), 0) << "from 0";
  m->showText2();
  m->showOverlay();
  EXPECT_TRUE(m->Overlay->GetGameObject()->ActiveSelf());
  host.StepSeconds(0.55);
  EXPECT_EQ(m->Text1->Color(), c1);
  EXPECT_EQ(m->Text2->Color(), c2);
  // The overlay stops at 0.9, so the scene behind it is never fully covered by this fade.
  EXPECT_EQ(m->Overlay->GetColor(), Color::black().WithAlpha(0.9f));
}

TEST_F(CutSceneTest, ShakesSoundTheHitExceptFromTheIntrosThirdOnAndPutTheCameraBack) {
  for (bool first : {true, false}) {
    SCOPED_TRACE(first ? "intro" : "later");
    CutSceneManager* m = Cutscene(first);
    host.Step();
    // Drops the sounds of the first frame, so that only the shakes are compared.
    audio.Recorder()->Clear();
    const Engine::Vector3 home = camera->GetTransform()->LocalPosition();
    // The shakes start 0.1 s apart, while the one before is still moving the camera. A shake that
    // took the displaced position as its rest would leave the camera away from home at the end.
    for (int i = 0; i < 3; ++i) {
      m->shake();
      // Overlapping shakes: each starts where the camera stands at rest.
      host.StepSeconds(0.1);
      EXPECT_NE(camera->GetTransform()->LocalPosition(), home);
    }
    host.StepSeconds(0.3);
    EXPECT_EQ(m->counter, 3);
    EXPECT_EQ(camera->GetTransform()->LocalPosition(), home);
    // The intro sounds its first and second shake and keeps the third silent; a later cutscene
    // sounds all three.
    const std::vector<std::string> expected =
        first ? std::vector<std::string>{"Spear_Throw_Hit", "Spear_Throw_Hit"}
              : std::vector<std::string>{"Spear_Throw_Hit", "Spear_Throw_Hit", "Spear_Throw_Hit"};
    EXPECT_EQ(OneShots(), expected);

    audio.Recorder()->Clear();
    // shakeOnly sounds the hit even in the intro with the counter already at 3, because the
    // silence applies to the counted shake alone.
    m->shakeOnly();
    m->wooshSFX();
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"Spear_Throw_Hit", "Chest_Show"}));
    EXPECT_EQ(m->counter, 3) << "only the plain shake counts";
    host.StepSeconds(0.6);
    EXPECT_EQ(camera->GetTransform()->LocalPosition(), home);
    Engine::Object::Destroy(m->GetTransform()->Parent()->GetGameObject());
    host.Step();
  }
}

TEST_F(CutSceneTest, TheSkipButtonSlidesToLocalYMinus3FromOneSecondToOneAndAHalf) {
  Cutscene(false);
  host.Step();
  // The slide is sampled 0.99 s, 1.24 s and 1.51 s after the first frame: before it starts, about
  // halfway, and just after its end. Only y changes; x stays 4.
  host.StepSeconds(0.99);
  EXPECT_FLOAT_EQ(skipObject->GetTransform()->LocalPosition().y, -6);
  host.StepSeconds(0.25);
  const float midway = skipObject->GetTransform()->LocalPosition().y;
  EXPECT_GT(midway, -6);
  EXPECT_LT(midway, -3);
  host.StepSeconds(0.27);
  EXPECT_EQ(skipObject->GetTransform()->LocalPosition(), (Engine::Vector3{4, -3, 0}));
}

// The element's face by the active language of the shipped texts.
TEST(CutSceneElementLocale, EnglishShowsTheArtworkOtherLanguagesTheTexts) {
  Quenthal::Testing::ShippedCoreHost core;
  ASSERT_TRUE(core.Started());
  const Color other = Color::FromBytes(255, 243, 212, 255);
  for (const char* language : {"English", "Polish", "Arabic", "ChineseSimplified"}) {
    SCOPED_TRACE(language);
    Orvandel::Core::Locale()->SetActiveLanguage(std::string(language));
    Engine::GameObject* element = Engine::GameObject::Create("Element");
    auto* bubble = element->AddComponent<Engine::Sprite>();
    // Black is neither of the expected results, so both the white for English and the other colour
    // need a real assignment.
    bubble->SetColor(Color::black());
    auto* artwork = Engine::GameObject::Create("Artwork", element->GetTransform())->AddComponent<Engine::Sprite>();
    auto* text = Engine::GameObject::Create("Text", element->GetTransform())->AddComponent<Engine::MeshRenderer>();
    auto* controller = element->AddComponent<CutSceneElementLocaleController>();
    controller->bubble = bubble;
    controller->EnglishGraphics = {artwork};
    controller->OthersText = {text};
    controller->otherBubbleColor = other;
    core.Host().Step();
    const bool english = std::string(language) == "English";
    EXPECT_EQ(artwork->Enabled(), english);
    EXPECT_EQ(text->Enabled(), !english);
    EXPECT_EQ(bubble->GetColor(), english ? Color::white() : other);
    Engine::Object::Destroy(element);
  }
}

// Nothing is compared here: the case passes if the controller's first frame gets through a null
// list entry and an unset bubble without crashing.
TEST(CutSceneElementLocale, EmptyListsAndNoBubbleAreSkipped) {
  Engine::TestHost host;
  auto* controller = Engine::GameObject::Create("Element")->AddComponent<CutSceneElementLocaleController>();
  controller->EnglishGraphics = {nullptr};
  host.Step();
  SUCCEED();
}

}  // namespace

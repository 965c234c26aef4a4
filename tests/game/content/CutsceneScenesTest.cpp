#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/popups/VARNBackButtonManager.h"
#include "app/scenes/CutSceneElementLocaleController.h"
#include "app/scenes/CutSceneManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "balance/constants/VARNConstants.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/animation/TimelineAsset.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIItem.h"
#include "game/content/CutsceneScenes.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"

namespace {

using Quenthal::CutSceneElementLocaleController;
using Quenthal::CutSceneManager;
using Quenthal::VARNBackButtonManager;

// A cutscene scene loaded as the game loads it, beside the first scene's
// managers.
class CutsceneScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Quenthal::RegisterUIAtlases();
    Quenthal::RegisterCutsceneScenes();
    Quenthal::BuildVARNManagers();
    host.Step();
  }

  CutSceneManager* Load(const std::string& scene) {
    EXPECT_TRUE(Engine::SceneManager::LoadScene(scene));
    Engine::GameObject* root = Engine::GameObject::Find(scene);
    if (!root) {
      ADD_FAILURE() << scene << " built no root";
      return nullptr;
    }
    return root->GetComponentInChildren<CutSceneManager>(true);
  }
  static Engine::PlayableDirector* Director(CutSceneManager* m) {
    return m->GetGameObject()->GetComponent<Engine::PlayableDirector>();
  }
  int Locks() const { return VARNBackButtonManager::Instance()->LockCounter(); }

  Engine::TestHost host{{.frameTime = 0.02f}};
  Engine::AudioSystem& audio = Engine::AudioSystem::Install(host.GetRuntime());
};

TEST_F(CutsceneScenesTest, EveryCutsceneHasItsManagerContentLocaleElementAndATimelineOfItsOperations) {
  for (const char* scene : Quenthal::kCutsceneScenes) {
    SCOPED_TRACE(scene);
    EXPECT_TRUE(Quenthal::VARNConstants::IsCutscene(scene));
    CutSceneManager* m = Load(scene);
    ASSERT_NE(m, nullptr);
    const bool intro = std::string_view(scene) == "Cutscene_Intro";
    EXPECT_EQ(m->IsFirstCutScene, intro);
    EXPECT_EQ(m->SceneToLoad, intro ? "CharacterCreationScene" : "Main_Scene");
    ASSERT_TRUE(m->SceneCamera && m->Overlay && m->Text1 && m->Text2 && m->TapToContinue && m->SkipObject);
    EXPECT_EQ(static_cast<bool>(m->alternativeContinueButton), std::string_view(scene) == "Cutscene_8");
    EXPECT_FALSE(m->Overlay->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(m->Text1->Alpha(), 0);
    EXPECT_FLOAT_EQ(m->Text2->Alpha(), 0);

    // The scene's own camera sees its content and nothing of the UI layer.
    auto* camera = m->SceneCamera->GetComponent<Engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->SeesLayer(m->Text1->GetGameObject()->Layer()));
    EXPECT_TRUE(camera->SeesLayer(m->SkipObject->Layer()));
    EXPECT_FALSE(camera->SeesLayer(Quenthal::kUILayer));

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
    for (const auto& marker : markers) EXPECT_TRUE(receiver.Has(marker.functionName)) << marker.functionName;
    EXPECT_EQ(markers.back().functionName, "navigateFromCutScenes");
    EXPECT_FLOAT_EQ(markers.back().time, static_cast<float>(director->Duration()));
  }
}

TEST_F(CutsceneScenesTest, TheIntroHoldsTheBackKeyFromItsFirstFrameUntilItLeavesAtItsEnd) {
  CutSceneManager* m = Load("Cutscene_Intro");
  ASSERT_NE(m, nullptr);
  const double length = Director(m)->Duration();
  host.Step();
  ASSERT_EQ(Director(m)->State(), Engine::PlayState::Playing);
  bool heldThroughout = true;
  while (!m->isWhileExit && host.GetRuntime().GetTime().time < length + 1) {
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
  EXPECT_TRUE(Quenthal::VARNScenesManager::IsWhileChangingScene);
  EXPECT_EQ(Quenthal::VARNScenesManager::newScene, m->SceneToLoad);
  EXPECT_EQ(m->SceneToLoad, "CharacterCreationScene");
  Quenthal::VARNScenesManager::Instance()->StopChangingScenes();
}

TEST_F(CutsceneScenesTest, ALaterCutsceneWaitsAtItsEndWithThePromptShown) {
  CutSceneManager* m = Load("Cutscene_2");
  ASSERT_NE(m, nullptr);
  const double length = Director(m)->Duration();
  ASSERT_TRUE(host.RunUntil([&] { return m->waitingForTap; }, static_cast<int>(length / 0.02) + 20));
  host.StepSeconds(0.6);
  EXPECT_FALSE(m->isWhileExit);
  EXPECT_FLOAT_EQ(m->TapToContinue->Alpha(), 1);
  EXPECT_EQ(Locks(), 1);
}

TEST_F(CutsceneScenesTest, TheButtonsCallSkipContinueAndTheCommunityLink) {
  CutSceneManager* m = Load("Cutscene_8");
  ASSERT_NE(m, nullptr);
  host.Step();
  auto* skip = m->SkipObject->GetComponentInChildren<Engine::UIItem>(true);
  ASSERT_NE(skip, nullptr);
  skip->SimulateClick();
  EXPECT_TRUE(m->isWhileExit) << "a later cutscene's skip leaves at once";
  EXPECT_FALSE(m->SkipObject->ActiveSelf());

  for (const char* button : {"ContinueButton", "CommunityButton"}) {
    SCOPED_TRACE(button);
    m = Load("Cutscene_8");
    ASSERT_NE(m, nullptr);
    host.Step();
    m->navigateFromCutScenes();
    Engine::Transform* t = m->alternativeContinueButton->GetTransform()->Find(button);
    ASSERT_NE(t, nullptr);
    auto* item = t->GetGameObject()->GetComponent<Engine::UIItem>();
    ASSERT_NE(item, nullptr);
    item->SimulateClick();
    EXPECT_TRUE(m->isWhileExit);
  }
}

}  // namespace

// A new player's first start, played by taps through the scripted input: the
// game boots on a fresh data folder as the program boots it, taps through the
// first tutorial fight's explanations, fights it (the computer plays it), skips the intro cutscene by its
// button, names the hero and continues into the hub. The boot registers the
// core's services for the rest of its process, so the road runs in a program
// of its own. And the hero creation alone, for the names that leave the
// nickname as it was.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/popups/VARNBackButtonManager.h"
#include "app/scenes/CutSceneManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "app/widgets/text/UITextOutlineInput.h"
#include "core/Core.h"
#include "core/config/ConfigTools.h"
#include "core/platform/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIManager.h"
#include "game/Boot.h"
#include "game/FightReplay.h"
#include "game/GameContent.h"
#include "game/content/CharacterCreationContent.h"
#include "game/content/VARNManagers.h"
#include "net/server/Client.h"
#include "net/server/PlayerProfile.h"
#include "screens/hub/CharacterCreationController.h"
#include "screens/hub/EnterYourNameController.h"
#include "screens/hub/OnDirectorFinished.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialInGameController.h"
#include "state/SharedManager.h"
#include "tests/support/BootedGame.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using OPLUX::PlayerProfile;
using Quenthal::CharacterCreationController;
using Quenthal::VARNScenesManager;

constexpr float kFrameTime = 1.0f / 60;
constexpr const char* kRoadVariable = "QUENTHAL_FIRST_START_ROAD";

// The game's scenes as they finish loading, and scripted touches; the test's
// statics go back to their start values when it ends.
class HeroCreation : public ::testing::Test {
 protected:
  HeroCreation() {
    Engine::RunWideState::Reset();
    // The core this test starts keeps its files in the host's fresh folder,
    // as the program's keeps them in its data folder.
    Orvandel::Core::Reset();
    Orvandel::Config::ConfigTools::OverrideConfigHash(std::nullopt);
    previousDataPath_ = Orvandel::Utility::Application::PersistentDataPath();
    Orvandel::Utility::Application::SetPersistentDataPath(host.DataFolder().generic_string());
    Engine::UIManager::Install(host.GetRuntime());
    Engine::InputSystem::Install(host.GetRuntime()).SetSource(input);
    Engine::SceneManager::SceneLoaded() += loaded_;
  }
  ~HeroCreation() override {
    Engine::SceneManager::SceneLoaded() -= loaded_;
    TestSupport::QuitBootedGame(host.GetRuntime());
    ownHost_.reset();
    TestSupport::ForgetBoot();
    Orvandel::Utility::Application::SetPersistentDataPath(previousDataPath_);
    Engine::PresentationRandom::SetSource(nullptr);
    Engine::RunWideState::Reset();
  }

  static bool Settled(const char* scene) {
    const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    return active && active->Name() == scene && !VARNScenesManager::IsWhileChangingScene;
  }
  // Runs until the scene has loaded and its change has ended.
  ::testing::AssertionResult ReachSettled(const char* scene, int maxFrames) {
    if (host.RunUntil([scene] { return Settled(scene); }, maxFrames)) return ::testing::AssertionSuccess();
    const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    return ::testing::AssertionFailure() << scene << " not reached; in " << (active ? active->Name() : "no scene");
  }
  // Where a UI object shows on the screen, seen through that camera.
  static Engine::Vector2 ScreenPoint(const Engine::Camera& camera, const Engine::GameObject& object) {
    const Engine::Vector3 at = camera.WorldToScreenPoint(object.GetTransform()->Position());
    return {at.x, at.y};
  }
  static Engine::Camera& UICamera() {
    return *Engine::GameObject::Find(Quenthal::kUICamera)->GetComponent<Engine::Camera>();
  }
  static CharacterCreationController* Creation() {
    Engine::GameObject* root = Engine::GameObject::Find("Scene");
    return root ? root->GetComponentInChildren<CharacterCreationController>(true) : nullptr;
  }
  // Types the text and taps Continue, as a player does.
  void NameAndContinue(CharacterCreationController& creation, const std::string& typed) {
    Quenthal::UITextOutlineInput* field = creation.NameEntry->NameField.Get();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->IsFocus()) << "the player can type at once";
    input->Type(typed);
    host.Step(2);
    EXPECT_EQ(field->Text(), typed);
    input->Tap(0, ScreenPoint(UICamera(), *creation.ContinueButton->GetGameObject()));
    host.Step(2);
  }

  std::unique_ptr<Engine::TestHost> ownHost_ = std::make_unique<Engine::TestHost>(
      Engine::TestHostOptions{.frameTime = kFrameTime});
  Engine::TestHost& host = *ownHost_;
  std::shared_ptr<Engine::InputScript> input = std::make_shared<Engine::InputScript>();
  std::vector<std::string> scenes;

 private:
  std::string previousDataPath_;
  Engine::Delegate<void(Engine::Scene*, Engine::LoadSceneMode)> loaded_{
      [this](Engine::Scene* scene, Engine::LoadSceneMode) {
        if (scene) scenes.push_back(scene->Name());
      }};
};

class FirstStartChildProcess : public HeroCreation {};

// Started only by the test below.
TEST_F(FirstStartChildProcess, TheRoad) {
  if (!std::getenv(kRoadVariable)) GTEST_SKIP() << "started only by FirstStart";
  // The seed makes the fight the same every run; the fight is the game's own.
  Quenthal::FightReplay replay(host.GetRuntime(), {.seed = 7, .presentationSeed = {}, .trace = {}, .script = {},
                                                   .quitAfterResult = false});
  Quenthal::Boot(host.GetRuntime());
  ASSERT_TRUE(Engine::SceneManager::LoadScene(Quenthal::kFirstScene));
  ASSERT_TRUE(ReachSettled("FightScene", 1200));
  // The fight explains itself first: four screens, each waiting for a tap.
  const Quenthal::TutorialManager* tutorial = Quenthal::TutorialManager::Instance();
  ASSERT_NE(tutorial, nullptr);
  const Engine::Handle<Quenthal::UITutorialInGameController> overlay = tutorial->tutorialInGameController;
  ASSERT_TRUE(overlay);
  for (int screen = 1; screen <= 4; ++screen) {
    ASSERT_TRUE(host.RunUntil([overlay] { return overlay && overlay->IsButtonNextStepEnabled(); }, 600))
        << "screen " << screen << " asks for a tap";
    input->Tap(0, ScreenPoint(UICamera(), *overlay->buttonNextStep));
    host.Step(2);
  }
  ASSERT_TRUE(ReachSettled("Cutscene_Intro", 60 * 180));
  const std::string nicknameBefore = PlayerProfile::myNickname();

  // The skip button: shown a second after the timeline starts, tappable once scaled in.
  auto* manager = Engine::GameObject::Find("Cutscene_Intro")->GetComponentInChildren<Quenthal::CutSceneManager>(true);
  ASSERT_NE(manager, nullptr);
  auto* director = manager->GetGameObject()->GetComponent<Quenthal::OnDirectorFinished>();
  ASSERT_NE(director, nullptr);
  Engine::UIItem* skip = director->buttonSkipCutscene.Get();
  ASSERT_TRUE(host.RunUntil([skip] { return skip->Enabled() && skip->GetGameObject()->ActiveInHierarchy(); }, 600));
  const auto* cutsceneCamera = manager->SceneCamera->GetComponent<Engine::Camera>();
  input->Tap(0, ScreenPoint(*cutsceneCamera, *skip->GetGameObject()));
  ASSERT_TRUE(ReachSettled(Quenthal::kCharacterCreationScene, 300)) << "the skip leads on to the hero's creation";

  CharacterCreationController* creation = Creation();
  ASSERT_NE(creation, nullptr);
  EXPECT_EQ(creation->NameEntry->NameField->emptyDisplayText, nicknameBefore) << "the current name as placeholder";
  NameAndContinue(*creation, "Brannoc");
  ASSERT_TRUE(ReachSettled("Main_Scene", 600));
  EXPECT_EQ(PlayerProfile::myNickname(), "Brannoc");
  EXPECT_TRUE(PlayerProfile::IsNameManualySet());

  const std::vector<std::string> road = {"SplashScene", "FightScene", "Cutscene_Intro", "CharacterCreationScene",
                                         "Main_Scene"};
  std::vector<std::string> seen;
  for (const std::string& scene : scenes)
    if (seen.empty() || seen.back() != scene) seen.push_back(scene);
  EXPECT_EQ(seen, road);
}

TEST(FirstStart, AFreshSaveGoesThroughTheFirstFightTheIntroAndTheHeroCreationIntoTheHub) {
  Quenthal::Testing::TempFolder folder;
  const auto log = folder.Path() / "road.log";
  const pid_t child = TestSupport::StartChildProcess({.gtestFilter = "FirstStartChildProcess.TheRoad",
                                                      .tempFolder = folder.Path() / "tmp",
                                                      .logPath = log,
                                                      .environment = {{kRoadVariable, "1"}}});
  ASSERT_GE(child, 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  const std::string output = TestSupport::ReadChildLog(log);
  const std::string tail = output.substr(output.size() > 6000 ? output.size() - 6000 : 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << tail;
  EXPECT_NE(output.find("[       OK ] FirstStartChildProcess.TheRoad"), std::string::npos) << tail;
}

// The hero creation reached as the intro leaves for it, in offline play (no
// module core): a name the filter leaves nothing of keeps the nickname, and
// Continue still leads into the hub, whether the field still has the focus
// or was left first.
TEST_F(HeroCreation, KeepsTheNicknameForANameThatIsNothingAndStillContinues) {
  struct Case {
    const char* typed;
    bool leaveFieldFirst;
  } cases[] = {{"", false}, {"fuck", false}, {"www.cheat.net", false}, {"", true}, {"shit!!!", true}};
  Quenthal::SharedManager::IsOfflineGameMode = true;
  Quenthal::RegisterGameContent();
  ASSERT_TRUE(Engine::SceneManager::LoadScene(Quenthal::kFirstScene));
  host.Step();
  VARNScenesManager* change = VARNScenesManager::Instance();
  ASSERT_NE(change, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.leaveFieldFirst ? ", the field left first" : ""));
    PlayerProfile::SetUserNickname("Ottilie");
    change->LoadLevel(Quenthal::kCharacterCreationScene);
    ASSERT_TRUE(ReachSettled(Quenthal::kCharacterCreationScene, 400));
    CharacterCreationController* creation = Creation();
    ASSERT_NE(creation, nullptr);
    if (c.leaveFieldFirst) {
      input->Type(c.typed);
      host.Step();
      // A tap beside the panel leaves the field; the next tap on Continue is a click.
      input->Tap(0, {5, 5});
      host.Step(2);
      ASSERT_FALSE(creation->NameEntry->NameField->IsFocus());
      input->Tap(0, ScreenPoint(UICamera(), *creation->ContinueButton->GetGameObject()));
      host.Step(2);
    } else {
      NameAndContinue(*creation, c.typed);
    }
    ASSERT_TRUE(ReachSettled("Main_Scene", 400));
    EXPECT_EQ(PlayerProfile::myNickname(), "Ottilie");
    EXPECT_FALSE(PlayerProfile::IsNameManualySet());
  }
}

}  // namespace

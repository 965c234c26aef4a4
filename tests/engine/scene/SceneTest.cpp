/*
 * Runs scene loading, unloading and creation, then object templates and text resources, against a
 * TestHost that advances frames on demand. Scene tests first register two builders by name, then
 * create the host, ask SceneManager for a load and step frames until the operation reports it is
 * done. Results are read back through GameObject::Find, the scene count and the active scene.
 * Registries and the resource root are reached through static calls, so what a test sets there is
 * not tied to its host.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "tests/support/LogCapture.h"

namespace Engine {
namespace {

// Copies value at the moment Awake runs, so a test can tell whether the builder's assignment came
// earlier. The -1 start value means Awake has not run.
struct Configured : Behaviour {
  int value = 0;
  int seenInAwake = -1;
  void Awake() override { seenInAwake = value; }
};

void RegisterTestScenes() {
  SceneRegistry::Register("Test_Menu", [](Scene&) {
    GameObject::Create("MenuRoot");
    auto* c = GameObject::Create("Configured")->AddComponent<Configured>();
    c->value = 7;  // set by the builder, as a value set in the editor
  });
  // The last argument goes with the four loading frames the asynchronous test counts before
  // activation.
  SceneRegistry::Register(
      "Test_Fight", [](Scene&) { GameObject::Create("FightRoot"); }, 4);
}

TEST(Scenes, AsynchronousLoadReportsGrowingProgressAndKeepsOnlySurvivors) {
  RegisterTestScenes();
  TestHost host;
  ASSERT_TRUE(SceneManager::LoadScene("Test_Menu"));
  // A Handle can be tested after its object is destroyed, where a raw pointer would dangle.
  Handle<GameObject> menu(GameObject::Find("MenuRoot"));
  auto* survivor = GameObject::Create("Survivor");
  GameObject::DontDestroyOnLoad(survivor);
  // The child is not marked itself. It must survive because its parent does.
  auto* child = GameObject::Create("SurvivorChild", survivor->GetTransform());
  Handle<GameObject> survivorChild(child);
  std::vector<std::pair<Scene*, LoadSceneMode>> loaded;
  // Subscribed after the menu was loaded, so only the load of the fight scene may be recorded.
  SceneManager::SceneLoaded() += [&](Scene* s, LoadSceneMode m) { loaded.emplace_back(s, m); };

  auto op = SceneManager::LoadSceneAsync("Test_Fight");
  std::vector<float> progress;
  ASSERT_TRUE(host.RunUntil(
      [&] {
        // The predicate takes a sample at each check, including the one that sees the operation
        // done. The strict growth asserted below therefore means that no two checks may see the
        // same value.
        progress.push_back(op->Progress());
        return op->IsDone();
      },
      20));
  for (size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]);
  EXPECT_GE(progress.size(), 5u);  // four loading frames, then activation
  EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
  EXPECT_TRUE(op->Succeeded());
  EXPECT_FALSE(menu);
  EXPECT_TRUE(survivorChild);
  EXPECT_NE(GameObject::Find("FightRoot"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Test_Fight");
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0].first->Name(), "Test_Fight");
}

TEST(Scenes, ActivationCanBeHeldBack) {
  RegisterTestScenes();
  TestHost host;
  auto op = SceneManager::LoadSceneAsync("Test_Fight");
  op->SetAllowSceneActivation(false);
  host.Step(10);
  EXPECT_FALSE(op->IsDone());
  // Ten steps are more than the four loading frames, so loading is over and progress rests at 0.9
  // until activation is allowed. A caller waiting for 1.0 before allowing it would wait forever.
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_EQ(GameObject::Find("FightRoot"), nullptr);
  op->SetAllowSceneActivation(true);
  host.Step(1);
  EXPECT_TRUE(op->IsDone());
  EXPECT_NE(GameObject::Find("FightRoot"), nullptr);
}

TEST(Scenes, AdditiveLoadKeepsTheOthersAndUnloadRemovesOnlyItsObjects) {
  RegisterTestScenes();
  TestHost host;
  SceneManager::LoadScene("Test_Menu");
  SceneManager::LoadScene("Test_Fight", LoadSceneMode::Additive);
  EXPECT_EQ(SceneManager::SceneCount(), 2);
  // An additive load does not change which scene is active.
  EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Test_Menu");
  auto op = SceneManager::UnloadSceneAsync("Test_Fight");
  ASSERT_TRUE(host.RunUntil([&] { return op->IsDone(); }, 5));
  host.Step(1);
  EXPECT_EQ(GameObject::Find("FightRoot"), nullptr);
  EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
  EXPECT_EQ(SceneManager::SceneCount(), 1);
}

TEST(Scenes, BuilderValuesArePlacedBeforeAwake) {
  RegisterTestScenes();
  TestHost host;
  SceneManager::LoadScene("Test_Menu");
  auto* c = GameObject::Find("Configured")->GetComponent<Configured>();
  // The builder sets 7 only after AddComponent has returned, so Awake has to run later than
  // AddComponent for this to hold.
  EXPECT_EQ(c->seenInAwake, 7);
}

TEST(Scenes, ALoadAskedDuringAFrameHappensAtItsEnd) {
  RegisterTestScenes();
  TestHost host;
  struct Loader : Behaviour {
    bool sawNewSceneInFrame = false;
    void Update() override {
      // The loader survives the load it asks for, so without this check it would ask again on
      // later frames.
      if (Time::FrameCount() != 1) return;
      SceneManager::LoadScene("Test_Fight");
      sawNewSceneInFrame = GameObject::Find("FightRoot") != nullptr;
    }
  };
  auto* loader = GameObject::Create("Loader")->AddComponent<Loader>();
  // The single load clears the other objects. The loader is kept because its field is read after
  // the step.
  GameObject::DontDestroyOnLoad(loader->GetGameObject());
  host.Step(1);
  EXPECT_FALSE(loader->sawNewSceneInFrame);
  EXPECT_NE(GameObject::Find("FightRoot"), nullptr);
}

TEST(Scenes, CreatedScenesHoldObjectsUntilUnloaded) {
  TestHost host;
  Scene* core = SceneManager::CreateScene("Core");
  ASSERT_NE(core, nullptr);
  // A name already in use gives null, not the existing scene.
  EXPECT_EQ(SceneManager::CreateScene("Core"), nullptr);
  EXPECT_TRUE(SceneManager::IsValid(core));
  auto* holder = GameObject::Create("Holder");
  // The holder must belong to the new scene, or unloading that scene would not remove it.
  host.GetRuntime().MoveToScene(*holder, core);
  auto op = SceneManager::UnloadSceneAsync("Core");
  ASSERT_TRUE(host.RunUntil([&] { return op->IsDone(); }, 5));
  EXPECT_FALSE(SceneManager::IsValid(core));
  EXPECT_EQ(GameObject::Find("Holder"), nullptr);
}

TEST(Scenes, UnknownScenesFailWithALogLine) {
  Quenthal::Testing::LogCapture log;
  TestHost host;
  EXPECT_FALSE(SceneManager::LoadScene("No_Such_Scene"));
  auto op = SceneManager::LoadSceneAsync("No_Such_Scene");
  // An unknown name still yields an operation, already done but not succeeded. Waiting for IsDone
  // alone cannot tell failure from success.
  EXPECT_TRUE(op->IsDone());
  EXPECT_FALSE(op->Succeeded());
  EXPECT_TRUE(log.Contains("No_Such_Scene"));
}

TEST(Templates, InstantiateBuildsAFreshObjectUnderTheParent) {
  TestHost host;
  Templates::Register("Test/Popup", [] {
    auto* go = GameObject::Create("Popup");
    go->AddComponent<Configured>()->value = 3;
    return go;
  });
  auto* parent = GameObject::Create("Canvas");
  GameObject* a = Templates::Instantiate("Test/Popup", parent->GetTransform());
  GameObject* b = Templates::Instantiate("Test/Popup");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->GetTransform()->Parent(), parent->GetTransform());
  // As with scene builders, Awake sees the value the template's builder set after AddComponent.
  EXPECT_EQ(a->GetComponent<Configured>()->seenInAwake, 3);
  Quenthal::Testing::LogCapture log;
  EXPECT_EQ(Templates::Instantiate("Test/Missing"), nullptr);
  EXPECT_TRUE(log.Contains("Test/Missing"));
  Templates::Unregister("Test/Popup");
  EXPECT_FALSE(Templates::Contains("Test/Popup"));
  EXPECT_EQ(Templates::Instantiate("Test/Popup"), nullptr);
  Templates::Unregister("Test/Popup");  // forgetting an unknown path is harmless
}

TEST(Resources, TextIsFoundWithoutItsExtensionAndPathsStayInside) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  auto root = std::filesystem::temp_directory_path() / ("quenthal-res-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Core");
  {
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is loaded.
    std::ofstream(root / "Core" / "config.json") << R"({"a":1})";
  }
  Resources::SetRoot(root);
  EXPECT_EQ(Resources::LoadText("Core/config"), std::optional<std::string>(R"({"a":1})"));
  EXPECT_EQ(Resources::LoadText("Core/config.json"), std::optional<std::string>(R"({"a":1})"));
  EXPECT_FALSE(Resources::LoadText("Core/missing"));
  // Three ways out of the root are refused: a leading "..", an absolute path, and a path that
  // starts inside but climbs out, as "Core/.." is the root and the next ".." is above it.
  EXPECT_FALSE(Resources::LoadText("../etc/passwd"));
  EXPECT_FALSE(Resources::LoadText("/etc/passwd"));
  EXPECT_FALSE(Resources::LoadText("Core/../../x"));
  // The root is a static setting, so it is reset before the folder it points to is deleted.
  Resources::SetRoot({});
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace Engine

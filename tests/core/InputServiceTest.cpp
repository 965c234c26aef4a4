/*
 * Runs the real input service inside an otherwise faked core and checks the event system object it
 * creates. StartCore edits the fake configuration and starts the core, the test looks at the
 * service and the scene, and StopCore shuts the core down again.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Core.h"
#include "core/input/InputService.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIManager.h"
#include "tests/core/initialization/CoreFixture.h"

namespace {

using Orvandel::Core;
using Orvandel::Input::InputService;

class InputServiceTest : public CoreFixture {
 protected:
  // The core with the real input service among the stand-ins, and the
  // given "inputConfig" section.
  void StartCore(const std::string& inputSection) {
    std::string document = Fakes::ConfigDocument();
    const std::string fake = "\"Fakes.InputService\"";
    // The quotes are part of the search text, so the whole JSON string is swapped. The name has to
    // be in the document, since replace throws when find returns npos.
    document.replace(document.find(fake), fake.size(), "\"Orvandel.Input.InputService\"");
    // The last brace closes the whole document, so the section becomes its final top-level member.
    document.insert(document.rfind('}'), ",\"inputConfig\":" + inputSection);
    WriteConfig(document);
    StartHost();
    Core::Initialize();
    while (Core::IsInitializing()) Fakes::AsyncService::FinishPending();
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(Core::IsInitialized());
  }
  void StopCore() {
    bool stopped = false;
    // The callback writes to a local, so the function must not return before it has run.
    Core::Deinitialize([&] { stopped = true; });
    while (!stopped) Fakes::AsyncService::FinishPending();
  }
};

TEST_F(InputServiceTest, CreatesTheEventSystemThatOutlivesSceneLoadsUntilItStops) {
  StartCore(R"({"createEventSystem":true})");
  // The cast succeeds only if the configuration really put the real service in place of the fake.
  auto* service = dynamic_cast<InputService*>(Core::Input());
  ASSERT_NE(service, nullptr);
  ASSERT_NE(service->EventSystem(), nullptr);
  Engine::GameObject* object = Engine::GameObject::Find("Event System");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(service->EventSystem()->GetGameObject(), object);
  EXPECT_NE(object->GetComponent<Orvandel::Input::StandaloneInputModule>(), nullptr);
  // The dispatcher runs on the engine's UI manager.
  EXPECT_EQ(service->EventSystem()->Manager(), Engine::UIManager::Instance());
  EXPECT_NE(Engine::UIManager::Instance(), nullptr);

  Engine::SceneRegistry::Register("InputServiceTest.Next", [](Engine::Scene&) {});
  ASSERT_TRUE(Engine::SceneManager::LoadScene("InputServiceTest.Next"));
  host->Step(2);
  // Getting the same pointer back shows that the object survived the load and was not created
  // anew.
  EXPECT_EQ(Engine::GameObject::Find("Event System"), object);

  StopCore();
  host->Step(1);
  EXPECT_EQ(Engine::GameObject::Find("Event System"), nullptr);
}

TEST_F(InputServiceTest, CreatesNothingWhenTheSectionSaysNot) {
  StartCore(R"({"createEventSystem":false})");
  ASSERT_NE(Core::Input(), nullptr);
  // The service itself still exists; only its event system is left out.
  EXPECT_EQ(Core::Input()->EventSystem(), nullptr);
  EXPECT_EQ(Engine::GameObject::Find("Event System"), nullptr);
  StopCore();
}

}  // namespace

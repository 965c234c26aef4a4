/*
 * Checks how GenericSingleton finds, creates and re-parents its one component. Instance() first
 * looks for a live component, then for an object carrying FullTypeName, and creates that object
 * last. Each test starts its own host, so no instance carries over between them.
 */
#include <gtest/gtest.h>

#include "balance/utils/GenericSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"

namespace Quenthal {
namespace {

struct Jukebox : GenericSingleton<Jukebox> {
  static constexpr std::string_view FullTypeName = "Quenthal.Jukebox";
};

TEST(GenericSingleton, FindsALiveInstanceBeforeMakingOne) {
  Engine::TestHost host;
  auto* placed = Engine::GameObject::Create("Speakers")->AddComponent<Jukebox>();
  EXPECT_EQ(Jukebox::Instance(), placed);
  // No object of that name exists, so the placed component was reused and nothing was created.
  EXPECT_EQ(Engine::GameObject::Find("Quenthal.Jukebox"), nullptr);
}

TEST(GenericSingleton, MakesTheNamedObjectWhenNoneLivesAndReplacesADestroyedOne) {
  Engine::TestHost host;
  Jukebox* first = Jukebox::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetGameObject()->Name(), "Quenthal.Jukebox");
  EXPECT_EQ(Jukebox::Instance(), first);

  Engine::Object::Destroy(first->GetGameObject());
  // The step lets the destruction take effect before the next lookup.
  host.Step();
  Jukebox* second = Jukebox::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Engine::GameObject::Find("Quenthal.Jukebox")->GetComponent<Jukebox>(), second);
}

TEST(GenericSingleton, AnInactiveOneIsNotFoundButANamedObjectIsReused) {
  Engine::TestHost host;
  auto* hidden = Engine::GameObject::Create("Hidden")->AddComponent<Jukebox>();
  hidden->GetGameObject()->SetActive(false);
  auto* named = Engine::GameObject::Create("Quenthal.Jukebox");
  Jukebox* found = Jukebox::Instance();
  EXPECT_NE(found, hidden);
  // The named object held no Jukebox, so Instance() added one to it.
  EXPECT_EQ(found->GetGameObject(), named);
}

TEST(GenericSingleton, SetParentMovesUnderTheNamedObjectFoundOrCreated) {
  Engine::TestHost host;
  Jukebox* jukebox = Jukebox::Instance();
  // An empty name leaves the object at the root.
  jukebox->SetParent("");
  EXPECT_EQ(jukebox->GetTransform()->Parent(), nullptr);
  jukebox->SetParent("Managers");
  Engine::GameObject* managers = Engine::GameObject::Find("Managers");
  ASSERT_NE(managers, nullptr);
  EXPECT_EQ(jukebox->GetTransform()->Parent(), managers->GetTransform());
}

}  // namespace
}  // namespace Quenthal

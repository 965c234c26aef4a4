#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/testing/TestHost.h"

namespace Engine {
namespace {

class Plain final : public Component {};

// Every change to the shape of the tree moves the count; changes of values
// that are not part of the shape leave it alone.
TEST(HierarchyVersionTest, MovesOnEveryChangeOfShapeAndOnlyThen) {
  TestHost host;
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child");
  GameObject* doomed = GameObject::Create("Doomed", parent->GetTransform());
  Plain* plain = child->AddComponent<Plain>();

  struct Change {
    const char* what;
    std::function<void()> run;
    bool moves;
  };
  const std::vector<Change> changes = {
      {"an object made", [] { GameObject::Create("Made"); }, true},
      {"a component attached", [&] { parent->AddComponent<Plain>(); }, true},
      {"reparented", [&] { child->GetTransform()->SetParent(parent->GetTransform()); }, true},
      {"back to the root", [&] { child->GetTransform()->SetParent(nullptr); }, true},
      {"switched off", [&] { parent->SetActive(false); }, true},
      {"switched on", [&] { parent->SetActive(true); }, true},
      {"a component destroyed", [&] { Object::Destroy(plain); }, true},
      {"an object destroyed", [&] { Object::Destroy(doomed); }, true},
      {"moved, renamed, put on another layer",
       [&] {
         child->GetTransform()->SetPosition({3, 4, 5});
         child->SetName("Renamed");
         child->SetLayer(4);
       },
       false},
      {"set active as it already is", [&] { child->SetActive(true); }, false},
  };
  for (const Change& change : changes) {
    const uint64_t before = HierarchyVersion();
    change.run();
    EXPECT_EQ(HierarchyVersion() != before, change.moves) << change.what;
  }
}

}  // namespace
}  // namespace Engine

/*
 * Checks two change counters that let a cache know when the shape of the object tree has moved:
 * one for the whole tree, and one on each object for its own subtree. Each test walks a table of
 * changes, reads the counters before and after each, and compares only whether they differ, not by
 * how much. The rows share one set of objects and run in order, so each starts from the state the
 * earlier ones left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string_view>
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
  // Order matters: "switched on" is a change only because the row before switched the parent off,
  // and the last row needs a child that is still active.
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
    // No frame is stepped here, so the rows that destroy something show that the count moves at
    // the call to Destroy itself, not when the object goes.
    change.run();
    EXPECT_EQ(HierarchyVersion() != before, change.moves) << change.what;
  }
}

// A change of shape stamps the object it happens at and every object above
// it, and no other: a cache of one subtree's shape is kept through changes
// elsewhere in the tree.
TEST(HierarchyVersionTest, SubtreeVersionMovesAtTheChangeAndAboveIt) {
  TestHost host;
  GameObject* rig = GameObject::Create("Rig");
  GameObject* body = GameObject::Create("Body", rig->GetTransform());
  GameObject* arm = GameObject::Create("Arm", body->GetTransform());
  GameObject* elsewhere = GameObject::Create("Elsewhere");
  GameObject* loose = GameObject::Create("Loose", elsewhere->GetTransform());

  struct Change {
    const char* what;
    std::function<void()> run;
    bool rig, body, arm, elsewhere;
  };
  // Stamps run upwards only: switching the body off marks body and rig but not the arm below it. A
  // move marks both ends, so taking loose from elsewhere to the arm marks elsewhere as well as
  // arm, body and rig. Later rows lean on earlier ones: loose must be back under elsewhere before
  // it is destroyed, or the rig's side would be marked too, and the component destroyed on the arm
  // is the one the first row added.
  const std::vector<Change> changes = {
      {"a component on the arm", [&] { arm->AddComponent<Plain>(); }, true, true, true, false},
      {"the body switched off", [&] { body->SetActive(false); }, true, true, false, false},
      {"the body switched on", [&] { body->SetActive(true); }, true, true, false, false},
      {"an object made under the body", [&] { GameObject::Create("Hand", body->GetTransform()); }, true, true, false,
       false},
      {"moved in from elsewhere", [&] { loose->GetTransform()->SetParent(arm->GetTransform()); }, true, true, true,
       true},
      {"moved back out", [&] { loose->GetTransform()->SetParent(elsewhere->GetTransform()); }, true, true, true, true},
      {"a change elsewhere", [&] { elsewhere->AddComponent<Plain>(); }, false, false, false, true},
      {"an object elsewhere destroyed", [&] { Object::Destroy(loose); }, false, false, false, true},
      {"a component on the arm destroyed", [&] { Object::Destroy(arm->GetComponent<Plain>()); }, true, true, true,
       false},
      {"the arm destroyed", [&] { Object::Destroy(arm); }, true, true, false, false},
  };
  for (const Change& change : changes) {
    const uint64_t rigBefore = rig->SubtreeVersion(), bodyBefore = body->SubtreeVersion();
    const uint64_t armBefore = arm->SubtreeVersion(), elsewhereBefore = elsewhere->SubtreeVersion();
    // After the step below the arm no longer exists in that row, so its version must not be read
    // again; the row's value for arm goes unchecked.
    const bool armGoes = std::string_view(change.what) == "the arm destroyed";
    change.run();
    // Lets a destruction run to its end before the versions are compared. The step itself must not
    // stamp anything, or the rows that expect an unchanged version would fail.
    host.Step();
    EXPECT_EQ(rig->SubtreeVersion() != rigBefore, change.rig) << change.what;
    EXPECT_EQ(body->SubtreeVersion() != bodyBefore, change.body) << change.what;
    if (!armGoes) {
      EXPECT_EQ(arm->SubtreeVersion() != armBefore, change.arm) << change.what;
    }
    EXPECT_EQ(elsewhere->SubtreeVersion() != elsewhereBefore, change.elsewhere) << change.what;
  }
}

}  // namespace
}  // namespace Engine

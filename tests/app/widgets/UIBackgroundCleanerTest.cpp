/*
 * Checks a controller that clears the HUD by moving elements far off and later putting them back.
 * An element notes its starting position in its first frame, which SetUp steps through before a
 * test begins. Enable fills the controller's list and hides the elements; Disable returns them,
 * and repeating either call changes nothing.
 */
#include <gtest/gtest.h>

#include "app/widgets/UIBackgroundCleanerController.h"
#include "app/widgets/UIBackgroundCleanerElement.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"

namespace {

using Engine::Vector3;
using Quenthal::UIBackgroundCleanerController;
using Quenthal::UIBackgroundCleanerElement;

const Vector3 kHidden{10000, 10000, 0};

// A cleaner and two HUD elements that have run their first frame, with a
// count of the cleaner's state changes.
class BackgroundCleanerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cleaner = Engine::GameObject::Create("Cleaner")->AddComponent<UIBackgroundCleanerController>();
    first = AddElement({100, 50, -3});
    second = AddElement({-200, 80, -1});
    // The event is static and the counter captures this, so TearDown has to unsubscribe; otherwise
    // a later state change would call into a destroyed fixture.
    UIBackgroundCleanerController::OnStateChange += counter;
    host.Step();
  }
  void TearDown() override { UIBackgroundCleanerController::OnStateChange -= counter; }

  UIBackgroundCleanerElement* AddElement(Vector3 at) {
    Engine::GameObject* object = Engine::GameObject::Create("Element");
    // Placed before the component is added, as this is the position the element must come back to.
    object->GetTransform()->SetPosition(at);
    return object->AddComponent<UIBackgroundCleanerElement>();
  }
  static Vector3 At(const UIBackgroundCleanerElement* e) { return e->GetTransform()->Position(); }
  // Hiding moves x and y, while the element keeps its own z, -3 for the first.
  static Vector3 Hidden(float z) { return {kHidden.x, kHidden.y, z}; }

  Engine::TestHost host;
  UIBackgroundCleanerController* cleaner = nullptr;
  UIBackgroundCleanerElement* first = nullptr;
  UIBackgroundCleanerElement* second = nullptr;
  int changes = 0;
  UIBackgroundCleanerController::StateChange counter{[this] { ++changes; }};
};

TEST_F(BackgroundCleanerTest, EnableHidesTheElementsOnceAndDisablePutsThemBackWhereTheyBegan) {
  EXPECT_EQ(UIBackgroundCleanerController::instance(), cleaner);
  // Moved after its first frame: it still returns to where it began.
  first->GetTransform()->SetPosition({1, 2, -3});

  cleaner->Enable();
  cleaner->Enable();
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(cleaner->isEnabled);
  EXPECT_EQ(cleaner->backgroundCleanerElements.size(), 2u);
  EXPECT_EQ(At(first), Hidden(-3));
  EXPECT_EQ(At(second), Hidden(-1));

  cleaner->Disable();
  cleaner->Disable();
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(cleaner->isEnabled);
  EXPECT_EQ(cleaner->backgroundCleanerElements.size(), 2u);  // listed once each
  EXPECT_EQ(At(first), (Vector3{100, 50, -3}));
  EXPECT_EQ(At(second), (Vector3{-200, 80, -1}));
}

TEST_F(BackgroundCleanerTest, DisableWithoutEnableDoesNothing) {
  cleaner->Disable();
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(cleaner->backgroundCleanerElements.empty());
  EXPECT_EQ(At(first), (Vector3{100, 50, -3}));
}

TEST_F(BackgroundCleanerTest, ADestroyedElementIsDroppedAtTheNextChange) {
  cleaner->Enable();
  Engine::GameObject::Destroy(first->GetGameObject());
  // The destruction gets a frame to take effect, so Disable meets an element that is already gone
  // and must pass over it.
  host.Step();
  cleaner->Disable();
  ASSERT_EQ(cleaner->backgroundCleanerElements.size(), 1u);
  EXPECT_EQ(cleaner->backgroundCleanerElements[0].Get(), second);
  EXPECT_EQ(At(second), (Vector3{-200, 80, -1}));
}

TEST_F(BackgroundCleanerTest, OnlyEnabledElementsJoinAndALateOneWaitsForTheNextEnable) {
  second->SetEnabled(false);
  cleaner->Enable();
  EXPECT_EQ(At(second), (Vector3{-200, 80, -1}));

  // Created while the HUD is hidden, it runs its first frame at 5, 5 and stays there until the
  // controller is enabled anew. The disabled second element is left out both times.
  UIBackgroundCleanerElement* late = AddElement({5, 5, 0});
  host.Step();
  EXPECT_EQ(At(late), (Vector3{5, 5, 0}));
  cleaner->Disable();
  cleaner->Enable();
  EXPECT_EQ(At(late), Hidden(0));
  EXPECT_EQ(At(first), Hidden(-3));
  EXPECT_EQ(At(second), (Vector3{-200, 80, -1}));
}

}  // namespace

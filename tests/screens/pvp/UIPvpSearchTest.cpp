// The PvP search overlay: its hidden pose, its place in front of the fight
// or the hub, and a hide right after a show.

#include <gtest/gtest.h>

#include "app/popups/VARNBackButtonManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "net/realtime/Networking.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "screens/pvp/UIPvpSearch.h"
#include "tests/support/RecordingConnection.h"

namespace {

using namespace Quenthal;

// Builds the three managers and the overlay by hand, with no scene or template. The managers share
// one object. The raw pointers are borrowed from the engine's objects, so they are good only while
// the host runs.
class PvpSearch : public ::testing::Test {
 protected:
  // Run-wide state is reset before the first object is made and again in the destructor, so
  // neither an earlier nor a later test sees this one's managers. The frame time is fixed at 1/60
  // s, which makes the waits in the tests repeatable.
  PvpSearch() {
    Engine::RunWideState::Reset();
    host.SetFrameTime(1.0f / 60);
    Engine::GameObject* managers = Engine::GameObject::Create("VARNManagers");
    back = managers->AddComponent<VARNBackButtonManager>();
    scenes = managers->AddComponent<VARNScenesManager>();
    session = managers->AddComponent<RealTimePvPManager>();
    Engine::GameObject* root = Engine::GameObject::Create("PvpSearch");
    // The overlay stays inactive until its sprites and cancel button are bound. It is then
    // switched on once and off again, so a test starts with a set-up but hidden overlay.
    root->SetActive(false);
    search = root->AddComponent<UIPvpSearch>();
    Engine::Transform* t = root->GetTransform();
    search->spriteBackground = Engine::GameObject::Create("Background", t)->AddComponent<Engine::SlicedSprite>();
    map = Engine::GameObject::Create("WorldMap", t)->AddComponent<Engine::Sprite>();
    search->spriteWorldMap = map;
    cancel = Engine::GameObject::Create("ButtonCancel", t)->GetTransform();
    search->buttonCancel = cancel;
    root->SetActive(true);
    root->SetActive(false);
    // The session reaches the overlay through this field. Without it, ToggleLoadingIndicator would
    // have no overlay from this fixture to show or hide.
    session->containerSearch = search;
    host.Step();
  }
  ~PvpSearch() override { Engine::RunWideState::Reset(); }

  Engine::TestHost host;
  VARNBackButtonManager* back = nullptr;
  VARNScenesManager* scenes = nullptr;
  RealTimePvPManager* session = nullptr;
  UIPvpSearch* search = nullptr;
  Engine::Sprite* map = nullptr;
  Engine::Transform* cancel = nullptr;
};

TEST_F(PvpSearch, EveryElementStartsFromItsHiddenPose) {
  // The alphas and the position are first moved away from the hidden pose, so the values checked
  // below can only come from PrepareScreen.
  search->spriteBackground->SetAlpha(1);
  map->SetAlpha(1);
  map->GetTransform()->SetLocalPosition({12, 50, 3});
  search->PrepareScreen();
  EXPECT_FLOAT_EQ(search->spriteBackground->GetColor().a, 0);
  EXPECT_FLOAT_EQ(map->GetColor().a, 0);
  EXPECT_FLOAT_EQ(map->GetTransform()->LocalScale().x, 0.9f);
  // The hidden y is an absolute value: the map stood at 50 and ends at -40, not at 50 - 40 = 10.
  EXPECT_FLOAT_EQ(map->GetTransform()->LocalPosition().y, -40);
  EXPECT_FLOAT_EQ(map->GetTransform()->LocalPosition().x, 12) << "x and z keep their values";
  EXPECT_FLOAT_EQ(map->GetTransform()->LocalPosition().z, 3);
  EXPECT_FLOAT_EQ(cancel->LocalPosition().y, -390);
  EXPECT_FLOAT_EQ(cancel->LocalScale().y, 0.7f);
}

TEST_F(PvpSearch, TheSessionPutsItInFrontOfTheFightOrOfTheHub) {
  struct Case {
    const char* scene;
    float z;
  };
  // Both cases use the same overlay, so the second one also shows that the depth is chosen anew at
  // each show and not kept from the fight.
  for (const Case& c : {Case{"FightScene", -50}, Case{"Main_Scene", -150}}) {
    SCOPED_TRACE(c.scene);
    scenes->currentSceneName = c.scene;
    session->ToggleLoadingIndicator(true);
    session->ToggleLoadingIndicator(true);  // a second show changes nothing
    EXPECT_FLOAT_EQ(search->GetTransform()->LocalPosition().z, c.z);
    EXPECT_TRUE(search->isVisible);
    // By 0.6 s the entry has ended: the cancel button has risen from its hidden -390 to -228.
    host.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(cancel->LocalPosition().y, -228);
    EXPECT_EQ(back->LockCounter(), 1) << "one show holds the back key once";
    session->ToggleLoadingIndicator(false);
    host.StepSeconds(0.5);
    EXPECT_FALSE(search->isVisible);
    EXPECT_EQ(back->LockCounter(), 0);
  }
}

TEST_F(PvpSearch, AHideRightAfterAShowEndsHiddenAfterTheHidesTimeAndGivesTheKeyBackOnce) {
  // Show is called directly, without the session, and only one frame passes, so the hide begins
  // while the show is still running.
  search->Show(false);
  host.Step();
  search->Hide({});
  // A show during the hide is ignored.
  search->Show(true);
  // The two waits bracket the hide's end: 0.05 s before it the overlay must still be active, and
  // the next 0.1 s lands 0.05 s after it.
  host.StepSeconds(UIPvpSearch::HideSeconds - 0.05);
  EXPECT_TRUE(search->isVisible);
  EXPECT_TRUE(search->GetGameObject()->ActiveSelf());
  host.StepSeconds(0.1);
  EXPECT_FALSE(search->isVisible);
  EXPECT_FALSE(search->GetGameObject()->ActiveSelf());
  // Exactly 0 means the lock was given back once, and that the ignored second show took none of
  // its own.
  EXPECT_EQ(back->LockCounter(), 0);
  EXPECT_FLOAT_EQ(cancel->LocalPosition().y, -390);
  EXPECT_FLOAT_EQ(map->GetColor().a, 0);
}

TEST_F(PvpSearch, TheBackKeyCancelsTheSearchThoughTheKeyIsHeld) {
  session->ToggleLoadingIndicator(true);
  host.StepSeconds(0.6);
  ASSERT_TRUE(back->isLocked());
  auto keys = std::make_shared<Engine::InputScript>();
  // The scripted source goes in only after the overlay has settled, so the tap is the only
  // scripted key press and arrives while the lock is held.
  Engine::InputSystem::Install(host.GetRuntime()).SetSource(keys);
  keys->TapKey(Engine::Input::BackKey);
  host.Step(2);
  EXPECT_TRUE(session->breakForceBot) << "the search is cancelled";
  host.StepSeconds(0.5);
  EXPECT_FALSE(search->isVisible);
}

TEST_F(PvpSearch, TheBackKeyWhileItHidesForAFoundMatchKeepsTheMatch) {
  // The room is compared by address at the end, so it must outlive the whole exchange. It is made
  // before the search starts.
  Testing::RecordingConnection room;
  session->ToggleLoadingIndicator(true);
  host.StepSeconds(0.6);
  // The match is found: the overlay hides, its 0.4 s still running.
  session->ToggleLoadingIndicator(false);
  auto keys = std::make_shared<Engine::InputScript>();
  Engine::InputSystem::Install(host.GetRuntime()).SetSource(keys);
  keys->TapKey(Engine::Input::BackKey);
  // Two frames take about 0.03 s, far less than the hide's 0.4 s, so the key arrives while the
  // overlay is still on its way out.
  host.Step(2);
  // This is the flag the same key raises during a running search; here it must stay down.
  EXPECT_FALSE(session->breakForceBot);
  EXPECT_EQ(Networking::connection(), &room) << "the room is kept";
  host.StepSeconds(0.5);
  EXPECT_FALSE(search->isVisible);
}

}  // namespace

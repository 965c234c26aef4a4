/*
 * Checks that the app's managers serve the shared state through the function slots of
 * SharedManagerNeighbours. Each test creates real manager components in a test host, calls the
 * slots as the state would, and looks for the effect on the managers. One test covers the slots'
 * lifetime, the others what the calls do.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/popups/VARNBackButtonManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "core/Core.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UIHitArea.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/ShippedIconPool.h"
#include "tests/support/SlotOwners.h"

namespace {

using namespace Quenthal;
using N = SharedManagerNeighbours;

class AppStateNeighbours : public ::testing::Test {
 protected:
  // A shown card's labels start the core's localization.
  void TearDown() override {
    // The host is a member, so it is still alive during these resets and goes only after TearDown.
    Engine::RunWideState::Reset();
    Orvandel::Core::Reset();
  }
  template <class T>
  static T* Create() {
    return Engine::GameObject::Create(typeid(T).name())->AddComponent<T>();
  }
  Engine::TestHost host;
};

TEST_F(AppStateNeighbours, ALiveManagerFillsItsSlotsAndADestroyedOneEmptiesThem) {
  // Each case pairs a factory for the owning object with probes that tell whether a slot is
  // filled. A slot added to one of these managers needs a probe here.
  const std::vector<Testing::SlotOwnerCase> cases = {
      {"back key", [] { return Create<VARNBackButtonManager>()->GetGameObject(); },
       {[] { return bool(N::ForceUnlockBackKey); }}},
      {"item icons", [] { return Create<ItemIconManager>()->GetGameObject(); },
       {[] { return bool(N::EnableItemIconButtons); }, [] { return bool(N::ResetAllIconParents); }}},
      {"scene manager", [] { return Create<VARNScenesManager>()->GetGameObject(); },
       {[] { return bool(N::LoadSceneWithCurtains); }, [] { return bool(N::CurrentSceneName); },
        [] { return bool(N::IsChangingScene); }}},
  };
  Testing::ExpectSlotsFollowTheirOwners(cases, host);
}

TEST_F(AppStateNeighbours, TheSceneManagerNamesItsSceneAndWhetherAChangeRuns) {
  auto* scenes = Create<VARNScenesManager>();
  scenes->currentSceneName = "Main_Scene";
  EXPECT_EQ(N::CurrentSceneName(), "Main_Scene");
  EXPECT_FALSE(N::IsChangingScene());
  // The flag is set by hand, so the slot is seen to follow it without a real scene load.
  VARNScenesManager::IsWhileChangingScene = true;
  EXPECT_TRUE(N::IsChangingScene());
}

TEST_F(AppStateNeighbours, TheForcedUnlockClearsTheCounterOfTheCurrentBackKeyOnly) {
  auto* older = Create<VARNBackButtonManager>();
  auto* current = Create<VARNBackButtonManager>();
  older->Lock();
  current->Lock();
  // The second lock tells clearing from a single unlock: the counter must go from 2 to 0, not to
  // 1.
  current->Lock();
  N::ForceUnlockBackKey();
  EXPECT_EQ(current->LockCounter(), 0);
  // The older manager's one lock stays, so the call reached only the manager created last.
  EXPECT_EQ(older->LockCounter(), 1);
}

TEST_F(AppStateNeighbours, TheStateReachesThePoolsIconsThroughItsEntries) {
  ItemIconManager* icons = Testing::MakeShippedIconPool();
  Engine::GameObject* screen = Engine::GameObject::Create("Screen");
  ItemIcon* item = icons->GetFreeItemIcon(screen->GetTransform());
  ItemIconCurrency* gold = icons->goldIcon2.Get();
  gold->GetTransform()->SetParent(screen->GetTransform());
  gold->GetGameObject()->SetActive(true);
  item->GetGameObject()->SetActive(true);
  // Switched off first, so that the enabled collider further down can be credited to the slot.
  icons->DisableButtons();

  N::ResetAllIconParents();
  EXPECT_EQ(gold->GetTransform()->Parent(), icons->GetTransform());
  EXPECT_EQ(item->GetTransform()->Parent(), icons->GetTransform());
  EXPECT_TRUE(item->GetGameObject()->ActiveSelf()) << "only moved, not hidden";
  N::EnableItemIconButtons();
  EXPECT_TRUE(item->colliderButtonItemIcon->Enabled());
  // The reload's hiding reaches every row.
  N::DisableAllIcons();
  EXPECT_FALSE(item->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(gold->GetGameObject()->ActiveSelf());
}

}  // namespace

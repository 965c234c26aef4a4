#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/popups/VARNBackButtonManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UIItem.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/SlotOwners.h"

namespace {

using namespace Quenthal;
using N = SharedManagerNeighbours;

class AppStateNeighbours : public ::testing::Test {
 protected:
  void TearDown() override { Engine::RunWideState::Reset(); }
  template <class T>
  static T* Create() {
    return Engine::GameObject::Create(typeid(T).name())->AddComponent<T>();
  }
  Engine::TestHost host;
};

TEST_F(AppStateNeighbours, ALiveManagerFillsItsSlotsAndADestroyedOneEmptiesThem) {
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
  VARNScenesManager::IsWhileChangingScene = true;
  EXPECT_TRUE(N::IsChangingScene());
}

TEST_F(AppStateNeighbours, TheForcedUnlockClearsTheCounterOfTheCurrentBackKeyOnly) {
  auto* older = Create<VARNBackButtonManager>();
  auto* current = Create<VARNBackButtonManager>();
  older->Lock();
  current->Lock();
  current->Lock();
  N::ForceUnlockBackKey();
  EXPECT_EQ(current->LockCounter(), 0);
  EXPECT_EQ(older->LockCounter(), 1);
}

TEST_F(AppStateNeighbours, IconsComeBackUnderTheManagerWithTheirButtonsOn) {
  auto* icons = Create<ItemIconManager>();
  Engine::GameObject* screen = Engine::GameObject::Create("Screen");
  Engine::GameObject* gold = Engine::GameObject::Create("Gold", screen->GetTransform());
  Engine::GameObject* item = Engine::GameObject::Create("Item", screen->GetTransform());
  auto* button = Engine::GameObject::Create("Button", item->GetTransform())->AddComponent<Engine::UIItem>();
  button->SetEnabled(false);
  icons->goldIcon2 = gold;
  icons->itemIcons.push_back(item);

  N::ResetAllIconParents();
  EXPECT_EQ(gold->GetTransform()->Parent(), icons->GetTransform());
  EXPECT_EQ(item->GetTransform()->Parent(), icons->GetTransform());
  EXPECT_TRUE(item->ActiveSelf()) << "only moved, not hidden";
  N::EnableItemIconButtons();
  EXPECT_TRUE(button->Enabled());
}

}  // namespace

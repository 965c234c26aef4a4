// The inventory and item-details screens' answers to the item operations:
// the statistics panel and floating stat changes, the evolve-all button and
// the evolved icon, each reached through the central state's slots while its
// screen lives.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UIItem.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/inventory/InventoryPopupTweens.h"
#include "screens/inventory/ItemDetailsPopupController.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/SlotOwners.h"

namespace {

using namespace Quenthal;
using N = SharedManagerNeighbours;

class InventoryHooks : public ::testing::Test {
 protected:
  // Runs before the `host` member is destroyed, and clears the run-wide state so that no screen or
  // filled slot reaches the next test.
  void TearDown() override { Engine::RunWideState::Reset(); }
  template <class T>
  static T* Create() {
    return Engine::GameObject::Create(typeid(T).name())->AddComponent<T>();
  }
  Engine::TestHost host;
};

// A free function template, so each instance has the same plain signature whatever the component,
// and can stand in the case table as the maker of a slot owner.
template <class T>
Engine::GameObject* Make() {
  return Engine::GameObject::Create(typeid(T).name())->AddComponent<T>()->GetGameObject();
}

// Each check is a function rather than a value, because the slot has to be read anew with its
// owner alive and with it gone.
TEST_F(InventoryHooks, EachScreenFillsItsSlotsWhileItLives) {
  const std::vector<Testing::SlotOwnerCase> cases = {
      {"inventory",
       Make<InventoryPopupControllerNew>,
       {[] { return bool(N::InventoryScreenActive); }, [] { return bool(N::InventorySetHeroStatistics); },
        [] { return bool(N::InventorySpawnFloatingText); }, [] { return bool(N::InventoryOutButtonEvolveAll); }}},
      {"item details",
       Make<ItemDetailsPopupController>,
       {[] { return bool(N::ItemDetailsInstantiateItemIconEvolve); }}},
  };
  Testing::ExpectSlotsFollowTheirOwners(cases, host);
}

TEST_F(InventoryHooks, TheInventoryCountsAsActiveOnlyOnceShownAndTakesTheEvolveAllButtonAway) {
  auto* inventory = Create<InventoryPopupControllerNew>();
  EXPECT_FALSE(N::InventoryScreenActive()) << "hidden until a set-up shows it";
  // Creating the screen leaves it inactive, so the slot is filled but answers false until this
  // switch.
  inventory->GetGameObject()->SetActive(true);
  EXPECT_TRUE(N::InventoryScreenActive());

  // Without a panel or a hub hero the state's calls change nothing and stop nowhere.
  N::InventorySetHeroStatistics();
  // The calls have nothing to write to here; the test passes this point simply by returning from
  // them.
  N::InventorySpawnFloatingText(1, 120.5f, static_cast<int32_t>(EnumItemStat::Damage), 0.25f);

  Engine::GameObject* button = Engine::GameObject::Create("ButtonEvolveAll", inventory->GetTransform());
  inventory->buttonEvolveAll = button->AddComponent<Engine::UIItem>();
  // With no tweens controller set the call returns and leaves the button as it was, neither hidden
  // nor moved.
  N::InventoryOutButtonEvolveAll();
  EXPECT_TRUE(button->ActiveSelf()) << "no animation class is hooked up yet";
  auto* tweens = inventory->GetGameObject()->AddComponent<InventoryPopupTweens>();
  // The controller needs its own reference to the button's transform, beside the screen's
  // reference to the button.
  tweens->buttonEvolveAll = button->GetTransform();
  inventory->tweensController = tweens;
  N::InventoryOutButtonEvolveAll();
  // The button is switched off when its exit animation ends, so the check needs the time to pass
  // first.
  host.StepSeconds(0.35);
  EXPECT_FALSE(button->ActiveSelf()) << "once its exit is over";
}

TEST_F(InventoryHooks, TheItemDetailsShowTheEvolvedIconWhenAsked) {
  auto* details = Create<ItemDetailsPopupController>();
  Engine::Transform* holder = Engine::GameObject::Create("Holder", details->GetTransform())->GetTransform();
  // The starting x and y are both non-zero and differ, so the checks can tell that x is replaced
  // while y stays at 20.
  holder->SetLocalPosition({10, 20, 3});
  details->containerItemIconEvolve = holder;
  N::ItemDetailsInstantiateItemIconEvolve();
  EXPECT_FLOAT_EQ(holder->LocalPosition().x, ItemDetailsPopupController::IconHolderX) << "the holder moves beside the icon";
  EXPECT_FLOAT_EQ(holder->LocalPosition().y, 20);
  EXPECT_FLOAT_EQ(holder->LocalScale().x, ItemDetailsPopupController::EvolveIconHolderScale);
}

}  // namespace

// The inventory and item-details screens' answers to the item operations:
// the equip effect, the statistics panel and floating stat changes, the
// evolve-all button and the evolved icon, each reached through the central
// state's slots while its screen lives.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "screens/inventory/EQManager.h"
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
  void TearDown() override { Engine::RunWideState::Reset(); }
  template <class T>
  static T* Create() {
    return Engine::GameObject::Create(typeid(T).name())->AddComponent<T>();
  }
  Engine::TestHost host;
};

template <class T>
Engine::GameObject* Make() {
  return Engine::GameObject::Create(typeid(T).name())->AddComponent<T>()->GetGameObject();
}

TEST_F(InventoryHooks, EachScreenFillsItsSlotsWhileItLives) {
  const std::vector<Testing::SlotOwnerCase> cases = {
      {"equip effect", Make<EQManager>, {[] { return bool(N::EQManagerPlay); }}},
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

TEST_F(InventoryHooks, TheEquipEffectPlaysForOneSecondAndARepeatStartsItAgain) {
  auto* effect = Create<EQManager>();
  N::EQManagerPlay();
  EXPECT_TRUE(effect->IsPlaying());
  host.StepSeconds(0.6);
  N::EQManagerPlay();
  host.StepSeconds(0.6);
  EXPECT_TRUE(effect->IsPlaying()) << "the second play runs its own second";
  host.StepSeconds(0.6);
  EXPECT_FALSE(effect->IsPlaying());
  EXPECT_EQ(effect->Plays(), 2);
}

TEST_F(InventoryHooks, TheInventoryCountsAsActiveOnlyOnceShownAndRecordsWhatTheStateAsks) {
  auto* inventory = Create<InventoryPopupControllerNew>();
  auto* tweens = Create<InventoryPopupTweens>();
  EXPECT_FALSE(N::InventoryScreenActive()) << "hidden until a set-up shows it";
  inventory->GetGameObject()->SetActive(true);
  EXPECT_TRUE(N::InventoryScreenActive());

  N::InventorySetHeroStatistics();
  N::InventorySpawnFloatingText(1, 120.5f, static_cast<int32_t>(EnumItemStat::Damage), 0.25f);
  N::InventoryOutButtonEvolveAll();
  EXPECT_EQ(tweens->EvolveAllButtonOuts(), 0) << "no animation class is hooked up yet";
  inventory->tweensController = tweens;
  N::InventoryOutButtonEvolveAll();

  EXPECT_EQ(inventory->HeroStatisticsRefreshes(), 1);
  ASSERT_EQ(inventory->FloatingTexts().size(), 1u);
  const auto& text = inventory->FloatingTexts()[0];
  EXPECT_EQ(text.hero.Get(), nullptr) << "no hub hero stands in that slot";
  EXPECT_FLOAT_EQ(text.statBefore, 120.5f);
  EXPECT_EQ(text.stat, EnumItemStat::Damage);
  EXPECT_FLOAT_EQ(text.delay, 0.25f);
  EXPECT_EQ(tweens->EvolveAllButtonOuts(), 1);
}

TEST_F(InventoryHooks, TheItemDetailsShowTheEvolvedIconWhenAsked) {
  auto* details = Create<ItemDetailsPopupController>();
  N::ItemDetailsInstantiateItemIconEvolve();
  N::ItemDetailsInstantiateItemIconEvolve();
  EXPECT_EQ(details->EvolveIconShowings(), 2);
}

}  // namespace

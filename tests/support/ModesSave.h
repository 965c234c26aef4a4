#pragma once
// The save the modes and crafting tours play on: reward level 60 (the modes
// map with the world boss, the tower and the enchanting table open, the
// mythic forge not yet), the tutorial off and the skill-point reminder seen,
// the vitality recipe's resources twice over, gold, fire tomes, the
// warrior's legendary weapon held and the ice talisman unlocked. Built in
// the test's process through the game's own managers on a data folder of
// its own, written to `folder`'s preference store and cloud save as the
// game keeps them; `more` adds a tour's own changes before the save.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/save/VARNSaveLoadManager.h"
#include "combat/records/EnchantmentsManager.h"
#include "config/EnumNames.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/testing/TestHost.h"
#include "state/ConsumableItemsManager.h"
#include "state/ItemResourcesManager.h"
#include "state/SharedManager.h"
#include "state/TalismansManager.h"
#include "tests/support/HubBoot.h"
#include "tests/support/NetWait.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/StoryProgressSave.h"

namespace Quenthal::Testing {

inline constexpr int32_t ModesSaveRewardLevel = 60;

inline ::testing::AssertionResult BuildModesSave(const std::filesystem::path& folder,
                                                 const std::function<void()>& more = {}) {
  Engine::TestHost host({.frameTime = 1.0f / 60, .preferencesPath = (folder / "prefs.sqlite").string(),
                         .dataFolder = folder});
  if (!ReachHub(host)) return ::testing::AssertionFailure() << "the hub was not reached";
  ShippedCoreHost core(host);
  if (!core.Started()) return ::testing::AssertionFailure() << "the core did not start";
  SharedManager::IsOfflineGameMode = false;
  SharedManager* shared = SharedManager::Instance();
  ItemResourcesManager* resources = ItemResourcesManager::Instance();
  ConsumableItemsManager* potions = ConsumableItemsManager::Instance();
  TalismansManager* talismans = TalismansManager::Instance();
  if (!shared || !resources || !potions || !talismans)
    return ::testing::AssertionFailure() << "missing: shared " << !shared << ", resources " << !resources
                                         << ", potions " << !potions << ", talismans " << !talismans;
  SetRewardLevel(ModesSaveRewardLevel);
  for (const auto& [type, amount] : potions->GetConsumableItem(ConsumableItemType::HPBoost)->itemRecipe)
    resources->AddItemResource(type, 2 * amount, "test");
  shared->SetGold(100000, "test", true);
  EnchantmentsManager::Instance().SetfireTomCount(5);
  // A fresh save's inventory: every class's base entries, none of them held.
  if (shared->allItemsInInventory.empty())
    for (int c = 0; c < static_cast<int>(EnumClass::Count); ++c)
      shared->BaseItems(shared->allItemsInInventory, static_cast<EnumClass>(c));
  auto weapon = shared->GetEntityFromInventory(EnumItemRarity::Legendary, EnumItemType::Weapon, EnumClass::WeaponShield);
  if (!weapon) return ::testing::AssertionFailure() << "no legendary weapon in the inventory";
  weapon->ItemLevel = 1;
  weapon->ItemQuantity = 1;
  shared->SaveInventoryObjects(true);
  talismans->UnlockTalisman(TalismanType::Ice);
  // A player this far has been reminded of their skill points already: the
  // reminder's mentor would stand over the hub's buttons.
  SharedManager::SetskillRemainderStep(2);
  Engine::PlayerPrefs::SetInt("is_tutorial_disabled", 1);
  if (more) more();
  VARNSaveLoadManager::Instance().Save();
  // The cloud save writes on its own thread: on a busy machine a second of
  // frames may end before the file holds the level the tours need.
  if (!TestSupport::RunUntilNet(host, [] { return !VARNSaveLoadManager::Instance().IsSaving(); }))
    return ::testing::AssertionFailure() << "the save did not finish";
  host.StepSeconds(1.0);
  Engine::PlayerPrefs::Save();
  SharedManager::IsOfflineGameMode = true;
  return ::testing::AssertionSuccess();
}

}  // namespace Quenthal::Testing

#pragma once
// The save the modes and crafting tours play on, a tour's save (TourSave.h)
// at reward level 60 (the modes map with the world boss, the tower and the
// enchanting table open, the mythic forge not yet) with the vitality
// recipe's resources twice over, gold, fire tomes, the warrior's legendary
// weapon held and the ice talisman unlocked; `more` adds a tour's own
// changes before the save is written.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>

#include "combat/records/EnchantmentsManager.h"
#include "config/EnumNames.h"
#include "state/ConsumableItemsManager.h"
#include "state/ItemResourcesManager.h"
#include "state/SharedManager.h"
#include "state/TalismansManager.h"
#include "tests/support/TourSave.h"

namespace Quenthal::Testing {

inline constexpr int32_t ModesSaveRewardLevel = 60;

inline ::testing::AssertionResult BuildModesSave(const std::filesystem::path& folder,
                                                 const std::function<void()>& more = {}) {
  return BuildTourSave(folder, ModesSaveRewardLevel, [&]() -> ::testing::AssertionResult {
    SharedManager* shared = SharedManager::Instance();
    ItemResourcesManager* resources = ItemResourcesManager::Instance();
    ConsumableItemsManager* potions = ConsumableItemsManager::Instance();
    TalismansManager* talismans = TalismansManager::Instance();
    if (!shared || !resources || !potions || !talismans)
      return ::testing::AssertionFailure() << "missing: shared " << !shared << ", resources " << !resources
                                           << ", potions " << !potions << ", talismans " << !talismans;
    for (const auto& [type, amount] : potions->GetConsumableItem(ConsumableItemType::HPBoost)->itemRecipe)
      resources->AddItemResource(type, 2 * amount, "test");
    shared->SetGold(100000, "test", true);
    EnchantmentsManager::Instance().SetfireTomCount(5);
    // A fresh save's inventory: every class's base entries, none of them held.
    if (shared->allItemsInInventory.empty())
      for (int c = 0; c < static_cast<int>(EnumClass::Count); ++c)
        shared->BaseItems(shared->allItemsInInventory, static_cast<EnumClass>(c));
    auto weapon =
        shared->GetEntityFromInventory(EnumItemRarity::Legendary, EnumItemType::Weapon, EnumClass::WeaponShield);
    if (!weapon) return ::testing::AssertionFailure() << "no legendary weapon in the inventory";
    weapon->ItemLevel = 1;
    weapon->ItemQuantity = 1;
    shared->SaveInventoryObjects(true);
    talismans->UnlockTalisman(TalismanType::Ice);
    if (more) more();
    return ::testing::AssertionSuccess();
  });
}

}  // namespace Quenthal::Testing

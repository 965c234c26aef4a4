// The items the enchanting screen offers: a hero's Legendary and Mythic
// inventory entries, in inventory order.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "combat/records/JsonEntity_Item.h"
#include "state/SharedManager.h"
#include "tests/state/ItemOperationsFixture.h"

namespace {

using namespace Quenthal;
using C = EnumClass;
using R = EnumItemRarity;

class ItemsForEnchanting : public Testing::ItemOperationsFixture {};

TEST_F(ItemsForEnchanting, AHerosLegendaryAndMythicEntriesInInventoryOrder) {
  for (C hero : {C::Mage, C::Reaper}) {
    SCOPED_TRACE(static_cast<int>(hero));
    // Entries are held as shared pointers, so the comparison below goes by identity: an equal copy
    // of an entry would not match. Two rarities in four slots make eight expected entries.
    std::set<std::shared_ptr<JsonEntity_Item>> expected;
    for (EnumItemType slot : {EnumItemType::Weapon, EnumItemType::Armor, EnumItemType::Helmet,
                              EnumItemType::AdditionalGear})
      for (R rarity : {R::Legendary, R::Mythic}) expected.insert(Entry(hero, rarity, slot));

    const auto enchantable = state->GetItemsForEnchanting(hero);

    EXPECT_EQ(std::set(enchantable.begin(), enchantable.end()), expected);
    // The set comparison hides repeats: nine results with one entry doubled would still equal the
    // set of eight. The size check catches that.
    EXPECT_EQ(enchantable.size(), expected.size());
    std::vector<size_t> positions;
    for (const auto& entry : enchantable)
      positions.push_back(static_cast<size_t>(
          std::find(state->allItemsInInventory.begin(), state->allItemsInInventory.end(), entry) -
          state->allItemsInInventory.begin()));
    // is_sorted also accepts equal positions, so this proves the order but not uniqueness, which
    // the size check covers.
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
  }
  // Other rarities and other heroes' entries stay out even when enchanted.
  auto epic = Entry(C::Mage, R::Epic, EnumItemType::Weapon);
  // Written through the pointer, so the enchantment sits on the very object that the loop compares
  // by address.
  epic->EnchantmentType = EnchantmentType::Fire;
  epic->EnchantmentLevel = 3;
  for (const auto& entry : state->GetItemsForEnchanting(C::Mage)) EXPECT_NE(entry, epic);
}

}  // namespace

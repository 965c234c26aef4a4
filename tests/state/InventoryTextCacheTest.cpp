// The inventory's saved text kept per record: after any change, in place or
// to the list, the text must be exactly what writing every record afresh
// gives, or a save would store a stale record.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/records/JsonEntity_Item.h"
#include "state/InventoryTextCache.h"
#include "tests/support/InventoryRecords.h"

namespace {

using namespace Quenthal;
using List = InventoryTextCache::List;

// Every record written afresh, as the inventory was saved before the cache.
std::string Fresh(const List& list) {
  std::string text = "[";
  for (const auto& record : list) {
    if (!record) continue;
    if (text.size() > 1) text += ',';
    JsonEntity_Item::AppendJSON(text, *record);
  }
  return text + "]";
}

List Inventory() {
  List list;
  int level = 1;
  for (EnumClass cls : {EnumClass::Archer, EnumClass::Mage})
    for (EnumItemRarity rarity : {EnumItemRarity::Common, EnumItemRarity::Epic, EnumItemRarity::Mythic})
      for (EnumItemType slot : {EnumItemType::Weapon, EnumItemType::Helmet}) {
        list.push_back(Testing::InventoryRecord(cls, slot, rarity, level, 0, 10.0f * level, 5.0f * level));
        ++level;
      }
  return list;
}

struct Change {
  const char* name;
  std::function<void(List&)> apply;
};

TEST(InventoryTextCache, AfterEveryKindOfChangeTheTextEqualsWritingEveryRecordAfresh) {
  const Change changes[] = {
      {"parts added in place", [](List& l) { l[3]->ItemQuantity += 7; }},
      // Texts that keep their length are written over in place; one that
      // grows moves every entry after it.
      {"parts added to several, one gaining a digit", [](List& l) {
         l[1]->ItemQuantity += 3;
         l[6]->ItemQuantity += 12;
         l[10]->ItemQuantity += 2;
       }},
      {"parts added to the first and last alike", [](List& l) { l.front()->ItemQuantity += 1; l.back()->ItemQuantity += 1; }},
      {"flags flipped in place", [](List& l) { l[0]->IsNew = !l[0]->IsNew; l[11]->IsEquiped = true; }},
      {"level and tier", [](List& l) { l[5]->ItemLevel = 120; l[5]->Tier = 3; }},
      {"index", [](List& l) { l[2]->Index = 41; }},
      // One field each, so that leaving any one out of the comparison shows.
      {"slot alone", [](List& l) { l[9]->Type = EnumItemType::AdditionalGear; }},
      {"class alone", [](List& l) { l[9]->ItemClass = EnumClass::Reaper; }},
      {"rarity alone", [](List& l) { l[10]->Rarity = EnumItemRarity::Legendary; }},
      {"tier alone", [](List& l) { l[10]->Tier = 4; }},
      {"enchantment level alone", [](List& l) { l[7]->EnchantmentLevel = 5; }},
      {"enchantment", [](List& l) { l[7]->EnchantmentType = EnchantmentType::Fire; l[7]->EnchantmentLevel = 2; }},
      {"stats text of the same length", [](List& l) {
         std::string& data = *l[4]->Data;
         auto digit = std::find_if(data.begin(), data.end(), [](char c) { return c >= '1' && c <= '8'; });
         ASSERT_NE(digit, data.end());
         ++*digit;
       }},
      {"stats text gone", [](List& l) { l[6]->Data.reset(); }},
      {"stats text that is no writer's object", [](List& l) { l[8]->Data = R"({ "Damage" : "3" })"; }},
      {"record replaced by a new one", [](List& l) { l[1] = Testing::InventoryRecord(EnumClass::Mage, EnumItemType::Armor, EnumItemRarity::Rare, 9, 4, 1, 1); }},
      {"two records swapped", [](List& l) { std::swap(l[0], l[9]); }},
      {"a record removed", [](List& l) { l.erase(l.begin() + 4); }},
      {"a record added at the front", [](List& l) { l.insert(l.begin(), Testing::InventoryRecord(EnumClass::Reaper, EnumItemType::Weapon, EnumItemRarity::Legendary, 2, 1, 1, 1)); }},
      {"an empty slot", [](List& l) { l.insert(l.begin() + 2, nullptr); }},
      {"the same record twice", [](List& l) { l.push_back(l[0]); }},
      {"emptied", [](List& l) { l.clear(); }},
      {"filled again", [](List& l) { l = Inventory(); }},
  };
  InventoryTextCache cache;
  List list = Inventory();
  ASSERT_EQ(cache.Text(list), Fresh(list));
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    change.apply(list);
    EXPECT_EQ(cache.Text(list), Fresh(list));
    // Asked again with nothing changed, the text holds.
    EXPECT_EQ(cache.Text(list), Fresh(list));
  }
}

TEST(InventoryTextCache, ARecordChangedAndChangedBackBetweenSavesIsWrittenAsItNowStands) {
  InventoryTextCache cache;
  List list = Inventory();
  const std::string before = cache.Text(list);
  list[2]->ItemQuantity = 99;
  ASSERT_NE(cache.Text(list), before);
  list[2]->ItemQuantity = 0;
  EXPECT_EQ(cache.Text(list), before);
}

// Saves after runs of grants: a few records at a time gain parts (some a
// digit more), a flag or new stats, so that in-place rewrites, rewrites of
// the part before the stats and whole rebuilds follow one another.
TEST(InventoryTextCache, ManySavesOfMixedSmallChangesEachGiveTheFreshText) {
  InventoryTextCache cache;
  List list = Inventory();
  ASSERT_EQ(cache.Text(list), Fresh(list));
  uint32_t seed = 7;
  auto next = [&seed](uint32_t below) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % below;
  };
  for (int save = 0; save < 300; ++save) {
    const uint32_t changes = 1 + next(4);
    for (uint32_t c = 0; c < changes; ++c) {
      JsonEntity_Item& record = *list[next(static_cast<uint32_t>(list.size()))];
      switch (next(4)) {
        case 0: record.ItemQuantity += 1; break;
        case 1: record.ItemQuantity += next(2000); break;
        case 2: record.IsNew = !record.IsNew; break;
        default: record.Data = Testing::InventoryRecord(record.ItemClass, record.Type, record.Rarity, 1, 0,
                                                        static_cast<float>(next(900)), 1.5f)->Data;
      }
    }
    ASSERT_EQ(cache.Text(list), Fresh(list)) << "after save " << save;
  }
}

}  // namespace

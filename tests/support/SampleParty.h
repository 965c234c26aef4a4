#pragma once
// A three-hero party as the roster save holds it, shared by the codec's tests
// and its benchmark so both pin the same text: four items each with the
// statistics the item writer gives them, a name with an accent and spaces,
// and a skill of no points.

#include <string>

#include "combat/records/ItemStats.h"
#include "combat/records/JsonEntity_Item.h"
#include "engine/json/JsonValue.h"

namespace Quenthal::Testing {

inline std::string SampleParty() {
  Engine::JsonValue party = Engine::JsonValue::MakeArray();
  for (int hero = 0; hero < 3; ++hero) {
    Engine::JsonValue record = Engine::JsonValue::MakeObject();
    record.Set("Class", std::to_string(hero));
    record.Set("Level", "42");
    record.Set("Skeleton", std::to_string(hero * 3));
    record.Set("Name", "Sir R\xC3\xA9n\xC3\xA9 the Bold");
    record.Set("Outfit", "1");
    record.Set("ID", std::to_string(hero));
    Engine::JsonValue skills = Engine::JsonValue::MakeObject();
    for (const char* skill : {"Charge", "PowerField", "DamageBonus", "HealthBonus", "Bleeding", "Nova"})
      skills.Set(skill, skill[0] == 'N' ? 0 : 7);
    record.Set("Skills", std::move(skills));
    Engine::JsonValue items = Engine::JsonValue::MakeArray();
    for (int slot = 0; slot < 4; ++slot) {
      ItemStats stats;
      stats.TYPE = static_cast<EnumItemType>(slot);
      stats.RARITY = EnumItemRarity::Epic;
      stats.LEVEL = 42;
      stats.CLASS = hero;
      stats.SetHP(slot == 2 ? 0 : 1234.5f);
      stats.SetDamage(slot == 2 ? 321 : 0);
      stats.CriticalHitChance = 0.05f;
      stats.StunChance = 0.02f;
      stats.LifeSteal = 0.03f;
      stats.POWER = 456;
      JsonEntity_Item item;
      item.Type = static_cast<EnumItemType>(slot);
      item.ItemClass = static_cast<EnumClass>(hero);
      item.Rarity = EnumItemRarity::Epic;
      item.Index = 100 + hero * 4 + slot;
      item.ItemLevel = 42;
      item.IsEquiped = true;
      item.Data = stats.ToJSON();
      items.Append(JsonEntity_Item::CreateJSON(item));
    }
    record.Set("Items", std::move(items));
    party.Append(std::move(record));
  }
  return party.ToJson();
}

}  // namespace Quenthal::Testing

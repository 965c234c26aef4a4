// The heroic challenge's data side: the shared currency, the settings, the
// relief of the map's fights and the event hero's records.

#include "state/events/Event_Manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/Chests.h"
#include "balance/constants/VARNConstants.h"
#include "balance/skills/SkillsManager.h"
#include "balance/types/EnumSkills.h"
#include "balance/types/ItemEnums.h"
#include "balance/utils/GameUtils.h"
#include "combat/records/JsonEntity_Item.h"
#include "config/EnumNames.h"
#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/resources/Resources.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::JsonValue;

// Multiplies the saved level by the growth from the current settings: 2.5 per level at level 4
// gives 10. Loading other settings therefore changes what levels already saved are worth.
float PerkValue(EnumPerkType type) {
  const EventPerk* perk = Event_Manager::settings.upgrades.Get(type);
  const auto level = Event_Manager::eventData.characterSettings.perkLevels[static_cast<size_t>(type)];
  return perk ? perk->valuePerLevel * static_cast<float>(level) : 0.0f;
}

float SkillBonus(EnumSkills skill) {
  const SkillsManager* skills = SkillsManager::Instance();
  // Without a skills manager the hero simply gets no bonus.
  return skills ? skills->GetSkillBonus(skill) : 0.0f;
}

// The event hero's items in the order its record lists them.
struct Slot {
  EnumItemType type;
  // A pointer to member, so GeneratePlayerJSON can write and GetPlayerJSON can read the same
  // rarity field through one table.
  int32_t CharacterSettings::*rarity;
};
// The order here is the order of the "Items" list that GetPlayerJSON builds. An item type without
// a row is ignored when the hero is generated.
constexpr Slot kSlots[] = {{EnumItemType::Weapon, &CharacterSettings::weapon},
                           {EnumItemType::Armor, &CharacterSettings::armor},
                           {EnumItemType::Helmet, &CharacterSettings::helmet},
                           {EnumItemType::AdditionalGear, &CharacterSettings::additionalGear}};

}  // namespace

Event_Manager::Event_Manager() = default;

int64_t Event_Manager::sharedCurrency() {
  // Gives 0 while the save has no such key.
  return VARNSaveLoadManager::Instance().GetLongFromCore(SharedCurrencyKey, 0);
}

// Sets the value without calling Save; AddSharedCurrency does both.
void Event_Manager::SetsharedCurrency(int64_t value) {
  VARNSaveLoadManager::Instance().SetLongFromCore(SharedCurrencyKey, value);
}

void Event_Manager::AddSharedCurrency(int64_t amount) {
  constexpr int64_t most = std::numeric_limits<int64_t>::max();
  constexpr int64_t least = std::numeric_limits<int64_t>::min();
  const int64_t held = sharedCurrency();
  int64_t next = held;
  // The limit is moved to the other side so that the test itself can't overflow. Holding the
  // maximum less 5 and adding 10, held is above most - 10, so the result stops at the maximum. The
  // negative branch mirrors this at the minimum.
  if (amount > 0 && held > most - amount)
    next = most;
  else if (amount < 0 && held < least - amount)
    next = least;
  else
    next = held + amount;
  SetsharedCurrency(next);
  VARNSaveLoadManager::Instance().Save();
}

std::string Event_Manager::RetrieveResourcesData() {
  // A resource that can't be loaded becomes an empty text, which LoadSettings answers with the
  // defaults.
  return ::Engine::Resources::LoadText(SettingsResource).value_or("");
}

void Event_Manager::LoadSettings(const std::string& remoteText) {
  const std::string text = remoteText.empty() ? RetrieveResourcesData() : remoteText;
  // The settings are replaced as a whole, so no key from an earlier load lingers. Remote text that
  // isn't empty but fails to parse leads to the struct defaults, not to the built-in document.
  settings = text.empty() ? Settings{} : Settings::Parse(text);
}

// Pads to two digits and never cuts: 3 gives "03" and 120 gives "120".
std::string Event_Manager::EventAssetSuffix(int32_t id) { return fmt::format("{:02}", id); }
std::string Event_Manager::EventBundleName(int32_t id) { return "event" + EventAssetSuffix(id); }

// With the default step of 0.01, three fights started in a row without a pass bring the relief to
// 0.03.
void Event_Manager::RaiseDifficultyRelief() {
  float& relief = eventData.characterSettings.reducingDifficultyOfLevels;
  relief = std::clamp(relief + settings.reducingDifficultyOfLevels, 0.0f, 1.0f);
  // Saved before the fight loads: a game killed meanwhile gets no free retry.
  eventData.SaveData(true);
}

void Event_Manager::LowerDifficultyRelief() {
  float& relief = eventData.characterSettings.reducingDifficultyOfLevels;
  // Takes off the same step that RaiseDifficultyRelief adds. Where the raise was cut off at 1 the
  // two don't cancel: 0.995 rises to 1 and comes back as 0.99.
  relief = std::clamp(relief - settings.reducingDifficultyOfLevels, 0.0f, 1.0f);
  // The event scene reads its state from the save as it opens.
  eventData.SaveData(true);
}

// Changes only the state in memory; the zero outlasts the run once eventData is saved.
void Event_Manager::ResetDifficultyRelief() { eventData.characterSettings.reducingDifficultyOfLevels = 0; }

float Event_Manager::DragonDamage(int32_t step) {
  const EventMode& dragon = settings.modes.dragonFight;
  const float relief = eventData.characterSettings.reducingDifficultyOfLevels;
  // A victoryCondition of 1000 with an increase of 0.5 on step 2 and a relief of 0.25 gives 1000 *
  // 2 * 0.75 = 1500.
  return static_cast<float>(dragon.victoryCondition) *
         (1 + dragon.victoryConditionIncrease * static_cast<float>(step)) * (1 - relief);
}

// Base damage and health come from the event settings, while looks and item rarities come from the
// player's own record. Only the rarity of each item is kept; GetPlayerJSON makes new items from
// it.
CharacterSettings Event_Manager::GeneratePlayerJSON(EnumClass heroClass) {
  CharacterSettings hero;
  hero.heroClass = static_cast<int32_t>(heroClass);
  hero.DMG = settings.GetBaseDMG(heroClass);
  hero.HP = settings.GetBaseHP(heroClass);
  const JsonValue record = SharedManager::GetCharacterJson(heroClass);
  // Without a record the hero still has its class and base values, and the other fields keep their
  // defaults.
  if (!record.IsObject()) return hero;
  hero.skeleton = record["Skeleton"].AsInt(0);
  hero.outfit = record["Outfit"].AsInt(0);
  for (const JsonValue& entry : record["Items"].Items()) {
    // An entry may be an item object or a string holding one, and each form has its own overload.
    const auto item = entry.IsString() ? JsonEntity_Item::CreateFromJSON(*entry.GetString(), heroClass)
                                       : JsonEntity_Item::CreateFromJSON(entry, heroClass, false);
    if (!item) continue;
    // The event's items go up to legendary; a mythic piece counts as one.
    const EnumItemRarity rarity =
        item->Rarity == EnumItemRarity::Mythic ? EnumItemRarity::Legendary : item->Rarity;
    // If two entries share a type, the later one decides the rarity.
    for (const Slot& slot : kSlots)
      if (slot.type == item->Type) hero.*slot.rarity = static_cast<int32_t>(rarity);
  }
  return hero;
}

// Builds the record from the saved hero, adding perk and skill bonuses at the time of the call, so
// perks raised since the last call count.
JsonValue Event_Manager::GetPlayerJSON() {
  const CharacterSettings& c = eventData.characterSettings;
  const auto heroClass = static_cast<EnumClass>(c.heroClass);
  JsonValue record = JsonValue::MakeObject();
  record.Set("Level", 1);
  record.Set("Name", "");
  record.Set("Class", c.heroClass);
  record.Set("Skeleton", c.skeleton);
  record.Set("Outfit", c.outfit);
  JsonValue skills = JsonValue::MakeObject();
  // The class's default skills are all listed at 0; a class without a set gets an empty object.
  if (const auto set = VARNConstants::DefaultSkillsSet(heroClass))
    for (EnumSkillType skill : *set) skills.Set(EnumName(skill), 0);
  record.Set("Skills", std::move(skills));
  JsonValue items = JsonValue::MakeArray();
  if (GMCalculator::Chests* chests = GMCalculator::Chests::Instance()) {
    for (const Slot& slot : kSlots) {
      const auto rarity = static_cast<EnumItemRarity>(c.*slot.rarity);
      // The saved rarity and slot type pick the stats for the hero's class, with 1 as the last
      // argument for every slot.
      const ItemStats stats = chests->GetItemStats(rarity, slot.type, c.heroClass, 1);
      JsonEntity_Item item = GameUtils::CreateRandomItem(stats.LEVEL, stats.QUANTITY, stats.TIER, 0,
                                                         EnchantmentType::None, heroClass, stats.RARITY, stats.TYPE,
                                                         std::nullopt, false, -1, false, true);
      // Cleared again on the finished item, so the written JSON carries no enchantment whatever
      // the creation set.
      item.EnchantmentType = EnchantmentType::None;
      items.Append(JsonEntity_Item::CreateJSON(item));
    }
  } else {
    ::Engine::Debug::LogError("Event: no chests table; the event hero fights without items.");
  }
  // Set in both branches, so the record has an "Items" array even when it is empty.
  record.Set("Items", std::move(items));
  record.Set("Power", 0);
  record.Set("IsArch", 0);
  record.Set("Tier", 0);
  // Only the skill bonus is cut to a whole number: a perk value of 20.5, a base of 1000 and a
  // bonus of 12.7 make 1032.5.
  const float hp = PerkValue(EnumPerkType::HP) + static_cast<float>(c.HP) +
                   static_cast<float>(::Engine::Mathf::ToInt(SkillBonus(EnumSkills::EventHP)));
  const float dmg = PerkValue(EnumPerkType::Damage) + static_cast<float>(c.DMG) +
                    static_cast<float>(::Engine::Mathf::ToInt(SkillBonus(EnumSkills::EventDMG)));
  record.Set("HP", hp);
  record.Set("DMG", dmg);
  // The same number as "HP", so the hero starts at full health.
  record.Set("MAX_HP", hp);
  return record;
}

}  // namespace Quenthal

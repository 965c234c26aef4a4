// The factories of GameUtils: random opponents, story, raid and world
// bosses from the built-in records under "JSONs/", and random items. Every
// draw goes through the central state's random source.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "balance/calculator/Items.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/BalanceMath.h"
#include "balance/utils/GameUtils.h"
#include "combat/records/Enemies.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/BossesTunables.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonReader.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"

namespace Quenthal {
namespace {

using PMBindings::PM_RemoteParameters;
using PMBindings::Tuning::Read;
namespace Bosses = PMBindings::Tuning::Bosses;

// Chooses only whether content that is no JSON object gets logged; a resource with no text at all
// is logged in both modes.
enum class Missing { IsError, IsQuiet };

// The record of a built-in resource; none (logged) when the resource is
// missing or holds no object.
std::optional<Engine::JsonValue> LoadRecord(const std::string& path, Missing notObject = Missing::IsError) {
  const auto text = Engine::Resources::LoadText(path);
  if (!text) {
    Engine::Debug::LogError(fmt::format("GameUtils: the resource \"{}\" is missing.", path));
    return std::nullopt;
  }
  auto parsed = Engine::JsonReader::Parse(*text);
  // A parse failure and valid JSON of another kind, such as an array, are refused alike, so
  // callers can use Find and Set on the result without testing its type.
  if (!parsed || !parsed.value.IsObject()) {
    if (notObject == Missing::IsError)
      Engine::Debug::LogError(fmt::format("GameUtils: the resource \"{}\" holds no character record.", path));
    return std::nullopt;
  }
  return std::move(parsed.value);
}

std::string DrawColorHex() {
  std::string hex;
  // The zero padding keeps the text at six digits: draws of 200, 7 and 16 give "C80710", with no
  // leading "#".
  for (int i = 0; i < 3; ++i) hex += fmt::format("{:02X}", ::Engine::Random::Range(0, 255));
  return hex;
}

JsonEntity_Item RandomOpponentItem(int32_t level, EnumClass classType, int32_t rarity, EnumItemType type,
                                   bool additionalChanceOnBleeding) {
  // The tier is drawn before CreateRandomItem makes its own rarity draw. Swapping the two would
  // give different opponents from the same random stream.
  const int32_t tier = ::Engine::Random::Range(0, 5);
  return GameUtils::CreateRandomItem(level, 0, tier, 0, EnchantmentType::None, classType,
                                     static_cast<EnumItemRarity>(rarity), type, std::nullopt, false, 0,
                                     additionalChanceOnBleeding, false);
}

}  // namespace

// Fills a copy of the template in a fixed order of draws: body, colours, class, rarities, items,
// then skills. The result is empty only when the template can't be loaded, and that happens before
// the first draw.
std::optional<Engine::JsonValue> GameUtils::CreateRandomCharacterJSON(int32_t level, bool allowNoItems,
                                                                      bool maxUnique, bool maxLegendary,
                                                                      bool additionalChanceOnBleeding) {
  auto record = LoadRecord("JSONs/json_character_to_randomize");
  if (!record) return std::nullopt;
  record->Set("Level", std::to_string(level));

  const int32_t body = ::Engine::Random::Range(0, 4);
  record->Set("Skeleton", std::to_string(body));
  std::string hair = DrawColorHex();
  std::string skin = DrawColorHex();
  // Both colours are already drawn here, so falling back to the body's default, about three times
  // in four, doesn't change how many draws are taken. Hair and skin are decided separately.
  if (::Engine::Random::Range(0.0f, 1.0f) <= 0.75f)
    hair = std::string(VARNConstants::DefaultColorHairHex(static_cast<EnumSkeleton>(body)));
  if (::Engine::Random::Range(0.0f, 1.0f) <= 0.75f)
    skin = std::string(VARNConstants::DefaultColorBodyHex(static_cast<EnumSkeleton>(body)));
  record->Set("Color_Hair", hair);
  record->Set("Color_Skin", skin);

  const auto classType = static_cast<EnumClass>(::Engine::Random::Range(0, 4));
  record->Set("Class", std::to_string(static_cast<int32_t>(classType)));

  // The template's helmet and armour stay; weapon and gear are drawn anew.
  Engine::JsonValue* items = record->Find("Items");
  // A missing or malformed list becomes an empty array, so the appends below have a target. The
  // pointer leads into the record, and no key is set on the record itself until the last item is
  // appended.
  if (!items || !items->IsArray()) items = record->Set("Items", Engine::JsonValue::MakeArray());
  Engine::JsonArray& list = *items->MutableItems();
  // Entries that can't be read as an item are kept, since only a successfully read weapon or gear
  // is erased.
  std::erase_if(list, [classType](const Engine::JsonValue& item) {
    const auto entity = JsonEntity_Item::CreateFromJSON(item, classType, false);
    return entity && (entity->Type == EnumItemType::Weapon || entity->Type == EnumItemType::AdditionalGear);
  });

  // The upper limit handed to each rarity draw. maxUnique wins when both flags are set.
  const int32_t bound = maxUnique ? 4 : (maxLegendary ? 5 : 6);
  const int32_t weaponRarity = ::Engine::Random::Range(1, bound);
  const int32_t gearRarity = ::Engine::Random::Range(1, bound);
  items->Append(JsonEntity_Item::CreateJSON(
      RandomOpponentItem(level, classType, weaponRarity, EnumItemType::Weapon, additionalChanceOnBleeding)));
  items->Append(JsonEntity_Item::CreateJSON(
      RandomOpponentItem(level, classType, gearRarity, EnumItemType::AdditionalGear, false)));
  // A rarity of 0 stands for an empty slot and can come up only with allowNoItems. Such a slot
  // also skips the item's own draws, which shifts what the next slot gets from the stream.
  const int32_t lowest = allowNoItems ? 0 : 1;
  for (EnumItemType type : {EnumItemType::Helmet, EnumItemType::Armor}) {
    const int32_t rarity = ::Engine::Random::Range(lowest, bound);
    if (rarity != 0)
      items->Append(JsonEntity_Item::CreateJSON(RandomOpponentItem(level, classType, rarity, type, false)));
  }

  Engine::JsonValue* skills = record->Find("Skills");
  if (!skills || !skills->IsObject()) skills = record->Set("Skills", Engine::JsonValue::MakeObject());
  // Resets only the skills the template already names. This has to run before the class defaults
  // are written, or it would wipe the values drawn for them.
  for (const auto& entry : EnumNames<EnumSkillType>::entries)
    if (skills->Has(entry.name)) skills->Set(entry.name, 0);
  // A class without a default set keeps its named skills at 0. Default skills are written even
  // when the template doesn't name them.
  if (const auto defaults = VARNConstants::DefaultSkillsSet(classType)) {
    for (EnumSkillType skill : *defaults) skills->Set(EnumName(skill), ::Engine::Random::Range(10, 15));
  }
  return record;
}

std::optional<Engine::JsonValue> GameUtils::CreateBossJSON(int32_t tiers) {
  using GMCalculator::EnumEnemyModificators;
  // Six records serve all higher tiers in rotation: tiers 8 loads the record of tier 2, but with
  // the strength computed for 8.
  auto record = LoadRecord(fmt::format("JSONs/Bosses/json_boss_tier{}", tiers < 6 ? tiers : tiers % 6));
  if (!record) return std::nullopt;

  float health = 0;
  float damage = 0;
  if (tiers < 6) {
    // Tiers 0 to 5 map to levels 10, 20 and so on up to 60, and each needs its own row in the
    // table.
    const int32_t level = tiers * 10 + 10;
    const auto& table = GMCalculator::Enemies::Instance()->difficultyDistributionPerLevel;
    const auto row = table.find(level);
    if (row == table.end()) {
      Engine::Debug::LogError(fmt::format("GameUtils: no enemy difficulty row for the boss level {}.", level));
      return std::nullopt;
    }
    const auto& modificators = row->second.enemyModificators;
    // A row lacking one of the two modificators yields 0 for that value and isn't treated as a
    // failure, unlike a missing row.
    const auto hp = modificators.find(EnumEnemyModificators::HP);
    const auto dmg = modificators.find(EnumEnemyModificators::DMG);
    health = hp == modificators.end() ? 0.0f : hp->second;
    damage = dmg == modificators.end() ? 0.0f : dmg->second;
  } else {
    // From tier 6 on, strength comes from the item formulas at levels 69, 79 and so on, so no
    // table row is needed.
    const int32_t level = tiers * 10 + 9;
    const auto* items = GMCalculator::Items::Instance();
    health = 3 * items->GetItemArmorHealth(EnumItemRarity::Common, level, true);
    const float multiplier = Read(Bosses::BOSS_HP_MULTIPLIER_LATE_GAME);
    constexpr float kLargest = std::numeric_limits<float>::max();
    // Compares before multiplying, so the product can't overflow to infinity. With a multiplier of
    // 2, health of 2e38 exceeds half the float maximum and is held at that maximum.
    health = health < kLargest / multiplier ? health * multiplier : kLargest;
    damage = items->GetItemDmg(EnumItemRarity::Common, level, true) *
             Read(Bosses::BOSS_DMG_MULTIPLIER_LATE_GAME);
  }
  record->Set("HP", health);
  record->Set("DMG", damage);
  return record;
}

std::optional<Engine::JsonValue> GameUtils::CreateRideBossJSON(int32_t bossID, int32_t level, float procentageHP) {
  auto record = LoadRecord(fmt::format("JSONs/RaidBosses/json_raidBoss_{}", bossID));
  if (!record) return std::nullopt;

  const auto& table = GMCalculator::Enemies::Instance()->raidDataPerLevel;
  // The row count doubles as the highest level, so the keys must run from 1 without gaps. A gap
  // shows up as a logged error and an empty result.
  const auto rows = static_cast<int32_t>(table.size());
  auto row = [&table](int32_t at) -> const GMCalculator::Enemies::RaidData* {
    const auto found = table.find(at);
    if (found == table.end()) {
      Engine::Debug::LogError(fmt::format("GameUtils: no raid boss row for level {}.", at));
      return nullptr;
    }
    return &found->second;
  };
  // Levels below the table use its first row; past a table too short to
  // extrapolate from, the last row holds.
  level = std::max(level, 1);
  // Extrapolation needs two rows to take a slope from. This must be settled before the next line
  // lowers the level to the table's end. With an empty table the level becomes 0, and the lookup
  // then fails.
  const bool extrapolate = level > rows && rows >= 2;
  if (!extrapolate) level = std::min(level, rows);

  int32_t damage = 0;
  float health = 0;
  if (!extrapolate) {
    const auto* at = row(level);
    if (!at) return std::nullopt;
    damage = at->bossDmg;
    health = static_cast<float>(at->bossHp);
  } else {
    const auto* last = row(rows);
    const auto* before = row(rows - 1);
    if (!last || !before) return std::nullopt;
    // Wide enough for any level the raid data may name; held at the int range.
    const int64_t beyond = static_cast<int64_t>(level) - rows;
    // Continues the step between the last two rows. With 10 rows ending in damage 90 and 100,
    // level 13 gives 100 + 3 * 10 = 130.
    damage = BalanceMath::SaturatingToInt(
        static_cast<double>(last->bossDmg + beyond * (last->bossDmg - before->bossDmg)));
    // The surcharge grows with each level past 10 and applies to extrapolated levels only, never
    // to table rows. Continuing with 130 at level 13, a factor of 0.5 gives 130 + 3 * 130 * 0.5 =
    // 325.
    if (level >= 11) {
      const float factor = Read(Bosses::BOSS_RAID_DMG_MULTIPLIER_LATE_GAME);
      damage = BalanceMath::Trunc(static_cast<float>(damage) +
                                  static_cast<float>(level - 10) * static_cast<float>(damage) * factor);
    }
    health = static_cast<float>(beyond) * static_cast<float>(last->bossHp - before->bossHp) +
             static_cast<float>(last->bossHp);
    // Health is scaled the same way but stays a float: at level 13 a factor of 0.5 multiplies it
    // by 2.5.
    if (level >= 11) {
      const float factor = Read(Bosses::BOSS_RAID_HP_MULTIPLIER_LATE_GAME);
      health = health + health * (factor * static_cast<float>(level - 10));
    }
  }
  record->Set("MAX_HP", health);
  // procentageHP is a fraction, so 0.5 of 1000 leaves 500. The floor of 1 keeps a boss from
  // starting with no health, while MAX_HP keeps the full value.
  record->Set("HP", std::max(health * procentageHP, 1.0f));
  if (bossID == 4) {
    // The tuned value is the share of damage kept, not the share removed: 325 at 0.5 becomes 162
    // after rounding down.
    const float reduction = Read(Bosses::BOSS_RAID_SPIDER_QUEEN_DAMAGE_REDUCTION);
    damage = BalanceMath::SaturatingToInt(std::floor(static_cast<float>(damage) * reduction));
  }
  record->Set("DMG", damage);
  return record;
}

std::optional<Engine::JsonValue> GameUtils::LoadCharacterRecord(const std::string& path) { return LoadRecord(path); }

std::optional<Engine::JsonValue> GameUtils::CreateWorldBossJSON(int32_t bossId) {
  // The id is kept before loading, so it is recorded even when the record turns out to be
  // unusable.
  KeepCurrentWorldBossId(bossId);
  return LoadRecord(fmt::format("JSONs/WorldBosses/json_worldBoss_{}", bossId), Missing::IsQuiet);
}

JsonEntity_Item GameUtils::CreateRandomItem(int32_t level, int64_t quantity, int32_t tier, int32_t enchantmentLevel,
                                            EnchantmentType enchantmentType, EnumClass classType,
                                            EnumItemRarity forcedItemRarity, EnumItemType forcedItemType,
                                            const std::optional<std::map<EnumItemStat, float>>& itemStatsDictionary,
                                            bool, int32_t, bool, bool isEnemy) {
  // Drawn whether or not it is used, so a forced rarity takes the same
  // number of draws from the stream.
  const auto drawn = static_cast<EnumItemRarity>(::Engine::Random::Range(1, 5));
  // Count serves as "not forced" for both rarity and type. An unforced rarity uses the draw, but
  // an unforced type becomes a weapon without drawing.
  const EnumItemRarity rarity = forcedItemRarity == EnumItemRarity::Count ? drawn : forcedItemRarity;
  const EnumItemType type = forcedItemType == EnumItemType::Count ? EnumItemType::Weapon : forcedItemType;
  JsonEntity_Item item;
  // Uses the resolved rarity and type, not the forced arguments, so the stats text agrees with the
  // fields set below.
  item.Data = ItemStats::CreateRandomStatsText(level, quantity, rarity, type, tier, enchantmentType, enchantmentLevel,
                                               classType, itemStatsDictionary, isEnemy);
  // Each call uses up an index, including those made for opponents' items.
  item.Index = TakeNextItemIndex();
  item.ItemClass = classType;
  item.Rarity = rarity;
  item.Type = type;
  item.ItemLevel = level;
  item.ItemQuantity = quantity;
  item.EnchantmentType = enchantmentType;
  item.EnchantmentLevel = enchantmentLevel;
  item.Tier = tier;
  item.IsEquiped = false;
  item.IsNew = true;
  return item;
}

}  // namespace Quenthal

// Enemies: the story's generated opponents. A list is built in one call
// from the current arena level's row; every roll comes from the gameplay
// stream in a fixed order (class and its stand-in roll, rerolls, tier,
// skills with each granted skill's level, mythic, enchantment, then per
// item its rarity and the item's own rolls, and last the look-alike draws),
// so a scripted stream pins a whole list.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "balance/calculator/Chests.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/Converters.h"
#include "balance/utils/GameUtils.h"
#include "combat/fight/NamesGenerator.h"
#include "combat/records/Enemies.h"
#include "combat/records/EnumSkillType.h"
#include "combat/records/ItemStats.h"
#include "combat/records/JsonEntity_Item.h"
#include "config/EnumNames.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/FightsTunables.h"
#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "state/SharedManager.h"

namespace Quenthal::GMCalculator {
namespace {

namespace Tuning = PMBindings::Tuning;

constexpr std::array<EnumItemType, 4> kItemSlots = {EnumItemType::Weapon, EnumItemType::Armor, EnumItemType::Helmet,
                                                    EnumItemType::AdditionalGear};
constexpr size_t kArmorItem = 1;
constexpr size_t kHelmetItem = 2;
// A class changes only when it repeats one of the last two, and gives up
// after this many rerolls.
constexpr int32_t kClassRerolls = 7;

int32_t CurrentLevel() {
  const SharedManager* state = SharedManager::Instance();
  return state ? state->CurrentArenaLevel() : 0;
}

int32_t SkeletonOf(EnumClass enemyClass) {
  const int32_t classValue = static_cast<int32_t>(enemyClass);
  const SharedManager* state = SharedManager::Instance();
  return state ? state->GetSkeletonId(classValue) : Converters::SkeletonIDByTierAndClass(0, classValue);
}

// The story's opponents have skill rows for the six classes the class roll
// yields; a Paladin or a Shinobi would fight without skills.
std::optional<std::array<EnumSkillType, 2>> StorySkills(EnumClass enemyClass) {
  if (enemyClass == EnumClass::Paladin || enemyClass == EnumClass::Shinobi) return std::nullopt;
  return VARNConstants::DefaultSkillsSet(enemyClass);
}

// The enchantment all four items of an opponent share.
struct Enchantment {
  int32_t level = 0;
  EnchantmentType type = EnchantmentType::None;
};

EnchantmentType RollEnchantmentType() {
  switch (SharedManager::RandomInt(0, 4)) {
    case 0: return EnchantmentType::Ice;
    case 1: return EnchantmentType::Fire;
    case 2: return EnchantmentType::Lightning;
    default:
      if (Tuning::Read(Tuning::Fights::ENABLED_ENEMY_POISON_ENCHANT) &&
          SharedManager::RandomFloat(0, 1) <= Tuning::Read(Tuning::Fights::ENEMY_POISON_ENCHANT_CHANCE))
        return EnchantmentType::Poison;
      return SharedManager::RandomFloat(0, 1) <= 0.5f ? EnchantmentType::Ice : EnchantmentType::Lightning;
  }
}

// The enchantment level from a story level on, and the chance that an
// enchanted opponent's items carry an element; from 1301 the level is
// drawn from 5 to 9.
struct EnchantmentBand {
  int32_t fromLevel;
  int32_t enchantmentLevel;
  float typeChance;
};
constexpr EnchantmentBand kDrawnLevelBand = {1301, 0, 0.85f};
constexpr EnchantmentBand kEnchantmentBands[] = {
    {1021, 5, 0.75f}, {901, 4, 0.6f}, {541, 3, 0.5f}, {361, 2, 0.35f}, {181, 1, 0.25f}};

Enchantment RollEnchantment(int32_t level) {
  Enchantment enchantment;
  if (SharedManager::RandomFloat(0, 1) >= Tuning::Read(Tuning::Fights::ENEMIES_ENCHANT_CHANCE)) return enchantment;
  float typeChance = 0;
  if (level >= kDrawnLevelBand.fromLevel) {
    enchantment.level = SharedManager::RandomInt(5, 10);
    typeChance = kDrawnLevelBand.typeChance;
  } else {
    for (const EnchantmentBand& band : kEnchantmentBands)
      if (level >= band.fromLevel) {
        enchantment.level = band.enchantmentLevel;
        typeChance = band.typeChance;
        break;
      }
  }
  if (level >= 181 && SharedManager::RandomFloat(0, 1) <= typeChance) enchantment.type = RollEnchantmentType();
  return enchantment;
}

// An opponent's item made from its stats, with its record and power.
struct EnemyItem {
  Engine::JsonValue record;
  EnumItemRarity rarity = EnumItemRarity::Basic;
  float power = 0;
};

EnemyItem CreateEnemyItem(const ItemStats& stats, const Enchantment& enchantment, EnumClass enemyClass) {
  const JsonEntity_Item item =
      GameUtils::CreateRandomItem(stats.LEVEL, stats.QUANTITY, stats.TIER, enchantment.level, enchantment.type,
                                  enemyClass, stats.RARITY, stats.TYPE, std::nullopt, false, -1, false, true);
  std::optional<ItemStats> made = item.Data ? ItemStats::CreateFromJSON(*item.Data, false, false, -1) : std::nullopt;
  return {JsonEntity_Item::CreateJSON(item), item.Rarity, made ? made->POWER : 0};
}

int32_t CountOf(const std::vector<int32_t>& codes, int32_t code) {
  return static_cast<int32_t>(std::count(codes.begin(), codes.end(), code));
}

}  // namespace

Engine::JsonValue Enemies::GetEnemyList() {
  Engine::JsonValue list = Engine::JsonValue::MakeArray();
  // A small reset can leave the arena level at 0, which has no row: nothing
  // to fight there, and nothing is drawn.
  if (!GetDifficultyDistribution(CurrentLevel())) {
    Engine::Debug::LogError(
        fmt::format("Enemies.GetEnemyList: story level {} has no difficulty row; no opponents.", CurrentLevel()));
    return list;
  }
  randomEnemes.clear();
  archWasDrow = false;
  lastEnemyClass = EnumClass::Count;

  // Each opponent with its place in the code list, which follows the
  // generation order.
  std::vector<std::pair<Engine::JsonValue, size_t>> opponents;
  for (int32_t i = 0; GetDifficultyDistributionNumberOfEnemies(CurrentLevel()) > static_cast<float>(i); ++i)
    opponents.emplace_back(GetNextEnemy(i), opponents.size());
  if (opponents.size() >= 2)
    std::stable_sort(opponents.begin(), opponents.end(), [](const auto& a, const auto& b) {
      return a.first["Power"].AsFloat() < b.first["Power"].AsFloat();
    });

  for (auto& [opponent, code] : opponents) {
    if (code >= randomEnemes.size()) continue;
    const int32_t rarities = RemoveDuplicate(randomEnemes[code]);
    if (rarities == -1) continue;
    Engine::JsonValue* items = opponent.Find("Items");
    Engine::JsonValue* armor = items ? items->At(kArmorItem) : nullptr;
    Engine::JsonValue* helmet = items ? items->At(kHelmetItem) : nullptr;
    if (armor) armor->Set("Rarity", std::to_string(rarities / 10));
    if (helmet) helmet->Set("Rarity", std::to_string(rarities % 10));
    randomEnemes[code] = opponent["Class"].AsInt() * 100 + rarities;
  }

  if (SharedManager* state = SharedManager::Instance()) {
    const ValuesDifficultyDistribution* row = GetDifficultyDistribution(CurrentLevel());
    const int32_t gameType = row ? Engine::Mathf::ToInt(row->gameType) : 0;
    if (!archWasDrow && gameType <= 0)
      state->SetchanceToDrowArchEnemy(Engine::Mathf::SaturateToInt(
          int64_t{state->chanceToDrowArchEnemy()} + GetValueForArchEnemyState(EnumArchEnemyState::ChanceToGrowth)));
    else
      state->SetchanceToDrowArchEnemy(GetValueForArchEnemyState(EnumArchEnemyState::ResetValue));
  }

  for (auto& opponent : opponents) list.Append(std::move(opponent.first));
  return list;
}

Engine::JsonValue Enemies::GetNextEnemy(int32_t id) {
  const int32_t level = CurrentLevel();
  EnumClass enemyClass = GetEnemyClass(level);
  // The first level introduces the three basic classes in turn.
  constexpr std::array<EnumClass, 3> kFirstLevelClasses = {EnumClass::WeaponShield, EnumClass::Archer,
                                                           EnumClass::Mage};
  if (level == 1 && id >= 0 && id < static_cast<int32_t>(kFirstLevelClasses.size())) {
    enemyClass = kFirstLevelClasses[static_cast<size_t>(id)];
  } else {
    for (int32_t reroll = 0;
         reroll < kClassRerolls && (enemyClass == lastEnemyClass || enemyClass == lastEnemyClass2); ++reroll)
      enemyClass = GetEnemyClass(level);
  }
  lastEnemyClass2 = lastEnemyClass;
  lastEnemyClass = enemyClass;

  const int32_t classValue = static_cast<int32_t>(enemyClass);
  const int32_t skeleton = SkeletonOf(enemyClass);
  Engine::JsonValue record = Engine::JsonValue::MakeObject();
  record.Set("Level", 1);
  record.Set("Name", NamesGenerator::Instance()->GetRandomName(skeleton));
  record.Set("Class", classValue);
  record.Set("Skeleton", skeleton);

  const EnumEnemyTier tier = GetEnemyTier(level);
  const std::optional<std::array<EnumSkillType, 2>> skillSet = StorySkills(enemyClass);
  Engine::JsonValue skills = Engine::JsonValue::MakeObject();
  if (SharedManager::RandomInt(0, 100) < GetSkillChanceAtack1(tier) && skillSet)
    skills.Set(EnumName((*skillSet)[0]), GetSkillValue(tier));
  if (SharedManager::RandomInt(0, 100) < GetSkillChanceAtack2(tier) && skillSet)
    skills.Set(EnumName((*skillSet)[1]), GetSkillValue(tier));
  record.Set("Skills", std::move(skills));

  if (level > PMBindings::PM_RemoteParameters::HARDCORE_MODE_FROM_LEVEL() &&
      SharedManager::RandomFloat(0, 1) < Tuning::Read(Tuning::Fights::ENEMIES_MYTHIC_CHANCE))
    record.Set("IsMythic", true);

  const Enchantment enchantment = RollEnchantment(level);

  randomEnemes.push_back(classValue * 100);
  // Called out of order, the opponent's code is the entry just added.
  const size_t code =
      id >= 0 && static_cast<size_t>(id) < randomEnemes.size() ? static_cast<size_t>(id) : randomEnemes.size() - 1;
  randomEnemes[code] = classValue * 100;

  Engine::JsonValue items = Engine::JsonValue::MakeArray();
  float power = 0;
  for (EnumItemType slot : kItemSlots) {
    EnemyItem item = CreateEnemyItem(GetItemStats(tier, slot, classValue), enchantment, enemyClass);
    if (slot == EnumItemType::Armor) randomEnemes[code] += static_cast<int32_t>(item.rarity) * 10;
    if (slot == EnumItemType::Helmet) randomEnemes[code] += static_cast<int32_t>(item.rarity);
    power += item.power;
    items.Append(std::move(item.record));
  }
  // The index keeps two opponents of equal items apart in the sort.
  record.Set("Power", power + static_cast<float>(id));
  record.Set("Items", std::move(items));
  record.Set("IsArch", 0);
  record.Set("Tier", static_cast<int32_t>(tier));
  return record;
}

EnumClass Enemies::GetEnemyClass(int32_t level) {
  const int32_t roll = SharedManager::RandomInt(0, 100);
  // The stand-in is rolled for only where the level allows it.
  const auto standIn = [level](const Tuning::Tunable<int32_t>& fromLevel) {
    return level > Tuning::Read(fromLevel) && SharedManager::RandomInt(0, 100) > 50;
  };
  if (GetDifficultyDistributionEnemyClassProbability(level, EnumEnemyClass::Warrior) > static_cast<float>(roll))
    return standIn(Tuning::Fights::SPEARMAN_IN_STORY_MODE_FROM_LEVEL) ? EnumClass::Spearman : EnumClass::WeaponShield;
  if (GetDifficultyDistributionEnemyClassProbability(level, EnumEnemyClass::Archer) > static_cast<float>(roll))
    return standIn(Tuning::Fights::ASSASSIN_IN_STORY_MODE_FROM_LEVEL) ? EnumClass::Assassin : EnumClass::Archer;
  return standIn(Tuning::Fights::REAPER_IN_STORY_MODE_FROM_LEVEL) ? EnumClass::Reaper : EnumClass::Mage;
}

EnumEnemyTier Enemies::GetEnemyTier(int32_t level) {
  const auto roll = static_cast<float>(SharedManager::RandomInt(0, 100));
  for (EnumEnemyTier tier :
       {EnumEnemyTier::Champion, EnumEnemyTier::General, EnumEnemyTier::Soldier, EnumEnemyTier::Trooper})
    if (GetDifficultyDistributionEnemyPowerLevel(level, tier) > roll) return tier;
  return EnumEnemyTier::Fixed;
}

ItemStats Enemies::GetItemStats(EnumEnemyTier tier, EnumItemType type, int32_t itemClass) {
  const auto roll = static_cast<float>(SharedManager::RandomInt(0, 100));
  Chests* chests = Chests::Instance();
  if (tier == EnumEnemyTier::Fixed) {
    const float fixedLevel = GetDifficultyDistributionForcedEnemyItemsLevel(CurrentLevel());
    return chests->GetItemStats(EnumItemRarity::Common, type, itemClass, Engine::Mathf::ToInt(fixedLevel));
  }
  const ValuesItemDropRate rates = GetItemDropRateForEnemyTier(tier);
  EnumItemRarity rarity = EnumItemRarity::Common;
  if (rates.legendary > roll) rarity = EnumItemRarity::Legendary;
  else if (rates.epic > roll) rarity = EnumItemRarity::Epic;
  else if (rates.rare > roll) rarity = EnumItemRarity::Rare;
  return chests->GetItemStats(rarity, type, itemClass, 0);
}

namespace {

// The Fixed tier has no attribute row and fights with the Trooper's.
EnumEnemyTier AttributesTier(EnumEnemyTier tier) {
  return tier == EnumEnemyTier::Fixed ? EnumEnemyTier::Trooper : tier;
}

// The tier's chance of a special attack plus the level row's modifier of it.
int32_t SkillChance(const Enemies::ValuesEnemyAttributes& attributes, float Enemies::ValuesEnemyAttributes::*chance,
                    const Enemies::ValuesDifficultyDistribution* row,
                    float Enemies::ValuesDifficultyDistribution::*modifier) {
  const int32_t added = row ? Engine::Mathf::ToInt(row->*modifier) : 0;
  return std::clamp(Engine::Mathf::ToInt(attributes.*chance) + added, 0, 100);
}

}  // namespace

int32_t Enemies::GetSkillChanceAtack1(EnumEnemyTier tier) const {
  return SkillChance(GetEnemyAttributes(AttributesTier(tier)), &ValuesEnemyAttributes::attack1,
                     RowOrError(CurrentLevel(), "special attack 1"),
                     &ValuesDifficultyDistribution::modificatorSpecialAttack1);
}

int32_t Enemies::GetSkillChanceAtack2(EnumEnemyTier tier) const {
  return SkillChance(GetEnemyAttributes(AttributesTier(tier)), &ValuesEnemyAttributes::attack2,
                     RowOrError(CurrentLevel(), "special attack 2"),
                     &ValuesDifficultyDistribution::modificatorSpecialAttack2);
}

int32_t Enemies::GetSkillValue(EnumEnemyTier tier) {
  const ValuesEnemyAttributes attributes = GetEnemyAttributes(AttributesTier(tier));
  const int32_t roll = SharedManager::RandomInt(0, 100);
  if (roll < Engine::Mathf::ToInt(attributes.level3)) return 3;
  if (roll < Engine::Mathf::ToInt(attributes.level2)) return 2;
  if (roll < Engine::Mathf::ToInt(attributes.level1)) return 1;
  return 0;
}

int32_t Enemies::RemoveDuplicate(int32_t code) {
  int32_t result = -1;
  if (CountOf(randomEnemes, code) < 2) return result;
  // Drawing until a pair is taken fewer than twice never ends once all
  // sixteen armour and helmet pairs of the class are taken twice; then the
  // opponent keeps its look. The check draws nothing, so every list that has
  // a free pair draws exactly as before.
  const int32_t look = code / 100 * 100;
  bool anyFree = false;
  for (int32_t armor = 1; armor <= 4 && !anyFree; ++armor)
    for (int32_t helmet = 1; helmet <= 4 && !anyFree; ++helmet)
      anyFree = CountOf(randomEnemes, look + armor * 10 + helmet) < 2;
  if (!anyFree) return result;
  for (int32_t candidate = code; CountOf(randomEnemes, candidate) >= 2;) {
    const int32_t armor = SharedManager::RandomInt(1, 5);
    const int32_t helmet = SharedManager::RandomInt(1, 5);
    result = armor * 10 + helmet;
    candidate = look + result;
  }
  return result;
}

Engine::JsonValue Enemies::ChangeItemRarity(const Engine::JsonValue& item, EnumItemRarity rarity) {
  std::optional<JsonEntity_Item> entity = JsonEntity_Item::CreateFromJSON(item, EnumClass::Count, true);
  // An unreadable record (already logged) stays as it was.
  if (!entity) return item;
  if (rarity != EnumItemRarity::Basic) {
    entity->Rarity = rarity;
  } else {
    switch (entity->Rarity) {
      case EnumItemRarity::Common: entity->Rarity = EnumItemRarity::Rare; break;
      case EnumItemRarity::Rare: entity->Rarity = EnumItemRarity::Epic; break;
      case EnumItemRarity::Epic: entity->Rarity = EnumItemRarity::Legendary; break;
      default: break;
    }
  }
  return JsonEntity_Item::CreateJSON(*entity);
}

Engine::JsonValue Enemies::PrepareArchEnemy(Engine::JsonValue& enemy, bool changeItemLevel) {
  Engine::JsonValue record = Engine::JsonValue::MakeObject();
  record.Set("Level", 2);
  std::string name = enemy["Name"].AsString();
  if (!changeItemLevel) name += " " + NamesGenerator::Instance()->GetArchSuffix();
  record.Set("Name", std::move(name));
  for (const char* key : {"Class", "Skeleton", "Skills"}) record.Set(key, enemy[key]);

  Engine::JsonValue* items = enemy.Find("Items");
  if (!items || !items->IsArray()) items = enemy.Set("Items", Engine::JsonValue::MakeArray());
  float power = 0;
  for (Engine::JsonValue& item : *items->MutableItems()) {
    if (!changeItemLevel) {
      item = ChangeItemRarity(item, EnumItemRarity::Basic);
      continue;
    }
    const std::optional<JsonEntity_Item> old = JsonEntity_Item::CreateFromJSON(item, EnumClass::Count, true);
    if (!old) continue;
    const int32_t itemLevel = CurrentLevel() + Engine::Mathf::ToInt(GetArchLevelBonusInCurrentTier());
    const ItemStats stats =
        Chests::Instance()->GetItemStats(old->Rarity, old->Type, static_cast<int32_t>(old->ItemClass), itemLevel);
    EnemyItem made = CreateEnemyItem(stats, {}, old->ItemClass);
    power += made.power;
    item = std::move(made.record);
  }
  record.Set("Power", changeItemLevel ? Engine::JsonValue(power) : enemy["Power"]);
  record.Set("Items", *items);
  record.Set("IsArch", 1);
  record.Set("Tier", static_cast<int32_t>(GetEnemyTier(CurrentLevel())));
  return record;
}

}  // namespace Quenthal::GMCalculator

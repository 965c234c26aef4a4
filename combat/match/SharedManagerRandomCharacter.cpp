// Generated fighters: the quick-match bot, offline and trial fighters, the
// colosseum, the survival tower and some special events fight records that
// nobody saved. Every draw goes through the central state's random helpers,
// in a fixed order, so a scripted random source pins the whole record.

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "balance/calculator/Chests.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/Converters.h"
#include "balance/utils/GameUtils.h"
#include "combat/records/ItemStats.h"
#include "combat/records/JsonEntity_Item.h"
#include "combat/records/StoryManager.h"
#include "config/EnumNames.h"
#include "engine/core/Debug.h"
#include "engine/text/GeneralFormat.h"
#include "state/SharedManager.h"
#include "state/TalismansManager.h"

namespace Quenthal {

namespace {

// Serves as the exclusive upper bound of the class draw; the same Count value passed as
// forcedHeroType means that no class is forced.
constexpr int32_t kClassCount = static_cast<int32_t>(EnumClass::Count);
constexpr int32_t kTalismanCount = static_cast<int32_t>(TalismanType::Count);
// Looks of generated fighters go up to the sixth race for the classes that
// have bodies of every race.
constexpr int32_t kBetterLookTiers = 6;

std::string SkillName(EnumSkillType skill) { return std::string(EnumName(skill)); }

EnumSkillType RandomTalismanSkill() {
  return TalismansManager::GetTalismanSkill(static_cast<TalismanType>(SharedManager::RandomInt(0, kTalismanCount)));
}

}  // namespace

::Engine::JsonValue SharedManager::CreateRandomCharacterJson(
    float power, int32_t botLevel, int32_t thisClassTrophies, bool forceOffline, int32_t forcedOfflineLevel,
    float forceOfflineHp, float forceOfflineHits, bool forcedData, float forceHp, float forceDmg,
    EnumClass forcedHeroType, bool isTry, EnumItemRarity forcedRarityHelmet, EnumItemRarity forcedRarityArmor,
    EnumItemRarity forcedRarityWeapon, EnumItemRarity forcedRarityAdditionalGear, bool talisman) {
  // Steers the looks, skill points and talisman rules below; without a central state they fall
  // back to the offline branches, so a record can still be made.
  const bool withState = Instance() != nullptr;
  const bool fromServerData = withState && !forceOffline;

  // Reapers come up less often outside offline mode: a drawn Reaper is
  // drawn again on a coin toss.
  int32_t drawn = RandomInt(0, kClassCount);
  // The second draw may give a Reaper again. With 8 classes the chance would fall from 12.5% to
  // about 7%. This runs even when a class is forced, so forcing one does not shift the later
  // draws.
  if (drawn == static_cast<int32_t>(EnumClass::Reaper) && !forceOffline && RandomFloat(0, 1) <= 0.5f)
    drawn = RandomInt(0, kClassCount);
  const EnumClass heroClass = forcedHeroType == EnumClass::Count ? static_cast<EnumClass>(drawn) : forcedHeroType;
  const int32_t classValue = static_cast<int32_t>(heroClass);

  int32_t skeleton = Converters::SkeletonIDByTierAndClass(0, classValue);
  // Rolled before the other conditions are looked at, so it is used up even for fighters that keep
  // the tier 0 look.
  const float lookRoll = RandomFloat(0, 1);
  // A better look needs the upper half of the roll, a bot level, at least 50 trophies and no hero
  // trial. Without server data, classes after Mage still keep tier 0.
  if (lookRoll >= 0.5f && botLevel != 0 && thisClassTrophies >= 50 && !isTry) {
    if (fromServerData)
      skeleton = GetQuickMatchSkeletonID(classValue);
    else if (classValue <= static_cast<int32_t>(EnumClass::Mage))
      skeleton = Converters::SkeletonIDByTierAndClass(RandomInt(0, kBetterLookTiers), classValue);
  }

  ::Engine::JsonValue record = ::Engine::JsonValue::MakeObject();
  record.Set("Level", 1);
  record.Set("Name", "");
  record.Set("Class", classValue);
  record.Set("Skeleton", skeleton);

  int32_t firstPoints = 0;
  int32_t secondPoints = 0;
  if (!fromServerData) {
    // The upper bound is exclusive, so this gives 1 to 3 points.
    firstPoints = RandomInt(1, 4);
    secondPoints = RandomInt(1, 4);
  } else if (StoryManager::LastPassedLevelMain() > 9) {
    // No draw happens here, so the later draws move up by two compared with the other branches.
    firstPoints = secondPoints = 3;
  } else {
    firstPoints = RandomInt(1, 4);
    // Early in the story the second skill may get 0 points.
    secondPoints = RandomInt(0, 4);
  }
  // Without a bot level the class's strongest opener stays locked.
  if (botLevel == 0 && heroClass == EnumClass::Mage) firstPoints = 0;
  if (botLevel == 0 && heroClass == EnumClass::Reaper) secondPoints = 0;

  ::Engine::JsonValue skills = ::Engine::JsonValue::MakeObject();
  // A class without a default set gets neither skill, and the points drawn above go unused.
  if (const std::optional<std::array<EnumSkillType, 2>> defaults = VARNConstants::DefaultSkillsSet(heroClass)) {
    skills.Set(SkillName((*defaults)[0]), firstPoints);
    skills.Set(SkillName((*defaults)[1]), secondPoints);
  }
  if (talisman) {
    if (!fromServerData) {
      // Offline fighters get a talisman skill without any trophy or story condition, but trial
      // fighters get none.
      if (!isTry) skills.Set(SkillName(RandomTalismanSkill()), 1);
    } else if (thisClassTrophies != 0 && StoryManager::LastPassedLevelMain() >= 20) {
      EnumSkillType skill = RandomTalismanSkill();
      // Replaced rather than drawn again, so the number of draws stays the same. The offline
      // branch has no such exchange.
      if (skill == EnumSkillType::A_Heal) skill = EnumSkillType::A_Fury;
      skills.Set(SkillName(skill), 1);
    }
  }
  record.Set("Skills", std::move(skills));

  ::Engine::JsonValue items = ::Engine::JsonValue::MakeArray();
  // The order here is also the order of the item draws and of the record's items. A rarity of
  // Count leaves that slot's rarity to the roll.
  const std::array<std::pair<EnumItemType, EnumItemRarity>, 4> slots = {{
      {EnumItemType::Weapon, forcedRarityWeapon},
      {EnumItemType::Armor, forcedRarityArmor},
      {EnumItemType::Helmet, forcedRarityHelmet},
      {EnumItemType::AdditionalGear, forcedRarityAdditionalGear},
  }};
  for (const auto& [itemType, forcedRarity] : slots) {
    const ItemStats stats =
        GetItemStats(power, itemType, heroClass, thisClassTrophies, forcedOfflineLevel, forcedRarity);
    const JsonEntity_Item item =
        GameUtils::CreateRandomItem(stats.LEVEL, stats.QUANTITY, stats.TIER, 0, EnchantmentType::None, heroClass,
                                    stats.RARITY, stats.TYPE, std::nullopt, false, -1, false, true);
    items.Append(JsonEntity_Item::CreateJSON(item));
  }

  // The power argument goes only into the item rarity roll; the record itself carries 0.
  record.Set("Power", 0);
  record.Set("Items", std::move(items));
  record.Set("IsArch", 0);
  record.Set("Tier", 0);

  // Damage comes from the fighter's own HP: 1800 HP over 18 hits gives 100.
  if (forceOffline) {
    // A fighter with no hits to spread its HP over deals it all in one.
    const float damage = forceOfflineHits > 0 ? forceOfflineHp / forceOfflineHits : forceOfflineHp;
    ::Engine::Debug::LogError("hp = " + ::Engine::FloatToText(forceOfflineHp) +
                              " hits = " + ::Engine::FloatToText(forceOfflineHits) +
                              " dmg = " + ::Engine::FloatToText(damage));
    record.Set("HP", forceOfflineHp);
    record.Set("DMG", damage);
    record.Set("MAX_HP", forceOfflineHp);
  }
  // Comes after the offline values and so overrides them when both are asked for. With neither,
  // the record holds no HP, DMG or MAX_HP.
  if (forcedData) {
    record.Set("HP", forceHp);
    record.Set("DMG", forceDmg);
    record.Set("MAX_HP", forceHp);
  }
  return record;
}

// Rolls a rarity from trophies and power, lets a forced one replace it, then has the chest
// calculator turn rarity, type, class and level into stats.
ItemStats SharedManager::GetItemStats(float power, EnumItemType itemType, EnumClass itemClass,
                                      int32_t thisClassTrophies, int32_t forcedOfflineLevel,
                                      EnumItemRarity forcedItemRarity) {
  // The share grows with power but matters only above 50 trophies. The bounds are strict: a power
  // of exactly 1000 gets 90, not 100.
  int32_t legendaryShare = 20;
  if (power > 1000)
    legendaryShare = 100;
  else if (power > 500)
    legendaryShare = 90;
  else if (power > 200)
    legendaryShare = 75;
  else if (power > 100)
    legendaryShare = 50;

  const int32_t roll = RandomInt(0, 100);
  EnumItemRarity rarity = EnumItemRarity::Common;
  if (thisClassTrophies > 50) {
    // The bands follow one another on a roll of 0 to 99. With a share of 50: 0-49 legendary, 50-59
    // epic, 60-69 rare, the rest common. At 90 the epic band fills the remainder, and at 100
    // everything is legendary.
    if (roll < legendaryShare)
      rarity = EnumItemRarity::Legendary;
    else if (roll < legendaryShare + 10)
      rarity = EnumItemRarity::Epic;
    else if (roll < legendaryShare + 20)
      rarity = EnumItemRarity::Rare;
  } else if (roll < 5) {
    // With 50 trophies or fewer there is no legendary: 5% epic, 10% rare and 85% common.
    rarity = EnumItemRarity::Epic;
  } else if (roll < 15) {
    rarity = EnumItemRarity::Rare;
  }
  // The roll has already been made, so forcing a rarity does not shift later draws.
  if (forcedItemRarity != EnumItemRarity::Count) rarity = forcedItemRarity;

  // forcedOfflineLevel counts only while there is no central state; otherwise the player's story
  // progress decides, with level 1 as the least.
  const int32_t level =
      Instance() ? std::max(StoryManager::LastPassedLevelMain_ForRewards(), 1) : forcedOfflineLevel;
  return GMCalculator::Chests::Instance()->GetItemStats(rarity, itemType, static_cast<int>(itemClass), level);
}

}  // namespace Quenthal

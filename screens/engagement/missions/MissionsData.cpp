/*
 * Turns the missions document into records, running the same steps for the three sections: clear
 * the collection, copy the raw section, then read entries until one is unusable. Stopping there,
 * not skipping, keeps the keys an unbroken run from 0, so a key is both the entry's place and the
 * value of its kind. A document reaches SetData when the loader applies one or, if that came
 * earlier, from Awake. Ids the tables don't know fall back to a plain chest or rarity and are not
 * an error.
 */
#include "screens/engagement/missions/MissionsData.h"

#include <array>

#include "config/PM_RemoteParameters.h"

namespace Quenthal {
namespace {

// The diamonds of every daily quest come from one remote parameter.
constexpr const char* kDailyDiamondsKey = "_GAME_MISSIONS_DAILY_DIAMONDS_REWARD";
constexpr int32_t kDailyDiamondsDefault = 3;

// A member read as a whole number: missing, fractional or text gives 0.
int32_t IntOf(const ::Engine::JsonValue& object, const char* key) {
  // Find runs only on an object, so an entry of another kind reads as 0 in every member and is
  // then judged by the caller's own limits.
  const ::Engine::JsonValue* value = object.IsObject() ? object.Find(key) : nullptr;
  return value ? value->AsInt(0) : 0;
}

// The document's array member, or none.
const ::Engine::JsonValue* Section(const ::Engine::JsonValue& document, const char* key) {
  const ::Engine::JsonValue* section = document.IsObject() ? document.Find(key) : nullptr;
  return section && section->IsArray() ? section : nullptr;
}

// Data-set chest ids 1 to 17, in order.
constexpr std::array<EnumChestType, 17> kChestsById{
    EnumChestType::Big,           EnumChestType::Sponsor,        EnumChestType::SmallItems,
    EnumChestType::MediumItems,   EnumChestType::BigItems,       EnumChestType::ClassWarrior,
    EnumChestType::ClassArcher,   EnumChestType::ClassMage,      EnumChestType::ClassAssassin,
    EnumChestType::ClassSpearman, EnumChestType::ClassReaper,    EnumChestType::Grand,
    EnumChestType::Sparking,      EnumChestType::Boss,           EnumChestType::ChampionsChest,
    EnumChestType::ClassPaladin,  EnumChestType::ClassShinobi,
};

}  // namespace

// Ids count from 1 and the table from 0: id 1 gives Big at index 0, id 17 gives ClassShinobi at
// index 16, and 0 or 18 gives Regular.
EnumChestType MissionsData::ChestFromDataSetId(int32_t id) {
  if (id < 1 || id > static_cast<int32_t>(kChestsById.size())) return EnumChestType::Regular;
  return kChestsById[static_cast<size_t>(id - 1)];
}

// The ids don't follow the enum's values, so they are mapped one by one; 5 or -1, for example,
// gives Basic.
EnumItemRarity MissionsData::RarityFromDataSetId(int32_t id) {
  switch (id) {
    // Count is handed to the item picker as it is: any rarity.
    case 0: return EnumItemRarity::Count;
    case 1: return EnumItemRarity::Common;
    case 2: return EnumItemRarity::Rare;
    case 3: return EnumItemRarity::Epic;
    case 4: return EnumItemRarity::Legendary;
    default: return EnumItemRarity::Basic;
  }
}

void MissionsData::Awake() {
  MissionsDataHandler* loader = MissionsDataHandler::Current();
  // Both the status and the parsed data are needed; if either is missing, the collections stay
  // empty until the loader applies a document.
  if (loader && loader->currentDataStatus == DataStatus::Initialized && loader->jsonParsedData)
    SetData(*loader->jsonParsedData);
}

void MissionsData::SetData(const ::Engine::JsonValue& document) {
  SetDailyQuestRewardsData(document);
  SetAchievementsData(document);
  SetDailyQuestData(document);
}

void MissionsData::SetDailyQuestRewardsData(const ::Engine::JsonValue& document) {
  // Cleared before the section is looked up, so a document without it leaves no cycles from the
  // one before.
  dailyQuestsRewardCycles.clear();
  const ::Engine::JsonValue* cycles = Section(document, "dailyQuestsRewardsCycle");
  jsonDailyQuestsRewardsCycle = cycles ? *cycles : ::Engine::JsonValue();
  if (!cycles) return;
  for (const ::Engine::JsonValue& cycle : cycles->Items()) {
    std::map<int32_t, DailyQuestReward> rewards;
    const size_t entries = cycle.IsArray() ? cycle.Size() : 0;
    for (size_t k = 0; k < entries; ++k) {
      const ::Engine::JsonValue& entry = cycle[k];
      const int32_t typeId = IntOf(entry, "tId");
      // A negative type ends the cycle. A missing one reads as 0 and so counts as a currency
      // reward.
      if (typeId < 0) break;
      const int32_t subId = IntOf(entry, "stId");
      DailyQuestReward reward;
      reward.missionPointsToUnlock = IntOf(entry, "mp");
      reward.quantity = IntOf(entry, "qty");
      switch (typeId) {
        case 0:
          reward.rewardType = DailyQuestRewardType::Currency;
          // Sub-id 1 is diamonds; 0, a missing one or another number is gold.
          reward.currencyType = subId == 1 ? EnumCurrencyType::Diamonds : EnumCurrencyType::Gold;
          break;
        case 1: reward.rewardType = DailyQuestRewardType::SkillPoint; break;
        case 2:
          reward.rewardType = DailyQuestRewardType::Chest;
          reward.chestType = ChestFromDataSetId(subId);
          break;
        case 3:
          reward.rewardType = DailyQuestRewardType::Item;
          reward.itemRarity = RarityFromDataSetId(subId);
          break;
        default:
          reward.rewardType = DailyQuestRewardType::Currency;
          reward.currencyType = EnumCurrencyType::Gold;
          break;
      }
      // The key is the reward's place. As the loop breaks at a bad entry, places run from 0 to
      // size - 1, and the manager can use the size as its loop bound.
      rewards[static_cast<int32_t>(k)] = reward;
    }
    if (!rewards.empty()) dailyQuestsRewardCycles.push_back(std::move(rewards));
  }
}

void MissionsData::SetAchievementsData(const ::Engine::JsonValue& document) {
  achievements.clear();
  const ::Engine::JsonValue* list = Section(document, "achievements");
  jsonAchievements = list ? *list : ::Engine::JsonValue();
  if (!list) return;
  for (size_t i = 0; i < list->Size(); ++i) {
    const ::Engine::JsonValue& tiers = (*list)[i];
    MissionsAchievement achievement;
    const size_t count = tiers.IsArray() ? tiers.Size() : 0;
    for (size_t t = 0; t < count; ++t) {
      const int32_t points = IntOf(tiers[t], "pts");
      // Points of 20, 50, 0, 200 keep the tiers 20 and 50. Both vectors grow together below, so
      // one index serves a threshold and its diamonds.
      if (points < 1) break;
      achievement.pointsToUnlock.push_back(points);
      achievement.diamondsRewardQuantity.push_back(IntOf(tiers[t], "qty"));
    }
    // An achievement without tiers ends the list: it and the ones after it are left out.
    if (achievement.pointsToUnlock.empty()) return;
    achievements[static_cast<int32_t>(i)] = std::move(achievement);
  }
}

void MissionsData::SetDailyQuestData(const ::Engine::JsonValue& document) {
  dailyQuests.clear();
  const ::Engine::JsonValue* list = Section(document, "dailyQuests");
  jsonDailyQuests = list ? *list : ::Engine::JsonValue();
  if (!list) return;
  for (size_t i = 0; i < list->Size(); ++i) {
    const ::Engine::JsonValue& quest = (*list)[i];
    const int32_t target = IntOf(quest, "pts");
    // Ends the list: if the third quest has no target, only 0 and 1 are kept, and the manager uses
    // its built-in records for the others.
    if (target < 1) return;
    dailyQuests[static_cast<int32_t>(i)] = {
        target, IntOf(quest, "qty"),
        PMBindings::PM_RemoteParameters::GET_REMOTE_PARAMETER_INT(kDailyDiamondsKey, kDailyDiamondsDefault)};
  }
}

}  // namespace Quenthal

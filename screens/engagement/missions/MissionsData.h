#pragma once
// The missions data set read into records: the daily quests and the
// achievements by their kind's value, and the daily reward cycles in
// document order, each a map of its rewards by place. The collections are
// refilled (never replaced) each time the loader applies a document; the
// missions manager copies quests and tiers at its Init and reads the cycles
// directly. Members that are missing or not whole numbers read as 0.
// Instance is set when created and cleared when destroyed. Main thread.

#include <cstdint>
#include <map>
#include <vector>

#include "balance/loader/MissionsDataHandler.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "engine/json/JsonValue.h"
#include "screens/engagement/missions/MissionsRecords.h"

namespace Quenthal {

class MissionsData : public ::Engine::Behaviour, public ::Engine::SceneSingleton<MissionsData> {
 public:
  static MissionsData* instance() { return Instance(); }

  // The sections last read.
  ::Engine::JsonValue jsonAchievements;
  ::Engine::JsonValue jsonDailyQuests;
  ::Engine::JsonValue jsonDailyQuestsRewardsCycle;

  std::map<int32_t, MissionsAchievement> achievements;
  std::map<int32_t, MissionsDailyQuest> dailyQuests;
  // Empty cycles are left out, so the ones after them move up.
  std::vector<std::map<int32_t, DailyQuestReward>> dailyQuestsRewardCycles;

  // Rebuilds the three collections from the document: reward cycles, then
  // achievements, then daily quests.
  void SetData(const ::Engine::JsonValue& document);
  void SetDailyQuestRewardsData(const ::Engine::JsonValue& document);
  void SetAchievementsData(const ::Engine::JsonValue& document);
  void SetDailyQuestData(const ::Engine::JsonValue& document);

  // The data set's chest id ("stId" of a chest reward): Regular for an
  // unknown one. Its rarity id ("stId" of an item reward): Basic for one.
  static EnumChestType ChestFromDataSetId(int32_t id);
  static EnumItemRarity RarityFromDataSetId(int32_t id);

 protected:
  // Reads the document the loader already applied when this comes late.
  void Awake() override;

 private:
  NeighbourEntry<void(const ::Engine::JsonValue&)> applyEntry_{
      MissionsDataHandler::ApplyDocument, [this](const ::Engine::JsonValue& document) { SetData(document); }};
};

}  // namespace Quenthal

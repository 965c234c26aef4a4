#include "combat/records/StoryManager.h"

#include <algorithm>
#include <string>

#include "app/save/OfflineGameMode.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/VARNConstants.h"
#include "config/tuning/ProgressionTunables.h"
#include "engine/device/PlayerPrefs.h"

namespace Quenthal {

namespace Progression = PMBindings::Tuning::Progression;
using PMBindings::Tuning::Read;

namespace {

constexpr const char* OfflineSuffix = "_OFFLINE";
constexpr const char* StoryLevelKey = "story_level";
// Longer than a short string holds: made once, not on every read.
const std::string SmallStoryLevelKey = "small_story_level";
constexpr const char* MinRewardLevelKey = "minRewardLevel";
// After the fifteenth small reset the next opens at a level never reached.
constexpr int32_t LastSmallStoryLevelWithAReset = 14;
constexpr int32_t NeverReachedLevel = 715827882;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// Remote values are not clamped (saved counts are, on reading): the formulas
// wrap on 32 bits as the stored game's integers do, instead of overflowing.
int32_t Wrap(int64_t value) { return static_cast<int32_t>(value); }

// P's keys follow the current save id, so a profile switch reads the other
// slot. They are built again only when the id changes: the story map reads P
// many times on each set-up.
struct PassedLevelKeys {
  int32_t saveId = 0;
  bool built = false;
  std::string key;
  std::string offline;
};
const PassedLevelKeys& PassedLevelKeysNow() {
  static PassedLevelKeys keys;
  if (!keys.built || keys.saveId != VARNConstants::CurrentPlayerSaveID) {
    keys.saveId = VARNConstants::CurrentPlayerSaveID;
    keys.key = VARNConstants::Quenthal_Save_LastPassedLevel();
    keys.offline = keys.key + OfflineSuffix;
    keys.built = true;
  }
  return keys;
}

}  // namespace

// ---------------------------------------------------------------- the highest passed level

int32_t StoryManager::LastPassedLevelMain() {
  const PassedLevelKeys& keys = PassedLevelKeysNow();
  const std::string& key = keys.key;
  const std::string& offlineKey = keys.offline;
  if (OfflineGameMode::IsOfflineGameMode) return std::max(Save().GetInt(offlineKey, 1, PassedLevelRange), 1);
  lastPassedLevelMain = Save().GetIntFromCoreOP(key, 0, PassedLevelRange);
  if (lastPassedLevelMain > Save().GetInt(offlineKey, 1, PassedLevelRange)) {
    Save().SetInt(offlineKey, lastPassedLevelMain);
    ::Engine::PlayerPrefs::Save();
  }
  return lastPassedLevelMain;
}

void StoryManager::SetLastPassedLevelMain(int32_t value) {
  const PassedLevelKeys& keys = PassedLevelKeysNow();
  lastPassedLevelMain = value;
  Save().SetIntFromCoreOP(keys.key, value);
  Save().SetInt(keys.offline, value);
  lastPassedLevelMainAction.Raise();
}

void StoryManager::InitLastPassedLevelMain(int32_t value) { lastPassedLevelMain = value; }

int32_t StoryManager::LastPassedLevelMain_ForRewards() {
  return std::max({LastSmallResetValue(), LastResetValue(), LastPassedLevelMain(), MinRewardLevel()});
}

// ---------------------------------------------------------------- counts

int32_t StoryManager::StoryLevel() { return Save().GetIntFromCore(StoryLevelKey, 0, StoryResetsRange); }
void StoryManager::SetStoryLevel(int32_t level) { Save().SetIntFromCore(StoryLevelKey, level); }

int32_t StoryManager::SmallStoryLevel() {
  return Save().GetIntFromCore(SmallStoryLevelKey, 0, SmallStoryResetsRange);
}
void StoryManager::SetSmallStoryLevel(int32_t level) { Save().SetIntFromCore(SmallStoryLevelKey, level); }

int32_t StoryManager::MinRewardLevel() { return Save().GetIntFromCore(MinRewardLevelKey, 0, MinRewardLevelRange); }

// ---------------------------------------------------------------- resets

int32_t StoryManager::ResetValue() {
  return Wrap(int64_t{Read(Progression::STORY_RESET_POINT)} +
              int64_t{Read(Progression::STORY_RESET_VALUE_PER_LEVEL)} * (int64_t{StoryLevel()} + 1));
}

int32_t StoryManager::ResetPoint() {
  return std::max(Read(Progression::STORY_RESET_POINT),
                  Wrap(int64_t{ResetValue()} - Read(Progression::STORY_MAX_RESET_LEVEL)));
}

int32_t StoryManager::LastResetValue() {
  const int32_t resets = StoryLevel();
  if (resets == 0) return 0;
  // The fixed point, not the remote one: a changed remote point does not move past resets.
  return Wrap(int64_t{resets} * Read(Progression::STORY_RESET_VALUE_PER_LEVEL) + defaultResetPoint);
}

int32_t StoryManager::SmallResetValue() {
  const int32_t resets = SmallStoryLevel();
  if (resets > LastSmallStoryLevelWithAReset) return NeverReachedLevel;
  return Wrap(int64_t{Read(Progression::SMALL_STORY_RESET_VALUE_PER_LEVEL)} * (int64_t{resets} + 1));
}

int32_t StoryManager::SmallResetPoint() {
  return Wrap(int64_t{SmallStoryLevel()} * Read(Progression::SMALL_STORY_RESET_VALUE_PER_LEVEL));
}

int32_t StoryManager::LastSmallResetValue() { return SmallResetPoint(); }

// ---------------------------------------------------------------- what resets bring

float StoryManager::GetDamageBonus(int32_t lvl) {
  return Read(Progression::STORY_RESET_DAMAGE_BONUS) * static_cast<float>(lvl);
}

float StoryManager::GetHPBonus(int32_t lvl) {
  return Read(Progression::STORY_RESET_HP_BONUS) * static_cast<float>(lvl);
}

float StoryManager::GetGoldBonus(int32_t lvl) {
  return Read(Progression::STORY_RESET_GOLD_BONUS) * static_cast<float>(lvl);
}

float StoryManager::GetItemsBonus(int32_t lvl) {
  return Read(Progression::STORY_RESET_ITEMS_BONUS) * static_cast<float>(lvl);
}

int32_t StoryManager::GetGoldReward(int32_t lvl) {
  return Wrap(int64_t{Read(Progression::STORY_RESET_GOLD_REWARD)} +
              int64_t{Read(Progression::STORY_RESET_GOLD_REWARD2)} * (int64_t{lvl} - 1));
}

int32_t StoryManager::GetSkillsReward() { return Read(Progression::SMALL_STORY_RESET_SKILLS_REWARD); }

int32_t StoryManager::GetAdditionalSkillPoints() {
  return Wrap(int64_t{Read(Progression::SMALL_STORY_RESET_VALUE_PER_LEVEL)} +
              Read(Progression::SMALL_STORY_RESET_SKILLS_REWARD));
}

}  // namespace Quenthal

// Arena progress: stars, tier chests, arena counters, the special-offer chest
// queue, the party formation, the heroes chosen for PvP and the world boss,
// and the one-time translation of endgame players.
#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/VARNConstants.h"
#include "balance/skills/SkillsManager.h"
#include "balance/types/EnumChestType.h"
#include "balance/utils/VARNUtils.h"
#include "combat/records/Enemies.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "engine/core/Debug.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

namespace {

using N = SharedManagerNeighbours;
using GMCalculator::EnumArchEnemyState;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// The arch enemy's chances grow by a step a fight from their start values.
constexpr SavedRange<int32_t> kArchEnemyChanceRange = SavedCountRange;

// P, the last passed main level, and T, the first tier that is not old.
int32_t LastPassed() { return StoryManager::LastPassedLevelMain(); }
// With P = 123 and ten levels a tier this is 12 - 5 = 7, so tiers 0 to 6 are old. Below level 50
// it is negative, and the loops that fill up old tiers then add nothing.
int32_t FirstRecentTier(int32_t lastPassed) { return lastPassed / SharedManager::LevelsPerTier - 5; }
int32_t FirstRecentTier() { return FirstRecentTier(LastPassed()); }

// Each entry is one character of the saved text, so the position in the text is the index of the
// level or tier, and a value has to fit in one digit.
std::vector<int32_t> ReadDigits(const char* key) {
  return VARNUtils::OneDigitStringToIntList(Save().GetStringFromCore(key, ""));
}
void WriteDigits(const char* key, const std::vector<int32_t>& digits) {
  Save().SetStringFromCore(key, VARNUtils::OneDigitIntToString(digits));
}

int32_t Size(const std::vector<int32_t>& list) { return static_cast<int32_t>(list.size()); }

// A damaged entry is skipped rather than opening a chest of no kind.
std::vector<int32_t> ReadStoredChests() {
  std::vector<int32_t> chests;
  const std::string text = Save().GetString(SharedManager::SpecialOfferChestSaveKey, "");
  size_t begin = 0;
  while (begin < text.size()) {
    size_t end = text.find(',', begin);
    if (end == std::string::npos) end = text.size();
    int32_t chest = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    // The whole entry must be a number: "3,x,5" gives 3 and 5, and "4a" is dropped because parsing
    // stops before its end. An empty entry fails to parse and is dropped too.
    if (auto [ptr, ec] = std::from_chars(first, last, chest); ec == std::errc() && ptr == last)
      chests.push_back(chest);
    begin = end + 1;
  }
  return chests;
}
void WriteStoredChests(const std::vector<int32_t>& chests) {
  Save().SetString(SharedManager::SpecialOfferChestSaveKey, VARNUtils::ToCommaString(chests));
}

int32_t ArchEnemyStart(EnumArchEnemyState state) {
  const auto* enemies = GMCalculator::Enemies::Instance();
  return enemies ? enemies->GetValueForArchEnemyState(state) : 0;
}

}  // namespace

// ---- stars and tier chests ----------------------------------------------------

void SharedManager::SetStarOnLevel(int32_t level, int32_t stars) {
  // Levels count from 1 while the list counts from 0; a level below 1 would give a negative index
  // further down.
  if (level < 1) {
    ::Engine::Debug::LogError("SharedManager.SetStarOnLevel: level " + std::to_string(level) +
                              " is below 1; the stars are not recorded.");
    return;
  }
  std::vector<int32_t> list = ReadDigits(StarsOnLevelKey);
  const int32_t i = level - 1;
  // Gaps are filled before the new entry so that each digit stays at its level's index. With P =
  // 123, an empty list and level 124, the first loop adds 70 threes for tiers 0 to 6, the second
  // adds 53 ones, and the new stars land at index 123.
  const int32_t recent = FirstRecentTier();
  while (Size(list) / LevelsPerTier < recent) list.push_back(3);
  while (Size(list) < i) list.push_back(1);
  if (Size(list) == i) {
    list.push_back(stars);
  } else {
    // Only a better result replaces the stored one. An equal or worse one ends here, with neither
    // a save nor an achievement update.
    if (list[i] >= stars) return;
    list[i] = stars;
  }
  WriteDigits(StarsOnLevelKey, list);

  // Only the unbroken run of three-star levels from level 1 counts: a list starting 3, 3, 2, 3
  // reports 2.
  int32_t fullyStarred = 0;
  while (fullyStarred < Size(list) && list[fullyStarred] == 3) ++fullyStarred;
  N::SetAchievementProgress.IfPresent(N::GetStarsUpToLevelAchievement, fullyStarred);
}

namespace {

// The stars of level `index` in the stored list; levels past its end count
// as the old tiers' full stars or the passed levels' one star.
int32_t StarsIn(const std::vector<int32_t>& list, int32_t index, int32_t lastPassed) {
  if (index >= 0 && index < Size(list)) return list[index];
  if ((index - 1) / SharedManager::LevelsPerTier < FirstRecentTier(lastPassed)) return 3;
  // The index is zero-based, so the passed levels are 0 to P - 1: with P = 12, index 11 is level
  // 12 and gives one star, and index 12 gives none.
  return index < lastPassed ? 1 : 0;
}

}  // namespace

int32_t SharedManager::GetStarsOnLevel(int32_t index) {
  return StarsIn(ReadDigits(StarsOnLevelKey), index, LastPassed());
}

namespace {

// Tier 2 covers indexes 20 to 29. The sum reaches 3 * LevelsPerTier only when every level of the
// tier has three stars, which is what GetChestState tests.
int32_t StarsOnTier(int32_t tier, int32_t lastPassed) {
  const std::vector<int32_t> list = ReadDigits(SharedManager::StarsOnLevelKey);
  int32_t sum = 0;
  for (int32_t index = tier * SharedManager::LevelsPerTier; index < (tier + 1) * SharedManager::LevelsPerTier; ++index)
    sum += StarsIn(list, index, lastPassed);
  return sum;
}

}  // namespace

// The save and P are read once for all ten levels: the story map asks on
// every set-up, and reading P builds its save key.
int32_t SharedManager::GetStarsCountOnTier(int32_t tier) { return StarsOnTier(tier, LastPassed()); }

// Reading can also write: tiers missing from the list are added first, old ones as opened (1), the
// rest up to the player's current tier as not opened (0). With P = 123 an empty list grows to 13
// entries, seven ones and six zeros. Entries already stored are left as they are.
int32_t SharedManager::GetChestState(int32_t tier) {
  std::vector<int32_t> list = ReadDigits(ChestStatePerTierKey);
  const size_t stored = list.size();
  const int32_t lastPassed = LastPassed();
  const int32_t recent = FirstRecentTier(lastPassed);
  while (Size(list) < recent) list.push_back(1);
  while (Size(list) <= lastPassed / LevelsPerTier) list.push_back(0);
  // Only a grown list is stored: the story map reads every tier's state each time it shows.
  if (list.size() != stored) WriteDigits(ChestStatePerTierKey, list);
  if (tier < 0 || tier >= Size(list)) {
    ::Engine::Debug::LogError("SharedManager.GetChestState: tier " + std::to_string(tier) +
                              " is beyond the tiers reached; it reads locked.");
    return TierChestLocked;
  }
  // Only "opened" is stored. Ready and locked are worked out from the stars on each call, so a
  // newly earned star needs no update here.
  if (list[tier] == 1) return TierChestOpened;
  return StarsOnTier(tier, lastPassed) == 3 * LevelsPerTier ? TierChestReady : TierChestLocked;
}

// The list is read without filling it up, so GetChestState must have stored an entry for the tier
// beforehand. The callback is called at once when no chest can be shown; otherwise it is handed on
// to the chest view.
void SharedManager::OnTierChestOpen(int32_t tier, ::Engine::Delegate<void()> callback) {
  std::vector<int32_t> list = ReadDigits(ChestStatePerTierKey);
  if (tier < 0 || tier >= Size(list)) {
    ::Engine::Debug::LogError("SharedManager.OnTierChestOpen: tier " + std::to_string(tier) +
                              " has no chest state; ask GetChestState first. No chest is opened.");
    callback.InvokeIfSet();
    return;
  }
  // Marked and written before the chest is shown, so the tier already reads as opened while the
  // view is up.
  list[tier] = 1;
  WriteDigits(ChestStatePerTierKey, list);
  if (!N::ShowChestOpen) {
    callback.InvokeIfSet();
    return;
  }
  N::ShowChestOpen(static_cast<int32_t>(EnumChestType::Boss), [callback = std::move(callback)] {
    callback.InvokeIfSet();
  });
}

int32_t SharedManager::LastAvailableTier() {
  // After at least one arena reset the result is 7 whatever P is.
  return arenaResetCount() > 0 ? 7 : LastPassed() / LevelsPerTier;
}

void SharedManager::TranslateEndgamePlayers() {
  if (Save().GetIntFromCore(GameWasTranslatedKey, 0) == 1) return;
  // The mark is set before the level check, so a player below 900 is marked as well and is not
  // translated on reaching 900 later.
  Save().SetIntFromCore(GameWasTranslatedKey, 1);
  // Taken before the level is lowered below; the excess is worked out from this old value.
  const int32_t passed = LastPassed();
  if (passed < 900) return;

  const int32_t hardMode = PMBindings::PM_RemoteParameters::HARDCORE_MODE_FROM_LEVEL() + 1;
  std::vector<int32_t> stars = ReadDigits(StarsOnLevelKey);
  if (Size(stars) > hardMode) {
    // Index hardMode is level hardMode + 1, so levels 1 to hardMode keep their stars and the later
    // ones drop to zero.
    for (int32_t i = hardMode; i < Size(stars); ++i) stars[i] = 0;
    WriteDigits(StarsOnLevelKey, stars);
  }
  SkillsManager* skills = SkillsManager::Instance();
  // The levels lost, less the points already spent on active skills. With P = 1000, hardMode = 901
  // and 40 points spent, 59 points are taken back.
  const int32_t excess = passed - hardMode - (skills ? skills->GetSkillPointsSpentActive() : 0);
  // The stored level too: a reload must not bring the lost levels back.
  Save().SetIntFromCore(VARNConstants::Quenthal_Save_LastPassedLevel(), hardMode);
  StoryManager::SetLastPassedLevelMain(hardMode);
  if (excess >= 1) {
    // The passive reset comes before skillPoints() is read, so the excess is taken from the
    // balance that the reset leaves.
    if (skills) skills->ResetSkillPointsPassive();
    SetskillPoints(skillPoints() - excess);
  }
  Save().Save();
}

// ---- arena counters ---------------------------------------------------------------

namespace {
// A story level, as the passed one.
constexpr const char* kCurrentArenaLevelKey = "Quenthal_Save_CurrentArenaLevel";
constexpr SavedRange<int32_t> kCurrentArenaLevelRange = StoryManager::PassedLevelRange;
}  // namespace

int32_t SharedManager::CurrentArenaLevel() const {
  return Save().GetIntFromCore(kCurrentArenaLevelKey, 0, kCurrentArenaLevelRange);
}
void SharedManager::SetCurrentArenaLevel(int32_t level) { Save().SetIntFromCore(kCurrentArenaLevelKey, level); }
// Level 10 is still tier 0 and level 11 starts tier 1. Level 0, the default, also gives tier 0,
// because integer division rounds -1 / 10 towards zero.
int32_t SharedManager::GetCurrentTier() const { return (CurrentArenaLevel() - 1) / 10; }

int32_t SharedManager::arenaResetCount() { return Save().GetIntFromCore("ArenaResetCount", 0, SavedCountRange); }
void SharedManager::SetarenaResetCount(int32_t count) { Save().SetIntFromCore("ArenaResetCount", count); }

// The save is read on every call and the member is refreshed with the result.
bool SharedManager::arenaEntry() { return _arenaEntry = Save().GetBoolFromCore("ArenaEntry", false); }
void SharedManager::SetarenaEntry(bool entry) {
  _arenaEntry = entry;
  Save().SetBoolFromCore("ArenaEntry", entry);
}

// Unlike arenaEntry, this reads true until something has been saved.
bool SharedManager::justWinBestArena() { return _justWinBestArena = Save().GetBoolFromCore("JustWinBestArena", true); }
void SharedManager::SetjustWinBestArena(bool won) {
  _justWinBestArena = won;
  Save().SetBoolFromCore("JustWinBestArena", won);
}

int32_t SharedManager::arenaTries() {
  return Save().GetIntFromCore(VARNConstants::Quenthal_Save_ArenaTries, 0, SavedCountRange);
}
void SharedManager::SetarenaTries(int32_t tries) { Save().SetIntFromCore(VARNConstants::Quenthal_Save_ArenaTries, tries); }

void SharedManager::SetdifficultyModifier(int32_t modifier) {
  Save().SetIntFromCore(VARNConstants::Quenthal_Save_DifficultyModifier, modifier);
}

int32_t SharedManager::chanceToBecomeArchEnemy() {
  // A negative member means the chance has yet to be read. Once it is zero or more, the save is
  // not asked again.
  if (_chanceToBecomeArchEnemy < 0)
    _chanceToBecomeArchEnemy =
        Save().GetIntFromCore("chanceToBecomeArchEnemy", ArchEnemyStart(EnumArchEnemyState::StartChanceToBecome),
                              kArchEnemyChanceRange);
  return _chanceToBecomeArchEnemy;
}
void SharedManager::SetchanceToBecomeArchEnemy(int32_t chance) {
  // The member has to change along with the save, because the getter would otherwise go on
  // returning the old chance.
  _chanceToBecomeArchEnemy = chance;
  Save().SetIntFromCore("chanceToBecomeArchEnemy", chance);
}

int32_t SharedManager::chanceToDrowArchEnemy() {
  if (_chanceToDrowArchEnemy < 0)
    _chanceToDrowArchEnemy =
        Save().GetIntFromCore("chanceToDrowArchEnemy", ArchEnemyStart(EnumArchEnemyState::StartChanceDraw),
                              kArchEnemyChanceRange);
  return _chanceToDrowArchEnemy;
}
void SharedManager::SetchanceToDrowArchEnemy(int32_t chance) {
  _chanceToDrowArchEnemy = chance;
  Save().SetIntFromCore("chanceToDrowArchEnemy", chance);
}

// ---- the special-offer chest queue ---------------------------------------------

std::vector<int32_t> SharedManager::specialOffertChestSave() {
  // While the save is locked the queue lives in memory, and only that part is returned. The first
  // unlocked read appends it to the stored chests: stored 4,2 and waiting 7 become 4,2,7.
  if (Save().Save_Lock()) return tmpSpecialOffertChestSave;
  if (!tmpSpecialOffertChestSave.empty()) {
    std::vector<int32_t> stored = ReadStoredChests();
    stored.insert(stored.end(), tmpSpecialOffertChestSave.begin(), tmpSpecialOffertChestSave.end());
    WriteStoredChests(stored);
    // Cleared once written; otherwise the next read would append the same chests again.
    tmpSpecialOffertChestSave.clear();
  }
  return ReadStoredChests();
}

void SharedManager::SetspecialOffertChestSave(const std::vector<int32_t>& chests) {
  if (Save().Save_Lock())
    tmpSpecialOffertChestSave = chests;
  else
    WriteStoredChests(chests);
}

void SharedManager::AddSpecialOfferChest(const std::vector<int32_t>& chestTypes) {
  std::vector<int32_t> chests = chestTypes;
  // Besides fetching the queue, this read moves any waiting chests into the save when it is
  // unlocked, so the list written below includes them.
  const std::vector<int32_t> queued = specialOffertChestSave();
  // New chests go in front because RemoveLastSpecialOfferChest takes from the back: adding 3 to
  // 5,2 gives 3,5,2, and 2 is the next to go.
  chests.insert(chests.end(), queued.begin(), queued.end());
  SetspecialOffertChestSave(chests);
}

void SharedManager::AddSpecialOfferChest(int32_t chestType) { AddSpecialOfferChest(std::vector<int32_t>{chestType}); }

void SharedManager::RemoveLastSpecialOfferChest() {
  std::vector<int32_t> chests = specialOffertChestSave();
  if (chests.empty()) return;
  chests.pop_back();
  SetspecialOffertChestSave(chests);
}

// ---- party formation and chosen heroes ---------------------------------------------

std::vector<int32_t> SharedManager::partyFormation() {
  // The default text covers a save without a formation; the list returned at the end covers text
  // that does not parse.
  const std::string text = Save().GetString("partyFormation", "2,1,0");
  if (auto formation = VARNUtils::CommaStringToIntList(text)) return *formation;
  return {2, 1, 0};
}
void SharedManager::SetpartyFormation(const std::vector<int32_t>& formation) {
  Save().SetString("partyFormation", VARNUtils::ToCommaString(formation));
}

int32_t SharedManager::currentSelectedPlayerInFormation() { return Save().GetInt("currentSelectedPlayerInFormation", 0); }
void SharedManager::SetcurrentSelectedPlayerInFormation(int32_t slot) {
  Save().SetInt("currentSelectedPlayerInFormation", slot);
}

EnumClass SharedManager::ChosenCharacter(const char* key) const {
  // Offline, the saved choice is not looked at.
  if (IsOfflineGameMode) return EnumClass::WeaponShield;
  const int32_t id = Save().GetInt(key, -1);
  if (id != -1) return GetClassEnumFromClassId(id);
  // No choice is saved yet, so the hero in the first menu slot stands in. That hero is not stored,
  // so the answer follows the slot until a choice is set.
  const IMenuHero* first = PlayerUI[0].Get();
  return first ? first->HeroClass() : EnumClass::WeaponShield;
}

EnumClass SharedManager::currentPvpCharacter() const { return ChosenCharacter(PvpCharacterKey); }
void SharedManager::SetcurrentPvpCharacter(EnumClass characterClass) {
  // The class id is saved, not the enum's own value; ChosenCharacter turns it back with
  // GetClassEnumFromClassId.
  Save().SetInt(PvpCharacterKey, GetClassId(characterClass));
}

EnumClass SharedManager::currentWorldBossCharacter() const { return ChosenCharacter(WorldBossCharacterKey); }
void SharedManager::SetcurrentWorldBossCharacter(EnumClass characterClass) {
  Save().SetInt(WorldBossCharacterKey, GetClassId(characterClass));
}

}  // namespace Quenthal

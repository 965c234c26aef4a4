/*
 * Numbers the achievement kinds from 0 to 22 without gaps and pairs each with its name as text.
 * The enum, the count and the name table describe the same set, so a new kind has to be added to
 * all three.
 */
#pragma once
// The achievement kinds that features advance; the value is the
// achievement's index in the missions' data set and in the saved lists.

#include <cstdint>

#include "config/EnumNames.h"

namespace Quenthal {

// The values index saved lists, so renumbering or reusing one would attach a player's progress to
// another kind. A new kind goes at the end, next as 23.
enum class EnumAchievement : int32_t {
  PassLevelInStoryMode = 0,
  UpgradeLegendaryToLevel = 1,
  AddExpInClan = 2,
  PlaySpecialEventAchievement = 3,
  FightWithClanBossAchievement = 4,
  FinishDailyQuests = 5,
  UseSkill = 6,
  UpgradeTalismanTo = 7,
  OpenChestAcvievement = 8,
  WinInPvp = 9,
  ReachTotalTrophies = 10,
  ReachPowerOverall = 11,
  CollectGold = 12,
  UnlockCollectibleOutfits = 13,
  PlayWithWeaponShield = 14,
  PlayWithArcher = 15,
  PlayWithMage = 16,
  PlayWithSpearman = 17,
  PlayWithAssassin = 18,
  PlayWithReaper = 19,
  PlayWithPaladin = 20,
  PlayWithShinobi = 21,
  GetStarsUpToLevel = 22,
};
// One more than the last value: GetStarsUpToLevel is 22, so the count is 23.
inline constexpr int32_t kAchievementCount = 23;

template <>
struct EnumNames<EnumAchievement> {
  // The template argument names the last kind and must move on when a kind is added after it.
  static constexpr auto entries = EnumTable<EnumAchievement::GetStarsUpToLevel>({
      {EnumAchievement::PassLevelInStoryMode, "PassLevelInStoryMode"},
      {EnumAchievement::UpgradeLegendaryToLevel, "UpgradeLegendaryToLevel"},
      {EnumAchievement::AddExpInClan, "AddExpInClan"},
      {EnumAchievement::PlaySpecialEventAchievement, "PlaySpecialEventAchievement"},
      {EnumAchievement::FightWithClanBossAchievement, "FightWithClanBossAchievement"},
      {EnumAchievement::FinishDailyQuests, "FinishDailyQuests"},
      {EnumAchievement::UseSkill, "UseSkill"},
      {EnumAchievement::UpgradeTalismanTo, "UpgradeTalismanTo"},
      {EnumAchievement::OpenChestAcvievement, "OpenChestAcvievement"},
      {EnumAchievement::WinInPvp, "WinInPvp"},
      {EnumAchievement::ReachTotalTrophies, "ReachTotalTrophies"},
      {EnumAchievement::ReachPowerOverall, "ReachPowerOverall"},
      {EnumAchievement::CollectGold, "CollectGold"},
      {EnumAchievement::UnlockCollectibleOutfits, "UnlockCollectibleOutfits"},
      {EnumAchievement::PlayWithWeaponShield, "PlayWithWeaponShield"},
      {EnumAchievement::PlayWithArcher, "PlayWithArcher"},
      {EnumAchievement::PlayWithMage, "PlayWithMage"},
      {EnumAchievement::PlayWithSpearman, "PlayWithSpearman"},
      {EnumAchievement::PlayWithAssassin, "PlayWithAssassin"},
      {EnumAchievement::PlayWithReaper, "PlayWithReaper"},
      {EnumAchievement::PlayWithPaladin, "PlayWithPaladin"},
      {EnumAchievement::PlayWithShinobi, "PlayWithShinobi"},
      {EnumAchievement::GetStarsUpToLevel, "GetStarsUpToLevel"},
  });
  // Stops the build when the table's size and the count differ, such as a count of 24 beside 23
  // entries. It compares sizes only; a wrong text beside a kind would still compile.
  static_assert(entries.size() == kAchievementCount);
};

}  // namespace Quenthal

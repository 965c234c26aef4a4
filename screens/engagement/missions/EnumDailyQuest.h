#pragma once
// The kinds of daily quest, and the states of a quest and of a reward of the
// day's cycle. A quest's value is its index in the missions' data set and
// in the saved daily lists.

#include <cstdint>

#include "config/EnumNames.h"

namespace Quenthal {

enum class EnumDailyQuest : int32_t {
  WinInStoryMode = 0,
  OpenChest = 1,
  BuyGoldPack = 2,
  UpgradeItem = 3,
  UpgradeClan = 4,
  PlaySpecialEvent = 5,
  FightWithClanBoss = 6,
  FightFirstCharacterInPvp = 7,
  FightSecondCharacterInPvp = 8,
  FightThirdCharacterInPvp = 9,
};
inline constexpr int32_t kDailyQuestCount = 10;

template <>
struct EnumNames<EnumDailyQuest> {
  static constexpr auto entries = EnumTable<EnumDailyQuest::FightThirdCharacterInPvp>({
      {EnumDailyQuest::WinInStoryMode, "WinInStoryMode"},
      {EnumDailyQuest::OpenChest, "OpenChest"},
      {EnumDailyQuest::BuyGoldPack, "BuyGoldPack"},
      {EnumDailyQuest::UpgradeItem, "UpgradeItem"},
      {EnumDailyQuest::UpgradeClan, "UpgradeClan"},
      {EnumDailyQuest::PlaySpecialEvent, "PlaySpecialEvent"},
      {EnumDailyQuest::FightWithClanBoss, "FightWithClanBoss"},
      {EnumDailyQuest::FightFirstCharacterInPvp, "FightFirstCharacterInPvp"},
      {EnumDailyQuest::FightSecondCharacterInPvp, "FightSecondCharacterInPvp"},
      {EnumDailyQuest::FightThirdCharacterInPvp, "FightThirdCharacterInPvp"},
  });
  static_assert(entries.size() == kDailyQuestCount);
};

enum class EnumDailyQuestState : int32_t { NotReached = 0, ReadyToClaim = 1, Claimed = 2 };

// A reward of the day's cycle.
enum class EnumDailyRewardState : int32_t { Closed = 0, ReadyToOpen = 1, Opened = 2 };

}  // namespace Quenthal

#pragma once
// The kinds of daily quest.

#include <cstdint>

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

}  // namespace Quenthal

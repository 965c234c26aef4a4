/*
 * Pairs each reward source with its own spelling in a table built at compile time. EnumName and
 * EnumByName scan that table to turn a value into text and back. A skipped, repeated or
 * out-of-order entry stops the build.
 */
#pragma once
// Where a reward came from. Callers pass the member's name as the "source" of
// a reward and of the wallet setters, and analytics send it as it stands, so
// names (the lone "_" included) and values never change.

#include <array>
#include <cstdint>

#include "config/EnumNames.h"

namespace Quenthal {

enum class EnumRewardSource : int32_t {
  Match_Win = 0,
  Chest = 1,
  Redeem = 2,
  RaidBoss = 3,
  Video = 4,
  INAPP = 5,
  VideoAdDiamondPack = 6,
  Bribe = 7,
  DailyDeal = 8,
  LeagueReward = 9,
  GoldPack = 10,
  _ = 11,
  SkillsReset = 12,
  ConvertToIngot = 13,
  Upgrade = 14,
  TrophyRoadReward = 15,
  ResetTrophy = 16,
  FreeReward = 17,
  SpecialOffer = 18,
  OfflineTraining = 19,
  WorldBoss_Leaderboards = 20,
  WorldBoss_Dmg = 21,
  WorldBoss = 22,
  SurvivalTowerDaily = 23,
  SurvivalTower = 24,
  FriendShop = 25,
  WheelOfFortune = 26,
  StoryReset = 27,
  SkipTokensShop = 28,
};

// Takes value and text from one token, so the two cannot drift apart: QUENTHAL_SOURCE(Chest) gives
// the value 1 with the name "Chest".
#define QUENTHAL_SOURCE(name) EnumEntry<EnumRewardSource>{EnumRewardSource::name, #name}
template <>
struct EnumNames<EnumRewardSource> {
  // The argument is the last member, so the table must hold 28 - 0 + 1 = 29 entries. A member
  // appended to the enumeration needs an entry here and this argument moved to it; with neither
  // done the build still passes, and EnumName answers empty text for the new value.
  static constexpr auto entries = EnumTable<EnumRewardSource::SkipTokensShop>({
      QUENTHAL_SOURCE(Match_Win),          QUENTHAL_SOURCE(Chest),
      QUENTHAL_SOURCE(Redeem),             QUENTHAL_SOURCE(RaidBoss),
      QUENTHAL_SOURCE(Video),              QUENTHAL_SOURCE(INAPP),
      QUENTHAL_SOURCE(VideoAdDiamondPack), QUENTHAL_SOURCE(Bribe),
      QUENTHAL_SOURCE(DailyDeal),          QUENTHAL_SOURCE(LeagueReward),
      QUENTHAL_SOURCE(GoldPack),           QUENTHAL_SOURCE(_),
      QUENTHAL_SOURCE(SkillsReset),        QUENTHAL_SOURCE(ConvertToIngot),
      QUENTHAL_SOURCE(Upgrade),            QUENTHAL_SOURCE(TrophyRoadReward),
      QUENTHAL_SOURCE(ResetTrophy),        QUENTHAL_SOURCE(FreeReward),
      QUENTHAL_SOURCE(SpecialOffer),       QUENTHAL_SOURCE(OfflineTraining),
      QUENTHAL_SOURCE(WorldBoss_Leaderboards), QUENTHAL_SOURCE(WorldBoss_Dmg),
      QUENTHAL_SOURCE(WorldBoss),          QUENTHAL_SOURCE(SurvivalTowerDaily),
      QUENTHAL_SOURCE(SurvivalTower),      QUENTHAL_SOURCE(FriendShop),
      QUENTHAL_SOURCE(WheelOfFortune),     QUENTHAL_SOURCE(StoryReset),
      QUENTHAL_SOURCE(SkipTokensShop),
  });
};
#undef QUENTHAL_SOURCE

}  // namespace Quenthal

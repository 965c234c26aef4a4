/*
 * Records for card-game JSON that further reply types build on, each with a DescribeJson overload
 * for its model. CreateNewCardArgs is the common base: AcquireAchievementArgs and
 * GetCurrenciesArgs extend it directly, and CompleteTutorialArgs does so through
 * AcquireAchievementArgs. Single nested records sit in std::optional, so their absence can be
 * seen. Plain numbers start at 0, so a number that was never set looks the same as a 0 that was.
 */
#pragma once
// The card-game replies the account builders read: the player's cards,
// arena and card-game statistics, as the framework's card games send them.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "net/server/json/JsonModel.h"
#include "net/server/models/ProfileArgs.h"

namespace OPLUX {

struct Arena {
  int32_t status = 0;
  int32_t level = 0;
  int32_t wins = 0;
  int32_t loss = 0;
  int32_t winSteak = 0;
  int32_t overallWins = 0;
  int32_t overallLoss = 0;
  int32_t bestWinStreak = 0;
};

struct SimpleCard {
  int32_t id = 0;
  std::string type;
};

struct CardGameUserStatistics {
  struct SubReward {
    struct Reward {
      int32_t gems = 0;
      int32_t dust = 0;
      int32_t packs = 0;
    };
    int32_t rewardPeriod = 0;
    // Absent and all-zero are different states, so test it before reading gems, dust or packs.
    std::optional<Reward> rewards;
  };
  int32_t overallWins = 0;
  int32_t highestTrophies = 0;
  int32_t bestWinStreak = 0;
  int32_t overallLoss = 0;
  int32_t normalCards = 0;
  int32_t goldCards = 0;
  int32_t winStreak = 0;
  std::optional<SeasonScore> score;
  int32_t subStatus = 0;
  int32_t subExpire = 0;
  std::optional<SubReward> subReward;
  int32_t seasonReward = 0;
  int32_t playerPacks = 0;
  int32_t playerBonusPacks = 0;
};

// A member added here appears in each derived reply. Its Field entry belongs in this record's own
// model, from which Inherit passes it on.
struct CreateNewCardArgs {
  int32_t dustLeft = 0;
  std::optional<Arena> arena;
  std::optional<CardGameUserStatistics> userStatistics;
};

struct AcquireAchievementArgs : CreateNewCardArgs {
  struct Reward {
    int32_t type = 0;
    int32_t amount = 0;
  };
  std::vector<Reward> rewards;
  int32_t gems = 0;
  int32_t packsCount = 0;
};

struct CompleteTutorialArgs : AcquireAchievementArgs {
  bool tutorialCompleted = false;
};

struct GetCurrenciesArgs : CreateNewCardArgs {
  int32_t gems = 0;
  int32_t packs = 0;
  int32_t bonusPacks = 0;
  std::vector<SimpleCard> playerCards;
  std::vector<SimpleCard> burnedCards;
  int32_t resetMission = 0;
  int32_t connectedToFacebook = 0;
  int32_t cycleResetTime = 0;
  int32_t victoryDoubleReward = 0;
};

// Another player's short profile.
struct GetBasicUserProfileArgs {
  std::string playerName;
  int32_t avatarId = 0;
  int32_t trophies = 0;
  std::optional<Arena> arena;
  std::optional<CardGameUserStatistics> userStatistics;
  // Sorted by key, not kept in JSON order. Look entries up with find(): operator[] would add a 0
  // for an unknown key, which then looks like a real entry without wins.
  std::map<std::string, int32_t> arenaHeroWins;
  std::map<std::string, int32_t> rankedHeroWins;
  std::map<std::string, int32_t> mergeHeroWins;
};

// Nested records such as SubReward::Reward need an overload of their own, because the one for the
// outer record takes a different tag type.
const JsonModel& DescribeJson(std::type_identity<Arena>);
const JsonModel& DescribeJson(std::type_identity<SimpleCard>);
const JsonModel& DescribeJson(std::type_identity<CardGameUserStatistics>);
const JsonModel& DescribeJson(std::type_identity<CardGameUserStatistics::SubReward>);
const JsonModel& DescribeJson(std::type_identity<CardGameUserStatistics::SubReward::Reward>);
const JsonModel& DescribeJson(std::type_identity<CreateNewCardArgs>);
const JsonModel& DescribeJson(std::type_identity<AcquireAchievementArgs>);
const JsonModel& DescribeJson(std::type_identity<AcquireAchievementArgs::Reward>);
const JsonModel& DescribeJson(std::type_identity<CompleteTutorialArgs>);
const JsonModel& DescribeJson(std::type_identity<GetCurrenciesArgs>);
const JsonModel& DescribeJson(std::type_identity<GetBasicUserProfileArgs>);

}  // namespace OPLUX

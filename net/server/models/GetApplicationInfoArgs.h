#pragma once
// The application-information reply: the server's clock, the seconds left in
// the league week and the server day, the server week, named week queues,
// highscore resets, the event league, league thresholds and feature
// configuration. Missing keys leave a member at its default: records and
// most arrays none, numbers 0, the thresholds and league rewards empty.
// "Config/Leagues" is comma-separated integers: an empty text leaves the
// thresholds as they were, a piece that is not an integer fails the whole
// binding (and the reply is then not applied).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "net/server/json/JsonModel.h"

namespace OPLUX {

struct GetApplicationInfoArgs {
  // One named server queue with its own week.
  struct Queue {
    std::string name;
    std::string weekMode;
    int32_t week = 0;
    int32_t timeLeft = 0;
  };
  struct HighscoreReset {
    int32_t timeLeft = 0;
    int32_t week = 0;
    int32_t threshold = 0;
  };
  struct HighscoreResetMulti : HighscoreReset {
    std::string name;
  };
  struct ClanWarsInfo {
    std::string categoryName;
    int32_t timeLeft = 0;
    std::string ticketsConfig;
    // From comma-separated text; empty pieces dropped.
    std::vector<std::string> currentEvent;
  };
  struct ClanLeague {
    std::string name;
    int32_t week = 0;
    int32_t timeLeft = 0;
    // From comma-separated integers.
    std::vector<int32_t> leagues;
    std::string promotionConfig;
  };
  struct CreateClanRequirements {
    int32_t level = 0;
    int32_t cost = 0;
  };
  struct TwoPhaseClanWarsInfo {
    int32_t week = 0;
    int32_t timeLeft = 0;
    int32_t donationsThreshold = 0;
    std::string pointsConfig;
  };
  struct VelbrakArenaInfo {
    int32_t requiredTophies = 0;
    int32_t maxTrophies = 0;
    int32_t winTrophies = 0;
    int32_t loseTrophies = 0;
    int32_t clanWinTrophies = 0;
  };
  // The promotion rules as the server sends them (not the configuration
  // node of the league calculator).
  struct LeagueConfig {
    struct League {
      struct PromotionRange {
        int32_t from = 0;
        int32_t to = 0;
        int32_t promotion = 0;
      };
      int32_t Id = 0;
      std::string LeagueNameLocaleKey;
      std::vector<float> bonus;
      std::vector<PromotionRange> promotionRangesUp;
      std::vector<PromotionRange> promotionRangesDown;
    };
    bool useTheSamePromotionRangesForAllLeagues = false;
    bool allowPromotionManualy = false;
    bool demoteUserWithZeroScore = false;
    int32_t demoteHowManyLeagues = 0;
    std::vector<League> leagues;
  };
  struct UsersLeagues {
    std::string leagues;
    int32_t week = 0;
    std::optional<LeagueConfig> promotionConfig;
    int32_t timeLeft = 0;
  };
  // The event league's calendar as the reply carries it.
  struct EventLeagueConfig {
    int32_t currentEventWeek = 0;
    int32_t currentEventDay = 0;
    int32_t currentEvent = 0;
    std::string eventCategory;
    int32_t timeToChangeState = 0;
  };

  std::string enviroment;
  std::string playerOrder;
  std::vector<int32_t> leagueThresholds;
  std::optional<std::map<std::string, int32_t>> playersCount;
  int32_t endOfTime = 0;
  int32_t endOfTimeDaily = 0;
  std::string weekMode;
  std::string dayMode;
  int32_t week = 0;
  std::optional<std::string> forcedRegion;
  std::vector<std::map<std::string, int32_t>> leagueRewards;
  int32_t currentTime = 0;
  std::optional<std::vector<int32_t>> skornLowRanges;
  std::optional<std::vector<int32_t>> skornHighRanges;
  std::optional<ClanWarsInfo> clanWarsInfo;
  std::optional<std::vector<ClanLeague>> clanLeagues;
  std::optional<CreateClanRequirements> createClanRequirements;
  std::optional<TwoPhaseClanWarsInfo> twoPhaseClanWarsInfo;
  std::optional<HighscoreReset> highscoreReset;
  std::optional<std::vector<Queue>> customQueues;
  std::optional<std::vector<HighscoreResetMulti>> highscoreResetMulti;
  std::optional<EventLeagueConfig> eventLeagueConfig;
  std::optional<std::vector<VelbrakArenaInfo>> velbrakArenaInfos;
  std::optional<UsersLeagues> usersLeagues;
  int32_t perfectGameBonusPoints = 0;
  // Read, not applied.
  std::string serverUrl;
};

const JsonModel& DescribeJson(std::type_identity<GetApplicationInfoArgs>);
const JsonModel& DescribeJson(std::type_identity<GetApplicationInfoArgs::Queue>);
const JsonModel& DescribeJson(std::type_identity<GetApplicationInfoArgs::HighscoreReset>);
const JsonModel& DescribeJson(std::type_identity<GetApplicationInfoArgs::HighscoreResetMulti>);
const JsonModel& DescribeJson(std::type_identity<GetApplicationInfoArgs::ClanWarsInfo>);
const JsonModel& DescribeJson(std::type_identity<GetApplicationInfoArgs::ClanLeague>);
const JsonModel& DescribeJson(std::type_identity<GetApplicationInfoArgs::CreateClanRequirements>);
const JsonModel& DescribeJson(std::type_identity<GetApplicationInfoArgs::TwoPhaseClanWarsInfo>);
const JsonModel& DescribeJson(std::type_identity<GetApplicationInfoArgs::VelbrakArenaInfo>);
const JsonModel& DescribeJson(std::type_identity<GetApplicationInfoArgs::LeagueConfig>);
const JsonModel& DescribeJson(std::type_identity<GetApplicationInfoArgs::LeagueConfig::League>);
const JsonModel& DescribeJson(std::type_identity<GetApplicationInfoArgs::LeagueConfig::League::PromotionRange>);
const JsonModel& DescribeJson(std::type_identity<GetApplicationInfoArgs::UsersLeagues>);
const JsonModel& DescribeJson(std::type_identity<GetApplicationInfoArgs::EventLeagueConfig>);

}  // namespace OPLUX

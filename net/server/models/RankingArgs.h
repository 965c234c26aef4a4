#pragma once
// Rankings rows and lists, and the replies of the highscore and ranking
// requests. A list's rows come under "Hs" or "Ll" and its time left under
// "E" or "EndOfTime", whichever the endpoint sends. The rows themselves
// are the state's (state/Ranking.h); their binding is here.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "config/EnumNames.h"
#include "net/server/json/JsonSerializer.h"
#include "net/server/PlayerProfile.h"
#include "net/server/UserData.h"
#include "net/server/models/LeagueArgs.h"
#include "state/Ranking.h"

namespace OPLUX {

struct ClanRanking : RankingBase {
  std::string ClanName;
  std::string ClanID;
  std::string ClanBadge;
};

template <class T>
struct RankingList {
  // Rows in a run of equal rewards; positions counted from 1, both ends in.
  struct RewardRange {
    RankingRewards rewards;
    int32_t amount = 0;
    int32_t beginning = 0;
    int32_t end = 0;
  };

  std::vector<T> rankings;
  int32_t totalRecordsCount = 0;
  std::optional<int32_t> league;
  std::optional<int32_t> secondsToEnd;
  std::optional<int32_t> week;
  std::optional<WeeklyLeaderboardsResult> lastWeekResults;

  // Runs of rows with the same coins ("COINS", "COINS2"); rows without any
  // belong to none.
  std::vector<RewardRange> rewardRanges() const {
    return GetRewardRanges([](const T& row) { return row.RewardAmount(); });
  }
  std::vector<RewardRange> secondaryRewardRanges() const {
    return GetRewardRanges([](const T& row) { return row.SecondaryRewardAmount(); });
  }
  template <class Amount>
  std::vector<RewardRange> GetRewardRanges(Amount amountOf) const {
    std::vector<RewardRange> ranges;
    bool open = false;
    for (size_t i = 0; i < rankings.size(); ++i) {
      const int32_t amount = amountOf(rankings[i]);
      if (open && amount == ranges.back().amount) continue;
      if (open) ranges.back().end = static_cast<int32_t>(i);
      open = amount >= 1;
      if (open) ranges.push_back({{}, amount, static_cast<int32_t>(i) + 1, 0});
    }
    if (open) ranges.back().end = static_cast<int32_t>(rankings.size());
    return ranges;
  }
  // Runs of rows with equal reward dictionaries.
  std::vector<RewardRange> GetRewardRanges() const {
    std::vector<RewardRange> ranges;
    bool open = false;
    for (size_t i = 0; i < rankings.size(); ++i) {
      const auto& rewards = rankings[i].rewards;
      int64_t sum = 0;
      for (const auto& [key, value] : rewards) sum += value;
      if (open && sum != 0 && rewards == ranges.back().rewards) continue;
      if (open) ranges.back().end = static_cast<int32_t>(i);
      open = sum >= 1;
      if (open) ranges.push_back({rewards, 0, static_cast<int32_t>(i) + 1, 0});
    }
    if (open) ranges.back().end = static_cast<int32_t>(rankings.size());
    return ranges;
  }
};

struct GetRankingsArgs : RankingList<Ranking> {
  std::vector<Ranking> previousWeekTop3;
  std::optional<Ranking> userRanking;
  int32_t leagueDirectPromotionPoints = 0;
  int32_t bossFightersAmount = 0;
  int32_t fightersAmount = 0;
};

// The league list's success step: every row takes the list's league, an
// absent one included; a list without rows is left as it is.
void GiveRowsTheListsLeague(GetRankingsArgs& list);

struct GetHighscoreLeagueListArgs : GetRankingsArgs {
  std::string chunkId;
};

// The world and country lists of one category; the local player's rows are
// found when the lists are set. "hp" is accepted and ignored.
struct TotalRankings {
  // The key the server sent the entry under.
  std::string category;
  const std::vector<Ranking>& world() const { return world_; }
  const std::vector<Ranking>& country() const { return country_; }
  void SetWorld(std::vector<Ranking> rows);
  void SetCountry(std::vector<Ranking> rows);
  std::optional<Ranking> userWorldRanking;
  std::optional<Ranking> userCountryRanking;
  int32_t globalTotal = 0;
  int32_t countryTotal = 0;
  std::optional<Ranking> globalLeader;
  std::optional<Ranking> countryLeader;

 private:
  std::vector<Ranking> world_;
  std::vector<Ranking> country_;
};

struct GetLeagueTotalArgs {
  int32_t league = 0;
  std::vector<Ranking> leagueList;
  std::optional<TotalRankings> leagueHighscores;
};

// The argument of the ranking look-ups; not read from replies.
enum class ChallengeRankingFilter : int32_t { Global = 0, Country = 1, Friends = 2, League = 3 };

struct GetChallengesTotalArgs {
  // From "All": the map's entries in map order, each named by its key.
  std::vector<TotalRankings> categories;
  void SetAllRankings(const std::map<std::string, TotalRankings>& all);

  const TotalRankings* GetTotalRanking(const std::string& category) const;
  // The world list for Global, the country list for Country; empty for the
  // other filters and unknown categories.
  const std::vector<Ranking>& GetRanking(const std::string& category, ChallengeRankingFilter filter) const;
  std::optional<Ranking> GetLeader(const std::string& category, ChallengeRankingFilter filter) const;
};

struct GetSeasonPrevBestArgs {
  std::vector<Ranking> rankings;
  std::optional<SeasonScore> seasonScore;
};

struct GetTopHighscoresArgs {
  std::vector<std::string> topList;
};

struct GetPlayerHighscorePositionArgs {
  int32_t playerPosition = 0;
  float playerPercentage = 0;
};

struct HighscoreInfo {
  std::string id;
  std::string name;
  std::string platform;
  bool isGuest = false;
  bool isChallegable = false;
  float score = 0;
  std::string scoreText;
  std::string primaryData;
  std::string secondaryData;
  std::string additionalData;
  int32_t rank = 0;
};

struct GetHighscoreInfoArgs {
  std::optional<HighscoreInfo> hi;
};

// Each rank is read under "HC" or under "CC"; -1 until read.
struct ReportScoreArgs {
  std::string ghostServerUrl;
  int32_t globalRank = -1;
  int32_t oldGlobalRank = -1;
  int32_t countryRank = -1;
  int32_t oldCountryRank = -1;
};

// The row's reads that need the client: its player's data (a new record
// when "UD" is missing or does not bind), the social picture address (none
// without a social id) and the player view of the row.
UserData RankingUserData(const Ranking& row);
std::optional<std::string> RankingPictureLink(const Ranking& row);
PlayerData GetPlayerData(const Ranking& row);

const JsonModel& DescribeJson(std::type_identity<Ranking>);
const JsonModel& DescribeJson(std::type_identity<Ranking::ClanInfo>);
const JsonModel& DescribeJson(std::type_identity<RankingBase>);
const JsonModel& DescribeJson(std::type_identity<ClanRanking>);
const JsonModel& DescribeJson(std::type_identity<GetRankingsArgs>);
const JsonModel& DescribeJson(std::type_identity<GetHighscoreLeagueListArgs>);
const JsonModel& DescribeJson(std::type_identity<TotalRankings>);
const JsonModel& DescribeJson(std::type_identity<GetLeagueTotalArgs>);
const JsonModel& DescribeJson(std::type_identity<GetChallengesTotalArgs>);
const JsonModel& DescribeJson(std::type_identity<GetSeasonPrevBestArgs>);
const JsonModel& DescribeJson(std::type_identity<GetTopHighscoresArgs>);
const JsonModel& DescribeJson(std::type_identity<GetPlayerHighscorePositionArgs>);
const JsonModel& DescribeJson(std::type_identity<HighscoreInfo>);
const JsonModel& DescribeJson(std::type_identity<GetHighscoreInfoArgs>);
const JsonModel& DescribeJson(std::type_identity<ReportScoreArgs>);

template <class T>
const JsonModel& DescribeJson(std::type_identity<RankingList<T>>) {
  using L = RankingList<T>;
  static const JsonModel model = JsonModelBuilder<L>("RankingList")
                                     .Field("rankings", &L::rankings, {"Hs", "Ll"})
                                     .Field("totalRecordsCount", &L::totalRecordsCount, {"Tot"})
                                     .Field("league", &L::league, {"CL"})
                                     .Field("secondsToEnd", &L::secondsToEnd, {"E", "EndOfTime"})
                                     .Field("week", &L::week, {"WE"})
                                     .Field("lastWeekResults", &L::lastWeekResults, {"Lwr"});
  return model;
}

}  // namespace OPLUX

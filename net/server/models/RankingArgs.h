#pragma once
// Rankings rows and lists, and the replies of the highscore and ranking
// requests. A list's rows come under "Hs" or "Ll" and its time left under
// "E" or "EndOfTime", whichever the endpoint sends.
//
// Debt: a player's row is the state's league entry (state/Ranking.h), read
// here by its id and level; the rest of the row's members come with the
// rankings lists.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "config/EnumNames.h"
#include "net/server/json/JsonSerializer.h"
#include "net/server/models/LeagueArgs.h"
#include "state/Ranking.h"

namespace OPLUX {

// The base of every row.
struct RankingBase {
  float score = 0;
  int32_t rank = 0;
  std::map<std::string, int32_t> rewards;
  int32_t RewardAmount() const { return RewardOf("COINS"); }
  int32_t SecondaryRewardAmount() const { return RewardOf("COINS2"); }

  // Counted from 0; rank - 1 when the server sent none.
  int32_t realRank() const { return realRank_ < 0 ? rank - 1 : realRank_; }
  void SetRealRank(int32_t value) { realRank_ = value; }

 private:
  int32_t RewardOf(const char* key) const {
    auto it = rewards.find(key);
    return it == rewards.end() ? 0 : it->second;
  }
  int32_t realRank_ = -1;
};

struct ClanRanking : RankingBase {
  std::string ClanName;
  std::string ClanID;
  std::string ClanBadge;
};

template <class T>
struct RankingList {
  std::vector<T> rankings;
  int32_t totalRecordsCount = 0;
  std::optional<int32_t> league;
  std::optional<int32_t> secondsToEnd;
  std::optional<int32_t> week;
  std::optional<WeeklyLeaderboardsResult> lastWeekResults;
};

struct GetRankingsArgs : RankingList<Ranking> {
  std::vector<Ranking> previousWeekTop3;
  std::optional<Ranking> userRanking;
  int32_t leagueDirectPromotionPoints = 0;
  int32_t bossFightersAmount = 0;
  int32_t fightersAmount = 0;
};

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

const JsonModel& DescribeJson(std::type_identity<Ranking>);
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

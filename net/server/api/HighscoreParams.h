#pragma once
// The forms of the score reports, the highscore and challenge lists, the
// weekly leagues, direct promotion and trophies. Each adds its fields after
// the signed form's, in the order the server reads them (net/server/api/
// FormValue.h gives how each kind of value is written). "Co" is the
// player's country, sent only where the caller asks for it and known.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/server/api/SignedWWWForm.h"

namespace OPLUX {

using OptionalText = std::optional<std::string>;

// --- score reports --------------------------------------------------------------------------------

// "S" the score, "ST" the same in the device's number marks, "C", "PD",
// then "SD" the client's packed secondary data when it has one.
class ReportHighscoreParams : public SignedWWWForm {
 public:
  ReportHighscoreParams(const OptionalText& category, float score, const OptionalText& primaryData);
};

// The highscore report with the heroes' powers and their count.
class ReportZuliScoreParams : public ReportHighscoreParams {
 public:
  ReportZuliScoreParams(const OptionalText& category, float score, const OptionalText& primaryData,
                        const OptionalText& heroesPowers, std::optional<int32_t> heroesAmount);
};

class AddScoreParams : public SignedWWWForm {
 public:
  AddScoreParams(const OptionalText& category, float score);
};

// --- highscore and challenge lists ----------------------------------------------------------------

class GetHighscoresParams : public SignedWWWForm {
 public:
  GetHighscoresParams(const OptionalText& category, const OptionalText& top, const OptionalText& from, bool country,
                      bool noUserData, const OptionalText& clanLeagueCategory);
};

class GetHighscoresByScoreParams : public SignedWWWForm {
 public:
  GetHighscoresByScoreParams(const OptionalText& category, int32_t top, std::optional<int32_t> from, int32_t minScore,
                             int32_t maxScore, bool country);
};

class GetTransitiveHighscoresParams : public SignedWWWForm {
 public:
  GetTransitiveHighscoresParams(const OptionalText& from, const OptionalText& to, const OptionalText& category);
};

class GetGlobalRankingsParams : public SignedWWWForm {
 public:
  GetGlobalRankingsParams(int32_t top, std::optional<int32_t> from, const OptionalText& rankingType);
};

class GetHighscoreInfoParams : public SignedWWWForm {
 public:
  GetHighscoreInfoParams(const OptionalText& opponentId, const OptionalText& category);
};

class GetFriendsHighscoresParams : public SignedWWWForm {
 public:
  GetFriendsHighscoresParams(const OptionalText& category, const OptionalText& clanLeagueCategory,
                             const std::optional<std::vector<std::string>>& friendsList);
};

// The plain and the rating challenges: "CCFX" is always "1".
class GetChallengesParams : public SignedWWWForm {
 public:
  GetChallengesParams(const OptionalText& from, const OptionalText& to, bool country, const OptionalText& category);
};

// "C" the category alone: friends' challenges, highscore position, the
// highscore league list, the weekly friends' league.
class CategoryParams : public SignedWWWForm {
 public:
  explicit CategoryParams(const OptionalText& category);
};

class GetTopHighscoresParams : public SignedWWWForm {
 public:
  GetTopHighscoresParams(const OptionalText& category, int32_t rangeTo);
};

// "Lvl" then "C": the highscore league's and the weekly league's level.
class ManageLeagueParams : public SignedWWWForm {
 public:
  ManageLeagueParams(std::optional<int64_t> level, const OptionalText& category);
};

// --- weekly leagues, direct promotion and trophies ------------------------------------------------

class AddLeaguePointsParams : public SignedWWWForm {
 public:
  AddLeaguePointsParams(int32_t score, const OptionalText& opponentId, const OptionalText& leagueCategory);
};

// A clan league's points: "CLC" then "S".
class AddClanLeaguePointsParams : public SignedWWWForm {
 public:
  AddClanLeaguePointsParams(const OptionalText& category, int32_t score);
};

class GetLeagueListParams : public SignedWWWForm {
 public:
  GetLeagueListParams(std::optional<int32_t> weeksAgo, const OptionalText& leagueCategory, bool noUD,
                      const OptionalText& clanLeagueCategory);
};

class GetLeagueHighscoresWeeklyParams : public SignedWWWForm {
 public:
  GetLeagueHighscoresWeeklyParams(int32_t top, std::optional<int32_t> from, bool country,
                                  const OptionalText& leagueCategory);
};

class GetSeasonPrevBestParams : public SignedWWWForm {
 public:
  explicit GetSeasonPrevBestParams(std::optional<int32_t> topNumber);
};

class ChallengeDirectPromotionParams : public SignedWWWForm {
 public:
  ChallengeDirectPromotionParams(const OptionalText& category, const OptionalText& leagueCategory);
};

// "Winner" is "me" or "opponent": a promotion match has no draw.
class ReportDirectPromotionParams : public SignedWWWForm {
 public:
  ReportDirectPromotionParams(bool winner, const OptionalText& category, const OptionalText& leagueCategory);
};

class SetHeroesTrophiesParams : public SignedWWWForm {
 public:
  SetHeroesTrophiesParams(const OptionalText& heroType, int32_t points);
};

}  // namespace OPLUX

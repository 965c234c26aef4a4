/*
 * Builds the request forms for scores, rankings, leagues and trophies. Each constructor runs after
 * its base has written its own fields, then appends its fields one by one, so the order of the
 * AddField calls is the order of the form. The FormValue helper chosen for a field decides whether
 * a missing, empty or zero value is sent or dropped. No constructor checks ranges or reports
 * errors; values go out as the caller gave them.
 */
#include "net/server/api/HighscoreParams.h"

#include "net/server/api/AccountParams.h"
#include "net/server/api/FormValue.h"

namespace OPLUX {
namespace {

// "Co" is missing in two cases: the caller did not ask, or PlayerCountry has no value.
// PlayerCountry is called only when asked.
OptionalText CountryIf(bool asked) { return asked ? PlayerCountry() : std::nullopt; }

}  // namespace

// Both score texts come from the same float: 12.5 gives "S" 12.5 and, under a comma locale, "ST"
// 12,5. Seven digits are kept, so 12345678 is sent as 1.234568E+07.
ReportHighscoreParams::ReportHighscoreParams(const OptionalText& category, float score,
                                             const OptionalText& primaryData) {
  AddField("S", FormValue::Float(score));
  AddField("ST", FormValue::FloatLocal(score));
  AddField("C", FormValue::Text(category));
  AddField("PD", FormValue::Text(primaryData));
  AddField("SD", ClientSecondaryData());
}

// The base constructor has already written "S" to "SD" when this body runs, so the two hero fields
// land behind them. A field added to the base would move in front of these as well.
ReportZuliScoreParams::ReportZuliScoreParams(const OptionalText& category, float score,
                                             const OptionalText& primaryData, const OptionalText& heroesPowers,
                                             std::optional<int32_t> heroesAmount)
    : ReportHighscoreParams(category, score, primaryData) {
  AddField("HrsPow", FormValue::Text(heroesPowers));
  // An amount of 0 is sent as "0"; only a missing amount drops the key.
  AddField("HAmount", FormValue::OptionalInt(heroesAmount));
}

AddScoreParams::AddScoreParams(const OptionalText& category, float score) {
  AddField("S", FormValue::Float(score));
  AddField("C", FormValue::Text(category));
}

// The arguments come in another order than the fields, and several share one type, so a swapped
// pair would compile unnoticed.
GetHighscoresParams::GetHighscoresParams(const OptionalText& category, const OptionalText& top,
                                         const OptionalText& from, bool country, bool noUserData,
                                         const OptionalText& clanLeagueCategory) {
  AddField("C", FormValue::Text(category));
  AddField("Co", CountryIf(country));
  AddField("T", FormValue::Text(top));
  // An empty start drops "F", whereas an empty category or top still sends its key with no text.
  AddField("F", FormValue::NonEmptyText(from));
  AddField("NoUD", FormValue::Flag(noUserData));
  AddField("CLC", FormValue::Text(clanLeagueCategory));
}

// Unlike the text form above, the limits here are numbers. The two score bounds are whole numbers
// written digit by digit, so they are not rounded to seven digits as a float score is.
GetHighscoresByScoreParams::GetHighscoresByScoreParams(const OptionalText& category, int32_t top,
                                                       std::optional<int32_t> from, int32_t minScore,
                                                       int32_t maxScore, bool country) {
  AddField("C", FormValue::Text(category));
  AddField("Co", CountryIf(country));
  AddField("T", FormValue::Int(top));
  AddField("F", FormValue::OptionalInt(from));
  AddField("Mn", FormValue::Int(minScore));
  AddField("Mx", FormValue::Int(maxScore));
}

// The range end is written before its start, the reverse of the argument order. Here an empty "F"
// is kept, since Text drops only a missing value.
GetTransitiveHighscoresParams::GetTransitiveHighscoresParams(const OptionalText& from, const OptionalText& to,
                                                             const OptionalText& category) {
  AddField("C", FormValue::Text(category));
  AddField("T", FormValue::Text(to));
  AddField("F", FormValue::Text(from));
}

// The top count is always present, even when 0, while a missing start leaves "F" out.
GetGlobalRankingsParams::GetGlobalRankingsParams(int32_t top, std::optional<int32_t> from,
                                                 const OptionalText& rankingType) {
  AddField("T", FormValue::Int(top));
  AddField("G", FormValue::Text(rankingType));
  AddField("F", FormValue::OptionalInt(from));
}

GetHighscoreInfoParams::GetHighscoreInfoParams(const OptionalText& opponentId, const OptionalText& category) {
  AddField("O", FormValue::Text(opponentId));
  AddField("C", FormValue::Text(category));
}

GetFriendsHighscoresParams::GetFriendsHighscoresParams(const OptionalText& category,
                                                       const OptionalText& clanLeagueCategory,
                                                       const std::optional<std::vector<std::string>>& friendsList) {
  AddField("C", FormValue::Text(category));
  AddField("CLC", FormValue::Text(clanLeagueCategory));
  // Ids "a" and "b" become "a,b" in list order, duplicates included. No list drops the key; an
  // empty list sends it with no text.
  AddField("friends_list", FormValue::List(friendsList));
}

// "F" goes before "T" here, the other way round from the highscore lists above.
GetChallengesParams::GetChallengesParams(const OptionalText& from, const OptionalText& to, bool country,
                                         const OptionalText& category) {
  AddField("F", FormValue::Text(from));
  AddField("T", FormValue::Text(to));
  AddField("C", FormValue::Text(category));
  AddField("Co", CountryIf(country));
  AddField("CCFX", "1");
}

CategoryParams::CategoryParams(const OptionalText& category) { AddField("C", FormValue::Text(category)); }

GetTopHighscoresParams::GetTopHighscoresParams(const OptionalText& category, int32_t rangeTo) {
  AddField("C", FormValue::Text(category));
  AddField("T", FormValue::Int(rangeTo));
}

ManageLeagueParams::ManageLeagueParams(std::optional<int64_t> level, const OptionalText& category) {
  // The level is 64 bits wide and written in full; level 0 is sent, a missing level is not.
  AddField("Lvl", FormValue::OptionalLong(level));
  AddField("C", FormValue::Text(category));
}

AddLeaguePointsParams::AddLeaguePointsParams(int32_t score, const OptionalText& opponentId,
                                             const OptionalText& leagueCategory) {
  AddField("S", FormValue::Int(score));
  // Both a missing and an empty opponent id drop "O", so points can be reported without an
  // opponent.
  AddField("O", FormValue::NonEmptyText(opponentId));
  AddField("C", FormValue::Text(leagueCategory));
}

AddClanLeaguePointsParams::AddClanLeaguePointsParams(const OptionalText& category, int32_t score) {
  // The category goes under "CLC" here, not under "C" as in the form above.
  AddField("CLC", FormValue::Text(category));
  AddField("S", FormValue::Int(score));
}

GetLeagueListParams::GetLeagueListParams(std::optional<int32_t> weeksAgo, const OptionalText& leagueCategory,
                                         bool noUD, const OptionalText& clanLeagueCategory) {
  // Week 0 is sent as "0" and so differs from a missing week, which drops the key.
  AddField("WA", FormValue::OptionalInt(weeksAgo));
  // False leaves the key out; "0" is never sent for it.
  AddField("NoUD", FormValue::Flag(noUD));
  AddField("C", FormValue::Text(leagueCategory));
  AddField("CLC", FormValue::Text(clanLeagueCategory));
}

GetLeagueHighscoresWeeklyParams::GetLeagueHighscoresWeeklyParams(int32_t top, std::optional<int32_t> from,
                                                                 bool country, const OptionalText& leagueCategory) {
  AddField("T", FormValue::Int(top));
  AddField("F", FormValue::OptionalInt(from));
  AddField("Co", CountryIf(country));
  AddField("C", FormValue::Text(leagueCategory));
}

GetSeasonPrevBestParams::GetSeasonPrevBestParams(std::optional<int32_t> topNumber) {
  AddField("top_number", FormValue::OptionalInt(topNumber));
}

ChallengeDirectPromotionParams::ChallengeDirectPromotionParams(const OptionalText& category,
                                                               const OptionalText& leagueCategory) {
  AddField("C", FormValue::Text(category));
  AddField("LCN", FormValue::Text(leagueCategory));
}

ReportDirectPromotionParams::ReportDirectPromotionParams(bool winner, const OptionalText& category,
                                                         const OptionalText& leagueCategory) {
  // The bool goes through EloWinner so that the texts come from the same helper as other winners:
  // true gives "me", false gives "opponent".
  AddField("Winner", FormValue::Winner(winner ? EloWinner::Player : EloWinner::Opponent));
  AddField("C", FormValue::Text(category));
  AddField("LCN", FormValue::Text(leagueCategory));
}

SetHeroesTrophiesParams::SetHeroesTrophiesParams(const OptionalText& heroType, int32_t points) {
  AddField("HType", FormValue::Text(heroType));
  // Points are sent as given, with 0 as "0" and a minus sign when negative.
  AddField("HPts", FormValue::Int(points));
}

}  // namespace OPLUX

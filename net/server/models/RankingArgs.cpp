/*
 * Binds the JSON of ranking and highscore replies to their structs and answers look-ups by
 * category and filter. Each DescribeJson overload builds its model once, in a function-local
 * static, and hands out a reference to it. Several models inherit another's keys, so a change in
 * RankingBase or GetRankingsArgs reaches the types built on them. The local player's rows are
 * marked and picked out while a reply is being read, so Configuration::PlayerId() has to be known
 * by then; nothing here recomputes them later.
 */
#include "net/server/models/RankingArgs.h"

#include "net/server/api/Configuration.h"
#include "net/server/api/OPLUXUtil.h"

namespace OPLUX {
namespace {

// The local player's row of a list; none when the player is not in it.
std::optional<Ranking> UserRow(const std::vector<Ranking>& rows) {
  // An unknown player must match nothing: without the empty test, a row that came without an id
  // would be taken for the player's own.
  const std::string& playerId = Configuration::PlayerId();
  if (playerId.empty()) return std::nullopt;
  // The first match wins and is returned as a copy. With ids "a", "b", "b" and player "b" the
  // result is the second row.
  for (const Ranking& row : rows)
    if (row.id == playerId) return row;
  return std::nullopt;
}

// Lets a model name a key whose value has no member to go to; the value is dropped.
template <class T>
void Ignore(T&, const ::Engine::JsonValue&) {}

// GetRanking returns a reference, so its empty answer needs a vector that outlives the call. A
// temporary would leave the caller with a dangling reference.
const std::vector<Ranking>& NoRows() {
  static const std::vector<Ranking> none;
  return none;
}

}  // namespace

// The search must read world_, not rows, which has been moved from by then. The result is a copy,
// so a later edit of one does not show in the other.
void TotalRankings::SetWorld(std::vector<Ranking> rows) {
  world_ = std::move(rows);
  userWorldRanking = UserRow(world_);
}

// Works as SetWorld does, but independently of it: the player may be in one list and not in the
// other. Setting a list without the player clears the row found in an earlier one.
void TotalRankings::SetCountry(std::vector<Ranking> rows) {
  country_ = std::move(rows);
  userCountryRanking = UserRow(country_);
}

// Replaces the categories instead of adding to them, so a second call leaves no old entries
// behind. Pointers and references got earlier from GetTotalRanking or GetRanking are invalid
// afterwards.
void GetChallengesTotalArgs::SetAllRankings(const std::map<std::string, TotalRankings>& all) {
  categories.clear();
  for (const auto& [name, rankings] : all) {
    categories.push_back(rankings);
    // The TotalRankings model has no key for category, so the name must be given here;
    // GetTotalRanking finds entries by it. It goes on the copy because the map is const.
    categories.back().category = name;
  }
}

// Compares names exactly, one after the other, and returns null for an unknown one. The pointer
// leads into categories and holds only until that vector changes.
const TotalRankings* GetChallengesTotalArgs::GetTotalRanking(const std::string& category) const {
  for (const TotalRankings& rankings : categories)
    if (rankings.category == category) return &rankings;
  return nullptr;
}

// The reference points into this object or to the shared empty list, so copy the rows if they must
// outlive the object or a new SetAllRankings call. An empty result does not tell an unknown
// category from one without rows.
const std::vector<Ranking>& GetChallengesTotalArgs::GetRanking(const std::string& category,
                                                               ChallengeRankingFilter filter) const {
  const TotalRankings* rankings = GetTotalRanking(category);
  if (!rankings) return NoRows();
  switch (filter) {
    case ChallengeRankingFilter::Global: return rankings->world();
    case ChallengeRankingFilter::Country: return rankings->country();
    // These filters have no list in TotalRankings. They leave the switch and share the empty
    // result below, as would a number outside the enum.
    case ChallengeRankingFilter::Friends:
    case ChallengeRankingFilter::League: break;
  }
  return NoRows();
}

// Returns the leader the server sent, not the first row of the list, so a leader can exist beside
// an empty list and the other way round. Unlike GetRanking it returns a copy. Friends and League
// give none.
std::optional<Ranking> GetChallengesTotalArgs::GetLeader(const std::string& category,
                                                         ChallengeRankingFilter filter) const {
  const TotalRankings* rankings = GetTotalRanking(category);
  if (!rankings) return std::nullopt;
  if (filter == ChallengeRankingFilter::Global) return rankings->globalLeader;
  if (filter == ChallengeRankingFilter::Country) return rankings->countryLeader;
  return std::nullopt;
}

const JsonModel& DescribeJson(std::type_identity<Ranking::ClanInfo>) {
  using T = Ranking::ClanInfo;
  // The first argument is the member's name and the braces hold the reply's key. They differ here
  // for role, read from "position", and id, read from "short".
  static const JsonModel model = JsonModelBuilder<T>("Ranking.ClanInfo")
                                     .Field("score", &T::score, {"score"})
                                     .Field("role", &T::role, {"position"})
                                     .Field("id", &T::id, {"short"})
                                     .Field("name", &T::name, {"name"})
                                     .Field("badge", &T::badge, {"badge"})
                                     .Field("memberScore", &T::memberScore, {"member_score"});
  return model;
}

// The row's own keys; "SO", "S", "Rk" and "Rwd" come in through RankingBase. "Data" and "IG" are
// named but not kept.
const JsonModel& DescribeJson(std::type_identity<Ranking>) {
  using T = Ranking;
  static const JsonModel model =
      JsonModelBuilder<T>("Ranking")
          .Setter<::Engine::JsonValue>("Data", {"Data"}, &Ignore<T>)
          .Setter<::Engine::JsonValue>("IG", {"IG"}, &Ignore<T>)
          .Field("playerPlatform", &T::playerPlatform, {"Pm"})
          .Field("country", &T::country, {"Co"})
          // The own row is known as it is read.
          .Property<std::string>("id", {"Id"}, [](const T& t) { return t.id; },
                                 [](T& t, std::string id) {
                                   // The move comes first, so the next line has to look at t.id;
                                   // the parameter no longer holds the text.
                                   t.id = std::move(id);
                                   // The empty test keeps a row with a blank id from counting as
                                   // the player's when the player id is blank too. Id "p7" with
                                   // player "p7" gives true, two empty ids give false.
                                   t.isUser = !t.id.empty() && t.id == Configuration::PlayerId();
                                 })
          .Field("facebookId", &T::facebookId, {"FId"})
          .Field("nickname", &T::nickname, {"N"})
          .Field("scoreText", &T::scoreText, {"ST"})
          .Field("isChallegable", &T::isChallegable, {"SCh"})
          .Field("primaryData", &T::primaryData, {"PD"})
          .Field("secondaryData", &T::secondaryData, {"SD"})
          .Field("additionalData", &T::additionalData, {"AD"})
          .Field("league", &T::league, {"CL"})
          .Field("userLevel", &T::userLevel, {"Lvl"})
          .Field("userData", &T::userData, {"UD"})
          .Field("status", &T::status, {"USt"})
          .Field("battleAvailable", &T::battleAvailable, {"BA"})
          .Field("trophies", &T::trophies, {"Trp"})
          .Field("avatarId", &T::avatarId, {"AvatarId"})
          .Field("seasonScore", &T::seasonScore, {"SeasonScore"})
          .Field("clanInfo", &T::clanInfo, {"ClanInfo"})
          .Field("drumolPlayerLevel", &T::drumolPlayerLevel, {"current_level"})
          .Field("heroPower", &T::heroPower, {"HeroPower"})
          .Inherit<RankingBase>();
  return model;
}

// Binds the raw value anew on every call, so keep the result when it is needed more than once.
UserData RankingUserData(const Ranking& row) {
  if (row.userData.IsNull()) return UserData();
  auto bound = JsonSerializer::Deserialize<UserData>(row.userData);
  // A failed binding ends in the same blank record as missing data, and the caller cannot tell the
  // two apart.
  return bound.value ? *bound.value : UserData();
}

std::optional<std::string> RankingPictureLink(const Ranking& row) {
  return OPLUXUtil::GetPictureURL(row.facebookId);
}

// Members not assigned here keep PlayerData's defaults. The league is the row's at the time of the
// call, so run GiveRowsTheListsLeague first if the list's league is wanted.
PlayerData GetPlayerData(const Ranking& row) {
  PlayerData data;
  data.name = row.nickname;
  data.id = row.id;
  data.facebookId = row.facebookId;
  data.country = row.country;
  data.level = row.userLevel;
  data.league = row.league;
  data.userData = RankingUserData(row);
  data.seasonScore = row.seasonScore;
  return data;
}

void GiveRowsTheListsLeague(GetRankingsArgs& list) {
  // This overwrites what a row read from its own "CL": under a list of league 3, a row that came
  // with 1 becomes 3. Only rankings is walked; previousWeekTop3 and userRanking keep their
  // leagues.
  for (Ranking& row : list.rankings) row.league = list.league;
}

// Shared by Ranking and ClanRanking, so a key changed here changes for both. realRank goes through
// its accessor pair, so a value from JSON takes the same path as one set in code.
const JsonModel& DescribeJson(std::type_identity<RankingBase>) {
  using T = RankingBase;
  static const JsonModel model =
      JsonModelBuilder<T>("RankingBase")
          .Property<int32_t>("realRank", {"SO"}, [](const T& t) { return t.realRank(); },
                             [](T& t, int32_t value) { t.SetRealRank(value); })
          .Field("score", &T::score, {"S"})
          .Field("rank", &T::rank, {"Rk"})
          .Field("rewards", &T::rewards, {"Rwd"});
  return model;
}

// "CId" is the clan's id here, while in GetHighscoreLeagueListArgs the same key fills chunkId.
const JsonModel& DescribeJson(std::type_identity<ClanRanking>) {
  using T = ClanRanking;
  static const JsonModel model = JsonModelBuilder<T>("ClanRanking")
                                     .Field("ClanName", &T::ClanName, {"CN"})
                                     .Field("ClanID", &T::ClanID, {"CId"})
                                     .Field("ClanBadge", &T::ClanBadge, {"CB"})
                                     .Inherit<RankingBase>();
  return model;
}

// The rows, league and time left come from the RankingList model in the header. userRanking is the
// server's own "HP" record; it is not looked up among the rows as TotalRankings does.
const JsonModel& DescribeJson(std::type_identity<GetRankingsArgs>) {
  using T = GetRankingsArgs;
  static const JsonModel model = JsonModelBuilder<T>("GetRankingsArgs")
                                     .Field("previousWeekTop3", &T::previousWeekTop3, {"HsTopPrev"})
                                     .Field("userRanking", &T::userRanking, {"HP"})
                                     .Field("leagueDirectPromotionPoints", &T::leagueDirectPromotionPoints, {"LDPP"})
                                     .Field("bossFightersAmount", &T::bossFightersAmount, {"BFightersAmount"})
                                     .Field("fightersAmount", &T::fightersAmount, {"FightersAmount"})
                                     .Inherit<RankingList<Ranking>>();
  return model;
}

// The end of a chain of three models: chunkId is added to GetRankingsArgs, which itself adds to
// RankingList.
const JsonModel& DescribeJson(std::type_identity<GetHighscoreLeagueListArgs>) {
  using T = GetHighscoreLeagueListArgs;
  static const JsonModel model =
      JsonModelBuilder<T>("GetHighscoreLeagueListArgs").Field("chunkId", &T::chunkId, {"CId"}).Inherit<GetRankingsArgs>();
  return model;
}

// Both lists are bound through their setters, since that is where the player's rows are found;
// those two rows have no key of their own. The getters return the vectors by value, so reading a
// list through the model copies it. Totals and leaders are taken as sent, not worked out from the
// rows.
const JsonModel& DescribeJson(std::type_identity<TotalRankings>) {
  using T = TotalRankings;
  using Rows = std::vector<Ranking>;
  static const JsonModel model =
      JsonModelBuilder<T>("TotalRankings")
          .Setter<::Engine::JsonValue>("hp", {"hp"}, &Ignore<T>)
          .Property<Rows>("world", {"global"}, [](const T& t) { return t.world(); },
                          [](T& t, Rows rows) { t.SetWorld(std::move(rows)); })
          .Property<Rows>("country", {"country"}, [](const T& t) { return t.country(); },
                          [](T& t, Rows rows) { t.SetCountry(std::move(rows)); })
          .Field("globalTotal", &T::globalTotal, {"gtot"})
          .Field("countryTotal", &T::countryTotal, {"ctot"})
          .Field("globalLeader", &T::globalLeader, {"glead"})
          .Field("countryLeader", &T::countryLeader, {"clead"});
  return model;
}

// "Hs" is a whole TotalRankings object here, whereas RankingList reads rows under that key; the
// rows of this reply come under "Ll".
const JsonModel& DescribeJson(std::type_identity<GetLeagueTotalArgs>) {
  using T = GetLeagueTotalArgs;
  static const JsonModel model = JsonModelBuilder<T>("GetLeagueTotalArgs")
                                     .Field("league", &T::league, {"CL"})
                                     .Field("leagueList", &T::leagueList, {"Ll"})
                                     .Field("leagueHighscores", &T::leagueHighscores, {"Hs"});
  return model;
}

// The whole map is bound first, so every entry has passed through the TotalRankings model and has
// its player rows before SetAllRankings copies it. The map sorts by key: entries sent as "b", "a"
// end up as "a", "b".
const JsonModel& DescribeJson(std::type_identity<GetChallengesTotalArgs>) {
  using T = GetChallengesTotalArgs;
  static const JsonModel model =
      JsonModelBuilder<T>("GetChallengesTotalArgs")
          .Setter<std::map<std::string, TotalRankings>>(
              "allRankings", {"All"},
              [](T& t, const std::map<std::string, TotalRankings>& all) { t.SetAllRankings(all); });
  return model;
}

// "HsTopPrev" fills the main list here; in GetRankingsArgs it is the side list previousWeekTop3.
const JsonModel& DescribeJson(std::type_identity<GetSeasonPrevBestArgs>) {
  using T = GetSeasonPrevBestArgs;
  static const JsonModel model = JsonModelBuilder<T>("GetSeasonPrevBestArgs")
                                     .Field("rankings", &T::rankings, {"HsTopPrev"})
                                     .Field("seasonScore", &T::seasonScore, {"season_score"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetTopHighscoresArgs>) {
  static const JsonModel model = JsonModelBuilder<GetTopHighscoresArgs>("GetTopHighscoresArgs")
                                     .Field("topList", &GetTopHighscoresArgs::topList, {"TopList"});
  return model;
}

// Both members start at 0, so a value that was not sent looks the same as a sent 0.
const JsonModel& DescribeJson(std::type_identity<GetPlayerHighscorePositionArgs>) {
  using T = GetPlayerHighscorePositionArgs;
  static const JsonModel model = JsonModelBuilder<T>("GetPlayerHighscorePositionArgs")
                                     .Field("playerPosition", &T::playerPosition, {"PlayerPosition"})
                                     .Field("playerPercentage", &T::playerPercentage, {"PlayerPercentage"});
  return model;
}

// Uses many of Ranking's keys but does not inherit from RankingBase, so a changed key such as "S"
// or "Rk" must be changed in both places. Here "IG" is kept, as isGuest, while Ranking drops it.
const JsonModel& DescribeJson(std::type_identity<HighscoreInfo>) {
  using T = HighscoreInfo;
  static const JsonModel model = JsonModelBuilder<T>("HighscoreInfo")
                                     .Field("id", &T::id, {"Id"})
                                     .Field("name", &T::name, {"N"})
                                     .Field("platform", &T::platform, {"Pm"})
                                     .Field("isGuest", &T::isGuest, {"IG"})
                                     .Field("isChallegable", &T::isChallegable, {"SCh"})
                                     .Field("score", &T::score, {"S"})
                                     .Field("scoreText", &T::scoreText, {"ST"})
                                     .Field("primaryData", &T::primaryData, {"PD"})
                                     .Field("secondaryData", &T::secondaryData, {"SD"})
                                     .Field("additionalData", &T::additionalData, {"AD"})
                                     .Field("rank", &T::rank, {"Rk"});
  return model;
}

// hi is optional, so test it before use; a reply without "HI" leaves it empty.
const JsonModel& DescribeJson(std::type_identity<GetHighscoreInfoArgs>) {
  static const JsonModel model =
      JsonModelBuilder<GetHighscoreInfoArgs>("GetHighscoreInfoArgs").Field("hi", &GetHighscoreInfoArgs::hi, {"HI"});
  return model;
}

// Two alternative keys per rank let one struct serve both forms of the reply. The "is" keys fill
// the current ranks and the "was" keys the old ones, so the pairs must not be crossed.
const JsonModel& DescribeJson(std::type_identity<ReportScoreArgs>) {
  using T = ReportScoreArgs;
  static const JsonModel model = JsonModelBuilder<T>("ReportScoreArgs")
                                     .Field("ghostServerUrl", &T::ghostServerUrl, {"SAD"})
                                     .Field("globalRank", &T::globalRank, {"HC/G/is", "CC/G/is"})
                                     .Field("oldGlobalRank", &T::oldGlobalRank, {"HC/G/was", "CC/G/was"})
                                     .Field("countryRank", &T::countryRank, {"HC/Co/is", "CC/Co/is"})
                                     .Field("oldCountryRank", &T::oldCountryRank, {"HC/Co/was", "CC/Co/was"});
  return model;
}

}  // namespace OPLUX

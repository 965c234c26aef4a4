/*
 * Maps the application-information reply onto GetApplicationInfoArgs and its nested records. Each
 * DescribeJson overload pairs the members of one record with the server's keys, and the
 * std::type_identity tag alone selects the overload, so no record has to exist to ask for its
 * model. The models are function-local statics: the first call builds one, later calls return a
 * reference to the same object. Most members bind directly, while three comma-separated texts pass
 * through the split and join helpers, where a bad integer leaves as a JsonBindingError.
 */
#include "net/server/models/GetApplicationInfoArgs.h"

#include <string_view>

#include "engine/text/NumberParse.h"
#include "net/server/json/JsonSerializer.h"

namespace OPLUX {
namespace {

using Args = GetApplicationInfoArgs;
using ::Engine::JsonValue;

// "100,200,300" as integers; a piece that is not one fails the binding.
std::vector<int32_t> ParseIntegerList(const std::string& text) {
  // Cuts the text at each comma and parses the pieces in order. For "100,200,300" the commas are
  // found at 3 and 7, so start moves 0, 4, 8 and the pieces are "100", "200" and "300". Empty
  // pieces are not skipped here, unlike in SplitDroppingEmpty: they go to ParseInt like the
  // others. Order and duplicates are kept, and no range or sorting is checked.
  std::vector<int32_t> list;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    // Without a further comma, comma is npos and comma - start is a huge count, which substr cuts
    // down to the rest of the text. The piece is only a view into text, so it must not outlive it.
    const std::string_view piece = std::string_view(text).substr(start, comma - start);
    auto number = ::Engine::ParseInt(piece, ::Engine::ParseStyle::Integer | ::Engine::ParseStyle::Whitespace);
    if (!number) throw JsonBindingError("\"" + std::string(piece) + "\" in \"" + text + "\" is not an integer");
    list.push_back(*number);
    // The test stands after push_back so that the last piece is kept, and before start moves on,
    // because npos + 1 wraps to 0 and would begin the text again.
    if (comma == std::string::npos) return list;
    start = comma + 1;
  }
}

// The writing side of ParseIntegerList: {100, 200, 300} gives "100,200,300" and an empty list
// gives an empty text. SetIntegerList takes an empty text as no change, so writing an empty list
// and reading it into a filled one does not clear the latter.
std::string JoinIntegers(const std::vector<int32_t>& list) {
  std::string text;
  for (int32_t number : list) {
    // std::to_string never returns an empty text, so text is empty only before the first number
    // and no leading comma appears.
    if (!text.empty()) text += ',';
    text += std::to_string(number);
  }
  return text;
}

// Splits at commas and keeps only pieces with characters in them, without trimming spaces. "a,,b"
// gives "a" and "b"; an empty text or a lone "," gives an empty list. Unlike ParseIntegerList it
// rejects nothing.
std::vector<std::string> SplitDroppingEmpty(const std::string& text) {
  std::vector<std::string> pieces;
  size_t start = 0;
  // After a trailing comma start equals text.size(), which is still a valid position for substr
  // and yields an empty piece. The loop therefore ends through the break once no comma is found.
  while (start <= text.size()) {
    const size_t comma = text.find(',', start);
    std::string piece = text.substr(start, comma - start);
    if (!piece.empty()) pieces.push_back(std::move(piece));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return pieces;
}

// Counterpart of SplitDroppingEmpty. Lists from that function hold no empty pieces, so the
// separator test on text works for them; dropped empty pieces do not come back, and "a,,b" is
// written again as "a,b".
std::string Join(const std::vector<std::string>& pieces) {
  std::string text;
  for (const std::string& piece : pieces) {
    if (!text.empty()) text += ',';
    text += piece;
  }
  return text;
}

// An empty text leaves the list as it was.
void SetIntegerList(std::vector<int32_t>& list, const std::string& text) {
  // The parse finishes before the assignment, so when a piece throws, the list still holds its
  // earlier values.
  if (!text.empty()) list = ParseIntegerList(text);
}

// Takes the raw JsonValue, so the ignored keys need no particular type, and leaves the record
// untouched.
void Ignore(Args&, const JsonValue&) {}

}  // namespace

// Model of the whole reply. Members declared as nested records, or as lists of them, rely on the
// overloads below for their own keys, so a new nested record needs its own overload declared in
// the header and defined here.
const JsonModel& DescribeJson(std::type_identity<Args>) {
  // The three Setter entries discard what they receive. The thresholds are a list in the record
  // but one text on the wire, hence a Property with a conversion for each direction; the Field
  // entries bind a member pointer with no conversion written here.
  static const JsonModel model =
      JsonModelBuilder<Args>("GetApplicationInfoArgs")
          .Setter<JsonValue>("id", {"Config/Id"}, &Ignore)
          .Setter<JsonValue>("ipf", {"Config/IPF"}, &Ignore)
          .Setter<JsonValue>("rCats", {"Config/RCats"}, &Ignore)
          .Property<std::string>(
              "leagueThresholds", {"Config/Leagues"}, [](const Args& a) { return JoinIntegers(a.leagueThresholds); },
              [](Args& a, const std::string& text) { SetIntegerList(a.leagueThresholds, text); })
          .Field("enviroment", &Args::enviroment, {"Config/Env"})
          .Field("playerOrder", &Args::playerOrder, {"Config/PlayerOrder"})
          .Field("playersCount", &Args::playersCount, {"Config/Players"})
          .Field("endOfTime", &Args::endOfTime, {"Config/EndOfTime"})
          .Field("endOfTimeDaily", &Args::endOfTimeDaily, {"Config/EndOfTimeDaily"})
          .Field("weekMode", &Args::weekMode, {"Config/WeekMode"})
          .Field("dayMode", &Args::dayMode, {"Config/WeekModeDaily"})
          .Field("week", &Args::week, {"Config/WE"})
          .Field("forcedRegion", &Args::forcedRegion, {"Config/MyRegion"})
          .Field("leagueRewards", &Args::leagueRewards, {"Config/LeagueRwds"})
          .Field("currentTime", &Args::currentTime, {"Config/CurrentTime"})
          .Field("skornLowRanges", &Args::skornLowRanges, {"SkornConfig/LowRanges"})
          .Field("skornHighRanges", &Args::skornHighRanges, {"SkornConfig/HighRanges"})
          .Field("clanWarsInfo", &Args::clanWarsInfo, {"Config/ClanWars"})
          .Field("clanLeagues", &Args::clanLeagues, {"Config/ClanLeagues"})
          .Field("createClanRequirements", &Args::createClanRequirements, {"Config/CCReq"})
          .Field("twoPhaseClanWarsInfo", &Args::twoPhaseClanWarsInfo, {"Config/TpClanWars"})
          .Field("highscoreReset", &Args::highscoreReset, {"Config/ResetHighscores"})
          .Field("customQueues", &Args::customQueues, {"Config/CustomQueues"})
          .Field("highscoreResetMulti", &Args::highscoreResetMulti, {"Config/ResetHighscoresMulti"})
          .Field("eventLeagueConfig", &Args::eventLeagueConfig, {"event_league_config"})
          .Field("velbrakArenaInfos", &Args::velbrakArenaInfos, {"VelbrakConfig/AAInfo"})
          .Field("usersLeagues", &Args::usersLeagues, {"Config/UsersLeagues"})
          .Field("perfectGameBonusPoints", &Args::perfectGameBonusPoints, {"Config/PerfectGameBonusPoints"})
          .Field("serverUrl", &Args::serverUrl, {"Config/URL"});
  return model;
}

// Entry of the customQueues list. "WE" and "EndOfTime" repeat key names used at the top of the
// reply, but here they fill the queue's own week and timeLeft.
const JsonModel& DescribeJson(std::type_identity<Args::Queue>) {
  using T = Args::Queue;
  static const JsonModel model = JsonModelBuilder<T>("GetApplicationInfoArgs.Queue")
                                     .Field("name", &T::name, {"Name"})
                                     .Field("weekMode", &T::weekMode, {"WeekMode"})
                                     .Field("week", &T::week, {"WE"})
                                     .Field("timeLeft", &T::timeLeft, {"EndOfTime"});
  return model;
}

// Used on its own for the single reset and again as the base of HighscoreResetMulti, so a key
// added or renamed here changes both.
const JsonModel& DescribeJson(std::type_identity<Args::HighscoreReset>) {
  using T = Args::HighscoreReset;
  static const JsonModel model = JsonModelBuilder<T>("GetApplicationInfoArgs.HighscoreReset")
                                     .Field("timeLeft", &T::timeLeft, {"EndOfTime"})
                                     .Field("week", &T::week, {"WE"})
                                     .Field("threshold", &T::threshold, {"threshold"});
  return model;
}

// Adds only the name; Inherit brings in the bindings of HighscoreReset for the members of that
// base struct. Repeating those keys here would leave two places to keep in step.
const JsonModel& DescribeJson(std::type_identity<Args::HighscoreResetMulti>) {
  using T = Args::HighscoreResetMulti;
  static const JsonModel model = JsonModelBuilder<T>("GetApplicationInfoArgs.HighscoreResetMulti")
                                     .Field("name", &T::name, {"Name"})
                                     .template Inherit<Args::HighscoreReset>();
  return model;
}

// The key is "CurrentEvents" while the member is currentEvent, a list. Its setter assigns without
// a test for empty text, so an empty text clears the list, whereas SetIntegerList would keep it.
// The tickets configuration stays unparsed text.
const JsonModel& DescribeJson(std::type_identity<Args::ClanWarsInfo>) {
  using T = Args::ClanWarsInfo;
  static const JsonModel model =
      JsonModelBuilder<T>("GetApplicationInfoArgs.ClanWarsInfo")
          .Property<std::string>(
              "currentEvent", {"CurrentEvents"}, [](const T& t) { return Join(t.currentEvent); },
              [](T& t, const std::string& text) { t.currentEvent = SplitDroppingEmpty(text); })
          .Field("categoryName", &T::categoryName, {"Name"})
          .Field("timeLeft", &T::timeLeft, {"EndOfTime"})
          .Field("ticketsConfig", &T::ticketsConfig, {"TicketsConfig"});
  return model;
}

// The leagues text follows the same rules as the top-level thresholds: empty changes nothing, and
// a bad integer throws. "PromConfig" is kept as plain text here, but UsersLeagues binds the same
// key name to a LeagueConfig record.
const JsonModel& DescribeJson(std::type_identity<Args::ClanLeague>) {
  using T = Args::ClanLeague;
  static const JsonModel model =
      JsonModelBuilder<T>("GetApplicationInfoArgs.ClanLeague")
          .Property<std::string>(
              "leagues", {"Leagues"}, [](const T& t) { return JoinIntegers(t.leagues); },
              [](T& t, const std::string& text) { SetIntegerList(t.leagues, text); })
          .Field("name", &T::name, {"Name"})
          .Field("week", &T::week, {"WE"})
          .Field("timeLeft", &T::timeLeft, {"EndOfTime"})
          .Field("promotionConfig", &T::promotionConfig, {"PromConfig"});
  return model;
}

// The parent holds this record as an optional, so a reply without it differs from one that sends
// level 0 and cost 0.
const JsonModel& DescribeJson(std::type_identity<Args::CreateClanRequirements>) {
  using T = Args::CreateClanRequirements;
  static const JsonModel model = JsonModelBuilder<T>("GetApplicationInfoArgs.CreateClanRequirements")
                                     .Field("level", &T::level, {"lvl"})
                                     .Field("cost", &T::cost, {"cost"});
  return model;
}

// The donations threshold is a number, while the points configuration is stored as text and left
// for its reader to interpret.
const JsonModel& DescribeJson(std::type_identity<Args::TwoPhaseClanWarsInfo>) {
  using T = Args::TwoPhaseClanWarsInfo;
  static const JsonModel model = JsonModelBuilder<T>("GetApplicationInfoArgs.TwoPhaseClanWarsInfo")
                                     .Field("week", &T::week, {"WE"})
                                     .Field("timeLeft", &T::timeLeft, {"EndOfTime"})
                                     .Field("donationsThreshold", &T::donationsThreshold, {"DonThreshold"})
                                     .Field("pointsConfig", &T::pointsConfig, {"PointsConfig"});
  return model;
}

// Entry of the velbrakArenaInfos list. The five values are plain integers, and no order or sign is
// enforced between them.
const JsonModel& DescribeJson(std::type_identity<Args::VelbrakArenaInfo>) {
  using T = Args::VelbrakArenaInfo;
  static const JsonModel model = JsonModelBuilder<T>("GetApplicationInfoArgs.VelbrakArenaInfo")
                                     .Field("requiredTophies", &T::requiredTophies, {"ReqTrp"})
                                     .Field("maxTrophies", &T::maxTrophies, {"MaxTrp"})
                                     .Field("winTrophies", &T::winTrophies, {"WinTrp"})
                                     .Field("loseTrophies", &T::loseTrophies, {"LoseTrp"})
                                     .Field("clanWinTrophies", &T::clanWinTrophies, {"ClanWinTrp"});
  return model;
}

// Reached through promotionConfig of UsersLeagues. The flags default to false and the count to 0,
// so a partly filled record reads the same as one that sends those values.
const JsonModel& DescribeJson(std::type_identity<Args::LeagueConfig>) {
  using T = Args::LeagueConfig;
  static const JsonModel model =
      JsonModelBuilder<T>("GetApplicationInfoArgs.LeagueConfig")
          .Field("useTheSamePromotionRangesForAllLeagues", &T::useTheSamePromotionRangesForAllLeagues,
                 {"use_the_same_promotion_ranges_for_all_leagues"})
          .Field("allowPromotionManualy", &T::allowPromotionManualy, {"allow_promotion_manually"})
          .Field("demoteUserWithZeroScore", &T::demoteUserWithZeroScore, {"demote_user_with_zero_score"})
          .Field("demoteHowManyLeagues", &T::demoteHowManyLeagues, {"demote_how_many_leagues"})
          .Field("leagues", &T::leagues, {"leagues"});
  return model;
}

// Both range lists share the PromotionRange record, and only the last part of the key, "up" or
// "down", tells which list a range belongs to.
const JsonModel& DescribeJson(std::type_identity<Args::LeagueConfig::League>) {
  using T = Args::LeagueConfig::League;
  static const JsonModel model = JsonModelBuilder<T>("GetApplicationInfoArgs.LeagueConfig.League")
                                     .Field("Id", &T::Id, {"id"})
                                     .Field("LeagueNameLocaleKey", &T::LeagueNameLocaleKey, {"league_name_locale_key"})
                                     .Field("bonus", &T::bonus, {"bonus"})
                                     .Field("promotionRangesUp", &T::promotionRangesUp, {"promotion_ranges/up"})
                                     .Field("promotionRangesDown", &T::promotionRangesDown, {"promotion_ranges/down"});
  return model;
}

// Binding does not check that from is at most to, or whether ranges overlap; code that searches
// the ranges has to allow for that.
const JsonModel& DescribeJson(std::type_identity<Args::LeagueConfig::League::PromotionRange>) {
  using T = Args::LeagueConfig::League::PromotionRange;
  static const JsonModel model = JsonModelBuilder<T>("GetApplicationInfoArgs.LeagueConfig.League.PromotionRange")
                                     .Field("from", &T::from, {"from"})
                                     .Field("to", &T::to, {"to"})
                                     .Field("promotion", &T::promotion, {"promotion"});
  return model;
}

// "Leagues" stays one text here, although ClanLeague splits a key of the same name into integers.
const JsonModel& DescribeJson(std::type_identity<Args::UsersLeagues>) {
  using T = Args::UsersLeagues;
  static const JsonModel model = JsonModelBuilder<T>("GetApplicationInfoArgs.UsersLeagues")
                                     .Field("leagues", &T::leagues, {"Leagues"})
                                     .Field("week", &T::week, {"WE"})
                                     .Field("promotionConfig", &T::promotionConfig, {"PromConfig"})
                                     .Field("timeLeft", &T::timeLeft, {"EndOfTime"});
  return model;
}

// currentEvent is an integer in this record, not the list of texts that ClanWarsInfo keeps under
// the same member name.
const JsonModel& DescribeJson(std::type_identity<Args::EventLeagueConfig>) {
  using T = Args::EventLeagueConfig;
  static const JsonModel model = JsonModelBuilder<T>("GetApplicationInfoArgs.EventLeagueConfig")
                                     .Field("currentEventWeek", &T::currentEventWeek, {"current_event_week"})
                                     .Field("currentEventDay", &T::currentEventDay, {"current_event_day"})
                                     .Field("currentEvent", &T::currentEvent, {"current_event"})
                                     .Field("eventCategory", &T::eventCategory, {"event_category"})
                                     .Field("timeToChangeState", &T::timeToChangeState, {"time_to_change_state"});
  return model;
}

}  // namespace OPLUX

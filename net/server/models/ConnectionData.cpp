/*
 * Describes how a matchmaking reply fills the connection classes, and answers who the opponent is.
 * The models form a chain that follows the class hierarchy: each adds its own keys and inherits
 * the rest, down to GameConnectionData. The opponent's keys do not fill plain members; their
 * setters write through opponentData(), which creates the record when the first of them arrives,
 * and their getters go through a const path that creates nothing.
 */
#include "net/server/models/ConnectionData.h"

#include "net/server/api/Configuration.h"
#include "net/server/json/JsonSerializer.h"

namespace OPLUX {

// Only the start of the id counts, and case matters: "g_bot17" and "g_fakebot3" match, "G_bot17"
// and "my_g_bot" do not.
bool IsBotId(const std::string& id) { return id.starts_with("g_bot") || id.starts_with("g_fakebot"); }

// Calling this creates the record, after which opponent() is no longer null. Code that only wants
// to look should call opponent() instead.
PlayerData& GameConnectionData::opponentData() {
  if (!opponentData_) opponentData_.emplace();
  return *opponentData_;
}

// With the player as "u1", both sender "u1" with receiver "u9" and sender "u9" with any receiver
// give "u9".
std::string GameConnectionData::opponentId() const {
  return sender == Configuration::PlayerId() ? receiver : sender;
}

// Decided by the id alone; the state, even ConnectionState::Bot, is not consulted.
bool GameConnectionData::IsOpponentBot() const { return IsBotId(opponentId()); }

namespace {

// An opponent field read through the opponent record; default when none.
template <class V, class Read>
V FromOpponent(const GameConnectionData& data, Read read) {
  // The getters get a const connection, so they cannot call opponentData(). Without a record they
  // give V{}: an empty string, an empty optional or a default UserData.
  const PlayerData* opponent = data.opponent();
  return opponent ? read(*opponent) : V{};
}

}  // namespace

// The base of the chain: a key added here is read for every connection class in this file.
// Properties are used where the value lives in the opponent record or must be stored in two
// places.
const JsonModel& DescribeJson(std::type_identity<GameConnectionData>) {
  using T = GameConnectionData;
  static const JsonModel model =
      JsonModelBuilder<T>("GameConnectionData")
          .Field("state", &T::state, {"A"})
          .Field("roomId", &T::roomId, {"R", "Room"})
          .Field("category", &T::category, {"C"})
          .Field("region", &T::region, {"Rg"})
          .Field("r", &T::r, {"ReqId"})
          .Property<UserData>(
              "userData", {"UD"},
              [](const T& t) { return FromOpponent<UserData>(t, [](const PlayerData& o) { return o.userData; }); },
              [](T& t, const UserData& value) { t.opponentData().userData = value; })
          .Property<std::string>(
              "facebookId", {"FId"},
              [](const T& t) { return FromOpponent<std::string>(t, [](const PlayerData& o) { return o.facebookId; }); },
              [](T& t, const std::string& value) { t.opponentData().facebookId = value; })
          .Property<std::optional<int32_t>>(
              "userLevel", {"Ulvl"},
              [](const T& t) {
                return FromOpponent<std::optional<int32_t>>(t, [](const PlayerData& o) -> std::optional<int32_t> {
                  // A level that was never set stays unset instead of turning into 0.
                  if (!o.level) return std::nullopt;
                  return static_cast<int32_t>(*o.level);
                });
              },
              [](T& t, std::optional<int32_t> value) {
                // The record holds 64 bits, so the value is widened explicitly; an empty value
                // clears a level set earlier.
                t.opponentData().level = value ? std::optional<int64_t>(*value) : std::nullopt;
              })
          .Property<std::string>(
              "senderName", {"N"},
              [](const T& t) { return FromOpponent<std::string>(t, [](const PlayerData& o) { return o.name; }); },
              [](T& t, const std::string& value) { t.opponentData().name = value; })
          .Property<std::string>(
              "opponent", {"O"}, [](const T& t) { return t.sender; },
              [](T& t, const std::string& value) {
                // The opponent's id is needed twice: opponentId() works from sender, while users
                // of the record read its id. If one were skipped, the two would disagree about who
                // the opponent is.
                t.sender = value;
                t.opponentData().id = value;
              });
  return model;
}

// The opponent's clan name and badge are kept both as members and in the opponent record, and only
// these setters keep the copies in step; code that assigns the members directly must update the
// record too. The clan id is kept only in opponentClanId.
const JsonModel& DescribeJson(std::type_identity<BaseClanConnectionData>) {
  using T = BaseClanConnectionData;
  static const JsonModel model =
      JsonModelBuilder<T>("BaseClanConnectionData")
          .Field("clanId", &T::clanId, {"CId"})
          .Field("clanName", &T::clanName, {"CN"})
          .Field("clanBadge", &T::clanBadge, {"CB"})
          .Field("opponentClanId", &T::opponentClanId, {"OCId"})
          .Property<std::string>(
              "opponentClanName", {"OCN"}, [](const T& t) { return t.opponentClanName; },
              [](T& t, const std::string& value) {
                t.opponentClanName = value;
                t.opponentData().clanName = value;
              })
          .Property<std::string>(
              "opponentClanBadge", {"OCB"}, [](const T& t) { return t.opponentClanBadge; },
              [](T& t, const std::string& value) {
                t.opponentClanBadge = value;
                t.opponentData().clanBadge = value;
              })
          .Field("currentOpponentPoints", &T::currentOpponentPoints, {"OppTrp"})
          .Inherit<GameConnectionData>();
  return model;
}

// Adds what each side wins or loses. The clan keys come along through BaseClanConnectionData, and
// through it the basic ones.
const JsonModel& DescribeJson(std::type_identity<EloConnectionData>) {
  using T = EloConnectionData;
  static const JsonModel model = JsonModelBuilder<T>("EloConnectionData")
                                     .Field("winPoints", &T::winPoints, {"WTrp"})
                                     .Field("losePoints", &T::losePoints, {"LTrp"})
                                     .Field("opponentWinPoints", &T::opponentWinPoints, {"OWTrp"})
                                     .Field("opponentLosePoints", &T::opponentLosePoints, {"OLTrp"})
                                     .Inherit<BaseClanConnectionData>();
  return model;
}

// The additional points are stored beside the win and lose points and not added to them, so
// whoever needs a total must sum the two.
const JsonModel& DescribeJson(std::type_identity<SkornConnectionData>) {
  using T = SkornConnectionData;
  static const JsonModel model =
      JsonModelBuilder<T>("SkornConnectionData")
          .Field("additionalWinPoints", &T::additionalWinPoints, {"AddPts"})
          .Field("additionalLosePoints", &T::additionalLosePoints, {"AddLPts"})
          .Field("additionalOpponentWinPoints", &T::additionalOpponentWinPoints, {"OppAddPts"})
          .Field("additionalOpponentLosePoints", &T::additionalOpponentLosePoints, {"OppAddLPts"})
          .Inherit<EloConnectionData>();
  return model;
}

// Power and general trophies are read for both sides, but "UTrp" has no partner here: the matching
// "OppTrp" is already taken by the inherited currentOpponentPoints.
const JsonModel& DescribeJson(std::type_identity<HeroConnectionData>) {
  using T = HeroConnectionData;
  static const JsonModel model = JsonModelBuilder<T>("HeroConnectionData")
                                     .Field("userPower", &T::userPower, {"UPow"})
                                     .Field("userTrophies", &T::userTrophies, {"UTrp"})
                                     .Field("userGeneralTrophies", &T::userGeneralTrophies, {"UGTrp"})
                                     .Field("opponentPower", &T::opponentPower, {"OppPow"})
                                     .Field("opponentGeneralTrophies", &T::opponentGeneralTrophies, {"OppGTrp"})
                                     .Field("heroType", &T::heroType, {"HeroType"})
                                     .Field("eachHeroTrophies", &T::eachHeroTrophies, {"EachHeroTrp"})
                                     .Inherit<EloConnectionData>();
  return model;
}

// These levels are separate from the inherited "Ulvl", which goes into the opponent record.
const JsonModel& DescribeJson(std::type_identity<DrumolConnectionData>) {
  using T = DrumolConnectionData;
  static const JsonModel model = JsonModelBuilder<T>("DrumolConnectionData")
                                     .Field("myLevel", &T::myLevel, {"my_lvl"})
                                     .Field("opponentLevel", &T::opponentLevel, {"opp_lvl"})
                                     .Field("myAvatar", &T::myAvatar, {"my_avatar"})
                                     .Field("opponentAvatar", &T::opponentAvatar, {"opp_avatar"})
                                     .Inherit<EloConnectionData>();
  return model;
}

// Inherits the clan model directly and skips the Elo one, so win and lose points are not read for
// clan wars. "CWCS" fills a float here, but a whole number in ReportClanWarBattleResultArgs.
const JsonModel& DescribeJson(std::type_identity<ClanWarsConnectionData>) {
  using T = ClanWarsConnectionData;
  static const JsonModel model = JsonModelBuilder<T>("ClanWarsConnectionData")
                                     .Field("clanScore", &T::clanScore, {"CWCS"})
                                     .Field("opponentClanScore", &T::opponentClanScore, {"CWOCS"})
                                     .Inherit<BaseClanConnectionData>();
  return model;
}

}  // namespace OPLUX

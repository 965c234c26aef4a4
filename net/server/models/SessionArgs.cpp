/*
 * Binds the replies about the session, the guest id, server time, the new day flag and player
 * data. The session and guest ids go through ServerId, which throws when an id is too long; the
 * other members are plain fields. Each model is built on the first call and kept in a
 * function-local static, so what its callbacks hold must outlive the function that made them.
 */
#include "net/server/models/SessionArgs.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "net/server/json/JsonSerializer.h"

namespace OPLUX {

namespace {

// The server's session and player ids are a few dozen characters. A longer
// one is a broken or hostile reply, and taking it would post it back with
// every later request: the reply is refused instead.
constexpr size_t kMaxServerIdLength = 256;

// Adds one length-checked text member to the given builder and returns that same builder, so more
// fields can be chained behind it. The reference is only good while the caller's builder lives.
template <class T>
JsonModelBuilder<T>& ServerId(JsonModelBuilder<T>& builder, std::string member, std::string T::*field,
                              std::initializer_list<const char*> keys) {
  // Both callbacks capture by value: they stay in the static model long after this call's
  // parameters are gone. The word template is needed because the builder's type depends on T.
  return builder.template Property<std::string>(
      member, keys, [field](const T& args) { return args.*field; },
      [field, member](T& args, std::string value) {
        // The test comes before the assignment, so a refused id leaves the member as it was. A
        // size of 256 passes and 257 throws; an empty id passes too.
        if (value.size() > kMaxServerIdLength)
          throw JsonBindingError(member + " is " + std::to_string(value.size()) + " characters, longer than any id (" +
                                 std::to_string(kMaxServerIdLength) + ")");
        args.*field = std::move(value);
      });
}

}  // namespace

const JsonModel& DescribeJson(std::type_identity<StartSessionArgs>) {
  // ServerId takes its builder by reference and so needs a named one. The lambda gives that
  // builder a scope, and the JsonModel is made from it before it goes away.
  static const JsonModel model = [] {
    JsonModelBuilder<StartSessionArgs> builder("StartSessionArgs");
    return JsonModel(ServerId(builder, "sessionId", &StartSessionArgs::sessionId, {"sessid"}));
  }();
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetGuestIdArgs>) {
  using T = GetGuestIdArgs;
  // Has no captures, so the model can keep it after this function returns.
  auto ignore = [](T&, const ::Engine::JsonValue&) {};
  static const JsonModel model = [&] {
    JsonModelBuilder<T> builder("GetGuestIdArgs");
    // Names three keys of the guest reply without storing them. SetPlayerDataArgs binds the same
    // keys to shoppingData, userLevel and league.
    builder.Setter<::Engine::JsonValue>("shp", {"SHP"}, ignore)
        .Setter<::Engine::JsonValue>("ulvl", {"Ulvl"}, ignore)
        .Setter<::Engine::JsonValue>("cl", {"CL"}, ignore);
    // The id has to come first in this chain, since ServerId wraps the builder and the plain
    // fields are added to what it returns.
    return JsonModel(ServerId(builder, "guestId", &T::guestId, {"GId"})
                         .Field("pub", &T::pub, {"Pub"})
                         .Field("friendIds", &T::friendIds, {"F"}));
  }();
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetTimeStampArgs>) {
  static const JsonModel model =
      JsonModelBuilder<GetTimeStampArgs>("GetTimeStampArgs").Field("timestamp", &GetTimeStampArgs::timestamp, {"UTC"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetNewDayFlagArgs>) {
  static const JsonModel model = JsonModelBuilder<GetNewDayFlagArgs>("GetNewDayFlagArgs")
                                     .Field("newDayFlag", &GetNewDayFlagArgs::newDayFlag, {"NDF"});
  return model;
}

// The "AD" of the reply itself; Ranking and HighscoreInfo use the same key for the data of a
// single row.
const JsonModel& DescribeJson(std::type_identity<GetAdditionalDataArgs>) {
  static const JsonModel model = JsonModelBuilder<GetAdditionalDataArgs>("GetAdditionalDataArgs")
                                     .Field("additionalData", &GetAdditionalDataArgs::additionalData, {"AD"});
  return model;
}

// The two kinds of league change have separate keys, "LCh" and "ULCh", and separate record types,
// described below. Their key names differ, so one model cannot stand in for the other.
const JsonModel& DescribeJson(std::type_identity<SetPlayerDataArgs>) {
  using T = SetPlayerDataArgs;
  static const JsonModel model = JsonModelBuilder<T>("SetPlayerDataArgs")
                                     .Field("pub", &T::pub, {"Pub"})
                                     .Field("shoppingData", &T::shoppingData, {"SHP"})
                                     .Field("userLevel", &T::userLevel, {"Ulvl"})
                                     .Field("league", &T::league, {"CL"})
                                     .Field("friendIds", &T::friendIds, {"F"})
                                     .Field("leagueChanges", &T::leagueChanges, {"LCh"})
                                     .Field("userLeagueChanges", &T::userLeagueChanges, {"ULCh"});
  return model;
}

// currentLeague is read from the "New" key, so it is the level after the change and previousLegue
// the one before it.
const JsonModel& DescribeJson(std::type_identity<SetPlayerDataArgs::LeagueChange>) {
  using T = SetPlayerDataArgs::LeagueChange;
  static const JsonModel model = JsonModelBuilder<T>("SetPlayerDataArgs.LeagueChange")
                                     .Field("category", &T::category, {"ClanLeagueCategory"})
                                     .Field("previousLegue", &T::previousLegue, {"PreviousClanLeagueLevel"})
                                     .Field("currentLeague", &T::currentLeague, {"NewClanLeagueLevel"})
                                     .Field("lastClanPoints", &T::lastClanPoints, {"LastClanPts"})
                                     .Field("lastPlayerPoints", &T::lastPlayerPoints, {"LastPlayerPts"});
  return model;
}

// Unlike the clan record this one has no category and no points, but it does carry the previous
// league week.
const JsonModel& DescribeJson(std::type_identity<SetPlayerDataArgs::UserLeagueChange>) {
  using T = SetPlayerDataArgs::UserLeagueChange;
  static const JsonModel model = JsonModelBuilder<T>("SetPlayerDataArgs.UserLeagueChange")
                                     .Field("previousLeagueLevel", &T::previousLeagueLevel, {"PreviousLeagueLevel"})
                                     .Field("newLeagueLevel", &T::newLeagueLevel, {"NewLeagueLevel"})
                                     .Field("previousLeagueWeek", &T::previousLeagueWeek, {"PreviousLeagueWeek"});
  return model;
}

}  // namespace OPLUX

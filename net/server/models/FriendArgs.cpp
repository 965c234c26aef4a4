/*
 * Reads friends from JSON and converts a friend into the general PlayerData record. The models
 * fill Friend objects, and GetPlayerData and pictureLink then derive their results from those
 * members on each call, storing nothing.
 */
#include "net/server/models/FriendArgs.h"

#include "net/server/PlayerProfile.h"
#include "net/server/api/OPLUXUtil.h"
#include "net/server/json/JsonSerializer.h"

namespace OPLUX {

// Makes an independent copy: later changes to the friend do not reach it. Status, drumolLevel and
// playerPlatform are not carried over.
PlayerData Friend::GetPlayerData() const {
  PlayerData data;
  data.name = name;
  data.id = id;
  data.facebookId = facebookId;
  data.country = country;
  data.level = level;
  data.league = league;
  // The friend's user data may be absent, so a default one stands in for it.
  data.userData = userData.value_or(UserData{});
  return data;
}

std::optional<std::string> Friend::pictureLink() const {
  // The link is built from the Facebook id, so without one there is none to give.
  if (facebookId.empty()) return std::nullopt;
  return OPLUXUtil::GetPictureURL(facebookId);
}

// "IG" has a setter that does nothing: the key is known to the model, but its value is discarded
// whatever its JSON type.
const JsonModel& DescribeJson(std::type_identity<Friend>) {
  using T = Friend;
  static const JsonModel model = JsonModelBuilder<T>("Friend")
                                     .Setter<::Engine::JsonValue>("ig", {"IG"}, [](T&, const ::Engine::JsonValue&) {})
                                     .Field("id", &T::id, {"Id"})
                                     .Field("facebookId", &T::facebookId, {"FId"})
                                     .Field("name", &T::name, {"Nnam"})
                                     .Field("country", &T::country, {"Co"})
                                     .Field("status", &T::status, {"USt"})
                                     .Field("userData", &T::userData, {"UD"})
                                     .Field("league", &T::league, {"CL"})
                                     .Field("level", &T::level, {"Lvl"})
                                     .Field("drumolLevel", &T::drumolLevel, {"drumol_level"})
                                     .Field("playerPlatform", &T::playerPlatform, {"Pm"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetFriendsArgs>) {
  static const JsonModel model =
      JsonModelBuilder<GetFriendsArgs>("GetFriendsArgs").Field("friends", &GetFriendsArgs::friends, {"Fs"});
  return model;
}

}  // namespace OPLUX

#pragma once
// A friend as the game server lists it, and the friend list reply. "IG" is
// accepted and ignored.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "net/server/json/JsonModel.h"
#include "net/server/models/ProfileArgs.h"
#include "state/UserStatus.h"
#include "state/Ranking.h"

namespace OPLUX {

struct PlayerData;

struct Friend {
  std::string id;
  std::string facebookId;
  std::string name;
  std::string country;
  UserStatus status = UserStatus::Busy;
  std::optional<UserData> userData;
  int32_t league = 0;
  int64_t level = 0;
  int32_t drumolLevel = 0;
  Ranking::PlayerPlatform playerPlatform = Ranking::PlayerPlatform::Unknown;

  // Level and league always set; the user data empty without one.
  PlayerData GetPlayerData() const;
  // The social picture address; none without a social id.
  std::optional<std::string> pictureLink() const;
};

struct GetFriendsArgs {
  std::vector<Friend> friends;
};

const JsonModel& DescribeJson(std::type_identity<Friend>);
const JsonModel& DescribeJson(std::type_identity<GetFriendsArgs>);

}  // namespace OPLUX

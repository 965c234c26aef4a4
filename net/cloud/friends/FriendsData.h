#pragma once
// The records of the cloud friends service: a friend (a user with the chat
// room shared with them), the full state ("refreshed"), and the event
// payloads of invitations and friend points (hearts). Every record is read
// by field name (PayloadReader); a missing list reads as empty.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonValue.h"
#include "net/cloud/User.h"

namespace TarvoskCloud::Friends {

struct Friend : User {
  std::string room_id;
  static Friend FromJson(const ::Engine::JsonValue& json);
};

struct FriendsData {
  std::string user_id;
  std::vector<Friend> friends;
  std::vector<User> invites;
  std::vector<User> pending;
  std::vector<User> blacklist;
  static FriendsData FromJson(const ::Engine::JsonValue& json);
};

struct FriendEventArgs {
  std::string id;
  static FriendEventArgs FromJson(const ::Engine::JsonValue& json);
};

struct UpdatePointsEventArgs {
  std::vector<std::string> received_points;
  std::vector<std::string> given_points;
  static UpdatePointsEventArgs FromJson(const ::Engine::JsonValue& json);
};

struct NewPointReceivedEventArgs {
  std::string received_point;
  static NewPointReceivedEventArgs FromJson(const ::Engine::JsonValue& json);
};

struct NewPointsGivenEventArgs {
  std::vector<std::string> given_points;
  static NewPointsGivenEventArgs FromJson(const ::Engine::JsonValue& json);
};

// The hearts credited and whose they were; the module completes an absent
// list with every heart it held.
struct PointsCollectedEventArgs {
  int32_t collected_points = 0;
  std::optional<std::vector<std::string>> received_list;
  static PointsCollectedEventArgs FromJson(const ::Engine::JsonValue& json);
};

struct CollectReceivedPointsArgs {
  int32_t collected_points = 0;
  static CollectReceivedPointsArgs FromJson(const ::Engine::JsonValue& json);
};

}  // namespace TarvoskCloud::Friends

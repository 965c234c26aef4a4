/*
 * Turns the friends service's JSON into plain records, each FromJson reading its fields by name
 * through a PayloadReader. FriendsModule names these types when it attaches its listeners, and its
 * handlers take the finished records.
 */
#include "net/cloud/friends/FriendsData.h"

#include "net/cloud/PayloadReader.h"

namespace TarvoskCloud::Friends {

Friend Friend::FromJson(const ::Engine::JsonValue& json) {
  const PayloadReader reader(json, "friend");
  Friend friendRecord;
  // Fills the fields inherited from User; room_id is the one a friend adds.
  User::ReadFields(friendRecord, reader);
  friendRecord.room_id = reader.String("room_id");
  return friendRecord;
}

FriendsData FriendsData::FromJson(const ::Engine::JsonValue& json) {
  const PayloadReader reader(json, "friends data");
  // The values go in by member order, and three of the lists share a type, so a swap would still
  // compile.
  return {reader.String("user_id"), reader.List<Friend>("friends"), reader.List<User>("invites"),
          reader.List<User>("pending"), reader.List<User>("blacklist")};
}

FriendEventArgs FriendEventArgs::FromJson(const ::Engine::JsonValue& json) {
  return {PayloadReader(json, "friend event").String("id")};
}

UpdatePointsEventArgs UpdatePointsEventArgs::FromJson(const ::Engine::JsonValue& json) {
  const PayloadReader reader(json, "points update");
  // Received comes first, as in the struct.
  return {reader.Strings("received_points"), reader.Strings("given_points")};
}

NewPointReceivedEventArgs NewPointReceivedEventArgs::FromJson(const ::Engine::JsonValue& json) {
  return {PayloadReader(json, "new point").String("received_point")};
}

NewPointsGivenEventArgs NewPointsGivenEventArgs::FromJson(const ::Engine::JsonValue& json) {
  return {PayloadReader(json, "new points given").Strings("given_points")};
}

PointsCollectedEventArgs PointsCollectedEventArgs::FromJson(const ::Engine::JsonValue& json) {
  const PayloadReader reader(json, "points collected");
  PointsCollectedEventArgs args;
  args.collected_points = reader.Int("collected_points");
  // Keeps an absent list apart from an empty one: absent counts as all held hearts.
  args.received_list = reader.OptionalStrings("received_list");
  return args;
}

CollectReceivedPointsArgs CollectReceivedPointsArgs::FromJson(const ::Engine::JsonValue& json) {
  return {PayloadReader(json, "collected points").Int("collected_points")};
}

}  // namespace TarvoskCloud::Friends

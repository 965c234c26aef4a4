#pragma once
// What the social tours (chat and friends) find on the loopback channel
// server, for whichever of its first guests the game server makes for the
// run (the fresh save's own start takes one): friends a1 (online, two hearts
// to collect) and b2, one invitation received from c3, friend rooms for both,
// and a world room of three messages.

#include <string>

#include "tests/support/CloudChannelServer.h"

namespace Quenthal::Testing {

[[nodiscard]] inline bool SeedSocialTour(TestSupport::CloudChannelServer& cloud) {
  const std::string friends =
      R"({"friends":[{"id":"a1","name":"Aldric","status":1,"room_id":"friend_a1","avatar":"-3,2,7","custom_data":{"power":1500}},)"
      R"({"id":"b2","name":"Brannoc","status":0,"room_id":"friend_b2","custom_data":{"power":900}}],)"
      R"("invites":[{"id":"c3","name":"Cora","status":1,"custom_data":{"power":700}}],"pending":[],"blacklist":[]})";
  const std::string points = R"({"received_points":["a1","a1"],"given_points":[]})";
  for (int guest = 1; guest <= 4; ++guest)
    if (!cloud.SeedFriends("g_" + std::to_string(guest), friends, points)) return false;
  const std::string world =
      R"({"users":[{"id":"a1","name":"Aldric","status":1},{"id":"b2","name":"Brannoc"}],"messages":[)"
      R"({"user_id":"a1","sender":{"id":"a1","name":"Aldric"},"text":"Anyone up for a fight?","timestamp":1700000000001,)"
      R"("custom_data_type":"normal_clan_message","custom_data":{"role":0,"avatar":-3,"type":2,"vipLvl":7}},)"
      R"({"user_id":"b2","sender":{"id":"b2","name":"Brannoc"},"text":"Join us on discord now","timestamp":1700000000002,)"
      R"("custom_data_type":"normal_clan_message","custom_data":{"role":0,"avatar":4,"type":0,"vipLvl":1}},)"
      R"({"user_id":"a1","sender":{"id":"a1","name":"Aldric"},"text":"PL$123a1$1500$12$0","timestamp":1700000000003,)"
      R"("custom_data_type":"battle_message","custom_data":{"role":0,"avatar":-3,"type":2,"vipLvl":7}}]})";
  const std::string friendRoom =
      R"({"users":[{"id":"a1","name":"Aldric","status":1}],"messages":[{"user_id":"a1","sender":{"id":"a1","name":"Aldric"},"text":"Hearts sent!","timestamp":1700000000004,)"
      R"("custom_data_type":"normal_friend_message","custom_data":{"role":0,"avatar":-3,"type":2,"vipLvl":7}}]})";
  return cloud.SeedRoom("world_chat", world) && cloud.SeedRoom("friend_a1", friendRoom) &&
         cloud.SeedRoom("friend_b2", R"({"messages":[]})");
}

}  // namespace Quenthal::Testing

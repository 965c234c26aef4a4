#pragma once
// What the social tours find on the loopback channel server, for whichever
// of its first guests the game server makes for the run (the fresh save's
// own start takes one): friends a1 (online, two hearts to collect) and b2,
// one invitation received from c3, and a world room of three messages.

#include <string>

#include "tests/support/CloudChannelServer.h"

namespace Quenthal::Testing {

[[nodiscard]] inline bool SeedSocialTour(TestSupport::CloudChannelServer& cloud) {
  const std::string friends =
      R"({"friends":[{"id":"a1","name":"Aldra","status":1,"room_id":"friends_a1","avatar":"x-3,2,7","custom_data":{"power":1500}},)"
      R"({"id":"b2","name":"Brannoc","status":0,"room_id":"friends_b2","custom_data":{"power":900}}],)"
      R"("invites":[{"id":"c3","name":"Cennet","status":1,"custom_data":{"power":700}}],"pending":[],"blacklist":[]})";
  const std::string points = R"({"received_points":["a1","a1"],"given_points":[]})";
  const std::string world = R"({"users":[{"id":"a1","name":"Aldra"},{"id":"b2","name":"Brannoc"}],"messages":[)"
                            R"({"user_id":"a1","text":"Anyone up for a duel?","timestamp":1700000000001},)"
                            R"({"user_id":"b2","text":"Later tonight","timestamp":1700000000002},)"
                            R"({"user_id":"a1","text":"Deal","timestamp":1700000000003}]})";
  for (int guest = 1; guest <= 4; ++guest)
    if (!cloud.SeedFriends("g_" + std::to_string(guest), friends, points)) return false;
  return cloud.SeedRoom("world_chat", world);
}

}  // namespace Quenthal::Testing

// The mailbox tour against both loopback peers: the game server makes the
// guest and loads its clan, which starts the mailbox; the channel server
// holds a league reward from the service and a text mail from b2.

#include <gtest/gtest.h>

#include <string>

#include "tests/game/tours/HubTour.h"
#include "tests/support/CloudChannelServer.h"
#include "tests/support/GameProgram.h"
#include "tests/support/GameServerFake.h"

namespace Quenthal::Testing {
namespace {

using Fake = TestSupport::GameServerFake;

TEST(MailboxTour, TheRewardIsClaimedAndTheTextMailRepliedToFromTheTopBarsMailbox) {
  Fake game({ShippedConfigValue("OPLUX", "localApplicationId"), ShippedConfigValue("OPLUX", "localApplicationCode"),
             ShippedConfigValue("OPLUX", "sessionSecret")});
  ASSERT_TRUE(game.DeclareGuestStart({"GetClanInfo", "GetPlayerProfile"}));
  game.Script("GetClanInfo", Fake::Reply::Success(R"({"CId":"C-7","CN":"Wolves","MCt":12})"));
  TestSupport::CloudChannelServer cloud({ShippedConfigValue("TarvoskCloud", "localApplicationId"),
                                         ShippedConfigValue("TarvoskCloud", "localApplicationCode")});
  // The same mails for whichever of its first guests the game server makes
  // for the run (the fresh save's own start takes one).
  const std::string mails = R"({"messages":[)"
              R"({"user":{"id":"system","name":"system"},"type":"reward","read":false,"timestamp":"1700000000001",)"
              R"("data":{"ranking_type":"league","items":{"gold":500},"info":{}}},)"
              R"({"user":{"id":"b2","name":"Brannoc"},"type":"player_message","read":false,"timestamp":"1700000000002",)"
              R"("data":{"text":"Well fought","title":"Rematch?","customData":"3,1,2,0"}}]})";
  for (int guest = 1; guest <= 4; ++guest) ASSERT_TRUE(cloud.SeedMailbox("g_" + std::to_string(guest), mails));

  GameProgramStart start = HubTourStart("mailbox-tour.txt", 3000);
  start.deviceInts = {{"EnterNameWasShowed", 1}};
  start.environment = {{"QUENTHAL_GAME_SERVER", game.ServerUrl() + "/"}, {"QUENTHAL_CLOUD_SERVER", cloud.Url()}};
  const GameProgramRun run = RunGameProgram(start);
  EXPECT_EQ(run.status, 0) << run.output;
  const std::string player = game.PlayerId();
  ASSERT_FALSE(player.empty()) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Mailbox: connected, ", "Mailbox: tab System, 1 mails",
                                        "Mailbox: claimed 1 mails", "Mailbox: tab Players, 1 mails",
                                        "Mailbox: tab System, 0 mails", "quit cleanly"}))
      << run.output;
  // The claimed mail is removed on the service, the text mail marked read.
  EXPECT_EQ(cloud.Count("remove_message", "mailbox:0:" + player), 1u) << run.output;
  EXPECT_EQ(cloud.Count("mark_as_read", "mailbox:0:" + player), 1u) << run.output;
}

}  // namespace
}  // namespace Quenthal::Testing

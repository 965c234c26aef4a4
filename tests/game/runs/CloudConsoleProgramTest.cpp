// The cloud developer console as a developer reaches it: the game's program
// opened on the scene "TarvoskCloudTest" against a loopback channel server,
// tapped by a UI script. The console connects with the stored test user id;
// the matchmaking panel's "join" searches with its fixed parameters and
// meets the service's scripted opponent; the friends, mailbox and chat
// panels act on what the service holds.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/CloudChannelServer.h"
#include "tests/support/GameProgram.h"
#include "tests/support/TempFolder.h"

namespace Quenthal::Testing {
namespace {

// The game's program on the developer scene with the stored id 12345678,
// against `cloud`, tapped by the script's lines after the connection.
GameProgramRun RunConsole(const TestSupport::CloudChannelServer& cloud, const std::string& steps) {
  TempFolder folder;
  const std::string file = (folder / "console.txt").string();
  std::ofstream(file, std::ios::binary) << "0 wait TarvoskCloud: connected as 12345678\n" << steps;
  GameProgramStart start{.executable = QUENTHAL_EXECUTABLE,
                         .args = {"--scene", "TarvoskCloudTest", "--ui-script", file}};
  start.deviceTexts = {{"kvr_id", "12345678"}};
  start.environment = {{"QUENTHAL_CLOUD_SERVER", cloud.Url()}, {"QUENTHAL_GAME_SERVER", std::nullopt}};
  return RunGameProgram(start);
}

TEST(CloudConsoleProgram, TheMatchmakingPanelsJoinSearchesWithItsParametersAndMeetsTheOpponent) {
  TestSupport::CloudChannelServer cloud({"0", "PLACEHOLDER-cloud-local-code"});
  const GameProgramRun run = RunConsole(cloud,
                                        "+2 click ImmediateGui/button matchmaking\n"
                                        "+2 click ImmediateGui/button join\n"
                                        "+0 wait match data received, players: 12345678 , opponent\n"
                                        "+0 wait game started\n"
                                        "+1 quit\n");
  EXPECT_EQ(run.status, 0) << run.output;
  const std::vector<TestSupport::CloudChannelServer::Frame> searches = cloud.Frames("match", "mm:0:12345678");
  ASSERT_EQ(searches.size(), 1u) << run.output;
  const Engine::JsonValue& search = searches[0].payload;
  EXPECT_EQ(search["mode"].AsString(), "skorn");
  EXPECT_EQ(search["main_region"].AsString(), "us");
  EXPECT_EQ(search["timeout"].AsInt(), 3);
  EXPECT_EQ(search["ghost_category"].AsString(), "aaa");
  EXPECT_EQ(search["list_of_regions"].ToJson(), R"(["asia","au","eu","us"])");
  EXPECT_EQ(cloud.Count("ready", "game_room:0:room_1"), 1u);
}

TEST(CloudConsoleProgram, TheFriendsMailboxAndChatPanelsActOnTheServicesLists) {
  TestSupport::CloudChannelServer cloud({"0", "PLACEHOLDER-cloud-local-code"});
  ASSERT_TRUE(cloud.SeedFriends("12345678", R"({"friends":[{"id":"f1","name":"Ann","room_id":"r1"}]})", "{}"));
  ASSERT_TRUE(cloud.SeedMailbox("12345678",
                                R"({"messages":[{"user":{"id":"system","name":"System"},"data":{"text":"hi"},)"
                                R"("type":"text","read":false,"timestamp":"77"}]})"));
  const GameProgramRun run = RunConsole(cloud,
                                        "+2 click ImmediateGui/button friends\n"
                                        "+2 click ImmediateGui/button remove\n"
                                        "+0 wait \"event\":\"friend_removed\"\n"
                                        "+2 click ImmediateGui/button mailbox\n"
                                        "+2 click ImmediateGui/button remove\n"
                                        "+0 wait \"event\":\"message_removed\"\n"
                                        "+2 click ImmediateGui/button chat\n"
                                        "+2 click ImmediateGui/button connect\n"
                                        "+0 wait \"event\":\"room_state\"\n"
                                        "+2 click ImmediateGui/button leave room\n"
                                        "+5 quit\n");
  EXPECT_EQ(run.status, 0) << run.output;
  ASSERT_EQ(cloud.Count("remove_friend", "friends:0:12345678"), 1u) << run.output;
  EXPECT_EQ(cloud.Frames("remove_friend")[0].payload.ToJson(), R"({"friend_id":"f1"})");
  EXPECT_EQ(cloud.Frames("remove_message", "mailbox:0:12345678").at(0).payload.ToJson(), R"({"timestamp":"77"})");
  EXPECT_EQ(cloud.Count("phx_join", "room:0:lobby"), 1u);
  EXPECT_EQ(cloud.Count("phx_leave", "room:0:lobby"), 1u);
}

}  // namespace
}  // namespace Quenthal::Testing

// The game's program and the cloud: with a loopback game server and a
// loopback channel server named in its environment it connects as the guest
// the server made; with the shipped placeholders it says once that it is
// offline and opens no socket.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "tests/support/CloudChannelServer.h"
#include "tests/support/GameProgram.h"
#include "tests/support/GameServerFake.h"
#include "tests/support/TempFolder.h"

namespace Quenthal::Testing {
namespace {

// Writes the UI script to a file in a temporary folder and runs the program on it with the given
// environment. The folder is local to this call, so the file is there only while RunGameProgram is
// at work; what the caller gets back is the finished run's status and output.
GameProgramRun RunWaiting(const std::string& script,
                          std::vector<std::pair<std::string, std::optional<std::string>>> environment) {
  TempFolder folder;
  const std::string file = (folder / "cloud.txt").string();
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the program opens it. Binary mode keeps each "\n" as one byte on every platform.
  std::ofstream(file, std::ios::binary) << script;
  GameProgramStart start{.executable = QUENTHAL_EXECUTABLE, .args = {"--ui-script", file}};
  start.environment = std::move(environment);
  return RunGameProgram(start);
}

TEST(CloudConnectionProgram, ConnectsAsTheGuestTheGameServerMade) {
  using Fake = TestSupport::GameServerFake;
  // The ids and the secret are read from the shipped config, so the fake and the program stay in
  // step when that config changes.
  Fake game({ShippedConfigValue("OPLUX", "localApplicationId"), ShippedConfigValue("OPLUX", "localApplicationCode"),
             ShippedConfigValue("OPLUX", "sessionSecret")});
  ASSERT_TRUE(game.DeclareGuestStart());
  TestSupport::CloudChannelServer cloud({ShippedConfigValue("TarvoskCloud", "localApplicationId"),
                                         ShippedConfigValue("TarvoskCloud", "localApplicationCode")});

  // The second wait stops at "connected as " because the player id is not known until the game
  // server has made the guest; the full line is checked after the run.
  const GameProgramRun run = RunWaiting("0 wait connecting to tarvosk cloud\n+0 wait TarvoskCloud: connected as \n+1 quit\n",
                                        {{"QUENTHAL_GAME_SERVER", game.ServerUrl() + "/"},
                                         {"QUENTHAL_CLOUD_SERVER", cloud.Url()}});
  EXPECT_EQ(run.status, 0) << run.output;
  // With an empty id the line expected below would shrink to the bare "connected as " and no
  // longer show who connected, so the test stops here.
  ASSERT_FALSE(game.PlayerId().empty()) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"connecting to tarvosk cloud", "TarvoskCloud: connected as " + game.PlayerId()}));
  EXPECT_EQ(cloud.Count("phx_join", "user:0:" + game.PlayerId()), 1u);
  EXPECT_EQ(run.output.find("TarvoskCloud: offline"), std::string::npos);
}

TEST(CloudConnectionProgram, TheSocialManagersFollowTheCloudOnceTheClanHasLoaded) {
  using Fake = TestSupport::GameServerFake;
  Fake game({ShippedConfigValue("OPLUX", "localApplicationId"), ShippedConfigValue("OPLUX", "localApplicationCode"),
             ShippedConfigValue("OPLUX", "sessionSecret")});
  ASSERT_TRUE(game.DeclareGuestStart({"GetClanInfo", "GetPlayerProfile"}));
  // The clan id in this reply, C-7, turns up in lower case in the chat room's name, clan_c-7.
  game.Script("GetClanInfo", Fake::Reply::Success(R"({"CId":"C-7","CN":"Wolves","MCt":12})"));
  TestSupport::CloudChannelServer cloud({ShippedConfigValue("TarvoskCloud", "localApplicationId"),
                                         ShippedConfigValue("TarvoskCloud", "localApplicationCode")});
  TempFolder folder;
  const std::string file = (folder / "social.txt").string();
  // The program quits only after all four lines have been seen, so the joins counted below have
  // had time to happen.
  std::ofstream(file, std::ios::binary) << "0 wait Friends: connected, 0 friends\n+0 wait Mailbox: connected, \n"
                                           "+0 wait Chat: joined world_chat\n+0 wait Chat: joined clan_c-7\n+1 quit\n";
  GameProgramStart start{.executable = QUENTHAL_EXECUTABLE,
                         .args = {"--scene", "Main_Scene", "--seed", "7", "--ui-script", file}};
  start.environment = {{"QUENTHAL_GAME_SERVER", game.ServerUrl() + "/"}, {"QUENTHAL_CLOUD_SERVER", cloud.Url()}};
  const GameProgramRun run = RunGameProgram(start);
  EXPECT_EQ(run.status, 0) << run.output;
  const std::string id = game.PlayerId();
  ASSERT_FALSE(id.empty()) << run.output;
  // Three separate lists, because the mailbox's line has no fixed place relative to the friends'
  // and the chat's.
  EXPECT_TRUE(LinesInOrder(run.output, {"Social: matchmaking started", "Friends: connected, 0 friends"})) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Social: mailbox started", "Mailbox: connected, 0 mails"})) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Friends: connected, 0 friends", "Chat: joined clan_c-7"})) << run.output;
  // Each topic ends in the player's id: for an id of 42 the first would be "mm:0:42". The loop
  // variable is a std::string so that + joins text.
  for (const std::string topic : {"mm:0:", "mailbox:0:", "friends:0:"})
    EXPECT_EQ(cloud.Count("phx_join", topic + id), 1u) << topic;
  EXPECT_EQ(cloud.Count("phx_join", "room:0:world_chat"), 1u) << "joined once";
  EXPECT_EQ(cloud.Count("phx_join", "room:0:clan_c-7"), 1u);
}

TEST(CloudConnectionProgram, WithThePlaceholderEndpointsItSaysOnceThatItIsOfflineAndOpensNoSocket) {
  struct Case {
    const char* name;
    std::optional<std::string> cloudServer;  // none: unset, whatever the test run's environment holds
    // None for the unset variable, which holds no address to refuse; one for the address without a
    // scheme.
    size_t refusalLines;
  };
  const std::string refusal = "QUENTHAL_CLOUD_SERVER is no ws:// or wss:// address";
  for (const Case& c : {Case{"placeholders", std::nullopt, 0}, Case{"no ws address", "127.0.0.1:4000/?auth=x", 1}}) {
    SCOPED_TRACE(c.name);
    // A fixed number of frames instead of a wait, so a message that repeated would push the counts
    // below past one.
    GameProgramStart start{.executable = QUENTHAL_EXECUTABLE, .args = {"--frames", "1800"}};
    start.environment = {{"QUENTHAL_CLOUD_SERVER", c.cloudServer}, {"QUENTHAL_GAME_SERVER", std::nullopt}};
    const GameProgramRun run = RunGameProgram(start);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(CountInOutput(run.output, "TarvoskCloud: offline, no cloud server is configured"), 1u) << run.output;
    EXPECT_EQ(CountInOutput(run.output, refusal), c.refusalLines) << run.output;
    // The connecting test waits for this same text, so its absence here shows that no attempt was
    // begun.
    EXPECT_EQ(run.output.find("connecting to tarvosk cloud"), std::string::npos);
    EXPECT_EQ(run.output.find("auth=x"), std::string::npos) << "the refused value is not logged";
  }
}

}  // namespace
}  // namespace Quenthal::Testing

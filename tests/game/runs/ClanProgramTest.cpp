// The game's program and the player's clan: with a loopback game server it
// asks for the clan once the client is up, says which clan it is, then asks
// for the profile and starts the social managers; without one it says once
// that the clans wait.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/GameProgram.h"
#include "tests/support/GameServerFake.h"
#include "tests/support/TempFolder.h"

namespace Quenthal::Testing {
namespace {

TEST(ClanProgram, OnceTheClientIsUpTheClanIsLoadedAndNamedThenTheSocialManagersStart) {
  using Fake = TestSupport::GameServerFake;
  Fake game({ShippedConfigValue("OPLUX", "localApplicationId"), ShippedConfigValue("OPLUX", "localApplicationCode"),
             ShippedConfigValue("OPLUX", "sessionSecret")});
  ASSERT_TRUE(game.DeclareGuestStart({"GetClanInfo", "GetPlayerProfile"}));
  game.Script("GetClanInfo", Fake::Reply::Success(R"({"CId":"C-7","CN":"Wolves","MCt":12,"Dons":{"CU_HP":600}})"));
  game.Script("GetPlayerProfile", Fake::Reply::Success(R"({"PP":{"N":"Ola","CL":2}})"));

  TempFolder folder;
  const std::string file = (folder / "clan.txt").string();
  std::ofstream(file, std::ios::binary)
      << "0 wait Social: matchmaking started\n+1 wait Clans: the player's profile loaded\n+1 quit\n";
  GameProgramStart start{.executable = QUENTHAL_EXECUTABLE, .args = {"--ui-script", file}};
  start.environment = {{"QUENTHAL_GAME_SERVER", game.ServerUrl() + "/"}, {"QUENTHAL_CLOUD_SERVER", std::nullopt}};
  const GameProgramRun run = RunGameProgram(start);
  EXPECT_EQ(run.status, 0) << run.output;
  ASSERT_EQ(game.ExchangeCount("GetClanInfo"), 1u) << run.output;
  EXPECT_EQ(game.Exchanges("GetClanInfo")[0].Field("BSV"), "1");
  // The profile follows the clan, asked once.
  std::vector<std::string> asked;
  for (const Fake::Exchange& exchange : game.Exchanges())
    if (exchange.endpoint == "GetClanInfo" || exchange.endpoint == "GetPlayerProfile")
      asked.push_back(exchange.endpoint);
  EXPECT_EQ(asked, (std::vector<std::string>{"GetClanInfo", "GetPlayerProfile"})) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Clans: waiting for the game server",
                                        "Clan: C-7 \"Wolves\" level 3, 12/50 members", "Social: friends started",
                                        "Social: chat started", "Social: mailbox started",
                                        "Social: matchmaking started"}))
      << run.output;
}

TEST(ClanProgram, WithoutAGameServerTheClansSayOnceThatTheyWait) {
  GameProgramStart start{.executable = QUENTHAL_EXECUTABLE, .args = {"--frames", "600"}};
  start.environment = {{"QUENTHAL_GAME_SERVER", std::nullopt}, {"QUENTHAL_CLOUD_SERVER", std::nullopt}};
  const GameProgramRun run = RunGameProgram(start);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(CountInOutput(run.output, "Clans: waiting for the game server"), 1u) << run.output;
  EXPECT_EQ(run.output.find("Clan: "), std::string::npos) << "no clan without a server";
}

}  // namespace
}  // namespace Quenthal::Testing

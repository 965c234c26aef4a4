// The trophy road's first reward claimed as a player claims it, headless,
// against the loopback game server, which counts 300 trophies for the
// warrior: on the modes tours' save the road opens with its first sections
// reached, the jump to its start shows the first section, whose claim pays
// its 500 gold through the top bar and is saved Claimed, and the road closes.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/GameProgram.h"
#include "tests/support/GameServerFake.h"
#include "tests/support/ModesSave.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TourGameServer.h"

namespace Quenthal {
namespace {

using Fake = TestSupport::GameServerFake;

TEST(TrophyRoadClaimTour, TheFirstSectionsGoldIsClaimedAndSavedClaimed) {
  const auto server = Testing::StartTourGameServer(
      {"GetGuestId", "SetPlayerData", "SetStatus", "CheckReward", "GetWorldBossInfo", "GetHeroesTrophies"});
  Fake& game = *server;
  game.Script("GetHeroesTrophies", Fake::Reply::Success(R"({"UGTrp":300,"EachHeroTrp":{"0":300}})"));

  Testing::TempFolder save;
  ASSERT_TRUE(Testing::BuildModesSave(save.Path()));
  Testing::GameProgramStart start{
      .executable = QUENTHAL_EXECUTABLE,
      .args = {"--scene", "Main_Scene", "--seed", "7", "--frames", "6000", "--ui-script",
               std::string(QUENTHAL_GOLDEN_DIR) + "/../ui/trophy-road-claim-tour.txt"},
      .startFrom = save.Path()};
  start.environment = {{"QUENTHAL_GAME_SERVER", game.ServerUrl() + "/"}, {"QUENTHAL_CLOUD_SERVER", std::nullopt}};
  const Testing::GameProgramRun run = Testing::RunGameProgram(start);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(Testing::LinesInOrder(run.output, {"Trophy road: opened, 30 sections, 300 trophies",
                                                 "Trophy road: section 0 reached",
                                                 "Trophy road: claimed section 0, Currency Gold 500",
                                                 R"(Trophy road: saved section states {"0":2)", "Trophy road: closed",
                                                 "quit cleanly"}))
      << run.output;
  EXPECT_EQ(Testing::CountInOutput(run.output, "Trophy road: claimed section"), 1u) << run.output;
}

}  // namespace
}  // namespace Quenthal

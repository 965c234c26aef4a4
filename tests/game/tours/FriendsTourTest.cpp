// The friends tour against both loopback peers: the game server makes the
// guest and loads its clan, which starts the friends manager; the channel
// server holds friends a1 (online, two hearts to collect) and b2, c3's
// invitation and a world room. In a window the friends tab is drawn and kept
// as a picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/game/tours/HubTour.h"
#include "tests/game/tours/SocialTourSeeds.h"
#include "tests/support/CloudChannelServer.h"
#include "tests/support/GameProgram.h"
#include "tests/support/GameServerFake.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDisplay.h"

namespace Quenthal::Testing {
namespace {

using Fake = TestSupport::GameServerFake;

struct Peers {
  Fake game{{ShippedConfigValue("OPLUX", "localApplicationId"), ShippedConfigValue("OPLUX", "localApplicationCode"),
             ShippedConfigValue("OPLUX", "sessionSecret")}};
  TestSupport::CloudChannelServer cloud{{ShippedConfigValue("TarvoskCloud", "localApplicationId"),
                                         ShippedConfigValue("TarvoskCloud", "localApplicationCode")}};
  ::testing::AssertionResult Ready() {
    if (!game.DeclareGuestStart({"GetClanInfo", "GetPlayerProfile"}))
      return ::testing::AssertionFailure() << "no guest start";
    game.Script("GetClanInfo", Fake::Reply::Success(R"({"CId":"C-7","CN":"Wolves","MCt":12})"));
    if (!SeedSocialTour(cloud)) return ::testing::AssertionFailure() << "the seeds were refused";
    return ::testing::AssertionSuccess();
  }
  GameProgramStart Start(const char* script, int frames) {
    GameProgramStart start = HubTourStart(script, frames);
    start.deviceInts = {{"EnterNameWasShowed", 1}};
    start.environment = {{"QUENTHAL_GAME_SERVER", game.ServerUrl() + "/"}, {"QUENTHAL_CLOUD_SERVER", cloud.Url()}};
    return start;
  }
};

TEST(FriendsTour, TheTopBarsFriendsOpenTheFriendsHeartsRequestsAndShopTabs) {
  Peers peers;
  ASSERT_TRUE(peers.Ready());
  const GameProgramRun run = RunGameProgram(peers.Start("friends-tour.txt", 3000));
  EXPECT_EQ(run.status, 0) << run.output;
  const std::string player = peers.game.PlayerId();
  ASSERT_FALSE(player.empty()) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Friends: connected, 2 friends", "Friends: tab Friends, 2 lines",
                                        "Friends: hearts given to 2, collecting 2", "Friends: tab Request, 1 lines",
                                        "Friends: tab Shop, 0 lines",
                                        // Only a popup the back key closed lets the top bar open it
                                        // again. The log's own line, not the script's echo of a wait.
                                        "[info] Friends: tab Friends, 2 lines", "quit cleanly"}))
      << run.output;
  // One heart to each friend, a1's two collected, in one push each.
  const std::string topic = "friends:0:" + player;
  ASSERT_EQ(peers.cloud.Count("give_friends_point", topic), 1u) << run.output;
  EXPECT_EQ(peers.cloud.Frames("give_friends_point", topic)[0].payload["friends_list"].ToJson(), R"(["a1","b2"])");
  ASSERT_EQ(peers.cloud.Count("collect_received_points", topic), 1u) << run.output;
}

TEST(FriendsTour, TheFriendsTabDrawsEveryPictureItNames) {
  VirtualDisplay& display = VirtualDisplay::Shared();
  ASSERT_TRUE(display.Available()) << display.Error();
  Peers peers;
  ASSERT_TRUE(peers.Ready());
  TempFolder shots;
  const auto shot = shots.Path() / "friends.png";
  GameProgramStart start = peers.Start("friends-look.txt", 2500);
  start.window = true;
  start.args.insert(start.args.end(), {"--screenshot", shot.string()});
  const GameProgramRun run = RunGameProgram(start);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Window: 1280x720 pixels", "Friends: hearts given to 2, collecting 2",
                                        "quit cleanly"}))
      << run.output;
  // The renderer names each sprite it has no picture for, once.
  EXPECT_EQ(CountInOutput(run.output, "Sprite '"), 0u) << run.output;
  EXPECT_TRUE(std::filesystem::exists(shot));
  KeepShotIfAsked(shot);
}

}  // namespace
}  // namespace Quenthal::Testing

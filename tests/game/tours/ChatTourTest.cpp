// The chat tour against both loopback peers: the game server makes the
// guest and loads its clan, which starts the social managers; the channel
// server holds the friends a1 and b2, an invitation and a world room of
// three messages (SocialTourSeeds.h). Also drawn in a window, to look at.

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

class ChatTour : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.DeclareGuestStart({"GetClanInfo", "GetPlayerProfile"}));
    game.Script("GetClanInfo", Fake::Reply::Success(R"({"CId":"C-7","CN":"Wolves","MCt":12})"));
    ASSERT_TRUE(SeedSocialTour(cloud));
  }
  void Look(const char* script, const char* shotName, const char* line) {
    VirtualDisplay& display = VirtualDisplay::Shared();
    ASSERT_TRUE(display.Available()) << display.Error();
    TempFolder shots;
    const auto shot = shots.Path() / shotName;
    GameProgramStart start = Start(script, 3000, true);
    start.args.insert(start.args.end(), {"--screenshot", shot.string()});
    const GameProgramRun run = RunGameProgram(start);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(LinesInOrder(run.output, {line, "quit cleanly"})) << run.output;
    // The renderer names each sprite it has no picture for, once.
    EXPECT_EQ(CountInOutput(run.output, "Sprite 'Chat/"), 0u) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot));
    KeepShotIfAsked(shot);
  }
  GameProgramStart Start(const char* script, int frames, bool window) {
    GameProgramStart start = HubTourStart(script, frames);
    start.window = window;
    start.deviceInts = {{"EnterNameWasShowed", 1}};
    start.environment = {{"QUENTHAL_GAME_SERVER", game.ServerUrl() + "/"}, {"QUENTHAL_CLOUD_SERVER", cloud.Url()}};
    return start;
  }

  Fake game{{ShippedConfigValue("OPLUX", "localApplicationId"), ShippedConfigValue("OPLUX", "localApplicationCode"),
             ShippedConfigValue("OPLUX", "sessionSecret")}};
  TestSupport::CloudChannelServer cloud{{ShippedConfigValue("TarvoskCloud", "localApplicationId"),
                                         ShippedConfigValue("TarvoskCloud", "localApplicationCode")}};
};

TEST_F(ChatTour, TheTopBarsChatShowsTheWorldRoomThenTheFriendsAndAFriendsRoom) {
  const GameProgramRun run = RunGameProgram(Start("chat-tour.txt", 3000, false));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Chat: joined world_chat", "Clan panel: shown",
                                        "Chat: tab World, room world_chat, 3 lines", "Chat: tab Friends, ",
                                        "Chat: tab Friends, room friend_a1, 1 lines", "Clan panel: hidden",
                                        "quit cleanly"}))
      << run.output;
}

// The world room and a friend's room, each drawn in a window by a run of its
// own (the game server's replies are the run's). QUENTHAL_KEEP_SHOTS names a
// folder to keep the screenshots in, to look at.
TEST_F(ChatTour, TheWorldRoomIsDrawnWithEveryPictureOfTheChat) { Look("chat-look.txt", "chat-world.png", "Chat: tab World, room world_chat, 3 lines"); }

TEST_F(ChatTour, AFriendsRoomIsDrawnUnderItsNameBar) {
  Look("chat-friend-look.txt", "chat-friend.png", "Chat: tab Friends, room friend_a1, 1 lines");
}

}  // namespace
}  // namespace Quenthal::Testing

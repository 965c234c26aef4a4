// The friends manager against the loopback channel server: its start after
// the game-server client, one set of handlers per connection, the account
// check, and the collected hearts credited.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "core/Core.h"
#include "engine/core/GameObject.h"
#include "net/cloud/CloudModuleTypes.h"
#include "net/cloud/friends/FriendsModule.h"
#include "net/server/MultiplayerState.h"
#include "net/server/OPLUXHandler.h"
#include "net/server/PlayerProfile.h"
#include "net/social/FriendsManager.h"
#include "state/SharedManager.h"
#include "tests/net/cloud/CloudClientFixture.h"
#include "tests/support/LogCapture.h"

namespace Quenthal::Testing {
namespace {

using Friends = Zuli2Social::FriendsManager;

// One friend and one blocked player, nothing else, so the manager's log line reads "1 friends" and
// "b1" is the one id a block list lookup can find.
constexpr const char* kOneFriend =
    R"({"user_id":"me","friends":[{"id":"f1","name":"Fay","room_id":"fr-1"}],"invites":[],"pending":[],)"
    R"("blacklist":[{"id":"b1","name":"Bo"}]})";

class FriendsManagerTest : public CloudClientFixture {
 protected:
  void RegisterServiceTypes() override { TarvoskCloud::RegisterCloudModuleTypes(); }
  // The base set-up comes first, since the module lookup and the server seeding below build on it.
  // The player id matches the "me" that the tests connect with; the list is shown only while the
  // two agree.
  void SetUp() override {
    CloudClientFixture::SetUp();
    OPLUX::PlayerProfile::SetPlayerId("me");
    module = Orvandel::Core::GetService<TarvoskCloud::Friends::FriendsModule>();
    ASSERT_NE(module, nullptr);
    // The waits for the friends data run on the game state.
    Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    // Seeded before any test connects, so the first friends data already holds it. The same friend
    // sent three hearts, and they count as three entries, not one.
    ASSERT_TRUE(server->SeedFriends("me", kOneFriend, R"({"received_points":["f1","f1","f1"],"given_points":[]})"));
    Friends::FriendsDataModified += Engine::Delegate<void()>([this] { ++modified; });
    Friends::FriendPointsModified += Engine::Delegate<void()>([this] { ++pointsModified; });
  }
  // The player id is static and would carry over into the next test.
  void TearDown() override {
    OPLUX::PlayerProfile::SetPlayerId("");
    CloudClientFixture::TearDown();
  }
  TarvoskCloud::Friends::FriendsModule* module = nullptr;
  // Both counters run from SetUp on. A test that cares only about a later step sets them back to 0
  // itself.
  int modified = 0;
  int pointsModified = 0;
};

// With the client connected and the friends data in, the manager still reports no connection and
// raises nothing, because Init alone has not hooked it to the cloud. Raising Initialized does
// that, and the flag is up as soon as Raise returns, without a frame in between.
TEST_F(FriendsManagerTest, InitBeforeTheGameServerHooksTheCloudOnlyOnItsInitialized) {
  LogCapture log;
  Friends::Init();
  ASSERT_TRUE(Connect("me"));
  ASSERT_TRUE(WaitNet([&] { return module->dataReceived; }));
  Settle();
  EXPECT_FALSE(Friends::isConnectedToServer);
  EXPECT_EQ(modified, 0);
  OPLUX::OPLUXHandler::Initialized.Raise();
  EXPECT_TRUE(Friends::isConnectedToServer) << "the client was connected already";
  ASSERT_TRUE(WaitNet([&] { return log.Contains("Friends: connected, 1 friends"); }));
  // Neither a repeated Init nor a repeated Initialized may start the connection handling again:
  // the line's count stays at 1.
  Friends::Init();
  OPLUX::OPLUXHandler::Initialized.Raise();
  EXPECT_EQ(log.Count(Engine::LogType::Info, "Friends: connected, 1 friends"), 1u);
}

TEST_F(FriendsManagerTest, AReconnectRaisesNoDuplicateEvents) {
  // Set before Init, so the manager hooks to the cloud there and the test need not raise
  // Initialized.
  OPLUX::MultiplayerState::isInitialized = true;
  Friends::Init();
  ASSERT_TRUE(Connect("me"));
  ASSERT_TRUE(WaitNet([&] { return modified == 1; }));
  EXPECT_TRUE(Friends::IsInBlackList("b1"));
  server->DropAll();
  ASSERT_TRUE(WaitNet([&] { return disconnected > 1; }));
  EXPECT_FALSE(Friends::IsInBlackList("b1")) << "no list while disconnected";
  // The client needs test time to pass before it connects again, so 31 seconds are stepped before
  // the wait for it.
  Pass(31);
  ASSERT_TRUE(WaitNet([] { return Client::connectedToServer; }));
  ASSERT_TRUE(WaitNet([&] { return modified == 2; }));
  // The wait above ends the moment the count reaches 2. These extra frames give a duplicate relay
  // the chance to make it 3.
  Settle();
  EXPECT_EQ(modified, 2) << "one relay per refresh";
  // The handlers are counted directly too: one left over from the first connection would make this
  // 2 and relay each refresh twice.
  EXPECT_EQ(module->FriendsDataRefreshed.Count(), 1u);
  EXPECT_EQ(module->PointsCollected.Count(), 1u);
}

TEST_F(FriendsManagerTest, ConnectionsBeforeTheFriendsDataCameWaitForItOnce) {
  OPLUX::MultiplayerState::isInitialized = true;
  // Without the "refreshed" message dataReceived stays false, so both connections below find the
  // manager still waiting. It is switched back on at the end of the test.
  server->Silence("refreshed", true);
  LogCapture log;
  Friends::Init();
  ASSERT_TRUE(Connect("me"));
  server->DropAll();
  ASSERT_TRUE(WaitNet([&] { return disconnected > 1; }));
  Pass(31);
  ASSERT_TRUE(WaitNet([] { return Client::connectedToServer; }));
  Settle();
  EXPECT_FALSE(log.Contains("Friends: connected, ")) << "still waiting";
  // Setting the flag by hand ends the wait with no friends data behind it, which is why the line
  // says 0 friends and not the seeded 1. Had each of the two connections started its own wait, the
  // line would appear twice.
  module->dataReceived = true;
  Settle();
  EXPECT_EQ(log.Count(Engine::LogType::Info, "Friends: connected, 0 friends"), 1u) << "one wait, not one per connection";
  server->Silence("refreshed", false);
}

TEST_F(FriendsManagerTest, CollectedHeartsReachTheHeartsAndTheShopsCountAndAreSavedOnce) {
  OPLUX::MultiplayerState::isInitialized = true;
  int shopCount = 0;
  // Sums what is passed to AddReceivedPoints, so the shop's count is checked without a shop.
  NeighbourEntry<void(int32_t)> shop{Friends::AddReceivedPoints, [&](int32_t points) { shopCount += points; }};
  SharedManager::Sethearts(10);
  Friends::Init();
  ASSERT_TRUE(Connect("me"));
  ASSERT_TRUE(WaitNet([&] { return module->receivedPoints.size() == 3; }));
  Settle();
  // A save still running from the start would report its result later and be counted as the
  // collection's, so it has to end before the counter is attached.
  ASSERT_TRUE(WaitNet([] { return !VARNSaveLoadManager::Instance().IsSaving(); }));
  pointsModified = 0;
  int saves = 0;
  // Kept as a named delegate because the same one has to be handed to the removal below.
  const Engine::Delegate<void(bool)> countSaves([&](bool) { ++saves; });
  VARNSaveLoadManager::Instance().SaveResult += countSaves;
  // Three entries are worth one heart each: 10 + 3 gives 13 hearts, the shop's count gets 3, and
  // the change is announced once, not once per entry.
  Friends::CollectReceivedPoints(Friends::GetReceivedPoints());
  // An EXPECT on purpose: a failing ASSERT would leave the test here, with countSaves still
  // attached and pointing at a local that is gone.
  EXPECT_TRUE(WaitNet([&] { return pointsModified > 0; }));
  // The data service gathers saves for a while before it writes them.
  for (int second = 0; second < 30 && VARNSaveLoadManager::Instance().IsSaving(); ++second) Pass(1);
  Settle();
  // The save manager outlives the test.
  VARNSaveLoadManager::Instance().SaveResult -= countSaves;
  EXPECT_EQ(saves, 1) << "saved once";
  EXPECT_EQ(SharedManager::hearts(), 13);
  EXPECT_EQ(shopCount, 3);
  EXPECT_EQ(pointsModified, 1);
}

TEST_F(FriendsManagerTest, ForAnotherAccountTheListIsHiddenButACommandStillGoesOut) {
  OPLUX::MultiplayerState::isInitialized = true;
  // Replaces the "me" from SetUp, so the account that connects is not the stored player's.
  OPLUX::PlayerProfile::SetPlayerId("previous-player");
  Friends::Init();
  ASSERT_TRUE(Connect("me"));
  ASSERT_TRUE(WaitNet([&] { return module->dataReceived; }));
  // The hidden list is a null pointer, not an empty list, so callers have to check it before use.
  EXPECT_EQ(Friends::GetFriends(), nullptr);
  EXPECT_FALSE(Friends::IsInBlackList("b1")) << "nor is its block list";
  EXPECT_EQ(Friends::GetReceivedPoints().size(), 3u) << "the point lists only need the module";
  // Commands skip the account check that hides the list: the invite reaches the server with the
  // friend's id unchanged.
  Friends::InviteFriend("p7");
  ASSERT_TRUE(WaitNet([&] { return server->Count("invite") == 1; }));
  EXPECT_EQ(server->Frames("invite")[0].payload["friend_id"].AsString(), "p7");
}

}  // namespace
}  // namespace Quenthal::Testing

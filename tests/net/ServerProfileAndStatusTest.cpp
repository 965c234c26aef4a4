// What the hub reads and asks of the game-server client: the event league's
// day, the player-data upload and the status requests (the stored profile
// has tests of its own).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/PlayerPrefs.h"
#include "engine/testing/TestHost.h"
#include "net/server/Client.h"
#include "net/server/api/Configuration.h"
#include "net/server/MultiplayerState.h"
#include "tests/net/ServerClientFixture.h"

namespace {

using OPLUX::Client;
using OPLUX::MultiplayerState;
using Status = Client::UserStatus;

// The host is a member, so it exists before SetUp and outlives TearDown; both resets run with a
// device present.
class ServerProfileAndStatus : public Quenthal::Testing::ServerClientFixture {
 protected:
  // The device's preference store.
  Engine::TestHost host;
};

TEST_F(ServerProfileAndStatus, TheEventLeaguesDayIsTheDevicesCounterUnderItsName) {
  EXPECT_FALSE(MultiplayerState::EventLeagueConfig) << "none until the server sends it";
  MultiplayerState::EventLeagueConfig.emplace(MultiplayerState::EventLeagueConfigName);
  EXPECT_EQ(MultiplayerState::EventLeagueConfig->Day(), 0);
  // Day() looks the counter up at each call: the same object gives 0 while nothing is stored and 1
  // right after this write.
  Engine::PlayerPrefs::SetInt("oplux_day_eventLeagueConfig", 1);
  EXPECT_EQ(MultiplayerState::EventLeagueConfig->Day(), 1);
}

// The conditions are met one at a time, first the client, then the player id, then a changed
// status. A refused call returns null and leaves the status at its initial Busy.
TEST_F(ServerProfileAndStatus, AStatusIsQueuedOnlyByARunningClientForAKnownPlayerAndOnlyWhenItChanges) {
  EXPECT_FALSE(Client::SetStatus(Status::Active)) << "no client yet";
  EXPECT_EQ(Client::Status(), Status::Busy);

  OPLUX::OPLUXHandler::StartOPLUXManager();
  EXPECT_FALSE(Client::SetStatus(Status::Active)) << "no player id yet";
  EXPECT_EQ(Client::Status(), Status::Busy);
  OPLUX::Configuration::SetPlayerId("P-1");
  EXPECT_FALSE(Client::SetStatus(Status::Busy)) << "unchanged";
  const auto playing = Client::SetStatus(Status::Playing, "arena");
  ASSERT_TRUE(playing);
  EXPECT_NE(playing->ToString().find("SetStatus"), std::string::npos);
  // The status moves on as soon as the request is made, with no server answer needed, so Active
  // counts as a change from Playing.
  EXPECT_TRUE(Client::SetStatus(Status::Active));
  EXPECT_EQ(Client::Status(), Status::Active);

  // An upload is counted apart from the player-data requests, whose queue must stay empty.
  Client::Instance()->UpdateUserDataRequest();
  EXPECT_EQ(Client::QueuedUserDataUploads(), 1);
  EXPECT_TRUE(Client::QueuedPlayerDataRequests().empty()) << "the upload changes no nickname";
}

}  // namespace

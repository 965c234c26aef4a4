// What the hub reads and asks of the game-server client: the event league's
// day, the player-data upload and the status requests (the stored profile
// has tests of its own).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/PlayerPrefs.h"
#include "engine/testing/TestHost.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "tests/net/ServerClientFixture.h"

namespace {

using OPLUX::Client;
using OPLUX::MultiplayerState;
using Status = Client::UserStatus;

class ServerProfileAndStatus : public Quenthal::Testing::ServerClientFixture {
 protected:
  // The device's preference store.
  Engine::TestHost host;
};

TEST_F(ServerProfileAndStatus, TheEventLeaguesDayIsTheDevicesCounterUnderItsName) {
  EXPECT_FALSE(MultiplayerState::EventLeagueConfig) << "none until the server sends it";
  MultiplayerState::EventLeagueConfig.emplace(MultiplayerState::EventLeagueConfigName);
  EXPECT_EQ(MultiplayerState::EventLeagueConfig->Day(), 0);
  Engine::PlayerPrefs::SetInt("oplux_day_eventLeagueConfig", 1);
  EXPECT_EQ(MultiplayerState::EventLeagueConfig->Day(), 1);
}

TEST_F(ServerProfileAndStatus, AStatusIsQueuedOnlyByARunningClientAndOnlyWhenItChanges) {
  Client::SetStatus(Status::Busy);
  EXPECT_TRUE(Client::QueuedStatusRequests().empty()) << "no client yet";
  EXPECT_FALSE(Client::Status());

  OPLUX::OPLUXHandler::StartOPLUXManager();
  Client::SetStatus(Status::Busy);
  Client::SetStatus(Status::Busy);
  Client::SetStatus(Status::Playing, "arena");
  Client::SetStatus(Status::Active);
  const std::vector<Client::StatusRequest>& queued = Client::QueuedStatusRequests();
  ASSERT_EQ(queued.size(), 3u);
  EXPECT_EQ(queued[0].status, Status::Busy);
  EXPECT_EQ(queued[1].status, Status::Playing);
  EXPECT_EQ(queued[1].category, "arena");
  EXPECT_EQ(queued[2].status, Status::Active);
  EXPECT_EQ(Client::Status(), Status::Active);

  Client::Instance()->UpdateUserDataRequest();
  EXPECT_EQ(Client::QueuedUserDataUploads(), 1);
  EXPECT_TRUE(Client::QueuedPlayerDataRequests().empty()) << "the upload changes no nickname";
}

}  // namespace

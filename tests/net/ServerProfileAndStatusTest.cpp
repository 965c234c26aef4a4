// What the hub reads and asks of the game-server client: the nickname and
// its device fallback, the chosen-name mark, the event league's day, the
// player-data upload and the status requests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/PlayerPrefs.h"
#include "engine/testing/TestHost.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "net/server/PlayerProfile.h"
#include "tests/net/ServerClientFixture.h"

namespace {

using OPLUX::Client;
using OPLUX::MultiplayerState;
using OPLUX::PlayerProfile;
using Status = Client::UserStatus;

class ServerProfileAndStatus : public Quenthal::Testing::ServerClientFixture {
 protected:
  // The device's preference store.
  Engine::TestHost host;
};

TEST_F(ServerProfileAndStatus, TheNicknameIsTheAccountsElseTheDevicesAndSettingItIsAnnounced) {
  EXPECT_EQ(PlayerProfile::myNickname(), "") << "neither";
  Engine::PlayerPrefs::SetString("MyNickname", "Ottilie");
  EXPECT_EQ(PlayerProfile::myNickname(), "Ottilie") << "the device's copy";

  std::vector<std::string> heard;
  PlayerProfile::facebookNameSet += [&](const std::string& name) { heard.push_back(name); };
  PlayerProfile::SetUserNickname("Brann");
  EXPECT_EQ(PlayerProfile::myNickname(), "Brann") << "the account's wins";
  EXPECT_EQ(heard, std::vector<std::string>{"Brann"});
}

TEST_F(ServerProfileAndStatus, TheChosenNameMarkIsKeptOnTheDevice) {
  EXPECT_FALSE(PlayerProfile::IsNameManualySet());
  PlayerProfile::SetIsNameManualySet(true);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("oplux_nameSetManualy"), 1);
  EXPECT_TRUE(PlayerProfile::IsNameManualySet());
  PlayerProfile::SetIsNameManualySet(false);
  EXPECT_FALSE(PlayerProfile::IsNameManualySet());
}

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

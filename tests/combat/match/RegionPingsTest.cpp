// The real-time regions' pings before a live search: the best region, the
// regions the search may be matched in, and an answer on every end.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "net/realtime/RealtimeKitClient.h"
#include "net/realtime/PhotonConnection.h"
#include "net/realtime/RegionPingManager.h"
#include "net/realtime/kit/InProcessRoomService.h"
#include "net/server/PlayerProfile.h"
#include "state/SharedManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using namespace Quenthal;
using Kit = RealtimeKitClient;
using Orvandel::Networking::Region;

class RegionPings : public ::testing::Test {
 protected:
  RegionPings() {
    Kit::peerExists = true;
    PhotonConnection::kitFactory = [this] { return rooms.MakeKit(); };
  }
  ~RegionPings() override { Engine::RunWideState::Reset(); }

  // Starts the pings and runs frames until they answer (or 300 frames).
  void Ping() {
    SharedManager::CheckRegionPings([this](int32_t ping) { answers.push_back(ping); });
    host.RunUntil([this] { return !answers.empty(); }, 300);
  }

  using PhotonConnection = Orvandel::Networking::PhotonCore::PhotonConnection;
  // The relays of the regions, each with its round trip.
  Orvandel::Networking::Kit::InProcessRoomService rooms;
  Testing::ShippedCoreHost core;
  Engine::TestHost& host = core.Host();
  Testing::RemoteParametersFake remote;
  Testing::LogCapture logs;
  std::vector<int32_t> answers;
};

TEST_F(RegionPings, TheBestRegionIsStoredAndRegionsAboveTheLimitLeaveTheMatchmakingList) {
  struct Case {
    const char* limit;
    std::vector<std::string> regions;
  };
  // "asia" does not answer and "jp" is not named remotely; "kr" is not
  // listed by the name server, so nothing takes it out.
  for (const Case& c : {Case{"100", {"eu", "kr"}}, Case{"200", {"eu", "us", "kr"}}}) {
    SCOPED_TRACE(c.limit);
    answers.clear();
    remote.remote["_GAME_MAX_AVAILABLE_PING"] = c.limit;
    remote.remote["_GAME_MATCHMAKING_AVAILABLE_REGIONS"] = "eu,us,asia,kr";
    Kit::SetRegions({{"us"}, {"eu"}, {"asia"}, {""}, {"jp"}});
    rooms.SetRegionRoundTripMs(Region::eu, 40);
    rooms.SetRegionRoundTripMs(Region::us, 150);
    rooms.SetRegionRoundTripMs(Region::jp, 60);

    SharedManager::CheckRegionPings([this](int32_t ping) { answers.push_back(ping); });
    EXPECT_TRUE(SharedManager::IsWhileCheckingPing);
    // One region at a time: no frame measures two.
    const auto& regions = *Kit::availableRegions;
    auto measured = [&] {
      int32_t count = 0;
      for (const auto& region : regions) count += region->HasCode() && region->Ping != 0;
      return count;
    };
    for (int32_t frame = 0, before = 0; frame < 300 && answers.empty(); ++frame) {
      host.Step();
      EXPECT_LE(measured() - before, 1) << "frame " << frame;
      before = measured();
    }
    host.StepSeconds(1);

    EXPECT_EQ(answers, std::vector<int32_t>{40});
    EXPECT_EQ(SharedManager::BestRegion, "eu");
    EXPECT_EQ(OPLUX::PlayerProfile::preferredRegion(), "eu");
    EXPECT_EQ(OPLUX::PlayerProfile::regions(), c.regions);
    EXPECT_EQ(regions[3]->Ping, 9999) << "a region without a code is not pinged";
    EXPECT_EQ(regions[2]->Ping, 9999);
    // The list was known, so no connect was asked for, and the name server is left.
    EXPECT_EQ(Kit::state, Kit::ClientState::Disconnected);
    EXPECT_FALSE(SharedManager::IsWhileCheckingPing);
  }
}

TEST_F(RegionPings, ARoundWhereNoRegionCanBePingedHasNoBestRegionWhateverTheRoundBeforeFound) {
  rooms.SetRegionRoundTripMs(Region::eu, 40);
  Kit::SetRegions({{"eu"}});
  Ping();
  ASSERT_EQ(answers, std::vector<int32_t>{40});
  answers.clear();
  Kit::SetRegions({{""}, {""}});
  Ping();
  EXPECT_EQ(answers, std::vector<int32_t>{9999});
}

TEST_F(RegionPings, APingWaitsForTheRegionList) {
  // A relay serves every region: asking for the list gives it whole.
  Kit::availableRegions.reset();
  Kit::ConnectToNameServer();
  ASSERT_TRUE(Kit::availableRegions);
  EXPECT_EQ(Kit::availableRegions->size(), 12u);
  EXPECT_EQ(Kit::availableRegions->front()->Code, "eu");

  // Without a kit to ask with, the ask stays pending.
  PhotonConnection::kitFactory = nullptr;
  Kit::availableRegions.reset();
  rooms.SetRegionRoundTripMs(Region::eu, 30);
  SharedManager::CheckRegionPings([this](int32_t ping) { answers.push_back(ping); });
  EXPECT_EQ(Kit::state, Kit::ClientState::ConnectingToNameServer);
  host.StepSeconds(2);
  EXPECT_TRUE(answers.empty());
  PhotonConnection::kitFactory = [this] { return rooms.MakeKit(); };
  Kit::SetRegions({{"eu"}});
  host.RunUntil([this] { return !answers.empty(); }, 300);
  EXPECT_EQ(answers, std::vector<int32_t>{30});
}

// The search that waits for the answer goes on whatever went wrong.
TEST_F(RegionPings, EveryEndAnswersOnceAnd9999WithoutABestRegion) {
  struct Case {
    const char* name;
    void (*nameServer)();
    const char* error;  // none: no error line
  };
  const Case cases[] = {
      {"the name server connection failed", [] { Kit::state = Kit::ClientState::Disconnected; },
       "Call ConnectToNameServer to ping available regions."},
      {"an empty region list", [] { Kit::SetRegions({}); },
       "No regions available. Are you sure your appid is valid and setup?"},
      {"no region answered", [] { Kit::SetRegions({{"eu"}, {"us"}}); }, nullptr},
  };
  // Only a region the cases never list is within reach.
  rooms.SetRegionRoundTripMs(Region::jp, 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    answers.clear();
    logs.Clear();
    Kit::availableRegions.reset();
    OPLUX::PlayerProfile::SetPreferredRegion("before");
    // The case plays the region list, so no kit answers the ask for it.
    PhotonConnection::kitFactory = nullptr;
    SharedManager::CheckRegionPings([this](int32_t ping) { answers.push_back(ping); });
    c.nameServer();
    PhotonConnection::kitFactory = [this] { return rooms.MakeKit(); };
    host.StepSeconds(3);
    EXPECT_EQ(answers, std::vector<int32_t>{9999});
    EXPECT_FALSE(SharedManager::IsWhileCheckingPing);
    EXPECT_EQ(OPLUX::PlayerProfile::preferredRegion(), "before");
    EXPECT_EQ(logs.Count(Engine::LogType::Error), c.error ? 1u : 0u);
    if (c.error) {
      EXPECT_TRUE(logs.Contains(c.error));
    }
  }
}

}  // namespace

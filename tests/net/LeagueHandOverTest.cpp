#include <gtest/gtest.h>

#include <optional>

#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "net/server/PlayerProfile.h"
#include "tests/net/ServerClientFixture.h"

namespace {

using OPLUX::Client;

class LeagueHandOver : public Quenthal::Testing::ServerClientFixture {};

// The client takes the league over only for a profile without one, and asks
// the server only once the server state is initialised.
TEST_F(LeagueHandOver, TheClientTakesTheLeagueOverOnlyForAProfileWithoutOne) {
  struct Case {
    const char* name;
    bool assigned;
    bool initialized;
    bool managedByClient;
    size_t requests;
  };
  const Case cases[] = {
      {"no league, server ready", false, true, true, 1},
      {"no league, server not ready", false, false, true, 0},
      {"in a league", true, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Forget();
    OPLUX::PlayerProfile::isAssignedToLeague = c.assigned;
    OPLUX::MultiplayerState::isInitialized = c.initialized;
    Client::ManageLeagueByClient();
    EXPECT_EQ(Client::Config().leagueManagedByClient, c.managedByClient);
    ASSERT_EQ(Client::QueuedLeagueRequests().size(), c.requests);
    if (c.requests) {
      EXPECT_EQ(Client::QueuedLeagueRequests()[0], std::nullopt) << "asked without a level";
    }
  }
}

}  // namespace

// The player's presence at the loopback game server: Active once the player
// data is set, Offline in the background, and on return the player data,
// the status from before and the calendar again, in that order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/server/Client.h"
#include "net/server/StatusHandler.h"
#include "tests/net/server/AccountFixture.h"

namespace {

using Quenthal::Testing::AccountFixture;
using Status = OPLUX::UserStatus;

class PresenceTest : public AccountFixture {
 protected:
  // Endpoints posted from the index on, in order.
  std::vector<std::string> PostedSince(size_t from) const {
    std::vector<std::string> names;
    const auto all = fake->Exchanges();
    for (size_t i = from; i < all.size(); ++i) names.push_back(all[i].endpoint);
    return names;
  }
  // A registered player whose first status is in, with nothing waiting;
  // null if either never comes.
  OPLUX::Client* StartActive() {
    OPLUX::Client* client = StartRegistered();
    if (!client) return nullptr;
    const bool settled =
        WaitNet([&] { return fake->ExchangeCount("SetStatus") >= 1 && client->requestQueue.IsEmpty(); });
    return settled ? client : nullptr;
  }
  // The same player, then playing in the arena with that status sent.
  OPLUX::Client* StartPlayingInArena() {
    OPLUX::Client* client = StartActive();
    if (!client) return nullptr;
    OPLUX::Client::SetStatus(Status::Playing, "arena");
    return WaitNet([&] { return client->requestQueue.IsEmpty(); }) ? client : nullptr;
  }
};

TEST_F(PresenceTest, TheFirstPlayerDataSetSendsActiveOnceAndLaterSetsNothing) {
  OPLUX::Client* client = StartActive();
  ASSERT_NE(client, nullptr);
  ASSERT_EQ(fake->ExchangeCount("SetStatus"), 1u);
  EXPECT_EQ(fake->Exchanges("SetStatus")[0].Field("Us"), "active");
  EXPECT_EQ(OPLUX::Client::Status(), Status::Active);

  client->UpdateUserDataRequest();
  ASSERT_TRUE(WaitNet([&] { return client->requestQueue.IsEmpty(); }));
  Settle();
  EXPECT_EQ(fake->ExchangeCount("SetStatus"), 1u) << "still Active";
}

TEST_F(PresenceTest, BackgroundThenResumeSendsOfflineThenThePlayerDataTheOldStatusAndTheCalendar) {
  OPLUX::Client* client = StartPlayingInArena();
  ASSERT_NE(client, nullptr);
  const size_t from = fake->Exchanges().size();

  host.GetRuntime().SetPaused(true);
  host.GetRuntime().SetPaused(false);
  // The player data's reply is a player-data set, which makes the player
  // Active again.
  ASSERT_TRUE(WaitNet([&] { return fake->Exchanges().size() >= from + 5; }));
  EXPECT_EQ(PostedSince(from), (std::vector<std::string>{"SetStatus", "SetPlayerData", "SetStatus",
                                                         "GetApplicationInfo", "SetStatus"}));
  std::vector<std::string> statuses;
  for (const auto& exchange : fake->Exchanges("SetStatus")) statuses.push_back(exchange.Field("Us"));
  EXPECT_EQ(statuses, (std::vector<std::string>{"active", "playing", "offline", "playing", "active"}));
  EXPECT_EQ(fake->Exchanges("SetPlayerData").back().Field("Nnam"), "Ottilie");
  for (const auto& exchange : fake->Exchanges()) EXPECT_EQ(exchange.verdict, Fake::Verdict::Accepted) << exchange.body;
}

TEST_F(PresenceTest, AFocusRightAfterTheResumeOnlyAsksForTheCalendarAgain) {
  OPLUX::Client* client = StartPlayingInArena();
  ASSERT_NE(client, nullptr);
  const size_t from = fake->Exchanges().size();

  // A desktop window coming back raises both notifications; losing the
  // focus alone sends nothing.
  host.GetRuntime().SetFocused(false);
  host.GetRuntime().SetPaused(true);
  host.GetRuntime().SetPaused(false);
  host.GetRuntime().SetFocused(true);
  ASSERT_TRUE(WaitNet([&] { return fake->Exchanges().size() >= from + 6 && client->requestQueue.IsEmpty(); }));
  Settle();
  EXPECT_EQ(PostedSince(from), (std::vector<std::string>{"SetStatus", "SetPlayerData", "SetStatus",
                                                         "GetApplicationInfo", "GetApplicationInfo", "SetStatus"}));
  std::vector<std::string> statuses;
  for (const auto& exchange : fake->Exchanges("SetStatus")) statuses.push_back(exchange.Field("Us"));
  EXPECT_EQ(statuses, (std::vector<std::string>{"active", "playing", "offline", "playing", "active"}));
}

TEST_F(PresenceTest, QuittingTheGameMarksThePlayerOffline) {
  ASSERT_NE(StartPlayingInArena(), nullptr);
  host.GetRuntime().Shutdown();
  EXPECT_EQ(OPLUX::Client::Status(), Status::Offline);
}

TEST_F(PresenceTest, AWaitingPlayerIsNotMadeActiveByAPlayerDataSet) {
  OPLUX::Client* client = StartActive();
  ASSERT_NE(client, nullptr);
  OPLUX::Client::SetStatus(Status::Waiting);
  client->GetGameObject()->GetComponent<OPLUX::StatusHandler>()->OnPlayerDataSet("g_500");
  EXPECT_EQ(OPLUX::Client::Status(), Status::Waiting);
}

}  // namespace

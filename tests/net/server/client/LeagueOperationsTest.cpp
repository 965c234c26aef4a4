// League management and the small player-data updates of a registered
// player at the loopback game server.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "balance/calculator/LeagueConfig.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "net/server/PlayerProfile.h"
#include "tests/net/server/AccountFixture.h"

namespace {

using Quenthal::Testing::AccountFixture;
using OPLUX::LeagueCalculator;
using OPLUX::MultiplayerState;
using OPLUX::PlayerProfile;

// Runs league requests, direct promotions and small player-data updates against a scripted
// loopback server, then checks what was sent, what PlayerProfile holds and which promotion events
// fired. SetUp only declares the endpoints and subscribes to the promotion event; the tests start
// the client themselves, because some need profile or configuration values in place first. The
// usual order is to script a reply, call the client, Drain, and then read the exchanges and the
// profile. PlayerProfile, LeagueCalculator and Client::Config() are static, so their values
// outlive a client and are set again where a test depends on them.
class LeagueOperationsTest : public AccountFixture {
 protected:
  void SetUp() override {
    AccountFixture::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so without this check the
    // set-up would go on with a half-built fixture.
    if (HasFatalFailure()) return;
    for (const char* endpoint : {"ManageLeagueLevel", "ReportDirectPromotion", "CheckReward"})
      ASSERT_TRUE(fake->DeclareAnyValuesFromTable(endpoint)) << endpoint;
    Client::PromotedToLeague += promoted;
  }
  void TearDown() override {
    // The event is static and the delegate captures this fixture, so it has to be removed before
    // the fixture is destroyed.
    Client::PromotedToLeague -= promoted;
    AccountFixture::TearDown();
  }
  // Needs client to be set, as the wait reads its queue. A failed wait ends only Drain, not the
  // test that called it.
  void Drain() {
    ASSERT_TRUE(WaitNet([&] { return client->requestQueue.IsEmpty(); }));
    Settle();
  }
  // The list covers the whole test and keeps growing, so tests that loop over cases compare it
  // with a count taken before the case.
  std::vector<Fake::Exchange> Managed() const { return fake->Exchanges("ManageLeagueLevel"); }

  Client* client = nullptr;
  std::vector<std::string> promotions;
  Engine::Delegate<void(const OPLUX::PromotedToLeagueEventArgs&)> promoted{
      [this](const OPLUX::PromotedToLeagueEventArgs& args) {
        // Packs three fields into one string, such as "2>4 week 11", so that a single comparison
        // checks them together.
        promotions.push_back(std::to_string(args.oldLeague) + ">" + std::to_string(args.newLeague) + " week " +
                             std::to_string(args.previousLeagueWeek));
      }};
};

// The client takes the league over only for a profile without one, and
// asks the server (without a level) only once the player data is set.
TEST_F(LeagueOperationsTest, TheClientTakesTheLeagueOverOnlyForAProfileWithoutOne) {
  struct Case {
    const char* name;
    const char* playerData;  // the SetPlayerData reply
    bool beforeStart;
    bool managedByClient;
    size_t requests;
  };
  const Case cases[] = {
      {"no league, server ready", "{}", false, true, 1},
      {"no league, server not ready yet: asked once the data is set", "{}", true, true, 1},
      {"in a league", R"({"CL":3})", false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases start from no running client and cleared flags; otherwise the league taken over in
    // one case would still show in the next.
    Client::Deinitialize();
    host.Step();
    Client::Config().leagueManagedByClient = false;
    PlayerProfile::isAssignedToLeague = false;
    const size_t before = Managed().size();
    // No client is running here, so the wish has to be remembered and the request sent after the
    // player data arrives.
    if (c.beforeStart) Client::ManageLeagueByClient();
    fake->Script("SetPlayerData", Fake::Reply::Success(c.playerData));
    client = StartRegistered();
    ASSERT_NE(client, nullptr);
    Drain();
    if (!c.beforeStart) Client::ManageLeagueByClient();
    Drain();
    EXPECT_EQ(Client::Config().leagueManagedByClient, c.managedByClient);
    const auto sent = Managed();
    // The exchanges add up over the cases: the first goes from 0 to 1, the second from 1 to 2, and
    // the third stays at 2.
    ASSERT_EQ(sent.size() - before, c.requests);
    // Without a request in this case, back() would be an exchange of an earlier case.
    if (c.requests) {
      EXPECT_FALSE(sent.back().Has("Lvl")) << "asked without a level";
      EXPECT_FALSE(sent.back().Has("C")) << "no league category";
    }
  }
}

TEST_F(LeagueOperationsTest, AnAssignedLeagueIsTakenAndLastWeekKept) {
  client = StartRegistered();
  ASSERT_NE(client, nullptr);
  // LC is this week's assignment and Lwr last week's result. As LC is present, one request is
  // enough, and going from league 2 last week to 4 now raises no promotion event.
  fake->Script("ManageLeagueLevel",
               Fake::Reply::Success(
                   R"({"LC":{"CL":4,"CId":"c9","Rk":3,"Wk":12},"Lwr":{"CL":2,"Rk":5,"Wk":11,"S":40}})"));
  client->ManageLeagueRequest(6);
  Drain();
  ASSERT_EQ(Managed().size(), 1u);
  EXPECT_EQ(Managed()[0].Field("Lvl"), "6");
  EXPECT_TRUE(PlayerProfile::isAssignedToLeague);
  EXPECT_EQ(PlayerProfile::league(), 4);
  EXPECT_EQ(PlayerProfile::previousLeagueWeek(), 11);
  ASSERT_TRUE(PlayerProfile::previousWeekResults());
  EXPECT_EQ(PlayerProfile::previousWeekResults()->rank, 5);
  EXPECT_TRUE(promotions.empty());
}

// A first reply without LC makes the client work out a league from last week's result and send it
// as Lvl in a second request, whose reply then places the player.
TEST_F(LeagueOperationsTest, NoAssignedLeagueSendsTheEarnedOneAndUsesUpThePromotionPermission) {
  struct Case {
    const char* name;
    const char* reply;
    // Has to match the Lwr part of the reply, because the expected league is calculated from it.
    std::optional<OPLUX::LeagueResult> lastWeek;
    bool promotes;
  };
  OPLUX::LeagueResult lastWeek;
  lastWeek.league = 2;
  lastWeek.rank = 1;
  lastWeek.week = 11;
  lastWeek.score = 90;
  const Case cases[] = {
      {"last week in a league", R"({"Lwr":{"CL":2,"Rk":1,"Wk":11,"S":90}})", lastWeek, true},
      {"no last week", "{}", std::nullopt, false},
  };
  client = StartRegistered();
  ASSERT_NE(client, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    promotions.clear();
    LeagueCalculator::SetpromotionAllowed(true);
    // Worked out under the permission just granted, before the client's placement uses it up.
    const int32_t earned = LeagueCalculator::CalculateLeague(c.lastWeek);
    const size_t before = Managed().size();
    fake->Script("ManageLeagueLevel", Fake::Reply::Success(c.reply));
    // Replies are used in the order scripted, so this one answers the second request and confirms
    // the league the client sent.
    fake->Script("ManageLeagueLevel", Fake::Reply::Success(R"({"LC":{"CL":)" + std::to_string(earned) + "}}"));
    client->ManageLeagueRequest(std::nullopt);
    Drain();
    const auto sent = Managed();
    ASSERT_EQ(sent.size() - before, 2u);
    EXPECT_EQ(sent.back().Field("Lvl"), std::to_string(earned));
    EXPECT_FALSE(LeagueCalculator::StoredPromotionAllowed()) << "used up by the placement";
    EXPECT_EQ(PlayerProfile::league(), earned);
    if (c.promotes)
      EXPECT_EQ(promotions, std::vector<std::string>{"2>" + std::to_string(earned) + " week 11"});
    else
      EXPECT_TRUE(promotions.empty());
  }
}

TEST_F(LeagueOperationsTest, ADirectPromotionToTheSameLeagueChangesNothing) {
  client = StartRegistered();
  ASSERT_NE(client, nullptr);
  PlayerProfile::SetLeague(3);
  int called = 0;
  const auto callback = Engine::Delegate<void(const OPLUX::ReportDirectPromotionArgs&)>(
      [&](const OPLUX::ReportDirectPromotionArgs&) { ++called; });
  fake->Script("ReportDirectPromotion", Fake::Reply::Success(R"({"LCh":{"previous_league":3,"current_league":3}})"));
  client->ReportDirectPromotion(callback, true, "arena");
  Drain();
  EXPECT_TRUE(promotions.empty());
  fake->Script("ReportDirectPromotion", Fake::Reply::Success(R"({"LCh":{"previous_league":3,"current_league":4}})"));
  client->ReportDirectPromotion(callback, true, "arena");
  Drain();
  EXPECT_EQ(PlayerProfile::league(), 4);
  EXPECT_EQ(promotions.size(), 1u);
  // The callback hears both replies, including the one that left the league at 3 and raised no
  // event.
  EXPECT_EQ(called, 2);
}

TEST_F(LeagueOperationsTest, PlayerDataUpdatesGoOnceInitialisedAndShoppingDataOnlyWhenChanged) {
  // Before the client is initialised only the profile changes.
  client = Start();
  ASSERT_NE(client, nullptr);
  client->SetAvatar(5);
  EXPECT_EQ(PlayerProfile::avatarId(), 5);
  Client::Deinitialize();
  host.Step();

  client = StartRegistered();
  ASSERT_NE(client, nullptr);
  Drain();
  // Counted after the queue is empty, so the sends of the registration itself are already in the
  // number.
  const size_t sets = fake->ExchangeCount("SetPlayerData");
  client->SetAvatar(7);
  Drain();
  EXPECT_EQ(PlayerProfile::avatarId(), 7);
  EXPECT_EQ(fake->ExchangeCount("SetPlayerData"), sets + 1);

  client->SetCustomData(Engine::JsonValue(std::string("party-3")));
  Drain();
  ASSERT_EQ(fake->ExchangeCount("SetPlayerData"), sets + 2);
  EXPECT_NE(fake->Exchanges("SetPlayerData").back().Field("AD").find("party-3"), std::string::npos);

  fake->Script("SetPlayerData", Fake::Reply::Success(R"({"SHP":"shop-2-confirmed"})"));
  client->UpdateShopingData("shop-2");
  Drain();
  ASSERT_EQ(fake->ExchangeCount("SetPlayerData"), sets + 3);
  EXPECT_EQ(fake->Exchanges("SetPlayerData").back().Field("SHP"), "shop-2");
  EXPECT_EQ(MultiplayerState::shoppingData(), "shop-2-confirmed") << "the server's copy is kept";
  // The comparison is with the copy the server confirmed, not with the "shop-2" last sent, so this
  // value counts as unchanged.
  client->UpdateShopingData("shop-2-confirmed");
  Drain();
  EXPECT_EQ(fake->ExchangeCount("SetPlayerData"), sets + 3) << "unchanged: nothing sent";
}

}  // namespace

// The ended league's standings against the loopback game server: how many
// weeks ago they are asked for, what the reply leaves for the league-result
// popup, and the position snapshots it hands on.

#include "screens/league/PVPLastLeaguePopupController.h"

#include <gtest/gtest.h>

#include "game/content/BackdropPrefabs.h"
#include "game/content/RankingEntryContent.h"
#include "net/server/MultiplayerState.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/PlayerProfile.h"
#include "net/server/models/RankingArgs.h"
#include "state/SharedManager.h"
#include "tests/screens/league/LeagueServerFixture.h"

namespace Quenthal {
namespace {

using Screen = PVPLastLeaguePopupController;
using Main = PVPMainViewPopupController;

// The plain difference would be 2, 0, -2, 7 and 3. Zero and below are raised to 1, so a request
// always goes back at least one week, and 7 is cut to 3.
TEST(PvPLastLeagueWeeks, TheWeeksAgoAreTheDifferenceKeptToOneToThree) {
  const struct {
    int32_t server, last, weeksAgo;
  } cases[] = {{40, 38, 2}, {40, 40, 1}, {38, 40, 1}, {45, 38, 3}, {41, 38, 3}};
  for (const auto& c : cases)
    EXPECT_EQ(Screen::WeeksAgo(c.server, c.last), c.weeksAgo) << c.server << " - " << c.last;
}

class PvPLastLeagueTest : public LeagueTests::LeagueServerFixture {
 protected:
  void SetUp() override {
    shared = StartLeagueLeft();
    ASSERT_TRUE(SharedManager::IsSetupComplete);
    // The screen's loading icon, which a failed request must hide.
    RegisterBackdropTemplates();
  }
  // Shows the popup and runs frames until it has marked its standings as requested, 400 steps at
  // most. On a timeout the expectation fails but the call still returns, perhaps null, so callers
  // assert the result before using it.
  Screen* Open() {
    popups->ShowPVPLastLeaguePopup();
    EXPECT_TRUE(host.RunUntil([&] { return Shown() && Shown()->rankRequested; }, 400));
    return Shown();
  }
  // Finds the screen only while it is the front popup; with another one on top this gives null
  // even if the screen still exists.
  Screen* Shown() const {
    PopupController* front = Front();
    return front && front->Type == EnumPopup::LastLeague ? front->GetComponent<Screen>() : nullptr;
  }
  SharedManager* shared = nullptr;
};

TEST_F(PvPLastLeagueTest, TheStandingsOfTwoWeeksAgoAreAskedForAfterTheEntrance) {
  // Both weeks are static state shared with other tests, so they are kept here and put back at the
  // end.
  const int32_t week = OPLUX::MultiplayerState::week, lastWeek = OPLUX::PlayerProfile::previousLeagueWeek();
  OPLUX::MultiplayerState::week = 40;
  OPLUX::PlayerProfile::SetPreviousLeagueWeek(38);
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(WaitNet([&] { return fake->ExchangeCount("GetLeagueList") >= 1; }));
  const auto asked = fake->Exchanges("GetLeagueList").at(0);
  // 40 - 38 = 2, the same rule as WeeksAgo, seen here in the request that reached the server.
  EXPECT_EQ(asked.Field("WA"), "2");
  EXPECT_TRUE(asked.Has("NoUD"));
  OPLUX::MultiplayerState::week = week;
  OPLUX::PlayerProfile::SetPreviousLeagueWeek(lastWeek);
}

TEST_F(PvPLastLeagueTest, TheReplyLeavesThePlayersPlaceAndWholeScoreAndHandsTheSnapshotOn) {
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  Save().SetString(Main::CurrentPositionLeagueKey, "a;3;b;5;");
  // Cleared first, so that finding it set later can only be the work of the reply.
  shared->firstDownloadLeague = false;

  // A reply without rows leaves stand-by numbers: no position, a score of 0 and a group of 100.
  OPLUX::GetRankingsArgs empty;
  screen->GetLeagueListSuccesful(empty);
  EXPECT_TRUE(screen->noData);
  EXPECT_EQ(screen->positionInLeague, 0);
  EXPECT_EQ(screen->playersInLeague, 100);
  EXPECT_EQ(screen->score, 0);

  OPLUX::GetRankingsArgs args;
  for (int r = 1; r <= 20; ++r) args.rankings.push_back(LeagueTests::Row(r, static_cast<float>(100 - r)));
  // Index 6 is the seventh row, so the player's place must come out as 7.
  args.rankings[6].isUser = true;
  // The fraction is dropped, not rounded: 12.9 becomes 12.
  args.rankings[6].score = 12.9f;
  screen->GetLeagueListSuccesful(args);
  EXPECT_FALSE(screen->noData);
  EXPECT_EQ(screen->positionInLeague, 7);
  EXPECT_EQ(screen->score, 12);
  EXPECT_EQ(screen->playersInLeague, 20);
  // The current snapshot moves over to the last one, and its id;position pairs are read back into
  // the map, so "b" stands at 5.
  EXPECT_EQ(Save().GetString(Main::LastPositionLeagueKey, ""), "a;3;b;5;");
  EXPECT_EQ(Save().GetString(Main::CurrentPositionLeagueKey, "x"), "");
  EXPECT_EQ(shared->lastPositionsInLeague.at("b"), 5);
  EXPECT_TRUE(shared->firstDownloadLeague) << "the PvP screen downloads its group again";
  size_t rows = 0;
  // The placed items also hold the promotion and relegation lines, so the rows are counted by
  // kind.
  for (const auto& item : screen->placedKinds) rows += item.kind == Main::GroupItem::Kind::Row;
  EXPECT_EQ(rows, 20u);
}

// A failed standings request still gives the screen a way on: the no-data
// panel and the Next button come, the loading icon goes, and the result
// popup is told no position.
TEST_F(PvPLastLeagueTest, AFailedRequestBringsInTheWayOnAndTellsNoPosition) {
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  PVPLastLeaguePopupTweens* tweens = screen->tweensController.Get();
  ASSERT_TRUE(tweens && tweens->buttonClose);
  // Made only to have a request to hand to the failure handler, which is called directly to fail
  // at a known moment.
  const auto request = OPLUX::OPLUXRequests::GetLeagueList({}, 1, std::nullopt, true);
  screen->GetLeagueListFailed(OPLUX::ErrorType::HTTP, "no answer", *request);
  host.StepSeconds(1.0);
  EXPECT_TRUE(tweens->buttonClose->GetGameObject()->ActiveInHierarchy()) << "the Next button came in";
  EXPECT_TRUE(screen->noDataPanel->ActiveSelf());
  EXPECT_FALSE(screen->loading->ActiveSelf());
  EXPECT_FALSE(screen->standingsArrived);

  OPLUX::GetRankingsArgs args;
  // No row is marked as the player's, yet the standings count as arrived.
  args.rankings.push_back(LeagueTests::Row(1, 5));
  screen->GetLeagueListSuccesful(args);
  EXPECT_TRUE(screen->standingsArrived) << "rows, even without the player's own";
}

}  // namespace
}  // namespace Quenthal

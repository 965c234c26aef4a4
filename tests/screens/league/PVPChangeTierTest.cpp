// The league-result decision and the all-time records it checks, on the
// game's save: promotion, relegation or stay from the stored last league,
// the tier edges, the debug relegation, and which records a period sets.

#include "screens/league/PVPChangeTierPopupController.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/save/VARNSaveLoadManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/device/PlayerPrefs.h"
#include "net/server/PlayerProfile.h"
#include "state/SharedManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal {
namespace {

using Screen = PVPChangeTierPopupController;
using Result = Screen::LeagueResult;

class PVPChangeTierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    // The component is added to a bare object without a popup manager, so these tests call its
    // league set-up directly and look at the fields it fills.
    screen = Engine::GameObject::Create("ChangeTier")->AddComponent<Screen>();
    NoRecordsYet();
  }
  // The records as a new installation reads them.
  static void NoRecordsYet() {
    // A lower position is better, so 10000 loses to any real place. For wins a higher number is
    // better, and -1 is below even a score of 0.
    SharedManager::SetpreviousHighestPosition(10000);
    SharedManager::SetpreviousHighestPositionLeague(0);
    SharedManager::SetpreviousMostWins(-1);
    SharedManager::SetpreviousMostWinsLeague(0);
  }
  void TearDown() override {
    Screen::debug = false;
    NoRecordsYet();
    // Comes after the records are reset, so that whatever those setters store is deleted too and
    // the next test starts from an empty save.
    Engine::PlayerPrefs::DeleteAll();
    Engine::RunWideState::Reset();
  }
  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  // The period ends with the server reporting `now` after `last` was stored.
  void End(std::optional<int32_t> last, int32_t now, int32_t position = 7, int32_t score = 12) {
    // An empty value deletes the key instead of skipping the write. The table rows share one save,
    // and the league stored by the row before would otherwise still be there.
    if (last)
      Save().SetInt(Screen::LastTierKey, *last);
    else
      Save().DeleteKey(Screen::LastTierKey);
    // Both leagues must be in place before the set-up call, which compares them. The player count
    // is fixed at 50.
    OPLUX::PlayerProfile::SetLeague(now);
    screen->SetupLeagueInformations(position, 50, score);
  }

  Testing::ShippedCoreHost core;
  Screen* screen = nullptr;
};

TEST_F(PVPChangeTierTest, TheResultComesFromTheStoredLeagueAgainstTheCurrentOneWithItsTierEdges) {
  struct Case {
    std::optional<int32_t> last;
    int32_t now;
    Result result;
    int32_t tier;
    bool promotionTierChange, relegationTierChange;
  };
  // The tier and both edge flags belong to the league left, not to the result. From 5 to 6 the
  // player leaves tier 3 by its top league, so promotionTierChange is set; from 4 to 5 he stays
  // inside tier 3 and neither flag is. League 6 is the lowest of tier 4, so relegationTierChange
  // is true there even when the result is Stay.
  const Case cases[] = {
      {std::nullopt, 6, Result::Stay, 4, false, true},
      {6, 6, Result::Stay, 4, false, true},
      {5, 6, Result::Promotion, 3, true, false},
      {4, 5, Result::Promotion, 3, false, false},
      {9, 8, Result::Relegation, 5, false, true},
      {0, 1, Result::Promotion, 1, true, false},
      {14, 13, Result::Relegation, 7, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.last.value_or(-1)) + " -> " + std::to_string(c.now));
    End(c.last, c.now);
    EXPECT_EQ(screen->currentLeagueResult, c.result);
    // With nothing stored, the current league also serves as the one left, which makes the result
    // Stay.
    EXPECT_EQ(screen->currentLeague, c.last.value_or(c.now));
    EXPECT_EQ(screen->currentLeagueTier, c.tier);
    EXPECT_EQ(screen->promotionTierChange, c.promotionTierChange);
    EXPECT_EQ(screen->relegationTierChange, c.relegationTierChange);
  }
  End(1, 1, 1, 0);
  EXPECT_FLOAT_EQ(screen->leagueProgress, 1.0f) << "first of 50";
  End(1, 1, 50, 0);
  EXPECT_FLOAT_EQ(screen->leagueProgress, 0.02f) << "last of 50";
}

TEST_F(PVPChangeTierTest, ALeagueOutsideTheFifteenIsShownAsTheNearestWithOneErrorLine) {
  Testing::LogCapture log;
  // The stored 20 is brought down to 14 before the comparison. Compared as it stands, 20 against
  // 14 would be a relegation.
  End(20, 14);
  EXPECT_EQ(screen->currentLeague, 14);
  EXPECT_EQ(screen->currentLeagueTier, 7);
  EXPECT_EQ(screen->currentLeagueResult, Result::Stay);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
  EXPECT_TRUE(log.Contains("is no league"));
}

TEST_F(PVPChangeTierTest, TheDebugSwitchShowsOneRelegationFromLeagueThree) {
  Screen::debug = true;
  // The stored 8 and current 10 would be a promotion; the switch overrides both. The same numbers
  // are used again below to show that it was used up by this one call.
  End(8, 10);
  EXPECT_EQ(screen->currentLeagueResult, Result::Relegation);
  EXPECT_EQ(screen->currentLeague, 3);
  EXPECT_TRUE(screen->relegationTierChange);
  EXPECT_FALSE(Screen::debug);
  End(8, 10);
  EXPECT_EQ(screen->currentLeagueResult, Result::Promotion) << "the next opening is normal";
}

TEST_F(PVPChangeTierTest, ThePositionIsComparedBeforeTheLeagueAndAScoreOfZeroIsNoRecord) {
  End(4, 4, 7, 12);
  EXPECT_TRUE(screen->isNewRecordHighestPosition) << "the first period beats 10000";
  EXPECT_TRUE(screen->isNewRecordMostWins) << "and -1";
  // Without this reset the stored 12 would beat a 0 anyway. Against -1 the 0 is the higher number,
  // and it still must not count as a record.
  NoRecordsYet();

  End(4, 4, 7, 0);
  EXPECT_FALSE(screen->isNewRecordMostWins);
  EXPECT_EQ(SharedManager::previousMostWins(), 0) << "stored all the same";

  struct Case {
    int32_t storedPosition, storedLeague, position, league;
    bool record;
    int32_t shownPosition, shownLeague;
  };
  // Equal positions are decided by the league: 3 in league 6 beats 3 in league 4, and 3 in league
  // 2 does not. A better position wins whatever the league, so 2 in league 1 replaces 5 in league
  // 10.
  const Case cases[] = {
      {3, 4, 3, 6, true, 3, 6},
      {3, 4, 3, 2, false, 3, 4},
      {5, 10, 2, 1, true, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.position) + " in " + std::to_string(c.league));
    // Stored anew for each row, because a row that sets a record overwrites these values.
    SharedManager::SetpreviousHighestPosition(c.storedPosition);
    SharedManager::SetpreviousHighestPositionLeague(c.storedLeague);
    End(c.league, c.league, c.position, 0);
    EXPECT_EQ(screen->isNewRecordHighestPosition, c.record);
    EXPECT_EQ(screen->currentHighestPosition, c.shownPosition);
    EXPECT_EQ(screen->currentHighestPositionLeague, c.shownLeague);
    EXPECT_EQ(SharedManager::previousHighestPositionLeague(), c.shownLeague);
  }
}

// Position 0 is a league whose standings never came: no best position is
// recorded or marked new, the bar stands at the last place, and the wins
// still count.
TEST_F(PVPChangeTierTest, WithoutStandingsNoBestPositionIsRecorded) {
  NoRecordsYet();
  // As a plain number 0 is lower than any stored best, so it has to be kept out of the comparison
  // or it would become an unbeatable record.
  End(4, 4, 0, 3);
  EXPECT_FALSE(screen->isNewRecordHighestPosition);
  EXPECT_EQ(SharedManager::previousHighestPosition(), 10000) << "nothing stored";
  EXPECT_EQ(screen->currentHighestPosition, 10000) << "the stored best is shown";
  EXPECT_EQ(screen->currentPosition, 50);
  // The unknown place is treated as 50 of 50, which gives the smallest step of the bar, 0.02, and
  // not an empty one.
  EXPECT_FLOAT_EQ(screen->leagueProgress, 1.0f / 50);
  EXPECT_TRUE(screen->isNewRecordMostWins);

  SharedManager::SetpreviousHighestPosition(4);
  End(4, 4, 0, 0);
  EXPECT_FALSE(screen->isNewRecordHighestPosition);
  EXPECT_EQ(SharedManager::previousHighestPosition(), 4) << "an earlier best stays";
}

}  // namespace
}  // namespace Quenthal

// The world boss screen over the loopback game server: the fight button's
// countdown and state by the session's time, the screen without a boss,
// the player's row pinned to the board's edges, a board reply that arrives
// while the tiers show, which damage rewards the three rows take, and the
// finished sessions' rewards granted and saved at once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/modes/worldboss/WorldBoss_DmgRewardController.h"
#include "screens/modes/worldboss/WorldBoss_LeaderboardRewardController.h"
#include "screens/modes/worldboss/WorldBoss_RankingEntry.h"
#include "tests/screens/modes/ModeScreensFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WorldBossServerFake.h"

namespace Quenthal::ModeScreenTests {
namespace {

using Screen = WorldBossPopupController;
using Reward = WorldBossManager::Reward;
using Type = WorldBossManager::WorldBossRewardType;

// Sets multiplier to the same number as quantity, so both fields agree whichever one the granting
// code reads. The requirement type keeps its default.
Reward Currency(EnumCurrencyType currency, int32_t quantity, float bound = 0) {
  Reward r;
  r.requiredValue = bound;
  r.rewardType = Type::Currency;
  r.currencyType = currency;
  r.quantity = quantity;
  r.multiplier = quantity;
  return r;
}
// Built on a gold reward, so the currency fields stay filled in; rewardType is what marks it as a
// chest.
Reward Chest(EnumChestType type, int32_t quantity, float bound) {
  Reward r = Currency(EnumCurrencyType::Gold, quantity, bound);
  r.rewardType = Type::Chest;
  r.chestType = type;
  return r;
}

// Builds a board in rank order with falling scores: rank 1 has 99,999 and rank 40 has 99,960.
// Ranks begin at 1, so the default user of 0 marks nobody as the player.
OPLUX::GetRankingsArgs Board(int rows, int user = 0) {
  OPLUX::GetRankingsArgs args;
  for (int r = 1; r <= rows; ++r) {
    args.rankings.push_back(LeagueTests::Row(r, static_cast<float>(100000 - r)));
    args.rankings.back().isUser = r == user;
  }
  return args;
}

// Gives the manager two ranking tiers after the base set-up: 30 diamonds down to rank 1 and 10
// diamonds down to rank 10. Tests that need other rewards replace them before they open the
// screen.
class WorldBossScreen : public ModeScreensFixture {
 protected:
  void SetUp() override {
    ModeScreensFixture::SetUp();
    manager = WorldBossManager::Instance();
    // Diamonds keep their amounts: gold would follow the level gold.
    manager->rankingRewards = {{0, {Currency(EnumCurrencyType::Diamonds, 30, 1)}},
                               {1, {Currency(EnumCurrencyType::Diamonds, 10, 10)}}};
  }
  // Compares the localization key instead of the translated text, so the checks do not depend on
  // the language.
  static std::string Key(const Engine::Handle<Screen::OutlinedLabel>& label) {
    return label ? label->labelController.localizedStringKey : "<none>";
  }
  static std::string Param(const Engine::Handle<Screen::OutlinedLabel>& label) {
    return label && !label->Parameters().empty() ? label->Parameters()[0] : "<none>";
  }
  static bool Shown(const Engine::Handle<Engine::GameObject>& object) { return object && object->ActiveSelf(); }

  WorldBossManager* manager = nullptr;
};

TEST_F(WorldBossScreen, TheFightButtonFollowsTheSessionsTimeToItsLastTenMinutes) {
  Testing::SetWorldBossSession(shared->worldBossData, {}, {}, 1, 3600);
  Screen* screen = OpenWorldBoss();
  ASSERT_NE(screen, nullptr);
  struct Case {
    int32_t remaining;
    bool open;
    const char* text;
    const char* key;
  };
  // While the fight is open the countdown runs to the last ten minutes, so 600 seconds come off
  // first: 700 leaves 100, "1m"; 659 leaves 59, "<1m"; 90,600 leaves 25 hours, "1d 1h"; 4,300
  // leaves 3,700, "1h 1m". Once it is closed the time runs to the session's own end: 590 seconds
  // are "9m".
  for (const Case& c : {Case{700, true, "1m", "ID_CLAN_REMAINING_TIME_X"},
                        Case{590, false, "9m", "ID_RESTART_LEAGUE"}, Case{659, true, "<1m", "ID_CLAN_REMAINING_TIME_X"},
                        Case{90600, true, "1d 1h", "ID_CLAN_REMAINING_TIME_X"},
                        Case{4300, true, "1h 1m", "ID_CLAN_REMAINING_TIME_X"}}) {
    SCOPED_TRACE(c.remaining);
    Testing::SetWorldBossSession(shared->worldBossData, {}, {}, 1, c.remaining);
    // The screen is already open, so the timer has to be started again to take up the new session
    // at once.
    screen->StartTimer();
    EXPECT_EQ(screen->isActiveButtonFightBoss, c.open);
    EXPECT_EQ(Shown(screen->buttonFight_Active), c.open);
    EXPECT_EQ(Shown(screen->buttonFight_Inactive), !c.open);
    EXPECT_EQ(Key(screen->fightBossButtonInfo), c.key);
    EXPECT_EQ(Param(screen->fightBossButtonInfo), c.text);
  }
}

// Boss type 0 stands for no boss. The time then counts down in full, without the ten minutes taken
// off: 5,400 seconds read "1h 30m".
TEST_F(WorldBossScreen, WithoutABossTheFightIsOffTheNextBossCountsDownAndTheTiersStayShut) {
  Testing::SetWorldBossSession(shared->worldBossData, {}, {}, 0, 5400);
  Screen* screen = OpenWorldBoss();
  ASSERT_NE(screen, nullptr);
  screen->StartTimer();
  EXPECT_FALSE(screen->isActiveButtonFightBoss);
  EXPECT_EQ(Key(screen->fightBossButtonInfo), "ID_NEXT_BOSS_FIGHT_IN_X");
  EXPECT_EQ(Param(screen->fightBossButtonInfo), "1h 30m");
  EXPECT_TRUE(screen->nextBossLabel->GetGameObject()->ActiveSelf()) << "in the board's place";
  EXPECT_FALSE(Shown(screen->noDataLabel));
  EXPECT_EQ(screen->buttonShowRewardsInfo_background->SpriteName(), "buttonSlicedBigBW");
  EXPECT_EQ(Asked(), 0u) << "no board without a boss";
  // The method is called past the grey button, so it has to refuse by itself: no request is
  // cancelled and the button stays in place.
  screen->ShowRewardsInfo();
  EXPECT_FALSE(screen->cancelRequest) << "the grey button does nothing";
  EXPECT_TRUE(screen->buttonShowRewardsInfo->GetGameObject()->ActiveSelf());
}

TEST_F(WorldBossScreen, ThePlayersRowFollowsItsListRowAndStaysAtTheBoardsEdges) {
  Testing::SetWorldBossSession(shared->worldBossData, {}, {}, 1, 3600);
  Screen* screen = OpenWorldBoss();
  ASSERT_NE(screen, nullptr);
  const OPLUX::GetRankingsArgs board = Board(100, 40);
  // The list is handed over directly, without a server reply, which fixes the player's rank at 40.
  screen->ShowRanking(&board.rankings, std::nullopt);
  ASSERT_EQ(screen->entries.size(), 100u);
  Engine::Transform* content = screen->entriesContainer->Parent();
  Engine::Transform* pinned = screen->me->GetTransform();
  // Rows hang downwards in equal steps, so rank 40 lies 39 steps below the first one.
  const float rowAt = screen->entriesContainer->LocalPosition().y - Screen::RowStep * 39;
  struct Case {
    float scrolled;
    float pinnedAt;
  };
  // Below the window, inside it, above it.
  for (const Case& c : {Case{0, Screen::PinnedLowest}, Case{-rowAt, 0}, Case{-rowAt + 200, Screen::PinnedTop}}) {
    SCOPED_TRACE(c.scrolled);
    content->SetLocalPosition({0, c.scrolled, 0});
    // The pinned row moves in the frame update, so one step has to pass after the scroll.
    Step();
    EXPECT_NEAR(pinned->LocalPosition().y, c.pinnedAt, 0.01);
    // The depth must not follow the list: it is the same in all three positions.
    EXPECT_NEAR(pinned->LocalPosition().z, Screen::PinnedZ, 0.001);
  }
  EXPECT_EQ(screen->me->player->rank, 40);
}

TEST_F(WorldBossScreen, ABoardReplyWhileTheTiersShowIsKeptAndDrawnOnTheWayBack) {
  // The entrance's board has one row, the forced one's two: each wait below
  // knows which reply it has, and no request is still on its way when the
  // requests are counted.
  fake->Script("GetHighscores", Fake::Reply::Success(R"({"Hs":[{"Id":"a","Rk":1,"S":900}],)"
                                                     R"("HP":{"Id":"P-me","Rk":2,"S":800},"Tot":2,"BFightersAmount":2})"));
  fake->Script("GetHighscores", Fake::Reply::Success(R"({"Hs":[{"Id":"a","Rk":1,"S":900},{"Id":"P-me","Rk":2,"S":800}],)"
                                                     R"("HP":{"Id":"P-me","Rk":2,"S":800},"Tot":2,"BFightersAmount":2})"));
  Testing::SetWorldBossSession(shared->worldBossData, {}, {}, 1, 3600);
  Screen* screen = OpenWorldBoss();
  ASSERT_NE(screen, nullptr);
  // Waits on the number of rows, as the two scripted replies differ there: one row means the
  // entrance's board, two mean the forced one.
  const auto rowsReceived = [&](size_t rows) {
    return WaitNet([&] { return screen->ranking.has_value() && screen->ranking->rankings.size() == rows; });
  };
  ASSERT_TRUE(rowsReceived(1)) << "the entrance's board";
  // The forced load waits 0.21 s; the tiers are asked for before it ends.
  screen->ShowLeaderboards_Force();
  screen->ShowRewardsInfo();
  ASSERT_TRUE(rowsReceived(2));
  // Two more frames give a wrongly drawn board the chance to appear before the list is checked.
  Step(2);
  EXPECT_TRUE(RowsOf<WorldBoss_RankingEntry>(screen->entriesContainer.Get()).empty()) << "the reply is not drawn";
  const auto tiers = RowsOf<WorldBoss_LeaderboardRewardController>(screen->entriesContainer.Get());
  ASSERT_EQ(tiers.size(), 2u);
  // Counted only after both replies are in, so a request from before cannot raise the number
  // later.
  const size_t asked = Asked();
  screen->ShowLeaderboards();
  // Read without a step in between: the kept board is drawn inside the call.
  EXPECT_EQ(RowsOf<WorldBoss_RankingEntry>(screen->entriesContainer.Get()).size(), 2u);
  // One second is well beyond the 0.21 s a forced load waits, so a request that was merely delayed
  // would be counted too.
  StepSeconds(1);
  EXPECT_EQ(Asked(), asked) << "the kept reply, without a request";
  // Back to the tiers: the kept reply marks the player's, rank 2 of 2 earning the second.
  screen->ShowRewardsInfo();
  const auto again = RowsOf<WorldBoss_LeaderboardRewardController>(screen->entriesContainer.Get());
  ASSERT_EQ(again.size(), 2u);
  // Rank 2 misses the first tier's bound of 1 but lies within the second's 10, so only the second
  // bar is green.
  EXPECT_NE(again[0]->bg->SpriteName(), "barLightGreen");
  EXPECT_EQ(again[1]->bg->SpriteName(), "barLightGreen");
}

// Three rows are to be filled. Open rewards come first, and claimed ones with the highest ids fill
// up when fewer than three are open; the result is in id order. With 0, 1 and 2 claimed, the open
// 3 and 4 are joined by 2.
TEST_F(WorldBossScreen, TheRowsTakeTheOpenRewardsThenTheLatestClaimedAndHideWhereTheDocumentEnds) {
  std::map<int32_t, Reward> five;
  for (int32_t i = 0; i < 5; ++i) five[i] = Currency(EnumCurrencyType::Diamonds, 5 + i, 1000.0f * static_cast<float>(i + 1));
  struct Case {
    std::vector<int32_t> claimed;
    std::vector<int32_t> shown;
  };
  // The list {3, 0, 1, 2} shows that "latest" goes by id and not by the order of claiming: 4 is
  // open, and 3 and 2 join it although 3 was claimed first. With all five open the result holds
  // all five, more than there are rows.
  for (const Case& c : {Case{{}, {0, 1, 2, 3, 4}}, Case{{0, 1}, {2, 3, 4}}, Case{{0, 1, 2}, {2, 3, 4}},
                        Case{{3, 0, 1, 2}, {2, 3, 4}}, Case{{0, 1, 2, 3, 4}, {2, 3, 4}}})
    EXPECT_EQ(Screen::ShownDamageRewards(five, c.claimed), c.shown) << testing::PrintToString(c.claimed);

  Testing::SetWorldBossSession(shared->worldBossData, {}, {}, 1, 3600);
  Screen* screen = OpenWorldBoss();
  ASSERT_NE(screen, nullptr);
  // Replaced after the screen has opened, so SetDamageRewards is called again to refill the rows.
  manager->dmgRewards = {{0, five[0]}, {1, five[1]}};
  screen->SetDamageRewards();
  const auto& rows = screen->worldBossDmgRewardControllers;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0]->GetGameObject()->ActiveSelf());
  EXPECT_EQ(rows[1]->id, 1);
  EXPECT_FALSE(rows[2]->GetGameObject()->ActiveSelf()) << "a document of two rewards leaves the third row out";
}

// Of four pending rewards three belong to the world boss, under two names. Rank 1 earns 30
// diamonds and two chests, rank 8 falls into the tier up to 10 and earns 7 diamonds, and rank 40
// earns nothing: 37 diamonds in all. The colosseum's reward is not this screen's and stays.
TEST_F(WorldBossScreen, FinishedSessionsRewardsAreGrantedAndSavedAtOnceSkippingAKindItCannotGrant) {
  Reward rubies = Currency(EnumCurrencyType::Rubies, 4, 10);
  // The rubies stand before the diamonds in their tier, so skipping them must not end the work on
  // the rest of that tier.
  manager->rankingRewards = {{0, {Currency(EnumCurrencyType::Diamonds, 30, 1), Chest(EnumChestType::Grand, 2, 1)}},
                             {1, {rubies, Currency(EnumCurrencyType::Diamonds, 7, 10)}}};
  OPLUX::RewardManager::SetRewards(
      OPLUX::RewardManager::RewardList{Pending("world_boss", 1, 50, 1), Pending("highscore_colosseum", 1, 50),
                                       Pending("rwd_wboss", 8, 50, 1), Pending("world_boss", 40, 50, 1)});
  // Starts from no pending chests, so the two counted later are the ones granted here.
  SharedManager::SetspecialOffertChestSave({});
  const int32_t diamonds = shared->Diamonds();
  Testing::LogCapture log;
  Testing::SetWorldBossSession(shared->worldBossData, {}, {}, 1, 3600);
  Screen* screen = nullptr;
  // Saves are watched only while the screen opens, so everything has to be granted and written
  // within that call, with no popup tapped away in between.
  const std::vector<SavedState> saves = WatchSaves([&] { screen = OpenWorldBoss(); });
  ASSERT_NE(screen, nullptr);
  // All of it saved, before the first popup has closed.
  ASSERT_FALSE(saves.empty());
  // The last save is the one that counts: it has to hold the diamonds, the chests and the
  // shortened reward list together.
  EXPECT_EQ(saves.back().diamonds, diamonds + 37);
  EXPECT_EQ(saves.back().chests, 2u);
  EXPECT_EQ(saves.back().pending, 1u);
  EXPECT_EQ(shared->Diamonds(), diamonds + 37);
  EXPECT_EQ(SharedManager::specialOffertChestSave().size(), 2u);
  const auto kept = OPLUX::RewardManager::Rewards();
  ASSERT_TRUE(kept.has_value());
  ASSERT_EQ(kept->size(), 1u) << "rank 40 of 50 earns nothing and goes too";
  EXPECT_EQ(kept->front().name, "highscore_colosseum");
  EXPECT_TRUE(log.Contains("World boss screen: ranking reward Diamonds 30"));
  EXPECT_TRUE(log.Contains("World boss screen: ranking reward Diamonds 7"));
  EXPECT_TRUE(log.Contains("(Rubies); skipped"));
  EXPECT_TRUE(popups->RewardClaimWouldBeDropped()) << "the first popup shows; the others follow it";
}

}  // namespace
}  // namespace Quenthal::ModeScreenTests

// The PvP league screen: where the promotion and relegation lines fall, the
// count-down texts, and, on its shipped template against the loopback game
// server, the cached and downloaded group with its position snapshots, the
// league rewards paid on opening, the league rows and a league change while
// the screen is open.

#include "tests/support/PvpSessionStandIn.h"
#include "screens/league/PVPMainViewPopupController.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/LeagueConfig.h"
#include "combat/records/CurrentFight.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/text/DateTime.h"
#include "engine/text/WallClock.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/BackdropPrefabs.h"
#include "game/content/MentorContent.h"
#include "game/content/PartyFormationContent.h"
#include "game/content/PvPMainViewContent.h"
#include "game/content/RankingEntryContent.h"
#include "game/content/SceneChangeContent.h"
#include "game/content/VARNManagers.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "net/server/PlayerProfile.h"
#include "net/server/RewardManager.h"
#include "net/server/api/Configuration.h"
#include "net/server/models/RankingArgs.h"
#include "screens/league/DivisionEntry.h"
#include "screens/league/RankingEntry.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/SharedManager.h"
#include "tests/screens/league/LeagueServerFixture.h"
#include "tests/support/LayoutBoxes.h"
#include "tests/support/ShippedTexts.h"

namespace Quenthal {
namespace {

using Screen = PVPMainViewPopupController;
using Kind = Screen::GroupItem::Kind;
using Range = OPLUX::LeagueConfig::PromotionRange;
using Engine::DateTime;

using LeagueTests::kNow;
using LeagueTests::Row;

// The items as text: ranks, "+" the promotion line, "-" the relegation line.
std::string Layout(const std::vector<Screen::GroupItem>& items, const std::vector<OPLUX::Ranking>& rows) {
  // Turns the placed items into one line of text, so a whole layout can be compared and read at a
  // glance. A row item holds an index into the rows, not a rank, so the same list that was placed
  // must be passed in.
  std::string text;
  for (const auto& item : items) {
    if (!text.empty()) text += " ";
    text += item.kind == Kind::PromotionLine   ? "+"
            : item.kind == Kind::RelegationLine ? "-"
                                                : std::to_string(rows[static_cast<size_t>(item.row)].rank);
  }
  return text;
}

TEST(PvPGroupLines, TheLinesFallWhereTheRangesAndTheFirstZeroScoreSay) {
  std::vector<OPLUX::Ranking> ten;
  // Scores fall by ten from 90, so only rank 10 has zero. That lies inside the relegation range
  // from 8 to 10, where the range, not the zero, decides the line.
  for (int r = 1; r <= 10; ++r) ten.push_back(Row(r, static_cast<float>(90 - 10 * (r - 1))));
  std::vector<OPLUX::Ranking> five;
  const float scores[] = {50, 40, 30, 0, 0};
  std::vector<OPLUX::Ranking> twenty, threeScoring;
  for (int r = 1; r <= 20; ++r) {
    twenty.push_back(Row(r, static_cast<float>(200 - r)));
    // Three rows with 29, 28 and 27 points, the rest with none, so the first zero falls at rank 4,
    // ahead of both range ends.
    threeScoring.push_back(Row(r, r <= 3 ? static_cast<float>(30 - r) : 0));
  }
  for (int r = 1; r <= 5; ++r) five.push_back(Row(r, scores[r - 1]));
  struct Case {
    const char* name;
    const std::vector<OPLUX::Ranking>* rows;
    std::vector<Range> ranges;
    int32_t league;
    const char* layout;
  };
  // The promotion line follows the last promoted rank that has scored, and the relegation line
  // stands before the range's start or the first zero score, whichever comes earlier. With three
  // scoring rows and ranges 1-5 and 16-20, both lines therefore meet between 3 and 4. The lowest
  // league draws no relegation line, and a promotion range ending at 0 puts its line above every
  // row.
  const Case cases[] = {
      {"both ranges", &ten, {{1, 3, 1}, {8, 10, -1}}, 5, "1 2 3 + 4 5 6 7 - 8 9 10"},
      {"promotion only, above the lowest league", &five, {{1, 3, 1}}, 2, "1 2 3 + - 4 5"},
      {"promotion only, the lowest league", &five, {{1, 3, 1}}, 0, "1 2 3 + 4 5"},
      {"the top league's relegation range", &ten, {{8, 10, -1}}, 14, "1 2 3 4 5 6 7 - 8 9 10"},
      {"a promotion range ending at 0", &five, {{0, 0, 1}}, 0, "+ 1 2 3 4 5"},
      {"no ranges", &five, {}, 0, "1 2 3 4 5"},
      {"twenty scoring rows", &twenty, {{1, 5, 1}, {16, 20, -1}}, 4,
       "1 2 3 4 5 + 6 7 8 9 10 11 12 13 14 15 - 16 17 18 19 20"},
      {"three scoring rows above the lowest league", &threeScoring, {{1, 5, 1}, {16, 20, -1}}, 4,
       "1 2 3 + - 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Layout(Screen::PlaceGroupItems(*c.rows, c.ranges, c.league), *c.rows), c.layout) << c.name;
}

TEST(PvPCountDowns, TheWeekAndTheDailyResetReadAsTheyShould) {
  // Two units at most are shown, the smaller without a leading zero: 90000 s is 86400 + 3600, a
  // day and an hour. Under a minute there is a fixed text instead of a count, so the label never
  // reads as zero minutes.
  const std::pair<std::optional<int32_t>, const char*> week[] = {
      {90000, "1d 1h"}, {3600, "1h 0m"}, {59, "<1m"}, {600, "10m"}, {std::nullopt, ""}, {0, ""}, {-5, ""}};
  for (const auto& [seconds, text] : week) EXPECT_EQ(Screen::LeagueTimeLeftText(seconds), text) << seconds.value_or(-1);
  // Here the smaller unit is padded to two digits: 3725 s is one hour and 125 s, shown as 1h 02m
  // with the last 5 s dropped, while 125 s alone is 2m 05s.
  const std::pair<int32_t, const char*> reset[] = {{3725, "1h 02m"}, {125, "2m 05s"}, {9, "9s"}, {0, ""}, {36000, "10h 00m"}};
  for (const auto& [seconds, text] : reset) EXPECT_EQ(Screen::GameLimitResetText(seconds), text) << seconds;
}

// The screen on its template, with the shipped leagues, the game's save and
// a game-server client pointed at the loopback server.
class PvPMainViewTest : public LeagueTests::LeagueServerFixture {
 protected:
  // Goes straight to PopupFixture for the base set-up and then does its own start. The run-wide
  // state is reset first, templates and league types are registered before the server and the
  // shared manager start, and the values the tests count on are written last, once the manager
  // reports its setup complete.
  void SetUp() override {
    Engine::RunWideState::Reset();
    PopupFixture::SetUp();
    RegisterRankingEntryTemplates();
    RegisterPartyFormationTemplates();
    RegisterBackdropTemplates();
    // The shipped "Leagues" section reads into these records.
    OPLUX::RegisterLeagueTypes();
    StartWith("GetLeagueList");
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    ASSERT_TRUE(host.RunUntil([] { return SharedManager::IsSetupComplete; }, 400));
    // Leagues count from 0, so this is the third: its badge is "badge3", and as neither the lowest
    // nor the highest it has both a promotion and a relegation line.
    OPLUX::PlayerProfile::SetLeague(2);
    OPLUX::RewardManager::ClearRewards();
    for (const char* key : {Screen::LastUpdateLeagueKey, Screen::LastUpdatePositionLeagueKey,
                            Screen::CurrentPositionLeagueKey, Screen::LastPositionLeagueKey})
      Save().SetString(key, "");
    // Keeps the mentor's first-visit lesson out of the way; the test about that lesson turns the
    // flag on again itself.
    Save().SetBoolFromCore(Screen::FirstEntryPvpKey, false);
  }
  void TearDown() override {
    // The reward list is static, so it is emptied here for whatever test runs next.
    OPLUX::RewardManager::ClearRewards();
    LeagueServerFixture::TearDown();
  }

  // Opens the screen as the hub does and waits for its entrance to end.
  Screen* Open() {
    popups->ShowPVPMainViewPopup();
    // Remembers that the entrance has been seen running. The tween flag is also off before the
    // entrance starts, so waiting for it to be off alone could return a screen that has not begun
    // to come in.
    bool entering = false;
    EXPECT_TRUE(host.RunUntil(
        [&] {
          const Screen* screen = Screen::instance();
          if (!screen) return false;
          entering = entering || screen->tweensController->isTweening;
          return entering && !screen->tweensController->isTweening;
        },
        400))
        << "the entrance ends";
    return Screen::instance();
  }
  // Ranks from 1 up with scores falling from 99, so no row has zero in the small groups used here.
  // No row is the player's; a test that needs one marks it itself.
  static OPLUX::GetRankingsArgs Group(int rows) {
    OPLUX::GetRankingsArgs args;
    for (int r = 1; r <= rows; ++r) args.rankings.push_back(Row(r, static_cast<float>(100 - r)));
    return args;
  }
  // Counts the player rows alone; the promotion and relegation lines share the same list.
  static size_t Rows(const Screen& screen) {
    size_t n = 0;
    for (const auto& item : screen.placedKinds) n += item.kind == Kind::Row;
    return n;
  }

  SharedManager* shared = nullptr;
};

TEST_F(PvPMainViewTest, AListCachedFor900SecondsIsDrawnAsItIsAndOneSecondOlderIsAskedFor) {
  shared->leagueRankings = Group(12).rankings;
  // With both flags off, the age of the cached list is the only thing left to decide whether a new
  // one is fetched.
  shared->firstDownloadLeague = false;
  shared->changeLeague = false;
  Save().SetString(Screen::LastUpdateLeagueKey, std::to_string(kNow - 900));
  // The limit is checked to the second, so the clock must stand still at kNow; a running clock
  // would turn 900 s into 901.
  ASSERT_EQ(DateTime::UtcNow().ToUnixSeconds(), kNow);
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Rows(*screen), 12u) << "drawn from the cache";
  EXPECT_FALSE(screen->loading->ActiveSelf());
  // A few frames in which a wrongly sent request would have time to show up before the count is
  // read.
  Step(5);
  EXPECT_EQ(fake->ExchangeCount("GetLeagueList"), 0u);

  // The limit is inclusive: at 900 s the list is still good and at 901 s it is not. UpdateRank
  // repeats the decision on the open screen, with no need to close it.
  Save().SetString(Screen::LastUpdateLeagueKey, std::to_string(kNow - 901));
  screen->UpdateRank();
  EXPECT_TRUE(WaitNet([&] { return fake->ExchangeCount("GetLeagueList") >= 1; }));
  EXPECT_TRUE(fake->Exchanges("GetLeagueList").at(0).Has("NoUD"));
  EXPECT_TRUE(screen->placedKinds.empty()) << "the old rows go while the list is asked for";
}

TEST_F(PvPMainViewTest, AListThatCannotBeHadEndsTheLoadingWithTheOfflineText) {
  // Every send and both re-sends refused, as a server that is not there.
  for (int i = 0; i < 3; ++i) fake->Script("GetLeagueList", Fake::Reply::Failure("105"));
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(WaitNet([&] { return !screen->loading->ActiveSelf(); })) << "the loading ends";
  EXPECT_TRUE(screen->clock->ActiveSelf());
  EXPECT_EQ(screen->timeToEnd->labelController.localizedStringKey, Screen::OfflineTextKey);
  EXPECT_TRUE(screen->placedKinds.empty()) << "no rows are made up";
  // The offline text stands in the same label as the count-down, so a valid time has to bring back
  // the label's usual key.
  screen->SetTimeToEnd(90000);
  EXPECT_EQ(screen->timeToEnd->labelController.localizedStringKey, Screen::TimeLeftTextKey)
      << "a time known later counts down again";
}

TEST_F(PvPMainViewTest, AReplyThatArrivesAfterClosingBeganIsNotDrawn) {
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(WaitNet([&] { return fake->ExchangeCount("GetLeagueList") >= 1; })) << "a fresh start downloads";
  // The handle turns false once the screen is destroyed, which the raw pointer cannot tell. It is
  // checked before the reply is handed in, as that call goes through the raw pointer.
  const Engine::Handle<Screen> handle(screen);
  // The hide flag is set at once, while the screen itself lives on until it has finished leaving.
  // The late reply is delivered in that gap.
  screen->InitiateHidePopup();
  EXPECT_TRUE(screen->hide);
  Step();
  ASSERT_TRUE(handle) << "still leaving";
  // Called directly, so that the reply comes at an exact moment: the cache takes the two rows, the
  // screen draws none.
  screen->GetLeagueListSuccesful(Group(2));
  EXPECT_EQ(shared->leagueRankings.size(), 2u) << "the reply is kept for the next opening";
  EXPECT_TRUE(screen->placedKinds.empty()) << "but not drawn";
  EXPECT_TRUE(host.RunUntil([&] { return !handle; }, 400)) << "the screen goes once hidden";
}

TEST_F(PvPMainViewTest, TheFirstDownloadRotatesTheSnapshotAndOneSoonAfterRewritesOnlyTheCurrentOne) {
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  Save().SetString(Screen::CurrentPositionLeagueKey, "x;7;y;8;");
  // Only 10 s old, which by age alone would be too soon for a rotation; the first-download flag
  // set next is what forces it.
  Save().SetString(Screen::LastUpdatePositionLeagueKey, std::to_string(kNow - 10));
  shared->firstDownloadLeague = true;

  OPLUX::GetRankingsArgs first = Group(2);
  screen->GetLeagueListSuccesful(first);
  // A rotation moves the current snapshot to the last one, writes the new group as current and
  // stamps the time. The rows show their movement against the moved one, so "x" is found at 7.
  EXPECT_EQ(Save().GetString(Screen::LastPositionLeagueKey, ""), "x;7;y;8;");
  EXPECT_EQ(Save().GetString(Screen::CurrentPositionLeagueKey, ""), "P-1;1;P-2;2;");
  EXPECT_EQ(Save().GetString(Screen::LastUpdatePositionLeagueKey, ""), std::to_string(kNow));
  EXPECT_FALSE(shared->firstDownloadLeague);
  EXPECT_EQ(Rows(*screen), 2u);
  EXPECT_EQ(shared->lastPositionsInLeague.at("x"), 7) << "the rows compare with the older snapshot";

  At(kNow + 100);
  OPLUX::GetRankingsArgs second = Group(3);
  // Swapping the ids puts P-2 first and P-1 second, so the rewritten snapshot cannot be mistaken
  // for the one before it.
  std::swap(second.rankings[0].id, second.rankings[1].id);
  screen->GetLeagueListSuccesful(second);
  EXPECT_EQ(Save().GetString(Screen::LastPositionLeagueKey, ""), "x;7;y;8;") << "not rotated within 900 s";
  EXPECT_EQ(Save().GetString(Screen::CurrentPositionLeagueKey, ""), "P-2;1;P-1;2;P-3;3;");

  // Counted from the rotation at kNow, this is 901 s. The rewrite at kNow + 100 must have left the
  // time stamp alone: counted from there only 801 s would have passed, too few for a rotation.
  At(kNow + 901);
  screen->GetLeagueListSuccesful(Group(1));
  // What moves over is the snapshot of the second reply, the newest one before this, not that of
  // the first.
  EXPECT_EQ(Save().GetString(Screen::LastPositionLeagueKey, ""), "P-2;1;P-1;2;P-3;3;") << "rotated again";

  // An empty reply must not wipe a good list, so the single row of the reply before is still
  // there.
  OPLUX::GetRankingsArgs empty;
  screen->GetLeagueListSuccesful(empty);
  EXPECT_EQ(shared->leagueRankings.size(), 1u) << "a reply without rows changes nothing";
}

// Items stand 35.79 apart from −5 down; the player's pinned copy rides on
// its real row while that lies in the window and waits at the window's edge
// (−291.6 or −5) while it lies beyond.
TEST_F(PvPMainViewTest, TheGroupStandsInFixedStepsAndThePlayersRowStaysPinnedInsideTheWindow) {
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  OPLUX::GetRankingsArgs group = Group(20);
  // Index 11 is rank 12. With the promotion line after rank 3 counted in, its item stands at index
  // 12.
  group.rankings[11].isUser = true;
  screen->GetLeagueListSuccesful(group);
  ASSERT_EQ(screen->placedItems.size(), 22u) << "twenty rows and both lines of league 2";
  // The lines take up a full step like the rows, so an item's place follows from its index alone:
  // item 0 stands at -5 and item 12 at -434.48.
  for (size_t i = 0; i < screen->placedItems.size(); ++i)
    EXPECT_NEAR(screen->placedItems[i]->LocalPosition().y, -35.79f * static_cast<float>(i) - 5, 1e-3f) << i;
  // Ranks 1-3, the promotion line, ranks 4-12: the player's row is item 12.
  ASSERT_EQ(screen->me_clone.Get(), screen->placedItems[12].Get());
  ASSERT_TRUE(shared->playerRank);
  EXPECT_EQ(shared->playerRank->rank, 12);
  const Engine::Transform* me = screen->me->GetTransform();
  const Engine::Transform* real = screen->placedItems[12].Get();
  ASSERT_TRUE(me->GetGameObject()->ActiveSelf());
  Engine::UIScrollArea* area = screen->playersScrollableArea.Get();
  // The scroll value is worked out below by dividing by this length.
  ASSERT_GT(area->ContentLength(), 0);

  struct Case {
    float rowInWindow;  // where the real row lies along the window
    float pinned;       // where the pinned copy stands
  };
  // Where the player's row stands with the list unscrolled, -434.48, which is below the window;
  // the pinned copy then waits at the lower edge.
  const float rowAt = -35.79f * 12 - 5;
  const Case cases[] = {{rowAt, -291.6f}, {-150, -150}, {-6, -6}, {40, -5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rowInWindow);
    // Works out the scroll that brings the row to the wanted place. For -150 the list must move up
    // by 284.48, and the scroll value is that distance as a share of the content length. The frame
    // after it lets the pinned copy follow.
    area->SetValue((c.rowInWindow - rowAt) / area->ContentLength());
    Step();
    EXPECT_NEAR(me->LocalPosition().y, c.pinned, 1e-2f);
    // Inside the window the copy must cover the real row, so their world positions are compared as
    // well. At the edges the two are apart by design.
    if (c.pinned == c.rowInWindow) {
      EXPECT_NEAR(me->Position().y, real->Position().y, 1e-2f) << "over its real row";
    }
  }
}

TEST_F(PvPMainViewTest, LeagueGoldIsPaidAtOnceAndTheChestsGoBeforeTheSavedOnesWhileOtherRewardsWait) {
  // One chest is saved beforehand, so that the order of old and new ones can be seen.
  SharedManager::SetspecialOffertChestSave({static_cast<int32_t>(EnumChestType::Big)});
  // Holds a currency, a chest count and a name the game does not know. The unknown entry must be
  // passed over without holding up the other two.
  const OPLUX::Reward league{"league", {{"Coins", 500}, {"Regular", 2}, {"Unknown", 9}}, std::nullopt};
  const OPLUX::Reward other{"highscore", {{"COINS", 5}}, std::nullopt};
  OPLUX::RewardManager::SetRewards(OPLUX::RewardManager::RewardList{league, other});
  // The amount is compared with what was there at the start, so the test does not depend on the
  // gold a fresh save holds.
  const float gold = shared->Gold();
  // The data service may finish a save before the popup shows on a busy
  // machine: a finished save counts as well as one still running.
  struct SaveCounter {
    int saves = 0;
    // Kept as a member so that the very delegate that was added can be removed again in the
    // destructor.
    const Engine::Delegate<void(bool)> count{[this](bool) { ++saves; }};
    SaveCounter() { Save().SaveResult += count; }
    // The save manager outlives the test, whichever check ends it.
    ~SaveCounter() { Save().SaveResult -= count; }
  } counter;

  popups->ShowPVPMainViewPopup();
  ASSERT_TRUE(host.RunUntil([&] { return shared->Gold() >= gold + 500; }, 400)) << "paid as the content is filled";
  // Saves made before the gold arrived prove nothing about keeping it, so the count starts again
  // from here.
  counter.saves = 0;
  EXPECT_FLOAT_EQ(shared->Gold(), gold + 500);
  const int32_t regular = static_cast<int32_t>(EnumChestType::Regular);
  // The list holds one entry for a chest, so a count of 2 becomes two entries, and they go in
  // front of the saved Big one.
  EXPECT_EQ(SharedManager::specialOffertChestSave(),
            (std::vector<int32_t>{regular, regular, static_cast<int32_t>(EnumChestType::Big)}));
  // The league reward has left the list, so it cannot be paid again at the next opening, while the
  // other one stays for its own time.
  ASSERT_EQ(OPLUX::RewardManager::Rewards()->size(), 1u);
  EXPECT_EQ(OPLUX::RewardManager::Rewards()->at(0).name, "highscore");

  ASSERT_TRUE(host.RunUntil([&] { return Front() && Front()->Type == EnumPopup::GoldReceived; }, 400));
  EXPECT_TRUE(Save().IsSaving() || counter.saves > 0)
      << "saved before the popups: a quit while one shows keeps what was paid";
  EXPECT_EQ(Front()->AdditionalLabel->labelController.nonLocalizedText, "500");
  // Long enough for a second popup or a second payment to show if the screen did not wait for this
  // one.
  StepSeconds(1);
  EXPECT_EQ(Front()->Type, EnumPopup::GoldReceived) << "awaited: nothing follows while it shows";
  EXPECT_FLOAT_EQ(shared->Gold(), gold + 500) << "paid once";
}

TEST_F(PvPMainViewTest, EveryLeagueIsListedWithItsBonusAndThePlayersLeagueMarked) {
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  std::vector<DivisionEntry*> rows;
  for (Engine::Transform* child : screen->divisionsContainer->Children())
    rows.push_back(child->GetGameObject()->GetComponent<DivisionEntry>());
  ASSERT_EQ(rows.size(), 15u);
  // The highest league on top.
  EXPECT_EQ(rows.front()->badge->SpriteName(), "badge15");
  EXPECT_EQ(rows.back()->badge->SpriteName(), "badge1");
  // The list runs from the highest league down, so the league with id n stands at index 14 - n. Id
  // 5, the sixth league, is at 9, and its bonus is five hundredths.
  DivisionEntry* sixth = rows[15 - 1 - 5];
  EXPECT_EQ(sixth->bonus->labelController.nonLocalizedText, "+5%");
  EXPECT_EQ(sixth->description->labelController.localizedStringKey, "ID_LEAGUE_PERKS_DESCRIPTIONS");
  EXPECT_TRUE(sixth->bonusObject->ActiveSelf());
  // The text is moved aside to make room for the bonus and stands at 0 where there is none.
  EXPECT_NE(sixth->description->GetTransform()->LocalPosition().x, 0);
  DivisionEntry* lowest = rows.back();
  EXPECT_FALSE(lowest->bonusObject->ActiveSelf()) << "no bonus in the lowest league";
  EXPECT_EQ(lowest->description->GetTransform()->LocalPosition().x, 0);
  for (size_t i = 0; i < rows.size(); ++i) {
    // The player is in league 2, so index 12 alone carries the indicator and the green banner.
    const bool mine = i == 15 - 1 - 2;
    EXPECT_EQ(rows[i]->playerIndicator->ActiveSelf(), mine) << i;
    EXPECT_EQ(rows[i]->banner->SpriteName(), mine ? "bannerOneSideGreen" : "bannerOneSidedOrange") << i;
  }
  EXPECT_EQ(screen->badge->SpriteName(), "badge3");
  EXPECT_EQ(DivisionEntry::BonusText(0.05f), "+5%");
  // Scrolled to the player's league; rows out of the window draw no background.
  Step(2);
  EXPECT_TRUE(rows[15 - 1 - 2]->background->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(rows.front()->background->GetGameObject()->ActiveSelf());
}

// The shipped leagues: fifteen, named in order, the bonus rising by a
// hundredth from 0, the top three of a group of twenty going up and the
// last five going down, except where there is no league to go to.
TEST_F(PvPMainViewTest, TheShippedLeaguesRiseByAHundredthAndMoveTheTopThreeAndTheLastFive) {
  const auto config = OPLUX::LeagueCalculator::Config();
  ASSERT_EQ(config->leagues.size(), 15u);
  for (int32_t id = 0; id < 15; ++id) {
    SCOPED_TRACE(id);
    const auto& league = config->leagues[static_cast<size_t>(id)];
    EXPECT_EQ(league.Id, id);
    EXPECT_EQ(league.LeagueNameLocaleKey, "ID_LEAGUE_NAME_" + std::to_string(id + 1));
    EXPECT_NEAR(league.Bonus, 0.01f * static_cast<float>(id), 1e-6f);
    std::vector<std::string> ranges;
    // Written as from-to:direction, so "1-3:1" moves the top three up and "16-20:-1" the last five
    // down, and a failure prints readable text.
    for (const Range& r : league.promotionRanges)
      ranges.push_back(std::to_string(r.from) + "-" + std::to_string(r.to) + ":" + std::to_string(r.promotion));
    std::vector<std::string> expected;
    // League 14 has nowhere to rise to and league 0 nowhere to fall to, so each has a single
    // range. The promotion comes first where both are present, and the order is compared too.
    if (id < 14) expected.push_back("1-3:1");
    if (id > 0) expected.push_back("16-20:-1");
    EXPECT_EQ(ranges, expected);
  }
}

// Every text the screen shows, its labels' captions and the ones its logic
// sets (the fifteen league names, the fights left, the perks, the mentor's
// lesson), is shipped in every language, the counted ones with their slot.
TEST_F(PvPMainViewTest, EveryTextTheScreenShowsIsShippedInEveryLanguage) {
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  // A set, as several labels may share a key and the league names are added below whether or not a
  // label shows them now.
  std::set<std::string> keys;
  for (auto* label : screen->GetGameObject()->GetComponentsInChildren<Orvandel::Localization::TextMeshOutline>(true))
    if (!label->LocalizedStringKey().empty()) keys.insert(label->LocalizedStringKey());
  // Proves that the search through the labels found the real captions. Without it an empty result
  // would let the language check pass on the added keys alone.
  for (const char* caption : {"ID_PVP_LEAGUE", "ID_PVP_FIGHT", "ID_PVP_FIGHTS_RESET_IN", "ID_PVP_FIGHTS_LIMIT_INFO"})
    EXPECT_TRUE(keys.contains(caption)) << caption << " is a caption of the screen";
  // Names the logic picks by league. At most a few stand on labels at one time, so they are added
  // by hand.
  for (int id = 1; id <= 15; ++id) keys.insert("ID_LEAGUE_NAME_" + std::to_string(id));
  const std::vector<std::string> counted = {"ID_LEAGUE_ENDS_IN", "ID_REMAINING_FIGHTS"};
  keys.insert({"ID_LEAGUE_PERKS_DESCRIPTIONS", "ID_TUTORIAL_PVP_EXPLAINED"});
  keys.insert(counted.begin(), counted.end());
  Orvandel::Localization::ILocalizationService* locale = Orvandel::Core::Locale();
  ASSERT_NE(locale, nullptr);
  TestSupport::ExpectTextsInEveryLanguage(*locale, std::vector<std::string>(keys.begin(), keys.end()), true);
  for (const char* language : TestSupport::kShippedLanguages)
    for (const std::string& key : counted) {
      std::string text;
      ASSERT_TRUE(locale->TryGetString(key, language, text)) << language << " " << key;
      // The count is put in at this slot; a translation without it would show the sentence but
      // lose the number.
      EXPECT_NE(text.find("{0}"), std::string::npos) << language << " " << key;
    }
}

// The leagues' window lies below the header (the badge), and at either end of
// the list every row that shows is whole, its background drawn: opened in the
// lowest league the list stands at its end, the highest league at its start.
TEST_F(PvPMainViewTest, TheLeaguesWindowShowsWholeRowsBelowTheHeaderAtEitherEnd) {
  // The lowest league stands last in the list, so the screen opens scrolled to the end.
  OPLUX::PlayerProfile::SetLeague(0);
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  const auto* hit = screen->divisionsScrollableArea->backgroundUIItem->GetGameObject()->GetComponent<Engine::UIHitArea>();
  ASSERT_NE(hit, nullptr);
  // The window is taken from the touch area behind the list, in world units, so it can be compared
  // directly with the bounds of the badge and the rows.
  const Engine::Rect window = hit->WorldBounds();
  EXPECT_LE(window.yMax(), screen->badge->WorldBounds().yMin()) << "the window starts below the header";
  for (const float value : {1.0f, 0.0f}) {
    SCOPED_TRACE(value);
    screen->divisionsScrollableArea->SetValue(value);
    Step(2);
    int shown = 0;
    for (Engine::Transform* child : screen->divisionsContainer->Children()) {
      const DivisionEntry* row = child->GetGameObject()->GetComponent<DivisionEntry>();
      const Engine::Rect r = row->background->WorldBounds();
      // A row that merely touches an edge does not count as showing, as both comparisons are
      // strict.
      const bool overlaps = r.yMax() > window.yMin() && r.yMin() < window.yMax();
      if (!overlaps) continue;
      ++shown;
      EXPECT_TRUE(row->background->GetGameObject()->ActiveSelf()) << row->badge->SpriteName() << " shows its background";
      EXPECT_LE(r.yMax(), window.yMax()) << row->badge->SpriteName() << " is not cut at the top";
      // At the start the lowest row shown may run on past the bottom edge.
      if (value == 1.0f) {
        EXPECT_GE(r.yMin(), window.yMin()) << row->badge->SpriteName() << " is not cut at the bottom";
      }
    }
    // Without this the checks above would also pass if no row lay in the window at all.
    EXPECT_GE(shown, 3);
  }
  // Scrolled back, the highest league is the first row, whole under the top edge.
  const DivisionEntry* first = screen->divisionsContainer->GetChild(0)->GetGameObject()->GetComponent<DivisionEntry>();
  EXPECT_EQ(first->badge->SpriteName(), "badge15");
  EXPECT_LE(first->background->WorldBounds().yMax(), window.yMax());
  EXPECT_GT(first->background->WorldBounds().yMin(), window.yMin());
}

TEST_F(PvPMainViewTest, TheEntranceEndsWithTheFightButtonAndTheFightsLeftShownAndTheClockHidesWithoutTimeLeft) {
  // Open returns once the entrance has ended, so the values below are resting ones: the button at
  // full size in its end position and the flash already put away.
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  PVPMainViewPopupTweens& tweens = *screen->tweensController;
  EXPECT_TRUE(tweens.buttonFight->GetGameObject()->ActiveInHierarchy());
  EXPECT_FLOAT_EQ(tweens.buttonFight->LocalScale().x, 1);
  EXPECT_TRUE(tweens.spriteButtonFightBackground->GetGameObject()->ActiveInHierarchy());
  EXPECT_FLOAT_EQ(tweens.spriteButtonFightBackground->GetColor().a, 1);
  EXPECT_FALSE(tweens.spriteButtonFightMask->GetGameObject()->ActiveSelf()) << "the flash is over";
  EXPECT_FLOAT_EQ(tweens.labelRemainingFights->Color().a, 1);
  EXPECT_FALSE(tweens.containerRemainingFights->GetGameObject()->ActiveSelf()) << "fights are left";
  EXPECT_EQ(tweens.buttonFight->LocalPosition().y, tweens.ePosButtonFight);
  screen->SetTimeToEnd(90000);
  EXPECT_TRUE(screen->clock->ActiveSelf());
  EXPECT_EQ(screen->timeToEnd->labelController.localizedStringKey, "ID_LEAGUE_ENDS_IN");
  EXPECT_EQ(screen->timeToEnd->labelController.parameters, std::vector<std::string>{"1d 1h"});
  screen->SetTimeToEnd(0);
  EXPECT_FALSE(screen->clock->ActiveSelf());
  // Shows the clock again after the 0 has hidden it; otherwise the missing time below would find
  // it hidden already and prove nothing.
  screen->SetTimeToEnd(600);
  screen->SetTimeToEnd(std::nullopt);
  EXPECT_FALSE(screen->clock->ActiveSelf());
}

TEST_F(PvPMainViewTest, WithNoFightsLeftTheResetCountsDownAndItsTooltipOpensAndCloses) {
  Save().SetIntFromCore("PvPGamesLimit", 0);
  // One hour and 125 seconds, which the label shows as "1h 02m".
  OPLUX::MultiplayerState::remainingDayTime = 3725;
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->isFightsAvailable);
  EXPECT_TRUE(screen->tweensController->containerRemainingFights->GetGameObject()->ActiveSelf());
  Step();
  EXPECT_EQ(screen->labelRemainingFightsTimer->labelController.nonLocalizedText, "1h 02m");
  // The day's clock runs on: the label follows it.
  OPLUX::MultiplayerState::remainingDayTime = 125;
  Step();
  // The day's clock may have moved on in the frame, so the expected text is made from its present
  // value. The prefix "2m 0" then confirms the minutes and allows any second from 09 down to 00.
  const std::string left = Screen::GameLimitResetText(OPLUX::MultiplayerState::remainingDayTime);
  EXPECT_EQ(left.substr(0, 4), "2m 0");
  EXPECT_EQ(screen->currentGameLimitResetTime, left);
  EXPECT_EQ(screen->labelRemainingFightsTimer->labelController.nonLocalizedText, left);

  // The group drawn, so rows lie under the tooltip.
  screen->GetLeagueListSuccesful(Group(20));
  screen->TooltipGameLimitShow();
  // The flag goes up at the call, before the tooltip has opened; its full size is reached within
  // the wait below. On closing it is the other way round, and the flag stays up until the hide is
  // over.
  EXPECT_TRUE(screen->tooltipGameLimitActive);
  StepSeconds(0.4);
  EXPECT_TRUE(screen->containerTooltipGameLimit->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(screen->containerTooltipGameLimit->LocalScale().x, 1);
  // The open tooltip lies inside the screen and clear of the Fight button, so
  // the tap that closes it cannot start a fight.
  const Engine::Rect tip = screen->spriteTooltipGameLimitBackgroundFrame->WorldBounds();
  // Bounds are in world units, so the edges of the screen are taken from the UI camera's position
  // plus and minus half the screen.
  const Engine::Vector3 eye = UICameraOf(*managersObject, "test")->Position();
  EXPECT_GE(tip.xMin(), eye.x - kUIHalfWidth);
  EXPECT_LE(tip.xMax(), eye.x + kUIHalfWidth);
  EXPECT_GE(tip.yMin(), eye.y - kUIHalfHeight);
  EXPECT_LE(tip.yMax(), eye.y + kUIHalfHeight);
  const Engine::Rect fight = screen->buttonFight->GetGameObject()->GetComponent<Engine::UIHitArea>()->WorldBounds();
  EXPECT_TRUE(Testing::Apart(tip, fight)) << "tooltip " << tip.yMin() << ".." << tip.yMax() << ", Fight "
                                           << fight.yMin() << ".." << fight.yMax();
  // Its arrow points down at the info button.
  const Engine::Rect info = screen->buttonGameLimitInfo->GetGameObject()->GetComponent<Engine::UIHitArea>()->WorldBounds();
  const Engine::Rect arrow = screen->spriteTooltipGameLimitArrow->WorldBounds();
  EXPECT_GT(arrow.yMin(), info.yMax());
  EXPECT_NEAR(arrow.center().x, info.center().x, 20);

  // A tap on the tooltip closes it and starts no fight.
  CurrentFight::IsOldQuickFight = false;
  const Engine::Camera* camera = UICameraOf(*managersObject, "test")->GetGameObject()->GetComponent<Engine::Camera>();
  ASSERT_NE(camera, nullptr);
  // Touches are given in screen points, while the tooltip's centre is a world position, so the
  // camera has to convert it.
  const Engine::Vector3 at = camera->WorldToScreenPoint({tip.center().x, tip.center().y, 0});
  // Press and release are each followed by a frame, so that the input sees them as two separate
  // events and takes them for a tap.
  keys->BeginTouch(0, {at.x, at.y});
  Step();
  keys->EndTouch(0);
  Step();
  EXPECT_TRUE(screen->tooltipGameLimitActive) << "until the hide has played";
  StepSeconds(0.4);
  EXPECT_FALSE(CurrentFight::IsOldQuickFight) << "no fight started";
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(Front()->Type, EnumPopup::PVPMainView) << "no row's profile opened over the screen";
  EXPECT_FALSE(screen->tooltipGameLimitActive);
  EXPECT_FALSE(screen->containerTooltipGameLimit->GetGameObject()->ActiveSelf());
}

TEST_F(PvPMainViewTest, FightStartsTheOld3v3SearchAndLaterRepliesAreNotDrawn) {
  // Stands in for the session before the screen opens, so that the click finds it and no real
  // search is begun.
  Testing::PvpSessionStandIn pvp;
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  // The three values are set to something other than what the fight needs, so that a right value
  // afterwards must have been written by the click.
  CurrentFight::IsOldQuickFight = false;
  CurrentFight::CurrentGameType = GameType::ArenaBattle;
  CurrentFight::CurrentGameMode = GameMode::MultiPlayer;
  const Engine::Handle<Screen> handle(screen);
  screen->buttonFight->SimulateClick();
  EXPECT_TRUE(CurrentFight::IsOldQuickFight);
  EXPECT_EQ(CurrentFight::CurrentGameType, GameType::QuickMatch);
  EXPECT_EQ(CurrentFight::CurrentGameMode, GameMode::SinglePlayer);
  EXPECT_TRUE(pvp.Shown()) << "the opponent search shows";
  // The screen does not hide in the click itself but within the next 1.2 s. The handle is checked
  // after that wait, because the reply is then given to the raw pointer.
  EXPECT_FALSE(screen->hide) << "drawn until the search proceeds";
  StepSeconds(1.2);
  ASSERT_TRUE(handle);
  EXPECT_TRUE(screen->hide);
  screen->GetLeagueListSuccesful(Group(2));
  EXPECT_TRUE(screen->placedKinds.empty()) << "a reply after the fight start is not drawn";
}

// On the first visit the mentor explains the league: the league's panel,
// badge, name and rows, comes forward in front of his dimmer (not only the
// highlight's frame), and goes back once he is sent off.
TEST_F(PvPMainViewTest, TheFirstVisitBringsTheLeaguePanelInFrontOfTheMentorsDimmerUntilHeGoes) {
  // The mentor's pictures go with the test, whichever check ends it.
  struct MentorArt {
    ~MentorArt() {
      for (const char* art : {"Tutorial/Mentor", "Tutorial/Clips"}) Engine::SpriteCollection::Unregister(art);
    }
  } art;
  BuildMentorContent(*managersObject);
  // Created before the screen opens, so that the elements manager is there when the entrance
  // starts the lesson.
  Engine::GameObject::Create("TutorialElements")->AddComponent<UITutorialElementsManager>();
  Save().SetBoolFromCore(Screen::FirstEntryPvpKey, true);
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  MentorController* mentor = MentorController::instance();
  ASSERT_NE(mentor, nullptr);
  ASSERT_TRUE(host.RunUntil([&] { return mentor->spriteBackgroundDimmer->GetGameObject()->ActiveInHierarchy(); }, 100));
  EXPECT_FALSE(Save().GetBoolFromCore(Screen::FirstEntryPvpKey, true)) << "once";
  // A smaller z lies nearer to the viewer, so in front of the dimmer means below this value. It is
  // read once, while the dimmer shows, and still serves for the comparison after he has gone.
  const float dimmer = mentor->spriteBackgroundDimmer->GetTransform()->Position().z;
  // The badge's parent is the whole league panel. Every active sprite under it is checked, so a
  // piece left behind in the dark is reported by its name; inactive ones are passed over.
  const Engine::Transform* panel = screen->badge->GetTransform()->Parent();
  for (const Engine::Sprite* sprite : panel->GetGameObject()->GetComponentsInChildren<Engine::Sprite>()) {
    if (!sprite->GetGameObject()->ActiveInHierarchy()) continue;
    EXPECT_LT(sprite->GetTransform()->Position().z, dimmer) << sprite->GetGameObject()->Name() << " is lit";
  }
  EXPECT_LT(screen->divisionName->GetTransform()->Position().z, dimmer);
  EXPECT_GT(screen->playersContainer->Position().z, dimmer) << "the group stays under the dimmer";

  mentor->buttonTapToHide->SimulateClick();
  mentor->buttonTapToHide->SimulateClick();
  ASSERT_TRUE(host.RunUntil([&] { return !mentor->spriteBackgroundDimmer->GetGameObject()->ActiveInHierarchy(); }, 200));
  EXPECT_GT(screen->badge->GetTransform()->Position().z, dimmer) << "back in its place with the rest of the screen";
}

TEST_F(PvPMainViewTest, ALeagueChangeWhileOpenClosesTheScreenAndOpensTheLastLeague) {
  ASSERT_NE(Open(), nullptr);
  OPLUX::PromotedToLeagueEventArgs change;
  change.oldLeague = 2;
  change.newLeague = 3;
  // Raised directly on the client's event, the same one the open screen listens to, so no server
  // reply is needed.
  OPLUX::Client::PromotedToLeague.Raise(change);
  ASSERT_TRUE(host.RunUntil([&] { return Front() && Front()->Type == EnumPopup::LastLeague; }, 400));
  // The screen has closed itself and did not merely slip behind the new popup.
  EXPECT_EQ(Screen::instance(), nullptr);
  // What is stored is the league that was left, 2, not the new one, 3, so that a result can later
  // be told from the difference between the two.
  EXPECT_EQ(Save().GetInt(Screen::LastTierKey, -1), 2);
}

}  // namespace
}  // namespace Quenthal

// The clan raids over the shipped clan screen, against the loopback game
// server: the boss's level, health and damage ranking with each rank's
// diamonds, the four ways in and their countdowns, the boss figure's size,
// the raid rewards claimed, and paid fights charged only for a fight that
// starts.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "combat/fighters/PlayerUIController.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/Enemies.h"
#include "combat/records/GameType.h"
#include "config/PM_RemoteParameters.h"
#include "config/analytics/ExponeaManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/DateTime.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIItem.h"
#include "net/server/MultiplayerState.h"
#include "net/server/RewardManager.h"
#include "screens/clans/ClanBossLBEntryController.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanPopupController.h"
#include "screens/clans/ClansViewManager.h"
#include "screens/clans/ClanViewChatController.h"
#include "screens/clans/ClanViewRaidsController.h"
#include "state/SharedManager.h"
#include "tests/screens/clans/ClanServerFixture.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/LogCapture.h"

namespace Quenthal {
namespace {

using View = ClanViewRaidsController;
using Row = ClanBossLBEntryController;

// The role is left at its default; the one member who needs another gets it from the caller.
OPLUX::ClanMember Member(const char* id, const char* name) {
  OPLUX::ClanMember member;
  member.PlayerID = id;
  member.PlayerName = name;
  return member;
}

// The fixture sets up a clan with a living boss, then opens the shipped clan screen and moves to
// its raids view. The tests change the clan record in place and have it redrawn, either through
// the clan update or by calling ShowRaidContent. The clan, the member and the raid table are
// shared statics, so the record must be in place before the screen opens, and the table is put
// back afterwards.
class ClanRaidsTest : public ClanTests::ClanServerFixture {
 protected:
  void SetUp() override {
    ClanServerFixture::SetUp();
    UseRemoteTable();
    clans = MakeClanManager();
    OPLUX::MultiplayerState::isInitialized = true;
    auto& table = GMCalculator::Enemies::Instance()->raidDataPerLevel;
    // A copy of the whole table, because the tests write into the shared one and one of them
    // replaces it.
    savedTable = table;
    // The expected rewards and fight prices are worked out from these two values: 100 for a boss
    // of level 1 and 108 for level 2.
    table[1].diamonds = 100;
    table[2].diamonds = 108;
    auto clan = std::make_shared<OPLUX::Clan>();
    clan->ClanID = "C-7";
    clan->ClanName = "Wolves";
    OPLUX::ClanMember me = Member("P-5", "Ana");
    me.PlayerRole = OPLUX::ClanMemberRole::Leader;
    // The own player is both the leader and in the member list, yet must get a single row in the
    // ranking.
    clan->Leader = me;
    clan->Members = {Member("P-5", "Ana"), Member("P-6", "Bo")};
    clan->Elders = {Member("P-7", "Cy")};
    OPLUX::Boss boss;
    boss.level = 1;
    boss.type = "3";
    // Above zero but less than the two decimals of the label can show, so the boss is alive while
    // plain rounding would read 0.00%.
    boss.hp = 0.004f;
    // Four kinds of damage dealer: an id in another letter case than the member's, the own player
    // tied with it, an elder, and an id that is not in the clan.
    boss.damages = {{"p-6", 30}, {"P-5", 30}, {"P-7", 12}, {"X-1", 5}};
    clan->Boss = boss;
    clan->CanFightBoss = true;
    ClanManager::myClan = clan;
    ClanManager::myMember = std::make_shared<OPLUX::ClanMember>(me);
  }
  void TearDown() override {
    GMCalculator::Enemies::Instance()->raidDataPerLevel = savedTable;
    OPLUX::MultiplayerState::isInitialized = false;
    ClanServerFixture::TearDown();
  }
  // Opens the clan screen, waits for its first view and goes on to the raids. It returns null if
  // the screen didn't come up, so the callers assert on the result before using it.
  View* OpenRaids() {
    popups->ShowClanPopup();
    Step();
    screen = ClanPopupController::Instance();
    if (!screen) return nullptr;
    // Length stands for no view yet. The first view depends on answers from the server, so the
    // wait is for the change itself, with a limit, and not for a fixed time.
    EXPECT_TRUE(host.RunUntil([&] { return screen->tweensController->currentView != ClanContentView::Length; }, 200));
    // Lets the first view's entrance finish, since the screen's buttons are locked while a switch
    // plays.
    StepSeconds(0.6);
    screen->ButtonRaids();
    StepSeconds(0.6);
    return screen->GetRaidsView();
  }
  // Rows of an earlier drawing can still be among the children while they wait to be destroyed, so
  // they are left out.
  static std::vector<Row*> Rows(View& view) {
    std::vector<Row*> rows;
    for (Engine::Transform* child : view.resultsContainer->Children())
      if (!child->GetGameObject()->IsBeingDestroyed()) rows.push_back(child->GetGameObject()->GetComponent<Row>());
    return rows;
  }
  // A missing part counts as not shown. Only the part's own switch is read, so a part can count as
  // shown under a hidden parent; where that matters the tests ask ActiveInHierarchy.
  template <class T>
  static bool Shown(const Engine::Handle<T>& part) {
    if constexpr (std::is_same_v<T, Engine::GameObject>)
      return part && part->ActiveSelf();
    else
      return part && part->GetGameObject()->ActiveSelf();
  }

  ClanManager* clans = nullptr;
  ClanPopupController* screen = nullptr;
  std::map<int32_t, GMCalculator::Enemies::RaidData> savedTable;
};

TEST_F(ClanRaidsTest, TheBossShowsItsHealthAndEveryDamageDealerWithTheDiamondsOfTheirRank) {
  // Started before the screen opens, because the line is written while the view is first drawn.
  Testing::LogCapture log;
  View* view = OpenRaids();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(log.Contains("Clan raids: boss level 1, free"));
  EXPECT_TRUE(Shown(view->bossContainer));
  EXPECT_FALSE(Shown(view->waitingForNextBossContainer));
  EXPECT_EQ(Text(view->bossLevel), "Boss level 1");
  EXPECT_EQ(Text(view->bossHPPercent), "0.01%") << "the least health shown";
  EXPECT_EQ(view->CurrentEntryState(), View::EntryState::Free);

  const std::vector<Row*> rows = Rows(*view);
  ASSERT_EQ(rows.size(), 4u);
  // The two tied at 30 % share the first two places in either order.
  std::set<std::string> firstTwo{Text(rows[0]->nameLabel), Text(rows[1]->nameLabel)};
  EXPECT_EQ(firstTwo, (std::set<std::string>{"Ana", "Bo"}));
  // The diamonds fall with the rank from the table's 100 for level 1. Players with equal damage
  // still take separate ranks, so the two at 30 % get 100 and 98.
  const char* rewards[] = {"+100", "+98", "+95", "+93"};
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    // Rows are placed 35 apart downwards from 0, so the fourth stands at -105.
    EXPECT_FLOAT_EQ(rows[i]->GetTransform()->LocalPosition().y, -35.0f * static_cast<float>(i));
    EXPECT_EQ(Text(rows[i]->rankLabel), std::to_string(i + 1) + ".");
    EXPECT_EQ(Text(rows[i]->rewardLabel), rewards[i]);
    EXPECT_TRUE(Shown(rows[i]->diamondIcon));
  }
  for (size_t i = 0; i < 2; ++i) {
    const bool mine = Text(rows[i]->nameLabel) == "Ana";
    // Colours 0 and 1 take turns down the list, 2 is for the own row and 3 for a player who isn't
    // found in the clan. The own row can be either of the first two.
    EXPECT_EQ(rows[i]->background->GetColor(), view->rankingEntriesColors[mine ? 2 : i]) << "the own row stands out";
  }
  EXPECT_EQ(Text(rows[2]->nameLabel), "Cy") << "elders are named too";
  EXPECT_EQ(Text(rows[2]->valueLabel), "12.00%");
  EXPECT_EQ(rows[2]->background->GetColor(), view->rankingEntriesColors[0]);
  EXPECT_EQ(Text(rows[3]->nameLabel), "Unknown") << "no longer in the clan";
  EXPECT_EQ(rows[3]->background->GetColor(), view->rankingEntriesColors[3]);
  EXPECT_FALSE(Shown(view->noRankingDataAvailable));

  ClanManager::myClan->Boss->hp = 100;
  ClanManager::myClan->Boss->damages.clear();
  ClanManager::MyClanUpdate.Raise();
  // The old rows go with the frame.
  Step();
  EXPECT_EQ(Text(view->bossHPPercent), "100.00%");
  EXPECT_EQ(view->EntriesCount(), 0);
  EXPECT_TRUE(Shown(view->noRankingDataAvailable));

  // A boss at zero health is dead: its panel gives way to the one that waits for the next boss.
  ClanManager::myClan->Boss->hp = 0;
  ClanManager::MyClanUpdate.Raise();
  EXPECT_TRUE(log.Contains("Clan raids: boss level 1, waiting"));
  EXPECT_TRUE(Shown(view->waitingForNextBossContainer));
  EXPECT_FALSE(Shown(view->bossContainer));
  Close();
}

TEST_F(ClanRaidsTest, EachWayInShowsAloneWithItsCountdowns) {
  struct Case {
    const char* name;
    const char* version;
    bool newMember, canFight;
    // How many paid fights the clan record has left, which together with the boss system's version
    // decides between Paid and NoPaid.
    int32_t paidLeft;
    View::EntryState state;
    bool limit, nextFree, remaining;
  };
  // The last two cases both have no free fight and no paid ones left. Under version 1 that closes
  // the paid way in; under version 2 it stays open, and the boss's remaining time takes the place
  // of the limit.
  const Case cases[] = {
      {"new member", "1", true, true, 2, View::EntryState::NewMember, false, false, false},
      {"free", "1", false, true, 2, View::EntryState::Free, false, false, false},
      {"paid", "1", false, false, 2, View::EntryState::Paid, true, true, false},
      {"no paid", "1", false, false, 0, View::EntryState::NoPaid, false, true, false},
      {"paid", "2", false, false, 0, View::EntryState::Paid, false, true, true},
  };
  View* view = OpenRaids();
  ASSERT_NE(view, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ", boss system " + c.version);
    // The version is changed while the view is open, so every drawing has to read it afresh.
    remote["_GAME_BOSS_VERSION"] = c.version;
    OPLUX::Clan& clan = *ClanManager::myClan;
    clan.newClanMember = c.newMember;
    clan.countdownForNewMember = c.newMember ? std::optional<int32_t>(100) : std::nullopt;
    clans->timeToFirstEntry = Engine::DateTime::UtcNow().ToUnixSeconds() + 100;
    clan.CanFightBoss = c.canFight;
    clan.paidFightsLeft = c.paidLeft;
    // 3725 s is 1 h, 2 min and 5 s, which the labels show as 1h 02m without the seconds.
    clan.paidFightsTimeLeft = 3725;
    clan.TimeToBossFight = 3725;
    OPLUX::MultiplayerState::SetRemainingDayTime(59);
    Testing::LogCapture log;
    view->ShowRaidContent();
    EXPECT_TRUE(log.Contains(std::string("Clan raids: boss level 1, ") + c.name));
    EXPECT_EQ(view->CurrentEntryState(), c.state);
    // Each call gives 0 or 1, so the sum counts the ways in that are shown and catches an old one
    // left on.
    const int shown = Shown(view->buttonNewMember) + Shown(view->buttonFreeEntry) + Shown(view->buttonPaidEntry) +
                      Shown(view->buttonNoPaidEntry);
    EXPECT_EQ(shown, 1) << "one way in at a time";
    EXPECT_EQ(Shown(view->limitPaidEntry), c.limit);
    if (c.limit) EXPECT_EQ(Text(view->limitPaidEntry), "Paid entries: 2");
    EXPECT_EQ(Shown(view->timeToNextFreeEntry), c.nextFree);
    if (c.nextFree) EXPECT_EQ(Text(view->timeToNextFreeEntry), "Next free entry in 1h 02m");
    EXPECT_EQ(Shown(view->currentBossRemainingTime), c.remaining);
    // The first tick comes at once.
    if (c.remaining) EXPECT_EQ(Text(view->currentBossRemainingTime), "Time left: 58s");
    if (c.state == View::EntryState::NoPaid) {
      EXPECT_EQ(Text(view->timeToNextPaidEntry), "Next paid entry in 1h 02m");
      // Paid fights back in the clan record open the paid way in at the next tick.
      clan.paidFightsLeft = 1;
      // The tick is run by hand instead of waiting for the timer. It has to look at the record
      // again, not only count down.
      view->UpdateTimers(1);
      EXPECT_EQ(view->CurrentEntryState(), View::EntryState::Paid);
      EXPECT_EQ(Text(view->limitPaidEntry), "Paid entries: 1");
    }
    if (c.state == View::EntryState::NewMember) {
      EXPECT_EQ(Text(view->timeToFirstEntry), "1m 40s");
      // One second in the past ends the wait. This case may fight the boss, so the way in becomes
      // the free one.
      clans->timeToFirstEntry = Engine::DateTime::UtcNow().ToUnixSeconds() - 1;
      view->UpdateTimers(1);
      EXPECT_EQ(view->CurrentEntryState(), View::EntryState::Free) << "the wait is over";
    }
    if (c.nextFree) {
      // No time left leaves the label as it was.
      view->SetupNextFreeEntryTime(59);
      view->SetupNextFreeEntryTime(0);
      view->SetupNextFreeEntryTime(-3);
      EXPECT_EQ(Text(view->timeToNextFreeEntry), "Next free entry in 59s");
    }
  }
  Close();
}

TEST_F(ClanRaidsTest, TheBossFigureStandsAtItsKindsSizeAndHeight) {
  View* view = OpenRaids();
  ASSERT_NE(view, nullptr);
  // The test needs a figure to measure, so it adds one under the view if the screen has none yet.
  if (!view->bossCharacter) {
    auto* figure = Engine::GameObject::Create("Boss")->AddComponent<PlayerUIController>();
    figure->GetTransform()->SetParent(view->GetTransform());
    view->bossCharacter = figure;
  }
  ASSERT_FALSE(view->bossData.IsNull());
  // Scale and height go by kind and not by each other: 5 has the normal size but stands at 40,
  // while 3 is smaller and stands at 20 like kind 1.
  const struct {
    int32_t id;
    float scale, height;
  } cases[] = {{7, 1.25f, 70}, {5, 1, 40}, {3, 0.9f, 20}, {1, 1, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    view->SetupBoss(c.id);
    const Engine::Transform* t = view->bossCharacter->GetTransform();
    EXPECT_FLOAT_EQ(t->LocalScale().x, c.scale);
    EXPECT_FLOAT_EQ(t->LocalScale().y, c.scale);
    // The figure is scaled in the plane of the screen alone.
    EXPECT_FLOAT_EQ(t->LocalScale().z, 1);
    EXPECT_FLOAT_EQ(t->LocalPosition().y, c.height);
  }
  Close();
}

TEST_F(ClanRaidsTest, ClaimingPaysThePendingRewardsOnceAndSlidesThePanelAway) {
  // Two rewards wait for bosses of level 1. The diamonds are added up over both, but the rank and
  // the damage shown are those of the last one.
  OPLUX::RewardManager::SetBossReward(OPLUX::RewardManager::BossRewardList{{"3", 1, 40, 1}, {"3", 1, 12.5f, 3}});
  SharedManager::BossRewardData = OPLUX::RewardManager::BossRewardTexts();
  // Whatever else the list holds goes with the claim: it mirrors the store
  // the claim clears.
  SharedManager::BossRewardData.push_back("{\"lvl\":");
  shared->SetDiamonds(10, "test");
  View* view = OpenRaids();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(Shown(view->rewardsContainer));
  EXPECT_EQ(Text(view->rewardsAmountOfDiamonds), "195") << "100 for rank 1 and 95 for rank 3";
  EXPECT_EQ(Text(view->rewardsRank), "Your rank in the raid: 3");
  EXPECT_EQ(Text(view->rewardsDamageDealt), "Damage dealt to the boss: 12.50%");
  Testing::LogCapture log;
  // The click must pay the sum at once, 10 + 195 = 205, and empty both the store and its mirror.
  // That is what keeps a second claim from paying again.
  view->buttonClaimPrize->SimulateClick();
  EXPECT_EQ(shared->Diamonds(), 205);
  EXPECT_TRUE(log.Contains("Clan raid reward: +195 diamonds"));
  EXPECT_TRUE(SharedManager::BossRewardData.empty());
  EXPECT_FALSE(OPLUX::RewardManager::BossReward().has_value());
  // The panel slides out to the left and is switched off at the end, so both are read after the
  // motion.
  StepSeconds(0.4);
  EXPECT_FLOAT_EQ(view->rewardsContainer->GetTransform()->LocalPosition().x, -700);
  EXPECT_FALSE(Shown(view->rewardsContainer));
  // Called directly, since the button has gone with the panel.
  view->ClaimReward();
  EXPECT_EQ(shared->Diamonds(), 205) << "nothing left to claim";
  Close();
  SharedManager::BossRewardData.clear();
}

TEST_F(ClanRaidsTest, ARewardWorthNoDiamondsShowsNoPanelOverTheFightButtons) {
  // Level 5 is beyond a table whose rows are not 1 to n: no diamonds for it.
  GMCalculator::Enemies::Instance()->raidDataPerLevel = {{2, savedTable[2]}};
  OPLUX::RewardManager::SetBossReward(OPLUX::RewardManager::BossRewardList{{"3", 5, 40, 1}});
  SharedManager::BossRewardData = OPLUX::RewardManager::BossRewardTexts();
  View* view = OpenRaids();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(Shown(view->rewardsContainer));
  // Asked with the parents included, because the button has to be really on screen and not just
  // switched on.
  EXPECT_TRUE(view->buttonFightFree->GetGameObject()->ActiveInHierarchy());
  Close();
  OPLUX::RewardManager::ClearBossReward();
  SharedManager::BossRewardData.clear();
}

TEST_F(ClanRaidsTest, APaidFightIsChargedItsPriceOnlyWhenTheFightStarts) {
  remote["_GAME_BOSS_VERSION"] = "1";
  OPLUX::Clan& clan = *ClanManager::myClan;
  clan.Boss->level = 2;
  clan.Boss->hp = 60;
  // With the free fight used, the view offers the paid way in.
  clan.CanFightBoss = false;
  View* view = OpenRaids();
  ASSERT_NE(view, nullptr);
  // 108 diamonds a level: the fewer paid fights left, the dearer.
  const std::pair<int32_t, int32_t> prices[] = {{0, 320}, {1, 210}, {2, 100}, {3, 50}};
  for (const auto& [left, price] : prices) {
    clan.paidFightsLeft = left;
    view->ShowRaidContent();
    EXPECT_EQ(PMBindings::PM_RemoteParameters::CLAN_BOSS_FIGHT_DIAMOND_COST(), price) << left << " left";
    // With none left the paid button, and its price, is not shown.
    if (left > 0) EXPECT_EQ(Text(view->bossEntryPrice), std::to_string(price)) << left << " left";
  }
  // The side panel is what a refused fight is tested against.
  Engine::GameObject::Create("ClansView")->AddComponent<ClansViewManager>();
  // Any type other than RaidBoss will do: the cases read from it whether a fight was started.
  CurrentFight::CurrentGameType = GameType::ArenaBattle;
  // This second owner keeps the record alive when a case sets myClan to null; the reference taken
  // above would dangle without it.
  const std::shared_ptr<OPLUX::Clan> record = ClanManager::myClan;
  Testing::AnalyticsRecorder analytics;
  clans->GetGameObject()->AddComponent<ExponeaManager>();
  // The one case that fights comes last, because the game type and the paid mark are not reset
  // between cases. The price follows from the count left: 50 for three, which 40 diamonds don't
  // cover, and 100 for two, which turns 1000 into 900.
  const struct {
    const char* name;
    int32_t diamonds, paidLeft;
    float hp;
    const char* type;
    bool clanGone;
    int32_t diamondsAfter;
    bool fights;
    const char* toast;
  } cases[] = {
      {"too few diamonds", 40, 3, 60, "3", false, 40, false, "Not enough diamonds!"},
      {"no paid fight left and no free one", 1000, 0, 60, "3", false, 1000, false, nullptr},
      {"a boss already killed", 1000, 2, 0, "3", false, 1000, false, nullptr},
      {"a boss the game has no record of", 1000, 2, 60, "99", false, 1000, false, nullptr},
      {"the clan record gone since the view was drawn", 1000, 2, 60, "3", true, 1000, false, nullptr},
      {"paid", 1000, 2, 60, "3", false, 900, true, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClanManager::myClan = record;
    clan.Boss->hp = c.hp;
    clan.Boss->type = c.type;
    clan.paidFightsLeft = c.paidLeft;
    // Drawn while the record is still there. In the case where the clan is gone, the press
    // therefore comes from a view that shows an offer no longer valid.
    view->ShowRaidContent();
    // No Fight button while the clan waits for its next boss.
    EXPECT_EQ(view->buttonFightPaid->GetGameObject()->ActiveInHierarchy(), c.hp > 0 && c.paidLeft > 0);
    if (c.clanGone) ClanManager::myClan = nullptr;
    shared->SetDiamonds(c.diamonds, "test");
    SharedManager::lastMessage.clear();
    analytics.Clear();
    // Called without the button, so the refusals are those of the method itself even where the
    // button is hidden.
    view->FightPaid();
    EXPECT_EQ(shared->Diamonds(), c.diamondsAfter);
    EXPECT_EQ(CurrentFight::IsBossRaidPaidEntry, c.fights) << "the paid entry marked only for a fight that starts";
    EXPECT_EQ(CurrentFight::CurrentGameType == GameType::RaidBoss, c.fights);
    // A null toast means that no message may appear; the last one was cleared before the press.
    EXPECT_EQ(SharedManager::lastMessage, c.toast ? c.toast : "");
    const auto* payment = analytics.Last("virtual_payment");
    ASSERT_EQ(payment != nullptr, c.fights) << "a payment reported only for a fight that starts";
    if (payment) {
      EXPECT_EQ(*payment->own.Find("purchased_item"), PM::PropertyValue("Clan_bossFightPaid"));
      EXPECT_EQ(*payment->own.Find("price"), PM::PropertyValue(int32_t{100}));
      EXPECT_EQ(*payment->own.Find("cause"), PM::PropertyValue("bossFightPaid"));
      EXPECT_EQ(*payment->own.Find("currency"), PM::PropertyValue("gems"));
    }
  }
  ClanManager::myClan = record;
  ASSERT_TRUE(CurrentFight::ForcedEnemiesJSON.IsArray());
  ASSERT_EQ(CurrentFight::ForcedEnemiesJSON.Size(), 1u);
  EXPECT_EQ(CurrentFight::ForcedEnemiesJSON[0], view->bossData) << "the boss alone";
  // The boss's 60 percent is handed to the fight as a fraction.
  EXPECT_FLOAT_EQ(CurrentFight::bossRaidHPPercent, 0.6f);
  // The fight's records go back to their start values with the fixture.
  Close();
}

TEST_F(ClanRaidsTest, WithoutABossTheViewAsksAgainOneQuestionAtATimeAtGrowingPauses) {
  ClanManager::myClan->Boss.reset();
  // Every answer raises the clan update, which redraws the view: a view
  // that asked again from both would double its questions each time.
  for (int i = 0; i < 40; ++i)
    fake->Script("GetClanInfo", Fake::Reply::Success(R"({"CId":"C-7","CN":"Wolves","CMEM":[{"Id":"P-5"}]})"));
  View* view = OpenRaids();
  ASSERT_NE(view, nullptr);
  // Opening the screen asks for the clan as well, so the count starts after that.
  const size_t opened = Requests("GetClanInfo");
  Pass(60);
  // Pauses of 2, 4, 8, 16 and 30 s: five more questions in a minute.
  const size_t asked = Requests("GetClanInfo") - opened;
  // The pauses add up to 2, 6, 14, 30 and 60 s. The fifth question falls on the very edge of the
  // minute, so a range is checked. Questions that doubled each time would go far beyond 6.
  EXPECT_GE(asked, 3u) << "still asking";
  EXPECT_LE(asked, 6u);
  EXPECT_TRUE(view->IsLoading());

  // The boss comes: drawn, and no more questions.
  OPLUX::Boss boss;
  boss.level = 1;
  boss.type = "3";
  boss.hp = 50;
  ClanManager::myClan->Boss = boss;
  ClanManager::MyClanUpdate.Raise();
  EXPECT_FALSE(view->IsLoading());
  EXPECT_TRUE(Shown(view->bossContainer));
  const size_t drawn = Requests("GetClanInfo");
  // Longer than the longest pause of 30 s, so a question still planned from before the boss came
  // would show up in the count.
  Pass(40);
  EXPECT_EQ(Requests("GetClanInfo"), drawn);
  Close();
}

TEST_F(ClanRaidsTest, AShowWaitingForTheBossRunsItsCallbackOnceTheServersAnswerBringsIt) {
  ClanManager::myClan->Boss.reset();
  // The closing brace is missing on purpose: each answer adds its own, with or without a boss
  // before it.
  constexpr const char* kClan = R"({"CId":"C-7","CN":"Wolves","CMEM":[{"Id":"P-5"}])";
  // The boss comes with the second answer, whichever question of the
  // opening or its retry that is, once the showing below waits for it.
  Fake::Hold boss;
  fake->Script("GetClanInfo", Fake::Reply::Success(std::string(kClan) + "}"));
  // Held back until released, so the view is sure to be still loading when Show is called.
  fake->Script("GetClanInfo",
               Fake::Reply::Success(std::string(kClan) + R"(,"Boss":{"lvl":1,"type":"3","hp":50}})").HeldBy(boss));
  View* view = OpenRaids();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->IsLoading());
  int called = 0;
  // Show can't finish without a boss, so it has to keep the callback until one arrives.
  view->Show(View::Callback([&] { ++called; }));
  EXPECT_EQ(called, 0) << "not before the boss";
  boss.Release();
  // Long enough for the first retry, due after 2 s, in case the opening used up just the first
  // answer.
  Pass(4);
  EXPECT_FALSE(view->IsLoading());
  EXPECT_TRUE(Shown(view->bossContainer));
  // Exactly one call, although an answer from the server also redraws the view.
  EXPECT_EQ(called, 1);
  Close();
}

TEST_F(ClanRaidsTest, AReportThatKilledTheBossMarksTheChatsFightResult) {
  auto* chat = Engine::GameObject::Create("ClanChat")->AddComponent<ClanViewChatController>();
  clans->clanViewChat = chat;
  View* view = OpenRaids();
  ASSERT_NE(view, nullptr);
  // The chat keeps only the mark; the text itself is checked with FightResultText.
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed);
    // The mark is static, so it is cleared before each report.
    ClanViewChatController::DoSendBossVictoryClanMessage = false;
    // The answer shows a dead boss in both rounds. The mark must therefore follow what the report
    // says about the kill and not the health that comes back.
    fake->Script("GetClanInfo", Fake::Reply::Success(R"({"CId":"C-7","CN":"Wolves","CMEM":[{"Id":"P-5"}],)"
                                                     R"("Boss":{"lvl":1,"type":"3","hp":0,"mbs":{"P-5":50.5}}})"));
    const size_t before = Requests("GetClanInfo");
    view->UpdateRaidStatistics(50, killed);
    // Until the request has ended: its reply handled, not merely posted.
    ASSERT_TRUE(WaitNet([&] {
      return Requests("GetClanInfo") > before && OPLUX::Client::Instance()->requestQueue.Count() == 0;
    }));
    Pass(0.2);
    EXPECT_EQ(ClanViewChatController::DoSendBossVictoryClanMessage, killed);
  }
  // The last round leaves the mark set, and other tests read the same static.
  ClanViewChatController::DoSendBossVictoryClanMessage = false;
  Close();
}

}  // namespace
}  // namespace Quenthal

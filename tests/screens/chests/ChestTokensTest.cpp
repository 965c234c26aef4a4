// The chest-token model: a win's base tokens by level, tutorial step and
// hardcore range, the pool's bonus and the cap, the needed tokens and the
// opening with its saga, the refills by diamonds, videos and time with their
// daily limits; and the chest widgets' moves for the result screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/RewardBonuses.h"
#include "combat/records/StoryManager.h"
#include "config/CurrentSource.h"
#include "config/binding/PluginManagerBinding.h"
#include "core/Core.h"
#include "core/services/IPluginsService.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "screens/chests/ChestManager.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/chests/UIChestTokensReward.h"
#include "screens/fight_entry/GameResultPopupController.h"
#include "screens/fight_entry/SummaryEnemiesPopupController.h"
#include "state/SharedManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/TutorialProgressFake.h"

namespace {

using namespace Quenthal;
using Step = EnumTutorialFightAndInventoryStep;
using State = ChestTokensAdRefillState;

// The shop's subscription as the needed tokens read it.
class Subscription final : public GMCalculator::ISubscriptionBonuses {
 public:
  // Registers the object as the current source of subscription bonuses, and the destructor
  // withdraws it. A test therefore gets the reduction from the line that declares the object to
  // the end of its scope.
  explicit Subscription(float reduction) : reduction_(reduction) {
    CurrentSource<GMCalculator::ISubscriptionBonuses>::Set(*this);
  }
  ~Subscription() override { CurrentSource<GMCalculator::ISubscriptionBonuses>::Clear(*this); }
  float SubscriptionGoldDropBonus() const override { return 0; }
  float SubscriptionItemDropBonus() const override { return 0; }
  float SubscriptionChestTimeReduction() const override { return reduction_; }

 private:
  float reduction_;
};

// Gives each test a started core with its own SharedManager and ChestManager, faked remote
// parameters and tutorial progress, and counters for the chest model's static events.
class ChestTokens : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so no case runs over a core that failed
    // to start. TearDown still runs.
    ASSERT_TRUE(core.Started());
    // The callback is static and outlives a single test. Tests read an empty callback as "no video
    // was requested", so a leftover one would give a false result.
    PluginManagerBinding::VideoCallback = nullptr;
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    chests = Engine::GameObject::Create("ChestManager")->AddComponent<ChestManager>();
    // Each handler holds a reference to a counter of this fixture, so it may only be called while
    // the fixture object lives.
    ChestManager::OnRefillByAds.Add(Count(adsRefills));
    ChestManager::OnRefillByDiamonds.Add(Count(diamondRefills));
    ChestManager::OnRefillByTime.Add(Count(timeRefills));
    ChestManager::OnRefillByAdsBaseTokens.Add(Count(baseTokenRefills));
    ChestManager::OnAdsRefilled.Add(Count(adsRestored));
    // The first step applies the shipped chest document: these values go
    // over it, so the cases read the figures they name.
    host.Step();
    ChestTokensData& d = chests->chestTokensData;
    // With a base of 10, an ordinary first win gives 10 x 2 = 20 and a first boss win 10 x 3 = 30.
    // The boost multiplier of 2 lets the pool add at most another 10 to a plain win.
    d.tokensFromArena = 10;
    d.tokensFirstTimeArenaMultiplier = 2;
    d.tokensFirstTimeBossMultiplier = 3;
    d.levelDifferenceModifierPerTier = 1;
    d.tokensBoostMultiplier = 2;
    // The five needs all differ, so the number a test gets back tells which chest type was chosen.
    d.regularChestTokensNeeded = 100;
    d.bigChestTokensNeeded = 200;
    d.bossChestTokensNeeded = 300;
    d.grandChestTokensNeeded = 500;
    d.sparkingChestTokensNeeded = 400;
  }
  void TearDown() override {
    PluginManagerBinding::VideoCallback = nullptr;
    // Clears state that belongs to the run and not to an object, so that the next test's managers
    // start afresh.
    Engine::RunWideState::Reset();
  }
  // Returns a handler that adds one to the given counter. It captures by reference, so the
  // argument must be a member or another object that outlives the subscription, not a temporary.
  static Engine::Delegate<void()> Count(int& into) {
    return [&into] { ++into; };
  }
  // The highest passed story level and the level being fought.
  void Story(int32_t passed, int32_t arena) {
    // A win that has not been recorded yet is described by an arena one above the passed level, as
    // in Story(40, 41). Equal numbers mean a replay, unless the caller says that the level has
    // just been won.
    StoryManager::SetLastPassedLevelMain(passed);
    shared->SetCurrentArenaLevel(arena);
  }
  VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  // Sets up what a test needs before it can look at queued popups: atlases and templates first,
  // then an active scene, then the managers built from them. Only after this does the popups
  // member point to a manager.
  void BuildPopups() {
    RegisterUIAtlases();
    RegisterPopupTemplates();
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
    BuildPopupManagers(*Engine::GameObject::Create(kVARNManagers));
    popups = VARNPopupManager::Instance();
  }
  // Lists the popup types in queue order. It reads through popups, which is null until BuildPopups
  // has run, so a test has to call that first.
  std::vector<EnumPopup> Queued() const {
    std::vector<EnumPopup> types;
    for (const auto& action : popups->Queue()) types.push_back(action.PopupType);
    return types;
  }

  // The order of these members matters. The core is constructed with a reference to the host, so
  // the host must be declared before it; destruction runs in reverse and takes the core down
  // first.
  Engine::TestHost host;
  Testing::ShippedCoreHost core{host};
  Testing::RemoteParametersFake pm;
  Testing::TutorialProgressFake tutorial{true, true};
  SharedManager* shared = nullptr;
  ChestManager* chests = nullptr;
  VARNPopupManager* popups = nullptr;
  int adsRefills = 0, diamondRefills = 0, timeRefills = 0, baseTokenRefills = 0, adsRestored = 0;
};

TEST_F(ChestTokens, TheSavedValuesStartFromTheirDefaultsAndTheCapsCutWhatIsStored) {
  EXPECT_EQ(chests->currentChestTokensBoost(), 200) << "a new player's pool";
  EXPECT_EQ(chests->currentAdsLimit(), 5);
  EXPECT_EQ(chests->currentAdsLimitBaseTokens(), 10);
  EXPECT_EQ(chests->currentRefillByDiamondsLimit(), 5);
  EXPECT_EQ(chests->currentStepInSaga(), 0);
  EXPECT_EQ(chests->currentChestType(), EnumChestType::Regular);
  // With no saga text among the remote parameters, the shipped saga of 240 entries is used. Other
  // tests recognise that saga by this length.
  EXPECT_EQ(ChestManager::Saga().size(), 240u);

  // The pool and the tokens are cut separately, both at 5000, so 9000 is stored as 5000 in each
  // case.
  chests->SetcurrentChestTokensBoost(9000);
  EXPECT_EQ(chests->currentChestTokensBoost(), 5000);
  chests->SetcurrentChestTokens(9000);
  EXPECT_EQ(chests->currentChestTokens(), 5000);
  // Tokens above a lowered cap stay: the cap only limits additions.
  pm.remote["_GAME_MAX_TOKENS_CAP"] = "100";
  // The reported cap is the larger of the configured one and the tokens held. With 100 configured
  // and 5000 held it stays 5000, and once the tokens are set to 200 it follows them down to 200.
  EXPECT_EQ(chests->maxCapChestTokens(), 5000);
  chests->SetcurrentChestTokens(200);
  EXPECT_EQ(chests->currentChestTokens(), 200);
  EXPECT_EQ(chests->maxCapChestTokens(), 200);
}

// The bonus is the smaller of the pool and the maximum bonus, here 10. Base and bonus then share
// the room under the cap, but the pool pays the whole bonus even where part of it does not fit.
TEST_F(ChestTokens, AWinAddsItsBaseAndThePoolsBonusWithinTheCap) {
  struct Case {
    const char* name;
    int32_t tokens, pool;
    int32_t added, tokensAfter, poolAfter;
    int32_t bonus;
    bool isMax;
  };
  // A replay one level behind: base 10, and the pool doubles what it gives.
  const Case cases[] = {
      {"at the cap the pool still pays", 5000, 50, 0, 5000, 40, 10, true},
      {"empty pool", 0, 0, 10, 10, 0, 0, false},
      {"pool equal to the base", 0, 10, 20, 20, 0, 10, true},
      {"pool short of the base", 0, 4, 14, 14, 0, 4, false},
      {"the bonus fills what room is left", 4985, 100, 15, 5000, 90, 10, true},
  };
  // Level 30 is already passed and the win is not flagged as just won, so the frontier is 31 and
  // this is a replay one level behind it. That is close enough for the full base of 10.
  Story(30, 30);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chests->SetcurrentChestTokens(c.tokens);
    chests->SetcurrentChestTokensBoost(c.pool);
    // Starts at the opposite of the expected value, so a call that never writes its out parameter
    // fails the check.
    bool isMax = !c.isMax;
    // The bonus has to be read before the tokens are added, because adding them spends the pool it
    // is computed from.
    EXPECT_EQ(chests->TokensFromCurrentArenaLevelBonus(isMax, false, false), c.bonus);
    EXPECT_EQ(isMax, c.isMax);
    // In the last row 4985 tokens leave room for 15: the base takes 10, the bonus gets the
    // remaining 5, and the pool still drops by 10, from 100 to 90.
    EXPECT_EQ(chests->AddTokensFormArena(false), c.added);
    EXPECT_EQ(chests->currentChestTokens(), c.tokensAfter);
    EXPECT_EQ(chests->currentChestTokensBoost(), c.poolAfter);
    EXPECT_EQ(chests->justReducedBoostBy, c.pool - c.poolAfter);
    // The two parts add up to what was stored, not to what the win was worth. In the row that
    // starts at the cap both are therefore zero although the pool was charged 10.
    EXPECT_EQ(chests->justAddedTokensBase + chests->justAddedTokensBoost, c.added);
  }
  EXPECT_EQ(chests->GetMaxBonus(false), 10);
  chests->ClearJustAddedVariables();
  // Before the clearing these fields still held the last row's figures, 15 added tokens and 10
  // taken from the pool, so the zero comes from the call itself.
  EXPECT_EQ(chests->justAddedTokensBase + chests->justAddedTokensBoost + chests->justReducedBoostBy, 0);
}

// The saved number goes from 0, not due, to 1, due, and to 2, done. Each win takes 10 from the
// pool, so the pool goes 45, 35, 25, and the change to 1 comes somewhere between 35 and 25.
TEST_F(ChestTokens, AWinThatLeavesThePoolLowMakesTheRefillTutorialDueOnce) {
  Story(30, 30);
  chests->SetcurrentChestTokensBoost(45);
  chests->AddTokensFormArena(false);
  EXPECT_EQ(Save().GetIntFromCore("TutorialRefill", 0), 0) << "35 left";
  chests->AddTokensFormArena(false);
  EXPECT_EQ(Save().GetIntFromCore("TutorialRefill", 0), 1) << "25 left";
  // Marks the tutorial done by hand. The next win leaves only 15 in the pool, which is low enough
  // to make it due, yet the saved 2 must not fall back to 1.
  Save().SetIntFromCore("TutorialRefill", 2);
  chests->AddTokensFormArena(false);
  EXPECT_EQ(Save().GetIntFromCore("TutorialRefill", 0), 2) << "a done tutorial stays done";
}

// The distance is counted from the frontier: the passed level itself when the win has just been
// recorded, the one after it otherwise. Passed 120 and arena 117 with justWon set is 3 behind.
TEST_F(ChestTokens, BaseTokensFollowTheLevelsBehindTheFrontierAndTheHardcoreRange) {
  struct Case {
    const char* name;
    int32_t passed, arena;
    bool justWon;
    int32_t tokensFromArena;
    float modifier;
    int32_t base;
  };
  // A tier starts once the distance exceeds its limit. At 3 behind, below 3.98, the full 100 is
  // paid; at 4 behind it is 90. At 39, still under 39.83, the share is 10, and at 40 the gain is a
  // flat single token whatever the base.
  const Case cases[] = {
      // L = 120, w = (119 / 60 + 1): limits about 3.98, 7.97, 11.95, 15.93, 23.9, 31.87, 39.83.
      {"3 behind", 120, 117, true, 100, 1, 100},
      {"4 behind", 120, 116, true, 100, 1, 90},
      {"7 behind", 120, 113, true, 100, 1, 90},
      {"8 behind", 120, 112, true, 100, 1, 80},
      {"12 behind", 120, 108, true, 100, 1, 70},
      {"16 behind", 120, 104, true, 100, 1, 50},
      {"24 behind", 120, 96, true, 100, 1, 30},
      {"32 behind", 120, 88, true, 100, 1, 10},
      {"39 behind", 120, 81, true, 100, 1, 10},
      {"40 behind: one token", 120, 80, true, 100, 1, 1},
      {"far behind in the hardcore range: still one", 1000, 950, true, 10, 0.1f, 1},
      {"a replay in the hardcore range doubles", 1000, 999, true, 10, 1, 20},
      {"first win", 40, 41, false, 10, 1, 20},
      {"first win of a boss level", 39, 40, false, 10, 1, 30},
      {"first win of level 900: 10 x 5 times the boss factor", 899, 900, false, 10, 1, 150},
      {"first win of level 901: 10 x 5 times the first-win factor", 900, 901, false, 10, 1, 100},
      {"the level just won is the frontier", 41, 41, true, 10, 1, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Story(c.passed, c.arena);
    // The base and the modifier are written again for every row, because the rows use different
    // ones and the model keeps the values of the previous row.
    chests->chestTokensData.tokensFromArena = c.tokensFromArena;
    chests->chestTokensData.levelDifferenceModifierPerTier = c.modifier;
    EXPECT_EQ(chests->TokensFromCurrentArenaLevelBase(c.justWon), c.base);
  }
}

// During the tutorial the step picks the multiplier. After a win the step has already moved on, so
// with justWon set the fight meant is the one before the current step: FourthFight then stands for
// the third fight, 10 x 1.5 = 15.
TEST_F(ChestTokens, TutorialFightsGiveTheirMultipliersWhateverTheLevel) {
  struct Case {
    Step step;
    bool justWon;
    int32_t base;
  };
  const Case cases[] = {
      {Step::Congratulations, true, 20},  // the seventh fight just won: the boss multiplier 2
      {Step::SeventhFight, false, 20},
      {Step::FourthFight, true, 15},  // the third fight just won: 1.5
      {Step::ThirdFight, false, 15},
      {Step::SecondFight, true, 10},  // the first fight's multiplier is off by default
      {Step::FirstFight, false, 10},
      {Step::SixthFight, false, 10},
  };
  // Level 400 is 500 levels behind the passed 900, where the distance rule would shrink the gain.
  // Getting 10, 15 and 20 shows that the tutorial steps come before that rule.
  Story(900, 400);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    tutorial.fightAndInventoryStep = c.step;
    EXPECT_EQ(chests->TokensFromCurrentArenaLevelBase(c.justWon), c.base);
  }
  // The remote flag switches on the first fight's multiplier, which turns the 10 of the table into
  // 10 x 1.5 = 15.
  pm.remote["_GAME_USE_TOKENS_MULTIPLIER_ON_SECOND_FIGHT_TUTORIAL"] = "true";
  tutorial.fightAndInventoryStep = Step::FirstFight;
  EXPECT_EQ(chests->TokensFromCurrentArenaLevelBase(false), 15);
}

TEST_F(ChestTokens, EachChestTypeNeedsItsOwnTokensLessTheSubscriptionsShare) {
  // The first four entries are types with a need of their own: 200, 300, 500 and 400. The other
  // five fall back to the regular chest's 100.
  pm.remote["_GAME_CHESTS_SAGA"] = "1,16,14,15,2,12,6,3,5";
  const int32_t needed[] = {200, 300, 500, 400, 100, 100, 100, 100, 100};
  for (int32_t step = 0; step < 9; ++step) {
    // Writes the saved step directly, so each entry can be reached without opening the chests
    // before it.
    Save().SetIntFromCore("CurrentSagaStep", step);
    EXPECT_EQ(chests->GetNeededTokensForCurrentChest(), needed[step]) << step;
  }
  // The step lies past the nine entries, as can happen when a shorter saga arrives for a player
  // who is further on. 10 modulo 9 is 1, the second entry, which is type 16.
  Save().SetIntFromCore("CurrentSagaStep", 10);
  EXPECT_EQ(chests->currentChestType(), EnumChestType::Boss) << "the step wraps over a shorter saga";
  // A reduction of 0.25 leaves three quarters of the boss chest's need: 300 x 0.75 = 225.
  Subscription quarter(0.25f);
  chests->chestTokensData.bossChestTokensNeeded = 300;
  EXPECT_EQ(chests->GetNeededTokensForCurrentChest(), 225);
}

// The text is taken whole or not at all. Spaces around numbers are accepted, but one bad entry
// discards the good ones too: "0,1,x" gives the shipped saga and not {0, 1}. 18 is accepted, while
// 19 and -1 lie outside the chest types.
TEST_F(ChestTokens, ASagaTextOfNoChestTypesIsTheShippedSagaWithOneErrorLine) {
  struct Case {
    const char* text;
    std::vector<int32_t> saga;  // empty: the shipped one
    bool error;
  };
  const Case cases[] = {
      {"1, 16,0", {1, 16, 0}, false},
      {" 18 ", {18}, false},
      {"", {}, false},
      {"a,b", {}, true},
      {",,", {}, true},
      {"0,1,x", {}, true},
      {"0,19", {}, true},
      {"-1", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    pm.remote["_GAME_CHESTS_SAGA"] = c.text;
    // Created anew for each row, so the counts below cover only that row's reading of the saga.
    Testing::LogCapture log;
    // The saga is read once and kept in a local. A second call could log its error again and upset
    // the count of one.
    const std::vector<int32_t> saga = ChestManager::Saga();
    if (c.saga.empty()) {
      EXPECT_EQ(saga.size(), 240u);
    } else {
      EXPECT_EQ(saga, c.saga);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), c.error ? 1u : 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);
    if (c.error) {
      EXPECT_TRUE(log.Contains("chest saga"));
    }
  }
}

TEST_F(ChestTokens, AFullChestOpensAndMovesTheSagaOnUnlessTheGameRefusesOnlineFeatures) {
  // Must come before the first OpenCurrentChest, since the outcome of that call is read from the
  // popup queue.
  BuildPopups();
  pm.remote["_GAME_CHESTS_SAGA"] = "0,1";
  // Step 1 of the two-entry saga is the big chest, which needs 200 tokens. It is also the last
  // entry, so opening it shows the return to the start.
  Save().SetIntFromCore("CurrentSagaStep", 1);

  chests->SetcurrentChestTokens(150);
  chests->OpenCurrentChest();
  EXPECT_EQ(Queued(), std::vector<EnumPopup>{EnumPopup::ChestInfo}) << "150 of 200: the chest's odds instead";
  EXPECT_EQ(chests->currentChestTokens(), 150);
  EXPECT_EQ(chests->currentStepInSaga(), 1);
  // Empties the queue so that the popups found next belong to the next attempt alone.
  popups->Clear();

  // 230 is enough for the chest, so only the maintenance time set next can be the reason that
  // nothing opens.
  chests->SetcurrentChestTokens(230);
  pm.remote["_GAME_MAINTENANCE_TIME_UNTIL_UTC"] = "12:00";
  chests->OpenCurrentChest();
  EXPECT_EQ(chests->currentChestTokens(), 230) << "a chest the popups would not open is kept";
  EXPECT_EQ(chests->currentStepInSaga(), 1);
  const std::vector<EnumPopup> refused = Queued();
  // Checks only that no chest popup was queued, which leaves the refusal free to queue a popup of
  // its own.
  EXPECT_TRUE(std::find(refused.begin(), refused.end(), EnumPopup::OpenChest) == refused.end());

  pm.remote.erase("_GAME_MAINTENANCE_TIME_UNTIL_UTC");
  chests->OpenCurrentChest();
  // Opening takes the need and keeps the rest: 230 - 200 = 30 tokens count towards the next chest.
  EXPECT_EQ(chests->currentChestTokens(), 30);
  EXPECT_EQ(chests->currentStepInSaga(), 0) << "the last entry opened: the saga starts again";
  EXPECT_EQ(chests->currentChestType(), EnumChestType::Regular);
  const std::vector<EnumPopup> queued = Queued();
  EXPECT_TRUE(std::find(queued.begin(), queued.end(), EnumPopup::OpenChest) != queued.end());
}

TEST_F(ChestTokens, DiamondRefillsCostTenInTheTutorialThenTheirPriceWhileRefillsLast) {
  chests->chestTokensData.costRefillInDiamonds = 25;
  chests->chestTokensData.tokensBoostRefilledByDiamonds = 30;
  chests->SetcurrentChestTokensBoost(0);
  // Raised by hand so the refill can be seen to lower it again.
  SummaryEnemiesPopupController::isMaxOnLevelMentorReminderShown = true;
  shared->SetDiamonds(3);
  // The tutorial has not fallen due yet, and the price is already the fixed 10 instead of the
  // configured 25. It stays 10 until the saved value becomes 2.
  EXPECT_EQ(chests->GetCostRefillInDiamonds(), 10);
  Save().SetIntFromCore("TutorialRefill", 1);
  EXPECT_EQ(chests->GetCostRefillInDiamonds(), 10);

  // The tutorial's refill tops the balance up to 10 to pay for itself.
  chests->RefillByDiamonds();
  // The 3 diamonds were raised to 10 and 10 were charged, which leaves nothing. The refill also
  // counts against the daily limit, which goes from 5 to 4.
  EXPECT_EQ(shared->Diamonds(), 0);
  EXPECT_EQ(chests->currentChestTokensBoost(), 30);
  EXPECT_EQ(chests->currentRefillByDiamondsLimit(), 4);
  EXPECT_EQ(Save().GetIntFromCore("TutorialRefill", 0), 2);
  EXPECT_EQ(diamondRefills, 1);
  EXPECT_FALSE(SummaryEnemiesPopupController::isMaxOnLevelMentorReminderShown);
  EXPECT_EQ(chests->GetCostRefillInDiamonds(), 25);

  // Too few diamonds: a toast and nothing else.
  SharedManager::lastMessage.clear();
  // One diamond short of the price of 25, the closest balance that must still be refused.
  shared->SetDiamonds(24);
  chests->RefillByDiamonds();
  EXPECT_EQ(shared->Diamonds(), 24);
  EXPECT_EQ(chests->currentChestTokensBoost(), 30);
  EXPECT_EQ(diamondRefills, 1);
  EXPECT_FALSE(SharedManager::lastMessage.empty());

  shared->SetDiamonds(60);
  chests->RefillByDiamonds();
  // With the tutorial done the configured price applies: 60 - 25 = 35 diamonds, and the pool goes
  // from 30 to 60.
  EXPECT_EQ(shared->Diamonds(), 35);
  EXPECT_EQ(chests->currentChestTokensBoost(), 60);

  // None left today: nothing; the day change restores the three counters.
  chests->SetcurrentRefillByDiamondsLimit(0);
  chests->RefillByDiamonds();
  // 35 diamonds would pay for another refill, so it is the used-up limit that stops this one.
  EXPECT_EQ(shared->Diamonds(), 35);
  EXPECT_EQ(diamondRefills, 2);
  // The three daily limits differ from each other and from the starting values of 5, 5 and 10. A
  // counter restored from the wrong field, or from a default, would show.
  chests->chestTokensData.refillByDiamondsLimit = 3;
  chests->chestTokensData.adsLimitDaily = 4;
  chests->chestTokensData.tokensAdsLimitDaily = 6;
  chests->SetcurrentAdsLimit(0);
  chests->SetcurrentAdsLimitBaseTokens(0);
  chests->OnDayChange();
  EXPECT_EQ(chests->currentRefillByDiamondsLimit(), 3);
  EXPECT_EQ(chests->currentAdsLimit(), 4);
  EXPECT_EQ(chests->currentAdsLimitBaseTokens(), 6);
}

TEST_F(ChestTokens, APoolVideoRefillsOnlyWhenWatchedAndPreparesTheNext) {
  chests->chestTokensData.tokensBoostRefilledByAds = 20;
  chests->SetcurrentChestTokensBoost(0);
  pm.videoAvailable = false;
  chests->RefillByAds();
  EXPECT_FALSE(PluginManagerBinding::VideoCallback) << "no video to show";

  pm.videoAvailable = true;
  // The unwatched video comes first. Had it given anything, the totals checked after the loop
  // would show two refills instead of one.
  for (bool watched : {false, true}) {
    SCOPED_TRACE(watched);
    chests->RefillByAds();
    ASSERT_TRUE(PluginManagerBinding::VideoCallback);
    PluginManagerBinding::AnswerVideo(watched);
  }
  EXPECT_EQ(chests->currentChestTokensBoost(), 20);
  // Only the watched video uses up one of the day's five.
  EXPECT_EQ(chests->currentAdsLimit(), 4);
  EXPECT_EQ(adsRefills, 1);
  EXPECT_EQ(std::count(pm.cachedAdVariants.begin(), pm.cachedAdVariants.end(), "MENU"), 1) << "after the watched one";

  chests->SetcurrentAdsLimit(0);
  chests->RefillByAds();
  // A video is available here, so the used-up limit alone stops the request. The check also relies
  // on the earlier answer having left the callback empty.
  EXPECT_FALSE(PluginManagerBinding::VideoCallback);
}

// The gift is the smaller of the video's amount and the missing tokens, unless the remote clamp is
// off. With 75 of 100 held and 40 on offer it is 25, just enough to open; without the clamp it is
// the full 40.
TEST_F(ChestTokens, TheBaseTokenVideoGivesTheMissingTokensOrItsOwnAmount) {
  Story(30, 30);
  chests->chestTokensData.tokensFromAd = 40;
  chests->SetcurrentChestTokens(75);  // 25 missing of 100
  pm.videoAvailable = true;
  // Starts at a value that neither of the next two calls should leave behind, so both results must
  // have been written by the method.
  State state = State::Disabled;
  EXPECT_EQ(chests->GetTokensRefiledByAds(state), 25);
  EXPECT_EQ(state, State::RefillToOpen);
  pm.remote["_GAME_CHEST_TOKENS_CLAMP_ON_ADS"] = "false";
  EXPECT_EQ(chests->GetTokensRefiledByAds(state), 40);
  EXPECT_EQ(state, State::Refill);

  chests->RefillBaseTokensByAds();
  ASSERT_TRUE(PluginManagerBinding::VideoCallback);
  PluginManagerBinding::AnswerVideo(true);
  // The clamp is still off, so the watched video adds its full 40 and takes 75 past the need of
  // 100 to 115. This video has its own daily counter, which falls from 10 to 9.
  EXPECT_EQ(chests->currentChestTokens(), 115);
  EXPECT_EQ(chests->justAddedTokensBase, 40);
  EXPECT_EQ(chests->currentAdsLimitBaseTokens(), 9);
  EXPECT_EQ(baseTokenRefills, 1);

  struct Case {
    const char* name;
    Step step;
    int32_t videosLeft;
    bool available;
    State state;
  };
  const Case cases[] = {
      {"enough tokens already", Step::Finished, 5, true, State::Disabled},
      {"still in the tutorial", Step::Congratulations, 5, true, State::Disabled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tutorial.fightAndInventoryStep = c.step;
    EXPECT_EQ(chests->GetTokensRefiledByAds(state), 0);
    EXPECT_EQ(state, c.state);
  }
  tutorial.fightAndInventoryStep = Step::Finished;
  // With no tokens held the chest is far from full, so from here on the state depends on the
  // videos alone. A used-up daily limit gives AdUnavailableWithTime, while videos left with none
  // to show give AdUnavailable.
  chests->SetcurrentChestTokens(0);
  chests->SetcurrentAdsLimitBaseTokens(0);
  EXPECT_EQ(chests->GetTokensRefiledByAds(state), 0);
  EXPECT_EQ(state, State::AdUnavailableWithTime);
  // Restores the daily count without a day change. The next line lowers it to 3, so that some
  // videos are left when availability is switched off.
  chests->RefreshAdsLimit();
  EXPECT_EQ(chests->currentAdsLimitBaseTokens(), chests->chestTokensData.tokensAdsLimitDaily);
  chests->SetcurrentAdsLimitBaseTokens(3);
  pm.videoAvailable = false;
  EXPECT_EQ(chests->GetTokensRefiledByAds(state), 0);
  EXPECT_EQ(state, State::AdUnavailable);
  chests->RefillBaseTokensByAds();
  EXPECT_FALSE(PluginManagerBinding::VideoCallback) << "no video: only the request is reported";
}

// The result tells whether the pool has reached its limit. Two periods of 5 take 80 to 90 and
// return false; fifty would add 250 but stop at 100 and return true.
TEST_F(ChestTokens, TheTimeRefillNeverLiftsThePoolAboveItsLimit) {
  chests->chestTokensData.refillBaseLimit = 100;
  chests->chestTokensData.tokensBoostRefilledInTime = 5;
  chests->SetcurrentChestTokensBoost(80);
  EXPECT_FALSE(chests->RefillByTime(2));
  EXPECT_EQ(chests->currentChestTokensBoost(), 90);
  EXPECT_TRUE(chests->RefillByTime(50));
  EXPECT_EQ(chests->currentChestTokensBoost(), 100);
  EXPECT_EQ(timeRefills, 2);
  // Setting the pool directly is not bound by the refill limit of 100. The time refill then
  // neither cuts the 130 back nor raises its event, so the count stays at 2.
  chests->SetcurrentChestTokensBoost(130);
  EXPECT_TRUE(chests->RefillByTime(3));
  EXPECT_EQ(chests->currentChestTokensBoost(), 130) << "a pool past the limit is left alone";
  EXPECT_EQ(timeRefills, 2);
}

// A win is counted only while the saved flag says a champion's chest is active and the remote
// parameter has not turned the feature off. Switching it off keeps the 2 wins already counted.
TEST_F(ChestTokens, ChampionsChestWinsCountOnlyWhileOneIsActive) {
  chests->MatchWinChampion();
  EXPECT_EQ(Save().GetIntFromCore("ChampionsChestWins", 0), 0);
  EXPECT_FALSE(chests->addChampionsChestPoint);
  Save().SetBoolFromCore("ChampionsChestIsActive", true);
  chests->MatchWinChampion();
  chests->MatchWinChampion();
  EXPECT_EQ(Save().GetIntFromCore("ChampionsChestWins", 0), 2);
  EXPECT_TRUE(chests->addChampionsChestPoint);
  pm.remote["_GAME_CHAMPIONS_CHEST_ENABLED"] = "false";
  chests->MatchWinChampion();
  EXPECT_EQ(Save().GetIntFromCore("ChampionsChestWins", 0), 2);
}

TEST_F(ChestTokens, AVideoAvailabilityChangeTellsTheWidgets) {
  PM::CoreModule::IVideo* video = Orvandel::RewardedVideoOf(Orvandel::Core::Plugins());
  ASSERT_NE(video, nullptr);
  // Asks first, then sets the fake to the opposite of the answer. The next question is thus sure
  // to find a change, whatever the starting state was.
  pm.videoAvailable = !video->IsAvailable("MENU");
  const int before = adsRestored;
  // The question itself does the work: a change is noticed when availability is asked for, and the
  // chest model passes it on as its own event.
  video->IsAvailable("MENU");
  EXPECT_EQ(adsRestored, before + 1);
  chests->GetGameObject()->SetActive(false);
  // Availability flips once more, so there is again a change to report, and the unchanged count
  // shows that the inactive manager did not pass it on.
  pm.videoAvailable = !pm.videoAvailable;
  video->IsAvailable("MENU");
  EXPECT_EQ(adsRestored, before + 1) << "a disabled model no longer listens";
}

TEST_F(ChestTokens, TheWidgetsMoveIntoTheResultScreenAndComeIn) {
  Engine::GameObject* widget = Engine::GameObject::Create("ChestProgressMini");
  auto* mini = widget->AddComponent<UIChestProgressMini>();
  Engine::GameObject* progress = Engine::GameObject::Create("Progress", widget->GetTransform());
  mini->containerChestProgress = progress;
  // Half size, and later an offset of 12 and 7, so that the reset to scale one and position zero
  // under the new parent can be seen.
  progress->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});

  mini->ReparentForGameResult();
  // Without a result screen in the scene the move has nowhere to go and must leave the panel under
  // its own widget.
  EXPECT_EQ(progress->GetTransform()->Parent(), widget->GetTransform()) << "no result screen: it stays";

  auto* result = Engine::GameObject::Create("Result")->AddComponent<GameResultPopupTweens>();
  Engine::GameObject* parent = Engine::GameObject::Create("ChestsProgressParent", result->GetTransform());
  result->containerChestsProgressParent = parent->GetTransform();
  progress->GetTransform()->SetLocalPosition({12, 7, 0});
  mini->ReparentForGameResult();
  EXPECT_EQ(progress->GetTransform()->Parent(), parent->GetTransform());
  EXPECT_EQ(progress->GetTransform()->LocalPosition(), (Engine::Vector3{0, 0, 0}));
  EXPECT_EQ(progress->GetTransform()->LocalScale(), (Engine::Vector3{1, 1, 1}));

  // Back on its own, the entrance brings its panel in and runs its full length.
  mini->TweenInModeIndependent(true);
  EXPECT_TRUE(progress->ActiveSelf());
  EXPECT_EQ(progress->GetTransform()->Parent(), widget->GetTransform());
  EXPECT_TRUE(mini->isTweeningMain);
  // The bound makes an entrance that never finishes fail the test instead of running on for ever.
  ASSERT_TRUE(host.RunUntil([&] { return !mini->isTweeningMain; }, 400));

  auto* reward = Engine::GameObject::Create("TokensReward")->AddComponent<UIChestTokensReward>();
  // Switched off first, so that the entrance has to switch the object on by itself.
  reward->GetGameObject()->SetActive(false);
  reward->TweenIn();
  EXPECT_TRUE(reward->GetGameObject()->ActiveSelf());
  ASSERT_TRUE(host.RunUntil([&] { return !reward->IsTweening(); }, 400));
}

}  // namespace

// The wheel of fortune's logic: its stored slots, the daily free spin and
// new wheels, the weighted draw, the two builders' slot rules and the grant
// of a drawn slot times the bet.

#include "screens/engagement/wheel/WheelOfFortuneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/DataHandler.h"
#include "balance/calculator/Items.h"
#include "balance/calculator/LevelRewards.h"
#include "balance/types/EnumGameplayMode.h"
#include "balance/utils/SurvivalTowerManager.h"
#include "balance/utils/VARNUtils.h"
#include "combat/records/EnchantmentsManager.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/testing/TestHost.h"
#include "screens/engagement/vip/VipManager.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/InventoryRecords.h"
#include "tests/support/LogCapture.h"
#include "tests/support/QuickFightGold.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal {
namespace {

using W = WheelOfFortuneManager;
using Slot = W::Slot;
using RT = W::RewardType;
using C = EnumCurrencyType;
using R = EnumItemRarity;

// Drives the wheel manager without its screen. The fixture boots a test host and a cloud save,
// makes the balance tables the expected amounts are computed from, then takes the manager without
// loading it. Tests first set the save, the level or the remote parameters and then load or
// rebuild, because those inputs are read at that moment. A restart is played by resetting the
// run-wide state, taking the manager again and loading, so what the new manager holds must come
// from the save. A derived fixture adds the shared game state to check what a draw pays out.
class WheelOfFortuneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The managers are reached through static accessors, so state left by an earlier test would
    // otherwise be found again here.
    Engine::RunWideState::Reset();
    host = std::make_unique<Engine::TestHost>();
    core = std::make_unique<Testing::CloudSaveCore>(*host);
    GMCalculator::Items::Instance();
    GMCalculator::LevelRewards::Instance();
    GMCalculator::DataHandler::Instance()->TryToPrepareData();
    // The shipped balance gives quick fights no gold row.
    GMCalculator::LevelRewards::Instance()->levelRewardsForGameplayMode[EnumGameplayMode::Quickfight].gold = 0.5f;
    // Taken but not loaded, so a test can still change the save or the remote parameters before
    // its first LoadWheelOfFortune.
    wheel = W::instance();
  }
  void TearDown() override {
    // The core was built on the host, so it goes first, while the host it refers to still exists.
    core.reset();
    host.reset();
    Engine::RunWideState::Reset();
  }

  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  bool Stored(const std::string& key) const { return core->data && core->data->ContainsPropertyKey(key); }
  // The fallback text tells a missing key apart from one stored with empty text.
  std::string Text(const std::string& key) const { return Save().GetStringFromCore(key, "<none>"); }
  // Answers the saves still waiting, then counts every save asked.
  size_t SettledSaves() {
    while (!core->data->pending.empty()) core->data->Complete(true);
    // Requests already answered stay in this list, so the count only grows. Callers take it before
    // and after an action and compare the two.
    return core->data->saveRequests.size();
  }
  // A built wheel from a fresh seed.
  void Rebuild(int32_t seed) {
    // The seed comes before the load because a load may itself build slots and use up draws.
    Engine::Random::InitState(seed);
    // Loading again also reads the tuning afresh, so a test may change a remote parameter and call
    // Rebuild without restarting the manager.
    wheel->LoadWheelOfFortune();
    wheel->SetNewWheels();
  }
  // The wheel's own error lines, apart from the item choice's (no shop here).
  static size_t WheelErrors(const Testing::LogCapture& log) {
    size_t errors = 0;
    for (const auto& line : log.Lines())
      if (line.type == Engine::LogType::Error && line.message.find("WheelOfFortuneManager") != std::string::npos &&
          line.message.find("for a wheel slot") == std::string::npos)
        ++errors;
    return errors;
  }
  // Asks for the level after the last one passed: with level 40 passed, the quantity is that of
  // level 41.
  static int64_t Q(R rarity) {
    return GMCalculator::Items::Instance()->GetItemQuantity(EnumItemType::Weapon, rarity,
                                                            StoryManager::LastPassedLevelMain_ForRewards() + 1, true);
  }
  static int64_t G() {
    // The level is held at 1 or more, so a save with nothing passed asks for level 1 and a save at
    // level 25 asks for 25.
    return GMCalculator::LevelRewards::Instance()->QuickFightGoldForRewards(
        std::max(StoryManager::LastPassedLevelMain_ForRewards(), 1), true, false);
  }

  // As a member it exists before SetUp runs and outlives TearDown, so the overrides a test puts in
  // cover its whole run.
  Testing::RemoteParametersFake plugins;
  std::unique_ptr<Engine::TestHost> host;
  std::unique_ptr<Testing::CloudSaveCore> core;
  W* wheel = nullptr;
};

// ---- instance and slots ----

TEST_F(WheelOfFortuneTest, TheOneManagerAnswersTheSetUpAndDayChangeUntilARunEnds) {
  EXPECT_EQ(W::instance(), wheel) << "one manager";
  EXPECT_EQ(wheel->currentBetMultiplier, 1);
  // These two are callable hooks through which the manager is reached by code that doesn't name
  // it. They test true only while a target is set.
  EXPECT_TRUE(SharedManagerNeighbours::LoadWheelOfFortune);
  EXPECT_TRUE(SharedManagerNeighbours::WheelOfFortuneOnDayChange);
  Engine::RunWideState::Reset();
  EXPECT_FALSE(SharedManagerNeighbours::LoadWheelOfFortune) << "a reset run has no wheel to call";
  EXPECT_FALSE(SharedManagerNeighbours::WheelOfFortuneOnDayChange);
  // The old pointer belongs to the run that was reset, so it is taken again from the new one.
  wheel = W::instance();
}

// ---- the stored form ----

TEST_F(WheelOfFortuneTest, ASlotIsOneObjectOfTenKeysAndRoundTripsUnchanged) {
  Slot slot;
  slot.id = 7;
  // Small enough that a number writer could switch to exponent form. The expected text below
  // demands plain decimals.
  slot.slotChance = 0.00001f;
  slot.type = RT::Books;
  // Five billion is above the 32-bit limit of 2,147,483,647, so an amount narrowed on its way to
  // or from the text would show.
  slot.amount = int64_t{5'000'000'000};
  slot.itemRarity = R::Legendary;
  slot.itemType = EnumItemType::Armor;
  slot.itemClass = static_cast<EnumClass>(3);
  slot.resourceType = ItemResourceType::WorldBoss2;
  slot.bookType = EnchantmentType::Poison;
  slot.currencyType = C::TokensRuby;
  const std::string text = slot.ToJson();
  // The enums are stored as their numbers, such as 4 for Legendary and 10 for TokensRuby.
  // Renumbering an enumerator would give saved slots another meaning, and this literal would catch
  // it.
  EXPECT_EQ(text,
            R"({"id":7,"slotChance":0.00001,"type":3,"amount":5000000000,"itemRarity":4,"itemType":1,"itemClass":3,)"
            R"("resourceType":13,"bookType":2,"currencyType":10})");
  EXPECT_EQ(Slot::FromJson(text), slot);
  // A new record's chance, and what is no slot.
  EXPECT_FLOAT_EQ(Slot().slotChance, 5.0f);
  // Valid JSON that is not an object is refused just like empty or cut-off text, and the empty
  // result is how the load learns that a slot is unreadable.
  for (const char* bad : {"null", "", "[1]", "{\"id\":", "3"}) EXPECT_FALSE(Slot::FromJson(bad)) << bad;
}

// The first load finds no slot keys and so builds both wheels and writes them. Later loads run on
// new managers over the same save, which separates what was read from what was built.
TEST_F(WheelOfFortuneTest, ANewSaveBuildsAndWritesSixteenSlotsThatALaterStartReadsBack) {
  Testing::LogCapture log;
  // Without this the load could read wheels that were already there, and the checks on building
  // would say nothing.
  ASSERT_FALSE(Stored("slotsDiamond1"));
  SharedManagerNeighbours::LoadWheelOfFortune();
  for (int n = 0; n < 8; ++n) {
    EXPECT_EQ(Text("slotsDiamond" + std::to_string(n)), wheel->slotsDiamond[n].ToJson()) << n;
    EXPECT_EQ(Text("slotsRuby" + std::to_string(n)), wheel->slotsRuby[n].ToJson()) << n;
  }
  EXPECT_TRUE(log.Contains("Wheel of fortune: built"));
  EXPECT_TRUE(log.Contains("Wheel of fortune: standard wheel 0:Item"));
  // Copies, not references, because the manager that owns these wheels is replaced at the reset
  // below.
  const W::Wheel diamond = wheel->slotsDiamond, ruby = wheel->slotsRuby;

  // The next start: the stored wheels stand.
  Engine::RunWideState::Reset();
  wheel = W::instance();
  // Shows that the equality checked after the load comes from the save and not from slots left in
  // memory.
  EXPECT_EQ(wheel->slotsDiamond[0], Slot()) << "a new manager starts with empty wheels";
  // Drops the lines of the first start, so the "read" line looked for next belongs to this one.
  log.Clear();
  wheel->LoadWheelOfFortune();
  EXPECT_EQ(wheel->slotsDiamond, diamond);
  EXPECT_EQ(wheel->slotsRuby, ruby);
  EXPECT_TRUE(log.Contains("Wheel of fortune: read"));

  // A start with other tuning: a stored slot stands while its place's rule
  // could still build it, and is built anew by that rule otherwise (the
  // standard wheel's chances all changed).
  Engine::RunWideState::Reset();
  // Places 0 and 1 now get 0.5 and the other six get 0, so no standard slot stored under the
  // earlier chances still matches its place.
  plugins.remote["_GAME_SLOT_CHANCES_DIAMOND"] = "0.5,0.5,0,0,0,0,0,0";
  plugins.remote["_GAME_DIAMOND_WHEEL_PARAMS"] = "9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9";
  wheel = W::instance();
  wheel->LoadWheelOfFortune();
  EXPECT_TRUE(log.Contains("Wheel of fortune: read"));
  EXPECT_EQ(wheel->diamondWheelParams.goldModifier, 9.0f) << "the tuning is read all the same";
  // The premium wheel's lists were not overridden, so its stored slots still fit and must come
  // back untouched.
  EXPECT_EQ(wheel->slotsRuby, ruby);
  for (size_t n = 0; n < 8; ++n) {
    EXPECT_TRUE(wheel->FitsPlace(wheel->slotsDiamond[n], false, n)) << n;
    EXPECT_EQ(wheel->slotsDiamond[n].slotChance, n < 2 ? 0.5f : 0.0f) << n;
  }
  EXPECT_EQ(Text("slotsDiamond0"), diamond[0].ToJson()) << "the save keeps its text until the day's new wheels";
}

TEST_F(WheelOfFortuneTest, AStoredSlotThatIsNoSlotRebuildsBothWheelsWithOneError) {
  // Stores sixteen readable slots first, so the one text overwritten below is the only cause of
  // the rebuild.
  wheel->LoadWheelOfFortune();
  for (const char* stored : {"null", "{\"id\":", "[]"}) {
    SCOPED_TRACE(stored);
    Save().SetStringFromCore("slotsRuby5", stored);
    const std::string before = Text("slotsDiamond0");
    Testing::LogCapture log;
    Engine::RunWideState::Reset();
    wheel = W::instance();
    wheel->LoadWheelOfFortune();
    // The error is reported once for the whole load, not once for each slot that gets rebuilt.
    EXPECT_EQ(WheelErrors(log), 1u);
    EXPECT_TRUE(log.Contains("Wheel of fortune: built"));
    EXPECT_EQ(Text("slotsRuby5"), wheel->slotsRuby[5].ToJson()) << "saved anew";
    // The repaired key parses again, so the next pass starts from a readable save.
    EXPECT_TRUE(Slot::FromJson(Text("slotsRuby5")));
  }
}

TEST_F(WheelOfFortuneTest, TuningAndChanceListsTooShortOrUnreadableAreTheirBuiltInListsWhole) {
  const W::WheelOfFortuneParams builtIn = [] {
    W::WheelOfFortuneParams p;
    p.goldModifier = 30;
    return p;
  }();
  // The first list has three of the seventeen values. The second has all seventeen but its last is
  // not a number, and that single entry is enough to drop the list.
  for (const char* remote : {"5,5,4", "5,5,4,3,30,3,1,1,1,1,1,3,1,200,150,1,x"}) {
    SCOPED_TRACE(remote);
    plugins.remote["_GAME_DIAMOND_WHEEL_PARAMS"] = remote;
    // Two chances for eight slots, to make the chance list fall back in the same load as the
    // tuning list.
    plugins.remote["_GAME_SLOT_CHANCES_DIAMOND"] = "0.5,0.5";
    Engine::RunWideState::Reset();
    wheel = W::instance();
    Testing::LogCapture log;
    wheel->LoadWheelOfFortune();
    EXPECT_EQ(wheel->diamondWheelParams.goldModifier, builtIn.goldModifier);
    EXPECT_EQ(wheel->diamondWheelParams.diamondsAmount, 150);
    EXPECT_EQ(wheel->diamondWheelParams.skipTokensAmount, 1);
    ASSERT_EQ(wheel->slotChancesDiamond().size(), 8u);
    // Place 3 has no entry in the two-value override, so 0.4 can only come from the built-in list.
    EXPECT_FLOAT_EQ(wheel->slotChancesDiamond()[3], 0.4f);
    EXPECT_EQ(WheelErrors(log), 2u) << "one for each list";
  }
  // Positions 14 to 16, and whole numbers truncated.
  plugins.remote["_GAME_RUBY_WHEEL_PARAMS"] = "1,2,3,4,5,6,7,8,9.9,10,11,12,13,14,15.7,16.5,-17.9";
  // The same manager reads its tuning again on a second load, so no restart is needed here.
  wheel->LoadWheelOfFortune();
  EXPECT_EQ(wheel->rubyWheelParams.ticketAmountSurvival, 9);
  EXPECT_EQ(wheel->rubyWheelParams.diamondsAmount, 15);
  EXPECT_FLOAT_EQ(wheel->rubyWheelParams.itemsAmountModifierLegendary2, 16.5f);
  // Truncation goes towards zero: -17.9 becomes -17, where rounding down would give -18. The
  // negative value itself is accepted as given.
  EXPECT_EQ(wheel->rubyWheelParams.skipTokensAmount, -17);
}

// ---- free spin and day change ----

TEST_F(WheelOfFortuneTest, TheFreeSpinReadsOneUntilWrittenAndEachDayChangeMakesItOneWithNewWheels) {
  // Nothing has been written or loaded yet, so these are the getters' own defaults: one free spin
  // and no tokens.
  EXPECT_EQ(wheel->freeDiamondSpin(), 1);
  EXPECT_EQ(wheel->diamondTokens(), 0);
  EXPECT_EQ(wheel->rubyTokens(), 0);
  wheel->LoadWheelOfFortune();
  // Zero is a used spin and 3 a surplus. Both must end at exactly 1, which shows that the day
  // change sets the count and does not add to it.
  for (int32_t left : {0, 3}) {
    SCOPED_TRACE(left);
    wheel->SetfreeDiamondSpin(left);
    // Marks that only a rebuild overwrites.
    wheel->slotsDiamond[3].amount = -1;
    wheel->slotsRuby[3].amount = -1;
    // The save is marked as well as the memory, so the last check can tell that the new wheels
    // were also written.
    Save().SetStringFromCore("slotsDiamond3", "marked");
    SharedManagerNeighbours::WheelOfFortuneOnDayChange();
    EXPECT_EQ(wheel->freeDiamondSpin(), 1);
    EXPECT_GE(wheel->slotsDiamond[3].amount, 0);
    EXPECT_GE(wheel->slotsRuby[3].amount, 0);
    EXPECT_EQ(Text("slotsDiamond3"), wheel->slotsDiamond[3].ToJson());
  }
}

// ---- the weighted draw ----

TEST_F(WheelOfFortuneTest, SlotFourTakesWhatTheOtherSevenLeaveAndNothingWhenTheyFillTheWheel) {
  auto scripted = std::make_shared<Engine::ScriptedRandom>();
  // Replaces the random source until the end of the scope, so the values pushed below decide the
  // draws.
  Engine::ScopedRandomSource source(scripted);
  wheel->LoadWheelOfFortune();
  struct Case {
    const char* name;
    const char* chances;
    float u;
    int32_t slot;
  };
  // The walk adds up the chances in the order 0, 1, 2, 3, 5, 6, 7 and stops at the first sum above
  // u. The default chances reach 0.54 at slot 3 and 0.95 at slot 7, so 0.5 gives slot 3 and 0.96
  // falls through to slot 4. With 0.2 each, slot 5 reaches 1.0, so 0.99 stops there and u 1 goes
  // on to slot 6. Slot 4's own number is not used.
  const Case cases[] = {
      {"default, in the remainder", "0.01,0.07,0.06,0.4,0.05,0.15,0.11,0.15", 0.96f, 4},
      {"default, in slot 3", "0.01,0.07,0.06,0.4,0.05,0.15,0.11,0.15", 0.5f, 3},
      {"default, u 1", "0.01,0.07,0.06,0.4,0.05,0.15,0.11,0.15", 1.0f, 4},
      {"sum below 1", "0.1,0.1,0.1,0.1,0.9,0.1,0.1,0.1", 0.71f, 4},
      {"sum above 1, slot 4 weighs a lot", "0.2,0.2,0.2,0.2,5,0.2,0.2,0.2", 0.99f, 5},
      {"sum above 1, u 1", "0.2,0.2,0.2,0.2,5,0.2,0.2,0.2", 1.0f, 6},
      {"slot 5 follows slot 3", "0,0,0,0.5,0,0.5,0,0", 0.6f, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto chances = *VARNUtils::CommaStringToFloatList(c.chances);
    // Both wheels get the same chances, so one table checks the standard and the premium draw.
    for (size_t n = 0; n < 8; ++n) wheel->slotsDiamond[n].slotChance = wheel->slotsRuby[n].slotChance = chances[n];
    // One value for each of the two draws that follow.
    scripted->PushValues({c.u, c.u});
    EXPECT_EQ(wheel->GetSlotIdDiamond(), c.slot);
    EXPECT_EQ(wheel->GetSlotIdRuby(), c.slot);
  }
  // Built from the chance lists.
  wheel->SetNewWheels();
  // The last case left 0 in this place, so 0.01 shows that a rebuild replaces chances set by hand.
  EXPECT_FLOAT_EQ(wheel->slotsDiamond[0].slotChance, 0.01f);
  EXPECT_FLOAT_EQ(wheel->slotsRuby[5].slotChance, 0.30f);
}

// ---- the builders ----

TEST_F(WheelOfFortuneTest, GoldAndVipSlotsHoldMultiplesOfTheirUnits) {
  StoryManager::SetLastPassedLevelMain(25);
  wheel->LoadWheelOfFortune();
  // The product is cut to a whole number before the integer division, and the order matters for
  // matching the builder. A product of 1234.9 becomes 1234 and gives a unit of 246, so the slot
  // may hold 984, 1230 or 1476.
  const int64_t standardUnit = static_cast<int64_t>(wheel->diamondWheelParams.goldModifier * static_cast<float>(G())) / 5;
  const int64_t premiumUnit = static_cast<int64_t>(wheel->rubyWheelParams.goldModifier * static_cast<float>(G())) / 5;
  // A unit of 0 would make the remainder and the division below undefined.
  ASSERT_GT(standardUnit, 0);
  ASSERT_GT(Q(R::Legendary), 0);
  std::set<int64_t> standardSeven, premiumSeven;
  // Enough seeds for each possible outcome to turn up, since the sets at the end must match
  // exactly.
  for (int32_t seed = 1; seed <= 60; ++seed) {
    Rebuild(seed);
    const Slot& gold = wheel->slotsDiamond[3];
    const Slot& premiumGold = wheel->slotsRuby[5];
    EXPECT_EQ(gold.currencyType, C::Gold);
    EXPECT_EQ(gold.amount % standardUnit, 0);
    EXPECT_GE(gold.amount / standardUnit, 4);
    EXPECT_LE(gold.amount / standardUnit, 6);
    EXPECT_EQ(premiumGold.currencyType, C::Gold);
    EXPECT_EQ(premiumGold.amount % premiumUnit, 0);
    standardSeven.insert(wheel->slotsDiamond[7].amount);
    premiumSeven.insert(wheel->slotsRuby[7].amount);
  }
  // Slot 7 holds one of two rewards, each at nine, ten or eleven tenths of its base: 200 gives
  // 180, 200 and 220, and 150 gives 135, 150 and 165. Set equality fails on a missing value as
  // well as on a stray one.
  EXPECT_EQ(standardSeven, (std::set<int64_t>{180, 200, 220, 135, 150, 165}));
  EXPECT_EQ(premiumSeven, (std::set<int64_t>{900, 1000, 1100, 450, 500, 550}));
}

TEST_F(WheelOfFortuneTest, GoldSlotsHoldGoldWhereAQuickFightPaysNothing) {
  StoryManager::SetLastPassedLevelMain(0);
  // Takes away the 0.5 that SetUp gave quick fights. The next line confirms that level 1 now pays
  // 0, which is the condition this test is about.
  ASSERT_NE(Testing::WithQuickFightGold(0), nullptr);
  ASSERT_EQ(GMCalculator::LevelRewards::Instance()->GetGold(1, EnumGameplayMode::Quickfight, true, false, false, false), 0);
  wheel->LoadWheelOfFortune();
  for (int32_t seed = 1; seed <= 10; ++seed) {
    Rebuild(seed);
    // A gold slot worth 0 would be a prize of nothing, so gold on either wheel must stay above 0
    // even with no quick-fight payout to scale from.
    for (const auto* slots : {&wheel->slotsDiamond, &wheel->slotsRuby})
      for (const Slot& slot : *slots)
        if (slot.currencyType == C::Gold) EXPECT_GT(slot.amount, 0) << "seed " << seed;
  }
}

TEST_F(WheelOfFortuneTest, PremiumSlotFourTruncatesItsModifierFirstWhileTheStandardOneTruncatesTheProduct) {
  StoryManager::SetLastPassedLevelMain(40);
  // The sixteenth value is the item modifier, 1.5 in both lists. For a quantity of 5 the premium
  // rule takes 1 times 5 and gives 5, while the standard rule cuts 7.5 to 7.
  plugins.remote["_GAME_DIAMOND_WHEEL_PARAMS"] = "5,5,4,3,30,3,1,1,1,1,1,3,1,200,150,1.5,1";
  plugins.remote["_GAME_RUBY_WHEEL_PARAMS"] = "30,30,25,150,420,15,6,6,5,5,5,3,10,1000,500,1.5,4";
  const int64_t legendary = Q(R::Legendary);
  ASSERT_GT(legendary, 0) << "a quantity, so that the two rules differ";
  for (int32_t seed = 1; seed <= 20; ++seed) {
    Rebuild(seed);
    EXPECT_EQ(wheel->slotsRuby[4].amount, legendary);
    const Slot& standard = wheel->slotsDiamond[4];
    // The standard slot's rarity depends on the draw, so the quantity is looked up for the rarity
    // that was actually built.
    EXPECT_EQ(standard.amount, static_cast<int64_t>(1.5f * static_cast<float>(Q(standard.itemRarity))));
  }
}

TEST_F(WheelOfFortuneTest, TheSkipTokenSwitchDecidesRareItemsBelowLevelSixtyOnly) {
  struct Case {
    int32_t level;
    const char* skipSwitch;
    bool standardAlwaysRare;
    bool premiumSkip;
  };
  // At level 30 the switch decides: off gives rare items on both wheels, on lets skip tokens in.
  // At level 60 it is off again, yet skip tokens appear, so from there on the switch is ignored.
  const Case cases[] = {{30, "false", true, false}, {30, "true", false, true}, {60, "false", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    SCOPED_TRACE(c.skipSwitch);
    StoryManager::SetLastPassedLevelMain(c.level);
    plugins.remote["_GAME_SKIP_TOKENS_IN_WHEEL_BEFORE_60LVL"] = c.skipSwitch;
    std::set<RT> standardKinds;
    // The standard slot chooses between two kinds by draw, so many seeds are needed before both
    // have been seen.
    for (int32_t seed = 1; seed <= 40; ++seed) {
      Rebuild(seed);
      standardKinds.insert(wheel->slotsDiamond[2].type);
      if (wheel->slotsDiamond[2].type == RT::Item) {
        EXPECT_EQ(wheel->slotsDiamond[2].itemRarity, R::Rare);
      }
      const Slot& six = wheel->slotsRuby[6];
      if (c.premiumSkip) {
        EXPECT_EQ(six.type, RT::Currency);
        EXPECT_EQ(six.currencyType, C::SkipTokens);
        // The built-in skip token amount of the premium wheel, since this test does not override
        // its tuning.
        EXPECT_EQ(six.amount, 4);
      } else {
        EXPECT_EQ(six.type, RT::Item);
        EXPECT_EQ(six.itemRarity, R::Rare);
      }
    }
    // Comparing whole sets also catches a kind that should have appeared but never did.
    const std::set<RT> expected = c.standardAlwaysRare ? std::set<RT>{RT::Item} : std::set<RT>{RT::Item, RT::Currency};
    EXPECT_EQ(standardKinds, expected);
  }
}

TEST_F(WheelOfFortuneTest, PremiumSkillPointsFollowTheLevelTierAndAShortListIsTheBuiltInOne) {
  auto scripted = std::make_shared<Engine::ScriptedRandom>(3);
  Engine::ScopedRandomSource source(scripted);
  struct Case {
    int32_t level;
    const char* list;
    int64_t points;
    size_t errors;
  };
  // The tiers change between 60 and 61 and between 999 and 1000, so each side of both edges is
  // tried. A list of three values is dropped whole even at a level whose tier it does cover, and
  // the built-in figures of 100 and 300 show it.
  const Case cases[] = {{60, "1,2,3,4", 1, 0}, {61, "1,2,3,4", 2, 0},   {999, "1,2,3,4", 3, 0},
                        {1000, "1,2,3,4", 4, 0}, {1000, "1,2,3", 300, 1}, {100, "x", 100, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    StoryManager::SetLastPassedLevelMain(c.level);
    plugins.remote["_WHEEL_RUBY_SKILL_POINTS_VALUE"] = c.list;
    // Loaded before the log capture starts and before the value is pushed, so neither the count
    // nor the scripted draw is disturbed by the load.
    wheel->LoadWheelOfFortune();
    Testing::LogCapture log;
    // Slot 0 takes no draw; slot 1's one draw picks skill points.
    scripted->PushValue(0.05f);
    // Builds the premium wheel alone, so the pushed value is not spent on a standard slot.
    wheel->SetNewWheelRuby();
    EXPECT_EQ(wheel->slotsRuby[1].currencyType, C::SkillPoints);
    EXPECT_EQ(wheel->slotsRuby[1].amount, c.points);
    size_t listErrors = 0;
    // Counts only lines naming this list's key, because building items without a shop may log
    // errors of its own.
    for (const auto& line : log.Lines())
      if (line.type == Engine::LogType::Error && line.message.find("_WHEEL_RUBY") != std::string::npos) ++listErrors;
    EXPECT_EQ(listErrors, c.errors);
  }
}

// ---- the grant ----

// A damaged or hand-edited save: a slot of a kind, amount or currency the
// wheel's rules never build is built anew by the rule of its place (the
// standard wheel's fourth place is always gold), with one error line; the
// other slots and the stored text stay as they were.
TEST_F(WheelOfFortuneTest, ASavedSlotOutsideTheRulesIsBuiltAnewByItsPlacesRule) {
  wheel->LoadWheelOfFortune();
  const W::Wheel stored = wheel->slotsDiamond;
  // Each text parses, so unlike "null" or "[]" it costs only its own place and not both wheels.
  // The second amount still fits in 64 bits, so it is the wheel's limit that refuses it and not
  // the parser. Keys left out do not make a slot unreadable.
  for (const char* text : {R"({"type":2,"amount":-1000,"currencyType":1})",
                           R"({"type":2,"amount":9000000000000000000,"currencyType":1})",
                           R"({"type":7,"amount":5})", R"({"type":2,"amount":5,"currencyType":13})",
                           R"({"type":3,"amount":5,"bookType":0})", R"({"type":0,"amount":5,"itemRarity":-3})"}) {
    SCOPED_TRACE(text);
    Save().SetStringFromCore("slotsDiamond3", text);
    Testing::LogCapture log;
    Engine::RunWideState::Reset();
    wheel = W::instance();
    wheel->LoadWheelOfFortune();
    EXPECT_EQ(WheelErrors(log), 1u);
    EXPECT_TRUE(log.Contains("Wheel of fortune: read"));
    const Slot& rebuilt = wheel->slotsDiamond[3];
    EXPECT_TRUE(rebuilt.WithinRules());
    EXPECT_EQ(rebuilt.type, RT::Currency);
    EXPECT_EQ(rebuilt.currencyType, C::Gold);
    for (const size_t n : {0u, 1u, 2u, 4u, 5u, 6u, 7u}) EXPECT_EQ(wheel->slotsDiamond[n], stored[n]) << n;
    // The load repairs the slot in memory only, so the damaged text is still in the save
    // afterwards.
    EXPECT_EQ(Text("slotsDiamond3"), text);
  }
}

// What each place's rule builds, at any level and draw, fits the place;
// a saved slot of a known kind and an amount within the wheel's limits that
// the place's rule still cannot build (another currency, more than the rule
// gives today, nothing, another chance) is built anew by that rule.
TEST_F(WheelOfFortuneTest, ASavedSlotItsPlacesRuleCannotBuildIsBuiltAnew) {
  // Levels on both sides of 60, where the rules for skip tokens and skill points change, plus a
  // save with nothing passed.
  for (const int32_t level : {0, 59, 61, 200}) {
    StoryManager::SetLastPassedLevelMain(level);
    for (int32_t seed = 1; seed <= 40; ++seed) {
      Rebuild(seed);
      for (size_t n = 0; n < 8; ++n) {
        EXPECT_TRUE(wheel->FitsPlace(wheel->slotsDiamond[n], false, n)) << level << " " << seed << " " << n;
        EXPECT_TRUE(wheel->FitsPlace(wheel->slotsRuby[n], true, n)) << level << " " << seed << " " << n;
      }
    }
  }
  // Answers the saves left waiting by the 160 rebuilds above.
  SettledSaves();
  // The wheel of the last rebuild, level 200 with seed 40, which is also what the save now holds.
  const W::Wheel stored = wheel->slotsDiamond;
  const Slot gold = stored[3];
  ASSERT_EQ(gold.currencyType, C::Gold);
  ASSERT_GT(gold.amount, 0);
  struct Case {
    const char* name;
    Slot slot;
  };
  std::vector<Case> cases;
  const auto with = [&](const char* name, auto change) {
    // Starts from a slot the rule really built and changes one field, so that field alone must be
    // the reason for the refusal.
    Slot s = gold;
    change(s);
    cases.push_back({name, s});
  };
  with("diamonds", [](Slot& s) { s.currencyType = C::Diamonds; });
  // The largest amount the general limits allow, so only the place's own maximum for today can
  // turn it down.
  with("more than today's most", [](Slot& s) { s.amount = W::AmountRange.max; });
  with("nothing", [](Slot& s) { s.amount = 0; });
  with("a chance that wins every spin", [](Slot& s) { s.slotChance = 100.0f; });
  with("an item", [](Slot& s) { s.type = RT::Item; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // If the general limits already refused the slot, the check against its place would not be
    // exercised.
    ASSERT_TRUE(c.slot.WithinRules()) << "within the wheel's limits; only its place rules it out";
    Save().SetStringFromCore("slotsDiamond3", c.slot.ToJson());
    Testing::LogCapture log;
    Engine::RunWideState::Reset();
    wheel = W::instance();
    wheel->LoadWheelOfFortune();
    EXPECT_EQ(WheelErrors(log), 1u);
    const Slot& rebuilt = wheel->slotsDiamond[3];
    EXPECT_EQ(rebuilt.currencyType, C::Gold);
    EXPECT_EQ(rebuilt.slotChance, gold.slotChance);
    EXPECT_TRUE(wheel->FitsPlace(rebuilt, false, 3));
    for (const size_t n : {0u, 1u, 2u, 4u, 5u, 6u, 7u}) EXPECT_EQ(wheel->slotsDiamond[n], stored[n]) << n;
  }
  // The slot as built is kept as it is.
  Save().SetStringFromCore("slotsDiamond3", gold.ToJson());
  Testing::LogCapture log;
  Engine::RunWideState::Reset();
  wheel = W::instance();
  wheel->LoadWheelOfFortune();
  // The counterpart to the cases above: an unchanged slot passes the same check without an error
  // and is not drawn again.
  EXPECT_EQ(WheelErrors(log), 0u);
  EXPECT_EQ(wheel->slotsDiamond[3], gold);
}

// Adds the shared state that holds the player's balances, then loads the wheels and settles the
// saves this causes, so later save counts start from rest. Its tests fill the wheels with one
// slot, which makes the payout independent of the draw.
class WheelGrantTest : public WheelOfFortuneTest {
 protected:
  void SetUp() override {
    WheelOfFortuneTest::SetUp();
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    wheel->LoadWheelOfFortune();
    SettledSaves();
  }
  // Every slot of the standard wheel holds this one, so any draw gives it.
  void Holds(const Slot& slot) {
    for (Slot& s : wheel->slotsDiamond) s = slot;
    for (Slot& s : wheel->slotsRuby) s = slot;
  }
  static Slot Currency(C currency, int64_t amount) {
    Slot s;
    // Eight equal chances of 0.125 add up to 1: seven places take 0.875 and slot 4 gets the 0.125
    // that is left.
    s.slotChance = 0.125f;
    s.type = RT::Currency;
    s.currencyType = currency;
    s.amount = amount;
    return s;
  }
  SharedManager* shared = nullptr;
};

TEST_F(WheelGrantTest, ADrawGrantsTheSlotTimesTheBetAndSaves) {
  wheel->currentBetMultiplier = 10;
  Slot books;
  books.type = RT::Books;
  books.bookType = EnchantmentType::Poison;
  books.amount = 4;
  books.slotChance = 0.125f;
  struct Case {
    const char* name;
    Slot slot;
    std::function<int64_t()> read;
    int64_t gain;
  };
  EnchantmentsManager& tomes = EnchantmentsManager::Instance();
  // Each reader widens its balance to 64 bits, so one comparison serves them all. Gains are the
  // slot's amount times the bet of 10, such as 3 diamond tokens paying 30.
  const Case cases[] = {
      {"diamond tokens", Currency(C::TokensDiamond, 3), [&] { return int64_t{wheel->diamondTokens()}; }, 30},
      {"ruby tokens", Currency(C::TokensRuby, 2), [&] { return int64_t{wheel->rubyTokens()}; }, 20},
      {"poison tomes", books, [&] { return int64_t{tomes.poisonTomCount()}; }, 40},
      {"survival tickets", Currency(C::TicketSurvival, 1),
       [] { return int64_t{Save().GetIntFromCore(SurvivalTowerManager::TicketsKey, 0)}; }, 10},
      {"vip points", Currency(C::VipPoints, 20), [] { return int64_t{VipManager::Instance()->vipPoints()}; }, 200},
      {"diamonds", Currency(C::Diamonds, 15), [&] { return int64_t{shared->Diamonds()}; }, 150},
      {"gold", Currency(C::Gold, 100), [&] { return static_cast<int64_t>(shared->Gold()); }, 1000},
      {"skill points", Currency(C::SkillPoints, 1), [] { return int64_t{SharedManager::skillPoints()}; }, 10},
      {"skip tokens", Currency(C::SkipTokens, 1), [&] { return static_cast<int64_t>(shared->SkipTokens()); }, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Holds(c.slot);
    const int64_t before = c.read();
    // Settled before the draw, so a higher count afterwards can only come from the draw.
    const size_t saves = SettledSaves();
    const int32_t drawn = wheel->DrawDesignatedSlotDiamond();
    // Which of the eight equal slots was drawn doesn't matter, only that the answer is a usable
    // index.
    EXPECT_GE(drawn, 0);
    EXPECT_LT(drawn, 8);
    EXPECT_EQ(c.read() - before, c.gain);
    EXPECT_GT(SettledSaves(), saves) << "saved";
  }
}

// The slot's amount times the bet saturates, and a slot below 0 (held in
// memory past the read's check) pays nothing: a spin never takes.
TEST_F(WheelGrantTest, AnAmountTimesTheBetSaturatesAndNeverTakes) {
  // The true product is far beyond 64 bits. It must stop at the 32-bit maximum of 2,147,483,647
  // rather than wrap to a negative number.
  EXPECT_EQ(W::Payout(Currency(C::Diamonds, 1'000'000'000), std::numeric_limits<int64_t>::max()),
            std::numeric_limits<int32_t>::max());
  EXPECT_EQ(W::Payout(Currency(C::Diamonds, -1000), 2), 0);
  // A negative bet pays nothing either, and so a negative factor on either side ends at 0.
  EXPECT_EQ(W::Payout(Currency(C::Diamonds, 1000), -2), 0);
  // Starts with diamonds in hand, so a payout that took some away would be visible.
  shared->SetDiamonds(5000, "test", true);
  const struct {
    int64_t amount, bet;
  } cases[] = {{-1000, 1}, {-1000, 5}, {1'000'000'000, std::numeric_limits<int64_t>::max()},
               {std::numeric_limits<int64_t>::max(), 3}, {std::numeric_limits<int64_t>::min(), 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    // These balances are kept in different types and places, so each currency is tried with each
    // extreme amount.
    for (const C currency : {C::Diamonds, C::Gold, C::Ingots, C::Rubies, C::SkillPoints, C::TokensDiamond}) {
      Holds(Currency(currency, c.amount));
      wheel->currentBetMultiplier = c.bet;
      const int64_t diamonds = shared->Diamonds();
      const float gold = shared->Gold();
      const int64_t ingots = shared->ingots();
      const int32_t rubies = shared->Rubies();
      wheel->DrawDesignatedSlotDiamond();
      // Compared with "at least" because the amounts may already be at their cap. All the balances
      // are checked after each draw, not just the one being paid.
      EXPECT_GE(shared->Diamonds(), diamonds);
      EXPECT_GE(shared->Gold(), gold);
      EXPECT_GE(shared->ingots(), ingots);
      EXPECT_GE(shared->Rubies(), rubies);
      EXPECT_GE(SharedManager::skillPoints(), 0);
      EXPECT_GE(wheel->diamondTokens(), 0);
    }
  }
}

TEST_F(WheelGrantTest, AKindTheWheelDoesNotGrantOrAnItemWithoutRecordGrantsNothingButStillAnswers) {
  Slot item;
  item.type = RT::Item;
  item.itemRarity = R::Legendary;
  item.itemType = EnumItemType::Weapon;
  item.itemClass = static_cast<EnumClass>(2);
  item.amount = 5;
  item.slotChance = 0.125f;
  struct Case {
    const char* name;
    Slot slot;
    size_t errors;
  };
  // A currency the wheel does not pay is passed over silently, while an item missing from the
  // inventory logs one error. Either way the draw returns its slot and asks for no save.
  const Case cases[] = {{"chest tokens", Currency(C::ChestTokens, 5), 0},
                        {"hearts", Currency(C::Hearts, 5), 0},
                        {"an item with no record", item, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Holds(c.slot);
    const size_t saves = SettledSaves();
    Testing::LogCapture log;
    const int32_t drawn = wheel->DrawDesignatedSlotRuby();
    EXPECT_GE(drawn, 0);
    EXPECT_LT(drawn, 8);
    EXPECT_EQ(SettledSaves(), saves) << "nothing saved";
    EXPECT_EQ(log.Count(Engine::LogType::Error), c.errors);
  }
  // With its record the same item is granted.
  auto record = Testing::InventoryRecord(item.itemClass, item.itemType, item.itemRarity, 0, 2, 1, 1);
  // The grant raises the quantity of an existing record, so the record has to be there before the
  // draw.
  shared->allItemsInInventory.push_back(record);
  wheel->currentBetMultiplier = 3;
  wheel->DrawDesignatedSlotRuby();
  // The record starts with 2, and 5 items at a bet of 3 add 15, which makes 17.
  EXPECT_EQ(shared->GetEntityFromInventory(item.itemRarity, item.itemType, item.itemClass)->ItemQuantity, 17);
}

}  // namespace
}  // namespace Quenthal

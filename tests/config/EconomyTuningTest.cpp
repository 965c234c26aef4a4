/*
 * Checks the economy values read through static parameter functions: number lists, JSON settings,
 * chest refill times and the sponsor chest wait. A test edits a fake remote document or the cloud
 * save, may create managers that shorten times, and then reads again, so the readers must see the
 * current state at each call. Missing remote text gives the shipped value quietly, while a
 * malformed list gives it with a warning. State carries over within a test, so the order of edits
 * and reads matters.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/skills/SkillsManager.h"
#include "config/PM_RemoteParameters.h"
#include "engine/core/GameObject.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/shop/ShopManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using PMBindings::PM_RemoteParameters;
using P = PM_RemoteParameters;
using Quenthal::VARNSaveLoadManager;
using Ints = std::vector<int32_t>;

// The remote document and the cloud save, with no shop, VIP manager, skills
// or tutorial unless a test makes them.
class EconomyTuning : public Quenthal::Testing::CloudSaveFixture {
 protected:
  // The base fixture comes first, then the core, and only then the setting that turns AB tests off
  // for the test's reads.
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    document["_GAME_USE_AB_TESTS"] = "FALSE";
  }
  // The group flag is static and would otherwise outlast this fixture and reach the next test.
  void TearDown() override {
    P::SetIsAB_B_User(false);
    CloudSaveFixture::TearDown();
  }
  template <class T>
  T* Create() {
    // The type's name only labels the game object. The caller gets a plain pointer and does not
    // delete it.
    return Engine::GameObject::Create(typeid(T).name())->AddComponent<T>();
  }
  // Refill times depend on this saved count, so a test moves along the ramp by writing it and not
  // by adding chests.
  void SetChestsAdded(int32_t count) { VARNSaveLoadManager::Instance().SetIntFromCore("ChestAdded", count); }

  Quenthal::Testing::RemoteParametersFake plugins;
  // A reference into the fake above, so it must be declared after it. Writing through it changes
  // what the next read sees.
  Quenthal::Testing::RemoteParametersFake::Document& document = plugins.remote;
};

// ---------------------------------------------------------------- lists

TEST_F(EconomyTuning, ShippedSagaHas240StepsOfFiveChestTypes) {
  const Ints saga = P::CHESTS_SAGA();
  ASSERT_EQ(saga.size(), 240u);
  std::map<int32_t, int> counts;
  // Comparing the whole map also catches an unexpected sixth type. The counts add up to the list's
  // length: 173 + 44 + 4 + 4 + 15 = 240.
  for (int32_t type : saga) ++counts[type];
  EXPECT_EQ(counts, (std::map<int32_t, int>{{0, 173}, {1, 44}, {14, 4}, {15, 4}, {16, 15}}));
  // Sample steps.
  EXPECT_EQ(saga[3], 16);
  EXPECT_EQ(saga[5], 1);
  EXPECT_EQ(saga[11], 15);
  EXPECT_EQ(saga[51], 14);
  EXPECT_EQ(saga[230], 14);
  EXPECT_EQ(saga[238], 16);
  EXPECT_EQ(saga[239], 0);
}

TEST_F(EconomyTuning, RemoteListsReadWholeOrFallBackWithAWarning) {
  struct Case {
    const char* key;
    const char* text;
    Ints expected;
    bool warns;
    // Holds the reader itself, not its result, because the list may be read only after the row's
    // text has been put into the document.
    std::function<Ints()> read;
  };
  const Ints shippedDays{3, 7, 14};
  // One bad entry rejects the whole list: "1;x;3" gives the shipped days, not 1 and 3. The
  // separator belongs to the key. The entry days split at semicolons and refuse "1,2", while the
  // premium token prices and the saga split at commas, so "2;4" is refused there. Spaces and
  // negative numbers are accepted.
  const Case cases[] = {
      {"_GAME_GEMS_FOR_ENTRY_DAYS", "", shippedDays, false, P::GEMS_FOR_ENTRY_DAYS},  // empty counts as missing
      {"_GAME_GEMS_FOR_ENTRY_DAYS", "1; 2;-4", {1, 2, -4}, false, P::GEMS_FOR_ENTRY_DAYS},
      {"_GAME_GEMS_FOR_ENTRY_DAYS", "1;x;3", shippedDays, true, P::GEMS_FOR_ENTRY_DAYS},
      {"_GAME_GEMS_FOR_ENTRY_DAYS", "1;;3", shippedDays, true, P::GEMS_FOR_ENTRY_DAYS},
      {"_GAME_GEMS_FOR_ENTRY_DAYS", "1;2.5", shippedDays, true, P::GEMS_FOR_ENTRY_DAYS},
      {"_GAME_GEMS_FOR_ENTRY_DAYS", "1,2", shippedDays, true, P::GEMS_FOR_ENTRY_DAYS},
      {"_GAME_GEMS_FOR_ENTRY_VALUE", nullptr, {25, 50, 100}, false, P::GEMS_FOR_ENTRY_VALUE},
      {"_GAME_GEMS_FOR_ENTRY_VALUE", "10;20", {10, 20}, false, P::GEMS_FOR_ENTRY_VALUE},
      {"_GAME_TOKENS_SHOP_QUANTITIES_STANDARD", nullptr, {1, 3, 9, 20}, false, P::TOKENS_SHOP_QUANTITIES_STANDARD},
      {"_GAME_TOKENS_SHOP_QUANTITIES_PREMIUM", nullptr, {1, 3, 9, 20}, false, P::TOKENS_SHOP_QUANTITIES_PREMIUM},
      {"_GAME_TOKENS_SHOP_PRICES_STANDARD", nullptr, {100, 300, 900, 2000}, false, P::TOKENS_SHOP_PRICES_STANDARD},
      {"_GAME_TOKENS_SHOP_PRICES_PREMIUM", nullptr, {1, 3, 9, 20}, false, P::TOKENS_SHOP_PRICES_PREMIUM},
      {"_GAME_TOKENS_SHOP_PRICES_PREMIUM", "2, 4", {2, 4}, false, P::TOKENS_SHOP_PRICES_PREMIUM},
      {"_GAME_TOKENS_SHOP_PRICES_PREMIUM", "2;4", {1, 3, 9, 20}, true, P::TOKENS_SHOP_PRICES_PREMIUM},
      {"_GAME_CHARACTERS_COST_AND_TYPE", nullptr, {1000, 1, 1000, 1, 1000, 1, 1000, 1, 1000, 1, 5000, 0}, false,
       P::CHARACTERS_COST_AND_TYPE},
      {"_GAME_CHESTS_SAGA", "1,16, 0", {1, 16, 0}, false, P::CHESTS_SAGA},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " = " << (c.text ? c.text : "absent"));
    // Several rows share a key, so the previous row's text is removed first. A null text then
    // leaves the key absent, which differs from the empty text of the first row.
    document.erase(c.key);
    if (c.text) document[c.key] = c.text;
    // Created anew for each row, so the count covers this row's single read.
    Quenthal::Testing::LogCapture log;
    EXPECT_EQ(c.read(), c.expected);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), c.warns ? 1u : 0u);
    if (c.warns) {
      EXPECT_TRUE(log.Contains(c.key)) << "the warning names the key";
    }
  }
  document["_GAME_CHESTS_SAGA"] = "0,1,a";
  EXPECT_EQ(P::CHESTS_SAGA().size(), 240u) << "a broken saga reads as the shipped one";
}

TEST_F(EconomyTuning, ChanceModifiersTakeTheNearestEntryOutsideTheList) {
  // The shipped list is 30, 40, 50, 75. Index 3 is its last entry, so 4 and 1000 also give 75, and
  // -1 gives the first entry, 30.
  const std::pair<int32_t, int32_t> cases[] = {{0, 30}, {1, 40}, {2, 50}, {3, 75}, {4, 75}, {1000, 75}, {-1, 30}};
  for (const auto& [index, modifier] : cases) EXPECT_EQ(P::SPONSOR_CHEST_CHANCE_MODIFIERS(index), modifier) << index;
  // With a single remote entry, index 2 lies past the end and takes that entry, 5.
  document["_GAME_SPONSOR_CHEST_CHANCE_MODIFIERS"] = "5";
  EXPECT_EQ(P::SPONSOR_CHEST_CHANCE_MODIFIERS(2), 5);
}

// ---------------------------------------------------------------- JSON defaults

TEST_F(EconomyTuning, JsonDefaultsAreDocumentsOfTheirSettings) {
  struct Case {
    const char* key;
    std::function<std::string()> read;
    size_t members;
    const char* member;
    nlohmann::json value;
  };
  const Case cases[] = {
      {"_GAME_DIRECT_DEALS_PARAMS", P::DIRECT_DEALS_PARAMS, 24, "priceInGoldSlotLegendary", 25000},
      {"_GAME_DIRECT_DEALS_PARAMS", P::DIRECT_DEALS_PARAMS, 24, "itemsQuantityEpicModifier", 2.0},
      {"_GAME_DIRECT_DEALS_PARAMS", P::DIRECT_DEALS_PARAMS, 24, "booksAmount", 3},
      {"_GAME_FRIEND_SHOP_PARAMS", P::FRIEND_SHOP_PARAMS, 6, "chestType", 5},
      {"_GAME_FRIEND_SHOP_PARAMS", P::FRIEND_SHOP_PARAMS, 6, "chestPrice", 100},
      {"_GAME_SPECIAL_OFFER_EVENT_PARAMS", P::SPECIAL_OFFER_EVENT_PARAMS, 9, "iterator", -1},
      {"_GAME_SPECIAL_OFFER_EVENT_PARAMS", P::SPECIAL_OFFER_EVENT_PARAMS, 9, "maxTime", 259200},
      {"_GAME_SPECIAL_OFFER_EVENT_PARAMS", P::SPECIAL_OFFER_EVENT_PARAMS, 9, "idSpecialOfferSpender5", 27},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " " << c.member);
    document.erase(c.key);
    const nlohmann::json settings = nlohmann::json::parse(c.read());
    EXPECT_EQ(settings.size(), c.members);
    EXPECT_EQ(settings.at(c.member), c.value);
    // The equality above treats 2 and 2.0 as the same number, so the kind of number needs a check
    // of its own.
    EXPECT_EQ(settings.at(c.member).is_number_float(), c.value.is_number_float()) << "the value type is the format";
    // Remote text comes back exactly as written, even when it has none of the expected members;
    // the reader does not merge in the defaults.
    document[c.key] = R"({"a":1})";
    EXPECT_EQ(c.read(), R"({"a":1})");
  }
  document.erase("_GAME_DIRECT_DEALS_PARAMS");
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. It
  // works on the raw text because the parsed object sorts its members by name and would hide their
  // order.
  EXPECT_EQ(P::DIRECT_DEALS_PARAMS().rfind(R"({"chanceForLegendary":30,"itemsQuantityCommonModifier":3.0,)", 0), 0u)
      << "members in the shipped order";
}

// ---------------------------------------------------------------- chest refill times

struct RefillTimes {
  // The order here is the order of the braces in the tables below; both readers fill the fields by
  // position.
  int32_t level1, level2, sparking, grand, boss;
  bool operator==(const RefillTimes&) const = default;
};
// Found by the test library through the argument's type, so a failed comparison prints the five
// times in readable form.
void PrintTo(const RefillTimes& t, std::ostream* os) {
  *os << "{" << t.level1 << ", " << t.level2 << ", " << t.sparking << ", " << t.grand << ", " << t.boss << "}";
}
// Reads the times that apply at the current chest count, so the result changes with the saved
// count.
RefillTimes Ramp() {
  return {P::FREE_PACK_RESTORE_TIME_LEVEL1(), P::FREE_PACK_RESTORE_TIME_LEVEL2(), P::CHEST_RESTORE_TIME_SPARKING(),
          P::CHEST_RESTORE_TIME_GRAND(), P::CHEST_RESTORE_TIME_BOSS()};
}
// Reads the _MAX times, which do not follow the ramp: they stay the same whatever the chest count
// is.
RefillTimes Max() {
  return {P::FREE_PACK_RESTORE_TIME_LEVEL1_MAX(), P::FREE_PACK_RESTORE_TIME_LEVEL2_MAX(),
          P::CHEST_RESTORE_TIME_SPARKING_MAX(), P::CHEST_RESTORE_TIME_GRAND_MAX(), P::CHEST_RESTORE_TIME_BOSS_MAX()};
}

// Each kind multiplies the ramp's step by its own factor: 1, 3, 6, 6 and 3 in field order. Step 2
// is 20 seconds, which gives 20, 60, 120, 120 and 60. The ramp has 17 steps, 0 to 16, so from a
// count of 17 the kinds use their own times.
TEST_F(EconomyTuning, FirstChestsFollowTheRampTimesEachKindsFactor) {
  const RefillTimes afterRamp{7200, 21600, 43200, 43200, 21600};
  const std::pair<int32_t, RefillTimes> cases[] = {
      {0, {0, 0, 0, 0, 0}},
      {1, {1800, 5400, 10800, 10800, 5400}},
      {2, {20, 60, 120, 120, 60}},
      {16, {7200, 21600, 43200, 43200, 21600}},  // the ramp's last step
      {17, afterRamp},
      {500, afterRamp},
      {-3, {0, 0, 0, 0, 0}},  // a damaged count reads as no chest yet
  };
  for (const auto& [added, times] : cases) {
    SetChestsAdded(added);
    EXPECT_EQ(Ramp(), times) << added << " chests added";
  }
  EXPECT_EQ(Max(), afterRamp);
  // Every step of the shipped ramp, read through the factor-1 kind.
  const int32_t ramp[] = {0, 1800, 20, 20, 20, 20, 50, 60, 120, 180, 300, 600, 1200, 1800, 2700, 3600, 7200};
  for (int32_t step = 0; step < 17; ++step) {
    SetChestsAdded(step);
    EXPECT_EQ(P::FREE_PACK_RESTORE_TIME_LEVEL1(), ramp[step]) << "step " << step;
  }

  // A shorter remote ramp ends sooner; a broken one reads as the shipped one.
  SetChestsAdded(2);
  // Two steps cover counts 0 and 1 only. At count 2 the ramp is over, and the first kind reads its
  // own key, 5000.
  document["_GAME_NORMAL_CHEST_TIME"] = "10;100";
  document["_GAME_FREE_PACK_RESTORE_TIME_LEVEL_1"] = "5000";
  EXPECT_EQ(P::FREE_PACK_RESTORE_TIME_LEVEL1(), 5000);
  SetChestsAdded(1);
  // Step 1 of the remote ramp is 100, times the factor 6.
  EXPECT_EQ(P::CHEST_RESTORE_TIME_SPARKING(), 600);
  document["_GAME_NORMAL_CHEST_TIME"] = "10;1x";
  Quenthal::Testing::LogCapture log;
  // The broken text is dropped as a whole, so step 1 is the shipped 1800 again, and 1800 x 6 =
  // 10800.
  EXPECT_EQ(P::CHEST_RESTORE_TIME_SPARKING(), 10800);
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
}

TEST_F(EconomyTuning, GrandsMaxFollowsTheSparkingKey) {
  // 17 is the first count past the shipped ramp; below it the keys set here would not show in the
  // plain times.
  SetChestsAdded(17);
  // Grand has a key of its own, but its _MAX time ignores it and stays at 43200 until the Sparking
  // key changes to 2000. The two Grand values can therefore differ.
  document["_GAME_CHEST_RESTORE_TIME_GRAND"] = "1000";
  EXPECT_EQ(P::CHEST_RESTORE_TIME_GRAND(), 1000) << "after the ramp: the Grand key";
  EXPECT_EQ(P::CHEST_RESTORE_TIME_GRAND_MAX(), 43200);
  document["_GAME_CHEST_RESTORE_TIME_SPARKING"] = "2000";
  EXPECT_EQ(P::CHEST_RESTORE_TIME_GRAND_MAX(), 2000);
  EXPECT_EQ(P::CHEST_RESTORE_TIME_SPARKING(), 2000);
  EXPECT_EQ(P::CHEST_RESTORE_TIME_GRAND(), 1000);
}

TEST_F(EconomyTuning, SubscriptionAndVipShortenEveryKindAndSkillsOnlyTheFreeChests) {
  SetChestsAdded(17);
  auto* skills = Create<Quenthal::SkillsManager>();
  // Skill bonuses are taken off in seconds and touch only the first two kinds: 7200 - 300 = 6900
  // and 21600 - 600 = 21000.
  skills->skillBonus[Quenthal::EnumSkills::NormalChestOpenTimeReduction] = 300;
  skills->skillBonus[Quenthal::EnumSkills::BigChestOpenTimeReduction] = 600;
  EXPECT_EQ(Max(), (RefillTimes{6900, 21000, 43200, 43200, 21600})) << "the skills alone";

  Create<Quenthal::ShopManager>()->subscriptionChestTimeReductionPercentage = 0.25f;
  auto* vip = Quenthal::VipManager::Instance();
  // The order of the reductions matters: skill seconds first, then the subscription's quarter,
  // then the VIP minutes. 10.7 counts as 10 minutes, so the boss chest gets 21600 x 0.75 = 16200,
  // minus 600, which is 15600.
  vip->bonuses[Quenthal::BonusType::ReductionChestTimeBossSparkingGrand] = 10.7f;  // whole minutes count
  vip->bonuses[Quenthal::BonusType::ReductionChestTimeNormal] = 1;
  // Two minutes off the second kind: (21600 - 600) x 0.75 = 15750, minus 120, gives 15630.
  vip->bonuses[Quenthal::BonusType::ReductionChestTimeBig] = 2;
  // 43200 x 0.75 = 32400, minus 10 minutes; (7200 - 300) x 0.75 = 5175, minus one.
  EXPECT_EQ(Max(), (RefillTimes{5115, 15630, 31800, 31800, 15600}));
  EXPECT_EQ(Ramp(), Max()) << "after the ramp the kinds take their _MAX time";

  // Back on the ramp with all reductions still active; step 1 keeps its full 1800 and the
  // multiples of it.
  SetChestsAdded(1);
  EXPECT_EQ(Ramp(), (RefillTimes{1800, 5400, 10800, 10800, 5400})) << "the ramp is not shortened";
}

// ---------------------------------------------------------------- sponsor chest

TEST_F(EconomyTuning, FirstSponsorChestIsFreeOnceThenFollowsTheTutorialStage) {
  auto& save = VARNSaveLoadManager::Instance();
  // This read has a side effect: it uses up the free chest, so the same call two lines later gives
  // 3600. An extra read in between would change the result.
  EXPECT_EQ(P::SPONSOR_CHEST_TIME(), 0) << "no tutorial reads as its first stage";
  // The fallback passed here is true, so false can only come from a value that was really stored.
  EXPECT_FALSE(save.GetBoolFromCore("FirstSponsorChest", true)) << "the first read clears the cloud flag";
  EXPECT_EQ(P::SPONSOR_CHEST_TIME(), 3600);

  using Stage = Quenthal::EnumTutorialSponsorChest;
  auto* tutorial = Create<Quenthal::TutorialManager>();
  const std::pair<Stage, int32_t> cases[] = {{Stage::None, 3600},         {Stage::FirstChest, 3600},
                                             {Stage::SecondChest, 3600},  {Stage::ThirdChest, 14400},
                                             {Stage::FourthChest, 28800}, {Stage::Finished, 43200}};
  for (const auto& [stage, time] : cases) {
    tutorial->currentTutorialSponsorChest = stage;
    EXPECT_EQ(P::SPONSOR_CHEST_TIME(), time) << static_cast<int>(stage);
  }

  // Setting the flag again makes exactly one more read free, now with a tutorial present, so the
  // flag goes before the stage.
  save.SetBoolFromCore("FirstSponsorChest", true);
  tutorial->currentTutorialSponsorChest = Stage::FirstChest;
  EXPECT_EQ(P::SPONSOR_CHEST_TIME(), 0);
  EXPECT_EQ(P::SPONSOR_CHEST_TIME(), 3600);

  // A short remote list: later stages take its last entry.
  document["_GAME_SPONSOR_CHEST_TIME"] = "0;60";
  // The free read was already used up above, so the 60 comes from the list and not from the flag.
  tutorial->currentTutorialSponsorChest = Stage::FourthChest;
  EXPECT_EQ(P::SPONSOR_CHEST_TIME(), 60);
  tutorial->currentTutorialSponsorChest = Stage::Finished;
  EXPECT_EQ(P::SPONSOR_CHEST_TIME(), 60);
}

}  // namespace

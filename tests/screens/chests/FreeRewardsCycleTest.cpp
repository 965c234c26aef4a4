/*
 * Checks the free rewards' position (a cycle, a step and a day) as it is read from the save, moved
 * on by a collected step and let in by a day change, and the reward data as it is parsed, scaled
 * and handed over by its loader. The position tests store a text, make a manager that reads it,
 * then compare the static position, the stored text and the counted refresh events. Position and
 * server day are static and outlive a manager, so both need setting before one is made. Most data
 * tests call the parsing and scaling functions directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/loader/IncentiveRewardsDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "net/server/MultiplayerState.h"
#include "screens/chests/FreeRewardsManager.h"
#include "screens/chests/IncentiveRewardsData.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;
using namespace Quenthal::IncentiveRewards;
using OPLUX::MultiplayerState;

// A parse error is reported but does not end the test: the value is returned either way, so a bad
// literal shows the parser's message ahead of the failures it causes.
Engine::JsonValue Parse(const std::string& text) {
  Engine::JsonReadResult parsed = Engine::JsonReader::Parse(text);
  EXPECT_TRUE(parsed.ok) << parsed.error;
  return parsed.value;
}

// The free rewards' position over a started core with a cloud save; the
// server day is set before the manager is made, as the game has it.
class FreeRewardsCycle : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    pm.SetReady(true);
    // Day 100 is the baseline the stored positions are written against: 101 in a position means
    // tomorrow, 90 a day long past.
    MultiplayerState::day = 100;
  }

  // With null the save is left as it is, which is how a new player is made. A text has to be
  // stored before the component is added, because the manager takes its position from the save as
  // it is made. The counters are hooked up after that, so events raised during creation are not
  // counted.
  FreeRewardsManager* Make(const char* stored = nullptr) {
    if (stored) Save().SetStringFromCore(FreeRewardsManager::SaveKey, stored);
    manager = Engine::GameObject::Create("FreeRewards")->AddComponent<FreeRewardsManager>();
    manager->Refresh.Add([this] { ++refreshes; });
    manager->RefreshSponsorChest.Add([this] { ++sponsorRefreshes; });
    return manager;
  }
  // Needed between the passes of a loop: a manager left enabled would still hear the next day
  // change, and its callback adds to the same counters, so one refresh would be counted twice. The
  // step lets the destruction take effect.
  void Gone(FreeRewardsManager* m) {
    m->GetGameObject()->SetActive(false);
    Engine::Object::Destroy(m->GetGameObject());
    host->Step();
  }
  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  // The fallback text tells a key that was never stored from one stored as an empty text.
  static std::string Stored() { return Save().GetStringFromCore(FreeRewardsManager::SaveKey, "<none>"); }

  Testing::RemoteParametersFake pm;
  FreeRewardsManager* manager = nullptr;
  // Both counters run on across managers; a test that expects an exact number sets its counter to
  // zero after Make.
  int refreshes = 0;
  int sponsorRefreshes = 0;
};

TEST_F(FreeRewardsCycle, ANewPlayerStartsAtTheFirstStepUnlockedToday) {
  Make();
  EXPECT_EQ(FreeRewardsManager::PositionText(), "0,0,100");
  // The position's day equals the server day, and waiting needs a day later than today's.
  EXPECT_FALSE(FreeRewardsManager::IsWaiting()) << "step 0 is available at once";
}

// From "3,2,90" the first step gives "3,3,90": the day stays as it was. Step 3 is the last of
// four, so the next one gives cycle 4, step 0 and day 101, which is the server's 100 plus one and
// not the stored 90 plus one.
TEST_F(FreeRewardsCycle, CollectingTheLastStepRollsOverToTheNextCycleWaitingForTomorrow) {
  Make("3,2,90");
  refreshes = 0;
  manager->NextStep();
  EXPECT_EQ(Stored(), "3,3,90");
  EXPECT_EQ(refreshes, 0) << "a step inside the cycle redraws nothing";
  EXPECT_FALSE(FreeRewardsManager::IsWaiting());

  manager->NextStep();
  EXPECT_EQ(FreeRewardsManager::PositionText(), "4,0,101");
  EXPECT_EQ(Stored(), "4,0,101") << "saved before the grant";
  EXPECT_EQ(refreshes, 1);
  // This counter was not set to zero after Make, so just a lower bound can be asked for.
  EXPECT_GE(sponsorRefreshes, 1);
  EXPECT_TRUE(FreeRewardsManager::IsWaiting());
}

// With day 101 arriving, "5,0,101" stops waiting, while "2,1,90" and "2,3,100" were open before
// and stay open. The position text is the same before and after in the three rows: waiting is
// worked out from the two days and not stored.
TEST_F(FreeRewardsCycle, ADayChangeOnlyLetsAWaitingCycleIn) {
  struct Case {
    const char* stored;
    const char* after;
    bool waitingBefore, waitingAfter;
  };
  const Case cases[] = {
      {"2,1,90", "2,1,90", false, false},
      {"2,3,100", "2,3,100", false, false},
      {"5,0,101", "5,0,101", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // The pass before left the server at day 101, where "5,0,101" would not be waiting at all, so
    // the day goes back before the manager is made.
    MultiplayerState::day = 100;
    Make(c.stored);
    EXPECT_EQ(FreeRewardsManager::IsWaiting(), c.waitingBefore);
    // Set to zero after Make, so the one refresh expected below can come from nothing but the day
    // change.
    refreshes = 0;
    // The game server's day change reaches the enabled manager.
    MultiplayerState::day = 101;
    EXPECT_EQ(FreeRewardsManager::PositionText(), c.after) << "steps are never reset";
    EXPECT_EQ(FreeRewardsManager::IsWaiting(), c.waitingAfter);
    EXPECT_EQ(refreshes, 1) << "the slots are redrawn";
    Gone(manager);
  }
}

TEST_F(FreeRewardsCycle, AStoredPositionOfFewerThanThreeNumbersIsIgnored) {
  // The static position gets values no default would give, so a text that is ignored can be told
  // from one that resets the position. "x,1,2" has three parts but just two numbers and counts as
  // too short. Day 50 lies in the past, so these values are themselves a valid position.
  FreeRewardsManager::currentCycle = 7;
  FreeRewardsManager::currentStep = 2;
  FreeRewardsManager::currentDay = 50;
  for (const char* stored : {"5,2", "", "x,1,2"}) {
    SCOPED_TRACE(stored);
    Make(stored);
    EXPECT_EQ(FreeRewardsManager::PositionText(), "7,2,50");
    Gone(manager);
  }
}

// A position may lie one day ahead at most, and then just at step 0, since that is what a rollover
// writes. "2,0,102" is two days ahead and "2,1,101" waits in the middle of a cycle, so both become
// "2,0,100": the cycle is kept, the step returns to 0 and the day becomes the server's.
TEST_F(FreeRewardsCycle, APositionThatCouldNeverBeCollectedStartsTheCycleAnewTodayWithOneWarning) {
  struct Case {
    const char* stored;
    const char* after;
    bool warned;
  };
  const Case cases[] = {
      {"0,0,999999", "0,0,100", true},  // far beyond any rollover
      {"2,0,102", "2,0,100", true},     // two days ahead
      {"2,1,101", "2,0,100", true},     // waiting, yet past the first step
      {"2,0,101", "2,0,101", false},    // the rollover's own wait for tomorrow
      {"2,3,50", "2,3,50", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // A capture of its own for each pass keeps the warning of one row out of the count of the
    // next.
    Testing::LogCapture log;
    Make(c.stored);
    EXPECT_EQ(FreeRewardsManager::PositionText(), c.after);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), c.warned ? 1u : 0u);
    // The repair is made in memory; the save keeps the old text after the position has been read.
    EXPECT_EQ(Stored(), c.stored) << "reading leaves the stored text";
    Gone(manager);
  }
}

// ---- the data set ----------------------------------------------------------------------

TEST(FreeRewardsData, EntriesReadByTypeAndSubtype) {
  using T = IncentiveRewardType;
  // Fields that an entry's type does not use keep Gold, Regular and Basic. An unknown type such as
  // 9 reads as currency, and its subtype is then not used: "stId" 1 gives Gold there, not
  // Diamonds. An unknown chest such as 40 reads as Regular.
  struct Case {
    const char* entry;
    T type;
    EnumCurrencyType currency;
    EnumChestType chest;
    EnumItemRarity rarity;
    int64_t quantity;
  };
  // The item subtypes do not follow the order of rarity: 0 is Common, 1 Rare, 2 Basic, 3 Epic, 4
  // Legendary, and 5 reads as Count, which stands for any rarity. They have to be mapped one by
  // one.
  const Case cases[] = {
      {R"({"tId":0,"stId":0,"qty":3})", T::Currency, EnumCurrencyType::Gold, EnumChestType::Regular, EnumItemRarity::Basic, 3},
      {R"({"tId":0,"stId":1,"qty":10})", T::Currency, EnumCurrencyType::Diamonds, EnumChestType::Regular, EnumItemRarity::Basic, 10},
      {R"({"tId":9,"stId":1,"qty":4})", T::Currency, EnumCurrencyType::Gold, EnumChestType::Regular, EnumItemRarity::Basic, 4},
      {R"({"tId":1,"stId":1,"qty":5})", T::SkillPoint, EnumCurrencyType::Gold, EnumChestType::Regular, EnumItemRarity::Basic, 5},
      {R"({"tId":2,"stId":11,"qty":1})", T::Chest, EnumCurrencyType::Gold, EnumChestType::ClassReaper, EnumItemRarity::Basic, 1},
      {R"({"tId":2,"stId":12,"qty":1})", T::Chest, EnumCurrencyType::Gold, EnumChestType::Grand, EnumItemRarity::Basic, 1},
      {R"({"tId":2,"stId":13,"qty":1})", T::Chest, EnumCurrencyType::Gold, EnumChestType::Sparking, EnumItemRarity::Basic, 1},
      {R"({"tId":2,"stId":40,"qty":1})", T::Chest, EnumCurrencyType::Gold, EnumChestType::Regular, EnumItemRarity::Basic, 1},
      {R"({"tId":3,"stId":0,"qty":2})", T::Item, EnumCurrencyType::Gold, EnumChestType::Regular, EnumItemRarity::Common, 2},
      {R"({"tId":3,"stId":1,"qty":2})", T::Item, EnumCurrencyType::Gold, EnumChestType::Regular, EnumItemRarity::Rare, 2},
      {R"({"tId":3,"stId":2,"qty":2})", T::Item, EnumCurrencyType::Gold, EnumChestType::Regular, EnumItemRarity::Basic, 2},
      {R"({"tId":3,"stId":3,"qty":2})", T::Item, EnumCurrencyType::Gold, EnumChestType::Regular, EnumItemRarity::Epic, 2},
      {R"({"tId":3,"stId":4,"qty":2})", T::Item, EnumCurrencyType::Gold, EnumChestType::Regular, EnumItemRarity::Legendary, 2},
      {R"({"tId":3,"stId":5,"qty":2})", T::Item, EnumCurrencyType::Gold, EnumChestType::Regular, EnumItemRarity::Count, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    const IncentiveReward r = IncentiveRewardsData::ParseReward(Parse(c.entry));
    EXPECT_EQ(r.rewardType, c.type);
    EXPECT_EQ(r.currencyType, c.currency);
    EXPECT_EQ(r.chestType, c.chest);
    EXPECT_EQ(r.itemRarity, c.rarity);
    EXPECT_EQ(r.quantity, c.quantity);
    // Parsing alone attaches no item to an entry, not even to one of type Item.
    EXPECT_FALSE(r.entityItem);
  }
  // "stId" 2 (Basic) and "any rarity" are granted as Common items.
  EXPECT_EQ(IncentiveRewardsData::GrantedRarity(EnumItemRarity::Basic), EnumItemRarity::Common);
  EXPECT_EQ(IncentiveRewardsData::GrantedRarity(EnumItemRarity::Count), EnumItemRarity::Common);
  EXPECT_EQ(IncentiveRewardsData::GrantedRarity(EnumItemRarity::Epic), EnumItemRarity::Epic);
}

// The entry's quantity is a factor for gold and items: 3 times 120 is 360 gold, and 1 times 12
// Rare parts is 12, cut down to 10. Epic and Legendary keep the full 24, and the other kinds pass
// through as they are.
TEST(FreeRewardsData, GoldAndItemPartsScaleToThePlayer) {
  struct Case {
    const char* entry;
    int64_t expected;
  };
  // Quick-fight gold 120, item quantity 12.
  const Case cases[] = {
      {R"({"tId":0,"stId":0,"qty":3})", 360},
      {R"({"tId":3,"stId":0,"qty":2})", 20},  // 24 down to a multiple of 5
      {R"({"tId":3,"stId":1,"qty":1})", 10},
      {R"({"tId":3,"stId":2,"qty":2})", 20},  // Basic: as Common
      {R"({"tId":3,"stId":3,"qty":2})", 24},  // Epic: not rounded
      {R"({"tId":3,"stId":4,"qty":2})", 24},
      {R"({"tId":0,"stId":1,"qty":3})", 3},   // diamonds unchanged
      {R"({"tId":1,"qty":4})", 4},
      {R"({"tId":2,"stId":1,"qty":1})", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(IncentiveRewardsData::ScaleReward(IncentiveRewardsData::ParseReward(Parse(c.entry)), 120, 12).quantity,
              c.expected);
  }
}

TEST_F(FreeRewardsCycle, TheCyclesRepeatForEver) {
  auto* data = Engine::GameObject::Create("IncentiveRewardsData")->AddComponent<IncentiveRewardsData>();
  data->SetData(Parse(R"({"cycles":[
      [{"tId":0,"stId":1,"qty":1},{"tId":0,"stId":1,"qty":2},{"tId":0,"stId":1,"qty":3},{"tId":2,"stId":1,"qty":1}],
      [{"tId":0,"stId":1,"qty":11},{"tId":0,"stId":1,"qty":12},{"tId":0,"stId":1,"qty":13},{"tId":2,"stId":2,"qty":1}],
      [{"tId":0,"stId":1,"qty":21},{"tId":0,"stId":1,"qty":22},{"tId":0,"stId":1,"qty":23},{"tId":2,"stId":3,"qty":1}]]})"));
  ASSERT_EQ(data->rewardCycles.size(), 3u);
  // With three cycles the numbers 1, 4 and 7 leave the same remainder, 1, so the three of them
  // resolve to the second cycle, whose quantities begin at 11.
  for (const int cycle : {1, 4, 7}) {
    SCOPED_TRACE(cycle);
    const std::vector<IncentiveReward> rewards = data->GetIncentiveRewards(cycle);
    ASSERT_EQ(rewards.size(), 4u);
    EXPECT_EQ(rewards[0].quantity, 11);
    EXPECT_EQ(rewards[2].quantity, 13);
    EXPECT_EQ(rewards[3].chestType, EnumChestType::Sponsor);
  }
  // A second SetData replaces the cycles of the first. With none left there is no count to divide
  // the cycle number by, so an empty list has to be the answer.
  data->SetData(Parse(R"({"jsonRevision":2})"));
  EXPECT_TRUE(data->GetIncentiveRewards(0).empty()) << "a document without cycles resolves to nothing";
}

// A document is drawable when it has a list of cycles and each has four entries or more: five
// pass, but one cycle of three refuses the whole document, the good cycle included. The static
// check, WouldApply and SetData must agree on every row.
TEST_F(FreeRewardsCycle, TheLoaderHandsOnlyADrawableDocumentToTheRewards) {
  auto* data = Engine::GameObject::Create("IncentiveRewardsData")->AddComponent<IncentiveRewardsData>();
  struct Case {
    const char* document;
    bool drawable;
  };
  const Case cases[] = {
      {R"({"jsonRevision":1})", false},
      {R"({"cycles":[]})", false},
      {R"({"cycles":{"a":1}})", false},
      {R"({"cycles":[[{"tId":0},{"tId":0},{"tId":0},{"tId":0}],[{"tId":0},{"tId":0},{"tId":0}]]})", false},
      {R"({"cycles":[[{"tId":1},{"tId":1},{"tId":1},{"tId":1},{"tId":1}]]})", true},
  };
  auto* loader = IncentiveRewardsDataHandler::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    EXPECT_EQ(IncentiveRewardsDataHandler::HasDrawableCycles(Parse(c.document)), c.drawable);
    // Emptied first, so that a size of zero after a refusal speaks for this pass alone.
    data->rewardCycles.clear();
    loader->jsonParsedData = Parse(c.document);
    EXPECT_EQ(loader->WouldApply(*loader->jsonParsedData), c.drawable);
    EXPECT_EQ(loader->SetData(), c.drawable);
    EXPECT_EQ(data->rewardCycles.size(), c.drawable ? 1u : 0u) << "a refused document reaches no cycle";
  }
}

// The shipped document: three cycles of four, every entry of a known kind.
TEST(FreeRewardsData, TheBuiltInDocumentHasThreeCyclesOfFour) {
  const std::optional<std::string> text = Engine::Resources::LoadText(IncentiveRewardsDataHandler::dataSet.jsonPath);
  ASSERT_TRUE(text);
  const Engine::JsonValue document = Parse(*text);
  EXPECT_TRUE(IncentiveRewardsDataHandler::HasDrawableCycles(document));
  ASSERT_EQ(document["cycles"].Size(), 3u);
  for (const Engine::JsonValue& cycle : document["cycles"].Items()) {
    EXPECT_EQ(cycle.Size(), 4u);
    for (const Engine::JsonValue& entry : cycle.Items()) {
      // The fallback of -1 makes an entry without a "tId" fail the lower bound; with 0 it would
      // pass as currency.
      EXPECT_GE(entry["tId"].AsInt(-1), 0);
      EXPECT_LE(entry["tId"].AsInt(-1), 3);
      EXPECT_GT(entry["qty"].AsInt(), 0);
    }
  }
  EXPECT_GE(document["jsonRevision"].AsInt(), 1);
}

}  // namespace

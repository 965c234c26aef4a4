// The survival tower's floors (the document's and the extension past floor
// 480), its saved progress, tickets and daily reward, and the first-clear and
// daily grants as the wallet, the tomes and the chests receive them.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/LevelRewards.h"
#include "balance/calculator/RewardBonuses.h"
#include "balance/utils/SurvivalTowerManager.h"
#include "combat/fight/FightResultNeighbours.h"
#include "combat/records/EnchantmentsManager.h"
#include "combat/records/StoryManager.h"
#include "config/CurrentSource.h"
#include "engine/core/GameObject.h"
#include "screens/modes/tower/SurvivalTowerGrants.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;
using PopupTests::PopupFixture;
using Tower = SurvivalTowerManager;
using Json = Engine::JsonValue;

// A document of `count` floors; floor i holds i in most of its numbers, so a
// copied value tells its source. `edit` changes single floors.
Json Document(int count, const std::function<void(int, Json&)>& edit = {}) {
  Json floors = Json::MakeArray();
  for (int i = 0; i < count; ++i) {
    Json floor = Json::MakeObject();
    floor.Set("enemieshp", 1000 + i);
    floor.Set("enemiesdmg", 100 + i);
    floor.Set("weaknessgainstclassattribute", i % 3 + 1);
    floor.Set("weaknessdmgmodifier", 1);
    floor.Set("tomtype", i % 4);
    floor.Set("firstgold", 10 * i);
    floor.Set("firstdiamonds", i);
    floor.Set("firsttoms", 1 + i % 2);
    floor.Set("firstchest", i % 10 == 9 ? 1 : 19);
    floor.Set("dailygold", 100 * i);
    floor.Set("dailydiamonds", 5);
    floor.Set("dailytoms", 1);
    floor.Set("dailychest", 0);
    floor.Set("dailyingots", 2 * i);
    // The edit runs after the defaults are in, so it can change one key or replace the whole
    // object, as the missing-key case for floor 3 does.
    if (edit) edit(i, floor);
    floors.Append(std::move(floor));
  }
  Json document = Json::MakeObject();
  document.Set("jsonRevision", 1);
  document.Set("floors", std::move(floors));
  return document;
}

// Runs the tower against the popup fixture's host with a fake cloud save, so a test can read both
// what was granted and what was saved. Tests that need known numbers load their own Document
// first.
class SurvivalTower : public PopupFixture {
 protected:
  // The order matters: the base fixture sets up the host that the cloud save is built on, and the
  // save, the shared state and the grants are in place before the tower is first asked for. The
  // closing Step lets the new objects run before a test looks at them.
  void SetUp() override {
    PopupFixture::SetUp();
    cloud.emplace(host);
    cloud->data->canSave = true;
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    RegisterSurvivalTowerGrants();
    tower = Tower::Instance();
    Step();
  }
  // The cloud save was built on the base fixture's host, so it goes first, before the base takes
  // its own set-up down.
  void TearDown() override {
    cloud.reset();
    PopupFixture::TearDown();
  }
  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  // Answers the saves still waiting, then counts every save asked.
  size_t SettledSaves() {
    while (!cloud->data->pending.empty()) cloud->data->Complete(true);
    // The total counts from the start of the test, so a test reads it once before an action and
    // once after, and compares. Reading it before also settles the saves that the test's own
    // preparation asked for.
    return cloud->data->saveRequests.size();
  }
  // Reads the count the player owns of one tome type. Types without a counter, None among them,
  // read as 0.
  static int32_t Tomes(EnchantmentType type) {
    EnchantmentsManager& tomes = EnchantmentsManager::Instance();
    switch (type) {
      case EnchantmentType::Lightning: return tomes.lightningTomCount();
      case EnchantmentType::Poison: return tomes.poisonTomCount();
      case EnchantmentType::Fire: return tomes.fireTomCount();
      case EnchantmentType::Ice: return tomes.iceTomCount();
      default: return 0;
    }
  }

  Testing::RemoteParametersFake remote;
  // Optional because it needs the host at construction and has to be destroyed before the base
  // fixture's TearDown.
  std::optional<Testing::CloudSaveCore> cloud;
  SharedManager* shared = nullptr;
  Tower* tower = nullptr;
};

// ---- floors ------------------------------------------------------------------------------

// The central state's set-up applies the built-in document.
TEST_F(SurvivalTower, OneManagerIsFoundOrCreatedUnderItsNameWithTheShippedFloors) {
  EXPECT_EQ(tower->GetGameObject()->Name(), "SurvivalTowerManager");
  EXPECT_EQ(Tower::Instance(), tower);
  // The same total as a document of 560 floors reaches with multiplier 10: 560 + 80 * 10 = 1360.
  EXPECT_EQ(tower->floorsData.size(), 1360u);
}

TEST_F(SurvivalTower, AFloorReadsEveryFieldOfItsDocumentObject) {
  // Floors 1 to 3 carry the odd inputs: a negative tome type, a weakness group that does not
  // exist, and an object with no keys at all. Floor 9 keeps the defaults and is the one read field
  // by field.
  ASSERT_TRUE(tower->SetRemoteData(Document(12, [](int i, Json& floor) {
    if (i == 1) floor.Set("tomtype", -1);
    if (i == 2) floor.Set("weaknessgainstclassattribute", 7);
    if (i == 3) floor = Json::MakeObject();
  })));
  const Tower::floorData& nine = tower->floorsData[9];
  EXPECT_EQ(nine.enemiesHp, 1009);
  EXPECT_EQ(nine.enemiesDmg, 109);
  // Floor 9 holds group 9 % 3 + 1 = 1. A group number stands for three classes, and their order in
  // the list counts in this comparison.
  EXPECT_EQ(nine.weaknessAgainstClass,
            (std::vector<EnumClass>{EnumClass::WeaponShield, EnumClass::Spearman, EnumClass::Paladin}));
  EXPECT_EQ(nine.tomType, EnchantmentType::Poison) << "the document counts tomes from 0";
  EXPECT_EQ(nine.firstGold, 90);
  EXPECT_EQ(nine.firstDiamonds, 9);
  EXPECT_EQ(nine.firstToms, 2);
  EXPECT_EQ(nine.firstChest, EnumChestType::Big);
  EXPECT_EQ(nine.dailyGold, 900);
  EXPECT_EQ(nine.dailyIngots, 18);
  // The document's -1 means no tome. It differs from a missing key, which reads 0 and so becomes
  // Lightning, as floor 3 shows below.
  EXPECT_EQ(tower->floorsData[1].tomType, EnchantmentType::None);
  EXPECT_EQ(tower->floorsData[1].weaknessAgainstClass,
            (std::vector<EnumClass>{EnumClass::Archer, EnumClass::Assassin, EnumClass::Shinobi}));
  EXPECT_TRUE(tower->floorsData[2].weaknessAgainstClass.empty()) << "no group of that number";
  const Tower::floorData& empty = tower->floorsData[3];
  EXPECT_EQ(empty.enemiesHp, 0);
  EXPECT_EQ(empty.firstChest, EnumChestType::Regular) << "a missing key reads 0";
  EXPECT_EQ(empty.tomType, EnchantmentType::Lightning);
}

// Each floor from index 480 on is repeated as often as the multiplier says, so the total is n + (n
// - 480) * multiplier once n is above 480. For 481 floors and multiplier 3 that is 481 + 1 * 3 =
// 484. A document of 480 floors or fewer has nothing to repeat and keeps its size.
TEST_F(SurvivalTower, FloorsPast480AreExtendedByTheMultiplier) {
  const struct Case {
    int documentFloors;
    const char* multiplier;
    size_t floors;
  } cases[] = {
      {1, "10", 1},    {480, "10", 480},  {480, "0", 480}, {481, "10", 491},
      {481, "3", 484}, {560, "10", 1360}, {560, "0", 560},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.documentFloors) + " floors, multiplier " + c.multiplier);
    // The multiplier is read while the document is applied, so it has to be set before
    // SetRemoteData.
    remote.remote["_GAME_SURVIVAL_TOWER_ADDITIONAL_LEVELS_MULTIPLIER_80"] = c.multiplier;
    // A new capture for each case, so the line found below was written by this document and not by
    // an earlier one.
    Testing::LogCapture log;
    ASSERT_TRUE(tower->SetRemoteData(Document(c.documentFloors)));
    EXPECT_EQ(tower->floorsData.size(), c.floors);
    EXPECT_TRUE(log.Contains("Survival tower: " + std::to_string(c.floors) + " floors from a document of " +
                             std::to_string(c.documentFloors)));
  }
}

TEST_F(SurvivalTower, TheTenCopiesOfFloor480GrowTheirOpponentsAndDailyGold) {
  // With 481 floors only index 480 is repeated, so it is both the source of the ten copies and the
  // last floor of the document. Its HP and damage are set to 0 so that the first copy holds the
  // growth alone.
  ASSERT_TRUE(tower->SetRemoteData(Document(481, [](int i, Json& floor) {
    if (i == 480) {
      floor.Set("enemieshp", 0);
      floor.Set("enemiesdmg", 0);
    }
  })));
  ASSERT_EQ(tower->floorsData.size(), 491u);
  const Tower::floorData& source = tower->floorsData[480];
  // The first generated floor, index 481, in single precision from 0.
  EXPECT_EQ(tower->floorsData[481].enemiesHp, 86933888.0f);
  EXPECT_EQ(tower->floorsData[481].enemiesDmg, 805867.5f);
  // The loop starts at the first copy and compares it with floor 480 itself, so the growth is
  // checked from the document's last floor onwards and not just between copies.
  for (size_t i = 481; i < 491; ++i) {
    SCOPED_TRACE(i);
    const Tower::floorData& floor = tower->floorsData[i];
    // Counts the copies from 1 to 10. The daily sums grow with this number: floor 480 has 48000
    // gold and 960 ingots, so floor 481 has 48200 and 990, and floor 490 has 50000 and 1260.
    const auto generated = static_cast<int32_t>(i - 480);
    EXPECT_GT(floor.enemiesHp, tower->floorsData[i - 1].enemiesHp);
    EXPECT_GT(floor.enemiesDmg, tower->floorsData[i - 1].enemiesDmg);
    EXPECT_EQ(floor.firstDiamonds, source.firstDiamonds) << "source 480 is a tenth floor";
    EXPECT_EQ(floor.firstGold, source.firstGold);
    EXPECT_EQ(floor.tomType, source.tomType);
    EXPECT_EQ(floor.dailyGold, source.dailyGold + 200 * generated);
    EXPECT_EQ(floor.dailyIngots, source.dailyIngots + 30 * generated);
  }
  EXPECT_EQ(tower->floorsData[490].dailyGold, source.dailyGold + 2000);
}

// With 560 floors the source of a copy (480) and the document's last floor (559) are different, so
// this test tells which of the two each value comes from. Weakness, tome, first gold, first tomes
// and first chest follow the source. Opponents, daily gold, daily ingots and the daily chest go on
// from the last floor.
TEST_F(SurvivalTower, TheFirstGeneratedFloorOfA560FloorDocument) {
  ASSERT_TRUE(tower->SetRemoteData(Document(560, [](int i, Json& floor) {
    // HP and damage of 0 on the last floor leave only the growth in floor 560. The daily diamonds
    // and chest get values no other floor has, so a copy of them would show.
    if (i == 559) {
      floor.Set("enemieshp", 0);
      floor.Set("enemiesdmg", 0);
      floor.Set("dailydiamonds", 40);
      floor.Set("dailychest", 14);
    }
    // Unlike the defaults, these two values exist on floor 480 alone, which proves the first-clear
    // chest and tomes are taken from it.
    if (i == 480) {
      floor.Set("firstchest", 5);
      floor.Set("firsttoms", 6);
    }
  })));
  ASSERT_EQ(tower->floorsData.size(), 1360u);
  const Tower::floorData& generated = tower->floorsData[560];
  const Tower::floorData& source = tower->floorsData[480];
  const Tower::floorData& last = tower->floorsData[559];
  // At this size neighbouring floats lie 16 apart, so the exact comparison also pins where the
  // sums are rounded. Summing in double precision or in another order could change the result.
  EXPECT_EQ(generated.enemiesHp, 136416000.0f);
  EXPECT_EQ(generated.enemiesDmg, 1249884.25f);
  EXPECT_EQ(generated.weaknessAgainstClass, source.weaknessAgainstClass);
  EXPECT_EQ(generated.weaknessDmgModifier, source.weaknessDmgModifier);
  EXPECT_EQ(generated.tomType, source.tomType);
  EXPECT_EQ(generated.firstGold, source.firstGold);
  EXPECT_EQ(generated.firstChest, EnumChestType::BigItems);
  EXPECT_EQ(generated.firstToms, 6);
  EXPECT_EQ(generated.firstDiamonds, last.firstDiamonds);
  // The last floor holds 55900 gold and 1118 ingots, so the first copy pays 56100 and 1148.
  EXPECT_EQ(generated.dailyGold, last.dailyGold + 200);
  EXPECT_EQ(generated.dailyIngots, last.dailyIngots + 30);
  EXPECT_EQ(generated.dailyChest, 14);
  // Generated floors pay no daily diamonds and no daily tomes, although floor 559 has 40 diamonds
  // and one tome. The daily chest is carried over.
  EXPECT_EQ(generated.dailyDiamonds, 0);
  EXPECT_EQ(generated.dailyToms, 0);
  // Source 481 is no tenth floor: its copies pay the diamonds of floor 558.
  EXPECT_EQ(tower->floorsData[561].firstDiamonds, 558);
  // The sums run on over the repetitions: the second block starts above the first.
  EXPECT_GT(tower->floorsData[640].enemiesHp, tower->floorsData[639].enemiesHp);
  // Floor 1359 is the 800th copy, so its gold is 55900 + 160000 = 215900.
  EXPECT_EQ(tower->floorsData[1359].dailyGold, last.dailyGold + 200 * 800);
}

// A document without floors would leave every lookup out of range: it is
// refused and the floors in use stay; a lookup outside the list answers the
// nearest floor.
TEST_F(SurvivalTower, ADocumentWithoutFloorsIsRefusedAndLookupsStayInsideTheList) {
  // Emptied directly, since SetRemoteData refuses to leave the list empty. With no nearest floor
  // to answer, the lookup returns a blank one whose chest is Count, and logs one error.
  tower->floorsData.clear();
  Testing::LogCapture log;
  const Tower::floorData& none = tower->GetFloorData(0);
  EXPECT_EQ(none.enemiesHp, 0);
  EXPECT_EQ(none.firstChest, EnumChestType::Count);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);

  ASSERT_TRUE(tower->SetRemoteData(Document(3)));
  // The text names the case and selects what is built below: no floors key, an empty array, or an
  // object where the array belongs.
  for (const char* text : {R"({"jsonRevision":2})", R"({"floors":[]})", R"({"floors":{"a":1}})"}) {
    SCOPED_TRACE(text);
    Json document = Json::MakeObject();
    if (std::string(text).find("[]") != std::string::npos) document.Set("floors", Json::MakeArray());
    if (std::string(text).find("\"a\"") != std::string::npos) document.Set("floors", Json::MakeObject());
    log.Clear();
    EXPECT_FALSE(tower->SetRemoteData(document));
    EXPECT_EQ(tower->floorsData.size(), 3u);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
  }
  log.Clear();
  // Index -4 reads floor 0 and index 7 reads floor 2, the last of three, whose first gold is 10 *
  // 2 = 20. Index 1 is inside the list and logs nothing.
  EXPECT_EQ(tower->GetFloorData(-4).firstGold, 0);
  EXPECT_EQ(tower->GetFloorData(7).firstGold, 20);
  EXPECT_EQ(tower->GetFloorData(1).firstGold, 10);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 2u) << "one line for each lookup outside";
}

// ---- progress and grants -----------------------------------------------------------------

TEST_F(SurvivalTower, PassingFloor0PaysItsFirstClearRewardsAndResetsTheBest) {
  // The current floor was never saved and so reads 0, which makes the first object of the document
  // the one being passed. Each reward gets a value of its own, so one paid into the wrong place
  // shows.
  ASSERT_TRUE(tower->SetRemoteData(Document(5, [](int i, Json& floor) {
    if (i == 0) {
      floor.Set("firstgold", 250);
      floor.Set("firstdiamonds", 7);
      floor.Set("firsttoms", 3);
      floor.Set("tomtype", 2);
      floor.Set("firstchest", 14);
    }
  })));
  shared->SetGold(100, "Test", false);
  shared->SetDiamonds(int64_t{10}, "Test", false);
  // A best other than 0, so that the reset by OnFloorPass can be seen.
  tower->SetfloorBest(9);
  const size_t saves = SettledSaves();

  tower->OnFloorPass();
  EXPECT_EQ(tower->currentFloor(), 1);
  EXPECT_EQ(tower->floorBest(), 0);
  EXPECT_EQ(shared->Gold(), 350);
  EXPECT_EQ(shared->Diamonds(), 17);
  EXPECT_EQ(Tomes(EnchantmentType::Fire), 3);
  EXPECT_EQ(Tomes(EnchantmentType::Lightning), 0);
  EXPECT_EQ(SharedManager::chestFromSurvival(), static_cast<int32_t>(EnumChestType::Grand));
  EXPECT_GT(SettledSaves(), saves);
  // The fallback of -1 tells a key that was never written from a saved floor.
  EXPECT_EQ(Save().GetIntFromCore(Tower::CurrentFloorKey, -1), 1) << "kept in the cloud save";
}

// The last floor paid its reward when it was reached; a win there pays
// nothing more, while the daily reward still counts it.
TEST_F(SurvivalTower, AWonFightOnTheLastFloorGrantsNoFirstClearRewardAgain) {
  ASSERT_TRUE(tower->SetRemoteData(Document(3)));
  // Index 2 is the last of three floors. Its first gold is 20, so a reward paid by mistake would
  // change the wallet.
  tower->SetcurrentFloor(2);
  tower->SetfloorBest(4);
  const float gold = shared->Gold();
  tower->OnFloorPass();
  EXPECT_EQ(tower->currentFloor(), 2);
  EXPECT_EQ(tower->floorBest(), 4);
  EXPECT_EQ(shared->Gold(), gold);
  EXPECT_EQ(tower->GetDailyRewards().gold, 100) << "floor 1, the highest passed";

  tower->SetcurrentFloor(40);
  EXPECT_EQ(tower->currentFloor(), 2) << "the setter holds the floor to the list";
}

TEST_F(SurvivalTower, TheDailyRewardSumsThePassedFloorsTomesAndPaysTheHighestFloor) {
  // The tome amounts are powers of two, so a sum tells exactly which floors went into it. The edit
  // runs for each floor and indexes both arrays, which therefore need as many entries as the
  // document has floors.
  ASSERT_TRUE(tower->SetRemoteData(Document(6, [](int i, Json& floor) {
    const int types[] = {0, 1, 0, 3, 2, 2};
    const int tomes[] = {1, 2, 4, 8, 16, 32};
    floor.Set("tomtype", types[i]);
    floor.Set("dailytoms", tomes[i]);
    floor.Set("dailydiamonds", 10 + i);
    floor.Set("dailychest", i == 2 ? 1 : 0);
  })));
  const Tower::dailyRewards empty = tower->GetDailyRewards();
  EXPECT_EQ(empty.gold + empty.diamonds + empty.ingots + empty.lightningToms + empty.poisonToms, 0);
  EXPECT_EQ(empty.dailyChest, EnumChestType::Count) << "nothing passed yet";

  // Current floor 3 means floors 0 to 2 are passed. Lightning comes from floors 0 and 2 (1 + 4 =
  // 5) and Poison from floor 1. Gold, diamonds, ingots and the chest come from floor 2 alone and
  // are not summed.
  tower->SetcurrentFloor(3);
  const Tower::dailyRewards three = tower->GetDailyRewards();
  EXPECT_EQ(three.lightningToms, 5);
  EXPECT_EQ(three.poisonToms, 2);
  EXPECT_EQ(three.fireToms, 0);
  EXPECT_EQ(three.iceToms, 0);
  EXPECT_EQ(three.gold, 200);
  EXPECT_EQ(three.diamonds, 12);
  EXPECT_EQ(three.ingots, 4);
  EXPECT_EQ(three.dailyChest, EnumChestType::Big);

  // A floor saved beyond a shorter list reads as the last one, and is kept so.
  Save().SetIntFromCore(Tower::CurrentFloorKey, 90);
  // The key was written past the setter, so nothing has held it to the list yet, and the rewards
  // are asked for before the floor is read. Floor 90 counts as 5, which makes floor 4 the highest
  // passed: 400 gold, and its 16 Fire tomes without the 32 of floor 5.
  const Tower::dailyRewards beyond = tower->GetDailyRewards();
  EXPECT_EQ(tower->currentFloor(), 5);
  EXPECT_EQ(beyond.gold, 400);
  EXPECT_EQ(beyond.fireToms, 16);
  EXPECT_EQ(beyond.iceToms, 8);
}

// The limit is 3 tickets plus those of the subscription, here 3 + 2 = 5. A day change lifts the
// count to the limit but never lowers it, so 5 tickets without a subscription stay 5.
TEST_F(SurvivalTower, TheDayChangeRefillsTicketsUpToTheLimitAndReadiesOneReward) {
  struct Bonus : GMCalculator::ISubscriptionBonuses {
    float SubscriptionGoldDropBonus() const override { return 0; }
    float SubscriptionItemDropBonus() const override { return 0; }
    float SubscriptionChestTimeReduction() const override { return 0; }
    int32_t SubscriptionTicketsForSurvivalTower() const override { return 2; }
  };
  EXPECT_EQ(tower->ticketsLimit(), 3) << "no subscription without a shop";
  EXPECT_EQ(tower->tickets(), 3) << "never saved: the limit";
  const struct Case {
    int32_t tickets;
    bool subscribed;
    int32_t after;
  } cases[] = {{5, false, 5}, {3, false, 3}, {0, false, 3}, {0, true, 5}, {4, true, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tickets) + (c.subscribed ? " subscribed" : ""));
    Bonus bonus;
    if (c.subscribed) CurrentSource<GMCalculator::ISubscriptionBonuses>::Set(bonus);
    tower->SetTickets(c.tickets);
    // Each case starts with no reward ready, so the 1 below comes from this day change.
    tower->SetdailyRewardsReadyForCollect(0);
    Testing::LogCapture log;
    tower->OnDayChange();
    EXPECT_EQ(tower->tickets(), c.after);
    EXPECT_EQ(tower->dailyRewardsReadyForCollect(), 1);
    EXPECT_TRUE(
        log.Contains("Survival tower: day change, tickets " + std::to_string(c.after) + ", daily reward ready"));
    // The source refers to a bonus that lives in the loop body, so it has to be cleared before the
    // iteration ends. Cases without a subscription clear it too, although it was never set.
    CurrentSource<GMCalculator::ISubscriptionBonuses>::Clear(bonus);
  }
  tower->OnDayChange();
  EXPECT_EQ(tower->dailyRewardsReadyForCollect(), 1) << "missed days do not add up";
}

TEST_F(SurvivalTower, CollectingTheDailyRewardPaysOnceAndAChestWaitsForItsPopupToSave) {
  ASSERT_TRUE(tower->SetRemoteData(Document(4, [](int i, Json& floor) {
    // Floor 1 pays tomes and a chest alone; floor 2 gold and ingots.
    floor.Set("dailydiamonds", 0);
    floor.Set("dailygold", i == 2 ? 300 : 0);
    floor.Set("dailyingots", i == 2 ? 9 : 0);
    floor.Set("dailychest", i == 1 ? 1 : 0);
  })));
  // Two days pass without collecting, and one collection still takes the ready count down to 0.
  tower->OnDayChange();
  tower->OnDayChange();
  // Floors 0 and 1 are passed, which gives one Lightning and one Poison tome. The highest, floor
  // 1, adds its Big chest and no gold.
  tower->SetcurrentFloor(2);
  const size_t saves = SettledSaves();
  tower->CollectDailyRewards();
  EXPECT_EQ(tower->dailyRewardsReadyForCollect(), 0);
  EXPECT_EQ(Tomes(EnchantmentType::Lightning), 1);
  EXPECT_EQ(Tomes(EnchantmentType::Poison), 1);
  EXPECT_EQ(SettledSaves(), saves) << "the chest's opening saves";
  ChestOpenPopupController* chest = ReadyChest();
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->currentChestType, EnumChestType::Big);
  // Closed here so that the check at the end of the test can only find a chest from the second
  // collection.
  CloseChest();

  // Now floor 2 is the highest passed. It pays 300 gold and 9 ingots with no chest, so the
  // collection has to ask for the save itself.
  tower->SetcurrentFloor(3);
  const float gold = shared->Gold();
  const int64_t ingots = shared->ingots();
  const size_t before = SettledSaves();
  tower->CollectDailyRewards();
  EXPECT_EQ(shared->Gold(), gold + 300);
  EXPECT_EQ(shared->ingots(), ingots + 9);
  EXPECT_GT(SettledSaves(), before);
  EXPECT_FALSE(FrontChest()) << "no chest on floor 2";
}

// The fight's result keeps the best, passes the floor and pays it through
// the slots the tower fills, as after a won tower fight.
TEST_F(SurvivalTower, TheFightsResultReachesTheTowerThroughItsSlots) {
  using N = FightResultNeighbours;
  ASSERT_TRUE(tower->SetRemoteData(Document(4, [](int i, Json& floor) {
    if (i == 1) floor.Set("firstchest", 5);
  })));
  tower->SetcurrentFloor(1);
  // Stops the test before an unfilled slot would be called.
  ASSERT_TRUE(N::SurvivalTowerFloorBest && N::SetSurvivalTowerFloorBest && N::SurvivalTowerCurrentFloor &&
              N::SurvivalTowerFloorPass && N::SurvivalTowerGoldNotPassed);
  // Keeps the larger of the old best and this run's 12 defeated, so a weaker run cannot lower it.
  N::SetSurvivalTowerFloorBest(std::max(N::SurvivalTowerFloorBest(), 12));
  EXPECT_EQ(tower->floorBest(), 12);
  const int32_t tomes = Tomes(EnchantmentType::Poison);
  // Floor 1 pays tome type 1, Poison, with 1 + 1 % 2 = 2 tomes, and the chest set above.
  N::SurvivalTowerFloorPass();
  EXPECT_EQ(N::SurvivalTowerCurrentFloor(), 2);
  EXPECT_EQ(tower->floorBest(), 0);
  EXPECT_EQ(Tomes(EnchantmentType::Poison), tomes + 2) << "floor 1's first tomes";
  EXPECT_EQ(SharedManager::chestFromSurvival(), static_cast<int32_t>(EnumChestType::BigItems));
  EXPECT_EQ(N::SurvivalTowerGoldNotPassed(), static_cast<float>(tower->GetGoldFromCurrentFloorNotPassed()));
}

// The gold for a lost run depends on how far the story has come and not on the floor's own
// document values. The expected amount is therefore asked from LevelRewards with the same
// arguments the tower has to pass.
TEST_F(SurvivalTower, AnUnpassedFloorPaysTheTowersGoldAtTheStorysRewardLevel) {
  const GMCalculator::LevelRewards* rewards = GMCalculator::LevelRewards::Instance();
  ASSERT_NE(rewards, nullptr);
  StoryManager::SetLastPassedLevelMain(40);
  const int32_t gold = tower->GetGoldFromCurrentFloorNotPassed();
  EXPECT_GT(gold, 0);
  EXPECT_EQ(gold, rewards->GetGold(StoryManager::LastPassedLevelMain_ForRewards(), EnumGameplayMode::SurvivalTower,
                                   true, false, false, false));
}

// The lower count has to reach the save at once, so the test reads the stored key as well as the
// getter and checks that a save was asked for.
TEST_F(SurvivalTower, ARunSpendsOneSavedTicket) {
  tower->SetTickets(3);
  const size_t saves = SettledSaves();
  tower->ReduceTickets();
  EXPECT_EQ(tower->tickets(), 2);
  EXPECT_EQ(Save().GetIntFromCore(Tower::TicketsKey, -1), 2);
  EXPECT_GT(SettledSaves(), saves);
}

}  // namespace

/*
 * Runs the resource manager against a scripted random source, a fake remote configuration and a
 * recorder of analytics events. A typical test queues the draws, calls a drop method, then
 * compares the returned kind with the held quantities, the reward events and, in places, the saved
 * list. Because draws are consumed in the order they were pushed, the tests also pin how many
 * values and integers a call takes. The fixture's order of setup matters: the scripted source goes
 * in before the core starts, the recorder only afterwards.
 */
#include "state/ItemResourcesManager.h"

#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/RewardBonuses.h"
#include "combat/records/StoryManager.h"
#include "config/CurrentSource.h"
#include "config/analytics/ExponeaManager.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/StoryProgressSave.h"

namespace {

using namespace Quenthal;
using R = ItemResourceType;

// The VIP level's benefits, as percentages.
class VipBonusesFake : public GMCalculator::IVipBonuses {
 public:
  // Percentages by bonus; a bonus that is missing here reads as nullopt, which is distinct from a
  // bonus of zero percent.
  std::map<BonusType, float> bonuses;
  std::optional<float> VipBonus(BonusType bonus) const override {
    const auto it = bonuses.find(bonus);
    return it == bonuses.end() ? std::nullopt : std::optional<float>(it->second);
  }
};

// Starts the core on top of the cloud-save fixture and keeps the fakes alive for one test. Tests
// change behaviour by writing to remote, random and vip, and look at results through the helpers
// below.
class ItemResources : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    // No A/B group is drawn from the scripted stream.
    remote.remote["_GAME_USE_AB_TESTS"] = "false";
    // Installed before StartCore, so draws made during startup would also come from the script and
    // shift the values a test pushes later.
    scopedRandom.emplace(random);
    StartCore();
    recorder.emplace();
    Engine::GameObject::Create("ExponeaManager")->AddComponent<ExponeaManager>();
  }
  void TearDown() override {
    // Only one test sets vip as the current source, but it is withdrawn in every teardown because
    // it is a member that dies with the fixture.
    CurrentSource<GMCalculator::IVipBonuses>::Clear(vip);
    while (data && !data->pending.empty()) data->Complete(true);
    // Reverse of SetUp: the recorder goes while the core still runs, and the scripted source is
    // released last.
    recorder.reset();
    CloudSaveFixture::TearDown();
    scopedRandom.reset();
  }

  // Returns the full compact JSON of the recorded "reward" events in order, so a comparison covers
  // field order, amounts and the number of events at once.
  std::vector<std::string> Rewards() const {
    std::vector<std::string> seen;
    for (const auto* event : recorder->Named("reward")) seen.push_back(event->own.ToCompactJson());
    return seen;
  }
  // Builds the text that Rewards() should yield for one gain. The source is pasted in unescaped,
  // so it must hold no quotes or backslashes.
  static std::string Reward(R type, int64_t amount, const std::string& source) {
    return R"({"type":"resources","name":")" + std::string(EnumName(type)) + R"(","rarity":"","amount":)" +
           std::to_string(amount) + R"(,"source":")" + source + R"(","isBought":false})";
  }
  // Reads the core container's text; a missing key and a stored empty string both come back as "".
  static std::string Saved(const std::string& key) {
    return VARNSaveLoadManager::Instance().GetStringFromCore(key, "");
  }
  // Walks the map in its key order, so index i is the kind with value i: index 4 is Orc and index
  // 14 is WorldBoss3.
  static std::vector<int32_t> Quantities(const ItemResourcesManager& manager) {
    std::vector<int32_t> quantities;
    for (const auto& [type, item] : manager.allResourceItems) quantities.push_back(item.quantity);
    return quantities;
  }

  Testing::RemoteParametersFake remote;
  // The object that scopedRandom installs is also held here, so tests can push draws into it and
  // ask how many are left.
  std::shared_ptr<Engine::ScriptedRandom> random = std::make_shared<Engine::ScriptedRandom>();
  // Optional so that SetUp and TearDown, not construction and destruction, decide when the source
  // is swapped.
  std::optional<Engine::ScopedRandomSource> scopedRandom;
  VipBonusesFake vip;
  // Made once the host runs: the recorder installs itself as a provider.
  std::optional<Testing::AnalyticsRecorder> recorder;
};

TEST_F(ItemResources, InstanceIsCreatedOnceOnASurvivingObject) {
  ItemResourcesManager* manager = ItemResourcesManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(ItemResourcesManager::Instance(), manager);
  EXPECT_EQ(manager->GetGameObject()->Name(), "ItemResourcesManager");
}

// ---------------------------------------------------------------- the records

TEST_F(ItemResources, TheFifteenKindsHaveTheirTextsAndSpritesInKindOrder) {
  struct Row {
    R type;
    const char* stem;
    const char* sprite;
  };
  // The rows stand in the order the map is walked, so a kind that is moved or inserted fails on
  // item->first from that row on.
  const Row rows[] = {
      {R::Beast, "BEAST", "resourceBeastFur"},
      {R::BeastBoss, "BEASTBOSS", "resourceBeastBossTail"},
      {R::Undead, "UNDEAD", "resourceUndeadBone"},
      {R::UndeadBoss, "UNDEADBOSS", "resourceUndeadBossHeart"},
      {R::Orc, "ORC", "resourceOrcEar"},
      {R::OrcBoss, "ORCBOSS", "resourceOrcBossTooth"},
      {R::Drow, "DROW", "resourceDrowMushroom"},
      {R::DrowBoss, "DROWBOSS", "resourceDrowBossSpiderweb"},
      {R::Demon, "DEMON", "resourceDemonTail"},
      {R::DemonBoss, "DEMONBOSS", "resourceDemonBossHorn"},
      {R::Chaos, "CHAOS", "resourceChaosSoul"},
      {R::ChaosBoss, "CHAOSBOSS", "resourceChaosBossEye"},
      {R::WorldBoss1, "WORLDBOSS1", "resourceDragonWingBlue"},
      {R::WorldBoss2, "WORLDBOSS2", "resourceDragonWingGreen"},
      {R::WorldBoss3, "WORLDBOSS3", "resourceDragonWingRed"},
  };
  const ItemResourcesManager* manager = ItemResourcesManager::Instance();
  // Fatal on a mismatch, because the loop advances the map iterator once per row without testing
  // for the end.
  ASSERT_EQ(manager->allResourceItems.size(), std::size(rows));
  auto item = manager->allResourceItems.begin();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.stem);
    EXPECT_EQ(item->first, row.type);
    EXPECT_EQ(item->second.type, row.type);
    EXPECT_EQ(item->second.nameID, std::string("ID_RESOURCE_ITEM_") + row.stem + "_NAME");
    EXPECT_EQ(item->second.descriptionID, std::string("ID_RESOURCE_ITEM_") + row.stem + "_DSC");
    EXPECT_EQ(item->second.quantity, 0);
    EXPECT_EQ(ItemResourcesManager::GetItemResourceSpriteName(row.type), row.sprite);
    ++item;
  }
  // WorldBoss3 is 14, so 15 is the first value past the kinds. Values without a sprite of their
  // own fall back to the first kind's sprite instead of an empty name.
  for (R other : {R::None, static_cast<R>(15), static_cast<R>(-1)})
    EXPECT_EQ(ItemResourcesManager::GetItemResourceSpriteName(other), "resourceBeastFur");
}

// ---------------------------------------------------------------- the saved list

TEST_F(ItemResources, TheSavedListLoadsKindByKindAndSavesFifteenEntries) {
  ItemResourcesManager* manager = ItemResourcesManager::Instance();
  auto& save = VARNSaveLoadManager::Instance();
  // Two entries for fifteen kinds: a list that is too short fills the first kinds and leaves the
  // other thirteen at zero.
  save.SetStringFromCore("itemResourcesQuantities", "1,2");
  manager->Init();
  EXPECT_TRUE(manager->IsInitialized());
  EXPECT_EQ(Quantities(*manager), (std::vector<int32_t>{1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  // Changes the last kind, so the saved text shows that the list runs through to index 14.
  manager->allResourceItems.at(R::WorldBoss3).quantity = 9;
  manager->SaveQuantities();
  EXPECT_EQ(Saved("itemResourcesQuantities"), "1,2,0,0,0,0,0,0,0,0,0,0,0,0,9");
  EXPECT_TRUE(data->saveRequests.empty()) << "the callers save the container";

  // Empty lists leave every kind as it is.
  for (const char* empty : {"", "null"}) {
    save.SetStringFromCore("itemResourcesQuantities", empty);
    manager->LoadQuantities();
    EXPECT_EQ(manager->GetItemResource(R::BeastBoss), 2) << empty;
    EXPECT_EQ(manager->GetItemResource(R::WorldBoss3), 9) << empty;
  }
}

TEST_F(ItemResources, ADamagedSavedListCostsOnlyItsDamagedEntries) {
  ItemResourcesManager* manager = ItemResourcesManager::Instance();
  auto& save = VARNSaveLoadManager::Instance();
  // Gives the first four kinds a nonzero amount first, so that an entry kept from before can be
  // told from one reset to zero.
  save.SetStringFromCore("itemResourcesQuantities", "5,5,5,5");
  manager->LoadQuantities();

  Testing::LogCapture logs;
  // Seventeen entries: "x" at index 1 and the blank at index 2 leave the 5s in place, index 14
  // takes the 4, and the two 8s lie past the last kind. The -3 is a whole number and is loaded as
  // it stands; loading does not apply the lower bound of zero that gains have.
  save.SetStringFromCore("itemResourcesQuantities", "7,x,,-3,0,0,0,0,0,0,0,0,0,0,4,8,8");
  manager->LoadQuantities();
  EXPECT_EQ(Quantities(*manager), (std::vector<int32_t>{7, 5, 5, -3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4}));
  EXPECT_EQ(logs.Count(Engine::LogType::Error), 2u);
  EXPECT_TRUE(logs.Contains("entry 1 (\"x\")"));
  EXPECT_TRUE(logs.Contains("entry 2 (\"\")"));
  EXPECT_TRUE(logs.Contains("\"itemResourcesQuantities\" has 17 entries for 15 kinds"));
}

// ---------------------------------------------------------------- gains

TEST_F(ItemResources, AGainIsReportedAsGivenAddedAndWrittenWithoutAContainerSave) {
  ItemResourcesManager* manager = ItemResourcesManager::Instance();
  manager->AddItemResource(R::Orc, 4, "Redeem");
  manager->AddItemResource(R::Orc, 3, "Chest");
  // A gain of zero leaves the quantity alone but is still reported, so the list below expects
  // three rewards for two real gains.
  manager->AddItemResource(R::WorldBoss3, 0, "Chest");
  EXPECT_EQ(manager->GetItemResource(R::Orc), 7);
  EXPECT_EQ(manager->GetItemResource(R::OrcBoss), 0);
  // Index 4 is Orc, holding 4 + 3 = 7. The text is up to date after the gains without a call to
  // SaveQuantities in the test.
  EXPECT_EQ(Saved("itemResourcesQuantities"), "0,0,0,0,7,0,0,0,0,0,0,0,0,0,0");
  EXPECT_TRUE(data->saveRequests.empty());
  EXPECT_EQ(Rewards(), (std::vector<std::string>{Reward(R::Orc, 4, "Redeem"), Reward(R::Orc, 3, "Chest"),
                                                 Reward(R::WorldBoss3, 0, "Chest")}));

  // No kind, no report and nothing written.
  recorder->Clear();
  // Created after the valid gains, so the single error counted belongs to the call with no kind.
  Testing::LogCapture logs;
  manager->AddItemResource(R::None, 5, "Chest");
  EXPECT_TRUE(Rewards().empty());
  EXPECT_EQ(logs.Count(Engine::LogType::Error), 1u);
}

TEST_F(ItemResources, AmountsStayWithinZeroAndTheLargestInt) {
  ItemResourcesManager* manager = ItemResourcesManager::Instance();
  const int32_t most = std::numeric_limits<int32_t>::max();
  // Amounts are 64-bit while quantities are 32-bit, so the sum has to be limited before it is
  // stored. Here it stops at 2147483647, and one more leaves it there.
  manager->AddItemResource(R::Drow, std::numeric_limits<int64_t>::max(), "");
  manager->AddItemResource(R::Drow, 1, "");
  EXPECT_EQ(manager->GetItemResource(R::Drow), most);
  manager->AddItemResource(R::Demon, 2, "");
  // 2 - 9 would be -7; the quantity stops at zero, and the most negative amount does not wrap it
  // round either.
  manager->AddItemResource(R::Demon, -9, "");
  EXPECT_EQ(manager->GetItemResource(R::Demon), 0);
  manager->AddItemResource(R::Demon, std::numeric_limits<int64_t>::min(), "");
  EXPECT_EQ(manager->GetItemResource(R::Demon), 0);
}

// ---------------------------------------------------------------- arena drops

// Each chance is found at its roll: a draw just below it drops, one just
// above it drops nothing and changes nothing.
TEST_F(ItemResources, TheArenaChanceGrowsWithTheLevelAndFallsWithTheDaysDrops) {
  struct Case {
    int32_t level;
    int32_t today;
    float chance;
  };
  // The chance starts at 0.05, gains 0.005 by level 61 (0.055), reaches 0.1 at level 601 and stays
  // there at 841. The day's count scales it: full up to 4 drops, then 80 % at 5, 60 % at 9, 40 %
  // at 13, 20 % at 17 and 10 % at 21. Both combine, as in 0.055 * 0.1 = 0.0055 for level 61 after
  // 21 drops.
  const Case cases[] = {
      {1, 0, 0.05f}, {61, 0, 0.055f}, {601, 0, 0.1f}, {841, 0, 0.1f}, {1, 4, 0.05f},   {1, 5, 0.04f},
      {1, 9, 0.03f}, {1, 13, 0.02f},  {1, 17, 0.01f}, {1, 20, 0.01f}, {1, 21, 0.005f}, {61, 21, 0.0055f},
  };
  ItemResourcesManager* manager = ItemResourcesManager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.today) + " today");
    // Set again for each case because the successful drop at the end of the previous one raised
    // the count by one.
    ItemResourcesManager::SettodayDroppedResourceQuantityFromArena(c.today);
    const std::vector<int32_t> before = Quantities(*manager);
    recorder->Clear();
    // One percent to either side of the chance: for 0.05, a draw of 0.0505 misses and 0.0495
    // drops. The miss comes first because it leaves the count alone, so the second call is judged
    // by the same chance.
    random->PushValue(c.chance * 1.01f);
    EXPECT_EQ(manager->GiveResourceFromArena(c.level), R::None);
    EXPECT_EQ(Quantities(*manager), before);
    EXPECT_EQ(ItemResourcesManager::todayDroppedResourceQuantityFromArena(), c.today);
    EXPECT_TRUE(Rewards().empty());

    random->PushValue(c.chance * 0.99f);
    EXPECT_NE(manager->GiveResourceFromArena(c.level), R::None);
    EXPECT_EQ(ItemResourcesManager::todayDroppedResourceQuantityFromArena(), c.today + 1);
    EXPECT_EQ(Rewards().size(), 1u);
  }
  // Two values were pushed per case and none is left, so a call takes one value whether it drops
  // or not.
  EXPECT_EQ(random->PendingValues(), 0u);
}

TEST_F(ItemResources, TheArenaLevelPicksTheRaceAndEveryTenthItsBoss) {
  // Ten levels belong to one race, in the order Beast, Undead, Orc, Drow, Demon, Chaos, and the
  // cycle restarts after 60: 59 is Chaos, 60 its boss, 61 Beast again. Zero and negative levels
  // count as Beast, even though 0 is a multiple of ten.
  const std::pair<int32_t, R> cases[] = {
      {1, R::Beast},    {9, R::Beast},       {10, R::BeastBoss}, {11, R::Undead}, {20, R::UndeadBoss},
      {30, R::OrcBoss}, {31, R::Drow},       {50, R::DemonBoss}, {59, R::Chaos},  {60, R::ChaosBoss},
      {61, R::Beast},   {120, R::ChaosBoss}, {0, R::Beast},      {-15, R::Beast},
  };
  ItemResourcesManager* manager = ItemResourcesManager::Instance();
  for (const auto& [level, type] : cases) {
    SCOPED_TRACE(level);
    // Keeps the count at zero so the final check of 1 holds for each case on its own.
    ItemResourcesManager::SettodayDroppedResourceQuantityFromArena(0);
    recorder->Clear();
    const int32_t before = manager->GetItemResource(type);
    // A draw of zero lies below any positive chance, so only the level decides the result.
    random->PushValue(0.0f);
    EXPECT_EQ(manager->GiveResourceFromArena(level), type);
    EXPECT_EQ(manager->GetItemResource(type), before + 1);
    EXPECT_EQ(Rewards(), std::vector<std::string>{Reward(type, 1, "Match_Win")});
    EXPECT_EQ(ItemResourcesManager::todayDroppedResourceQuantityFromArena(), 1);
  }
  // Totals of the whole table: Beast came up five times (1, 9, 61, 0 and -15) and ChaosBoss twice
  // (60 and 120).
  EXPECT_EQ(Saved("itemResourcesQuantities"), "5,1,1,1,0,1,1,0,0,1,1,2,0,0,0");
}

TEST_F(ItemResources, TheVipBonusesAndTheHardcoreLevelsRaiseTheArenaDrop) {
  ItemResourcesManager* manager = ItemResourcesManager::Instance();
  // Past level 899 the chance (0.1 at the cap) doubles.
  random->PushValues({0.15f, 0.15f});
  // 0.15 lies between the capped 0.1 and the doubled 0.2, so the same draw misses at 899 and drops
  // at 900. Level 900 is a multiple of 60, hence the last race's boss.
  EXPECT_EQ(manager->GiveResourceFromArena(899), R::None);
  EXPECT_EQ(manager->GiveResourceFromArena(900), R::ChaosBoss);
  // With the threshold at 1000 and the factor at 3, the chance there is 0.3. A draw of 0.25 would
  // miss under the earlier factor of 2, so the drop shows that the remote factor is used. 1000 is
  // 40 past a multiple of 60, which gives the Drow boss.
  remote.remote["_GAME_HARDCORE_MODE_FROM_LEVEL"] = "1000";
  remote.remote["_GAME_RESOURCES_DROP_HARDCORE_MODIFIER"] = "3";
  random->PushValues({0.25f, 0.25f});
  EXPECT_EQ(manager->GiveResourceFromArena(999), R::None);
  EXPECT_EQ(manager->GiveResourceFromArena(1000), R::DrowBoss);

  // A 50 % VIP drop bonus makes 0.05 into 0.075; the multiplier, truncated,
  // is the amount.
  CurrentSource<GMCalculator::IVipBonuses>::Set(vip);
  vip.bonuses[BonusType::ItemResourceDropChance] = 50;
  vip.bonuses[BonusType::ItemResourceMultiplier] = 3.7f;
  // The drops above already counted towards today; starting from zero makes the last check mean
  // one drop.
  ItemResourcesManager::SettodayDroppedResourceQuantityFromArena(0);
  recorder->Clear();
  random->PushValues({0.076f, 0.074f});
  EXPECT_EQ(manager->GiveResourceFromArena(1), R::None);
  EXPECT_EQ(manager->GiveResourceFromArena(1), R::Beast);
  EXPECT_EQ(manager->GetItemResource(R::Beast), 3);
  EXPECT_EQ(Rewards(), std::vector<std::string>{Reward(R::Beast, 3, "Match_Win")});
  EXPECT_EQ(ItemResourcesManager::todayDroppedResourceQuantityFromArena(), 1) << "one drop, whatever its amount";
}

// ---------------------------------------------------------------- world and raid bosses

TEST_F(ItemResources, AWorldBossDropsItsWingAndAnyOtherBossNothing) {
  ItemResourcesManager* manager = ItemResourcesManager::Instance();
  const std::pair<int32_t, R> cases[] = {{1, R::WorldBoss1}, {2, R::WorldBoss2}, {3, R::WorldBoss3}};
  for (const auto& [boss, wing] : cases) {
    SCOPED_TRACE(boss);
    // Brackets a chance of 0.01: the first draw misses just above it, the second drops just below
    // it.
    random->PushValues({0.0101f, 0.0099f});
    EXPECT_EQ(manager->GiveResourceFromWorldBoss(boss), R::None);
    EXPECT_EQ(manager->GiveResourceFromWorldBoss(boss), wing);
    EXPECT_EQ(manager->GetItemResource(wing), 1);
  }
  recorder->Clear();
  const std::vector<int32_t> before = Quantities(*manager);
  for (int32_t boss : {4, 0, -1}) {
    // Zero would win any positive chance, so None here comes from the boss number and not from the
    // roll. Whether such a call consumes its draw is left open, as the remaining values are not
    // checked.
    random->PushValue(0.0f);
    EXPECT_EQ(manager->GiveResourceFromWorldBoss(boss), R::None) << boss;
  }
  EXPECT_EQ(Quantities(*manager), before);
  EXPECT_TRUE(Rewards().empty());
  EXPECT_EQ(ItemResourcesManager::todayDroppedResourceQuantityFromArena(), 0) << "no daily count for bosses";
}

TEST_F(ItemResources, ARaidBossDropsItsRacesBossPartByTheStoryLevel) {
  // Thousandths: 20 is the base 0.02 and 10 the step 0.01. At the level set below that makes 0.04,
  // which the draws 0.0404 and 0.0396 bracket.
  remote.remote["_GAME_RESOURCE_PROBABILITY_RAIDBOSS_VALUES_IN_PROMILS"] = "20,10,100";
  Quenthal::Testing::SetRewardLevel(121);  // 0.02 + 2 steps of 0.01
  ItemResourcesManager* manager = ItemResourcesManager::Instance();
  // Rigs outside the listed races, here HumanMale and RedDragon, give the Beast boss's part
  // instead of nothing.
  const std::pair<EnumSkeleton, R> cases[] = {
      {EnumSkeleton::UndeadBoss, R::UndeadBoss}, {EnumSkeleton::OrcBoss, R::OrcBoss},
      {EnumSkeleton::DrowBoss, R::DrowBoss},     {EnumSkeleton::DemonBoss, R::DemonBoss},
      {EnumSkeleton::ChaosBoss, R::ChaosBoss},   {EnumSkeleton::HumanMale, R::BeastBoss},
      {EnumSkeleton::BeastBoss, R::BeastBoss},   {EnumSkeleton::RedDragon, R::BeastBoss},
  };
  for (const auto& [rig, part] : cases) {
    SCOPED_TRACE(static_cast<int>(rig));
    recorder->Clear();
    random->PushValues({0.0404f, 0.0396f});
    EXPECT_EQ(manager->GiveResourceFromRaidBoss(rig), R::None);
    EXPECT_EQ(manager->GiveResourceFromRaidBoss(rig), part);
    EXPECT_EQ(Rewards(), std::vector<std::string>{Reward(part, 1, "RaidBoss")});
  }

  // A human boss's race is drawn before the roll, even when the roll fails.
  random->PushInts({3, 4});
  random->PushValues({0.5f, 0.0f});
  EXPECT_EQ(manager->GiveResourceFromRaidBoss(EnumSkeleton::HumanBoss), R::None);
  // The failed call consumed the 3, so only the 4 is waiting. Drawing the race after the roll
  // would leave both and hand the next call the wrong one.
  EXPECT_EQ(random->PendingInts(), 1u);
  // Races count from zero (Beast, Undead, Orc, Drow, Demon), so 4 is Demon.
  EXPECT_EQ(manager->GiveResourceFromRaidBoss(EnumSkeleton::HumanBoss), R::DemonBoss);
  EXPECT_EQ(random->PendingInts(), 0u);
  EXPECT_EQ(random->PendingValues(), 0u);
}

// ---------------------------------------------------------------- chests and deals

TEST_F(ItemResources, AChestGivesTheWingOwnedFewestOrARacesPart) {
  // r1 and r2 are the two values in the order they are drawn. race is the integer that follows,
  // and is empty where a wing is expected, since that path draws no race.
  struct Case {
    const char* title;
    int32_t wings[3];
    float r1, r2;
    std::optional<int32_t> race;
    R expected;
  };
  // r2 is what chooses a wing: 0.39 gives one and 0.4 does not, whatever r1 is. Only without a
  // wing does r1 count, with 0.39 giving the boss part and 0.4 the normal one. With wings 3, 2, 2
  // the second and third tie, and the lower kind wins.
  const Case cases[] = {
      {"3, 3, 2", {3, 3, 2}, 0.9f, 0.1f, std::nullopt, R::WorldBoss3},
      {"3, 2, 2", {3, 2, 2}, 0.9f, 0.1f, std::nullopt, R::WorldBoss2},
      {"ties go to the lower", {2, 2, 2}, 0.9f, 0.39f, std::nullopt, R::WorldBoss1},
      {"2, 3, 1", {2, 3, 1}, 0.0f, 0.0f, std::nullopt, R::WorldBoss3},
      {"r1 below 0.4 is a boss part", {0, 0, 0}, 0.39f, 0.4f, 2, R::OrcBoss},
      {"else the normal part", {0, 0, 0}, 0.4f, 0.9f, 2, R::Orc},
      {"the last race", {0, 0, 0}, 0.1f, 1.0f, 5, R::ChaosBoss},
  };
  ItemResourcesManager* manager = ItemResourcesManager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Kinds 12, 13 and 14 are WorldBoss1 to WorldBoss3.
    for (int i = 0; i < 3; ++i) manager->allResourceItems.at(static_cast<R>(12 + i)).quantity = c.wings[i];
    // Read after the wings are set, because the expected kind may itself be a wing.
    const int32_t before = manager->GetItemResource(c.expected);
    recorder->Clear();
    random->PushValues({c.r1, c.r2});
    if (c.race) random->PushInt(*c.race);
    // Despite its name the call also adds the given amount and reports it as a chest reward,
    // unlike GetTypeForDirectDeal.
    EXPECT_EQ(manager->GetTypeForChest(6), c.expected);
    EXPECT_EQ(manager->GetItemResource(c.expected), before + 6);
    EXPECT_EQ(Rewards(), std::vector<std::string>{Reward(c.expected, 6, "Chest")});
    // Both values are gone in the wing cases too, so r1 is drawn even when it has no effect.
    EXPECT_EQ(random->PendingValues(), 0u);
    EXPECT_EQ(random->PendingInts(), 0u);
  }
}

TEST_F(ItemResources, ADirectDealPicksAResourceAndAddsNothing) {
  ItemResourcesManager* manager = ItemResourcesManager::Instance();
  manager->allResourceItems.at(R::WorldBoss1).quantity = 4;
  manager->allResourceItems.at(R::WorldBoss2).quantity = 1;
  manager->allResourceItems.at(R::WorldBoss3).quantity = 2;
  const std::vector<int32_t> before = Quantities(*manager);

  // Without a remote setting, a second draw of 0.64 still gives a wing and 0.65 does not, a wider
  // share than in a chest. The wing is again the one owned least: 1 against 4 and 2.
  random->PushValues({0.9f, 0.64f});
  EXPECT_EQ(manager->GetTypeForDirectDeal(), R::WorldBoss2);
  random->PushValues({0.1f, 0.65f});
  random->PushInt(1);
  EXPECT_EQ(manager->GetTypeForDirectDeal(), R::UndeadBoss);
  random->PushValues({0.5f, 0.8f});
  random->PushInt(4);
  EXPECT_EQ(manager->GetTypeForDirectDeal(), R::Demon);

  // The pair 0.5 and 0.8 that gave Demon above now gives a wing, and no race integer is pushed
  // because that path takes none.
  remote.remote["_GAME_DIRECTDEAL_CHANCE_FOR_WING"] = "0,9";
  random->PushValues({0.5f, 0.8f});
  EXPECT_EQ(manager->GetTypeForDirectDeal(), R::WorldBoss2);

  EXPECT_EQ(Quantities(*manager), before);
  EXPECT_TRUE(Rewards().empty());
  EXPECT_EQ(random->PendingInts(), 0u);
}

// ---------------------------------------------------------------- remote lists

TEST_F(ItemResources, AShortOrBrokenRemoteChanceListReadsAsTheBuiltInOne) {
  ItemResourcesManager* manager = ItemResourcesManager::Instance();
  struct Case {
    const char* key;
    const char* text;
    const char* logged;
  };
  // The text differs per case but the expected chance does not: a list that is too short,
  // unreadable or unpaired is replaced as a whole, and one that is too long keeps its first three
  // values.
  const Case cases[] = {
      {"_GAME_RESOURCE_PROBABILITY_ARENA_VALUES_IN_PROMILS", "50,5", "fewer than 3"},
      {"_GAME_RESOURCE_PROBABILITY_ARENA_VALUES_IN_PROMILS", "50,x,100", "not a list of whole numbers"},
      {"_GAME_RESOURCE_PROBABILITY_ARENA_VALUES_IN_PROMILS", "50,5,100,7", "past the first 3 are ignored"},
      {"_GAME_RESOURCE_PROBABILITY_MODIFIERS_ARENA", "4,80,8", "without its pair"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.text);
    // Removes the previous case's list, and with it the A/B switch from SetUp, which therefore has
    // to be written again.
    remote.remote.clear();
    remote.remote["_GAME_USE_AB_TESTS"] = "false";
    remote.remote[c.key] = c.text;
    // Five drops today put the chance at 0.05 * 80 % = 0.04, so the result depends on both the
    // probability list and the modifier list. The draws 0.0401 and 0.0399 bracket it.
    ItemResourcesManager::SettodayDroppedResourceQuantityFromArena(5);
    // A new capture per case, so a message from an earlier case cannot satisfy this one's check.
    Testing::LogCapture logs;
    random->PushValues({0.0401f, 0.0399f});
    EXPECT_EQ(manager->GiveResourceFromArena(1), R::None);
    EXPECT_EQ(manager->GiveResourceFromArena(1), R::Beast);
    EXPECT_TRUE(logs.Contains(c.logged));
  }
}

}  // namespace

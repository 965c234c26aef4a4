// The survival tower's run: the wave's size rules by floor, the records built
// from the class queue and the floor, the depth slots, and the walk-ins of a
// fight, by the spawn timer and in the burst after a death.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "balance/utils/SurvivalTowerManager.h"
#include "combat/fight/FightNeighbours.h"
#include "combat/fight/FightResultNeighbours.h"
#include "combat/fight/FightTeamObjects.h"
#include "combat/fighters/EnemyController.h"
#include "combat/fighters/FighterNeighbours.h"
#include "config/EnumNames.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "game/content/UIParts.h"
#include "screens/modes/SurvivalTowerGameplayManager.h"
#include "state/TalismansManager.h"
#include "tests/combat/fighters/TeamFightFixture.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal {
namespace {

using Spawner = SurvivalTowerGameplayManager;
using Tower = SurvivalTowerManager;

// Floors whose opponents have the HP and damage of their index, so a record
// tells which floor it was built for.
void GiveTowerFloors(int32_t count) {
  Tower* tower = Tower::Instance();
  // The list is filled directly, past SetRemoteData, so it has exactly this many floors and no
  // generated ones. The manager outlives this call, so older floors are removed first.
  tower->floorsData.clear();
  for (int32_t i = 0; i < count; ++i) {
    Tower::floorData floor;
    floor.enemiesHp = 500 + static_cast<float>(i);
    floor.enemiesDmg = 10 + static_cast<float>(i);
    tower->floorsData.push_back(floor);
  }
}

// Runs real waves in a fight fixture. The tests call the spawner through the slots the fight uses
// as well as directly, and read its static counters.
class SurvivalTowerRun : public Testing::TeamFightFixture {
 protected:
  // The shipped host comes first because the current floor is kept in its save. Game type, mode
  // and floors are set before the spawner is created, so it finds a tower fight from its first
  // moment.
  SurvivalTowerRun() {
    shipped.emplace(host);
    BuildFightTeamObjects(*fight);
    GameManager::CurrentGameType = GameType::SurvivalTower;
    GameManager::CurrentGameMode = GameMode::SinglePlayer;
    GiveTowerFloors(12);
    run = Engine::GameObject::Create("SurvivalTowerGameplayManager")->AddComponent<Spawner>();
  }
  ~SurvivalTowerRun() override { Tower::Instance()->floorsData.clear(); }

  // A short wave of weak opponents on that floor, its fight set up and its
  // first opponent in, as the fight's start brings it.
  void StartWave(int32_t floor, int32_t size) {
    // Floor, wave size and forced records have to be in place before SurvivalTowerInit and
    // InitEnemy, which read them. An ASSERT in here only leaves this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    Tower::Instance()->SetcurrentFloor(floor);
    remote.remote["_GAME_SURVIVAL_TOWER_MODE_MAX_AMOUNT_OF_ENEMIES"] = std::to_string(size);
    GameManager::ForcedEnemiesJSON = Engine::JsonValue::MakeArray();
    for (int32_t id = 0; id < size; ++id) {
      // Goes round the enemy records 1 to 5, so a wave of any size finds one: id 7 takes record 7
      // % 5 + 1 = 3.
      Engine::JsonValue record =
          Json(Engine::Resources::LoadText(EnemyController::EnemyRecordPath(id % 5 + 1, true)).value_or("{}"));
      // HP and maximum are set together so that each opponent comes in at full health, and the
      // damage of 1 keeps the player's side standing while time is stepped.
      record.Set("MAX_HP", Engine::JsonValue(500));
      record.Set("HP", Engine::JsonValue(500));
      record.Set("DMG", Engine::JsonValue(1));
      GameManager::ForcedEnemiesJSON.Append(std::move(record));
    }
    FightNeighbours::SurvivalTowerInit();
    ASSERT_TRUE(fight->InitEnemy(false));
    fight->isGameStarted = true;
  }
  // Read from the spawner's own counter, the number it uses to decide whether another opponent may
  // come in.
  static int32_t Standing() { return Spawner::amountOfEnemiesOnBattlefield; }
  void ExpectDeathRefillsTo(int32_t floor, int32_t refill);
  // The first standing opponent falls, as a hit that takes its last HP kills it.
  void KillOne() {
    for (const auto& enemy : fight->Enemies)
      if (CharacterBase* opponent = enemy.Get(); opponent && opponent->HP > 0) {
        // HP has to be 0 before Die, as after a real last hit. The return leaves the loop straight
        // away, because the death itself can bring the next opponent in while the list is being
        // walked.
        opponent->HP = 0;
        opponent->Die(1, false, false, false);
        return;
      }
    FAIL() << "nobody stands";
  }

  // The shipped texts and a save for the current floor.
  std::optional<Testing::ShippedCoreHost> shipped;
  Spawner* run = nullptr;
};

// Three stand at once up to floor 4, four from floor 5 and five from floor 10. The cases sit on
// both sides of each step, and the wave stays at 50 throughout.
TEST_F(SurvivalTowerRun, TheFloorSetsHowManyStandAtOnceAndABigEventItsOwnSize) {
  const struct {
    int32_t floor;
    int32_t atOnce;
  } floors[] = {{0, 3}, {4, 3}, {5, 4}, {9, 4}, {10, 5}, {11, 5}};
  for (const auto& c : floors) {
    SCOPED_TRACE(c.floor);
    Tower::Instance()->SetcurrentFloor(c.floor);
    EXPECT_EQ(Spawner::SurvivalTowerMaxAmountOfEnemiesAtOnce(), c.atOnce);
    EXPECT_EQ(Spawner::SurvivalTowerMaxAmountOfEnemies(), 50);
  }
  remote.remote["_GAME_SURVIVAL_TOWER_MODE_MAX_AMOUNT_OF_ENEMIES_AT_ONCE_THRESHOLD_1"] = "2";
  // This variant takes the floor as its argument, so the saved floor 11 does not matter. With the
  // first threshold lowered from 5 to 2, floor 2 already allows four.
  EXPECT_EQ(Spawner::SurvivalTowerMaxAmountOfEnemiesAtOncePerFloor(2), 4) << "the remote threshold";

  // In a big event the wave is as long as the forced list, here 7, and three stand at once
  // whatever the floor: floor 10 would otherwise allow five.
  GameManager::IsBigEvent = true;
  GameManager::ForcedEnemiesJSON = Engine::JsonValue::MakeArray();
  for (int i = 0; i < 7; ++i) GameManager::ForcedEnemiesJSON.Append(Engine::JsonValue::MakeObject());
  for (const int32_t floor : {0, 10}) {
    Tower::Instance()->SetcurrentFloor(floor);
    EXPECT_EQ(Spawner::SurvivalTowerMaxAmountOfEnemiesAtOnce(), 3);
    EXPECT_EQ(FighterNeighbours::SurvivalTowerMaxAmountOfEnemies(), 7) << "the list as run";
  }
}

TEST_F(SurvivalTowerRun, EachStandingOpponentHoldsADepthSlotUntilItFalls) {
  Tower::Instance()->SetcurrentFloor(5);
  // Init makes the slots from the limit of the current floor, so the floor is set first. Floor 5
  // allows four opponents, which gives the depths 5, 10, 15 and 20.
  run->Init();
  std::vector<float> depths;
  for (int i = 0; i < 5; ++i) depths.push_back(FightNeighbours::SurvivalTowerAvailableZOrder());
  EXPECT_EQ(depths, (std::vector<float>{5, 10, 15, 20, 0})) << "four slots, then none";
  FighterNeighbours::SurvivalTowerReleaseZOrder(10.4f);
  EXPECT_FLOAT_EQ(run->GetAvailableZOrder(), 10) << "a depth compares as a whole number";
  // The released slot was taken again by the line before, so none is left and the answer is 0.
  EXPECT_FLOAT_EQ(run->GetAvailableZOrder(), 0);
  EXPECT_EQ(SurvivalTowerGameplayCounters::MaxAmountOfEnemiesAtOnce, 4) << "what the skills read";

  // A remote limit beyond the wave gets a slot for each of the wave's opponents.
  Tower::Instance()->SetcurrentFloor(10);
  // The slot list has to be held to the wave's 50 opponents, or Init would try to build two
  // billion entries. The depths go up in fives, so the last is 50 * 5 = 250.
  remote.remote["_GAME_SURVIVAL_TOWER_MODE_MAX_AMOUNT_OF_ENEMIES_AT_ONCE"] = "2000000000";
  run->Init();
  EXPECT_EQ(Spawner::zOrders.size(), 50u);
  EXPECT_FLOAT_EQ(Spawner::zOrders.back(), 250);
}

// Another opponent needs both a free place on the field and someone left in the wave. With 48
// defeated and 2 standing all 50 are used up, while 47 and 2 leave one to come. With 3 standing,
// floor 0 is full.
TEST_F(SurvivalTowerRun, NobodyWalksInOnceTheWaveLeftIsStanding) {
  Tower::Instance()->SetcurrentFloor(0);
  const struct {
    int32_t defeated, standing;
    bool more;
  } cases[] = {{48, 2, false}, {47, 2, true}, {0, 3, false}, {0, 2, true}, {50, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.defeated) + " defeated, " + std::to_string(c.standing) + " standing");
    // The counters are set by hand, so the rule is checked without running a fight.
    Spawner::WIN = c.defeated;
    Spawner::amountOfEnemiesOnBattlefield = c.standing;
    EXPECT_EQ(run->IsAvailableToSpawnNextEnemy(), c.more);
  }
}

TEST_F(SurvivalTowerRun, TheWinsLabelCountsTheDefeatedOfTheWave) {
  // The label has to be attached before the wave starts, because the start writes the first 0/50
  // into it.
  run->winsCounter = AddUILabel(Engine::GameObject::Create("Wins"), 30, 300, 40);
  ASSERT_NO_FATAL_FAILURE(StartWave(0, 50));
  EXPECT_EQ(run->winsCounter->LocalizedStringKey(), "ID_SPECIALGAMEEVENT_SURVIVAL_WINS");
  EXPECT_EQ(run->winsCounter->Parameters(), std::vector<std::string>{"0/50"});
  KillOne();
  EXPECT_EQ(run->winsCounter->Parameters(), std::vector<std::string>{"1/50"}) << "the first kill";
  EXPECT_EQ(FightResultNeighbours::SurvivalTowerWins(), 1) << "what the result reads";
}

// A death on that floor, with nobody else standing and the timer not
// running: the burst alone refills the field, a quarter second apart.
void SurvivalTowerRun::ExpectDeathRefillsTo(int32_t floor, int32_t refill) {
  // Eight opponents are enough that the end of the wave does not stop the refill: one defeated and
  // at most three standing leave four to come.
  ASSERT_NO_FATAL_FAILURE(StartWave(floor, 8));
  ASSERT_EQ(Standing(), 1);
  KillOne();
  EXPECT_EQ(Standing(), 1) << "one walks in at once";
  // Time is stepped to 0.2 and then 0.3 seconds after the death, either side of the quarter
  // second. One more second is room for further walk-ins, so the final count shows where the burst
  // stops by itself.
  StepGameSeconds(0.2f);
  EXPECT_EQ(Standing(), 1);
  StepGameSeconds(0.1f);
  EXPECT_EQ(Standing(), 2) << "the next a quarter second on";
  StepGameSeconds(1.0f);
  EXPECT_EQ(Standing(), refill);
  EXPECT_EQ(Spawner::WIN, 1);
}

// The burst stops below the floor's limit, at 3 of 5 here and at 2 of 3 on floor 0. The remaining
// places are left to the timer.
TEST_F(SurvivalTowerRun, ADeathAmongFiveAtOnceRefillsTheFieldToThree) { ExpectDeathRefillsTo(10, 3); }

TEST_F(SurvivalTowerRun, ADeathAmongThreeAtOnceRefillsTheFieldToTwo) { ExpectDeathRefillsTo(0, 2); }

TEST_F(SurvivalTowerRun, TheTimerBringsOneEveryThreeSecondsAndTheLabelCountsDown) {
  run->nextEnemyTimer = AddUILabel(Engine::GameObject::Create("NextEnemy"), 30, 300, 80);
  ASSERT_NO_FATAL_FAILURE(StartWave(0, 8));
  EXPECT_NE(run->NextEnemyText().find("3.0"), std::string::npos) << run->NextEnemyText();
  // Until this call the countdown stands at its full 3.0 seconds, as the check above reads it.
  FightNeighbours::SurvivalTowerStartTimer();
  StepGameSeconds(1.5f);
  EXPECT_EQ(Standing(), 1);
  EXPECT_NE(run->NextEnemyText().find("1.5"), std::string::npos) << run->NextEnemyText();
  // Small steps that stop at the walk-in, so the label is read before the new countdown has
  // visibly moved: 2.98 still shows as 3.0. The bound of 200 steps, 4 seconds, ends the loop if
  // nobody comes.
  for (int step = 0; step < 200 && Standing() < 2; ++step) StepGameSeconds(0.02f);
  ASSERT_EQ(Standing(), 2);
  EXPECT_NE(run->NextEnemyText().find("3.0"), std::string::npos) << "right after a walk-in: " << run->NextEnemyText();
  StepGameSeconds(3.1f);
  ASSERT_EQ(Standing(), 3) << "the floor's limit";
  // The countdown stands on a line of its own, so a text without a line break holds only the
  // count.
  EXPECT_EQ(run->NextEnemyText().find('\n'), std::string::npos) << "a full field shows the count alone";
  // The count alone stays as it is: the label is not written again.
  run->nextEnemyTimer->labelController.nonLocalizedText = "as written";
  StepGameSeconds(0.5f);
  EXPECT_EQ(run->nextEnemyTimer->labelController.nonLocalizedText, "as written");
  // Longer than the three seconds between walk-ins, so a timer that ignored the limit would have
  // brought in a fourth.
  StepGameSeconds(4);
  EXPECT_EQ(Standing(), 3);
}

// ---- the records ----

class SurvivalTowerRecords : public ::testing::Test {
 protected:
  // These tests build records without a fight, so they need only the host, the save and the
  // floors. The run-wide state is reset before and after, so that no queue position or counter
  // passes from one test to another.
  SurvivalTowerRecords() {
    Engine::RunWideState::Reset();
    GiveTowerFloors(12);
  }
  // The current floor lives in the save.
  Engine::TestHost host{{.frameTime = 1.0f / 60}};
  // Declared after the host because it is built on it. Both members exist before the constructor
  // body runs and until the destructor body ends, so the tower can use its save in both.
  Testing::ShippedCoreHost shipped{host};
  ~SurvivalTowerRecords() override {
    Tower::Instance()->floorsData.clear();
    Engine::RunWideState::Reset();
  }
  // Reads classes from a chosen place in the queue. Each GetEnemyJSON call moves currentQueueId on
  // by one, so the id passed in does not pick the class. A record without a class shows as -1.
  static std::vector<int32_t> Classes(int32_t start, int32_t count) {
    Spawner::currentQueueId = start;
    std::vector<int32_t> classes;
    for (int32_t id = 0; id < count; ++id) classes.push_back(Spawner::GetEnemyJSON(id)["Class"].AsInt(-1));
    return classes;
  }
  Testing::RemoteParametersFake remote;
};

TEST_F(SurvivalTowerRecords, OnFloorTenEveryOpponentCarriesATalismanSkillButIcesOrScorpions) {
  Tower::Instance()->SetcurrentFloor(10);
  const std::string ice(EnumName(TalismansManager::GetTalismanSkill(TalismanType::Ice)));
  const std::string scorpion(EnumName(TalismansManager::GetTalismanSkill(TalismanType::Scorpion)));
  // Holds the skill names of all talisman types, Ice and Scorpion included, so that a forbidden
  // one is still recognised as a talisman skill below and fails there.
  std::set<std::string> talismanSkills;
  for (int32_t t = 0; t < static_cast<int32_t>(TalismanType::Count); ++t)
    talismanSkills.insert(std::string(EnumName(TalismansManager::GetTalismanSkill(static_cast<TalismanType>(t)))));
  Spawner::currentQueueId = 0;
  // Forty records give the two excluded skills many chances to turn up, and they cover many
  // classes of the queue.
  for (int32_t id = 0; id < 40; ++id) {
    SCOPED_TRACE(id);
    const Engine::JsonValue record = Spawner::GetEnemyJSON(id);
    EXPECT_FLOAT_EQ(record["MAX_HP"].AsFloat(0), 510) << "the floor's forced HP";
    EXPECT_FLOAT_EQ(record["DMG"].AsFloat(0), 20) << "and damage";
    // A missing outfit reads as 0 and falls outside the allowed 1 to 3.
    const int32_t outfit = record["Outfit"].AsInt(0);
    EXPECT_TRUE(outfit >= 1 && outfit <= 3) << outfit;
    const Engine::JsonValue& skills = record["Skills"];
    int32_t talismans = 0, defaults = 0;
    // The name decides which kind a skill is: talisman skills have level 1 and the class's own
    // have level 3. Counting both kinds catches a missing skill as well as one too many.
    for (const auto& [name, level] : skills.Members()) {
      if (talismanSkills.count(name)) {
        ++talismans;
        EXPECT_EQ(level.AsInt(0), 1) << name;
        EXPECT_NE(name, ice);
        EXPECT_NE(name, scorpion);
      } else {
        ++defaults;
        EXPECT_EQ(level.AsInt(0), 3) << name;
      }
    }
    EXPECT_EQ(talismans, 1);
    EXPECT_EQ(defaults, 2) << "the class's two default skills";
  }
}

TEST_F(SurvivalTowerRecords, FloorZeroOpponentsCarryOnlyTheirDefaultSkills) {
  Tower::Instance()->SetcurrentFloor(0);
  Spawner::currentQueueId = 0;
  // Two skills are the class's defaults alone. On floor 10 the talisman skill makes it three.
  for (int32_t id = 0; id < 20; ++id) EXPECT_EQ(Spawner::GetEnemyJSON(id)["Skills"].Size(), 2u) << id;
}

TEST_F(SurvivalTowerRecords, TheClassQueueIsReadInOrderAndAroundItsEnd) {
  EXPECT_EQ(Classes(0, 4), (std::vector<int32_t>{0, 1, 2, 3})) << "the built-in queue";
  EXPECT_EQ(Spawner::lastHeroType, EnumClass::Assassin);
  // Four records were built from position 0, so the next one would read entry 4.
  EXPECT_EQ(Spawner::currentQueueId, 4);
  // Index 111 is the last entry, so the built-in queue has 112, and the next read goes back to
  // index 0.
  EXPECT_EQ(Classes(111, 2), (std::vector<int32_t>{1, 0})) << "its last entry, then its first";
  remote.remote["_GAME_SURVIVAL_TOWER_CLASS_QUEUE"] = "2,3,4";
  // Starting at index 2 reads 4, the end of the three entries, and then goes round again through
  // 2, 3, 4 and 2.
  EXPECT_EQ(Classes(2, 5), (std::vector<int32_t>{4, 2, 3, 4, 2})) << "a short remote queue wraps";
  remote.remote["_GAME_SURVIVAL_TOWER_CLASS_QUEUE"] = "";
  EXPECT_EQ(Classes(0, 2), (std::vector<int32_t>{0, 1})) << "an empty remote queue reads the built-in one";
}

}  // namespace
}  // namespace Quenthal

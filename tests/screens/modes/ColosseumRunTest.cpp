// The colosseum run: the week's seeded hero and its chain of opponents, the
// draws from the seeded arrays, and which victories open a perk choice.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/utils/Converters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "screens/modes/CompetitiveGameplayManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal {
namespace {

using Colosseum = CompetitiveGameplayManager;

// These cases read the run's generated data directly: a week seeds the number arrays, the hero's
// record is drawn from them, and the opponents follow in order of id. Build keeps that order,
// since each opponent depends on the hero's stats, on the class before it and on the position in
// the numbers. Everything drawn is kept in statics, so the run-wide state is reset before and
// after each case.
class ColosseumRun : public ::testing::Test {
 protected:
  ColosseumRun() { Engine::RunWideState::Reset(); }
  ~ColosseumRun() override { Engine::RunWideState::Reset(); }

  // The hero and the chain a run of that week starts with.
  struct Chain {
    Engine::JsonValue hero;
    std::vector<Engine::JsonValue> opponents;
  };
  static Chain Build(int32_t week, int32_t count = 250) {
    // The seed comes first, then the hero, then the opponents from id 0 upwards; another order
    // would use the numbers differently and give another chain.
    Colosseum::SetupSeed(week, 100);
    Chain chain{WithoutItemIds(Colosseum::GetPlayerJSON(week)), {}};
    for (int32_t id = 0; id < count; ++id) chain.opponents.push_back(WithoutItemIds(Colosseum::GetEnemyJSON(id)));
    return chain;
  }
  // Every item made takes the game's next item number, whatever the seed.
  static Engine::JsonValue WithoutItemIds(Engine::JsonValue record) {
    // The record is taken by value and its items are edited in place through the pointer, so the
    // caller's record is not touched. A record without items passes through as it is.
    if (Engine::JsonValue* items = record.Find("Items"))
      for (size_t i = 0; i < items->Size(); ++i) items->At(i)->Remove("Index");
    return record;
  }

  Engine::TestHost host{{.frameTime = 1.0f / 60}};
  Testing::RemoteParametersFake remote;
};

TEST_F(ColosseumRun, EveryRunOfAWeekMeetsTheSameHeroAndChain) {
  const Chain first = Build(4);
  // A run of another week between them leaves its last class behind.
  Build(5, 7);
  const Chain second = Build(4);
  EXPECT_EQ(first.hero, second.hero);
  ASSERT_EQ(second.opponents.size(), 250u);
  for (size_t id = 0; id < first.opponents.size(); ++id)
    ASSERT_EQ(first.opponents[id], second.opponents[id]) << "opponent " << id;
  // A count of 0 builds the hero alone, which is all this comparison needs.
  EXPECT_NE(first.hero, Build(5, 0).hero) << "another week, another hero";

  // A timer without its week yet seeds as week 0.
  const Chain week0 = Build(0, 3);
  const Chain unknown = Build(-1, 3);
  EXPECT_EQ(week0.opponents, unknown.opponents);
}

TEST_F(ColosseumRun, TheHeroOfAWeekIsItsClassAtItsBaseBodyWithItsForcedStats) {
  struct Case {
    int32_t week;
    EnumClass heroClass;
    int32_t body;
  };
  for (const Case& c : {Case{10, EnumClass::Reaper, 30}, Case{8, EnumClass::WeaponShield, 0},
                        Case{15, EnumClass::Shinobi, 50}, Case{12, EnumClass::Archer, 1}}) {
    SCOPED_TRACE(c.week);
    const Engine::JsonValue hero = Build(c.week, 0).hero;
    // The fallback of -1 is no valid value here, so a field that is absent from the record fails
    // the check.
    EXPECT_EQ(hero["Class"].AsInt(-1), static_cast<int32_t>(c.heroClass));
    EXPECT_EQ(hero["Skeleton"].AsInt(-1), c.body);
    // playerHP and playerDMG are statics filled while the hero was built, so they belong to the
    // week of this pass. HP is bounded by the drawn damage: a damage of 50 allows 500 to 700 HP.
    EXPECT_FLOAT_EQ(hero["HP"].AsFloat(), Colosseum::playerHP);
    EXPECT_FLOAT_EQ(hero["DMG"].AsFloat(), Colosseum::playerDMG);
    EXPECT_GE(Colosseum::playerDMG, 10);
    EXPECT_LE(Colosseum::playerDMG, 100);
    EXPECT_GE(Colosseum::playerHP, 10 * Colosseum::playerDMG);
    EXPECT_LE(Colosseum::playerHP, 14 * Colosseum::playerDMG);
    const int32_t outfit = hero["Outfit"].AsInt(-1);
    EXPECT_TRUE(outfit >= 1 && outfit <= 3) << outfit;
    // The two default skills and, with the default chance, a talisman's.
    EXPECT_EQ(hero["Skills"].Size(), 3u);
  }
}

TEST_F(ColosseumRun, OpponentsGrowFromTheHerosStatsNeverRepeatAClassAndShareOneBodyTier) {
  const Chain chain = Build(4);
  struct Case {
    size_t id;
    float hp;
    float damage;
  };
  // The expected factors fit 0.5 + 0.05 * id for HP and 0.2 + 0.04 * id for damage: id 20 gives
  // 1.5 and 1.0. Ids 45 and 120 are multiplied by a stage factor as well, so id 45 has 2.75 * 1.5
  // for HP.
  for (const Case& c : {Case{0, 0.5f, 0.2f}, Case{15, 1.25f, 0.8f}, Case{20, 1.5f, 1.0f},
                        Case{45, 2.75f * 1.5f, 2.0f * 1.3f}, Case{120, 6.5f * 3.5f, 5.0f * 2.5f}}) {
    SCOPED_TRACE(c.id);
    EXPECT_FLOAT_EQ(chain.opponents[c.id]["HP"].AsFloat(), Colosseum::playerHP * c.hp);
    EXPECT_FLOAT_EQ(chain.opponents[c.id]["DMG"].AsFloat(), Colosseum::playerDMG * c.damage);
  }
  // -1 would mean that no tier had been drawn. The whole chain shares this one tier, and the body
  // follows from it and the opponent's class.
  ASSERT_NE(Colosseum::enemySkeletonId, -1);
  EXPECT_NE(Colosseum::enemySkeletonId, 4);
  for (size_t id = 0; id < chain.opponents.size(); ++id) {
    const int32_t heroClass = chain.opponents[id]["Class"].AsInt(-1);
    if (id > 0) {
      ASSERT_NE(heroClass, chain.opponents[id - 1]["Class"].AsInt(-1)) << "opponent " << id;
    }
    ASSERT_EQ(chain.opponents[id]["Skeleton"].AsInt(-1),
              Converters::SkeletonIDByTierAndClass(Colosseum::enemySkeletonId, heroClass))
        << "opponent " << id;
  }

  // The stage factors can be switched off.
  remote.remote["_GAME_COLOSSEUM_USE_DIFFICULTY_MULTIPLIER_ON_LATER_STAGES"] = "false";
  // 46 opponents are just enough to reach id 45, whose HP factor is now 2.75 without the 1.5.
  const Chain plain = Build(4, 46);
  EXPECT_FLOAT_EQ(plain.opponents[45]["HP"].AsFloat(), Colosseum::playerHP * 2.75f);
}

TEST_F(ColosseumRun, ADrawnBodyTierOfFourBecomesThree) {
  struct Case {
    int32_t number;  // every entry of the array
    int32_t tier;
  };
  for (const Case& c : {Case{4, 3}, Case{5, 5}, Case{1, 1}}) {
    SCOPED_TRACE(c.number);
    // Seeding comes first because it fills the array that is overwritten next, and because each
    // pass needs a newly drawn tier. With every entry equal, it does not matter which position the
    // tier is drawn from.
    Colosseum::SetupSeed(4, 0);
    Colosseum::RANDOM_INT.assign(Colosseum::randomSize, c.number);
    Colosseum::GetEnemyJSON(0);
    EXPECT_EQ(Colosseum::enemySkeletonId, c.tier);
  }
}

TEST_F(ColosseumRun, DrawsStayInTheirRangeAndWrapAfter999) {
  Colosseum::SetupSeed(3, 0);
  std::vector<int32_t> numbers(Colosseum::randomSize);
  // Each entry holds its own index, so a result shows which position was read.
  for (int32_t i = 0; i < Colosseum::randomSize; ++i) numbers[static_cast<size_t>(i)] = i;
  Colosseum::RANDOM_INT = numbers;
  Colosseum::RANDOM_INT[999] = -7;  // never read
  struct Case {
    int32_t index;
    int32_t min, max;
    int32_t expected;
  };
  // The expected numbers fit the remainder by max, with min added when it falls below min: 3 % 15
  // = 3 becomes 13 for a min of 10, while 998 % 11 = 8 stays for a min of 1. Index 999 reads
  // position 0 and index 1000 reads position 1.
  for (const Case& c : {Case{12, 0, 10, 2}, Case{3, 10, 15, 13}, Case{4, 50, 2000, 54}, Case{998, 1, 11, 8},
                        Case{999, 0, 1000, 0}, Case{1000, 0, 1000, 1}}) {
    SCOPED_TRACE(c.index);
    Colosseum::randomIndex = c.index;
    EXPECT_EQ(Colosseum::GetRandomInt(c.min, c.max), c.expected);
    // The index itself keeps counting past 999; the wrap applies to the position read.
    EXPECT_EQ(Colosseum::randomIndex, c.index + 1);
  }
  // The perks' numbers are their own.
  const int32_t perksBefore = Colosseum::randomIndexPerks;
  Colosseum::GetRandomInt(0, 5);
  EXPECT_EQ(Colosseum::randomIndexPerks, perksBefore);
}

TEST_F(ColosseumRun, APerkChoiceFollowsEveryThirdVictoryUntilTheLastAndNoneBelowAnIntervalOfOne) {
  struct Case {
    const char* interval;
    int32_t opponents;
    std::vector<int32_t> choices;
  };
  // An empty interval falls back to 3. The list ends at 249, because no choice follows the last
  // victory.
  std::vector<int32_t> everyThird;
  for (int32_t v = 3; v < 250; v += 3) everyThird.push_back(v);
  const Case cases[] = {
      {"", 250, everyThird},
      {"4", 10, {4, 8}},
      {"0", 10, {}},
      {"-2", 10, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    remote.remote["_GAME_COMPETITIVE_PERKS_PER_LEVELS_AMOUNT"] = c.interval;
    remote.remote["_GAME_COMPETITIVE_MODE_MAX_AMOUNT_OF_ENEMIES"] = std::to_string(c.opponents);
    auto* run = Engine::GameObject::Create("Colosseum")->AddComponent<Colosseum>();
    run->Init();
    Testing::LogCapture log;
    for (int32_t v = 1; v <= c.opponents; ++v) {
      ASSERT_TRUE(FighterNeighbours::CompetitiveSetValue);
      FighterNeighbours::CompetitiveSetValue(v);
      ASSERT_EQ(Colosseum::WIN, v);
      // The opponent may be null here: the choice depends on the victory count set just before.
      FighterNeighbours::CompetitiveOnEnemyDie(nullptr);
      // This choice ends before the next victory.
      run->StopAllRoutines();
    }
    std::vector<int32_t> choices;
    const std::string prefix = "Colosseum: perk choice after ";
    // The prefix is followed by the number of victories, and stoi stops at the first character
    // that is not a digit.
    for (const Testing::LogCapture::Line& line : log.Lines())
      if (line.message.rfind(prefix, 0) == 0) choices.push_back(std::stoi(line.message.substr(prefix.size())));
    EXPECT_EQ(choices, c.choices);
    // The old run is destroyed and a frame stepped before the next pass, so that two runs do not
    // answer the same slots.
    Engine::Object::Destroy(run->GetGameObject());
    host.Step();
  }
}

TEST_F(ColosseumRun, WithoutAGameServerClientTheScoreIsNotSentAndThatIsToldOnce) {
  Testing::LogCapture log;
  // Two reports with different victories must still give one offline notice, and neither may claim
  // to have been sent.
  for (int32_t wins : {7, 9}) {
    Colosseum::WIN = wins;
    Colosseum::HandleReportScore();
  }
  EXPECT_EQ(log.Count(Engine::LogType::Info, "Game server: offline, mode reports are not sent"), 1u);
  EXPECT_FALSE(log.Contains("reported"));
}

}  // namespace
}  // namespace Quenthal

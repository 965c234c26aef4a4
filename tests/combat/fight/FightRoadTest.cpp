// From the last death to the fight's result: the death camera asks for the
// result once, 0.65 s of game time later (at whatever speed the fight
// runs); the modes whose deaths ask for none; the Survival event's run of
// opponents; and a living team mate who steps in instead.

#include <gtest/gtest.h>

#include <string>

#include "balance/constants/SpecialGameEventsManager.h"
#include "balance/constants/VARNConstants.h"
#include "combat/fight/FightNeighbours.h"
#include "combat/fight/FightResultNeighbours.h"
#include "engine/core/Time.h"
#include "tests/combat/fighters/TeamFightFixture.h"

namespace {

using namespace Quenthal;

// The fight scene with its death camera; every call of the fight's result
// step is counted (each one starts the connectivity check, before the step
// decides whether it already ran).
class FightRoad : public Testing::TeamFightFixture {
 protected:
  // The result was taken: the story's default branch counts the fallen side.
  bool ResultTaken() const { return fight->isWhileVictoryDefeatScreen; }

  int resultCalls = 0;
  NeighbourEntry<void()> resultCall{FightResultNeighbours::StartReachabilityCheck, [this] { ++resultCalls; }};
};

// ---- the death camera's result ----

enum class Ending { LastOpponentDies, HeroDies, TimerEnds };

struct TimingCase {
  const char* name;
  Ending ending;
  float speed;  // the auto battle's game speed while the fight runs
};

class FightRoadTiming : public FightRoad, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(FightRoadTiming, TheResultComesOnce065GameSecondsAfterTheEnd) {
  const TimingCase& c = GetParam();
  CharacterBase* hero = Fighter(-300, false);
  CharacterBase* opponent = Fighter(300, true);
  opponent->HP = 400;
  fight->isGameStarted = true;
  GameManager::SimulateAI = true;
  GameManager::AutoBattleTimeScaleLevel = c.speed;
  fight->HandleGameTimeScale();
  ASSERT_FLOAT_EQ(Engine::Time::TimeScale(), c.speed);

  switch (c.ending) {
    case Ending::LastOpponentDies:
      opponent->Die(1, false, false, false);
      break;
    case Ending::HeroDies:
      hero->Die(-1, false, false, false);
      break;
    case Ending::TimerEnds:
      fight->OnTimeEnd();
      break;
  }
  EXPECT_TRUE(fight->IsGameFinished);
  // The zoom slows the game down from its normal speed: a death sets the
  // auto battle's speed back to 1, the clock's end keeps it.
  const float speed = c.ending == Ending::TimerEnds ? c.speed : 1;
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), speed - 0.3f);
  EXPECT_EQ(Aimed(), c.ending == Ending::HeroDies ? hero : opponent);
  // The countdown running out after the end is no second end: the death
  // camera stays on the fallen side.
  fight->OnTimeEnd();
  EXPECT_EQ(Aimed(), c.ending == Ending::HeroDies ? hero : opponent);

  StepGameSeconds(GamePlayCameraManager::DeathShotTime - 0.1f);
  EXPECT_EQ(resultCalls, 0) << "the result came before the death camera's time";
  EXPECT_FALSE(ResultTaken());

  StepGameSeconds(0.2f);
  EXPECT_EQ(resultCalls, 1);
  ASSERT_TRUE(ResultTaken());
  EXPECT_TRUE(fight->IsResultPopupShown);
  const bool won = c.ending != Ending::HeroDies;
  EXPECT_EQ(fight->isWon, won);
  EXPECT_EQ(fight->deadEnemiesCount, won ? 1 : 0);
  EXPECT_EQ(fight->deadPlayersCount, won ? 0 : 1);
  // The game eases back to its speed for the result.
  StepGameSeconds(GamePlayCameraManager::RestoreTime);
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), speed);

  // Nothing else asks for it later.
  host.StepSeconds(3);
  EXPECT_EQ(resultCalls, 1);

  // A second call of the result step (the colosseum's manager may make one)
  // changes nothing, even when the fight would now read otherwise.
  hero->HP = won ? 0 : 1000;
  fight->ShowVicoryDefeatScreen();
  EXPECT_EQ(resultCalls, 2);
  EXPECT_EQ(fight->isWon, won);
  EXPECT_EQ(fight->deadEnemiesCount, won ? 1 : 0);
  EXPECT_EQ(fight->deadPlayersCount, won ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, FightRoadTiming,
    ::testing::Values(TimingCase{"LastOpponentDiesAtNormalSpeed", Ending::LastOpponentDies, 1},
                      TimingCase{"LastOpponentDiesAtDoubleSpeed", Ending::LastOpponentDies, 2},
                      TimingCase{"HeroDiesAtNormalSpeed", Ending::HeroDies, 1},
                      TimingCase{"HeroDiesAtOneAndAHalfSpeed", Ending::HeroDies, 1.5f},
                      TimingCase{"TimerEndsAtNormalSpeed", Ending::TimerEnds, 1},
                      TimingCase{"TimerEndsAtDoubleSpeed", Ending::TimerEnds, 2}),
    [](const ::testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.name); });

// ---- deaths that end the fight without a result ----

struct NoResultCase {
  const char* name;
  GameMode mode;
  bool heroDies;
};

class FightRoadNoResult : public FightRoad, public ::testing::WithParamInterface<NoResultCase> {};

TEST_P(FightRoadNoResult, TheDeathCameraRunsButAsksForNoResult) {
  const NoResultCase& c = GetParam();
  GameManager::CurrentGameMode = c.mode;
  CharacterBase* hero = Fighter(-300, false);
  CharacterBase* opponent = Fighter(300, true);
  fight->isGameStarted = true;
  CharacterBase* dying = c.heroDies ? hero : opponent;
  dying->Die(1, false, false, false);
  EXPECT_TRUE(fight->IsGameFinished);
  EXPECT_EQ(Aimed(), c.heroDies ? dying : nullptr) << "only the hero's death zooms in";
  host.StepSeconds(3);
  EXPECT_EQ(resultCalls, 0);
  EXPECT_FALSE(ResultTaken());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FightRoadNoResult,
    ::testing::Values(NoResultCase{"SurvivalTowerOpponent", GameMode::SurvivalTower, false},
                      NoResultCase{"SurvivalTowerHero", GameMode::SurvivalTower, true},
                      NoResultCase{"ClanFightsOpponent", GameMode::ClanFights, false},
                      NoResultCase{"ClanFightsHero", GameMode::ClanFights, true}),
    [](const ::testing::TestParamInfo<NoResultCase>& info) { return std::string(info.param.name); });

// ---- the Survival event's run ----

class FightRoadSurvival : public FightRoad {
 protected:
  FightRoadSurvival() {
    GameManager::CurrentGameType = GameType::SpecialGameEvent;
    GameManager::CurrentSpecialGameEventType = SpecialGameEventType::Survival;
    // The first opponent of the run is in: the next one is number 1.
    SpecialGameEventsManager::CurrentSpecialGameEvent_Survival_EnemyId = 1;
  }

  NeighbourEntry<Engine::JsonValue(int32_t, int32_t, float)> generator{FightNeighbours::SurvivalEventEnemyJSON,
                                                                        SurvivalEventOpponent};
};

TEST_F(FightRoadSurvival, AnOpponentsDeathEndsTheRunOnlyOnceMoreThan19AreBeaten) {
  Fighter(-300, false);
  Fighter(300, true);
  fight->isGameStarted = true;
  for (int beaten = 1; beaten < 20; ++beaten) {
    SCOPED_TRACE(beaten);
    CharacterBase* opponent = fight->Enemy.Get();
    ASSERT_NE(opponent, nullptr);
    opponent->Die(1, false, false, false);
    EXPECT_FALSE(fight->IsGameFinished);
    EXPECT_EQ(Aimed(), nullptr);
    ASSERT_NE(fight->Enemy.Get(), opponent) << "the next opponent was not brought in";
    EXPECT_GT(fight->Enemy->HP, 0);
    host.StepSeconds(1);
    ASSERT_EQ(resultCalls, 0);
  }
  CharacterBase* last = fight->Enemy.Get();
  last->Die(1, false, false, false);
  EXPECT_TRUE(fight->IsGameFinished);
  EXPECT_EQ(Aimed(), last);
  StepGameSeconds(1);
  EXPECT_EQ(resultCalls, 1);
  EXPECT_TRUE(ResultTaken());
  EXPECT_TRUE(fight->isWon);
}

TEST_F(FightRoadSurvival, TheHerosDeathEndsTheRunAtOnce) {
  CharacterBase* hero = Fighter(-300, false);
  Fighter(300, true);
  fight->isGameStarted = true;
  hero->Die(-1, false, false, false);
  StepGameSeconds(1);
  EXPECT_EQ(resultCalls, 1);
  EXPECT_TRUE(ResultTaken());
  EXPECT_FALSE(fight->isWon);
}

// ---- a team mate steps in ----

struct MateCase {
  const char* name;
  bool heroSide;
  bool mateDying;  // the mate has HP left but is already falling
};

class FightRoadMate : public FightRoad, public ::testing::WithParamInterface<MateCase> {};

TEST_P(FightRoadMate, ALivingMateStepsInAndTheFightGoesOn) {
  const MateCase& c = GetParam();
  CharacterBase* hero = Fighter(-300, false);
  CharacterBase* opponent = Fighter(300, true);
  CharacterBase* mate = Fighter(c.heroSide ? -350 : 350, !c.heroSide);
  if (c.mateDying) mate->Skeleton->IsWhileDying = true;
  fight->isGameStarted = true;
  CharacterBase* dying = c.heroSide ? hero : opponent;
  dying->Die(1, false, false, false);
  StepGameSeconds(2);
  if (c.mateDying) {
    // A falling mate cannot step in: the fight ends with its result.
    EXPECT_TRUE(fight->IsGameFinished);
    EXPECT_EQ(resultCalls, 1);
    return;
  }
  EXPECT_EQ((c.heroSide ? fight->Player : fight->Enemy).Get(), mate);
  EXPECT_FALSE(fight->IsGameFinished);
  EXPECT_EQ(Aimed(), nullptr);
  EXPECT_EQ(resultCalls, 0);
  EXPECT_FALSE(ResultTaken());
}

INSTANTIATE_TEST_SUITE_P(Sides, FightRoadMate,
                         ::testing::Values(MateCase{"HerosMate", true, false}, MateCase{"OpponentsMate", false, false},
                                           MateCase{"HerosFallingMate", true, true},
                                           MateCase{"OpponentsFallingMate", false, true}),
                         [](const ::testing::TestParamInfo<MateCase>& info) { return std::string(info.param.name); });

}  // namespace

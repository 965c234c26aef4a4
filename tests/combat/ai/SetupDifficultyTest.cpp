// The difficulty a computer opponent gets from its fight, the tuning each
// difficulty gives, and the jump budget that paces its jumps.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "combat/ai/AIProbabilities.h"
#include "combat/ai/FSMSystem.h"
#include "combat/fighters/FighterNeighbours.h"
#include "combat/records/ModeRunCounters.h"
#include "combat/records/StoryManager.h"
#include "state/SharedManager.h"
#include "tests/combat/ai/AIFightFixture.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/TutorialProgressFake.h"

namespace Quenthal::Testing {
namespace {

using D = AIDifficulty;

// Builds on AIFightFixture, whose rolls queue scripts the random draws: pushed values are handed
// out in the order they went in, so each test pushes them in the order the code under test asks
// for them. The game state these tests set is mostly static (game type, passed level, win streak),
// so it has to be in place before InitAI reads it.
class SetupDifficultyTest : public AIFightFixture {
 protected:
  // Stands the fighter at x 300 on the enemy side, while the heroes of these tests stand at -300.
  // It gets no difficulty here: the caller still has to run InitAI, setupAI_Difficulty or MakeFSM
  // before it reads AIValues or the state machine.
  CharacterBase* Enemy(EnumClass cls = EnumClass::WeaponShield) {
    CharacterBase* npc = ClassFighter(cls, 300, true);
    return npc;
  }
  // Frames at 1/60 s with the enemy's jump budget running, as its step does.
  void GroundFrames(CharacterBase* npc, int count) {
    // The host steps first, so that UpdateJumpTimers takes off the time of the frame that has just
    // run. With count 60 about one second leaves the budget, provided the fighter stays on the
    // ground.
    for (int i = 0; i < count; ++i) {
      host.Step();
      npc->UpdateJumpTimers();
    }
  }
  // Asks the current state, with no opponent given, whether a jump may be planned. It dereferences
  // FSMController, so MakeFSM must have run before.
  static bool CanPlanJump(CharacterBase* npc) { return npc->FSMController->CurrentState()->IsJumpAvailable(nullptr, npc); }
};

// The rows come mostly in pairs that straddle a limit, and the limits are inclusive. For the
// Reaper at level 41 a first roll of 0.15 still gives Insane. A roll of 0.16 misses it and a
// second one decides: 0.3 gives VeryHard, 0.31 falls through to Hard.
TEST_F(SetupDifficultyTest, StoryProgressAndModeChooseTheDifficulty) {
  CloudSaveCore cloud{host};  // the passed level lives in the save
  // rolls holds the draws that choose the difficulty, in order. Where the list is empty, any draw
  // takes one of the 0.5 fillers pushed after it. The two level 5 quick matches differ in the
  // league modifier: 2 with a roll of 0.21 gives Hard, 1 gives Medium.
  const struct {
    std::string name;
    int32_t level;
    GameType type;
    EnumClass cls;
    float league;
    std::vector<float> rolls;
    D expected;
  } cases[] = {
      {"story L2", 2, GameType::ArenaBattle, EnumClass::WeaponShield, 1, {}, D::VeryEasy},
      {"story L3", 3, GameType::ArenaBattle, EnumClass::WeaponShield, 1, {}, D::Easy},
      {"story L6", 6, GameType::ArenaBattle, EnumClass::WeaponShield, 1, {}, D::Medium},
      {"story L11 hard", 11, GameType::ArenaBattle, EnumClass::Mage, 1, {0.3f}, D::Hard},
      {"story L41 insane", 41, GameType::ArenaBattle, EnumClass::Reaper, 1, {0.15f}, D::Insane},
      {"story L41 very hard", 41, GameType::ArenaBattle, EnumClass::Reaper, 1, {0.16f, 0.3f}, D::VeryHard},
      {"story L41 hard", 41, GameType::ArenaBattle, EnumClass::Reaper, 1, {0.16f, 0.31f}, D::Hard},
      {"story L35 very hard", 35, GameType::ArenaBattle, EnumClass::Paladin, 1, {0.11f, 0.2f}, D::VeryHard},
      {"story L25 medium", 25, GameType::ArenaBattle, EnumClass::Paladin, 1, {0.11f, 0.41f}, D::Medium},
      {"archer L25 medium", 25, GameType::ArenaBattle, EnumClass::Archer, 1, {0.21f}, D::Medium},
      {"archer L25 very hard", 25, GameType::ArenaBattle, EnumClass::Archer, 1, {0.2f, 0.1f}, D::VeryHard},
      {"archer L25 hard", 25, GameType::ArenaBattle, EnumClass::Archer, 1, {0.2f, 0.11f}, D::Hard},
      {"quick L25 insane", 25, GameType::QuickMatch, EnumClass::WeaponShield, 1, {0.2f}, D::Insane},
      {"quick L25 very hard", 25, GameType::QuickMatch, EnumClass::WeaponShield, 1, {0.21f}, D::VeryHard},
      {"quick L5 league", 5, GameType::QuickMatch, EnumClass::WeaponShield, 2, {0.21f}, D::Hard},
      {"quick L5", 5, GameType::QuickMatch, EnumClass::WeaponShield, 1, {}, D::Medium},
  };
  for (const auto& c : cases) {
    // These three statics are inputs of InitAI and are set again for each row, so no row inherits
    // the level, mode or league of the one before.
    StoryManager::SetLastPassedLevelMain(c.level);
    GameManager::CurrentGameType = c.type;
    SharedManager::pvpLeagueDifficultyModifier = c.league;
    CharacterBase* npc = Enemy(c.cls);
    // The case's own rolls must enter the queue ahead of the fillers, or the choice would be made
    // with 0.5. What is left of the twenty fillers is drained at the end of the pass. Otherwise
    // the next row would draw a stale 0.5 in place of its first roll.
    for (float r : c.rolls) rolls->PushValue(r);
    // The choice is drawn first, then the tuning.
    for (int i = 0; i < 20; ++i) rolls->PushValue(0.5f);
    npc->InitAI();
    EXPECT_EQ(npc->MyDifficulty, c.expected) << c.name;
    EXPECT_TRUE(npc->IsAI) << c.name;
    EXPECT_TRUE(npc->isAIReady) << c.name;
    while (rolls->PendingValues()) rolls->Value();
  }
}

// Level 30 lies well past the early levels that give VeryEasy in the story, so a VeryEasy result
// here can come only from the tutorial, and the Hard and Medium below from the event's own roll.
TEST_F(SetupDifficultyTest, TutorialAndSpecialEventsOverrideTheStory) {
  CloudSaveCore cloud{host};  // the passed level lives in the save
  StoryManager::SetLastPassedLevelMain(30);
  {
    // The fake lives for this inner block alone. The special event cases after it are set up once
    // it is gone, so they do not run under a tutorial.
    TutorialProgressFake tutorial(true, false);
    for (GameType type : {GameType::ArenaBattle, GameType::QuickMatch}) {
      GameManager::CurrentGameType = type;
      CharacterBase* npc = Enemy();
      npc->InitAI();
      EXPECT_EQ(npc->MyDifficulty, D::VeryEasy);
      // VeryEasy under the tutorial waits between 1 and 1.5 s for a decision, against 0.2 to 0.4
      // for the plain Medium tuning, and each of its jumps costs 4.
      EXPECT_FLOAT_EQ(npc->AIValues->MakeDecisionMinDelay, 1);
      EXPECT_FLOAT_EQ(npc->AIValues->MakeDecisionMaxDelay, 1.5f);
      EXPECT_FLOAT_EQ(npc->AIValues->JumpTimeCost, 4);
    }
  }
  GameManager::CurrentGameType = GameType::SpecialGameEvent;
  GameManager::CurrentSpecialGameEventType = SpecialGameEventType::BossKiller;
  // One roll decides, with 0.2 still inside the limit: 0.2 gives Hard and 0.21 gives Medium. A
  // jump costs 3 in both cases, though the plain Medium tuning charges 3.5, so the event's price
  // replaces that of the difficulty.
  for (const auto& [roll, expected] : {std::pair{0.2f, D::Hard}, std::pair{0.21f, D::Medium}}) {
    CharacterBase* npc = Enemy();
    rolls->PushValue(roll);
    npc->InitAI();
    EXPECT_EQ(npc->MyDifficulty, expected);
    EXPECT_FLOAT_EQ(npc->AIValues->JumpTimeCost, 3);
    EXPECT_FLOAT_EQ(npc->AIValues->JumpTimeDelays, 5);
  }
}

// The streak alone moves the result, since the passed level stays at 45 throughout. The cases sit
// on both sides of each step: 0 to 2 wins give Easy, 3 to 8 Medium, 9 to 17 Hard, and from 18 on
// it is VeryHard.
TEST_F(SetupDifficultyTest, ColosseumFollowsTheWinStreakAndItsRemoteThresholds) {
  CloudSaveCore cloud{host};  // the passed level lives in the save
  GameManager::CurrentGameType = GameType::Competitive;
  StoryManager::SetLastPassedLevelMain(45);
  const std::pair<int32_t, D> cases[] = {{0, D::Easy},  {2, D::Easy},  {3, D::Medium},  {8, D::Medium},
                                         {9, D::Hard},  {17, D::Hard}, {18, D::VeryHard}, {40, D::VeryHard}};
  for (const auto& [wins, expected] : cases) {
    // The streak is static too and has to be set before InitAI, which picks the difficulty from
    // it.
    CompetitiveGameplayCounters::WIN = wins;
    CharacterBase* npc = Enemy();
    npc->InitAI();
    EXPECT_EQ(npc->MyDifficulty, expected) << wins;
    // No rolls are scripted in this test, so the drawn skill delay is checked by its bounds, 0 to
    // 0.5, and not by an exact value.
    EXPECT_GE(npc->AIValues->SkillsTimeDelay, 0) << wins;
    EXPECT_LE(npc->AIValues->SkillsTimeDelay, 0.5f) << wins;
  }
  // A threshold is the first streak that leaves its band. Lowering the first one to 1 makes a
  // single win enough for Medium, where the table above gives Easy up to 2 wins. The value is set
  // before the new enemy's InitAI, which works with it.
  remote.remote["_GAME_COLOSSEUM_AI_THRESHOLD_0"] = "1";
  CompetitiveGameplayCounters::WIN = 1;
  CharacterBase* npc = Enemy();
  npc->InitAI();
  EXPECT_EQ(npc->MyDifficulty, D::Medium);
}

// The points of the event pick the difficulty here, not the story level, which stays at 25. Up to
// the Easy row the charge chances are drawn from a range. At 4 points both ends are 0.95, so the
// two bounds together pin the exact value.
TEST_F(SetupDifficultyTest, SumoOpponentFollowsTheEventPoints) {
  CloudSaveCore cloud{host};  // the passed level lives in the save
  GameManager::CurrentGameMode = GameMode::SinglePlayer;
  GameManager::CurrentGameType = GameType::SpecialGameEvent;
  GameManager::CurrentSpecialGameEventType = SpecialGameEventType::Sumo;
  StoryManager::SetLastPassedLevelMain(25);
  const struct {
    // nullopt leaves the neighbour that reports the points unregistered. That must count the same
    // as 0 points and give VeryEasy, not fail.
    std::optional<int32_t> points;
    D expected;
    float chargeMin, chargeMax;
  } cases[] = {
      {std::nullopt, D::VeryEasy, 0.15f, 0.25f},
      {0, D::VeryEasy, 0.15f, 0.25f},
      {3, D::Easy, 0.25f, 0.45f},
      {4, D::VeryHard, 0.95f, 0.95f},
  };
  for (const auto& c : cases) {
    // The entry lives for one pass of the loop, so each case starts without the one before it. The
    // lambda copies the number into n and does not refer back to the case.
    std::optional<NeighbourEntry<int32_t()>> points;
    if (c.points) points.emplace(FighterNeighbours::PointsInEvent, [n = *c.points] { return n; });
    CharacterBase* npc = Enemy();
    npc->InitAI();
    const AIProbabilities& ai = *npc->AIValues;
    EXPECT_EQ(npc->MyDifficulty, c.expected);
    // These three values are the event's own and come out the same for each difficulty in the
    // table: a jump costs 2, the delay is 5, and the enemy does not run from an electric field.
    EXPECT_FLOAT_EQ(ai.JumpTimeCost, 2);
    EXPECT_FLOAT_EQ(ai.JumpTimeDelays, 5);
    EXPECT_FLOAT_EQ(ai.ChanceToRunFromElectricField, 0);
    EXPECT_GE(ai.ChanceToJumpWhileCharge, c.chargeMin);
    EXPECT_LE(ai.ChanceToJumpWhileCharge, c.chargeMax);
    EXPECT_GE(ai.ChanceToUseDefensiveSkillOnCharge, c.chargeMin);
    EXPECT_LE(ai.ChanceToUseDefensiveSkillOnCharge, c.chargeMax);
    EXPECT_LE(ai.SkillsTimeDelay, 0.5f);
    // The start of the budget stays what the difficulty gave.
    EXPECT_FLOAT_EQ(npc->EnemyJumpTimer, c.expected == D::VeryHard ? 6 : 8);
  }
  // Only the enemy of a Sumo fight is softened.
  CharacterBase* hero = ClassFighter(EnumClass::WeaponShield, -300, false);
  // The hero stands in the same event, yet its difficulty comes from the level and the rolls. At
  // level 25 the first 0.5 misses the top difficulty and the second misses VeryHard, which leaves
  // Medium, as with the Paladin of the story cases.
  rolls->PushValues({0.5f, 0.5f});
  hero->InitAI();
  EXPECT_EQ(hero->MyDifficulty, D::Medium);
}

// The conditions are chosen to pull the other way: level 2 and a running tutorial each give an
// enemy VeryEasy, and so does Sumo without points. InitAIPlayer has to ignore all of them.
TEST_F(SetupDifficultyTest, AutoBattleHeroIsVeryHardInEveryMode) {
  CloudSaveCore cloud{host};  // the passed level lives in the save
  StoryManager::SetLastPassedLevelMain(2);
  for (GameType type : {GameType::ArenaBattle, GameType::QuickMatch, GameType::Competitive,
                        GameType::SpecialGameEvent}) {
    GameManager::CurrentGameType = type;
    GameManager::CurrentSpecialGameEventType = SpecialGameEventType::Sumo;
    TutorialProgressFake tutorial(true, false);
    CharacterBase* hero = ClassFighter(EnumClass::Archer, -300, false);
    hero->InitAIPlayer();
    EXPECT_EQ(hero->MyDifficulty, D::VeryHard) << EnumName(type);
    EXPECT_TRUE(hero->IsAI);
    EXPECT_TRUE(hero->IsPlayerControlledByAI);
    // An Archer's machine has 14 states: the ten that each class shares and four of its own.
    // InitAIPlayer therefore builds the whole machine, not just the tuning.
    EXPECT_EQ(hero->FSMController->States().size(), 14u);
  }
}

// setupAI_Difficulty is called directly, so mode, level and choice rolls play no part and only
// class and difficulty vary. At Insane the listed melee classes get 0.7 and 0.8, Archer and Mage
// 0.6 for both, and Shinobi 0.7 for both.
TEST_F(SetupDifficultyTest, DifficultyTunesTheChancesByClass) {
  const struct {
    EnumClass cls;
    D difficulty;
    float jumpAttack, chaseJumping;
  } cases[] = {
      {EnumClass::WeaponShield, D::Insane, 0.7f, 0.8f},
      {EnumClass::Paladin, D::Insane, 0.7f, 0.8f},
      {EnumClass::Spearman, D::Insane, 0.7f, 0.8f},
      {EnumClass::Archer, D::Insane, 0.6f, 0.6f},
      {EnumClass::Mage, D::Insane, 0.6f, 0.6f},
      {EnumClass::Shinobi, D::Insane, 0.7f, 0.7f},
      {EnumClass::WeaponShield, D::VeryHard, 0.4f, 0.6f},
      {EnumClass::WeaponShield, D::VeryEasy, 0.1f, 0.2f},
  };
  for (const auto& c : cases) {
    CharacterBase* npc = Enemy(c.cls);
    npc->setupAI_Difficulty(c.difficulty);
    EXPECT_NEAR(npc->AIValues->ChanceToDecideToJumpAttack, c.jumpAttack, 1e-5) << EnumName(c.cls);
    EXPECT_NEAR(npc->AIValues->ChanceToChaseJumpingVSRanged, c.chaseJumping, 1e-5) << EnumName(c.cls);
  }
  // Drawn chances keep inside their clamps: a very easy reaper's lowest draw.
  CharacterBase* reaper = Enemy(EnumClass::Reaper);
  // Two draws of 0 push the Reaper's chances as low as they go. They stop at 0.05 and 0.1 and do
  // not fall to zero or below.
  rolls->PushValues({0, 0});
  reaper->setupAI_Difficulty(D::VeryEasy);
  EXPECT_NEAR(reaper->AIValues->ChanceToDecideToJumpAttack, 0.05f, 1e-5);
  EXPECT_NEAR(reaper->AIValues->ChanceToChaseJumpingVSRanged, 0.1f, 1e-5);
  EXPECT_NEAR(reaper->AIValues->ChanceToForwardJumpAndShootByMage, 0.1f, 1e-5);
}

TEST_F(SetupDifficultyTest, MediumTuningAndTheSkillDelaysOfEachFight) {
  CharacterBase* npc = Enemy();
  // Idle time, offensive chance, the two counter chances, the skill delay.
  rolls->PushValues({0.5f, 0, 1, 0, 0.5f});
  // The five draws are used up in the order named above, so the values that depend on a draw can
  // be checked exactly. A draw added or moved inside setupAI_Difficulty would shift the ones after
  // it and break these numbers.
  npc->setupAI_Difficulty(D::Medium);
  const AIProbabilities& ai = *npc->AIValues;
  EXPECT_NEAR(ai.MaxIdleTime, 0.3f, 1e-5);
  EXPECT_NEAR(ai.ChanceToUseOffensiveSkill, 0.85f, 1e-5);
  EXPECT_NEAR(ai.ChanceToUseDefensiveSkill, 0.9f, 1e-5);
  EXPECT_NEAR(ai.ChanceToCounterGotHitWithJumpAttack, 0.3f, 1e-5);
  EXPECT_NEAR(ai.ChanceToCounterGotHitWithCounterAttack, 0.45f, 1e-5);
  EXPECT_NEAR(ai.MakeDecisionMinDelay, 0.2f, 1e-5);
  EXPECT_NEAR(ai.MakeDecisionMaxDelay, 0.4f, 1e-5);
  EXPECT_NEAR(ai.SkillsTimeDelay, 0.3f, 1e-5);
  EXPECT_FLOAT_EQ(ai.JumpTimeCost, 3.5f);
  EXPECT_FLOAT_EQ(ai.JumpTimeDelays, 5);
  EXPECT_FLOAT_EQ(ai.ChaseChanceIncreaserWhileGotHitDecision, 0.6f);
  EXPECT_FLOAT_EQ(ai.BetweenSkillsDelay, 0.5f);
  // The budget starts at 7, which is 2 above the JumpTimeDelays of 5. That difference is the two
  // second wait before the first jump.
  EXPECT_FLOAT_EQ(npc->EnemyJumpTimer, 7);
  // An empty queue shows that all five scripted draws were taken. A value left over would mean
  // that one of the checks above passed without its draw.
  EXPECT_EQ(rolls->PendingValues(), 0u);

  // From here the quick match makes two more draws after the usual five. The sixth replaces the
  // skill delay: 0.25 gives 0.125 at Medium, while Insane has a delay of 0 whatever is drawn. The
  // seventh sets the pause between skills, where 0.75 gives 0.6.
  GameManager::CurrentGameType = GameType::QuickMatch;
  const struct {
    D difficulty;
    float skillDelay;
  } quick[] = {{D::Medium, 0.125f}, {D::Insane, 0}};
  for (const auto& c : quick) {
    CharacterBase* opponent = Enemy();
    // Five draws as above, then the quick match's skill delay and pause.
    rolls->PushValues({0, 0, 0, 0, 0, 0.25f, 0.75f});
    opponent->setupAI_Difficulty(c.difficulty);
    EXPECT_NEAR(opponent->AIValues->SkillsTimeDelay, c.skillDelay, 1e-5) << EnumName(c.difficulty);
    EXPECT_NEAR(opponent->AIValues->BetweenSkillsDelay, 0.6f, 1e-5);
    // The maximum has to follow the drawn pause. Both are 0.6 here, not the 0.5 that Medium gets
    // outside a quick match.
    EXPECT_FLOAT_EQ(opponent->AIValues->BetweenSkillsDelayMax, opponent->AIValues->BetweenSkillsDelay);
  }
}

TEST_F(SetupDifficultyTest, SkillDelaysRunDownInTheEnemyStep) {
  CharacterBase* npc = Enemy();
  npc->MakeFSM();
  // Fresh values are put in by hand in place of a tuning, so both delays start from known numbers
  // and no draw is involved.
  npc->AIValues = std::make_shared<AIProbabilities>();
  npc->AIValues->SkillsTimeDelay = 0.05f;
  npc->AIValues->BetweenSkillsDelay = 0.5f;
  // Six frames are 0.1 s. The skill delay of 0.05 s is used up after about three of them, while
  // the longer delay goes on from 0.5 to 0.4.
  for (int i = 0; i < 6; ++i) {
    host.Step();
    npc->AIUpdateEnemy(nullptr);
  }
  // It ends a little below zero and stays there.
  const float ended = npc->AIValues->SkillsTimeDelay;
  // The count stops as soon as it is below zero, so it overshoots by less than one frame. Further
  // frames must leave it there and not let it sink without end.
  EXPECT_LT(ended, 0);
  EXPECT_GT(ended, -1.0f / 60);
  EXPECT_NEAR(npc->AIValues->BetweenSkillsDelay, 0.4f, 1e-4);
  // The seventh frame leaves the finished delay alone but still takes 1/60 off BetweenSkillsDelay.
  host.Step();
  npc->AIUpdateEnemy(nullptr);
  EXPECT_FLOAT_EQ(npc->AIValues->SkillsTimeDelay, ended);

  // Nothing once the fight is over.
  fight->IsGameFinished = true;
  host.Step();
  npc->AIUpdateEnemy(nullptr);
  // The seventh frame's 1/60 is the last that was taken off. The eighth ran with the fight
  // finished and changed nothing.
  EXPECT_NEAR(npc->AIValues->BetweenSkillsDelay, 0.4f - 1.0f / 60, 1e-4);
}

TEST_F(SetupDifficultyTest, JumpBudgetWaitsTwoSecondsThenEachJumpCostsItsPrice) {
  CharacterBase* npc = Enemy();
  npc->MakeFSM();
  npc->IsAI = true;
  npc->setupAI_Difficulty(D::Medium);
  EXPECT_FLOAT_EQ(npc->EnemyJumpTimer, 7);
  // The budget starts at 7 and a jump opens once it is down to about 5. After 119 frames 7 -
  // 119/60 is 5.02, still too much; two more frames bring it to 4.98. Stopping a frame short and a
  // frame past keeps rounding on the exact frame out of the test.
  GroundFrames(npc, 119);
  EXPECT_FALSE(CanPlanJump(npc));
  GroundFrames(npc, 2);
  EXPECT_TRUE(CanPlanJump(npc));

  // A jump of its own and a walk-in hop (forced) both cost 3.5.
  const float before = npc->EnemyJumpTimer;
  // The price is added at takeoff, within the Jump call: about 4.98 + 3.5 is 8.48, well above 5,
  // so no further jump can be planned until the budget has run down again.
  ASSERT_TRUE(npc->Skeleton->Jump());
  EXPECT_NEAR(npc->EnemyJumpTimer, before + 3.5f, 1e-5);
  EXPECT_FALSE(CanPlanJump(npc));
  // In the air the budget does not run down.
  GroundFrames(npc, 3);
  ASSERT_TRUE(npc->Skeleton->IsWhileJump);
  EXPECT_NEAR(npc->EnemyJumpTimer, before + 3.5f, 1e-5);
  // Clearing the flag stands in for a landing. The budget is set to 0 so that the sum after the
  // forced hop is its price alone.
  npc->Skeleton->IsWhileJump = false;
  npc->EnemyJumpTimer = 0;
  ASSERT_TRUE(npc->Skeleton->Jump(true));
  EXPECT_NEAR(npc->EnemyJumpTimer, 3.5f, 1e-5);

  // The auto-battle hero's budget only runs down, and only in auto battle.
  CharacterBase* hero = ClassFighter(EnumClass::Archer, -300, false);
  hero->InitAIPlayer();
  // The auto-battle hero is VeryHard, whose budget starts at 6. Its jump leaves that at 6, where
  // an enemy's would have added the price.
  EXPECT_FLOAT_EQ(hero->EnemyJumpTimer, 6);
  ASSERT_TRUE(hero->Skeleton->Jump());
  EXPECT_FLOAT_EQ(hero->EnemyJumpTimer, 6);
  hero->Skeleton->IsWhileJump = false;
  host.Step();
  hero->UpdateJumpTimersPlayerAI();
  EXPECT_FLOAT_EQ(hero->EnemyJumpTimer, 6);
  // The same step and update changed nothing while SimulateAI was off. Switched on, one frame
  // takes off exactly 1/60.
  GameManager::SimulateAI = true;
  host.Step();
  hero->UpdateJumpTimersPlayerAI();
  EXPECT_NEAR(hero->EnemyJumpTimer, 6 - 1.0f / 60, 1e-5);
}

TEST_F(SetupDifficultyTest, OnlyAHumansJumpIsAnswered) {
  // The hero as a fight makes it: its computer player ready for auto
  // battle, the hero itself the player's.
  CharacterBase* human = ClassFighter(EnumClass::WeaponShield, -300, false);
  human->InitAIPlayer();
  // InitAIPlayer marks the hero as a computer fighter, so the flag is taken back afterwards. Done
  // in the other order, the hero would still count as AI.
  human->IsAI = false;
  CharacterBase* npc = Enemy();
  npc->InitAI();
  // Fixing the chance at 0.5 gives the rolls below a known limit: 0.5 still answers the jump, 0.51
  // does not.
  npc->AIValues->ChanceToCounterJump = 0.5f;
  // Puts the hero back on the ground with an empty budget between jumps, so that neither the
  // flight nor the budget of one jump carries over into the next.
  const auto land = [&] {
    human->Skeleton->IsWhileJump = false;
    human->EnemyJumpTimer = 0;
  };

  // While auto battle drives the hero its jumps are a computer's: never
  // answered, and no roll is drawn.
  GameManager::SimulateAI = true;
  // A roll of 0 would be answered at this chance. It is still pending after the jump, which proves
  // that the jump was ruled out before any draw. It is then taken out by hand so that the next
  // part does not draw it.
  rolls->PushValue(0);
  ASSERT_TRUE(human->Skeleton->Jump());
  EXPECT_EQ(npc->FSMController->CurrentStateID(), StateID::Idle);
  EXPECT_EQ(rolls->PendingValues(), 1u);
  rolls->Value();
  land();

  // With auto battle off the player jumps, and the opponent rolls.
  GameManager::SimulateAI = false;
  rolls->PushValue(0.51f);
  ASSERT_TRUE(human->Skeleton->Jump());
  EXPECT_EQ(npc->FSMController->CurrentStateID(), StateID::Idle);
  land();
  rolls->PushValue(0.5f);
  ASSERT_TRUE(human->Skeleton->Jump());
  // No frame runs between the jump and this check: the opponent changes from Idle to
  // DoubleJumpAttack within the hero's Jump call itself.
  EXPECT_EQ(npc->FSMController->CurrentStateID(), StateID::DoubleJumpAttack);
}

}  // namespace
}  // namespace Quenthal::Testing

// The reactions every state shares (dying, a run of hits, the survival
// walk-in, a ranged fighter being approached, making room for a fighter
// walking in) and the answers to the opponent's skills.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/ai/AIProbabilities.h"
#include "combat/ai/FSMSystem.h"
#include "combat/skills/SkillController.h"
#include "tests/combat/skills/SkillTestKit.h"
#include "engine/core/Transform.h"
#include "tests/combat/ai/AIFightFixture.h"

namespace Quenthal::Testing {
namespace {

using S = StateID;

class ReactionsTest : public AIFightFixture {
 protected:
  // The threshold is static, so it is set for each test. With 3, a count of 2 is ignored while 3
  // and 4 are answered.
  ReactionsTest() { GameManager::amountOfGotHitsThreshold = 3; }

  // A computer enemy with the machine of its class, its chances all off.
  CharacterBase* Npc(EnumClass cls, float x = 300) {
    CharacterBase* npc = ClassFighter(cls, x, true);
    // The class machines start in Idle, so in the tables below an expected Idle means that no
    // reaction changed the state.
    npc->MakeFSM();
    npc->AIValues = std::make_shared<AIProbabilities>();
    npc->AIValues->ChanceToUseDefensiveSkill = 0;
    npc->AIValues->ChanceToCounterGotHitWithJumpAttack = 0;
    npc->AIValues->ChanceToCounterGotHitWithCounterAttack = 0;
    npc->AIValues->ChanceToRunIfOpponentGettingCloser = 0;
    return npc;
  }
  // This calls the shared checks directly and skips the state's own Reason, so no state-specific
  // rule can interfere. True means a shared reaction claimed the frame, which does not always mean
  // the state changed: some survival cases return true and stay in Idle.
  static bool Reason(CharacterBase* player, CharacterBase* npc) {
    return npc->FSMController->CurrentState()->BaseReasonReached(player, npc);
  }
  static StateID Current(CharacterBase* npc) { return npc->FSMController->CurrentState()->ID(); }
  // Height and depth are fixed, so only the horizontal distance between fighters varies.
  static void MoveTo(CharacterBase* fighter, float x) {
    fighter->GetGameObject()->GetTransform()->SetPosition({x, -70, 0});
  }
};

TEST_F(ReactionsTest, DyingRigGoesToDieSelf) {
  CharacterBase* player = ClassFighter(EnumClass::Archer, -300, false);
  CharacterBase* npc = Npc(EnumClass::Reaper);
  // No hits are counted and no rolls are queued, so the dying flag alone has to cause the
  // transition.
  npc->Skeleton->IsWhileDying = true;
  EXPECT_TRUE(Reason(player, npc));
  EXPECT_EQ(Current(npc), S::DieSelf);
}

TEST_F(ReactionsTest, FewerHitsThanTheThresholdCauseNoReaction) {
  CharacterBase* player = ClassFighter(EnumClass::Spearman, -300, false);
  CharacterBase* npc = Npc(EnumClass::WeaponShield);
  // With every answer at chance 1, only the hit count can hold the reaction back.
  npc->AIValues->ChanceToUseDefensiveSkill = 1;
  npc->AIValues->ChanceToCounterGotHitWithJumpAttack = 1;
  npc->AIValues->ChanceToCounterGotHitWithCounterAttack = 1;
  npc->GotHitsCounterForAI = 2;
  // This roll would succeed if it were drawn. Finding it still pending at the end shows that the
  // threshold is checked before any dice.
  rolls->PushValue(0);
  EXPECT_FALSE(Reason(player, npc));
  EXPECT_EQ(Current(npc), S::Idle);
  EXPECT_EQ(npc->GotHitsCounterForAI, 2);
  EXPECT_EQ(rolls->PendingValues(), 1u);
}

TEST_F(ReactionsTest, RunOfHitsIsAnsweredByJumpOrCounterAsTheClassesAllow) {
  // Rolls: defensive skill, jump attack, counter-attack, then the tie.
  const struct {
    std::string name;
    EnumClass npcClass, opponentClass;
    // The fourth roll is drawn only when jump and counter both succeed and the classes allow both.
    // A shield facing an archer has its counter cancelled, so it needs three. The split of the tie
    // depends on the classes: shield against spearman counters up to 0.25 and jumps from 0.26,
    // while assassin against archer counters up to 0.5.
    std::vector<float> rolls;
    StateID expected;
  } cases[] = {
      {"shield vs archer: counter cancelled", EnumClass::WeaponShield, EnumClass::Archer, {1, 0, 0}, S::DoubleJumpAttack},
      {"shield vs archer: jump fails", EnumClass::WeaponShield, EnumClass::Archer, {1, 1, 0}, S::Idle},
      {"shield vs spearman: tie to counter", EnumClass::WeaponShield, EnumClass::Spearman, {1, 0, 0, 0.25f},
       S::CounterAttack},
      {"shield vs spearman: tie to jump", EnumClass::WeaponShield, EnumClass::Spearman, {1, 0, 0, 0.26f},
       S::DoubleJumpAttack},
      {"shield vs spearman: counter only", EnumClass::WeaponShield, EnumClass::Spearman, {1, 1, 0}, S::CounterAttack},
      {"assassin vs archer: tie to counter", EnumClass::Assassin, EnumClass::Archer, {1, 0, 0, 0.5f},
       S::CounterAttack},
      {"assassin vs archer: tie to jump", EnumClass::Assassin, EnumClass::Archer, {1, 0, 0, 0.51f},
       S::DoubleJumpAttack},
      {"archer counters by jumping away", EnumClass::Archer, EnumClass::Reaper, {1, 1, 0}, S::RunAwayJumping},
  };
  for (const auto& c : cases) {
    CharacterBase* player = ClassFighter(c.opponentClass, -300, false);
    CharacterBase* npc = Npc(c.npcClass);
    // With both chances at 0.5, a roll of 0 succeeds and a roll of 1 fails. The defensive chance
    // stays at 0, yet its roll is still drawn first, so every row begins with a 1.
    npc->AIValues->ChanceToCounterGotHitWithJumpAttack = 0.5f;
    npc->AIValues->ChanceToCounterGotHitWithCounterAttack = 0.5f;
    npc->GotHitsCounterForAI = 3;
    for (float r : c.rolls) rolls->PushValue(r);
    const bool reacted = Reason(player, npc);
    EXPECT_EQ(reacted, c.expected != S::Idle) << c.name;
    EXPECT_EQ(Current(npc), c.expected) << c.name;
    // The run of hits is used up even in the row where nothing succeeds and the fighter stays in
    // Idle.
    EXPECT_EQ(npc->GotHitsCounterForAI, 0) << c.name;
    // An empty queue proves the exact number of rolls, including that no tie roll is drawn when
    // only one answer is left.
    EXPECT_EQ(rolls->PendingValues(), 0u) << c.name;
  }
}

TEST_F(ReactionsTest, ReadyDefensiveSkillAnswersTheHits) {
  CharacterBase* player = ClassFighter(EnumClass::Archer, -300, false);
  CharacterBase* npc = Npc(EnumClass::WeaponShield);
  npc->AIValues->ChanceToUseDefensiveSkill = 0.5f;
  // The points differ on purpose. Heal is the skill picked below although it holds -1, so a
  // negative value does not rule a skill out.
  npc->SkillsDistributedPoints = std::map<EnumSkillType, int32_t>{{EnumSkillType::ElectricField, 2},
                                                                  {EnumSkillType::Heal, -1},
                                                                  {EnumSkillType::PowerField, 0}};
  for (EnumSkillType type : {EnumSkillType::ElectricField, EnumSkillType::Heal, EnumSkillType::PowerField})
    SkillTestKit::GiveSkill(*npc->Skeleton, type, static_cast<int32_t>(npc->Skeleton->SkillsActionsList.size()));
  npc->GotHitsCounterForAI = 4;
  // A roll equal to the chance counts as a success. No jump or counter rolls are queued, because a
  // defensive skill that succeeds ends the answer there.
  rolls->PushValue(0.5f);
  // This integer picks among the usable skills, and 1 lands on Heal.
  rolls->PushInt(1);
  EXPECT_TRUE(Reason(player, npc));
  EXPECT_EQ(Current(npc), S::UseDefensiveSkill);
  EXPECT_EQ(npc->SkillToUse, EnumSkillType::Heal);
  EXPECT_EQ(npc->GotHitsCounterForAI, 0);
  EXPECT_EQ(rolls->PendingInts(), 0u);
}

TEST_F(ReactionsTest, HardNpcRollsAgainForTenFramesOthersGiveUpAtOnce) {
  CharacterBase* player = ClassFighter(EnumClass::Spearman, -300, false);
  const struct {
    AIDifficulty difficulty;
    // Hard and VeryHard keep trying but Insane does not, so retrying is tied to particular
    // difficulties and does not simply grow with them.
    int framesKept;
  } cases[] = {{AIDifficulty::Hard, 10}, {AIDifficulty::VeryHard, 10}, {AIDifficulty::Insane, 0},
               {AIDifficulty::Medium, 0}};
  for (const auto& c : cases) {
    CharacterBase* npc = Npc(EnumClass::Spearman);
    npc->MyDifficulty = c.difficulty;
    npc->GotHitsCounterForAI = 3;
    // The bound is inclusive in order to cover the frame that gives up. With 10 frames kept,
    // frames 0 to 9 leave the count at 3 and frame 10 clears it; with 0 kept, frame 0 clears it at
    // once.
    for (int frame = 0; frame <= c.framesKept; ++frame) {
      // One failing roll each for the defensive skill, the jump and the counter. All of them are
      // consumed by the end, so each kept frame rolls afresh.
      rolls->PushValues({1, 1, 1});
      EXPECT_FALSE(Reason(player, npc));
      EXPECT_EQ(npc->GotHitsCounterForAI, frame < c.framesKept ? 3 : 0) << EnumName(c.difficulty) << frame;
    }
    EXPECT_EQ(rolls->PendingValues(), 0u);
    EXPECT_EQ(Current(npc), S::Idle);
  }
}

TEST_F(ReactionsTest, RangedNpcRunsOnlyFromAnOpponentClosingIn) {
  for (const auto& [secondRoll, expected] :
       {std::pair{0.9f, S::ChaseAttacking}, std::pair{0.91f, S::RunAwayJumping}}) {
    CharacterBase* player = ClassFighter(EnumClass::WeaponShield, -300, false);
    CharacterBase* npc = Npc(EnumClass::Mage, 300);
    npc->AIValues->ChanceToRunIfOpponentGettingCloser = 1;
    // A sentinel roll: no roll is drawn while the distance holds.
    rolls->PushValue(0);
    // These are three full sampling periods with the fighters 600 apart throughout, and they end
    // exactly on a sample. The 25 quiet frames below therefore lead up to the next one.
    for (int frame = 0; frame < 26 * 3; ++frame) ASSERT_FALSE(Reason(player, npc)) << frame;
    EXPECT_EQ(rolls->PendingValues(), 1u);

    // Closer on the next sample, taken 26 frames after the last.
    MoveTo(player, -100);
    for (int frame = 0; frame < 25; ++frame) ASSERT_FALSE(Reason(player, npc)) << frame;
    // The sentinel 0 is still first in the queue and passes the chance of 1. This value comes
    // second and picks the answer: up to 0.9 the mage attacks while chasing, above that it jumps
    // away.
    rolls->PushValue(secondRoll);
    EXPECT_TRUE(Reason(player, npc));
    EXPECT_EQ(Current(npc), expected);
    EXPECT_EQ(rolls->PendingValues(), 0u);
  }

  // A melee npc never samples.
  CharacterBase* player = ClassFighter(EnumClass::Archer, -300, false);
  CharacterBase* melee = Npc(EnumClass::Reaper, 300);
  melee->AIValues->ChanceToRunIfOpponentGettingCloser = 1;
  // Thirty frames span more than one sampling period. The same number runs after the move, so a
  // melee fighter that did sample would have seen the distance shrink.
  for (int frame = 0; frame < 30; ++frame) Reason(player, melee);
  MoveTo(player, -100);
  for (int frame = 0; frame < 30; ++frame) EXPECT_FALSE(Reason(player, melee));
  EXPECT_EQ(Current(melee), S::Idle);
}

TEST_F(ReactionsTest, SurvivalWalkInChasesUntilHitThenMayUseItsSkills) {
  CharacterBase* player = ClassFighter(EnumClass::Paladin, -300, false);
  // An unhit fighter walking in draws one roll: 0.9 still gives a plain chase, 0.91 a chase with
  // attacks.
  for (const auto& [roll, expected] : {std::pair{0.9f, S::ChasePlayer}, std::pair{0.91f, S::ChaseAttacking}}) {
    CharacterBase* npc = Npc(EnumClass::Shinobi);
    npc->PreventClampOnSurvival = true;
    rolls->PushValue(roll);
    EXPECT_TRUE(Reason(player, npc));
    EXPECT_EQ(Current(npc), expected);
  }

  // The mode is static and applies to every fighter created from here until it is set again below.
  GameManager::CurrentGameMode = GameMode::SurvivalTower;
  const struct {
    EnumClass cls;
    // Spearman needs two rolls to use its skill: 0.51 fails the first and ends the attempt, while
    // 0.5 passes and a second roll follows. Paladin and Archer draw one each.
    std::vector<float> rolls;
    // The hit is cleared when a skill is used and kept otherwise, so a fighter whose roll failed
    // still counts as hit on the next frame.
    int hitsAfter;
  } hit[] = {
      {EnumClass::Spearman, {0.51f}, 1},      // the roll fails: nothing this frame
      {EnumClass::Spearman, {0.5f, 0.5f}, 0}, // earthquake
      {EnumClass::Paladin, {0.2f}, 0},        // shadow jump
      {EnumClass::Archer, {0.2f}, 1},         // nothing to use
  };
  for (const auto& c : hit) {
    CharacterBase* npc = Npc(c.cls);
    npc->PreventClampOnSurvival = true;
    npc->GotHitsCounterForAI = 1;
    for (float r : c.rolls) rolls->PushValue(r);
    // True even when nothing was used: during the walk-in the frame is claimed, so the other
    // reactions get no turn.
    EXPECT_TRUE(Reason(player, npc)) << EnumName(c.cls);
    EXPECT_EQ(npc->GotHitsCounterForAI, c.hitsAfter) << EnumName(c.cls);
    EXPECT_EQ(Current(npc), S::Idle) << EnumName(c.cls);
    EXPECT_EQ(rolls->PendingValues(), 0u) << EnumName(c.cls);
  }

  // Hit in another mode: the walk-in reactions give way to the others.
  GameManager::CurrentGameMode = GameMode::SinglePlayer;
  CharacterBase* npc = Npc(EnumClass::Spearman);
  npc->PreventClampOnSurvival = true;
  npc->GotHitsCounterForAI = 1;
  // With the walk-in out of the way, the ordinary rule applies, and one hit is below the threshold
  // of 3.
  EXPECT_FALSE(Reason(player, npc));
}

TEST_F(ReactionsTest, NpcMakesRoomWhileTheOpponentWalksIn) {
  CharacterBase* player = ClassFighter(EnumClass::Archer, 600, false);
  CharacterBase* npc = Npc(EnumClass::Reaper, -400);
  FSMState* state = npc->FSMController->CurrentState();
  // False leaves the frame to the state's own action; the shared part steps in only while the
  // opponent is walking in.
  EXPECT_FALSE(state->BaseAct(player, npc));

  player->GoIntoScreen = true;
  // The fighter starts out running so that standing still shows as a change and not as a leftover.
  npc->Skeleton->CurrentAnimation = EnumSkeletonAnimation::Run;
  // Far enough to the left already: it stands idle.
  EXPECT_TRUE(state->BaseAct(player, npc));
  EXPECT_EQ(npc->Skeleton->CurrentAnimation, EnumSkeletonAnimation::Idle);

  // Nearer the middle it walks away from the opponent, as its buttons do.
  const struct {
    float npcX, playerX;
    // The fighter is already turned away from its opponent: at 0 with the player at 600 it faces
    // left, at 100 with the player at -600 it faces right.
    bool facesLeft;
  } cases[] = {{0, 600, true}, {100, -600, false}};
  for (const auto& c : cases) {
    MoveTo(npc, c.npcX);
    MoveTo(player, c.playerX);
    npc->Skeleton->IsFlipped = c.facesLeft;
    // Back to Idle first, so that the Run checked below belongs to this case and not to the one
    // before.
    npc->Skeleton->Idle();
    EXPECT_TRUE(state->BaseAct(player, npc));
    EXPECT_EQ(npc->Skeleton->CurrentAnimation, EnumSkeletonAnimation::Run) << c.npcX;
  }
}

TEST_F(ReactionsTest, OpponentSkillsFireTheMatchingReaction) {
  const struct {
    EnumSkillType skill;
    EnumClass cls;
    // Every chance set below is 0.5, so 0.5 just succeeds and 0.51 just misses.
    float roll;
    StateID expected;
  } cases[] = {
      {EnumSkillType::Whirldwind, EnumClass::Reaper, 0.5f, S::RunAway},
      {EnumSkillType::Whirldwind, EnumClass::Reaper, 0.51f, S::Idle},
      {EnumSkillType::ElectricField, EnumClass::Archer, 0.5f, S::RunAway},
      {EnumSkillType::PowerField, EnumClass::Mage, 0.5f, S::RunAway},
      {EnumSkillType::SpearThrow, EnumClass::Spearman, 0.5f, S::ChaseJump},
      {EnumSkillType::Pliers, EnumClass::Assassin, 0.51f, S::Idle},
      {EnumSkillType::Charge, EnumClass::Reaper, 0.5f, S::ChaseJump},
      {EnumSkillType::ShadowStrike, EnumClass::WeaponShield, 0.5f, S::ChaseJump},
      {EnumSkillType::Bash, EnumClass::Paladin, 0.5f, S::ChaseJump},
      {EnumSkillType::Earthquake, EnumClass::Shinobi, 0.5f, S::ChaseJump},
      {EnumSkillType::A_GlacialCube, EnumClass::Mage, 0.5f, S::ReactToSkill},
      {EnumSkillType::ShurikenToss, EnumClass::Reaper, 0.5f, S::ReactToSkill},
      {EnumSkillType::A_SpinningAxe, EnumClass::Archer, 0.5f, S::ReactToSkill},
      {EnumSkillType::A_ZombieFall, EnumClass::Spearman, 0.51f, S::Idle},
      // An archer has no chase-jump state: it decides again instead.
      {EnumSkillType::SpearThrow, EnumClass::Archer, 0.5f, S::MakeDecision},
  };
  for (const auto& c : cases) {
    CharacterBase* npc = Npc(c.cls);
    AIProbabilities& ai = *npc->AIValues;
    ai.ChanceToRunFromWhirldwind = ai.ChanceToRunFromElectricField = ai.ChanceToJumpWhileSpearThrow = 0.5f;
    ai.ChanceToJumpWhileCharge = ai.ChanceToJumpWhileEarthquake = ai.ChanceToReactWhileGlacialCube = 0.5f;
    ai.ChanceToReactWhileSpinningAxe = ai.ChanceToReactWhileZombieFall = 0.5f;
    rolls->PushValue(c.roll);
    npc->ReactToOpponentSkill(c.skill, 2);
    EXPECT_EQ(Current(npc), c.expected) << EnumName(c.skill) << " " << EnumName(c.cls);
    // Exactly one roll is drawn per skill, also by the archer that ends up in MakeDecision because
    // its machine lacks the target.
    EXPECT_EQ(rolls->PendingValues(), 0u) << EnumName(c.skill);
  }
}

TEST_F(ReactionsTest, ShieldRaisesItsReadyPowerFieldAgainstACharge) {
  const struct {
    EnumSkillType skill;
    EnumClass cls;
    // Zero means ready. A PowerField still cooling down is passed over without a roll, so in the
    // LifeDrain row the only roll decides the jump.
    float cooldown;
    // The shield that misses its block with 0.51 gets a second roll, and 0.5 makes it jump. The
    // Paladin facing Charge draws a single roll, and missing it leaves the fighter in Idle.
    std::vector<float> rolls;
    StateID expected;
  } cases[] = {
      {EnumSkillType::Charge, EnumClass::WeaponShield, 0, {0.5f}, S::UseDefensiveSkill},
      {EnumSkillType::LifeDrain, EnumClass::WeaponShield, 1, {0.5f}, S::ChaseJump},
      {EnumSkillType::Charge, EnumClass::WeaponShield, 0, {0.51f, 0.5f}, S::ChaseJump},
      {EnumSkillType::Charge, EnumClass::Paladin, 0, {0.51f}, S::Idle},
      {EnumSkillType::BoneSpike, EnumClass::Paladin, 0, {0.5f}, S::UseDefensiveSkill},
  };
  for (const auto& c : cases) {
    CharacterBase* npc = Npc(c.cls);
    npc->AIValues->ChanceToUseDefensiveSkillOnCharge = 0.5f;
    npc->AIValues->ChanceToJumpWhileCharge = 0.5f;
    SkillTestKit::GiveSkill(*npc->Skeleton, EnumSkillType::PowerField, 0)->Skill_CD_Timer = c.cooldown;
    for (float r : c.rolls) rolls->PushValue(r);
    npc->ReactToOpponentSkill(c.skill, 1);
    EXPECT_EQ(Current(npc), c.expected) << EnumName(c.skill) << " " << EnumName(c.cls);
    // SkillToUse is checked only where a defensive skill is expected, since the other outcomes do
    // not choose one.
    if (c.expected == S::UseDefensiveSkill) {
      EXPECT_EQ(npc->SkillToUse, EnumSkillType::PowerField);
    }
    EXPECT_EQ(rolls->PendingValues(), 0u);
  }
}

TEST_F(ReactionsTest, PullReachesEveryComputerFighterAndShadowJumpLandsADecision) {
  CharacterBase* target = Npc(EnumClass::Reaper, 300);
  CharacterBase* beside = Npc(EnumClass::Spearman, 400);
  CharacterBase* human = ClassFighter(EnumClass::Mage, -300, false);
  human->IsAI = false;
  // The spear-throw chance also governs the answer to Pull, so no separate value is set.
  for (CharacterBase* npc : {target, beside}) npc->AIValues->ChanceToJumpWhileSpearThrow = 0.5f;
  // The order matters: after the target's own roll, the fighters draw in list order, so moving an
  // entry changes who gets which number.
  const std::vector<CharacterBase*> pulled = {target, beside, human};
  // The target's own roll misses; its second one, as a fighter of the list,
  // succeeds; the human, who has no machine to answer with, draws too.
  rolls->PushValues({0.9f, 0.5f, 0.5f, 0.0f});
  target->ReactToOpponentSkill(EnumSkillType::Pull, 1, &pulled);
  EXPECT_EQ(Current(target), S::ChaseJump);
  EXPECT_EQ(Current(beside), S::ChaseJump);
  EXPECT_EQ(rolls->PendingValues(), 0u);

  // A human target rolls nothing.
  rolls->PushValue(0);
  human->ReactToOpponentSkill(EnumSkillType::Whirldwind, 1);
  EXPECT_EQ(rolls->PendingValues(), 1u);
  // Draws the sentinel so that it is not left in the queue for the next reaction.
  rolls->Value();

  // No chance is set and no roll queued for this one. The target goes from ChaseJump to Idle, and
  // the remembered ChaseJump shows that it got there by a real transition.
  target->ReactToOpponentSkill(EnumSkillType::ShadowJump, 0);
  EXPECT_EQ(Current(target), S::Idle);
  EXPECT_EQ(target->FSMController->PreviousStateID, S::ChaseJump);
}

}  // namespace
}  // namespace Quenthal::Testing

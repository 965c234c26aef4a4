#pragma once
// A computer opponent's tuning: the chances its states roll against and the
// times they wait. Chances are compared with rolls in [0, 1], so 1 or more
// always succeeds; times are seconds. The difficulty set-up overwrites most
// of these defaults.

namespace Quenthal {

struct AIProbabilities {
  float ChanceToCounterJump = 0.1f;
  float ChanceToCounterGotHitWithCounterAttack = 0.015f;
  float ChanceToCounterGotHitWithJumpAttack = 0.05f;
  float ChanceToRunFromElectricField = 0.1f;
  float ChanceToRunFromWhirldwind = 0.1f;
  float ChanceToJumpWhileCharge = 0.1f;
  float ChanceToUseDefensiveSkillOnCharge = 0.1f;
  float ChanceToJumpWhileEarthquake = 0.1f;
  float ChanceToUseOffensiveSkill = 0.25f;
  float ChanceToUseDefensiveSkill = 0.3f;
  float ChanceToUseSynergySkill = 0.7f;
  // Low-health retreat; nothing raises it yet.
  float ChanceToDecideToRunAway = 0;
  float MaxIdleTime = 0.1f;
  float MakeDecisionMinDelay = 0;
  float MakeDecisionMaxDelay = 1;
  // Counts down every frame; no skill while it is above zero.
  float SkillsTimeDelay = 0;
  float ChanceToDecideToJumpAttack = 0.2f;
  float ChanceToRunIfOpponentGettingCloser = 0.1f;
  float ChanceToChaseJumpingVSRanged = 0.75f;
  float ChanceToJumpOverRanged = 0.025f;
  float ChanceToForwardJumpAndShootByMage = 0.2f;
  // The pause a computer enemy's skill re-arms BetweenSkillsDelay with.
  float BetweenSkillsDelayMax = 0.5f;
  float BetweenSkillsDelay = 0.5f;
  float ChaseChanceIncreaserWhileGotHitDecision = 0.75f;
  float ChanceToJumpWhileSpearThrow = 0.25f;
  float ChanceToReactWhileSpinningAxe = 0.25f;
  float ChanceToReactWhileGlacialCube = 0.25f;
  float ChanceToReactWhileZombieFall = 0.25f;
  // The jump budget: a planned jump needs EnemyJumpTimer below the limit,
  // and each jump adds the cost.
  float JumpTimeDelays = 5;
  float JumpTimeCost = 3.5f;
};

}  // namespace Quenthal

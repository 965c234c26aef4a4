// CharacterBase: how strong a computer opponent plays, chosen from the
// fight's mode, the story progress, the colosseum streak and the event
// points, and the tuning each difficulty gives.

#include <algorithm>

#include "balance/utils/TutorialProgress.h"
#include "combat/ai/AIProbabilities.h"
#include "combat/ai/AIRoll.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/fighters/FighterNeighbours.h"
#include "combat/records/ModeRunCounters.h"
#include "combat/records/StoryManager.h"
#include "combat/rig/SkeletonController.h"
#include "config/PM_RemoteParameters.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

// Picks one difficulty for the fighter and turns it into the numbers of its AIProbabilities
// record. chooseDifficulty tests the fight's kind, special cases first and the plain story fight
// last; the branch that matches calls setupAI_Difficulty, which fills the record, and some
// branches then overwrite single fields, so that order must stay. setupAI_Jumper and setupAI_Agile
// write some of the same fields and keep their effect only if they run after it.
// ReactToOpponentSkill later rolls against what is left in the record. Many values are random
// draws, so two fighters of one difficulty can differ.
float uniform(float min, float max) { return SharedManager::RandomFloat(min, max); }

// Within a tier the second roll is drawn only if the first one fails, so its chance applies to
// what is left. If AIRoll is even over 0 to 1, level 45 gives 15% Insane, 0.85 * 0.3 = 25.5%
// VeryHard and 59.5% Hard. The bounds are exclusive: level 40 still falls in the tier above 30.
AIDifficulty byStoryLevel(int32_t level) {
  if (level > 40) {
    if (AIRoll() <= 0.15f) return AIDifficulty::Insane;
    return AIRoll() <= 0.3f ? AIDifficulty::VeryHard : AIDifficulty::Hard;
  }
  if (level > 30) {
    if (AIRoll() <= 0.1f) return AIDifficulty::Insane;
    return AIRoll() <= 0.2f ? AIDifficulty::VeryHard : AIDifficulty::Hard;
  }
  if (level > 20) {
    if (AIRoll() <= 0.1f) return AIDifficulty::VeryHard;
    return AIRoll() <= 0.4f ? AIDifficulty::Hard : AIDifficulty::Medium;
  }
  if (level > 10) return AIRoll() <= 0.3f ? AIDifficulty::Hard : AIDifficulty::Medium;
  if (level > 5) return AIDifficulty::Medium;
  if (level > 2) return AIDifficulty::Easy;
  return AIDifficulty::VeryEasy;
}

// The thresholds are tested in rising order and have to be configured that way, or a middle tier
// can no longer be reached. With 3, 9 and 18, two wins give Easy, three give Medium and eighteen
// give VeryHard.
AIDifficulty byColosseumWins(int32_t wins) {
  using PMBindings::PM_RemoteParameters;
  if (wins < PM_RemoteParameters::GET_REMOTE_PARAMETER_INT("_GAME_COLOSSEUM_AI_THRESHOLD_0", 3))
    return AIDifficulty::Easy;
  if (wins < PM_RemoteParameters::GET_REMOTE_PARAMETER_INT("_GAME_COLOSSEUM_AI_THRESHOLD_1", 9))
    return AIDifficulty::Medium;
  if (wins < PM_RemoteParameters::GET_REMOTE_PARAMETER_INT("_GAME_COLOSSEUM_AI_THRESHOLD_2", 18))
    return AIDifficulty::Hard;
  return AIDifficulty::VeryHard;
}

}  // namespace

// The tutorial check stands after the sumo, colosseum and event branches, so those keep their own
// strength while the entry tutorial is unfinished, whereas quick match, arena and story fights
// drop to VeryEasy until it is done.
void CharacterBase::chooseDifficulty() {
  AIProbabilities& ai = *AIValues;
  const int32_t level = StoryManager::LastPassedLevelMain();
  const GameType type = GameManager::CurrentGameType;
  const SpecialGameEventType event = GameManager::CurrentSpecialGameEventType;
  const SkeletonController* rig = Skeleton.Get();

  if (GameManager::CurrentGameMode == GameMode::SinglePlayer && type == GameType::SpecialGameEvent &&
      event == SpecialGameEventType::Sumo && IsEnemy) {
    if (level > 20) {
      setupAI_Difficulty(AIDifficulty::VeryHard);
      ai.ChanceToJumpWhileCharge = 0.95f;
      ai.ChanceToUseDefensiveSkillOnCharge = 0.95f;
    } else if (level > 10) {
      setupAI_Difficulty(AIDifficulty::VeryHard);
      ai.ChanceToJumpWhileCharge = uniform(0.65f, 0.8f);
      ai.ChanceToUseDefensiveSkillOnCharge = uniform(0.65f, 0.8f);
    } else {
      setupAI_Difficulty(AIDifficulty::Medium);
      ai.ChanceToJumpWhileCharge = uniform(0.5f, 0.7f);
      ai.ChanceToUseDefensiveSkillOnCharge = uniform(0.5f, 0.7f);
    }
    // Fewer than four points override the story tier chosen above, because setupAI_Difficulty runs
    // a second time and rewrites the record. Level 25 with 2 points ends as Easy with a jump
    // chance between 0.25 and 0.45; from 4 points on the level's tier stands. Without a points
    // source the count is 0, hence VeryEasy.
    const int32_t points = FighterNeighbours::PointsInEvent ? FighterNeighbours::PointsInEvent() : 0;
    if (points < 1) {
      setupAI_Difficulty(AIDifficulty::VeryEasy);
      ai.ChanceToJumpWhileCharge = uniform(0.15f, 0.25f);
      ai.ChanceToUseDefensiveSkillOnCharge = uniform(0.15f, 0.25f);
    } else if (points <= 3) {
      setupAI_Difficulty(AIDifficulty::Easy);
      ai.ChanceToJumpWhileCharge = uniform(0.25f, 0.45f);
      ai.ChanceToUseDefensiveSkillOnCharge = uniform(0.25f, 0.45f);
    }
    // These lines follow the last setupAI_Difficulty call because it writes the jump and skill
    // delays itself. EnemyJumpTimer was derived there from the difficulty's own cost and is not
    // recomputed here.
    ai.JumpTimeDelays = 5;
    ai.JumpTimeCost = 2;
    ai.ChanceToRunFromElectricField = 0;
    setupAI_SkillDelay(0, 0.5f);
    return;
  }
  if (type == GameType::Competitive) {
    setupAI_Difficulty(byColosseumWins(CompetitiveGameplayCounters::WIN));
    setupAI_SkillDelay(0, 0.5f);
    return;
  }
  if (type == GameType::SpecialGameEvent && IsEnemy &&
      (event == SpecialGameEventType::BossControl || event == SpecialGameEventType::BossKiller ||
       event == SpecialGameEventType::Survival)) {
    setupAI_Difficulty(AIRoll() <= 0.2f ? AIDifficulty::Hard : AIDifficulty::Medium);
    ai.JumpTimeDelays = 5;
    ai.JumpTimeCost = 3;
    return;
  }
  if (!TutorialProgress::IsEntryFinished()) {
    setupAI_Difficulty(AIDifficulty::VeryEasy);
    ai.MakeDecisionMinDelay = 1;
    ai.MakeDecisionMaxDelay = 1.5f;
    ai.JumpTimeDelays = 5;
    ai.JumpTimeCost = 4;
    return;
  }
  if (type == GameType::QuickMatch) {
    // The league modifier matters only at levels up to 10, where a value of 2 or more lifts the
    // fighter from Medium into the tier of levels 11 to 20.
    if (level > 20)
      setupAI_Difficulty(AIRoll() <= 0.2f ? AIDifficulty::Insane : AIDifficulty::VeryHard);
    else if (level > 10 || SharedManager::pvpLeagueDifficultyModifier >= 2)
      setupAI_Difficulty(AIRoll() <= 0.2f ? AIDifficulty::VeryHard : AIDifficulty::Hard);
    else
      setupAI_Difficulty(AIDifficulty::Medium);
    return;
  }
  if (type == GameType::ArenaBattle && rig && rig->Type == EnumClass::Archer && level >= 11) {
    // Two rolls in a row, the second only when the first succeeds. With even rolls, level 25 gives
    // 80% Medium, 0.2 * 0.9 = 18% Hard and 2% VeryHard. Archers up to level 10 use the story tiers
    // below.
    const float p1 = level <= 20 ? 0.1f : 0.2f;
    if (AIRoll() > p1) {
      setupAI_Difficulty(AIDifficulty::Medium);
    } else {
      const float p2 = level <= 30 ? 0.1f : 0.2f;
      setupAI_Difficulty(AIRoll() <= p2 ? AIDifficulty::VeryHard : AIDifficulty::Hard);
    }
    return;
  }
  setupAI_Difficulty(byStoryLevel(level));
}

void CharacterBase::setupAI_SkillDelay(float min, float max) {
  if (AIValues) AIValues->SkillsTimeDelay = uniform(min, max);
}

// Creates the record on first use, then fills it in layers that later ones may overwrite: the
// class's jump chances, the general formulas, the quick-match delays, the jump costs and last the
// Insane values.
void CharacterBase::setupAI_Difficulty(AIDifficulty difficulty) {
  if (!AIValues) AIValues = std::make_shared<AIProbabilities>();
  AIProbabilities& ai = *AIValues;
  MyDifficulty = difficulty;
  const float d = static_cast<float>(difficulty);
  // The enumerator's number drives all three terms, so reordering AIDifficulty retunes every
  // class. For a value of 3, a is -0.1, e is 0.1 and f is 0.2. A negative a raises the chances it
  // is subtracted from, while e and f shrink the waiting times and reach zero at 4.
  const float a = (2 - d) * 0.1f;
  const float e = (4 - d) * 0.1f;
  const float f = (4 - d) * 0.2f;
  const bool insane = difficulty == AIDifficulty::Insane;
  switch (RigClass()) {
    case EnumClass::WeaponShield:
    case EnumClass::Paladin:
      ai.ChanceToDecideToJumpAttack = insane ? 0.7f : std::clamp(0.2f - a, 0.1f, 0.7f);
      ai.ChanceToChaseJumpingVSRanged = insane ? 0.8f : 0.4f - a;
      break;
    case EnumClass::Spearman:
      ai.ChanceToDecideToJumpAttack = insane ? 0.7f : std::clamp(0.2f - a, 0.1f, 1.0f);
      ai.ChanceToChaseJumpingVSRanged = insane ? 0.8f : 0.4f - a;
      break;
    case EnumClass::Reaper:
    case EnumClass::Mage: {
      const float cap = RigClass() == EnumClass::Mage ? 0.8f : 1.0f;
      if (insane) {
        ai.ChanceToDecideToJumpAttack = ai.ChanceToChaseJumpingVSRanged = ai.ChanceToForwardJumpAndShootByMage = 0.6f;
      } else {
        ai.ChanceToDecideToJumpAttack = std::clamp(uniform(0.2f - a, 0.3f - a), 0.05f, cap);
        ai.ChanceToChaseJumpingVSRanged = std::clamp(uniform(0.3f - a, 0.5f - a), 0.05f, cap);
        ai.ChanceToForwardJumpAndShootByMage = std::clamp(0.2f - a, 0.1f, 0.4f);
      }
      break;
    }
    case EnumClass::Assassin:
    case EnumClass::Shinobi:
    case EnumClass::Archer:
    default: {
      const bool archer = RigClass() == EnumClass::Archer;
      if (insane) {
        ai.ChanceToDecideToJumpAttack = ai.ChanceToChaseJumpingVSRanged = archer ? 0.6f : 0.7f;
      } else {
        // The clamp decides the result at the ends of the scale: with a at -0.2 the draw lies
        // between 0.45 and 0.55 and is pinned to 0.4.
        ai.ChanceToDecideToJumpAttack = std::clamp(uniform(0.25f - a, 0.35f - a), 0.05f, 0.4f);
        ai.ChanceToChaseJumpingVSRanged = std::clamp(uniform(0.3f - a, 0.5f - a), 0.05f, 0.4f);
      }
      break;
    }
  }

  ai.MaxIdleTime = uniform(e, f);
  ai.ChanceToUseOffensiveSkill = uniform(0.85f - a, 1 - a);
  ai.ChanceToUseDefensiveSkill = 0.9f - a;
  ai.ChanceToCounterGotHitWithJumpAttack = std::clamp(uniform(0.2f - a, 0.3f - a), 0.05f, 0.4f);
  ai.ChanceToCounterGotHitWithCounterAttack = std::clamp(uniform(0.45f - a, 0.75f - a), 0.05f, 1.0f);
  ai.MakeDecisionMinDelay = e;
  ai.MakeDecisionMaxDelay = f;
  setupAI_SkillDelay(e, f);

  // Comes after the general skill delay so that the wider range wins. The delay between skills and
  // its maximum share one draw and start out equal.
  if (GameManager::CurrentGameType == GameType::QuickMatch) {
    setupAI_SkillDelay(-0.5f, 2);
    ai.BetweenSkillsDelay = uniform(0.3f, 0.7f);
    ai.BetweenSkillsDelayMax = ai.BetweenSkillsDelay;
  }

  ai.JumpTimeDelays = 5;
  switch (difficulty) {
    case AIDifficulty::VeryEasy:
    case AIDifficulty::Easy:
      ai.JumpTimeCost = 4;
      ai.ChaseChanceIncreaserWhileGotHitDecision = 0.35f;
      break;
    case AIDifficulty::Medium:
      ai.JumpTimeCost = 3.5f;
      ai.ChaseChanceIncreaserWhileGotHitDecision = 0.6f;
      break;
    case AIDifficulty::Hard:
    case AIDifficulty::VeryHard:
      ai.JumpTimeCost = 3;
      ai.ChaseChanceIncreaserWhileGotHitDecision = 0.75f;
      break;
    case AIDifficulty::Insane:
    default:
      ai.JumpTimeCost = 2.5f;
      ai.ChaseChanceIncreaserWhileGotHitDecision = 0.86f;
      break;
  }
  // Placed last to override the general formulas and the quick-match skill delay; the quick
  // match's BetweenSkillsDelay stays. The random values drawn above for these fields are
  // discarded.
  if (insane) {
    ai.MaxIdleTime = 0;
    ai.ChanceToUseOffensiveSkill = 0.8f;
    ai.ChanceToUseDefensiveSkill = 0.8f;
    ai.ChanceToCounterGotHitWithJumpAttack = 0.4f;
    ai.ChanceToCounterGotHitWithCounterAttack = 0.6f;
    ai.MakeDecisionMinDelay = 0;
    ai.MakeDecisionMaxDelay = 0;
    ai.ChanceToJumpWhileCharge = 0.9f;
    ai.ChanceToUseDefensiveSkillOnCharge = 0.9f;
    setupAI_SkillDelay(0, 0);
  }
  // Needs the final JumpTimeCost of the switch above: a cost of 4 gives a timer of 8, Insane's 2.5
  // gives 5.
  EnemyJumpTimer = 2 * ai.JumpTimeCost;
}

// Creates no record of its own: before setupAI_Difficulty has made one, the call has no effect.
void CharacterBase::setupAI_Jumper() {
  if (!AIValues) return;
  AIProbabilities& ai = *AIValues;
  ai.ChanceToJumpWhileSpearThrow = ai.ChanceToJumpWhileCharge = ai.ChanceToJumpWhileEarthquake = 0.9f;
  ai.ChanceToCounterJump = 0.6f;
  ai.ChanceToDecideToJumpAttack = 0.6f;
  ai.ChanceToRunFromWhirldwind = 0.9f;
  ai.ChanceToReactWhileSpinningAxe = ai.ChanceToReactWhileGlacialCube = ai.ChanceToReactWhileZombieFall = 0.9f;
}

// Every chance gets its own draw, so one agile fighter may be good at leaving a whirlwind and
// weaker at jumping a charge.
void CharacterBase::setupAI_Agile() {
  if (!AIValues) return;
  AIProbabilities& ai = *AIValues;
  ai.ChanceToRunFromWhirldwind = uniform(0.5f, 0.8f);
  ai.ChanceToJumpWhileSpearThrow = uniform(0.5f, 0.8f);
  ai.ChanceToJumpWhileCharge = uniform(0.5f, 0.8f);
  ai.ChanceToJumpWhileEarthquake = uniform(0.5f, 0.8f);
  ai.ChanceToCounterJump = uniform(0.4f, 0.5f);
  ai.ChanceToReactWhileSpinningAxe = uniform(0.6f, 0.8f);
  ai.ChanceToReactWhileGlacialCube = uniform(0.6f, 0.8f);
  ai.ChanceToReactWhileZombieFall = uniform(0.6f, 0.8f);
  // Removes the waiting that the difficulty's e and f put between decisions, whatever the
  // difficulty was.
  ai.MaxIdleTime = ai.MakeDecisionMinDelay = ai.MakeDecisionMaxDelay = 0;
}

}  // namespace Quenthal

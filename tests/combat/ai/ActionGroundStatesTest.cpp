// The computer opponent's action states on the ground, traced at 1/60 s
// frames with the rolls scripted: idling, chasing while attacking, two and
// three blows with their steps, and the counter-attack's step.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "combat/ai/actions/FSMAttackStates.h"
#include "combat/ai/actions/FSMChaseStates.h"
#include "combat/ai/actions/FSMIdleState.h"
#include "combat/ai/actions/FSMRunAwayStates.h"
#include "combat/records/EnumSkeletonAnimation.h"
#include "combat/rig/SkeletonController.h"
#include "engine/animation/Animation.h"
#include "tests/combat/ai/ActionStateFixture.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::ActionStateFixture;

class ActionGroundStates : public ActionStateFixture {};

TEST_F(ActionGroundStates, IdleFinishesOnceItsDrawnTimeHasPassedAfterTheRigWentIdle) {
  struct Case {
    float maxIdleTime;
    float unit;
    int frames;
    int tolerance;
  };
  // Reason counts the timer down before Act sets it, so a zero idle ends on
  // the frame after the rig went idle.
  for (const Case c : {Case{0, 0.7f, 2, 0}, Case{0.5f, 1, 31, 1}, Case{0.5f, 0.5f, 16, 1}}) {
    SCOPED_TRACE(c.maxIdleTime);
    SCOPED_TRACE(c.unit);
    CharacterBase* player = Mover(EnumClass::WeaponShield, -300, false);
    CharacterBase* npc = Mover(EnumClass::WeaponShield, 300, true);
    npc->AIValues = std::make_shared<AIProbabilities>();
    npc->AIValues->MaxIdleTime = c.maxIdleTime;
    Enter<FSMIdleState>(npc, Transition::IdleFinished);
    npc->Skeleton->SetAnimation(EnumSkeletonAnimation::Run);
    rolls->PushValue(c.unit);

    Step(player, npc);
    EXPECT_EQ(npc->Skeleton->CurrentAnimation, EnumSkeletonAnimation::Idle);
    EXPECT_EQ(rolls->PendingValues(), 0u) << "the idle time is drawn with the rig going idle";
    EXPECT_EQ(npc->FSMController->CurrentStateID(), StateID::Idle);
    const int frames = 1 + FramesToLeave(player, npc);
    EXPECT_NEAR(frames, c.frames, c.tolerance);
    EXPECT_EQ(npc->FSMController->CurrentStateID(), StateID::MakeDecision);
    RemoveFighters();
  }
}

TEST_F(ActionGroundStates, ARunAwayRunsFromTheOpponentForItsDrawnOrSetTime) {
  struct Case {
    float playerX;
    float setTime;  // 0: the drawn time, U(0.5, 1.5) at 0.5 = 1 s
    int frames;
  };
  // The timer runs out in Act, which marks the run finished for the next
  // frame's Reason.
  for (const Case c : {Case{-200, 0, 62}, Case{200, 0, 62}, Case{200, 0.25f, 17}}) {
    SCOPED_TRACE(c.playerX);
    SCOPED_TRACE(c.setTime);
    CharacterBase* player = Mover(EnumClass::WeaponShield, c.playerX, false);
    CharacterBase* npc = Mover(EnumClass::Reaper, 0, true);
    rolls->PushValue(0.5f);
    auto* state = Enter<FSMRunAwayState>(npc, Transition::RunAwayFinished);
    if (c.setTime > 0) state->SetRunTimer(c.setTime);
    Step(player, npc);
    const float away = c.playerX < 0 ? 1.0f : -1.0f;
    EXPECT_EQ(PressedDirection(npc), away);
    EXPECT_NEAR(1 + FramesToLeave(player, npc), c.frames, 1);
    EXPECT_EQ(npc->FSMController->CurrentStateID(), StateID::MakeDecision);
    EXPECT_GT(npc->X() * away, 5) << "it ran away";
    RemoveFighters();
  }
}

TEST_F(ActionGroundStates, ChaseAttackingOfARangedFighterBackingOffRunsItsTimersDownTwiceAsFast) {
  struct Case {
    EnumClass npcClass;
    float awayRoll;
    int frames;
    float firstPress;
  };
  // Least time 1 s, longest 2.5 s (150 frames of Act, and the Reason of
  // the next frame finishes); the opponent is never in reach.
  for (const Case c : {Case{EnumClass::WeaponShield, 0.5f, 151, +1}, Case{EnumClass::Archer, 0.5f, 76, -1},
                       Case{EnumClass::Mage, 0.9f, 76, -1}, Case{EnumClass::Archer, 0.95f, 151, +1}}) {
    SCOPED_TRACE(std::string(EnumName(c.npcClass)));
    SCOPED_TRACE(c.awayRoll);
    CharacterBase* player = Mover(EnumClass::WeaponShield, 600, false);
    CharacterBase* npc = Mover(c.npcClass, -400, true);
    npc->MinDistanceToAttackScale = 0.001f;
    rolls->PushValues({1, 1, c.awayRoll});
    Enter<FSMChaseAttackingState>(npc, Transition::PlayerChaseAttackingFinished);
    EXPECT_EQ(rolls->PendingValues(), 0u);
    Step(player, npc);
    EXPECT_EQ(PressedDirection(npc), c.firstPress) << "a fighter backing off walks away from the opponent";
    EXPECT_NEAR(1 + FramesToLeave(player, npc), c.frames, 1);
    EXPECT_EQ(npc->FSMController->CurrentStateID(), StateID::MakeDecision);
    RemoveFighters();
  }
}

TEST_F(ActionGroundStates, ChainAttacksWalkTheDrawnWayOrAwayFromANearEdgeAndLandTheirBlows) {
  struct Case {
    bool triple;
    float npcX, playerX;
    float directionRoll;
    float walk;
  };
  // The edges are 790 either side of the centre; the opponent is a melee
  // fighter.
  for (const Case c : {Case{false, 0, 100, 0.3f, -1}, Case{false, 0, 100, 0.8f, +1},
                       Case{false, -700, -600, 0.3f, +1}, Case{false, 700, 600, 0.8f, -1},
                       Case{true, 0, -100, 0.3f, -1}, Case{true, 0, -100, 0.8f, +1},
                       Case{true, -690, -600, 0.2f, +1}}) {
    SCOPED_TRACE(c.triple ? "triple" : "double");
    SCOPED_TRACE(c.npcX);
    SCOPED_TRACE(c.directionRoll);
    CharacterBase* player = Mover(EnumClass::Spearman, c.playerX, false);
    CharacterBase* npc = Mover(EnumClass::WeaponShield, c.npcX, true);
    rolls->PushValue(c.directionRoll);
    if (c.triple)
      Enter<FSMTripleAttackState>(npc, Transition::TripleAttackFinished);
    else
      Enter<FSMDoubleAttackState>(npc, Transition::DoubleAttackFinished);

    std::set<EnumSkeletonAnimation> swings;
    int presses = 0;
    const StateID state = npc->FSMController->CurrentStateID();
    for (int frame = 0; frame < 600 && npc->FSMController->CurrentStateID() == state; ++frame) {
      Step(player, npc);
      if (const float pressed = PressedDirection(npc); pressed != 0) {
        ++presses;
        EXPECT_EQ(pressed, c.walk) << "frame " << frame;
      }
      // The swings blend over the walk, so the walk stays the rig's current
      // clip: the player tells which swing plays.
      for (const EnumSkeletonAnimation clip :
           {EnumSkeletonAnimation::Attack01, EnumSkeletonAnimation::Attack02, EnumSkeletonAnimation::Attack03})
        if (const Engine::Animation* player = npc->Skeleton->animation.Get();
            player && player->IsPlaying(std::string(EnumName(clip))))
          swings.insert(clip);
    }
    EXPECT_EQ(npc->FSMController->CurrentStateID(), StateID::MakeDecision);
    EXPECT_GT(presses, 0);
    EXPECT_GT((npc->X() - c.npcX) * c.walk, 5) << "it walked the way it pressed";
    const std::set<EnumSkeletonAnimation> blows =
        c.triple ? std::set{EnumSkeletonAnimation::Attack01, EnumSkeletonAnimation::Attack02,
                            EnumSkeletonAnimation::Attack03}
                 : std::set{EnumSkeletonAnimation::Attack01, EnumSkeletonAnimation::Attack02};
    EXPECT_EQ(swings, blows);
    EXPECT_FALSE(npc->Skeleton->IsWhileAttack);
    RemoveFighters();
  }
}

TEST_F(ActionGroundStates, TheCounterAttackStepsAwayFromMeleeAndAtRangedAndLetsGoOfItsBlock) {
  struct Case {
    EnumClass opponent;
    float walk;
    int frames;
  };
  // 0.5 s of step: 30 frames away from a melee opponent, half as long toward
  // a ranged one (the timer falls twice a frame).
  for (const Case c : {Case{EnumClass::Reaper, +1, 31}, Case{EnumClass::Archer, -1, 16}}) {
    SCOPED_TRACE(std::string(EnumName(c.opponent)));
    CharacterBase* player = Mover(c.opponent, -200, false);
    CharacterBase* npc = Mover(EnumClass::WeaponShield, 0, true);
    npc->SetProperDirection(player);
    rolls->PushValue(0.5f);
    Enter<FSMCounterAttackState>(npc, Transition::PlayerCounterAttackFinished);
    Step(player, npc);
    EXPECT_EQ(PressedDirection(npc), c.walk);
    // Stepping back from the opponent it faces, a shield fighter blocks.
    EXPECT_EQ(npc->Skeleton->IsWhileBlock, c.walk > 0);
    EXPECT_NEAR(1 + FramesToLeave(player, npc), c.frames, 1);
    EXPECT_EQ(npc->FSMController->CurrentStateID(), StateID::MakeDecision);
    EXPECT_FALSE(npc->Skeleton->IsWhileBlock) << "leaving lets go of the block";
    RemoveFighters();
  }
}

}  // namespace

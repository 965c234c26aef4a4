// The computer opponent's jumping states, traced at 1/60 s frames with the
// rig really jumping and landing and the rolls scripted: the chase jump and
// its refusals, the jumping retreat's one choice of direction, the jump-back
// attack's direction and the skipped jump over the opponent.

#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <string>

#include "combat/ai/actions/FSMChaseStates.h"
#include "combat/ai/actions/FSMJumpAttackStates.h"
#include "combat/ai/actions/FSMJumpOverStates.h"
#include "combat/ai/actions/FSMRunAwayStates.h"
#include "tests/combat/ai/ActionStateFixture.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::ActionStateFixture;

class ActionJumpStates : public ActionStateFixture {};

// The accepted jump leaves the state only after landing. The refused one takes two frames, the try
// and then the exit, and a spent budget ends the state in its first frame, before the second-jump
// roll is drawn.
TEST_F(ActionJumpStates, AChaseJumpCountsItsJumpEvenWhenRefusedAndEndsOnTheGround) {
  struct Case {
    const char* name;
    bool refused;
    bool budgetSpent;
    int minFrames, maxFrames;
    bool airborne;
  };
  // The budget case leaves its roll unscripted, so it comes last.
  for (const Case c : {Case{"accepted", false, false, 20, 120, true}, Case{"refused", true, false, 2, 2, false},
                       Case{"no budget", false, true, 1, 1, false}}) {
    SCOPED_TRACE(c.name);
    CharacterBase* player = Mover(EnumClass::Spearman, -300, false);
    CharacterBase* npc = Mover(EnumClass::WeaponShield, 300, true);
    Enter<FSMChaseJumpOrDoubleState>(npc, Transition::PlayerChaseJumpFinished, StateID::ChasePlayer);
    npc->IsJumpAvailable = !c.refused;
    // This has to come after Enter, which sets EnemyJumpTimer to zero and supplies the AIValues
    // read here if the npc has none.
    if (c.budgetSpent) npc->EnemyJumpTimer = npc->AIValues->JumpTimeDelays;
    // No second jump.
    rolls->PushValue(0.9f);

    bool airborne = false;
    int frames = 0;
    // The count includes the frame of the transition. A state that never ends stops at 300 frames,
    // 5 s, and then fails the check of the state below.
    for (; frames < 300 && npc->FSMController->CurrentStateID() == StateID::ChaseJump; ++frames) {
      Step(player, npc);
      // Kept once set, since the rig is back on the ground by the time the loop ends.
      airborne = airborne || npc->Skeleton->IsWhileJump;
    }
    EXPECT_EQ(npc->FSMController->CurrentStateID(), StateID::ChasePlayer);
    EXPECT_GE(frames, c.minFrames);
    EXPECT_LE(frames, c.maxFrames);
    EXPECT_EQ(airborne, c.airborne);
    EXPECT_FALSE(npc->Skeleton->IsWhileJump);
    // The second-jump roll comes with the jump, made or refused.
    EXPECT_EQ(rolls->PendingValues(), c.budgetSpent ? 1u : 0u);
    // Clears both teams and steps once, so the next case starts with its own two fighters alone.
    RemoveFighters();
  }
}

TEST_F(ActionJumpStates, AJumpingRetreatChoosesAwayFromTheOpponentUnlessTheWallBehindIsNear) {
  struct Case {
    bool opponentOnTheLeft;
    float roomBehind;
    bool away;
  };
  // 400 of room is needed behind the npc: exactly 400 is enough with the
  // wall on the left, not with it on the right.
  for (const Case c : {Case{true, 500, true}, Case{true, 300, false}, Case{true, 400, false},
                       Case{false, 500, true}, Case{false, 300, false}, Case{false, 400, true}}) {
    SCOPED_TRACE(c.opponentOnTheLeft ? "opponent on the left" : "opponent on the right");
    SCOPED_TRACE(c.roomBehind);
    CharacterBase* player = Mover(EnumClass::WeaponShield, 0, false);
    CharacterBase* npc = Mover(EnumClass::Archer, 0, true);
    // Both fighters are made at 0 first because the limits are asked of the npc itself. An
    // opponent on the left makes the right wall the one behind: with 300 of room the npc stands
    // 300 short of RightMaxPosition().
    const float npcX = c.opponentOnTheLeft ? npc->RightMaxPosition() - c.roomBehind
                                           : npc->LeftMaxPosition() + c.roomBehind;
    PlaceAt(npc, npcX);
    // The opponent stands 50 away on the side opposite the wall, so fleeing from it means running
    // at the wall.
    PlaceAt(player, npcX + (c.opponentOnTheLeft ? -50 : 50));
    rolls->PushValues({0.5f, 0.9f, 0.5f});
    Enter<FSMRunAwayJumpingState>(npc, Transition::RunAwayJumpingFinished, StateID::ChaseAttacking);
    Step(player, npc);
    const float awayFromOpponent = c.opponentOnTheLeft ? 1.0f : -1.0f;
    // PressedDirection clears the press as it reads it, so it may be called only once for each
    // step.
    EXPECT_EQ(PressedDirection(npc), c.away ? awayFromOpponent : -awayFromOpponent);
    EXPECT_TRUE(npc->Skeleton->IsWhileJump);
    RemoveFighters();
  }
}

// The npc starts with enough room on its right to choose that way. Near the wall the room drops
// below the 400 that a choice needs, so a state that chose again on a later jump would turn back
// and press -1.
TEST_F(ActionJumpStates, AJumpingRetreatNeverTurnsAfterItsFirstChoiceEvenAtTheWall) {
  CharacterBase* player = Mover(EnumClass::WeaponShield, 250, false);
  CharacterBase* npc = Mover(EnumClass::Archer, 300, true);
  // Three seconds of retreat; the jumps' own rolls come from the stream.
  rolls->PushValue(1);
  Enter<FSMRunAwayJumpingState>(npc, Transition::RunAwayJumpingFinished, StateID::ChaseAttacking);
  float farthest = npc->X();
  int frames = 0;
  int presses = 0;
  // Three seconds are 180 frames; the limit of 400 leaves time for the last jump to land.
  for (; frames < 400 && npc->FSMController->CurrentStateID() == StateID::RunAwayJumping; ++frames) {
    // The opponent keeps close behind it, so the distance never ends the run.
    PlaceAt(player, npc->X() - 50);
    Step(player, npc);
    if (const float pressed = PressedDirection(npc); pressed != 0) {
      ++presses;
      // ASSERT leaves the test at the first wrong press, so one turn is not reported again for
      // each frame after it.
      ASSERT_EQ(pressed, +1) << "frame " << frames;
    }
    farthest = std::max(farthest, npc->X());
  }
  EXPECT_EQ(npc->FSMController->CurrentStateID(), StateID::ChaseAttacking);
  EXPECT_GE(frames, 180) << "the run lasts its three seconds";
  // Nearly every frame of the run must press the button, or the direction check above would prove
  // little.
  EXPECT_GT(presses, 170);
  EXPECT_NEAR(farthest, npc->RightMaxPosition(), 1) << "the retreat reached the wall";
  EXPECT_FALSE(npc->Skeleton->IsWhileJump);
}

TEST_F(ActionJumpStates, AJumpBackAttackJumpsAwayExceptAMageFacingAnArcher) {
  struct Case {
    EnumClass npcClass, opponent;
    float playerX;
    bool toward;
  };
  // The mage against an archer appears on both sides to show that the direction follows the
  // opponent and not a fixed side. The last case swaps the classes: an archer facing a mage still
  // jumps away.
  for (const Case c : {Case{EnumClass::Mage, EnumClass::Archer, 300, true},
                       Case{EnumClass::Mage, EnumClass::Archer, -300, true},
                       Case{EnumClass::Mage, EnumClass::WeaponShield, 300, false},
                       Case{EnumClass::Archer, EnumClass::Archer, -300, false},
                       Case{EnumClass::Archer, EnumClass::Mage, 300, false}}) {
    SCOPED_TRACE(std::string(EnumName(c.npcClass)) + " against " + std::string(EnumName(c.opponent)));
    SCOPED_TRACE(c.playerX);
    CharacterBase* player = Mover(c.opponent, c.playerX, false);
    CharacterBase* npc = Mover(c.npcClass, 0, true);
    // Set before Enter, which keeps AIValues that are already there and makes default ones only
    // when there are none.
    npc->AIValues = std::make_shared<AIProbabilities>();
    npc->AIValues->ChanceToRunIfOpponentGettingCloser = 0;
    // One jump, the blow 0.3 s into it.
    rolls->PushValues({0.5f, 0.5f});
    Enter<FSMJumpBackAttackState>(npc, Transition::JumpBackAttackFinished);
    bool airborne = false;
    // Twenty frames are a third of a second, just past the blow at 0.3 s (frame 18), so the
    // position is read early in the jump and not after the whole move.
    for (int frame = 0; frame < 20; ++frame) {
      Step(player, npc);
      airborne = airborne || npc->Skeleton->IsWhileJump;
    }
    EXPECT_TRUE(airborne);
    const float side = c.playerX > 0 ? 1.0f : -1.0f;
    // The npc started at 0, so its position is also the distance moved, with its sign.
    const float moved = npc->X();
    // Asking for more than 20 first makes the sign below a real direction and not a slight drift.
    EXPECT_GT(std::abs(moved), 20);
    // With the opponent at 300 `side` is +1: a mage must have moved to the right against an
    // archer, but to the left against a shield fighter.
    EXPECT_EQ(moved > 0 ? 1.0f : -1.0f, c.toward ? side : -side);
    // FramesToLeave gives -1 when the limit runs out, so a positive number means that the state
    // ended by itself.
    EXPECT_GT(FramesToLeave(player, npc, 300), 0);
    EXPECT_EQ(npc->FSMController->CurrentStateID(), StateID::MakeDecision);
    RemoveFighters();
  }
}

TEST_F(ActionJumpStates, AJumpOverIsSkippedWhereThereIsNoLandingBehindTheOpponent) {
  struct Case {
    const char* name;
    bool twoJumps;
    EnumClass npcClass;
    float npcX, playerX;
    bool sumo;
    bool skipped;
  };
  // Several cases differ in one thing only. From 700 to 750 the class decides: the assassin skips,
  // the archer jumps. From 100 to 300 the Sumo ring decides.
  for (const Case c : {
           Case{"opponent at its right edge", false, EnumClass::WeaponShield, 0, 750, false, true},
           Case{"opponent at its left edge", true, EnumClass::Reaper, 0, -720, false, true},
           Case{"room behind the opponent", false, EnumClass::WeaponShield, 0, 300, false, false},
           Case{"room behind, two jumps", true, EnumClass::WeaponShield, 0, 300, false, false},
           Case{"a melee fighter near the edge", false, EnumClass::Assassin, 700, 750, false, true},
           Case{"a ranged fighter near the edge", false, EnumClass::Archer, 700, 750, false, false},
           Case{"toward the far right of a Sumo ring", false, EnumClass::WeaponShield, 100, 300, true, true},
           Case{"toward the far right elsewhere", false, EnumClass::WeaponShield, 100, 300, false, false},
           Case{"toward the far left", true, EnumClass::WeaponShield, -100, -300, false, true},
       }) {
    SCOPED_TRACE(c.name);
    // The fight's type is shared state that outlives a case, so each pass sets it again. The event
    // type is Sumo even in the arena cases, which shows that it counts only during a special
    // event.
    CurrentFight::CurrentGameType = c.sumo ? GameType::SpecialGameEvent : GameType::ArenaBattle;
    CurrentFight::CurrentSpecialGameEventType = SpecialGameEventType::Sumo;
    CharacterBase* player = Mover(EnumClass::Spearman, c.playerX, false);
    CharacterBase* npc = Mover(c.npcClass, c.npcX, true);
    npc->SetProperDirection(player);
    rolls->PushValue(0.5f);
    if (c.twoJumps)
      Enter<FSMDoubleJumpOverState>(npc, Transition::DoubleJumpOverFinished);
    else
      Enter<FSMJumpOverState>(npc, Transition::JumpOverFinished);
    bool airborne = false;
    int frames = 0;
    // The two jump states have different IDs, so the loop watches whichever one the machine was
    // entered with.
    const StateID state = npc->FSMController->CurrentStateID();
    for (; frames < 300 && npc->FSMController->CurrentStateID() == state; ++frames) {
      Step(player, npc);
      airborne = airborne || npc->Skeleton->IsWhileJump;
    }
    EXPECT_EQ(npc->FSMController->CurrentStateID(), StateID::MakeDecision);
    EXPECT_EQ(airborne, !c.skipped);
    if (c.skipped) {
      // Counted as jumped on the first frame, finished on the ground on the next.
      EXPECT_EQ(frames, 2);
      // A skipped jump must not move the npc at all, not even by a step toward the opponent.
      EXPECT_NEAR(npc->X(), c.npcX, 1e-3);
    }
    RemoveFighters();
  }
}

TEST_F(ActionJumpStates, AJumpAttackStrikesOnceNearItsPeakOnlyWithTheOpponentInReach) {
  // An archer's reach is 500, so a shot from the air needs the opponent
  // within 450 horizontally; the jump starts from within 800, and from the
  // far end of that the run through the air closes the gap before the shot.
  for (const float playerX : {200.0f, -150.0f, 790.0f}) {
    SCOPED_TRACE(playerX);
    CharacterBase* player = Mover(EnumClass::Spearman, playerX, false);
    CharacterBase* npc = Mover(EnumClass::Archer, 0, true);
    Enter<FSMJumpAttackState>(npc, Transition::JumpAttackFinished);
    int airSwings = 0;
    bool wasSwinging = false;
    bool airborne = false;
    for (int frame = 0; frame < 300 && npc->FSMController->CurrentStateID() == StateID::JumpAttack; ++frame) {
      Step(player, npc);
      airborne = airborne || npc->Skeleton->IsWhileJump;
      // Both flags are needed, so a swing made on the ground is not taken for a shot from the air.
      const bool swinging = npc->Skeleton->IsWhileAttack && npc->Skeleton->IsWhileJump;
      // Counts the frame a swing begins, not the frames it lasts: false, true, true, false adds
      // one.
      if (swinging && !wasSwinging) {
        ++airSwings;
        // The distance is read after the step in which the swing began, so 10 is allowed for
        // movement within that frame.
        EXPECT_LE(std::fabs(player->X() - npc->X()), 450 + 10) << "it shot with the opponent out of reach";
      }
      wasSwinging = swinging;
    }
    EXPECT_EQ(npc->FSMController->CurrentStateID(), StateID::MakeDecision);
    EXPECT_TRUE(airborne);
    EXPECT_EQ(airSwings, 1);
    RemoveFighters();
  }
}

TEST_F(ActionJumpStates, ADoubleJumpAttackPinnedNearAnEdgeMayJumpOverInstead) {
  struct Case {
    const char* name;
    EnumClass npcClass;
    float roomBehind;
    float rangedRoll, meleeRoll;
    bool jumpsOver;
  };
  // Each class listens to its own roll. The pinned archer jumps over on a ranged roll of 0.3,
  // while the pinned spearman ignores a ranged roll of 0.2 and needs the low melee roll, 0.1. With
  // 200 of room behind, two low rolls change nothing.
  for (const Case c : {Case{"ranged, pinned", EnumClass::Archer, 100, 0.3f, 0.5f, true},
                       Case{"melee, pinned", EnumClass::Spearman, 150, 0.5f, 0.1f, true},
                       Case{"melee, pinned, the ranged roll", EnumClass::Spearman, 100, 0.2f, 0.5f, false},
                       Case{"ranged, room behind", EnumClass::Mage, 200, 0.2f, 0.05f, false}}) {
    SCOPED_TRACE(c.name);
    CharacterBase* player = Mover(EnumClass::WeaponShield, 0, false);
    CharacterBase* npc = Mover(c.npcClass, 0, true);
    // The opponent to the right, the npc's back to the left edge.
    PlaceAt(npc, npc->LeftMaxPosition() + c.roomBehind);
    PlaceAt(player, npc->X() + 300);
    npc->AIValues = std::make_shared<AIProbabilities>();
    npc->AIValues->ChanceToRunIfOpponentGettingCloser = 0;
    // No strike from the first jump, then the two edge rolls.
    rolls->PushValues({0.9f, 0.5f, c.rangedRoll, c.meleeRoll});
    auto* state = Enter<FSMDoubleJumpAttackState>(npc, Transition::DoubleJumpAttackFinished);
    // Enter wires only the finishing transition, so the way to the jump over and a state to
    // receive it are added here, before the first step can fire it.
    state->AddTransition(Transition::DoubleJumpAttackDecidedToJumpOver, StateID::DoubleJumpOver);
    npc->FSMController->AddState(std::make_unique<TargetState>(StateID::DoubleJumpOver));
    // All four rolls are drawn on entry, so the edge rolls are fixed before the first frame,
    // although the decision is acted on later.
    EXPECT_EQ(rolls->PendingValues(), 0u);

    bool airborne = false;
    int frames = 0;
    for (; frames < 300 && npc->FSMController->CurrentStateID() == StateID::DoubleJumpAttack; ++frames) {
      Step(player, npc);
      airborne = airborne || npc->Skeleton->IsWhileJump;
    }
    if (c.jumpsOver) {
      EXPECT_EQ(npc->FSMController->CurrentStateID(), StateID::DoubleJumpOver);
      EXPECT_EQ(frames, 2) << "decided in the first Act, gone in the next Reason";
      EXPECT_FALSE(airborne);
    } else {
      // A jump attack that goes ahead ends through the usual transition, after leaving the ground
      // and landing again.
      EXPECT_EQ(npc->FSMController->CurrentStateID(), StateID::MakeDecision);
      EXPECT_TRUE(airborne);
      EXPECT_FALSE(npc->Skeleton->IsWhileJump);
    }
    RemoveFighters();
  }
}

TEST_F(ActionJumpStates, AMageJumpsForwardAtItsOpponentStrikesOnceInTheAirAndLands) {
  // Both sides are tried, and either way the opponent starts beyond the 450 of reach, so the jump
  // itself has to bring the mage near enough to strike.
  for (const float playerX : {500.0f, -500.0f}) {
    SCOPED_TRACE(playerX);
    CharacterBase* player = Mover(EnumClass::Spearman, playerX, false);
    CharacterBase* npc = Mover(EnumClass::Mage, 0, true);
    npc->AIValues = std::make_shared<AIProbabilities>();
    npc->AIValues->ChanceToRunIfOpponentGettingCloser = 0;
    // The blow 0.3 s into the jump.
    rolls->PushValue(0.5f);
    Enter<FSMJumpForwardAttackState>(npc, Transition::JumpForwardAttackFinished);
    const float toward = playerX > 0 ? 1.0f : -1.0f;
    int airSwings = 0;
    bool wasSwinging = false;
    int frames = 0;
    float farthest = 0;
    for (; frames < 300 && npc->FSMController->CurrentStateID() == StateID::JumpForwardAttack; ++frames) {
      Step(player, npc);
      // Multiplying by `toward` measures progress to the opponent on either side: with the
      // opponent at -500, an X of -120 counts as 120.
      farthest = std::max(farthest, npc->X() * toward);
      if (const float pressed = PressedDirection(npc); pressed != 0) {
        // Frames without a press are passed over; any press there is has to point at the opponent.
        ASSERT_EQ(pressed, toward) << frames;
      }
      const bool swinging = npc->Skeleton->IsWhileAttack && npc->Skeleton->IsWhileJump;
      if (swinging && !wasSwinging) {
        ++airSwings;
        EXPECT_LE(std::fabs(player->X() - npc->X()), 450 + 10) << "it shot with the opponent out of reach";
      }
      wasSwinging = swinging;
    }
    EXPECT_EQ(npc->FSMController->CurrentStateID(), StateID::MakeDecision);
    // Exactly one: none would mean that the mage landed without striking, two that the blow was
    // started again in the same jump.
    EXPECT_EQ(airSwings, 1);
    // The fireball's recoil throws it back again.
    EXPECT_GT(farthest, 20) << "it jumped toward the opponent";
    EXPECT_FALSE(npc->Skeleton->IsWhileJump);
    RemoveFighters();
  }
}

}  // namespace

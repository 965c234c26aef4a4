// The rig's clip requests: which ones the death and freeze poses, the
// running loop and the training dummy let through, the fall sound, blends,
// the on-finished wait at the clip's own length, clips the rig lacks, the
// return to idle, the idle interrupts and the victory pose.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterVoicesController.h"
#include "combat/records/GameType.h"
#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "tests/combat/rig/RigFixture.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::RigFighter;
using Quenthal::Testing::RigFixture;
using A = EnumSkeletonAnimation;

// Sends clip requests to a rig and judges them by two things: CurrentAnimation, the clip the rig
// has recorded, and the clip states of its animation component, which show what really plays. The
// two can differ, as a recorded clip need not play. A case usually builds a fighter, puts it in a
// starting pose, makes the request, steps the host and destroys the fighter, so that no pose or
// timer reaches the next case. The game type and the last idle clips are static and are shared by
// all rigs.
class RigAnimation : public RigFixture {
 protected:
  // A fighter on the floor with a fall line and show-force lines to hear.
  RigFighter MakeHeard(bool isEnemy = false) {
    RigFighter f = Make(EnumSkeleton::HumanMale, isEnemy ? 200.0f : 0.0f, isEnemy);
    auto voices = std::make_shared<CharacterVoicesController>();
    // One line per list leaves nothing to chance in which line is heard, and the two show-force
    // lists share theirs, so the check holds for either.
    voices->fall = {"fall_line"};
    voices->show_force_1 = {"force_line"};
    voices->show_force_2 = {"force_line"};
    f.fighter->characterAudioController = voices;
    // Steered, so that it keeps a running direction.
    f.fighter->IsMainCharacter = true;
    host.Step(1);
    return f;
  }

  // Clips are looked up by the enum value's name, so the name and the clip's name on the rig have
  // to match.
  Engine::AnimationState* State(const RigFighter& f, A clip) const {
    return f.rig->animation->GetState(std::string(EnumName(clip)));
  }
  bool Playing(const RigFighter& f, A clip) const {
    return f.rig->animation->IsPlaying(std::string(EnumName(clip)));
  }

  // A request with a random start: one scripted gameplay draw (the pose
  // carries the hit boxes), taken only by a request the rig accepts.
  bool Accepted(const RigFighter& f, A clip, bool forceIgnoreDie = false) {
    // The draw is the probe: one value is queued, an accepted request takes it for its start and a
    // refused one leaves it pending. This also tells a restart from a refusal when the requested
    // clip is the current one.
    auto rolls = std::make_shared<Engine::ScriptedRandom>();
    // Replaces the gameplay stream until the function returns, so later draws do not come from the
    // script.
    Engine::ScopedRandomSource scripted(rolls, Engine::RandomStreamKind::Gameplay);
    rolls->PushValue(0.5f);
    // The arguments go by position: the 4th blends, the 5th is the layer, the 9th and 10th switch
    // on and give the speed, the 13th is the callback, the 14th the random start and the 15th the
    // force past a death or freeze pose.
    f.rig->SetAnimation(clip, false, false, false, 0, 1, false, Engine::PlayMode::StopAll, false, 1, 0.5f, false, {},
                        true, forceIgnoreDie);
    return rolls->PendingValues() == 0;
  }
};

TEST_F(RigAnimation, DeathFreezeAndRunningLocksLetThroughOnlyWhatTheyShould) {
  // The two freeze set-ups play the same clip and differ in the fighter's IsWhileFreeze flag, so
  // it is the flag and not the clip that holds the pose.
  enum class Setup { Run, Idle, Die02, FrozenInFreeze, FreezeThawed };
  struct Case {
    const char* name;
    Setup setup;
    A request;
    bool forceIgnoreDie;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {"Run over Run is not restarted", Setup::Run, A::Run, false, false},
      {"nor with the force", Setup::Run, A::Run, true, false},
      {"Idle over Idle plays again", Setup::Idle, A::Idle, false, true},
      {"a death pose holds against Idle", Setup::Die02, A::Idle, false, false},
      {"and against itself", Setup::Die02, A::Die02, false, false},
      {"a forced request goes through a death pose", Setup::Die02, A::Stand, true, true},
      {"a forced death clip is let through", Setup::Die02, A::Die02, true, true},
      {"a frozen fighter's freeze holds against a hurt", Setup::FrozenInFreeze, A::Hurt01, false, false},
      {"and against itself", Setup::FrozenInFreeze, A::Freeze, false, false},
      {"a forced hurt goes through a freeze", Setup::FrozenInFreeze, A::Hurt01, true, true},
      {"once thawed the hurt plays", Setup::FreezeThawed, A::Hurt01, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RigFighter f = MakeHeard();
    switch (c.setup) {
      case Setup::Run: f.rig->SetAnimation(A::Run); break;
      case Setup::Idle: f.rig->SetAnimation(A::Idle); break;
      // With these arguments the rig ends in the Die02 pose, which the rows with this set-up count
      // on.
      case Setup::Die02: f.rig->Die(1, false, false); break;
      case Setup::FrozenInFreeze:
      case Setup::FreezeThawed:
        f.rig->SetAnimation(A::Freeze);
        f.fighter->IsWhileFreeze = c.setup == Setup::FrozenInFreeze;
        break;
    }
    // Read back from the rig, so the refusal checks compare with the pose it really took.
    const A before = f.rig->CurrentAnimation;
    // Moves the clip off its start, so that a restart would change the time read next.
    host.Step(3);
    const float timeBefore = State(f, before)->Time();
    EXPECT_EQ(Accepted(f, c.request, c.forceIgnoreDie), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(f.rig->CurrentAnimation, c.request);
      EXPECT_TRUE(Playing(f, c.request));
      // The scripted roll of 0.5 starts the clip at half its length: a clip of 0.8 s would stand
      // at 0.4 s. No frame may run before this check, or the time would have moved on.
      EXPECT_FLOAT_EQ(State(f, c.request)->Time(), 0.5f * State(f, c.request)->Length());
    } else {
      EXPECT_EQ(f.rig->CurrentAnimation, before);
      // Where the request equals the current clip, CurrentAnimation cannot show a refusal; the
      // unchanged time does.
      EXPECT_FLOAT_EQ(State(f, before)->Time(), timeBefore);
    }
    Engine::Object::Destroy(f.fighter->GetGameObject());
    host.Step(1);
  }
}

TEST_F(RigAnimation, IdleOverADeathPoseChangesNothingAndClearsNoFlags) {
  RigFighter f = MakeHeard();
  // Gives the fighter a direction to lose, as the last check needs one that was not 0 to begin
  // with.
  f.fighter->ButtonRight();
  ASSERT_NE(f.fighter->MovementDirection(), 0);
  f.rig->Die(1, false, false);
  ASSERT_EQ(f.rig->CurrentAnimation, A::Die02);
  host.Step(2);
  // This flag and the factor below are set to values an accepted Idle would reset, so finding them
  // unchanged shows that the refusal came before the reset.
  f.rig->IsWhileHit = true;
  f.rig->ReceivedDamageFactor = 2;
  f.rig->Idle(true);
  EXPECT_EQ(f.rig->CurrentAnimation, A::Die02);
  EXPECT_TRUE(Playing(f, A::Die02));
  EXPECT_FALSE(Playing(f, A::Idle));
  EXPECT_TRUE(f.rig->IsWhileHit);
  EXPECT_FLOAT_EQ(f.rig->ReceivedDamageFactor, 2);
  // The kept direction goes even for a dying rig.
  EXPECT_EQ(f.fighter->MovementDirection(), 0);
}

TEST_F(RigAnimation, TheFallSoundFollowsALayOrAForcedRequestOverADeathPose) {
  struct Case {
    const char* name;
    bool dead;
    A request;
    bool falls;
  };
  const std::vector<Case> cases = {
      {"lying down", false, A::Lay, true},
      {"standing up from a death pose", true, A::Stand, true},
      {"a hurt is silent", false, A::Hurt01, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RigFighter f = MakeHeard();
    // The pose has to be a death pose for the Stand row: it is the way out of it that makes the
    // fall sound, not the Stand clip alone.
    if (c.dead) f.rig->Die(1, true, false);
    host.Step(1);
    // Wipes whatever the death itself may have played, so a line found later belongs to the
    // request.
    f.fighter->soundAudioClip.clear();
    // The last argument forces the request in the dead row, since a death pose would refuse Stand
    // otherwise.
    f.rig->SetAnimation(c.request, true, false, false, 0, 1, false, Engine::PlayMode::StopAll, false, 1, 0.5f, false,
                        {}, false, c.dead);
    ASSERT_EQ(f.rig->CurrentAnimation, c.request);
    // The sound is delayed: still nothing after 0.26 s, and heard by 0.26 + 0.06 = 0.32 s.
    host.StepSeconds(0.26);
    EXPECT_EQ(f.fighter->soundAudioClip, "");
    host.StepSeconds(0.06);
    EXPECT_EQ(f.fighter->soundAudioClip, c.falls ? "fall_line" : "");
    Engine::Object::Destroy(f.fighter->GetGameObject());
    host.Step(1);
  }
}

TEST_F(RigAnimation, ATrainingDummyPlaysOnlyItsHurtsAndIdle) {
  // The rule depends on this static game type together with the fighter's side: the same clips are
  // asked of a player too, who plays them all.
  GameManager::CurrentGameType = GameType::Dummy;
  const A all[] = {A::Lay, A::Jump, A::Die01, A::Die03, A::Skill_Charge, A::Hurt01, A::Hurt02, A::Idle};
  for (const bool isEnemy : {true, false}) {
    RigFighter f = MakeHeard(isEnemy);
    for (const A clip : all) {
      SCOPED_TRACE(std::string(isEnemy ? "enemy " : "player ") + std::string(EnumName(clip)));
      // Back to a pose every request may leave.
      f.rig->SetAnimation(A::Stand, false, false, false, 0, 1, false, Engine::PlayMode::StopAll, false, 1, 0.5f, false,
                          {}, false, true);
      // Read back instead of taken to be Stand, because the enemy dummy may refuse the Stand
      // request as well.
      const A before = f.rig->CurrentAnimation;
      // Forced, so a death clip left by the previous round cannot be the reason for a refusal;
      // what remains is the dummy's own rule.
      f.rig->SetAnimation(clip, false, false, false, 0, 1, false, Engine::PlayMode::StopAll, false, 1, 0.5f, false, {},
                          false, true);
      const bool dummyClip = clip == A::Hurt01 || clip == A::Hurt02 || clip == A::Idle;
      EXPECT_EQ(f.rig->CurrentAnimation, isEnemy && !dummyClip ? before : clip);
    }
    Engine::Object::Destroy(f.fighter->GetGameObject());
    host.Step(1);
  }
}

TEST_F(RigAnimation, TheCallbackWaitsTheClipsLengthAtSpeedOneAndOnlyOnAnActiveRig) {
  struct Case {
    const char* name;
    float speed;
    bool active;
    bool calls;
  };
  const std::vector<Case> cases = {
      {"speed 1", 1, true, true},
      {"faster playback waits as long", 1.5f, true, true},
      {"an inactive rig drops it", 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RigFighter f = MakeHeard();
    // Has to come before the request, as the case is about a rig that is already inactive when the
    // callback is handed over.
    f.rig->GetGameObject()->SetActive(c.active);
    int calls = 0;
    f.rig->SetAnimation(A::ShowForce01, false, false, false, 0, 1, false, Engine::PlayMode::StopAll, true, c.speed,
                        0.5f, false, [&calls] { ++calls; });
    const float length = State(f, A::ShowForce01)->Length();
    ASSERT_GT(length / c.speed + 0.1f, 0);
    // The two steps bracket the clip's end, from 0.06 s before it to 0.04 s after. At speed 1.5 a
    // clip of 1.5 s is through after 1 s, yet the callback must still wait the full 1.5 s.
    host.StepSeconds(length - 0.06);
    EXPECT_EQ(calls, 0);
    host.StepSeconds(0.1);
    EXPECT_EQ(calls, c.calls ? 1 : 0);
    if (c.active) {
      EXPECT_FLOAT_EQ(State(f, A::ShowForce01)->Speed(), c.speed);
    }
    // A further full length shows that the callback comes once and does not repeat with the clip.
    host.StepSeconds(length);
    EXPECT_EQ(calls, c.calls ? 1 : 0);
    Engine::Object::Destroy(f.fighter->GetGameObject());
    host.Step(1);
  }
}

TEST_F(RigAnimation, ABlendGoesOnLayerOneWhateverTheLayerSays) {
  // Both a layer below and one above the expected 1 are tried, so neither a minimum nor a maximum
  // could pass for the fixed layer.
  for (const int32_t layer : {0, 3}) {
    SCOPED_TRACE(layer);
    RigFighter f = MakeHeard();
    f.rig->SetAnimation(A::Idle);
    // Lets the idle run for some frames first, so it is well under way when the block is blended
    // over it.
    host.Step(20);
    f.rig->SetAnimation(A::Block, false, false, true, layer, 0.4f);
    EXPECT_EQ(State(f, A::Block)->Layer(), 1);
    host.StepSeconds(0.5);
    // The base layer's idle plays on under it.
    EXPECT_TRUE(Playing(f, A::Idle));
    EXPECT_TRUE(Playing(f, A::Block));
    Engine::Object::Destroy(f.fighter->GetGameObject());
    host.Step(1);
  }
}

TEST_F(RigAnimation, AClipTheRigLacksChangesNothingWhenItWouldTouchTheClip) {
  struct Case {
    const char* name;
    // Any one of these makes the request work on the clip's state, which a missing clip does not
    // have, so the request is dropped whole.
    bool blend, setSpeed, randomStart;
    bool recorded;
  };
  const std::vector<Case> cases = {
      {"blended", true, false, false, false},
      {"with a speed", false, true, false, false},
      {"with a random start", false, false, true, false},
      {"plain: recorded, stops the clips, plays nothing", false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RigFighter f = MakeHeard();
    f.rig->SetAnimation(A::Idle);
    host.Step(20);
    int calls = 0;
    // Count is no clip of the rig and so serves as the missing one.
    f.rig->SetAnimation(A::Count, true, false, c.blend, 0, 1, false, Engine::PlayMode::StopAll, c.setSpeed, 2, 0.5f,
                        false, [&calls] { ++calls; }, c.randomStart);
    EXPECT_EQ(f.rig->CurrentAnimation, c.recorded ? A::Count : A::Idle);
    // In the plain case the idle is stopped although nothing takes its place, so the rig is left
    // without a playing clip.
    EXPECT_EQ(Playing(f, A::Idle), !c.recorded);
    // A clip without a length still answers its caller, on the next frame.
    host.Step(2);
    // A dropped request does not call back at all, so a caller that waits for the callback would
    // wait for good in the first three rows.
    EXPECT_EQ(calls, c.recorded ? 1 : 0);
    Engine::Object::Destroy(f.fighter->GetGameObject());
    host.Step(1);
  }
}

TEST_F(RigAnimation, IdleClearsTheActionFlagsAndPlaysTheRestingPoseOfWhereTheRigIs) {
  struct Case {
    const char* name;
    bool inUI;
    A resting;
  };
  const std::vector<Case> cases = {
      {"in a fight", false, A::Idle},
      {"in the menus", true, A::Idle_LobbyBase},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RigFighter f = MakeHeard();
    f.rig->playerInUI = c.inUI;
    // Keeps a random start out of this case.
    f.rig->randomStartAnimation = false;
    f.fighter->ButtonLeft();
    ASSERT_NE(f.fighter->MovementDirection(), 0);
    f.rig->SetAnimation(A::Hurt01);
    // From here to the tilt, values are moved away from rest, since a reset of something already
    // at rest would prove nothing. A new flag that Idle clears should be set here and checked
    // below.
    f.rig->IsWhileHit = f.rig->IsWhileAttack = true;
    f.rig->isVulnerable = false;
    f.rig->ReceivedDamageFactor = 3;
    f.rig->SuccessfulChainAttacks = 4;
    f.rig->Container->GetTransform()->SetLocalEulerZ(30);
    f.rig->Idle(true);
    EXPECT_EQ(f.rig->CurrentAnimation, c.resting);
    EXPECT_TRUE(Playing(f, c.resting));
    // Stop all: the hurt fades out with everything else.
    EXPECT_TRUE(State(f, A::Hurt01)->Weight() < 1 || !Playing(f, A::Hurt01));
    EXPECT_FALSE(f.rig->IsWhileHit);
    EXPECT_FALSE(f.rig->IsWhileAttack);
    EXPECT_TRUE(f.rig->isVulnerable);
    EXPECT_FLOAT_EQ(f.rig->ReceivedDamageFactor, 1);
    EXPECT_EQ(f.rig->SuccessfulChainAttacks, 0);
    EXPECT_FLOAT_EQ(f.rig->Container->GetTransform()->LocalEulerZ(), 0);
    EXPECT_EQ(f.fighter->MovementDirection(), 0);
    Engine::Object::Destroy(f.fighter->GetGameObject());
    host.Step(1);
  }
}

TEST_F(RigAnimation, IdleInterruptsComeEveryFiveToFifteenSecondsAndPlayNoClip) {
  RigFighter f = MakeHeard();
  auto rolls = std::make_shared<Engine::ScriptedRandom>();
  Engine::ScopedRandomSource scripted(rolls);
  // The first interval is drawn at once, the next when the first runs out.
  rolls->PushValues({0.0f, 1.0f});
  f.rig->SetAnimation(A::Idle);
  f.rig->handleBasicIdleInterrupts();
  // A roll of 0 gives the shortest wait, 5 s, and the call that draws it already takes off one
  // frame.
  EXPECT_NEAR(f.rig->timeToNextInterrupt, 5 - Engine::Time::DeltaTime(), 1e-4);
  // Less than one frame is left, so the next call runs the timer out and draws again.
  f.rig->timeToNextInterrupt = 0.001f;
  f.rig->handleBasicIdleInterrupts();
  // A roll of 1 gives 5 + 1 * (15 - 5) = 15 s. Unlike the first interval, this one is not
  // shortened by the frame that drew it.
  EXPECT_FLOAT_EQ(f.rig->timeToNextInterrupt, 15);
  EXPECT_EQ(rolls->PendingValues(), 0u);
  // Only Count is a candidate: it is taken even though it was the last one,
  // and the request for it plays nothing.
  EXPECT_EQ(SkeletonController::lastIdleInterruptAnimation, A::Count);
  EXPECT_EQ(f.rig->getRandomIdleInterruptAnimationExcept(A::Count), A::Count);
  // The rig has no such clip, so the plain request is recorded without anything playing.
  EXPECT_EQ(f.rig->CurrentAnimation, A::Count);
  f.rig->basicIdleInterruptFinished();
  // Finishing copies the current clip into a static, so the value is shared between rigs and
  // outlives this one.
  EXPECT_EQ(SkeletonController::lastBasicIdle, A::Count);
}

TEST_F(RigAnimation, TheVictoryPoseStopsTheOtherClipsOnlyWithoutACallbackAndSpeaks) {
  for (const bool withCallback : {true, false}) {
    SCOPED_TRACE(withCallback ? "with a callback" : "without one");
    RigFighter f = MakeHeard();
    f.rig->SetAnimation(A::Idle);
    host.Step(20);
    // Cleared after the idle has settled, so the line found below comes from the victory pose.
    f.fighter->voiceAudioClip.clear();
    int calls = 0;
    // Left empty in the second round, which is what the rig takes as no callback.
    SkeletonController::AnimationCallback done;
    if (withCallback) done = [&calls] { ++calls; };
    f.rig->PlayRandomShowForceAnimation(done);
    EXPECT_EQ(f.rig->CurrentAnimation, A::ShowForce01);
    // With a callback the idle goes on under the pose; without one it is stopped at once, before a
    // frame has run.
    EXPECT_EQ(Playing(f, A::Idle), withCallback);
    EXPECT_EQ(f.fighter->voiceAudioClip, "force_line");
    // Runs a little past the clip's end, as the callback waits for the full length.
    host.StepSeconds(State(f, A::ShowForce01)->Length() + 0.05);
    EXPECT_EQ(calls, withCallback ? 1 : 0);
    Engine::Object::Destroy(f.fighter->GetGameObject());
    host.Step(1);
  }
}

TEST_F(RigAnimation, AWorldBossTakesNoRequests) {
  RigFighter f = Make(EnumSkeleton::RedDragon);
  // The flag comes from building the dragon's body; the test does not set it, so without this
  // check the refusals below could have another cause.
  ASSERT_TRUE(f.rig->isWorldBoss);
  const A before = f.rig->CurrentAnimation;
  f.rig->SetAnimation(A::Hurt01);
  // The victory pose is tried as well as the direct request, so that it is no way round the
  // refusal.
  f.rig->PlayRandomShowForceAnimation();
  EXPECT_EQ(f.rig->CurrentAnimation, before);
  EXPECT_FALSE(Playing(f, A::Hurt01));
  EXPECT_FALSE(Playing(f, A::ShowForce01));
}

}  // namespace

#pragma once
// Using the skill the fighter's SkillToUse names, offensive or defensive:
// the first frame sets the skill up (how close to get, whether it goes off
// before or after the chase), later frames chase the opponent and use it.
// The two differ only in their set-up table and how they run at the
// opponent. Main thread.

#include "combat/ai/FSMState.h"

namespace Quenthal {

class FSMSkillState : public FSMState {
 public:
  void DoBeforeEntering() override;
  void Reason(CharacterBase* player, CharacterBase* npc) override;
  void Act(CharacterBase* player, CharacterBase* npc) override;

 protected:
  explicit FSMSkillState(StateID id) : FSMState(id) {}

  // How a skill is carried out.
  struct Plan {
    bool chase = false;        // run at the opponent first
    float distance = 0;        // how close the chase gets
    bool useBeforeChase = true;  // goes off in the set-up frame
    bool zeroTimer = false;    // does not wait out its duration
  };
  // The plan for SkillToUse; false when the state cannot use it at all.
  virtual bool plan(CharacterBase* npc, Plan& out) = 0;
  // The horizontal gap beyond which the chase runs at the opponent.
  virtual float runGap() const = 0;
  // Whether the chasing time also runs out while the shared start acts.
  virtual bool timerFallsWhileWaiting() const = 0;

  bool isSkillPerformed = false;
  bool isSkillSetup = false;
  bool isChasePlayer = false;
  bool useSkillBeforeChase = false;
  bool isPlayerReached = false;
  bool isReadyToFinish = false;
  float chasingTimer = 0;
  float chasingMinDistance = 0;
  bool jumpOnChasing = false;
  bool isJumpPerformed = false;
  bool isSecondJumpPerformed = false;
  float timeToSecondJump = 0;

 private:
  void setup(CharacterBase* player, CharacterBase* npc);
  void chase(CharacterBase* player, CharacterBase* npc);
  void useSkill(CharacterBase* npc);
  void trySynergySkill(CharacterBase* npc);
};

class FSMOffensiveSkill final : public FSMSkillState {
 public:
  FSMOffensiveSkill() : FSMSkillState(StateID::UseOffensiveSkill) {}

 protected:
  bool plan(CharacterBase* npc, Plan& out) override;
  float runGap() const override { return 0; }
  bool timerFallsWhileWaiting() const override { return true; }
};

class FSMDefensiveSkill final : public FSMSkillState {
 public:
  FSMDefensiveSkill() : FSMSkillState(StateID::UseDefensiveSkill) {}

 protected:
  bool plan(CharacterBase* npc, Plan& out) override;
  float runGap() const override { return 50; }
  bool timerFallsWhileWaiting() const override { return false; }
};

}  // namespace Quenthal

#pragma once
// Small machines around the deciding and skill states: the state under test
// plus plain target states for the transitions it may fire, so a test reads
// the decision off the machine's current state. The fighters are the fight
// fixture's, with tuning of their own and the skills a test gives them.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "combat/ai/AIProbabilities.h"
#include "combat/ai/FSMSystem.h"
#include "combat/records/CurrentFight.h"
#include "combat/skills/SkillController.h"
#include "tests/combat/skills/SkillTestKit.h"
#include "tests/combat/ai/AIFightFixture.h"

namespace Quenthal::Testing {

// A target that only counts how often it was entered.
class DecisionTargetState final : public FSMState {
 public:
  explicit DecisionTargetState(StateID id) : FSMState(id) {}
  void DoBeforeEntering() override { ++entries; }
  void Reason(CharacterBase*, CharacterBase*) override {}
  void Act(CharacterBase*, CharacterBase*) override {}
  // Public for the tests that give a target its own table.
  using FSMState::AddTransition;
  int entries = 0;
};

class DecisionFixture : public AIFightFixture {
 protected:
  using Pairs = std::initializer_list<std::pair<Transition, StateID>>;

  DecisionFixture() {
    // The hit reaction of the shared start stays out of the way.
    CurrentFight::amountOfGotHitsThreshold = 3;
  }

  // A fighter with default tuning whose skill delays have run out.
  CharacterBase* Npc(EnumClass cls, float x, bool isEnemy = true) {
    CharacterBase* npc = ClassFighter(cls, x, isEnemy);
    npc->AIValues = std::make_shared<AIProbabilities>();
    npc->AIValues->SkillsTimeDelay = 0;
    npc->AIValues->BetweenSkillsDelay = 0;
    return npc;
  }

  // A machine whose current state is `first` (no entry hook, as the machine
  // adds its first state), with `table` on it and a target for every
  // state the table names.
  // `more` are further real states, added before the targets.
  FSMSystem* Machine(CharacterBase* npc, std::unique_ptr<FSMState> first, Pairs table,
                     std::vector<std::unique_ptr<FSMState>> more = {}) {
    auto machine = std::make_shared<FSMSystem>();
    FSMState* state = first.get();
    machine->AddState(std::move(first));
    for (auto& s : more) machine->AddState(std::move(s));
    for (const auto& [transition, target] : table) {
      state->AddTransition(transition, target);
      if (!Holds(machine.get(), target)) machine->AddState(std::make_unique<DecisionTargetState>(target));
    }
    npc->FSMController = machine;
    return machine.get();
  }

  static bool Holds(const FSMSystem* machine, StateID id) {
    for (const auto& s : machine->States())
      if (s->ID() == id) return true;
    return false;
  }

  static DecisionTargetState* Target(FSMSystem* machine, StateID id) {
    for (const auto& s : machine->States())
      if (s->ID() == id) return dynamic_cast<DecisionTargetState*>(s.get());
    return nullptr;
  }

  // The skill on the rig at that button, with a point in the record.
  static void GiveSkill(CharacterBase* npc, EnumSkillType type, int32_t button, float cooldown = 0) {
    SkeletonController* rig = npc->Skeleton.Get();
    SkillTestKit::GiveSkill(*rig, type, button)->Skill_CD_Timer = cooldown;
    if (!npc->SkillsDistributedPoints) npc->SkillsDistributedPoints.emplace();
    (*npc->SkillsDistributedPoints)[type] = 1;
  }

  // One AI frame as the per-frame step runs it: Reason, then Act when the
  // state stayed.
  static void Step(CharacterBase* npc, CharacterBase* opponent) {
    FSMSystem* machine = npc->FSMController.get();
    const StateID before = machine->CurrentStateID();
    machine->CurrentState()->Reason(opponent, npc);
    if (machine->CurrentStateID() == before) machine->CurrentState()->Act(opponent, npc);
  }

  // Frames of play: the AI frame, then the scene's frame at 1/60 s.
  void Play(CharacterBase* npc, CharacterBase* opponent, int frames) {
    for (int i = 0; i < frames; ++i) {
      Step(npc, opponent);
      host.Step();
    }
  }
};

}  // namespace Quenthal::Testing

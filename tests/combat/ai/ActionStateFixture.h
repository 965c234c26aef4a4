#pragma once
// One action state driven the way the per-frame AI drives it: the npc gets
// a machine that holds the state, entered with its entry hook, and a target
// for its finishing transition; each frame Reason runs, then Act when the
// machine is still in the state, then the engine's frame. The npc's jump
// budget starts free and three hits are needed before it reacts to hits.

#include <memory>

#include "combat/ai/AIProbabilities.h"
#include "combat/ai/FSMSystem.h"
#include "combat/records/CurrentFight.h"
#include "tests/combat/ai/AIFightFixture.h"

namespace Quenthal::Testing {

class ActionStateFixture : public AIFightFixture {
 protected:
  ActionStateFixture() { CurrentFight::amountOfGotHitsThreshold = 3; }

  // Where a finishing transition leads; it stands still.
  class TargetState final : public FSMState {
   public:
    explicit TargetState(StateID id) : FSMState(id) {}
    void Reason(CharacterBase*, CharacterBase*) override {}
    void Act(CharacterBase*, CharacterBase*) override {}
  };

  // A fighter of that class at x that walks at a class's usual speeds.
  CharacterBase* Mover(EnumClass cls, float x, bool isEnemy) {
    CharacterBase* fighter = ClassFighter(cls, x, isEnemy);
    fighter->Stats->baseMovementSpeed = 6;
    fighter->Stats->MovementSpeedDecreasedWileAttacking = 0.6f;
    return fighter;
  }

  template <class S>
  S* Enter(CharacterBase* npc, Transition finished, StateID target = StateID::MakeDecision) {
    auto owned = std::make_unique<S>();
    S* state = owned.get();
    state->AddTransition(finished, target);
    auto machine = std::make_shared<FSMSystem>();
    machine->AddState(std::move(owned));
    machine->AddState(std::make_unique<TargetState>(target));
    npc->FSMController = machine;
    if (!npc->AIValues) npc->AIValues = std::make_shared<AIProbabilities>();
    npc->EnemyJumpTimer = 0;
    state->DoBeforeEntering();
    return state;
  }

  // One frame: the AI step of npc against opponent, then the engine.
  void Step(CharacterBase* opponent, CharacterBase* npc) {
    FSMSystem& machine = *npc->FSMController;
    const StateID before = machine.CurrentStateID();
    FSMState* state = machine.CurrentState();
    state->Reason(opponent, npc);
    if (machine.CurrentStateID() == before) state->Act(opponent, npc);
    host.Step();
  }

  // Steps until npc's machine has left the state it is in; the frames that
  // took (the frame of the transition counted), or -1 after `limit`.
  int FramesToLeave(CharacterBase* opponent, CharacterBase* npc, int limit = 600) {
    const StateID start = npc->FSMController->CurrentStateID();
    for (int frame = 1; frame <= limit; ++frame) {
      Step(opponent, npc);
      if (npc->FSMController->CurrentStateID() != start) return frame;
    }
    return -1;
  }

  // The direction of the last move button npc pressed since the last call
  // (-1 left, +1 right), or 0 when it pressed none.
  static float PressedDirection(CharacterBase* npc) {
    const float pressed = npc->isRunningHelperToMage ? npc->continousRunningDirectionHelper : 0.0f;
    npc->isRunningHelperToMage = false;
    return pressed;
  }

  // Takes every fighter out of the fight, for the next case of a table.
  void RemoveFighters() {
    for (auto* team : {&fight->Players, &fight->Enemies}) {
      for (const auto& fighter : *team)
        if (fighter) Engine::Object::Destroy(fighter->GetGameObject());
      team->clear();
    }
    fight->Player = nullptr;
    fight->Enemy = nullptr;
    host.Step();
  }

  static void PlaceAt(CharacterBase* fighter, float x) {
    Engine::Transform* t = fighter->GetTransform();
    Engine::Vector3 p = t->Position();
    p.x = x;
    t->SetPosition(p);
  }
};

}  // namespace Quenthal::Testing

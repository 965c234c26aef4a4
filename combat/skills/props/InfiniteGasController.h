#pragma once
// A cloud that damages the fighters near it at a fixed rate (InfiniteGas,
// and the spinning axe of A_SpinningAxe): every Delay seconds each target
// closer than Distance in the plane takes Damage from the owner, with the
// owner's poison and lightning (and, with HandleEffects, the owner's item
// effects). A cloud with a time to remove shrinks away over 0.5 s when it
// runs out and is then destroyed; one without lasts the whole fight.
// Main thread.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class CharacterBase;

class InfiniteGasController : public Engine::Behaviour {
 public:
  static constexpr float RemoveTime = 0.5f;

  float Damage = 0;
  // Seconds between ticks.
  float Delay = 1;
  // The reach.
  float Distance = 0;
  Engine::Handle<CharacterBase> Owner;
  Engine::Handle<CharacterBase> Target;
  // The fighters it reaches; empty for the single Target.
  std::vector<Engine::Handle<CharacterBase>> Targets;
  float timer = 0;
  bool isCritical = false;
  bool HandleEffects = false;
  bool isInfinite = true;
  float timeToRemove = 0;
  bool isWhileRemove = false;

  void Setup(float damage, float delay, float distance, CharacterBase* owner, CharacterBase* target, bool critical,
             const std::vector<CharacterBase*>& targets, bool infinite, float removeAfter);

 protected:
  void Update() override;

 private:
  void tick();
  void hit(CharacterBase& target);
};

}  // namespace Quenthal

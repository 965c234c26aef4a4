/*
 * Runs two countdowns for a damaging cloud: one to its next tick, one to its removal. Setup starts
 * both, Update advances them, and tick measures who is in reach and passes them to hit. The
 * cloud's own position is read at each tick, so a moving cloud carries its reach along.
 */
#include "combat/skills/props/InfiniteGasController.h"

#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/props/PropHit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {

void InfiniteGasController::Setup(float damage, float delay, float distance, CharacterBase* owner,
                                  CharacterBase* target, bool critical, const std::vector<CharacterBase*>& targets,
                                  bool infinite, float removeAfter) {
  Damage = damage;
  Delay = delay;
  Distance = distance;
  Owner = owner;
  Target = target;
  isCritical = critical;
  Targets.assign(targets.begin(), targets.end());
  timeToRemove = removeAfter;
  isWhileRemove = false;
  // A removal time of zero or less also means endless, whatever the flag says.
  isInfinite = infinite || removeAfter <= 0;
  // The first damage comes one full delay after Setup, not at once.
  timer = delay;
}

void InfiniteGasController::Update() {
  const float dt = Engine::Time::DeltaTime();
  if (!isInfinite && !isWhileRemove) {
    timeToRemove -= dt;
    if (timeToRemove <= 0) {
      // Set before the tween starts so that later frames do not start another. Ticks continue
      // during the shrinking, with Distance unchanged.
      isWhileRemove = true;
      Engine::Handle<Engine::GameObject> self(GetGameObject());
      Engine::Tweens::Scale(GetTransform(), Engine::Vector3{0, 0, 1}, RemoveTime)
          .SetTarget(GetGameObject())
          .OnComplete([self] {
            if (Engine::GameObject* cloud = self.Get()) Engine::Object::Destroy(cloud);
          });
    }
  }
  timer -= dt;
  if (timer <= 0) {
    // Restarting from Delay drops any overshoot and allows one tick per frame at most: with Delay
    // 1, a timer at -0.02 goes back to 1, not 0.98.
    timer = Delay;
    tick();
  }
}

void InfiniteGasController::tick() {
  const Engine::Vector3 p = GetTransform()->Position();
  const Engine::Vector2 centre{p.x, p.y};
  auto reach = [&](const Engine::Handle<CharacterBase>& handle) {
    CharacterBase* fighter = handle.Get();
    // The comparison is strict: a fighter 3 across and 4 up is 5 away, and a Distance of 5 does
    // not reach it.
    if (fighter && (Engine::Vector2{fighter->X(), fighter->Y()} - centre).magnitude() < Distance) hit(*fighter);
  };
  if (Targets.empty()) {
    reach(Target);
    return;
  }
  // A hit may end a fighter and change the list: go over a copy.
  const std::vector<Engine::Handle<CharacterBase>> targets = Targets;
  for (const auto& target : targets) reach(target);
}

void InfiniteGasController::hit(CharacterBase& target) {
  const SkeletonController* targetRig = target.Skeleton.Get();
  // Vulnerability is checked at each tick, so a fighter spared now can be hurt by the next one.
  if (!targetRig || !targetRig->IsVulnerable()) return;
  CharacterBase* owner = Owner.Get();
  GotDamageOptions options = PropHit::Options();
  options.isCritical = isCritical;
  // HandleEffects decides both whether the hit can be reflected and whether the item effects
  // follow it.
  options.useReflect = HandleEffects;
  options.ignoreHurtAudio = true;
  PropHit::Deal(target, owner, Damage, options);
  if (HandleEffects)
    if (GameManager* fight = GameManager::Instance()) fight->HandleEffectsToApply(owner, &target, false);
}

}  // namespace Quenthal

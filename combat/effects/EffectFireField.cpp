/*
 * Burns the creator's opponents near it and keeps the field's object placed at the target. Each
 * frame runs the common clock, lowers the burn countdowns, deals the burns that are due and only
 * then moves the field. The reach is worked out once in Init, while the drawn size is set in
 * EffectApply, so a change to the distance setting affects both but through separate formulas.
 */
#include "combat/effects/EffectFireField.h"

#include <algorithm>
#include <cmath>

#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "config/tuning/EffectsTunables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Quenthal {

namespace Tuning = PMBindings::Tuning;

void EffectFireField::Init(const EffectData* data) {
  const SkeletonController* rig = TargetRig();
  const ::Engine::GameObject* container = rig ? rig->EffectsContainer.Get() : nullptr;
  const float containerScale = container ? container->GetTransform()->LossyScale().x : 1.0f;
  // With a container scale of 1 and a setting of 1 this is 750 + 80 = 830.
  skillDistance = containerScale * 750 + Tuning::Read(Tuning::Effects::FIRE_EFFECT_DISTANCE) * 80;
  // The two arguments are taken together; a single one is ignored.
  if (ArgCount(data) >= 2) {
    ticksTime = ArgFloat(data, 0, ticksTime);
    damageModifier = ArgFloat(data, 1, damageModifier);
  }
}

void EffectFireField::EffectApply() {
  Place(true);
  const float size = Tuning::Read(Tuning::Effects::FIRE_EFFECT_DISTANCE);
  GetTransform()->SetLocalScale({5 * size, 5 * size, 1});
  GetGameObject()->SetActive(true);
}

// On land the field hangs under the effects container at the target's x; otherwise, or without a
// container, under the rig itself, keeping its world position.
void EffectFireField::Place(bool onLand) {
  const CharacterBase* target = Target();
  const SkeletonController* rig = TargetRig();
  if (!target || !rig) return;
  const ::Engine::GameObject* container = rig->EffectsContainer.Get();
  if (!onLand || !container) {
    GetTransform()->SetParent(rig->GetTransform(), true);
    return;
  }
  const ::Engine::Vector3 at = container->GetTransform()->Position();
  GetTransform()->SetParent(container->GetTransform(), true);
  GetTransform()->SetPosition({target->X(), at.y, at.z});
}

void EffectFireField::Update() {
  BaseUpdate();
  const CharacterBase* creator = Creator();
  const CharacterBase* target = Target();
  const SkeletonController* rig = TargetRig();
  // A creator shown in the UI neither burns anyone nor has its field moved; only the common clock
  // runs.
  if (!creator || creator->IsUI || !target || !rig) return;
  const float dt = ::Engine::Time::DeltaTime();
  // Lowered before TryDamage, so a countdown that runs out in this frame burns in this frame.
  for (float& timer : timers) timer -= dt;
  TryDamage();
  GetTransform()->SetEulerZ(target->GetTransform()->EulerZ());
  // While rolling the field turns with the rig; on the ground it stays flat.
  const bool onLand = !rig->IsWhileRoll;
  if (onLand != isLand) {
    isLand = onLand;
    Place(onLand);
  } else if (onLand) {
    if (const ::Engine::GameObject* container = rig->EffectsContainer.Get()) {
      const ::Engine::Vector3 at = container->GetTransform()->Position();
      GetTransform()->SetPosition({target->X(), at.y, at.z});
    }
  }
  if (const ::Engine::GameObject* container = rig->EffectsContainer.Get()) {
    ::Engine::Vector3 p = GetTransform()->Position();
    // Keeps the field from hanging more than 100 below the target, on the ground or rolling: with
    // the target at 300, a container at 150 gives 200, and one at 250 stays 250.
    p.y = std::max(container->GetTransform()->Position().y, target->Y() - 100);
    GetTransform()->SetPosition(p);
  }
}

void EffectFireField::TryDamage() {
  CharacterBase* creator = Creator();
  const GameManager* fight = GameManager::Instance();
  if (!creator || !fight) return;
  const auto& opponents = creator->IsEnemy ? fight->Players : fight->Enemies;
  // The list only grows, and a new countdown starts at 0, so a newly listed opponent in reach
  // burns at once.
  if (timers.size() < opponents.size()) timers.resize(opponents.size(), 0);
  for (size_t i = 0; i < opponents.size(); ++i) {
    CharacterBase* opponent = opponents[i].Get();
    const SkeletonController* rig = opponent ? opponent->Skeleton.Get() : nullptr;
    // The reach is measured from the creator, not from the field's object, and its edge counts as
    // inside.
    const bool inReach = rig && rig->IsVulnerable() &&
                         ::Engine::Vector2::Distance(opponent->Position2D(), creator->Position2D()) <= skillDistance;
    if (!inReach) {
      // Burns at once on coming back.
      timers[i] = 0;
      continue;
    }
    if (timers[i] > 0) continue;
    // Set afresh rather than added to, so a long frame causes one burn, not several to catch up.
    timers[i] = ticksTime;
    DealEnchantmentDamage(opponent, damageModifier, false);
  }
}

}  // namespace Quenthal

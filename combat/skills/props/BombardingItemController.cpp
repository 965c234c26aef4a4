/*
 * Flies a prop across the arena until it bursts, either on an opponent or past the edge it heads
 * for. Setup supplies the flight and the two sides, Update moves the item, and OnTriggerEnter
 * picks out the fighter who was struck. Both endings go through Explode, whose isExploded flag
 * stops movement and further hits while the object waits to be destroyed.
 */
#include "combat/skills/props/BombardingItemController.h"

#include <cmath>
#include <string>

#include "app/audio/VARNAudioManager.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillController.h"
#include "combat/skills/props/PropHit.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Sprite.h"
#include "state/SharedManager.h"

namespace Quenthal {

void BombardingItemController::Setup(SkillController* skill, float damage, float distance, Engine::Vector3 direction,
                                     float sign, CharacterBase* owner, CharacterBase* target) {
  skillController = skill;
  Damage = damage;
  Distance = distance;
  Direction = direction;
  Sign = sign;
  Owner = owner;
  Target = target;
  // A sign strictly between -1 and 1 sets neither flag, and such an item has no edge at which it
  // bursts.
  RemoveOnOutOfScreenRight = sign >= 1;
  RemoveOnOutOfScreenLeft = sign <= -1;
  isExploded = false;
  if (GoUpOrDown) {
    const float b = SharedManager::RandomFloat(0.5f, 1.5f);
    const bool up = SharedManager::RandomFloat(0, 1) <= 0.5f;
    directionUpOrDown = {0, up ? b : -b, 0};
    upAndDownFactor = SharedManager::RandomFloat(0.5f, 1);
  }
}

void BombardingItemController::Update() {
  if (isExploded) return;
  const float dt = Engine::Time::DeltaTime();
  Engine::Transform* t = GetTransform();
  Engine::Vector3 local = t->LocalPosition() + Direction * dt;
  if (Engine::Sprite* sprite = Sprite.Get()) {
    Engine::Transform* st = sprite->GetTransform();
    if (DoRotation) st->Rotate(Sign * SpinSpeed * dt);
    // It faces its travel.
    Engine::Vector3 scale = st->LocalScale();
    // The absolute value makes this repeatable: with Sign 1 a scale of 2 becomes -2 and stays
    // there, where negating the current value would flip the sprite on each frame.
    scale.x = -Sign * std::fabs(scale.x);
    st->SetLocalScale(scale);
  }
  if (GoUpOrDown) {
    // The sine drives a speed, not an offset, so height acts in units per second. With a
    // directionUpOrDown of 1, height 100 and upAndDownFactor 1, the item drifts up to 40 units to
    // one side of its straight path and returns to it about every 1.26 s.
    local = local + directionUpOrDown * (dt * height * std::sin(5 * timerToChangeDirectionUpOrDown));
    timerToChangeDirectionUpOrDown += dt * upAndDownFactor;
  }
  t->SetLocalPosition(local);
  const GameManager* fight = GameManager::Instance();
  if (!fight) return;
  // Movement is in local space, but the bounds are compared with the world position. With a
  // RightBoundary of 500, a rightward item bursts once x exceeds 710.
  const float x = t->Position().x;
  if ((RemoveOnOutOfScreenLeft && x < fight->LeftBoundary - OutOfScreenMargin) ||
      (RemoveOnOutOfScreenRight && x > fight->RightBoundary + OutOfScreenMargin))
    Explode(false);
}

void BombardingItemController::OnTriggerEnter(Engine::Collider* other) {
  if (isExploded || !other) return;
  // Without its owner the item cannot tell which side is the opponent's, so it passes through
  // everyone.
  const CharacterBase* owner = Owner.Get();
  if (!owner) return;
  const std::string& tag = other->GetGameObject()->Tag();
  const bool opponent = !owner->IsEnemy ? (tag == "EnemyHead" || tag == "EnemyBody")
                                              : (tag == "PlayerHead" || tag == "PlayerBody");
  if (!opponent) return;
  const Engine::Transform* above = other->GetTransform();
  // The rig is looked for exactly three parents above the touched collider. If the chain is
  // shorter or holds no rig there, the Target given in Setup is taken instead.
  for (int i = 0; i < 3 && above; ++i) above = above->Parent();
  const SkeletonController* rig = above ? above->GetGameObject()->GetComponent<SkeletonController>() : nullptr;
  CharacterBase* target = rig ? rig->ReferencedCharacter.Get() : nullptr;
  if (!target) target = Target.Get();
  const SkeletonController* targetRig = target ? target->Skeleton.Get() : nullptr;
  // An invulnerable or shielded fighter does not use the item up: it flies on and can still strike
  // on a later contact.
  if (!targetRig || !targetRig->IsVulnerable() || targetRig->IsProtectedByShield) return;
  // Exploding first sets isExploded, so a contact raised while the damage is dealt cannot strike
  // again. The object outlives this call because its destruction is delayed.
  Explode(true);
  hit(*target);
}

void BombardingItemController::hit(CharacterBase& target) {
  GotDamageOptions options = PropHit::Options();
  options.xVelocityMultiplier = XVelocityMultiplier;
  options.yVelocityMultiplier = YVelocityMultiplier;
  options.useReflect = false;
  PropHit::Deal(target, Owner.Get(), Damage, options);
}

// Only the first call has an effect. A dead or missing owner silences the burst but does not
// prevent it.
void BombardingItemController::Explode(bool playSFX) {
  if (isExploded) return;
  const CharacterBase* owner = Owner.Get();
  const SkillController* skill = skillController.Get();
  if (playSFX && owner && owner->HP > 0 && skill && !skill->additional_skill2AudioClip.empty())
    if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(skill->additional_skill2AudioClip);
  isExploded = true;
  if (Engine::Sprite* sprite = Sprite.Get()) sprite->GetGameObject()->SetActive(false);
  if (Engine::GameObject* shadow = Shadow.Get()) shadow->SetActive(false);
  if (Engine::SpriteAnimator* blast = Explosion.Get()) {
    blast->GetGameObject()->SetActive(true);
    blast->Play();
  }
  // The wait holds a handle, not a pointer, because the object may be destroyed by other means
  // before the delay ends.
  Engine::Handle<Engine::GameObject> self(GetGameObject());
  VARNUtils::WaitForSecondsGlobal(this, RemoveDelay, [self] {
    if (Engine::GameObject* object = self.Get()) Engine::Object::Destroy(object);
  });
}

}  // namespace Quenthal

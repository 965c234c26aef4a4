/*
 * Fires ice bullets from a pool when the effect is applied, at most once per cooldown. EffectApply
 * starts the cooldown and a short wait, Fire picks a bullet, and FireBullet takes its item out of
 * the effect's tree and launches it. The bullet then moves itself and reports a hit to the effect,
 * while the effect's own Update ends bullets that fly past the arena's bounds. Both endings go
 * through Explode, which frees the bullet for the next shot.
 */
#include "combat/effects/EffectIceBullet.h"

#include <cmath>

#include "app/audio/VARNAudioManager.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "config/tuning/EffectsTunables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleLooks.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

namespace Tuning = PMBindings::Tuning;

namespace {

// A shot leaves this long after its attack.
constexpr float kFireDelay = 0.2f;
// The break's particles show this long.
constexpr float kBreakTime = 0.61f;
// How near a bullet must pass an opponent's centre to reach it.
constexpr float kReachX = 40;
// Counts both above and below the centre, so the band is 400 high.
constexpr float kReachY = 200;

void PlayClip(const std::string& clip) {
  if (clip.empty()) return;
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(clip);
}

}  // namespace

// ---- the pooled bullet ----

IceBulletReferences* IceBulletReferences::Create(::Engine::Transform* parent, const std::string& spriteName) {
  ::Engine::GameObject* root = ::Engine::GameObject::Create("IceBullet", parent);
  auto* bullet = root->AddComponent<IceBulletReferences>();
  ::Engine::GameObject* item = ::Engine::GameObject::Create("Item", root->GetTransform());
  bullet->itemToThrow = item;
  auto* sprite = item->AddComponent<::Engine::Sprite>();
  if (!spriteName.empty()) sprite->SetSprite(spriteName);
  bullet->baseSprite = sprite;
  auto* box = item->AddComponent<::Engine::BoxCollider>();
  box->SetIsTrigger(true);
  box->SetSize({60, 30});
  // Debt: off until the thrown item's weapon resolves its own contacts, so
  // the box wakes no other trigger meanwhile.
  box->SetEnabled(false);
  bullet->collider = box;
  bullet->throwParticle =
      ::Engine::GameObject::Create("ThrowParticle", item->GetTransform())->AddComponent<::Engine::ParticleSystem>();
  // Shards trail behind the bullet in flight and scatter where it breaks.
  ::Engine::ParticleLooks::Apply(*bullet->throwParticle, ::Engine::ParticleLookKind::Ice);
  ::Engine::ParticleLook trail = bullet->throwParticle->Look();
  // In world space the shards stay where they were shed while the item flies on; otherwise they
  // would travel along with it.
  trail.space = ::Engine::ParticleSimulationSpace::World;
  trail.radius = 12;
  bullet->throwParticle->SetLook(trail);
  bullet->throwParticle->SetRateOverTime(60);
  bullet->throwParticle->SetStartLifetime(0.4f);
  bullet->collisionParticle = ::Engine::GameObject::Create("CollisionParticle", item->GetTransform())
                                  ->AddComponent<::Engine::ParticleSystem>();
  ::Engine::ParticleLooks::Apply(*bullet->collisionParticle, ::Engine::ParticleLookKind::Ice);
  // One short burst: 200 a second for 0.1 seconds is about 20 shards, and the last are gone after
  // 0.1 + 0.5 = 0.6 seconds, just inside kBreakTime.
  bullet->collisionParticle->SetLoop(false);
  bullet->collisionParticle->SetDuration(0.1f);
  bullet->collisionParticle->SetRateOverTime(200);
  bullet->collisionParticle->SetStartSpeed(220);
  bullet->collisionParticle->SetStartLifetime(0.5f);
  // Stays inactive until Explode activates it at the break.
  bullet->collisionParticle->GetGameObject()->SetActive(false);
  item->SetActive(false);
  return bullet;
}

// Debt: the thrown item and its weapon's own contacts come with the
// throwing items of the skills; until then the bullet meets an opponent by
// passing its centre.
void IceBulletReferences::Update() {
  ::Engine::GameObject* item = itemToThrow.Get();
  EffectIceBullet* effect = owner.Get();
  if (!IsInFlight() || !item || !effect) return;
  ::Engine::Transform* t = item->GetTransform();
  const float from = t->Position().x;
  t->Translate({Direction * Speed * ::Engine::Time::DeltaTime(), 0, 0});
  const float to = t->Position().x;
  // Tests the whole stretch covered in this frame, so a fast bullet cannot jump over an opponent:
  // a move from 100 to 160 reaches anyone between 60 and 200.
  const float low = std::fmin(from, to) - kReachX;
  const float high = std::fmax(from, to) + kReachX;
  for (CharacterBase* opponent : effect->Opponents()) {
    const SkeletonController* rig = opponent->Skeleton.Get();
    // An opponent that cannot be hit is flown through, and the bullet stays live for the next one.
    if (!rig || !rig->IsVulnerable()) continue;
    if (opponent->X() < low || opponent->X() > high) continue;
    if (std::fabs(t->Position().y - opponent->YCenter()) > kReachY) continue;
    effect->BulletHit(*this, opponent);
    // One bullet hits one fighter. If several are in the stretch, the first in team order takes
    // it, not the nearest.
    return;
  }
}

// ---- the effect ----

void EffectIceBullet::Awake() {
  additionalIntervalTime = Tuning::Read(Tuning::Effects::ICE_BULLET_INTERVAL_TIME);
  // Kept so that each shot can restart the effect's clock from the full time.
  effectTime = EffectTime;
  GetGameObject()->SetActive(false);
  // A pool of two to start with.
  if (bullets.empty()) AddBullet();
  AddBullet();
}

// The new bullet joins the end of the pool, so the turn order of the others does not change. Its
// owner link is what lets its Update find opponents and report a hit.
IceBulletReferences* EffectIceBullet::AddBullet() {
  IceBulletReferences* bullet = IceBulletReferences::Create(GetTransform(), bulletSprite);
  bullet->owner = this;
  bullets.emplace_back(bullet);
  return bullet;
}

void EffectIceBullet::Init(const EffectData* data) {
  if (ArgCount(data) > 0) damageModifier = ArgFloat(data, 0, damageModifier);
  const SkeletonController* rig = CreatorRig();
  // Moves the effect under the creator's shadow without keeping its world position; the scale is
  // then set to 1 relative to the shadow.
  if (const ::Engine::GameObject* shadow = rig ? rig->BlobShadow.Get() : nullptr) {
    GetTransform()->SetParent(shadow->GetTransform(), false);
    GetTransform()->SetLocalScale({1, 1, 1});
  }
}

void EffectIceBullet::EffectApply() {
  // An application during the cooldown is dropped, not queued. The cooldown starts here, before
  // the shot's delay, so that delay does not lengthen the gap between shots.
  if (additionalIntervalTimer > 0) return;
  additionalIntervalTimer = additionalIntervalTime;
  CharacterBase* creator = Creator();
  if (!creator) return;
  ::Engine::Handle<EffectIceBullet> self(this);
  // Waits on the creator, since the effect's own object is inactive until its first shot. The
  // handle covers an effect that has gone by the time the wait ends.
  VARNUtils::WaitForSecondsGlobal(creator, kFireDelay, [self] {
    if (EffectIceBullet* effect = self.Get()) effect->Fire();
  });
}

void EffectIceBullet::Fire() {
  if (bullets.empty()) AddBullet();
  // Needs a pool that is not empty, or the remainder would divide by zero; the line above sees to
  // that.
  index %= bullets.size();
  IceBulletReferences* bullet = bullets[index].Get();
  if (!bullet || bullet->isBusy) {
    // Every bullet is in flight: the pool grows by one, the index stays.
    FireBullet(*AddBullet());
    return;
  }
  // The turn passes on round the pool: with two bullets, 0, 1, 0.
  index = (index + 1) % bullets.size();
  FireBullet(*bullet);
}

void EffectIceBullet::FireBullet(IceBulletReferences& bullet) {
  CharacterBase* creator = Creator();
  const SkeletonController* rig = CreatorRig();
  ::Engine::GameObject* item = bullet.itemToThrow.Get();
  if (!creator || !item) return;
  GetGameObject()->SetActive(true);
  bullet.isBusy = true;
  // Each shot gives the effect its full time again and clears the finished flag, so an effect that
  // had run out works once more.
  EffectTime = effectTime;
  isFinished = false;
  const bool flipped = rig && rig->IsFlipped;
  if (::Engine::BoxCollider* box = bullet.collider.Get()) box->SetCenter({flipped ? 250.0f : -250.0f, 0});
  PlayClip(skillAudioClip);
  bool critical = false;
  // Rolled at launch and carried by the bullet, so later changes to the creator do not alter it: a
  // roll of 37 with a modifier of 0.5 lands as 18.
  bullet.forcedDamage = std::floor(creator->RandomDamage(EnumAttackType::AttackChain1, critical, false) * damageModifier);
  // Must be cleared for every launch: Explode returns early on an exploded bullet and would never
  // free it.
  bullet.IsExploded = false;
  bullet.Direction = flipped ? -1.0f : 1.0f;
  bullet.Speed = speed;
  ::Engine::Transform* t = item->GetTransform();
  // Detached so that the creator's movement no longer carries the bullet.
  t->SetParent(nullptr, true);
  // Starts 45 to the side the creator faces: from x 300 at 345, or at 255 when flipped.
  t->SetPosition({creator->X() + (flipped ? -45.0f : 45.0f), creator->Y() - 50, 220});
  t->SetEulerZ(0);
  if (::Engine::Sprite* sprite = bullet.baseSprite.Get())
    sprite->GetTransform()->SetLocalScale({flipped ? 2.5f : -2.5f, 4, 2.5f});
  item->SetActive(true);
  if (::Engine::ParticleSystem* p = bullet.throwParticle.Get()) {
    p->GetTransform()->SetLocalPosition({0, 0, 0});
    p->Play();
  }
}

// The knock follows the bullet's flight, not the places of the two fighters. The damage is dealt
// before Explode makes the bullet available again.
void EffectIceBullet::BulletHit(IceBulletReferences& bullet, CharacterBase* opponent) {
  GotDamageOptions hit;
  hit.direction = bullet.Direction;
  hit.shouldIncreaseCombo = false;
  hit.isFromProjectile = true;
  opponent->GotDamage(Creator(), bullet.forcedDamage, hit);
  Explode(bullet, true);
}

// Ends a flight. On a fighter it plays the break's sound and particles; past the bounds the item
// just disappears.
void EffectIceBullet::Explode(IceBulletReferences& bullet, bool onFighter) {
  if (bullet.IsExploded) return;
  ::Engine::GameObject* item = bullet.itemToThrow.Get();
  if (onFighter && item) {
    PlayClip(additional_skillAudioClip);
    ::Engine::ParticleSystem* collision = bullet.collisionParticle.Get();
    ::Engine::ParticleSystem* flight = bullet.throwParticle.Get();
    if (collision) {
      collision->GetTransform()->SetLocalPosition({0, 0, -0.01f});
      collision->GetGameObject()->SetActive(true);
      // Taken out of the item before the item is switched off below, which would hide the burst
      // with it. The flight particle leaves for the same reason.
      collision->GetTransform()->SetParent(nullptr, true);
    }
    if (flight) {
      flight->GetTransform()->SetParent(nullptr, true);
      flight->Stop();
    }
    ::Engine::Handle<::Engine::ParticleSystem> a(collision), b(flight);
    ::Engine::Handle<::Engine::GameObject> home(item);
    // Once the break has been shown, both particles are hidden and put back under the item for its
    // next flight. Handles are used because any of them may be destroyed during the wait.
    if (CharacterBase* creator = Creator())
      VARNUtils::WaitForSecondsGlobal(creator, kBreakTime, [a, b, home] {
        for (::Engine::ParticleSystem* p : {a.Get(), b.Get()}) {
          if (!p) continue;
          p->GetGameObject()->SetActive(false);
          if (::Engine::GameObject* item = home.Get()) p->GetTransform()->SetParent(item->GetTransform(), false);
        }
      });
  }
  bullet.IsExploded = true;
  if (item) item->SetActive(false);
  // From here on Fire may pick this bullet again.
  bullet.isBusy = false;
}

std::vector<CharacterBase*> EffectIceBullet::Opponents() const {
  std::vector<CharacterBase*> opponents;
  const CharacterBase* creator = Creator();
  const GameManager* fight = GameManager::Instance();
  if (!creator || !fight) return opponents;
  for (const auto& member : creator->IsEnemy ? fight->Players : fight->Enemies)
    if (CharacterBase* opponent = member.Get(); opponent && opponent != creator) opponents.push_back(opponent);
  return opponents;
}

void EffectIceBullet::Update() {
  // Counted apart from the common clock, so the cooldown runs down even when the effect has
  // finished.
  if (additionalIntervalTimer > 0) additionalIntervalTimer -= ::Engine::Time::DeltaTime();
  BaseUpdate();
  const GameManager* fight = GameManager::Instance();
  if (!fight) return;
  for (const auto& handle : bullets) {
    IceBulletReferences* bullet = handle.Get();
    const ::Engine::GameObject* item = bullet ? bullet->itemToThrow.Get() : nullptr;
    if (!item || !bullet->IsInFlight()) continue;
    const float x = item->GetTransform()->Position().x;
    // The margin lets a bullet leave the arena before it goes: with a bound of -500 and a margin
    // of 100, it ends below -600.
    if (x < fight->LeftBoundary - distanceAfterBoundaryToRemove || x > fight->RightBoundary + distanceAfterBoundaryToRemove)
      Explode(*bullet, false);
  }
}

// The flying items and their particles leave the effect's tree.
void EffectIceBullet::OnDestroy() {
  EffectBase::OnDestroy();
  for (const auto& handle : bullets) {
    const IceBulletReferences* bullet = handle.Get();
    if (!bullet) continue;
    // Parts still in the effect's tree go with its object; only those detached by a launch or a
    // break need their own destroy.
    for (::Engine::GameObject* part : {bullet->itemToThrow.Get(),
                                       bullet->collisionParticle ? bullet->collisionParticle->GetGameObject() : nullptr,
                                       bullet->throwParticle ? bullet->throwParticle->GetGameObject() : nullptr})
      if (part && !part->GetTransform()->IsChildOf(GetTransform())) ::Engine::Object::Destroy(part);
  }
}

}  // namespace Quenthal

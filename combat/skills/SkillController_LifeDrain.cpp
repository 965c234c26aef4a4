// Life Drain: the throw, the sphere's arc, the hit with its burst and the
// stream's return that heals the owner.
#include "combat/skills/SkillController_LifeDrain.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "balance/utils/VARNUtils.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillDataFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {
namespace {

// Carries one throw through a chain of callbacks. PlaySkill detaches and arms the sphere and
// starts a flight tween that calls flightStep; its end calls flightDone, while a hit reaches drain
// through the weapon's OnDealDamage. Drain starts a second tween, which moves the stream with
// returnStep and heals in returnDone. start_, direction_ and the x limits are set before the
// flight begins, returnFrom_ before the return. The callbacks hold handles instead of raw
// pointers, so they do nothing once their object is gone.
template <class T>
T* ChildComponent(Engine::Transform* root, const char* name) {
  Engine::Transform* child = root->Find(name);
  return child ? child->GetGameObject()->GetComponent<T>() : nullptr;
}

// The start lifetime is added so that a particle born at the very end can live out before the
// object is hidden: duration 1 and lifetime 0.5 give 1.5 seconds.
float PlayTime(const Engine::ParticleSystem& system) { return system.Duration() + system.StartLifetime(); }

// Activation has to come before Play, because hideAfter leaves the object inactive after an
// earlier use.
void Show(Engine::ParticleSystem* system) {
  if (!system) return;
  system->GetGameObject()->SetActive(true);
  system->Play();
}

void Stop(Engine::ParticleSystem* system) {
  if (system) system->Stop();
}

void MoveTo(Engine::ParticleSystem* system, Engine::Vector3 at) {
  if (system) system->GetTransform()->SetPosition(at);
}

// A squared sine: 0 at v = 0, 0.5 at 0.25, 1 at 0.5 and back to 0 at 1. The arc thus adds nothing
// at either end of a path and rises and falls without a sharp corner.
float ArcShare(float v) {
  const float s = std::sin(v * std::numbers::pi_v<float>);
  return s * s;
}

}  // namespace

// Each lookup runs only while its handle is empty, so parts assigned beforehand are kept and a
// repeated call finds nothing to replace. A missing child leaves its handle null, which the later
// code checks for.
void SkillController_LifeDrain::BaseSetup() {
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_LifeDrain;
  Engine::Transform* root = GetTransform();
  if (!drainWeapon) drainWeapon = ChildComponent<WeaponController>(root, "DrainWeapon");
  if (!DrainParticleSystem) DrainParticleSystem = ChildComponent<Engine::ParticleSystem>(root, "DrainParticles");
  if (!DrainBottomParticleSystem)
    DrainBottomParticleSystem = ChildComponent<Engine::ParticleSystem>(root, "DrainBottomParticles");
  if (!DrainParticlesExplosion)
    DrainParticlesExplosion = ChildComponent<Engine::ParticleSystem>(root, "DrainExplosion");
  if (!DrainParticlesExplosionHeal)
    DrainParticlesExplosionHeal = ChildComponent<Engine::ParticleSystem>(root, "DrainExplosionHeal");
  if (!RelatedParticleSystem) RelatedParticleSystem = ChildComponent<Engine::ParticleSystem>(root, "HealParticles");
  if (!bloodLines)
    if (Engine::Transform* lines = root->Find("BloodLines")) bloodLines = lines->GetGameObject();
  if (WeaponController* sphere = drainWeapon.Get()) {
    boxCollider = sphere->GetGameObject()->GetComponent<Engine::BoxCollider>();
    sphere->GetGameObject()->SetActive(false);
  }
}

void SkillController_LifeDrain::PostSetup(CharacterBase* parent) {
  // The level goes first: SetAtLevel assigns its fields afresh and would overwrite anything the
  // items had put there.
  SetAtLevel(LevelFrom(parent));
  ApplyItemsStats(parent);
}

void SkillController_LifeDrain::SetAtLevel(int32_t level) {
  const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFile);
  // Without the data file the distance, heal share and damage keep their current values.
  if (!data) return;
  Skill_Distance = data->Float("Distance");
  // The file holds a percentage and the field a share: 50 becomes 0.5, so 120 damage heals 60.
  Skill_HealPercent = data->Float("HealPercent") / 100;
  data->ApplyDamageSkillLevel(*this, level);
}

void SkillController_LifeDrain::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  // Adds to the current percentage, so applying the same increase twice counts it twice.
  Skill_DamagePercent += SkillDataFile::DamageIncrease(increase, level);
}

// ---- the throw ----

void SkillController_LifeDrain::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                          const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID,
                                          bool, bool, Callback, bool forced) {
  if (!OpenUse(parent, opponent, opponents, skillID, forced)) return;
  Opponent = opponent;
  CharacterBase* owner = Owner.Get();
  WeaponController* sphere = drainWeapon.Get();
  if (!owner || !opponent || !sphere) return;

  // A rig in mid-jump gets neither the throw clip nor the timed return to idle, so the leap keeps
  // its own animation.
  if (SkeletonController* rig = OwnerRig(); rig && !rig->IsWhileJump) {
    PlaySkillClip(*rig);
    Engine::Handle<SkeletonController> toIdle = rig;
    VARNUtils::WaitForSecondsGlobal(this, IdleDelay, [toIdle] {
      if (SkeletonController* r = toIdle.Get()) r->Idle();
    });
  }

  bool isCritical = false;
  // Rolled once per throw. The same figure arms the sphere and is captured for the heal, so the
  // two can't differ by a second roll.
  const float damage = RollSkillDamage(*owner, isCritical);
  // 1 means flying right, -1 left; equal x positions count as left.
  direction_ = owner->X() < opponent->X() ? 1.0f : -1.0f;
  drained_ = false;

  if (Engine::ParticleSystem* bottom = DrainBottomParticleSystem.Get()) {
    // Unparented so that the owner's movement does not carry the stream along. With no parent the
    // local scale is also the world scale, hence the reset to ones.
    bottom->GetTransform()->SetParent(nullptr, true);
    bottom->GetTransform()->SetLocalScale({1, 1, 1});
  }
  PlayOneShot(skillAudioClip);

  Engine::Transform* t = sphere->GetTransform();
  sphere->GetGameObject()->SetActive(true);
  t->SetParent(nullptr, true);
  t->SetLocalScale({1, 1, 1});
  ArmSkillWeapon(*sphere, owner, damage, {.strong = false, .hurt = true, .activeToDealDamage = true});
  sphere->ForcedDirection = direction_;
  Engine::Handle<SkillController_LifeDrain> self = this;
  // The callback's own arguments are ignored; drain works with the damage rolled above.
  sphere->OnDealDamage = [self, damage](const std::any&, CharacterBase*) {
    if (SkillController_LifeDrain* skill = self.Get()) skill->drain(damage);
  };

  if (Engine::ParticleSystem* trail = DrainParticleSystem.Get()) {
    Show(trail);
    hideAfter(trail, PlayTime(*trail));
  }

  const Engine::Vector3 from = owner->GetTransform()->Position();
  // Only x and y come from the owner. The sphere keeps its own z, and with it its depth in the
  // scene.
  start_ = {from.x, from.y - StartDrop, t->Position().z};
  t->SetPosition(start_);
  // Both limits are measured from the launch point, not from the owner's later position: a start
  // at x 100 with distance 700 allows -600 to 800.
  xMax_ = start_.x + Skill_Distance;
  xMin_ = start_.x - Skill_Distance;

  // The duration is fixed at launch from the horizontal gap alone: 600 units at 1500 per second
  // take 0.4 seconds. If the opponent moves afterwards, the sphere's speed changes, not its flight
  // time.
  const float seconds = std::abs(opponent->X() - owner->X()) / FlightSpeed;
  Engine::Tweens::To([] { return 0.0f; },
                     [self](float v) {
                       if (SkillController_LifeDrain* skill = self.Get()) skill->flightStep(v);
                     },
                     1.0f, seconds)
      .SetEase(Engine::Ease::Linear)
      .SetTarget(sphere->GetGameObject())
      .OnComplete([self] {
        if (SkillController_LifeDrain* skill = self.Get()) skill->flightDone();
      });

  if (Engine::BoxCollider* box = boxCollider.Get()) {
    const float side = owner->IsEnemy ? -1.0f : 1.0f;
    // The shift flips with the flight direction and again for an enemy owner. Flying right, a
    // player's box centre goes to x -50 and an enemy's to 50; flying left, the signs swap.
    box->SetCenter({-ColliderShift * direction_ * side, box->Center().y});
  }

  if (opponent->IsAI) opponent->ReactToOpponentSkill(EnumSkillType::LifeDrain, 0);
}

// Reads the opponent's position anew at each step, so the sphere follows a moving target. If the
// opponent is gone, it stays where it is.
void SkillController_LifeDrain::flightStep(float v) {
  WeaponController* sphere = drainWeapon.Get();
  const CharacterBase* target = Opponent.Get();
  if (!sphere || !target) return;
  Engine::Transform* t = sphere->GetTransform();
  const Engine::Vector3 at = target->GetTransform()->Position();
  const Engine::Vector3 aim{at.x + direction_ * AimLead, at.y - AimDrop, at.z};
  const float arc = FlightArc * ArcShare(v);
  const float y = t->Position().y;
  // The aim is clamped before it is scaled by v: starting at x 0 with distance 700, an aim of 1000
  // becomes 700, and half-way the sphere is at 350. The height also uses the sphere's current y,
  // so each step depends on the one before it and not on v alone.
  t->SetPosition({(std::clamp(aim.x, xMin_, xMax_) - start_.x) * v + start_.x,
                  arc + start_.y + (aim.y - y - arc) * v, start_.z});
}

void SkillController_LifeDrain::flightDone() {
  WeaponController* sphere = drainWeapon.Get();
  // Drain and StopSkill both clear this flag, so finding it still set means that the flight ended
  // without a hit.
  if (!sphere || !sphere->IsForcedActiveToDealDamage) return;
  // Nothing touched: the sphere stays where it ended, harmless.
  sphere->IsForcedActiveToDealDamage = false;
  Stop(DrainParticleSystem.Get());
}

// ---- the hit and the return ----

void SkillController_LifeDrain::drain(float damage) {
  WeaponController* sphere = drainWeapon.Get();
  if (drained_ || !sphere) return;
  // Set before anything else happens, so another blow of the same throw returns above and cannot
  // start a second return and heal.
  drained_ = true;
  PlayOneShot(additional_skillAudioClip);
  // The flight tween is not cancelled here; the cleared flag is what makes flightDone return early
  // if that tween still completes.
  sphere->IsForcedActiveToDealDamage = false;
  if (Engine::GameObject* lines = bloodLines.Get()) lines->SetActive(true);
  Stop(DrainParticleSystem.Get());

  // Burst, stream and return path all share this one point, the place where the sphere hit.
  const Engine::Vector3 at = sphere->GetTransform()->Position();
  if (Engine::ParticleSystem* burst = DrainParticlesExplosion.Get()) {
    MoveTo(burst, at);
    Show(burst);
    hideAfter(burst, PlayTime(*burst));
  }
  Engine::ParticleSystem* bottom = DrainBottomParticleSystem.Get();
  Show(bottom);
  // A fixed time instead of the system's play time, since the stream has to last for the journey:
  // 2 seconds cover 2000 units at ReturnSpeed.
  hideAfter(bottom, BottomShowTime);
  MoveTo(bottom, at);
  returnFrom_ = at;
  sphere->GetGameObject()->SetActive(false);

  const CharacterBase* owner = Owner.Get();
  // 450 units take 0.45 seconds. Without an owner the duration is zero.
  const float seconds = owner ? std::abs(owner->X() - returnFrom_.x) / ReturnSpeed : 0;
  Engine::Handle<SkillController_LifeDrain> self = this;
  Engine::Tween back = Engine::Tweens::To([] { return 0.0f; },
                                          [self](float v) {
                                            if (SkillController_LifeDrain* skill = self.Get()) skill->returnStep(v);
                                          },
                                          1.0f, seconds)
                           .OnComplete([self, damage] {
                             if (SkillController_LifeDrain* skill = self.Get()) skill->returnDone(damage);
                           });
  // Lets StopSkill pause the return through the stream's object. Without a stream the tween still
  // runs, and the heal with it.
  if (bottom) back.SetTarget(bottom->GetGameObject());
}

void SkillController_LifeDrain::returnStep(float v) {
  Engine::ParticleSystem* stream = DrainBottomParticleSystem.Get();
  const CharacterBase* owner = Owner.Get();
  if (!stream || !owner) return;
  Engine::Transform* t = stream->GetTransform();
  const Engine::Vector3 home = owner->GetTransform()->Position();
  const Engine::Vector3 aim{home.x, home.y - StartDrop, home.z};
  const float arc = ReturnArc * ArcShare(v);
  const float y = t->Position().y;
  // The arc is subtracted here but added in the outgoing flight, so the stream swings the other
  // way. At v = 0.5 the arc terms come to -350 + 175 = -175, against 250 - 125 = 125 on the way
  // out.
  t->SetPosition({(aim.x - returnFrom_.x) * v + returnFrom_.x, returnFrom_.y + (aim.y - y + arc) * v - arc,
                  returnFrom_.z});
}

void SkillController_LifeDrain::returnDone(float damage) {
  // The heal is a share of the rolled damage, not of the health the opponent actually lost.
  if (CharacterBase* owner = Owner.Get()) owner->GotHealing(Skill_HealPercent * damage);
  if (Engine::ParticleSystem* heal = RelatedParticleSystem.Get()) {
    Show(heal);
    hideAfter(heal, PlayTime(*heal));
  }
  Engine::ParticleSystem* stream = DrainBottomParticleSystem.Get();
  Stop(stream);
  Stop(DrainParticleSystem.Get());
  if (Engine::ParticleSystem* burst = DrainParticlesExplosionHeal.Get()) {
    if (stream) {
      const Engine::Vector3 arrived = stream->GetTransform()->Position();
      // The burst takes the stream's x and y but keeps its own depth. Without a stream it plays
      // where it already is.
      const float z = burst->GetTransform()->Position().z;
      MoveTo(burst, {arrived.x, arrived.y, z});
    }
    Show(burst);
    hideAfter(burst, PlayTime(*burst));
  }
  Engine::Handle<Engine::GameObject> lines = bloodLines;
  VARNUtils::WaitForSecondsGlobal(this, BloodLinesAfterHeal, [lines] {
    if (Engine::GameObject* l = lines.Get()) l->SetActive(false);
  });
}

void SkillController_LifeDrain::hideAfter(Engine::ParticleSystem* system, float seconds) {
  if (!system) return;
  Engine::Handle<Engine::GameObject> shown = system->GetGameObject();
  // The timer belongs to this skill, but the callback holds only the shown object, so it needs
  // nothing else from the skill when it fires.
  VARNUtils::WaitForSecondsGlobal(this, seconds, [shown] {
    if (Engine::GameObject* object = shown.Get()) object->SetActive(false);
  });
}

// ---- stop and clean-up ----

void SkillController_LifeDrain::StopSkill() {
  Stop(DrainParticleSystem.Get());
  Stop(DrainBottomParticleSystem.Get());
  Stop(DrainParticlesExplosion.Get());
  Stop(DrainParticlesExplosionHeal.Get());
  WeaponController* sphere = drainWeapon.Get();
  // Tweens are paused by target: the flight through the sphere, the return through the stream, and
  // then those registered on the skill itself. A return halted this way does not reach returnDone,
  // so it does not heal.
  if (sphere) Engine::Tweens::Pause(sphere->GetGameObject());
  if (Engine::ParticleSystem* bottom = DrainBottomParticleSystem.Get()) Engine::Tweens::Pause(bottom->GetGameObject());
  Engine::Tweens::Pause(this);
  if (sphere) {
    sphere->IsForcedActiveToDealDamage = false;
    sphere->GetGameObject()->SetActive(false);
  }
  if (Engine::GameObject* lines = bloodLines.Get()) lines->SetActive(false);
}

void SkillController_LifeDrain::OnDestroy() {
  // The sphere and the stream fly in the world, not under this object: they
  // go with it.
  Engine::GameObject* detached[] = {drainWeapon ? drainWeapon->GetGameObject() : nullptr,
                                    DrainBottomParticleSystem ? DrainBottomParticleSystem->GetGameObject() : nullptr};
  // Before the first throw both parts are still children and go with this object; only parts that
  // have been detached need destroying by hand.
  for (Engine::GameObject* object : detached)
    if (object && !object->GetTransform()->IsChildOf(GetTransform())) Engine::Object::Destroy(object);
  SkillController::OnDestroy();
}

}  // namespace Quenthal

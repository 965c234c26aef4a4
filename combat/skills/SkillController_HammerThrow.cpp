// Hammer Throw: its level, the throw of the hammers in the weapon's look,
// their return, and the lightning strikes with the stun.
#include "combat/skills/SkillController_HammerThrow.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "balance/utils/VARNUtils.h"
#include "combat/effects/EffectsFactory.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillDataFile.h"
#include "combat/skills/ThrownItems.h"
#include "combat/skills/props/ThrowingItemController.h"
#include "config/PM_RemoteParameters.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {
namespace {

using Remote = PMBindings::PM_RemoteParameters;

// The picture the owner's weapon shows, if any.
Engine::Sprite* WeaponSprite(const WeaponController& weapon) {
  // The main sprite wins. The mesh list is a fallback, searched in order for the first handle that
  // still points to a sprite, so a dead handle is skipped and an empty list gives null.
  if (Engine::Sprite* sprite = weapon.mainSprite.Get()) return sprite;
  for (const auto& handle : weapon.SpriteMeshes)
    if (Engine::Sprite* sprite = handle.Get()) return sprite;
  return nullptr;
}

}  // namespace

void SkillController_HammerThrow::BaseSetup() { RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_HammerThrow; }

// SetAtLevel writes the level values over whatever was there, so the item stats have to be applied
// after it. With no parent the skill counts as not mythic.
void SkillController_HammerThrow::PostSetup(CharacterBase* parent) {
  SetAtLevel(LevelFrom(parent));
  isMythic = parent && parent->isMythic;
  ApplyItemsStats(parent);
}

// Without the data file the method returns early and both fields keep their earlier values.
// Otherwise the lightning share is assigned, not added to, so setting a level twice does not pile
// up increments.
void SkillController_HammerThrow::SetAtLevel(int32_t level) {
  const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFile);
  if (!data) return;
  // The file holds percent and the field holds a factor: 150 becomes 1.5. PerUpgradeIncrease adds
  // to this field, so the base must be in place before any increment.
  Skill_DamagePercentLightning = data->Float("DamagePercent2") / 100;
  Skill_Time = data->Float("Time");
  data->ApplyDamageSkillLevel(*this, level);
  // The cut for a skill without points multiplies the finished lightning value, so it has to come
  // last.
  if (level == SkillDataFile::UnlearnedLevel) Skill_DamagePercentLightning *= SkillDataFile::UnlearnedShareFactor;
}

// Both shares grow in a straight line with the number of upgrades passed in. A lightning increment
// of 10 with three upgrades adds 10 / 100 * 3 = 0.3 to the factor.
void SkillController_HammerThrow::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  Skill_DamagePercent += SkillDataFile::DamageIncrease(increase, level);
  Skill_DamagePercentLightning +=
      SkillDataFile::Float(increase, "DamagePercent_Increase_Value2") / 100 * static_cast<float>(level);
}

// A refused use changes nothing on the hammers. The look is taken again on each throw, so a weapon
// changed since the last one shows on the hammers. The flip, world and callback arguments are
// ignored; the direction comes from the rig in itemThrow.
void SkillController_HammerThrow::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                            const std::vector<Engine::Handle<CharacterBase>>* opponents,
                                            int32_t skillID, bool, bool, Callback, bool forced) {
  if (!OpenUse(parent, opponent, opponents, skillID, forced)) return;
  takeWeaponLook();
  itemThrow();
}

void SkillController_HammerThrow::takeWeaponLook() {
  const CharacterBase* owner = Owner.Get();
  const WeaponController* weapon = owner ? owner->Weapon.Get() : nullptr;
  const Engine::Sprite* look = weapon ? WeaponSprite(*weapon) : nullptr;
  if (!look) {
    // The hammers fly in the template's look.
    Engine::Debug::LogError(NoWeaponSpriteError);
    return;
  }
  for (const auto& handle : ItemsToThrowSprites)
    if (Engine::Sprite* sprite = handle.Get()) sprite->SetSprite(look->Collection(), look->SpriteId());
}

// Arms every hammer with the same damage roll and sends it off from the owner. From then on a
// hammer ends in explodeItem, reached by a hit, by its distance or by Update past the arena.
void SkillController_HammerThrow::itemThrow() {
  CharacterBase* owner = Owner.Get();
  if (!owner) return;
  PlayOneShot(skillAudioClip);
  SkeletonController* rig = OwnerRig();
  if (rig) PlaySkillClip(*rig);

  bool isCritical = false;
  const float roll = owner->RandomDamage(EnumAttackType::AttackSkill, isCritical, false);
  // The product is rounded down and then held at 1 or more, so a weak throw still hurts. A roll of
  // 90 with a factor of 1.5 and a remote value of 1 gives 135; a product of 0.4 would round to 0
  // and becomes 1.
  const float damage =
      std::max(std::floor(roll * Skill_DamagePercent * Remote::GET_REMOTE_PARAMETER_FLOAT(DamageKey, 1)), 1.0f);
  const bool flipped = rig && rig->IsFlipped;
  WeaponController* ownerWeapon = owner->Weapon.Get();
  // The callbacks below are stored on the hammers and may run when this skill is already gone.
  // They hold a handle and look it up again instead of keeping a bare pointer.
  const Engine::Handle<SkillController_HammerThrow> self = this;

  for (size_t i = 0; i < ItemsToThrow.size(); ++i) {
    ThrowingItemController* item = ItemsToThrow[i].Get();
    if (!item) continue;
    const auto index = static_cast<int32_t>(i);
    if (WeaponController* weapon = item->Weapon.Get()) {
      ArmSkillWeapon(*weapon, owner, damage, {.strong = true});
      // Its own hit plays no lightning: the strike below does.
      weapon->lockLightning = true;
      if (UseCriticalHits) weapon->ForcedCritical = isCritical;
      // The index travels through the weapon as a std::any and comes back in the callback. It must
      // stay an int32_t, because any_cast to another type yields null and the hit would then be
      // ignored.
      weapon->ParameterToPassToOnDealDamage = index;
      weapon->OnDealDamage = [self](const std::any& parameter, CharacterBase* target) {
        SkillController_HammerThrow* skill = self.Get();
        if (const int32_t* hit = std::any_cast<int32_t>(&parameter); skill && hit) skill->explodeItem(*hit, target);
      };
    }
    // Clears the mark that explodeItem sets. Without this the hammer's next hit or removal would
    // be dropped by the guard there.
    item->IsExploded = false;
    item->Direction = flipped ? -1.0f : 1.0f;
    item->HorizontalOnly = true;
    item->IsWhileThrow = true;
    item->Speed = speed;

    Engine::Transform* t = item->GetTransform();
    if (ownerWeapon) {
      t->SetParent(ownerWeapon->GetTransform(), true);
      // The scale is set while the hammer hangs under the owner's weapon, so it is relative to
      // that weapon. The hammer is detached only afterwards.
      t->SetLocalScale(ownerWeapon->GetTransform()->LocalScale());
    }
    // In flight the hammer has no parent, so it does not follow the owner's moves or the swing of
    // the weapon.
    t->SetParent(nullptr, true);
    t->SetPosition({owner->X(), owner->Y() + positionYOffset, ItemDepth});
    // A flipped owner throws the other way: Direction is -1 and the hammer is turned by half a
    // circle to match.
    t->SetEulerZ(flipped ? 180.0f : 0.0f);
    item->GetGameObject()->SetActive(true);
    item->ParameterToPass = index;
    // Running out of distance reports the same index as a hit, but with no target, so the hammer
    // is put away without lightning or stun.
    item->OnDistancePassed = [self](int32_t passed) {
      if (SkillController_HammerThrow* skill = self.Get()) skill->explodeItem(passed, nullptr);
    };
  }
  if (Engine::ParticleSystem* particles = Particles.Get()) particles->Play();
  if (rig) rig->Idle(true);
}

// A hammer past the arena edge by more than the allowed distance is ended here, for throws that
// met nobody. StopSkill first ends the particles and brings the hammers back, then explodeItem
// hides the one that left and marks it as done.
void SkillController_HammerThrow::Update() {
  BaseUpdate();
  for (const int32_t index : ThrownItems::PastArena(ItemsToThrow, distanceAfterBoundaryToRemove)) {
    StopSkill();
    explodeItem(index, nullptr);
  }
}

void SkillController_HammerThrow::explodeItem(int32_t index, CharacterBase* hit) {
  ThrowingItemController* item = ThrownItems::At(ItemsToThrow, index);
  // A hit, the distance and the arena check can all report the same hammer. The first one sets the
  // mark and the later ones stop here, so one throw of a hammer strikes at most once.
  if (!item || item->IsExploded) return;
  item->IsExploded = true;
  item->GetGameObject()->SetActive(false);
  item->IsWhileThrow = false;
  if (Engine::ParticleSystem* particles = Particles.Get()) particles->Stop();
  returnItems(false);
  if (hit) freezeTarget(hit, false);
}

// This only moves and reparents the hammers; hiding them and clearing the flight flag is done in
// explodeItem. It goes through the whole list, not just the hammer that ended.
void SkillController_HammerThrow::returnItems(bool atWeapon) {
  CharacterBase* owner = Owner.Get();
  WeaponController* weapon = owner ? owner->Weapon.Get() : nullptr;
  if (!owner) return;
  // An owner without a weapon gets its own position as the resting place, and the hammers then
  // keep the parent they have.
  const Engine::Vector3 weaponAt = weapon ? weapon->GetTransform()->Position() : owner->Position();
  // With atWeapon false the hammers go to the height they are thrown from: an owner at y 100 with
  // the offset of -50 gives y 50.
  const float x = atWeapon ? weaponAt.x : owner->X();
  const float y = atWeapon ? weaponAt.y : owner->Y() + positionYOffset;
  for (const auto& handle : ItemsToThrow) {
    ThrowingItemController* item = handle.Get();
    if (!item) continue;
    Engine::Transform* t = item->GetTransform();
    if (weapon) t->SetParent(weapon->GetTransform(), true);
    t->SetPosition({x, y, ItemDepth});
  }
}

// One strike: flash, forced lightning and stun, then a delayed follow-up. A mythic hit runs this
// twice: strikes at 0 and 0.23 s, then the ordinary lightning at 0.46 s. Other owners get one
// strike and the ordinary lightning at 0.23 s.
void SkillController_HammerThrow::freezeTarget(CharacterBase* opponent, bool secondShot) {
  CharacterBase* owner = Owner.Get();
  SkeletonController* rig = OwnerRig();
  if (!owner || !opponent) return;
  if (GamePlayCameraManager* camera = GamePlayCameraManager::Instance())
    camera->PlayFlashEffect_PingPong(FlashTime, FlashFrom, FlashTo);
  if (rig)
    rig->PlayLightningEffect(
        opponent, Skill_DamagePercentLightning * Remote::GET_REMOTE_PARAMETER_FLOAT(LightningDamageKey, 1), true);
  if (EffectsFactory* factory = EffectsFactory::Instance()) {
    const EffectData data{Remote::GET_REMOTE_PARAMETER_FLOAT(StunTimeKey, StunTimeDefault)};
    factory->CreateEffect(EnumEffect::Stun, owner, opponent, &data, false);
  }
  const Engine::Handle<SkillController_HammerThrow> self = this;
  // The opponent may be gone before the delay ends, so it too is held by a handle, and the
  // follow-up is dropped when either side is missing.
  const Engine::Handle<CharacterBase> target = opponent;
  VARNUtils::WaitForSecondsGlobalReal(this, SecondStrikeDelay, [self, target, secondShot] {
    SkillController_HammerThrow* skill = self.Get();
    CharacterBase* struck = target.Get();
    if (!skill || !struck) return;
    // secondShot is what ends the chain. Without it a mythic strike would schedule another one
    // every 0.23 s for as long as both fighters exist.
    if (skill->isMythic && !secondShot) {
      skill->freezeTarget(struck, true);
    } else if (SkeletonController* ownerRig = skill->OwnerRig()) {
      ownerRig->PlayLightningEffect(struck, -1, false);
    }
  });
}

void SkillController_HammerThrow::StopSkill() {
  if (Engine::ParticleSystem* particles = Particles.Get()) particles->Stop();
  returnItems(true);
}

void SkillController_HammerThrow::OnDestroy() {
  // A hammer rests on the owner's weapon, not under this object.
  ThrownItems::DestroyOutside(ItemsToThrow, GetTransform());
  SkillController::OnDestroy();
}

}  // namespace Quenthal

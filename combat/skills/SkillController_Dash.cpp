// The dash shared by Charge and Shadow Strike: level scaling, the start of
// a use, the move, the effect sprites and the three ways the dash ends.
#include "combat/skills/SkillController_Dash.h"

#include <cmath>
#include <string>

#include "balance/utils/VARNUtils.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillDataFile.h"
#include "combat/skills/SkillTemplates.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "state/SharedManager.h"

namespace Quenthal {

// Moves the fighter forward in a timed dash, switches its damage on and off and makes sure its
// controls come back. A derived skill's PlaySkill calls BeginUse, charge and ArmSafetyEnds in that
// order. The dash then ends by its tween, by StopSkill or by a safety timer. The state they share
// is on the rig, above all IsWhileCharge, which tells a late timer whether anything is left to
// end. Delayed steps hold handles, so they cope with a skill or fighter that is gone.
void SkillController_Dash::ReleaseShadowForm(CharacterBase& owner) {
  if (WeaponController* weapon = owner.Weapon.Get()) {
    weapon->IsForcedActiveToDealDamage = false;
    // The tower's one-hit list belongs to the dash: left in place it would
    // keep the struck opponents out of reach of every later swing.
    weapon->isForcedActiveToDealDamageList.clear();
  }
  owner.SetAlpha(1);
}

// The safety end on the rig itself: what forcedChargeFinished does to the
// fighter, also when the skill object is already gone.
void SkillController_Dash::EndChargeOnRig(CharacterBase* owner, bool shadowStrike) {
  SkeletonController* rig = owner ? owner->Skeleton.Get() : nullptr;
  // The flag makes this safe to call repeatedly: once a dash has ended, a late timer changes
  // nothing.
  if (!rig || !rig->IsWhileCharge) return;
  if (shadowStrike) ReleaseShadowForm(*owner);
  rig->IsWhileAttackAnimationAndDamageDealEnabled = false;
  rig->IsWhileChargeDealingDamage = false;
  owner->isControlsAvailable = true;
  rig->IsWhileCharge = false;
  if (shadowStrike) rig->IsWhileShadowStrike = false;
  rig->Idle();
}

// ---- level scaling ----

void SkillController_Dash::SetAtLevel(int32_t level) {
  // Set before the data is loaded, so level 3 and up count as top levels even when the file can't
  // be read.
  IsMaxLevel = level > 2;
  const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFilePath());
  if (!data) return;
  // The file holds whole percents: 5 becomes a share of 0.05, which the heal multiplies by maximum
  // HP.
  Skill_HealPercent = data->Float("MAX_LEVEL_HealPercent") / 100;
  data->ApplyDamageSkillLevel(*this, level);
}

void SkillController_Dash::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  Skill_DamagePercent += SkillDataFile::DamageIncrease(increase, level);
}

// ---- a use ----

void SkillController_Dash::FindEffectSprites() {
  // Replaces the old list with empty handles, one per expected sprite. A sprite the template lacks
  // leaves its handle empty, and playSkillChargeAnimation skips it.
  SpriteAnimator_Skill.assign(EffectSpriteCount(), {});
  Engine::Transform* root = GetTransform();
  for (size_t i = 0; i < SpriteAnimator_Skill.size(); ++i)
    SpriteAnimator_Skill[i] = SkillTemplates::TemplateSprite(root, SkillTemplates::EffectSpriteName(std::to_string(i)));
}

bool SkillController_Dash::BeginUse(CharacterBase* parent, CharacterBase* opponent,
                                    const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID,
                                    Callback onFinished, bool forced) {
  // A forced use passes even during the cool-down. On false nothing has been changed, so the
  // caller must not go on with the dash.
  if (!IsSkillReady() && !forced) return false;
  if (UseVO && parent) parent->UsedSkill(skillID);
  BasePlaySkill(parent, opponent, opponents);
  // An existing callback is kept, so repeated uses don't replace it; OnDestroy removes only the
  // one bound to this skill.
  if (WeaponController* weapon = parent ? parent->Weapon.Get() : nullptr)
    if (!weapon->OnDealDamageWhileCharge)
      weapon->OnDealDamageWhileCharge = Callback::Bind(this, &SkillController_Dash::onDealDamage);
  IsForcedSkillReady = false;
  if (opponent && opponent->IsAI)
    opponent->ReactToOpponentSkill(IsShadowStrike() ? EnumSkillType::ShadowStrike : EnumSkillType::Charge, 0);
  // Kept until chargeFinished, which copies it into its closing sequence.
  callback = std::move(onFinished);
  return true;
}

void SkillController_Dash::charge(bool flipX) {
  CharacterBase* owner = Owner.Get();
  SkeletonController* rig = OwnerRig();
  if (!owner || !rig) return;
  OnDashStarting();
  PlayOneShot(skillAudioClip);
  owner->isControlsAvailable = false;

  Engine::Handle<SkillController_Dash> self = this;
  // Damage is switched on a moment after the dash starts. The rig is looked up again then, because
  // it may be gone.
  VARNUtils::WaitForSecondsGlobal(this, ArmingDelay, [self, flipX] {
    SkillController_Dash* skill = self.Get();
    SkeletonController* armed = skill ? skill->OwnerRig() : nullptr;
    if (!armed) return;
    armed->IsWhileChargeDealingDamage = true;
    armed->IsWhileAttackAnimationAndDamageDealEnabled = true;
    skill->OnDashArmed(flipX);
  });

  rig->AttackType = EnumAttackType::AttackSkill;
  // Raised at once, ahead of the damage flags: the delayed sprites and the safety ends both test
  // it.
  rig->IsWhileCharge = true;
  if (IsShadowStrike()) rig->IsWhileShadowStrike = true;
  rig->SetAnimation(RelatedSkeletonAnimation, true, false, false, 0, 1, false, Engine::PlayMode::StopAll, false, 1,
                    0.5f);

  const float direction = rig->IsFlipped ? -1.0f : 1.0f;
  // The distance grows with the fighter's speed, and a flipped rig dashes towards negative x. A
  // blendable move adds to other movement of the transform instead of overriding it.
  Engine::Tweens::BlendableLocalMoveBy(owner->GetTransform(),
                                       {direction * owner->MovementSpeed() * DashDistancePerSpeed, 0, 0}, DashTime)
      .SetEase(Engine::Ease::InOutSine)
      .SetId(DashTweenId)
      .OnComplete([self] {
        // The normal end of the dash. StopSkill kills this tween by id and calls chargeFinished
        // itself.
        if (SkillController_Dash* skill = self.Get()) skill->chargeFinished();
      });
}

void SkillController_Dash::ArmSafetyEnds() {
  CharacterBase* owner = Owner.Get();
  if (!owner) return;
  owner->UpdateClamp = true;

  Engine::Handle<SkillController_Dash> self = this;
  Engine::Handle<CharacterBase> fighter = owner;
  // Read now, because the skill may be destroyed before the timer fires and could no longer be
  // asked.
  const bool shadowStrike = IsShadowStrike();
  auto safetyEnd = [self, fighter, shadowStrike] {
    if (SkillController_Dash* skill = self.Get())
      skill->forcedChargeFinished();
    else
      EndChargeOnRig(fighter.Get(), shadowStrike);
  };
  // The same end is timed on the central state and on the fighter, so it still comes if one of
  // them stops its waits. Whichever fires second finds IsWhileCharge cleared and does nothing.
  if (SharedManager* shared = SharedManager::Instance()) VARNUtils::WaitForSecondsGlobal(shared, ForcedEndDelay, safetyEnd);
  VARNUtils::WaitForSecondsGlobal(owner, ForcedEndDelay, safetyEnd);

  if (WeaponController* weapon = owner->Weapon.Get()) {
    if (Engine::BoxCollider* box = weapon->WeaponCollider.Get()) {
      // Remembered so that chargeFinished can put the collider back as it was; a weapon whose
      // collider was off gets it on just for the dash.
      colliderStateBefore = box->Enabled();
      box->SetEnabled(true);
    }
  }
}

// ---- the effect sprites ----

float SkillController_Dash::EffectSpriteY(const Engine::SpriteAnimator& sprite) const {
  return sprite.GetTransform()->Position().y;
}

void SkillController_Dash::playSkillChargeAnimation(size_t i, bool flipX, bool world) {
  Engine::SpriteAnimator* sprite = i < SpriteAnimator_Skill.size() ? SpriteAnimator_Skill[i].Get() : nullptr;
  if (!sprite) return;
  Engine::GameObject* object = sprite->GetGameObject();
  object->SetActive(true);
  if (RewindsEffectSprite()) {
    sprite->Stop();
    sprite->SetFrame(0);
  }
  Engine::Transform* t = object->GetTransform();
  // In world mode the sprite is detached and stays where the dash began; otherwise it moves along
  // with the skill object.
  t->SetParent(world ? nullptr : GetTransform(), true);
  t->SetPosition({GetTransform()->Position().x, EffectSpriteY(*sprite), EffectSpriteZ});
  t->SetEulerZ(0);
  if (Engine::Sprite* picture = object->GetComponent<Engine::Sprite>()) picture->SetFlipX(MirrorsEffectSprite(flipX));
  sprite->Play();
}

void SkillController_Dash::ShowEffectSpriteLater(size_t i, float delay, bool flipX, bool world) {
  Engine::Handle<SkillController_Dash> self = this;
  VARNUtils::WaitForSecondsGlobal(this, delay, [self, i, flipX, world] {
    SkillController_Dash* skill = self.Get();
    const SkeletonController* rig = skill ? skill->OwnerRig() : nullptr;
    // Checked when the delay is over, not when it starts: a dash that has ended early shows no
    // late sprite.
    if (rig && rig->IsWhileCharge) skill->playSkillChargeAnimation(i, flipX, world);
  });
}

void SkillController_Dash::HideEffectSprites() {
  for (const auto& sprite : SpriteAnimator_Skill)
    if (Engine::SpriteAnimator* s = sprite.Get()) s->GetGameObject()->SetActive(false);
}

void SkillController_Dash::OnDestroy() {
  // The weapon takes a hit callback only while it has none: this one must
  // not outlive the skill, or a rebuilt set's dash would never get its own.
  if (CharacterBase* owner = Owner.Get())
    if (WeaponController* weapon = owner->Weapon.Get())
      if (weapon->OnDealDamageWhileCharge == Callback::Bind(this, &SkillController_Dash::onDealDamage))
        weapon->OnDealDamageWhileCharge = {};
  // Shown sprites hang in the world, not under this object: they go with it.
  for (const auto& sprite : SpriteAnimator_Skill)
    if (Engine::SpriteAnimator* s = sprite.Get())
      if (!s->GetTransform()->IsChildOf(GetTransform())) Engine::Object::Destroy(s->GetGameObject());
  SkillController::OnDestroy();
}

// ---- the end of the dash ----

void SkillController_Dash::StopSkill() {
  if (!Owner) return;
  // Killed first, so that its completion can't run the ending a second time.
  Engine::Tweens::Kill(DashTweenId);
  chargeFinished();
  if (SkeletonController* rig = OwnerRig()) rig->IsWhileHit = rig->IsWhileAttack = rig->IsWhileAttackChain = false;
}

// Ends the dash in two parts: collider, attack type and damage flags are reset at once, while
// controls, charge flag, sprites and callback wait for the sequence.
void SkillController_Dash::chargeFinished() {
  CharacterBase* owner = Owner.Get();
  SkeletonController* rig = OwnerRig();
  OnDashEnding();
  if (WeaponController* weapon = owner ? owner->Weapon.Get() : nullptr)
    if (Engine::BoxCollider* box = weapon->WeaponCollider.Get()) box->SetEnabled(colliderStateBefore);

  // Timed by the tween clock, not by this object: a skill set rebuilt in
  // between still gives the fighter its controls back.
  Engine::Handle<SkillController_Dash> self = this;
  Engine::Handle<CharacterBase> fighter = Owner;
  // Copied out of the skill, so the caller is still told of the end when the skill object no
  // longer exists.
  Callback onFinished = callback;
  Engine::Tweens::NewSequence()
      .AppendInterval(ControlsBackDelay)
      .AppendCallback([fighter] {
        CharacterBase* f = fighter.Get();
        if (!f) return;
        f->isControlsAvailable = true;
        if (SkeletonController* r = f->Skeleton.Get()) r->Idle();
      })
      .AppendInterval(ChargeFlagDelay)
      .AppendCallback([self, fighter, onFinished] {
        if (CharacterBase* f = fighter.Get()) {
          // Cleared a step after the controls return, so for that short time the fighter can act
          // while still counting as charging.
          if (SkeletonController* r = f->Skeleton.Get()) r->IsWhileCharge = false;
          f->UpdateFlipSide();
        }
        if (SkillController_Dash* skill = self.Get()) skill->HideEffectSprites();
        if (onFinished) onFinished();
      });

  if (rig) {
    // Runs before the sequence's delayed steps, so the dash deals no more damage while the fighter
    // waits for its controls.
    rig->AttackType = EnumAttackType::AttackChain1;
    rig->IsWhileChargeDealingDamage = false;
    rig->IsWhileAttackAnimationAndDamageDealEnabled = false;
  }
}

void SkillController_Dash::forcedChargeFinished() {
  const SkeletonController* rig = OwnerRig();
  // After a normal end the flag is already down and the timer stops here. Still raised, it means
  // the closing sequence never got that far.
  if (!rig || !rig->IsWhileCharge) return;
  // Uses the same static routine as the timer of a destroyed skill, so both leave the fighter in
  // the same state.
  EndChargeOnRig(Owner.Get(), IsShadowStrike());
  OnDashForcedEnd();
}

}  // namespace Quenthal

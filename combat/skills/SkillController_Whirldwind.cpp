// Whirldwind: the wind-up, the hit passes over the opponents in reach and
// the end of the whirl.
#include "combat/skills/SkillController_Whirldwind.h"

#include <algorithm>
#include <cmath>

#include "app/audio/VARNAudioManager.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/VARNUtils.h"
#include "combat/effects/EffectsFactory.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillDataFile.h"
#include "combat/skills/SkillTemplates.h"
#include "config/PM_RemoteParameters.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Quenthal {

namespace {

void Rewind(Engine::SpriteAnimator& sprite) {
  sprite.Stop();
  sprite.SetFrame(0);
}

void RewindAndHide(Engine::SpriteAnimator* sprite) {
  if (!sprite) return;
  Rewind(*sprite);
  sprite->GetGameObject()->SetActive(false);
}

void ShowAndPlay(Engine::SpriteAnimator* sprite) {
  if (!sprite) return;
  sprite->GetGameObject()->SetActive(true);
  sprite->Play();
}

}  // namespace

// Either sprite handle may be empty when the template has no such sprite, so every later use
// checks for null.
void SkillController_Whirldwind::BaseSetup() {
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_Whirldwind;
  SpriteAnimator_Skill = SkillTemplates::TemplateSprite(GetTransform(), SkillTemplates::EffectSpriteName("0"));
  SpriteAnimator_Skill_Bottom =
      SkillTemplates::TemplateSprite(GetTransform(), SkillTemplates::EffectSpriteName("Bottom"));
}

// SetAtLevel reads isMythic to lengthen the whirl, so the flag must be set before the level is
// applied.
void SkillController_Whirldwind::PostSetup(CharacterBase* parent) {
  if (parent) isMythic = parent->isMythic;
  SkillController::PostSetup(parent);
}

// ---- level scaling ----

void SkillController_Whirldwind::SetAtLevel(int32_t level) {
  // The base values are read again on each call before the increases are added, so applying a
  // level twice does not add them twice. Without the file the old values stay.
  const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFile);
  if (!data) return;
  Skill_Timer = 0;
  Skills_Delay = data->Float("Delay");
  Skill_Distance = data->Float("Distance");
  // The file holds a percent and the skill a share: 40 becomes 0.4.
  Skill_DamagePercent = data->Float("DamagePercent") / 100;
  Skill_Time = data->Float("Time");
  Skill_CD = data->Float("CD");
  // Level 4 passes 3 steps; level 1 and anything below keep the base values.
  if (level - 1 > 0) PerUpgradeIncrease(data->Entry("IncreasePerUpgrade"), level - 1);
  if (isMythic)
    Skill_Time += PMBindings::PM_RemoteParameters::GET_REMOTE_PARAMETER_FLOAT(MythicTimeKey, MythicTimeDefault);
}

// Both increases are linear in the steps: with a time increase of 0.1, three steps add 0.3 s. The
// cool-down is not touched.
void SkillController_Whirldwind::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  const auto steps = static_cast<float>(level);
  Skill_DamagePercent += SkillDataFile::DamageIncrease(increase, level);
  Skill_Time += SkillDataFile::Float(increase, "Time_Increase_Value") * steps;
}

// ---- a use ----

void SkillController_Whirldwind::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                           const std::vector<Engine::Handle<CharacterBase>>* opponents,
                                           int32_t skillID, bool, bool, Callback onFinished, bool forced) {
  if (!IsSkillReady() && !forced) return;
  if (UseVO && parent) parent->UsedSkill(skillID);
  BasePlaySkill(parent, opponent, opponents);
  CharacterBase* owner = Owner.Get();
  SkeletonController* rig = OwnerRig();
  // Leaving here happens before anything on the fighter is locked, so nothing needs releasing. The
  // callback is neither stored nor called.
  if (!owner || !rig) return;

  Engine::SpriteAnimator* spin = SpriteAnimator_Skill.Get();
  Engine::SpriteAnimator* bottom = SpriteAnimator_Skill_Bottom.Get();
  if (Engine::GameObject* shadow = rig->BlobShadow.Get()) {
    Engine::Transform* at = shadow->GetTransform();
    if (spin) spin->GetTransform()->SetPosition(at->Position());
    if (bottom) {
      Engine::Transform* t = bottom->GetTransform();
      // The feet effect becomes a child of the shadow so that it follows the fighter. Position and
      // scale are set anew on each use, because keeping the world pose while changing parents
      // alters the local values, and so that the lift does not add up from use to use.
      t->SetParent(at, true);
      t->SetPosition(at->Position());
      Engine::Vector3 local = t->LocalPosition();
      local.y += BottomLift;
      t->SetLocalPosition(local);
      t->SetLocalScale({1, 1, 1});
    }
  }

  if (opponent && opponent->IsAI) opponent->ReactToOpponentSkill(EnumSkillType::Whirldwind, Skill_Time);

  if (bottom) bottom->GetGameObject()->SetActive(true);
  // Update calls this when the whirl runs out. StopSkill alone does not call it, so a whirl cut
  // short never reports its end.
  callback = std::move(onFinished);
  // The timer only counts down once isWhileWhirldwind is set, so the wind-up comes on top: a 1.5 s
  // whirl holds the fighter for about 1.6 s.
  Skill_Timer = Skill_Time;
  // The first pass is due on the whirl's first frame.
  Hit_Timer = Skills_Delay;
  if (bottom) {
    Rewind(*bottom);
    bottom->Play();
  }

  // Every lock taken from here on is undone in ReleaseOwner. MayJump must give the same answer at
  // both ends, or the jump stays locked.
  if (!MayJump()) owner->IsJumpAvailable = false;
  owner->IsSkillsAvailable = false;
  owner->IsAttackAvailable = false;
  rig->isVulnerable = false;
  rig->SetAnimation(EnumSkeletonAnimation::Skill_Whirldwind, true, false, true, 1, 1, true,
                    Engine::PlayMode::StopSameLayer, false, 1, 0.5f);

  Engine::Handle<SkillController_Whirldwind> self = this;
  // The number ties the wait below to this use. If the whirl is stopped and started again within
  // the wind-up, the older wait no longer matches and does nothing.
  const uint32_t use = BeginUse();
  VARNUtils::WaitForSecondsGlobal(this, WindUpTime, [self, use] {
    SkillController_Whirldwind* skill = self.Get();
    // Stopped during the wind-up (the owner's death stops it too).
    if (!skill || !skill->IsCurrentUse(use)) return;
    if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundName);
    skill->isWhileWhirldwind = true;
    ShowAndPlay(skill->SpriteAnimator_Skill.Get());
    // The body is hidden only now, so the wind-up animation is still seen. ReleaseOwner shows it
    // again.
    if (SkeletonController* whirling = skill->OwnerRig())
      if (Engine::GameObject* body = whirling->Container.Get()) body->SetActive(false);
  });

  // Only the icon and the time left on the HUD.
  if (EffectsFactory* effects = EffectsFactory::Instance()) {
    const EffectData time{Skill_Time};
    effects->CreateEffect(EnumEffect::Whirldwind, parent, parent, &time, false);
  }
}

void SkillController_Whirldwind::Update() {
  BaseUpdate();
  if (!isWhileWhirldwind) return;
  const float frame = Engine::Time::DeltaTime();
  Hit_Timer += frame;
  // Only a hit sets Hit_Timer back to 0, so without one it stays past the delay and the pass
  // repeats every frame. The overshoot is dropped: with a delay of 0.1 s and frames of 0.04 s,
  // hits come 0.12 s apart.
  if (Hit_Timer >= Skills_Delay) HitPass();
  // A hit may have ended the whirl (the owner's death stops its skills).
  if (!isWhileWhirldwind) return;
  Skill_Timer -= frame;
  if (Skill_Timer > 0) return;
  // The fighter is released before the callback runs, so the callback finds it free to act.
  StopSkill();
  // A copy: the callback may start the next use, which stores its own.
  if (Callback done = callback) done();
}

void SkillController_Whirldwind::HitPass() {
  CharacterBase* owner = Owner.Get();
  if (!owner) return;
  // Without a list of opponents the main one is the only target.
  if (!hasOpponents) {
    if (CharacterBase* target = Opponent.Get()) HitOne(*owner, *target);
    return;
  }
  // A copy: a hit may change the list (a death in the tower).
  const std::vector<Engine::Handle<CharacterBase>> targets = Opponents;
  for (const auto& handle : targets)
    if (CharacterBase* target = handle.Get()) HitOne(*owner, *target);
}

bool SkillController_Whirldwind::HitOne(CharacterBase& owner, CharacterBase& target) {
  SkeletonController* targetRig = target.Skeleton.Get();
  // A shielded target counts as not hit and leaves Hit_Timer alone, so it is tried again on the
  // next frame if nobody else was hit.
  if (!targetRig || targetRig->IsProtectedByShield) return false;
  // A rig at scale 0.7 doubles a reach of 350 to 700; one at 0.2 still gives 350, as the factor
  // never falls below 1.
  const float reach = Skill_Distance * std::max(targetRig->GetTransform()->LocalScale().x / NormalRigScale, 1.0f);
  if ((owner.Position2D() - target.Position2D()).magnitude() > reach) return false;
  // This does not spare the remaining targets, since HitPass goes through its whole list without
  // looking at the timer again.
  Hit_Timer = 0;

  bool isCritical = false;
  // The damage is rolled per target, so one pass may be critical on one opponent and not on
  // another.
  const float damage = RollSkillDamage(owner, isCritical);
  CharacterBase* main = Opponent.Get();
  const SkeletonController* mainRig = main ? main->Skeleton.Get() : nullptr;
  // This is read from the main opponent and sets the upward knock of whichever target is being
  // hit: 1.25 if the main one takes the strong hurt, otherwise 0.75.
  const bool mainTakesStrongHurt = mainRig && mainRig->IsVulnerableToHurtStrong;
  GotDamageOptions hit;
  hit.isCritical = isCritical;
  hit.damageColor = VARNConstants::DamageColor_Basic;
  hit.isStrong = true;
  hit.direction = KnockDirection(owner.X(), target.X(), targetRig);
  hit.xVelocityMultiplier = 0.25f;
  hit.yVelocityMultiplier = mainTakesStrongHurt ? 1.25f : 0.75f;
  hit.increaseAIComboCounter = false;
  target.GotDamage(&owner, damage, hit);

  if (SkeletonController* rig = owner.Skeleton.Get()) {
    rig->PlayPoisonEffect(&target, 1);
    rig->PlayLightningEffect(&target, -1, false);
    rig->PlayIceBulletEffect(&target);
  }
  // A fighter that the strong hurt does not throw is held for a moment.
  main = Opponent.Get();
  // Both pointers are fetched again because the blow may have removed the main opponent or its
  // rig.
  mainRig = main ? main->Skeleton.Get() : nullptr;
  // The stun goes to the main opponent even when another target was hit. One that is already
  // stunned gets no new stun.
  if (main && mainRig && !mainRig->IsVulnerableToHurtStrong && !main->IsWhileStun)
    if (EffectsFactory* effects = EffectsFactory::Instance()) {
      const EffectData time{MainOpponentStun};
      effects->CreateEffect(EnumEffect::Stun, &owner, main, &time, false);
    }
  return true;
}

// Ending the use first makes a pending wind-up wait void, so it cannot hide the body after the
// release. Clearing isWhileWhirldwind stops the hits and the countdown in Update. The feet effect
// stays a moment longer.
void SkillController_Whirldwind::StopSkill() {
  EndUse();
  ReleaseOwner();
  isWhileWhirldwind = false;
  RewindAndHide(SpriteAnimator_Skill.Get());
  Engine::Handle<SkillController_Whirldwind> self = this;
  VARNUtils::WaitForSecondsGlobal(this, BottomLinger, [self] {
    if (SkillController_Whirldwind* skill = self.Get()) RewindAndHide(skill->SpriteAnimator_Skill_Bottom.Get());
  });
}

// This undoes the locks of PlaySkill. The jump is given back only if the whirl took it, so a
// fighter that may jump keeps its current state.
void SkillController_Whirldwind::ReleaseOwner() {
  if (CharacterBase* owner = Owner.Get()) {
    if (!MayJump()) owner->IsJumpAvailable = true;
    owner->IsSkillsAvailable = true;
    owner->IsAttackAvailable = true;
    if (SkeletonController* rig = owner->Skeleton.Get()) {
      rig->SetAnimation(EnumSkeletonAnimation::Idle, true, false, false, 0, 1, true, Engine::PlayMode::StopAll, false,
                        1, 0.5f);
      if (Engine::GameObject* body = rig->Container.Get()) body->SetActive(true);
      rig->isVulnerable = true;
    }
  }
}

// This only hides the sprites: the use goes on and the fighter stays locked until StopSkill.
void SkillController_Whirldwind::HideSkill() {
  if (Engine::SpriteAnimator* spin = SpriteAnimator_Skill.Get()) spin->GetGameObject()->SetActive(false);
  if (Engine::SpriteAnimator* bottom = SpriteAnimator_Skill_Bottom.Get()) bottom->GetGameObject()->SetActive(false);
}

void SkillController_Whirldwind::OnDestroy() {
  // A skill set rebuilt mid-whirl must not leave the fighter hidden,
  // untouchable and unable to attack.
  if (IsInUse()) {
    // StopSkill is not used here, as it would also start a wait on an object that is going away.
    EndUse();
    ReleaseOwner();
  }
  // The feet effect rides on the fighter's shadow, outside this object.
  if (Engine::SpriteAnimator* bottom = SpriteAnimator_Skill_Bottom.Get())
    if (!bottom->GetTransform()->IsChildOf(GetTransform())) Engine::Object::Destroy(bottom->GetGameObject());
  SkillController::OnDestroy();
}

}  // namespace Quenthal

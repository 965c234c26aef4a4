// The spinning axe: its level, the throw, the outward and return flights,
// the catch and the stop.
#include "combat/skills/SkillController_A_SpinningAxe.h"

#include <algorithm>
#include <cmath>

#include "app/audio/VARNAudioManager.h"
#include "app/widgets/behaviours/OperationMotion.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/props/InfiniteGasController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {

// Throws an axe that flies out, turns and comes back to its owner. PlaySkill opens the use and
// throwAxe frees the axe from the fighter, resets what the last throw left behind and hands damage
// and targets to the axe's own controller. While IsWhileThrow is set, Update moves the axe:
// isForward selects the slowing outward flight or the homing return, and the catch ends in
// StopSkill. Stopping leaves a delayed clean-up behind, and throws_ lets that clean-up notice a
// newer throw.
void SkillController_A_SpinningAxe::SetAtLevel(int32_t level) { readLevel(DataFile, level); }

void SkillController_A_SpinningAxe::BaseSetup() {
  BaseUpdate();
  UseVO = false;
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_A_SpinningAxe;
  // The colours are kept only once, because StopSkill fades the trail's own alpha to 0; reading
  // them again after a throw could store a transparent trail.
  if (const Engine::TrailRenderer* trail = WeaponTrail.Get(); trail && !trailColors_)
    trailColors_ = {trail->StartColor(), trail->EndColor()};
}

void SkillController_A_SpinningAxe::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                              const std::vector<Engine::Handle<CharacterBase>>* opponents,
                                              int32_t skillID, bool, bool, Callback, bool forced) {
  if (!OpenUse(parent, opponent, opponents, skillID, forced)) return;
  // Only a computer opponent answers.
  if (opponent) opponent->ReactToOpponentSkill(EnumSkillType::A_SpinningAxe, 0);
  throwAxe();
}

void SkillController_A_SpinningAxe::playClipThenIdle() {
  PlaySkillClip();
  const Engine::Handle<SkillController_A_SpinningAxe> self = this;
  VARNUtils::WaitForSecondsGlobal(this, IdleDelay, [self] {
    SkillController_A_SpinningAxe* skill = self.Get();
    SkeletonController* rig = skill ? skill->OwnerRig() : nullptr;
    // The fighter may have been knocked down or have jumped during the delay, and Idle must not
    // cut into either.
    if (rig && !rig->IsLying() && !rig->IsWhileJump) rig->Idle(true);
  });
}

void SkillController_A_SpinningAxe::throwAxe() {
  CharacterBase* owner = Owner.Get();
  InfiniteGasController* axe = SpinningAxe.Get();
  if (!owner || !axe) return;
  // Gives this throw its own number, so the put-away still pending from an earlier stop no longer
  // matches.
  ++throws_;
  if (VARNAudioManager* audio = VARNAudioManager::Instance(); audio && !skillAudioClip.empty())
    audio->PlayStopableSFX(skillAudioClip, !owner->IsEnemy, true);
  playClipThenIdle();
  bool isCritical = false;
  // Rolled once per throw: the way out and the way back share this damage and its critical flag.
  const float damage = RollSkillDamage(*owner, isCritical);

  axe->HandleEffects = true;
  axe->SetEnabled(true);
  if (Engine::GameObject* icons = SpinningAxeIcons.Get()) icons->SetActive(true);
  Engine::Transform* t = axe->GetTransform();
  // Detached, so the axe does not move with the fighter; as a result OnDestroy has to remove it
  // separately.
  t->SetParent(nullptr, true);
  t->SetPosition({owner->X(), owner->Y(), AreaDepth()});
  t->SetLocalScale({1, 1, 1});
  t->SetEulerZ(0);
  axe->GetGameObject()->SetActive(true);

  const CharacterBase* opponent = Opponent.Get();
  const SkeletonController* rig = OwnerRig();
  if (Operation_Object_Rotate* spin = SpinningAxeRotate.Get()) {
    // The last throw may have left either sign, as flipSpin negates it at the turn, so the sign is
    // set afresh. With a turn of 90, an owner at 2 and an opponent at 5 it starts at -90 and comes
    // back at 90.
    const float turn = std::fabs(spin->Rotation.z);
    spin->Rotation.z = opponent && owner->X() < opponent->X() ? -turn : turn;
  }
  Direction = rig && rig->IsFlipped ? -1.0f : 1.0f;
  if (Engine::TrailRenderer* trail = WeaponTrail.Get()) {
    // A fade still running from the last stop would pull the restored alpha down again, so it is
    // killed before the colours are set.
    Engine::Tweens::Kill(trail);
    if (trailColors_) {
      trail->SetStartColor(trailColors_->first);
      trail->SetEndColor(trailColors_->second);
    }
    trail->Clear();
    trail->SetEmitting(true);
    trail->GetGameObject()->SetActive(true);
  }
  for (const auto& handle : Particles)
    if (Engine::ParticleSystem* particles = handle.Get()) particles->Play();
  IsWhileThrow = true;
  halfSpinTime = maxHalfSpinTime;
  isForward = true;

  const SkeletonController* opponentRig = opponent ? opponent->Skeleton.Get() : nullptr;
  // The reach grows with the opponent's rig: one scaled to 1.5 times BaseRigScale gets 1.5 times
  // Skill_Distance. Without a rig the plain distance is used.
  const float reach =
      opponentRig ? opponentRig->GetTransform()->LocalScale().x / BaseRigScale * Skill_Distance : Skill_Distance;
  std::vector<CharacterBase*> targets;
  const GameManager* fight = GameManager::Instance();
  // The axe can hit the whole other team of the fight, not just the opponents passed to this use;
  // those serve only when there is no GameManager.
  const std::vector<Engine::Handle<CharacterBase>>& team =
      fight ? (owner->IsEnemy ? fight->Players : fight->Enemies) : Opponents;
  for (const auto& handle : team)
    if (CharacterBase* target = handle.Get()) targets.push_back(target);
  axe->Setup(damage, Skills_Delay, reach, owner, Opponent.Get(), isCritical, targets, true, 0);
}

void SkillController_A_SpinningAxe::Update() {
  BaseUpdate();
  if (IsWhileThrow) updateSpinningAxe();
}

float SkillController_A_SpinningAxe::HomingStep(float gapX, float gapY) {
  const float distance = std::fabs(gapX);
  // Close in, the share would pass 1 (and at the owner's x divide by
  // zero): the axe then just takes the owner's height.
  const float share = distance > HomingAtDistance ? HomingAtDistance / distance : 1.0f;
  // With gapX at four times HomingAtDistance the share is 0.25, so a gapY of 2 lifts the axe by
  // 0.5 in this call. The share grows as the axe comes nearer.
  return share * gapY;
}

void SkillController_A_SpinningAxe::flipSpin() {
  if (Operation_Object_Rotate* spin = SpinningAxeRotate.Get()) spin->Rotation.z = -spin->Rotation.z;
}

void SkillController_A_SpinningAxe::updateSpinningAxe() {
  const CharacterBase* owner = Owner.Get();
  InfiniteGasController* axe = SpinningAxe.Get();
  if (!owner || !axe) {
    StopSkill();
    return;
  }
  const float dt = Engine::Time::DeltaTime();
  Engine::Transform* t = axe->GetTransform();
  Engine::Vector3 p = t->Position();
  if (isForward) {
    if (halfSpinTime < 0) return;
    // Taken off before the move, so the speed factor uses the time left after this frame: with
    // half of maxHalfSpinTime left the axe flies at half of Speed.
    halfSpinTime -= dt;
    // Slows from full speed to a stop.
    p.x += Speed * dt * Direction * std::clamp(halfSpinTime / maxHalfSpinTime, 0.0f, 1.0f);
    t->SetPosition(p);
    if (halfSpinTime > 0) return;
    isForward = false;
    halfSpinTime = maxHalfSpinTime;
    // Movement and spin turn around together; the return starts in the next frame and runs at full
    // Speed.
    Direction = -Direction;
    flipSpin();
    for (const auto& handle : Particles)
      if (Engine::ParticleSystem* particles = handle.Get()) particles->Stop();
    return;
  }
  halfSpinTime -= dt;
  p.y += HomingStep(owner->X() - p.x, owner->Y() - p.y);
  p.x += Speed * dt * Direction;
  t->SetPosition(p);
  // Tests for having passed the owner, not for being close, so a long frame cannot jump over the
  // catch. Flying left from 3.2 by 0.5 lands at 2.7, which is caught by an owner at 3.
  const bool caught = Direction < 0 ? p.x <= owner->X() : p.x >= owner->X();
  if (!caught) return;
  playClipThenIdle();
  StopSkill();
}

void SkillController_A_SpinningAxe::StopSkill() {
  IsWhileThrow = false;
  // Only the controller is switched off here; the axe's object stays active until the put-away
  // below.
  if (InfiniteGasController* axe = SpinningAxe.Get()) axe->SetEnabled(false);
  if (Engine::GameObject* icons = SpinningAxeIcons.Get()) icons->SetActive(false);
  if (Engine::TrailRenderer* trail = WeaponTrail.Get()) {
    trail->SetEmitting(false);
    const Engine::Handle<Engine::TrailRenderer> faded = trail;
    const auto alpha = [faded](float a) {
      if (Engine::TrailRenderer* r = faded.Get()) {
        r->SetStartColor(r->StartColor().WithAlpha(a));
        r->SetEndColor(r->EndColor().WithAlpha(a));
      }
    };
    Engine::Tweens::Kill(trail);
    // The fade starts from the trail's present alpha, so a second stop carries on from there
    // without a jump. SetTarget is what lets Kill(trail) find this tween.
    Engine::Tweens::To([faded] { return faded.Get() ? faded->StartColor().a : 0.0f; }, alpha, 0.0f, TrailFadeTime)
        .SetTarget(trail);
  }
  // If throw 3 is stopped and throw 4 starts within the delay, the callback compares 4 with 3 and
  // leaves the new throw's sound and axe alone.
  const uint32_t stopped = throws_;
  const Engine::Handle<SkillController_A_SpinningAxe> self = this;
  VARNUtils::WaitForSecondsGlobal(this, PutAwayDelay, [self, stopped] {
    SkillController_A_SpinningAxe* skill = self.Get();
    // A throw made since has its own sound and axe.
    if (!skill || skill->throws_ != stopped) return;
    if (const CharacterBase* owner = skill->Owner.Get())
      if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->StopStopableSFX(!owner->IsEnemy);
    if (InfiniteGasController* axe = skill->SpinningAxe.Get()) axe->GetGameObject()->SetActive(false);
  });
}

void SkillController_A_SpinningAxe::OnDestroy() {
  // A thrown axe has no parent, so destroying this skill's object would leave it behind in the
  // scene.
  if (InfiniteGasController* axe = SpinningAxe.Get())
    if (!axe->GetTransform()->IsChildOf(GetTransform())) Engine::Object::Destroy(axe->GetGameObject());
  SkillController_InfiniteGas::OnDestroy();
}

}  // namespace Quenthal

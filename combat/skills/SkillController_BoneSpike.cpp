// Bone Spike: the spikes of a use, each one's rise, tilt, hit, dust and the
// crack's fade.
#include "combat/skills/SkillController_BoneSpike.h"

#include <optional>

#include "balance/utils/VARNUtils.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillDataFile.h"
#include "combat/skills/props/BoneSpikeController.h"
#include "config/PM_RemoteParameters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "state/SharedManager.h"

namespace Quenthal {

// Raises one or more ground spikes per use and runs each from its rise to the fade of its crack.
// PostSetup builds the list of spikes from the template found here, and PlaySkill schedules one
// raiseSpike for each entry. raiseSpike picks the target at that moment and passes it to
// boneSpike, which arms the weapon, moves the parts into the world, starts the tweens and calls
// earthquake for the shake and the fade. The parts are reused from one use to the next, so a rise
// first halts the tweens an earlier one may have left running.
void SkillController_BoneSpike::BaseSetup() {
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_BoneSpike;
  if (!spikeTemplate)
    for (Engine::Transform* child : GetTransform()->Children())
      if (auto* spike = child->GetGameObject()->GetComponent<BoneSpikeController>()) {
        spikeTemplate = spike;
        break;
      }
}

void SkillController_BoneSpike::PostSetup(CharacterBase* parent) {
  if (parent) isMythic = parent->isMythic;
  // The list is built once, at the first setup. A later setup refreshes level, items and
  // visibility but adds no further copies, and a changed isMythic no longer alters the number of
  // spikes.
  if (!isInitialized) {
    const int32_t count =
        isMythic ? PMBindings::PM_RemoteParameters::GET_REMOTE_PARAMETER_INT(MythicSpikesKey, MythicSpikesDefault) : 1;
    BoneSpikeController* original = spikeTemplate.Get();
    // A count below 1 or a missing template leaves the list empty, and a use then raises nothing.
    // With a count of 3 the template's spike becomes entry 0 and two copies follow it.
    if (count >= 1 && original) {
      spikes.emplace_back(original);
      Engine::Transform* from = original->GetTransform();
      for (int32_t i = 1; i < count; ++i) {
        BoneSpikeController* copy = original->MakeCopy ? original->MakeCopy(from->Parent()) : nullptr;
        // A copy that can't be made ends the loop but keeps the spikes already listed, so the
        // skill goes on with fewer.
        if (!copy) break;
        Engine::Transform* t = copy->GetTransform();
        t->SetLocalPosition(from->LocalPosition());
        t->SetLocalScale(from->LocalScale());
        t->SetLocalEulerZ(from->LocalEulerZ());
        spikes.emplace_back(copy);
      }
    }
    isInitialized = true;
  }
  SetAtLevel(LevelFrom(parent));
  ApplyItemsStats(parent);
  // Parts stay hidden until boneSpike switches them on, and ResetAssets hides them again after the
  // fade.
  for (const auto& spike : spikes)
    if (BoneSpikeController* s = spike.Get())
      for (const auto& asset : s->assets)
        if (Engine::GameObject* object = asset.Get()) object->SetActive(false);
}

void SkillController_BoneSpike::SetAtLevel(int32_t level) {
  const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFile);
  if (!data) return;
  data->ApplyDamageSkillLevel(*this, level);
}

void SkillController_BoneSpike::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  // Adds to the running percentage, so applying the same upgrade twice counts it twice.
  Skill_DamagePercent += SkillDataFile::DamageIncrease(increase, level);
}

// ---- a use ----

void SkillController_BoneSpike::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                          const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID,
                                          bool, bool, Callback, bool forced) {
  // The flip, world and callback arguments are left unnamed and dropped, so a caller gets no
  // signal from here when the spikes are done.
  if (!OpenUse(parent, opponent, opponents, skillID, forced)) return;

  // A jumping fighter keeps its jump pose: the clip and the return to idle are skipped, while the
  // spikes below are scheduled all the same.
  if (SkeletonController* rig = OwnerRig(); rig && !rig->IsWhileJump) {
    PlaySkillClip(*rig);
    Engine::Handle<SkeletonController> toIdle = rig;
    VARNUtils::WaitForSecondsGlobal(this, IdleDelay, [toIdle] {
      if (SkeletonController* r = toIdle.Get()) r->Idle();
    });
  }

  // On the central state, so that a disabled skill's spikes still rise; a
  // skill object destroyed by a rebuild leaves nothing to raise.
  if (SharedManager* shared = SharedManager::Instance()) {
    Engine::Handle<SkillController_BoneSpike> self = this;
    // With the default spacing of 0.3 s, three spikes are due after 0, 0.3 and 0.6 s. The index
    // travels as the parameter, and the spike itself is looked up only when its time comes.
    for (size_t i = 0; i < spikes.size(); ++i)
      VARNUtils::WaitForSecondsGlobalParam<size_t>(shared, delayBetweenSpikes * static_cast<float>(i),
                                                   Engine::Delegate<void(size_t)>([self](size_t index) {
                                                     if (SkillController_BoneSpike* skill = self.Get())
                                                       skill->raiseSpike(index);
                                                   }),
                                                   i);
  }

  if (opponent && opponent->IsAI) opponent->ReactToOpponentSkill(EnumSkillType::BoneSpike, 0);
}

// The target is read here and not in PlaySkill, so a later spike follows an opponent who has moved
// or, in the tower, a different one who is now closest. With no target left the spike stays down.
void SkillController_BoneSpike::raiseSpike(size_t index) {
  BoneSpikeController* spike = index < spikes.size() ? spikes[index].Get() : nullptr;
  if (!spike) return;
  CharacterBase* target = Opponent.Get();
  const CharacterBase* owner = Owner.Get();
  // In the tower a fighter on the player's side strikes the closest opponent. Enemies, and a fight
  // without a GameManager, keep the opponent given to the use.
  if (GameManager::CurrentGameType == GameType::SurvivalTower && owner && !owner->IsEnemy)
    if (const GameManager* fight = GameManager::Instance())
      target = fight->GetClosestOpponent(Owner.Get(), false);
  if (target) boneSpike(target, *spike);
}

float SkillController_BoneSpike::SpikeX(const CharacterBase& target) {
  // A boss whose WorldBossX is 400 is struck at 450; a target without such a place is struck at
  // its own X.
  if (const std::optional<float> bossX = WorldBossX(target)) return *bossX + WorldBossOffset;
  return target.X();
}

void SkillController_BoneSpike::boneSpike(CharacterBase* target, BoneSpikeController& spike) {
  PlayOneShot(skillAudioClip);
  Engine::Sprite* bone = spike.boneSpikeSprite.Get();
  Engine::Sprite* crack = spike.mainSprite.Get();
  if (bone) {
    // A leftover move or tilt from an earlier rise would otherwise pull the bone against the new
    // tweens. Sprite and transform are separate tween targets, so both are paused.
    Engine::Tweens::Pause(bone);
    Engine::Tweens::Pause(bone->GetTransform());
  }
  if (crack) {
    Engine::Tweens::Pause(crack);
    Engine::Tweens::Pause(crack->GetTransform());
  }
  StopAllRoutines();
  // An old fade still running would dim the new crack, and its end would call ResetAssets and hide
  // the parts in the middle of the rise.
  spike.tweener.Pause();

  // Done at each rise, so every spike rolls its own damage and takes its direction from where the
  // fighters stand now.
  setupWeapon(target, spike);

  const float skillX = GetTransform()->Position().x;
  for (const auto& asset : spike.assets) {
    Engine::GameObject* object = asset.Get();
    if (!object) continue;
    object->SetActive(true);
    Engine::Transform* t = object->GetTransform();
    // Detached from the skill so that the fighter's own movement doesn't drag a raised spike
    // along. ResetAssets doesn't attach the parts again, which is why OnDestroy has to look for
    // them outside this object.
    t->SetParent(nullptr, true);
    // Only the depth is kept from the old place. The bone, crack, mask and dust get the target's x
    // further down.
    t->SetPosition({skillX, GroundY, t->Position().z});
    t->SetEulerZ(0);
    t->SetLocalScale({1, 1, 1});
  }

  const SkeletonController* rig = OwnerRig();
  // A fighter without a rig counts as not flipped, so its spike starts at a tilt of +20; a flipped
  // one starts at -20.
  const bool flipped = rig && rig->IsFlipped;
  const float zFrom = flipped ? -Tilt : Tilt;
  const float x = SpikeX(*target);
  // Without a bone sprite there is no rise or tilt, but the dust, the shake and the fade still
  // follow.
  if (bone) {
    bone->GetGameObject()->SetActive(true);
    Engine::Transform* t = bone->GetTransform();
    t->SetPosition({x, GroundY - SpikeDrop, SpikeZ});
    // The crack must be placed before the mask, which reads its height: -105 - 185 puts the mask
    // at -290. The depths are 252 for the bone, 252.1 for the mask and 253 for the crack.
    if (crack) crack->GetTransform()->SetPosition({x, GroundY, SpikeZ + 1});
    if (Engine::GameObject* mask = spike.spikeMask.Get()) {
      const float crackY = crack ? crack->GetTransform()->Position().y : GroundY;
      mask->GetTransform()->SetPosition({x, crackY - MaskDrop, SpikeZ + 0.1f});
    }
    bone->SetFlipX(flipped);

    // Up through the crack, then back down after a pause, tilting upright
    // and back again alongside.
    const float restY = GroundY - SpikeDrop;
    Engine::Handle<Engine::Transform> moved = t;
    // For a bone whose local and world heights agree, this goes from -255 up to -25. The rise
    // takes 0.2 s, the pause 0.25 s and the sinking 0.3 s, so the bone is down again after 0.75 s.
    Engine::Tweens::LocalMoveY(t, t->LocalPosition().y + RiseHeight, RiseTime)
        .SetEase(Engine::Ease::InBack)
        .OnComplete([moved, restY] {
          // The way down is created only when the rise completes, and the handle is checked
          // because the bone may be destroyed by then.
          if (Engine::Transform* m = moved.Get())
            Engine::Tweens::LocalMoveY(m, restY, SinkTime).SetEase(Engine::Ease::OutCubic).SetDelay(SinkDelay);
        });
    // The starting angle must be set before the tween, which turns from the current angle to 0. It
    // shares times and eases with the move so that both stay in step.
    t->SetLocalEulerZ(zFrom);
    Engine::Tweens::LocalRotate(t, 0, RiseTime)
        .SetEase(Engine::Ease::InBack)
        .OnComplete([moved, zFrom] {
          if (Engine::Transform* m = moved.Get())
            Engine::Tweens::LocalRotate(m, zFrom, SinkTime).SetEase(Engine::Ease::OutCubic).SetDelay(SinkDelay);
        });
  }

  // Copied as handles because the wait outlives this call; a particle system destroyed meanwhile
  // is skipped.
  std::vector<Engine::Handle<Engine::ParticleSystem>> dust = spike.particles;
  VARNUtils::WaitForSecondsGlobal(this, ParticlesDelay, [dust, x] {
    for (const auto& handle : dust)
      if (Engine::ParticleSystem* system = handle.Get()) {
        Engine::Transform* t = system->GetTransform();
        const Engine::Vector3 p = t->Position();
        t->SetPosition({x, p.y, p.z});
        system->Play();
      }
  });
  earthquake(spike);
}

// Without an owner or a weapon nothing is armed, yet the rise itself goes on.
void SkillController_BoneSpike::setupWeapon(CharacterBase* target, BoneSpikeController& spike) {
  CharacterBase* owner = Owner.Get();
  WeaponController* weapon = spike.weaponController.Get();
  if (!owner || !weapon) return;
  bool isCritical = false;
  ArmSkillWeapon(*weapon, owner, RollSkillDamage(*owner, isCritical),
                 {.strong = true, .fromSkill = true, .activeToDealDamage = true});
  ArmOneHitPerOpponent(*weapon, weapon->OnDealDamageWithPassCharacter);
  // Taken from the two fighters, not from the spike, which stands under the target and gives no
  // side. An owner at 100 and a target at 300 give 1; equal places give -1.
  weapon->ForcedDirection = owner->X() < target->X() ? 1.0f : -1.0f;
}

void SkillController_BoneSpike::onDealDamage(BoneSpikeController& spike) {
  if (WeaponController* weapon = spike.weaponController.Get()) weapon->IsForcedActiveToDealDamage = false;
}

void SkillController_BoneSpike::earthquake(BoneSpikeController& spike) {
  if (GamePlayCameraManager* camera = GamePlayCameraManager::Instance()) camera->Shake(ShakeStrength, ShakeTime);
  Engine::Handle<SkillController_BoneSpike> self = this;
  Engine::Handle<BoneSpikeController> faded = &spike;
  // Timed on the spike and not on the skill, because boneSpike stops the skill's routines whenever
  // the next spike rises. The fade starts 0.4 s after the rise and lasts 1.5 s, so the parts are
  // hidden after about 1.9 s, well after the bone has sunk.
  VARNUtils::WaitForSecondsGlobal(&spike, FadeDelay, [self, faded] {
    SkillController_BoneSpike* skill = self.Get();
    BoneSpikeController* s = faded.Get();
    if (!skill || !s) return;
    skill->TweenAlpha(CrackAlpha, 0, FadeTime, *s, [self](BoneSpikeController& done) {
      if (SkillController_BoneSpike* owner = self.Get()) owner->ResetAssets(done);
    });
  });
}

void SkillController_BoneSpike::TweenAlpha(float from, float to, float duration, BoneSpikeController& spike,
                                           std::function<void(BoneSpikeController&)> done) {
  Engine::Sprite* crack = spike.mainSprite.Get();
  // With no crack to fade, the completion step still runs, at once, so the parts don't stay
  // visible.
  if (!crack) {
    if (done) done(spike);
    return;
  }
  crack->SetColor(Engine::Color::white().WithAlpha(from));
  Engine::Handle<Engine::Sprite> shown = crack;
  Engine::Handle<BoneSpikeController> faded = &spike;
  // Kept in the spike so that its next rise can pause this fade. The getter and setter go through
  // a handle, since the sprite may vanish during the fade.
  spike.tweener = Engine::Tweens::To([shown] { return shown.Get() ? shown->GetColor().a : 0.0f; },
                                     [shown](float a) {
                                       if (Engine::Sprite* s = shown.Get()) s->SetAlpha(a);
                                     },
                                     to, duration)
                      .SetTarget(crack)
                      .SetEase(Engine::Ease::OutSine)
                      .OnComplete([faded, done = std::move(done)] {
                        if (BoneSpikeController* s = faded.Get(); s && done) done(*s);
                      });
}

void SkillController_BoneSpike::ResetAssets(BoneSpikeController& spike) {
  for (const auto& asset : spike.assets)
    if (Engine::GameObject* object = asset.Get()) object->SetActive(false);
  // The fade left the alpha at 0. Without this the crack of the next rise would be invisible until
  // its own fade began 0.4 s later. It comes after the hiding, so the crack doesn't flash up
  // again.
  if (Engine::Sprite* crack = spike.mainSprite.Get()) crack->SetColor(Engine::Color::white().WithAlpha(CrackAlpha));
}

// Parts still parented here need no separate handling. The check also catches parts of spikes that
// have long sunk, since they stay detached while hidden.
void SkillController_BoneSpike::OnDestroy() {
  // A raised spike's parts hang in the world, not under this object: they
  // go with it.
  for (const auto& spike : spikes)
    if (BoneSpikeController* s = spike.Get())
      for (const auto& asset : s->assets)
        if (Engine::GameObject* object = asset.Get())
          if (!object->GetTransform()->IsChildOf(GetTransform())) Engine::Object::Destroy(object);
  SkillController::OnDestroy();
}

}  // namespace Quenthal

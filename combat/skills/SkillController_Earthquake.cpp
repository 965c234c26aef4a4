// Earthquake and its talisman variant: the hop, the landing, the three
// damage checks and the cracks' fade.
#include "combat/skills/SkillController_Earthquake.h"

#include <string_view>

#include "app/audio/VARNAudioManager.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/GroundQuake.h"
#include "combat/skills/SkillDataFile.h"
#include "config/PM_RemoteParameters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {
namespace {

using A = EnumSkeletonAnimation;

}  // namespace

// Runs a ground slam in two stages linked by a delayed call: PlaySkill stores the targets and
// starts the hop, then land places the effect sprites and, unless the owner is in a hurt or lying
// clip, starts the quake. The quake makes its first damage check at once and schedules two more,
// then a fade that hides the sprites. Each check hands the same isDamageDealt flags to
// GroundQuake::Hit, so their indexes must match the stored opponent list. Delayed calls hold
// handles and do nothing once the skill is gone. Set-up must fill the sprite list before PostSetup
// hides it.
void SkillController_Earthquake::BaseSetup() {
  RelatedSkeletonAnimation = A::Skill_Earthquake;
  assets.clear();
  for (Engine::Transform* child : GetTransform()->Children())
    if (std::string_view(child->GetGameObject()->Name()).starts_with("SpriteAnimator_Skill_"))
      assets.emplace_back(child->GetGameObject());
  if (!assets.empty()) mainSprite = assets.front()->GetComponent<Engine::Sprite>();
}

// The mythic level needs both a mythic parent and this skill being an additional one; otherwise
// the level comes from LevelFrom. SetAtLevel assigns damage and cool-down afresh, so
// ApplyItemsStats has to follow it or its changes to them would be lost.
void SkillController_Earthquake::PostSetup(CharacterBase* parent) {
  const bool mythicLevel = parent && parent->isMythic && isAdditionalSkill;
  SetAtLevel(mythicLevel ? PMBindings::PM_RemoteParameters::GET_REMOTE_PARAMETER_INT(MythicLevelKey, MythicLevelDefault)
                         : LevelFrom(parent));
  ApplyItemsStats(parent);
  HideAssets();
}

// Without the data file the old values stay. The file holds level 1 and the increase counts steps
// above it: level 4 applies three steps, level 1 or lower none. A DamagePercent of 150 becomes a
// factor of 1.5.
void SkillController_Earthquake::SetAtLevel(int32_t level) {
  const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFilePath());
  if (!data) return;
  Skill_DamagePercent = data->Float("DamagePercent") / 100;
  Skill_CD = data->Float("CD");
  Skill_CD_Timer = 0;
  if (level - 1 > 0) PerUpgradeIncrease(data->Entry("IncreasePerUpgrade"), level - 1);
}

void SkillController_Earthquake::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  Skill_DamagePercent += SkillDataFile::DamageIncrease(increase, level);
}

void SkillController_Earthquake::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                           const std::vector<Engine::Handle<CharacterBase>>* opponents,
                                           int32_t skillID, bool, bool world, Callback, bool forced) {
  if (!IsSkillReady() && !forced) return;
  if (skillID != -1 && UseVO && parent) parent->UsedSkill(skillID);
  // One flag per listed opponent, or a single one for the main opponent when no list is given.
  // Clearing them here lets a new use hit the same fighters again.
  isDamageDealt.assign(opponents ? opponents->size() : 1, false);
  // The cool-down waits for the landing: only then does the base's start run.
  Owner = parent;
  Opponent = opponent;
  Opponents = opponents ? *opponents : std::vector<Engine::Handle<CharacterBase>>{};
  // Keeps a null list apart from an empty one: null means the main opponent is the target, while
  // an empty list leaves the checks with nobody to hit.
  hasOpponents = opponents != nullptr;
  if (opponent && opponent->IsAI) opponent->ReactToOpponentSkill(EnumSkillType::Earthquake, 0);
  playSkillEarthquakeAnimation(world);
}

void SkillController_Earthquake::playSkillEarthquakeAnimation(bool world) {
  CharacterBase* owner = Owner.Get();
  SkeletonController* rig = OwnerRig();
  // Leaving here means no landing is scheduled, so neither the quake nor its cool-down starts.
  if (!owner || !rig) return;
  owner->isControlsAvailable = false;
  rig->isVulnerable = false;
  if (Engine::Rigidbody* body = owner->Body()) {
    // Earlier movement is cleared before the push, so a running owner doesn't carry its speed into
    // the hop.
    body->SetVelocity(Engine::Vector2{0, 0});
    body->Sleep();
    body->AddForce(Engine::Vector3{0, HopForce, 0});
  }
  rig->SetAnimation(RelatedSkeletonAnimation, true, false, true, 1, 1, true, Engine::PlayMode::StopSameLayer, false, 1,
                    0.5f);
  if (!skillAudioClip.empty())
    if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(skillAudioClip);
  Engine::Handle<SkillController_Earthquake> self = this;
  // Set together with the lost controls and invulnerability, so that OnDestroy knows it has to
  // give them back if the landing never comes.
  isWhileHop_ = true;
  VARNUtils::WaitForSecondsGlobal(this, HopTime, [self, world] {
    if (SkillController_Earthquake* skill = self.Get()) skill->land(world);
  });
}

void SkillController_Earthquake::land(bool world) {
  isWhileHop_ = false;
  const float x = GetTransform()->Position().x;
  for (size_t i = 0; i < assets.size(); ++i) {
    Engine::GameObject* asset = assets[i].Get();
    if (!asset) continue;
    asset->SetActive(true);
    Engine::Transform* t = asset->GetTransform();
    // With world set, the sprites leave the skill's object and stay where the slam landed while
    // the owner walks on. The local scale is set after this, since it is relative to the new
    // parent.
    t->SetParent(world ? nullptr : GetTransform(), true);
    t->SetPosition({x, AssetsY, i == 0 ? MainAssetZ : OtherAssetsZ});
    t->SetEulerZ(0);
    t->SetLocalScale({1, 1, 1});
  }
  CharacterBase* owner = Owner.Get();
  SkeletonController* rig = OwnerRig();
  // The clip playing at the landing decides. Without a rig the owner counts as standing and the
  // quake goes ahead.
  const bool knockedOut = rig && (rig->CurrentAnimation == A::Hurt01 || rig->CurrentAnimation == A::Hurt02 ||
                                  rig->CurrentAnimation == A::Lay);
  if (!knockedOut) {
    BasePlaySkill(owner, Opponent.Get(), hasOpponents ? &Opponents : nullptr);
    earthquake();
  }
  // An owner killed during the hop stays down: the quake itself still runs.
  if (owner && owner->HP <= 0) return;
  // A living owner gets both back even when it was knocked down and lost the quake.
  if (owner) owner->isControlsAvailable = true;
  if (rig) rig->isVulnerable = true;
}

void SkillController_Earthquake::earthquake() {
  if (GamePlayCameraManager* camera = GamePlayCameraManager::Instance()) camera->Shake(ShakeStrength, ShakeTime);
  // The last quake's fade, started or still to come, must not hide these
  // cracks.
  const uint32_t use = BeginUse();
  if (Engine::Sprite* cracks = mainSprite.Get()) {
    // Finds a running fade because that tween names this sprite as its target. The alpha it had
    // reached is then put back to 0.9.
    Engine::Tweens::Kill(cracks);
    UpdateColor(MainSpriteAlpha);
  }
  Engine::Handle<SkillController_Earthquake> self = this;
  // The check at time 0 runs directly; the loop below schedules the ones at 0.1 s and 0.2 s, which
  // can still catch a fighter who was not hittable at the first.
  tryDealDamage();
  for (const float at : {CheckTimes[1], CheckTimes[2]})
    VARNUtils::WaitForSecondsGlobal(this, at, [self] {
      if (SkillController_Earthquake* skill = self.Get()) skill->tryDealDamage();
    });
  // The fade begins 0.8 s after the landing and takes 3.5 s, so the sprites are hidden about 4.3 s
  // after it.
  VARNUtils::WaitForSecondsGlobal(this, FadeDelay, [self, use] {
    SkillController_Earthquake* skill = self.Get();
    if (!skill || !skill->IsCurrentUse(use)) return;
    Engine::Sprite* sprite = skill->mainSprite.Get();
    // With no sprite to fade there would be no tween to complete, so the assets are hidden at
    // once.
    if (!sprite) {
      skill->HideAssets();
      return;
    }
    skill->UpdateColor(MainSpriteAlpha);
    // The tween may outlive the sprite, so both its getter and setter go through a handle.
    Engine::Handle<Engine::Sprite> faded = sprite;
    Engine::Tweens::To([faded] { return faded.Get() ? faded->GetColor().a : 0.0f; },
                       [faded](float a) {
                         if (Engine::Sprite* s = faded.Get()) s->SetAlpha(a);
                       },
                       0.0f, FadeTime)
        .SetTarget(sprite)
        .SetEase(Engine::Ease::OutSine)
        .OnComplete([self] {
          SkillController_Earthquake* done = self.Get();
          if (!done) return;
          // Hidden first, then made opaque again; the other order could flash the cracks at full
          // strength.
          done->HideAssets();
          done->UpdateColor(MainSpriteAlpha);
        });
  });
}

void SkillController_Earthquake::tryDealDamage() {
  if (!hasOpponents) {
    tryDealDamageOpponent(Opponent.Get(), 0);
    return;
  }
  // A copy: a hit may change the fight's lists.
  const std::vector<Engine::Handle<CharacterBase>> targets = Opponents;
  // Fighters that no longer exist keep their place in the list, so index i still points at the
  // right flag.
  for (size_t i = 0; i < targets.size(); ++i) tryDealDamageOpponent(targets[i].Get(), i);
}

// Once the owner is gone, the remaining checks deal nothing. The main opponent is passed beside
// the target so that Hit can tell the two apart.
void SkillController_Earthquake::tryDealDamageOpponent(CharacterBase* target, size_t index) {
  if (CharacterBase* owner = Owner.Get())
    GroundQuake::Hit(*owner, target, Opponent.Get(), index, isDamageDealt, Skill_DamagePercent);
}

void SkillController_Earthquake::UpdateColor(float alpha) {
  if (Engine::Sprite* sprite = mainSprite.Get()) sprite->SetColor(Engine::Color::white().WithAlpha(alpha));
}

void SkillController_Earthquake::HideAssets() {
  for (const auto& asset : assets)
    if (Engine::GameObject* object = asset.Get()) object->SetActive(false);
}

// The delayed landing does nothing after this, so whatever the hop took from the owner has to be
// returned here.
void SkillController_Earthquake::OnDestroy() {
  // A skill set rebuilt during the hop must not leave the fighter
  // untouchable and without controls.
  if (isWhileHop_)
    if (CharacterBase* owner = Owner.Get()) {
      owner->isControlsAvailable = true;
      if (SkeletonController* rig = OwnerRig()) rig->isVulnerable = true;
    }
  // Shown cracks hang in the world, not under this object: they go with it.
  for (const auto& asset : assets)
    if (Engine::GameObject* object = asset.Get())
      if (!object->GetTransform()->IsChildOf(GetTransform())) Engine::Object::Destroy(object);
  SkillController::OnDestroy();
}

// The base set-up assigns its own clip, so the variant's must be written after it. Levels need no
// code here, as SetAtLevel reads the file through the virtual DataFilePath.
void SkillController_A_Earthquake::BaseSetup() {
  SkillController_Earthquake::BaseSetup();
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_A_Earthquake;
}

}  // namespace Quenthal

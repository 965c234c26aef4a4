// Nova: the ring's burst, its five widening damage checks and its fade.
#include "combat/skills/SkillController_Nova.h"

#include <algorithm>
#include <cmath>

#include "app/audio/VARNAudioManager.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/VARNUtils.h"
#include "combat/effects/EffectsFactory.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/records/ModeRunCounters.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillDataFile.h"
#include "combat/skills/SkillTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

namespace {

// Bursts a growing ring and damages targets as it widens. PlaySkill chooses the targets, clears
// their hit flags and calls nova, which holds the mage, starts the growth tween and schedules the
// calls of tryDealDamage. tempCharactersList and isDamageDealt run in parallel by index, so a
// target is hit at most once per use. The end of the growth calls StopSkill, which fades the
// sprites; after the fade ReleaseMage undoes what nova set on the mage.
template <class T>
T* TemplateChildWith(Engine::Transform* root, const char* name) {
  Engine::Transform* child = SkillTemplates::TemplateChild(root, name);
  return child ? child->GetGameObject()->GetComponent<T>() : nullptr;
}

void MoveToZ(Engine::Transform* t, float z) {
  const Engine::Vector3 at = t->Position();
  t->SetPosition({at.x, at.y, z});
}

}  // namespace

void SkillController_Nova::BaseSetup() {
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_Nova;
  Engine::Transform* root = GetTransform();
  SpriteTransform = SkillTemplates::TemplateChild(root, "SpriteTransform");
  // Without a SpriteTransform child the two sprites are looked up under the root instead.
  Engine::Transform* ring = SpriteTransform.Get() ? SpriteTransform.Get() : root;
  NovaSprite = TemplateChildWith<Engine::Sprite>(ring, "NovaSprite");
  NovaFloorSprite = TemplateChildWith<Engine::Sprite>(ring, "NovaFloorSprite");
  Sparks = TemplateChildWith<Engine::ParticleSystem>(root, "Sparks");
  // Kept because the fade takes the sprites' alpha down to 0; nova puts this colour back at the
  // next use.
  if (Engine::Sprite* sprite = NovaSprite.Get()) initialNovaColor = sprite->GetColor();
  tempCharactersList.clear();
  // One flag per enemy the tower has on the floor at once; a larger wave
  // grows the flags.
  isDamageDealt.assign(
      GameManager::CurrentGameType == GameType::SurvivalTower ? SurvivalTowerGameplayCounters::MaxAmountOfEnemiesAtOnce : 1,
      false);
}

void SkillController_Nova::PostSetup(CharacterBase* parent) {
  ShowRings(false);
  SkillController::PostSetup(parent);
}

void SkillController_Nova::ShowRings(bool shown) {
  if (Engine::Sprite* ring = NovaSprite.Get()) ring->GetGameObject()->SetActive(shown);
  if (Engine::Sprite* floor = NovaFloorSprite.Get()) floor->GetGameObject()->SetActive(shown);
}

// ---- level scaling ----

void SkillController_Nova::SetAtLevel(int32_t level) {
  // Set before the file is loaded, so the stun of level 3 and above follows the level even when
  // the data is missing.
  IsMaxLevel = level > 2;
  const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFile);
  if (!data) return;
  Skill_Distance = data->Float("Distance");
  data->ApplyDamageSkillLevel(*this, level);
}

void SkillController_Nova::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  Skill_DamagePercent += SkillDataFile::DamageIncrease(increase, level);
}

// ---- a use ----

void SkillController_Nova::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                     const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID,
                                     bool, bool, Callback, bool forced) {
  if (!IsSkillReady() && !forced) return;
  if (UseVO && parent) parent->UsedSkill(skillID);
  BasePlaySkill(parent, opponent, opponents);

  // In the tower every opponent passed in is a candidate; elsewhere the list holds just the main
  // one. This reads the members after BasePlaySkill has been given the new opponents, so it has to
  // stay below that call.
  if (GameManager::CurrentGameType == GameType::SurvivalTower && hasOpponents)
    tempCharactersList = Opponents;
  else
    tempCharactersList.assign(1, Opponent);
  std::fill(isDamageDealt.begin(), isDamageDealt.end(), false);

  const SkeletonController* rig = parent ? parent->Skeleton.Get() : nullptr;
  const float rigScale = rig ? rig->GetTransform()->LocalScale().x : 1;
  // Divides the rig's own scale out of the ring's: a rig at 0.5 doubles the factor, one at 2
  // halves it. A missing rig or a zero scale counts as 1, which avoids a division by zero.
  scaleFactor = RingScale / (rigScale != 0 ? rigScale : 1);

  ShowRings(true);
  Engine::Sprite* floor = NovaFloorSprite.Get();
  if (floor) MoveToZ(floor->GetTransform(), FloorZ);
  // The ring takes the floor sprite's x and y, so the two stay concentric and differ only in
  // depth.
  if (Engine::Sprite* ring = NovaSprite.Get(); ring && floor) {
    const Engine::Vector3 at = floor->GetTransform()->Position();
    ring->GetTransform()->SetPosition({at.x, at.y, RingZ});
  }
  if (Engine::ParticleSystem* sparks = Sparks.Get()) {
    MoveToZ(sparks->GetTransform(), SparksZ);
    sparks->Play();
  }
  nova();
}

void SkillController_Nova::nova() {
  if (!skillAudioClip.empty())
    if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(skillAudioClip);
  if (Engine::Sprite* ring = NovaSprite.Get()) ring->SetColor(initialNovaColor);
  if (Engine::Sprite* floor = NovaFloorSprite.Get()) floor->SetColor(initialNovaColor);

  if (SkeletonController* rig = OwnerRig()) {
    rig->SetAnimation(EnumSkeletonAnimation::Skill_Nova, true, false, false, 0, 1, true, Engine::PlayMode::StopAll,
                      false, 1, 0.5f);
    // From here the mage can neither be hurt nor steered until ReleaseMage; the flags set here and
    // just below must match the ones it resets.
    rig->isVulnerable = false;
  }
  if (CharacterBase* owner = Owner.Get()) owner->isControlsAvailable = false;
  BeginUse();

  Engine::Handle<SkillController_Nova> self = this;
  if (Engine::Transform* grows = SpriteTransform.Get()) {
    // Starts from nothing at each use, since the last burst left the transform at full size.
    grows->SetLocalScale({0, 0, 0});
    Engine::Tweens::Scale(grows, scaleFactor, GrowTime).SetEase(Engine::Ease::Linear).OnComplete([self] {
      if (SkillController_Nova* skill = self.Get()) skill->StopSkill();
    });
  }
  // Delay and reach grow together: the third check runs after 3 × CheckInterval with a share of 3
  // × ShareStep + ShareBase.
  for (int i = 1; i <= CheckCount; ++i) {
    const float step = static_cast<float>(i);
    VARNUtils::WaitForSecondsGlobalParam<float>(this, step * CheckInterval, Engine::Delegate<void(float)>([self](float share) {
                                                  if (SkillController_Nova* skill = self.Get()) skill->tryDealDamage(share);
                                                }),
                                                step * ShareStep + ShareBase);
  }
}

void SkillController_Nova::tryDealDamage(float share) {
  CharacterBase* owner = Owner.Get();
  if (!owner || tempCharactersList.empty()) return;
  // Resizing keeps the hits already recorded and adds unset flags for the extra targets.
  if (isDamageDealt.size() < tempCharactersList.size()) isDamageDealt.resize(tempCharactersList.size(), false);
  const float reach = Skill_Distance * share;
  for (size_t i = 0; i < tempCharactersList.size(); ++i) {
    CharacterBase* target = tempCharactersList[i].Get();
    SkeletonController* targetRig = target ? target->Skeleton.Get() : nullptr;
    // A target that is invulnerable now is skipped without being marked, so a later check of the
    // same burst can still hit it.
    if (isDamageDealt[i] || !targetRig || !targetRig->IsVulnerable()) continue;
    // The distance is measured in the plane, without depth. With Skill_Distance 600 and a share of
    // 0.5, targets within 300 are hit.
    if ((owner->Position2D() - target->Position2D()).magnitude() > reach) continue;

    bool isCritical = false;
    const float damage = RollSkillDamage(*owner, isCritical);
    // The stun goes to the main opponent whichever target was hit, so in the tower a hit on
    // another enemy stuns it as well.
    if (IsMaxLevel)
      if (CharacterBase* main = Opponent.Get())
        if (EffectsFactory* effects = EffectsFactory::Instance()) {
          const EffectData time{MainOpponentStun};
          effects->CreateEffect(EnumEffect::Stun, owner, main, &time, false);
        }
    GotDamageOptions hit;
    hit.isCritical = isCritical;
    hit.damageColor = VARNConstants::DamageColor_Basic;
    hit.isStrong = true;
    hit.direction = KnockDirection(owner->X(), target->X(), targetRig);
    // A target on its way into or out of the screen gets a much weaker sideways push, 1.5 instead
    // of 5.
    hit.xVelocityMultiplier = target->GoIntoScreen || target->GoOutOfScreen ? 1.5f : 5;
    hit.yVelocityMultiplier = 1.5f;
    hit.useReflect = false;
    hit.bypassBlock = true;
    hit.isFromChargeOrNova = true;
    target->GotDamage(owner, damage, hit);

    target->UpdateClamp = true;
    isDamageDealt[i] = true;
    if (SkeletonController* rig = owner->Skeleton.Get()) {
      rig->PlayPoisonEffect(target, 1);
      rig->PlayLightningEffect(target, -1, false);
    }
  }
}

// Begins the fade and returns; the mage is still held until the ring's fade completes. The floor
// fades alongside it without a callback, so the release happens once.
void SkillController_Nova::StopSkill() {
  if (!Owner.Get()) return;
  Engine::Handle<SkillController_Nova> self = this;
  const auto fade = [](Engine::Handle<Engine::Sprite> sprite) {
    // The getter and setter look the sprite up through its handle each time, so a sprite destroyed
    // during the fade is simply passed over.
    return Engine::Tweens::ToAlpha(
        [sprite] { return sprite.Get() ? sprite.Get()->GetColor() : Engine::Color::clear(); },
        [sprite](Engine::Color c) {
          if (Engine::Sprite* s = sprite.Get()) s->SetColor(c);
        },
        0, FadeTime);
  };
  const auto done = [self] {
    SkillController_Nova* skill = self.Get();
    if (!skill) return;
    skill->ShowRings(false);
    skill->ReleaseMage();
  };
  if (NovaFloorSprite.Get()) fade(NovaFloorSprite);
  // Without a ring to fade the mage is released at once.
  if (NovaSprite.Get())
    fade(NovaSprite).OnComplete(done);
  else
    done();
}

void SkillController_Nova::ReleaseMage() {
  EndUse();
  if (SkeletonController* rig = OwnerRig()) rig->isVulnerable = true;
  if (CharacterBase* owner = Owner.Get()) owner->isControlsAvailable = true;
}

void SkillController_Nova::OnDestroy() {
  // A skill set rebuilt during the burst or the fade must not leave the
  // mage held and untouchable.
  if (IsInUse()) ReleaseMage();
  SkillController::OnDestroy();
}

}  // namespace Quenthal

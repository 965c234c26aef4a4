// Shadow Strike: transparency, one hit per opponent, the fog and the burst.
#include "combat/skills/SkillController_ShadowStrike.h"

#include "balance/utils/VARNUtils.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillTemplates.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

namespace {

// Rewound to its first frame, shown and played.
void Replay(Engine::SpriteAnimator& sprite) {
  sprite.GetGameObject()->SetActive(true);
  sprite.Stop();
  sprite.SetFrame(0);
  sprite.Play();
}

}  // namespace

// FindEffectSprites handles the dash's own sprites, while the fog and the burst are looked up here
// by name under this transform. Their handles are tested at each later use, so a template without
// one of them still runs the dash.
void SkillController_ShadowStrike::BaseSetup() {
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_ShadowJump;
  FindEffectSprites();
  SpriteAnimator_Skill_Fog = SkillTemplates::TemplateSprite(GetTransform(), SkillTemplates::EffectSpriteName("Fog"));
  SpriteAnimator_Skill_Boom = SkillTemplates::TemplateSprite(GetTransform(), SkillTemplates::EffectSpriteName("Boom"));
}

void SkillController_ShadowStrike::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                             const std::vector<Engine::Handle<CharacterBase>>* opponents,
                                             int32_t skillID, bool flipX, bool world, Callback onFinished,
                                             bool forced) {
  // A refused use ends here, before the owner or any sprite is touched. onFinished is moved into
  // BeginUse and must not be used after this line.
  if (!BeginUse(parent, opponent, opponents, skillID, std::move(onFinished), forced)) return;
  charge(flipX);
  playSkillChargeAnimation(0, flipX, world);
  // Sprite 0 belongs to the charge animation above, so the loop starts at 1: with four sprites and
  // a step of 0.1, sprites 1, 2 and 3 are asked for after 0.1, 0.2 and 0.3.
  for (size_t i = 1; i < EffectSpriteCount(); ++i)
    ShowEffectSpriteLater(i, SpriteInterval * static_cast<float>(i), flipX, world);
  ArmSafetyEnds();
}

// Owner must be live here, as it is used without a test. A fighter without a weapon still turns
// transparent but gets no hit handling.
void SkillController_ShadowStrike::OnDashStarting() {
  CharacterBase* owner = Owner.Get();
  owner->SetAlpha(DashAlpha);
  WeaponController* weapon = owner->Weapon.Get();
  if (!weapon) return;
  // The callback is stored on the weapon itself, so it captures a handle to the weapon and nothing
  // of this skill.
  Engine::Handle<WeaponController> hand = weapon;
  if (GameManager::CurrentGameType == GameType::SurvivalTower) {
    // Each opponent of the wave once: its entry goes false at its hit.
    weapon->isForcedActiveToDealDamageList.assign(Opponents.size(), true);
    // indexHelper ties a fighter to its entry in the list. An empty handle keeps its position, so
    // the indices still match Opponents: with three opponents, a hit on the second turns {true,
    // true, true} into {true, false, true}.
    for (size_t i = 0; i < Opponents.size(); ++i)
      if (CharacterBase* opponent = Opponents[i].Get()) opponent->indexHelper = static_cast<int32_t>(i);
    weapon->OnDealDamageWhileShadowStrike = [hand](CharacterBase* hit) {
      WeaponController* w = hand.Get();
      // A negative index would become a huge size_t in the cast below, so it is turned away first.
      if (!w || !hit || hit->indexHelper < 0) return;
      const auto index = static_cast<size_t>(hit->indexHelper);
      if (index < w->isForcedActiveToDealDamageList.size()) w->isForcedActiveToDealDamageList[index] = false;
    };
  } else {
    // One flag serves all opponents here, so the first hit clears it whoever was touched.
    weapon->OnDealDamageWhileShadowStrike = [hand](CharacterBase*) {
      if (WeaponController* w = hand.Get()) w->IsForcedActiveToDealDamage = false;
    };
  }
  // Raised last, when the list and the callback are already in place. In the tower the callback
  // leaves this flag alone and clears single entries instead.
  weapon->IsForcedActiveToDealDamage = true;
}

void SkillController_ShadowStrike::OnDashArmed(bool flipX) {
  if (Engine::SpriteAnimator* fog = SpriteAnimator_Skill_Fog.Get()) {
    // The fog faces against flipX, the same rule as MirrorsEffectSprite.
    if (Engine::Sprite* picture = fog->GetGameObject()->GetComponent<Engine::Sprite>()) picture->SetFlipX(!flipX);
    Replay(*fog);
  }
  if (Engine::SpriteAnimator* boom = SpriteAnimator_Skill_Boom.Get()) {
    // Left behind where the dash started.
    Engine::Transform* t = boom->GetTransform();
    // The burst takes x and y from the skill but keeps its own z. The position is set in world
    // space, which also works on later dashes, when the burst already hangs outside this object.
    const Engine::Vector3 at = GetTransform()->Position();
    t->SetPosition({at.x, at.y, t->Position().z});
    t->SetParent(nullptr, true);
    Replay(*boom);
  }
  PlayOneShot(additional_skill2AudioClip);
}

// Effect sprites sit at the height of the owner's blob shadow; without a rig or a shadow the base
// class decides.
float SkillController_ShadowStrike::EffectSpriteY(const Engine::SpriteAnimator& sprite) const {
  const SkeletonController* rig = OwnerRig();
  const Engine::GameObject* shadow = rig ? rig->BlobShadow.Get() : nullptr;
  return shadow ? shadow->GetTransform()->Position().y : SkillController_Dash::EffectSpriteY(sprite);
}

void SkillController_ShadowStrike::OnDashEnding() {
  if (CharacterBase* owner = Owner.Get()) ReleaseShadowForm(*owner);
  HideFogAndBurst();
}

// The fog and the burst go at once, the dash sprites only after ChargeFlagDelay. The skill may be
// destroyed during that wait, so the callback holds a handle.
void SkillController_ShadowStrike::OnDashForcedEnd() {
  HideFogAndBurst();
  Engine::Handle<SkillController_ShadowStrike> self = this;
  VARNUtils::WaitForSecondsGlobal(this, ChargeFlagDelay, [self] {
    if (SkillController_ShadowStrike* skill = self.Get()) skill->HideEffectSprites();
  });
}

// Hiding leaves the burst detached from the skill, ready for the next OnDashArmed to move and
// replay it.
void SkillController_ShadowStrike::HideFogAndBurst() {
  if (Engine::SpriteAnimator* fog = SpriteAnimator_Skill_Fog.Get()) fog->GetGameObject()->SetActive(false);
  if (Engine::SpriteAnimator* boom = SpriteAnimator_Skill_Boom.Get()) boom->GetGameObject()->SetActive(false);
}

// A burst that was never detached is still a child of this transform and needs no separate
// Destroy.
void SkillController_ShadowStrike::OnDestroy() {
  // The burst stays in the world where the dash started.
  if (Engine::SpriteAnimator* boom = SpriteAnimator_Skill_Boom.Get())
    if (!boom->GetTransform()->IsChildOf(GetTransform())) Engine::Object::Destroy(boom->GetGameObject());
  SkillController_Dash::OnDestroy();
}

}  // namespace Quenthal

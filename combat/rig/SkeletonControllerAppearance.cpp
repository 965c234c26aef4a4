// How the rig looks: its colours, its head under a helmet, which way it
// faces with the depths that follow, its particles' depth, its blob shadow
// and ground effects. The face and speaking are in SkeletonControllerFace.cpp.
#include <algorithm>
#include <cmath>

#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/ArmorController.h"
#include "combat/items/WeaponController.h"
#include "combat/presentation/DamageDisplayController.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/MageAdditionalEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

namespace {

// Writes colours, facing and the floor shadow straight into the sprites and transforms the rig
// refers to, skipping handles that give nothing. A turn starts in SetFlipX, which stores IsFlipped
// first because the particle and head steps read it, then passes the new facing on to armor and
// weapons. The part depths it applies come from tables that AdoptAuthoredZOrders fills beforehand.
// The shadow needs one init call to fix its floor line; later calls move and scale it along that
// line and bring the ground effects to its height.
void SetLocalDepth(Engine::Transform* t, float z) {
  Engine::Vector3 p = t->LocalPosition();
  if (p.z == z) return;
  p.z = z;
  t->SetLocalPosition(p);
}

// Works on the world z, so the result does not depend on how the parents are turned. A missing
// container is skipped.
void SetWorldDepth(Engine::GameObject* object, float z) {
  if (!object) return;
  Engine::Transform* t = object->GetTransform();
  Engine::Vector3 p = t->Position();
  if (p.z == z) return;
  p.z = z;
  t->SetPosition(p);
}

// The local depths of one item's particle objects for the facing.
void SetItemParticlesDepth(ItemBase* item, float facing) {
  if (!item) return;
  for (const auto& particle : item->particles)
    if (Engine::GameObject* o = particle.Get()) SetLocalDepth(o->GetTransform(), facing * item->particlesOffset);
}

}  // namespace

void SkeletonController::SetColor_Skin(float r, float g, float b, float a) {
  BodyColor = Engine::Color{r, g, b, a};
  for (const auto* list : {&skinSprites, &headSprites})
    for (const auto& sprite : *list)
      if (auto* s = sprite.Get()) s->SetColor(BodyColor);
}

void SkeletonController::SetColor_Other(float r, float g, float b, float a) {
  for (const auto& sprite : otherSprites)
    if (auto* s = sprite.Get()) s->SetColor(Engine::Color{r, g, b, a});
  // The shadow does not take the tint: it goes back to white with its initial alpha whatever
  // colour is passed.
  if (Engine::Sprite* shadow = blobShadowSprite.Get()) shadow->SetColor(Engine::Color{1, 1, 1, initialBlobShadowAlpha});
}

void SkeletonController::SetAlpha_Other(float a) {
  for (const auto& sprite : otherSprites)
    if (auto* s = sprite.Get()) s->SetAlpha(a);
}

void SkeletonController::SetAlpha_Effect(float a) {
  auto fade = [a](Engine::Sprite* s) {
    // Only ever lowers: with a at 0.5, a sprite at 0.8 drops to 0.5 and one at 0.3 stays. Fading
    // back in cannot be done through this method.
    if (s && s->Alpha() > a) s->SetAlpha(a);
  };
  for (const auto& sprite : effectSprites) fade(sprite.Get());
  for (const auto& [key, effect] : effectsMap)
    if (EffectBase* e = effect.Get())
      for (Engine::Sprite* s : e->GetGameObject()->GetComponentsInChildren<Engine::Sprite>(true)) fade(s);
}

void SkeletonController::RefreshHeadPosition() {
  auto* head = HeadContainer.Get();
  if (!head) return;
  // Always taken from the stored headPosition, so repeated turns do not add up. With x 0.2 and a
  // flipVector x of -1 the flipped head sits at -0.2.
  const Engine::Vector3 p =
      IsFlipped ? Engine::Vector3{headPosition.x * flipVector.x, headPosition.y * flipVector.y, headPosition.z * flipVector.z}
                : headPosition;
  head->GetTransform()->SetLocalPosition(p);
}

void SkeletonController::AdoptAuthoredZOrders() {
  for (size_t i = 0; i < ZOrderParts; ++i)
    if (Engine::GameObject* part = PartsSortedByZOrder[i].Get()) {
      // The depths must be read while the parts stand unflipped, or the two tables would be
      // swapped. A half turn about y reverses local z, so a part at 0.3 needs -0.3 when flipped to
      // keep its place in front or behind.
      const float depth = part->GetTransform()->LocalPosition().z;
      notFlippedZOrders[i] = depth;
      flippedZOrders[i] = -depth;
    }
}

void SkeletonController::SetFlipX(bool value, bool force) {
  if (isWorldBoss) return;
  // In the fight scene the delay holds back forced turns too; force only gets past the check for
  // an unchanged facing below.
  if (InFightScene() && flipSideDelayTimer > 0) return;
  if (value == IsFlipped && !force) return;
  flipSideDelayTimer = flipSideDelay;
  IsFlipped = value;

  const float turn = value ? 180.0f : 0.0f;
  GetTransform()->SetLocalEulerY(turn);
  if (DamageDisplayController* display = damageDisplay.Get()) display->GetTransform()->SetLocalEulerY(turn);
  const auto& depths = value ? flippedZOrders : notFlippedZOrders;
  for (size_t i = 0; i < ZOrderParts; ++i)
    if (Engine::GameObject* part = PartsSortedByZOrder[i].Get()) SetLocalDepth(part->GetTransform(), depths[i]);

  SetParticlesFlipX();
  // Children tagged static_effect keep the depth they have; the others are put back to one world
  // depth, since the turn of the rig may have carried them to another.
  if (Engine::GameObject* effects = EffectsContainer.Get())
    for (Engine::Transform* child : effects->GetTransform()->Children())
      if (child->GetGameObject()->Tag() != "static_effect") SetWorldDepth(child->GetGameObject(), EffectsDepth);
  SetWorldDepth(GroundEffectsContainer.Get(), GroundEffectsDepth);
  SetWorldDepth(SkillsContainer.Get(), SkillsDepth);

  CharacterBase* fighter = ReferencedCharacter.Get();
  if (fighter)
    for (const auto& [type, piece] : fighter->Items)
      if (ArmorController* armor = piece.Get()) armor->NotifyFlipChanged(value);
  if (WeaponController* weapon = MainWeapon.Get()) weapon->NotifyFlipChanged(value);
  if (WeaponController* weapon = SecondWeapon.Get()) weapon->NotifyFlipChanged(value);

  if (fighter)
    if (Engine::ParticleSystem* artifact = fighter->ReferencedArtifactParticles.Get()) {
      Engine::Transform* t = artifact->GetTransform();
      // The magnitude is taken first so that the sign depends on the facing alone: 0.4 becomes 0.4
      // when flipped and -0.4 when not, however often this runs.
      const float magnitude = std::fabs(t->LocalPosition().z);
      SetLocalDepth(t, value ? magnitude : -magnitude);
    }
  RefreshHeadPosition();
  if (Engine::GameObject* effects = mageAdditionalEffects.Get())
    if (auto* mage = effects->GetComponent<MageAdditionalEffects>()) mage->NotifyFlipChanged(value);
}

void SkeletonController::ResetupFlip() {
  const bool former = IsFlipped;
  IsFlipped = !IsFlipped;
  SetFlipX(former);
}

void SkeletonController::SetParticlesFlipX() {
  // Weapon containers use two stored depths, while the rig's and the items' particles use an
  // offset times the facing: 0.2 gives 0.2, or -0.2 when flipped.
  const float p = IsFlipped ? flippedParticleZ : notFlippedParticleZ;
  for (const auto* weapon : {&MainWeapon, &SecondWeapon})
    if (WeaponController* w = weapon->Get())
      if (Engine::GameObject* container = w->ParticleContainer.Get()) SetLocalDepth(container->GetTransform(), p);
  const float f = IsFlipped ? -1.0f : 1.0f;
  for (const auto& particle : particles)
    if (Engine::GameObject* o = particle.Get()) SetLocalDepth(o->GetTransform(), f * particlesOffset);
  CharacterBase* fighter = ReferencedCharacter.Get();
  if (!fighter) return;
  for (const auto& [type, piece] : fighter->Items) SetItemParticlesDepth(piece.Get(), f);
  SetItemParticlesDepth(fighter->Weapon.Get(), f);
  SetItemParticlesDepth(fighter->SecondaryWeapon.Get(), f);
}

void SkeletonController::updateBlobShadow(bool init) {
  const CharacterBase* fighter = ReferencedCharacter.Get();
  const bool fightRig = !isUI;
  // An init call goes through for a menu rig as well; the regular update needs both
  // UpdateBlobShadow and a rig outside the UI.
  if (!init && !(UpdateBlobShadow && fightRig)) return;
  Engine::GameObject* shadow = BlobShadow.Get();
  if (!shadow) return;
  Engine::Transform* t = shadow->GetTransform();
  if (init) {
    // The shadow's line is the floor under the fighter standing at rest.
    if (fighter) {
      const Engine::Transform* own = fighter->GetTransform();
      // Subtracts how far the fighter is above its landing height, so an init in mid-jump still
      // finds the floor. World y 3, local y 1.5 and landing y 1 give 2.5, plus blobShadowRestY_.
      BlobShadowFixedYPosition =
          own->Position().y - (own->LocalPosition().y - fighter->landOnGroundLocalY) + blobShadowRestY_;
    } else {
      BlobShadowFixedYPosition = t->Position().y;
    }
  } else {
    const Engine::GameObject* root = Container.Get();
    const float x = root ? root->GetTransform()->Position().x : GetTransform()->Position().x;
    // The shadow follows x only; its y stays on the fixed line, so a jump does not lift it.
    t->SetPosition({x, BlobShadowFixedYPosition, t->Position().z});
    const float height = fighter ? fighter->Height() : 0;
    // Height 0 gives full size, 1 gives 0.5, and from 1.5 upwards it stays at 0.25. A height below
    // 0 does not enlarge it past 1.
    const float scale = std::clamp(1 - 0.5f * height, 0.25f, 1.0f);
    t->SetLocalScale({scale, scale, scale});
    // Flat on the floor also while the body lies or rolls.
    t->SetEulerZ(0);
  }
  SetLocalDepth(t, IsFlipped ? -9.0f : 9.0f);
  // In the Sumo ring a fighter pushed out falls below the floor: its shadow
  // stays on the ring's line, so it goes.
  if (fightRig && fighter && GameManager::CurrentSpecialGameEventType == SpecialGameEventType::Sumo &&
      fighter->GetTransform()->LocalPosition().y < fighter->landOnGroundLocalY - 10)
    if (Engine::Sprite* sprite = blobShadowSprite.Get()) sprite->SetEnabled(false);
  // Comes last because it copies the shadow's y, which has just been set.
  updateGoundEffectsPosition();
}

void SkeletonController::updateGoundEffectsPosition() {
  Engine::GameObject* ground = GroundEffectsContainer.Get();
  const Engine::GameObject* shadow = BlobShadow.Get();
  if (!ground || !shadow) return;
  Engine::Transform* t = ground->GetTransform();
  const Engine::Vector3 p = t->Position();
  t->SetPosition({p.x, shadow->GetTransform()->Position().y, p.z});
}

void SkeletonController::SetupTrail(Engine::GameObject* trail) {
  // Shared with the secondary trail, so the flag alone does not tell which one was set.
  IsTrailUsed = true;
  TrailObject = trail;
}

void SkeletonController::SetupSecondaryTrail(Engine::GameObject* trail) {
  IsTrailUsed = true;
  SecondaryTrailObject = trail;
}

}  // namespace Quenthal

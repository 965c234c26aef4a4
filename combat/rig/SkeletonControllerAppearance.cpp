// How the rig looks: its colours, its head under a helmet, its face and
// speaking, and which way it faces.
#include <cmath>

#include "combat/fighters/CharacterBase.h"
#include "combat/items/ArmorController.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

void SkeletonController::SetColor_Skin(float r, float g, float b, float a) {
  for (const auto& sprite : skinSprites)
    if (auto* s = sprite.Get()) s->SetColor(Engine::Color{r, g, b, a});
}

void SkeletonController::SetColor_Other(float r, float g, float b, float a) {
  for (const auto& sprite : otherSprites)
    if (auto* s = sprite.Get()) s->SetColor(Engine::Color{r, g, b, a});
}

void SkeletonController::SetAlpha_Other(float a) {
  for (const auto& sprite : otherSprites)
    if (auto* s = sprite.Get()) s->SetAlpha(a);
}

void SkeletonController::SetAlpha_Effect(float a) {
  for (const auto& sprite : effectSprites)
    if (auto* s = sprite.Get()) s->SetAlpha(a);
}

void SkeletonController::RefreshHeadPosition() {
  const CharacterBase* fighter = ReferencedCharacter.Get();
  headPosition = fighter && fighter->HasItem(EnumItemType::Helmet) ? headPositionWithHelmet : headPositionDefault;
  auto* head = HeadContainer.Get();
  if (!head) return;
  Engine::Vector3 p = headPosition;
  if (IsFlipped) {
    p.x = -p.x;
    p.z = -p.z;
  }
  head->GetTransform()->SetLocalPosition(p);
}

// Debt: the faces and the speaking mouth come with the rig's face pictures.
void SkeletonController::ChangeFaceState(FaceState) {}
void SkeletonController::StartSpeaking() {}
void SkeletonController::StopSpeaking() {}

void SkeletonController::ApplyFlipScale() {
  Engine::Transform* t = GetTransform();
  Engine::Vector3 scale = t->LocalScale();
  const float turn = IsFlipped ? -1.0f : 1.0f;
  scale.x = std::fabs(scale.x) * turn;
  scale.z = std::fabs(scale.z) * turn;
  t->SetLocalScale(scale);
  for (const auto& [bone, depth] : authoredDepths_) {
    Engine::Transform* b = bone.Get();
    if (!b) continue;
    Engine::Vector3 p = b->LocalPosition();
    p.z = depth * turn;
    b->SetLocalPosition(p);
  }
}

void SkeletonController::SetFlipX(bool value, bool force) {
  if (isWorldBoss) return;
  if (!force && (value == IsFlipped || flipTimer_ > 0)) return;
  IsFlipped = value;
  ApplyFlipScale();
  flipTimer_ = flipSideDelay;
  RefreshHeadPosition();
  if (const CharacterBase* fighter = ReferencedCharacter.Get())
    for (const auto& [type, piece] : fighter->Items)
      if (ArmorController* armor = piece.Get()) armor->NotifyFlipChanged(value);
  if (WeaponController* weapon = MainWeapon.Get()) weapon->NotifyFlipChanged(value);
}

}  // namespace Quenthal

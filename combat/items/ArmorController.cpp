/*
 * Puts an armour piece on a fighter's rig and takes it off again. Equipping looks up a bone and a
 * depth anchor for each part sprite, moves the parts onto those bones and hides the body skin they
 * cover; a base-only equip skips the moving and hiding. Both paths finish with the depth
 * calculation, which needs the anchors found at the start and is meant to run again whenever the
 * facing changes. Unequipping shows the skin again and destroys the parts and the piece, so the
 * object must not be used afterwards.
 */
#include "combat/items/ArmorController.h"

#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/AdditionalValues.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

namespace {


// The depth offset of a part type for the rig's facing, before its anchor
// and shift.
float FlipDepthOffset(EnumArmorPartType type, bool flipped, float toBody, float toForearms) {
  // Offsets mirror with the facing. A Body part with toBody 0.1 gets -0.15 unflipped and 0.15
  // flipped. The two back types have the opposite sign, 0.2 unflipped and -0.2 flipped, so they
  // lie on the other side of their anchor from the front parts.
  switch (type) {
    case EnumArmorPartType::Body:
      return flipped ? toBody + 0.05f : -0.05f - toBody;
    case EnumArmorPartType::LeftForearm:
    case EnumArmorPartType::RightForearm:
      return flipped ? toForearms + 0.05f : -0.05f - toForearms;
    case EnumArmorPartType::HelmetBack:
    case EnumArmorPartType::ArmorBack:
      return flipped ? -0.2f : 0.2f;
    default:
      return flipped ? 0.05f : -0.05f;
  }
}

bool IsZero(Engine::Vector3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }

// The body skin part a piece covers, when the rig has it.
Engine::Sprite* SkinPart(const SkeletonController* rig, EnumArmorPartType type) {
  const auto index = static_cast<size_t>(type);
  // A rig may have fewer skin parts than there are part types, so the index is checked before use.
  if (!rig || index >= rig->SkinElements.size()) return nullptr;
  return rig->SkinElements[index].Get();
}

}  // namespace

void ArmorController::Init(std::string_view statsJSON, bool isEnemy) {
  BaseInit(statsJSON, isEnemy);
  if (auto* body = GetGameObject()->GetComponent<Engine::Rigidbody>()) Engine::Object::Destroy(body);
}

void ArmorController::EquipItem(CharacterBase* fighter, bool onlyBase) {
  if (!fighter) return;
  Parent = fighter;
  SkeletonController* rig = fighter->Skeleton.Get();
  // The anchors are filled before either path below, as NotifyFlipChanged reads them; without a
  // rig both are cleared, so nothing from an earlier wearer remains.
  for (const auto& handle : ReferencedItems) {
    AdditionalValues* part = handle.Get();
    if (!part) continue;
    part->ParentContainer = rig ? rig->GetArmor_ReferencedContainer(part->ArmorType) : nullptr;
    part->ParentReferencedItemZOrder = rig ? rig->GetArmor_ReferencedItem_Z_Order(part->ArmorType) : nullptr;
  }
  const bool flipped = rig && rig->IsFlipped;
  if (onlyBase) {
    ItemBase::EquipItem(fighter, onlyBase);
    NotifyFlipChanged(flipped);
    return;
  }

  Engine::GameObject* rigContainer = rig ? rig->Container.Get() : nullptr;
  if (Engine::ParticleSystem* particles = ReferencedArtifactParticles.Get()) {
    fighter->ReferencedArtifactParticles = particles;
    if (Engine::GameObject* particlesParent = ArtifactsParticlesParent.Get()) {
      fighter->ArtifactsParticlesParent = particlesParent;
      if (rigContainer) {
        particlesParent->GetTransform()->SetParent(rigContainer->GetTransform(), false);
        particlesParent->GetTransform()->SetLocalPosition({0, 0, 0});
      }
    }
  }

  ItemBase::EquipItem(fighter, onlyBase);

  if (rigContainer) GetTransform()->SetParent(rigContainer->GetTransform(), false);
  // In the Sumo event the fighters show their skin, and a world boss wears
  // its record's pieces for their stats only: neither draws them.
  const bool hidden = CurrentFight::IsSpecialEvent(SpecialGameEventType::Sumo) || (rig && rig->isWorldBoss);
  for (const auto& handle : ReferencedItems) {
    AdditionalValues* part = handle.Get();
    if (!part) continue;
    Engine::Transform* t = part->GetTransform();
    if (Engine::GameObject* bone = part->ParentContainer.Get()) t->SetParent(bone->GetTransform(), false);
    // Sets x and y for good, but z only for now: the NotifyFlipChanged call at the end overwrites
    // it and so has to come after this loop.
    t->SetLocalPosition(part->Position);
    // Only a rotation with all three parts at 0 takes the piece's: (0, 0, 15) gives 15, while (0,
    // 5, 0) counts as set and gives 0.
    t->SetLocalEulerZ(IsZero(part->Rotation) ? DestinationLocalRotation.z : part->Rotation.z);
    t->SetLocalScale(DesitnationLocalScale);
    if (hidden) part->GetGameObject()->SetActive(false);
  }

  // Pieces not drawn leave the skin beneath as it is.
  if (!hidden) {
    for (EnumArmorPartType covered : SkinPartsToHide)
      if (Engine::Sprite* skin = SkinPart(rig, covered)) skin->SetEnabled(false);
  }

  NotifyFlipChanged(flipped);
}

// Depth is worked out afresh from anchor, offset and shift, never added to the old z, so repeated
// calls do not drift. For a forearm with AdditionalFlipToForearms 0.1, anchor z 0.3 and Shift
// 0.02, it is -0.15 + 0.3 + 0.02 = 0.17 unflipped and 0.15 + 0.3 - 0.02 = 0.43 flipped.
void ArmorController::NotifyFlipChanged(bool newFlip) {
  for (const auto& handle : ReferencedItems) {
    AdditionalValues* part = handle.Get();
    if (!part) continue;
    const Engine::GameObject* anchor = part->ParentReferencedItemZOrder.Get();
    const float z = anchor ? anchor->GetTransform()->LocalPosition().z : 0.0f;
    const float s = newFlip ? -part->Shift : part->Shift;
    const float o = FlipDepthOffset(part->ArmorType, newFlip, AdditionalFlipToBody, AdditionalFlipToForearms);
    Engine::Transform* t = part->GetTransform();
    const Engine::Vector3 p = t->LocalPosition();
    t->SetLocalPosition({p.x, p.y, o + z + s});
  }
}

void ArmorController::UnequipItem(CharacterBase* fighter) {
  if (!fighter) return;
  fighter->RemoveItem(ItemType);
  ItemBase::UnequipItem(fighter);
  SkeletonController* rig = fighter->Skeleton.Get();
  for (EnumArmorPartType covered : SkinPartsToHide)
    if (Engine::Sprite* skin = SkinPart(rig, covered)) skin->SetEnabled(true);
  // Equipping moved the parts under the rig's bones, so destroying the piece's own object would
  // not take them along; each is destroyed by itself, and the piece goes last.
  for (const auto& handle : ReferencedItems)
    if (AdditionalValues* part = handle.Get()) Engine::Object::Destroy(part->GetGameObject());
  Engine::Object::Destroy(GetGameObject());
}

}  // namespace Quenthal

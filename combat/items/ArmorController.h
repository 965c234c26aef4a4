#pragma once
// A worn piece that hangs on the rig's bones (armour, helmet, quiver and
// the like): each part sprite moves under its bone, layered for the rig's
// facing, and the body skin parts it covers are hidden while it is worn.

#include <cstdint>
#include <string_view>
#include <vector>

#include "combat/items/ItemBase.h"
#include "combat/records/EnumArmorPartType.h"
#include "engine/math/Vector3.h"

namespace Engine {
class ParticleSystem;
}

namespace Quenthal {

class AdditionalValues;

class ArmorController : public ItemBase {
 public:
  int32_t ArmorID = 0;
  std::vector<Engine::Handle<AdditionalValues>> ReferencedItems;
  Engine::Vector3 DestinationLocalRotation;
  Engine::Vector3 DesitnationLocalScale{1, 1, 1};
  Engine::Handle<Engine::ParticleSystem> ReferencedArtifactParticles;
  Engine::Handle<Engine::GameObject> ArtifactsParticlesParent;
  std::vector<EnumArmorPartType> SkinPartsToHide;
  Engine::Handle<CharacterBase> Parent;
  float AdditionalFlipToBody = 0;
  float AdditionalFlipToForearms = 0;

  // BaseInit, then the piece's own rigid body, if any, is removed.
  void Init(std::string_view statsJSON, bool isEnemy);
  void EquipItem(CharacterBase* fighter, bool onlyBase) override;
  void UnequipItem(CharacterBase* fighter) override;
  void NotifyFlipChanged(bool newFlip);
};

}  // namespace Quenthal

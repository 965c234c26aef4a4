#pragma once
// Where one part sprite of a worn piece goes on the rig: its bone slot, its
// local place and rotation (a zero rotation takes the piece's), its depth
// shift, and the rig's bone and depth anchor, filled when equipped.

#include "combat/records/EnumArmorPartType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace Engine {
class GameObject;
}

namespace Quenthal {

class AdditionalValues : public Engine::Behaviour {
 public:
  Engine::Vector3 Position;
  Engine::Vector3 Rotation;
  EnumArmorPartType ArmorType = EnumArmorPartType::Body;
  float Shift = 0;
  Engine::Handle<Engine::GameObject> ParentContainer;
  Engine::Handle<Engine::GameObject> ParentReferencedItemZOrder;
};

}  // namespace Quenthal

#pragma once
// The placement an armour piece's part carries for the fighter part it
// attaches to, read by the fighters' item code when the piece is put on.
// A zero Rotation leaves the part's own rotation in place; Shift is extra
// depth, negated when the fighter faces the other way. The two parent
// handles are filled in at equip time.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace Quenthal {

enum class EnumArmorPartType : int32_t {
  Helmet = 0,
  Body = 1,
  LeftArm = 2,
  RightArm = 3,
  LeftForearm = 4,
  RightForearm = 5,
  LeftHand = 6,
  RightHand = 7,
  HelmetBack = 8,
  FullOutfitHelmet = 9,
  RightArmOnTop = 10,
  ArmorBack = 11,
  LeftLeg = 12,
  RightLeg = 13,
  LeftCalf = 14,
  RightCalf = 15,
  LeftFoot = 16,
  RightFoot = 17,
  LeftFingers = 18,
  Face = 19,
  Count = 20,
};

class AdditionalValues final : public ::Engine::Behaviour {
 public:
  ::Engine::Vector3 Position;
  ::Engine::Vector3 Rotation;
  EnumArmorPartType ArmorType = EnumArmorPartType::Helmet;
  float Shift = 0;
  ::Engine::Handle<::Engine::GameObject> ParentContainer;
  ::Engine::Handle<::Engine::GameObject> ParentReferencedItemZOrder;
};

}  // namespace Quenthal

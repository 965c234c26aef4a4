#pragma once
// The rig's bone slots that a worn piece's parts hang on, and the body skin
// parts a piece may cover. Rig tables and item art name them by member name.

#include "config/EnumNames.h"

namespace Quenthal {

enum class EnumArmorPartType : int {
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

template <>
struct EnumNames<EnumArmorPartType> {
  using A = EnumArmorPartType;
  static constexpr auto entries = EnumTable<A::Count>({
      {A::Helmet, "Helmet"},         {A::Body, "Body"},
      {A::LeftArm, "LeftArm"},       {A::RightArm, "RightArm"},
      {A::LeftForearm, "LeftForearm"}, {A::RightForearm, "RightForearm"},
      {A::LeftHand, "LeftHand"},     {A::RightHand, "RightHand"},
      {A::HelmetBack, "HelmetBack"}, {A::FullOutfitHelmet, "FullOutfitHelmet"},
      {A::RightArmOnTop, "RightArmOnTop"}, {A::ArmorBack, "ArmorBack"},
      {A::LeftLeg, "LeftLeg"},       {A::RightLeg, "RightLeg"},
      {A::LeftCalf, "LeftCalf"},     {A::RightCalf, "RightCalf"},
      {A::LeftFoot, "LeftFoot"},     {A::RightFoot, "RightFoot"},
      {A::LeftFingers, "LeftFingers"}, {A::Face, "Face"},
      {A::Count, "Count"},
  });
};

}  // namespace Quenthal

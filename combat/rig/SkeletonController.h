#pragma once
// A fighter's animation rig, for now the state other subsystems read: the
// class it animates, the clip playing, what the fighter is busy with, and
// whether it is a boss's. The rig's behaviour comes with the rig itself.
// Its name tables are the rig's records (combat/records/RigNames.h), read
// here under the rig's names.

#include <map>
#include <string>

#include "balance/types/EnumClass.h"
#include "combat/records/EnumSkeletonAnimation.h"
#include "combat/records/RigNames.h"
#include "engine/core/Behaviour.h"

namespace Quenthal {

class SkeletonController : public Engine::Behaviour {
 public:
  static inline std::map<int, std::string>& EnumSkeletonString = RigNames::EnumSkeletonString;
  static inline std::map<int, std::string>& EnumSkeletonAnimationString = RigNames::EnumSkeletonAnimationString;
  static inline std::map<int, std::string>& EnumClassString = RigNames::EnumClassString;
  static inline std::map<int, std::string>& FaceStateString = RigNames::FaceStateString;
  static void FillNameTables() { RigNames::FillNameTables(); }

  EnumClass Type = EnumClass::WeaponShield;
  EnumSkeletonAnimation CurrentAnimation = EnumSkeletonAnimation::Attack01;
  bool IsWhileHit = false;
  bool IsWhileJump = false;
  bool IsWhileBlock = false;
  bool IsWhileCharge = false;
  bool IsWhileMageCharge = false;
  bool IsWhileAttack = false;
  bool IsBoss = false;
};

}  // namespace Quenthal

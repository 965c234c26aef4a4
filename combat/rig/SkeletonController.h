#pragma once
// A fighter's animation rig, for now the state other subsystems read: the
// class it animates, the clip playing, what the fighter is busy with, and
// whether it is a boss's. The rig's behaviour comes with the rig itself.
//
// The name tables map an enumeration value to its member name; clip, body
// and face resource names are built from them. The central game state fills
// them once when it is created, before any rig exists.

#include <map>
#include <string>

#include "balance/types/EnumClass.h"
#include "combat/records/EnumSkeletonAnimation.h"
#include "engine/core/Behaviour.h"

namespace Quenthal {

class SkeletonController : public Engine::Behaviour {
 public:
  static inline std::map<int, std::string> EnumSkeletonString;
  static inline std::map<int, std::string> EnumSkeletonAnimationString;
  static inline std::map<int, std::string> EnumClassString;
  // Debt: empty until the face states come with the rig's faces.
  static inline std::map<int, std::string> FaceStateString;
  // Fills the tables above that have their enumeration.
  static void FillNameTables();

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

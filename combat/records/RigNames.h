#pragma once
// The rig's name tables: an enumeration value to its member name, from which
// clip, body and face resource names are built. The central game state fills
// them once when it is created, before any rig exists; the rig offers them
// under its own names too (SkeletonController::EnumSkeletonString and the
// rest). Main thread.

#include <map>
#include <string>

namespace Quenthal {

struct RigNames {
  static inline std::map<int, std::string> EnumSkeletonString;
  static inline std::map<int, std::string> EnumSkeletonAnimationString;
  static inline std::map<int, std::string> EnumClassString;
  // Debt: empty until the face states come with the rig's faces.
  static inline std::map<int, std::string> FaceStateString;
  // Fills the tables above that have their enumeration.
  static void FillNameTables();
};

}  // namespace Quenthal

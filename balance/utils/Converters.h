#pragma once
// The fixed conversions between hero classes, bodies and races: the class
// ids of the save format, the class and race words that resource paths and
// texts are built from, and the bodies of generated enemies. Every function
// answers every value: values outside the tables fall back as each one says.

#include <string>
#include <string_view>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumSkeleton.h"
#include "combat/records/EnumSkeletonAnimation.h"

namespace Quenthal {

class Converters {
 public:
  // "WS", "SP", "RP", "AS", "AR", "MG", "PL", "SH"; "Basic" for other values.
  static std::string_view ClassToShortPrefix(EnumClass type);
  // The old class words: "Knight" for WeaponShield and other values.
  static std::string_view ClassToZuli2Name(EnumClass type);
  // The class words of resource paths: "Warrior" for WeaponShield and other
  // values.
  static std::string_view ClassToZuli2NameNew(EnumClass type);
  // "Orc", "Drow", "Undead", "Beast", "Demon", "Chaos" for those races'
  // bodies; "Human" for the human bodies and anything outside 3 to 48.
  static std::string_view RaceToZuli2Name(EnumSkeleton skeleton);

  // The save format's class ids: WeaponShield 0, Archer 1, Mage 2, Assassin
  // 3, Reaper 4, Spearman 5, Paladin 6, Shinobi 7; 0 for other values.
  static int GetIdInJSONByClass(EnumClass type);
  // The inverse; WeaponShield for 0 and any id outside 1 to 7.
  static EnumClass GetClassByIdInJSON(int id);
  // True for the class values of Archer and Mage (4 and 5).
  static bool IsRangedCharacter(int classValue);

  // The body of a generated enemy: tiers 0 to 6 are the races Human, Beast,
  // Undead, Orc, Drow, Demon, Chaos; another tier gives the class's human
  // body, a class outside 0 to 7 gives 0.
  static int SkeletonIDByTierAndClass(int tier, int classValue);
  // The body of a class in a race; Count where the class has no body of that
  // race (Paladin and Shinobi are human only) and for a race outside 0 to 6.
  static EnumSkeleton ToEnumSkeleton(EnumClass type, EnumRase race);
  // The class's base body: its human body, HumanMale for no class.
  static EnumSkeleton BaseHumanSkeleton(EnumClass type);
  // The class a body belongs to; WeaponShield outside 1 to 50.
  static EnumClass SkeletonToClass(EnumSkeleton skeleton);

  // With newClass, the body of the same race for the base class's newer
  // class (Spearman for WeaponShield, Assassin for Archer, Reaper for Mage);
  // bosses and every body above 26 stay.
  static EnumSkeleton BaseSkeletonToNewSkeleton(EnumSkeleton skeleton, bool newClass);
  // The inverse for the race bodies 31 to 48. The human bodies 28 to 30 stay
  // as they are: saved heroes rely on it.
  static EnumSkeleton NewSkeletonToBaseSkeleton(EnumSkeleton skeleton);
  // Spearman to WeaponShield, Reaper to Mage, Assassin to Archer.
  static EnumClass NewClassToBaseClass(EnumClass type);

  // A class's own clip of an animation: the short prefix and the clip name,
  // "WSAttack01" for WeaponShield's Attack01; a value that is no animation
  // gives the prefix alone.
  static std::string ClassAnimationToAnimationName(EnumSkeletonAnimation animation, EnumClass type);
};

}  // namespace Quenthal

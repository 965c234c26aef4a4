#pragma once
// The characters gallery's hero records: the gallery's own class, race and
// level lists, a record per combination, and the game class and body each
// record is built with. The gallery's classes are not the game's: "Warrior"
// is the WeaponShield, and a "Boss" takes the class of its race's boss body.
// Pure data and functions, so the generation can be measured alone.

#include <cstdint>
#include <vector>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumSkeleton.h"
#include "config/EnumNames.h"

namespace Quenthal {

enum class ClassEnum : int {
  Archer = 0,
  Mage = 1,
  Warrior = 2,
  Assassin = 3,
  Reaper = 4,
  Spearman = 5,
  Boss = 6,
  Paladin = 7,
  Shinobi = 8,
};

enum class RaceEnum : int {
  Beast = 0,
  Demon = 1,
  Drow = 2,
  Human = 3,
  Orc = 4,
  Undead = 5,
  Chaos = 6,
};

enum class LvlEnum : int { LVL1 = 1, LVL2 = 2, LVL3 = 3, LVL4 = 4, LVL5 = 5 };

template <>
struct EnumNames<ClassEnum> {
  using C = ClassEnum;
  static constexpr auto entries = EnumTable<C::Shinobi>({
      {C::Archer, "Archer"},
      {C::Mage, "Mage"},
      {C::Warrior, "Warrior"},
      {C::Assassin, "Assassin"},
      {C::Reaper, "Reaper"},
      {C::Spearman, "Spearman"},
      {C::Boss, "Boss"},
      {C::Paladin, "Paladin"},
      {C::Shinobi, "Shinobi"},
  });
};

template <>
struct EnumNames<RaceEnum> {
  using R = RaceEnum;
  static constexpr auto entries = EnumTable<R::Chaos>({
      {R::Beast, "Beast"},
      {R::Demon, "Demon"},
      {R::Drow, "Drow"},
      {R::Human, "Human"},
      {R::Orc, "Orc"},
      {R::Undead, "Undead"},
      {R::Chaos, "Chaos"},
  });
};

// One hero of the gallery.
struct Character {
  int32_t outfitID = 0;
  RaceEnum race = RaceEnum::Human;
  ClassEnum characterClass = ClassEnum::Warrior;
  LvlEnum ArmorLvl = LvlEnum::LVL1;
  LvlEnum HelmetLvl = LvlEnum::LVL1;
  LvlEnum WeaponLvl = LvlEnum::LVL1;
  LvlEnum AdditionalLvl = LvlEnum::LVL1;

  bool operator==(const Character&) const = default;
};

// What to build: the lists of the gallery's settings.
struct GallerySelection {
  std::vector<int32_t> outfitID;
  std::vector<ClassEnum> character_Class;
  std::vector<RaceEnum> character_Race;
  std::vector<LvlEnum> helmet_LVL;
  std::vector<LvlEnum> armour_LVL;
  std::vector<LvlEnum> weapon_LVL;
  std::vector<LvlEnum> additional_item_LVL;
  std::vector<Character> additional_characters;
  // Only matching sets: every slot at the helmet's level.
  bool onlySets = false;
};

// Every record of the selection: outfit, then class, race and helmet level,
// outermost first; without onlySets each helmet level further runs through
// the armour, weapon and additional-item levels. The extra records last.
// `into` is cleared first (its room is kept, for a rebuild).
void GenerateCharacters(const GallerySelection& selection, std::vector<Character>& into);

// The game class a gallery class fights as; a boss by its race's boss body.
// Count for anything outside the lists.
EnumClass GameClassOf(ClassEnum characterClass, RaceEnum race);

// The body of a class and race; Count outside the lists.
EnumSkeleton SkeletonOf(ClassEnum characterClass, RaceEnum race);

}  // namespace Quenthal

/*
 * Expands the gallery's lists into a flat run of hero records, and looks up the game class and the
 * body for a class and race. GenerateCharacters fills the caller's vector, while GameClassOf and
 * SkeletonOf are stateless lookups that answer Count instead of failing.
 */
#include "tools/debug/CharactersGalleryRecords.h"

#include <array>
#include <cstddef>

namespace Quenthal {
namespace {

using S = EnumSkeleton;
// These sizes have to match the enumerator counts of ClassEnum and RaceEnum, since the enum values
// index kBodies directly. Raising a size without adding its entries still compiles and leaves
// zero-valued bodies in the gap.
constexpr size_t kClasses = 9;
constexpr size_t kRaces = 7;

// Rows by gallery class, columns by race (Beast, Demon, Drow, Human, Orc,
// Undead, Chaos). Paladins and shinobi have bodies of their own only among
// the humans; the other races lend them the warrior's and assassin's.
constexpr std::array<std::array<S, kRaces>, kClasses> kBodies{{
    {S::BeastFemale, S::DemonFemale, S::DrowFemale, S::HumanFemale, S::OrcFemale, S::UndeadFemale, S::ChaosFemale},
    {S::BeastMale2, S::DemonMale2, S::DrowMale2, S::HumanMale2, S::OrcMale2, S::UndeadMale2, S::ChaosMale2},
    {S::BeastMale, S::DemonMale, S::DrowMale, S::HumanMale, S::OrcMale, S::UndeadMale, S::ChaosMale},
    {S::BeastFemale2, S::DemonFemale2, S::DrowFemale2, S::HumanFemale2, S::OrcFemale2, S::UndeadFemale2,
     S::ChaosFemale2},
    {S::BeastMale4, S::DemonMale4, S::DrowMale4, S::HumanMale4, S::OrcMale4, S::UndeadMale4, S::ChaosMale4},
    {S::BeastMale3, S::DemonMale3, S::DrowMale3, S::HumanMale3, S::OrcMale3, S::UndeadMale3, S::ChaosMale3},
    {S::BeastBoss, S::DemonBoss, S::DrowBoss, S::HumanBoss, S::OrcBoss, S::UndeadBoss, S::ChaosBoss},
    {S::BeastMale, S::DemonMale, S::DrowMale, S::HumanMale5, S::OrcMale, S::UndeadMale, S::ChaosMale},
    {S::BeastFemale2, S::DemonFemale2, S::DrowFemale2, S::HumanMale6, S::OrcFemale2, S::UndeadFemale2,
     S::ChaosFemale2},
}};

// Compared as signed numbers, so a negative enum value is refused before SkeletonOf turns it into
// an index.
bool InLists(ClassEnum c, RaceEnum r) {
  const int ci = static_cast<int>(c), ri = static_cast<int>(r);
  return ci >= 0 && ci < static_cast<int>(kClasses) && ri >= 0 && ri < static_cast<int>(kRaces);
}

}  // namespace

// One outfit, two classes, three races and two helmet levels give 12 records with onlySets; two
// armour, two weapon and one additional level without it give 48. An empty list among those in use
// leaves only the extra records.
void GenerateCharacters(const GallerySelection& s, std::vector<Character>& into) {
  into.clear();
  for (int32_t outfit : s.outfitID)
    for (ClassEnum characterClass : s.character_Class)
      for (RaceEnum race : s.character_Race)
        for (LvlEnum helmet : s.helmet_LVL) {
          if (s.onlySets) {
            // The braces follow Character's field order, in which armour comes before helmet.
            into.push_back({outfit, race, characterClass, helmet, helmet, helmet, helmet});
            continue;
          }
          for (LvlEnum armour : s.armour_LVL)
            for (LvlEnum weapon : s.weapon_LVL)
              for (LvlEnum additional : s.additional_item_LVL)
                into.push_back({outfit, race, characterClass, armour, helmet, weapon, additional});
        }
  into.insert(into.end(), s.additional_characters.begin(), s.additional_characters.end());
}

EnumClass GameClassOf(ClassEnum characterClass, RaceEnum race) {
  // The race matters only for Boss.
  switch (characterClass) {
    case ClassEnum::Archer: return EnumClass::Archer;
    case ClassEnum::Mage: return EnumClass::Mage;
    case ClassEnum::Warrior: return EnumClass::WeaponShield;
    case ClassEnum::Assassin: return EnumClass::Assassin;
    case ClassEnum::Reaper: return EnumClass::Reaper;
    case ClassEnum::Spearman: return EnumClass::Spearman;
    case ClassEnum::Paladin: return EnumClass::Paladin;
    case ClassEnum::Shinobi: return EnumClass::Shinobi;
    case ClassEnum::Boss:
      switch (race) {
        case RaceEnum::Beast:
        case RaceEnum::Human:
        case RaceEnum::Orc:
        case RaceEnum::Chaos: return EnumClass::WeaponShield;
        case RaceEnum::Demon:
        case RaceEnum::Undead: return EnumClass::Mage;
        case RaceEnum::Drow: return EnumClass::Archer;
      }
      return EnumClass::Count;
  }
  return EnumClass::Count;
}

EnumSkeleton SkeletonOf(ClassEnum characterClass, RaceEnum race) {
  if (!InLists(characterClass, race)) return EnumSkeleton::Count;
  // An orc Paladin reads row 7, column 4, and gets OrcMale.
  return kBodies[static_cast<size_t>(characterClass)][static_cast<size_t>(race)];
}

}  // namespace Quenthal

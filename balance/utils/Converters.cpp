/*
 * Translates between class, body, race and saved id by table lookup and fixed number offsets,
 * keeping no state, so calls may come in any order. The class words and saved ids come from one
 * row per class, found through WordsOf. Bodies are read from two tables, one for enemies that has
 * a body in every cell and one for exact class and race pairs that has gaps. Table positions are
 * the numeric enum values, so reordering an enum means reordering the tables and ranges here too.
 */
#include "balance/utils/Converters.h"

#include <array>

namespace Quenthal {
namespace {

// The texts are views of string literals, which live as long as the program, so the getters can
// hand them out without copying.
struct ClassWords {
  std::string_view shortPrefix, zuli2Name, zuli2NameNew;
  int idInJson;
};

// Indexed by EnumClass.
constexpr std::array<ClassWords, 8> kClassWords{{
    {"WS", "Knight", "Warrior", 0},
    {"SP", "Spearman", "Spearman", 5},
    {"RP", "Reaper", "Reaper", 4},
    {"AS", "Assassin", "Assassin", 3},
    {"AR", "Archer", "Archer", 1},
    {"MG", "Mage", "Mage", 2},
    {"PL", "Paladin", "Paladin", 6},
    {"SH", "Shinobi", "Shinobi", 7},
}};
// Differs from the WeaponShield row only in its prefix, so an unknown class still gets a usable
// class word and id 0.
constexpr ClassWords kOtherClass{"Basic", "Knight", "Warrior", 0};

// The range test comes before the subscript because callers may pass Count or a cast number.
const ClassWords& WordsOf(EnumClass type) {
  const int index = static_cast<int>(type);
  return index >= 0 && index < static_cast<int>(kClassWords.size()) ? kClassWords[index] : kOtherClass;
}

// The bounds match the eight classes of both body tables; a ninth class needs this test and both
// tables widened together.
bool IsClass(int value) { return value >= 0 && value <= 7; }

// Rows by class value, columns by tier (the races Human .. Chaos).
constexpr int kEnemyBodies[8][7] = {
    {0, 13, 9, 3, 6, 19, 24},      // WeaponShield
    {28, 40, 37, 31, 34, 43, 46},  // Spearman
    {30, 41, 38, 33, 36, 44, 47},  // Reaper
    {29, 42, 39, 32, 35, 45, 48},  // Assassin
    {1, 15, 11, 4, 7, 21, 26},     // Archer
    {2, 14, 10, 5, 8, 20, 25},     // Mage
    {49, 13, 9, 3, 6, 19, 24},     // Paladin
    {50, 42, 39, 32, 35, 45, 48},  // Shinobi
};

// Marks a class without a body in that race. Being Count itself, it casts straight back to the
// value ToEnumSkeleton gives for bad input, so callers test for one result.
constexpr int kNoBody = static_cast<int>(EnumSkeleton::Count);
// Rows by race, columns by class value.
constexpr int kBodies[7][8] = {
    {0, 28, 30, 29, 1, 2, 49, 50},                  // Human
    {13, 40, 41, 42, 15, 14, kNoBody, kNoBody},     // Beast
    {9, 37, 38, 39, 11, 10, kNoBody, kNoBody},      // Undead
    {3, 31, 33, 32, 4, 5, kNoBody, kNoBody},        // Orc
    {6, 34, 36, 35, 7, 8, kNoBody, kNoBody},        // Drow
    {19, 43, 44, 45, 21, 20, kNoBody, kNoBody},     // Demon
    {24, 46, 47, 48, 26, 25, kNoBody, kNoBody},     // Chaos
};

using C = EnumClass;
// Indexed by body 0 to 50.
constexpr std::array<EnumClass, 51> kClassOfBody{{
    C::WeaponShield, C::Archer, C::Mage,                    // 0-2 human
    C::WeaponShield, C::Archer, C::Mage,                    // 3-5 orc
    C::WeaponShield, C::Archer, C::Mage,                    // 6-8 drow
    C::WeaponShield, C::Mage, C::Archer,                    // 9-11 undead
    C::WeaponShield,                                        // 12 orc boss
    C::WeaponShield, C::Mage, C::Archer, C::WeaponShield,   // 13-16 beast
    C::Mage, C::WeaponShield,                               // 17 undead boss, 18 human boss
    C::WeaponShield, C::Mage, C::Archer, C::Mage,           // 19-22 demon
    C::Archer,                                              // 23 drow boss
    C::WeaponShield, C::Mage, C::Archer, C::WeaponShield,   // 24-27 chaos
    C::Spearman, C::Assassin, C::Reaper,                    // 28-30 human
    C::Spearman, C::Assassin, C::Reaper,                    // 31-33 orc
    C::Spearman, C::Assassin, C::Reaper,                    // 34-36 drow
    C::Spearman, C::Reaper, C::Assassin,                    // 37-39 undead
    C::Spearman, C::Reaper, C::Assassin,                    // 40-42 beast
    C::Spearman, C::Reaper, C::Assassin,                    // 43-45 demon
    C::Spearman, C::Reaper, C::Assassin,                    // 46-48 chaos
    C::Paladin, C::Shinobi,                                 // 49, 50
}};

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

std::string_view Converters::ClassToShortPrefix(EnumClass type) { return WordsOf(type).shortPrefix; }
std::string_view Converters::ClassToZuli2Name(EnumClass type) { return WordsOf(type).zuli2Name; }
std::string_view Converters::ClassToZuli2NameNew(EnumClass type) { return WordsOf(type).zuli2NameNew; }
int Converters::GetIdInJSONByClass(EnumClass type) { return WordsOf(type).idInJson; }

// An unknown class still gets a name, such as "BasicAttack01" for Attack01.
std::string Converters::ClassAnimationToAnimationName(EnumSkeletonAnimation animation, EnumClass type) {
  std::string name(ClassToShortPrefix(type));
  name += EnumName(animation);
  return name;
}

// Boss bodies lie between the class bodies, hence the single numbers: 17 is Undead although 16 is
// Beast. The human boss 18 matches no test and ends at "Human", as do 49 and 50.
std::string_view Converters::RaceToZuli2Name(EnumSkeleton skeleton) {
  const int body = static_cast<int>(skeleton);
  if (InRange(body, 3, 5) || body == 12 || InRange(body, 31, 33)) return "Orc";
  if (InRange(body, 6, 8) || body == 23 || InRange(body, 34, 36)) return "Drow";
  if (InRange(body, 9, 11) || body == 17 || InRange(body, 37, 39)) return "Undead";
  if (InRange(body, 13, 16) || InRange(body, 40, 42)) return "Beast";
  if (InRange(body, 19, 22) || InRange(body, 43, 45)) return "Demon";
  if (InRange(body, 24, 27) || InRange(body, 46, 48)) return "Chaos";
  return "Human";
}

// Must mirror the idInJson column. Saved ids are not enum values: id 1 is Archer, while enum value
// 1 is Spearman, so a plain cast would load the wrong class.
EnumClass Converters::GetClassByIdInJSON(int id) {
  switch (id) {
    case 1: return EnumClass::Archer;
    case 2: return EnumClass::Mage;
    case 3: return EnumClass::Assassin;
    case 4: return EnumClass::Reaper;
    case 5: return EnumClass::Spearman;
    case 6: return EnumClass::Paladin;
    case 7: return EnumClass::Shinobi;
    default: return EnumClass::WeaponShield;
  }
}

// Tests the exact class, so Assassin and Reaper are not ranged although NewClassToBaseClass maps
// them to Archer and Mage.
bool Converters::IsRangedCharacter(int classValue) {
  return classValue == static_cast<int>(EnumClass::Archer) || classValue == static_cast<int>(EnumClass::Mage);
}

// Paladin and Shinobi borrow WeaponShield and Assassin bodies above tier 0: tier 1 with Paladin
// (6) gives 13, which SkeletonToClass reads back as WeaponShield.
int Converters::SkeletonIDByTierAndClass(int tier, int classValue) {
  if (!IsClass(classValue)) return 0;
  return kEnemyBodies[classValue][InRange(tier, 0, 6) ? tier : 0];
}

// The race picks the row here, the reverse of the enemy table: Mage (5) and Orc (3) read
// kBodies[3][5], body 5.
EnumSkeleton Converters::ToEnumSkeleton(EnumClass type, EnumRase race) {
  const int classValue = static_cast<int>(type);
  const int raceValue = static_cast<int>(race);
  if (!IsClass(classValue) || !InRange(raceValue, 0, 6)) return EnumSkeleton::Count;
  return static_cast<EnumSkeleton>(kBodies[raceValue][classValue]);
}

// The Human row has a body for all eight classes, so Count can only mean a class outside the
// table.
EnumSkeleton Converters::BaseHumanSkeleton(EnumClass type) {
  const EnumSkeleton body = ToEnumSkeleton(type, EnumRase::Human);
  return body == EnumSkeleton::Count ? EnumSkeleton::HumanMale : body;
}

// A table is needed because the order varies by race: body 4 is an Archer, but body 10 is a Mage.
EnumClass Converters::SkeletonToClass(EnumSkeleton skeleton) {
  const int body = static_cast<int>(skeleton);
  return InRange(body, 0, 50) ? kClassOfBody[body] : EnumClass::WeaponShield;
}

// Each offset works because both sets list a race's classes in matching order: Mage body 14
// becomes 41, a Reaper of the same Beast race.
EnumSkeleton Converters::BaseSkeletonToNewSkeleton(EnumSkeleton skeleton, bool newClass) {
  if (!newClass) return skeleton;
  const int body = static_cast<int>(skeleton);
  if (InRange(body, 0, 11)) return static_cast<EnumSkeleton>(body + 28);
  if (InRange(body, 13, 15)) return static_cast<EnumSkeleton>(body + 27);
  if (InRange(body, 19, 21)) return static_cast<EnumSkeleton>(body + 24);
  if (InRange(body, 24, 26)) return static_cast<EnumSkeleton>(body + 22);
  return skeleton;
}

// Not a full inverse: body 0 becomes 28 with newClass and then stays 28 here, while 3 becomes 31
// and returns to 3.
EnumSkeleton Converters::NewSkeletonToBaseSkeleton(EnumSkeleton skeleton) {
  const int body = static_cast<int>(skeleton);
  if (InRange(body, 31, 39)) return static_cast<EnumSkeleton>(body - 28);
  if (InRange(body, 40, 42)) return static_cast<EnumSkeleton>(body - 27);
  if (InRange(body, 43, 45)) return static_cast<EnumSkeleton>(body - 24);
  if (InRange(body, 46, 48)) return static_cast<EnumSkeleton>(body - 22);
  return skeleton;
}

EnumClass Converters::NewClassToBaseClass(EnumClass type) {
  switch (type) {
    case EnumClass::Spearman: return EnumClass::WeaponShield;
    case EnumClass::Reaper: return EnumClass::Mage;
    case EnumClass::Assassin: return EnumClass::Archer;
    default: return type;
  }
}

}  // namespace Quenthal

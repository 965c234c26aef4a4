/*
 * Checks the Converters functions that translate between classes, skeleton bodies, races, resource
 * names and save ids. Expected results come from literal tables or from round trips, where one
 * function's result is fed to its reverse and must return to the start. Numbers just outside the
 * enums are cast in as well, to pin the fallback each function gives. The tests share no state and
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "balance/utils/Converters.h"

namespace Quenthal {
namespace {

using C = EnumClass;
using S = EnumSkeleton;

TEST(Converters, ClassWordsAndSaveIdsPerClassWithTheFallbackForOtherValues) {
  struct Case {
    // Kept as an int so that 8 and -1, which name no class, can go through the same loop. Save ids
    // are not the enum values: Archer is 4 in the enum but is saved as 1.
    int value;
    const char *prefix, *oldName, *newName;
    int id;
  };
  const Case cases[] = {
      {0, "WS", "Knight", "Warrior", 0},    {1, "SP", "Spearman", "Spearman", 5},
      {2, "RP", "Reaper", "Reaper", 4},     {3, "AS", "Assassin", "Assassin", 3},
      {4, "AR", "Archer", "Archer", 1},     {5, "MG", "Mage", "Mage", 2},
      {6, "PL", "Paladin", "Paladin", 6},   {7, "SH", "Shinobi", "Shinobi", 7},
      {8, "Basic", "Knight", "Warrior", 0}, {-1, "Basic", "Knight", "Warrior", 0},
  };
  // For the last two rows the names and the id fall back to those of class 0, while the prefix
  // becomes "Basic", which no class uses.
  for (const Case& c : cases) {
    const auto type = static_cast<EnumClass>(c.value);
    EXPECT_EQ(Converters::ClassToShortPrefix(type), c.prefix) << c.value;
    EXPECT_EQ(Converters::ClassToZuli2Name(type), c.oldName) << c.value;
    EXPECT_EQ(Converters::ClassToZuli2NameNew(type), c.newName) << c.value;
    EXPECT_EQ(Converters::GetIdInJSONByClass(type), c.id) << c.value;
  }
}

TEST(Converters, ClassAnimationNamesArePrefixAndClipNameAndNeverCollide) {
  using A = EnumSkeletonAnimation;
  struct Case {
    A animation;
    int type;
    const char* name;
  };
  const Case cases[] = {
      {A::Attack01, 0, "WSAttack01"},          {A::Idle_Lobby01, 5, "MGIdle_Lobby01"},
      {A::Skill_A_Pull_3, 2, "RPSkill_A_Pull_3"}, {A::Skill_ShadowStrike, 7, "SHSkill_ShadowStrike"},
      {A::Talk, 6, "PLTalk"},                  {A::Die03, 8, "BasicDie03"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Converters::ClassAnimationToAnimationName(c.animation, static_cast<EnumClass>(c.type)), c.name);

  // Every class animation of every class: the class's prefix, then exactly
  // the clip name, so no two (class, clip) pairs share a resource name.
  std::set<std::string> names;
  for (int value = 0; value < 8; ++value) {
    const auto type = static_cast<EnumClass>(value);
    const std::string prefix(Converters::ClassToShortPrefix(type));
    for (const auto& [animation, clip] : EnumNames<A>::entries) {
      const std::string name = Converters::ClassAnimationToAnimationName(animation, type);
      EXPECT_EQ(name, prefix + std::string(clip));
      // insert reports false for a name already in the set, so the failure message shows the
      // colliding name itself.
      EXPECT_TRUE(names.insert(name).second) << name;
    }
  }
  // Eight classes times the number of clips: each pair has contributed a name of its own.
  EXPECT_EQ(names.size(), 8 * EnumNames<A>::entries.size());
}

TEST(Converters, SaveIdsReadBackToTheirClassAndUnknownIdsToWeaponShield) {
  for (int value = 0; value < 8; ++value) {
    const auto type = static_cast<EnumClass>(value);
    // A round trip over all eight classes; it can hold only if no two classes share a save id.
    EXPECT_EQ(Converters::GetClassByIdInJSON(Converters::GetIdInJSONByClass(type)), type) << value;
  }
  // Id 0 is WeaponShield's own; 8, -1 and 100 belong to no class and fall back to it.
  for (int id : {0, 8, -1, 100}) EXPECT_EQ(Converters::GetClassByIdInJSON(id), C::WeaponShield) << id;
}

TEST(Converters, OnlyArcherAndMageAreRanged) {
  // Runs from one below the first class to one above the last, so both out-of-range sides must
  // answer false. 4 is Archer and 5 is Mage.
  for (int value = -1; value <= 8; ++value) EXPECT_EQ(Converters::IsRangedCharacter(value), value == 4 || value == 5);
}

TEST(Converters, NewerClassesMapToTheirBaseClass) {
  const std::pair<C, C> cases[] = {
      {C::Spearman, C::WeaponShield}, {C::Reaper, C::Mage},       {C::Assassin, C::Archer},
      {C::WeaponShield, C::WeaponShield}, {C::Paladin, C::Paladin}, {C::Shinobi, C::Shinobi},
  };
  // Only Spearman, Reaper and Assassin change; Paladin and Shinobi count as their own base class.
  for (auto [from, to] : cases) EXPECT_EQ(Converters::NewClassToBaseClass(from), to);
}

TEST(Converters, EnemyBodyByTierAndClassWithTheFallbacks) {
  // Rows are class values, columns are tiers: class 4 at tier 3 gives body 4. Rows 6 and 7 differ
  // from rows 0 and 3 only in the first column, so Paladin borrows WeaponShield's other bodies and
  // Shinobi borrows Assassin's.
  const int table[8][7] = {
      {0, 13, 9, 3, 6, 19, 24},     {28, 40, 37, 31, 34, 43, 46}, {30, 41, 38, 33, 36, 44, 47},
      {29, 42, 39, 32, 35, 45, 48}, {1, 15, 11, 4, 7, 21, 26},    {2, 14, 10, 5, 8, 20, 25},
      {49, 13, 9, 3, 6, 19, 24},    {50, 42, 39, 32, 35, 45, 48},
  };
  for (int type = 0; type < 8; ++type) {
    for (int tier = 0; tier < 7; ++tier)
      EXPECT_EQ(Converters::SkeletonIDByTierAndClass(tier, type), table[type][tier]) << type << " " << tier;
    // Any other tier gives the last column, the class's human body.
    EXPECT_EQ(Converters::SkeletonIDByTierAndClass(9, type), table[type][0]);
    EXPECT_EQ(Converters::SkeletonIDByTierAndClass(-1, type), table[type][0]);
  }
  // Mage is row 5, whose first entry is 2.
  EXPECT_EQ(Converters::SkeletonIDByTierAndClass(9, static_cast<int>(C::Mage)), 2);
  // A class outside 0 to 7 gives body 0 instead of the entry for tier 3.
  EXPECT_EQ(Converters::SkeletonIDByTierAndClass(3, 8), 0);
  EXPECT_EQ(Converters::SkeletonIDByTierAndClass(3, -1), 0);
}

TEST(Converters, BodyOfClassAndRaceAndBackToItsClassAndRace) {
  const char* raceNames[] = {"Human", "Beast", "Undead", "Orc", "Drow", "Demon", "Chaos"};
  for (int race = 0; race < 7; ++race) {
    for (int type = 0; type < 8; ++type) {
      const S body = Converters::ToEnumSkeleton(static_cast<C>(type), static_cast<EnumRase>(race));
      // These pairs have no body. The continue is needed because Count reads back as a human
      // WeaponShield and would fail the checks below.
      if (type >= 6 && race > 0) {
        EXPECT_EQ(body, S::Count) << "Paladin and Shinobi are human only";
        continue;
      }
      // The body alone must give back both inputs. This covers 44 bodies: seven races for six
      // classes, plus the two human-only ones.
      EXPECT_EQ(Converters::SkeletonToClass(body), static_cast<C>(type)) << race << " " << type;
      EXPECT_EQ(Converters::RaceToZuli2Name(body), raceNames[race]) << race << " " << type;
    }
  }
  EXPECT_EQ(Converters::ToEnumSkeleton(C::Paladin, EnumRase::Orc), S::Count);
  // 7 is one past the last race, and 8 below is one past the last class; either one alone gives
  // Count.
  EXPECT_EQ(Converters::ToEnumSkeleton(C::Mage, static_cast<EnumRase>(7)), S::Count);
  EXPECT_EQ(Converters::ToEnumSkeleton(static_cast<C>(8), EnumRase::Human), S::Count);
}

TEST(Converters, BossBodiesAndBodiesOutsideTheTables) {
  const std::tuple<S, C, const char*> cases[] = {
      {S::OrcBoss, C::WeaponShield, "Orc"},     {S::BeastBoss, C::WeaponShield, "Beast"},
      {S::UndeadBoss, C::Mage, "Undead"},       {S::HumanBoss, C::WeaponShield, "Human"},
      {S::DemonBoss, C::Mage, "Demon"},         {S::DrowBoss, C::Archer, "Drow"},
      {S::ChaosBoss, C::WeaponShield, "Chaos"}, {S::RedDragon, C::WeaponShield, "Human"},
      {S::Count, C::WeaponShield, "Human"},     {static_cast<S>(-1), C::WeaponShield, "Human"},
      {static_cast<S>(51), C::WeaponShield, "Human"},
  };
  // Bosses have a class and a race of their own. RedDragon, Count and numbers outside the enum all
  // fall back to WeaponShield and "Human".
  for (auto [body, type, race] : cases) {
    EXPECT_EQ(Converters::SkeletonToClass(body), type) << static_cast<int>(body);
    EXPECT_EQ(Converters::RaceToZuli2Name(body), race) << static_cast<int>(body);
  }
}

TEST(Converters, BaseBodiesMoveToTheirNewerClassOnlyWhenAsked) {
  // Every base class race body maps to the same race's newer class body.
  for (int body = 0; body <= 50; ++body) {
    const S from = static_cast<S>(body);
    const S to = Converters::BaseSkeletonToNewSkeleton(from, true);
    EXPECT_EQ(Converters::BaseSkeletonToNewSkeleton(from, false), from);
    const std::set<int> bosses = {12, 16, 17, 18, 22, 23};
    // Bodies 0 to 26 without these six leave 21: seven races for each of the three base classes.
    // Everything else must come back unchanged even with the flag set.
    if (bosses.contains(body) || body > 26) {
      EXPECT_EQ(to, from) << body;
      continue;
    }
    EXPECT_EQ(Converters::RaceToZuli2Name(to), Converters::RaceToZuli2Name(from)) << body;
    // The expected class undoes NewClassToBaseClass: WeaponShield to Spearman, Archer to Assassin,
    // and the remaining Mage to Reaper.
    EXPECT_EQ(Converters::SkeletonToClass(to), [&] {
      switch (Converters::SkeletonToClass(from)) {
        case C::WeaponShield: return C::Spearman;
        case C::Archer: return C::Assassin;
        default: return C::Reaper;
      }
    }()) << body;
  }
}

TEST(Converters, NewerRaceBodiesMapBackButTheHumanOnesStay) {
  // 31 to 48 are 18 bodies, six races for each of the three newer classes. Going to the base body
  // and forward again must end at the start, so no two of them may share a base body.
  for (int body = 31; body <= 48; ++body) {
    const S from = static_cast<S>(body);
    EXPECT_EQ(Converters::BaseSkeletonToNewSkeleton(Converters::NewSkeletonToBaseSkeleton(from), true), from) << body;
  }
  // The way back is not a full inverse: human bodies and bosses are returned as they are, which is
  // why the round trip above starts at 31.
  for (S stays : {S::HumanMale3, S::HumanFemale2, S::HumanMale4, S::HumanMale5, S::HumanMale, S::OrcBoss})
    EXPECT_EQ(Converters::NewSkeletonToBaseSkeleton(stays), stays) << static_cast<int>(stays);
}

}  // namespace
}  // namespace Quenthal

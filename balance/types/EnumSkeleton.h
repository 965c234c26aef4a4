/*
 * Gives each fighter body and each race a fixed number and ties both enums to their names as text.
 * The body numbers have a large hole before the dragons, so their name table is built by the
 * sparse helper from the first value, the last value and a separate member count. The race numbers
 * are dense and use the plain helper. A new body touches the enum, the member count and the name
 * table together.
 */
#pragma once
// The body of a fighter and the races the bodies belong to. The numbers are
// stored in saves and data sets, so they never change: bodies 28 to 48 are
// the newer classes' bodies (Spearman, Reaper, Assassin, one per race), 49
// and 50 Paladin and Shinobi, and the dragons sit apart from 1000000 on.

#include <array>

#include "config/EnumNames.h"

namespace Quenthal {

// The order inside a race varies, so a sex or a boss can't be worked out by arithmetic: OrcFemale
// is 4, in the middle of its three, while UndeadFemale is 11, at the end. Bosses are scattered
// too, with OrcBoss at 12 and HumanBoss at 18.
enum class EnumSkeleton : int {
  HumanMale = 0, HumanFemale = 1, HumanMale2 = 2,
  OrcMale = 3, OrcFemale = 4, OrcMale2 = 5,
  DrowMale = 6, DrowFemale = 7, DrowMale2 = 8,
  UndeadMale = 9, UndeadMale2 = 10, UndeadFemale = 11,
  OrcBoss = 12,
  BeastMale = 13, BeastMale2 = 14, BeastFemale = 15, BeastBoss = 16,
  UndeadBoss = 17, HumanBoss = 18,
  DemonMale = 19, DemonMale2 = 20, DemonFemale = 21, DemonBoss = 22,
  DrowBoss = 23,
  ChaosMale = 24, ChaosMale2 = 25, ChaosFemale = 26, ChaosBoss = 27,
  HumanMale3 = 28, HumanFemale2 = 29, HumanMale4 = 30,
  OrcMale3 = 31, OrcFemale2 = 32, OrcMale4 = 33,
  DrowMale3 = 34, DrowFemale2 = 35, DrowMale4 = 36,
  UndeadMale3 = 37, UndeadMale4 = 38, UndeadFemale2 = 39,
  BeastMale3 = 40, BeastMale4 = 41, BeastFemale2 = 42,
  DemonMale3 = 43, DemonMale4 = 44, DemonFemale2 = 45,
  ChaosMale3 = 46, ChaosMale4 = 47, ChaosFemale2 = 48,
  HumanMale5 = 49, HumanMale6 = 50,
  RedDragon = 1000000, GreenDragon = 1000001, BlueDragon = 1000002,
  // One past the last dragon, not a number of bodies. An array sized by it or a loop up to it
  // would run through about a million values that name nothing.
  Count = 1000003,
};

// Members of EnumSkeleton, for the name table's check.
inline constexpr std::size_t kEnumSkeletonMembers = 55;

// This order is not the order of the bodies above: Beast is 1 here, yet the orc bodies start at 3
// and the beast bodies only at 13. A race number can't be derived by dividing a body number.
enum class EnumRase : int {
  Human = 0,
  Beast = 1,
  Undead = 2,
  Orc = 3,
  Drow = 4,
  Demon = 5,
  Chaos = 6,
};

template <>
struct EnumNames<EnumSkeleton> {
  using S = EnumSkeleton;
  // The member count includes Count itself: bodies 0 to 50 make 51, the three dragons 54, and
  // Count 55.
  static constexpr auto entries = SparseEnumTable<S::HumanMale, S::Count, kEnumSkeletonMembers>({
      {S::HumanMale, "HumanMale"},       {S::HumanFemale, "HumanFemale"},     {S::HumanMale2, "HumanMale2"},
      {S::OrcMale, "OrcMale"},           {S::OrcFemale, "OrcFemale"},         {S::OrcMale2, "OrcMale2"},
      {S::DrowMale, "DrowMale"},         {S::DrowFemale, "DrowFemale"},       {S::DrowMale2, "DrowMale2"},
      {S::UndeadMale, "UndeadMale"},     {S::UndeadMale2, "UndeadMale2"},     {S::UndeadFemale, "UndeadFemale"},
      {S::OrcBoss, "OrcBoss"},           {S::BeastMale, "BeastMale"},         {S::BeastMale2, "BeastMale2"},
      {S::BeastFemale, "BeastFemale"},   {S::BeastBoss, "BeastBoss"},         {S::UndeadBoss, "UndeadBoss"},
      {S::HumanBoss, "HumanBoss"},       {S::DemonMale, "DemonMale"},         {S::DemonMale2, "DemonMale2"},
      {S::DemonFemale, "DemonFemale"},   {S::DemonBoss, "DemonBoss"},         {S::DrowBoss, "DrowBoss"},
      {S::ChaosMale, "ChaosMale"},       {S::ChaosMale2, "ChaosMale2"},       {S::ChaosFemale, "ChaosFemale"},
      {S::ChaosBoss, "ChaosBoss"},       {S::HumanMale3, "HumanMale3"},       {S::HumanFemale2, "HumanFemale2"},
      {S::HumanMale4, "HumanMale4"},     {S::OrcMale3, "OrcMale3"},           {S::OrcFemale2, "OrcFemale2"},
      {S::OrcMale4, "OrcMale4"},         {S::DrowMale3, "DrowMale3"},         {S::DrowFemale2, "DrowFemale2"},
      {S::DrowMale4, "DrowMale4"},       {S::UndeadMale3, "UndeadMale3"},     {S::UndeadMale4, "UndeadMale4"},
      {S::UndeadFemale2, "UndeadFemale2"}, {S::BeastMale3, "BeastMale3"},     {S::BeastMale4, "BeastMale4"},
      {S::BeastFemale2, "BeastFemale2"}, {S::DemonMale3, "DemonMale3"},       {S::DemonMale4, "DemonMale4"},
      {S::DemonFemale2, "DemonFemale2"}, {S::ChaosMale3, "ChaosMale3"},       {S::ChaosMale4, "ChaosMale4"},
      {S::ChaosFemale2, "ChaosFemale2"}, {S::HumanMale5, "HumanMale5"},       {S::HumanMale6, "HumanMale6"},
      {S::RedDragon, "RedDragon"},       {S::GreenDragon, "GreenDragon"},     {S::BlueDragon, "BlueDragon"},
      {S::Count, "Count"},
  });
};

template <>
struct EnumNames<EnumRase> {
  // Chaos is the highest race and there is no Count member, so a race added behind it has to
  // replace it here.
  static constexpr auto entries = EnumTable<EnumRase::Chaos>({
      {EnumRase::Human, "Human"},
      {EnumRase::Beast, "Beast"},
      {EnumRase::Undead, "Undead"},
      {EnumRase::Orc, "Orc"},
      {EnumRase::Drow, "Drow"},
      {EnumRase::Demon, "Demon"},
      {EnumRase::Chaos, "Chaos"},
  });
};

}  // namespace Quenthal

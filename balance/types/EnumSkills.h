/*
 * Numbers the player skills densely from 0 to 42 and gives each one its name as text. New skills
 * were given the next free numbers, so related skills often lie far apart, and code has to name
 * the member it wants instead of computing it from a neighbour. The enum and the table list their
 * members in the same order and have to be extended together.
 */
#pragma once
// The 43 player skills bought with skill points, then Count. The values are
// the indices the save entry and the balance document name them by.

#include <array>
#include <cstdint>

#include "config/EnumNames.h"

namespace Quenthal {

// The underlying type is fixed at 32 bits, so any stored int32_t can be cast to this type without
// loss. The cast checks nothing: 50 becomes a value that has no member, so a number from outside
// needs its own range check.
enum class EnumSkills : int32_t {
  DamageBonus = 0,
  HealthPointsBonus = 1,
  // The first three classes keep their two attacks three apart: Warrior 2 and 5, Archer 3 and 6,
  // Mage 4 and 7. The Warrior attacks go with the class that EnumClass calls WeaponShield.
  SpecialAttack1Warrior = 2,
  SpecialAttack1Archer = 3,
  SpecialAttack1Mage = 4,
  SpecialAttack2Warrior = 5,
  SpecialAttack2Archer = 6,
  SpecialAttack2Mage = 7,
  BigChestsChance = 8,
  HealthPointsRegen = 9,
  LifeSteal = 10,
  Slow = 11,
  NormalChestOpenTimeReduction = 12,
  CooldownReduction = 13,
  Bleeding = 14,
  MovementSpeed = 15,
  BigChestOpenTimeReduction = 16,
  StunChance = 17,
  AttackSpeed = 18,
  GoodSeller = 19,
  ChanceForUniqueItems = 20,
  PercentageDamageBonus = 21,
  PercentageHealthPointsBonus = 22,
  // From here on a class's two attacks are neighbours, as in 23 and 24, so the step of three used
  // by the earlier classes does not hold. Paladin follows only at 37 and Shinobi at 41.
  SpecialAttack1Assassin = 23,
  SpecialAttack2Assassin = 24,
  SpecialAttack1Reaper = 25,
  SpecialAttack2Reaper = 26,
  SpecialAttack1Spearman = 27,
  SpecialAttack2Spearman = 28,
  DamageReduction = 29,
  DodgeChance = 30,
  ImmobilityTimeReduction = 31,
  GoodSmelter = 32,
  DamageBonusEnchants = 33,
  UpgradeCostReduction = 34,
  ExtraTokens = 35,
  ExtraRefillTokens = 36,
  SpecialAttack1Paladin = 37,
  SpecialAttack2Paladin = 38,
  EventDMG = 39,
  EventHP = 40,
  SpecialAttack1Shinobi = 41,
  SpecialAttack2Shinobi = 42,
  // Equals the number of skills only while the values stay dense. A new skill takes 43 and moves
  // this to 44.
  Count = 43,
};

template <>
struct EnumNames<EnumSkills> {
  // Count has a row of its own, so the table holds 44 rows for 43 skills, and its name is a marker
  // and not a skill.
  static constexpr auto entries = EnumTable<EnumSkills::Count>({
      {EnumSkills::DamageBonus, "DamageBonus"},
      {EnumSkills::HealthPointsBonus, "HealthPointsBonus"},
      {EnumSkills::SpecialAttack1Warrior, "SpecialAttack1Warrior"},
      {EnumSkills::SpecialAttack1Archer, "SpecialAttack1Archer"},
      {EnumSkills::SpecialAttack1Mage, "SpecialAttack1Mage"},
      {EnumSkills::SpecialAttack2Warrior, "SpecialAttack2Warrior"},
      {EnumSkills::SpecialAttack2Archer, "SpecialAttack2Archer"},
      {EnumSkills::SpecialAttack2Mage, "SpecialAttack2Mage"},
      {EnumSkills::BigChestsChance, "BigChestsChance"},
      {EnumSkills::HealthPointsRegen, "HealthPointsRegen"},
      {EnumSkills::LifeSteal, "LifeSteal"},
      {EnumSkills::Slow, "Slow"},
      {EnumSkills::NormalChestOpenTimeReduction, "NormalChestOpenTimeReduction"},
      {EnumSkills::CooldownReduction, "CooldownReduction"},
      {EnumSkills::Bleeding, "Bleeding"},
      {EnumSkills::MovementSpeed, "MovementSpeed"},
      {EnumSkills::BigChestOpenTimeReduction, "BigChestOpenTimeReduction"},
      {EnumSkills::StunChance, "StunChance"},
      {EnumSkills::AttackSpeed, "AttackSpeed"},
      {EnumSkills::GoodSeller, "GoodSeller"},
      {EnumSkills::ChanceForUniqueItems, "ChanceForUniqueItems"},
      {EnumSkills::PercentageDamageBonus, "PercentageDamageBonus"},
      {EnumSkills::PercentageHealthPointsBonus, "PercentageHealthPointsBonus"},
      {EnumSkills::SpecialAttack1Assassin, "SpecialAttack1Assassin"},
      {EnumSkills::SpecialAttack2Assassin, "SpecialAttack2Assassin"},
      {EnumSkills::SpecialAttack1Reaper, "SpecialAttack1Reaper"},
      {EnumSkills::SpecialAttack2Reaper, "SpecialAttack2Reaper"},
      {EnumSkills::SpecialAttack1Spearman, "SpecialAttack1Spearman"},
      {EnumSkills::SpecialAttack2Spearman, "SpecialAttack2Spearman"},
      {EnumSkills::DamageReduction, "DamageReduction"},
      {EnumSkills::DodgeChance, "DodgeChance"},
      {EnumSkills::ImmobilityTimeReduction, "ImmobilityTimeReduction"},
      {EnumSkills::GoodSmelter, "GoodSmelter"},
      {EnumSkills::DamageBonusEnchants, "DamageBonusEnchants"},
      {EnumSkills::UpgradeCostReduction, "UpgradeCostReduction"},
      {EnumSkills::ExtraTokens, "ExtraTokens"},
      {EnumSkills::ExtraRefillTokens, "ExtraRefillTokens"},
      {EnumSkills::SpecialAttack1Paladin, "SpecialAttack1Paladin"},
      {EnumSkills::SpecialAttack2Paladin, "SpecialAttack2Paladin"},
      {EnumSkills::EventDMG, "EventDMG"},
      {EnumSkills::EventHP, "EventHP"},
      {EnumSkills::SpecialAttack1Shinobi, "SpecialAttack1Shinobi"},
      {EnumSkills::SpecialAttack2Shinobi, "SpecialAttack2Shinobi"},
      {EnumSkills::Count, "Count"},
  });
};

}  // namespace Quenthal

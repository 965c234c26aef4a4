/*
 * Numbers the perks and pairs each number with its member name, so a new perk needs an entry in
 * both the enum and the table.
 */
#pragma once
// The perks of the colosseum and the big events: each raises one of a
// fighter's forced stats. Values 0 to 21 are perks; Count and
// RandomEnchantment serve the perk widget.

#include "config/EnumNames.h"

namespace Quenthal {

enum class EnumPerkType : int {
  Damage = 0,
  HP = 1,
  HPRegeneration = 2,
  MovementSpeed = 3,
  DodgeChance = 4,
  SlowChance = 5,
  DecreaseSkillCooldown = 6,
  StunChance = 7,
  LifeSteal = 8,
  BleedingChance = 9,
  AttackSpeed = 10,
  DamagePercentReduction = 11,
  ImmobilityTimeReduction = 12,
  HealAfterKill = 13,
  SkillLevelUp = 14,
  Multishot = 15,
  ImmuneToHits = 16,
  EnchantmentIce = 17,
  EnchantmentFire = 18,
  EnchantmentPoison = 19,
  EnchantmentLightning = 20,
  Rage = 21,
  // Equals the number of perks only while they run from 0 without gaps; a perk added before it
  // moves this value and the next.
  Count = 22,
  // Placed after Count, so a loop running from 0 to below Count does not meet it.
  RandomEnchantment = 23,
};

template <>
struct EnumNames<EnumPerkType> {
  using P = EnumPerkType;
  // The table is declared with the member of the highest value, here RandomEnchantment and not
  // Count, and lists all 24 members, Count included.
  static constexpr auto entries = EnumTable<P::RandomEnchantment>({
      {P::Damage, "Damage"}, {P::HP, "HP"}, {P::HPRegeneration, "HPRegeneration"},
      {P::MovementSpeed, "MovementSpeed"}, {P::DodgeChance, "DodgeChance"}, {P::SlowChance, "SlowChance"},
      {P::DecreaseSkillCooldown, "DecreaseSkillCooldown"}, {P::StunChance, "StunChance"},
      {P::LifeSteal, "LifeSteal"}, {P::BleedingChance, "BleedingChance"}, {P::AttackSpeed, "AttackSpeed"},
      {P::DamagePercentReduction, "DamagePercentReduction"},
      {P::ImmobilityTimeReduction, "ImmobilityTimeReduction"}, {P::HealAfterKill, "HealAfterKill"},
      {P::SkillLevelUp, "SkillLevelUp"}, {P::Multishot, "Multishot"}, {P::ImmuneToHits, "ImmuneToHits"},
      {P::EnchantmentIce, "EnchantmentIce"}, {P::EnchantmentFire, "EnchantmentFire"},
      {P::EnchantmentPoison, "EnchantmentPoison"}, {P::EnchantmentLightning, "EnchantmentLightning"},
      {P::Rage, "Rage"}, {P::Count, "Count"}, {P::RandomEnchantment, "RandomEnchantment"},
  });
};

}  // namespace Quenthal

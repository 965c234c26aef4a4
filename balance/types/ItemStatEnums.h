/*
 * Holds the numbered kinds that item data is built from, each with a table of its names as text.
 * The statistics, the enchantments and the damage types are dense and use the plain table helper,
 * while the resources have a gap before None and use the sparse one. The enums are numbered
 * independently, so a value has to be translated by member and not by cast when it passes from one
 * to another.
 */
#pragma once
// What an item's numbers are made of: the statistics of items and heroes,
// the crafting resources, the enchantments and the element of a damage.
// Saves, the balance document and the game server carry these by number, so
// the values never change.

#include <array>

#include "config/EnumNames.h"

namespace Quenthal {

enum class EnumItemStat : int {
  HP = 0,
  Damage = 1,
  CriticalHitChance = 2,
  CriticalHitDamage = 3,
  HPRegeneration = 4,
  MovementSpeed = 5,
  DodgeChance = 6,
  SlowChance = 7,
  DamageFromElement = 8,
  DecreaseSkillCooldown = 9,
  StunChance = 10,
  LifeSteal = 11,
  LethalPoisonChance = 12,
  BleedingChance = 13,
  AttackSpeed = 14,
  DamagePercentReduction = 15,
  ImmobilityTimeReduction = 16,
  IncreaseGoldGained = 17,
  Count = 18,
  // Lies behind Count, so a loop from 0 up to Count visits the eighteen statistics before it and
  // leaves POWER out.
  POWER = 19,
};

// Each race has its plain resource on an even number and its boss resource one above, up to 11.
// For an EnumRase from Beast to Chaos the plain one is (race - 1) * 2: Orc is 3 there and 4 here.
// Human has none.
enum class ItemResourceType : int {
  Beast = 0,
  BeastBoss = 1,
  Undead = 2,
  UndeadBoss = 3,
  Orc = 4,
  OrcBoss = 5,
  Drow = 6,
  DrowBoss = 7,
  Demon = 8,
  DemonBoss = 9,
  Chaos = 10,
  ChaosBoss = 11,
  WorldBoss1 = 12,
  WorldBoss2 = 13,
  WorldBoss3 = 14,
  // Not 0, so a zeroed value means Beast and not the absence of a resource.
  None = 100,
};

// Members of ItemResourceType, for the name table's check.
inline constexpr std::size_t kItemResourceTypeMembers = 16;

enum class EnchantmentType : int { None = 0, Lightning = 1, Poison = 2, Fire = 3, Ice = 4 };

template <>
struct EnumNames<EnchantmentType> {
  using E = EnchantmentType;
  static constexpr auto entries = EnumTable<E::Ice>({
      {E::None, "None"}, {E::Lightning, "Lightning"}, {E::Poison, "Poison"}, {E::Fire, "Fire"}, {E::Ice, "Ice"},
  });
};

// The elements are numbered differently from EnchantmentType: Poison is 2 there and 3 here, so a
// plain cast would turn a poison enchantment into Frost.
enum class EnumDamageType : int { Normal = 0, Arcane = 1, Frost = 2, Poison = 3, Fire = 4, Lightning = 5, Bleed = 6, Count = 7 };

template <>
struct EnumNames<EnumDamageType> {
  using D = EnumDamageType;
  static constexpr auto entries = EnumTable<D::Count>({
      {D::Normal, "Normal"}, {D::Arcane, "Arcane"},       {D::Frost, "Frost"}, {D::Poison, "Poison"},
      {D::Fire, "Fire"},     {D::Lightning, "Lightning"}, {D::Bleed, "Bleed"}, {D::Count, "Count"},
  });
};

template <>
struct EnumNames<EnumItemStat> {
  using E = EnumItemStat;
  // POWER is the highest value here, not Count, so it is the one that bounds the table.
  static constexpr auto entries = EnumTable<E::POWER>({
      {E::HP, "HP"},
      {E::Damage, "Damage"},
      {E::CriticalHitChance, "CriticalHitChance"},
      {E::CriticalHitDamage, "CriticalHitDamage"},
      {E::HPRegeneration, "HPRegeneration"},
      {E::MovementSpeed, "MovementSpeed"},
      {E::DodgeChance, "DodgeChance"},
      {E::SlowChance, "SlowChance"},
      {E::DamageFromElement, "DamageFromElement"},
      {E::DecreaseSkillCooldown, "DecreaseSkillCooldown"},
      {E::StunChance, "StunChance"},
      {E::LifeSteal, "LifeSteal"},
      {E::LethalPoisonChance, "LethalPoisonChance"},
      {E::BleedingChance, "BleedingChance"},
      {E::AttackSpeed, "AttackSpeed"},
      {E::DamagePercentReduction, "DamagePercentReduction"},
      {E::ImmobilityTimeReduction, "ImmobilityTimeReduction"},
      {E::IncreaseGoldGained, "IncreaseGoldGained"},
      {E::Count, "Count"},
      {E::POWER, "POWER"},
  });
};

template <>
struct EnumNames<ItemResourceType> {
  using R = ItemResourceType;
  static constexpr auto entries = SparseEnumTable<R::Beast, R::None, kItemResourceTypeMembers>({
      {R::Beast, "Beast"},           {R::BeastBoss, "BeastBoss"},   {R::Undead, "Undead"},
      {R::UndeadBoss, "UndeadBoss"}, {R::Orc, "Orc"},               {R::OrcBoss, "OrcBoss"},
      {R::Drow, "Drow"},             {R::DrowBoss, "DrowBoss"},     {R::Demon, "Demon"},
      {R::DemonBoss, "DemonBoss"},   {R::Chaos, "Chaos"},           {R::ChaosBoss, "ChaosBoss"},
      {R::WorldBoss1, "WorldBoss1"}, {R::WorldBoss2, "WorldBoss2"}, {R::WorldBoss3, "WorldBoss3"},
      {R::None, "None"},
  });
};

}  // namespace Quenthal

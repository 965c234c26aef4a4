#pragma once
// The colosseum's perk kinds as one table, in EnumPerkType order: the icon,
// the remote value of one pick and the remote cap (each with its default),
// and the hero's forced stat a pick raises with the flag it switches on.
// Perks 0 to 13 are shares (a pick adds value / 100; the cap is a share),
// 14 to 21 counts or levels (a pick adds 1; the value is what the screen
// shows). Count and RandomEnchantment have no keys: value and cap 1 and 0.

#include <array>
#include <cstdint>

#include "combat/fighters/CharacterBase.h"
#include "combat/records/EnumPerkType.h"
#include "config/tuning/Tunable.h"

namespace Quenthal {

struct ColosseumPerk {
  EnumPerkType perk;
  const char* icon;
  // A null key reads its default.
  PMBindings::Tuning::Tunable<float> value;
  PMBindings::Tuning::Tunable<float> cap;
  // One of the two: the share (perks 0-13) or the count (14-21); none for
  // the last two rows.
  float CharacterBase::*share = nullptr;
  int32_t CharacterBase::*count = nullptr;
  // The flag a pick sets; none where the stat has none.
  bool CharacterBase::*flag = nullptr;
};

// clang-format off
inline constexpr std::array<ColosseumPerk, 24> ColosseumPerks{{
  {EnumPerkType::Damage, "iconBaseStatisticDamage", {"_GAME_PERK_DMG", 30}, {"_GAME_PERK_DMG_MAX", 10000},
   &CharacterBase::FORCED_DAMAGE_INCREASED_PERCENT},
  {EnumPerkType::HP, "iconBaseStatisticDefense", {"_GAME_PERK_HP", 30}, {"_GAME_PERK_HP_MAX", 10000},
   &CharacterBase::FORCED_MAX_HP_INCREASED_PERCENT},
  {EnumPerkType::HPRegeneration, "iconEffectHpRegeneration", {"_GAME_PERK_REGEN", 3}, {"_GAME_PERK_REGEN_MAX", 0.24f},
   &CharacterBase::FORCED_HP_REGENERATION, nullptr, &CharacterBase::IS_FORCED_HP_REGENERATION},
  {EnumPerkType::MovementSpeed, "iconEffectMovementSpeed", {"_GAME_PERK_MSPEED", 40}, {"_GAME_PERK_MSPEED_MAX", 10000},
   &CharacterBase::FORCED_MOVEMENT_SPEED, nullptr, &CharacterBase::IS_FORCED_MOVEMENT_SPEED},
  {EnumPerkType::DodgeChance, "iconEffectDodgeChance", {"_GAME_PERK_DODGE", 5}, {"_GAME_PERK_DODGE_MAX", 0.5f},
   &CharacterBase::FORCED_DODGE, nullptr, &CharacterBase::IS_FORCED_DODGE},
  {EnumPerkType::SlowChance, "iconEffectSlow", {"_GAME_PERK_SLOW", 50}, {"_GAME_PERK_SLOW_MAX", 1},
   &CharacterBase::FORCED_SLOW, nullptr, &CharacterBase::IS_FORCED_SLOW},
  {EnumPerkType::DecreaseSkillCooldown, "iconEffectCooldownReduction", {"_GAME_PERK_CD", 25},
   {"_GAME_PERK_CD_MAX", 0.5f},
   &CharacterBase::FORCED_DECREASE_CD, nullptr, &CharacterBase::IS_FORCED_DECREASE_CD},
  {EnumPerkType::StunChance, "iconEffectStun", {"_GAME_PERK_STUN", 5}, {"_GAME_PERK_STUN_MAX", 0.25f},
   &CharacterBase::FORCED_STUN, nullptr, &CharacterBase::IS_FORCED_STUN},
  {EnumPerkType::LifeSteal, "iconEffectVamp", {"_GAME_PERK_LIFESTEAL", 4}, {"_GAME_PERK_LIFESTEAL_MAX", 0.2f},
   &CharacterBase::FORCED_LIFESTEAL, nullptr, &CharacterBase::IS_FORCED_LIFESTEAL},
  {EnumPerkType::BleedingChance, "iconEffectBleeding", {"_GAME_PERK_BLEED", 25}, {"_GAME_PERK_BLEED_MAX", 1},
   &CharacterBase::FORCED_BLEEDING, nullptr, &CharacterBase::IS_FORCED_BLEEDING},
  {EnumPerkType::AttackSpeed, "iconEffectAttackSpeed", {"_GAME_PERK_ASPEED", 20}, {"_GAME_PERK_ASPEED_MAX", 10000},
   &CharacterBase::FORCED_ATTACK_SPEED, nullptr, &CharacterBase::IS_FORCED_ATTACK_SPEED},
  {EnumPerkType::DamagePercentReduction, "iconEffectDamagePercentReduction", {"_GAME_PERK_DREDUCTION", 10},
   {"_GAME_PERK_DREDUCTION_MAX", 0.6f}, &CharacterBase::FORCED_DAMAGE_REDUCTION, nullptr,
   &CharacterBase::IS_FORCED_DAMAGE_REDUCTION},
  {EnumPerkType::ImmobilityTimeReduction, "iconEffectImmobilityTimeReduction", {"_GAME_PERK_IMMOBILITY", 50},
   {"_GAME_PERK_IMMOBILITY_MAX", 1}, &CharacterBase::FORCED_IMMOBILITY_REDUCTION, nullptr,
   &CharacterBase::IS_FORCED_IMMOBILITY_REDUCTION},
  {EnumPerkType::HealAfterKill, "iconEffectHealAfterKill", {"_GAME_PERK_HEAL_AFTER_KILL", 5},
   {"_GAME_PERK_HEAL_AFTER_KILL_MAX", 0.2f}, &CharacterBase::FORCED_HEAL_AFTER_KILL, nullptr,
   &CharacterBase::IS_FORCED_HEAL_AFTER_KILL},
  {EnumPerkType::SkillLevelUp, "iconEffectIncreaseSkill", {"_GAME_PERK_SKILL_LVL_UP", 1},
   {"_GAME_PERK_SKILL_LVL_UP_MAX", 3}, nullptr, &CharacterBase::FORCED_SKILL_LEVEL_UP},
  {EnumPerkType::Multishot, "iconEffectMultishot", {"_GAME_PERK_MULTISHOT", 1}, {"_GAME_PERK_MULTISHOT_MAX", 2},
   nullptr, &CharacterBase::FORCED_MULTISHOT, &CharacterBase::IS_FORCED_MULTISHOT},
  {EnumPerkType::ImmuneToHits, "iconEffectImmuneToDmg", {"_GAME_PERK_IMMUNE_TO_HITS", 1},
   {"_GAME_PERK_IMMUNE_TO_HITS_MAX", 5}, nullptr, &CharacterBase::FORCED_IMMUNE_TO_HITS,
   &CharacterBase::IS_FORCED_IMMUNE_TO_HITS},
  {EnumPerkType::EnchantmentIce, "iconEffectIce", {"_GAME_PERK_ENCHANTMENT_ICE", 2},
   {"_GAME_PERK_ENCHANTMENT_ICE_MAX", 10}, nullptr, &CharacterBase::FORCED_ENCHANTMENT_ICE,
   &CharacterBase::IS_FORCED_ENCHANTMENT_ICE},
  {EnumPerkType::EnchantmentFire, "iconEffectFire", {"_GAME_PERK_ENCHANTMENT_FIRE", 2},
   {"_GAME_PERK_ENCHANTMENT_FIRE_MAX", 10}, nullptr, &CharacterBase::FORCED_ENCHANTMENT_FIRE,
   &CharacterBase::IS_FORCED_ENCHANTMENT_FIRE},
  {EnumPerkType::EnchantmentPoison, "iconEffectPoisonPerk", {"_GAME_PERK_ENCHANTMENT_POISON", 2},
   {"_GAME_PERK_ENCHANTMENT_POISON_MAX", 10}, nullptr, &CharacterBase::FORCED_ENCHANTMENT_POISON,
   &CharacterBase::IS_FORCED_ENCHANTMENT_POISON},
  {EnumPerkType::EnchantmentLightning, "iconEffectLightning", {"_GAME_PERK_ENCHANTMENT_LIGHTNING", 2},
   {"_GAME_PERK_ENCHANTMENT_LIGHTNING_MAX", 10}, nullptr, &CharacterBase::FORCED_ENCHANTMENT_LIGHTNING,
   &CharacterBase::IS_FORCED_ENCHANTMENT_LIGHTNING},
  {EnumPerkType::Rage, "iconEffectRage", {"_GAME_PERK_RAGE", 1}, {"_GAME_PERK_RAGE_MAX", 1}, nullptr,
   &CharacterBase::FORCED_RAGE, &CharacterBase::IS_FORCED_RAGE},
  {EnumPerkType::Count, "", {nullptr, 1}, {nullptr, 1}},
  {EnumPerkType::RandomEnchantment, "", {nullptr, 0}, {nullptr, 0}},
}};
// clang-format on

// One row per member, each in its member's place.
static_assert(ColosseumPerks.size() == static_cast<size_t>(EnumPerkType::RandomEnchantment) + 1);
static_assert([] {
  for (size_t i = 0; i < ColosseumPerks.size(); ++i)
    if (static_cast<size_t>(ColosseumPerks[i].perk) != i) return false;
  return true;
}());

// The row of a perk; none above RandomEnchantment or below 0.
inline const ColosseumPerk* ColosseumPerkRow(EnumPerkType perk) {
  const auto i = static_cast<int32_t>(perk);
  return i >= 0 && i < static_cast<int32_t>(ColosseumPerks.size()) ? &ColosseumPerks[static_cast<size_t>(i)] : nullptr;
}

}  // namespace Quenthal

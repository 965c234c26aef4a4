#pragma once
// The event hero's perks and the opponents of an event fight. A perk's
// value at level n is its valuePerLevel * n (the settings' perk table);
// the hero's bought levels live in the saved hero record. The week seeds
// every draw that must look the same on each visit: the perk orders, a
// node's opponents and their perks.
//
// Rules it keeps:
//   - a perk type outside Damage..Rage costs 1, has level and value 0 and is
//     never applied;
//   - SkillLevelUp never takes a skill above level 3.
// Main thread.

#include <array>
#include <optional>
#include <utility>
#include <cstdint>
#include <vector>

#include "combat/records/EnumPerkType.h"
#include "engine/core/Behaviour.h"
#include "engine/json/JsonValue.h"
#include "state/events/EventSettings.h"
#include "state/events/Event_Mode.h"

namespace Quenthal {

class CharacterBase;

class Event_CharacterStats : public ::Engine::Behaviour {
 public:
  static constexpr std::array<EnumPerkType, 15> rotatingPerks{
      EnumPerkType::HPRegeneration,  EnumPerkType::MovementSpeed,         EnumPerkType::DodgeChance,
      EnumPerkType::SlowChance,      EnumPerkType::DecreaseSkillCooldown, EnumPerkType::StunChance,
      EnumPerkType::LifeSteal,       EnumPerkType::BleedingChance,        EnumPerkType::AttackSpeed,
      EnumPerkType::DamagePercentReduction, EnumPerkType::ImmobilityTimeReduction, EnumPerkType::HealAfterKill,
      EnumPerkType::SkillLevelUp,    EnumPerkType::ImmuneToHits,          EnumPerkType::Rage};
  static constexpr std::array<EnumPerkType, 4> rotatingEnchantmentPerks{
      EnumPerkType::EnchantmentFire, EnumPerkType::EnchantmentIce, EnumPerkType::EnchantmentPoison,
      EnumPerkType::EnchantmentLightning};

  // ---- the hero's perk levels and values ----
  static int32_t GetPerkCost(EnumPerkType type);
  static int32_t GetPerkCurrentLevel(EnumPerkType type);
  static void SetPerkLevel(EnumPerkType type, int32_t value);
  // One level more, saved; the widget keeps it within the maximum.
  static void AddPerkLevel(EnumPerkType type);
  static int32_t PerkMaxLevel(EnumPerkType type);
  static bool IsMaxLevelReached(EnumPerkType type);
  // valuePerLevel * (level + offset); offset 1 is the value after the next buy.
  static float GetCurrentValue(EnumPerkType type, int32_t offset);
  static float GetPerkValue(EnumPerkType type, int32_t level);
  static float GetMaxValue(EnumPerkType type);

  // A permutation of the perks drawn from the week's seed.
  static std::vector<int32_t> GetRandomPerksQueue(const std::vector<EnumPerkType>& perks, int32_t week);
  template <size_t N>
  static std::vector<int32_t> GetRandomPerksQueue(const std::array<EnumPerkType, N>& perks, int32_t week) {
    return GetRandomPerksQueue(std::vector<EnumPerkType>(perks.begin(), perks.end()), week);
  }

  // ---- perks on fighters ----
  // Applies one perk: at the hero's level when forcedLevel is -1, else at it.
  static void AddPerk(EnumPerkType type, CharacterBase& fighter, int32_t forcedLevel);
  static void SetupForcedEnchantments(CharacterBase& fighter);
  // The hero's perks, each at its bought level, on the fight's player.
  static void SetPerks(CharacterBase& player);
  // An opponent's perks in the current event fight; id is its index.
  static void SetOpponentPerks(CharacterBase& opponent, int32_t id);

  // ---- the fight ----
  // Fills the fight's records and loads it.
  static void PlayFightWitchRandomOpponent(Event_Mode mode, int32_t step);
  // Fills the fight's records (player, opponents, fight type) from the
  // node's seed; false for a mode that is no fight.
  static bool PrepareFight(Event_Mode mode, int32_t step);
  // The fight's opponents without loading it (the set-up's records).
  static ::Engine::JsonValue OpponentsFor(Event_Mode mode, int32_t step);
  static ::Engine::JsonValue GetEnemyJSON(const EventMode& mode, int32_t step);
  // None when the boss resource is missing.
  static std::optional<::Engine::JsonValue> GetBossJSON(const EventMode& mode, int32_t step);
  // Damage and health of a step's opponents with the hero's relief, rounded
  // half to even.
  static std::pair<int64_t, int64_t> EnemyDamageAndHealth(const EventMode& mode, int32_t step);
};

}  // namespace Quenthal

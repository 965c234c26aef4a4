#pragma once
// A fighter's class base stats, read from its class record
// ("DefaultJSON/default_json_player_{prefix}{boss suffix}"), plus the summed
// stats of the items it wears (StatsFromItems, filled by equipping). Owned
// by its fighter. Every key of a class record is required: a record that
// lacks one, or holds a value that is no number, is a fault of the built-in
// content and gives no stats (logged).

#include <array>
#include <optional>
#include <string_view>

#include "balance/types/EnumClass.h"
#include "combat/records/EnumAttackType.h"
#include "combat/records/ItemStats.h"

namespace Engine {
class JsonValue;
}

namespace Quenthal {

class CharacterStats {
 public:
  float baseHP = 0;
  float baseMovementSpeed = 0;
  float baseCriticalHitChance = 0;
  float baseCriticalHitDamage = 0;
  float baseDodgeChance = 0;
  float MovementSpeedIncreasedWhileJump = 0;
  float MovementSpeedIncreasedWhileRoll = 0;
  float MovementSpeedDecreasedWileAttacking = 0;
  // Indexed by EnumAttackType, AttackChain1 to AttackStab (None has none).
  std::array<float, 6> PercentDamagePerAttack{};
  ItemStats StatsFromItems;

  // With the remote switch "_GAME_USE_REMOTE_DODGE_VALUES" on, the dodge
  // chance is the remote "_GAME_DODGE_VALUE_" + class name in upper case,
  // the record's value its default.
  static std::optional<CharacterStats> CreateFromJSON(std::string_view json, EnumClass type);
  static std::optional<CharacterStats> CreateFromJSON(const Engine::JsonValue& json, EnumClass type);

  float MaxHP() const { return StatsFromItems.HP() + baseHP; }
  // The class records hold no base damage.
  float Damage() const { return StatsFromItems.Damage(); }
  float CriticalHitChance() const { return baseCriticalHitChance + StatsFromItems.CriticalHitChance; }
  float CriticalHitDamage() const { return baseCriticalHitDamage * (1 + StatsFromItems.CriticalHitDamage); }
  float DodgeChance() const { return baseDodgeChance + StatsFromItems.DodgeChance; }
  float BaseMovementSpeed() const { return baseMovementSpeed; }
  void SetBaseMovementSpeed(float value) { baseMovementSpeed = value; }
  // The share of the damage a blow of that kind deals; 0 for None.
  float DamagePerAttack(EnumAttackType type) const;
};

}  // namespace Quenthal

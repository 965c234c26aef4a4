#pragma once
// A skill's built-in data file (DefaultJSON/..., JSONs/Skills/...): one
// JSON object whose values are numbers or number texts, percentages as
// whole numbers, times in seconds, and the per-level increments in an
// "IncreasePerUpgrade" object. Every key a skill reads must be there: a
// missing file or key is a content error, logged, and reads as 0.
// Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "combat/skills/SkillController.h"
#include "engine/json/JsonValue.h"

namespace Quenthal {

class SkillDataFile {
 public:
  // The parsed file at that resource path, or none (logged).
  static std::optional<SkillDataFile> Load(std::string_view path);

  // The key's value read with VARNUtils::ParseFloat.
  float Float(std::string_view key) const;
  // The object at the key as the skills' upgrade entry: each member's text.
  SkillController::UpgradeEntry Entry(std::string_view key) const;
  // A member of an upgrade entry read with VARNUtils::ParseFloat.
  static float Float(const SkillController::UpgradeEntry& entry, std::string_view key);
  // What `steps` levels add to a skill's damage share: the entry's
  // "DamagePercent_Increase_Value" percent per level.
  static float DamageIncrease(const SkillController::UpgradeEntry& entry, int32_t steps);

  // No level brings a cool-down below this.
  static constexpr float MinimumCooldown = 0.1f;
  // The cool-down lowered by the entry's "CD_Decrease_Value" for each of
  // `steps` levels, never below MinimumCooldown.
  static float LoweredCooldown(float cooldown, const SkillController::UpgradeEntry& entry, int32_t steps);
  // Both of the above on the skill: the upgrade of most damage skills.
  static void RaiseDamageLowerCooldown(SkillController& skill, const SkillController::UpgradeEntry& entry,
                                       int32_t steps);

  // The level of a default skill the fighter put no points in: it pays
  // with a longer cool-down and a smaller share.
  static constexpr int32_t UnlearnedLevel = -1;
  static constexpr float UnlearnedCooldownFactor = 1.5f;
  static constexpr float UnlearnedShareFactor = 0.5f;
  static void ApplyUnlearnedPenalty(float& cooldown, float& share);

  // Whether a skill pays the unlearned penalty at UnlearnedLevel or takes
  // the file's base values there (the opponents' and talisman skills).
  enum class Unlearned : uint8_t { Penalised, BaseValues };
  // The level rule most damage skills share: "DamagePercent" (a percent)
  // and "CD" from this file, the cool-down timer cleared, then the
  // skill's own PerUpgradeIncrease with the "IncreasePerUpgrade" entry for
  // the levels above 1, or the unlearned penalty at UnlearnedLevel.
  void ApplyDamageSkillLevel(SkillController& skill, int32_t level,
                             Unlearned unlearned = Unlearned::Penalised) const;
  // The level rule of a skill that lasts, or stuns, for a time: "CD" and
  // "Time" (into `time`) from this file, the cool-down timer cleared, then
  // the skill's own PerUpgradeIncrease for the levels above 1.
  void ApplyTimedSkillLevel(SkillController& skill, float& time, int32_t level) const;

 private:
  SkillDataFile(std::string path, Engine::JsonValue root) : path_(std::move(path)), root_(std::move(root)) {}
  std::string path_;
  Engine::JsonValue root_;
};

}  // namespace Quenthal

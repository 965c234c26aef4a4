// Reading the skills' data files.
#include "combat/skills/SkillDataFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "balance/utils/VARNUtils.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"

namespace Quenthal {

namespace {

// A number keeps its own text, so "1,5" and 1.5 read alike.
std::string TextOf(const Engine::JsonValue& value) {
  if (value.IsString()) return value.AsString();
  if (value.IsNumber()) return std::string(value.NumberText().value_or("0"));
  // Booleans, nulls, arrays and objects have no number text and give an empty one.
  return {};
}

// A text that does not parse is logged and counts as 0, so the caller carries on with the other
// values.
float ParsedOr0(std::string_view text, std::string_view where) {
  if (const std::optional<float> v = VARNUtils::ParseFloat(text)) return *v;
  Engine::Debug::LogError(fmt::format("{}: \"{}\" is not a number.", where, text));
  return 0;
}

}  // namespace

std::optional<SkillDataFile> SkillDataFile::Load(std::string_view path) {
  const std::optional<std::string> text = Engine::Resources::LoadText(path);
  if (!text) {
    Engine::Debug::LogError(fmt::format("{}: the skill's data file is missing.", path));
    return std::nullopt;
  }
  auto parsed = Engine::JsonReader::Parse(*text);
  // The root must be an object, because the other methods look up members in it by key.
  if (!parsed.ok || !parsed.value.IsObject()) {
    Engine::Debug::LogError(fmt::format("{}: the skill's data file is not a JSON object.", path));
    return std::nullopt;
  }
  return SkillDataFile(std::string(path), std::move(parsed.value));
}

float SkillDataFile::Float(std::string_view key) const {
  const Engine::JsonValue* value = root_.Find(key);
  if (!value) {
    Engine::Debug::LogError(fmt::format("{}: no \"{}\".", path_, key));
    return 0;
  }
  return ParsedOr0(TextOf(*value), path_);
}

// If the object is missing the entry comes back empty. Each later read from it then logs and gives
// 0, so the upgrade adds nothing.
SkillController::UpgradeEntry SkillDataFile::Entry(std::string_view key) const {
  SkillController::UpgradeEntry entry;
  const Engine::JsonValue* value = root_.Find(key);
  if (!value || !value->IsObject()) {
    Engine::Debug::LogError(fmt::format("{}: no \"{}\" object.", path_, key));
    return entry;
  }
  // The values are stored as std::string, the exact type that the static Float casts back to; any
  // other type would read there as missing.
  for (const Engine::JsonMember& member : value->Members()) entry[member.key] = TextOf(member.value);
  return entry;
}

float SkillDataFile::Float(const SkillController::UpgradeEntry& entry, std::string_view key) {
  const auto it = entry.find(std::string(key));
  // The pointer form of any_cast gives null instead of throwing when the type differs, so a wrong
  // type and a missing key end in the same error.
  const std::string* text = it == entry.end() ? nullptr : std::any_cast<std::string>(&it->second);
  if (!text) {
    Engine::Debug::LogError(fmt::format("the skill's upgrade entry has no \"{}\".", key));
    return 0;
  }
  return ParsedOr0(*text, key);
}

// With an increase of 5, three steps give 5 / 100 * 3 = 0.15 of share.
float SkillDataFile::DamageIncrease(const SkillController::UpgradeEntry& entry, int32_t steps) {
  return Float(entry, "DamagePercent_Increase_Value") / 100 * static_cast<float>(steps);
}

// A cool-down of 8 lowered by 0.5 a step is 6 after four steps. Twenty steps would give -2, which
// is raised to 0.1.
float SkillDataFile::LoweredCooldown(float cooldown, const SkillController::UpgradeEntry& entry, int32_t steps) {
  return std::max(cooldown - Float(entry, "CD_Decrease_Value") * static_cast<float>(steps), MinimumCooldown);
}

// It changes the skill's current values, so it must run once on fresh base values; a second call
// would add the steps again.
void SkillDataFile::RaiseDamageLowerCooldown(SkillController& skill, const SkillController::UpgradeEntry& entry,
                                             int32_t steps) {
  skill.Skill_CD = LoweredCooldown(skill.Skill_CD, entry, steps);
  skill.Skill_DamagePercent += DamageIncrease(entry, steps);
}

// A cool-down of 10 becomes 15 and a share of 0.4 becomes 0.2. The factors multiply what is there,
// so a repeated call would compound them.
void SkillDataFile::ApplyUnlearnedPenalty(float& cooldown, float& share) {
  cooldown *= UnlearnedCooldownFactor;
  share *= UnlearnedShareFactor;
}

void SkillDataFile::ApplyDamageSkillLevel(SkillController& skill, int32_t level, Unlearned unlearned) const {
  skill.Skill_DamagePercent = Float("DamagePercent") / 100;
  skill.Skill_CD = Float("CD");
  skill.Skill_CD_Timer = 0;
  if (level - 1 > 0) {
    // The base values must be in place by now, because the skill's own rule adds to them. Level 5
    // passes 4 steps.
    skill.PerUpgradeIncrease(Entry("IncreasePerUpgrade"), level - 1);
  } else if (level == UnlearnedLevel && unlearned == Unlearned::Penalised) {
    // Only level -1 pays; levels 0 and 1 keep the file's base values.
    ApplyUnlearnedPenalty(skill.Skill_CD, skill.Skill_DamagePercent);
  }
}

// The time is written before the upgrade, since a skill's PerUpgradeIncrease may add to it. There
// is no unlearned penalty here: level -1 gets the base values.
void SkillDataFile::ApplyTimedSkillLevel(SkillController& skill, float& time, int32_t level) const {
  skill.Skill_CD = Float("CD");
  skill.Skill_CD_Timer = 0;
  time = Float("Time");
  if (level - 1 > 0) skill.PerUpgradeIncrease(Entry("IncreasePerUpgrade"), level - 1);
}

}  // namespace Quenthal

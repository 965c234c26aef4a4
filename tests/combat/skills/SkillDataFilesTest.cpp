// The skills' built-in data files: each parses as a JSON object and holds
// every key its skill reads, numbers (or number texts) throughout, with
// the per-level increments in "IncreasePerUpgrade".

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"

namespace {

// Checks the skills' JSON files against a table written out by hand. Files builds the table with
// one DataFile per path; both tests walk it, load the file through Read and look keys up in the
// parsed object. The first test demands that the listed keys are present and numeric, while the
// second judges only the size of the percentages and cooldowns it finds. Nothing here links the
// table to the skills' own code, so a key that a skill starts to read has to be added by hand, or
// its absence goes unnoticed.
struct DataFile {
  // Handed to LoadText as it stands, and used as the trace that names the file in a failure.
  std::string path;
  // Keys at the top level of the file. Empty for the "p_" files, which are checked for their
  // increments alone. The pointers are to string literals, so entries can be copied and returned
  // freely.
  std::vector<const char*> keys;
  std::vector<const char*> perLevel;  // the keys of "IncreasePerUpgrade"
};

// A number or a number text (a comma reads as the decimal point).
bool IsNumeric(const Engine::JsonValue& v) {
  if (v.IsNumber()) return true;
  if (!v.IsString()) return false;
  std::string text = v.AsString();
  // In the default C locale strtod stops at a comma: "2,5" would end after the 2 and be refused,
  // while "2.5" is read to its end.
  for (char& c : text)
    if (c == ',') c = '.';
  char* end = nullptr;
  std::strtod(text.c_str(), &end);
  // The whole text must be used up: "5s" stops after one of its two characters and fails. The
  // empty text needs its own check, because strtod then leaves end at the start, which is also the
  // start plus a size of zero.
  return !text.empty() && end == text.c_str() + text.size();
}

// Builds the table anew at each call: the fixed entries first, then two more for each of the eight
// prefixes, sixteen in all.
std::vector<DataFile> Files() {
  // s + "bash" gives "JSONs/Skills/json_skill_bash". A skill and its "a_" counterpart, such as
  // heal and a_heal, are separate files and so have separate entries.
  const std::string d = "DefaultJSON/default_json_skill_", s = "JSONs/Skills/json_skill_",
                    t = "JSONs/Talismans/Skills/json_skill_";
  // Shared by the entries whose single increment is the one for damage.
  const std::vector<const char*> dmg{"DamagePercent_Increase_Value"};
  std::vector<DataFile> files = {
      {d + "charge", {"DamagePercent", "MAX_LEVEL_HealPercent", "CD"}, dmg},
      {d + "shadowstrike", {"DamagePercent", "MAX_LEVEL_HealPercent", "CD"}, dmg},
      {d + "powerfield", {"Time", "CD", "MAX_LEVEL_Delay", "MAX_LEVEL_Distance", "MAX_LEVEL_DamagePercent"},
       {"Time_Increase_Value"}},
      {d + "electricfield", {"Delay", "Distance", "DamagePercent", "Time", "CD"},
       {"DamagePercent_Increase_Value", "Delay_Decrease_Value"}},
      {d + "supershot", {"DamagePercent", "Time", "IncreasedAttackSpeed", "CD"}, {"CD_Decrease_Value"}},
      {d + "jump_back", {"CD"}, {"CD_Decrease_Value"}},
      {d + "whirldwind", {"Delay", "Distance", "DamagePercent", "Time", "CD"},
       {"DamagePercent_Increase_Value", "Time_Increase_Value"}},
      {d + "nova", {"DamagePercent", "Distance", "CD"}, dmg},
      {d + "earthquake", {"DamagePercent", "CD"}, dmg},
      {t + "a_earthquake", {"DamagePercent", "CD"}, dmg},
      {d + "shadow_jump", {"CD"}, {"CD_Decrease_Value"}},
      {s + "shadow_teleport", {"CD", "Time", "StunTime", "IncreasedDamage"},
       {"CD_Decrease_Value", "DamagePercent_Increase_Value"}},
      {d + "precise_blow", {"CD", "Time", "Delay", "DamagePercent", "DamagePercentPerTick", "DamageMultiplierOnBackstab"},
       {"DamagePercent_Increase_Value", "DamagePercentPerTick_Increase_Value", "CD_Decrease_Value"}},
      {d + "spear_throw", {"DamagePercent", "CD"}, {"CD_Decrease_Value", "DamagePercent_Increase_Value"}},
      {t + "a_fury",
       {"Time", "CD", "IncreasedDamage", "IncreasedReceivedDamage", "IncreasedAttackSpeed", "IncreasedMovementSpeed"},
       {"Time_Increase_Value"}},
      {s + "stabs", {"DamagePercent", "Time", "IncreasedAttackSpeed", "CD"}, {"CD_Decrease_Value"}},
      {d + "heal", {"HealPercent", "CD", "HealPercent_Boss", "CD_Boss"}, {"HealPercent_Increase_Value"}},
      {t + "a_heal", {"HealPercent", "CD", "HealPercent_Boss", "CD_Boss"}, {"HealPercent_Increase_Value"}},
      {s + "bash", {"DamagePercent", "CD", "StunTime"}, dmg},
      {s + "bone_spike", {"DamagePercent", "CD"}, dmg},
      {s + "life_drain", {"DamagePercent", "CD", "Distance", "HealPercent"}, dmg},
      {d + "throw_ice_cube", {"DamagePercent", "CD", "Time"}, dmg},
      {t + "a_glacial_cube", {"DamagePercent", "CD", "Time"}, dmg},
      {s + "shuriken_toss", {"DamagePercent", "CD"}, dmg},
      {d + "hammer_throw", {"DamagePercent", "DamagePercent2", "CD", "Time"},
       {"DamagePercent_Increase_Value", "DamagePercent_Increase_Value2"}},
      {d + "pull", {"DamagePercent", "CD", "Distance"}, {"CD_Decrease_Value", "DamagePercent_Increase_Value"}},
      {t + "a_pull", {"DamagePercent", "CD", "Distance"}, {"CD_Decrease_Value", "DamagePercent_Increase_Value"}},
      {d + "Pliers", {"DamagePercent", "CD", "Distance"}, {"CD_Decrease_Value", "DamagePercent_Increase_Value"}},
      {d + "item_throw", {"DamagePercent", "CD"}, dmg},
      {d + "batsrush", {"Delay", "DamagePercent", "Time", "CD"}, dmg},
      {t + "a_bats_rush", {"Delay", "DamagePercent", "Time", "CD"}, dmg},
      {d + "spidersrush", {"Delay", "DamagePercent", "Time", "CD", "Quantity"}, dmg},
      {d + "itemfall", {"DamagePercent", "CD"}, dmg},
      {d + "itemfall2", {"DamagePercent", "CD"}, dmg},
      {t + "a_zombie_fall", {"DamagePercent", "CD"}, dmg},
      {d + "itembombard", {"Delay", "DamagePercent", "Time", "CD"}, dmg},
      {d + "infinitegas", {"Delay", "Distance", "DamagePercent", "CD"}, dmg},
      {t + "a_spinning_axe", {"Delay", "Distance", "DamagePercent", "CD"}, dmg},
      {d + "charm", {"CD", "Time"}, {"CD_Decrease_Value"}},
      {d + "light_stun", {"CD", "Time"}, {"Time_Increase_Value"}},
      {d + "thunderstorm", {"DamagePercent", "CD"}, dmg},
      {d + "p_health_regeneration", {}, {"Health_Regeneration_Percent_Value"}},
      {d + "p_increased_spear_length", {}, {"Spear_Length_Increase_Value"}},
      {d + "p_chance_to_stun_on_hit", {}, {"Stun_On_Hit_Percent"}},
      {d + "p_increased_movement_speed", {}, {"Movement_speed_Increase_Percent"}},
  };
  // Health and damage per hero class, by the class's short prefix.
  for (const char* prefix : {"ws", "sp", "rp", "as", "ar", "mg", "pl", "sh"}) {
    files.push_back({d + "p_increased_health_" + prefix, {}, {"Health_Increase_Percent"}});
    files.push_back({d + "p_increased_damage_" + prefix, {}, {"Damage_Increase_Percent"}});
  }
  return files;
}

// The file's object; a null value (failing the caller's checks) when it is
// missing or no JSON object.
Engine::JsonValue Read(const std::string& path) {
  const auto text = Engine::Resources::LoadText(path);
  // EXPECT rather than ASSERT, because gtest's fatal macros return without a value and so fit only
  // functions that return void.
  EXPECT_TRUE(text.has_value());
  // An empty optional must not be dereferenced, so a missing file leaves here with its failure
  // already recorded.
  if (!text) return {};
  auto read = Engine::JsonReader::Parse(*text);
  EXPECT_TRUE(read) << read.error;
  EXPECT_TRUE(read.value.IsObject());
  return read.value;
}

// A broken file ends the test at an ASSERT, so the files after it in the table go unchecked in
// that run. A missing key is only noted, and the remaining keys are still tested.
TEST(SkillDataFiles, EveryFileParsesAndHoldsEveryKeyItsSkillReads) {
  for (const DataFile& file : Files()) {
    SCOPED_TRACE(file.path);
    const Engine::JsonValue data = Read(file.path);
    ASSERT_TRUE(data.IsObject());
    for (const char* key : file.keys) EXPECT_TRUE(IsNumeric(data[key])) << key;
    // The increments are looked up one level down: a "CD_Decrease_Value" at the top level of the
    // file would not count.
    const Engine::JsonValue& perLevel = data["IncreasePerUpgrade"];
    ASSERT_TRUE(perLevel.IsObject());
    for (const char* key : file.perLevel) EXPECT_TRUE(IsNumeric(perLevel[key])) << key;
  }
}

// Keys that a file lacks are passed over, as the first test already demands those on its list. A
// file that can't be read has its failure recorded inside Read.
TEST(SkillDataFiles, PercentagesAreWholeNumbersAndTimesPlausibleSeconds) {
  for (const DataFile& file : Files()) {
    SCOPED_TRACE(file.path);
    const Engine::JsonValue data = Read(file.path);
    auto number = [&](const char* key) {
      const Engine::JsonValue& v = data[key];
      return v.IsNumber() ? v.AsDouble() : std::strtod(v.AsString("0").c_str(), nullptr);
    };
    for (const char* key : {"DamagePercent", "HealPercent", "MAX_LEVEL_DamagePercent", "MAX_LEVEL_HealPercent"})
      if (IsNumeric(data[key])) {
        // A fraction (1.5 for 150 %) here would make the skill deal 1.5 % of a hit.
        EXPECT_GE(number(key), 1) << key;
      }
    for (const char* key : {"CD", "CD_Boss"})
      if (IsNumeric(data[key])) {
        // Zero fails and 60 still passes. A cooldown written in milliseconds, such as 8000, would
        // break the upper bound.
        EXPECT_GT(number(key), 0) << key;
        EXPECT_LE(number(key), 60) << key;
      }
  }
}

}  // namespace
